// Fixed-layout device parameters: records that differ from their device forms only in byte
// order, packed flags, address forms, exchanged codes and dropped bytes.
#include "ConfigLookup.h"
#include "Fallbacks.h"
#include "ModeCodes.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

#include <iterator>
#include <type_traits>

namespace {

using Order = FieldMap::Ipv4Order;

// A device's zero reads as 123.
constexpr FieldMap::CodeTable kZeroIs123{.toWire = {}, .toHost = FieldMap::Swap(0, 123)};

void MapCmd100(FieldMap& wire, DUZ_AZU_CMD100_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.dwValue36);
    wire.Number(40, host.dwValue40);
    wire.Bytes(44, host.byBytes44);
    wire.Numbers(92, host.dwValues92);
    wire.Bytes(116, host.byBytes116);
}

// The event records of 106, 204 and 1040: one layout that grows; Mode7 names the record whose
// mode byte keeps bit 7.
template <typename Record, bool Mode7>
void MapEventRecord(FieldMap& wire, Record& host) {
    wire.CodeMap(0, host.byMode, Mode7 ? kMode7 : kMode);
    wire.Bytes(1, host.byBytes1);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    if constexpr (requires { host.wValue12; }) {
        wire.Number(12, host.wValue12);
        wire.Bytes(14, host.byBytes14);
    }
    if constexpr (requires { host.wValue26; }) wire.Number(26, host.wValue26);
}

template <typename Host, std::uint32_t Stride, std::size_t Mode7Record>
void MapEvents(FieldMap& wire, Host& host) {
    using Record = std::remove_reference_t<decltype(host.struRecord[0])>;
    for (std::size_t k = 0; k < std::size(host.struRecord); ++k) {
        const auto at = static_cast<std::uint32_t>(4 + Stride * k);
        wire.Record(at, host.struRecord[k],
                    k == Mode7Record ? MapEventRecord<Record, true> : MapEventRecord<Record, false>);
    }
}
constexpr std::size_t kNoMode7 = 99;

void MapDay(FieldMap& wire, DUZ_AZU_CMD108_DAY& host) {
    wire.Number(0, host.wValue0);
    wire.CodeMap(2, host.byKind2, kKind);
}
void MapSegment(FieldMap& wire, DUZ_AZU_CMD108_SEGMENT& host) {
    wire.Bytes(0, host.byBytes0);
    wire.CodeMap(4, host.byKind4, kKind);
    wire.Number(6, host.byValue6);
    wire.Number(7, host.byValue7);
}
void MapCmd108(FieldMap& wire, DUZ_AZU_CMD108_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Records(8, 4, host.struDay, MapDay);
    for (std::uint32_t d = 0; d < 7; ++d) wire.Records(36 + 32 * d, 8, host.struSegment[d], MapSegment);
    wire.Number(260, host.dwValue260);
    wire.Number(264, host.dwValue264);
}

// 110: the first flag array is a mask from the version below, its first 16 bytes as they stand
// on older devices.
template <bool Packed>
void MapCmd110(FieldMap& wire, DUZ_AZU_CMD110_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(12, host.wValue12);
    wire.Number(14, host.wValue14);
    if constexpr (Packed)
        wire.FlagBits(16, host.byFlags16);
    else
        wire.BytesPart(16, host.byFlags16, 16);
    wire.Bytes(32, host.byBytes144);
    wire.Bytes(48, host.byBytes272);
}

void MapCmd1042(FieldMap& wire, DUZ_AZU_CMD1042_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(12, host.wValue12);
    wire.Number(14, host.wValue14);
    wire.FlagBits(16, host.byFlags16);
    wire.FlagBits(48, host.byFlags272);
    wire.FlagBits(80, host.byFlags528);
}

void MapCmd130Entry(FieldMap& wire, DUZ_AZU_CMD130_ENTRY& host) {
    wire.Numbers(0, host.wValues0);
    wire.Bytes(8, host.byBytes8);
}
// 130 and 238: four or eight entries.
template <typename Host>
void MapCmd130(FieldMap& wire, Host& host) {
    wire.Records(4, 52, host.struEntry, MapCmd130Entry);
}

// 140 and 1032: four or sixteen words, then as many 16-byte blocks.
template <typename Host, auto Blocks>
void MapWordsAndBlocks(FieldMap& wire, Host& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Numbers(12, host.dwValues12);
    static_assert(std::extent_v<decltype(Host::dwValues12)> ==
                  std::extent_v<std::remove_reference_t<decltype(host.*Blocks)>>);
    const auto at = static_cast<std::uint32_t>(12 + sizeof host.dwValues12);
    for (std::uint32_t k = 0; k < std::size(host.*Blocks); ++k) wire.Bytes(at + 16 * k, (host.*Blocks)[k]);
}

void MapCmd222(FieldMap& wire, DUZ_AZU_CMD222_CFG& host) {
    wire.Ipv4Text(4, host.sIpV4, Order::LastPartFirst);
    wire.Bytes(8, host.byBytes20);
    wire.Number(72, host.wValue84);
    wire.Bytes(74, host.byBytes86);
    wire.CodeMap(78, host.wValue90, kZeroIs123);
    wire.Bytes(80, host.byBytes92);
}

// 224, 226 and 228 carry dwSize as it stands, in host order, with the bytes behind it.
void MapCmd224(FieldMap& wire, DUZ_AZU_CMD224_CFG& host) {
    wire.NumberLe(0, host.dwSize);
    wire.Bytes(4, host.byBytes4);
    wire.Number(64, host.wValue64);
    wire.Number(66, host.byValue66);
    wire.Number(67, host.byValue67);
    wire.Number(68, host.byValue68);
    wire.CodeMap(70, host.wValue70, kZeroIs123);
    wire.Number(78, host.byValue78);
    wire.Number(79, host.byValue79);
}
template <typename Host>
void MapRawSized(FieldMap& wire, Host& host) {
    wire.NumberLe(0, host.dwSize);
    wire.Bytes(4, host.byBytes4);
}

void MapCmd230Record(FieldMap& wire, DUZ_AZU_CMD230_RECORD& host) {
    wire.Ipv4Text(0, host.sIpV4, Order::LastPartFirst);
    wire.Bytes(4, host.byBytes16);
}
void MapCmd230(FieldMap& wire, DUZ_AZU_CMD230_CFG& host) {
    wire.Records(4, 132, host.struRecord, MapCmd230Record);
}

void MapCmd244(FieldMap& wire, DUZ_AZU_CMD244_CFG& host) {
    wire.Ipv4Text(4, host.sIpV4, Order::LastPartFirst);
    wire.Ipv4Text(8, host.sIpV4At20, Order::LastPartFirst);
    wire.Bytes(12, host.byBytes36);
}

void MapCmd274(FieldMap& wire, DUZ_AZU_CMD274_CFG& host) {
    wire.Bytes(0, host.bySize);
    wire.Number(2, host.wValue2);
    wire.Bytes(4, host.byBytes4);
}

void MapCmd1010Record(FieldMap& wire, DUZ_AZU_CMD1010_RECORD& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(176, host.wValue176);
    wire.Bytes(178, host.byBytes178);
}
void MapCmd1010(FieldMap& wire, DUZ_AZU_CMD1010_CFG& host) {
    wire.Bytes(0, host.bySize);
    wire.Records(4, 188, host.struRecord, MapCmd1010Record);
}

void MapCmd1058(FieldMap& wire, DUZ_AZU_CMD1058_CFG& host) {
    wire.Number(0, host.byValue0);
}

void MapCmd1012(FieldMap& wire, DUZ_AZU_CMD1012_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(164, host.byBytes164);
    wire.Bytes(228, host.byBytes228);
    wire.Bytes(292, host.byBytes292);
    wire.Bytes(388, host.byBytes388);
    wire.Bytes(484, host.byBytes484);
    wire.Bytes(580, host.byBytes580);
    wire.Number(584, host.wValue584);
}

void MapCmd1020(FieldMap& wire, DUZ_AZU_CMD1020_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(36, host.byBytes36);
    wire.Numbers(68, host.wValues68);
}

void MapCmd1038Record(FieldMap& wire, DUZ_AZU_CMD1038_RECORD& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(1, host.byBytes1);
    wire.Number(3, host.byValue3);
    wire.AddressPair(4, host.struAddress, Order::LastPartFirst);
    wire.Bytes(28, host.byBytes148);
    wire.Number(156, host.wValue276);
    wire.Bytes(158, host.byBytes278);
}
void MapCmd1038(FieldMap& wire, DUZ_AZU_CMD1038_CFG& host) {
    wire.Records(4, 224, host.struRecord, MapCmd1038Record);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_CMD100_CFG> kCmd100Map{"cfg-4096", 132, kLengthWord, MapCmd100};
constexpr FieldMapping<DUZ_AZU_CMD106_CFG> kCmd106Map{"cfg-4099", 28, kLengthWord,
                                                      MapEvents<DUZ_AZU_CMD106_CFG, 12, 0>};
constexpr FieldMapping<DUZ_AZU_CMD204_CFG> kCmd204Map{"cfg-4123", 36, kLengthWord,
                                                      MapEvents<DUZ_AZU_CMD204_CFG, 16, kNoMode7>};
constexpr FieldMapping<DUZ_AZU_CMD1040_CFG> kCmd1040Map{"cfg-4199", 116, kLengthWord,
                                                        MapEvents<DUZ_AZU_CMD1040_CFG, 28, 2>};
constexpr FieldMapping<DUZ_AZU_CMD108_CFG> kCmd108Map{"cfg-4100", 268, kLengthWord, MapCmd108};
constexpr FieldMapping<DUZ_AZU_CMD110_CFG> kCmd110Map{"cfg-4101", 64, kLengthWord, MapCmd110<true>};
constexpr FieldMapping<DUZ_AZU_CMD110_CFG> kCmd110OldMap{"cfg-4101-old", 64, kLengthWord, MapCmd110<false>};
constexpr FieldMapping<DUZ_AZU_CMD1042_CFG> kCmd1042Map{"cfg-4200", 112, kLengthWord, MapCmd1042};
constexpr FieldMapping<DUZ_AZU_CMD130_CFG> kCmd130Map{"cfg-4117", 212, kLengthWord,
                                                      MapCmd130<DUZ_AZU_CMD130_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD238_CFG> kCmd238Map{"cfg-4153", 420, kLengthWord,
                                                      MapCmd130<DUZ_AZU_CMD238_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD140_CFG> kCmd140Map{
    "cfg-4122", 92, kLengthWord, MapWordsAndBlocks<DUZ_AZU_CMD140_CFG, &DUZ_AZU_CMD140_CFG::byBlocks28>};
constexpr FieldMapping<DUZ_AZU_CMD1032_CFG> kCmd1032Map{
    "cfg-4192", 356, kLengthWord, MapWordsAndBlocks<DUZ_AZU_CMD1032_CFG, &DUZ_AZU_CMD1032_CFG::byBlocks76>};
constexpr FieldMapping<DUZ_AZU_CMD222_CFG> kCmd222Map{"cfg-4131", 680, kLengthWord, MapCmd222};
constexpr FieldMapping<DUZ_AZU_CMD224_CFG> kCmd224Map{"cfg-4132", 80, kNoLengthWord, MapCmd224};
constexpr FieldMapping<DUZ_AZU_CMD226_CFG> kCmd226Map{"cfg-4133", 128, kNoLengthWord,
                                                      MapRawSized<DUZ_AZU_CMD226_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD228_CFG> kCmd228Map{"cfg-4134", 464, kNoLengthWord,
                                                      MapRawSized<DUZ_AZU_CMD228_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD250_CFG> kCmd250Map{
    "cfg-4162", 344, kLengthWord,
    [](FieldMap& wire, DUZ_AZU_CMD250_CFG& host) { wire.Bytes(4, host.byBytes4); }};
constexpr FieldMapping<DUZ_AZU_CMD230_CFG> kCmd230Map{"cfg-4136", 1060, kLengthWord, MapCmd230};
constexpr FieldMapping<DUZ_AZU_CMD244_CFG> kCmd244Map{"cfg-4138", 44, kLengthWord, MapCmd244};
constexpr FieldMapping<DUZ_AZU_CMD274_CFG> kCmd274Map{"cfg-4140", 196, kNoLengthWord, MapCmd274};
constexpr FieldMapping<DUZ_AZU_CMD1010_CFG> kCmd1010Map{"cfg-4208", 1900, kNoLengthWord, MapCmd1010};
constexpr FieldMapping<DUZ_AZU_CMD1058_CFG> kCmd1058Map{"cfg-4215", 8, kNoLengthWord, MapCmd1058};
constexpr FieldMapping<DUZ_AZU_CMD1012_CFG> kCmd1012Map{"cfg-4180", 644, kLengthWord, MapCmd1012};
constexpr FieldMapping<DUZ_AZU_CMD1012_CFG> kCmd1012LongMap{"cfg-20488", 660, kLengthWord, MapCmd1012};
constexpr FieldMapping<DUZ_AZU_CMD1020_CFG> kCmd1020Map{"cfg-4184", 196, kLengthWord, MapCmd1020};
constexpr FieldMapping<DUZ_AZU_CMD1038_CFG> kCmd1038Map{"cfg-4198", 3588, kLengthWord, MapCmd1038};

namespace {

// 110 packs its first flags from this version on.
constexpr std::uint32_t kVersionPackedFlags = 0x0104155E;

int ConvertCfg4101(const ConfigCall& call) {
    const std::uint32_t version = call.user ? call.user->deviceVersion : 0;
    const auto& mapping = version >= kVersionPackedFlags ? kCmd110Map : kCmd110OldMap;
    return ConvertRecord(mapping, call.device, call.sdk, call.direction == kDirectionSet,
                         DUZ_AZU_ERR_VERSION);
}

// The row of 110 walks both packings.
std::vector<std::string> WalkCmd110(const ConfigRow& row) {
    std::vector<std::string> problems = WalkMap<DUZ_AZU_CMD110_CFG, kCmd110Map>(row);
    for (std::string& p : CheckFieldMapping(kCmd110OldMap)) problems.push_back(std::move(p));
    return problems;
}

constexpr ConfigRow kCmd1012Firm7 = Pair<DUZ_AZU_CMD1012_CFG, kCmd1012LongMap>(1012, 0x1100B0);

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD100_CFG, kCmd100Map>(100, 0x020000),
    Pair<DUZ_AZU_CMD106_CFG, kCmd106Map>(106, 0x020210, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD106_CFG, kCmd106Map>(132, 0x020212, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD204_CFG, kCmd204Map>(204, 0x020218,
                                         {.flags = kRowChannel, .variants = {Older<EventComp>(kOlder204)}}),
    Pair<DUZ_AZU_CMD1040_CFG, kCmd1040Map>(
        1040, 0x110040, {.flags = kRowChannel, .variants = {OlderWhole<EventCompV30>(Older1040)}}),
    Pair<DUZ_AZU_CMD108_CFG, kCmd108Map>(108, 0x020220, {.flags = kRowChannel}),
    {110,
     0x020230,
     RowUse::Pair,
     ConvertCfg4101,
     WalkCmd110,
     sizeof(DUZ_AZU_CMD110_CFG),
     kCmd110Map.wireSize,
     {.flags = kRowChannel}},
    Pair<DUZ_AZU_CMD1042_CFG, kCmd1042Map>(1042, 0x110070,
                                           {.flags = kRowChannel, .variants = {Older<V30>(kOlder1042)}}),
    Pair<DUZ_AZU_CMD130_CFG, kCmd130Map>(130, 0x020234, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD238_CFG, kCmd238Map>(238, 0x020236, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD140_CFG, kCmd140Map>(140, 0x020610),
    Pair<DUZ_AZU_CMD1032_CFG, kCmd1032Map>(1032, 0x11007C, {.variants = {Older<V30>(kOlder1032)}}),
    Pair<DUZ_AZU_CMD222_CFG, kCmd222Map>(222, 0x020110),
    Pair<DUZ_AZU_CMD224_CFG, kCmd224Map>(224, 0x020112),
    Pair<DUZ_AZU_CMD226_CFG, kCmd226Map>(226, 0x020114),
    Pair<DUZ_AZU_CMD228_CFG, kCmd228Map>(228, 0x020116),
    Pair<DUZ_AZU_CMD230_CFG, kCmd230Map>(230, 0x020120),
    Pair<DUZ_AZU_CMD1038_CFG, kCmd1038Map>(1038, 0x110090, {.variants = {Older<V30>(kOlder1038)}}),
    Pair<DUZ_AZU_CMD244_CFG, kCmd244Map>(244, 0x020108),
    Pair<DUZ_AZU_CMD274_CFG, kCmd274Map>(274, 0x02011A),
    Pair<DUZ_AZU_CMD250_CFG, kCmd250Map>(250, 0x090400),
    Pair<DUZ_AZU_CMD1012_CFG, kCmd1012Map>(1012, 0x1100B0,
                                           {.variants = {Older<V30>(kOlder1012), ShortForm(kCmd1012Firm7)}}),
    Pair<DUZ_AZU_CMD1020_CFG, kCmd1020Map>(1020, 0x1100E0),
    Pair<DUZ_AZU_CMD1010_CFG, kCmd1010Map>(1010, 0x110140, {.variants = {Older<V30>(kOlder1010)}}),
    Pair<DUZ_AZU_CMD1058_CFG, kCmd1058Map>(1058, 0x110042),
};

}  // namespace

std::span<const ConfigRow> DeviceParamRows() {
    return kRows;
}
