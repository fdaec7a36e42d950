// Fixed-layout configurations: the same offsets on both sides (or a plain shift), with only
// byte order, flag packing, a code exchange or a shortened list to decide.
#include "BaseParamMaps.h"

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

}  // namespace

const FieldMapping<DUZ_AZU_CFG4106> kCfg4106Map{"cfg-4106", 24, kLengthWord, Map4106};
const FieldMapping<DUZ_AZU_CFG4107> kCfg4107Map{"cfg-4107", 36, kLengthWord, Map4107};
const FieldMapping<DUZ_AZU_CFG4110> kCfg4110Map{"cfg-4110", 68, kLengthWord, Map4110};
const FieldMapping<DUZ_AZU_CFG4178> kCfg4178Map{"cfg-4178", 288, kLengthWord, Map4178};
const FieldMapping<DUZ_AZU_CFG4189> kCfg4189Map{"cfg-4189", 1372, kLengthWord, Map4189};
const FieldMapping<DUZ_AZU_CFG4191> kCfg4191Map{"cfg-4191", 420, kLengthWord, Map4191};
const FieldMapping<DUZ_AZU_CFG4209> kCfg4209Map{"cfg-4209", 2564, kLengthWord, Map4209};
const FieldMapping<DUZ_AZU_CFG4210> kCfg4210Map{"cfg-4210", 1284, kLengthWord, Map4210};
const FieldMapping<DUZ_AZU_CFG4211> kCfg4211Map{"cfg-4211", 4760, kLengthWord, Map4211};
const FieldMapping<DUZ_AZU_CFG4212> kCfg4212Map{"cfg-4212", 328, kLengthWord, Map4212};
const FieldMapping<DUZ_AZU_CFG4213> kCfg4213Map{"cfg-4213", 8, kNoLengthWord, Map4213};
const FieldMapping<DUZ_AZU_CFG4214> kCfg4214Map{"cfg-4214", 12, kNoLengthWord, Map4214};
const FieldMapping<DUZ_AZU_CFG4176> kCfg4176Map{"cfg-4176", 576, kLengthWord, Map4176<8, 552, false>};
const FieldMapping<DUZ_AZU_CFG4176> kCfg4176ShortMap{"cfg-4176-short", 508, kLengthWord,
                                                     Map4176<7, 484, true>};
