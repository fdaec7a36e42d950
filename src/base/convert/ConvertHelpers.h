// Shared values of device records: fractions as thousandths, the wire sizes of points and
// rectangles (mapped by VcaElements.h), device time texts and custom bit rates. Plain functions
// over the caller's buffers: no allocation, no lock, no state; the only shared thing touched is
// the calling thread's last error.
#pragma once

#include <Thousandths.h>
#include <zentnetsdk/ZentNetSDKVca.h>

#include <cstdint>

constexpr std::uint32_t kPointWireSize = 4;
constexpr std::uint32_t kRectWireSize = 8;
constexpr std::uint32_t kDevTimeTextMax = 32;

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

// Normalises a device time text of `length` bytes in place to 17 digits
// (YYYYMMDDhhmmssmmm). 0, or -1 with last error 17 (no text, or longer than 32).
int ConvertDevTimeString(char* text, std::uint32_t length);
