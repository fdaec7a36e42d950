#include "ConvertAddress.h"

#include "ConvertDirection.h"
#include "VcaElements.h"

#include <DottedQuad.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtByteOrder.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

constexpr std::size_t kIpv6TextSize = 128;

}  // namespace

void ConvertIpAddr(std::uint32_t* addr, char* text, int direction, int hostOrder) {
    if (!addr || !text) return;
    if (!IsToDevice(direction)) {
        PrintDottedQuadWord(hostOrder ? *addr : ZRT_Ntohl(*addr), text);
        return;
    }
    const std::uint32_t value = ParseDottedQuadWord(text);
    *addr = hostOrder ? value : ZRT_Htonl(value);
}

void ConvertIpv6Addr(std::uint8_t* raw, char* text, int direction) {
    if (!raw || !text) return;
    ZRT_ADDR_T address{};
    if (!IsToDevice(direction)) {
        char formatted[kIpv6TextSize] = {};
        if (ZRT_MakeAddr6ByRaw(raw, 0, &address) == 0)
            ZRT_GetAddrString(&address, formatted, sizeof formatted);
        formatted[kIpv6TextSize - 1] = '\0';
        std::memcpy(text, formatted, kIpv6TextSize);
        return;
    }
    char bounded[kIpv6TextSize + 1] = {};
    std::memcpy(bounded, text, kIpv6TextSize);
    std::memset(raw, 0, 16);
    if (bounded[0] == '\0') return;  // the any-address
    if (ZRT_MakeAddrByString(ZRT_AF_INET6, bounded, 0, &address) != 0) return;
    ZRT_GetAddr6Raw(&address, raw);
}

void ConvertIpAddrStruct(std::uint8_t* net, DUZ_AZU_IPADDR* host, int direction, int hostOrder) {
    if (!net || !host) return;
    ConvertElement(hostOrder ? MapIpAddrLastPartFirst : MapIpAddr, net, kIpAddrPairWireSize, *host,
                   direction);
}
