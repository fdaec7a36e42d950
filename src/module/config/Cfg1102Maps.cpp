// The configurations of SDK commands 1102-1107 and 1120-1126: one record each behind a u32
// length word, by channel where the row says so. Flags travel as bit masks: eight-byte masks
// (flag i is bit i mod 8 of byte i / 8) or big-endian u32 masks (flag i is bit i).
#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKConfig1100.h>

namespace {

void Map1102(FieldMap& wire, DUZ_AZU_CFG1102& host) {
    wire.Number(4, host.byValue4);
    wire.Bytes(5, host.byBytes5);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Bytes(16, host.byBytes16);
}

void Map1106(FieldMap& wire, DUZ_AZU_CFG1106& host) {
    wire.Thousandths16(4, host.struPoint4.fX);
    wire.Thousandths16(6, host.struPoint4.fY);
    wire.Number(8, host.byValue12);
    wire.Number(9, host.byValue13);
    wire.Bytes(10, host.byBytes14);
    wire.Bytes(42, host.byBytes46);
    wire.Bytes(70, host.byBytes74);
}

void Map1120(FieldMap& wire, DUZ_AZU_CFG1120& host) {
    wire.FlagBits(4, host.byFlags4);
    wire.Bytes(12, host.byBytes68);
}

void Map1122(FieldMap& wire, DUZ_AZU_CFG1122& host) {
    wire.Number(4, host.wValue4);
    wire.Bytes(6, host.byBytes6);
}

void Map1124(FieldMap& wire, DUZ_AZU_CFG1124& host) {
    wire.FlagBits(4, host.byFlags4);
    wire.FlagBits(12, host.byFlags68);
    wire.FlagBits(20, host.byFlags132);
    wire.Number(28, host.byValue196);
    wire.Bytes(29, host.byBytes197);
}

void Map1125(FieldMap& wire, DUZ_AZU_CFG1125& host) {
    wire.FlagWord(4, host.byFlags4);
    wire.FlagWord(8, host.byFlags36);
    wire.FlagWord(12, host.byFlags68);
    wire.Number(16, host.byValue100);
    wire.Bytes(17, host.byBytes101);
}

constexpr FieldMapping<DUZ_AZU_CFG1102> k1102Map{"cfg4217", 48, kLengthWord, Map1102};
constexpr FieldMapping<DUZ_AZU_CFG1106> k1106Map{"cfg4218", 72, kLengthWord, Map1106};
constexpr FieldMapping<DUZ_AZU_CFG1120> k1120Map{"cfg16384", 44, kLengthWord, Map1120};
constexpr FieldMapping<DUZ_AZU_CFG1122> k1122Map{"cfg16385", 36, kLengthWord, Map1122};
constexpr FieldMapping<DUZ_AZU_CFG1124> k1124Map{"cfg16387", 128, kLengthWord, Map1124};
constexpr FieldMapping<DUZ_AZU_CFG1125> k1125Map{"cfg16386", 80, kLengthWord, Map1125};

// A wrong size word of the caller's structure is 17 for 1120-1126; 1102-1107 refuse it with 6.
// 1124 is read only: a set is refused with 17 before anything is written.
constexpr RecordRule<DUZ_AZU_CFG1124> k1124Rule{.hostSizeError = DUZ_AZU_ERR_PARAMETER,
                                                .roads = RecordRoads::GetOnly};

// The SDK commands (the gets) and their device commands. 1106 sets what 1107 gets, one device
// command above it.
constexpr std::uint32_t kSdk1102 = 1102, kCmd1102 = 0x1110C4;
constexpr std::uint32_t kSdk1106 = 1106, kCmd1106 = 0x1110C9;
constexpr std::uint32_t kSdk1107 = 1107, kCmd1107 = 0x1110C8;
constexpr std::uint32_t kSdk1120 = 1120, kCmd1120 = 0x1111D0;
constexpr std::uint32_t kSdk1122 = 1122, kCmd1122 = 0x1111D4;
constexpr std::uint32_t kSdk1124 = 1124, kCmd1124 = 0x1111D6;
constexpr std::uint32_t kSdk1125 = 1125, kCmd1125 = 0x1111D7;

using C1106 = DUZ_AZU_CFG1106;
using C1124 = DUZ_AZU_CFG1124;

// clang-format off
constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CFG1102, k1102Map>(kSdk1102, kCmd1102, {.flags = kRowChannel}),
    Row<C1106, k1106Map>(RowUse::Set, kSdk1106, kCmd1106, {.flags = kRowChannel}),
    Row<C1106, k1106Map>(RowUse::Get, kSdk1107, kCmd1107, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CFG1120, k1120Map, kConvertSize17<DUZ_AZU_CFG1120, k1120Map>>(kSdk1120, kCmd1120, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CFG1122, k1122Map, kConvertSize17<DUZ_AZU_CFG1122, k1122Map>>(kSdk1122, kCmd1122, {.flags = kRowChannel}),
    Row<C1124, k1124Map, ConvertByRule<C1124, k1124Map, k1124Rule>>(RowUse::Either, kSdk1124, kCmd1124),
    Pair<DUZ_AZU_CFG1125, k1125Map, kConvertSize17<DUZ_AZU_CFG1125, k1125Map>>(kSdk1125, kCmd1125),
};
// clang-format on

}  // namespace

std::span<const ConfigRow> Cfg1102Rows() {
    return kRows;
}
