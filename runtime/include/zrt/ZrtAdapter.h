// Name resolution and the local network adapters.
#pragma once

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtTypes.h>

struct hostent;

// One node of a resolved-address list, owned by the caller until ZRT_FreeAddrInfo.
struct ZRT_ADDRINFO_T {
    std::int32_t iFlags;
    std::int32_t iFamily;  // 2 or 23
    std::int32_t iSockType;
    std::int32_t iProtocol;
    ZRT_ADDR_T struAddr;
    char* pCanonName;  // a heap string of its own, or null
    ZRT_ADDRINFO_T* pNext;
};

// One entry of an adapter's address list: the address and mask as text, or in the IPv6 list the
// 16 raw address bytes and an empty mask.
struct ZRT_ADDR_STRING_T {
    ZRT_ADDR_STRING_T* pNext;
    char szAddr[16];
    char szMask[16];
};

constexpr std::uint32_t ZRT_MAX_ADAPTER_ADDR_LEN = 8;

struct ZRT_ADAPTER_T {
    ZRT_ADAPTER_T* pNext;
    std::uint32_t dwIndex;
    char szName[260];
    char szDescription[132];
    std::uint32_t dwAddrLen;  // at most 8
    std::uint8_t byAddr[ZRT_MAX_ADAPTER_ADDR_LEN];
    std::uint32_t dwType;  // 6 Ethernet, 24 loopback, 71 wireless, 1 other
    std::uint32_t dwDhcpEnabled;
    ZRT_ADDR_STRING_T* pIpList;
    ZRT_ADDR_STRING_T* pGatewayList;
    ZRT_ADDR_STRING_T* pDhcpServer;
    ZRT_ADDR_STRING_T* pIpv6List;
};

// Interface statistics; dwIndex is the input.
struct ZRT_IF_STAT_T {
    char szName[260];  // not filled
    std::uint32_t dwIndex;
    std::uint32_t dwSpeed;  // bits per second
    std::uint32_t dwInOctets;
    std::uint32_t dwInPackets;
    std::uint32_t dwOutOctets;
    std::uint32_t dwOutPackets;
};

// The platform's host entry, or null.
hostent* ZRT_GetHostByName(const char* name);
int ZRT_GetAddrInfo(const char* node, const char* service, const ZRT_ADDRINFO_T* hints, ZRT_ADDRINFO_T** out);
int ZRT_FreeAddrInfo(ZRT_ADDRINFO_T* first);

int ZRT_GetAdapterInfo(ZRT_ADAPTER_T** out);
int ZRT_FreeAdapterInfo(ZRT_ADAPTER_T* first);
// The hardware address of the adapter whose first IPv4 address is the text. *length gives the
// room and receives the address length; -1 when the room is short or nothing matches.
int ZRT_GetMacAddr(const char* ipv4Text, std::uint8_t* buffer, std::uint32_t* length);
int ZRT_GetIfStatistics(ZRT_IF_STAT_T* stat);
