#include "common/ZrtAsyncRecord.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <new>

// Linux has no completion ports: each port is an epoll set plus a list of finished operations.
// An operation is tried at once; one that would block waits on its socket, in order, and is
// tried again when epoll reports the socket ready. Workers take finished operations first.

namespace {

constexpr int kMaxEvents = 16;
constexpr std::uint16_t kFamilyIPv4 = 2;
constexpr std::uint16_t kFamilyIPv6Record = 23;
constexpr std::size_t kAcceptAddressRoom = 32;

struct PendingSocket {
    bool pollable = true;  // regular files are always ready and cannot join an epoll set
    std::deque<ZrtIoRecord*> reads;
    std::deque<ZrtIoRecord*> writes;
};

// What a Winsock caller would see for the common connection errors.
struct ErrorPair {
    int posix;
    std::uint32_t winsock;
};

constexpr ErrorPair kErrors[] = {
    {ECONNRESET, 10054}, {ECONNREFUSED, 10061}, {ECONNABORTED, 10053}, {ETIMEDOUT, 10060},
    {EPIPE, 10058},      {ENOTCONN, 10057},     {EHOSTUNREACH, 10065}, {ENETUNREACH, 10051},
    {EMSGSIZE, 10040},   {EBADF, 10038},        {ENOTSOCK, 10038},     {EINVAL, 10022},
};

std::uint32_t ToWinsock(int error) {
    for (const ErrorPair& pair : kErrors)
        if (pair.posix == error) return pair.winsock;
    return static_cast<std::uint32_t>(error);
}

// A socket address record (family 2 or 23) in the system's form, and back.
socklen_t ToSystem(const void* record, sockaddr_storage* out) {
    std::memset(out, 0, sizeof(*out));
    std::uint16_t family = 0;
    std::memcpy(&family, record, sizeof(family));
    if (family == kFamilyIPv4) {
        std::memcpy(out, record, sizeof(sockaddr_in));
        out->ss_family = AF_INET;
        return sizeof(sockaddr_in);
    }
    std::memcpy(out, record, sizeof(sockaddr_in6));
    out->ss_family = AF_INET6;
    return sizeof(sockaddr_in6);
}

void ToRecord(const sockaddr_storage& address, void* record, std::size_t room) {
    std::size_t size = address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (size > room) return;
    std::memcpy(record, &address, size);
    std::uint16_t family = address.ss_family == AF_INET ? kFamilyIPv4 : kFamilyIPv6Record;
    std::memcpy(record, &family, sizeof(family));
}

bool IsRead(ZrtIoOp op) {
    return op == ZrtIoOp::Recv || op == ZrtIoOp::RecvFrom || op == ZrtIoOp::Accept;
}

enum class Attempt { Done, Failed, WouldBlock };

struct Outcome {
    Attempt attempt;
    std::uint32_t bytes;
    int error;
};

Outcome FromResult(ssize_t result) {
    if (result >= 0) return {Attempt::Done, static_cast<std::uint32_t>(result), 0};
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINPROGRESS || errno == EINTR)
        return {Attempt::WouldBlock, 0, 0};
    return {Attempt::Failed, 0, errno};
}

Outcome TryAccept(ZrtIoRecord* record) {
    sockaddr_storage remote{};
    socklen_t remoteLength = sizeof(remote);
    int accepted = accept4(static_cast<int>(record->target), reinterpret_cast<sockaddr*>(&remote),
                           &remoteLength, SOCK_CLOEXEC);
    if (accepted < 0) return FromResult(-1);
    // The connection takes the place of the caller's accepting socket.
    int placed = dup2(accepted, static_cast<int>(record->socket));
    int error = errno;
    close(accepted);
    if (placed < 0) return {Attempt::Failed, 0, error};
    sockaddr_storage local{};
    socklen_t localLength = sizeof(local);
    getsockname(static_cast<int>(record->socket), reinterpret_cast<sockaddr*>(&local), &localLength);
    auto* addresses = static_cast<unsigned char*>(record->buffer);
    ToRecord(local, addresses, kAcceptAddressRoom);
    ToRecord(remote, addresses + kAcceptAddressRoom, kAcceptAddressRoom);
    return {Attempt::Done, 0, 0};
}

Outcome TryConnect(ZrtIoRecord* record, bool firstTry) {
    int fd = static_cast<int>(record->target);
    if (firstTry) {
        sockaddr_storage address;
        socklen_t length = ToSystem(record->address, &address);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) return {Attempt::Done, 0, 0};
        return FromResult(-1);
    }
    int error = 0;
    socklen_t length = sizeof(error);
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error == 0) return {Attempt::Done, 0, 0};
    if (error == EINPROGRESS || error == EALREADY) return {Attempt::WouldBlock, 0, 0};
    return {Attempt::Failed, 0, error};
}

Outcome TryRecvFrom(ZrtIoRecord* record) {
    sockaddr_storage from{};
    socklen_t fromLength = sizeof(from);
    ssize_t got = recvfrom(static_cast<int>(record->target), record->buffer, record->length, MSG_DONTWAIT,
                           reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got >= 0 && record->address)
        ToRecord(from, record->address, static_cast<std::size_t>(record->addressLength));
    return FromResult(got);
}

Outcome TrySendTo(ZrtIoRecord* record) {
    sockaddr_storage to;
    socklen_t toLength = ToSystem(record->address, &to);
    return FromResult(sendto(static_cast<int>(record->target), record->buffer, record->length,
                             MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), toLength));
}

Outcome Try(ZrtIoRecord* record, bool firstTry) {
    int fd = static_cast<int>(record->target);
    switch (record->op) {
    case ZrtIoOp::Send:
        return FromResult(send(fd, record->buffer, record->length, MSG_DONTWAIT | MSG_NOSIGNAL));
    case ZrtIoOp::Recv:
        return FromResult(recv(fd, record->buffer, record->length, MSG_DONTWAIT));
    case ZrtIoOp::SendTo:
        return TrySendTo(record);
    case ZrtIoOp::RecvFrom:
        return TryRecvFrom(record);
    case ZrtIoOp::Accept:
        return TryAccept(record);
    case ZrtIoOp::Connect:
        return TryConnect(record, firstTry);
    case ZrtIoOp::WriteFile:
        return FromResult(pwrite(fd, record->buffer, record->length, 0));
    case ZrtIoOp::ReadFile:
        return FromResult(pread(fd, record->buffer, record->length, 0));
    default:
        return {Attempt::Failed, 0, EINVAL};
    }
}

}  // namespace

struct ZrtPort {
    int epoll = -1;
    int wake = -1;
    std::mutex lock;
    std::deque<ZrtCompletion> finished;
    std::map<int, PendingSocket> sockets;
    bool closed = false;

    void Finish(const ZrtCompletion& done) {
        finished.push_back(done);
        std::uint64_t one = 1;
        ssize_t written = write(wake, &one, sizeof(one));
        (void)written;
    }

    void Rearm(int fd, const PendingSocket& pending) {
        if (!pending.pollable) return;
        epoll_event event{};
        event.events = EPOLLONESHOT;
        if (!pending.reads.empty()) event.events |= EPOLLIN;
        if (!pending.writes.empty()) event.events |= EPOLLOUT;
        event.data.fd = fd;
        epoll_ctl(epoll, EPOLL_CTL_MOD, fd, &event);
    }

    // Tries the waiting operations of one direction in order until one would block.
    void Advance(std::deque<ZrtIoRecord*>& waiting) {
        while (!waiting.empty()) {
            ZrtIoRecord* record = waiting.front();
            Outcome outcome = Try(record, false);
            if (outcome.attempt == Attempt::WouldBlock) return;
            waiting.pop_front();
            ZrtCompletion done;
            done.record = record;
            done.ok = outcome.attempt == Attempt::Done;
            done.bytes = outcome.bytes;
            done.error = ToWinsock(outcome.error);
            done.key = static_cast<std::uintptr_t>(record->target);
            Finish(done);
        }
    }

    void Service(int fd, std::uint32_t events) {
        std::lock_guard guard(lock);
        auto found = sockets.find(fd);
        if (found == sockets.end()) return;
        PendingSocket& pending = found->second;
        bool failed = events & (EPOLLERR | EPOLLHUP);
        if (failed || (events & EPOLLIN)) Advance(pending.reads);
        if (failed || (events & EPOLLOUT)) Advance(pending.writes);
        Rearm(fd, pending);
    }
};

namespace {

std::mutex g_bindingsLock;
std::map<int, ZrtPort*> g_bindings;

ZrtPort* BoundPort(ZRT_ASYNC_HANDLE handle) {
    std::lock_guard guard(g_bindingsLock);
    auto found = g_bindings.find(static_cast<int>(handle));
    return found == g_bindings.end() ? nullptr : found->second;
}

void Unbind(ZrtPort* port) {
    std::lock_guard guard(g_bindingsLock);
    for (auto it = g_bindings.begin(); it != g_bindings.end();)
        it = it->second == port ? g_bindings.erase(it) : std::next(it);
}

}  // namespace

ZrtPort* ZrtPortCreate(int) {
    auto* port = new (std::nothrow) ZrtPort;
    if (!port) return nullptr;
    port->epoll = epoll_create1(EPOLL_CLOEXEC);
    port->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = port->wake;
    if (port->epoll < 0 || port->wake < 0 || epoll_ctl(port->epoll, EPOLL_CTL_ADD, port->wake, &event) != 0) {
        ZrtPortFree(port);
        return nullptr;
    }
    return port;
}

int ZrtPortClose(ZrtPort* port) {
    if (!port) return 0;
    Unbind(port);
    std::lock_guard guard(port->lock);
    port->closed = true;
    std::uint64_t one = 1;
    ssize_t written = write(port->wake, &one, sizeof(one));
    (void)written;
    return 1;
}

void ZrtPortFree(ZrtPort* port) {
    if (!port) return;
    if (port->epoll >= 0) close(port->epoll);
    if (port->wake >= 0) close(port->wake);
    delete port;
}

int ZrtPortDequeue(ZrtPort* port, ZrtCompletion* out) {
    for (;;) {
        {
            std::lock_guard guard(port->lock);
            if (!port->finished.empty()) {
                *out = port->finished.front();
                port->finished.pop_front();
                return 1;
            }
            // The wake-up stays readable once closed, so every worker leaves.
            if (port->closed) return -1;
        }
        epoll_event events[kMaxEvents];
        int count = epoll_wait(port->epoll, events, kMaxEvents, -1);
        if (count < 0 && errno != EINTR) return -1;
        for (int i = 0; i < count; ++i) {
            if (events[i].data.fd != port->wake) {
                port->Service(events[i].data.fd, events[i].events);
                continue;
            }
            // Left readable while work remains, so that every idle worker comes for it.
            std::lock_guard guard(port->lock);
            std::uint64_t drained = 0;
            if (!port->closed && port->finished.empty() && read(port->wake, &drained, sizeof(drained)) < 0)
                continue;
        }
    }
}

int ZrtPortPost(ZrtPort* port, std::uintptr_t key, std::uint32_t bytes, ZrtIoRecord* record) {
    if (!port) return ZRT_ERROR;
    std::lock_guard guard(port->lock);
    if (port->closed) return ZRT_ERROR;
    ZrtCompletion done;
    done.record = record;
    done.ok = true;
    done.bytes = bytes;
    done.key = key;
    port->Finish(done);
    return ZRT_OK;
}

int ZrtPortBind(ZrtPort* port, ZRT_ASYNC_HANDLE handle) {
    int fd = static_cast<int>(handle);
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return ZRT_ERROR;
    epoll_event event{};
    event.events = EPOLLONESHOT;
    event.data.fd = fd;
    bool pollable = true;
    if (epoll_ctl(port->epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
        if (errno != EPERM) return ZRT_ERROR;
        pollable = false;
    }
    {
        std::lock_guard guard(port->lock);
        PendingSocket& pending = port->sockets[fd];
        pending.pollable = pollable;
    }
    std::lock_guard guard(g_bindingsLock);
    g_bindings[fd] = port;
    return ZRT_OK;
}

int ZrtPortStart(ZrtIoRecord* record) {
    ZrtPort* port = BoundPort(record->target);
    if (!port) return ZRT_ERROR;
    std::lock_guard guard(port->lock);
    auto found = port->sockets.find(static_cast<int>(record->target));
    if (port->closed || found == port->sockets.end()) return ZRT_ERROR;
    PendingSocket& pending = found->second;
    std::deque<ZrtIoRecord*>& waiting = IsRead(record->op) ? pending.reads : pending.writes;
    if (waiting.empty()) {
        Outcome outcome = Try(record, true);
        if (outcome.attempt == Attempt::Failed) return ZRT_ERROR;
        if (outcome.attempt == Attempt::Done) {
            ZrtCompletion done;
            done.record = record;
            done.ok = true;
            done.bytes = outcome.bytes;
            done.key = static_cast<std::uintptr_t>(record->target);
            port->Finish(done);
            return ZRT_OK;
        }
        if (!pending.pollable) return ZRT_ERROR;
    }
    waiting.push_back(record);
    port->Rearm(static_cast<int>(record->target), pending);
    return ZRT_OK;
}

ZRT_ASYNC_HANDLE ZrtAsyncTcpSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
}

void ZrtAsyncCloseSocket(ZRT_ASYNC_HANDLE socket) {
    close(static_cast<int>(socket));
}

int ZrtAsyncProcessorCount() {
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<int>(count) : 1;
}
