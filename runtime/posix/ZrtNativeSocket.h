// The system socket interface as the shared socket code in common/ uses it: the same names on
// every back end. Not part of the public interface.
#pragma once

#include <zrt/ZrtSocket.h>

#include "posix/ZrtSockAddr.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>

inline int ZrtNativeSocket(ZRT_SOCKET s) {
    return s;
}

// A socket call's result as ZRT_OK or ZRT_ERROR.
inline int ZrtNativeResult(int rc) {
    return rc == 0 ? ZRT_OK : ZRT_ERROR;
}

// The option value of a send or receive time-out.
inline timeval ZrtNativeTimeout(std::uint32_t ms) {
    return {static_cast<time_t>(ms / 1000), static_cast<suseconds_t>(ms % 1000 * 1000)};
}

inline void ZrtSetFamilyUnsupported() {
    errno = EAFNOSUPPORT;
}
