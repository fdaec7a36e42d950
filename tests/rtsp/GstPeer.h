// The stock RTSP server as a loopback device, in a process of its own (Linux only; the build
// names the program in ZENT_GST_RTSP_PEER).
#pragma once

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace rtsptest {

inline std::uint16_t FreePort() {
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
    ZRT_Bind(s, &addr);
    ZRT_ADDR_T bound{};
    ZRT_GetSockAddr(s, &bound, nullptr);
    ZRT_CloseSocket(s, 0);
    return ZRT_GetAddrPort(&bound);
}

inline bool Reachable(std::uint16_t port) {
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", port, &addr);
    bool ok = ZRT_ConnectWithTimeOut(s, &addr, 200) == 0;
    ZRT_CloseSocket(s, 0);
    return ok;
}

// The device process; it ends when its standard input closes.
class GstPeer {
public:
    explicit GstPeer(const char* mode) : m_port(FreePort()) {
        std::string command = std::string(ZENT_GST_RTSP_PEER) + " " + std::to_string(m_port) + " " + mode;
        m_process = popen(command.c_str(), "w");
        for (int i = 0; i < 100 && m_process && !Reachable(m_port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~GstPeer() { Cut(); }
    void Cut() {
        if (m_process) pclose(m_process);
        m_process = nullptr;
    }
    std::string Url(const char* mount = "/audio") const {
        return "rtsp://127.0.0.1:" + std::to_string(m_port) + mount;
    }
    std::uint16_t Port() const { return m_port; }

private:
    std::uint16_t m_port;
    FILE* m_process = nullptr;
};

}  // namespace rtsptest
