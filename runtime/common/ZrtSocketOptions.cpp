#include <zrt/ZrtSocket.h>

#include "common/ZrtSocketBackend.h"

#include "ZrtNativeSocket.h"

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

const OptionName& NameOf(ZrtIntOption option) {
    return kOptions[static_cast<int>(option)];
}

int Set(ZRT_SOCKET s, int level, int name, const void* value, socklen_t size) {
    return ZrtNativeResult(
        setsockopt(ZrtNativeSocket(s), level, name, static_cast<const char*>(value), size));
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
        static_assert(sizeof request.ipv6mr_multiaddr == sizeof group->byAddr6);
        std::memcpy(&request.ipv6mr_multiaddr, group->byAddr6, sizeof group->byAddr6);
        // The group record's flow word carries the interface index.
        request.ipv6mr_interface = group->dwAddr4OrFlow;
        return Set(s, IPPROTO_IPV6, join ? IPV6_JOIN_GROUP : IPV6_LEAVE_GROUP, &request, sizeof request);
    }
    ZrtSetFamilyUnsupported();
    return ZRT_ERROR;
}

int SetLinger(ZRT_SOCKET s, bool on, std::uint16_t seconds) {
    linger value{};
    value.l_onoff = static_cast<decltype(value.l_onoff)>(on ? 1 : 0);
    value.l_linger = static_cast<decltype(value.l_linger)>(seconds);
    return Set(s, SOL_SOCKET, SO_LINGER, &value, sizeof value);
}

int SetTimeout(ZRT_SOCKET s, int name, std::uint32_t ms) {
    const auto value = ZrtNativeTimeout(ms);
    return Set(s, SOL_SOCKET, name, &value, sizeof value);
}

}  // namespace

int ZrtSetIntOption(ZRT_SOCKET s, ZrtIntOption option, int value) {
    const OptionName& o = NameOf(option);
    return Set(s, o.level, o.name, &value, sizeof value);
}

int ZrtGetIntOption(ZRT_SOCKET s, ZrtIntOption option, int* value) {
    if (!value) return ZRT_ERROR;
    const OptionName& o = NameOf(option);
    socklen_t size = sizeof *value;
    return ZrtNativeResult(
        getsockopt(ZrtNativeSocket(s), o.level, o.name, reinterpret_cast<char*>(value), &size));
}

int ZRT_JoinMultiCastGroup(ZRT_SOCKET s, const ZRT_ADDR_T* localInterface, const ZRT_ADDR_T* group) {
    return Membership(s, localInterface, group, true);
}

int ZRT_LeaveMultiCastGroup(ZRT_SOCKET s, const ZRT_ADDR_T* localInterface, const ZRT_ADDR_T* group) {
    return Membership(s, localInterface, group, false);
}

int ZRT_LingerOff(ZRT_SOCKET s) {
    return SetLinger(s, false, 0);
}
int ZRT_LingerOn(ZRT_SOCKET s, std::uint16_t seconds) {
    return SetLinger(s, true, seconds);
}

int ZRT_SetTimeOut(ZRT_SOCKET s, std::uint32_t sendMs, std::uint32_t recvMs) {
    int result = ZRT_OK;
    if (recvMs != 0 && SetTimeout(s, SO_RCVTIMEO, recvMs) != ZRT_OK) result = ZRT_ERROR;
    if (sendMs != 0 && SetTimeout(s, SO_SNDTIMEO, sendMs) != ZRT_OK) result = ZRT_ERROR;
    return result;
}

int ZRT_SetTTL(ZRT_SOCKET s, int ttl) {
    return ZrtSetIntOption(s, ZrtIntOption::kTtl, ttl);
}
int ZRT_GetTTL(ZRT_SOCKET s, int* ttl) {
    return ZrtGetIntOption(s, ZrtIntOption::kTtl, ttl);
}
int ZRT_SetTTLV6(ZRT_SOCKET s, int hops) {
    return ZrtSetIntOption(s, ZrtIntOption::kTtlV6, hops);
}
int ZRT_GetTTLV6(ZRT_SOCKET s, int* hops) {
    return ZrtGetIntOption(s, ZrtIntOption::kTtlV6, hops);
}
int ZRT_SetMultiCastTTL(ZRT_SOCKET s, int ttl) {
    return ZrtSetIntOption(s, ZrtIntOption::kMulticastTtl, ttl);
}
int ZRT_SetMultiCastTTLV6(ZRT_SOCKET s, int hops) {
    return ZrtSetIntOption(s, ZrtIntOption::kMulticastTtlV6, hops);
}
int ZRT_SetTOS(ZRT_SOCKET s, int tos) {
    return ZrtSetIntOption(s, ZrtIntOption::kTos, tos);
}
int ZRT_GetTOS(ZRT_SOCKET s, int* tos) {
    return ZrtGetIntOption(s, ZrtIntOption::kTos, tos);
}
int ZRT_SetReuseAddr(ZRT_SOCKET s, int on) {
    return ZrtSetIntOption(s, ZrtIntOption::kReuseAddr, on);
}
int ZRT_SetNoDelay(ZRT_SOCKET s, int on) {
    return ZrtSetIntOption(s, ZrtIntOption::kNoDelay, on);
}
int ZRT_SetBroadcast(ZRT_SOCKET s) {
    return ZrtSetIntOption(s, ZrtIntOption::kBroadcast, 1);
}

int ZRT_SetBuffSize(ZRT_SOCKET s, std::uint32_t sendSize, std::uint32_t recvSize) {
    int result = ZRT_OK;
    if (recvSize != 0 && ZrtSetIntOption(s, ZrtIntOption::kRecvBuf, static_cast<int>(recvSize)) != 0)
        result = ZRT_ERROR;
    if (sendSize != 0 && ZrtSetIntOption(s, ZrtIntOption::kSendBuf, static_cast<int>(sendSize)) != 0)
        result = ZRT_ERROR;
    return result;
}

int ZRT_GetBuffSize(ZRT_SOCKET s, std::uint32_t* sendSize, std::uint32_t* recvSize) {
    int result = ZRT_OK;
    int value = 0;
    if (recvSize) {
        if (ZrtGetIntOption(s, ZrtIntOption::kRecvBuf, &value) == 0)
            *recvSize = static_cast<std::uint32_t>(value);
        else
            result = ZRT_ERROR;
    }
    if (sendSize) {
        if (ZrtGetIntOption(s, ZrtIntOption::kSendBuf, &value) == 0)
            *sendSize = static_cast<std::uint32_t>(value);
        else
            result = ZRT_ERROR;
    }
    return result;
}
