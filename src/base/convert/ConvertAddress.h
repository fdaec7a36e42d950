// IPv4 and IPv6 addresses between device words or raw bytes and the host structures' texts.
// None of them fails: an unreadable text becomes the zero address.
#pragma once

#include <zentnetsdk/ZentNetSDKVca.h>

#include <cstdint>

// Wire size of an address pair: u32 IPv4 word, then 16 raw IPv6 bytes.
constexpr std::uint32_t kIpAddrPairWireSize = 20;

// addr: with hostOrder 0 the u32 holds the address in network byte order (first part in the
// lowest byte in memory); otherwise as a number whose most significant byte is the first part.
// text: 16 bytes, dotted decimal. Direction non-zero writes the text from the number.
void ConvertIpAddr(std::uint32_t* addr, char* text, int direction, int hostOrder);
// raw: 16 address bytes; text: 128 bytes.
void ConvertIpv6Addr(std::uint8_t* raw, char* text, int direction);
// The same as a converter of a field map (FieldMap::Converted): 16 raw bytes against a text.
inline int ConvertIpv6Text(std::uint8_t* raw, char (*text)[128], int direction) {
    ConvertIpv6Addr(raw, *text, direction);
    return 0;
}
// net: 20 wire bytes. With hostOrder 0 wire bytes 0-3 are the dotted parts in order; with it set
// they are the parts last first.
void ConvertIpAddrStruct(std::uint8_t* net, DUZ_AZU_IPADDR* host, int direction, int hostOrder);
