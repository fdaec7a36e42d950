// Sockets, socket options and waits with time limits. Addresses are ZRT_ADDR_T records; time
// limits are milliseconds with ZRT_INFINITE for none. Failures return -1 and leave the reason in
// the thread's socket error (ZRT_GetSysError).
#pragma once

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtTime.h>
#include <zrt/ZrtTypes.h>

#include <atomic>

// The platform's 32-bit socket value.
using ZRT_SOCKET = int;
constexpr ZRT_SOCKET ZRT_INVALID_SOCKET = -1;

// Socket types and protocols, the same numbers on both platforms.
constexpr int ZRT_SOCK_STREAM = 1;
constexpr int ZRT_SOCK_DGRAM = 2;
constexpr int ZRT_IPPROTO_TCP = 6;
constexpr int ZRT_IPPROTO_UDP = 17;

// Shut-down directions.
constexpr int ZRT_SHUT_RECV = 0;
constexpr int ZRT_SHUT_SEND = 1;
constexpr int ZRT_SHUT_BOTH = 2;

// I/O control commands in the Windows Sockets numbering; the argument is a 32-bit word.
constexpr std::uint32_t ZRT_FIONREAD = 0x4004667Fu;
constexpr std::uint32_t ZRT_FIONBIO = 0x8004667Eu;

// A set of sockets for ZRT_Select. Unlike the platform's own set it holds any socket value, so
// descriptors above 1024 work on Linux.
constexpr std::uint32_t ZRT_FD_SETSIZE = 1024;
struct ZRT_FD_SET {
    std::uint32_t fd_count;
    ZRT_SOCKET fd_array[ZRT_FD_SETSIZE];
};

inline void ZRT_FdZero(ZRT_FD_SET* set) {
    set->fd_count = 0;
}
// Adds a socket once; a full set ignores further sockets.
void ZRT_FdSet(ZRT_SOCKET s, ZRT_FD_SET* set);
void ZRT_FdClr(ZRT_SOCKET s, ZRT_FD_SET* set);
// Non-zero when the socket is in the set.
int ZRT_FdIsSet(ZRT_SOCKET s, const ZRT_FD_SET* set);

// The platform's select: the sets keep only their ready sockets; the count of ready entries,
// 0 on time-out, -1 on error. A null record waits without limit. The first argument is kept for
// callers and not needed. An error set reports failed connects and out-of-band data.
int ZRT_Select(int highestPlusOne, ZRT_FD_SET* readSet, ZRT_FD_SET* writeSet, ZRT_FD_SET* errorSet,
               ZRT_TIMEVAL_T* timeout);
// As ZRT_Select, then lowers the record by the time spent: each field on its own, clamped at 0,
// with no borrow between them.
int ZRT_SelectEx(int highestPlusOne, ZRT_FD_SET* readSet, ZRT_FD_SET* writeSet, ZRT_FD_SET* errorSet,
                 ZRT_TIMEVAL_T* timeout);

ZRT_SOCKET ZRT_CreateSocket(int family, int type, int protocol);
int ZRT_CloseSocket(ZRT_SOCKET s, int shutdownFirst);
int ZRT_ShutDown(ZRT_SOCKET s, int direction);
int ZRT_Bind(ZRT_SOCKET s, const ZRT_ADDR_T* addr);
int ZRT_Listen(ZRT_SOCKET s, int backlog);
// The accepted socket, or -1 (time-out included). With a limit, waits for a connection first.
ZRT_SOCKET ZRT_Accept(ZRT_SOCKET s, ZRT_ADDR_T* peer, std::uint32_t timeoutMs);
// 0 or -1. A refusal gives the peer's error, a time-out ZRT_WSAETIMEDOUT. Stream sockets are
// left blocking; a datagram socket that connected at once stays non-blocking.
int ZRT_ConnectWithTimeOut(ZRT_SOCKET s, const ZRT_ADDR_T* addr, std::uint32_t timeoutMs);
// As ZRT_ConnectWithTimeOut with a limit, and gives up with a time-out within a few
// milliseconds of *cancel turning true.
int ZRT_ConnectCancellable(ZRT_SOCKET s, const ZRT_ADDR_T* addr, std::uint32_t timeoutMs,
                           const std::atomic<bool>* cancel);
int ZRT_JoinMultiCastGroup(ZRT_SOCKET s, const ZRT_ADDR_T* localInterface, const ZRT_ADDR_T* group);
int ZRT_LeaveMultiCastGroup(ZRT_SOCKET s, const ZRT_ADDR_T* localInterface, const ZRT_ADDR_T* group);
int ZRT_SetNonBlock(ZRT_SOCKET s, int nonBlocking);
int ZRT_IoctlSocket(ZRT_SOCKET s, std::uint32_t command, std::uint32_t* argument);

int ZRT_Send(ZRT_SOCKET s, const void* buffer, int length);
// The number of bytes sent: short of the length on time-out or error.
int ZRT_SendWithTimeOut(ZRT_SOCKET s, const void* buffer, int length, std::uint32_t timeoutMs);
// The count, 0 when the peer closed, -1 on error.
int ZRT_Recv(ZRT_SOCKET s, void* buffer, int length);
// The count, or -1 on time-out, error or close.
int ZRT_RecvWithTimeOut(ZRT_SOCKET s, void* buffer, int length, std::uint32_t timeoutMs);
// What ZRT_RecvNoWait returns when nothing has arrived.
constexpr int ZRT_NOTHING_WAITING = -2;
// One receive of what has arrived that never waits, whatever the socket's mode: the count, 0
// when the peer closed, ZRT_NOTHING_WAITING, or -1 on error.
int ZRT_RecvNoWait(ZRT_SOCKET s, void* buffer, int length);
// As ZRT_RecvNoWait into two buffers in turn: the second gets bytes only once the first is full.
int ZRT_RecvNoWaitInTwo(ZRT_SOCKET s, void* first, int firstLength, void* then, int thenLength);
// Waits until s can be read (data, the peer's close or an error) within limitMs (ZRT_INFINITE:
// no limit): 1, 0 on time-out (the socket error then says so), -1 on failure.
int ZRT_WaitReadable(ZRT_SOCKET s, std::uint32_t limitMs);
int ZRT_SendTo(ZRT_SOCKET s, const void* buffer, int length, const ZRT_ADDR_T* to);
int ZRT_RecvFrom(ZRT_SOCKET s, void* buffer, int length, ZRT_ADDR_T* from);

// Peer and local addresses; -1 when both are null or a query fails.
int ZRT_GetSockAddr(ZRT_SOCKET s, ZRT_ADDR_T* local, ZRT_ADDR_T* peer);

// Options; each returns the option call's result.
int ZRT_SetTTL(ZRT_SOCKET s, int ttl);
int ZRT_GetTTL(ZRT_SOCKET s, int* ttl);
int ZRT_SetTTLV6(ZRT_SOCKET s, int hops);
int ZRT_GetTTLV6(ZRT_SOCKET s, int* hops);
int ZRT_SetMultiCastTTL(ZRT_SOCKET s, int ttl);
int ZRT_SetMultiCastTTLV6(ZRT_SOCKET s, int hops);
int ZRT_SetTOS(ZRT_SOCKET s, int tos);
int ZRT_GetTOS(ZRT_SOCKET s, int* tos);
int ZRT_SetReuseAddr(ZRT_SOCKET s, int on);
int ZRT_SetNoDelay(ZRT_SOCKET s, int on);
int ZRT_SetBroadcast(ZRT_SOCKET s);
int ZRT_LingerOff(ZRT_SOCKET s);
int ZRT_LingerOn(ZRT_SOCKET s, std::uint16_t seconds);
// Receive first, then send, each only when not 0; -1 when either failed.
int ZRT_SetTimeOut(ZRT_SOCKET s, std::uint32_t sendMs, std::uint32_t recvMs);
int ZRT_SetBuffSize(ZRT_SOCKET s, std::uint32_t sendSize, std::uint32_t recvSize);
int ZRT_GetBuffSize(ZRT_SOCKET s, std::uint32_t* sendSize, std::uint32_t* recvSize);
