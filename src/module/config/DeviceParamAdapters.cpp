// The adapters of the device parameters: the event compensation, the users, the network,
// system, firmware and channel-source records, and the record of 6189 built from the work state.
// What the older structure holds is copied, what it cannot hold is dropped, and on the road from
// the older form the fields it lacks receive the device's markers.
#include "Adapters.h"

#include "StdConfigRoad.h"

#include <CommandRoad.h>
#include <DottedQuad.h>
#include <IdList.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKConfigSystem.h>
#include <zentnetsdk/ZentNetSDKFirmConfig.h>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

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

const Adapter kConvertCfg4192ViaCmd140 =
    MakeAdapter<DUZ_AZU_CMD1032_CFG, DUZ_AZU_CMD140_CFG, k1032Via140, AdapterSize::Checked>(
        "ConvertCfg4192ViaCmd140");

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

const Adapter kConvertCfg4200ViaCmd110 =
    MakeAdapter<DUZ_AZU_CMD1042_CFG, DUZ_AZU_CMD110_CFG, k1042Via110, AdapterSize::Checked>(
        "ConvertCfg4200ViaCmd110");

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
