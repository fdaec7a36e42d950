#include "LongCfgRecords.h"

#include <CivilSeconds.h>
#include <ConvertTime.h>
#include <RequestRecords.h>
#include <SdkLog.h>
#include <TimeFields.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

void MapPdcResultCond5089(FieldMap& wire, DUZ_AZU_PDC_RESULT_COND& host) {
    wire.Number(4, host.dwValue4);
    Time8Field(wire, 8, host.byStartTime);
    Time8Field(wire, 16, host.byEndTime);
    wire.Number(24, host.byValue24);
}

void MapPdcResultCond(FieldMap& wire, DUZ_AZU_PDC_RESULT_COND& host) {
    MapPdcResultCond5089(wire, host);
    wire.Number(25, host.byValue25);
    wire.Number(26, host.byValue26);
}

void MapHeatMapInfo(FieldMap& wire, DUZ_AZU_HEATMAP_INFO& host) {
    Time8Field(wire, 4, host.byStartTime);
    Time8Field(wire, 12, host.byEndTime);
    wire.Number(20, host.dwPicLen);
    wire.Number(24, host.dwValue28);
    wire.Number(28, host.dwValue32);
    wire.Number(32, host.dwValue36);
    wire.Number(36, host.wArrayLine);
    wire.Number(38, host.wArrayColumn);
    wire.Number(40, host.byCellType);
}

void MapPdcResultInfo(FieldMap& wire, DUZ_AZU_PDC_RESULT& host) {
    Time8Field(wire, 4, host.byStartTime);
    Time8Field(wire, 12, host.byEndTime);
    wire.Number(20, host.dwValue20);
    wire.Number(24, host.dwValue24);
}

void MapNPlusOneMode0(FieldMap& wire, DUZ_AZU_NPLUSONE_DEVICE& host) {
    DUZ_AZU_NPLUSONE_MODE0& m = host.uMode.struMode0;
    wire.Bytes(28, m.byBytes148);
    Time8Field(wire, 32, m.byStartTime);
    Time8Field(wire, 40, m.byEndTime);
    wire.Bytes(48, m.byBytes168);
    wire.Number(96, m.dwValue216);
    wire.Bytes(100, m.byRaw220);
    wire.Bytes(116, m.byBytes236);
    wire.Number(140, m.wValue260);
    wire.Number(142, m.byValue262);
}

void MapNPlusOneMode1(FieldMap& wire, DUZ_AZU_NPLUSONE_DEVICE& host) {
    DUZ_AZU_NPLUSONE_MODE1& m = host.uMode.struMode1;
    wire.Number(28, m.byValue148);
    wire.Number(29, m.byValue149);
    wire.Number(30, m.wValue150);
}

constexpr FieldMap::Branch<DUZ_AZU_NPLUSONE_DEVICE> kNPlusOneModes[] = {{0, MapNPlusOneMode0},
                                                                        {1, MapNPlusOneMode1}};

// The address pair with IPv4 in network order; the mode byte at 516 picks the rest.
void MapNPlusOneDevice(FieldMap& wire, DUZ_AZU_NPLUSONE_DEVICE& host) {
    wire.AddressPair(4, host.struAddress, FieldMap::Ipv4Order::FirstPartFirst);
    wire.Union(516, host.byMode, host, kNPlusOneModes);
}

// Two words, then two points of u16 thousandths.
void MapPointPair(FieldMap& wire, DUZ_AZU_LONGCFG_POINT_PAIR& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
    wire.Record(8, host.struPoint1, MapVcaPoint);
    wire.Record(12, host.struPoint2, MapVcaPoint);
}

// ---- The time-range condition and the records of the extended sessions.

void MapLongCfgTimeCond(FieldMap& wire, DUZ_AZU_LONGCFG_TIME_COND& host) {
    wire.Numbers(4, host.dwStartTime);
    wire.Numbers(28, host.dwEndTime);
    wire.Number(52, host.byValue52);
    wire.Bytes(56, host.byBytes56);
}

void MapMetadataInfo(FieldMap& wire, DUZ_AZU_METADATA_INFO& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(24, host.dwValue24);
    wire.Number(28, host.dwValue28);
    wire.Number(32, host.dwValue32);
    wire.Bytes(36, host.byBytes36);
    wire.Number(68, host.byValue68);
    wire.Number(69, host.byValue69);
    wire.Number(72, host.dwValue72);
    wire.Number(76, host.dwValue76);
    wire.Number(80, host.dwValue80);
    wire.Bytes(84, host.byBytes84);
    wire.Bytes(92, host.byRaw92);
    wire.Number(94, host.byValue94);
    wire.Number(95, host.byValue95);
    wire.Number(96, host.wValue96);
    wire.Number(98, host.wValue98);
    wire.Number(100, host.dwValue100);
    wire.Number(104, host.dwValue104);
    wire.Number(108, host.dwValue108);
    wire.Number(112, host.dwValue112);
    wire.Numbers(116, host.dwValues124);
    wire.Numbers(276, host.dwValues284);
    wire.Bytes(436, host.byBytes444);
}

void MapHealthStatus(FieldMap& wire, DUZ_AZU_HEALTH_STATUS& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(212, host.dwValue212);
    wire.Number(216, host.dwValue216);
    wire.Number(220, host.dwValue220);
    wire.Bytes(224, host.byBytes224);
    wire.Number(244, host.dwValue244);
    wire.Numbers(248, host.wValues248);
    wire.Bytes(344, host.byBytes344);
    wire.Number(360, host.dwValue360);
    wire.HundredthsFromDevice(364, host.wValue364);
    wire.HundredthsFromDevice(366, host.wValue366);
    wire.Numbers(368, host.dwValues368);
    wire.Bytes(384, host.byBytes384);
    wire.Number(432, host.wValue432);
    wire.Number(434, host.wValue434);
    wire.Number(436, host.byValue436);
    wire.Bytes(440, host.byBytes440);
    wire.Numbers(444, host.dwValues444);
    wire.Bytes(488, host.byBytes488);
    wire.Numbers(504, host.wValues504);
    wire.Number(536, host.dwValue536);
}

void MapEventStatusItem(FieldMap& wire, DUZ_AZU_EVENT_STATUS_ITEM& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
}

// The part at 4 that every kind opens with.
void MapEventStatusCommon(FieldMap& wire, DUZ_AZU_EVENT_STATUS_COMMON& host) {
    wire.Bytes(0, host.byBytes4);
    wire.Number(20, host.dwValue24);
    wire.Number(24, host.dwValue28);
    wire.Records(28, 12, host.struItems32, MapEventStatusItem);
    wire.Number(52, host.dwValue56);
    wire.Bytes(56, host.byBytes60);
}

void MapEventStatusEntry8(FieldMap& wire, DUZ_AZU_EVENT_STATUS_ENTRY8& host) {
    wire.Number(0, host.dwValue);
    wire.Bytes(4, host.byBytes4);
}

void MapEventStatusEntry12(FieldMap& wire, DUZ_AZU_EVENT_STATUS_ENTRY12& host) {
    wire.Number(0, host.dwValue);
    wire.Bytes(4, host.byBytes4);
}

void MapEventStatusV1(FieldMap& wire, DUZ_AZU_EVENT_STATUS_V1& host) {
    wire.Record(4, host.struCommon, MapEventStatusCommon);
    wire.Records(64, 8, host.struEntries, MapEventStatusEntry8);
}

template <typename Host>
void MapEventStatusWords(FieldMap& wire, Host& host) {
    wire.Record(4, host.struCommon, MapEventStatusCommon);
    wire.Number(64, host.dwValue64);
    wire.Number(68, host.dwValue68);
    wire.Number(72, host.dwValue72);
}

void MapEventStatusV2(FieldMap& wire, DUZ_AZU_EVENT_STATUS_V2& host) {
    MapEventStatusWords(wire, host);
    wire.Records(76, 8, host.struEntries, MapEventStatusEntry8);
}

void MapEventStatusV3(FieldMap& wire, DUZ_AZU_EVENT_STATUS_V3& host) {
    MapEventStatusWords(wire, host);
    wire.Records(76, 12, host.struEntries, MapEventStatusEntry12);
}

void MapSystemAlarm48(FieldMap& wire, DUZ_AZU_SYSTEM_ALARM_48& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(24, host.dwValue24);
    wire.Number(28, host.dwValue28);
}

void MapSystemAlarm712(FieldMap& wire, DUZ_AZU_SYSTEM_ALARM_712& host) {
    wire.Bytes(4, host.byBytes4);
}

void MapSystemAlarm540(FieldMap& wire, DUZ_AZU_SYSTEM_ALARM_540& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(24, host.dwValue24);
    wire.Bytes(28, host.byBytes28);
}

void MapIntegrationEvent(FieldMap& wire, DUZ_AZU_INTEGRATION_EVENT& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(24, host.dwValue24);
    wire.Number(28, host.byValue28);
    wire.Number(29, host.byValue29);
    wire.Number(30, host.byValue30);
    wire.Bytes(32, host.byBytes32);
    wire.Bytes(108, host.byBytes108);
    wire.Bytes(172, host.byRaw172);
    wire.Number(180, host.dwValue180);
}

void MapIntegrationStatus(FieldMap& wire, DUZ_AZU_INTEGRATION_STATUS& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(24, host.dwValue24);
    wire.Number(28, host.dwValue28);
    wire.Number(32, host.dwValue32);
    wire.Number(36, host.dwValue36);
    wire.Number(40, host.wValue40);
    wire.Number(42, host.wValue42);
    wire.Number(44, host.wValue44);
    wire.Bytes(48, host.byBytes48);
    wire.Bytes(216, host.byRaw216);
}

// ---- The thermometry and disk-use records.

void MapThermometryCond3629(FieldMap& wire, DUZ_AZU_THERMOMETRY_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
    wire.Number(9, host.byValue9);
}

void MapThermometryCond6706(FieldMap& wire, DUZ_AZU_THERMOMETRY_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
}

template <std::size_t N>
void Temperatures(FieldMap& wire, std::uint32_t offset, float (&host)[N]) {
    for (std::size_t i = 0; i < N; ++i) wire.Temperature(offset + static_cast<std::uint32_t>(4 * i), host[i]);
}

void MapRealtimeThermometry(FieldMap& wire, DUZ_AZU_REALTIME_THERMOMETRY_INFO& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Bytes(12, host.byBytes12);
    wire.Number(44, host.byValue44);
    wire.Number(45, host.byValue45);
    wire.Number(46, host.wValue46);
    wire.Temperature(48, host.fTemperature48);
    wire.Record(52, host.struPoint52, MapVcaPoint);
    Temperatures(wire, 176, host.fTemperatures180);
    wire.Record(192, host.struPolygon196, MapVcaPolygon);
    wire.Number(268, host.byValue312);
    wire.Number(269, host.byValue313);
    wire.Number(271, host.byValue315);
    Temperatures(wire, 272, host.fTemperatures316);
}

constexpr std::uint32_t kManualPointsAt = 112;
constexpr std::uint32_t kManualPointCountAt = 108;

void MapManualThermometry(FieldMap& wire, DUZ_AZU_MANUAL_THERMOMETRY_INFO& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.byValue16);
    wire.Number(17, host.byValue17);
    wire.Number(24, host.byValue24);
    wire.Number(25, host.byValue25);
    wire.Bytes(28, host.byBytes28);
    wire.Number(60, host.byValue60);
    wire.Temperature(64, host.fTemperature64);
    wire.Record(68, host.struPoint68, MapVcaPoint);
    Temperatures(wire, 92, host.fTemperatures96);
    wire.Number(kManualPointCountAt, host.dwPointNum);
    // The converter refuses a count beyond the host's points before the map runs.
    wire.RecordsFirst(kManualPointsAt, 4, host.struPoints,
                      std::min<std::size_t>(host.dwPointNum, DUZ_AZU_MANUAL_THERMOMETRY_INFO_MAX_POINTS),
                      MapVcaPoint);
}

void MapHddUseRecord(FieldMap& wire, DUZ_AZU_HDD_USE_RECORD& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(84, host.dwValue84);
    wire.Bytes(88, host.byBytes88);
    SecondsField(wire, 600, host.struStartTime);
    SecondsField(wire, 604, host.struEndTime);
    wire.Bytes(608, host.byBytes648);
}

// ---- The uploads' conditions and results.

void MapUploadCond(FieldMap& wire, DUZ_AZU_LONGCFG_UPLOAD_COND& host) {
    wire.Bytes(0, host.szFilePath);
}

void MapUploadResultEntry(FieldMap& wire, DUZ_AZU_UPLOAD_RESULT_ENTRY& host) {
    wire.Number(0, host.wValue0);
    wire.Number(2, host.wValue2);
}

void MapUploadResultList(FieldMap& wire, DUZ_AZU_UPLOAD_RESULT_LIST& host) {
    wire.Records(0, 36, host.struEntries, MapUploadResultEntry);
}

// Each block of the list is 72 bytes on either side and says so, whatever the other side held.
void MapStreamInfoBlock(FieldMap& wire, DUZ_AZU_STREAM_INFO& host) {
    wire.ConstantOnWire(0, std::uint32_t{sizeof(DUZ_AZU_STREAM_INFO)});
    wire.ConstantOnHost(host.dwSize, sizeof(DUZ_AZU_STREAM_INFO));
    MapStreamInfo(wire, host);
}

void MapStreamInfoItem(FieldMap& wire, DUZ_AZU_STREAM_INFO_ITEM& host) {
    wire.Record(0, host.struStreamInfo, MapStreamInfoBlock);
    wire.Number(72, host.wValue72);
}

void MapStreamInfoList(FieldMap& wire, DUZ_AZU_STREAM_INFO_LIST& host) {
    wire.Records(0, 104, host.struItems, MapStreamInfoItem);
}

// ---- The vehicle GPS request and its positions.

// The converter checks the range before the map runs.
void MapGpsMode0(FieldMap& wire, DUZ_AZU_VEHICLE_GPS_COND& host) {
    wire.Record(4, host.struBegin, MapDateTime6<DUZ_AZU_TIME>);
    wire.Record(28, host.struEnd, MapDateTime6<DUZ_AZU_TIME>);
    wire.Number(52, host.dwValue52);
    wire.Numbers(56, host.dwValues56);
}

// From a start on: the rest goes as the caller's bytes stand.
void MapGpsMode1(FieldMap& wire, DUZ_AZU_VEHICLE_GPS_COND& host) {
    wire.Record(4, host.struBegin, MapDateTime6<DUZ_AZU_TIME>);
    DUZ_AZU_TIME& end = host.struEnd;
    for (DWORD* word : {&end.dwYear, &end.dwMonth, &end.dwDay, &end.dwHour, &end.dwMinute, &end.dwSecond})
        wire.NumberLe(28 + static_cast<std::uint32_t>(4 * (word - &end.dwYear)), *word);
    wire.NumberLe(52, host.dwValue52);
    for (std::uint32_t i = 0; i < std::size(host.dwValues56); ++i)
        wire.NumberLe(56 + 4 * i, host.dwValues56[i]);
}

constexpr FieldMap::Branch<DUZ_AZU_VEHICLE_GPS_COND> kGpsModes[] = {{0, MapGpsMode0}, {1, MapGpsMode1}};

void MapVehicleGpsCond(FieldMap& wire, DUZ_AZU_VEHICLE_GPS_COND& host) {
    wire.Union(0, host.dwMode, host, kGpsModes);
}

void MapVehicleGpsRecord(FieldMap& wire, DUZ_AZU_VEHICLE_GPS_RECORD& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.dwValue16);
    wire.Number(20, host.dwValue20);
    wire.Bytes(24, host.byRaw24);
    wire.Record(32, host.struTime, MapDateTime6<DUZ_AZU_TIME>);
    wire.Bytes(56, host.byBytes56);
}

}  // namespace

const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCond5089Map{"pdc-result-cond-5089", 152, kVersionHead,
                                                                  MapPdcResultCond5089};
const FieldMapping<DUZ_AZU_PDC_RESULT> kPdcResultInfoMap{"pdc-result-info", 284, kVersionHead,
                                                         MapPdcResultInfo, kAtLeastSize};
const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCondMap{"pdc-result-cond", 152, kVersionHead,
                                                              MapPdcResultCond};
const FieldMapping<DUZ_AZU_HEATMAP_INFO> kHeatMapInfoMap{"heat-map-info", 156, kVersionHead, MapHeatMapInfo,
                                                         kAtLeastSize};
// The record opens with a u16 length and no version byte: a plain map, the length checked by
// its converter.
const FieldMapping<DUZ_AZU_NPLUSONE_DEVICE> kNPlusOneDeviceMap{"nplusone-device", 644, kNoLengthWord,
                                                               MapNPlusOneDevice};
const FieldMapping<DUZ_AZU_LONGCFG_POINT_PAIR> kPointPairMap{"point-pair", 16, kNoLengthWord, MapPointPair};

const FieldMapping<DUZ_AZU_LONGCFG_TIME_COND> kLongCfgTimeCondMap{"longcfg-time-cond", 316, kLengthWord,
                                                                  MapLongCfgTimeCond};
const FieldMapping<DUZ_AZU_METADATA_INFO> kMetadataInfoMap{"metadata-info", 476, kLengthWord,
                                                           MapMetadataInfo};
const FieldMapping<DUZ_AZU_HEALTH_STATUS> kHealthStatusMap{"health-status", 572, kLengthWord,
                                                           MapHealthStatus};
const FieldMapping<DUZ_AZU_EVENT_STATUS_V1> kEventStatusV1Map{"event-status-1", 232, kLengthWord,
                                                              MapEventStatusV1};
const FieldMapping<DUZ_AZU_EVENT_STATUS_V2> kEventStatusV2Map{"event-status-2", 244, kLengthWord,
                                                              MapEventStatusV2};
const FieldMapping<DUZ_AZU_EVENT_STATUS_V3> kEventStatusV3Map{"event-status-3", 328, kLengthWord,
                                                              MapEventStatusV3};
const FieldMapping<DUZ_AZU_SYSTEM_ALARM_48> kSystemAlarm48Map{"system-alarm-48", 48, kLengthWord,
                                                              MapSystemAlarm48};
const FieldMapping<DUZ_AZU_SYSTEM_ALARM_712> kSystemAlarm712Map{"system-alarm-712", 712, kLengthWord,
                                                                MapSystemAlarm712};
const FieldMapping<DUZ_AZU_SYSTEM_ALARM_540> kSystemAlarm540Map{"system-alarm-540", 540, kLengthWord,
                                                                MapSystemAlarm540};
const FieldMapping<DUZ_AZU_INTEGRATION_EVENT> kIntegrationEventMap{"integration-event", 440, kLengthWord,
                                                                   MapIntegrationEvent};
const FieldMapping<DUZ_AZU_INTEGRATION_STATUS> kIntegrationStatusMap{"integration-status", 352, kLengthWord,
                                                                     MapIntegrationStatus};

const FieldMapping<DUZ_AZU_THERMOMETRY_COND> kThermometryCond3629Map{"thermometry-cond-3629", 72,
                                                                     kVersionHead, MapThermometryCond3629};
const FieldMapping<DUZ_AZU_THERMOMETRY_COND> kThermometryCond6706Map{"thermometry-cond-6706", 72,
                                                                     kNoLengthWord, MapThermometryCond6706};
const FieldMapping<DUZ_AZU_REALTIME_THERMOMETRY_INFO> kRealtimeThermometryMap{
    "realtime-thermometry", 396, kVersionHead, MapRealtimeThermometry, kAtLeastSize};
const FieldMapping<DUZ_AZU_MANUAL_THERMOMETRY_INFO> kManualThermometryMap{
    "manual-thermometry", 1196, kVersionHead, MapManualThermometry, kAtLeastSize};
const FieldMapping<DUZ_AZU_HDD_USE_RECORD> kHddUseRecordMap{"hdd-use-record", 1020, kLengthWord,
                                                            MapHddUseRecord};

// The path is copied into 260 device bytes (6172) or the first 260 of 292 (51062, 51073).
const FieldMapping<DUZ_AZU_LONGCFG_UPLOAD_COND> kUploadCond260Map{"upload-cond-260", 260, kNoLengthWord,
                                                                  MapUploadCond};
const FieldMapping<DUZ_AZU_LONGCFG_UPLOAD_COND> kUploadCond292Map{"upload-cond-292", 292, kNoLengthWord,
                                                                  MapUploadCond};
const FieldMapping<DUZ_AZU_UPLOAD_RESULT_LIST> kUploadResultListMap{"upload-result-list", 2304, kNoLengthWord,
                                                                    MapUploadResultList};
const FieldMapping<DUZ_AZU_STREAM_INFO_LIST> kStreamInfoListMap{"stream-info-list", 6656, kNoLengthWord,
                                                                MapStreamInfoList};

const FieldMapping<DUZ_AZU_VEHICLE_GPS_COND> kVehicleGpsCondMap{"vehicle-gps-cond", 132, kNoLengthWord,
                                                                MapVehicleGpsCond};
const FieldMapping<DUZ_AZU_VEHICLE_GPS_RECORD> kVehicleGpsRecordMap{"vehicle-gps-record", 68, kNoLengthWord,
                                                                    MapVehicleGpsRecord};

namespace {

// Both buffers, or an error line naming the converter (when it has a name) and 17.
bool HasBuffers(const char* name, std::span<const std::uint8_t> device, std::span<const std::uint8_t> sdk) {
    if (!device.empty() && !sdk.empty()) return true;
    if (name) SDK_LOG_ERR("%s buffer is NULL", name);
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

// One record through its map; without both buffers the log line names the converter and 17.
template <typename Host>
int ConvertLongCfgRecord(const char* name, const FieldMapping<Host>& mapping, std::span<std::uint8_t> device,
                         std::span<std::uint8_t> sdk, bool toDevice,
                         const RecordRule<Host>& rule = {.hostSizeError = DUZ_AZU_ERR_PARAMETER}) {
    if (!HasBuffers(name, device, sdk)) return -1;
    return ConvertRecord(mapping, device, sdk, toDevice, rule);
}

// The seconds of a six-word date-time, for ordering two of them.
std::uint32_t DateTimeToSeconds(const DWORD (&t)[6]) {
    return CivilSecondsSince1970(t[0], t[1], t[2], t[3], t[4], t[5]);
}

bool TimeRangeInOrder(const DUZ_AZU_LONGCFG_TIME_COND& cond) {
    if (DateTimeToSeconds(cond.dwStartTime) <= DateTimeToSeconds(cond.dwEndTime)) return true;
    SDK_LOG_ERR("tStartTime > tEndTime");
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

constexpr RecordRule<DUZ_AZU_LONGCFG_TIME_COND> kTimeCondRule{.hostSizeError = DUZ_AZU_ERR_PARAMETER,
                                                              .beforeSize = &TimeRangeInOrder};

int ConvertTimeCond(const char* name, const ConfigCall& call) {
    if (call.direction != kDirectionSet) return -1;
    return ConvertLongCfgRecord(name, kLongCfgTimeCondMap, call.device, call.sdk, true, kTimeCondRule);
}

// A record the device announces with its container version: only version 1 converts. The
// integration status names the events' converter when a buffer is missing, itself for a version.
template <typename Host>
int ConvertVersioned(const char* name, const FieldMapping<Host>& mapping, std::span<std::uint8_t> device,
                     std::span<std::uint8_t> sdk, std::uint32_t version, std::uint32_t versionError,
                     const char* bufferName = nullptr) {
    if (!HasBuffers(bufferName ? bufferName : name, device, sdk)) return -1;
    if (version != 1) {
        if (versionError) return Fail(versionError, -1);
        SDK_LOG_ERR("%s dwContainerVersion is Wrong", name);
        return -1;
    }
    return ConvertRecord(mapping, device, sdk, false,
                         RecordRule<Host>{.hostSizeError = DUZ_AZU_ERR_PARAMETER});
}

}  // namespace

int ConvertPdcResultCond5089(const ConfigCall& call) {
    return ConvertLongCfgRecord("ConvertPdcResultCond", kPdcResultCond5089Map, call.device, call.sdk, true);
}

int ConvertPdcResultCond(const ConfigCall& call) {
    return ConvertLongCfgRecord("ConvertPdcResultCond", kPdcResultCondMap, call.device, call.sdk, true);
}

int ConvertHeatMapInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord("ConvertHeatMapInfo", kHeatMapInfoMap, device, sdk, false);
}

int ConvertPdcResultInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord("ConvertPdcResultInfo", kPdcResultInfoMap, device, sdk, false);
}

int ConvertNPlusOneDeviceRecord(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    constexpr std::uint32_t kSize = 644;
    if (device.empty() || sdk.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (device.size() < kSize || zrt::LoadU16Be(device.data()) != kSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    if (ConvertLongCfgRecord("ConvertNPlusOneDeviceRecord", kNPlusOneDeviceMap, device, sdk, false) != 0)
        return -1;
    // The host record carries its size, which the plain map leaves alone.
    const std::uint32_t size = sizeof(DUZ_AZU_NPLUSONE_DEVICE);
    std::memcpy(sdk.data(), &size, sizeof size);
    return 0;
}

int ConvertPointPairItem(std::span<std::uint8_t> device, const DUZ_AZU_LONGCFG_POINT_PAIR& sdk) {
    if (MapToWire(kPointPairMap, sdk, device) != FieldMapResult::Ok) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return 0;
}

int ConverMetadataInfo(const ConfigCall& call) {
    return ConvertTimeCond("ConverMetadataInfo", call);
}

int ConvertCfg21306(const ConfigCall& call) {
    return ConvertTimeCond(nullptr, call);
}

int ConvertCfg21307(const ConfigCall& call) {
    return ConvertTimeCond(nullptr, call);
}

int ConverMetadataInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord("ConverMetadataInfo", kMetadataInfoMap, device, sdk, false);
}

int ConverMetadataInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, std::uint32_t version) {
    if (!HasBuffers("ConverMetadataInfo", device, sdk)) return -1;
    switch (version) {
    case 1:
        return ConvertLongCfgRecord("ConverMetadataInfo", kEventStatusV1Map, device, sdk, false);
    case 2:
        return ConvertLongCfgRecord("ConverMetadataInfo", kEventStatusV2Map, device, sdk, false);
    case 3:
        return ConvertLongCfgRecord("ConverMetadataInfo", kEventStatusV3Map, device, sdk, false);
    default:
        return -1;
    }
}

int ConvertHealthStatusInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                            std::uint32_t version) {
    return ConvertVersioned("ConvertHealthStatusInfo", kHealthStatusMap, device, sdk, version,
                            DUZ_AZU_ERR_VERSION);
}

int ConverMetadataSystemAlarmInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                  std::uint32_t version) {
    constexpr const char* kName = "ConverMetadataSystemAlarmInfo";
    if (!HasBuffers(kName, device, sdk)) return -1;
    switch (sdk.size()) {
    case sizeof(DUZ_AZU_SYSTEM_ALARM_48):
        return ConvertVersioned(kName, kSystemAlarm48Map, device, sdk, version, 0);
    case sizeof(DUZ_AZU_SYSTEM_ALARM_540):
        return ConvertVersioned(kName, kSystemAlarm540Map, device, sdk, version, 0);
    case sizeof(DUZ_AZU_SYSTEM_ALARM_712):
        return ConvertVersioned(kName, kSystemAlarm712Map, device, sdk, version, 0);
    default:
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
}

int ConverIntegrationEventsInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                std::uint32_t version) {
    return ConvertVersioned("ConverIntegrationEventsInfo", kIntegrationEventMap, device, sdk, version, 0);
}

int ConverIntegrationStatusInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                std::uint32_t version) {
    return ConvertVersioned("ConverIntegrationStatusInfo", kIntegrationStatusMap, device, sdk, version, 0,
                            "ConverIntegrationEventsInfo");
}

int ConvertCfg3629(const ConfigCall& call) {
    if (call.direction != kDirectionSet) return -1;
    return ConvertLongCfgRecord(nullptr, kThermometryCond3629Map, call.device, call.sdk, true);
}

int ConvertCfg6706(const ConfigCall& call) {
    if (call.direction != kDirectionSet) return -1;
    return ConvertLongCfgRecord(nullptr, kThermometryCond6706Map, call.device, call.sdk, true);
}

int ConvertRealTimeThermometryInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord("ConvertRealTimeThermometryInfo", kRealtimeThermometryMap, device, sdk,
                                false);
}

int ConvertManualThermometryInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    if (!HasBuffers("ConvertManualThermometryInfo", device, sdk)) return -1;
    if (device.size() >= kManualPointCountAt + 4 &&
        zrt::LoadU32Be(device.data() + kManualPointCountAt) > DUZ_AZU_MANUAL_THERMOMETRY_INFO_MAX_POINTS)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return ConvertLongCfgRecord("ConvertManualThermometryInfo", kManualThermometryMap, device, sdk, false);
}

int ConverHardUseRecCond(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord("ConverHardUseRecCond", kHddUseRecordMap, device, sdk, false);
}

int CopyCond6172(const ConfigCall& call) {
    return ConvertLongCfgRecord(nullptr, kUploadCond260Map, call.device, call.sdk,
                                call.direction == kDirectionSet);
}

int CopyCond51062(const ConfigCall& call) {
    return ConvertLongCfgRecord(nullptr, kUploadCond292Map, call.device, call.sdk,
                                call.direction == kDirectionSet);
}

int CopyCond51073(const ConfigCall& call) {
    return CopyCond51062(call);
}

int ConvertEntryList2304(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord(nullptr, kUploadResultListMap, device, sdk, false);
}

int ReadStreamInfoList(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord(nullptr, kStreamInfoListMap, device, sdk, false);
}

int WriteStreamInfoList(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord(nullptr, kStreamInfoListMap, device, sdk, true);
}

int ConvertVehicleGpsInfo(std::span<std::uint8_t> device, const DUZ_AZU_VEHICLE_GPS_COND& sdk) {
    if (device.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (sdk.dwMode > 1) return -1;
    const DateTime6 begin = timefields_detail::Plain(sdk.struBegin);
    const DateTime6 end = timefields_detail::Plain(sdk.struEnd);
    if ((sdk.dwMode == 0 ? CheckDateTimeRange(&begin, &end) : CheckDateTime(&begin)) != 0)
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (MapToWire(kVehicleGpsCondMap, sdk, device) != FieldMapResult::Ok)
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return 0;
}

int ConvertTimedRecord(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord(nullptr, kVehicleGpsRecordMap, device, sdk, false);
}
