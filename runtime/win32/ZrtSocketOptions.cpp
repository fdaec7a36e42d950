#include <zrt/ZrtSocket.h>

#include "common/ZrtSocketBackend.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>

namespace {

struct OptionName {
    int level;
    int name;
};

// Indexed by ZrtIntOption.
constexpr OptionName kOptions[] = {
    {IPPROTO_IP, IP_TTL},           {IPPROTO_IPV6, IPV6_UNICAST_HOPS},
    {IPPROTO_IP, IP_MULTICAST_TTL}, {IPPROTO_IPV6, IPV6_MULTICAST_HOPS},
    {IPPROTO_IP, IP_TOS},           {SOL_SOCKET, SO_REUSEADDR},
    {IPPROTO_TCP, TCP_NODELAY},     {SOL_SOCKET, SO_BROADCAST},
    {SOL_SOCKET, SO_RCVBUF},        {SOL_SOCKET, SO_SNDBUF},
    {SOL_SOCKET, SO_ERROR},         {SOL_SOCKET, SO_TYPE},
};
static_assert(sizeof kOptions / sizeof kOptions[0] == static_cast<std::size_t>(ZrtIntOption::kCount));

SOCKET Native(ZRT_SOCKET s) {
    return static_cast<SOCKET>(static_cast<unsigned int>(s));
}

int Set(ZRT_SOCKET s, int level, int name, const void* value, int size) {
    return setsockopt(Native(s), level, name, static_cast<const char*>(value), size) == SOCKET_ERROR
               ? ZRT_ERROR
               : ZRT_OK;
}

int Membership(ZRT_SOCKET s, const ZRT_ADDR_T* local, const ZRT_ADDR_T* group, bool join) {
    if (!local || !group) return ZRT_ERROR;
    if (group->wFamily == ZRT_AF_INET) {
        ip_mreq request{};
        request.imr_multiaddr.s_addr = group->dwAddr4OrFlow;
        request.imr_interface.s_addr = local->dwAddr4OrFlow;
        return Set(s, IPPROTO_IP, join ? IP_ADD_MEMBERSHIP : IP_DROP_MEMBERSHIP, &request, sizeof request);
    }
    if (group->wFamily == ZRT_AF_INET6) {
        ipv6_mreq request{};
        std::memcpy(&request.ipv6mr_multiaddr, group->byAddr6, sizeof group->byAddr6);
        // The group record's flow word carries the interface index.
        request.ipv6mr_interface = group->dwAddr4OrFlow;
        return Set(s, IPPROTO_IPV6, join ? IPV6_ADD_MEMBERSHIP : IPV6_DROP_MEMBERSHIP, &request,
                   sizeof request);
    }
    WSASetLastError(WSAEAFNOSUPPORT);
    return ZRT_ERROR;
}

int SetLinger(ZRT_SOCKET s, u_short on, u_short seconds) {
    linger value{on, seconds};
    return Set(s, SOL_SOCKET, SO_LINGER, &value, sizeof value);
}

}  // namespace

int ZrtSetIntOption(ZRT_SOCKET s, ZrtIntOption option, int value) {
    const OptionName& o = kOptions[static_cast<int>(option)];
    return Set(s, o.level, o.name, &value, sizeof value);
}

int ZrtGetIntOption(ZRT_SOCKET s, ZrtIntOption option, int* value) {
    if (!value) return ZRT_ERROR;
    const OptionName& o = kOptions[static_cast<int>(option)];
    int size = sizeof *value;
    return getsockopt(Native(s), o.level, o.name, reinterpret_cast<char*>(value), &size) == SOCKET_ERROR
               ? ZRT_ERROR
               : ZRT_OK;
}

int ZRT_JoinMultiCastGroup(ZRT_SOCKET s, const ZRT_ADDR_T* localInterface, const ZRT_ADDR_T* group) {
    return Membership(s, localInterface, group, true);
}

int ZRT_LeaveMultiCastGroup(ZRT_SOCKET s, const ZRT_ADDR_T* localInterface, const ZRT_ADDR_T* group) {
    return Membership(s, localInterface, group, false);
}

int ZRT_LingerOff(ZRT_SOCKET s) {
    return SetLinger(s, 0, 0);
}
int ZRT_LingerOn(ZRT_SOCKET s, std::uint16_t seconds) {
    return SetLinger(s, 1, seconds);
}

int ZRT_SetTimeOut(ZRT_SOCKET s, std::uint32_t sendMs, std::uint32_t recvMs) {
    int result = ZRT_OK;
    const DWORD recv = recvMs;
    const DWORD send = sendMs;
    if (recvMs != 0 && Set(s, SOL_SOCKET, SO_RCVTIMEO, &recv, sizeof recv) != ZRT_OK) result = ZRT_ERROR;
    if (sendMs != 0 && Set(s, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof send) != ZRT_OK) result = ZRT_ERROR;
    return result;
}
