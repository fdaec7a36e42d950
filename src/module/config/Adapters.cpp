// The adapters of the device parameters, the fixed-layout parameters and the handling entries:
// what the older structure holds is copied, what it cannot hold is dropped, and on the road
// from the older form the fields it lacks receive the device's markers.
#include "Adapters.h"

#include "StdConfigRoad.h"

#include <CommandRoad.h>
#include <DottedQuad.h>
#include <GlobalCtrl.h>

#include <IdList.h>
#include <zentnetsdk/ZentNetSDKChannelStatus.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKConfigSystem.h>
#include <zentnetsdk/ZentNetSDKFirmConfig.h>
#include <zentnetsdk/ZentNetSDKIdLists.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace {

constexpr std::uint8_t kMarkerByte = 0xFF;
constexpr std::uint16_t kMarkerWord = 0xFFFF;
constexpr std::uint32_t kMarkerDword = 0xFFFFFFFF;

// The first twelve bytes of an event-compensation record: its mode, three bytes and two words.
template <typename Record>
void MapRecordHead(FieldMap& older, Record& host) {
    older.Number(0, host.byMode);
    older.Bytes(1, host.byBytes1);
    older.NumberLe(4, host.dwValue4);
    older.NumberLe(8, host.dwValue8);
}

template <typename Record>
void MapRecordHead16(FieldMap& older, Record& host) {
    MapRecordHead(older, host);
    older.NumberLe(12, host.wValue12);
    older.BytesPart(14, host.byBytes14, 2);
}

// Markers of the bytes the older forms do not carry, from byte `from` of byBytes14 on.
template <typename Record>
void MarkBytes14(FieldMap& older, Record& host, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) older.ConstantOnHost(host.byBytes14[i], kMarkerByte);
}

void MarkRecord(FieldMap& older, DUZ_AZU_CMD1040_RECORD& host) {
    older.ConstantOnHost(host.byMode, kMarkerByte);
    for (unsigned char& b : host.byBytes1) older.ConstantOnHost(b, kMarkerByte);
    older.ConstantOnHost(host.dwValue4, kMarkerDword);
    older.ConstantOnHost(host.dwValue8, kMarkerDword);
    older.ConstantOnHost(host.wValue12, kMarkerWord);
    MarkBytes14(older, host, 0, sizeof host.byBytes14);
    older.ConstantOnHost(host.byRes25, kMarkerByte);
    older.ConstantOnHost(host.wValue26, kMarkerWord);
}

// A record the 28-byte older forms carry only in its first twelve bytes.
void MapHeadMarked(FieldMap& older, DUZ_AZU_CMD1040_RECORD& host) {
    MapRecordHead(older, host);
    older.ConstantOnHost(host.wValue12, kMarkerWord);
    MarkBytes14(older, host, 0, 4);
}
void MapHead16Marked(FieldMap& older, DUZ_AZU_CMD1040_RECORD& host) {
    MapRecordHead16(older, host);
    MarkBytes14(older, host, 2, 4);
}

// 204's two 16-byte records are records 0 and 3 of the newer form; 132's first is record 2.
void Map1040Via204(FieldMap& older, DUZ_AZU_CMD1040_CFG& host) {
    older.Record(4, host.struRecord[0], MapHead16Marked);
    MarkRecord(older, host.struRecord[1]);
    older.Record(20, host.struRecord[3], MapHead16Marked);
}
void Map1040Via106(FieldMap& older, DUZ_AZU_CMD1040_CFG& host) {
    older.Record(4, host.struRecord[0], MapHeadMarked);
    MarkRecord(older, host.struRecord[1]);
    older.Record(16, host.struRecord[3], MapHeadMarked);
}
void Map1040Via132(FieldMap& older, DUZ_AZU_CMD1040_CFG& host) {
    older.Record(4, host.struRecord[2], MapHeadMarked);
}
void Map1040Via132After204(FieldMap& older, DUZ_AZU_CMD1040_CFG& host) {
    older.Record(4, host.struRecord[2], MapRecordHead<DUZ_AZU_CMD1040_RECORD>);
    MarkBytes14(older, host.struRecord[2], 2, 4);
}

constexpr std::uint32_t kSize106 = sizeof(DUZ_AZU_CMD106_CFG);
constexpr std::uint32_t kSize204 = sizeof(DUZ_AZU_CMD204_CFG);
constexpr FieldMapping<DUZ_AZU_CMD1040_CFG> k1040Via204{"adapt-4199-204", kSize204, kNoLengthWord,
                                                        Map1040Via204};
constexpr FieldMapping<DUZ_AZU_CMD1040_CFG> k1040Via132After204{"adapt-4199-132-after-204",
                                                                kSize106,
                                                                kNoLengthWord,
                                                                Map1040Via132After204,
                                                                kExactSize,
                                                                nullptr,
                                                                kExactSize,
                                                                kZeroNothing};
constexpr FieldMapping<DUZ_AZU_CMD1040_CFG> k1040Via106{"adapt-4199-106", kSize106, kNoLengthWord,
                                                        Map1040Via106};
constexpr FieldMapping<DUZ_AZU_CMD1040_CFG> k1040Via132{
    "adapt-4199-132", kSize106, kNoLengthWord, Map1040Via132, kExactSize, nullptr, kExactSize, kZeroNothing};

// 204 on 106: the first twelve bytes of each record; the rest is marked on a get.
void MapRecord204Via106(FieldMap& older, DUZ_AZU_CMD204_RECORD& host) {
    MapRecordHead(older, host);
    older.ConstantOnHost(host.wValue12, kMarkerWord);
    MarkBytes14(older, host, 0, sizeof host.byBytes14);
}
void Map204Via106(FieldMap& older, DUZ_AZU_CMD204_CFG& host) {
    older.Record(4, host.struRecord[0], MapRecord204Via106);
    older.Record(16, host.struRecord[1], MapRecord204Via106);
}
constexpr FieldMapping<DUZ_AZU_CMD204_CFG> k204Via106{"adapt-4123-106", kSize106, kNoLengthWord,
                                                      Map204Via106};
// The older form holds values up to 13 in the last word of each record.
constexpr DWORD kMaxValue8Via106 = 13;
bool Refuses204Via106(const DUZ_AZU_CMD204_CFG& host) {
    return host.struRecord[0].dwValue8 > kMaxValue8Via106 || host.struRecord[1].dwValue8 > kMaxValue8Via106;
}

// 1044 and 1046 on 120 and 142: the first sixteen of the 256 bytes.
constexpr std::uint32_t kBytes8Via120 = sizeof(DUZ_AZU_CMD120_CFG::byBytes8);
void Map1044Via120(FieldMap& older, DUZ_AZU_CMD1044_CFG& host) {
    older.Number(4, host.byValue4);
    older.Number(5, host.byValue5);
    older.NumberLe(6, host.wValue6);
    older.BytesPart(8, host.byBytes8, kBytes8Via120);
}
constexpr FieldMapping<DUZ_AZU_CMD1044_CFG> k1044Via120{"adapt-4178-120", sizeof(DUZ_AZU_CMD120_CFG),
                                                        kNoLengthWord, Map1044Via120};

// 1032 on 140: two words, the first four of sixteen words and of sixteen blocks.
constexpr std::uint32_t kKeptVia140 = 4;
void Map1032Via140(FieldMap& older, DUZ_AZU_CMD1032_CFG& host) {
    older.NumberLe(4, host.dwValue4);
    older.NumberLe(8, host.dwValue8);
    older.NumbersPart(12, host.dwValues12, kKeptVia140, FieldMap::Order::LittleEndian);
    for (std::uint32_t k = 0; k < kKeptVia140; ++k) older.Bytes(28 + 16 * k, host.byBlocks76[k]);
}
constexpr FieldMapping<DUZ_AZU_CMD1032_CFG> k1032Via140{"adapt-4192-140", sizeof(DUZ_AZU_CMD140_CFG),
                                                        kNoLengthWord, Map1032Via140};

// 1034 on 126: the first sixteen entries, each its handling word and four flags.
constexpr std::uint32_t kEntriesVia126 = 16;
constexpr std::uint32_t kEntry126 = sizeof(DUZ_AZU_CMD126_ENTRY);
void MapEntryVia126(FieldMap& older, DUZ_AZU_CMD1034_ENTRY& host) {
    older.NumberLe(0, host.dwHandling);
    older.BytesPart(4, host.byFlags, sizeof(DUZ_AZU_CMD126_ENTRY::byFlags));
}
void Map1034Via126(FieldMap& older, DUZ_AZU_CMD1034_CFG& host) {
    older.RecordsFirst(4, kEntry126, host.struEntry, kEntriesVia126, MapEntryVia126);
}
constexpr FieldMapping<DUZ_AZU_CMD1034_CFG> k1034Via126{"adapt-4193-126", sizeof(DUZ_AZU_CMD126_CFG),
                                                        kNoLengthWord, Map1034Via126};

// 1012 on 250: ranges of the newer record in another order, and three bytes exchanged.
void Map1012Via250(FieldMap& older, DUZ_AZU_CMD1012_CFG& host) {
    older.Bytes(4, host.byBytes4);
    older.BytesPart(148, host.byBytes292, 32);
    older.BytesPart(180, host.byBytes388, 32);
    older.BytesInBytes(212, host.byBytes292, 32, 48);
    older.BytesInBytes(260, host.byBytes388, 32, 48);
    older.BytesPart(308, host.byBytes164, 32);
    older.Number(341, host.byBytes580[1]);
    older.Number(342, host.byBytes580[0]);
    older.Number(343, host.byBytes580[2]);
}
constexpr FieldMapping<DUZ_AZU_CMD1012_CFG> k1012Via250{"adapt-4180-250", sizeof(DUZ_AZU_CMD250_CFG),
                                                        kNoLengthWord, Map1012Via250};

// 1010 on 274: the older form holds the one record its index byte selects. Record 0 comes back
// with the device's marker in its word.
constexpr std::uint16_t kRecord0Marker = 7070;
constexpr std::size_t kRecords1010 = std::size(DUZ_AZU_CMD1010_CFG{}.struRecord);
template <std::size_t K>
void MapSelected1010(FieldMap& older, DUZ_AZU_CMD1010_CFG& host) {
    DUZ_AZU_CMD1010_RECORD& r = host.struRecord[K];
    older.Bytes(4, r.byBytes0);
    if constexpr (K == 0) {
        // One field, two roads: the walker sees the word that goes out.
        older.OnRoad(FieldMap::Road::Set, [&] { older.NumberLe(2, r.wValue176); });
        if (older.GetDirection() != FieldMap::Direction::Walk)
            older.ConstantOnHost(r.wValue176, kRecord0Marker);
    } else {
        older.NumberLe(2, r.wValue176);
    }
}
constexpr FieldMap::Branch<DUZ_AZU_CMD1010_CFG> kSelected1010[] = {
    {0, MapSelected1010<0>}, {1, MapSelected1010<1>}, {2, MapSelected1010<2>}, {3, MapSelected1010<3>},
    {4, MapSelected1010<4>}, {5, MapSelected1010<5>}, {6, MapSelected1010<6>}, {7, MapSelected1010<7>},
    {8, MapSelected1010<8>}, {9, MapSelected1010<9>}};
static_assert(std::size(kSelected1010) == kRecords1010);
void Map1010Via274(FieldMap& older, DUZ_AZU_CMD1010_CFG& host) {
    older.Number(1, host.bySize[0]);
    older.Union(0, host.bySize[1], host, kSelected1010);
}
constexpr FieldMapping<DUZ_AZU_CMD1010_CFG> k1010Via274{"adapt-4208-274", sizeof(DUZ_AZU_CMD274_CFG),
                                                        kNoLengthWord, Map1010Via274};
// An index that selects no record cannot be sent (17), nor read from the device (6).
bool Refuses1010Via274(const DUZ_AZU_CMD1010_CFG& host) {
    return host.bySize[1] >= kRecords1010;
}
bool Refuses274Index(std::span<const std::uint8_t> older) {
    return older[0] >= kRecords1010;
}

// 202's table on 124's: per user the name and bytes, the flag words and the address text; the
// words P, Q and R the older table lacks come back as the device's marker.
constexpr DWORD kUserWordMarker = 65535;
void MapUserVia124(FieldMap& older, DUZ_AZU_USER_ENTRY_EX& host) {
    older.Bytes(0, host.sUserName);
    older.Bytes(32, host.byBytes32);
    older.NumbersPart(48, host.dwFlagsA, std::size(host.dwFlagsA), FieldMap::Order::LittleEndian);
    older.Bytes(96, host.byRes96);
    older.NumbersPart(176, host.dwFlagsB, std::size(host.dwFlagsB), FieldMap::Order::LittleEndian);
    older.Bytes(256, host.byRes260);
    older.Bytes(304, host.sIpV4);
    older.Bytes(320, host.byBytes332);
    older.ConstantOnHost(host.dwValueP, kUserWordMarker);
    older.ConstantOnHost(host.dwValueQ, kUserWordMarker);
    older.ConstantOnHost(host.dwValueR, kUserWordMarker);
}
void MapUsersVia124(FieldMap& older, DUZ_AZU_USER_CFG_EX& host) {
    older.Records(4, sizeof(DUZ_AZU_USER_ENTRY), host.struUser, MapUserVia124);
}
constexpr FieldMapping<DUZ_AZU_USER_CFG_EX> kUsersVia124{"adapt-4120-124", sizeof(DUZ_AZU_USER_CFG),
                                                         kNoLengthWord, MapUsersVia124};

// 1038 on 230: the first eight records, each its IPv4 text and 128 bytes. A record whose first
// byte is set has no older form.
constexpr std::uint32_t kRecordsVia230 = std::size(DUZ_AZU_CMD230_CFG{}.struRecord);
void MapRecordVia230(FieldMap& older, DUZ_AZU_CMD1038_RECORD& host) {
    older.Bytes(0, host.struAddress.sIpV4);
    older.Bytes(16, host.byBytes148);
}
void Map1038Via230(FieldMap& older, DUZ_AZU_CMD1038_CFG& host) {
    older.RecordsFirst(4, sizeof(DUZ_AZU_CMD230_RECORD), host.struRecord, kRecordsVia230, MapRecordVia230);
}
constexpr FieldMapping<DUZ_AZU_CMD1038_CFG> k1038Via230{"adapt-4198-230", sizeof(DUZ_AZU_CMD230_CFG),
                                                        kNoLengthWord, Map1038Via230};
bool Refuses1038Via230(const DUZ_AZU_CMD1038_CFG& host) {
    for (std::uint32_t k = 0; k < kRecordsVia230; ++k)
        if (host.struRecord[k].byValue0 != 0) return true;
    return false;
}

// Network addresses: an IPv4 text and an IPv6 text.
void MapAddressTexts(FieldMap& older, DUZ_AZU_IPADDR& host) {
    older.Bytes(0, host.sIpV4);
    older.Bytes(16, host.sIpV6);
}

// 1036 on 112: the first entry, two IPv4 texts without their IPv6 ones, and the tail.
void Map1036Via112(FieldMap& older, DUZ_AZU_CMD1036_CFG& host) {
    older.NumberLe(4, host.struEntry[0].dwValue0);
    older.Bytes(8, host.struEntry[0].byBytes4);
    older.NumberLe(12, host.struEntry[0].dwValue8);
    older.Bytes(16, host.sIpV4At100);
    older.Bytes(32, host.sIpV4At244);
    older.Bytes(48, host.sIpV4At388);
    older.Bytes(64, host.byBytes404);
    older.Bytes(96, host.byBytes436);
    older.Bytes(112, host.byBytes452);
    older.NumberLe(116, host.dwValue456);
    older.Bytes(120, host.byBytes460);
}
constexpr FieldMapping<DUZ_AZU_CMD1036_CFG> k1036Via112{"adapt-4197-112", sizeof(DUZ_AZU_CMD112_CFG),
                                                        kNoLengthWord, Map1036Via112};

// 1161 on 1000: two interfaces of four, and the fields of 1000 in the places 1161 moved them to.
constexpr std::uint32_t kInterfacesVia1000 = std::size(DUZ_AZU_CMD1000_CFG{}.struInterface);
constexpr std::uint32_t kInterface1000 = sizeof(DUZ_AZU_CMD1000_INTERFACE);
void MapInterfaceVia1000(FieldMap& older, DUZ_AZU_CMD1161_INTERFACE& host) {
    older.Record(0, host.struAddress0, MapAddressTexts);
    older.Record(144, host.struAddress144, MapAddressTexts);
    older.NumberLe(288, host.dwValue288);
    older.NumberLe(294, host.wValue294);
    older.Bytes(296, host.byBytes296);
}
void Map1161Via1000(FieldMap& older, DUZ_AZU_CMD1161_CFG& host) {
    older.ConstantOnHost(host.byBytes4[1], 1);
    older.RecordsFirst(4, kInterface1000, host.struInterface, kInterfacesVia1000, MapInterfaceVia1000);
    DUZ_AZU_CMD1161_INTERFACE& first = host.struInterface[0];
    older.NumberLe(296, host.wValue3472);
    older.Record(612, host.struAddress2968, MapAddressTexts);
    older.Record(756, host.struAddress3112, MapAddressTexts);
    older.Record(900, host.struAddress3256, MapAddressTexts);
    older.NumberLe(1044, host.wValue3400);
    older.NumberLe(1046, host.wValue3402);
    older.NumberLe(1048, host.wValue3404);
    older.Number(1050, first.byValue304);
    older.Record(1052, first.struAddress452, MapAddressTexts);
    older.Record(1196, first.struAddress596, MapAddressTexts);
    older.Bytes(1340, host.byBytes3406);
    older.NumberLe(1404, host.wValue3470);
    older.NumberLe(1406, host.wValue3474);
    older.Record(1408, host.struAddress3482, MapAddressTexts);
    older.Record(1552, first.struAddress308, MapAddressTexts);
    older.NumberLe(1696, host.dwValue3628);
    older.Bytes(1700, host.byBytes3632);
    older.Record(1748, host.struAddress3680, MapAddressTexts);
}
constexpr FieldMapping<DUZ_AZU_CMD1161_CFG> k1161Via1000{"adapt-4224-1000", sizeof(DUZ_AZU_CMD1000_CFG),
                                                         kNoLengthWord, Map1161Via1000};

// Day blocks: the older blocks hold the first 16 bytes of a newer one, and one block less.
constexpr std::uint32_t kShortDayBlock = sizeof(DUZ_AZU_DAY_BLOCK_SHORT);
constexpr std::uint32_t kShortDayBlocks = 7;
void MapDayBlockShort(FieldMap& older, DUZ_AZU_DAY_BLOCK& host) {
    older.BytesPart(0, host.byEntry, kShortDayBlock);
}

// 1024 on 114: the name, the handling, the first flags of each list and seven short day blocks.
constexpr std::uint32_t kGroupVia114 = 16;
void MapAlarmInVia114(FieldMap& older, DUZ_AZU_ALARMINCFG_V30& host) {
    older.Bytes(4, host.sAlarmInName);
    older.Number(36, host.byValueA);
    older.Number(37, host.byValueB);
    older.NumberLe(40, host.dwHandling);
    older.BytesPart(44, host.struFlags96.byFlag, sizeof(DUZ_AZU_ALARMINCFG::byFlags4));
    older.RecordsFirst(48, kShortDayBlock, host.struDayBlock, kShortDayBlocks, MapDayBlockShort);
    older.BytesPart(160, host.byFlags64, kGroupVia114);
    older.BytesPart(176, host.byArrayG1, kGroupVia114);
    older.BytesPart(192, host.byArrayG2, kGroupVia114);
    older.BytesPart(208, host.byArrayG4, kGroupVia114);
    older.BytesPart(224, host.byArrayG5, kGroupVia114);
    older.BytesPart(240, host.byArrayG6, kGroupVia114);
    older.BytesPart(256, host.byArrayG7, kGroupVia114);
}
constexpr FieldMapping<DUZ_AZU_ALARMINCFG_V30> kAlarmInVia114{"adapt-4186-114", sizeof(DUZ_AZU_ALARMINCFG),
                                                              kNoLengthWord, MapAlarmInVia114};

// 1026 on 116: the name, the word and seven short day blocks.
void MapDayBlocksVia116(FieldMap& older, DUZ_AZU_DAYBLOCKCFG_V30& host) {
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue);
    older.RecordsFirst(40, kShortDayBlock, host.struDayBlock, kShortDayBlocks, MapDayBlockShort);
}
constexpr FieldMapping<DUZ_AZU_DAYBLOCKCFG_V30> kDayBlocksVia116{
    "adapt-4187-116", sizeof(DUZ_AZU_DAYBLOCKCFG), kNoLengthWord, MapDayBlocksVia116};

// 1028 on 122: two of four records and the first group.
void MapRecord10(FieldMap& older, DUZ_AZU_CFG_RECORD10& host) {
    older.Number(0, host.byValue0);
    older.Number(1, host.byValue1);
    older.NumberLe(2, host.wValue2);
    older.NumberLe(4, host.wValue4);
    older.NumberLe(6, host.wValue6);
    older.Number(8, host.byValue8);
    older.Number(9, host.byValue9);
}
void Map1028Via122(FieldMap& older, DUZ_AZU_CMD1028_CFG& host) {
    older.RecordsFirst(4, sizeof(DUZ_AZU_CFG_RECORD10), host.struRecord,
                       std::size(DUZ_AZU_CMD122_CFG{}.struRecord), MapRecord10);
    older.NumberLe(24, host.struGroup[0].wValue0);
    older.NumberLe(26, host.struGroup[0].wValue2);
    older.NumberLe(28, host.struGroup[0].dwValue4);
}
constexpr FieldMapping<DUZ_AZU_CMD1028_CFG> k1028Via122{"adapt-4189-122", sizeof(DUZ_AZU_CMD122_CFG),
                                                        kNoLengthWord, Map1028Via122};

// 1030 on 130: four of eight items.
void MapItemVia130(FieldMap& older, DUZ_AZU_CMD1030_ITEM& host) {
    older.NumbersPart(0, host.wValue, std::size(host.wValue), FieldMap::Order::LittleEndian);
    older.Bytes(8, host.byBytes8);
}
void Map1030Via130(FieldMap& older, DUZ_AZU_CMD1030_CFG& host) {
    older.RecordsFirst(4, sizeof(DUZ_AZU_CMD130_ENTRY), host.struItem,
                       std::size(DUZ_AZU_CMD130_CFG{}.struEntry), MapItemVia130);
}
constexpr FieldMapping<DUZ_AZU_CMD1030_CFG> k1030Via130{"adapt-4191-130", sizeof(DUZ_AZU_CMD130_CFG),
                                                        kNoLengthWord, Map1030Via130};

// 1042 on 110: the head and the first 16 flags of each of the three arrays.
constexpr std::uint32_t kFlagsVia110 = 16;
void Map1042Via110(FieldMap& older, DUZ_AZU_CMD1042_CFG& host) {
    older.NumberLe(4, host.dwValue4);
    older.Bytes(8, host.byBytes8);
    older.NumberLe(12, host.wValue12);
    older.NumberLe(14, host.wValue14);
    older.BytesPart(16, host.byFlags16, kFlagsVia110);
    older.BytesPart(144, host.byFlags272, kFlagsVia110);
    older.BytesPart(272, host.byFlags528, kFlagsVia110);
}
constexpr FieldMapping<DUZ_AZU_CMD1042_CFG> k1042Via110{"adapt-4200-110", sizeof(DUZ_AZU_CMD110_CFG),
                                                        kNoLengthWord, Map1042Via110};

// 1004 on 108: seven of eight entries, four of eight segments of each day, the two words; the
// fields 108 lacks come back as the device's markers.
constexpr std::uint32_t kDaysVia108 = 7;
constexpr std::uint32_t kSegmentsVia108 = 4;
constexpr std::uint32_t kSubEntriesPerDay = 8;
void MapEntryVia108(FieldMap& older, DUZ_AZU_CMD1004_ENTRY& host) {
    older.NumberLe(0, host.wValue0);
    older.Number(2, host.byCode);
    older.Number(3, host.byValue3);
}
void MapSubEntryVia108(FieldMap& older, DUZ_AZU_CMD1004_SUBENTRY& host) {
    older.NumberLe(0, host.dwRaw0);
    older.Number(4, host.byCode);
    older.Number(5, host.byValue5);
    older.Bytes(6, host.byRes6);
}
void Map1004Via108(FieldMap& older, DUZ_AZU_CMD1004_CFG& host) {
    older.NumberLe(4, host.dwValue4);
    older.RecordsFirst(8, sizeof(DUZ_AZU_CMD108_DAY), host.struEntry, kDaysVia108, MapEntryVia108);
    for (std::uint32_t d = 0; d < kDaysVia108; ++d)
        for (std::uint32_t k = 0; k < kSegmentsVia108; ++k)
            older.Record(36 + sizeof(DUZ_AZU_CMD108_SEGMENT) * (kSegmentsVia108 * d + k),
                         host.struSubEntry[kSubEntriesPerDay * d + k], MapSubEntryVia108);
    older.NumberLe(260, host.dwValue552);
    older.NumberLe(264, host.dwValue556);
    older.ConstantOnHost(host.dwValue560, kMarkerDword);
    older.ConstantOnHost(host.byBytes564[1], 1);
}
constexpr FieldMapping<DUZ_AZU_CMD1004_CFG> k1004Via108{"adapt-4176-108", sizeof(DUZ_AZU_CMD108_CFG),
                                                        kNoLengthWord, Map1004Via108};

// 2022 on 1002: one structure, the mode bytes two places on in the picture form; the bytes
// between them are not carried.
void MapFlags96Le(FieldMap& older, DUZ_AZU_FLAGS96& host) {
    older.Bytes(0, host.byFlag);
}
void MapDayBlockLe(FieldMap& older, DUZ_AZU_DAY_BLOCK& host) {
    older.Bytes(0, host.byEntry);
}
void MapPosLe(FieldMap& older, DUZ_AZU_PIC_POS& host) {
    older.NumberLe(0, host.wX);
    older.NumberLe(2, host.wY);
}
void MapRectLe(FieldMap& older, DUZ_AZU_PIC_RECT& host) {
    older.NumberLe(0, host.wX);
    older.NumberLe(2, host.wY);
    older.NumberLe(4, host.wWidth);
    older.NumberLe(6, host.wHeight);
}
constexpr std::uint32_t kFlags96 = sizeof(DUZ_AZU_FLAGS96);
constexpr std::uint32_t kDayBlock = sizeof(DUZ_AZU_DAY_BLOCK);
void MapModesVia1002(FieldMap& older, DUZ_AZU_PICCFG_V30& host) {
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue36);
    older.Bytes(40, host.byBytes40);
    older.NumberLe(104, host.dwValue104);
    older.Record(108, host.unPos1.struPos1, MapPosLe);
    older.Number(112, host.byValue112);
    older.Bytes(113, host.byRes113);
    older.NumberLe(116, host.dwValue116);
    older.Record(120, host.struFlags120, MapFlags96Le);
    older.Bytes(216, host.byBytes216);
    older.Records(220, kDayBlock, host.struDayBlock220, MapDayBlockLe);
    older.Number(476, host.byValue476);
    older.Bytes(477, host.byRes477);
    older.NumberLe(480, host.dwValue480);
    older.Record(484, host.struFlags484, MapFlags96Le);
    older.Bytes(580, host.byBytes580);
    older.Records(584, kDayBlock, host.struDayBlock584, MapDayBlockLe);
    older.Records(840, kFlags96, host.unArea840.struFlagRows, MapFlags96Le);
    older.Bytes(6984, host.byBytes6984);
    older.NumberLe(6988, host.dwValue6988);
    older.Record(6992, host.struFlags6992, MapFlags96Le);
    older.Bytes(7088, host.byBytes7088);
    older.Records(7092, kDayBlock, host.struDayBlock7092, MapDayBlockLe);
    older.Bytes(7348, host.byFlags7348);
    older.NumberLe(7412, host.dwValue7412);
    older.Record(7416, host.struRect7416, MapRectLe);
    older.NumberLe(7424, host.dwValue7424);
    older.Record(7428, host.struFlags7428, MapFlags96Le);
    older.Bytes(7524, host.byBytes7524);
    older.Records(7528, kDayBlock, host.struDayBlock7528, MapDayBlockLe);
    older.NumberLe(7784, host.dwValue7784);
    older.Records(7788, sizeof(DUZ_AZU_PIC_RECT), host.struRect7788, MapRectLe);
    older.NumberLe(7820, host.dwValue7820);
    older.Record(7824, host.unPos2.struPos2, MapPosLe);
    older.Bytes(7828, host.byBytes7828);
    for (std::uint32_t i = 0; i < std::size(host.byBytes7890); ++i)
        older.Number(7892 + i, host.byBytes7890[i]);
    older.Number(7895, host.byValue7895);
}
constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kModesVia1002{"adapt-20500-1002", sizeof(DUZ_AZU_PICCFG_V30),
                                                         kNoLengthWord, MapModesVia1002};

// 2026 on 2019 and 2028 on 2021: the older form is the newer one's head, byte for byte. Going
// down, the bytes the older form keeps reserved stay zero; coming up, they are carried as the
// older structure holds them. Neither side's dwSize is checked; each target gets its own.
constexpr std::uint32_t kSize2019 = sizeof(DUZ_AZU_CMD2019_CFG);
constexpr std::uint32_t kSize2021 = sizeof(DUZ_AZU_CMD2021_CFG);
constexpr std::uint32_t kAddressHead2019 = kSize2019 - offsetof(DUZ_AZU_CMD2019_CFG, byRes344);
constexpr std::uint32_t kAddressHead2021 = kSize2021 - offsetof(DUZ_AZU_CMD2021_CFG, byRes92);
static_assert(kAddressHead2019 == 40 && kAddressHead2021 == 36);

// The first `count` bytes of an address record, as raw bytes of the older form.
void MapAddressHead(FieldMap& older, std::uint32_t offset, DUZ_AZU_IPADDR& host, std::uint32_t count) {
    constexpr std::uint32_t kV4 = sizeof host.sIpV4;
    older.Bytes(offset, host.sIpV4);
    older.BytesPart(offset + kV4, host.sIpV6, count - kV4);
}

void Map2026Via2019(FieldMap& older, DUZ_AZU_CMD2026_CFG& host) {
    older.ConstantOnWire(0, kSize2019, FieldMap::Order::LittleEndian);
    older.ConstantOnHost(host.dwSize, sizeof(DUZ_AZU_CMD2026_CFG));
    older.BytesPart(4, host.byBytes4, 3);
    older.NumbersPart(8, host.dwValues8, std::size(host.dwValues8), FieldMap::Order::LittleEndian);
    older.NumbersPart(56, host.dwValues56, std::size(host.dwValues56), FieldMap::Order::LittleEndian);
    older.Bytes(312, host.byBytes312);
    older.OnRoad(FieldMap::Road::Get, [&] {
        older.Number(7, host.byBytes4[3]);
        MapAddressHead(older, 344, host.struAddress344, kAddressHead2019);
    });
}
constexpr FieldMapping<DUZ_AZU_CMD2026_CFG> k2026Via2019{"adapt-20509-2019", kSize2019, kNoLengthWord,
                                                         Map2026Via2019};

void Map2028Via2021(FieldMap& older, DUZ_AZU_CMD2028_CFG& host) {
    older.ConstantOnWire(0, kSize2021, FieldMap::Order::LittleEndian);
    older.ConstantOnHost(host.dwSize, sizeof(DUZ_AZU_CMD2028_CFG));
    older.Number(4, host.byBytes4[0]);
    older.Number(5, host.byBytes4[1]);
    older.NumbersPart(8, host.dwValues8, std::size(host.dwValues8), FieldMap::Order::LittleEndian);
    older.Bytes(56, host.byBytes56);
    older.NumberLe(88, host.dwValue88);
    older.OnRoad(FieldMap::Road::Get, [&] {
        older.Number(6, host.byBytes4[2]);
        older.Number(7, host.byRes7);
        MapAddressHead(older, 92, host.struAddress92, kAddressHead2021);
    });
}
constexpr FieldMapping<DUZ_AZU_CMD2028_CFG> k2028Via2021{"adapt-20510-2021", kSize2021, kNoLengthWord,
                                                         Map2028Via2021};

// 1100 on 100: the older form is the newer one's first 132 bytes. Coming up, the two bytes at
// 134 are marked and the type is named for the older form's type byte at 123 (the type code at
// 138 is beyond the older form).
constexpr std::uint32_t kSize100 = sizeof(DUZ_AZU_CMD100_CFG);
constexpr std::size_t kMarked134 = 10;  // byBytes124[10] and [11]: bytes 134 and 135
void Map1100Via100(FieldMap& older, DUZ_AZU_CMD1100_CFG& host) {
    older.ConstantOnWire(0, kSize100, FieldMap::Order::LittleEndian);
    older.ConstantOnHost(host.dwSize, sizeof(DUZ_AZU_CMD1100_CFG));
    older.Bytes(4, host.byBytes4);
    older.NumberLe(36, host.dwValue36);
    older.NumberLe(40, host.dwValue40);
    older.Bytes(44, host.byBytes44);
    older.NumbersPart(92, host.dwValues92, std::size(host.dwValues92), FieldMap::Order::LittleEndian);
    older.Bytes(116, host.byBytes116);
    older.Number(123, host.byDeviceType123);
    older.BytesPart(124, host.byBytes124, kSize100 - 124);
    older.ConstantOnHost(host.byBytes124[kMarked134], kMarkerByte);
    older.ConstantOnHost(host.byBytes124[kMarked134 + 1], kMarkerByte);
    const char* name = GlobalCtrl::GetDeviceTypeName(host.byDeviceType123);
    bool ended = name == nullptr;
    for (char& c : host.sTypeName140) {
        ended = ended || *name == 0;
        older.ConstantOnHost(c, ended ? 0 : *name++);
    }
}
constexpr FieldMapping<DUZ_AZU_CMD1100_CFG> k1100Via100{"adapt-4219-100", kSize100, kNoLengthWord,
                                                        Map1100Via100};

// 6177 on 1034: each entry's output list against its 96 flags (indexes from 0; going down, an
// index the flags cannot hold is dropped). The four bytes of each older entry stay zero.
constexpr std::uint32_t kSize1034 = sizeof(DUZ_AZU_CMD1034_CFG);
constexpr std::uint32_t kOutputFlags1034 = sizeof(DUZ_AZU_CMD1034_ENTRY::byFlags);
constexpr IdListForm kOutputsFromZero{.firstId = 0, .when = FlagSetWhen::EqualsOne};
int ConvertOutputFlags(std::uint8_t* flags, std::uint32_t (*list)[4128], int direction) {
    const std::span<std::uint8_t> older(flags, kOutputFlags1034);
    if (direction == 0)
        IdListToFlags(*list, older, kOutputsFromZero);
    else
        FlagsToIdList(older, *list, kOutputsFromZero);
    return 0;
}
void MapEntry6177Via1034(FieldMap& older, DUZ_AZU_CMD6177_ENTRY& host) {
    older.NumberLe(0, host.dwHandling);
    older.ConstantOnHost(host.dwValueL, kOutputFlags1034);
    older.Converted(4, kOutputFlags1034, host.dwIndex, ConvertOutputFlags);
}
void Map6177Via1034(FieldMap& older, DUZ_AZU_CMD6177_CFG& host) {
    older.ConstantOnWire(0, kSize1034, FieldMap::Order::LittleEndian);
    older.ConstantOnHost(host.dwSize, sizeof(DUZ_AZU_CMD6177_CFG));
    older.Records(4, sizeof(DUZ_AZU_CMD1034_ENTRY), host.struEntry, MapEntry6177Via1034);
}
constexpr FieldMapping<DUZ_AZU_CMD6177_CFG> k6177Via1034{"adapt-4267-1034", kSize1034, kNoLengthWord,
                                                         Map6177Via1034};
// The caller's structure must carry its own size (17).
bool Refuses6177Via1034(const DUZ_AZU_CMD6177_CFG& host) {
    return host.dwSize != sizeof host;
}

// 1060 on 1048: the older entry keeps the newer one's first byte in a word (zero-extended), its
// bytes 1 and 3 further on, and the address as two texts; the channel table is the thirty-two
// channel entries as they stand.
void MapChannelSame(FieldMap& older, DUZ_AZU_CMD1060_CHANNEL& host) {
    older.Bytes(0, host.byBytes0);
    older.Number(3, host.byValue3);
    older.Bytes(4, host.byBytes4);
}
void MapDeviceVia1048(FieldMap& older, DUZ_AZU_CMD1060_DEVICE& host) {
    older.Number(0, host.byBytes0[0]);
    older.Bytes(4, host.byBytes4);
    older.Bytes(36, host.byBytes36);
    older.Bytes(52, host.struAddress.sIpV4);
    older.Bytes(68, host.struAddress.sIpV6);
    older.NumberLe(196, host.wPort);
    older.Number(198, host.byBytes0[1]);
    older.Number(231, host.byBytes0[3]);
}
void Map1060Via1048(FieldMap& older, DUZ_AZU_CMD1060_CFG& host) {
    constexpr auto kDevice1048 = static_cast<std::uint32_t>(sizeof(DUZ_AZU_CMD1048_DEVICE));
    older.Records(4, kDevice1048, host.struDevice, MapDeviceVia1048);
    older.Bytes(7428, host.byFlags);
    older.Records(7460, sizeof(DUZ_AZU_CMD1060_CHANNEL), host.struChannel, MapChannelSame);
}
constexpr FieldMapping<DUZ_AZU_CMD1060_CFG> k1060Via1048{"adapt-4216-1048", sizeof(DUZ_AZU_CMD1048_CFG),
                                                         kNoLengthWord, Map1060Via1048};

// 1000 on 102: two interfaces and the older fields in the places 1000 keeps them; on the road
// from the older form 1500, 0xFF and 7070 mark what it lacks. The device address of 1052 and the
// older fields at 158 and 174 travel in side commands (ConvertCfg4174DeviceAddress and
// ConvertCfg4174SideCommands).
constexpr std::uint16_t kMarker1500 = 1500;
constexpr std::uint16_t kMarker7070 = 7070;
constexpr std::uint32_t kTextSize = 16;
void MapInterfaceVia102(FieldMap& older, DUZ_AZU_CMD1000_INTERFACE& host) {
    older.Bytes(0, host.struAddressX.sIpV4);
    older.Bytes(16, host.struAddressY.sIpV4);
    older.NumberLe(32, host.dwValue288);
    older.NumberLe(36, host.wValue292);
    older.ConstantOnHost(host.wValue294, kMarker1500);
    older.Bytes(38, host.byBytes296);
}
void Map1000Via102(FieldMap& older, DUZ_AZU_CMD1000_CFG& host) {
    older.Records(4, sizeof(DUZ_AZU_CMD102_INTERFACE), host.struInterface, MapInterfaceVia102);
    older.Bytes(92, host.struAddress900.sIpV4);
    older.NumberLe(108, host.wValue1048);
    older.ConstantOnHost(host.byValue1050, kMarkerByte);
    older.BytesPart(110, host.byBytes1340, kTextSize);
    older.ConstantOnHost(host.wValue1404, kMarker7070);
    older.NumberLe(372, host.wValue1406);
    older.Bytes(126, host.struAddress1408.sIpV4);
    older.Bytes(142, host.struAddress1552.sIpV4);
    older.NumberLe(304, host.dwValue1696);
    older.Bytes(308, host.byBytes1700);
    older.Bytes(356, host.struAddress1748.sIpV4);
}
constexpr FieldMapping<DUZ_AZU_CMD1000_CFG> k1000Via102{"adapt-4174-102", sizeof(DUZ_AZU_CMD102_CFG),
                                                        kNoLengthWord, Map1000Via102};

// 1062 on 1060: the first thirty-two flags and devices, the same entry layout; each channel
// entry is the body of a stream source of kind 0. Toward the older form a source of another
// kind leaves its channel entry zero.
constexpr std::uint8_t kSourceChannel = 0;
constexpr std::uint32_t kOlderDevices = std::size(DUZ_AZU_CMD1060_CFG{}.struDevice);
void MapDeviceSame(FieldMap& older, DUZ_AZU_CMD1060_DEVICE& host) {
    older.Bytes(0, host.byBytes0);
    older.Bytes(4, host.byBytes4);
    older.Bytes(36, host.byBytes36);
    older.Bytes(52, host.byBytes52);
    older.Bytes(116, host.struAddress.sIpV4);
    older.Bytes(132, host.struAddress.sIpV6);
    older.NumberLe(260, host.wPort);
    older.Number(262, host.byValue262);
    older.Bytes(263, host.byBytes263);
    older.NumberLe(292, host.wValue292);
    older.Number(294, host.byRes294);
    older.Number(295, host.byValue295);
}
void MapSourceVia1060(FieldMap& older, DUZ_AZU_CMD1062_SOURCE& host) {
    if (older.GetDirection() == FieldMap::Direction::ToWire && host.byKind != kSourceChannel) return;
    older.Record(0, host.uBody.struChannel, MapChannelSame);
}
void Map1062Via1060(FieldMap& older, DUZ_AZU_CMD1062_CFG& host) {
    older.ConstantOnHost(host.dwValue4, 1);
    older.BytesPart(9476, host.byFlags, kOlderDevices);
    older.RecordsFirst(4, sizeof(DUZ_AZU_CMD1060_DEVICE), host.struDevice, kOlderDevices, MapDeviceSame);
    older.RecordsFirst(9508, sizeof(DUZ_AZU_CMD1060_CHANNEL), host.struSource, kOlderDevices,
                       MapSourceVia1060);
}
constexpr FieldMapping<DUZ_AZU_CMD1062_CFG> k1062Via1060{"adapt-4221-1060", sizeof(DUZ_AZU_CMD1060_CFG),
                                                         kNoLengthWord, Map1062Via1060};

// 200 on 104: the same layout up to 847; of the four rectangles the first, and the tail moved
// up by 24.
void MapBlockSame(FieldMap& older, DUZ_AZU_DAY_BLOCK_SHORT& host) {
    older.Bytes(0, host.byEntry);
}
constexpr std::uint32_t kShortBlock = sizeof(DUZ_AZU_DAY_BLOCK_SHORT);
void MapOldExVia104(FieldMap& older, DUZ_AZU_PICCFG_OLD_EX& host) {
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue36);
    older.Bytes(40, host.byBytes40);
    older.NumberLe(44, host.dwValue44);
    older.Record(48, host.struPos48, MapPosLe);
    older.Number(52, host.byValue52);
    older.Bytes(53, host.byRes53);
    older.NumberLe(56, host.dwValue56);
    older.Bytes(60, host.byFlags60);
    older.Records(64, kShortBlock, host.struDayBlock64, MapBlockSame);
    for (std::uint32_t r = 0; r < std::size(host.byGrid176); ++r)
        older.Bytes(176 + static_cast<std::uint32_t>(sizeof host.byGrid176[r]) * r, host.byGrid176[r]);
    older.Bytes(572, host.byBytes572);
    older.Number(575, host.byRes575);
    older.NumberLe(576, host.dwValue576);
    older.Bytes(580, host.byFlags580);
    older.Records(584, kShortBlock, host.struDayBlock584, MapBlockSame);
    older.Bytes(696, host.byFlags696);
    older.NumberLe(712, host.dwValue712);
    older.Record(716, host.struRect716, MapRectLe);
    older.NumberLe(724, host.dwValue724);
    older.Bytes(728, host.byFlags728);
    older.Records(732, kShortBlock, host.struDayBlock732, MapBlockSame);
    older.NumberLe(844, host.dwValue844);
    older.Record(848, host.struRect848[0], MapRectLe);
    older.NumberLe(856, host.dwValue880);
    older.Record(860, host.struPos884, MapPosLe);
    older.Bytes(864, host.byBytes888);
}
constexpr FieldMapping<DUZ_AZU_PICCFG_OLD_EX> kOldExVia104{"adapt-4111-104", sizeof(DUZ_AZU_PICCFG_OLD),
                                                           kNoLengthWord, MapOldExVia104};

// 1002 on 104 and on 200: the older fields spread over the 7896-byte form, each group in the
// first places of its newer, longer group. Reading the older form, byte 74 is 0x18, byte 6986
// is 1 and the four bytes at 40 fill the first 32 bytes of the newer block eight times over
// (PictureViaOldToNewer, after the map).
constexpr std::uint8_t kMarker74 = 0x18;
constexpr std::size_t kAt74 = 74 - 40;
constexpr std::uint8_t kMarker6986 = 1;
template <typename Older>
void MapPictureViaOld(FieldMap& older, DUZ_AZU_PICCFG_V30& host) {
    constexpr std::uint32_t kCopy = 4;
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue36);
    older.BytesPart(40, host.byBytes40, kCopy);
    older.ConstantOnHost(host.byBytes40[kAt74], kMarker74);
    older.NumberLe(44, host.dwValue104);
    older.Record(48, host.unPos1.struPos1, MapPosLe);
    older.Number(52, host.byValue112);
    older.NumberLe(56, host.dwValue116);
    older.BytesPart(60, host.struFlags120.byFlag, 4);
    constexpr auto kBlocks = static_cast<std::uint32_t>(std::size(Older{}.struDayBlock64));
    for (std::uint32_t k = 0; k < kBlocks; ++k) {
        older.BytesPart(64 + kShortBlock * k, host.struDayBlock220[k].byEntry, kShortBlock);
        older.BytesPart(584 + kShortBlock * k, host.struDayBlock7092[k].byEntry, kShortBlock);
        older.BytesPart(732 + kShortBlock * k, host.struDayBlock7528[k].byEntry, kShortBlock);
    }
    constexpr auto kRows = static_cast<std::uint32_t>(std::size(Older{}.byGrid176));
    constexpr auto kColumns = static_cast<std::uint32_t>(sizeof Older{}.byGrid176[0]);
    for (std::uint32_t r = 0; r < kRows; ++r)
        older.BytesPart(176 + kColumns * r, host.unArea840.struFlagRows[r].byFlag, kColumns);
    older.BytesPart(572, host.byBytes6984, 2);
    older.ConstantOnHost(host.byBytes6984[2], kMarker6986);
    older.NumberLe(576, host.dwValue6988);
    older.BytesPart(580, host.struFlags6992.byFlag, 4);
    older.BytesPart(696, host.byFlags7348, 16);
    older.NumberLe(712, host.dwValue7412);
    older.Record(716, host.struRect7416, MapRectLe);
    older.NumberLe(724, host.dwValue7424);
    older.BytesPart(728, host.struFlags7428.byFlag, 4);
    older.NumberLe(844, host.dwValue7784);
    if constexpr (std::is_same_v<Older, DUZ_AZU_PICCFG_OLD_EX>) {
        older.Number(574, host.byBytes6984[3]);
        older.Records(848, sizeof(DUZ_AZU_PIC_RECT), host.struRect7788, MapRectLe);
        older.NumberLe(880, host.dwValue7820);
        older.Record(884, host.unPos2.struPos2, MapPosLe);
        older.Bytes(888, host.byBytes7828);
    } else {
        older.Record(848, host.struRect7788[0], MapRectLe);
        older.NumberLe(856, host.dwValue7820);
        older.Record(860, host.unPos2.struPos2, MapPosLe);
        older.BytesPart(864, host.byBytes7828, 3);
    }
}
constexpr std::size_t kBytes40Copy = 4;
constexpr std::size_t kBytes40Copies = 8;
template <typename Older, const FieldMapping<DUZ_AZU_PICCFG_V30>& Map>
bool PictureViaOldToNewer(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer) {
    if (!AdaptOlderToNewer<DUZ_AZU_PICCFG_V30, sizeof(Older), Map, AdapterSize::Checked>(older, newer))
        return false;
    std::uint8_t* block = newer.data() + offsetof(DUZ_AZU_PICCFG_V30, byBytes40);
    for (std::size_t k = 1; k < kBytes40Copies; ++k)
        std::memcpy(block + kBytes40Copy * k, block, kBytes40Copy);
    return true;
}

constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kPictureVia104{
    "adapt-4175-104", sizeof(DUZ_AZU_PICCFG_OLD), kNoLengthWord, MapPictureViaOld<DUZ_AZU_PICCFG_OLD>};
constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kPictureVia200{
    "adapt-4175-200", sizeof(DUZ_AZU_PICCFG_OLD_EX), kNoLengthWord, MapPictureViaOld<DUZ_AZU_PICCFG_OLD_EX>};

template <typename Older, const FieldMapping<DUZ_AZU_PICCFG_V30>& Map>
constexpr Adapter MakePictureAdapter(const char* name) {
    using Newer = DUZ_AZU_PICCFG_V30;
    return {name,
            sizeof(Newer),
            sizeof(Older),
            AdaptNewerToOlder<Newer, sizeof(Older), Map, AdapterSize::Checked>,
            PictureViaOldToNewer<Older, Map>,
            WalkAdapter<Newer, sizeof(Older), Map>};
}

template <typename Older, const FieldMapping<DUZ_AZU_CMD1040_CFG>& MapA,
          const FieldMapping<DUZ_AZU_CMD1040_CFG>& MapB>
constexpr PairAdapter MakeEventCompAdapter(const char* name) {
    using Newer = DUZ_AZU_CMD1040_CFG;
    return {name,
            sizeof(Newer),
            sizeof(Older),
            kSize106,
            AdaptNewerToOlderPair<Newer, sizeof(Older), MapA, kSize106, MapB>,
            AdaptOlderPairToNewer<Newer, sizeof(Older), MapA, kSize106, MapB>,
            WalkPairAdapter<Newer, sizeof(Older), MapA, kSize106, MapB>};
}

}  // namespace

const Adapter kConvertCfg4123ViaCmd106 =
    MakeAdapter<DUZ_AZU_CMD204_CFG, DUZ_AZU_CMD106_CFG, k204Via106, AdapterSize::Checked, Refuses204Via106>(
        "ConvertCfg4123ViaCmd106");
const Adapter kConvertCfg4178ViaCmd120 =
    MakeAdapter<DUZ_AZU_CMD1044_CFG, DUZ_AZU_CMD120_CFG, k1044Via120, AdapterSize::Checked>(
        "ConvertCfg4178ViaCmd120");
const Adapter kConvertCfg4192ViaCmd140 =
    MakeAdapter<DUZ_AZU_CMD1032_CFG, DUZ_AZU_CMD140_CFG, k1032Via140, AdapterSize::Checked>(
        "ConvertCfg4192ViaCmd140");
const Adapter kConvertCfg4193ViaCmd126 =
    MakeAdapter<DUZ_AZU_CMD1034_CFG, DUZ_AZU_CMD126_CFG, k1034Via126, AdapterSize::Checked>(
        "ConvertCfg4193ViaCmd126");
const Adapter kConvertCfg4180ViaCmd250 =
    MakeAdapter<DUZ_AZU_CMD1012_CFG, DUZ_AZU_CMD250_CFG, k1012Via250, AdapterSize::Checked>(
        "ConvertCfg4180ViaCmd250");
const Adapter kConvertCfg4208ViaCmd274 =
    MakeAdapter<DUZ_AZU_CMD1010_CFG, DUZ_AZU_CMD274_CFG, k1010Via274, AdapterSize::Unchecked,
                Refuses1010Via274, Refuses274Index>("ConvertCfg4208ViaCmd274");
const Adapter kConvertCfg4120ViaCmd124 =
    MakeAdapter<DUZ_AZU_USER_CFG_EX, DUZ_AZU_USER_CFG, kUsersVia124, AdapterSize::Checked>(
        "ConvertCfg4120ViaCmd124");
const Adapter kConvertCfg4198ViaCmd230 =
    MakeAdapter<DUZ_AZU_CMD1038_CFG, DUZ_AZU_CMD230_CFG, k1038Via230, AdapterSize::Checked,
                Refuses1038Via230>("ConvertCfg4198ViaCmd230");
const Adapter kConvertCfg4197ViaCmd112 =
    MakeAdapter<DUZ_AZU_CMD1036_CFG, DUZ_AZU_CMD112_CFG, k1036Via112, AdapterSize::Checked>(
        "ConvertCfg4197ViaCmd112");
const Adapter kConvertCfg4224ViaCmd1000 =
    MakeAdapter<DUZ_AZU_CMD1161_CFG, DUZ_AZU_CMD1000_CFG, k1161Via1000, AdapterSize::Checked>(
        "ConvertCfg4224ViaCmd1000");
const Adapter kConvertAlarmInCfgViaCmd114 =
    MakeAdapter<DUZ_AZU_ALARMINCFG_V30, DUZ_AZU_ALARMINCFG, kAlarmInVia114, AdapterSize::Checked>(
        "ConvertAlarmInCfgViaCmd114");
const Adapter kConvertCfg4187ViaCmd116 =
    MakeAdapter<DUZ_AZU_DAYBLOCKCFG_V30, DUZ_AZU_DAYBLOCKCFG, kDayBlocksVia116, AdapterSize::Checked>(
        "ConvertCfg4187ViaCmd116");
const Adapter kConvertCfg4189ViaCmd122 =
    MakeAdapter<DUZ_AZU_CMD1028_CFG, DUZ_AZU_CMD122_CFG, k1028Via122, AdapterSize::Checked>(
        "ConvertCfg4189ViaCmd122");
const Adapter kConvertCfg4191ViaCmd130 =
    MakeAdapter<DUZ_AZU_CMD1030_CFG, DUZ_AZU_CMD130_CFG, k1030Via130, AdapterSize::Checked>(
        "ConvertCfg4191ViaCmd130");
const Adapter kConvertCfg4200ViaCmd110 =
    MakeAdapter<DUZ_AZU_CMD1042_CFG, DUZ_AZU_CMD110_CFG, k1042Via110, AdapterSize::Checked>(
        "ConvertCfg4200ViaCmd110");
const Adapter kConvertCfg4176ViaCmd108 =
    MakeAdapter<DUZ_AZU_CMD1004_CFG, DUZ_AZU_CMD108_CFG, k1004Via108, AdapterSize::Checked>(
        "ConvertCfg4176ViaCmd108");
const Adapter kConvertCfg20500ViaCmd1002 =
    MakeAdapter<DUZ_AZU_PICCFG_V30, DUZ_AZU_PICCFG_V30, kModesVia1002, AdapterSize::Checked>(
        "ConvertCfg20500ViaCmd1002");
namespace {

// 1114 on 1112: the two words carried, the three texts with the bounded copy, the mode word and
// the three flags beside the map.
void Map4225Via1112(FieldMap& older, DUZ_AZU_CMD1114_CFG& host) {
    older.NumberLe(10, host.wValue10);
    older.NumberLe(140, host.wValue140);
}
constexpr FieldMapping<DUZ_AZU_CMD1114_CFG> k4225Via1112{
    "ConvertCfg4225ViaCmd1112", sizeof(DUZ_AZU_CMD1112_CFG), kNoLengthWord, Map4225Via1112};

// The texts at 12, 44 and 76 of either form: each up to its first zero, the rest zero.
struct TextSegment {
    std::size_t at;
    std::size_t size;
};
constexpr TextSegment kTexts4225[] = {{12, 32}, {44, 32}, {76, 64}};
void CopyTexts4225(const std::uint8_t* from, std::uint8_t* to) {
    for (const TextSegment& t : kTexts4225) {
        const auto n =
            static_cast<std::size_t>(std::find(from + t.at, from + t.at + t.size, 0) - (from + t.at));
        std::memcpy(to + t.at, from + t.at, n);
        std::memset(to + t.at + n, 0, t.size - n);
    }
}
constexpr unsigned short kMode4 = 1, kMode5 = 2, kMode6 = 3;

bool Cfg4225To1112(std::span<const std::uint8_t> newer, std::span<std::uint8_t> older) {
    if (!AdaptNewerToOlder<DUZ_AZU_CMD1114_CFG, sizeof(DUZ_AZU_CMD1112_CFG), k4225Via1112,
                           AdapterSize::Checked>(newer, older))
        return false;
    DUZ_AZU_CMD1114_CFG n;
    DUZ_AZU_CMD1112_CFG o;
    std::memcpy(&n, newer.data(), sizeof n);
    std::memcpy(&o, older.data(), sizeof o);
    o.byValue4 = n.byValue4 == 1 || n.byValue5 == 1 || n.byValue6 == 1 ? 1 : 0;
    o.wValue8 = n.byValue5 == 1 ? kMode5 : n.byValue4 == 1 ? kMode4 : n.byValue6 == 1 ? kMode6 : kMode5;
    CopyTexts4225(newer.data(), reinterpret_cast<std::uint8_t*>(&o));
    std::memcpy(older.data(), &o, sizeof o);
    return true;
}

bool Cfg1112To4225(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer) {
    if (!AdaptOlderToNewer<DUZ_AZU_CMD1114_CFG, sizeof(DUZ_AZU_CMD1112_CFG), k4225Via1112,
                           AdapterSize::Checked>(older, newer))
        return false;
    DUZ_AZU_CMD1112_CFG o;
    DUZ_AZU_CMD1114_CFG n;
    std::memcpy(&o, older.data(), sizeof o);
    std::memcpy(&n, newer.data(), sizeof n);
    if (o.byValue4 != 0) {
        n.byValue4 = o.wValue8 == kMode4 ? 1 : 0;
        n.byValue5 = o.wValue8 == kMode5 ? 1 : 0;
        n.byValue6 = o.wValue8 == kMode6 ? 1 : 0;
    }
    CopyTexts4225(older.data(), reinterpret_cast<std::uint8_t*>(&n));
    std::memcpy(newer.data(), &n, sizeof n);
    return true;
}

}  // namespace

const Adapter kConvertCfg4225ViaCmd1112 =
    MakeHookedAdapter<DUZ_AZU_CMD1114_CFG, DUZ_AZU_CMD1112_CFG, k4225Via1112>("ConvertCfg4225ViaCmd1112",
                                                                              Cfg4225To1112, Cfg1112To4225);
const Adapter kConvertCfg4219ViaCmd100 =
    MakeAdapter<DUZ_AZU_CMD1100_CFG, DUZ_AZU_CMD100_CFG, k1100Via100, AdapterSize::Unchecked>(
        "ConvertCfg4219ViaCmd100");
const Adapter kConvertCfg4267ViaCmd1034 =
    MakeAdapter<DUZ_AZU_CMD6177_CFG, DUZ_AZU_CMD1034_CFG, k6177Via1034, AdapterSize::Unchecked,
                Refuses6177Via1034>("ConvertCfg4267ViaCmd1034");
const Adapter kConvertCfg20509ViaCmd2019 =
    MakeAdapter<DUZ_AZU_CMD2026_CFG, DUZ_AZU_CMD2019_CFG, k2026Via2019, AdapterSize::Unchecked>(
        "ConvertCfg20509ViaCmd2019");
const Adapter kConvertCfg20510ViaCmd2021 =
    MakeAdapter<DUZ_AZU_CMD2028_CFG, DUZ_AZU_CMD2021_CFG, k2028Via2021, AdapterSize::Unchecked>(
        "ConvertCfg20510ViaCmd2021");
const PairAdapter kConvertEventCompCfgViaCmd204And132 =
    MakeEventCompAdapter<DUZ_AZU_CMD204_CFG, k1040Via204, k1040Via132After204>(
        "ConvertEventCompCfgViaCmd204And132");
const PairAdapter kConvertEventCompCfgViaCmd106And132 =
    MakeEventCompAdapter<DUZ_AZU_CMD106_CFG, k1040Via106, k1040Via132>("ConvertEventCompCfgViaCmd106And132");

const Adapter kConvertCfg4174ViaCmd102 =
    MakeAdapter<DUZ_AZU_CMD1000_CFG, DUZ_AZU_CMD102_CFG, k1000Via102, AdapterSize::Checked>(
        "ConvertCfg4174ViaCmd102");

namespace {

// The side commands of 1000 on 102: the device's address record (0x20110 and its set 0x20111,
// the address in number form at 4) and the older form's own record (0x20100).
constexpr std::uint32_t kCmdAddressRecord = 0x020110;
constexpr std::uint32_t kCmdAddressRecordSet = 0x020111;
constexpr std::uint32_t kCmdOlderNetwork = 0x020100;
constexpr std::size_t kAddressRecordSize = 680;
constexpr std::size_t kAddressAt = 4;
constexpr std::size_t kOlderNetworkSize = 264;
constexpr std::size_t kOlderAddressAt = 72, kOlderBytesAt = 76, kOlderBytes = 128;
constexpr std::size_t kOlderText158 = 158, kOlderBytes174 = 174;
constexpr std::size_t kText1052 =
    offsetof(DUZ_AZU_CMD1000_CFG, struAddress1052) + offsetof(DUZ_AZU_IPADDR, sIpV4);

// A number-form address (first part in the last byte) and its dotted text, as the older
// network record carries its addresses.
void PrintNumberForm(const std::uint8_t* wire, std::uint8_t* text) {
    const std::uint8_t parts[4] = {wire[3], wire[2], wire[1], wire[0]};
    char printed[kTextSize] = {};
    PrintDottedQuad(parts, printed);
    std::memcpy(text, printed, kTextSize);
}

bool AskDevice(const UserView& user, std::uint32_t command, const std::vector<std::uint8_t>& body,
               DeviceReply& reply) {
    return DoSimpleCommandToDvr(user.id, command, body.empty() ? nullptr : body.data(),
                                static_cast<std::uint32_t>(body.size()), 0, reply) == 0;
}

}  // namespace

void ConvertCfg4174DeviceAddress(const UserView& user, std::span<std::uint8_t> newer) {
    std::vector<std::uint8_t> record(kAddressRecordSize, 0);
    DeviceReply reply;
    {
        const CKeepLastError keep;
        if (AskDevice(user, kCmdAddressRecord, {}, reply))
            std::copy_n(reply.body.begin(), std::min(reply.body.size(), record.size()), record.begin());
    }
    PrintNumberForm(record.data() + kAddressAt, newer.data() + kText1052);
}

bool ConvertCfg4174SideCommands(const UserView& user, std::span<const std::uint8_t> newer,
                                std::span<std::uint8_t> older) {
    DeviceReply reply;
    if (AskDevice(user, kCmdAddressRecord, {}, reply)) {
        std::vector<std::uint8_t> record(kAddressRecordSize, 0);
        std::copy_n(reply.body.begin(), std::min(reply.body.size(), record.size()), record.begin());
        char text[kTextSize + 1] = {};
        std::memcpy(text, newer.data() + kText1052, kTextSize);
        std::uint8_t parts[4] = {};
        ParseDottedQuad(text, parts);
        for (std::size_t i = 0; i < 4; ++i) record[kAddressAt + i] = parts[3 - i];
        // The device keeps its address record only where it knows it.
        if (!AskDevice(user, kCmdAddressRecordSet, record, reply) &&
            SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED)
            return false;
    }
    if (!AskDevice(user, kCmdOlderNetwork, {}, reply)) return false;
    if (reply.body.size() < kOlderNetworkSize) return Fail(DUZ_AZU_ERR_VERSION);
    std::memcpy(older.data() + kOlderBytes174, reply.body.data() + kOlderBytesAt, kOlderBytes);
    PrintNumberForm(reply.body.data() + kOlderAddressAt, older.data() + kOlderText158);
    return true;
}

const Adapter kConvertCfg4216ViaCmd1048 =
    MakeAdapter<DUZ_AZU_CMD1060_CFG, DUZ_AZU_CMD1048_CFG, k1060Via1048, AdapterSize::Written>(
        "ConvertCfg4216ViaCmd1048");
const Adapter kConvertCfg4221ViaCmd1060 =
    MakeAdapter<DUZ_AZU_CMD1062_CFG, DUZ_AZU_CMD1060_CFG, k1062Via1060, AdapterSize::Written>(
        "ConvertCfg4221ViaCmd1060");

void ConvertCfg4221DeviceWords(const UserView& user, std::span<std::uint8_t> newer) {
    constexpr std::size_t kAnalogChannels = 49;
    constexpr std::size_t kDeviceByte91 = 91;
    const auto& info = user.device.bytes;
    zrt::StoreU32Le(newer.data() + offsetof(DUZ_AZU_CMD1062_CFG, dwValue8), info[kAnalogChannels]);
    zrt::StoreU32Le(newer.data() + offsetof(DUZ_AZU_CMD1062_CFG, dwValue12),
                    zrt::LoadU16Le(info.data() + kDevInfoWord108));
    zrt::StoreU32Le(newer.data() + offsetof(DUZ_AZU_CMD1062_CFG, dwValue16), info[kDeviceByte91]);
}

const Adapter kConvertCfg4111ViaCmd104 =
    MakeAdapter<DUZ_AZU_PICCFG_OLD_EX, DUZ_AZU_PICCFG_OLD, kOldExVia104, AdapterSize::Checked>(
        "ConvertCfg4111ViaCmd104");
const Adapter kConvertCfg4175ViaCmd104 =
    MakePictureAdapter<DUZ_AZU_PICCFG_OLD, kPictureVia104>("ConvertCfg4175ViaCmd104");
const Adapter kConvertCfg4175ViaCmd200 =
    MakePictureAdapter<DUZ_AZU_PICCFG_OLD_EX, kPictureVia200>("ConvertCfg4175ViaCmd200");

std::span<const Adapter* const> Adapters() {
    static const Adapter* const all[] = {
        &kConvertCfg4123ViaCmd106,    &kConvertCfg4178ViaCmd120,    &kConvertCfg4192ViaCmd140,
        &kConvertCfg4193ViaCmd126,    &kConvertCfg4180ViaCmd250,    &kConvertCfg4208ViaCmd274,
        &kConvertCfg4120ViaCmd124,    &kConvertCfg4198ViaCmd230,    &kConvertCfg4197ViaCmd112,
        &kConvertCfg4224ViaCmd1000,   &kConvertAlarmInCfgViaCmd114, &kConvertCfg4187ViaCmd116,
        &kConvertCfg4189ViaCmd122,    &kConvertCfg4191ViaCmd130,    &kConvertCfg4200ViaCmd110,
        &kConvertCfg4176ViaCmd108,    &kConvertCfg20500ViaCmd1002,  &kConvertCfg20509ViaCmd2019,
        &kConvertCfg4219ViaCmd100,    &kConvertCfg4225ViaCmd1112,   &kConvertCfg20510ViaCmd2021,
        &kConvertCfg4264ViaCmd1050,   &kConvertCfg4265ViaCmd1052,   &kConvertCfg4263ViaCmd1024,
        &kConvertCfg4216ViaCmd1048,   &kConvertCfg4221ViaCmd1060,   &kConvertCfg4111ViaCmd104,
        &kConvertCfg4175ViaCmd104,    &kConvertCfg4175ViaCmd200,    &kConvertCfg4174ViaCmd102,
        &kConvertFrameFormatV30ToOld, &kConvertFrameFormatToAtmV30, &kConvertUserCfgViaCmd124,
        &kConvertUserCfgExViaCmd1006, &kConvertUserCfgViaCmd202,    &kConvertCfg6192ViaCmd1056,
        &kConvertCfg4262ViaCmd1002,   &kConvertCfg4266ViaCmd2010};
    return all;
}

std::span<const PairAdapter* const> PairAdapters() {
    static const PairAdapter* const all[] = {&kConvertEventCompCfgViaCmd204And132,
                                             &kConvertEventCompCfgViaCmd106And132};
    return all;
}

bool ConvertCfg6189ViaWorkState(const UserView& user, const DUZ_AZU_WORKSTATE_V30& state,
                                std::span<std::uint8_t> newer) {
    using Record = DUZ_AZU_CMD6189_CFG;
    static_assert(sizeof(Record::struA) == sizeof(DUZ_AZU_WORKSTATE_V30::struEntry4));
    static_assert(sizeof(DUZ_AZU_CMD6189_ENTRY_B) == sizeof(DUZ_AZU_WORKSTATE_CHAN_V30));
    if (newer.size() < sizeof(Record)) return Fail(DUZ_AZU_ERR_PARAMETER);
    auto out = std::make_unique<Record>();
    out->dwSize = sizeof(Record);
    out->dwValue4 = state.dwValue0;
    std::memcpy(out->struA, state.struEntry4, sizeof out->struA);
    for (DUZ_AZU_CMD6189_ENTRY_B& entry : out->struB) entry.dwValue888 = kMarkerDword;
    const auto take = [&](std::uint32_t at, std::uint32_t from, std::uint32_t number) {
        std::memcpy(&out->struB[at], &state.struChan400[from], sizeof out->struB[at]);
        out->struB[at].dwValue888 = number;
    };
    // The work state holds 64 channels; a numbering that points past them fills nothing more.
    constexpr auto kChannels = static_cast<std::uint32_t>(sizeof(DUZ_AZU_WORKSTATE_V30::struChan400) /
                                                          sizeof(DUZ_AZU_WORKSTATE_CHAN_V30));
    const DeviceNumbering numbering = NumberingOf(user);
    const std::uint32_t analog = std::min(numbering.channelCount, kChannels);
    for (std::uint32_t k = 0; k < analog; ++k) take(k, k, k + 1);
    const std::uint32_t first = numbering.firstDigitalChannel;
    for (std::uint32_t j = 0; j < numbering.digitalChannelCount && j < kChannels - analog; ++j) {
        if (first == 0 || first + j - 1 >= kChannels) break;
        take(analog + j, first + j - 1, first + j);
    }
    const IdListForm marked{.firstId = 1, .when = FlagSetWhen::EqualsOne};
    FlagsToIdList(state.byBytes57488, out->dwListC, marked);
    FlagsToIdList(state.byBytes57648, out->dwListD, marked);
    out->dwValue490132 = state.dwValue57744;
    std::memcpy(newer.data(), out.get(), sizeof(Record));
    return true;
}
