// The matrix control road: decoding channels, display outputs, status, cyclic lists, plans,
// sub-systems and code splitters, one exchange each with the logged-in matrix. Records that
// travel as they are map through a row; the rest are functions that return true on success,
// else false with the last error set. The caller has checked the user.
#pragma once

#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <cstdint>

namespace matrix {

// Channels, display outputs, status and alarm display.
extern const CommandRow<DUZ_AZU_MATRIX_DYNAMIC> kStartDynamic;
extern const CommandRow<> kStopDynamic;
extern const CommandRow<DUZ_AZU_MATRIX_CHAN_INFO> kGetDecChanInfo;
extern const CommandRow<DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS> kGetRemotePlayStatus;
extern const CommandRow<DUZ_AZU_MATRIX_DISPLAY_CFG> kGetDisplayCfg;
extern const CommandRow<DUZ_AZU_MATRIX_DISPLAY_CFG> kSetDisplayCfg;
extern const CommandRow<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kGetDecChanCfg;
extern const CommandRow<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kSetDecChanCfg;
extern const CommandRow<DUZ_AZU_MATRIX_ALARM_SHOW> kSetAlarmShowMode;
extern const CommandRow<DUZ_AZU_MATRIX_ALARM_SHOW> kGetAlarmShowMode;
extern const CommandRow<DUZ_AZU_MATRIX_JOIN_INFO> kGetSubDecSystemJoinInfo;
// The control word is the call's.
extern const CommandRow<> kAlarmShowControl;
extern const CommandRow<> kAlarmTurn;
// Passive decoding's control, which needs no session.
extern const CommandRow<DUZ_AZU_MATRIX_PASSIVE_CONTROL> kPassiveDecodeControl;

// The channel switches and the video standard: the value goes as one byte.
enum class ChannelFlag : std::uint8_t { LoopDecode, VideoStandard, DecodeEnable };
bool SetChannelFlag(const UserView& user, ChannelFlag flag, std::uint32_t channel, std::uint32_t value);
// out gets the reply's first byte; a null out is refused (17, nothing sent) when required.
bool GetChannelFlag(const UserView& user, ChannelFlag flag, std::uint32_t channel, DWORD* out, bool required);
// out, when given, gets the reply's word.
bool GetLoopDecEnable(const UserView& user, DWORD* out);

bool SetTranInfo(const UserView& user, const DUZ_AZU_MATRIX_TRAN_INFO* table);
bool GetTranInfo(const UserView& user, DUZ_AZU_MATRIX_TRAN_INFO* table);
bool SetTranInfoV30(const UserView& user, const DUZ_AZU_MATRIX_TRAN_INFO_V30* table);
bool GetTranInfoV30(const UserView& user, DUZ_AZU_MATRIX_TRAN_INFO_V30* table);
bool GetDecChanStatus(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_CHAN_STATUS* status);
bool StartDynamicV30(const UserView& user, std::uint32_t channel, const DUZ_AZU_MATRIX_DYNAMIC_V30* source);
bool GetDecChanInfoV30(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_CHAN_INFO_V30* info);
bool SetRemotePlay(const UserView& user, std::uint32_t channel, const DUZ_AZU_MATRIX_REMOTE_PLAY* play);
bool RemotePlayControl(const UserView& user, std::uint32_t channel, std::uint32_t control,
                       std::uint32_t value, DWORD* out);
bool DisplayControl(const UserView& user, std::uint32_t output, std::uint32_t control, std::uint32_t value);
bool GetDeviceStatus(const UserView& user, DUZ_AZU_MATRIX_DEVICE_STATUS* status);
bool GetPtzProtocols(const UserView& user, std::uint32_t channel, DUZ_AZU_PTZ_PROTOCOL_LIST* list);
// The two replies read by rule: the status's length word must be 3492 (17); the list keeps the
// entries the device counted, at most 200. A short reply reads as zeros where it stopped.
bool ReadDeviceStatus(DeviceReply& reply, DUZ_AZU_MATRIX_DEVICE_STATUS& status);
bool ReadPtzProtocols(DeviceReply& reply, DUZ_AZU_PTZ_PROTOCOL_LIST& list);

// Cyclic lists, plans, sub-systems and code splitters.
extern const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kSetLoopDecChanInfo;
extern const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kGetLoopDecChanInfo;
extern const CommandRow<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kSetLoopPlanArray;
extern const CommandRow<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kGetLoopPlanArray;
extern const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kSetCodeSplitter;
extern const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kGetCodeSplitter;
extern const CommandRow<DUZ_AZU_MATRIX_ASSOCIATE_DECODE> kStartDynamicAssociateDecode;
extern const CommandRow<DUZ_AZU_MATRIX_PLAN_DECODE> kSetPlanDecode;
extern const CommandRow<DUZ_AZU_MATRIX_PLAN_DECODE> kGetPlanDecode;

bool SetLoopDecChanInfoV30(const UserView& user, std::uint32_t channel,
                           const DUZ_AZU_MATRIX_LOOP_LIST_V30* list);
bool GetLoopDecChanInfoV30(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_LOOP_LIST_V30* list);
bool SetSubSystemInfo(const UserView& user, const DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* table);
bool GetSubSystemInfo(const UserView& user, DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* table);
bool SetCodeSplitterAssociate(const UserView& user, std::uint32_t first, std::uint32_t second,
                              const DUZ_AZU_MATRIX_CODE_SPLITTER* splitter);
bool GetCodeSplitterAssociate(const UserView& user, std::uint32_t first, std::uint32_t second,
                              DUZ_AZU_MATRIX_CODE_SPLITTER* splitter);

}  // namespace matrix
