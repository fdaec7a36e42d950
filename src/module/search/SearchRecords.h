// Small helpers shared by the search sessions' builders and decoders.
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
inline void PutTimeWords(std::uint8_t* p, const DUZ_AZU_TIME& t) {
    const std::uint32_t w[6] = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    for (int i = 0; i < 6; ++i) zrt::StoreU32Be(p + 4 * i, w[i]);
}

// Host-order words of a condition block (written by the exports with memcpy).
inline std::uint32_t HostWord(std::span<const std::uint8_t> block, std::size_t at) {
    std::uint32_t v = 0;
    if (zrt::RangeFits(at, 4, block.size())) std::memcpy(&v, block.data() + at, 4);
    return v;
}
inline DUZ_AZU_TIME HostTime(std::span<const std::uint8_t> block, std::size_t at) {
    return {HostWord(block, at),      HostWord(block, at + 4),  HostWord(block, at + 8),
            HostWord(block, at + 12), HostWord(block, at + 16), HostWord(block, at + 20)};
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
