#include <zrt/ZrtSocket.h>

// The system's set must hold as many sockets as the runtime's.
#define FD_SETSIZE 1024
#include <winsock2.h>

namespace {

static_assert(FD_SETSIZE == ZRT_FD_SETSIZE);

void ToNative(const ZRT_FD_SET* from, fd_set* to) {
    to->fd_count = 0;
    if (!from) return;
    for (std::uint32_t i = 0; i < from->fd_count && i < ZRT_FD_SETSIZE; ++i)
        to->fd_array[to->fd_count++] = static_cast<SOCKET>(static_cast<unsigned int>(from->fd_array[i]));
}

void FromNative(const fd_set& from, ZRT_FD_SET* to) {
    if (!to) return;
    to->fd_count = 0;
    for (u_int i = 0; i < from.fd_count && i < ZRT_FD_SETSIZE; ++i)
        to->fd_array[to->fd_count++] = static_cast<ZRT_SOCKET>(from.fd_array[i]);
}

}  // namespace

int ZRT_Select(int highestPlusOne, ZRT_FD_SET* readSet, ZRT_FD_SET* writeSet, ZRT_FD_SET* errorSet,
               ZRT_TIMEVAL_T* timeout) {
    fd_set r, w, e;
    ToNative(readSet, &r);
    ToNative(writeSet, &w);
    ToNative(errorSet, &e);
    timeval tv{};
    if (timeout) {
        tv.tv_sec = timeout->tv_sec;
        tv.tv_usec = timeout->tv_usec;
    }
    const int n = select(highestPlusOne, readSet ? &r : nullptr, writeSet ? &w : nullptr,
                         errorSet ? &e : nullptr, timeout ? &tv : nullptr);
    if (n == SOCKET_ERROR) return ZRT_ERROR;
    FromNative(r, readSet);
    FromNative(w, writeSet);
    FromNative(e, errorSet);
    return n;
}

int ZRT_WaitReadable(ZRT_SOCKET s, std::uint32_t limitMs) {
    constexpr std::uint32_t kMsPerSecond = 1000;
    constexpr std::uint32_t kUsPerMs = 1000;
    fd_set set;
    set.fd_count = 1;
    set.fd_array[0] = static_cast<SOCKET>(static_cast<unsigned int>(s));
    timeval limit{static_cast<long>(limitMs / kMsPerSecond),
                  static_cast<long>(limitMs % kMsPerSecond * kUsPerMs)};
    const int n = select(0, &set, nullptr, nullptr, limitMs == ZRT_INFINITE ? nullptr : &limit);
    if (n == SOCKET_ERROR) return ZRT_ERROR;
    if (n == 0) {
        WSASetLastError(WSAETIMEDOUT);
        return 0;
    }
    return 1;
}
