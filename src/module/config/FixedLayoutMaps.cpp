// Fixed-layout configurations: the same offsets on both sides (or a plain shift), with only
// byte order, flag packing, a code exchange or a shortened list to decide.
#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

namespace {

// The code byte the host spells 6 and the device 9.
constexpr std::uint8_t kHostCode = 6;
constexpr std::uint8_t kDeviceCode = 9;

void Map4106(FieldMap& wire, DUZ_AZU_CFG4106& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.wValue6);
    wire.Bytes(8, host.byBytes8);
}

void MapRecord10(FieldMap& wire, DUZ_AZU_CFG_RECORD10& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    wire.Number(8, host.byValue8);
    wire.Number(9, host.byValue9);
}

void Map4107(FieldMap& wire, DUZ_AZU_CFG4107& host) {
    wire.Records(4, 10, host.struRecord, MapRecord10);
    wire.Number(24, host.wValue24);
    wire.Number(26, host.wValue26);
    wire.Number(28, host.dwValue28);
    wire.Number(32, host.wValue32);
    wire.Number(34, host.wValue34);
}

void Map4110(FieldMap& wire, DUZ_AZU_CFG4110& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(20, host.dwValue20);
    wire.Number(24, host.byValue24);
    wire.Number(25, host.byValue25);
    wire.Number(26, host.byValue26);
    wire.NumberFromDevice(27, host.byValue27);
    wire.Numbers(28, host.dwValue28);
}

void Map4178(FieldMap& wire, DUZ_AZU_CFG4178& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.wValue6);
    wire.Bytes(8, host.byBytes8);
    wire.Number(286, host.byValue286);
    wire.Number(287, host.byValue287);
}

void Map4189Group(FieldMap& wire, DUZ_AZU_CFG4189_GROUP& host) {
    wire.Number(0, host.wValue0);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.dwValue4);
}

void Map4189Item(FieldMap& wire, DUZ_AZU_CFG4189_ITEM& host) {
    wire.Numbers(0, host.wValue);
    wire.Number(64, host.wValue64);
    wire.Bytes(66, host.byBytes66);
    wire.Bytes(78, host.byBytes78);
}

void Map4189(FieldMap& wire, DUZ_AZU_CFG4189& host) {
    wire.Records(4, 10, host.struRecord, MapRecord10);
    wire.Records(44, 8, host.struGroup, Map4189Group);
    wire.Records(76, 80, host.struItem, Map4189Item);
}

void Map4191Item(FieldMap& wire, DUZ_AZU_CFG4191_ITEM& host) {
    wire.Numbers(0, host.wValue);
    wire.Bytes(8, host.byBytes8);
}

void Map4191(FieldMap& wire, DUZ_AZU_CFG4191& host) {
    wire.Records(4, 52, host.struItem, Map4191Item);
}

void Map4209(FieldMap& wire, DUZ_AZU_CFG4209& host) {
    wire.Bytes(4, host.byBytes);
}

void Map4210(FieldMap& wire, DUZ_AZU_CFG4210& host) {
    wire.Bytes(4, host.byBytes);
}

void Map4211Entry(FieldMap& wire, DUZ_AZU_CFG4211_ENTRY& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.byValue16);
    wire.Number(17, host.byValue17);
    wire.Number(18, host.byValue18);
    wire.Number(20, host.dwValue20);
    wire.Number(24, host.byValue24);
    wire.Number(28, host.dwValue28);
    wire.Number(32, host.dwValue32);
    wire.Number(36, host.dwValue36);
    wire.Number(140, host.dwValue140);
}

void Map4211(FieldMap& wire, DUZ_AZU_CFG4211& host) {
    wire.Number(4, host.dwValue4);
    wire.Records(8, 144, host.struEntry, Map4211Entry);
}

void Map4212Entry(FieldMap& wire, DUZ_AZU_CFG4212_ENTRY& host) {
    wire.Number(0, host.dwHandling);
    wire.FlagBits(4, host.byFlags);
    wire.NumberLe(12, host.dwRaw68);
    wire.NumberLe(16, host.dwRaw72);
}

void Map4212(FieldMap& wire, DUZ_AZU_CFG4212& host) {
    wire.Number(4, host.dwValue4);
    wire.Records(8, 20, host.struEntry, Map4212Entry);
}

void Map4213(FieldMap& wire, DUZ_AZU_CFG4213& host) {
    wire.Numbers(0, host.wValue);
}

void Map4214(FieldMap& wire, DUZ_AZU_CFG4214& host) {
    wire.Numbers(0, host.wValue);
}

void Map4176Entry(FieldMap& wire, DUZ_AZU_CFG4176_ENTRY& host) {
    wire.Number(0, host.wValue0);
    wire.ExchangedCode(2, host.byCode, kHostCode, kDeviceCode);
    wire.Number(3, host.byValue3);
}

void Map4176SubEntry(FieldMap& wire, DUZ_AZU_CFG4176_SUBENTRY& host) {
    wire.NumberLe(0, host.dwRaw0);
    wire.ExchangedCode(4, host.byCode, kHostCode, kDeviceCode);
    wire.Number(5, host.byValue5);
}

// The shortened form keeps seven entries and 56 sub-entries and moves the tail up.
template <std::size_t Entries, std::uint32_t Tail, bool ShortTail>
void Map4176(FieldMap& wire, DUZ_AZU_CFG4176& host) {
    wire.Number(4, host.dwValue4);
    wire.RecordsFirst(8, 4, host.struEntry, Entries, Map4176Entry);
    wire.RecordsFirst(8 + 4 * Entries, 8, host.struSubEntry, Entries * 8, Map4176SubEntry);
    wire.Number(Tail, host.dwValue552);
    wire.Number(Tail + 4, host.dwValue556);
    wire.Number(Tail + 8, host.dwValue560);
    wire.Bytes(Tail + 12, host.byBytes564);
    wire.Number(Tail + 16, host.wValue568);
    wire.Number(Tail + 18, host.byValue570);
    wire.Number(Tail + 19, host.byValue571);
    if constexpr (ShortTail) wire.Bytes(Tail + 20, host.byBytes572);
    wire.Number(Tail + 23, host.byValue575);
}

constexpr FieldMapping<DUZ_AZU_CFG4106> kCfg4106Map{"cfg-4106", 24, kLengthWord, Map4106};
constexpr FieldMapping<DUZ_AZU_CFG4107> kCfg4107Map{"cfg-4107", 36, kLengthWord, Map4107};
constexpr FieldMapping<DUZ_AZU_CFG4110> kCfg4110Map{"cfg-4110", 68, kLengthWord, Map4110};
constexpr FieldMapping<DUZ_AZU_CFG4178> kCfg4178Map{"cfg-4178", 288, kLengthWord, Map4178};
constexpr FieldMapping<DUZ_AZU_CFG4189> kCfg4189Map{"cfg-4189", 1372, kLengthWord, Map4189};
constexpr FieldMapping<DUZ_AZU_CFG4191> kCfg4191Map{"cfg-4191", 420, kLengthWord, Map4191};
constexpr FieldMapping<DUZ_AZU_CFG4209> kCfg4209Map{"cfg-4209", 2564, kLengthWord, Map4209};
constexpr FieldMapping<DUZ_AZU_CFG4210> kCfg4210Map{"cfg-4210", 1284, kLengthWord, Map4210};
constexpr FieldMapping<DUZ_AZU_CFG4211> kCfg4211Map{"cfg-4211", 4760, kLengthWord, Map4211};
constexpr FieldMapping<DUZ_AZU_CFG4212> kCfg4212Map{"cfg-4212", 328, kLengthWord, Map4212};
constexpr FieldMapping<DUZ_AZU_CFG4213> kCfg4213Map{"cfg-4213", 8, kNoLengthWord, Map4213};
constexpr FieldMapping<DUZ_AZU_CFG4214> kCfg4214Map{"cfg-4214", 12, kNoLengthWord, Map4214};
constexpr FieldMapping<DUZ_AZU_CFG4176> kCfg4176Map{"cfg-4176", 576, kLengthWord, Map4176<8, 552, false>};
constexpr FieldMapping<DUZ_AZU_CFG4176> kCfg4176ShortMap{"cfg-4176-short", 508, kLengthWord,
                                                         Map4176<7, 484, true>};

// SDK commands (the get of each pair, or the single command) and their device commands.
constexpr std::uint32_t kSdkCfg120 = 120;
constexpr std::uint32_t kCmdCfg120 = 0x020600;
constexpr std::uint32_t kSdkCfg142 = 142;
constexpr std::uint32_t kCmdCfg142 = 0x020602;
constexpr std::uint32_t kSdkCfg122 = 122;
constexpr std::uint32_t kCmdCfg122 = 0x020700;
constexpr std::uint32_t kSdkCfg128 = 128;
constexpr std::uint32_t kCmdCfg128 = 0x090009;
constexpr std::uint32_t kSdkCfg1044 = 1044;
constexpr std::uint32_t kCmdCfg1044 = 0x110100;
constexpr std::uint32_t kSdkCfg1046 = 1046;
constexpr std::uint32_t kCmdCfg1046 = 0x110102;
constexpr std::uint32_t kSdkCfg1104 = 1104;
constexpr std::uint32_t kCmdCfg1104 = 0x1110CB;
constexpr std::uint32_t kSdkCfg1284 = 1284;
constexpr std::uint32_t kCmdCfg1284 = 0x111152;
constexpr std::uint32_t kSdkCfg1028 = 1028;
constexpr std::uint32_t kCmdCfg1028 = 0x110110;
constexpr std::uint32_t kSdkCfg1030 = 1030;
constexpr std::uint32_t kCmdCfg1030 = 0x110130;
constexpr std::uint32_t kSdkCfg2004 = 2004;
constexpr std::uint32_t kCmdCfg2004 = 0x121026;
constexpr std::uint32_t kSdkCfg1050 = 1050;
constexpr std::uint32_t kCmdCfg1050 = 0x110160;
constexpr std::uint32_t kSdkCfg1052 = 1052;
constexpr std::uint32_t kCmdCfg1052 = 0x110170;
constexpr std::uint32_t kSdkCfg1054 = 1054;
constexpr std::uint32_t kCmdCfg1054 = 0x111050;
constexpr std::uint32_t kSdkCfg6122 = 6122;
constexpr std::uint32_t kCmdCfg6122 = 0x116119;
constexpr std::uint32_t kSdkCfg1056 = 1056;
constexpr std::uint32_t kCmdCfg1056 = 0x111052;
constexpr std::uint32_t kSdkCfg292 = 292;
constexpr std::uint32_t kCmdCfg292 = 0x030291;
constexpr std::uint32_t kSdkCfg293 = 293;
constexpr std::uint32_t kCmdCfg293 = 0x030292;
constexpr std::uint32_t kSdkCfg294 = 294;
constexpr std::uint32_t kCmdCfg294 = 0x030293;
constexpr std::uint32_t kSdkCfg1004 = 1004;
constexpr std::uint32_t kCmdCfg1004 = 0x110020;

// This record reports a wrong size word as 17.
constexpr auto kConvert4211 = ConvertByMap<DUZ_AZU_CFG4211, kCfg4211Map, DUZ_AZU_ERR_PARAMETER>;

constexpr ConfigRow kCfg1054 = Pair<DUZ_AZU_CFG4211, kCfg4211Map, kConvert4211>(kSdkCfg1054, kCmdCfg1054);
constexpr ConfigRow kCfg1004Short =
    Pair<DUZ_AZU_CFG4176, kCfg4176ShortMap>(kSdkCfg1004, kCmdCfg1004, {.flags = kRowChannel});

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CFG4106, kCfg4106Map>(kSdkCfg120, kCmdCfg120),
    Pair<DUZ_AZU_CFG4106, kCfg4106Map>(kSdkCfg142, kCmdCfg142),
    Pair<DUZ_AZU_CFG4107, kCfg4107Map>(kSdkCfg122, kCmdCfg122),
    Pair<DUZ_AZU_CFG4110, kCfg4110Map>(kSdkCfg128, kCmdCfg128),
    Pair<DUZ_AZU_CFG4178, kCfg4178Map>(kSdkCfg1044, kCmdCfg1044, {.gate = V30}),
    Pair<DUZ_AZU_CFG4178, kCfg4178Map>(kSdkCfg1046, kCmdCfg1046, {.gate = V30}),
    Pair<DUZ_AZU_CFG4178, kCfg4178Map>(kSdkCfg1104, kCmdCfg1104, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CFG4178, kCfg4178Map>(kSdkCfg1284, kCmdCfg1284, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CFG4189, kCfg4189Map>(kSdkCfg1028, kCmdCfg1028, {.gate = V30}),
    Pair<DUZ_AZU_CFG4191, kCfg4191Map>(kSdkCfg1030, kCmdCfg1030, {.flags = kRowChannel, .gate = V30}),
    Row<DUZ_AZU_CFG4191, kCfg4191Map>(RowUse::Either, kSdkCfg2004, kCmdCfg2004, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CFG4209, kCfg4209Map>(kSdkCfg1050, kCmdCfg1050),
    Pair<DUZ_AZU_CFG4210, kCfg4210Map>(kSdkCfg1052, kCmdCfg1052),
    kCfg1054,
    Pair<DUZ_AZU_CFG4211, kCfg4211Map, kConvert4211>(
        kSdkCfg6122, kCmdCfg6122, {.flags = kRowChannel, .gate = ChannelList, .fallback = &kCfg1054}),
    Pair<DUZ_AZU_CFG4212, kCfg4212Map>(kSdkCfg1056, kCmdCfg1056),
    Row<DUZ_AZU_CFG4213, kCfg4213Map>(RowUse::Either, kSdkCfg292, kCmdCfg292),
    Row<DUZ_AZU_CFG4213, kCfg4213Map>(RowUse::Either, kSdkCfg293, kCmdCfg293, {.flags = kRowChannel}),
    Row<DUZ_AZU_CFG4214, kCfg4214Map>(RowUse::Either, kSdkCfg294, kCmdCfg294, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CFG4176, kCfg4176Map>(kSdkCfg1004, kCmdCfg1004,
                                       {.flags = kRowChannel, .gate = V30, .firm7 = &kCfg1004Short}),
};

}  // namespace

std::span<const ConfigRow> FixedLayoutRows() {
    return kRows;
}
