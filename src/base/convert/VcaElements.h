// The recurring video-content-analysis elements between device records and host structures.
// Each takes (device buffer, host structure, direction). Unless stated, an element converter
// checks no size, zeroes nothing and cannot fail: the enclosing record supplies zeroed buffers.
#pragma once

#include <zentnetsdk/ZentNetSDKVca.h>

#include <cstdint>

constexpr std::uint32_t kVcaLineWireSize = 8;
constexpr std::uint32_t kVcaPolygonWireSize = 44;
constexpr std::uint32_t kVcaPolygon20WireSize = 84;
constexpr std::uint32_t kVcaRegionWireSize = 88;
constexpr std::uint32_t kVcaRectPairWireSize = 20;
constexpr std::uint32_t kVcaMask96WireSize = 16;
constexpr std::uint32_t kCalibrationItemWireSize = 16;
constexpr std::uint32_t kVcaDevInfoWireSize = 28;
constexpr std::uint32_t kByteTripleSize = 16;

void ConvertVcaLine(std::uint8_t* net, DUZ_AZU_VCA_LINE* host, int direction);
// The names some records use for the same line conversion.
inline void ConvertVcaLine2(std::uint8_t* net, DUZ_AZU_VCA_LINE* host, int direction) {
    ConvertVcaLine(net, host, direction);
}
inline void ConvertVcaLine3(std::uint8_t* net, DUZ_AZU_VCA_LINE* host, int direction) {
    ConvertVcaLine(net, host, direction);
}
// The count is carried unchanged; every point slot is converted whatever it says.
void ConvertVcaPolygon(std::uint8_t* net, DUZ_AZU_VCA_POLYGON* host, int direction);
void ConvertVcaPolygon20(std::uint8_t* net, DUZ_AZU_VCA_POLYGON20* host, int direction);
// The type byte is copied first; both directions then choose the shape by the host's copy.
void ConvertVcaRegion(std::uint8_t* net, DUZ_AZU_VCA_REGION* host, int direction);
// 0, or -1 when either rectangle is refused (the two leading bytes are copied by then).
int ConvertVcaRectPair(std::uint8_t* net, DUZ_AZU_VCA_RECT_PAIR* host, int direction);
void ConvertVcaMask96(std::uint8_t* net, DUZ_AZU_VCA_MASK96* host, int direction);
void ConvertCalibrationItem(std::uint8_t* net, DUZ_AZU_VCA_CALIBRATION_ITEM* host, int direction);
// The address pair holds its IPv4 word last part first.
void ConvertVcaDevInfo(std::uint8_t* net, DUZ_AZU_VCA_DEV_INFO* host, int direction);
// Zeroes the 16 target bytes and copies bytes 0-2.
void ConvertByteTriple(std::uint8_t* net, std::uint8_t* host, int direction);

// Bit sets: host flag i is bit (i mod 8) of wire byte i / 8, least significant first. Any
// non-zero flag sets its own bit only; reading back writes 0 or 1.
void PackFlagBits(std::uint8_t* net, const std::uint8_t* flags, std::uint32_t count);
void UnpackFlagBits(const std::uint8_t* net, std::uint8_t* flags, std::uint32_t count);
