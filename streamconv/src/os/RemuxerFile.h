// Files of the conversion library on the runtime's files: sources opened for reading, outputs
// created for writing. 64-bit sizes and offsets in both builds.
#pragma once

#include <zrt/ZrtFile.h>

#include <cstddef>
#include <cstdint>

namespace streamconv {

enum class RemuxerFileMode {
    kRead = 1,             // existing file, read
    kCreateWrite = 2,      // created or emptied, write
    kReadWrite = 3,        // existing file, read and write
    kCreateReadWrite = 4,  // created or emptied, read and write
    kAppendWrite = 5,      // opened or created, write at the end
    kOpenReadWrite = 6,    // opened or created, read and write
};

enum class RemuxerSeekOrigin { kBegin = 0, kCurrent = 1, kEnd = 2 };

class RemuxerFile {
public:
    RemuxerFile() = default;
    ~RemuxerFile() { Close(); }
    RemuxerFile(const RemuxerFile&) = delete;
    RemuxerFile& operator=(const RemuxerFile&) = delete;

    // False for a null path or a failed open.
    bool Open(const char* path, RemuxerFileMode mode);
    void Close();
    bool IsOpen() const { return m_file != ZRT_INVALID_FILE; }

    // Bytes moved; 0 for a null buffer, a zero count or a closed file.
    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Write(const void* buffer, std::size_t count);
    // New position, or -1.
    std::int64_t Seek(std::int64_t offset, RemuxerSeekOrigin origin);
    std::int64_t Size();
    std::int64_t Tell();

    // Library codes: 0, kErrParameter for a null buffer or closed file, kErrFile when fewer
    // bytes moved or the position would be negative.
    std::uint32_t ReadExact(void* buffer, std::size_t count);
    std::uint32_t WriteAll(const void* buffer, std::size_t count);
    std::uint32_t SeekTo(std::int64_t offset, RemuxerSeekOrigin origin);
    // Positioned read of exactly count bytes at offset.
    std::uint32_t ReadAt(std::int64_t offset, void* buffer, std::size_t count);

private:
    ZRT_FILE_T m_file = ZRT_INVALID_FILE;
};

}  // namespace streamconv
