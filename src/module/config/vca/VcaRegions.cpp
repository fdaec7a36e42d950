// The region, calibration and analysed-channel records of video-content analysis. Rectangles
// the device form cannot hold are left out of the record that holds them, which goes on.
#include "VcaRegions.h"

#include "VcaRules.h"

#include "CountedRecords.h"

#include <VcaElements.h>

#include <cstddef>

namespace {

// Strides of the nested records on the wire. A flagged polygon is a byte in a 4-byte head plus a
// 44-byte polygon, 48 in all. A stride must agree with the offsets its Map function uses, or the
// records after the first in an array are read from the wrong place.
constexpr std::uint32_t kFlaggedPolygonWireSize = 48;
constexpr std::uint32_t kCmd181EntryWireSize = 8;
constexpr std::uint32_t kCmd165EntryWireSize = 8;
constexpr std::uint32_t kPtzPointWireSize = 20;
constexpr std::uint32_t kCmd191EntryWireSize = 16;
constexpr std::uint32_t kCmd407ItemWireSize = 168;
constexpr std::uint32_t kCmd409ItemWireSize = 96;
constexpr std::uint32_t kDevChanEntryWireSize = 256;

// Many member names carry their host offset, and these asserts pin it. Host and wire offsets part
// once a polygon has gone by: struLine is at 112 in the host record but at 72 on the wire, because
// the polygon before it takes 84 host bytes and 44 device bytes.
static_assert(offsetof(DUZ_AZU_VCA_CMD185_CFG, struLine) == 112);
static_assert(offsetof(DUZ_AZU_VCA_CMD191_CFG, wPair204) == 204 &&
              offsetof(DUZ_AZU_VCA_CMD191_CFG, struMask) == 272 &&
              offsetof(DUZ_AZU_VCA_CMD191_CFG, byBytes376) == 376);
static_assert(offsetof(DUZ_AZU_VCA_CMD407_ITEM, struMask) == 180);
// The union starts at host offset 8, while the numbers in its members' names count from the start
// of the union: fValue36 is at 8 + 36 = 44.
static_assert(offsetof(DUZ_AZU_VCA_CMD183_CFG, uBody.struItems.struExtra) == 204 &&
              offsetof(DUZ_AZU_VCA_CMD183_CFG, uBody.struPairs.struExtra) == 212 &&
              offsetof(DUZ_AZU_VCA_CMD183_CFG, uBody.struPoints.fValue36) == 44);

// Gives KeptVcaRect the two-argument form that Records calls. Offset 0 is the start of the array
// element it is handed, not of the whole record.
void MapKeptRect(FieldMap& wire, DUZ_AZU_VCA_RECT& host) {
    KeptVcaRect(wire, 0, host);
}

void MapFlaggedPolygon(FieldMap& wire, DUZ_AZU_VCA_FLAGGED_POLYGON& host) {
    wire.Number(0, host.byValue0);
    wire.Record(4, host.struPolygon, MapVcaPolygon);
}

void MapCmd167(FieldMap& wire, DUZ_AZU_VCA_CMD167_CFG& host) {
    // Bytes 0 to 3 are left to the length word, which kVcaCmd167Map accounts for when the record
    // stands alone and WithLength when MapCmd173 nests it. From 8 on there is room for four
    // 48-byte items, which ends at the 200 bytes of the record.
    wire.Records(8, kFlaggedPolygonWireSize, host.struItem, MapFlaggedPolygon);
}

void MapCmd169(FieldMap& wire, DUZ_AZU_VCA_CMD169_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Record(8, host.struPolygon, MapVcaPolygon);
}

void MapCmd173(FieldMap& wire, DUZ_AZU_VCA_CMD173_CFG& host) {
    // Each nested record keeps a length word of its own, hence WithLength. The outer 4 bytes and
    // 28 records of 200 bytes make the 5604 bytes of the whole.
    wire.Records(4, kVcaCmd167WireSize, host.struItem,
                 WithLength<DUZ_AZU_VCA_CMD167_CFG, kVcaCmd167WireSize, MapCmd167>);
}

void MapCmd175(FieldMap& wire, DUZ_AZU_VCA_CMD175_CFG& host) {
    // The same nesting as in MapCmd173: 4 + 28 * 68 = 1908.
    wire.Records(4, kVcaCmd169WireSize, host.struItem,
                 WithLength<DUZ_AZU_VCA_CMD169_CFG, kVcaCmd169WireSize, MapCmd169>);
}

void MapCmd400(FieldMap& wire, DUZ_AZU_VCA_CMD400_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Records(8, kVcaPolygonWireSize, host.struPolygon, MapVcaPolygon);
}

void MapCmd185(FieldMap& wire, DUZ_AZU_VCA_CMD185_CFG& host) {
    wire.Number(4, host.byValue4);
    // The polygon ends at 72, where the line starts, and the 8-byte line ends at 80, the size of
    // the record.
    wire.Record(28, host.struPolygon, MapVcaPolygon);
    wire.Record(72, host.struLine, MapVcaLine);
}

void MapCmd181Entry(FieldMap& wire, DUZ_AZU_VCA_CMD181_ENTRY& host) {
    wire.Number(0, host.byValue0);
    wire.Number(2, host.wValue2);
}

void MapCmd181(FieldMap& wire, DUZ_AZU_VCA_CMD181_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Records(8, kCmd181EntryWireSize, host.struEntry, MapCmd181Entry);
}

void MapCmd197(FieldMap& wire, DUZ_AZU_VCA_CMD197_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    wire.Bytes(8, host.byBytes8);
}

void MapCmd199(FieldMap& wire, DUZ_AZU_VCA_CMD199_CFG& host) {
    wire.Number(0, host.wValue0);
}

void MapCmd165Entry(FieldMap& wire, DUZ_AZU_VCA_CMD165_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
}

void MapCmd165(FieldMap& wire, DUZ_AZU_VCA_CMD165_CFG& host) {
    wire.Records(4, kCmd165EntryWireSize, host.struEntry, MapCmd165Entry);
}

void MapPtzPoint(FieldMap& wire, DUZ_AZU_VCA_PTZ_POINT& host) {
    wire.Record(0, host.struPoint, MapVcaPoint);
    wire.Numbers(4, host.wPtz);
    // As they stand, in the host's order.
    wire.NumberLe(12, host.dwValue16);
    // These two words skip the big-endian form that Number gives its fields. They sit at 12 and 16
    // against 16 and 20 in the host record, as the point before them takes 4 bytes on the wire and
    // 8 in the host.
    wire.NumberLe(16, host.dwValue20);
}

void MapPtzPointSet(FieldMap& wire, DUZ_AZU_VCA_PTZ_POINT_SET& host) {
    wire.Number(0, host.byValue0);
    // Six 20-byte points after the 4-byte head make 124 bytes, which fill MapCmd161's record from
    // offset 8 to its end at 132.
    wire.Records(4, kPtzPointWireSize, host.struPoint, MapPtzPoint);
}

void MapCmd161(FieldMap& wire, DUZ_AZU_VCA_CMD161_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.byValue6);
    wire.Record(8, host.struPointSet, MapPtzPointSet);
}

void MapCmd407Item(FieldMap& wire, DUZ_AZU_VCA_CMD407_ITEM& host) {
    wire.Bytes(0, host.byBytes0);
    // The pair takes 20 bytes, so the polygon follows at 24 and ends at 68. With the kept form, a
    // rectangle that does not convert does not cost the item its polygon or its mask.
    KeptVcaRectPair(wire, 4, host.struRectPair);
    wire.Record(24, host.struPolygon, MapVcaPolygon);
    wire.Bytes(68, host.byBytes124);
    wire.Record(124, host.struMask, MapVcaMask96);
}

void MapCmd407(FieldMap& wire, DUZ_AZU_VCA_CMD407_CFG& host) {
    wire.Records(4, kCmd407ItemWireSize, host.struItem, MapCmd407Item);
}

void MapCmd409Item(FieldMap& wire, DUZ_AZU_VCA_CMD409_ITEM& host) {
    wire.Number(0, host.byValue0);
    // The name runs from 12 to 44, the line from there to 52 and the polygon to 96, which is the
    // stride of the item.
    wire.Text(12, 32, host.sName);
    wire.Record(44, host.struLine, MapVcaLine);
    wire.Record(52, host.struPolygon, MapVcaPolygon);
}

void MapCmd409(FieldMap& wire, DUZ_AZU_VCA_CMD409_CFG& host) {
    wire.Records(4, kCmd409ItemWireSize, host.struItem, MapCmd409Item);
}

void MapCmd191Entry(FieldMap& wire, DUZ_AZU_VCA_CMD191_ENTRY& host) {
    // The rectangle shrinks from 16 host bytes to 8 on the wire, which is why byValue16 is read at
    // 8.
    KeptVcaRect(wire, 0, host.struRect);
    wire.Number(8, host.byValue16);
}

void MapCmd191(FieldMap& wire, DUZ_AZU_VCA_CMD191_CFG& host) {
    wire.Number(4, host.byValue4);
    // Eight entries of 16 bytes run from 8 to 136, where the next field starts.
    wire.Records(8, kCmd191EntryWireSize, host.struEntry, MapCmd191Entry);
    wire.Number(136, host.byValue200);
    wire.Numbers(140, host.wPair204);
    // The host keeps a byte for each flag and the wire a bit, so the 64 host bytes need only 8
    // here.
    wire.FlagBits(144, host.byFlags64);
    wire.Record(160, host.struMask, MapVcaMask96);
    wire.Bytes(184, host.byBytes376);
}

void MapCalibExtra(FieldMap& wire, DUZ_AZU_VCA_CALIB_EXTRA& host) {
    wire.FlagBits(0, host.byFlags, 1);
    // A fraction travels as a 32-bit count of thousandths: 1.5 goes as 1500.
    wire.Thousandths32(8, host.fValue8);
    wire.Thousandths32(12, host.fValue12);
    wire.Thousandths32(16, host.fValue16);
}

// One element of the pairs body: a rectangle with the calibration item that belongs to it, so the
// stride in MapCalibPairs is the sum of the two wire sizes.
void MapCalibRectItem(FieldMap& wire, DUZ_AZU_VCA_CALIB_RECT_ITEM& host) {
    KeptVcaRect(wire, 0, host.struRect);
    wire.Record(8, host.struItem, MapCalibrationItem);
}

// The calibration bodies, at their offsets from the start of the record.
using CalibBody = decltype(DUZ_AZU_VCA_CMD183_CFG::uBody);

void MapCalibRects(FieldMap& wire, CalibBody& host) {
    auto& body = host.struRects;
    wire.Number(8, body.byValue0);
    wire.Records(20, kRectWireSize, body.struRect, MapKeptRect);
}

void MapCalibItems(FieldMap& wire, CalibBody& host) {
    auto& body = host.struItems;
    wire.Number(8, body.dwValue0);
    wire.Records(12, kCalibrationItemWireSize, body.struItem, MapCalibrationItem);
    // The extra block has the same form as in MapCalibPairs but another place: 128 bytes of items
    // end at 140 here, while 120 bytes of pairs end at 132 there.
    wire.Record(140, body.struExtra, MapCalibExtra);
}

void MapCalibPairs(FieldMap& wire, CalibBody& host) {
    auto& body = host.struPairs;
    wire.Number(8, body.dwValue0);
    wire.Records(12, kRectWireSize + kCalibrationItemWireSize, body.struEntry, MapCalibRectItem);
    wire.Record(132, body.struExtra, MapCalibExtra);
}

void MapCalibPoints(FieldMap& wire, CalibBody& host) {
    auto& body = host.struPoints;
    wire.Number(8, body.dwValue0);
    // Four 4-byte points run from 12 to 28, where the first of the two fractions starts.
    wire.Records(12, kPointWireSize, body.struPoint, MapVcaPoint);
    wire.Thousandths32(28, body.fValue36);
    wire.Thousandths32(32, body.fValue40);
}

// The bodies overlap both in the host union and on the wire, so one of them at most may run for a
// record. A new mode needs a row here as well as its Map function, since MapCmd183 reaches the
// bodies through this table alone.
constexpr FieldMap::Branch<CalibBody> kCalibBodies[] = {
    {DUZ_AZU_VCA_CALIB_RECTS, MapCalibRects},
    {DUZ_AZU_VCA_CALIB_ITEMS, MapCalibItems},
    {DUZ_AZU_VCA_CALIB_PAIRS, MapCalibPairs},
    {DUZ_AZU_VCA_CALIB_POINTS, MapCalibPoints},
};

void MapCmd183(FieldMap& wire, DUZ_AZU_VCA_CMD183_CFG& host) {
    wire.Number(4, host.byValue4);
    // The mode byte selects the body; any other mode carries none.
    wire.Union(5, host.byMode, host.uBody, kCalibBodies);
}

void MapDevChanEntry(FieldMap& wire, DUZ_AZU_VCA_DEV_CHAN_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
    // The nested channel information has its own length word, so it goes through WithLength. With
    // 28 entries of 256 bytes after the outer 4, MapCmd163 covers all 7172 bytes.
    wire.Record(4, host.struDevChan,
                WithLength<DUZ_AZU_VCA_DEV_CHAN_INFO, kVcaDevChanInfoWireSize, ConvertVcaDevChanInfo>);
}

void MapCmd3407(FieldMap& wire, DUZ_AZU_VCA_CMD3407_CFG& host) {
    wire.Number(4, host.byValue4);
    // Eight polygons are the whole difference between the two layouts: each takes 84 host bytes
    // and 44 on the wire, which is 8 * 40 = 320 bytes. So every later field sits 320 lower on the
    // wire than in the host record, such as 700 against 380, and the sizes differ by the same
    // amount, 1768 against 1448.
    wire.Records(8, 44, host.struPolygon, MapVcaPolygon);
    wire.Bytes(360, host.byBytes680);
    wire.Number(380, host.dwValue700);
    wire.Number(384, host.dwValue704);
    wire.Number(388, host.dwValue708);
    wire.Numbers(392, host.dwValue712);
    wire.Bytes(712, host.byBlock1032);
}

void MapCmd163(FieldMap& wire, DUZ_AZU_VCA_CMD163_CFG& host) {
    wire.Records(4, kDevChanEntryWireSize, host.struEntry, MapDevChanEntry);
}

}  // namespace

static_assert(offsetof(DUZ_AZU_VCA_CMD3407_CFG, byBytes680) == 680 &&
              offsetof(DUZ_AZU_VCA_CMD3407_CFG, dwValue712) == 712 &&
              offsetof(DUZ_AZU_VCA_CMD3407_CFG, byBlock1032) == 1032);
// A get takes a device item of at least its size.
constexpr FieldMapping<DUZ_AZU_VCA_CMD3407_CFG> kVcaCmd3407Map{"vca-cmd3407", 1448, kVersionHead, MapCmd3407,
                                                               kAtLeastSize};

// Hands the item loop to ConvertItems. Two error codes are passed, where ConvertCfg3405 passes one
// and takes the default for the other.
int ConvertCfg3407(const ConfigCall& call) {
    // A device item too short is refused as the caller's error, as this command has it.
    return ConvertItems("ConvertCfg3407", kVcaCmd3407Map, call, DUZ_AZU_ERR_PARAMETER, DUZ_AZU_ERR_PARAMETER);
}

// The first size rule is for the device's length word on a get, the last for the caller's dwSize
// on a set. kAnySize in both places leaves the two words unchecked.
constexpr FieldMapping<DUZ_AZU_VCA_CMD161_CFG> kVcaCmd161Map{
    "vca-cmd161", kVcaCmd161WireSize, kLengthWord, MapCmd161, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD163_CFG> kVcaCmd163Map{
    "vca-cmd163", kVcaCmd163WireSize, kLengthWord, MapCmd163, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD165_CFG> kVcaCmd165Map{
    "vca-cmd165", kVcaCmd165WireSize, kLengthWord, MapCmd165, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD167_CFG> kVcaCmd167Map{
    "vca-cmd167", kVcaCmd167WireSize, kLengthWord, MapCmd167, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD169_CFG> kVcaCmd169Map{
    "vca-cmd169", kVcaCmd169WireSize, kLengthWord, MapCmd169, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD173_CFG> kVcaCmd173Map{
    "vca-cmd173", kVcaCmd173WireSize, kLengthWord, MapCmd173, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD175_CFG> kVcaCmd175Map{
    "vca-cmd175", kVcaCmd175WireSize, kLengthWord, MapCmd175, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD181_CFG> kVcaCmd181Map{
    "vca-cmd181", kVcaCmd181WireSize, kLengthWord, MapCmd181, kAnySize, nullptr, kAnySize};
// From this map on the get rule is kExactSize, so a device record whose length word differs from
// the wire size is refused, while the set rule stays open.
constexpr FieldMapping<DUZ_AZU_VCA_CMD183_CFG> kVcaCmd183Map{
    "vca-cmd183", kVcaCmd183WireSize, kLengthWord, MapCmd183, kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD185_CFG> kVcaCmd185Map{
    "vca-cmd185", kVcaCmd185WireSize, kLengthWord, MapCmd185, kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD191_CFG> kVcaCmd191Map{
    "vca-cmd191", kVcaCmd191WireSize, kLengthWord, MapCmd191, kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD197_CFG> kVcaCmd197Map{
    "vca-cmd197", kVcaCmd197WireSize, kLengthWord, MapCmd197, kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD400_CFG> kVcaCmd400Map{
    "vca-cmd400", kVcaCmd400WireSize, kLengthWord, MapCmd400, kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD407_CFG> kVcaCmd407Map{
    "vca-cmd407", kVcaCmd407WireSize, kLengthWord, MapCmd407, kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD409_CFG> kVcaCmd409Map{
    "vca-cmd409", kVcaCmd409WireSize, kLengthWord, MapCmd409, kExactSize, nullptr, kAnySize};
// The value word sits at offset 0, where the other records keep their length, so the map must be
// told there is no length word.
constexpr FieldMapping<DUZ_AZU_VCA_CMD199_CFG> kVcaCmd199Map{"vca-cmd199", kVcaCmd199WireSize, kNoLengthWord,
                                                             MapCmd199};
