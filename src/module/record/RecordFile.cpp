/*
 * Turns single calls of the ZRT file runtime into loops that carry a read or write through to its
 * end, in pieces of at most 1 GiB. The one state is the handle, which is either open or
 * ZRT_INVALID_FILE; both ways of opening close the previous handle first.
 */
#include "RecordFile.h"

#include <algorithm>

namespace {

// One call of the runtime moves at most this much, so that counts stay within 32 bits.
constexpr std::size_t kMaxPiece = 0x40000000;

}  // namespace

bool CRecordFile::OpenRead(const char* name) {
    Close();
    m_file = ZRT_OpenReadFile(name);
    return IsOpen();
}

bool CRecordFile::OpenWrite(const char* name, bool create, bool truncate, bool append) {
    Close();
    std::uint32_t flags = ZRT_FILE_READ | ZRT_FILE_WRITE;
    if (create) flags |= ZRT_FILE_CREATE;
    if (truncate) flags |= ZRT_FILE_TRUNCATE;
    if (append) flags |= ZRT_FILE_APPEND;
    m_file = ZRT_OpenFile(name, flags, 0);
    return IsOpen();
}

// Resetting the handle makes a repeated Close, such as the destructor's, do nothing.
void CRecordFile::Close() {
    if (m_file != ZRT_INVALID_FILE) ZRT_CloseFile(m_file);
    m_file = ZRT_INVALID_FILE;
}

// A count below data.size() means the file ended: with 100 bytes left, a request for 150 returns
// 100. After an error the bytes already read are not reported.
std::int64_t CRecordFile::ReadSome(std::span<std::uint8_t> data) {
    std::uint64_t total = 0;
    while (total < data.size()) {
        const std::size_t piece = std::min(data.size() - static_cast<std::size_t>(total), kMaxPiece);
        std::uint32_t got = 0;
        if (ZRT_ReadFile(m_file, data.data() + total, static_cast<std::uint32_t>(piece), &got) != ZRT_OK)
            return -1;
        if (got == 0) break;
        total += got;
    }
    return static_cast<std::int64_t>(total);
}

bool CRecordFile::ReadAll(std::span<std::uint8_t> data) {
    return ReadSome(data) == static_cast<std::int64_t>(data.size());
}

bool CRecordFile::WriteAll(std::span<const std::uint8_t> data, std::uint64_t* done) {
    std::uint64_t total = 0;
    bool ok = true;
    while (total < data.size()) {
        const std::size_t piece = std::min(data.size() - static_cast<std::size_t>(total), kMaxPiece);
        std::uint32_t put = 0;
        // A write that succeeds with zero bytes counts as a failure, since the loop would
        // otherwise never end. Bytes put before the failure still go into done.
        if (ZRT_WriteFile(m_file, data.data() + total, static_cast<std::uint32_t>(piece), &put) != ZRT_OK ||
            put == 0) {
            total += put;
            ok = false;
            break;
        }
        total += put;
    }
    if (done) *done = total;
    return ok && total == data.size();
}

bool CRecordFile::SeekTo(std::uint64_t offset) {
    std::uint64_t position = 0;
    // The offset travels as two halves: 6 GiB, 0x180000000, becomes low 0x80000000 and high 1. The
    // position that comes back must match it exactly.
    return ZRT_SeekFile(m_file, static_cast<std::uint32_t>(offset), static_cast<std::int32_t>(offset >> 32),
                        ZRT_SEEK_BEGIN, &position) == ZRT_OK &&
           position == offset;
}

bool CRecordFile::SeekEnd(std::uint64_t* position) {
    std::uint64_t at = 0;
    if (ZRT_SeekFile(m_file, 0, 0, ZRT_SEEK_END, &at) != ZRT_OK) return false;
    if (position) *position = at;
    return true;
}

std::int64_t CRecordFile::Size() const {
    ZRT_FILE_INFO_T info{};
    if (m_file == ZRT_INVALID_FILE || ZRT_GetFileInfo(m_file, &info) != ZRT_OK) return -1;
    return static_cast<std::int64_t>(info.qwSize);
}

// The file is open only for this call; the destructor closes it on return.
std::int64_t RecordFileSize(const char* name) {
    CRecordFile file;
    if (!name || !file.OpenRead(name)) return -1;
    return file.Size();
}
