// A device stand-in on the loopback interface for the link tests. It shares nothing with the
// library's protocol code: each test builds the bytes it sends by hand and checks what it gets.
#pragma once

#include <LinkTypes.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void PutBe32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
inline std::uint32_t GetBe32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// A reply header of the private protocol followed by its body.
inline Bytes Reply(std::uint32_t status, const Bytes& body = {}, std::uint32_t value = 0,
                   std::uint32_t random = 0) {
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(16 + body.size()));
    PutBe32(out, random);
    PutBe32(out, status);
    PutBe32(out, value);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// One accepted connection, as the script sees it.
class CPeerConn {
public:
    explicit CPeerConn(ZRT_SOCKET s) : m_socket(s) {}
    // Exactly n bytes within ms, else what arrived.
    Bytes Recv(std::size_t n, std::uint32_t ms = 3000) {
        Bytes out(n);
        std::size_t got = 0;
        while (got < n) {
            const int r = ZRT_RecvWithTimeOut(m_socket, out.data() + got, static_cast<int>(n - got), ms);
            if (r <= 0) break;
            got += static_cast<std::size_t>(r);
        }
        out.resize(got);
        return out;
    }
    // A whole request: the length word, then the rest it announces.
    Bytes RecvRequest() {
        Bytes head = Recv(4);
        if (head.size() < 4) return head;
        Bytes rest = Recv(GetBe32(head.data()) - 4);
        return Cat({head, rest});
    }
    bool Send(const Bytes& bytes) {
        return ZRT_SendWithTimeOut(m_socket, bytes.data(), static_cast<int>(bytes.size()), 3000) ==
               static_cast<int>(bytes.size());
    }
    // Waits until the link closes its end (or ms pass).
    bool WaitClosed(std::uint32_t ms = 3000) {
        std::uint8_t byte;
        for (;;) {
            const int r = ZRT_RecvWithTimeOut(m_socket, &byte, 1, ms);
            if (r <= 0) return r < 0;
        }
    }
    ZRT_SOCKET Socket() const { return m_socket; }

private:
    ZRT_SOCKET m_socket;
};

// Listens on 127.0.0.1 and runs the script for each of `connections` accepted connections.
class CLoopbackPeer {
public:
    using Script = std::function<void(CPeerConn&, int index)>;

    explicit CLoopbackPeer(Script script, int connections = 1, bool ipv6 = false)
        : m_script(std::move(script)),
          m_family(ipv6 ? ZRT_AF_INET6 : ZRT_AF_INET),
          m_host(ipv6 ? "::1" : "127.0.0.1") {
        m_listener = ZRT_CreateSocket(m_family, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(m_family, m_host, 0, &addr);
        m_listening = ZRT_Bind(m_listener, &addr) == 0 && ZRT_Listen(m_listener, 16) == 0;
        ZRT_ADDR_T local{};
        ZRT_GetSockAddr(m_listener, &local, nullptr);
        m_port = ZRT_GetAddrPort(&local);
        m_thread = std::thread([this, connections] {
            for (int i = 0; i < connections && !m_quit.load(); ++i) {
                const ZRT_SOCKET s = AcceptWithin(5000);
                if (s == ZRT_INVALID_SOCKET) break;
                ++m_accepted;
                CPeerConn conn(s);
                m_script(conn, i);
                ZRT_CloseSocket(s, 1);
            }
        });
    }
    ~CLoopbackPeer() {
        m_quit = true;
        Join();
        ZRT_CloseSocket(m_listener, 0);
    }
    // Waits in short slices: under Wine one long wait on the listener can miss a connection
    // that is already queued.
    ZRT_SOCKET AcceptWithin(std::uint32_t ms) {
        constexpr std::uint32_t kSliceMs = 50;
        for (std::uint32_t waited = 0; waited < ms && !m_quit.load(); waited += kSliceMs) {
            ZRT_ADDR_T peer{};
            const ZRT_SOCKET s = ZRT_Accept(m_listener, &peer, kSliceMs);
            if (s != ZRT_INVALID_SOCKET) return s;
        }
        return ZRT_INVALID_SOCKET;
    }
    void Join() {
        if (m_thread.joinable()) m_thread.join();
    }
    std::uint16_t Port() const { return m_port; }
    bool Listening() const { return m_listening; }
    int Accepted() const { return m_accepted.load(); }

    LinkParam Link(std::uint32_t command) const {
        LinkParam p;
        p.command = command;
        p.deviceUserId = 0x01020304;
        p.deviceVersion = 0x0300209C;
        p.connectWaitMs = 2000;
        p.connectTries = 1;
        ZRT_MakeAddrByString(m_family, m_host, m_port, &p.deviceAddr);
        return p;
    }

private:
    Script m_script;
    int m_family;
    const char* m_host;
    bool m_listening = false;
    ZRT_SOCKET m_listener = ZRT_INVALID_SOCKET;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};
