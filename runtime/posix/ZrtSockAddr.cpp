#include "posix/ZrtSockAddr.h"

#include <netinet/in.h>

#include <cstring>

int ZrtToNativeFamily(int family) {
    if (family == ZRT_AF_INET) return AF_INET;
    if (family == ZRT_AF_INET6) return AF_INET6;
    return family;
}

int ZrtFromNativeFamily(int family) {
    if (family == AF_INET) return ZRT_AF_INET;
    if (family == AF_INET6) return ZRT_AF_INET6;
    return family;
}

// The record shares the system's field positions; only the family number differs.
socklen_t ZrtToNativeAddr(const ZRT_ADDR_T& addr, sockaddr_storage* out) {
    static_assert(sizeof(sockaddr_in6) == sizeof(ZRT_ADDR_T));
    static_assert(offsetof(sockaddr_in6, sin6_addr) == offsetof(ZRT_ADDR_T, byAddr6));
    static_assert(offsetof(sockaddr_in6, sin6_scope_id) == offsetof(ZRT_ADDR_T, dwScopeId));
    std::memset(out, 0, sizeof *out);
    std::memcpy(out, &addr, sizeof addr);
    out->ss_family = static_cast<sa_family_t>(ZrtToNativeFamily(addr.wFamily));
    return addr.wFamily == ZRT_AF_INET ? ZRT_ADDR4_LEN : ZRT_ADDR6_LEN;
}

void ZrtFromNativeAddr(const sockaddr* addr, socklen_t length, ZRT_ADDR_T* out) {
    std::memset(out, 0, sizeof *out);
    if (!addr) return;
    if (addr->sa_family != AF_INET && addr->sa_family != AF_INET6) return;
    const std::size_t n = length < sizeof *out ? length : sizeof *out;
    std::memcpy(out, addr, n);
    out->wFamily = static_cast<std::uint16_t>(ZrtFromNativeFamily(addr->sa_family));
}
