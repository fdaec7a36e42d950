#include "ConvertAddress.h"

#include <zrt/ZrtAddr.h>

#include <cstring>

namespace {

constexpr std::size_t kIpv6TextSize = 128;

}  // namespace

void Ipv6TextOfRaw(const std::uint8_t* raw, char* text) {
    char formatted[kIpv6TextSize] = {};
    ZRT_ADDR_T address{};
    if (ZRT_MakeAddr6ByRaw(raw, 0, &address) == 0) ZRT_GetAddrString(&address, formatted, sizeof formatted);
    formatted[kIpv6TextSize - 1] = '\0';
    std::memcpy(text, formatted, kIpv6TextSize);
}
