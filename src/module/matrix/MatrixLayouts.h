// Wire forms of the decoder and matrix records, each described once by a field map: channels,
// display outputs, status and the matrix's large tables (cyclic lists, plans, sub-systems, code
// splitters). Addresses go as u32 words with the first dotted part in the least significant
// byte. Where the device takes fewer bytes of a record than it gives back, the record has a map
// for each way.
#pragma once

#include <AbilityBlocks.h>
#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKDecoder.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <span>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_DECODER_SOURCE> kDecoderSourceMap;         // 72, no length word
extern const FieldMapping<DUZ_AZU_DECODER_INFO> kDecoderInfoMap;             // 1256
extern const FieldMapping<DUZ_AZU_DECODER_TRANSPORTS> kDecoderTransportMap;  // 36
extern const FieldMapping<DUZ_AZU_DECODER_PLAYBACK> kDecoderPlaybackMap;     // 112
extern const FieldMapping<DUZ_AZU_DECODER_LINKS> kDecoderLinksMap;           // 468
extern const FieldMapping<DUZ_AZU_DECODER_START> kDecoderStartMap;           // 56, no length word
extern const FieldMapping<DUZ_AZU_DECODER_STATE> kDecoderStateMap;           // 60, no length word

extern const FieldMapping<DUZ_AZU_MATRIX_DYNAMIC> kMatrixDynamicMap;              // 64
extern const FieldMapping<DUZ_AZU_MATRIX_SHORT> kMatrixShortMap;                  // 32
extern const FieldMapping<DUZ_AZU_MATRIX_CHAN_STATUS> kMatrixChanStatusMap;       // 76, channel from 1
extern const FieldMapping<DUZ_AZU_MATRIX_CHAN_INFO> kMatrixChanInfoMap;           // 244
extern const FieldMapping<DUZ_AZU_MATRIX_REMOTE_PLAY> kMatrixRemotePlayMap;       // 252 -> 240
extern const FieldMapping<DUZ_AZU_MATRIX_DYNAMIC_V30> kMatrixDynamicV30Map;       // 252
extern const FieldMapping<DUZ_AZU_MATRIX_CHAN_INFO_V30> kMatrixChanInfoV30Map;    // 504
extern const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO> kMatrixTranInfoMap;           // 1288, unchecked
extern const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO_V30> kMatrixTranInfoV30Map;    // 6664, unchecked
extern const FieldMapping<DUZ_AZU_MATRIX_DISPLAY_CFG> kMatrixDisplayCfgMap;       // 48
extern const FieldMapping<DUZ_AZU_MATRIX_ALARM_SHOW> kMatrixAlarmShowMap;         // 20
extern const FieldMapping<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kMatrixDecChanCfgMap;      // 72, checked
extern const FieldMapping<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kMatrixDecChanCfgSendMap;  // 72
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
// A reply's first byte, and its big-endian word, into a caller's DWORD.
extern const FieldMapping<DWORD> kFirstByteMap;

constexpr std::uint32_t kTranInfoWireSize = 1288;
constexpr std::uint32_t kTranInfoV30WireSize = 6664;

// The bridges between the two transmission tables: an older device's table into the newer form,
// whose other fields keep their contents (its size word set), and the newer form into the older
// one (zeroed by the caller).
void TranInfoOldToV30(const DUZ_AZU_MATRIX_TRAN_INFO& old, DUZ_AZU_MATRIX_TRAN_INFO_V30& host);
void TranInfoV30ToOld(const DUZ_AZU_MATRIX_TRAN_INFO_V30& v30, DUZ_AZU_MATRIX_TRAN_INFO& old);
