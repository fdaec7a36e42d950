#include <zrt/ZrtError.h>
#include <zrt/ZrtSocket.h>

#include "common/ZrtModules.h"
#include "common/ZrtSocketBackend.h"
#include "win32/ZrtSockAddr.h"

namespace {

constexpr WORD kWinsockVersion = MAKEWORD(2, 2);
bool g_socketLayerStarted = false;

SOCKET Native(ZRT_SOCKET s) {
    return static_cast<SOCKET>(static_cast<unsigned int>(s));
}

ZRT_SOCKET FromNative(SOCKET s) {
    return s == INVALID_SOCKET ? ZRT_INVALID_SOCKET : static_cast<ZRT_SOCKET>(s);
}

int Result(int rc) {
    return rc == SOCKET_ERROR ? ZRT_ERROR : rc;
}

}  // namespace

int ZrtSocketLayerStart() {
    if (g_socketLayerStarted) return ZRT_OK;
    WSADATA data;
    const int rc = WSAStartup(kWinsockVersion, &data);
    if (rc != 0) return ZRT_ERROR;
    g_socketLayerStarted = true;
    return ZRT_OK;
}

void ZrtSocketLayerStop() {
    if (g_socketLayerStarted) WSACleanup();
    g_socketLayerStarted = false;
}

ZRT_SOCKET ZRT_CreateSocket(int family, int type, int protocol) {
    return FromNative(socket(family, type, protocol));
}

int ZRT_CloseSocket(ZRT_SOCKET s, int shutdownFirst) {
    if (shutdownFirst) shutdown(Native(s), SD_BOTH);
    return Result(closesocket(Native(s)));
}

int ZRT_ShutDown(ZRT_SOCKET s, int direction) {
    const int how = direction == ZRT_SHUT_RECV ? SD_RECEIVE : direction == ZRT_SHUT_SEND ? SD_SEND : SD_BOTH;
    return Result(shutdown(Native(s), how));
}

int ZRT_Bind(ZRT_SOCKET s, const ZRT_ADDR_T* addr) {
    if (!addr) return ZRT_ERROR;
    return Result(bind(Native(s), ZrtNativeAddr(*addr), ZrtNativeAddrLength(*addr)));
}

int ZRT_Listen(ZRT_SOCKET s, int backlog) {
    return Result(listen(Native(s), backlog));
}

int ZRT_SetNonBlock(ZRT_SOCKET s, int nonBlocking) {
    u_long on = nonBlocking ? 1 : 0;
    return Result(ioctlsocket(Native(s), FIONBIO, &on));
}

int ZRT_IoctlSocket(ZRT_SOCKET s, std::uint32_t command, std::uint32_t* argument) {
    if (!argument) return ZRT_ERROR;
    u_long value = *argument;
    if (ioctlsocket(Native(s), static_cast<long>(command), &value) == SOCKET_ERROR) return ZRT_ERROR;
    *argument = static_cast<std::uint32_t>(value);
    return ZRT_OK;
}

int ZRT_Send(ZRT_SOCKET s, const void* buffer, int length) {
    return Result(send(Native(s), static_cast<const char*>(buffer), length, 0));
}

int ZRT_Recv(ZRT_SOCKET s, void* buffer, int length) {
    return Result(recv(Native(s), static_cast<char*>(buffer), length, 0));
}

int ZRT_SendTo(ZRT_SOCKET s, const void* buffer, int length, const ZRT_ADDR_T* to) {
    if (!to) return ZRT_ERROR;
    return Result(sendto(Native(s), static_cast<const char*>(buffer), length, 0, ZrtNativeAddr(*to),
                         ZrtNativeAddrLength(*to)));
}

int ZRT_RecvFrom(ZRT_SOCKET s, void* buffer, int length, ZRT_ADDR_T* from) {
    sockaddr_storage native{};
    int addrLength = sizeof(ZRT_ADDR_T);
    const int n = recvfrom(Native(s), static_cast<char*>(buffer), length, 0,
                           reinterpret_cast<sockaddr*>(&native), &addrLength);
    if (n == SOCKET_ERROR) return ZRT_ERROR;
    if (from) ZrtFromNativeAddr(native, addrLength, from);
    return n;
}

int ZRT_GetSockAddr(ZRT_SOCKET s, ZRT_ADDR_T* local, ZRT_ADDR_T* peer) {
    if (!local && !peer) return ZRT_ERROR;
    sockaddr_storage native{};
    int length = sizeof native;
    if (peer) {
        if (getpeername(Native(s), reinterpret_cast<sockaddr*>(&native), &length) == SOCKET_ERROR)
            return ZRT_ERROR;
        ZrtFromNativeAddr(native, length, peer);
    }
    if (local) {
        length = sizeof native;
        if (getsockname(Native(s), reinterpret_cast<sockaddr*>(&native), &length) == SOCKET_ERROR)
            return ZRT_ERROR;
        ZrtFromNativeAddr(native, length, local);
    }
    return ZRT_OK;
}

// A send on a blocking socket completes only when all of it is buffered, which a peer that does
// not read can put off for ever. An overlapped send is waited for only as long as allowed, then
// cancelled; the count is what the system took.
int ZrtSendWithin(ZRT_SOCKET s, const void* buffer, int length, std::uint32_t waitMs) {
    if (waitMs == ZRT_INFINITE) return ZRT_Send(s, buffer, length);
    WSAEVENT event = WSACreateEvent();
    if (event == WSA_INVALID_EVENT) return ZRT_ERROR;
    WSABUF piece{static_cast<ULONG>(length), const_cast<char*>(static_cast<const char*>(buffer))};
    WSAOVERLAPPED overlapped{};
    overlapped.hEvent = event;
    DWORD sent = 0;
    int result = ZRT_ERROR;
    if (WSASend(Native(s), &piece, 1, &sent, 0, &overlapped, nullptr) == 0) {
        result = static_cast<int>(sent);
    } else if (WSAGetLastError() == WSA_IO_PENDING) {
        if (WaitForSingleObject(event, waitMs) != WAIT_OBJECT_0)
            CancelIoEx(reinterpret_cast<HANDLE>(Native(s)), &overlapped);
        DWORD flags = 0;
        const BOOL done = WSAGetOverlappedResult(Native(s), &overlapped, &sent, TRUE, &flags);
        if (done || sent > 0) result = static_cast<int>(sent);
        if (!done && sent == 0) WSASetLastError(WSAETIMEDOUT);
    }
    WSACloseEvent(event);
    return result;
}

// A receive on a blocking socket returns at once while bytes are queued; with none queued the
// socket is still readable when the peer has closed or the link failed, and the receive then
// reports that without waiting.
int ZRT_RecvNoWaitInTwo(ZRT_SOCKET s, void* first, int firstLength, void* then, int thenLength) {
    if (firstLength < 0 || thenLength < 0) return ZRT_ERROR;
    u_long queued = 0;
    if (ioctlsocket(Native(s), FIONREAD, &queued) == SOCKET_ERROR) return ZRT_ERROR;
    if (queued == 0 && ZRT_WaitReadable(s, 0) == 0) return ZRT_NOTHING_WAITING;
    WSABUF parts[2] = {{static_cast<ULONG>(firstLength), static_cast<char*>(first)},
                       {static_cast<ULONG>(thenLength), static_cast<char*>(then)}};
    DWORD got = 0;
    DWORD flags = 0;
    if (WSARecv(Native(s), parts, thenLength > 0 ? 2 : 1, &got, &flags, nullptr, nullptr) == SOCKET_ERROR)
        return ZRT_ERROR;
    return static_cast<int>(got);
}

ZrtConnectStart ZrtStartConnect(ZRT_SOCKET s, const ZRT_ADDR_T* addr) {
    if (connect(Native(s), ZrtNativeAddr(*addr), ZrtNativeAddrLength(*addr)) == 0)
        return ZrtConnectStart::kDone;
    return WSAGetLastError() == WSAEWOULDBLOCK ? ZrtConnectStart::kPending : ZrtConnectStart::kFailed;
}

int ZrtBlockingConnect(ZRT_SOCKET s, const ZRT_ADDR_T* addr) {
    return Result(connect(Native(s), ZrtNativeAddr(*addr), ZrtNativeAddrLength(*addr)));
}

ZRT_SOCKET ZrtAcceptNow(ZRT_SOCKET s, ZRT_ADDR_T* peer) {
    sockaddr_storage native{};
    int length = sizeof(ZRT_ADDR_T);
    const SOCKET accepted =
        accept(Native(s), peer ? reinterpret_cast<sockaddr*>(&native) : nullptr, peer ? &length : nullptr);
    if (accepted == INVALID_SOCKET) return ZRT_INVALID_SOCKET;
    if (peer) ZrtFromNativeAddr(native, length, peer);
    return FromNative(accepted);
}

int ZrtNativeSocketError() {
    return WSAGetLastError();
}
void ZrtSetNativeSocketError(int code) {
    WSASetLastError(code);
}
int ZrtNativeTimeoutError() {
    return WSAETIMEDOUT;
}
