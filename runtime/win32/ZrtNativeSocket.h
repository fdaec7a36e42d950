// The system socket interface as the shared socket code in common/ uses it: the same names on
// every back end. Not part of the public interface.
#pragma once

#include <zrt/ZrtSocket.h>

#include "win32/ZrtSockAddr.h"

#include <cstdint>
#include <cstring>

inline SOCKET ZrtNativeSocket(ZRT_SOCKET s) {
    return static_cast<SOCKET>(static_cast<unsigned int>(s));
}

// A socket call's result as ZRT_OK or ZRT_ERROR.
inline int ZrtNativeResult(int rc) {
    return rc == SOCKET_ERROR ? ZRT_ERROR : ZRT_OK;
}

// The option value of a send or receive time-out: milliseconds here.
inline DWORD ZrtNativeTimeout(std::uint32_t ms) {
    return ms;
}

inline void ZrtSetFamilyUnsupported() {
    WSASetLastError(WSAEAFNOSUPPORT);
}

// The runtime's family numbers and address records are the system's on this platform.
inline int ZrtToNativeFamily(int family) {
    return family;
}
inline int ZrtFromNativeFamily(int family) {
    return family;
}
inline socklen_t ZrtToNativeAddr(const ZRT_ADDR_T& addr, sockaddr_storage* out) {
    std::memset(out, 0, sizeof *out);
    std::memcpy(out, &addr, sizeof addr);
    return ZrtNativeAddrLength(addr);
}
