#include <zrt/ZrtFile.h>

#include "posix/ZrtStatInfo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <new>
#include <string>

namespace {

constexpr std::int64_t kUsPerSecond = 1000000;
constexpr std::int64_t kNsPerUs = 1000;

ZRT_TIME_T FromTimestamp(const statx_timestamp& t) {
    return static_cast<ZRT_TIME_T>(t.tv_sec) * kUsPerSecond + t.tv_nsec / kNsPerUs;
}

std::uint32_t ModeBits(const struct statx& st, const char* name) {
    std::uint32_t mode = (st.stx_mode & 0222) ? ZRT_MODE_WRITABLE : ZRT_MODE_READONLY;
    if (name && name[0] == '.') mode |= ZRT_MODE_HIDDEN;
    return mode;
}

// The file's birth time where the file system keeps one, else its last status change.
ZRT_TIME_T Creation(const struct statx& st) {
    return (st.stx_mask & STATX_BTIME) ? FromTimestamp(st.stx_btime) : FromTimestamp(st.stx_ctime);
}

}  // namespace

void ZrtFillInfo(const struct statx& st, const char* name, ZRT_FILE_INFO_T* info) {
    info->dwMode = ModeBits(st, name);
    info->qwSize = st.stx_size;
    info->tLastAccess = FromTimestamp(st.stx_atime);
    info->tCreation = Creation(st);
    info->tLastWrite = FromTimestamp(st.stx_mtime);
}

int ZRT_GetFileInfo(ZRT_FILE_T file, ZRT_FILE_INFO_T* info) {
    if (file == ZRT_INVALID_FILE || !info) return ZRT_ERROR;
    std::memset(info, 0, sizeof *info);
    struct statx st;
    if (statx(static_cast<int>(file), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return ZRT_ERROR;
    if (S_ISREG(st.stx_mode) || S_ISDIR(st.stx_mode) || S_ISBLK(st.stx_mode))
        info->dwKind = ZRT_KIND_DISK;
    else if (S_ISCHR(st.stx_mode))
        info->dwKind = ZRT_KIND_CHAR;
    else if (S_ISFIFO(st.stx_mode) || S_ISSOCK(st.stx_mode))
        info->dwKind = ZRT_KIND_PIPE;
    else
        info->dwKind = ZRT_KIND_OTHER;
    ZrtFillInfo(st, nullptr, info);
    info->dwVolumeSerial = static_cast<std::uint32_t>(st.stx_dev_major << 20 | st.stx_dev_minor);
    info->dwLinkCount = st.stx_nlink;
    info->qwFileIndex = st.stx_ino;
    return ZRT_OK;
}
