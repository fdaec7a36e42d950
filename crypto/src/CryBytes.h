// Byte-order loads and stores and wiping, shared by every algorithm of the library.
#pragma once

#include <cstddef>
#include <cstdint>

#include <qorcrypt/CryWipe.h>

namespace cry {

// Reads single bytes, so p needs no alignment: 01 02 03 04 gives 0x01020304. Each byte is widened
// before the shift to keep the top one out of a signed int's sign bit.
inline std::uint32_t Load32Be(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
inline std::uint32_t Load32Le(const std::uint8_t* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}
inline std::uint64_t Load64Be(const std::uint8_t* p) {
    return (std::uint64_t{Load32Be(p)} << 32) | Load32Be(p + 4);
}
inline void Store32Be(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}
inline void Store32Le(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}
inline void Store64Be(std::uint8_t* p, std::uint64_t v) {
    Store32Be(p, static_cast<std::uint32_t>(v >> 32));
    Store32Be(p + 4, static_cast<std::uint32_t>(v));
}

// The count is taken modulo 32, and 0 returns early because a shift by 32 is undefined.
constexpr std::uint32_t Rotl32(std::uint32_t v, unsigned n) {
    n &= 31;
    return n ? (v << n) | (v >> (32 - n)) : v;
}
// A right turn by 8 is a left turn by 24; for n = 0 the count becomes 32, which Rotl32 reduces to
// 0.
constexpr std::uint32_t Rotr32(std::uint32_t v, unsigned n) {
    return Rotl32(v, 32 - (n & 31));
}
// n must be 1 to 63, since 0 would shift left by 64, which is undefined.
constexpr std::uint64_t Rotr64(std::uint64_t v, unsigned n) {
    return (v >> n) | (v << (64 - n));
}

inline void Wipe(void* p, std::size_t n) {
    CryWipe(p, n);
}

}  // namespace cry
