// IPv6 addresses between raw device bytes and the host structures' texts, and the wire size of
// the address pairs that records map (MapIpAddr, VcaElements.h).
#pragma once

#include <cstdint>

// Wire size of an address pair: u32 IPv4 word, then 16 raw IPv6 bytes.
constexpr std::uint32_t kIpAddrPairWireSize = 20;

// The text of the 16 address bytes at raw into the 128 bytes at text, zero-padded.
void Ipv6TextOfRaw(const std::uint8_t* raw, char* text);
