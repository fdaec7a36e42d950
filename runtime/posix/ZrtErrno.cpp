#include <zrt/ZrtError.h>

#include <cerrno>

namespace {

struct ErrnoPair {
    int posix;
    int winsock;
};

// A connect in progress is reported as would-block, the number that callers test for.
constexpr ErrnoPair kPairs[] = {
    {EWOULDBLOCK, ZRT_WSAEWOULDBLOCK},
    {EINPROGRESS, ZRT_WSAEWOULDBLOCK},
    {EINTR, ZRT_WSAEINTR},
    {EBADF, ZRT_WSAEBADF},
    {EACCES, ZRT_WSAEACCES},
    {EFAULT, ZRT_WSAEFAULT},
    {EINVAL, ZRT_WSAEINVAL},
    {EMFILE, ZRT_WSAEMFILE},
    {EALREADY, ZRT_WSAEALREADY},
    {ENOTSOCK, ZRT_WSAENOTSOCK},
    {EDESTADDRREQ, ZRT_WSAEDESTADDRREQ},
    {EMSGSIZE, ZRT_WSAEMSGSIZE},
    {EPROTOTYPE, ZRT_WSAEPROTOTYPE},
    {ENOPROTOOPT, ZRT_WSAENOPROTOOPT},
    {EPROTONOSUPPORT, ZRT_WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, ZRT_WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, ZRT_WSAEOPNOTSUPP},
    {EPFNOSUPPORT, ZRT_WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, ZRT_WSAEAFNOSUPPORT},
    {EADDRINUSE, ZRT_WSAEADDRINUSE},
    {EADDRNOTAVAIL, ZRT_WSAEADDRNOTAVAIL},
    {ENETDOWN, ZRT_WSAENETDOWN},
    {ENETUNREACH, ZRT_WSAENETUNREACH},
    {ENETRESET, ZRT_WSAENETRESET},
    {ECONNABORTED, ZRT_WSAECONNABORTED},
    {ECONNRESET, ZRT_WSAECONNRESET},
    {EPIPE, ZRT_WSAESHUTDOWN},
    {ENOBUFS, ZRT_WSAENOBUFS},
    {EISCONN, ZRT_WSAEISCONN},
    {ENOTCONN, ZRT_WSAENOTCONN},
    {ESHUTDOWN, ZRT_WSAESHUTDOWN},
    {ETIMEDOUT, ZRT_WSAETIMEDOUT},
    {ECONNREFUSED, ZRT_WSAECONNREFUSED},
    {ELOOP, ZRT_WSAELOOP},
    {ENAMETOOLONG, ZRT_WSAENAMETOOLONG},
    {EHOSTDOWN, ZRT_WSAEHOSTDOWN},
    {EHOSTUNREACH, ZRT_WSAEHOSTUNREACH},
};

}  // namespace

int ZRT_GetSysError() {
    const int code = errno;
    for (const ErrnoPair& p : kPairs)
        if (p.posix == code) return p.winsock;
    return code;
}

void ZRT_SetLastError(int code) {
    for (const ErrnoPair& p : kPairs)
        if (p.winsock == code) {
            errno = p.posix;
            return;
        }
    errno = code;
}

int ZRT_GetLastError() {
    return 0;
}
