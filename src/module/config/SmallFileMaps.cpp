// Small configuration files: two network configurations side by side with their tail, a record
// of flag masks, the per-item records of 5040/5041, and the short records of 1134, 6168 and
// 6170.
#include "SmallFileMaps.h"
#include "ConfigLookup.h"
#include "CountedRecords.h"
#include "NetworkMaps.h"

#include <zentnetsdk/ZentNetSDKConfigIpc.h>
#include <zrt/ZrtBytes.h>

namespace {

// The embedded network configuration: its own length word on the device, its own dwSize here.
constexpr std::uint32_t kNetWireSize = 492;
constexpr std::uint32_t kNetHostSize = sizeof(DUZ_AZU_CMD1000_CFG);
constexpr std::uint32_t kNetAt[] = {4, 496};

void MapNet(FieldMap& wire, DUZ_AZU_CMD1000_CFG& host) {
    wire.ConstantOnWire(0, kNetWireSize);
    wire.ConstantOnHost(host.dwSize, kNetHostSize);
    kCmd1000Map.map(wire, host);
}
void Map1110(FieldMap& wire, DUZ_AZU_CMD1110_CFG& host) {
    wire.Record(kNetAt[0], host.struNet[0], MapNet);
    wire.Record(kNetAt[1], host.struNet[1], MapNet);
    wire.Number(988, host.byValue3916);
    wire.Bytes(989, host.byBytes3917);
    wire.Bytes(1049, host.byBytes3977);
    wire.Number(1051, host.byValue3979);
}

void Map1130Group(FieldMap& wire, DUZ_AZU_CMD1130_GROUP& host) {
    wire.Number(0, host.dwValue0);
    wire.FlagBits(4, host.byFlags4);
}
void Map1130(FieldMap& wire, DUZ_AZU_CMD1130_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Bytes(5, host.byBytes5);
    wire.Number(7, host.byValue7);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.dwValue16);
    wire.FlagBits(20, host.byFlags20);
    wire.Bytes(40, host.byBytes120);
    wire.Bytes(264, host.byBytes344);
    wire.Number(296, host.byValue376);
    wire.Bytes(297, host.byBytes377);
    wire.Number(299, host.byValue379);
    wire.Number(300, host.dwValue380);
    wire.FlagBits(304, host.byFlags384);
    wire.Bytes(324, host.byBytes484);
    wire.Bytes(548, host.byBytes708);
    wire.Records(580, 24, host.struGroup, Map1130Group);
    wire.OnRoad(FieldMap::Road::Get, [&] { wire.Bytes(964, host.byBytes2404); });
}

// The words of an item travel in network order, the rest as it stands.
void Map5040(FieldMap& wire, DUZ_AZU_CMD5040_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Numbers(232, host.dwValues232);
    wire.Bytes(500, host.byBytes500);
    wire.Numbers(564, host.dwValues564);
    wire.Bytes(828, host.byBytes828);
}

void Map1134(FieldMap& wire, DUZ_AZU_CMD1134_CFG& host) {
    wire.Numbers(4, host.wValues4);
    wire.Bytes(12, host.byBytes12);
    wire.Number(16, host.wValue16);
    wire.Number(18, host.wValue18);
    wire.Number(20, host.byValue20);
}

void Map6168(FieldMap& wire, DUZ_AZU_CMD6168_CFG& host) {
    wire.Number(4, host.byValue4);
}

constexpr FieldMapping<DUZ_AZU_CMD1110_CFG> k1110Map{"cfg-405", 1052, kLengthWord, Map1110};
constexpr FieldMapping<DUZ_AZU_CMD1130_CFG> k1130Map{"cfg-406", 996, kLengthWord, Map1130};
// A device item may be longer at a version above 0; this SDK sends and reads version 0.
constexpr FieldMapping<DUZ_AZU_CMD5040_CFG> k5040Map{"cfg-5040", 1468, kVersionHead, Map5040,
                                                     kExactAtVersionZero};
constexpr FieldMapping<DUZ_AZU_CMD1134_CFG> k1134Map{"cfg-4256", 48,      kLengthWord, Map1134,
                                                     kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_CMD6168_CFG> k6168Map{"cfg-6168", 132, kVersionHead, Map6168, kExactU16Size};

}  // namespace

int ConvertCfg6168Item(const ConfigCall& call) {
    return ConvertByMap<DUZ_AZU_CMD6168_CFG, k6168Map, DUZ_AZU_ERR_PARAMETER>(call);
}

namespace {

// 6170/6171 keep a record of the same form as 6168/6169.
int ConvertCfg6170(const ConfigCall& call) {
    return ConvertCfg6168Item(call);
}

// Each embedded configuration checks its own length word.
int ConvertCfg405(const ConfigCall& call) {
    if (call.direction == kDirectionGet && call.device.size() >= k1110Map.wireSize)
        for (const std::uint32_t at : kNetAt)
            if (zrt::LoadU32Be(call.device.data() + at) != kNetWireSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    return ConvertByMap<DUZ_AZU_CMD1110_CFG, k1110Map>(call);
}

// The items one by one; a device item shorter than its record stops the run at that item.
int ConvertCfg5040(const ConfigCall& call) {
    const bool toDevice = call.direction == kDirectionSet;
    std::uint64_t n = 0;
    if (!RecordsOf(CountRule::ZeroOne, call.itemCount, n) || n > kMaxItems ||
        !HoldsRecords(k5040Map, n, call.device, call.sdk))
        return Fail(toDevice ? DUZ_AZU_ERR_PARAMETER : DUZ_AZU_ERR_VERSION, -1);
    for (std::uint64_t i = 0; i < n; ++i) {
        auto device = call.device.subspan(static_cast<std::size_t>(i * k5040Map.wireSize), k5040Map.wireSize);
        auto sdk = call.sdk.subspan(static_cast<std::size_t>(i * sizeof(DUZ_AZU_CMD5040_CFG)),
                                    sizeof(DUZ_AZU_CMD5040_CFG));
        if (!toDevice && zrt::LoadU16Be(device.data()) < k5040Map.wireSize)
            return Fail(DUZ_AZU_ERR_VERSION, -1);
        if (ConvertRecord(k5040Map, device, sdk, toDevice, DUZ_AZU_ERR_PARAMETER) != 0) return -1;
    }
    return 0;
}

constexpr std::uint32_t kGroupExCondSize = 76;

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD1110_CFG, k1110Map, ConvertCfg405>(1110, 0x1111E0),
    Pair<DUZ_AZU_CMD1130_CFG, k1130Map>(1130, 0x1111E2),
    Pair<DUZ_AZU_CMD1134_CFG, k1134Map>(1134, 0x111121),
    Pair<DUZ_AZU_CMD6168_CFG, k6168Map, ConvertCfg6168Item>(6168, 0x11628D),
    Pair<DUZ_AZU_CMD6168_CFG, k6168Map, ConvertCfg6170>(6170, 0x116288),
};

// The set is 5040, the get 5041; each item is named by a channel-group condition.
constexpr ConfigRow kItemRows[] = {
    Row<DUZ_AZU_CMD5040_CFG, k5040Map, ConvertCfg5040>(RowUse::Set, 5040, 0x116312,
                                                       {.items = {.condItemSize = kGroupExCondSize}}),
    Row<DUZ_AZU_CMD5040_CFG, k5040Map, ConvertCfg5040>(RowUse::Get, 5041, 0x116311,
                                                       {.items = {.condItemSize = kGroupExCondSize}}),
};

}  // namespace

std::span<const ConfigRow> SmallFileRows() {
    return kRows;
}

std::span<const ConfigRow> Item5040Rows() {
    return kItemRows;
}
