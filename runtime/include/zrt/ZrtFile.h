// Files and directories.
#pragma once

#include <zrt/ZrtTime.h>
#include <zrt/ZrtTypes.h>

#include <cstddef>
#include <string>
#include <string_view>

// The platform's file handle; -1 is the invalid handle.
using ZRT_FILE_T = std::intptr_t;
constexpr ZRT_FILE_T ZRT_INVALID_FILE = -1;

// ZRT_OpenFile flag bits; unknown bits are ignored.
constexpr std::uint32_t ZRT_FILE_READ = 0x1;
constexpr std::uint32_t ZRT_FILE_WRITE = 0x2;
constexpr std::uint32_t ZRT_FILE_CREATE = 0x4;
constexpr std::uint32_t ZRT_FILE_APPEND = 0x8;
constexpr std::uint32_t ZRT_FILE_TRUNCATE = 0x10;
constexpr std::uint32_t ZRT_FILE_EXCLUSIVE = 0x40;  // only with CREATE
constexpr std::uint32_t ZRT_FILE_UNBUFFERED = 0x800;
// Attribute bits.
constexpr std::uint32_t ZRT_FILE_ATTR_READONLY = 0x1000;  // for a new file only
constexpr std::uint32_t ZRT_FILE_ATTR_HIDDEN = 0x8000;
constexpr std::uint32_t ZRT_FILE_ATTR_SYSTEM = 0x100;
constexpr std::uint32_t ZRT_FILE_ATTR_DELETE_ON_CLOSE = 0x200;

// Seek origins.
constexpr int ZRT_SEEK_BEGIN = 0;
constexpr int ZRT_SEEK_CURRENT = 1;
constexpr int ZRT_SEEK_END = 2;

// Kinds of a file and of a directory entry.
constexpr std::uint32_t ZRT_KIND_DISK = 2;
constexpr std::uint32_t ZRT_KIND_CHAR = 1;
constexpr std::uint32_t ZRT_KIND_PIPE = 4;
constexpr std::uint32_t ZRT_KIND_OTHER = 8;
constexpr std::uint32_t ZRT_ENTRY_DIRECTORY = 256;
constexpr std::uint32_t ZRT_ENTRY_REPARSE = 64;
constexpr std::uint32_t ZRT_ENTRY_DEVICE = 1;
constexpr std::uint32_t ZRT_ENTRY_FILE = 512;
// Mode bits.
constexpr std::uint32_t ZRT_MODE_READONLY = 0x1000;
constexpr std::uint32_t ZRT_MODE_WRITABLE = 0x6000;
constexpr std::uint32_t ZRT_MODE_HIDDEN = 0x8000;

struct ZRT_FILE_INFO_T {
    std::uint32_t dwKind;
    void* pOwner;  // not filled
    void* pGroup;  // not filled
    std::uint32_t dwMode;
    std::uint32_t dwVolumeSerial;
    std::uint32_t dwLinkCount;
    std::uint64_t qwFileIndex;
    std::uint64_t qwSize;
    ZRT_TIME_T tLastAccess;
    ZRT_TIME_T tCreation;
    ZRT_TIME_T tLastWrite;
};

struct ZRT_DIR_ENTRY_T {
    char szName[260];
    ZRT_FILE_INFO_T struInfo;  // kind, mode, size and the three times
};

// An open directory search; its contents belong to the back end.
struct ZRT_DIR_T;

// The handle, or -1 for a null name, EXCLUSIVE without CREATE, or a failed open.
ZRT_FILE_T ZRT_OpenFile(const char* name, std::uint32_t flags, std::uint32_t attributes);
// Share-mode bits of ZRT_OpenFileEx: what other opens of the file may do meanwhile.
constexpr std::uint32_t ZRT_FILE_SHARE_READ = 0x1;
constexpr std::uint32_t ZRT_FILE_SHARE_WRITE = 0x2;
constexpr std::uint32_t ZRT_FILE_SHARE_DELETE = 0x4;
// As ZRT_OpenFile, which shares read, write and delete, with the caller's sharing instead. Linux
// has no share modes: there the call is ZRT_OpenFile.
ZRT_FILE_T ZRT_OpenFileEx(const char* name, std::uint32_t flags, std::uint32_t attributes,
                          std::uint32_t shareMode);
// Opens a caller's existing file for reading, shared as ZRT_OpenFile shares it. The open never
// waits on what the name leads to: anything but a regular file (a directory, a pipe, a FIFO, a
// device) is refused at once, as is a name that cannot be opened. The handle, or -1 with the
// system's reason in the thread's last error.
ZRT_FILE_T ZRT_OpenReadFile(const char* name);
int ZRT_CloseFile(ZRT_FILE_T file);
// Up to count bytes; the out count is 0 on failure.
int ZRT_ReadFile(ZRT_FILE_T file, void* buffer, std::uint32_t count, std::uint32_t* done);
int ZRT_WriteFile(ZRT_FILE_T file, const void* buffer, std::uint32_t count, std::uint32_t* done);
int ZRT_SeekFile(ZRT_FILE_T file, std::uint32_t offsetLow, std::int32_t offsetHigh, int origin,
                 std::uint64_t* position);
int ZRT_FlushFile(ZRT_FILE_T file);
// 1 when the position is at or past the end, else 0 (also for the invalid handle).
int ZRT_FileIsEOF(ZRT_FILE_T file);
int ZRT_GetFileInfo(ZRT_FILE_T file, ZRT_FILE_INFO_T* info);
int ZRT_DeleteFile(const char* name);
int ZRT_CopyFile(const char* source, const char* destination, int failIfExists);
// Does not replace an existing destination.
int ZRT_MoveFile(const char* source, const char* destination);
// Access modes of the C library: 0 exists, 2 write, 4 read; the execute bit 1 gives -1.
int ZRT_AccessFile(const char* path, int mode);
// The position of the last folder separator in a file name, or npos: a backslash on Windows,
// a backslash or a slash elsewhere.
std::size_t ZRT_LastPathSeparator(std::string_view name);
// A name inside a folder: the folder, a slash unless it already ends in a slash or a backslash
// (on either system, as the folder names callers give are spelt either way), then the name.
std::string ZRT_JoinPath(std::string_view folder, std::string_view name);
int ZRT_MakeDir(const char* path);
int ZRT_RemoveDir(const char* path);

ZRT_DIR_T* ZRT_OpenDir(const char* path);
// 0 with the next entry, -1 at the end or on error.
int ZRT_ReadDir(ZRT_DIR_T* dir, ZRT_DIR_ENTRY_T* entry);
int ZRT_CloseDir(ZRT_DIR_T* dir);
