#include <zrt/ZrtFile.h>

#include "common/ZrtPlatform.h"
#include "common/ZrtTextCopy.h"
#include "win32/ZrtFileTime.h"

#include <windows.h>

#include <cstring>
#include <new>
#include <string>

struct ZRT_DIR_T {
    HANDLE search = INVALID_HANDLE_VALUE;
    std::string pattern;
    WIN32_FIND_DATAA data{};
    bool pending = false;
};

namespace {

void Fill(const WIN32_FIND_DATAA& d, ZRT_DIR_ENTRY_T* entry) {
    std::memset(entry, 0, sizeof *entry);
    ZrtCopyText(entry->szName, sizeof entry->szName, d.cFileName);
    const DWORD a = d.dwFileAttributes;
    entry->struInfo.dwKind = (a & FILE_ATTRIBUTE_REPARSE_POINT) ? ZRT_ENTRY_REPARSE
                             : (a & FILE_ATTRIBUTE_DIRECTORY)   ? ZRT_ENTRY_DIRECTORY
                             : (a & FILE_ATTRIBUTE_DEVICE)      ? ZRT_ENTRY_DEVICE
                                                                : ZRT_ENTRY_FILE;
    entry->struInfo.dwMode = ZrtModeBits(a);
    entry->struInfo.qwSize = (static_cast<std::uint64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
    entry->struInfo.tCreation = ZrtFromFileTime(d.ftCreationTime);
    entry->struInfo.tLastAccess = ZrtFromFileTime(d.ftLastAccessTime);
    entry->struInfo.tLastWrite = ZrtFromFileTime(d.ftLastWriteTime);
}

}  // namespace

ZRT_DIR_T* ZRT_OpenDir(const char* path) {
    if (!path) return nullptr;
    auto* dir = new (std::nothrow) ZRT_DIR_T;
    if (!dir) return nullptr;
    dir->pattern = ZRT_JoinPath(path, "*");
    if (ZRT_ReadDir(dir, nullptr) != ZRT_OK) {
        delete dir;
        return nullptr;
    }
    return dir;
}

int ZRT_ReadDir(ZRT_DIR_T* dir, ZRT_DIR_ENTRY_T* entry) {
    if (!dir) return ZRT_ERROR;
    if (dir->search == INVALID_HANDLE_VALUE) {
        dir->search = FindFirstFileA(dir->pattern.c_str(), &dir->data);
        if (dir->search == INVALID_HANDLE_VALUE) return ZRT_ERROR;
        dir->pending = true;
        return ZRT_OK;
    }
    if (!entry) return ZRT_ERROR;
    if (dir->pending) {
        dir->pending = false;
        Fill(dir->data, entry);
        return ZRT_OK;
    }
    if (!FindNextFileA(dir->search, &dir->data)) return ZRT_ERROR;
    Fill(dir->data, entry);
    return ZRT_OK;
}

int ZRT_CloseDir(ZRT_DIR_T* dir) {
    if (!dir) return ZRT_ERROR;
    if (dir->search != INVALID_HANDLE_VALUE) FindClose(dir->search);
    delete dir;
    return ZRT_OK;
}

const char* ZrtPathSeparators() {
    return "\\";
}
