// The extended configurations (SDK commands 1145-1147, 1170-1176, 8000-8015, 21325/21326 and
// 51006-51072). Three heads: a versioned head whose u16 length is checked only at version 1 and
// that goes out at version 1 (conversion ids 16394-16407), a u32 length word (1145, 1147), and a
// versioned head whose length extension counts 65535 bytes, read from a reply of any length that
// holds the record (21325 and the 51000 band).
#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKConfigExt.h>

namespace {

using Road = FieldMap::Road;
// Address pairs carry IPv4 in network order (first part first) or as a host-order number.
constexpr auto kNetOrder = FieldMap::Ipv4Order::FirstPartFirst;
constexpr auto kHostOrder = FieldMap::Ipv4Order::LastPartFirst;

// ---- The versioned records checked at version 1, and the two of a u32 length word.

void Map1145(FieldMap& wire, DUZ_AZU_CFG1145& host) {
    wire.Bytes(4, host.byBytes4);
    wire.AddressPair(8, host.struAddress8, kHostOrder);
    wire.Number(32, host.wValue152);
    wire.Bytes(34, host.byBytes154);
    wire.AddressPair(92, host.struAddress212, kHostOrder);
    wire.Number(116, host.wValue356);
    wire.Bytes(118, host.byBytes358);
}

void Map1170(FieldMap& wire, DUZ_AZU_CFG1170& host) {
    wire.AddressPair(4, host.struAddress4, kNetOrder);
    wire.Number(28, host.wValue148);
    wire.Bytes(32, host.byBytes152);
    wire.AddressPair(80, host.struAddress200, kNetOrder);
    wire.Number(104, host.wValue344);
    wire.Number(108, host.wValue346);
}

void Map1172(FieldMap& wire, DUZ_AZU_CFG1172& host) {
    wire.Bytes(4, host.byBytes0);
    wire.Number(12, host.dwValue8);
    wire.Number(16, host.dwValue12);
    wire.AddressPair(20, host.struAddress16, kHostOrder);
    wire.AddressPair(44, host.struAddress160, kHostOrder);
    wire.AddressPair(68, host.struAddress304, kHostOrder);
    wire.AddressPair(92, host.struAddress448, kHostOrder);
    wire.Bytes(116, host.byBytes592);
}

void Map1173Group(FieldMap& wire, DUZ_AZU_CFG1173_GROUP& host) {
    wire.Bytes(0, host.byBytes0);
    wire.FlagWord(32, host.byFlags32);
    wire.FlagWord(36, host.byFlags64);
}

void Map1173(FieldMap& wire, DUZ_AZU_CFG1173& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Records(12, 56, host.struGroup, Map1173Group);
    wire.Bytes(460, host.byBytes1804);
}

void Map1175(FieldMap& wire, DUZ_AZU_CFG1175& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(8, host.byBytes8);
}

void Map8000(FieldMap& wire, DUZ_AZU_CFG8000& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
    wire.OnRoad(Road::Set, [&] { wire.Bytes(9, host.byBytes9); });
    wire.Bytes(12, host.byBytes12);
    wire.Bytes(94, host.byBytes94);
    wire.Number(96, host.dwValue96);
    wire.Number(100, host.dwValue100);
}

void Map8002(FieldMap& wire, DUZ_AZU_CFG8002& host) {
    wire.Bytes(4, host.byBytes4);
    wire.FlagBits(8, host.byFlags8);
    wire.Bytes(16, host.byBytes72);
}

void Map8004(FieldMap& wire, DUZ_AZU_CFG8004& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(8, host.dwValue8);
    wire.Bytes(12, host.byBytes12);
    wire.Number(18, host.wValue18);
    wire.FlagBits(20, host.byFlags20);
    wire.Number(28, host.dwValue84);
    wire.Number(32, host.dwValue88);
    wire.FlagBits(36, host.byFlags92);
    wire.Bytes(52, host.byBytes192);
}

void Map8006(FieldMap& wire, DUZ_AZU_CFG8006& host) {
    wire.Bytes(4, host.byBytes4);
    wire.FlagBits(20, host.byFlags20);
    wire.Bytes(28, host.byBytes84);
}

void Map8008(FieldMap& wire, DUZ_AZU_CFG8008& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Bytes(16, host.byBytes16);
    wire.Number(24, host.dwValue24);
    wire.FlagBits(28, host.byFlags28);
    wire.Bytes(44, host.byBytes128);
}

void Map8010(FieldMap& wire, DUZ_AZU_CFG8010& host) {
    wire.AddressPair(4, host.struAddress4, kHostOrder);
}

void Map8014(FieldMap& wire, DUZ_AZU_CFG8014& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(12, host.dwValue12);
    wire.OnRoad(Road::Set, [&] { wire.Number(16, host.dwValue16); });
    wire.Bytes(20, host.byBytes20);
    wire.AddressPair(28, host.struAddress28, kHostOrder);
    wire.Bytes(52, host.byBytes172);
    wire.AddressPair(56, host.struAddress176, kHostOrder);
    wire.Number(80, host.wValue320);
    wire.Bytes(84, host.byBytes322);
}

// Records of bytes at 4 alone, or one number at 4.
template <typename Host>
void MapBytesAt4(FieldMap& wire, Host& host) {
    wire.Bytes(4, host.byBytes4);
}
template <typename Host>
void MapValueAt4(FieldMap& wire, Host& host) {
    wire.Number(4, host.byValue4);
}

// ---- The 51000 band.

void Map51006(FieldMap& wire, DUZ_AZU_CFG51006& host) {
    wire.Numbers(4, host.dwValue4);
}

void Map51007(FieldMap& wire, DUZ_AZU_CFG51007& host) {
    wire.Bytes(5, host.byBytes5);
}

void Map51009(FieldMap& wire, DUZ_AZU_CFG51009& host) {
    wire.Number(4, host.byValue4);
    wire.Number(8, host.dwValue8);
}

void Map51011Entry(FieldMap& wire, DUZ_AZU_CFG51011_ENTRY& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
}

void Map51011(FieldMap& wire, DUZ_AZU_CFG51011& host) {
    wire.Records(4, 16, host.struEntry, Map51011Entry);
}

void Map51013(FieldMap& wire, DUZ_AZU_CFG51013& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(20, host.dwValue20);
    wire.Number(24, host.dwValue24);
}

void Map51015(FieldMap& wire, DUZ_AZU_CFG51015& host) {
    wire.Number(4, host.byValue4);
    wire.Number(31, host.byValue31);
    wire.Number(32, host.dwValue32);
}

void Map51021(FieldMap& wire, DUZ_AZU_CFG51021& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.byValue16);
    wire.Number(20, host.dwValue20);
    wire.Number(24, host.byValue24);
    wire.Number(28, host.dwValue28);
    wire.Number(32, host.byValue32);
}

void Map51023Entry(FieldMap& wire, DUZ_AZU_CFG51023_ENTRY& host) {
    wire.Number(0, host.byValue0);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
}

void Map51023(FieldMap& wire, DUZ_AZU_CFG51023& host) {
    wire.Records(4, 20, host.struEntry, Map51023Entry);
}

void Map51030(FieldMap& wire, DUZ_AZU_CFG51030& host) {
    wire.Number(4, host.dwValue4);
    wire.FlagBits(8, host.byFlags8);
    wire.Number(16, host.dwValue72);
    wire.Number(20, host.dwValue76);
    wire.NumberFromDevice(24, host.dwValue80);
}

void Map51032(FieldMap& wire, DUZ_AZU_CFG51032& host) {
    wire.FlagBits(4, host.byFlags4);
    wire.FlagBits(12, host.byFlags68);
}

void Map51036(FieldMap& wire, DUZ_AZU_CFG51036& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(12, host.wValue12);
    wire.Number(14, host.wValue14);
    wire.Number(16, host.wValue16);
    wire.Number(18, host.wValue18);
}

void Map51040Entry(FieldMap& wire, DUZ_AZU_CFG51040_ENTRY& host) {
    wire.Number(0, host.wValue0);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.wValue4);
}

void Map51040(FieldMap& wire, DUZ_AZU_CFG51040& host) {
    wire.Numbers(4, host.dwValue4);
    wire.Records(28, 8, host.struEntry, Map51040Entry);
}

void Map51042(FieldMap& wire, DUZ_AZU_CFG51042& host) {
    wire.Bytes(4, host.byBytes4);
    wire.AddressPair(12, host.struAddress12, kNetOrder);
    wire.Bytes(36, host.byBytes156);
    wire.Number(100, host.wValue220);
    wire.NumberFromDevice(102, host.wValue222);
}

void Map51044Entry(FieldMap& wire, DUZ_AZU_CFG51044_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.NumberFromDevice(32, host.byValue32);
    wire.Number(33, host.byValue33);
    wire.Number(34, host.wValue34);
}

void Map51044(FieldMap& wire, DUZ_AZU_CFG51044& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Records(8, 40, host.struEntry, Map51044Entry);
    wire.Number(688, host.dwValue688);
}

void Map51046(FieldMap& wire, DUZ_AZU_CFG51046& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(288, host.dwValue288);
    wire.Number(292, host.dwValue292);
    wire.Bytes(296, host.byBytes296);
    wire.Bytes(304, host.byBytes304);
    wire.Bytes(320, host.byBytes320);
    wire.Numbers(336, host.wValue336);
    wire.Numbers(368, host.wValue368);
    wire.Numbers(400, host.wValue400);
    wire.Bytes(432, host.byBytes432);
    wire.Bytes(448, host.byBytes448);
    wire.Bytes(464, host.byBytes464);
    wire.HundredthsFromDevice(480, host.wValue480);
    wire.HundredthsFromDevice(482, host.wValue482);
    wire.Bytes(484, host.byBytes484);
    wire.Numbers(500, host.dwValue500);
    wire.HundredthsFromDevice(520, host.wValue520);
    wire.HundredthsFromDevice(522, host.wValue522);
    wire.Bytes(524, host.byBytes524);
    wire.Number(572, host.byValue572);
    wire.Number(573, host.byValue573);
    wire.Bytes(574, host.byBytes574);
    wire.Number(576, host.dwValue576);
    wire.Number(580, host.dwValue580);
    wire.Bytes(584, host.byBytes584);
    wire.Numbers(588, host.dwValue588);
}

void Map51047(FieldMap& wire, DUZ_AZU_CFG51047& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.byValue12);
    wire.Number(13, host.byValue13);
}

void Map51049(FieldMap& wire, DUZ_AZU_CFG51049& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Bytes(12, host.byBytes12);
}

void Map51051(FieldMap& wire, DUZ_AZU_CFG51051& host) {
    wire.AddressPair(4, host.struAddress4, kNetOrder);
    wire.AddressPair(28, host.struAddress148, kNetOrder);
    wire.Number(52, host.wValue292);
    wire.NumberFromDevice(54, host.wValue294);
    wire.Number(56, host.byValue296);
}

void Map51056Entry(FieldMap& wire, DUZ_AZU_CFG51056_ENTRY& host) {
    wire.Number(0, host.wValue0);
    wire.Number(2, host.byValue2);
}

void Map51056(FieldMap& wire, DUZ_AZU_CFG51056& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Records(44, 4, host.struEntry, Map51056Entry);
    wire.Bytes(60, host.byBytes60);
}

// A set sends the first two bytes of each entry; a get reads all 64.
void Map51057Entry(FieldMap& wire, DUZ_AZU_CFG51057_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.OnRoad(Road::Get, [&] { wire.Bytes(2, host.byBytes2); });
}

void Map51057(FieldMap& wire, DUZ_AZU_CFG51057& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Records(136, 64, host.struEntry, Map51057Entry);
    wire.Bytes(6536, host.byBytes6536);
}

void Map51059(FieldMap& wire, DUZ_AZU_CFG51059& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(38, host.wValue38);
    wire.Bytes(40, host.byBytes40);
    wire.Number(74, host.wValue74);
}

void Map51063Entry(FieldMap& wire, DUZ_AZU_CFG51063_ENTRY& host) {
    wire.Number(0, host.byValue0);
}

void Map51063(FieldMap& wire, DUZ_AZU_CFG51063& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(8, host.wValue8);
    wire.Number(10, host.wValue10);
    wire.Numbers(12, host.dwValue12);
    wire.Bytes(36, host.byBytes36);
    wire.Records(100, 4, host.struEntry, Map51063Entry);
}

void Map51071Entry(FieldMap& wire, DUZ_AZU_CFG51071_ENTRY& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.byValue12);
    wire.Number(13, host.byValue13);
    wire.Number(14, host.byValue14);
}

void Map51071(FieldMap& wire, DUZ_AZU_CFG51071& host) {
    wire.Records(4, 44, host.struEntry, Map51071Entry);
    wire.OnRoad(Road::Set, [&] { wire.Bytes(2160, host.byBytes2160); });
}

// Family A: checked at version 1 only. Family B: long enough by its head, any length beyond.
template <typename Host>
constexpr FieldMapping<Host> VersionOne(const char* name, std::uint32_t size, void (*map)(FieldMap&, Host&)) {
    return {name, size, kVersionHead, map, kExactAtVersionOne};
}
template <typename Host>
constexpr FieldMapping<Host> LongEnough(const char* name, std::uint32_t size, void (*map)(FieldMap&, Host&)) {
    return {name, size, kVersionHead, map, kAtLeastSize};
}

// clang-format off
constexpr FieldMapping<DUZ_AZU_CFG1145> k1145Map{"cfg1145", 216, kLengthWord, Map1145};
constexpr FieldMapping<DUZ_AZU_CFG1147> k1147Map{"cfg1147", 68, kLengthWord, MapBytesAt4<DUZ_AZU_CFG1147>};
constexpr auto k1170Map = VersionOne<DUZ_AZU_CFG1170>("cfg1170", 124, Map1170);
constexpr auto k1172Map = VersionOne<DUZ_AZU_CFG1172>("cfg1172", 132, Map1172);
constexpr auto k1173Map = VersionOne<DUZ_AZU_CFG1173>("cfg1173", 492, Map1173);
constexpr auto k1175Map = VersionOne<DUZ_AZU_CFG1175>("cfg1175", 12, Map1175);
constexpr auto k1176Map = VersionOne<DUZ_AZU_CFG1176>("cfg1176", 48, MapBytesAt4<DUZ_AZU_CFG1176>);
constexpr auto k8000Map = VersionOne<DUZ_AZU_CFG8000>("cfg8000", 104, Map8000);
constexpr auto k8002Map = VersionOne<DUZ_AZU_CFG8002>("cfg8002", 692, Map8002);
constexpr auto k8004Map = VersionOne<DUZ_AZU_CFG8004>("cfg8004", 88, Map8004);
constexpr auto k8006Map = VersionOne<DUZ_AZU_CFG8006>("cfg8006", 60, Map8006);
constexpr auto k8008Map = VersionOne<DUZ_AZU_CFG8008>("cfg8008", 68, Map8008);
constexpr auto k8010Map = VersionOne<DUZ_AZU_CFG8010>("cfg8010", 92, Map8010);
constexpr auto k8012Map = VersionOne<DUZ_AZU_CFG8012>("cfg8012", 20, MapBytesAt4<DUZ_AZU_CFG8012>);
constexpr auto k8014Map = VersionOne<DUZ_AZU_CFG8014>("cfg8014", 100, Map8014);
constexpr auto k21325Map = LongEnough<DUZ_AZU_CFG21325>("cfg21325", 68, MapValueAt4<DUZ_AZU_CFG21325>);
constexpr auto k51006Map = LongEnough<DUZ_AZU_CFG51006>("cfg51006", 60, Map51006);
constexpr auto k51007Map = LongEnough<DUZ_AZU_CFG51007>("cfg51007", 36, Map51007);
constexpr auto k51009Map = LongEnough<DUZ_AZU_CFG51009>("cfg51009", 44, Map51009);
constexpr auto k51011Map = LongEnough<DUZ_AZU_CFG51011>("cfg51011", 100, Map51011);
constexpr auto k51013Map = LongEnough<DUZ_AZU_CFG51013>("cfg51013", 68, Map51013);
constexpr auto k51015Map = LongEnough<DUZ_AZU_CFG51015>("cfg51015", 36, Map51015);
constexpr auto k51021Map = LongEnough<DUZ_AZU_CFG51021>("cfg51021", 100, Map51021);
constexpr auto k51023Map = LongEnough<DUZ_AZU_CFG51023>("cfg51023", 116, Map51023);
constexpr auto k51027Map = LongEnough<DUZ_AZU_CFG51027>("cfg51027", 20, MapBytesAt4<DUZ_AZU_CFG51027>);
constexpr auto k51030Map = LongEnough<DUZ_AZU_CFG51030>("cfg51030", 60, Map51030);
constexpr auto k51032Map = LongEnough<DUZ_AZU_CFG51032>("cfg51032", 52, Map51032);
constexpr auto k51034Map = LongEnough<DUZ_AZU_CFG51034>("cfg51034", 68, MapBytesAt4<DUZ_AZU_CFG51034>);
constexpr auto k51036Map = LongEnough<DUZ_AZU_CFG51036>("cfg51036", 24, Map51036);
constexpr auto k51038Map = LongEnough<DUZ_AZU_CFG51038>("cfg51038", 16, MapBytesAt4<DUZ_AZU_CFG51038>);
constexpr auto k51040Map = LongEnough<DUZ_AZU_CFG51040>("cfg51040", 84, Map51040);
constexpr auto k51042Map = LongEnough<DUZ_AZU_CFG51042>("cfg51042", 136, Map51042);
constexpr auto k51044Map = LongEnough<DUZ_AZU_CFG51044>("cfg51044", 724, Map51044);
constexpr auto k51046Map = LongEnough<DUZ_AZU_CFG51046>("cfg51046", 712, Map51046);
constexpr auto k51047Map = LongEnough<DUZ_AZU_CFG51047>("cfg51047", 20, Map51047);
constexpr auto k51049Map = LongEnough<DUZ_AZU_CFG51049>("cfg51049", 540, Map51049);
constexpr auto k51051Map = LongEnough<DUZ_AZU_CFG51051>("cfg51051", 152, Map51051);
constexpr auto k51053Map = LongEnough<DUZ_AZU_CFG51053>("cfg51053", 44, MapBytesAt4<DUZ_AZU_CFG51053>);
constexpr auto k51055Map = LongEnough<DUZ_AZU_CFG51055>("cfg51055", 180, MapBytesAt4<DUZ_AZU_CFG51055>);
constexpr auto k51056Map = LongEnough<DUZ_AZU_CFG51056>("cfg51056", 64, Map51056);
constexpr auto k51057Map = LongEnough<DUZ_AZU_CFG51057>("cfg51057", 7176, Map51057);
constexpr auto k51059Map = LongEnough<DUZ_AZU_CFG51059>("cfg51059", 148, Map51059);
constexpr auto k51063Map = LongEnough<DUZ_AZU_CFG51063>("cfg51063", 324, Map51063);
constexpr auto k51067Map = LongEnough<DUZ_AZU_CFG51067>("cfg51067", 52, MapBytesAt4<DUZ_AZU_CFG51067>);
constexpr auto k51068Map = LongEnough<DUZ_AZU_CFG51068>("cfg51068", 16, MapValueAt4<DUZ_AZU_CFG51068>);
constexpr auto k51071Map = LongEnough<DUZ_AZU_CFG51071>("cfg51071", 2176, Map51071);
// clang-format on

// A wrong size word of the caller's structure is 17, for three records 6.
template <typename Host, const FieldMapping<Host>& Mapping>
constexpr Converter kSize6 = ConvertByMap<Host, Mapping, DUZ_AZU_ERR_VERSION>;

// Records of one road: the other is refused before anything is written, with 17 unless the
// record says 6.
template <typename Host>
constexpr RecordRule<Host> kGetOnly{.hostSizeError = DUZ_AZU_ERR_PARAMETER, .roads = RecordRoads::GetOnly};
template <typename Host>
constexpr RecordRule<Host> kGetOnly6{
    .hostSizeError = DUZ_AZU_ERR_PARAMETER, .roads = RecordRoads::GetOnly, .roadError = DUZ_AZU_ERR_VERSION};
template <typename Host>
constexpr RecordRule<Host> kSetOnly{.hostSizeError = DUZ_AZU_ERR_PARAMETER, .roads = RecordRoads::SetOnly};
constexpr RecordRule<DUZ_AZU_CFG1176> k1176Rule{.hostSizeError = DUZ_AZU_ERR_VERSION,
                                                .roads = RecordRoads::SetOnly};

template <typename Host, const FieldMapping<Host>& Mapping, const RecordRule<Host>& Rule>
constexpr Converter kByRule = ConvertByRule<Host, Mapping, Rule>;

// Single commands. A record written only is not read; a record read only is refused by its
// converter on a set, before anything is sent.
template <typename Host, const FieldMapping<Host>& Mapping, const RecordRule<Host>& Rule>
constexpr ConfigRow OneWay(std::uint32_t sdk, std::uint32_t device, RowOptions options = {}) {
    const RowUse use = Rule.roads == RecordRoads::SetOnly ? RowUse::Set : RowUse::Either;
    return Row<Host, Mapping, kByRule<Host, Mapping, Rule>>(use, sdk, device, options);
}

// A +1 pair of the 51000 band: its reply may be longer than the record.
template <typename Host, const FieldMapping<Host>& Mapping>
constexpr ConfigRow BandPair(std::uint32_t sdkGet, std::uint32_t deviceGet, std::uint8_t flags = 0) {
    return Pair<Host, Mapping, kConvertSize17<Host, Mapping>>(
        sdkGet, deviceGet, {.flags = static_cast<std::uint8_t>(kRowFreeLength | flags)});
}
// A single command of the band that reads and writes its record on one device command.
template <typename Host, const FieldMapping<Host>& Mapping>
constexpr ConfigRow BandSingle(std::uint32_t sdk, std::uint32_t device) {
    return Row<Host, Mapping, kConvertSize17<Host, Mapping>>(RowUse::Either, sdk, device,
                                                             {.flags = kRowFreeLength});
}
template <typename Host, const FieldMapping<Host>& Mapping, const RecordRule<Host>& Rule>
constexpr ConfigRow BandOneWay(std::uint32_t sdk, std::uint32_t device, std::uint8_t flags = 0) {
    return OneWay<Host, Mapping, Rule>(sdk, device,
                                       {.flags = static_cast<std::uint8_t>(kRowFreeLength | flags)});
}

// The SDK commands (the gets) and their device commands.
constexpr std::uint32_t kSdk1145 = 1145, kCmd1145 = 0x1111FA;
constexpr std::uint32_t kSdk1147 = 1147, kCmd1147 = 0x111071;
constexpr std::uint32_t kSdk1170 = 1170, kCmd1170 = 0x111300;
constexpr std::uint32_t kSdk1172 = 1172, kCmd1172 = 0x111304;
constexpr std::uint32_t kSdk1173 = 1173, kCmd1173 = 0x111305;
constexpr std::uint32_t kSdk1175 = 1175, kCmd1175 = 0x11130A;
constexpr std::uint32_t kSdk1176 = 1176, kCmd1176 = 0x11130B;
constexpr std::uint32_t kSdk8000 = 8000, kCmd8000 = 0x111800;
constexpr std::uint32_t kSdk8002 = 8002, kCmd8002 = 0x111802;
constexpr std::uint32_t kSdk8004 = 8004, kCmd8004 = 0x111804;
constexpr std::uint32_t kSdk8006 = 8006, kCmd8006 = 0x111806;
constexpr std::uint32_t kSdk8008 = 8008, kCmd8008 = 0x111808;
constexpr std::uint32_t kSdk8010 = 8010, kCmd8010 = 0x111810;
constexpr std::uint32_t kSdk8012 = 8012, kCmd8012 = 0x111812;
constexpr std::uint32_t kSdk8014 = 8014, kCmd8014 = 0x111814;
constexpr std::uint32_t kSdk21325 = 21325, kCmd21325 = 0x211513;
// The 51000 band: device command 0x511000 + n for SDK command 51000 + n up to 51016, with gaps
// beyond; each is named.
constexpr std::uint32_t kSdk51006 = 51006, kCmd51006 = 0x511006;
constexpr std::uint32_t kSdk51007 = 51007, kCmd51007 = 0x511007;
constexpr std::uint32_t kSdk51009 = 51009, kCmd51009 = 0x511009;
constexpr std::uint32_t kSdk51011 = 51011, kCmd51011 = 0x51100B;
constexpr std::uint32_t kSdk51013 = 51013, kCmd51013 = 0x51100D;
constexpr std::uint32_t kSdk51015 = 51015, kCmd51015 = 0x51100F;
constexpr std::uint32_t kSdk51021 = 51021, kCmd51021 = 0x511015;
constexpr std::uint32_t kSdk51023 = 51023, kCmd51023 = 0x511017;
constexpr std::uint32_t kSdk51027 = 51027, kCmd51027 = 0x51101B;
constexpr std::uint32_t kSdk51030 = 51030, kCmd51030 = 0x51101E;
constexpr std::uint32_t kSdk51032 = 51032, kCmd51032 = 0x511020;
constexpr std::uint32_t kSdk51034 = 51034, kCmd51034 = 0x511022;
constexpr std::uint32_t kSdk51036 = 51036, kCmd51036 = 0x511024;
constexpr std::uint32_t kSdk51038 = 51038, kCmd51038 = 0x511026;
constexpr std::uint32_t kSdk51040 = 51040, kCmd51040 = 0x511028;
constexpr std::uint32_t kSdk51042 = 51042, kCmd51042 = 0x51102A;
constexpr std::uint32_t kSdk51044 = 51044, kCmd51044 = 0x51102C;
constexpr std::uint32_t kSdk51046 = 51046, kCmd51046 = 0x511030;
constexpr std::uint32_t kSdk51047 = 51047, kCmd51047 = 0x511031;
constexpr std::uint32_t kSdk51049 = 51049, kCmd51049 = 0x511033;
constexpr std::uint32_t kSdk51051 = 51051, kCmd51051 = 0x511035;
constexpr std::uint32_t kSdk51053 = 51053, kCmd51053 = 0x511037;
constexpr std::uint32_t kSdk51055 = 51055, kCmd51055 = 0x511039;
constexpr std::uint32_t kSdk51056 = 51056, kCmd51056 = 0x51103A;
constexpr std::uint32_t kSdk51057 = 51057, kCmd51057 = 0x51103B;
constexpr std::uint32_t kSdk51059 = 51059, kCmd51059 = 0x51103D;
constexpr std::uint32_t kSdk51063 = 51063, kCmd51063 = 0x511041;
constexpr std::uint32_t kSdk51065 = 51065, kCmd51065 = 0x511042;
constexpr std::uint32_t kSdk51067 = 51067, kCmd51067 = 0x511044;
constexpr std::uint32_t kSdk51068 = 51068, kCmd51068 = 0x511045;
constexpr std::uint32_t kSdk51070 = 51070, kCmd51070 = 0x511047;
constexpr std::uint32_t kSdk51071 = 51071, kCmd51071 = 0x511048;

using C1145 = DUZ_AZU_CFG1145;
using C1172 = DUZ_AZU_CFG1172;
using C1175 = DUZ_AZU_CFG1175;
using C51006 = DUZ_AZU_CFG51006;
using C51027 = DUZ_AZU_CFG51027;
using C51046 = DUZ_AZU_CFG51046;
using C51055 = DUZ_AZU_CFG51055;
using C51063 = DUZ_AZU_CFG51063;
using C51067 = DUZ_AZU_CFG51067;
using C51068 = DUZ_AZU_CFG51068;

// clang-format off
constexpr ConfigRow kRows[] = {
    Pair<C1145, k1145Map, kConvertSize17<C1145, k1145Map>>(kSdk1145, kCmd1145),
    Pair<DUZ_AZU_CFG1170, k1170Map, kConvertSize17<DUZ_AZU_CFG1170, k1170Map>>(kSdk1170, kCmd1170),
    OneWay<C1172, k1172Map, kGetOnly<C1172>>(kSdk1172, kCmd1172),
    Pair<DUZ_AZU_CFG1173, k1173Map, kConvertSize17<DUZ_AZU_CFG1173, k1173Map>>(kSdk1173, kCmd1173),
    OneWay<C1175, k1175Map, kGetOnly<C1175>>(kSdk1175, kCmd1175),
    OneWay<DUZ_AZU_CFG1176, k1176Map, k1176Rule>(kSdk1176, kCmd1176),
    Pair<DUZ_AZU_CFG8000, k8000Map, kConvertSize17<DUZ_AZU_CFG8000, k8000Map>>(kSdk8000, kCmd8000),
    Pair<DUZ_AZU_CFG8002, k8002Map, kSize6<DUZ_AZU_CFG8002, k8002Map>>(kSdk8002, kCmd8002),
    Pair<DUZ_AZU_CFG8004, k8004Map, kConvertSize17<DUZ_AZU_CFG8004, k8004Map>>(kSdk8004, kCmd8004),
    Pair<DUZ_AZU_CFG8006, k8006Map, kSize6<DUZ_AZU_CFG8006, k8006Map>>(kSdk8006, kCmd8006),
    Pair<DUZ_AZU_CFG8008, k8008Map, kConvertSize17<DUZ_AZU_CFG8008, k8008Map>>(kSdk8008, kCmd8008),
    Pair<DUZ_AZU_CFG8010, k8010Map, kConvertSize17<DUZ_AZU_CFG8010, k8010Map>>(kSdk8010, kCmd8010),
    Pair<DUZ_AZU_CFG8012, k8012Map, kConvertSize17<DUZ_AZU_CFG8012, k8012Map>>(kSdk8012, kCmd8012),
    Pair<DUZ_AZU_CFG8014, k8014Map, kConvertSize17<DUZ_AZU_CFG8014, k8014Map>>(kSdk8014, kCmd8014),
    BandPair<DUZ_AZU_CFG21325, k21325Map>(kSdk21325, kCmd21325),
    BandOneWay<C51006, k51006Map, kGetOnly6<C51006>>(kSdk51006, kCmd51006),
    BandPair<DUZ_AZU_CFG51007, k51007Map>(kSdk51007, kCmd51007),
    BandPair<DUZ_AZU_CFG51009, k51009Map>(kSdk51009, kCmd51009),
    BandPair<DUZ_AZU_CFG51011, k51011Map>(kSdk51011, kCmd51011),
    BandPair<DUZ_AZU_CFG51013, k51013Map>(kSdk51013, kCmd51013),
    BandPair<DUZ_AZU_CFG51015, k51015Map>(kSdk51015, kCmd51015),
    BandPair<DUZ_AZU_CFG51021, k51021Map>(kSdk51021, kCmd51021),
    BandPair<DUZ_AZU_CFG51023, k51023Map>(kSdk51023, kCmd51023),
    BandPair<C51027, k51027Map>(kSdk51027, kCmd51027),
    BandPair<DUZ_AZU_CFG51030, k51030Map>(kSdk51030, kCmd51030),
    BandPair<DUZ_AZU_CFG51032, k51032Map>(kSdk51032, kCmd51032),
    BandPair<DUZ_AZU_CFG51034, k51034Map>(kSdk51034, kCmd51034),
    BandPair<DUZ_AZU_CFG51036, k51036Map>(kSdk51036, kCmd51036),
    BandPair<DUZ_AZU_CFG51038, k51038Map>(kSdk51038, kCmd51038),
    BandPair<DUZ_AZU_CFG51040, k51040Map>(kSdk51040, kCmd51040),
    BandPair<DUZ_AZU_CFG51042, k51042Map>(kSdk51042, kCmd51042),
    BandPair<DUZ_AZU_CFG51044, k51044Map>(kSdk51044, kCmd51044),
    BandOneWay<C51046, k51046Map, kGetOnly6<C51046>>(kSdk51046, kCmd51046),
    BandPair<DUZ_AZU_CFG51047, k51047Map>(kSdk51047, kCmd51047),
    BandPair<DUZ_AZU_CFG51049, k51049Map>(kSdk51049, kCmd51049),
    BandPair<DUZ_AZU_CFG51051, k51051Map>(kSdk51051, kCmd51051),
    BandPair<DUZ_AZU_CFG51053, k51053Map>(kSdk51053, kCmd51053, kRowChannel),
    BandOneWay<C51055, k51055Map, kGetOnly<C51055>>(kSdk51055, kCmd51055, kRowChannel),
    BandSingle<DUZ_AZU_CFG51056, k51056Map>(kSdk51056, kCmd51056),
    BandPair<DUZ_AZU_CFG51057, k51057Map>(kSdk51057, kCmd51057),
    BandPair<DUZ_AZU_CFG51059, k51059Map>(kSdk51059, kCmd51059),
    BandOneWay<C51063, k51063Map, kGetOnly<C51063>>(kSdk51063, kCmd51063),
    BandPair<C51027, k51027Map>(kSdk51065, kCmd51065),
    BandOneWay<C51067, k51067Map, kGetOnly<C51067>>(kSdk51067, kCmd51067),
    BandPair<C51068, k51068Map>(kSdk51068, kCmd51068),
    BandOneWay<C51068, k51068Map, kSetOnly<C51068>>(kSdk51070, kCmd51070),
    BandPair<DUZ_AZU_CFG51071, k51071Map>(kSdk51071, kCmd51071),
};

// One item by a 4-byte condition (the first word of the caller's, in network order); the reply
// is the record alone.
constexpr ConfigRow kItemRows[] = {
    Row<DUZ_AZU_CFG1147, k1147Map, kConvertSize17<DUZ_AZU_CFG1147, k1147Map>>(RowUse::Get, kSdk1147, kCmd1147,
        {.items = {.condItemSize = 4,
                   .oneCondition = true,
                   .count = ItemCount::ExactlyOne,
                   .condLead = CondLead::NoCountWord,
                   .statusList = false}}),
};
// clang-format on

}  // namespace

std::span<const ConfigRow> ExtConfigRows() {
    return kRows;
}

std::span<const ConfigRow> ExtConfigItemRows() {
    return kItemRows;
}
