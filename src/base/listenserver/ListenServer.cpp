#include "ListenServer.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int kListenBacklog = 0x7FFFFFF;
// A shutdown wakes a blocked accept on Linux but not on Windows, where the listening socket
// ignores it; the accept therefore waits in slices and rechecks the stop between them.
constexpr std::uint32_t kAcceptSliceMs = 100;
constexpr std::uint32_t kThreadStack = 0x40000;
constexpr std::uint32_t kWorkersInitial = 1;
constexpr std::uint32_t kWorkersMax = 128;
constexpr std::uint32_t kWorkerStack = 0x80000;
// A message whose byte 4 is this and whose byte 6 is one of the hold-open kinds keeps the
// connection open and is not delivered.
constexpr std::uint8_t kHoldOpenMark = 0xFF;
constexpr std::uint8_t kHoldOpenKinds[] = {2, 0x12};

std::atomic<std::uint32_t> g_connections{0};

bool HoldsOpen(const std::uint8_t* message, std::uint32_t length) {
    if (length < 7 || message[4] != kHoldOpenMark) return false;
    return std::find(std::begin(kHoldOpenKinds), std::end(kHoldOpenKinds), message[6]) !=
           std::end(kHoldOpenKinds);
}

// The worker's own buffer: messages up to its size allocate nothing once it exists.
std::uint8_t* WorkerBuffer() {
    thread_local std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kListenWorkerBuffer]);
    // The buffer lives as long as its thread; the analyser takes the thread-local for a temporary.
    return buffer.get();  // NOLINT(clang-analyzer-cplusplus.NewDelete)
}

}  // namespace

struct CListenServer::Connection {
    CListenServer* server;
    ZRT_SOCKET socket;
    ZRT_ADDR_T peer;
};

CListenServer::CListenServer(const ZRT_ADDR_T& address, ServerMessCallBack callback, void* user,
                             ServerTransport transport, const ListenServerTiming& timing)
    : m_address(address),
      m_callback(callback),
      m_user(user),
      m_transport(transport),
      m_timing(timing),
      m_stopSignal(0, 1) {}

CListenServer::~CListenServer() {
    Stop();
}

std::uint32_t CListenServer::Start() {
    const bool tcp = m_transport == ServerTransport::Tcp;
    m_socket = ZRT_CreateSocket(ZRT_GetAddrType(&m_address), tcp ? ZRT_SOCK_STREAM : ZRT_SOCK_DGRAM,
                                tcp ? ZRT_IPPROTO_TCP : ZRT_IPPROTO_UDP);
    if (m_socket == ZRT_INVALID_SOCKET) return DUZ_AZU_ERR_SOCKET_CREATE;
    std::uint32_t error = 0;
    ZRT_SetReuseAddr(m_socket, 1);
    if (ZRT_Bind(m_socket, &m_address) != 0)
        error = DUZ_AZU_ERR_SOCKET_BIND;
    else if (tcp && ZRT_Listen(m_socket, kListenBacklog) != 0)
        error = DUZ_AZU_ERR_LISTEN;
    else if (m_thread.Create(tcp ? AcceptThread : UdpThread, this, kThreadStack) != 0) {
        SDK_LOG_ERR("Create Listen[%d]Proc Thread failed[syserr: %d]", m_socket, ZRT_GetLastError());
        error = DUZ_AZU_ERR_RESOURCES;
    }
    if (error) {
        ZRT_CloseSocket(m_socket, 0);
        m_socket = ZRT_INVALID_SOCKET;
        return error;
    }
    ZRT_GetSockAddr(m_socket, &m_address, nullptr);
    m_threadStarted = true;
    return 0;
}

void CListenServer::Stop() {
    if (!m_threadStarted) return;
    m_threadStarted = false;
    m_stopping = true;
    m_stopSignal.Post();
    // A close alone wakes no blocked wait on Linux: shut down, join, then close. Where the
    // shutdown does not reach the accept, its next slice sees the stop.
    ZRT_ShutDown(m_socket, ZRT_SHUT_BOTH);
    {
        CZrtLockGuard guard(&m_connectionsLock);
        for (ZRT_SOCKET s : m_connections) ZRT_ShutDown(s, ZRT_SHUT_BOTH);
    }
    m_thread.Join();
    ZRT_CloseSocket(m_socket, 0);
    m_socket = ZRT_INVALID_SOCKET;
}

std::uint32_t CListenServer::AcceptThread(void* self) {
    static_cast<CListenServer*>(self)->AcceptLoop();
    return 0;
}

std::uint32_t CListenServer::UdpThread(void* self) {
    static_cast<CListenServer*>(self)->m_stopSignal.Wait();
    return 0;
}

void CListenServer::AcceptLoop() {
    ZRT_THREADPOOL_T pool = ZRT_ThreadPool_CreateEx(kWorkersInitial, kWorkersMax, kWorkerStack);
    if (!pool) {
        SDK_LOG_ERR("Listen failed, error when creating thread pool in zrt");
        return;
    }
    std::uint32_t backoff = m_timing.acceptBackoffMinMs;
    while (!m_stopping) {
        ZRT_ADDR_T peer{};
        const ZRT_SOCKET s = ZRT_Accept(m_socket, &peer, kAcceptSliceMs);
        if (s == ZRT_INVALID_SOCKET) {
            if (ZRT_GetSysError() == ZRT_WSAETIMEDOUT) continue;  // no caller yet: recheck the stop
            // Out of descriptors, or stopping: wait before the next try unless stopped meanwhile.
            if (m_stopSignal.TimedWait(backoff) == 0) break;
            backoff = std::min(backoff * 2, m_timing.acceptBackoffMaxMs);
            continue;
        }
        backoff = m_timing.acceptBackoffMinMs;
        if (g_connections.fetch_add(1) >= kListenMaxConnections) {
            g_connections.fetch_sub(1);
            SDK_LOG_ERR("qor listen alloc messinfo failed");
            ZRT_CloseSocket(s, 0);
            continue;  // this connection only; the server keeps accepting
        }
        auto* connection = new (std::nothrow) Connection{this, s, peer};
        if (!connection || !Track(s) || ZRT_ThreadPool_Work(pool, ServeJob, connection, 1) != 0) {
            if (connection) Untrack(s);
            delete connection;
            ZRT_CloseSocket(s, 0);
            g_connections.fetch_sub(1);
            continue;
        }
        SDK_LOG_INF("Listen Proc accept socket[%d]", s);
    }
    // Waits for every connection job; the stop has shut their sockets down.
    ZRT_ThreadPool_Destroy(pool);
}

bool CListenServer::Track(ZRT_SOCKET socket) {
    CZrtLockGuard guard(&m_connectionsLock);
    if (m_stopping) return false;
    m_connections.push_back(socket);
    return true;
}

void CListenServer::Untrack(ZRT_SOCKET socket) {
    CZrtLockGuard guard(&m_connectionsLock);
    m_connections.erase(std::remove(m_connections.begin(), m_connections.end(), socket), m_connections.end());
}

void CListenServer::ServeJob(void* argument) {
    std::unique_ptr<Connection> connection(static_cast<Connection*>(argument));
    CListenServer* server = connection->server;
    server->Serve(connection->socket, connection->peer);
    server->Untrack(connection->socket);
    ZRT_CloseSocket(connection->socket, 0);
    g_connections.fetch_sub(1);
}

std::uint32_t CListenServer::ReadExactly(ZRT_SOCKET socket, std::uint8_t* into, std::uint32_t length) {
    const std::uint64_t deadline = ZRT_GetTimeTickMs() + m_timing.readTimeoutMs;
    std::uint32_t done = 0;
    while (done < length) {
        if (m_stopping) return DUZ_AZU_ERR_SOCKET_CLOSED;
        const std::uint64_t now = ZRT_GetTimeTickMs();
        if (now >= deadline) return DUZ_AZU_ERR_RECEIVE_TIMEOUT;
        const int got = ZRT_RecvWithTimeOut(socket, into + done, static_cast<int>(length - done),
                                            static_cast<std::uint32_t>(deadline - now));
        if (got <= 0) {
            if (ZRT_GetTimeTickMs() >= deadline) return DUZ_AZU_ERR_RECEIVE_TIMEOUT;
            return DUZ_AZU_ERR_SOCKET_CLOSED;
        }
        done += static_cast<std::uint32_t>(got);
    }
    return 0;
}

void CListenServer::Serve(ZRT_SOCKET socket, const ZRT_ADDR_T& peer) {
    ZRT_LingerOn(socket, 0);
    std::uint8_t* const own = WorkerBuffer();
    std::unique_ptr<std::uint8_t[]> large;
    std::uint32_t status = 0;
    for (;;) {
        std::uint8_t prefix[4];
        if ((status = ReadExactly(socket, prefix, sizeof prefix)) != 0) break;
        const std::uint32_t length = zrt::LoadU32Le(prefix);
        if (length < kListenMessageMin || length > kListenMessageMax) {
            SDK_LOG_ERR("TCPServerMessProc fatal head data error[%u]", length);
            status = DUZ_AZU_ERR_RECEIVE;
            break;
        }
        std::uint8_t* message = own;
        large.reset();
        if (length > kListenWorkerBuffer || !own) {
            large.reset(new (std::nothrow) std::uint8_t[length]);
            if (!large) {
                SDK_LOG_ERR("TCPServerMessProc alloc memory[%u] failed[syserr: %d]", length,
                            ZRT_GetLastError());
                status = DUZ_AZU_ERR_RESOURCES;
                break;
            }
            message = large.get();
        }
        std::memcpy(message, prefix, sizeof prefix);
        if ((status = ReadExactly(socket, message + 4, length - 4)) != 0) break;
        if (HoldsOpen(message, length)) continue;
        if (!m_stopping) m_callback(&peer, m_user, message, length, 0);
        return;
    }
    SdkSetLastError(status);
    if (!m_stopping) m_callback(&peer, m_user, own, 0, status);
}
