#include <zrt/ZrtFile.h>

#include "common/ZrtPlatform.h"
#include "common/ZrtTextCopy.h"
#include "posix/ZrtStatInfo.h"

#include <dirent.h>
#include <fcntl.h>

#include <cstring>
#include <new>
#include <string>

struct ZRT_DIR_T {
    DIR* search = nullptr;
    std::string path;
    bool pending = false;
    ZRT_DIR_ENTRY_T first{};
};

namespace {

bool Fill(ZRT_DIR_T* dir, const dirent* d, ZRT_DIR_ENTRY_T* entry) {
    std::memset(entry, 0, sizeof *entry);
    ZrtCopyText(entry->szName, sizeof entry->szName, d->d_name);
    struct statx st;
    if (statx(dirfd(dir->search), d->d_name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return true;  // vanished meanwhile: the name alone
    if (S_ISLNK(st.stx_mode))
        entry->struInfo.dwKind = ZRT_ENTRY_REPARSE;
    else if (S_ISDIR(st.stx_mode))
        entry->struInfo.dwKind = ZRT_ENTRY_DIRECTORY;
    else if (S_ISCHR(st.stx_mode) || S_ISBLK(st.stx_mode))
        entry->struInfo.dwKind = ZRT_ENTRY_DEVICE;
    else
        entry->struInfo.dwKind = ZRT_ENTRY_FILE;
    ZrtFillInfo(st, d->d_name, &entry->struInfo);
    return true;
}

}  // namespace

ZRT_DIR_T* ZRT_OpenDir(const char* path) {
    if (!path) return nullptr;
    auto* dir = new (std::nothrow) ZRT_DIR_T;
    if (!dir) return nullptr;
    dir->path = *path ? path : ".";
    if (ZRT_ReadDir(dir, nullptr) != ZRT_OK) {
        delete dir;
        return nullptr;
    }
    return dir;
}

int ZRT_ReadDir(ZRT_DIR_T* dir, ZRT_DIR_ENTRY_T* entry) {
    if (!dir) return ZRT_ERROR;
    if (!dir->search) {
        dir->search = opendir(dir->path.c_str());
        if (!dir->search) return ZRT_ERROR;
        const dirent* d = readdir(dir->search);
        dir->pending = d && Fill(dir, d, &dir->first);
        return ZRT_OK;
    }
    if (!entry) return ZRT_ERROR;
    if (dir->pending) {
        *entry = dir->first;
        dir->pending = false;
        return ZRT_OK;
    }
    const dirent* d = readdir(dir->search);
    if (!d) return ZRT_ERROR;
    return Fill(dir, d, entry) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_CloseDir(ZRT_DIR_T* dir) {
    if (!dir) return ZRT_ERROR;
    if (dir->search) closedir(dir->search);
    delete dir;
    return ZRT_OK;
}

const char* ZrtPathSeparators() {
    return "\\/";
}
