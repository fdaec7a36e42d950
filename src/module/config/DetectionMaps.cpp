// Face, region-of-interest and line detection and video-quality diagnosis, SDK commands
// 3349-3367: one condition and one record per item through the per-item roads. The device
// records open with a versioned head; a caller's record of the wrong dwSize is 17, a device
// record of the wrong length 6.
#include "DetectionMaps.h"

#include "ConfigLookup.h"
#include "CountedRecords.h"
#include "MultiStreamMaps.h"

#include <SdkLog.h>
#include <VcaElements.h>
#include <VcaEvent.h>

namespace {

constexpr std::uint32_t kStreamCondSize = 112;
constexpr std::uint32_t kStreamBlockSize = 72;

void MapFaceDetect(FieldMap& wire, DUZ_AZU_FACE_DETECT_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.dwValue16);
    wire.Numbers(20, host.dwList20);
    wire.Bytes(340, host.byBytes340);
    wire.Number(564, host.dwValue564);
    wire.Number(568, host.dwValue568);
    wire.Numbers(572, host.dwList572);
}

void MapRoiDetectNum(FieldMap& wire, DUZ_AZU_ROI_DETECT_NUM& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Numbers(16, host.dwList16);
    wire.Bytes(48, host.byBytes48);
    wire.Number(304, host.dwValue304);
    wire.Numbers(308, host.dwList308);
}

// The condition of 3349: the nested stream's length and block length go out as 112 and 72
// whatever the caller's hold.
void MapMultiStreamGroupCond(FieldMap& wire, DUZ_AZU_MULTI_STREAM_GROUP_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.ConstantOnWire(8, kStreamCondSize);
    wire.ConstantOnWire(12, kStreamBlockSize);
    wire.Bytes(16, host.struStream.byStreamId);
    wire.Number(48, host.struStream.dwChannel);
    wire.Number(84, host.struStream.dwStreamType);
}

// The condition of 3350/3351 nests the stream with its length word.
void MapRoiDetectCond(FieldMap& wire, DUZ_AZU_ROI_DETECT_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.ConstantOnWire(8, kStreamCondSize);
    wire.Record(8, host.struStream, MapMultiStreamCond);
    wire.Number(120, host.byValue120);
    wire.Number(121, host.byValue121);
}
constexpr std::uint32_t kRoiCondSize = 152;
bool RoiStreamSized(const DUZ_AZU_ROI_DETECT_COND& host) {
    if (host.dwSize == kRoiCondSize && host.struStream.dwSize != kStreamCondSize) {
        SDK_LOG_ERR("ConvertRoiDetectMultiStreamCfg size[%u] is wrong", host.struStream.dwSize);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    return true;
}

// 3350/3351: the region kind at byte 8 chooses the fields; a rectangle the device cannot hold
// refuses the record (17).
void MapRoiKind0(FieldMap& wire, DUZ_AZU_ROI_DETECT_CFG& host) {
    wire.Number(12, host.byValue12);
    wire.Number(13, host.byValue13);
    wire.Bytes(16, host.byBytes16);
    wire.Record(48, host.struRect48, MapVcaRect);
}
void MapRoiKind1(FieldMap& wire, DUZ_AZU_ROI_DETECT_CFG& host) {
    wire.Number(12, host.byValue12);
    wire.Number(13, host.byValue13);
    wire.Number(14, host.byValue14);
}
constexpr FieldMap::Branch<DUZ_AZU_ROI_DETECT_CFG> kRoiKinds[] = {{0, MapRoiKind0}, {1, MapRoiKind1}};
void MapRoiDetect(FieldMap& wire, DUZ_AZU_ROI_DETECT_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Union(8, host.byKind8, host, kRoiKinds);
}

// The line-detection records: two bytes, the events of a form that has them (device stride 52),
// then one run of fields at `at` (8 without events, 424 with), and 32 bytes behind it for the
// forms with events.
constexpr std::uint32_t kLineEvents = 8;
constexpr std::uint32_t kLineEventStride = 52;
constexpr std::uint32_t kLineFieldsAt = 8;
constexpr std::uint32_t kLineFieldsAfterEvents = kLineFieldsAt + kLineEvents * kLineEventStride;
struct LineFields {
    std::uint8_t (&block)[224];
    std::uint32_t& value0;
    std::uint32_t& value1;
    std::uint32_t& value2;
    std::uint32_t (&listA)[64];
    std::uint32_t& value3;
    std::uint32_t& value4;
    std::uint32_t (&listB)[64];
};
void MapLineFields(FieldMap& wire, std::uint32_t at, const LineFields& f) {
    wire.Bytes(at, f.block);
    wire.Number(at + 224, f.value0);
    wire.Number(at + 228, f.value1);
    wire.Number(at + 232, f.value2);
    wire.Numbers(at + 236, f.listA);
    wire.Number(at + 556, f.value3);
    wire.Number(at + 560, f.value4);
    wire.Numbers(at + 564, f.listB);
}
constexpr std::uint32_t kLineTailAt = kLineFieldsAfterEvents + 820;

void MapLineDetect(FieldMap& wire, DUZ_AZU_LINE_DETECT_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    MapLineFields(wire, kLineFieldsAt,
                  {host.byBytes8, host.dwValue232, host.dwValue236, host.dwValue240, host.dwList244,
                   host.dwValue564, host.dwValue568, host.dwList572});
}

// A line event: the line, a number and two bytes (the event of type 1).
void MapLineEvent(FieldMap& wire, DUZ_AZU_LINE_EVENT_ITEM& host) {
    wire.Record(0, host.struLine, MapVcaLine);
    wire.Number(8, host.dwValue16);
    wire.Number(12, host.byValue20);
    wire.Number(14, host.byValue22);
}
void MapLineEventDetect(FieldMap& wire, DUZ_AZU_LINE_EVENT_DETECT_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Records(kLineFieldsAt, kLineEventStride, host.struEvent, MapLineEvent);
    MapLineFields(wire, kLineFieldsAfterEvents,
                  {host.byBytes488, host.dwValue712, host.dwValue716, host.dwValue720, host.dwList724,
                   host.dwValue1044, host.dwValue1048, host.dwList1052});
    wire.Bytes(kLineTailAt, host.byBytes1308);
}

// A region event: the event of type 4.
constexpr std::uint16_t kRegionEventType = 4;
void MapRegionEvent(FieldMap& wire, DUZ_AZU_VCA_EVENT_UNION& host) {
    for (const VcaEventMember& m : VcaEventMembers())
        if (m.type == kRegionEventType) return m.map(wire, host);
}
void MapRegionEventDetect(FieldMap& wire, DUZ_AZU_REGION_EVENT_DETECT_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Records(kLineFieldsAt, kLineEventStride, host.struEvent, MapRegionEvent);
    MapLineFields(wire, kLineFieldsAfterEvents,
                  {host.byBytes744, host.dwValue968, host.dwValue972, host.dwValue976, host.dwList980,
                   host.dwValue1300, host.dwValue1304, host.dwList1308});
    wire.Bytes(kLineTailAt, host.byBytes1564);
}

void MapVqdLoopDiag(FieldMap& wire, DUZ_AZU_VQD_LOOP_DIAG_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.dwValue16);
    wire.Numbers(20, host.dwList20);
}

// The u16 and four bytes at 8 are the event of type 21.
void MapVqdLoopDiagEx(FieldMap& wire, DUZ_AZU_VQD_LOOP_DIAG_CFG_EX& host) {
    wire.Number(4, host.byValue4);
    wire.Number(8, host.wValue8);
    wire.Bytes(10, host.byBytes10);
    wire.Bytes(68, host.byBytes68);
    wire.Number(292, host.dwValue292);
    wire.Number(296, host.dwValue296);
    wire.Number(300, host.dwValue300);
    wire.Numbers(304, host.dwList304);
    wire.Number(624, host.dwValue624);
    wire.Number(628, host.dwValue628);
    wire.Numbers(632, host.dwList632);
    wire.Number(888, host.byValue888);
    wire.Number(889, host.byValue889);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_MULTI_STREAM_GROUP_COND> kMultiStreamGroupCondMap{
    "multi-stream-group-condition", 184, kVersionHead, MapMultiStreamGroupCond};
constexpr FieldMapping<DUZ_AZU_ROI_DETECT_COND> kRoiDetectCondMap{"roi-detect-condition", kRoiCondSize,
                                                                  kVersionHead, MapRoiDetectCond};
constexpr RecordRule<DUZ_AZU_ROI_DETECT_COND> kRoiDetectCondRule{.hostSizeError = DUZ_AZU_ERR_PARAMETER,
                                                                 .beforeSize = RoiStreamSized};

namespace {

constexpr FieldMapping<DUZ_AZU_FACE_DETECT_CFG> kFaceDetectMap{"face-detect", 892, kVersionHead,
                                                               MapFaceDetect};
constexpr FieldMapping<DUZ_AZU_ROI_DETECT_NUM> kRoiDetectNumMap{"roi-detect-num", 660, kVersionHead,
                                                                MapRoiDetectNum};
constexpr FieldMapping<DUZ_AZU_ROI_DETECT_CFG> kRoiDetectMap{"roi-detect", 560, kVersionHead, MapRoiDetect};
constexpr FieldMapping<DUZ_AZU_LINE_DETECT_CFG> kLineDetectMap{"line-detect", 956, kVersionHead,
                                                               MapLineDetect};
constexpr FieldMapping<DUZ_AZU_LINE_EVENT_DETECT_CFG> kLineEventDetectMap{"line-event-detect", 1376,
                                                                          kVersionHead, MapLineEventDetect};
constexpr FieldMapping<DUZ_AZU_REGION_EVENT_DETECT_CFG> kRegionEventDetectMap{
    "region-event-detect", 1376, kVersionHead, MapRegionEventDetect};
constexpr FieldMapping<DUZ_AZU_VQD_LOOP_DIAG_CFG> kVqdLoopDiagMap{"vqd-loop-diag", 364, kVersionHead,
                                                                  MapVqdLoopDiag};
constexpr FieldMapping<DUZ_AZU_VQD_LOOP_DIAG_CFG_EX> kVqdLoopDiagExMap{"vqd-loop-diag-ex", 952, kVersionHead,
                                                                       MapVqdLoopDiagEx};

// count records (0 converts none), each under its map: a wrong dwSize 17, a wrong device length
// 6; the direction a read-only record does not serve is 17.
template <typename Host, const FieldMapping<Host>& Mapping, RecordRoads Roads = RecordRoads::Both>
int ConvertDetection(const ConfigCall& call) {
    if (call.itemCount == 0) return 0;
    return ConvertItems(
        Mapping.name, Mapping, call,
        RecordRule<Host>{
            .hostSizeError = DUZ_AZU_ERR_PARAMETER, .wireLengthError = DUZ_AZU_ERR_VERSION, .roads = Roads});
}

// The diagnosis records open at version 0 on a read; any other version is 6.
template <typename Host, const FieldMapping<Host>& Mapping>
int ConvertVqdDiag(const ConfigCall& call) {
    constexpr std::size_t kVersionAt = 2;
    if (call.direction == kDirectionGet)
        for (std::uint64_t i = 0; i < call.itemCount; ++i) {
            const std::uint64_t at = i * Mapping.wireSize + kVersionAt;
            if (at < call.device.size() && call.device[static_cast<std::size_t>(at)] != 0) {
                SDK_LOG_ERR("[ConvertVQDLoopDiagCfg] version error");
                return Fail(DUZ_AZU_ERR_VERSION, -1);
            }
        }
    return ConvertDetection<Host, Mapping>(call);
}

constexpr std::uint32_t kGroupCondSize = 76;
constexpr std::uint32_t kMultiGroupCondSize = 184;

constexpr RowOptions Cond(std::uint32_t size, std::uint8_t flags = kRowPlain,
                          CallerSize caller = CallerSize::Exact) {
    return {.flags = flags, .items = {.condItemSize = size, .callerSize = caller}};
}

// 3360-3365: the reply may be of any length and the get's output at least the items' size.
template <typename Host, const FieldMapping<Host>& Mapping, Converter Convert>
constexpr ConfigRow FreeGet(std::uint32_t sdk, std::uint32_t device) {
    return Row<Host, Mapping, Convert>(RowUse::Get, sdk, device,
                                       Cond(kGroupCondSize, kRowFreeLength, CallerSize::AtLeast));
}
template <typename Host, const FieldMapping<Host>& Mapping, Converter Convert>
constexpr ConfigRow FreeSet(std::uint32_t sdk, std::uint32_t device) {
    return Row<Host, Mapping, Convert>(RowUse::Set, sdk + 1, device + 1,
                                       Cond(kGroupCondSize, kRowFreeLength));
}

using FaceDetect = DUZ_AZU_FACE_DETECT_CFG;
using RoiNum = DUZ_AZU_ROI_DETECT_NUM;
using Roi = DUZ_AZU_ROI_DETECT_CFG;
using LineDetect = DUZ_AZU_LINE_DETECT_CFG;
using LineEvents = DUZ_AZU_LINE_EVENT_DETECT_CFG;
using RegionEvents = DUZ_AZU_REGION_EVENT_DETECT_CFG;
using Vqd = DUZ_AZU_VQD_LOOP_DIAG_CFG;
using VqdEx = DUZ_AZU_VQD_LOOP_DIAG_CFG_EX;

constexpr ConfigRow kRows[] = {
    Row<RoiNum, kRoiDetectNumMap, ConvertDetection<RoiNum, kRoiDetectNumMap, RecordRoads::GetOnly>>(
        RowUse::Get, 3349, 0x113200, Cond(kMultiGroupCondSize)),
    Pair<Roi, kRoiDetectMap, ConvertDetection<Roi, kRoiDetectMap>>(3350, 0x113203, Cond(kRoiCondSize)),
    Pair<FaceDetect, kFaceDetectMap, ConvertDetection<FaceDetect, kFaceDetectMap>>(3352, 0x113205,
                                                                                   Cond(kGroupCondSize)),
    Pair<LineDetect, kLineDetectMap, ConvertDetection<LineDetect, kLineDetectMap>>(3356, 0x113209,
                                                                                   Cond(kGroupCondSize)),
    FreeGet<LineEvents, kLineEventDetectMap, ConvertDetection<LineEvents, kLineEventDetectMap>>(3360,
                                                                                                0x113400),
    FreeSet<LineEvents, kLineEventDetectMap, ConvertDetection<LineEvents, kLineEventDetectMap>>(3360,
                                                                                                0x113400),
    FreeGet<RegionEvents, kRegionEventDetectMap, ConvertDetection<RegionEvents, kRegionEventDetectMap>>(
        3362, 0x113402),
    FreeSet<RegionEvents, kRegionEventDetectMap, ConvertDetection<RegionEvents, kRegionEventDetectMap>>(
        3362, 0x113402),
    FreeGet<Vqd, kVqdLoopDiagMap, ConvertVqdDiag<Vqd, kVqdLoopDiagMap>>(3364, 0x113404),
    FreeSet<Vqd, kVqdLoopDiagMap, ConvertVqdDiag<Vqd, kVqdLoopDiagMap>>(3364, 0x113404),
    Pair<VqdEx, kVqdLoopDiagExMap, ConvertVqdDiag<VqdEx, kVqdLoopDiagExMap>>(
        3366, 0x113406, Cond(kGroupCondSize, kRowFreeLength)),
};

}  // namespace

std::span<const ConfigRow> DetectionItemRows() {
    return kRows;
}
