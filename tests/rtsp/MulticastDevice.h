// A device's multicast sender on loopback. Its socket is bound to 127.0.0.1, so datagrams to a
// group leave on the loopback interface, where a member that joined on 127.0.0.1 gets them back.
#pragma once

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <cstdint>
#include <string>

namespace rtsptest {

inline std::uint16_t FreeUdpPort() {
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "0.0.0.0", 0, &addr);
    ZRT_Bind(s, &addr);
    ZRT_ADDR_T bound{};
    ZRT_GetSockAddr(s, &bound, nullptr);
    ZRT_CloseSocket(s, 0);
    return ZRT_GetAddrPort(&bound);
}

class MulticastSender {
public:
    MulticastSender(const char* group, std::uint16_t port) : m_group(group), m_port(port) {
        m_socket = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
        ZRT_ADDR_T local{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &local);
        ZRT_Bind(m_socket, &local);
        ZRT_MakeAddrByString(ZRT_AF_INET, group, port, &m_to);
    }
    ~MulticastSender() { ZRT_CloseSocket(m_socket, 0); }
    MulticastSender(const MulticastSender&) = delete;
    MulticastSender& operator=(const MulticastSender&) = delete;

    bool Send(const std::string& datagram) {
        return ZRT_SendTo(m_socket, datagram.data(), static_cast<int>(datagram.size()), &m_to) ==
               static_cast<int>(datagram.size());
    }

    // Whether this machine loops the group back on 127.0.0.1: a member of its own, on the
    // group's port, must get a probe within half a second.
    bool Loops() {
        ZRT_SOCKET member = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
        ZRT_SetReuseAddr(member, 1);
        ZRT_ADDR_T any{};
        ZRT_ADDR_T lo{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "0.0.0.0", m_port, &any);
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &lo);
        bool loops =
            ZRT_Bind(member, &any) == 0 && ZRT_JoinMultiCastGroup(member, &lo, &m_to) == 0 && Send("probe");
        char buffer[16];
        loops = loops && ZRT_RecvWithTimeOut(member, buffer, sizeof buffer, 500) == 5;
        ZRT_CloseSocket(member, 0);
        return loops;
    }

private:
    std::string m_group;
    std::uint16_t m_port;
    ZRT_SOCKET m_socket = ZRT_INVALID_SOCKET;
    ZRT_ADDR_T m_to{};
};

}  // namespace rtsptest
