// Host/network byte order. Called for every field of every wire structure, so inline.
#pragma once

#include <zrt/ZrtTypes.h>

#include <bit>

constexpr std::uint16_t ZRT_Htons(std::uint16_t v) {
    if constexpr (std::endian::native == std::endian::big) return v;
    return static_cast<std::uint16_t>((v << 8) | (v >> 8));
}

constexpr std::uint32_t ZRT_Htonl(std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) return v;
    return (v << 24) | ((v << 8) & 0x00FF0000u) | ((v >> 8) & 0x0000FF00u) | (v >> 24);
}

constexpr std::uint16_t ZRT_Ntohs(std::uint16_t v) {
    return ZRT_Htons(v);
}
constexpr std::uint32_t ZRT_Ntohl(std::uint32_t v) {
    return ZRT_Htonl(v);
}
