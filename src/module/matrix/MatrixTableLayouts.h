// Wire forms of the matrix's channel, display and status records and of its large tables
// (cyclic lists, plans, sub-systems, code splitters), each described once by a field map.
// Addresses go as u32 words with the first dotted part in the least significant byte. Where the
// device takes fewer bytes of a record than it gives back, the record has a map for each way.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_MATRIX_DISPLAY_CFG> kMatrixDisplayCfgMap;               // 48
extern const FieldMapping<DUZ_AZU_MATRIX_ALARM_SHOW> kMatrixAlarmShowMap;                 // 20
extern const FieldMapping<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kMatrixDecChanCfgMap;              // 72, checked
extern const FieldMapping<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kMatrixDecChanCfgSendMap;          // 72
extern const FieldMapping<DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS> kMatrixRemotePlayStatusMap;  // 100
extern const FieldMapping<DUZ_AZU_MATRIX_DEVICE_STATUS> kMatrixDeviceStatusMap;           // 3492
extern const FieldMapping<DUZ_AZU_PTZ_PROTOCOL_LIST> kPtzProtocolListMap;                 // 4008
extern const FieldMapping<DUZ_AZU_MATRIX_JOIN_INFO> kMatrixJoinInfoMap;                   // 3532, checked
extern const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST> kMatrixLoopListMap;                   // 1048
extern const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST> kMatrixLoopListCheckedMap;            // 1048, checked
extern const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST_V30> kMatrixLoopListV30InMap;          // 16152
extern const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST_V30> kMatrixLoopListV30OutMap;         // 16152
extern const FieldMapping<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kMatrixLoopPlanInMap;           // 16152, checked
extern const FieldMapping<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kMatrixLoopPlanOutMap;          // 16152
extern const FieldMapping<DUZ_AZU_MATRIX_PLAN_DECODE> kMatrixPlanDecodeInMap;             // 7404, checked
extern const FieldMapping<DUZ_AZU_MATRIX_PLAN_DECODE> kMatrixPlanDecodeOutMap;            // 7404
extern const FieldMapping<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE> kMatrixSubSystemInMap;          // 24972, checked
extern const FieldMapping<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE> kMatrixSubSystemOutMap;         // 24972
extern const FieldMapping<DUZ_AZU_MATRIX_CODE_SPLITTER> kMatrixCodeSplitterMap;           // 100, checked
extern const FieldMapping<DUZ_AZU_MATRIX_ASSOCIATE_DECODE> kMatrixAssociateDecodeMap;     // 280, sent only
extern const FieldMapping<DUZ_AZU_MATRIX_PASSIVE_CONTROL> kMatrixPassiveControlMap;       // 28, sent only

// Sizes the matrix exports check or adapt by hand.
constexpr std::uint32_t kDeviceStatusWireSize = 3492;
constexpr std::uint32_t kPtzProtocolEntries = 200;
constexpr std::uint32_t kLoopListWireSize = 1048;
constexpr std::uint32_t kLoopEntries = 16;
constexpr std::uint32_t kLoopEntriesV30 = 64;
