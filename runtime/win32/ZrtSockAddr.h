// The runtime's address records are the system's socket addresses on this platform.
#pragma once

#include <zrt/ZrtAddr.h>

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>

inline int ZrtNativeAddrLength(const ZRT_ADDR_T& addr) {
    return addr.wFamily == ZRT_AF_INET ? ZRT_ADDR4_LEN : ZRT_ADDR6_LEN;
}

inline const sockaddr* ZrtNativeAddr(const ZRT_ADDR_T& addr) {
    static_assert(sizeof(sockaddr_in6) == sizeof(ZRT_ADDR_T));
    static_assert(AF_INET == ZRT_AF_INET && AF_INET6 == ZRT_AF_INET6);
    return reinterpret_cast<const sockaddr*>(&addr);
}

// Zeroes out and fills it from an IPv4 or IPv6 address; other families leave it zero.
inline void ZrtFromNativeAddr(const sockaddr_storage& native, int length, ZRT_ADDR_T* out) {
    std::memset(out, 0, sizeof *out);
    if (native.ss_family != AF_INET && native.ss_family != AF_INET6) return;
    std::memcpy(out, &native,
                length > 0 && static_cast<std::size_t>(length) < sizeof *out ? length : sizeof *out);
}
