#include "VcaModes.h"

#include "CountedRecords.h"

#include <VcaElements.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr std::uint32_t kFlagAt = 8;
constexpr std::uint32_t kBodyAt = 12;
constexpr std::uint32_t kLineByteWireSize = 16;  // its nine bytes, in steps of 16
constexpr std::uint32_t kLineGroupWireSize = 208;
constexpr std::uint32_t kLaneWireStride = 420;

// The mode flags; each selects the body its member map names.
constexpr std::uint32_t kMode1 = 0x1, kMode2 = 0x2, kMode4 = 0x4, kMode8 = 0x8, kMode10 = 0x10,
                        kMode20 = 0x20, kMode40 = 0x40, kMode80 = 0x80, kMode100 = 0x100, kMode200 = 0x200,
                        kMode400 = 0x400, kMode10000 = 0x10000, kMode40000 = 0x40000, kMode80000 = 0x80000,
                        kMode100000 = 0x100000, kMode200000 = 0x200000, kMode400000 = 0x400000,
                        kMode800000 = 0x800000;

// Byte 2 of the bodies of modes 0x40 and 0x80: which of the lanes' bytes 1 and 2 travel.
constexpr std::uint8_t kLaneBytesBoth = 1, kLaneByteFirst = 2;

void MapBlock16(FieldMap& wire, DUZ_AZU_VCA_MODE_BLOCK16& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
}

void MapBlock12(FieldMap& wire, DUZ_AZU_VCA_MODE_BLOCK12& host) {
    wire.Number(0, host.byValue0);
    wire.Numbers(4, host.wValue4);
}

void MapLineByte(FieldMap& wire, DUZ_AZU_VCA_LINE_BYTE& host) {
    wire.Record(0, host.struLine, MapVcaLine);
    wire.Number(8, host.byValue16);
}

void MapLineGroup(FieldMap& wire, DUZ_AZU_VCA_LINE_GROUP& host) {
    wire.Records(0, kLineByteWireSize, host.struLine, MapLineByte);
}

void MapSpeedBlock(FieldMap& wire, DUZ_AZU_VCA_SPEED_BLOCK& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.wValue4);
    wire.Thousandths16(6, host.fValue8);
    wire.Number(8, host.dwValue12);
}

// The two regions of a lane, the second 104 device bytes behind the first.
template <typename Lane>
void MapRegions(FieldMap& wire, std::uint32_t at, Lane& host) {
    wire.Record(at, host.struRegion1, MapVcaRegion);
    wire.Record(at + 104, host.struRegion2, MapVcaRegion);
}

void MapLane1(FieldMap& wire, DUZ_AZU_VCA_LANE1& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(1, host.byBytes1);
    wire.Number(7, host.byValue42);
    wire.Number(8, host.dwValue8);
    wire.Bytes(12, host.byBytes12);
    wire.Numbers(20, host.wValue20);
    wire.SplitFlagByte(36, host.bySplitByte, host.bySplitFlags);
    wire.Number(37, host.byValue40);
    wire.Number(38, host.byValue41);
    wire.Number(39, host.byValue43);
    MapRegions(wire, 40, host);
    wire.Bytes(248, host.byBytes412);
}

void MapLane2(FieldMap& wire, DUZ_AZU_VCA_LANE2& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(3, host.byValue29);
    wire.Record(4, host.struBlock, MapBlock12);
    wire.SplitFlagByte(24, host.bySplitByte, host.bySplitFlags);
    wire.Number(25, host.byValue28);
    wire.Number(26, host.byValue30);
    wire.Number(27, host.byValue31);
    MapRegions(wire, 28, host);
}

void MapLane4(FieldMap& wire, DUZ_AZU_VCA_LANE4& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.wValue4);
    wire.Bytes(6, host.byBytes6);
    wire.Record(12, host.struBlock, MapBlock12);
    wire.SplitFlagByte(32, host.bySplitByte, host.bySplitFlags);
    wire.Number(33, host.byValue36);
    wire.Number(34, host.byValue37);
    wire.Number(35, host.byValue38);
    MapRegions(wire, 36, host);
    wire.Number(244, host.byValue408);
    wire.Bytes(245, host.byBytes409);
}

void MapLane10Zone(FieldMap& wire, DUZ_AZU_VCA_LANE10_ZONE& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(7, host.byValue34);
    wire.Record(8, host.struBlock, MapBlock12);
    wire.SplitFlagByte(28, host.bySplitByte, host.bySplitFlags);
    wire.Number(29, host.byValue32);
    wire.Number(30, host.byValue33);
    wire.Number(31, host.byValue35);
    MapRegions(wire, 32, host);
    wire.Record(240, host.struLine, MapVcaLine);
}

void MapLane10(FieldMap& wire, DUZ_AZU_VCA_LANE10& host) {
    wire.Record(0, host.struRect, MapVcaRect);
    wire.Number(8, host.byValue16);
    wire.Number(9, host.byValue17);
    wire.Number(10, host.byValue23);
    wire.Number(11, host.byValue24);
    wire.Record(12, host.struZone, MapLane10Zone);
    wire.Number(268, host.byValue448);
    wire.Number(269, host.byValue449);
}

void MapLane20(FieldMap& wire, DUZ_AZU_VCA_LANE20& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Bytes(46, host.byBytes46);
    wire.Number(48, host.dwValue48);
    wire.Number(52, host.dwValue52);
    wire.Records(56, kLineByteWireSize, host.struLine, MapLineByte);
    wire.Record(88, host.struPolygon, MapVcaPolygon20);
    wire.Bytes(172, host.byBytes268);
    wire.Record(208, host.struBlock, MapBlock12);
}

// The lanes of modes 0x40 and 0x80 carry bytes 1 and 2 by byte 2 of their body.
template <typename Lane>
void MapLaneByteFirst(FieldMap& wire, Lane& host) {
    wire.Number(1, host.byValue1);
}
template <typename Lane>
void MapLaneBytesBoth(FieldMap& wire, Lane& host) {
    wire.Number(1, host.byValue1);
    wire.Number(2, host.byValue2);
}
template <typename Mode>
void LaneByteFirst(FieldMap& wire, Mode& host) {
    wire.Records(120, kLaneWireStride, host.struLane, MapLaneByteFirst);
}
template <typename Mode>
void LaneBytesBoth(FieldMap& wire, Mode& host) {
    wire.Records(120, kLaneWireStride, host.struLane, MapLaneBytesBoth);
}
// Both last, so that the walker walks both bytes.
template <typename Mode>
constexpr FieldMap::Branch<Mode> kLaneBytes[] = {
    {kLaneByteFirst, LaneByteFirst<Mode>},
    {kLaneBytesBoth, LaneBytesBoth<Mode>},
};

void MapLane40(FieldMap& wire, DUZ_AZU_VCA_LANE40& host) {
    wire.Number(0, host.byValue0);
    wire.Number(5, host.byValue5);
    wire.Record(64, host.struLine, MapLineByte);
    wire.Record(80, host.struPolygon, MapVcaPolygon20);
    wire.Number(164, host.byValue252);
}

void MapLane80(FieldMap& wire, DUZ_AZU_VCA_LANE80& host) {
    wire.Number(0, host.byValue0);
    wire.Record(64, host.struLine1, MapLineByte);
    wire.Record(80, host.struPolygon, MapVcaPolygon20);
    wire.Number(164, host.byValue252);
    wire.Record(168, host.struLine2, MapLineByte);
}

void MapLane100(FieldMap& wire, DUZ_AZU_VCA_LANE100& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(15, host.byValue15);
    wire.Numbers(16, host.wValue16);
    wire.SplitFlagByte(32, host.bySplitByte, host.bySplitFlags);
    wire.Number(33, host.byValue36);
    MapRegions(wire, 36, host);
}

void MapLane200(FieldMap& wire, DUZ_AZU_VCA_LANE200& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.wValue2);
    wire.Bytes(4, host.byBytes4);
    // The seven-byte block: two bytes, a number and three bytes.
    wire.Number(12, host.byBlockValue12);
    wire.Number(13, host.byBlockValue13);
    wire.Number(14, host.wBlockValue14);
    wire.Bytes(16, host.byBlockBytes16);
    wire.SplitFlagByte(28, host.bySplitByte, host.bySplitFlags);
    wire.Number(29, host.byValue32);
    wire.Number(30, host.byValue33);
    wire.Number(31, host.byValue35);
    MapRegions(wire, 32, host);
    wire.Bytes(240, host.byBytes404);
}

void MapLane400(FieldMap& wire, DUZ_AZU_VCA_LANE400& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.byValue16);
    wire.Numbers(20, host.wValue20);
    wire.Bytes(60, host.byBytes60);
    wire.Records(96, kLineByteWireSize, host.struLineByte, MapLineByte);
    wire.Records(128, kVcaPolygon20WireSize, host.struPolygon, MapVcaPolygon20);
    wire.Records(296, kVcaLineWireSize, host.struLine, MapVcaLine);
}

void MapLane40000(FieldMap& wire, DUZ_AZU_VCA_LANE40000& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(64, host.byBytes64);
    wire.Record(100, host.struLine, MapLineByte);
    wire.Record(116, host.struPolygon, MapVcaPolygon20);
}

void MapLane80000(FieldMap& wire, DUZ_AZU_VCA_LANE80000& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(148, host.struLine, MapLineByte);
}

void MapLane100000(FieldMap& wire, DUZ_AZU_VCA_LANE100000& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(64, host.struLine, MapLineByte);
    wire.Record(80, host.struPolygon, MapVcaPolygon20);
}

void MapLane800000(FieldMap& wire, DUZ_AZU_VCA_LANE800000& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
    wire.Records(12, kLineByteWireSize, host.struLine, MapLineByte);
    wire.Record(44, host.struPolygon, MapVcaPolygon20);
}

// The entries of mode 0x400000 by their type.
void Entry3(FieldMap& wire, DUZ_AZU_VCA_MODE_ENTRY3& host) {
    wire.Bytes(0, host.byBytes);
}
void Entry4(FieldMap& wire, DUZ_AZU_VCA_MODE_ENTRY4& host) {
    wire.Bytes(0, host.byBytes);
}
void Entry8(FieldMap& wire, DUZ_AZU_VCA_MODE_ENTRY8& host) {
    wire.Bytes(0, host.byBytes);
    wire.Numbers(8, host.wValue8);
}
void Entries3(FieldMap& wire, DUZ_AZU_VCA_MODE_ENTRIES& host) {
    wire.Records(4, 20, host.uEntries.struEntry3, Entry3);
}
void Entries4(FieldMap& wire, DUZ_AZU_VCA_MODE_ENTRIES& host) {
    wire.Records(4, 20, host.uEntries.struEntry4, Entry4);
}
void Entries8(FieldMap& wire, DUZ_AZU_VCA_MODE_ENTRIES& host) {
    wire.Records(4, 32, host.uEntries.struEntry8, Entry8);
}
constexpr FieldMap::Branch<DUZ_AZU_VCA_MODE_ENTRIES> kEntryTypes[] = {
    {0, Entries3},
    {1, Entries4},
    {2, Entries8},
};
void MapEntries(FieldMap& wire, DUZ_AZU_VCA_MODE_ENTRIES& host) {
    wire.Union(0, host.byType, host, kEntryTypes);
}

// The bodies, by their mode flag.
void MapMode1(FieldMap& wire, DUZ_AZU_VCA_MODE1_CFG& host) {
    wire.Record(0, host.struHead, MapBlock16);
    wire.Records(40, 280, host.struLane, MapLane1);
}

void MapMode2(FieldMap& wire, DUZ_AZU_VCA_MODE2_CFG& host) {
    wire.Record(0, host.struHead, MapBlock16);
    wire.Records(40, 268, host.struLane, MapLane2);
}

void MapMode4(FieldMap& wire, DUZ_AZU_VCA_MODE4_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(4, host.struHead, MapBlock16);
    wire.Records(44, 260, host.struLane, MapLane4);
}

void MapMode8(FieldMap& wire, DUZ_AZU_VCA_MODE8_CFG& host) {
    wire.Number(0, host.byValue0);
    wire.Record(4, host.struHead, MapBlock16);
    wire.Records(44, 260, host.struLane, MapLane4);
    wire.Record(1604, host.struSpeed, MapSpeedBlock);
}

void MapMode10(FieldMap& wire, DUZ_AZU_VCA_MODE10_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(12, host.wValue12);
    wire.Number(14, host.wValue14);
    wire.Numbers(16, host.dwValue16);
    wire.Bytes(32, host.byBytes32);
    wire.Numbers(36, host.dwValue36);
    wire.Record(52, host.struHead, MapBlock16);
    wire.Records(92, 300, host.struLane, MapLane10);
    wire.Record(1592, host.struSpeed, MapSpeedBlock);
    wire.Record(1616, host.struLine, MapVcaLine);
    wire.Number(1624, host.dwValue2532);
    wire.Number(1628, host.byValue2536);
}

void MapMode20(FieldMap& wire, DUZ_AZU_VCA_MODE20_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Records(84, kLineByteWireSize, host.struLine, MapLineByte);
    wire.Record(132, host.struPolygon, MapVcaPolygon20);
    wire.Numbers(216, host.dwValue320);
    wire.Records(228, 428, host.struLane, MapLane20);
    wire.Record(2796, host.struHead, MapBlock16);
}

void MapMode40(FieldMap& wire, DUZ_AZU_VCA_MODE40_CFG& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Union(2, host.byLaneBytes, host, kLaneBytes<DUZ_AZU_VCA_MODE40_CFG>);
    wire.Bytes(3, host.byBytes3);
    wire.Number(6, host.wValue6);
    wire.Record(64, host.struLine, MapLineByte);
    wire.Record(80, host.struHead, MapBlock16);
    wire.Records(120, kLaneWireStride, host.struLane, MapLane40);
    wire.Bytes(2640, host.byBytes3176);
    wire.Record(2672, host.struLine3208, MapVcaLine);
}

void MapMode80(FieldMap& wire, DUZ_AZU_VCA_MODE80_CFG& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Union(2, host.byLaneBytes, host, kLaneBytes<DUZ_AZU_VCA_MODE80_CFG>);
    wire.Bytes(3, host.byBytes3);
    wire.Record(64, host.struLine, MapLineByte);
    wire.Record(80, host.struHead, MapBlock16);
    wire.Records(120, kLaneWireStride, host.struLane, MapLane80);
}

void MapMode100(FieldMap& wire, DUZ_AZU_VCA_MODE100_CFG& host) {
    wire.Record(0, host.struHead, MapBlock16);
    wire.Records(40, 276, host.struLane, MapLane100);
}

void MapMode200(FieldMap& wire, DUZ_AZU_VCA_MODE200_CFG& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Record(4, host.struHead, MapBlock16);
    wire.Records(44, 256, host.struLane, MapLane200);
}

void MapMode400(FieldMap& wire, DUZ_AZU_VCA_MODE400_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(4, host.struPolygon, MapVcaPolygon20);
    wire.Bytes(88, host.byBytes168);
    wire.Number(120, host.dwValue200);
    wire.Number(124, host.wValue204);
    wire.Number(128, host.dwValue208);
    wire.Number(132, host.wValue212);
    wire.Number(134, host.wValue214);
    wire.Number(136, host.dwValue216);
    wire.Records(248, 412, host.struLane, MapLane400);
    wire.Record(2720, host.struHead, MapBlock16);
    wire.Numbers(2760, host.dwValue3944);
}

void MapMode40000(FieldMap& wire, DUZ_AZU_VCA_MODE40000_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(64, host.struLine, MapLineByte);
    wire.Records(80, 400, host.struLane, MapLane40000);
    wire.Record(2480, host.struHead, MapBlock16);
}

void MapMode80000(FieldMap& wire, DUZ_AZU_VCA_MODE80000_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(64, host.struHead, MapBlock16);
    wire.Record(104, host.struLine, MapLineByte);
    wire.Records(120, kLaneWireStride, host.struLane, MapLane80000);
}

void MapMode100000(FieldMap& wire, DUZ_AZU_VCA_MODE100000_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(64, host.struLine, MapLineByte);
    wire.Record(80, host.struHead, MapBlock16);
    wire.Records(120, kLaneWireStride, host.struLane, MapLane100000);
    wire.Bytes(2640, host.byBytes3176);
    wire.Record(2672, host.struLine3208, MapVcaLine);
}

void MapMode200000(FieldMap& wire, DUZ_AZU_VCA_MODE200000_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(2, host.wValue2);
    wire.Number(4, host.wValue4);
    wire.Bytes(6, host.byBytes6);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Bytes(16, host.byBytes16);
    wire.Records(52, kVcaPolygon20WireSize, host.struPolygon, MapVcaPolygon20);
    wire.Records(304, kLineGroupWireSize, host.struLineGroup, MapLineGroup);
    wire.Record(928, host.struLine, MapLineByte);
    wire.Record(944, host.struHead, MapBlock16);
    wire.Record(984, host.struBlock, MapBlock12);
}

void MapMode400000(FieldMap& wire, DUZ_AZU_VCA_MODE400000_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(8, host.struEntries, MapEntries);
    wire.Record(436, host.struLine, MapLineByte);
    wire.Records(452, kVcaPolygon20WireSize, host.struPolygon, MapVcaPolygon20);
}

void MapMode800000(FieldMap& wire, DUZ_AZU_VCA_MODE800000_CFG& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Records(76, kLineByteWireSize, host.struLine, MapLineByte);
    wire.Record(108, host.struPolygon, MapVcaPolygon20);
    wire.Records(192, 408, host.struLane, MapLane800000);
    wire.Record(2640, host.struHead, MapBlock16);
}

using ModeBodies = decltype(DUZ_AZU_VCA_MODE_CFG::uMode);

// One union member: its body behind the record's head.
template <auto Member, auto Map>
void Body(FieldMap& wire, DUZ_AZU_VCA_MODE_CFG& host) {
    wire.Record(kBodyAt, host.uMode.*Member, Map);
}

constexpr FieldMap::Branch<DUZ_AZU_VCA_MODE_CFG> kModeBodies[] = {
    {kMode1, Body<&ModeBodies::struMode1, MapMode1>},
    {kMode2, Body<&ModeBodies::struMode2, MapMode2>},
    {kMode4, Body<&ModeBodies::struMode4, MapMode4>},
    {kMode8, Body<&ModeBodies::struMode8, MapMode8>},
    {kMode10, Body<&ModeBodies::struMode10, MapMode10>},
    {kMode20, Body<&ModeBodies::struMode20, MapMode20>},
    {kMode40, Body<&ModeBodies::struMode40, MapMode40>},
    {kMode80, Body<&ModeBodies::struMode80, MapMode80>},
    {kMode100, Body<&ModeBodies::struMode100, MapMode100>},
    {kMode200, Body<&ModeBodies::struMode200, MapMode200>},
    {kMode10000, Body<&ModeBodies::struMode200, MapMode200>},
    {kMode400, Body<&ModeBodies::struMode400, MapMode400>},
    {kMode40000, Body<&ModeBodies::struMode40000, MapMode40000>},
    {kMode80000, Body<&ModeBodies::struMode80000, MapMode80000>},
    {kMode100000, Body<&ModeBodies::struMode100000, MapMode100000>},
    {kMode200000, Body<&ModeBodies::struMode200000, MapMode200000>},
    {kMode400000, Body<&ModeBodies::struMode400000, MapMode400000>},
    {kMode800000, Body<&ModeBodies::struMode800000, MapMode800000>},
};

void MapModeItem(FieldMap& wire, DUZ_AZU_VCA_MODE_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Union(kFlagAt, host.dwModeFlag, host, kModeBodies);
}

// A set of a mode no body belongs to would send an empty body: refused, but for 0.
bool ModeKnown(const DUZ_AZU_VCA_MODE_CFG& host) {
    if (host.dwModeFlag == 0 || std::any_of(std::begin(kModeBodies), std::end(kModeBodies),
                                            [&](const auto& b) { return b.selector == host.dwModeFlag; }))
        return true;
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

constexpr RecordRule<DUZ_AZU_VCA_MODE_CFG> kModeItemRule{
    .hostSizeError = DUZ_AZU_ERR_VERSION, .wireLengthError = DUZ_AZU_ERR_VERSION, .beforeSize = ModeKnown};

}  // namespace

constexpr FieldMapping<DUZ_AZU_VCA_MODE_CFG> kVcaModeItemMap{"vca-mode-item", kVcaModeItemWireSize,
                                                             kLengthWord, MapModeItem};

int ConvertVcaCfg5074(const ConfigCall& call) {
    if (call.device.empty() || call.sdk.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (call.itemCount < 1) return 0;
    return ConvertItems("ConvertVcaCfg5074", kVcaModeItemMap, call, kModeItemRule);
}
