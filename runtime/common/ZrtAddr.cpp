#include <zrt/ZrtAddr.h>

#include "common/ZrtInetText.h"

#include <cstring>

namespace {

constexpr std::uint32_t kNoneAddress = 0xFFFFFFFFu;

}  // namespace

int ZRT_MakeAddrByString(int family, const char* text, std::uint16_t port, ZRT_ADDR_T* out) {
    if (!out) return ZRT_ERROR;
    std::memset(out, 0, sizeof *out);
    if (family != ZRT_AF_INET && family != ZRT_AF_INET6) return ZRT_ERROR;
    if (text && *text) {
        if (family == ZRT_AF_INET) {
            std::uint32_t addr = 0;
            if (!ZrtParseClassicIpv4(text, &addr) || addr == kNoneAddress) return ZRT_ERROR;
            out->dwAddr4OrFlow = addr;
        } else if (ZRT_InetPton(ZRT_AF_INET6, text, out->byAddr6) != ZRT_OK) {
            std::memset(out, 0, sizeof *out);
            return ZRT_ERROR;
        }
    }
    out->wFamily = static_cast<std::uint16_t>(family);
    out->wPort = ZRT_Htons(port);
    return ZRT_OK;
}

int ZRT_MakeAddr4ByInt(std::uint32_t addrNetOrder, std::uint16_t port, ZRT_ADDR_T* out) {
    if (!out) return ZRT_ERROR;
    std::memset(out, 0, sizeof *out);
    out->wFamily = ZRT_AF_INET;
    out->wPort = ZRT_Htons(port);
    out->dwAddr4OrFlow = addrNetOrder;
    return ZRT_OK;
}

int ZRT_MakeAddr6ByRaw(const std::uint8_t* raw16, std::uint16_t port, ZRT_ADDR_T* out) {
    if (!out || !raw16) return ZRT_ERROR;
    std::memset(out, 0, sizeof *out);
    out->wFamily = ZRT_AF_INET6;
    out->wPort = ZRT_Htons(port);
    std::memcpy(out->byAddr6, raw16, sizeof out->byAddr6);
    return ZRT_OK;
}

int ZRT_CopyAddr(const ZRT_ADDR_T* source, std::uint32_t length, ZRT_ADDR_T* destination) {
    if (!source || !destination || length == 0) return ZRT_ERROR;
    std::memcpy(destination, source, length < sizeof *source ? length : sizeof *source);
    return ZRT_OK;
}

int ZRT_SetAddrPort(ZRT_ADDR_T* addr, std::uint16_t port) {
    if (!addr) return ZRT_ERROR;
    addr->wPort = ZRT_Htons(port);
    return ZRT_OK;
}

int ZRT_GetAddrType(const ZRT_ADDR_T* addr) {
    return addr ? addr->wFamily : ZRT_ERROR;
}

std::uint16_t ZRT_GetAddrPort(const ZRT_ADDR_T* addr) {
    return addr ? ZRT_Ntohs(addr->wPort) : 0;
}

int ZRT_GetAddr4Int(const ZRT_ADDR_T* addr, std::uint32_t* out) {
    if (!addr || !out || addr->wFamily != ZRT_AF_INET) return ZRT_ERROR;
    *out = addr->dwAddr4OrFlow;
    return ZRT_OK;
}

int ZRT_GetAddr6Raw(const ZRT_ADDR_T* addr, std::uint8_t* out16) {
    if (!addr || !out16 || addr->wFamily == ZRT_AF_INET) return ZRT_ERROR;
    std::memcpy(out16, addr->byAddr6, sizeof addr->byAddr6);
    return ZRT_OK;
}

int ZRT_GetAddrExpInfo(const ZRT_ADDR_T* addr, ZRT_ADDR_EXP_T* out) {
    if (!addr || !out) return ZRT_ERROR;
    std::memset(out, 0, sizeof *out);
    out->iFamily = static_cast<std::int16_t>(addr->wFamily);
    if (addr->wFamily == ZRT_AF_INET)
        std::memcpy(out->byAddr, &addr->dwAddr4OrFlow, sizeof addr->dwAddr4OrFlow);
    else
        std::memcpy(out->byAddr, addr->byAddr6, sizeof addr->byAddr6);
    out->wPort = ZRT_Ntohs(addr->wPort);
    return ZRT_OK;
}

char* ZRT_GetAddrString(const ZRT_ADDR_T* addr, char* buffer, std::uint32_t size) {
    if (!addr || !buffer || size == 0) return nullptr;
    if (addr->wFamily == ZRT_AF_INET)
        return ZRT_InetNtop(ZRT_AF_INET, reinterpret_cast<const std::uint8_t*>(&addr->dwAddr4OrFlow), buffer,
                            size);
    if (addr->wFamily == ZRT_AF_INET6) return ZRT_InetNtop(ZRT_AF_INET6, addr->byAddr6, buffer, size);
    return nullptr;
}

char* ZRT_GetAddrStringStatic(const ZRT_ADDR_T* addr) {
    static char text[ZRT_ADDR_TEXT_MAX];
    return ZRT_GetAddrString(addr, text, sizeof text);
}
