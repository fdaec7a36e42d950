#include <zrt/ZrtAdapter.h>
#include <zrt/ZrtSystem.h>

#include "common/ZrtAdapterList.h"
#include "win32/ZrtIpHelper.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr ULONG kIpv6Flags = GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_INCLUDE_PREFIX |
                             GAA_FLAG_SKIP_FRIENDLY_NAME;  // 0x3C

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Ipv4List = std::unique_ptr<IP_ADAPTER_INFO, FreeDeleter>;
using Ipv6List = std::unique_ptr<IP_ADAPTER_ADDRESSES, FreeDeleter>;

IP_ADAPTER_ADDRESSES* QueryIpv6(const ZrtIpHelper& b) {
    if (!b.getAdaptersAddresses) return nullptr;
    ULONG size = 0;
    if (b.getAdaptersAddresses(AF_INET6, kIpv6Flags, nullptr, nullptr, &size) != ERROR_BUFFER_OVERFLOW)
        return nullptr;
    auto* list = static_cast<IP_ADAPTER_ADDRESSES*>(std::calloc(1, size));
    if (!list) return nullptr;
    if (b.getAdaptersAddresses(AF_INET6, kIpv6Flags, nullptr, list, &size) != NO_ERROR) {
        std::free(list);
        return nullptr;
    }
    return list;
}

bool SameHardware(const IP_ADAPTER_ADDRESSES& v6, const IP_ADAPTER_INFO& v4) {
    // An empty hardware address matches no adapter.
    return v6.PhysicalAddressLength != 0 && v6.PhysicalAddressLength == v4.AddressLength &&
           std::memcmp(v6.PhysicalAddress, v4.Address, v4.AddressLength) == 0;
}

bool AddUnicast(const IP_ADAPTER_ADDRESSES& v6, ZRT_ADDR_STRING_T** list) {
    for (const IP_ADAPTER_UNICAST_ADDRESS* u = v6.FirstUnicastAddress; u; u = u->Next) {
        const sockaddr* a = u->Address.lpSockaddr;
        if (!a || a->sa_family != AF_INET6) continue;
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a);
        if (!ZrtAppendRawAddr(list, in6->sin6_addr.s6_addr)) return false;
    }
    return true;
}

bool CopyStrings(const IP_ADDR_STRING* from, ZRT_ADDR_STRING_T** to) {
    for (const IP_ADDR_STRING* s = from; s; s = s->Next)
        if (!ZrtAppendAddrString(to, s->IpAddress.String, s->IpMask.String)) return false;
    return true;
}

std::uint32_t CappedLength(std::uint32_t length) {
    return length < ZRT_MAX_ADAPTER_ADDR_LEN ? length : ZRT_MAX_ADAPTER_ADDR_LEN;
}

ZRT_ADAPTER_T* FromIpv4(const IP_ADAPTER_INFO& a, const IP_ADAPTER_ADDRESSES* v6List) {
    ZRT_ADAPTER_T* node = ZrtNewAdapter();
    if (!node) return nullptr;
    node->dwIndex = a.Index;
    node->dwDhcpEnabled = a.DhcpEnabled;
    node->dwAddrLen = CappedLength(a.AddressLength);
    std::memcpy(node->byAddr, a.Address, node->dwAddrLen);
    node->dwType = a.Type;
    ZrtCopyText(node->szName, sizeof node->szName, a.AdapterName);
    ZrtCopyText(node->szDescription, sizeof node->szDescription, a.Description);
    bool ok = CopyStrings(&a.IpAddressList, &node->pIpList) &&
              CopyStrings(&a.GatewayList, &node->pGatewayList) &&
              CopyStrings(&a.DhcpServer, &node->pDhcpServer);
    for (const IP_ADAPTER_ADDRESSES* v6 = v6List; ok && v6; v6 = v6->Next)
        if (SameHardware(*v6, a)) {
            ok = AddUnicast(*v6, &node->pIpv6List);
            break;
        }
    if (!ok) {
        ZRT_FreeAdapterInfo(node);
        return nullptr;
    }
    return node;
}

ZRT_ADAPTER_T* FromIpv6(const IP_ADAPTER_ADDRESSES& a) {
    ZRT_ADAPTER_T* node = ZrtNewAdapter();
    if (!node) return nullptr;
    node->dwIndex = a.Ipv6IfIndex;
    node->dwAddrLen = CappedLength(a.PhysicalAddressLength);
    std::memcpy(node->byAddr, a.PhysicalAddress, node->dwAddrLen);
    node->dwType = a.IfType;
    ZrtCopyText(node->szName, sizeof node->szName, a.AdapterName);
    if (a.Description)
        WideCharToMultiByte(CP_ACP, 0, a.Description, -1, node->szDescription, sizeof node->szDescription - 1,
                            nullptr, nullptr);
    if (!AddUnicast(a, &node->pIpv6List)) {
        ZRT_FreeAdapterInfo(node);
        return nullptr;
    }
    return node;
}

}  // namespace

// The system's IPv4 adapter list and, when asked for, its IPv6 list; 0 or -1.
int GetAdapterList_Inter_Windows(IP_ADAPTER_INFO** ipv4, IP_ADAPTER_ADDRESSES** ipv6) {
    const ZrtIpHelper& b = ZrtIpHelperBinding();
    if (!b.module) return ZRT_ERROR;
    if (ipv6) *ipv6 = QueryIpv6(b);
    if (!b.getAdaptersInfo) return ZRT_ERROR;
    ULONG size = 0;
    const DWORD first = b.getAdaptersInfo(nullptr, &size);
    if (first == NO_ERROR) return ZRT_OK;
    if (first != ERROR_BUFFER_OVERFLOW) {
        ZRT_OutputDebug("GetAdapterList_Inter_Windows GetAdaptersInfo 1st error");
        return ZRT_ERROR;
    }
    auto* list = static_cast<IP_ADAPTER_INFO*>(std::calloc(1, size));
    if (!list) {
        ZRT_OutputDebug("GetAdapterList_Inter_Windows malloc memory 2nd error");
        return ZRT_ERROR;
    }
    if (b.getAdaptersInfo(list, &size) != NO_ERROR) {
        std::free(list);
        *ipv4 = nullptr;
        ZRT_OutputDebug("GetAdapterList_Inter_Windows GetAdaptersInfo 2nd error");
        return ZRT_ERROR;
    }
    *ipv4 = list;
    return ZRT_OK;
}

int ZRT_GetAdapterInfo(ZRT_ADAPTER_T** out) {
    if (!out) return ZRT_ERROR;
    IP_ADAPTER_INFO* rawV4 = nullptr;
    IP_ADAPTER_ADDRESSES* rawV6 = nullptr;
    const int rc = GetAdapterList_Inter_Windows(&rawV4, &rawV6);
    Ipv4List v4(rawV4);
    Ipv6List v6(rawV6);
    if (rc != ZRT_OK) return ZRT_ERROR;

    ZRT_ADAPTER_T* first = nullptr;
    ZRT_ADAPTER_T** tail = &first;
    auto append = [&](ZRT_ADAPTER_T* node) {
        if (!node) return false;
        *tail = node;
        tail = &node->pNext;
        return true;
    };
    if (v4) {
        for (const IP_ADAPTER_INFO* a = v4.get(); a; a = a->Next)
            if (!append(FromIpv4(*a, v6.get()))) {
                ZRT_FreeAdapterInfo(first);
                return ZRT_ERROR;
            }
    } else {
        for (const IP_ADAPTER_ADDRESSES* a = v6.get(); a; a = a->Next)
            if (!append(FromIpv6(*a))) {
                ZRT_FreeAdapterInfo(first);
                return ZRT_ERROR;
            }
    }
    *out = first;
    return ZRT_OK;
}

int ZRT_GetMacAddr(const char* ipv4Text, std::uint8_t* buffer, std::uint32_t* length) {
    if (!ipv4Text || !buffer || !length || *length == 0) {
        ZRT_OutputDebug("ZRT_GetMacAddr parameter error, return ZRT_ERROR");
        return ZRT_ERROR;
    }
    IP_ADAPTER_INFO* raw = nullptr;
    if (GetAdapterList_Inter_Windows(&raw, nullptr) != ZRT_OK) return ZRT_ERROR;
    Ipv4List list(raw);
    for (const IP_ADAPTER_INFO* a = list.get(); a; a = a->Next) {
        if (std::strcmp(a->IpAddressList.IpAddress.String, ipv4Text) != 0) continue;
        const std::uint32_t n = CappedLength(a->AddressLength);
        if (n > *length) return ZRT_ERROR;
        std::memcpy(buffer, a->Address, n);
        *length = n;
        return ZRT_OK;
    }
    return ZRT_ERROR;
}

int ZRT_GetIfStatistics(ZRT_IF_STAT_T* stat) {
    const ZrtIpHelper& b = ZrtIpHelperBinding();
    if (!stat || !b.module) return ZRT_ERROR;
    auto getIfEntry =
        reinterpret_cast<ZrtGetIfEntryFn>(reinterpret_cast<void*>(GetProcAddress(b.module, "GetIfEntry")));
    if (!getIfEntry) return ZRT_ERROR;
    MIB_IFROW row{};
    row.dwIndex = stat->dwIndex;
    if (getIfEntry(&row) != NO_ERROR) return ZRT_ERROR;
    stat->dwSpeed = row.dwSpeed;
    stat->dwInOctets = row.dwInOctets;
    stat->dwInPackets = row.dwInUcastPkts + row.dwInNUcastPkts;
    stat->dwOutOctets = row.dwOutOctets;
    stat->dwOutPackets = row.dwOutUcastPkts + row.dwOutNUcastPkts;
    return ZRT_OK;
}
