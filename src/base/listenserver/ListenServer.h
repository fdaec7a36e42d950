// One listen server: an accept thread and a pool of connection workers. Each accepted
// connection carries u32 length-prefixed messages (little-endian, the prefix counting itself);
// a message marked "hold open" is swallowed and the next one read, any other is delivered and
// ends the connection. A stop shuts every connection down, so no peer can hold it.
#pragma once

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtSocket.h>
#include <zrt/ZrtThread.h>
#include <zrt/ZrtThreadPool.h>

#include <atomic>
#include <cstdint>
#include <vector>

// Status 0: buffer holds one whole message of `length` bytes, prefix included. Any other status:
// the connection failed with that error code and was closed; length is 0. Everything passed is
// valid only during the call, which runs on a connection worker.
using ServerMessCallBack = void (*)(const ZRT_ADDR_T* peer, void* user, const std::uint8_t* buffer,
                                    std::uint32_t length, std::uint32_t status);

enum class ServerTransport : std::uint32_t { Tcp = 0, Udp = 1 };

struct ListenServerTiming {
    std::uint32_t readTimeoutMs = 5000;       // silence that ends a connection
    std::uint32_t acceptBackoffMinMs = 10;    // first wait after a failed accept
    std::uint32_t acceptBackoffMaxMs = 1000;  // the wait doubles up to this
};

constexpr std::uint32_t kListenMessageMin = 4;
constexpr std::uint32_t kListenMessageMax = 0x300000;
constexpr std::uint32_t kListenWorkerBuffer = 102400;
constexpr std::uint32_t kListenMaxConnections = 3000;  // waiting or served, all servers together

class CListenServer {
public:
    CListenServer(const ZRT_ADDR_T& address, ServerMessCallBack callback, void* user,
                  ServerTransport transport, const ListenServerTiming& timing);
    ~CListenServer();
    CListenServer(const CListenServer&) = delete;
    CListenServer& operator=(const CListenServer&) = delete;

    // 0, or the last error to report (44 socket, 72 bind, 75 listen, 41 thread).
    std::uint32_t Start();
    // Returns once no callback of this server runs or will run.
    void Stop();
    // The bound address (the port chosen by the system when 0 was asked for).
    const ZRT_ADDR_T& Address() const { return m_address; }

private:
    struct Connection;
    static std::uint32_t AcceptThread(void* self);
    static std::uint32_t UdpThread(void* self);
    static void ServeJob(void* connection);
    void AcceptLoop();
    void Serve(ZRT_SOCKET socket, const ZRT_ADDR_T& peer);
    // 0, or the failure code of the read (9 error, 10 time-out, 73 closed).
    std::uint32_t ReadExactly(ZRT_SOCKET socket, std::uint8_t* into, std::uint32_t length);
    bool Track(ZRT_SOCKET socket);
    void Untrack(ZRT_SOCKET socket);

    ZRT_ADDR_T m_address;
    ServerMessCallBack m_callback;
    void* m_user;
    ServerTransport m_transport;
    ListenServerTiming m_timing;
    ZRT_SOCKET m_socket = ZRT_INVALID_SOCKET;
    CZrtSem m_stopSignal;
    CZrtThread m_thread;
    bool m_threadStarted = false;
    std::atomic<bool> m_stopping{false};
    CZrtMutex m_connectionsLock;
    std::vector<ZRT_SOCKET> m_connections;  // being served; shut down by a stop
};
