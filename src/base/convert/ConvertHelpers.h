// Shared field conversions of device records: fractions as thousandths, points, rectangles,
// device time texts, small coordinate blocks and word lists. Plain functions over the caller's
// buffers: no allocation, no lock, no state; the only shared thing touched is the calling
// thread's last error. Wire buffers are as long as the element they hold.
#pragma once

#include <Thousandths.h>
#include <zentnetsdk/ZentNetSDKVca.h>

#include <cstdint>

constexpr std::uint32_t kPointWireSize = 4;
constexpr std::uint32_t kRectWireSize = 8;
constexpr std::uint32_t kPtzBlockSize = 8;
constexpr std::uint32_t kPlateSubRecordSize = 12;
constexpr std::uint32_t kDevTimeTextMax = 32;
// The end mark of a host word list.
constexpr std::uint32_t kU32ListEnd = 0xFFFFFFFFu;

// A user-defined bit rate (bit 31 set) as it is sent: bit 31 kept, the low 31 bits held to
// 32768..8388608. Any other rate passes unchanged.
constexpr std::uint32_t kCustomBitRate = 0x80000000u;
constexpr std::uint32_t kCustomBitRateMin = 0x8000;
constexpr std::uint32_t kCustomBitRateMax = 0x800000;
constexpr std::uint32_t ClampCustomBitRate(std::uint32_t rate) {
    if ((rate & kCustomBitRate) == 0) return rate;
    const std::uint32_t low = rate & ~kCustomBitRate;
    return kCustomBitRate | (low < kCustomBitRateMin   ? kCustomBitRateMin
                             : low > kCustomBitRateMax ? kCustomBitRateMax
                                                       : low);
}

// value × 1000, half rounded up on the fourth decimal, big-endian (the u16 form keeps the low
// 16 bits). NaN gives 0; values beyond the word are held at its limits.
void ConvertFloatToU16X1000(std::uint8_t* out, float value);
void ConvertFloatToU32X1000(std::uint8_t* out, float value);

void ConvertPointX1000(std::uint8_t* net, DUZ_AZU_VCA_POINT* host, int direction);
// 1, or 0 with last error 17 when writing a width or height outside 0..65.535 (the wire is then
// left as it was).
int ConvertRectX1000(std::uint8_t* net, DUZ_AZU_VCA_RECT* host, int direction);
// The same as a field of a map (FieldMap::Converted): 0, or 1 for a rectangle the device cannot
// hold, which fails the map.
int ConvertRectX1000Field(std::uint8_t* net, DUZ_AZU_VCA_RECT* host, int direction);
// Normalises a device time text of `length` bytes in place to 17 digits
// (YYYYMMDDhhmmssmmm). 0, or -1 with last error 17 (no text, or longer than 32).
int ConvertDevTimeString(char* text, std::uint32_t length);

// Four u16 numbers, big-endian on the device side and host order on the other. 0.
int ConvertPtzCoordinates(std::uint8_t* net, std::uint16_t* host, int direction);

// 12 bytes: u16 at 0 and at 8 converted, the rest copied.
struct PlateSubRecord {
    std::uint16_t wValue0;
    std::uint8_t byValue2[6];
    std::uint16_t wValue8;
    std::uint8_t byValue10[2];
};
static_assert(sizeof(PlateSubRecord) == kPlateSubRecordSize);
int ConvertPlateSubRecord(std::uint8_t* net, PlateSubRecord* host, int direction);

// Device to host converts exactly `count` big-endian words. Host to device converts until the
// end mark or `count` words and stores how many in *outCount (when given). 0, or -1 with last
// error 17 when either array is missing.
int ConvertU32Array(std::uint8_t* net, std::uint32_t* host, std::uint32_t count, int direction,
                    std::uint32_t* outCount);
