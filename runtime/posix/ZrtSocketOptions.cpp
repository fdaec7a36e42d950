#include <zrt/ZrtSocket.h>

#include "common/ZrtSocketBackend.h"

#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>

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

int Membership(ZRT_SOCKET s, const ZRT_ADDR_T* local, const ZRT_ADDR_T* group, bool join) {
    if (!local || !group) return ZRT_ERROR;
    if (group->wFamily == ZRT_AF_INET) {
        ip_mreq request{};
        request.imr_multiaddr.s_addr = group->dwAddr4OrFlow;
        request.imr_interface.s_addr = local->dwAddr4OrFlow;
        return setsockopt(s, IPPROTO_IP, join ? IP_ADD_MEMBERSHIP : IP_DROP_MEMBERSHIP, &request,
                          sizeof request);
    }
    if (group->wFamily == ZRT_AF_INET6) {
        ipv6_mreq request{};
        static_assert(sizeof request.ipv6mr_multiaddr == sizeof group->byAddr6);
        __builtin_memcpy(&request.ipv6mr_multiaddr, group->byAddr6, sizeof group->byAddr6);
        // The group record's flow word carries the interface index.
        request.ipv6mr_interface = group->dwAddr4OrFlow;
        return setsockopt(s, IPPROTO_IPV6, join ? IPV6_JOIN_GROUP : IPV6_LEAVE_GROUP, &request,
                          sizeof request);
    }
    errno = EAFNOSUPPORT;
    return ZRT_ERROR;
}

int SetTimeval(ZRT_SOCKET s, int name, std::uint32_t ms) {
    timeval tv{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>(ms % 1000 * 1000)};
    return setsockopt(s, SOL_SOCKET, name, &tv, sizeof tv);
}

int SetLinger(ZRT_SOCKET s, int on, int seconds) {
    linger value{on, seconds};
    return setsockopt(s, SOL_SOCKET, SO_LINGER, &value, sizeof value);
}

}  // namespace

int ZrtSetIntOption(ZRT_SOCKET s, ZrtIntOption option, int value) {
    const OptionName& o = NameOf(option);
    return setsockopt(s, o.level, o.name, &value, sizeof value);
}

int ZrtGetIntOption(ZRT_SOCKET s, ZrtIntOption option, int* value) {
    if (!value) return ZRT_ERROR;
    const OptionName& o = NameOf(option);
    socklen_t size = sizeof *value;
    return getsockopt(s, o.level, o.name, value, &size);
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
    if (recvMs != 0 && SetTimeval(s, SO_RCVTIMEO, recvMs) != 0) result = ZRT_ERROR;
    if (sendMs != 0 && SetTimeval(s, SO_SNDTIMEO, sendMs) != 0) result = ZRT_ERROR;
    return result;
}
