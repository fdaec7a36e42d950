/*
 * Wraps one runtime file handle in calls that hide its 32-bit transfer counts and split seek
 * offsets. Read and Write loop until the request is met or the runtime stops moving bytes;
 * ReadExact and WriteAll turn their counts into library codes, as SeekTo does with positions.
 * Tell, Size and ReadAt are built on Seek, so they work through the handle's current position.
 * There is no locking here, so threads sharing one object must order their calls themselves.
 */
#include "os/RemuxerFile.h"

#include "common/RemuxerCodes.h"

#include <algorithm>

namespace streamconv {

namespace {

// Largest count handed to one runtime read or write.
constexpr std::size_t kMaxTransfer = 0x40000000;

// Returns false with flags untouched for a value outside the enumeration, which Open reports as a
// failed open.
bool OpenFlags(RemuxerFileMode mode, std::uint32_t& flags) {
    switch (mode) {
    case RemuxerFileMode::kRead:
        flags = ZRT_FILE_READ;
        return true;
    case RemuxerFileMode::kCreateWrite:
        flags = ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE;
        return true;
    case RemuxerFileMode::kReadWrite:
        flags = ZRT_FILE_READ | ZRT_FILE_WRITE;
        return true;
    case RemuxerFileMode::kCreateReadWrite:
        flags = ZRT_FILE_READ | ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE;
        return true;
    case RemuxerFileMode::kAppendWrite:
        flags = ZRT_FILE_WRITE | ZRT_FILE_CREATE;
        return true;
    case RemuxerFileMode::kOpenReadWrite:
        flags = ZRT_FILE_READ | ZRT_FILE_WRITE | ZRT_FILE_CREATE;
        return true;
    }
    return false;
}

}  // namespace

bool RemuxerFile::Open(const char* path, RemuxerFileMode mode) {
    // Runs before the arguments are checked, so a failed Open leaves the object closed, not on its
    // old file.
    Close();
    std::uint32_t flags = 0;
    if (!path || !OpenFlags(mode, flags)) return false;
    // A file only read is the caller's source: nothing but a regular file, opened without waiting.
    m_file = mode == RemuxerFileMode::kRead ? ZRT_OpenReadFile(path) : ZRT_OpenFile(path, flags, 0);
    if (m_file == ZRT_INVALID_FILE) return false;
    // The move to the end happens once, at opening; a later Seek changes where the next Write
    // lands.
    if (mode == RemuxerFileMode::kAppendWrite) Seek(0, RemuxerSeekOrigin::kEnd);
    return true;
}

void RemuxerFile::Close() {
    if (m_file == ZRT_INVALID_FILE) return;
    ZRT_CloseFile(m_file);
    m_file = ZRT_INVALID_FILE;
}

std::size_t RemuxerFile::Read(void* buffer, std::size_t count) {
    if (!IsOpen() || !buffer || count == 0) return 0;
    auto* at = static_cast<std::uint8_t*>(buffer);
    std::size_t total = 0;
    while (total < count) {
        std::uint32_t done = 0;
        // The cap keeps the count within 32 bits: 0x90000000 bytes are requested as 0x40000000,
        // 0x40000000 and 0x10000000 when each step is filled.
        std::uint32_t step = std::uint32_t(std::min(count - total, kMaxTransfer));
        // A step that moves nothing must end the loop, or it would spin at the end of the file.
        // Bytes of earlier steps still count.
        if (ZRT_ReadFile(m_file, at + total, step, &done) != 0 || done == 0) break;
        total += done;
    }
    return total;
}

std::size_t RemuxerFile::Write(const void* buffer, std::size_t count) {
    if (!IsOpen() || !buffer || count == 0) return 0;
    const auto* at = static_cast<const std::uint8_t*>(buffer);
    std::size_t total = 0;
    while (total < count) {
        std::uint32_t done = 0;
        std::uint32_t step = std::uint32_t(std::min(count - total, kMaxTransfer));
        if (ZRT_WriteFile(m_file, at + total, step, &done) != 0 || done == 0) break;
        total += done;
    }
    return total;
}

std::int64_t RemuxerFile::Seek(std::int64_t offset, RemuxerSeekOrigin origin) {
    if (!IsOpen()) return -1;
    int how = origin == RemuxerSeekOrigin::kBegin     ? ZRT_SEEK_BEGIN
              : origin == RemuxerSeekOrigin::kCurrent ? ZRT_SEEK_CURRENT
                                                      : ZRT_SEEK_END;
    // The offset is split as a bit pattern: -4 becomes low half 0xFFFFFFFC and high half -1.
    auto bits = std::uint64_t(offset);
    std::uint64_t position = 0;
    if (ZRT_SeekFile(m_file, std::uint32_t(bits), std::int32_t(bits >> 32), how, &position) != 0) return -1;
    return std::int64_t(position);
}

std::int64_t RemuxerFile::Tell() {
    return Seek(0, RemuxerSeekOrigin::kCurrent);
}

std::int64_t RemuxerFile::Size() {
    // Measured by seeking: the runtime's file information fails on Windows for a handle
    // opened without the right to read its security data.
    if (!IsOpen()) return -1;
    std::int64_t here = Tell();
    std::int64_t end = Seek(0, RemuxerSeekOrigin::kEnd);
    // Puts the position back so that measuring does not disturb a read or write in progress.
    if (here >= 0) Seek(here, RemuxerSeekOrigin::kBegin);
    return end;
}

std::uint32_t RemuxerFile::ReadExact(void* buffer, std::size_t count) {
    if (!IsOpen() || !buffer) return kErrParameter;
    if (count == 0) return kOk;
    // On a short read the bytes that did arrive stay in the buffer and the position has moved past
    // them.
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
    // The position is left after the bytes read, not restored.
    std::uint32_t code = SeekTo(offset, RemuxerSeekOrigin::kBegin);
    return code != kOk ? code : ReadExact(buffer, count);
}

}  // namespace streamconv
