// An owned local file handle with whole reads and writes and 64-bit positions. The recording
// tools and the save file use it so that every short read or write is seen by its caller.
#pragma once

#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtFile.h>

#include <algorithm>

#include <cstdint>
#include <span>

class CRecordFile {
public:
    CRecordFile() = default;
    ~CRecordFile() { Close(); }
    CRecordFile(const CRecordFile&) = delete;
    CRecordFile& operator=(const CRecordFile&) = delete;

    // Opens for reading (shared): true when open.
    bool OpenRead(const char* name);
    // Opens for reading and writing; create makes a missing file, truncate empties it, append
    // places the position at the end.
    bool OpenWrite(const char* name, bool create, bool truncate, bool append);
    void Close();
    bool IsOpen() const { return m_file != ZRT_INVALID_FILE; }
    ZRT_FILE_T Native() const { return m_file; }

    // Reads up to data.size() bytes; the count read, or -1 on a read error.
    std::int64_t ReadSome(std::span<std::uint8_t> data);
    // True only when all of data was read.
    bool ReadAll(std::span<std::uint8_t> data);
    // Writes all of data; false on a short write. done (when given) gets the bytes written.
    bool WriteAll(std::span<const std::uint8_t> data, std::uint64_t* done = nullptr);
    bool SeekTo(std::uint64_t offset);
    bool SeekEnd(std::uint64_t* position = nullptr);
    // The file's size, or -1.
    std::int64_t Size() const;

private:
    ZRT_FILE_T m_file = ZRT_INVALID_FILE;
};

// The size of a named file, or -1 when it cannot be opened.
std::int64_t RecordFileSize(const char* name);

// Copies length bytes from the source's position to the destination's through buffer (not empty),
// calling onPiece(piece, copied so far) after each piece. 0, or the error: 5007 on a short read,
// 77 on a short write.
template <typename OnPiece>
std::uint32_t CopyFileRange(CRecordFile& from, CRecordFile& to, std::uint64_t length,
                            std::span<std::uint8_t> buffer, OnPiece&& onPiece) {
    std::uint64_t copied = 0;
    while (copied < length) {
        const auto piece =
            buffer.first(static_cast<std::size_t>(std::min<std::uint64_t>(length - copied, buffer.size())));
        if (!from.ReadAll(piece)) return DUZ_AZU_ERR_NO_INDEX_DATA;
        if (!to.WriteAll(piece)) return DUZ_AZU_ERR_FILE_WRITE;
        copied += piece.size();
        onPiece(std::span<const std::uint8_t>(piece), copied);
    }
    return 0;
}
