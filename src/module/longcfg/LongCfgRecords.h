// The conditions and records of the long configurations: field maps and their converters.
#pragma once

#include <ConfigConvert.h>
#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKRemoteConfig.h>

#include <cstdint>
#include <span>

extern const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCond5089Map;
extern const FieldMapping<DUZ_AZU_PDC_RESULT> kPdcResultInfoMap;
extern const FieldMapping<DUZ_AZU_LONGCFG_POINT_PAIR> kPointPairMap;
extern const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCondMap;
extern const FieldMapping<DUZ_AZU_HEATMAP_INFO> kHeatMapInfoMap;
extern const FieldMapping<DUZ_AZU_NPLUSONE_DEVICE> kNPlusOneDeviceMap;
extern const FieldMapping<DUZ_AZU_LONGCFG_TIME_COND> kLongCfgTimeCondMap;
extern const FieldMapping<DUZ_AZU_METADATA_INFO> kMetadataInfoMap;
extern const FieldMapping<DUZ_AZU_HEALTH_STATUS> kHealthStatusMap;
extern const FieldMapping<DUZ_AZU_EVENT_STATUS_V1> kEventStatusV1Map;
extern const FieldMapping<DUZ_AZU_EVENT_STATUS_V2> kEventStatusV2Map;
extern const FieldMapping<DUZ_AZU_EVENT_STATUS_V3> kEventStatusV3Map;
extern const FieldMapping<DUZ_AZU_SYSTEM_ALARM_48> kSystemAlarm48Map;
extern const FieldMapping<DUZ_AZU_SYSTEM_ALARM_712> kSystemAlarm712Map;
extern const FieldMapping<DUZ_AZU_SYSTEM_ALARM_540> kSystemAlarm540Map;
extern const FieldMapping<DUZ_AZU_INTEGRATION_EVENT> kIntegrationEventMap;
extern const FieldMapping<DUZ_AZU_INTEGRATION_STATUS> kIntegrationStatusMap;
extern const FieldMapping<DUZ_AZU_THERMOMETRY_COND> kThermometryCond3629Map;
extern const FieldMapping<DUZ_AZU_THERMOMETRY_COND> kThermometryCond6706Map;
extern const FieldMapping<DUZ_AZU_REALTIME_THERMOMETRY_INFO> kRealtimeThermometryMap;
extern const FieldMapping<DUZ_AZU_MANUAL_THERMOMETRY_INFO> kManualThermometryMap;
extern const FieldMapping<DUZ_AZU_HDD_USE_RECORD> kHddUseRecordMap;
extern const FieldMapping<DUZ_AZU_LONGCFG_UPLOAD_COND> kUploadCond260Map;
extern const FieldMapping<DUZ_AZU_LONGCFG_UPLOAD_COND> kUploadCond292Map;
extern const FieldMapping<DUZ_AZU_UPLOAD_RESULT_LIST> kUploadResultListMap;
extern const FieldMapping<DUZ_AZU_STREAM_INFO_LIST> kStreamInfoListMap;
extern const FieldMapping<DUZ_AZU_VEHICLE_GPS_COND> kVehicleGpsCondMap;
extern const FieldMapping<DUZ_AZU_VEHICLE_GPS_RECORD> kVehicleGpsRecordMap;

// Condition of the people-count results, host to device. 0, or -1 with 17.
int ConvertPdcResultCond5089(const ConfigCall& call);
// Condition of the heat maps, host to device. 0, or -1 with 17.
int ConvertPdcResultCond(const ConfigCall& call);
// The record of one heat map, device to host; its data pointers stay null (GetNext sets them
// where the data lands). 0, or -1 with 6 for a record whose head gives fewer than its 156
// bytes, 17 without buffers.
int ConvertHeatMapInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
// One people-count result, device to host: 0, or -1 with 6 for a record whose head gives fewer
// than its 284 bytes, 17 without buffers.
int ConvertPdcResultInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
// One point pair, host to device: its 16 bytes at the start of device. 0, or -1 with 17 for a
// device buffer too small or a point the device cannot carry.
int ConvertPointPairItem(std::span<std::uint8_t> device, const DUZ_AZU_LONGCFG_POINT_PAIR& sdk);
// One N+1 device record, device to host. 0, or -1 with 6 for a record whose u16 length at 0 is
// not 644 or that is shorter, 17 without buffers.
int ConvertNPlusOneDeviceRecord(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);

// The time-range condition of 21303 and 21310-21314, 21306 and 21307, host to device: 0, or -1
// with 17 for a structure of another size or a start after its end (-1 alone the other way).
int ConverMetadataInfo(const ConfigCall& call);
int ConvertCfg21306(const ConfigCall& call);
int ConvertCfg21307(const ConfigCall& call);
// The records of the extended sessions, device to host. 0, or -1: 6 for a length word that is
// not the record's size, 17 without buffers; a container version other than 1 is -1 with the
// last error unchanged (6 for the health status).
int ConverMetadataInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
// An event status of kind 1, 2 or 3 (232, 244 or 328 bytes); another kind is -1 alone.
int ConverMetadataInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, std::uint32_t version);
int ConvertHealthStatusInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                            std::uint32_t version);
// The system alarm whose host record the size of sdk names (48, 540 or 712 bytes).
int ConverMetadataSystemAlarmInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                  std::uint32_t version);
int ConverIntegrationEventsInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                std::uint32_t version);
int ConverIntegrationStatusInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                std::uint32_t version);

// The thermometry conditions, host to device: 0, or -1 with 17 for a structure of another size.
int ConvertCfg3629(const ConfigCall& call);
int ConvertCfg6706(const ConfigCall& call);
// The thermometry records, device to host; a record is as long as its head says, at least 396
// (real-time) or 1196 (manual) bytes. 0, or -1 with 6 for a shorter head or more than 140
// points, 17 without buffers.
int ConvertRealTimeThermometryInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
int ConvertManualThermometryInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
// One disk-use record, device to host: 0, or -1 with 6 for a length word other than 1020.
int ConverHardUseRecCond(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);

// The uploads' conditions: the 260 path bytes as they stand, into 260 device bytes (6172) or the
// first 260 of 292 (51062, 51073). 0, or -1 with 17 without buffers.
int CopyCond6172(const ConfigCall& call);
int CopyCond51062(const ConfigCall& call);
int CopyCond51073(const ConfigCall& call);
// The uploads' results, device to host: 64 entries of 36 bytes (2304). 0, or -1 with 17 without
// buffers.
int ConvertEntryList2304(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
// The 64 stream items of 104 bytes (6656) from the device and to it; the target list is zeroed
// and each item's information block says 72. 0, or -1 with 17 without buffers.
int ReadStreamInfoList(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
int WriteStreamInfoList(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);

// The vehicle GPS request, host to device, 132 bytes at the start of device. 0, or -1: 17 for an
// invalid date-time, a begin after its end (mode 0) or a device buffer too small; another mode
// is -1 alone.
int ConvertVehicleGpsInfo(std::span<std::uint8_t> device, const DUZ_AZU_VEHICLE_GPS_COND& sdk);
// One 68-byte GPS position, device to host. 0, or -1 with 17 without buffers.
int ConvertTimedRecord(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
