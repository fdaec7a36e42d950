#include "PsTimeInfo.h"

#include <zrt/ZrtBytes.h>

#include <optional>

namespace {

using zrt::ByteSpan;

constexpr std::size_t kScanMin = 21;
constexpr std::uint8_t kPackStart = 0xBA;
constexpr std::uint8_t kStreamMap = 0xBC;
constexpr std::uint8_t kVideoFirst = 0xE0;
constexpr std::uint8_t kVideoLast = 0xEF;
constexpr std::size_t kPackFixed = 14;
constexpr std::size_t kPackWithValue = 20;
constexpr std::size_t kPackValueAt = 16;
constexpr std::size_t kMapFixed = 10;
constexpr std::size_t kMapTail = 6;  // start code and length word, not counted by the length
constexpr std::uint8_t kTimeTag = 0x40;
constexpr std::size_t kTimeDescriptor = 12;
constexpr std::size_t kVideoHeader = 14;
constexpr std::uint8_t kTimeStampFlags = 0xC0;
constexpr std::uint32_t kYearBase = 2000;
constexpr std::uint32_t kTicksPerMsHalved = 45;  // 90 kHz ticks, after dropping the lowest bit

// The offset of the first start code 00 00 01 xx with accept(xx), at or after from.
template <typename Accept>
std::optional<std::size_t> FindStart(ByteSpan data, std::size_t from, Accept accept) {
    for (std::size_t i = from; i + 4 <= data.size(); ++i)
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && accept(data[i + 3])) return i;
    return std::nullopt;
}

std::optional<std::size_t> FindStart(ByteSpan data, std::size_t from, std::uint8_t code) {
    return FindStart(data, from, [code](std::uint8_t c) { return c == code; });
}

void DecodeTime(const std::uint8_t* d, PsTimeInfo& out) {
    out.year = d[6] + kYearBase;
    out.month = d[7] >> 4;
    out.day = (d[7] & 0x0Fu) << 1 | d[8] >> 7;
    out.hour = (d[8] >> 2) & 0x1Fu;
    out.minute = (d[8] & 0x03u) << 4 | d[9] >> 4;
    out.second = (d[9] & 0x0Fu) << 2 | d[10] >> 6;
    out.millisecond = (d[10] & 0x1Fu) << 5 | d[11] >> 3;
}

// Walks the map's descriptor area to the absolute-time descriptor and decodes it.
bool ReadMapTime(ByteSpan data, std::size_t map, PsTimeInfo& out) {
    if (!zrt::RangeFits(map, kMapFixed, data.size())) return false;
    const std::uint32_t mapLength = zrt::LoadU16Be(&data[map + 4]);
    const std::uint32_t areaLength = zrt::LoadU16Be(&data[map + 8]);
    if (!zrt::RangeFits(map, std::uint64_t{mapLength} + kMapTail, data.size())) return false;
    if (areaLength == 0 || mapLength < 4 || areaLength > mapLength - 4) return false;
    // The area lies within the map, so within the data.
    const ByteSpan area = data.subspan(map + kMapFixed, areaLength);
    std::size_t at = 0;
    while (at + 2 <= area.size()) {
        const std::size_t size = std::size_t{area[at + 1]} + 2;
        if (area[at] == kTimeTag) {
            if (size < kTimeDescriptor || !zrt::RangeFits(at, kTimeDescriptor, area.size())) return false;
            DecodeTime(&area[at], out);
            return true;
        }
        if (area.size() - at <= size) return false;
        at += size;
    }
    return false;
}

std::uint32_t TimeStampMs(const std::uint8_t* p) {
    const std::uint64_t ticks = (std::uint64_t{p[9]} >> 1 & 0x07u) << 30 | std::uint64_t{p[10]} << 22 |
                                std::uint64_t{p[11]} >> 1 << 15 | std::uint64_t{p[12]} << 7 |
                                std::uint64_t{p[13]} >> 1;
    return static_cast<std::uint32_t>(ticks >> 1) / kTicksPerMsHalved;
}

}  // namespace

bool ParsePsTimeInfo(ByteSpan data, PsTimeInfo& out) {
    if (data.size() < kScanMin) return false;
    const auto pack = FindStart(data, 0, kPackStart);
    if (!pack || !zrt::RangeFits(*pack, kPackFixed, data.size())) return false;
    const std::size_t packSize = kPackFixed + (data[*pack + 13] & 0x07u);
    if (!zrt::RangeFits(*pack, packSize, data.size())) return false;
    if (packSize == kPackWithValue) out.packValue = zrt::LoadU32Be(&data[*pack + kPackValueAt]);

    const auto map = FindStart(data, *pack + packSize, kStreamMap);
    if (!map || !ReadMapTime(data, *map, out)) return false;

    const auto video =
        FindStart(data, *map, [](std::uint8_t c) { return c >= kVideoFirst && c <= kVideoLast; });
    if (!video || !zrt::RangeFits(*video, kVideoHeader, data.size())) return false;
    const std::uint8_t* packet = &data[*video];
    out.videoStream = packet[3] & 0x0Fu;
    if (packet[7] & kTimeStampFlags) out.timeStampMs = TimeStampMs(packet);
    return true;
}

bool GetPsStreamTimeInfo(const std::uint8_t* data, std::uint32_t length, PsTimeInfo* out) {
    if (!data || !out || length < kPsTimeScanMin) return false;
    return ParsePsTimeInfo({data, length}, *out);
}
