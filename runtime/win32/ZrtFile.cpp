#include <zrt/ZrtFile.h>

#include "win32/ZrtFileTime.h"

#include <aclapi.h>
#include <io.h>
#include <windows.h>

#include <cstring>

namespace {

constexpr int kAccessExecute = 1;

HANDLE Native(ZRT_FILE_T file) {
    return reinterpret_cast<HANDLE>(file);
}

DWORD Access(std::uint32_t flags) {
    DWORD access = 0;
    if (flags & ZRT_FILE_READ) access |= GENERIC_READ;
    if (flags & ZRT_FILE_WRITE) access |= GENERIC_WRITE;
    if (flags & ZRT_FILE_EXCLUSIVE) access |= GENERIC_EXECUTE;
    return access;
}

DWORD Disposition(std::uint32_t flags) {
    if (flags & ZRT_FILE_CREATE) {
        if (flags & ZRT_FILE_EXCLUSIVE) return CREATE_NEW;
        if (flags & ZRT_FILE_TRUNCATE) return CREATE_ALWAYS;
        return OPEN_ALWAYS;
    }
    return (flags & ZRT_FILE_TRUNCATE) ? TRUNCATE_EXISTING : OPEN_EXISTING;
}

DWORD Attributes(const char* name, std::uint32_t flags, std::uint32_t attributes) {
    DWORD native = 0;
    // Read-only is for a file being made; re-creating an existing one must not change it.
    if ((attributes & ZRT_FILE_ATTR_READONLY) && GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES)
        native |= FILE_ATTRIBUTE_READONLY;
    if (attributes & ZRT_FILE_ATTR_HIDDEN) native |= FILE_ATTRIBUTE_HIDDEN;
    if (attributes & ZRT_FILE_ATTR_SYSTEM) native |= FILE_ATTRIBUTE_SYSTEM;
    if (native == 0) native = FILE_ATTRIBUTE_NORMAL;
    if (attributes & ZRT_FILE_ATTR_DELETE_ON_CLOSE) native |= FILE_FLAG_DELETE_ON_CLOSE;
    if (flags & ZRT_FILE_UNBUFFERED) native |= FILE_FLAG_NO_BUFFERING;
    return native;
}

DWORD Share(std::uint32_t shareMode) {
    DWORD native = 0;
    if (shareMode & ZRT_FILE_SHARE_READ) native |= FILE_SHARE_READ;
    if (shareMode & ZRT_FILE_SHARE_WRITE) native |= FILE_SHARE_WRITE;
    if (shareMode & ZRT_FILE_SHARE_DELETE) native |= FILE_SHARE_DELETE;
    return native;
}

}  // namespace

ZRT_FILE_T ZRT_OpenFileEx(const char* name, std::uint32_t flags, std::uint32_t attributes,
                          std::uint32_t shareMode) {
    if (!name) return ZRT_INVALID_FILE;
    if ((flags & ZRT_FILE_EXCLUSIVE) && !(flags & ZRT_FILE_CREATE)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ZRT_INVALID_FILE;
    }
    HANDLE h = CreateFileA(name, Access(flags), Share(shareMode), nullptr, Disposition(flags),
                           Attributes(name, flags, attributes), nullptr);
    if (h == INVALID_HANDLE_VALUE) return ZRT_INVALID_FILE;
    if (flags & ZRT_FILE_APPEND) {
        LARGE_INTEGER zero{};
        if (!SetFilePointerEx(h, zero, nullptr, FILE_END)) {
            CloseHandle(h);
            return ZRT_INVALID_FILE;
        }
    }
    return reinterpret_cast<ZRT_FILE_T>(h);
}

ZRT_FILE_T ZRT_OpenFile(const char* name, std::uint32_t flags, std::uint32_t attributes) {
    return ZRT_OpenFileEx(name, flags, attributes,
                          ZRT_FILE_SHARE_READ | ZRT_FILE_SHARE_WRITE | ZRT_FILE_SHARE_DELETE);
}

ZRT_FILE_T ZRT_OpenReadFile(const char* name) {
    if (!name) return ZRT_INVALID_FILE;
    // A pipe server reached through the name may not act as the caller.
    HANDLE h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (h == INVALID_HANDLE_VALUE) return ZRT_INVALID_FILE;
    // Devices, pipes and consoles are of other types; a directory is a disk handle with its bit.
    BY_HANDLE_FILE_INFORMATION data;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        SetLastError(ERROR_BAD_FILE_TYPE);
        return ZRT_INVALID_FILE;
    }
    return reinterpret_cast<ZRT_FILE_T>(h);
}

int ZRT_CloseFile(ZRT_FILE_T file) {
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    return CloseHandle(Native(file)) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_ReadFile(ZRT_FILE_T file, void* buffer, std::uint32_t count, std::uint32_t* done) {
    if (done) *done = 0;
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    DWORD n = 0;
    if (!ReadFile(Native(file), buffer, count, &n, nullptr)) return ZRT_ERROR;
    if (done) *done = n;
    return ZRT_OK;
}

int ZRT_WriteFile(ZRT_FILE_T file, const void* buffer, std::uint32_t count, std::uint32_t* done) {
    if (done) *done = 0;
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    DWORD n = 0;
    if (!WriteFile(Native(file), buffer, count, &n, nullptr)) return ZRT_ERROR;
    if (done) *done = n;
    return ZRT_OK;
}

int ZRT_SeekFile(ZRT_FILE_T file, std::uint32_t offsetLow, std::int32_t offsetHigh, int origin,
                 std::uint64_t* position) {
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    LARGE_INTEGER offset;
    offset.QuadPart = static_cast<LONGLONG>(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(offsetHigh)) << 32) | offsetLow);
    const DWORD method = origin == ZRT_SEEK_BEGIN     ? FILE_BEGIN
                         : origin == ZRT_SEEK_CURRENT ? FILE_CURRENT
                                                      : FILE_END;
    LARGE_INTEGER at;
    if (!SetFilePointerEx(Native(file), offset, &at, method)) return ZRT_ERROR;
    if (position) *position = static_cast<std::uint64_t>(at.QuadPart);
    return ZRT_OK;
}

int ZRT_FlushFile(ZRT_FILE_T file) {
    if (file == ZRT_INVALID_FILE) return ZRT_ERROR;
    return FlushFileBuffers(Native(file)) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_FileIsEOF(ZRT_FILE_T file) {
    if (file == ZRT_INVALID_FILE) return 0;
    LARGE_INTEGER zero{}, at, size;
    if (!SetFilePointerEx(Native(file), zero, &at, FILE_CURRENT) || !GetFileSizeEx(Native(file), &size))
        return 0;
    return at.QuadPart >= size.QuadPart ? 1 : 0;
}

int ZRT_GetFileInfo(ZRT_FILE_T file, ZRT_FILE_INFO_T* info) {
    if (file == ZRT_INVALID_FILE || !info) return ZRT_ERROR;
    std::memset(info, 0, sizeof *info);
    const DWORD type = GetFileType(Native(file));
    if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) return ZRT_ERROR;
    info->dwKind = type == FILE_TYPE_DISK   ? ZRT_KIND_DISK
                   : type == FILE_TYPE_CHAR ? ZRT_KIND_CHAR
                   : type == FILE_TYPE_PIPE ? ZRT_KIND_PIPE
                                            : ZRT_KIND_OTHER;
    BY_HANDLE_FILE_INFORMATION data;
    const bool haveData = GetFileInformationByHandle(Native(file), &data);
    if (haveData) {
        info->dwMode = ZrtModeBits(data.dwFileAttributes);
        info->dwVolumeSerial = data.dwVolumeSerialNumber;
        info->dwLinkCount = data.nNumberOfLinks;
        info->qwFileIndex = (static_cast<std::uint64_t>(data.nFileIndexHigh) << 32) | data.nFileIndexLow;
        info->qwSize = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        info->tLastAccess = ZrtFromFileTime(data.ftLastAccessTime);
        info->tCreation = ZrtFromFileTime(data.ftCreationTime);
        info->tLastWrite = ZrtFromFileTime(data.ftLastWriteTime);
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const bool haveSecurity = GetSecurityInfo(Native(file), SE_FILE_OBJECT, 0, nullptr, nullptr, nullptr,
                                              nullptr, &descriptor) == ERROR_SUCCESS;
    if (descriptor) LocalFree(descriptor);
    return haveData && haveSecurity ? ZRT_OK : ZRT_ERROR;
}

int ZRT_DeleteFile(const char* name) {
    if (!name) return ZRT_ERROR;
    return DeleteFileA(name) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_CopyFile(const char* source, const char* destination, int failIfExists) {
    if (!source || !destination) return ZRT_ERROR;
    return CopyFileA(source, destination, failIfExists ? TRUE : FALSE) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MoveFile(const char* source, const char* destination) {
    if (!source || !destination) return ZRT_ERROR;
    return MoveFileA(source, destination) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_AccessFile(const char* path, int mode) {
    if (!path || (mode & kAccessExecute)) return ZRT_ERROR;
    return _access(path, mode) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MakeDir(const char* path) {
    if (!path) return ZRT_ERROR;
    return CreateDirectoryA(path, nullptr) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_RemoveDir(const char* path) {
    if (!path) return ZRT_ERROR;
    return RemoveDirectoryA(path) ? ZRT_OK : ZRT_ERROR;
}
