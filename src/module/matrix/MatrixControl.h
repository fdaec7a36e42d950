// The matrix control road: decoding channels, display outputs, status, cyclic lists, plans,
// sub-systems and code splitters, one exchange each with the logged-in matrix. Every command is
// a row; the two that check the caller's values first are functions that return true on
// success, else false with the last error set. The caller has checked the user.
#pragma once

#include <CommandRowList.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <cstdint>
#include <span>

namespace matrix {

// Channels, display outputs, status and alarm display. The switches and the video standard
// send the channel and the value as a byte each; their gets give the reply's first byte.
extern const CommandRow<DUZ_AZU_MATRIX_DYNAMIC> kStartDynamic;
extern const CommandRow<> kStopDynamic;
extern const CommandRow<DUZ_AZU_MATRIX_DYNAMIC_V30> kStartDynamicV30;
extern const CommandRow<DUZ_AZU_MATRIX_TRAN_INFO> kSetTranInfo, kGetTranInfo;
extern const CommandRow<DUZ_AZU_MATRIX_TRAN_INFO_V30> kSetTranInfoV30, kGetTranInfoV30;
extern const CommandRow<DUZ_AZU_MATRIX_CHAN_STATUS> kGetDecChanStatus;
extern const CommandRow<DUZ_AZU_MATRIX_CHAN_INFO> kGetDecChanInfo;
extern const CommandRow<DUZ_AZU_MATRIX_CHAN_INFO_V30> kGetDecChanInfoV30;
extern const CommandRow<> kSetLoopDecChanEnable, kSetVideoStandard, kSetDecChanEnable;
extern const CommandRow<DWORD> kGetLoopDecChanEnable, kGetVideoStandard, kGetDecChanEnable, kGetLoopDecEnable;
extern const CommandRow<DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS> kGetRemotePlayStatus;
extern const CommandRow<DUZ_AZU_MATRIX_DISPLAY_CFG> kGetDisplayCfg, kSetDisplayCfg;
// The output, then the control and its value as a byte each.
extern const CommandRow<> kDisplayControl;
extern const CommandRow<DUZ_AZU_MATRIX_DEVICE_STATUS> kGetDeviceStatus;
extern const CommandRow<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kGetDecChanCfg, kSetDecChanCfg;
extern const CommandRow<DUZ_AZU_MATRIX_ALARM_SHOW> kSetAlarmShowMode, kGetAlarmShowMode;
extern const CommandRow<> kAlarmShowControl, kAlarmTurn;
extern const CommandRow<DUZ_AZU_PTZ_PROTOCOL_LIST> kGetPtzProtocols;
extern const CommandRow<DUZ_AZU_MATRIX_JOIN_INFO> kGetSubDecSystemJoinInfo;
// Passive decoding's control, which needs no session.
extern const CommandRow<DUZ_AZU_MATRIX_PASSIVE_CONTROL> kPassiveDecodeControl;

// Remote playback: by time the start must not be after the stop (17, nothing sent); the
// controls the device knows go by their code, others give 17 and send nothing, and out, when
// given, gets the value sent.
bool SetRemotePlay(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_REMOTE_PLAY* play);
bool RemotePlayControl(const UserView& user, std::uint32_t channel, std::uint32_t control,
                       std::uint32_t value, DWORD* out);
// Their rows: the record, and the control's three words.
extern const CommandRow<DUZ_AZU_MATRIX_REMOTE_PLAY> kSetRemotePlay;
extern const CommandRow<> kRemotePlayControl;

// Cyclic lists, plans, sub-systems and code splitters; the code splitter's associate commands
// send the call's two words first.
extern const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kSetLoopDecChanInfo, kGetLoopDecChanInfo;
extern const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST_V30> kSetLoopDecChanInfoV30, kGetLoopDecChanInfoV30;
extern const CommandRow<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE> kSetSubSystemInfo, kGetSubSystemInfo;
extern const CommandRow<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kSetLoopPlanArray, kGetLoopPlanArray;
extern const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kSetCodeSplitter, kGetCodeSplitter;
extern const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kSetCodeSplitterAssociate, kGetCodeSplitterAssociate;
extern const CommandRow<DUZ_AZU_MATRIX_ASSOCIATE_DECODE> kStartDynamicAssociateDecode;
extern const CommandRow<DUZ_AZU_MATRIX_PLAN_DECODE> kSetPlanDecode, kGetPlanDecode;

// Every row above, for the tests and the fuzz targets.
std::span<const CommandRowEntry> MatrixRows();

}  // namespace matrix
