// Small helpers shared by the search sessions' decoders.
#pragma once

#include <ConvertRecord.h>
#include <zentnetsdk/ZentNetSDKSearch.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace search {

// A device time at p.
inline DUZ_AZU_TIME DeviceTime(const std::uint8_t* p) {
    std::uint8_t wire[4];
    std::memcpy(wire, p, 4);
    DUZ_AZU_TIME t{};
    ConvertSearchTime(wire, &t, 1);
    return t;
}

// Six big-endian words at p.
inline DUZ_AZU_TIME TimeWords(const std::uint8_t* p) {
    return {zrt::LoadU32Be(p),      zrt::LoadU32Be(p + 4),  zrt::LoadU32Be(p + 8),
            zrt::LoadU32Be(p + 12), zrt::LoadU32Be(p + 16), zrt::LoadU32Be(p + 20)};
}
// Copies text of at most n bytes, stopping at its terminator.
template <std::size_t N>
inline void CopyText(char (&out)[N], const std::uint8_t* in, std::size_t n) {
    const std::size_t limit = std::min(n, N);
    for (std::size_t i = 0; i < limit && in[i]; ++i) out[i] = static_cast<char>(in[i]);
}

// A host record as the bytes of a store slot.
template <typename T>
inline void StoreRecord(std::uint8_t* slot, const T& record) {
    std::memcpy(slot, &record, sizeof(T));
}
template <typename T>
inline T LoadRecord(const std::uint8_t* slot) {
    T record;
    std::memcpy(&record, slot, sizeof(T));
    return record;
}

}  // namespace search
