#include <zrt/ZrtError.h>
#include <zrt/ZrtSocket.h>

#include "common/ZrtModules.h"
#include "common/ZrtSocketBackend.h"
#include "posix/ZrtSockAddr.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Retries a system call that a signal interrupted.
template <typename Call>
auto Retry(Call call) {
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

bool g_socketLayerStarted = false;

}  // namespace

// Nothing to start on this platform; the flag keeps the start and stop pairing visible.
int ZrtSocketLayerStart() {
    g_socketLayerStarted = true;
    return ZRT_OK;
}

void ZrtSocketLayerStop() {
    g_socketLayerStarted = false;
}

ZRT_SOCKET ZRT_CreateSocket(int family, int type, int protocol) {
    const int s = socket(ZrtToNativeFamily(family), type | SOCK_CLOEXEC, protocol);
    return s < 0 ? ZRT_INVALID_SOCKET : s;
}

int ZRT_CloseSocket(ZRT_SOCKET s, int shutdownFirst) {
    if (shutdownFirst) shutdown(s, SHUT_RDWR);
    return close(s) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_ShutDown(ZRT_SOCKET s, int direction) {
    const int how = direction == ZRT_SHUT_RECV ? SHUT_RD : direction == ZRT_SHUT_SEND ? SHUT_WR : SHUT_RDWR;
    return shutdown(s, how) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_Bind(ZRT_SOCKET s, const ZRT_ADDR_T* addr) {
    if (!addr) return ZRT_ERROR;
    sockaddr_storage native;
    const socklen_t length = ZrtToNativeAddr(*addr, &native);
    return bind(s, reinterpret_cast<const sockaddr*>(&native), length) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_Listen(ZRT_SOCKET s, int backlog) {
    return listen(s, backlog) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SetNonBlock(ZRT_SOCKET s, int nonBlocking) {
    int on = nonBlocking ? 1 : 0;
    return ioctl(s, FIONBIO, &on) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_IoctlSocket(ZRT_SOCKET s, std::uint32_t command, std::uint32_t* argument) {
    if (!argument) return ZRT_ERROR;
    int value = static_cast<int>(*argument);
    int rc;
    if (command == ZRT_FIONREAD)
        rc = ioctl(s, FIONREAD, &value);
    else if (command == ZRT_FIONBIO)
        rc = ioctl(s, FIONBIO, &value);
    else {
        errno = EINVAL;
        return ZRT_ERROR;
    }
    if (rc != 0) return ZRT_ERROR;
    *argument = static_cast<std::uint32_t>(value);
    return ZRT_OK;
}

int ZRT_Send(ZRT_SOCKET s, const void* buffer, int length) {
    if (length < 0) return ZRT_ERROR;
    return static_cast<int>(
        Retry([&] { return send(s, buffer, static_cast<size_t>(length), MSG_NOSIGNAL); }));
}

int ZRT_Recv(ZRT_SOCKET s, void* buffer, int length) {
    if (length < 0) return ZRT_ERROR;
    return static_cast<int>(Retry([&] { return recv(s, buffer, static_cast<size_t>(length), 0); }));
}

int ZRT_SendTo(ZRT_SOCKET s, const void* buffer, int length, const ZRT_ADDR_T* to) {
    if (!to || length < 0) return ZRT_ERROR;
    sockaddr_storage native;
    const socklen_t addrLength = ZrtToNativeAddr(*to, &native);
    return static_cast<int>(Retry([&] {
        return sendto(s, buffer, static_cast<size_t>(length), MSG_NOSIGNAL,
                      reinterpret_cast<const sockaddr*>(&native), addrLength);
    }));
}

int ZRT_RecvFrom(ZRT_SOCKET s, void* buffer, int length, ZRT_ADDR_T* from) {
    if (length < 0) return ZRT_ERROR;
    sockaddr_storage native{};
    socklen_t addrLength = sizeof native;
    const int n = static_cast<int>(Retry([&] {
        return recvfrom(s, buffer, static_cast<size_t>(length), 0, reinterpret_cast<sockaddr*>(&native),
                        &addrLength);
    }));
    if (n >= 0 && from) ZrtFromNativeAddr(reinterpret_cast<const sockaddr*>(&native), addrLength, from);
    return n;
}

int ZRT_GetSockAddr(ZRT_SOCKET s, ZRT_ADDR_T* local, ZRT_ADDR_T* peer) {
    if (!local && !peer) return ZRT_ERROR;
    sockaddr_storage native{};
    socklen_t length = sizeof native;
    if (peer) {
        if (getpeername(s, reinterpret_cast<sockaddr*>(&native), &length) != 0) return ZRT_ERROR;
        ZrtFromNativeAddr(reinterpret_cast<const sockaddr*>(&native), length, peer);
    }
    if (local) {
        length = sizeof native;
        if (getsockname(s, reinterpret_cast<sockaddr*>(&native), &length) != 0) return ZRT_ERROR;
        ZrtFromNativeAddr(reinterpret_cast<const sockaddr*>(&native), length, local);
    }
    return ZRT_OK;
}

// Takes only the room there is, so it never waits.
int ZrtSendWithin(ZRT_SOCKET s, const void* buffer, int length, std::uint32_t /*waitMs*/) {
    return static_cast<int>(
        Retry([&] { return send(s, buffer, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT); }));
}

// MSG_DONTWAIT, not the socket's mode: sends on the same socket stay blocking. A datagram whose
// checksum fails can also be reported readable and then dropped, which this receive survives.
int ZRT_RecvNoWaitInTwo(ZRT_SOCKET s, void* first, int firstLength, void* then, int thenLength) {
    if (firstLength < 0 || thenLength < 0) return ZRT_ERROR;
    iovec parts[2] = {{first, static_cast<size_t>(firstLength)}, {then, static_cast<size_t>(thenLength)}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    // One buffer takes the plain receive, which the kernel serves without an iovec to import.
    const auto n = Retry([&] {
        return thenLength == 0 ? recv(s, first, static_cast<size_t>(firstLength), MSG_DONTWAIT)
                               : recvmsg(s, &message, MSG_DONTWAIT);
    });
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ZRT_NOTHING_WAITING;
    return static_cast<int>(n);
}

ZrtConnectStart ZrtStartConnect(ZRT_SOCKET s, const ZRT_ADDR_T* addr) {
    sockaddr_storage native;
    const socklen_t length = ZrtToNativeAddr(*addr, &native);
    if (connect(s, reinterpret_cast<const sockaddr*>(&native), length) == 0) return ZrtConnectStart::kDone;
    // An interrupted connect goes on in the background like one in progress.
    if (errno == EINPROGRESS || errno == EINTR || errno == EAGAIN) return ZrtConnectStart::kPending;
    return ZrtConnectStart::kFailed;
}

int ZrtBlockingConnect(ZRT_SOCKET s, const ZRT_ADDR_T* addr) {
    sockaddr_storage native;
    const socklen_t length = ZrtToNativeAddr(*addr, &native);
    if (connect(s, reinterpret_cast<const sockaddr*>(&native), length) == 0) return ZRT_OK;
    if (errno != EINTR) return ZRT_ERROR;
    pollfd p{s, POLLOUT, 0};
    if (Retry([&] { return poll(&p, 1, -1); }) < 0) return ZRT_ERROR;
    int pending = 0;
    socklen_t size = sizeof pending;
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, &pending, &size) != 0) return ZRT_ERROR;
    if (pending == 0) return ZRT_OK;
    errno = pending;
    return ZRT_ERROR;
}

ZRT_SOCKET ZrtAcceptNow(ZRT_SOCKET s, ZRT_ADDR_T* peer) {
    sockaddr_storage native{};
    socklen_t length = sizeof native;
    const int accepted = Retry([&] {
        return accept4(s, peer ? reinterpret_cast<sockaddr*>(&native) : nullptr, peer ? &length : nullptr,
                       SOCK_CLOEXEC);
    });
    if (accepted < 0) return ZRT_INVALID_SOCKET;
    if (peer) ZrtFromNativeAddr(reinterpret_cast<const sockaddr*>(&native), length, peer);
    return accepted;
}

int ZrtNativeSocketError() {
    return errno;
}
void ZrtSetNativeSocketError(int code) {
    errno = code;
}
int ZrtNativeTimeoutError() {
    return ETIMEDOUT;
}
