// The presentation time stamp of a PES header, as the stream readers keep it: the 33-bit
// 90 kHz value without its lowest bit (45 kHz units, 32 bits).
#pragma once

#include "common/ByteReader.h"

namespace streamconv {

inline std::uint32_t ReadPts45k(Bytes b, std::size_t at) {
    std::uint64_t v = (std::uint64_t(U8(b, at) >> 1) & 7) << 30;
    v |= std::uint64_t(U8(b, at + 1)) << 22;
    v |= std::uint64_t(U8(b, at + 2) >> 1) << 15;
    v |= std::uint64_t(U8(b, at + 3)) << 7;
    v |= std::uint64_t(U8(b, at + 4) >> 1);
    return std::uint32_t(v >> 1);
}

constexpr std::uint32_t kPts45kPerMs = 45;

}  // namespace streamconv
