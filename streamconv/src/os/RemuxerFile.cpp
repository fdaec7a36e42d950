#include "os/RemuxerFile.h"

#include "common/RemuxerCodes.h"

namespace streamconv {

namespace {

bool OpenMode(RemuxerFileMode mode, std::ios_base::openmode& out, bool& mustExist) {
    using std::ios_base;
    mustExist = false;
    switch (mode) {
        case RemuxerFileMode::kRead: out = ios_base::in | ios_base::binary; mustExist = true; return true;
        case RemuxerFileMode::kCreateWrite: out = ios_base::out | ios_base::trunc | ios_base::binary; return true;
        case RemuxerFileMode::kReadWrite: out = ios_base::in | ios_base::out | ios_base::binary; mustExist = true; return true;
        case RemuxerFileMode::kCreateReadWrite:
            out = ios_base::in | ios_base::out | ios_base::trunc | ios_base::binary;
            return true;
        case RemuxerFileMode::kAppendWrite: out = ios_base::out | ios_base::app | ios_base::binary; return true;
        case RemuxerFileMode::kOpenReadWrite: out = ios_base::in | ios_base::out | ios_base::binary; return true;
    }
    return false;
}

}  // namespace

bool RemuxerFile::Open(const char* path, RemuxerFileMode mode) {
    Close();
    if (!path) return false;
    std::ios_base::openmode flags;
    bool mustExist;
    if (!OpenMode(mode, flags, mustExist)) return false;
    auto file = std::make_unique<std::filebuf>();
    if (!file->open(path, flags)) {
        // Open-or-create with reading: create the file first, then open it for both.
        if (mustExist || !(flags & std::ios_base::in)) return false;
        std::filebuf create;
        if (!create.open(path, std::ios_base::out | std::ios_base::binary)) return false;
        create.close();
        if (!file->open(path, flags)) return false;
    }
    m_file = std::move(file);
    return true;
}

void RemuxerFile::Close() {
    if (m_file) m_file->close();
    m_file.reset();
}

std::size_t RemuxerFile::Read(void* buffer, std::size_t count) {
    if (!IsOpen() || !buffer || count == 0) return 0;
    return std::size_t(m_file->sgetn(static_cast<char*>(buffer), std::streamsize(count)));
}

std::size_t RemuxerFile::Write(const void* buffer, std::size_t count) {
    if (!IsOpen() || !buffer || count == 0) return 0;
    return std::size_t(m_file->sputn(static_cast<const char*>(buffer), std::streamsize(count)));
}

std::int64_t RemuxerFile::Seek(std::int64_t offset, RemuxerSeekOrigin origin) {
    if (!IsOpen()) return -1;
    std::ios_base::seekdir dir = origin == RemuxerSeekOrigin::kBegin     ? std::ios_base::beg
                                 : origin == RemuxerSeekOrigin::kCurrent ? std::ios_base::cur
                                                                         : std::ios_base::end;
    std::streampos pos = m_file->pubseekoff(std::streamoff(offset), dir, std::ios_base::in | std::ios_base::out);
    return std::int64_t(std::streamoff(pos));
}

std::int64_t RemuxerFile::Tell() { return Seek(0, RemuxerSeekOrigin::kCurrent); }

std::int64_t RemuxerFile::Size() {
    if (!IsOpen()) return -1;
    std::int64_t here = Tell();
    std::int64_t end = Seek(0, RemuxerSeekOrigin::kEnd);
    if (here >= 0) Seek(here, RemuxerSeekOrigin::kBegin);
    return end;
}

std::uint32_t RemuxerFile::ReadExact(void* buffer, std::size_t count) {
    if (!IsOpen() || !buffer) return kErrParameter;
    if (count == 0) return kOk;
    return Read(buffer, count) == count ? kOk : kErrFile;
}

std::uint32_t RemuxerFile::WriteAll(const void* buffer, std::size_t count) {
    if (!IsOpen() || !buffer) return kErrParameter;
    if (count == 0) return kOk;
    return Write(buffer, count) == count ? kOk : kErrFile;
}

std::uint32_t RemuxerFile::SeekTo(std::int64_t offset, RemuxerSeekOrigin origin) {
    if (!IsOpen()) return kErrParameter;
    return Seek(offset, origin) < 0 ? kErrFile : kOk;
}

std::uint32_t RemuxerFile::ReadAt(std::int64_t offset, void* buffer, std::size_t count) {
    std::uint32_t code = SeekTo(offset, RemuxerSeekOrigin::kBegin);
    return code != kOk ? code : ReadExact(buffer, count);
}

}  // namespace streamconv
