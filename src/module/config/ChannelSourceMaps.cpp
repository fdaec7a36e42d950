// The devices a recorder takes channels from, and the table that binds them to its channels.
// Addresses go in number form, last part first; ports in network order.
#include "ConfigLookup.h"
#include "Fallbacks.h"

#include <VcaElements.h>

#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtSystem.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

void MapCmd1048Device(FieldMap& wire, DUZ_AZU_CMD1048_DEVICE& host) {
    wire.Number(0, host.dwValue0);
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(36, host.byBytes36);
    wire.Ipv4Text(52, host.sIpV4, kLastFirst);
    wire.Ipv6Text(56, host.sIpV6);
    wire.Number(76, host.wPort);
    wire.Number(78, host.byValue198);
    wire.Bytes(79, host.byBytes199);
}
void MapCmd1048(FieldMap& wire, DUZ_AZU_CMD1048_CFG& host) {
    wire.Records(4, 112, host.struDevice, MapCmd1048Device);
    wire.FlagBits(3588, host.byFlags);
    wire.Bytes(3592, host.byChannels);
}

void MapCmd1060Device(FieldMap& wire, DUZ_AZU_CMD1060_DEVICE& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(36, host.byBytes36);
    wire.Bytes(52, host.byBytes52);
    wire.AddressPair(116, host.struAddress, kLastFirst);
    wire.Number(140, host.wPort);
    wire.Number(142, host.byValue262);
    wire.Bytes(143, host.byBytes263);
    wire.OnRoad(FieldMap::Road::Get, [&] { wire.Number(172, host.wValue292); });
    wire.Number(175, host.byValue295);
}
// A channel converted without a user: byte 3 goes out but is not read back.
void MapCmd1060Channel(FieldMap& wire, DUZ_AZU_CMD1060_CHANNEL& host) {
    wire.Bytes(0, host.byBytes0);
    wire.OnRoad(FieldMap::Road::Set, [&] { wire.Number(3, host.byValue3); });
    wire.Bytes(4, host.byBytes4);
}
void MapCmd1060(FieldMap& wire, DUZ_AZU_CMD1060_CFG& host) {
    wire.Records(4, 176, host.struDevice, MapCmd1060Device);
    wire.FlagBits(5636, host.byFlags);
    wire.Records(5640, 36, host.struChannel, MapCmd1060Channel);
}

// The stream sources of 1062: numbers in network order, addresses with IPv4 first part first.
constexpr auto kFirstFirst = FieldMap::Ipv4Order::FirstPartFirst;

// A kind-0 source carries a channel entry; its byte 3 comes back from the device only for a
// device that reports more than 255 digital channels.
void MapSourceChannelWithByte3(FieldMap& wire, DUZ_AZU_CMD1062_SOURCE& host) {
    wire.Bytes(4, host.uBody.struChannel.byBytes0);
    wire.Number(7, host.uBody.struChannel.byValue3);
    wire.Bytes(8, host.uBody.struChannel.byBytes4);
}
// Every other kind: one member of the body union behind the 4-byte head, with its own map.
using SourceBody = decltype(DUZ_AZU_CMD1062_SOURCE::uBody);
template <auto Member, auto Map>
void MapSourceBody(FieldMap& wire, DUZ_AZU_CMD1062_SOURCE& host) {
    wire.Record(4, host.uBody.*Member, Map);
}
void MapBody2(FieldMap& wire, DUZ_AZU_CMD1062_BODY2& host) {
    wire.Number(0, host.byValue0);
    wire.AddressPair(4, host.struAddress, kFirstFirst);
    wire.Number(28, host.wValue148);
    wire.Number(30, host.wValue150);
    wire.Bytes(32, host.byBytes152);
    wire.Number(64, host.wValue184);
    wire.Bytes(70, host.byBytes190);
    wire.Bytes(118, host.byBytes238);
    wire.Bytes(150, host.byBytes270);
    wire.Number(166, host.byValue286);
}
void MapBody3(FieldMap& wire, DUZ_AZU_CMD1062_BODY3& host) {
    wire.Number(0, host.byValue0);
    wire.AddressPair(4, host.struAddress4, kFirstFirst);
    wire.Number(28, host.wValue148);
    wire.Number(30, host.byValue150);
    wire.AddressPair(32, host.struAddress152, kFirstFirst);
    wire.Number(56, host.wValue296);
    wire.Bytes(60, host.byBytes300);
    wire.Number(92, host.wValue332);
    wire.Number(94, host.wValue334);
    wire.Bytes(96, host.byBytes336);
    wire.Bytes(144, host.byBytes384);
    wire.Bytes(176, host.byBytes416);
    wire.Number(192, host.wValue432);
    wire.Number(196, host.byValue436);
    wire.Number(198, host.byValue438);
    wire.Number(199, host.byValue439);
}
void MapBody4(FieldMap& wire, DUZ_AZU_CMD1062_BODY4& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(1, host.byBytes1);
    wire.Number(241, host.byValue241);
    wire.Number(242, host.wValue242);
    wire.Number(244, host.byValue244);
}
void MapBody5(FieldMap& wire, DUZ_AZU_CMD1062_BODY5& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(4, host.byBytes4);
    wire.Number(68, host.wValue68);
    wire.Number(70, host.wValue70);
    wire.Bytes(72, host.byBytes72);
    wire.Number(104, host.wValue104);
    wire.Bytes(108, host.byBytes108);
    wire.Bytes(156, host.byBytes156);
    wire.Bytes(188, host.byBytes188);
    wire.Number(204, host.byValue204);
}
void MapBody6(FieldMap& wire, DUZ_AZU_CMD1062_BODY6& host) {
    wire.Number(0, host.byValue0);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
    wire.Number(9, host.byValue9);
    wire.Number(10, host.byValue10);
}

template <bool TakeByte3>
void MapCmd1062Source(FieldMap& wire, DUZ_AZU_CMD1062_SOURCE& host) {
    static constexpr FieldMap::Branch<DUZ_AZU_CMD1062_SOURCE> kBodies[] = {
        {0,
         TakeByte3 ? MapSourceChannelWithByte3 : MapSourceBody<&SourceBody::struChannel, MapCmd1060Channel>},
        {1,
         MapSourceBody<&SourceBody::struDevChan, WithLength<DUZ_AZU_VCA_DEV_CHAN_INFO,
                                                            kVcaDevChanInfoWireSize, ConvertVcaDevChanInfo>>},
        {2, MapSourceBody<&SourceBody::struBody2, MapBody2>},
        {3, MapSourceBody<&SourceBody::struBody3, MapBody3>},
        {4, MapSourceBody<&SourceBody::struBody4, MapBody4>},
        {5, MapSourceBody<&SourceBody::struBody5, MapBody5>},
        {6, MapSourceBody<&SourceBody::struBody6, MapBody6>},
    };
    wire.Union(0, host.byKind, host, kBodies);
}

template <bool TakeByte3>
void MapCmd1062(FieldMap& wire, DUZ_AZU_CMD1062_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.dwValue16);
    wire.FlagBits(20, host.byFlags);
    wire.Records(28, 176, host.struDevice, MapCmd1060Device);
    wire.Records(11292, 256, host.struSource, MapCmd1062Source<TakeByte3>);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_CMD1048_CFG> kCmd1048Map{"cfg-4201", 4744, kLengthWord, MapCmd1048};
constexpr FieldMapping<DUZ_AZU_CMD1060_CFG> kCmd1060Map{"cfg-4216", 6792, kLengthWord, MapCmd1060};
// 4221 checks no dwSize going out and zeroes nothing coming in.
constexpr FieldMapping<DUZ_AZU_CMD1062_CFG> kCmd1062Map{"cfg-4221", 27696,   kLengthWord, MapCmd1062<false>,
                                                        kExactSize, nullptr, kAnySize,    kZeroNothing};
constexpr FieldMapping<DUZ_AZU_CMD1062_CFG> kCmd1062WithByte3Map{
    "cfg-4221-byte3", 27696, kLengthWord, MapCmd1062<true>, kExactSize, nullptr, kAnySize, kZeroNothing};

namespace {

// A reply of the wrong length is named on the debugger output before the map refuses it.
// Version 3.1 of 2009-07-30, the first with converted channel entries.
constexpr std::uint32_t kVersionConvertedChannels = 0x030125DE;
bool ConvertedChannels(const UserView& user) {
    return user.deviceVersion >= kVersionConvertedChannels;
}

// The converter serves the devices of the converted entries only: for any other, and a call
// without a user, nothing converts (23).
int Convert4216(const ConfigCall& call) {
    if (call.user == nullptr || !ConvertedChannels(*call.user)) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    if (call.direction == kDirectionGet && call.device.size() >= 4) {
        const std::uint32_t length = zrt::LoadU32Be(call.device.data());
        if (length != kCmd1060Map.wireSize) {
            char line[80];
            std::snprintf(line, sizeof line, "dev size%d, local size %d, size %d", static_cast<int>(length),
                          static_cast<int>(zrt::LoadU32Le(call.device.data())),
                          static_cast<int>(kCmd1060Map.wireSize));
            ZRT_OutputDebugString(line);
        }
    }
    return ConvertByMap<DUZ_AZU_CMD1060_CFG, kCmd1060Map>(call);
}

// A device of more than 255 digital channels (device-information word 108) numbers its
// channel entries in byte 3 too.
constexpr std::uint32_t kChannelsByByte3 = 255;
int Convert4221(const ConfigCall& call) {
    const bool byte3 = call.user != nullptr &&
                       zrt::LoadU16Le(call.user->device.bytes.data() + kDevInfoWord108) > kChannelsByByte3;
    if (byte3) return ConvertByMap<DUZ_AZU_CMD1062_CFG, kCmd1062WithByte3Map>(call);
    return ConvertByMap<DUZ_AZU_CMD1062_CFG, kCmd1062Map>(call);
}

// Version 3.1 of 2009-07-30.
// The device types that know 1062, and the capability bit of the others that do.
constexpr std::uint16_t kSourceDeviceTypes[] = {110, 111, 114, 115, 179, 199, 200, 201, 202, 203, 2301};
constexpr std::size_t kDevInfoDeviceType = 94;  // u16
constexpr std::size_t kDevInfoSourceFlags = 57;
constexpr std::uint8_t kSourceFlag = 0x80;
bool StreamSources(const UserView& user) {
    const std::uint16_t type = zrt::LoadU16Le(user.device.bytes.data() + kDevInfoDeviceType);
    return (user.device.bytes[kDevInfoSourceFlags] & kSourceFlag) != 0 ||
           std::find(std::begin(kSourceDeviceTypes), std::end(kSourceDeviceTypes), type) !=
               std::end(kSourceDeviceTypes);
}

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD1048_CFG, kCmd1048Map>(1048, 0x110150),
    Pair<DUZ_AZU_CMD1060_CFG, kCmd1060Map, Convert4216>(1060, 0x110152,
                                                        {.variants = {Older<ConvertedChannels>(kOlder1060)}}),
    Pair<DUZ_AZU_CMD1062_CFG, kCmd1062Map, Convert4221>(
        1062, 0x110154, {.flags = kRowChannel, .variants = {Older<StreamSources>(kOlder1062)}}),
};

}  // namespace

std::span<const ConfigRow> ChannelSourceRows() {
    return kRows;
}
