// Device event records (rule, counting, face, plate, thermal, configuration alarms) into the
// SDK's alarm structures. Each converter takes the bytes from the record's start to the end of
// what was delivered, so that the pictures behind the record can be found, and reads nothing
// past them. A picture pointer is left pointing at the picture inside those bytes.
//
// Results: 0, or -1 with the last error: 11 when the record or a picture it announces does not
// fit the bytes, 6 when a record's own length field is not its size, 17 for no record at all
// (6 from the thermometry converter).
#pragma once

#include "AlarmRecords.h"

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKAlarmEvents.h>

#include <cstdint>

constexpr std::uint32_t kRuleAlarmRecordSize = 176;
constexpr std::uint32_t kPdcAlarmRecordSize = 184;
constexpr std::uint32_t kIpcCfgRecordSize = 8580;
constexpr std::uint32_t kVideoPlatformRecordSize = 128;
constexpr std::uint32_t kAlarm1110RecordSize = 176;
constexpr std::uint32_t kAlarm1111RecordSize = 908;
constexpr std::uint32_t kAlarm1106RecordSize = 152;
constexpr std::uint32_t kFaceSnapRecordSize = 140;
constexpr std::uint32_t kFaceDetectionRecordSize = 540;
constexpr std::uint32_t kAlarm1150RecordSize = 100;
constexpr std::uint32_t kAlarm1151RecordSize = 96;
constexpr std::uint32_t kAlarm1130RecordSize = 160;
constexpr std::uint32_t kAlarm4006RecordSize = 288;
constexpr std::uint32_t kThermometryRecordSize = 172;
constexpr std::uint32_t kFireDetectionRecordSize = 180;
constexpr std::uint32_t kAlarm8000RecordSize = 72;  // and four bytes for each listed word
constexpr std::uint32_t kPlateResultRecordSize = 756;
constexpr std::uint32_t kPlateBlock320Size = 320;
constexpr std::uint32_t kPlateV50RecordSize = 664;
constexpr std::uint32_t kSnapResultRecordSize = 220;
// The announced picture length that means no picture.
constexpr std::uint32_t kSnapNoPicture = 0xFFFFFFFFu;

// The records' field maps (read through the converters below; the walker checks them).
extern const FieldMapping<DUZ_AZU_RULE_ALARM> kRuleAlarmMap;
extern const FieldMapping<DUZ_AZU_PDC_ALARM> kPdcAlarmMap;
extern const FieldMapping<DUZ_AZU_IPCCFG_ALARM> kIpcCfgAlarmMap;
extern const FieldMapping<DUZ_AZU_VIDEOPLATFORM_ALARM> kVideoPlatformAlarmMap;
extern const FieldMapping<DUZ_AZU_ALARM_1110> kAlarm1110Map;
extern const FieldMapping<DUZ_AZU_ALARM_1111> kAlarm1111Map;
extern const FieldMapping<DUZ_AZU_ALARM_1106> kAlarm1106Map;
extern const FieldMapping<DUZ_AZU_FACESNAP_RESULT> kFaceSnapMap;
extern const FieldMapping<DUZ_AZU_FACE_DETECTION> kFaceDetectionMap;
extern const FieldMapping<DUZ_AZU_ALARM_1150> kAlarm1150Map;
extern const FieldMapping<DUZ_AZU_ALARM_1151> kAlarm1151Map;
extern const FieldMapping<DUZ_AZU_ALARM_1130> kAlarm1130Map;
extern const FieldMapping<DUZ_AZU_ALARM_4006> kAlarm4006Map;
extern const FieldMapping<DUZ_AZU_THERMOMETRY_ALARM> kThermometryMap;
extern const FieldMapping<DUZ_AZU_FIREDETECTION_ALARM> kFireDetectionMap;
extern const FieldMapping<DUZ_AZU_ALARM_8000> kAlarm8000Map;
extern const FieldMapping<DUZ_AZU_PLATE_RESULT> kPlateResultMap;
extern const FieldMapping<DUZ_AZU_SNAP_RESULT> kSnapResultMap;

// Whether a record's leading length field is compared with its size.
enum class LengthCheck { Skip, Check };

// The rule alarm goes both ways: the device form written back holds its length 176 and the same
// fields (`record` holds at least 176 writable bytes; 17 for none, 11 for fewer).
int ConvertRuleAlarm(AlarmRecord record, DUZ_AZU_RULE_ALARM& host);
int ConvertRuleAlarmToDevice(const DUZ_AZU_RULE_ALARM& host, std::uint8_t* record, std::uint32_t size);
int ConvertPdcAlarm(AlarmRecord record, DUZ_AZU_PDC_ALARM& host);
int ConvertIpcCfgAlarm(AlarmRecord record, DUZ_AZU_IPCCFG_ALARM& host);
int ConvertVideoPlatformAlarm(AlarmRecord record, DUZ_AZU_VIDEOPLATFORM_ALARM& host);
int ConvertAlarm1110(AlarmRecord record, DUZ_AZU_ALARM_1110& host);
int ConvertAlarm1111(AlarmRecord record, DUZ_AZU_ALARM_1111& host);
int ConvertAlarm1106(AlarmRecord record, DUZ_AZU_ALARM_1106& host);
int ConvertFaceSnap(AlarmRecord record, DUZ_AZU_FACESNAP_RESULT& host);
int ConvertFaceDetection(AlarmRecord record, DUZ_AZU_FACE_DETECTION& host);
int ConvertAlarm1150(AlarmRecord record, DUZ_AZU_ALARM_1150& host);
int ConvertAlarm1151(AlarmRecord record, DUZ_AZU_ALARM_1151& host);
int ConvertAlarm1130(AlarmRecord record, DUZ_AZU_ALARM_1130& host);
int ConvertAlarm4006(AlarmRecord record, DUZ_AZU_ALARM_4006& host, LengthCheck check);
int ConvertThermometry(AlarmRecord record, DUZ_AZU_THERMOMETRY_ALARM& host);
int ConvertFireDetection(AlarmRecord record, DUZ_AZU_FIREDETECTION_ALARM& host);
// The listed words must fit the record (11).
int ConvertAlarm8000(AlarmRecord record, DUZ_AZU_ALARM_8000& host);
// The plate result checks only its length field; picture pointers are set only where the
// picture lies inside the bytes, so that its handler can check the lengths with its own errors.
int ConvertPlateResult(AlarmRecord record, DUZ_AZU_PLATE_RESULT& host);
// The V50 fields after the plate structure (which the caller filled) from the extension record.
int ConvertPlateResultV50(AlarmRecord extension, DUZ_AZU_PLATE_RESULT_V50& host);
// The snap record with its inline pictures or announced one (see DUZ_AZU_SNAP_RESULT).
int ConvertSnapResult(AlarmRecord record, DUZ_AZU_SNAP_RESULT& host);
