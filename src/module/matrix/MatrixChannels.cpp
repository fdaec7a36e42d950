#include "MatrixControl.h"
#include "MatrixLayouts.h"
#include "MatrixWire.h"

#include <DateTime.h>
#include <SdkLog.h>

#include <array>

namespace matrix {
namespace {

constexpr std::uint32_t kCmdStartDynamic = 0x40500;
constexpr std::uint32_t kCmdStopDynamic = 0x40501;
constexpr std::uint32_t kCmdSetTranInfo = 0x40514;
constexpr std::uint32_t kCmdGetTranInfo = 0x40515;
constexpr std::uint32_t kCmdGetDecChanStatus = 0x40517;
constexpr std::uint32_t kCmdGetDecChanInfo = 0x40519;
constexpr std::uint32_t kCmdSetLoopDecEnable = 0x40522;
constexpr std::uint32_t kCmdGetLoopDecEnable = 0x40523;
constexpr std::uint32_t kCmdGetLoopDecAll = 0x40524;
constexpr std::uint32_t kCmdSetVideoStandard = 0x40525;
constexpr std::uint32_t kCmdGetVideoStandard = 0x40526;
constexpr std::uint32_t kCmdSetDecEnable = 0x40527;
constexpr std::uint32_t kCmdGetDecEnable = 0x40528;
constexpr std::uint32_t kCmdSetRemotePlay = 0x40530;
constexpr std::uint32_t kCmdRemotePlayControl = 0x40531;
constexpr std::uint32_t kCmdRemotePlayStatus = 0x40532;
constexpr std::uint32_t kCmdStartDynamicV30 = 0x40534;
constexpr std::uint32_t kCmdGetDecChanInfoV30 = 0x40537;
constexpr std::uint32_t kCmdGetDisplayCfg = 0x4053B;
constexpr std::uint32_t kCmdSetDisplayCfg = 0x4053C;
constexpr std::uint32_t kCmdPassiveDecodeControl = 0x4053A;
constexpr std::uint32_t kCmdDisplayControl = 0x4053D;
constexpr std::uint32_t kCmdSetTranInfoV30 = 0x4053F;
constexpr std::uint32_t kCmdGetTranInfoV30 = 0x40540;
constexpr std::uint32_t kCmdDeviceStatus = 0x40541;
constexpr std::uint32_t kCmdGetDecChanCfg = 0x40543;
constexpr std::uint32_t kCmdSetDecChanCfg = 0x40544;
constexpr std::uint32_t kCmdSetAlarmShowMode = 0x40552;
constexpr std::uint32_t kCmdGetAlarmShowMode = 0x40553;
constexpr std::uint32_t kCmdAlarmShowControl = 0x40559;
constexpr std::uint32_t kCmdAlarmTurn = 0x4055A;
constexpr std::uint32_t kCmdPtzProtocols = 0x4055D;
constexpr std::uint32_t kCmdJoinInfo = 0x4055E;

constexpr std::uint32_t kPlayByTime = 1;
constexpr std::uint32_t kPlayControlWord = 12;

// The remote playback controls the device knows, by the caller's control number.
struct PlayControl {
    std::uint32_t control;
    std::uint32_t code;
};
constexpr std::array<PlayControl, 10> kPlayControls{{
    {1, 0x30103},
    {2, 0x30104},
    {3, 0x30107},
    {4, 0x30108},
    {5, 0x30190},
    {6, 0x30191},
    {7, 0x30192},
    {9, 0x30193},
    {10, 0x30194},
    {12, 0x30105},
}};

DateTime ToDateTime(const DUZ_AZU_DEC_TIME& t) {
    auto w = [](DWORD v) { return static_cast<std::uint32_t>(v); };
    return DateTime{w(t.dwYear), w(t.dwMonth), w(t.dwDay), w(t.dwHour), w(t.dwMinute), w(t.dwSecond)};
}

// The newer decoding source in the older record: its texts copied up to their first zero.
void DynamicToOlder(const DUZ_AZU_MATRIX_DYNAMIC_V30& source, DUZ_AZU_MATRIX_DYNAMIC& old) {
    old.dwSize = sizeof old;
    old.wDevicePort = source.wDevicePort;
    old.byByte22 = source.byByte370;
    old.byByte23 = source.byByte371;
    old.byByte24 = source.byByte372;
    CopyText(old.sDeviceIP, source.struDeviceAddress.sIpV4);
    CopyText(old.sBlock28, source.sBlock444);
    CopyText(old.sBlock60, source.sBlock476);
}

// The older channel record's fields into their places; the caller's other fields stay.
void ChanInfoFromOlder(const DUZ_AZU_MATRIX_CHAN_INFO& old, DUZ_AZU_MATRIX_CHAN_INFO_V30& info) {
    info.dwWord492 = old.dwWord76;
    info.wDevicePort = old.wDevicePort;
    info.byByte370 = old.byByte22;
    info.byByte371 = old.byByte23;
    info.byByte372 = old.byBlock24[0];
    std::memcpy(info.sBlock476, old.sBlock60, sizeof old.sBlock60);
    std::memcpy(info.sBlock444, old.sBlock28, sizeof old.sBlock28);
    std::memcpy(info.struDeviceAddress.sIpV4, old.sDeviceIP, sizeof old.sDeviceIP);
    info.struStartTime = old.struStartTime;
    info.struStopTime = old.struStopTime;
    std::memcpy(info.byBlock544, old.byBlock128, sizeof old.byBlock128);
}

constexpr CommandRow<> Switch(std::uint32_t command) {
    return {
        .command = command, .lead = OneShotLead::ChannelByteHalf, .control = OneShotControl::CallByteHalf};
}
constexpr CommandRow<DWORD> SwitchState(std::uint32_t command, bool optional = false) {
    return {.command = command,
            .lead = OneShotLead::ChannelByte,
            .reply = &kFirstByteMap,
            .shortReplyZeroed = true,
            .recordOptional = optional};
}

}  // namespace

const CommandRow<DUZ_AZU_MATRIX_DYNAMIC> kStartDynamic{
    .command = kCmdStartDynamic, .lead = OneShotLead::ChannelByte, .send = &kMatrixDynamicMap};
const CommandRow<> kStopDynamic{.command = kCmdStopDynamic, .lead = OneShotLead::ChannelByte};
constexpr OlderRecord<DUZ_AZU_MATRIX_DYNAMIC_V30> kDynamicOnOlder =
    BridgedRecord<DUZ_AZU_MATRIX_DYNAMIC_V30, DUZ_AZU_MATRIX_DYNAMIC, kStartDynamic, DynamicToOlder,
                  nullptr>();
const CommandRow<DUZ_AZU_MATRIX_DYNAMIC_V30> kStartDynamicV30{.command = kCmdStartDynamicV30,
                                                              .lead = OneShotLead::ChannelByte,
                                                              .send = &kMatrixDynamicV30Map,
                                                              .sizeError = DUZ_AZU_ERR_PARAMETER,
                                                              .variants = {OlderWhole<V30>(kDynamicOnOlder)}};

const CommandRow<DUZ_AZU_MATRIX_TRAN_INFO> kSetTranInfo{.command = kCmdSetTranInfo,
                                                        .send = &kMatrixTranInfoMap};
const CommandRow<DUZ_AZU_MATRIX_TRAN_INFO> kGetTranInfo{
    .command = kCmdGetTranInfo, .reply = &kMatrixTranInfoMap, .shortReplyZeroed = true};
constexpr OlderRecord<DUZ_AZU_MATRIX_TRAN_INFO_V30> kSetTranOnOlder =
    BridgedRecord<DUZ_AZU_MATRIX_TRAN_INFO_V30, DUZ_AZU_MATRIX_TRAN_INFO, kSetTranInfo, TranInfoV30ToOld,
                  nullptr>();
constexpr OlderRecord<DUZ_AZU_MATRIX_TRAN_INFO_V30> kGetTranOnOlder =
    BridgedRecord<DUZ_AZU_MATRIX_TRAN_INFO_V30, DUZ_AZU_MATRIX_TRAN_INFO, kGetTranInfo, nullptr,
                  TranInfoOldToV30>();
const CommandRow<DUZ_AZU_MATRIX_TRAN_INFO_V30> kSetTranInfoV30{
    .command = kCmdSetTranInfoV30,
    .send = &kMatrixTranInfoV30Map,
    .variants = {OlderWhole<V30>(kSetTranOnOlder)}};
const CommandRow<DUZ_AZU_MATRIX_TRAN_INFO_V30> kGetTranInfoV30{
    .command = kCmdGetTranInfoV30,
    .reply = &kMatrixTranInfoV30Map,
    .shortReplyZeroed = true,
    .variants = {OlderWhole<V30>(kGetTranOnOlder)}};

const CommandRow<DUZ_AZU_MATRIX_CHAN_STATUS> kGetDecChanStatus{.command = kCmdGetDecChanStatus,
                                                               .lead = OneShotLead::ChannelByte,
                                                               .reply = &kMatrixChanStatusMap,
                                                               .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_MATRIX_CHAN_INFO> kGetDecChanInfo{
    .command = kCmdGetDecChanInfo, .lead = OneShotLead::ChannelByte, .reply = &kMatrixChanInfoMap};
constexpr OlderRecord<DUZ_AZU_MATRIX_CHAN_INFO_V30> kChanInfoOnOlder =
    BridgedRecord<DUZ_AZU_MATRIX_CHAN_INFO_V30, DUZ_AZU_MATRIX_CHAN_INFO, kGetDecChanInfo, nullptr,
                  ChanInfoFromOlder>();
const CommandRow<DUZ_AZU_MATRIX_CHAN_INFO_V30> kGetDecChanInfoV30{
    .command = kCmdGetDecChanInfoV30,
    .lead = OneShotLead::ChannelByte,
    .reply = &kMatrixChanInfoV30Map,
    .variants = {OlderWhole<V30>(kChanInfoOnOlder)}};

const CommandRow<> kSetLoopDecChanEnable = Switch(kCmdSetLoopDecEnable);
const CommandRow<> kSetVideoStandard = Switch(kCmdSetVideoStandard);
const CommandRow<> kSetDecChanEnable = Switch(kCmdSetDecEnable);
const CommandRow<DWORD> kGetLoopDecChanEnable = SwitchState(kCmdGetLoopDecEnable);
const CommandRow<DWORD> kGetVideoStandard = SwitchState(kCmdGetVideoStandard);
const CommandRow<DWORD> kGetDecChanEnable = SwitchState(kCmdGetDecEnable, true);
const CommandRow<DWORD> kGetLoopDecEnable{
    .command = kCmdGetLoopDecAll, .reply = &kWordMap, .shortReplyZeroed = true, .recordOptional = true};

const CommandRow<DUZ_AZU_MATRIX_REMOTE_PLAY> kSetRemotePlay{
    .command = kCmdSetRemotePlay, .lead = OneShotLead::ChannelByte, .send = &kMatrixRemotePlayMap};
const CommandRow<> kRemotePlayControl{
    .command = kCmdRemotePlayControl, .lead = OneShotLead::ChannelByte, .control = OneShotControl::CallWord};
const CommandRow<DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS> kGetRemotePlayStatus{.command = kCmdRemotePlayStatus,
                                                                         .lead = OneShotLead::ChannelByte,
                                                                         .reply = &kMatrixRemotePlayStatusMap,
                                                                         .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_MATRIX_DISPLAY_CFG> kGetDisplayCfg{.command = kCmdGetDisplayCfg,
                                                            .lead = OneShotLead::ChannelByte,
                                                            .reply = &kMatrixDisplayCfgMap,
                                                            .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_MATRIX_DISPLAY_CFG> kSetDisplayCfg{
    .command = kCmdSetDisplayCfg, .lead = OneShotLead::ChannelByte, .send = &kMatrixDisplayCfgMap};
const CommandRow<> kDisplayControl{
    .command = kCmdDisplayControl, .lead = OneShotLead::ChannelByte, .control = OneShotControl::CallBytes};
// This record's length word is refused as a bad argument, not as a version mismatch.
const CommandRow<DUZ_AZU_MATRIX_DEVICE_STATUS> kGetDeviceStatus{.command = kCmdDeviceStatus,
                                                                .reply = &kMatrixDeviceStatusMap,
                                                                .shortReplyZeroed = true,
                                                                .sizeError = DUZ_AZU_ERR_PARAMETER};
const CommandRow<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kGetDecChanCfg{
    .command = kCmdGetDecChanCfg, .lead = OneShotLead::ChannelByte, .reply = &kMatrixDecChanCfgMap};
const CommandRow<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kSetDecChanCfg{
    .command = kCmdSetDecChanCfg, .lead = OneShotLead::ChannelByte, .send = &kMatrixDecChanCfgSendMap};
const CommandRow<DUZ_AZU_MATRIX_ALARM_SHOW> kSetAlarmShowMode{.command = kCmdSetAlarmShowMode,
                                                              .send = &kMatrixAlarmShowMap};
const CommandRow<DUZ_AZU_MATRIX_ALARM_SHOW> kGetAlarmShowMode{
    .command = kCmdGetAlarmShowMode, .reply = &kMatrixAlarmShowMap, .shortReplyZeroed = true};
const CommandRow<> kAlarmShowControl{
    .command = kCmdAlarmShowControl, .lead = OneShotLead::ChannelByte, .control = OneShotControl::CallWord};
const CommandRow<> kAlarmTurn{
    .command = kCmdAlarmTurn, .lead = OneShotLead::ChannelByte, .control = OneShotControl::CallWord};
const CommandRow<DUZ_AZU_PTZ_PROTOCOL_LIST> kGetPtzProtocols{.command = kCmdPtzProtocols,
                                                             .lead = OneShotLead::ChannelWord,
                                                             .reply = &kPtzProtocolListMap,
                                                             .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_MATRIX_JOIN_INFO> kGetSubDecSystemJoinInfo{.command = kCmdJoinInfo,
                                                                    .reply = &kMatrixJoinInfoMap};
const CommandRow<DUZ_AZU_MATRIX_PASSIVE_CONTROL> kPassiveDecodeControl{
    .command = kCmdPassiveDecodeControl, .lead = OneShotLead::ChannelByte, .send = &kMatrixPassiveControlMap};

bool SetRemotePlay(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_REMOTE_PLAY* play) {
    if (!play) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (play->dwPlayMode == kPlayByTime) {
        const DateTime start = ToDateTime(play->struStartTime);
        const DateTime stop = ToDateTime(play->struStopTime);
        if (CheckDateTimeRange(&start, &stop) != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    if (!HostSizeFits(kMatrixRemotePlayMap, *play)) {
        SDK_LOG_ERR("MatrixSetRemotePlay g_fConvertStru_Mlt failed!");
        return Fail(DUZ_AZU_ERR_VERSION);
    }
    if (!RunCommand(kSetRemotePlay, user, channel, play)) {
        SDK_LOG_ERR("MatrixSetRemotePlay SimpleCommandToDvr failed, id: %d, chan : %d!", user.id,
                    static_cast<int>(channel));
        return false;
    }
    return true;
}

bool RemotePlayControl(const UserView& user, std::uint32_t channel, std::uint32_t control,
                       std::uint32_t value, DWORD* out) {
    const PlayControl* found = nullptr;
    for (const PlayControl& c : kPlayControls)
        if (c.control == control) found = &c;
    if (!found) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t words[] = {kPlayControlWord, found->code, value};
    if (!RunCommand(kRemotePlayControl, user, channel, static_cast<NoRecord*>(nullptr), words)) return false;
    if (out) *out = value;
    return true;
}

}  // namespace matrix
