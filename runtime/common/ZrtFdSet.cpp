#include <zrt/ZrtSocket.h>

void ZRT_FdSet(ZRT_SOCKET s, ZRT_FD_SET* set) {
    if (!set || ZRT_FdIsSet(s, set) || set->fd_count >= ZRT_FD_SETSIZE) return;
    set->fd_array[set->fd_count++] = s;
}

void ZRT_FdClr(ZRT_SOCKET s, ZRT_FD_SET* set) {
    if (!set) return;
    for (std::uint32_t i = 0; i < set->fd_count; ++i) {
        if (set->fd_array[i] != s) continue;
        set->fd_array[i] = set->fd_array[--set->fd_count];
        return;
    }
}

int ZRT_FdIsSet(ZRT_SOCKET s, const ZRT_FD_SET* set) {
    if (!set) return 0;
    const std::uint32_t count = set->fd_count < ZRT_FD_SETSIZE ? set->fd_count : ZRT_FD_SETSIZE;
    for (std::uint32_t i = 0; i < count; ++i)
        if (set->fd_array[i] == s) return 1;
    return 0;
}
