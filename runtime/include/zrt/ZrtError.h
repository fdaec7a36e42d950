// The thread's system and socket error, read and set in the Windows Sockets numbering on both
// back ends so that log lines and callers compare the same values everywhere.
#pragma once

#include <zrt/ZrtTypes.h>

constexpr int ZRT_WSAEINTR = 10004;
constexpr int ZRT_WSAEBADF = 10009;
constexpr int ZRT_WSAEACCES = 10013;
constexpr int ZRT_WSAEFAULT = 10014;
constexpr int ZRT_WSAEINVAL = 10022;
constexpr int ZRT_WSAEMFILE = 10024;
constexpr int ZRT_WSAEWOULDBLOCK = 10035;
constexpr int ZRT_WSAEINPROGRESS = 10036;
constexpr int ZRT_WSAEALREADY = 10037;
constexpr int ZRT_WSAENOTSOCK = 10038;
constexpr int ZRT_WSAEDESTADDRREQ = 10039;
constexpr int ZRT_WSAEMSGSIZE = 10040;
constexpr int ZRT_WSAEPROTOTYPE = 10041;
constexpr int ZRT_WSAENOPROTOOPT = 10042;
constexpr int ZRT_WSAEPROTONOSUPPORT = 10043;
constexpr int ZRT_WSAESOCKTNOSUPPORT = 10044;
constexpr int ZRT_WSAEOPNOTSUPP = 10045;
constexpr int ZRT_WSAEPFNOSUPPORT = 10046;
constexpr int ZRT_WSAEAFNOSUPPORT = 10047;
constexpr int ZRT_WSAEADDRINUSE = 10048;
constexpr int ZRT_WSAEADDRNOTAVAIL = 10049;
constexpr int ZRT_WSAENETDOWN = 10050;
constexpr int ZRT_WSAENETUNREACH = 10051;
constexpr int ZRT_WSAENETRESET = 10052;
constexpr int ZRT_WSAECONNABORTED = 10053;
constexpr int ZRT_WSAECONNRESET = 10054;
constexpr int ZRT_WSAENOBUFS = 10055;
constexpr int ZRT_WSAEISCONN = 10056;
constexpr int ZRT_WSAENOTCONN = 10057;
constexpr int ZRT_WSAESHUTDOWN = 10058;
constexpr int ZRT_WSAETIMEDOUT = 10060;
constexpr int ZRT_WSAECONNREFUSED = 10061;
constexpr int ZRT_WSAELOOP = 10062;
constexpr int ZRT_WSAENAMETOOLONG = 10063;
constexpr int ZRT_WSAEHOSTDOWN = 10064;
constexpr int ZRT_WSAEHOSTUNREACH = 10065;

// The calling thread's last system or socket error ("syserr" in log lines). Socket errors come
// in the numbers above; other system errors in the platform's own numbers.
int ZRT_GetSysError();
// Sets the calling thread's last error; a number above is stored as the platform's equivalent.
void ZRT_SetLastError(int code);
// Always 0: callers read the reason with ZRT_GetSysError.
int ZRT_GetLastError();
