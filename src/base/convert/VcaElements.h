// The recurring video-content-analysis elements between device records and host structures,
// as field maps that records nest at their offsets (FieldMap::Record, FieldMap::Records).
// Fractions travel as big-endian thousandths; a point is kPointWireSize bytes and a rectangle
// kRectWireSize (ConvertHelpers.h).
#pragma once

#include "ConvertHelpers.h"

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKVca.h>

#include <cstdint>
#include <span>

constexpr std::uint32_t kVcaLineWireSize = 8;
constexpr std::uint32_t kVcaPolygonWireSize = 44;
constexpr std::uint32_t kVcaPolygon20WireSize = 84;
constexpr std::uint32_t kVcaRegionWireSize = 88;
constexpr std::uint32_t kVcaRectPairWireSize = 20;
constexpr std::uint32_t kVcaMask96WireSize = 16;
constexpr std::uint32_t kCalibrationItemWireSize = 16;
constexpr std::uint32_t kVcaDevInfoWireSize = 28;
constexpr std::uint32_t kByteTripleSize = 16;
constexpr std::uint32_t kVcaChanAddrInfoWireSize = 100;
constexpr std::uint32_t kVcaDevAddrInfoWireSize = 148;
constexpr std::uint32_t kVcaDevChanInfoWireSize = 252;

// Two u16 thousandths.
void MapVcaPoint(FieldMap& wire, DUZ_AZU_VCA_POINT& host);
// Four u16 thousandths; going out, a width or height outside 0..65.535 fails the map and the
// rectangle is not written.
void MapVcaRect(FieldMap& wire, DUZ_AZU_VCA_RECT& host);
void MapVcaLine(FieldMap& wire, DUZ_AZU_VCA_LINE& host);
// The count is carried unchanged; every point slot travels whatever it says.
void MapVcaPolygon(FieldMap& wire, DUZ_AZU_VCA_POLYGON& host);
void MapVcaPolygon20(FieldMap& wire, DUZ_AZU_VCA_POLYGON20& host);
// The type byte, then the shape it selects: the polygon for DUZ_AZU_VCA_REGION_POLYGON, else
// the rectangle.
void MapVcaRegion(FieldMap& wire, DUZ_AZU_VCA_REGION& host);
void MapVcaRectPair(FieldMap& wire, DUZ_AZU_VCA_RECT_PAIR& host);
// The word, then the 96 flags as bits (FieldMap::FlagBits).
void MapVcaMask96(FieldMap& wire, DUZ_AZU_VCA_MASK96& host);
void MapCalibrationItem(FieldMap& wire, DUZ_AZU_VCA_CALIBRATION_ITEM& host);
// The IPv4 word (first part first, or last part first as a number held little-endian), then the
// 16 raw IPv6 bytes.
void MapIpAddr(FieldMap& wire, DUZ_AZU_IPADDR& host);
void MapIpAddrLastPartFirst(FieldMap& wire, DUZ_AZU_IPADDR& host);
// The address pair with its IPv4 word last part first, the port and two bytes.
void MapVcaDevInfo(FieldMap& wire, DUZ_AZU_VCA_DEV_INFO& host);
// The analysed channel: a byte, its address pair (IPv4 word last part first) at 4, a u16 at 28
// and a byte at 30.
void ConvertVcaChanAddrInfo(FieldMap& wire, DUZ_AZU_VCA_CHAN_ADDR_INFO& host);
// Its device: the device facts of MapVcaDevInfo, a byte at 28, 32 bytes at 100, 12 at 132 and a
// byte at 144.
void ConvertVcaDevAddrInfo(FieldMap& wire, DUZ_AZU_VCA_DEV_ADDR_INFO& host);
// The device-channel record behind its length word (which its mapping, or WithLength where it
// is nested, writes): the channel at 4 and the device at 104.
void ConvertVcaDevChanInfo(FieldMap& wire, DUZ_AZU_VCA_DEV_CHAN_INFO& host);
// The record whole: its length word is written (the device size going out, dwSize coming in)
// and never checked; the target is zeroed.
inline constexpr FieldMapping<DUZ_AZU_VCA_DEV_CHAN_INFO> kVcaDevChanInfoMap{"vca-dev-chan-info",
                                                                            kVcaDevChanInfoWireSize,
                                                                            kLengthWord,
                                                                            ConvertVcaDevChanInfo,
                                                                            kAnySize,
                                                                            nullptr,
                                                                            kAnySize};

// A nested record with its own length word: the device size going out, the SDK size coming in,
// checked neither way.
template <typename H, std::uint32_t WireSize, void (*Map)(FieldMap&, H&)>
void WithLength(FieldMap& wire, H& host) {
    wire.ConstantOnWire(0, WireSize);
    wire.ConstantOnHost(host.dwSize, sizeof host);
    Map(wire, host);
}

// Runs an element map over its device bytes, one way each. False when the map fails.
template <typename H>
bool ElementToWire(void (*map)(FieldMap&, H&), std::span<std::uint8_t> net, const H& host) {
    FieldMap wire(FieldMap::Direction::ToWire, net, &host);
    // Going out, a map only reads the host.
    map(wire, const_cast<H&>(host));
    return wire.Ok();
}
template <typename H>
bool ElementToHost(void (*map)(FieldMap&, H&), std::span<const std::uint8_t> net, H& host) {
    // The ToHost direction never writes the device bytes.
    FieldMap wire(FieldMap::Direction::ToHost,
                  std::span<std::uint8_t>(const_cast<std::uint8_t*>(net.data()), net.size()), &host);
    map(wire, host);
    return wire.Ok();
}
