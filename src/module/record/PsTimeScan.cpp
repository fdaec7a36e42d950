#include "PsTimeScan.h"

#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

constexpr std::uint8_t kPackCode = 0xBA;
constexpr std::uint8_t kMapCode = 0xBC;
constexpr std::uint8_t kTimeDescriptorTag = 0x40;
constexpr std::size_t kTimeDescriptorLeast = 12;  // tag, length and the ten bytes decoded
constexpr std::size_t kPackHeaderBase = 14;
constexpr std::size_t kPackWithValue = 20;
constexpr std::size_t kVideoPacketLeast = 14;

// The first start code 00 00 01 xx at or after from whose code byte passes match.
template <typename Match>
std::size_t FindStartCode(std::span<const std::uint8_t> d, std::size_t from, Match match) {
    // Jump from one 01 byte to the next, which is where a start code's third byte must be.
    for (std::size_t i = from + 2; i + 2 <= d.size();) {
        const void* one = std::memchr(d.data() + i, 1, d.size() - 1 - i);
        if (!one) break;
        i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(one) - d.data());
        if (d[i - 1] == 0 && d[i - 2] == 0 && match(d[i + 1])) return i - 2;
        ++i;
    }
    return d.size();
}

bool DecodeTime(const std::uint8_t* t, KeyFrameDateTime& time) {
    time.year = 2000u + t[6];
    time.month = t[7] >> 4;
    time.day = ((t[7] & 0x0Fu) << 1) | (t[8] >> 7);
    time.hour = (t[8] >> 2) & 0x1Fu;
    time.minute = ((t[8] & 0x03u) << 4) | (t[9] >> 4);
    time.second = ((t[9] & 0x0Fu) << 2) | (t[10] >> 6);
    time.millisecond = ((t[10] & 0x1Fu) << 5) | (t[11] >> 3);
    return true;
}

// Walks the map's descriptor area for the time descriptor.
bool MapTime(std::span<const std::uint8_t> d, std::size_t map, KeyFrameDateTime& time) {
    if (!zrt::RangeFits(map, 10, d.size())) return false;
    const std::size_t mapLength = zrt::LoadU16Be(&d[map + 4]);
    if (!zrt::RangeFits(map, mapLength + 6, d.size())) return false;
    std::size_t left = zrt::LoadU16Be(&d[map + 8]);
    if (left == 0 || mapLength < 4 || left > mapLength - 4) return false;
    std::size_t at = map + 10;
    while (left > 0 && zrt::RangeFits(at, 2, d.size())) {
        const std::size_t size = std::size_t{d[at + 1]} + 2;
        if (d[at] == kTimeDescriptorTag) {
            if (size < kTimeDescriptorLeast || size > left || !zrt::RangeFits(at, size, d.size()))
                return false;
            return DecodeTime(&d[at], time);
        }
        if (left <= size) return false;
        left -= size;
        at += size;
    }
    return false;
}

}  // namespace

bool GetPsStreamTimeInfo(std::span<const std::uint8_t> d, PsTimeInfo& out) {
    if (d.size() < kPsTimeScanLeast) return false;
    const std::size_t pack = FindStartCode(d, 0, [](std::uint8_t c) { return c == kPackCode; });
    if (!zrt::RangeFits(pack, kPackHeaderBase, d.size())) return false;
    const std::size_t packLength = kPackHeaderBase + (d[pack + 13] & 7u);
    if (!zrt::RangeFits(pack, packLength, d.size())) return false;
    if (packLength == kPackWithValue) out.packValue = zrt::LoadU32Be(&d[pack + 16]);
    const std::size_t map = FindStartCode(d, pack + packLength, [](std::uint8_t c) { return c == kMapCode; });
    if (map >= d.size() || !MapTime(d, map, out.time)) return false;
    const std::size_t video = FindStartCode(d, map, [](std::uint8_t c) { return (c & 0xF0u) == 0xE0u; });
    if (!zrt::RangeFits(video, kVideoPacketLeast, d.size())) return false;
    out.videoStream = d[video + 3] & 0x0Fu;
    if ((d[video + 7] & 0xC0u) == 0) return true;
    const std::uint8_t* p = &d[video + 9];
    const std::uint64_t pts = (std::uint64_t{p[0] & 0x0Eu} << 29) | (std::uint64_t{p[1]} << 22) |
                              (std::uint64_t{p[2] & 0xFEu} << 14) | (std::uint64_t{p[3]} << 7) | (p[4] >> 1);
    out.timeStampMs = static_cast<std::uint32_t>(pts >> 1) / 45u;
    return true;
}
