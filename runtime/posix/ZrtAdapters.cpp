#include <zrt/ZrtAdapter.h>
#include <zrt/ZrtSystem.h>

#include "common/ZrtAdapterList.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_link.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kTypeOther = 1;
constexpr std::uint32_t kTypeEthernet = 6;
constexpr std::uint32_t kTypeLoopback = 24;
constexpr std::uint32_t kBitsPerMegabit = 1000000;

struct IfAddrsDeleter {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};
using IfAddrs = std::unique_ptr<ifaddrs, IfAddrsDeleter>;

IfAddrs ReadInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return nullptr;
    return IfAddrs(list);
}

bool IsFamily(const ifaddrs* a, int family) {
    return a->ifa_addr && a->ifa_addr->sa_family == family;
}

std::string Ipv4Text(const sockaddr* addr) {
    char text[INET_ADDRSTRLEN] = {};
    if (addr) inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(addr)->sin_addr, text, sizeof text);
    return text;
}

// The first IPv4 address of the named interface, as text; empty when it has none.
std::string FirstIpv4(const ifaddrs* list, const char* name) {
    for (const ifaddrs* a = list; a; a = a->ifa_next)
        if (IsFamily(a, AF_INET) && std::strcmp(a->ifa_name, name) == 0) return Ipv4Text(a->ifa_addr);
    return {};
}

// IPv4 gateways of an interface from the kernel's routing table.
bool AddGateways(ZRT_ADAPTER_T* adapter) {
    std::unique_ptr<FILE, int (*)(FILE*)> routes(std::fopen("/proc/net/route", "r"), &std::fclose);
    if (!routes) return true;
    char line[256];
    while (std::fgets(line, sizeof line, routes.get())) {
        char name[IFNAMSIZ + 1] = {};
        unsigned destination = 0, gateway = 0;
        if (std::sscanf(line, "%16s %x %x", name, &destination, &gateway) != 3) continue;
        if (gateway == 0 || std::strcmp(name, adapter->szName) != 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        in_addr a{};
        a.s_addr = gateway;  // the table holds it in network order already
        inet_ntop(AF_INET, &a, text, sizeof text);
        if (!ZrtAppendAddrString(&adapter->pGatewayList, text, "255.255.255.255")) return false;
    }
    return true;
}

bool AddAddresses(const ifaddrs* list, ZRT_ADAPTER_T* adapter) {
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (std::strcmp(a->ifa_name, adapter->szName) != 0) continue;
        if (IsFamily(a, AF_INET)) {
            if (!ZrtAppendAddrString(&adapter->pIpList, Ipv4Text(a->ifa_addr).c_str(),
                                     Ipv4Text(a->ifa_netmask).c_str()))
                return false;
        } else if (IsFamily(a, AF_INET6)) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            if (!ZrtAppendRawAddr(&adapter->pIpv6List, v6->sin6_addr.s6_addr)) return false;
        }
    }
    return AddGateways(adapter);
}

std::uint32_t TypeOf(unsigned short hardwareType) {
    if (hardwareType == ARPHRD_ETHER) return kTypeEthernet;
    if (hardwareType == ARPHRD_LOOPBACK) return kTypeLoopback;
    return kTypeOther;
}

ZRT_ADAPTER_T* BuildAdapter(const ifaddrs* list, const ifaddrs* link) {
    ZRT_ADAPTER_T* adapter = ZrtNewAdapter();
    if (!adapter) return nullptr;
    const auto* ll = reinterpret_cast<const sockaddr_ll*>(link->ifa_addr);
    adapter->dwIndex = static_cast<std::uint32_t>(ll->sll_ifindex);
    ZrtCopyText(adapter->szName, sizeof adapter->szName, link->ifa_name);
    ZrtCopyText(adapter->szDescription, sizeof adapter->szDescription, link->ifa_name);
    adapter->dwAddrLen = ll->sll_halen < ZRT_MAX_ADAPTER_ADDR_LEN ? ll->sll_halen : ZRT_MAX_ADAPTER_ADDR_LEN;
    std::memcpy(adapter->byAddr, ll->sll_addr, adapter->dwAddrLen);
    adapter->dwType = TypeOf(ll->sll_hatype);
    if (!AddAddresses(list, adapter)) {
        ZRT_FreeAdapterInfo(adapter);
        return nullptr;
    }
    return adapter;
}

// The link-layer entry of every interface but the loopback, which the adapter list leaves out.
bool IsAdapterLink(const ifaddrs* a) {
    return IsFamily(a, AF_PACKET) && !(a->ifa_flags & IFF_LOOPBACK);
}

}  // namespace

int ZRT_GetAdapterInfo(ZRT_ADAPTER_T** out) {
    if (!out) return ZRT_ERROR;
    IfAddrs list = ReadInterfaces();
    if (!list) return ZRT_ERROR;
    ZRT_ADAPTER_T* first = nullptr;
    ZRT_ADAPTER_T** tail = &first;
    for (const ifaddrs* a = list.get(); a; a = a->ifa_next) {
        if (!IsAdapterLink(a)) continue;
        ZRT_ADAPTER_T* adapter = BuildAdapter(list.get(), a);
        if (!adapter) {
            ZRT_FreeAdapterInfo(first);
            return ZRT_ERROR;
        }
        *tail = adapter;
        tail = &adapter->pNext;
    }
    *out = first;
    return ZRT_OK;
}

int ZRT_GetMacAddr(const char* ipv4Text, std::uint8_t* buffer, std::uint32_t* length) {
    if (!ipv4Text || !buffer || !length || *length == 0) {
        ZRT_OutputDebug("ZRT_GetMacAddr parameter error, return ZRT_ERROR");
        return ZRT_ERROR;
    }
    IfAddrs list = ReadInterfaces();
    if (!list) return ZRT_ERROR;
    for (const ifaddrs* a = list.get(); a; a = a->ifa_next) {
        if (!IsAdapterLink(a) || FirstIpv4(list.get(), a->ifa_name) != ipv4Text) continue;
        const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        const std::uint32_t n =
            ll->sll_halen < ZRT_MAX_ADAPTER_ADDR_LEN ? ll->sll_halen : ZRT_MAX_ADAPTER_ADDR_LEN;
        if (n > *length) return ZRT_ERROR;
        std::memcpy(buffer, ll->sll_addr, n);
        *length = n;
        return ZRT_OK;
    }
    return ZRT_ERROR;
}

int ZRT_GetIfStatistics(ZRT_IF_STAT_T* stat) {
    if (!stat) return ZRT_ERROR;
    char name[IF_NAMESIZE] = {};
    if (!if_indextoname(stat->dwIndex, name)) return ZRT_ERROR;
    IfAddrs list = ReadInterfaces();
    if (!list) return ZRT_ERROR;
    for (const ifaddrs* a = list.get(); a; a = a->ifa_next) {
        if (!IsFamily(a, AF_PACKET) || !a->ifa_data || std::strcmp(a->ifa_name, name) != 0) continue;
        const auto* counters = static_cast<const rtnl_link_stats*>(a->ifa_data);
        stat->dwInOctets = counters->rx_bytes;
        stat->dwInPackets = counters->rx_packets;
        stat->dwOutOctets = counters->tx_bytes;
        stat->dwOutPackets = counters->tx_packets;
        stat->dwSpeed = 0;
        const std::string path = std::string("/sys/class/net/") + name + "/speed";
        std::unique_ptr<FILE, int (*)(FILE*)> speed(std::fopen(path.c_str(), "r"), &std::fclose);
        long megabits = 0;
        if (speed && std::fscanf(speed.get(), "%ld", &megabits) == 1 && megabits > 0)
            stat->dwSpeed = megabits >= static_cast<long>(0xFFFFFFFFu / kBitsPerMegabit)
                                ? 0xFFFFFFFFu
                                : static_cast<std::uint32_t>(megabits) * kBitsPerMegabit;
        return ZRT_OK;
    }
    return ZRT_ERROR;
}
