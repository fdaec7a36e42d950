// The devices a recorder takes channels from, and the table that binds them to its channels.
// Addresses go in number form, last part first; ports in network order.
#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtSystem.h>

#include <cstdio>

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

}  // namespace

constexpr FieldMapping<DUZ_AZU_CMD1048_CFG> kCmd1048Map{"cfg-4201", 4744, kLengthWord, MapCmd1048};
constexpr FieldMapping<DUZ_AZU_CMD1060_CFG> kCmd1060Map{"cfg-4216", 6792, kLengthWord, MapCmd1060};

namespace {

// A reply of the wrong length is named on the debugger output before the map refuses it.
int Convert4216(const ConfigCall& call) {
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

// Version 3.1 of 2009-07-30.
constexpr std::uint32_t kVersionConvertedChannels = 0x030125DE;
bool ConvertedChannels(const UserView& user) {
    return user.deviceVersion >= kVersionConvertedChannels;
}

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD1048_CFG, kCmd1048Map>(1048, 0x110150, {.conversionId = 4201}),
    Pair<DUZ_AZU_CMD1060_CFG, kCmd1060Map, Convert4216>(1060, 0x110152,
                                                        {.gate = ConvertedChannels, .conversionId = 4216}),
};

}  // namespace

std::span<const ConfigRow> ChannelSourceRows() {
    return kRows;
}
