// Fixed-layout configurations: the same offsets on both sides (or a plain shift), with only
// byte order, flag packing, a code exchange or a shortened list to decide.
#include "ConfigLookup.h"
#include "Fallbacks.h"
#include "ModeCodes.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

namespace {

void MapBytes16(FieldMap& wire, DUZ_AZU_CMD120_CFG& host) {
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

void MapRecord10Pair(FieldMap& wire, DUZ_AZU_CMD122_CFG& host) {
    wire.Records(4, 10, host.struRecord, MapRecord10);
    wire.Number(24, host.wValue24);
    wire.Number(26, host.wValue26);
    wire.Number(28, host.dwValue28);
    wire.Number(32, host.wValue32);
    wire.Number(34, host.wValue34);
}

void MapWords10(FieldMap& wire, DUZ_AZU_CMD128_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(20, host.dwValue20);
    wire.Number(24, host.byValue24);
    wire.Number(25, host.byValue25);
    wire.Number(26, host.byValue26);
    wire.NumberFromDevice(27, host.byValue27);
    wire.Numbers(28, host.dwValue28);
}

void MapBytes256(FieldMap& wire, DUZ_AZU_CMD1044_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.wValue6);
    wire.Bytes(8, host.byBytes8);
    wire.Number(286, host.byValue286);
    wire.Number(287, host.byValue287);
}

void MapGroupedItemsGroup(FieldMap& wire, DUZ_AZU_CMD1028_GROUP& host) {
    wire.Number(0, host.wValue0);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.dwValue4);
}

void MapGroupedItemsItem(FieldMap& wire, DUZ_AZU_CMD1028_ITEM& host) {
    wire.Numbers(0, host.wValue);
    wire.Number(64, host.wValue64);
    wire.Bytes(66, host.byBytes66);
    wire.Bytes(78, host.byBytes78);
}

void MapGroupedItems(FieldMap& wire, DUZ_AZU_CMD1028_CFG& host) {
    wire.Records(4, 10, host.struRecord, MapRecord10);
    wire.Records(44, 8, host.struGroup, MapGroupedItemsGroup);
    wire.Records(76, 80, host.struItem, MapGroupedItemsItem);
}

void MapItems8Item(FieldMap& wire, DUZ_AZU_CMD1030_ITEM& host) {
    wire.Numbers(0, host.wValue);
    wire.Bytes(8, host.byBytes8);
}

void MapItems8(FieldMap& wire, DUZ_AZU_CMD1030_CFG& host) {
    wire.Records(4, 52, host.struItem, MapItems8Item);
}

void MapBytes2560(FieldMap& wire, DUZ_AZU_CMD1050_CFG& host) {
    wire.Bytes(4, host.byBytes);
}

void MapBytes1280(FieldMap& wire, DUZ_AZU_CMD1052_CFG& host) {
    wire.Bytes(4, host.byBytes);
}

void MapEntries33Entry(FieldMap& wire, DUZ_AZU_CMD1054_ENTRY& host) {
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

void MapEntries33(FieldMap& wire, DUZ_AZU_CMD1054_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Records(8, 144, host.struEntry, MapEntries33Entry);
}

void MapFlagEntriesEntry(FieldMap& wire, DUZ_AZU_CMD1056_ENTRY& host) {
    wire.Number(0, host.dwHandling);
    wire.FlagBits(4, host.byFlags);
    wire.NumberLe(12, host.dwRaw68);
    wire.NumberLe(16, host.dwRaw72);
}

void MapFlagEntries(FieldMap& wire, DUZ_AZU_CMD1056_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Records(8, 20, host.struEntry, MapFlagEntriesEntry);
}

void MapCoordBlock(FieldMap& wire, DUZ_AZU_CMD292_CFG& host) {
    wire.Numbers(0, host.wValue);
}

void MapSixNumbers(FieldMap& wire, DUZ_AZU_CMD294_CFG& host) {
    wire.Numbers(0, host.wValue);
}

void MapCodedEntriesEntry(FieldMap& wire, DUZ_AZU_CMD1004_ENTRY& host) {
    wire.Number(0, host.wValue0);
    wire.CodeMap(2, host.byCode, kKind);
    wire.Number(3, host.byValue3);
}

void MapCodedEntriesSubEntry(FieldMap& wire, DUZ_AZU_CMD1004_SUBENTRY& host) {
    wire.NumberLe(0, host.dwRaw0);
    wire.CodeMap(4, host.byCode, kKind);
    wire.Number(5, host.byValue5);
}

// The shortened form keeps seven entries and 56 sub-entries and moves the tail up.
template <std::size_t Entries, std::uint32_t Tail, bool ShortTail>
void MapCodedEntries(FieldMap& wire, DUZ_AZU_CMD1004_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.RecordsFirst(8, 4, host.struEntry, Entries, MapCodedEntriesEntry);
    wire.RecordsFirst(8 + 4 * Entries, 8, host.struSubEntry, Entries * 8, MapCodedEntriesSubEntry);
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

constexpr FieldMapping<DUZ_AZU_CMD120_CFG> kBytes16Map{"bytes16", 24, kLengthWord, MapBytes16};
constexpr FieldMapping<DUZ_AZU_CMD122_CFG> kRecord10PairMap{"record10-pair", 36, kLengthWord,
                                                            MapRecord10Pair};
constexpr FieldMapping<DUZ_AZU_CMD128_CFG> kWords10Map{"words10", 68, kLengthWord, MapWords10};
constexpr FieldMapping<DUZ_AZU_CMD1044_CFG> kBytes256Map{"bytes256", 288, kLengthWord, MapBytes256};
constexpr FieldMapping<DUZ_AZU_CMD1028_CFG> kGroupedItemsMap{"grouped-items", 1372, kLengthWord,
                                                             MapGroupedItems};
constexpr FieldMapping<DUZ_AZU_CMD1030_CFG> kItems8Map{"items8", 420, kLengthWord, MapItems8};
constexpr FieldMapping<DUZ_AZU_CMD1050_CFG> kBytes2560Map{"bytes2560", 2564, kLengthWord, MapBytes2560};
constexpr FieldMapping<DUZ_AZU_CMD1052_CFG> kBytes1280Map{"bytes1280", 1284, kLengthWord, MapBytes1280};
constexpr FieldMapping<DUZ_AZU_CMD1054_CFG> kEntries33Map{"entries33", 4760, kLengthWord, MapEntries33};
constexpr FieldMapping<DUZ_AZU_CMD1056_CFG> kFlagEntriesMap{"flag-entries", 328, kLengthWord, MapFlagEntries};
constexpr FieldMapping<DUZ_AZU_CMD292_CFG> kCoordBlockMap{"coord-block", 8, kNoLengthWord, MapCoordBlock};
constexpr FieldMapping<DUZ_AZU_CMD294_CFG> kSixNumbersMap{"six-numbers", 12, kNoLengthWord, MapSixNumbers};
constexpr FieldMapping<DUZ_AZU_CMD1004_CFG> kCodedEntriesMap{"coded-entries", 576, kLengthWord,
                                                             MapCodedEntries<8, 552, false>};
constexpr FieldMapping<DUZ_AZU_CMD1004_CFG> kCodedEntriesShortMap{"coded-entries-short", 508, kLengthWord,
                                                                  MapCodedEntries<7, 484, true>};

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
constexpr auto kConvertEntries33 = ConvertByMap<DUZ_AZU_CMD1054_CFG, kEntries33Map, DUZ_AZU_ERR_PARAMETER>;

constexpr ConfigRow kCfg1054 =
    Pair<DUZ_AZU_CMD1054_CFG, kEntries33Map, kConvertEntries33>(kSdkCfg1054, kCmdCfg1054);
constexpr ConfigRow kCfg1004Short =
    Pair<DUZ_AZU_CMD1004_CFG, kCodedEntriesShortMap>(kSdkCfg1004, kCmdCfg1004, {.flags = kRowChannel});

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD120_CFG, kBytes16Map>(kSdkCfg120, kCmdCfg120),
    Pair<DUZ_AZU_CMD120_CFG, kBytes16Map>(kSdkCfg142, kCmdCfg142),
    Pair<DUZ_AZU_CMD122_CFG, kRecord10PairMap>(kSdkCfg122, kCmdCfg122),
    Pair<DUZ_AZU_CMD128_CFG, kWords10Map>(kSdkCfg128, kCmdCfg128),
    Pair<DUZ_AZU_CMD1044_CFG, kBytes256Map>(kSdkCfg1044, kCmdCfg1044, {.variants = {Older<V30>(kOlder1044)}}),
    Pair<DUZ_AZU_CMD1044_CFG, kBytes256Map>(kSdkCfg1046, kCmdCfg1046, {.variants = {Older<V30>(kOlder1046)}}),
    Pair<DUZ_AZU_CMD1044_CFG, kBytes256Map>(kSdkCfg1104, kCmdCfg1104, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1044_CFG, kBytes256Map>(kSdkCfg1284, kCmdCfg1284, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1028_CFG, kGroupedItemsMap>(kSdkCfg1028, kCmdCfg1028,
                                                {.variants = {Older<V30>(kOlder1028)}}),
    Pair<DUZ_AZU_CMD1030_CFG, kItems8Map>(kSdkCfg1030, kCmdCfg1030,
                                          {.flags = kRowChannel, .variants = {Older<V30>(kOlder1030)}}),
    Row<DUZ_AZU_CMD1030_CFG, kItems8Map>(RowUse::Either, kSdkCfg2004, kCmdCfg2004, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1050_CFG, kBytes2560Map>(kSdkCfg1050, kCmdCfg1050),
    Pair<DUZ_AZU_CMD1052_CFG, kBytes1280Map>(kSdkCfg1052, kCmdCfg1052),
    kCfg1054,
    Pair<DUZ_AZU_CMD1054_CFG, kEntries33Map, kConvertEntries33>(
        kSdkCfg6122, kCmdCfg6122, {.flags = kRowChannel, .variants = {OlderRow<ChannelList>(kCfg1054)}}),
    Pair<DUZ_AZU_CMD1056_CFG, kFlagEntriesMap>(kSdkCfg1056, kCmdCfg1056),
    Row<DUZ_AZU_CMD292_CFG, kCoordBlockMap>(RowUse::Either, kSdkCfg292, kCmdCfg292),
    Row<DUZ_AZU_CMD292_CFG, kCoordBlockMap>(RowUse::Either, kSdkCfg293, kCmdCfg293, {.flags = kRowChannel}),
    Row<DUZ_AZU_CMD294_CFG, kSixNumbersMap>(RowUse::Either, kSdkCfg294, kCmdCfg294, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1004_CFG, kCodedEntriesMap>(
        kSdkCfg1004, kCmdCfg1004,
        {.flags = kRowChannel, .variants = {Older<V30>(kOlder1004), ShortForm(kCfg1004Short)}}),
};

}  // namespace

std::span<const ConfigRow> FixedLayoutRows() {
    return kRows;
}
