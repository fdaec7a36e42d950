// Address records and their conversions to raw bytes and text.
#pragma once

#include <zrt/ZrtByteOrder.h>
#include <zrt/ZrtTypes.h>

// The record keeps these family numbers on every platform; the socket functions translate them.
constexpr std::uint16_t ZRT_AF_INET = 2;
constexpr std::uint16_t ZRT_AF_INET6 = 23;

// Address lengths handed to the socket library.
constexpr int ZRT_ADDR4_LEN = 16;
constexpr int ZRT_ADDR6_LEN = 28;

// Laid out as the socket library's address: 28 bytes. Always zeroed before it is filled.
struct ZRT_ADDR_T {
    std::uint16_t wFamily;
    std::uint16_t wPort;          // network byte order
    std::uint32_t dwAddr4OrFlow;  // IPv4 address (network order), or the IPv6 flow information
    std::uint8_t byAddr6[16];     // IPv6 address; zero for IPv4
    std::uint32_t dwScopeId;      // IPv6 scope; zero for IPv4
};
static_assert(sizeof(ZRT_ADDR_T) == 28);

// An unpacked address: an IPv4 address takes the first four bytes in network order.
struct ZRT_ADDR_EXP_T {
    std::int32_t iFamily;
    std::uint8_t byAddr[16];
    std::uint16_t wPort;  // host order
};

constexpr int ZRT_ADDR_TEXT_MAX = 128;

// Classic IPv4 text (also its short forms a, a.b, a.b.c; 255.255.255.255 is refused) or IPv6
// text; empty or null text gives the any-address. The record is zeroed first. 0 or -1.
int ZRT_MakeAddrByString(int family, const char* text, std::uint16_t port, ZRT_ADDR_T* out);
int ZRT_MakeAddr4ByInt(std::uint32_t addrNetOrder, std::uint16_t port, ZRT_ADDR_T* out);
int ZRT_MakeAddr6ByRaw(const std::uint8_t* raw16, std::uint16_t port, ZRT_ADDR_T* out);
int ZRT_CopyAddr(const ZRT_ADDR_T* source, std::uint32_t length, ZRT_ADDR_T* destination);
int ZRT_SetAddrPort(ZRT_ADDR_T* addr, std::uint16_t port);
int ZRT_GetAddrType(const ZRT_ADDR_T* addr);
std::uint16_t ZRT_GetAddrPort(const ZRT_ADDR_T* addr);
int ZRT_GetAddr4Int(const ZRT_ADDR_T* addr, std::uint32_t* out);
int ZRT_GetAddr6Raw(const ZRT_ADDR_T* addr, std::uint8_t* out16);
int ZRT_GetAddrExpInfo(const ZRT_ADDR_T* addr, ZRT_ADDR_EXP_T* out);
// The address text without the port; the buffer, or null when anything is missing or short.
char* ZRT_GetAddrString(const ZRT_ADDR_T* addr, char* buffer, std::uint32_t size);
// The same in one shared buffer that the next call overwrites; not for concurrent use.
char* ZRT_GetAddrStringStatic(const ZRT_ADDR_T* addr);

// Strict dotted IPv4 (four decimal groups 0..255) for family 2, IPv6 text for family 23.
int ZRT_InetPton(int family, const char* text, std::uint8_t* out);
// IPv6 when the text holds a ':', else strict IPv4.
int ZRT_InetPtonAuto(const char* text, std::uint8_t* out);
char* ZRT_InetNtop(int family, const std::uint8_t* raw, char* buffer, std::uint32_t size);
