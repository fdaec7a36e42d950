#include <zrt/ZrtFile.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kReadOnlyFileMode = 0444;
constexpr int kAccessExecute = 1;

int Fd(ZRT_FILE_T file) {
    return static_cast<int>(file);
}

int OpenFlags(std::uint32_t flags) {
    int open = 0;
    const bool read = flags & ZRT_FILE_READ;
    const bool write = flags & ZRT_FILE_WRITE;
    open |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    if (flags & ZRT_FILE_CREATE) {
        open |= O_CREAT;
        if (flags & ZRT_FILE_EXCLUSIVE)
            open |= O_EXCL;
        else if (flags & ZRT_FILE_TRUNCATE)
            open |= O_TRUNC;
    } else if (flags & ZRT_FILE_TRUNCATE) {
        open |= O_TRUNC;
    }
    // Written through to the device rather than bypassing the cache, which would demand
    // aligned buffers from every caller.
    if (flags & ZRT_FILE_UNBUFFERED) open |= O_DSYNC;
    return open | O_CLOEXEC;
}

template <typename Call>
auto Retry(Call call) {
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

}  // namespace

ZRT_FILE_T ZRT_OpenFile(const char* name, std::uint32_t flags, std::uint32_t attributes) {
    if (!name) return ZRT_INVALID_FILE;
    if ((flags & ZRT_FILE_EXCLUSIVE) && !(flags & ZRT_FILE_CREATE)) {
        errno = EINVAL;
        return ZRT_INVALID_FILE;
    }
    const mode_t mode = (attributes & ZRT_FILE_ATTR_READONLY) ? kReadOnlyFileMode : kNewFileMode;
    const int fd = Retry([&] { return open(name, OpenFlags(flags), mode); });
    if (fd < 0) return ZRT_INVALID_FILE;
    if (attributes & ZRT_FILE_ATTR_DELETE_ON_CLOSE) unlink(name);
    if ((flags & ZRT_FILE_APPEND) && lseek(fd, 0, SEEK_END) < 0) {
        close(fd);
        return ZRT_INVALID_FILE;
    }
    return fd;
}

ZRT_FILE_T ZRT_OpenReadFile(const char* name) {
    if (!name) return ZRT_INVALID_FILE;
    // Without O_NONBLOCK a FIFO would hold the open until some writer came; the type is then
    // read from the descriptor itself, so that nothing can swap the name in between.
    const int fd = Retry([&] { return open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) return ZRT_INVALID_FILE;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int reason = errno;
        close(fd);
        errno = reason;
        return ZRT_INVALID_FILE;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return ZRT_INVALID_FILE;
    }
    const int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int reason = errno;
        close(fd);
        errno = reason;
        return ZRT_INVALID_FILE;
    }
    return fd;
}

ZRT_FILE_T ZRT_OpenFileEx(const char* name, std::uint32_t flags, std::uint32_t attributes,
                          std::uint32_t /*shareMode*/) {
    return ZRT_OpenFile(name, flags, attributes);
}

int ZRT_CloseFile(ZRT_FILE_T file) {
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    return close(Fd(file)) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_ReadFile(ZRT_FILE_T file, void* buffer, std::uint32_t count, std::uint32_t* done) {
    if (done) *done = 0;
    if (file == ZRT_INVALID_FILE || (!buffer && count)) return ZRT_ERROR;
    const ssize_t n = Retry([&] { return read(Fd(file), buffer, count); });
    if (n < 0) return ZRT_ERROR;
    if (done) *done = static_cast<std::uint32_t>(n);
    return ZRT_OK;
}

int ZRT_WriteFile(ZRT_FILE_T file, const void* buffer, std::uint32_t count, std::uint32_t* done) {
    if (done) *done = 0;
    if (file == ZRT_INVALID_FILE || (!buffer && count)) return ZRT_ERROR;
    // A write may take less than asked for; the rest follows so that nothing is lost.
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    std::uint32_t written = 0;
    while (written < count) {
        const ssize_t n = Retry([&] { return write(Fd(file), bytes + written, count - written); });
        if (n <= 0) break;
        written += static_cast<std::uint32_t>(n);
    }
    if (done) *done = written;
    return written == count ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SeekFile(ZRT_FILE_T file, std::uint32_t offsetLow, std::int32_t offsetHigh, int origin,
                 std::uint64_t* position) {
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    const int whence = origin == ZRT_SEEK_BEGIN ? SEEK_SET : origin == ZRT_SEEK_CURRENT ? SEEK_CUR : SEEK_END;
    const off_t offset = static_cast<off_t>((static_cast<std::int64_t>(offsetHigh) << 32) | offsetLow);
    const off_t at = lseek(Fd(file), offset, whence);
    if (at < 0) return ZRT_ERROR;
    if (position) *position = static_cast<std::uint64_t>(at);
    return ZRT_OK;
}

int ZRT_FlushFile(ZRT_FILE_T file) {
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    return fsync(Fd(file)) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_FileIsEOF(ZRT_FILE_T file) {
    if (file == ZRT_INVALID_FILE) return 0;
    struct stat st;
    const off_t at = lseek(Fd(file), 0, SEEK_CUR);
    if (at < 0 || fstat(Fd(file), &st) != 0) return 0;
    return at >= st.st_size ? 1 : 0;
}

int ZRT_DeleteFile(const char* name) {
    if (!name) return ZRT_ERROR;
    return unlink(name) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_CopyFile(const char* source, const char* destination, int failIfExists) {
    if (!source || !destination) return ZRT_ERROR;
    const ZRT_FILE_T in = ZRT_OpenFile(source, ZRT_FILE_READ, 0);
    if (in == ZRT_INVALID_FILE) return ZRT_ERROR;
    const std::uint32_t create =
        ZRT_FILE_WRITE | ZRT_FILE_CREATE | (failIfExists ? ZRT_FILE_EXCLUSIVE : ZRT_FILE_TRUNCATE);
    const ZRT_FILE_T out = ZRT_OpenFile(destination, create, 0);
    if (out == ZRT_INVALID_FILE) {
        ZRT_CloseFile(in);
        return ZRT_ERROR;
    }
    unsigned char chunk[65536];
    int result = ZRT_OK;
    for (;;) {
        std::uint32_t got = 0;
        if (ZRT_ReadFile(in, chunk, sizeof chunk, &got) != ZRT_OK) {
            result = ZRT_ERROR;
            break;
        }
        if (got == 0) break;
        if (ZRT_WriteFile(out, chunk, got, nullptr) != ZRT_OK) {
            result = ZRT_ERROR;
            break;
        }
    }
    ZRT_CloseFile(in);
    if (ZRT_CloseFile(out) != ZRT_OK) result = ZRT_ERROR;
    return result;
}

int ZRT_MoveFile(const char* source, const char* destination) {
    if (!source || !destination) return ZRT_ERROR;
    if (renameat2(AT_FDCWD, source, AT_FDCWD, destination, RENAME_NOREPLACE) == 0) return ZRT_OK;
    if (errno != EINVAL && errno != ENOSYS) return ZRT_ERROR;
    // File systems without the no-replace form: link, then drop the old name.
    if (link(source, destination) != 0) return ZRT_ERROR;
    return unlink(source) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_AccessFile(const char* path, int mode) {
    if (!path || (mode & kAccessExecute)) return ZRT_ERROR;
    return access(path, mode) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MakeDir(const char* path) {
    if (!path) return ZRT_ERROR;
    return mkdir(path, 0777) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_RemoveDir(const char* path) {
    if (!path) return ZRT_ERROR;
    return rmdir(path) == 0 ? ZRT_OK : ZRT_ERROR;
}
