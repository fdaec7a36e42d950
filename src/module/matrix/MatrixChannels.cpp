#include "MatrixControl.h"
#include "MatrixLayouts.h"
#include "MatrixTableLayouts.h"
#include "MatrixWire.h"

#include <DateTime.h>
#include <SdkLog.h>

#include <array>
#include <memory>
#include <vector>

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

constexpr std::uint32_t kChanStatusWireSize = 76;
constexpr std::uint32_t kPlayByTime = 1;
constexpr std::uint32_t kPlayControlWord = 12;
constexpr std::uint32_t kDynamicV30Size = sizeof(DUZ_AZU_MATRIX_DYNAMIC_V30);
constexpr std::uint32_t kPtzCountAt = 4;

struct FlagCommands {
    std::uint32_t set;
    std::uint32_t get;
};
constexpr std::array<FlagCommands, 3> kFlagCommands{{
    {kCmdSetLoopDecEnable, kCmdGetLoopDecEnable},
    {kCmdSetVideoStandard, kCmdGetVideoStandard},
    {kCmdSetDecEnable, kCmdGetDecEnable},
}};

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

// A reply read through a converter of the (device bytes, host, direction) form.
template <typename Convert>
bool ReadConverted(DeviceReply& reply, std::size_t size, Convert&& convert) {
    PadReply(reply, size);
    return convert(reply.body.data()) == 0;
}

}  // namespace

const CommandRow<DUZ_AZU_MATRIX_DYNAMIC> kStartDynamic{
    .command = kCmdStartDynamic, .lead = OneShotLead::ChannelByte, .send = &kMatrixDynamicMap};
const CommandRow<> kStopDynamic{.command = kCmdStopDynamic, .lead = OneShotLead::ChannelByte};
const CommandRow<DUZ_AZU_MATRIX_CHAN_INFO> kGetDecChanInfo{
    .command = kCmdGetDecChanInfo, .lead = OneShotLead::ChannelByte, .reply = &kMatrixChanInfoMap};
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
const CommandRow<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kGetDecChanCfg{
    .command = kCmdGetDecChanCfg, .lead = OneShotLead::ChannelByte, .reply = &kMatrixDecChanCfgMap};
const CommandRow<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kSetDecChanCfg{
    .command = kCmdSetDecChanCfg, .lead = OneShotLead::ChannelByte, .send = &kMatrixDecChanCfgSendMap};
const CommandRow<DUZ_AZU_MATRIX_ALARM_SHOW> kSetAlarmShowMode{.command = kCmdSetAlarmShowMode,
                                                              .send = &kMatrixAlarmShowMap};
const CommandRow<DUZ_AZU_MATRIX_ALARM_SHOW> kGetAlarmShowMode{
    .command = kCmdGetAlarmShowMode, .reply = &kMatrixAlarmShowMap, .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_MATRIX_JOIN_INFO> kGetSubDecSystemJoinInfo{.command = kCmdJoinInfo,
                                                                    .reply = &kMatrixJoinInfoMap};
const CommandRow<> kAlarmShowControl{
    .command = kCmdAlarmShowControl, .lead = OneShotLead::ChannelByte, .control = OneShotControl::CallWord};
const CommandRow<DUZ_AZU_MATRIX_PASSIVE_CONTROL> kPassiveDecodeControl{
    .command = kCmdPassiveDecodeControl, .lead = OneShotLead::ChannelByte, .send = &kMatrixPassiveControlMap};
const CommandRow<> kAlarmTurn{
    .command = kCmdAlarmTurn, .lead = OneShotLead::ChannelByte, .control = OneShotControl::CallWord};

bool SetChannelFlag(const UserView& user, ChannelFlag flag, std::uint32_t channel, std::uint32_t value) {
    COneShotRequest r;
    r.Byte(static_cast<std::uint8_t>(channel)).Byte(0).Byte(static_cast<std::uint8_t>(value)).Byte(0);
    return OneShotExchange(user, kFlagCommands[static_cast<std::size_t>(flag)].set, r);
}

bool GetChannelFlag(const UserView& user, ChannelFlag flag, std::uint32_t channel, DWORD* out,
                    bool required) {
    if (required && !out) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kFlagCommands[static_cast<std::size_t>(flag)].get, ChannelLead(channel),
                         reply))
        return false;
    PadReply(reply, 4);
    if (out) *out = reply.body[0];
    return true;
}

bool GetLoopDecEnable(const UserView& user, DWORD* out) {
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdGetLoopDecAll, COneShotRequest{}, reply)) return false;
    PadReply(reply, 4);
    if (out) *out = zrt::LoadU32Be(reply.body.data());
    return true;
}

bool SetTranInfo(const UserView& user, const DUZ_AZU_MATRIX_TRAN_INFO* table) {
    if (!table) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::vector<std::uint8_t> wire(kTranInfoWireSize, 0);
    DUZ_AZU_MATRIX_TRAN_INFO copy = *table;
    if (ConvertTranInfo(wire.data(), &copy, 0) != 0) return false;
    COneShotRequest r;
    r.Raw(wire);
    return OneShotExchange(user, kCmdSetTranInfo, r);
}

bool GetTranInfo(const UserView& user, DUZ_AZU_MATRIX_TRAN_INFO* table) {
    if (!table) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdGetTranInfo, COneShotRequest{}, reply)) return false;
    return ReadConverted(reply, kTranInfoWireSize,
                         [&](std::uint8_t* device) { return ConvertTranInfo(device, table, 1); });
}

bool SetTranInfoV30(const UserView& user, const DUZ_AZU_MATRIX_TRAN_INFO_V30* table) {
    if (!table) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!NewerMatrix(user)) {
        DUZ_AZU_MATRIX_TRAN_INFO old{};
        if (TranInfoV30ToOld(table, &old) != 0) return false;
        return SetTranInfo(user, &old);
    }
    std::vector<std::uint8_t> wire(kTranInfoV30WireSize, 0);
    auto copy = std::make_unique<DUZ_AZU_MATRIX_TRAN_INFO_V30>(*table);
    if (ConvertTranInfoV30(wire.data(), copy.get(), 0) != 0) return false;
    COneShotRequest r;
    r.Raw(wire);
    return OneShotExchange(user, kCmdSetTranInfoV30, r);
}

bool GetTranInfoV30(const UserView& user, DUZ_AZU_MATRIX_TRAN_INFO_V30* table) {
    if (!table) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!NewerMatrix(user)) {
        if (!OneShotExchange(user, kCmdGetTranInfo, COneShotRequest{}, reply)) return false;
        return ReadConverted(reply, kTranInfoWireSize,
                             [&](std::uint8_t* device) { return TranInfoOldToV30(device, table); });
    }
    if (!OneShotExchange(user, kCmdGetTranInfoV30, COneShotRequest{}, reply)) return false;
    return ReadConverted(reply, kTranInfoV30WireSize,
                         [&](std::uint8_t* device) { return ConvertTranInfoV30(device, table, 1); });
}

bool GetDecChanStatus(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_CHAN_STATUS* status) {
    if (!status) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdGetDecChanStatus, ChannelLead(channel), reply)) return false;
    return ReadConverted(reply, kChanStatusWireSize, [&](std::uint8_t* device) {
        return ConvertMatrixDecodeStruct(kConvMatrixChanStatus, device, status, 1);
    });
}

bool StartDynamicV30(const UserView& user, std::uint32_t channel, const DUZ_AZU_MATRIX_DYNAMIC_V30* source) {
    if (!source || source->dwSize != kDynamicV30Size) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest r = ChannelLead(channel);
    if (NewerMatrix(user))
        return r.Record(kMatrixDynamicV30Map, *source) && OneShotExchange(user, kCmdStartDynamicV30, r);
    DUZ_AZU_MATRIX_DYNAMIC old{};
    old.dwSize = sizeof old;
    old.wDevicePort = source->wDevicePort;
    old.byByte22 = source->byByte370;
    old.byByte23 = source->byByte371;
    old.byByte24 = source->byByte372;
    CopyText(old.sDeviceIP, source->struDeviceAddress.sIpV4);
    CopyText(old.sBlock28, source->sBlock444);
    CopyText(old.sBlock60, source->sBlock476);
    return r.Record(kMatrixDynamicMap, old) && OneShotExchange(user, kCmdStartDynamic, r);
}

bool GetDecChanInfoV30(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_CHAN_INFO_V30* info) {
    if (!info) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (NewerMatrix(user))
        return OneShotExchange(user, kCmdGetDecChanInfoV30, ChannelLead(channel), reply) &&
               ReadReply(reply, kMatrixChanInfoV30Map, *info);
    DUZ_AZU_MATRIX_CHAN_INFO old{};
    if (!OneShotExchange(user, kCmdGetDecChanInfo, ChannelLead(channel), reply) ||
        !ReadReply(reply, kMatrixChanInfoMap, old))
        return false;
    // The older record's fields into their places; the caller's other fields stay.
    info->dwWord492 = old.dwWord76;
    info->wDevicePort = old.wDevicePort;
    info->byByte370 = old.byByte22;
    info->byByte371 = old.byByte23;
    info->byByte372 = old.byBlock24[0];
    std::memcpy(info->sBlock476, old.sBlock60, sizeof old.sBlock60);
    std::memcpy(info->sBlock444, old.sBlock28, sizeof old.sBlock28);
    std::memcpy(info->struDeviceAddress.sIpV4, old.sDeviceIP, sizeof old.sDeviceIP);
    info->struStartTime = old.struStartTime;
    info->struStopTime = old.struStopTime;
    std::memcpy(info->byBlock544, old.byBlock128, sizeof old.byBlock128);
    return true;
}

bool SetRemotePlay(const UserView& user, std::uint32_t channel, const DUZ_AZU_MATRIX_REMOTE_PLAY* play) {
    if (!play) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (play->dwPlayMode == kPlayByTime) {
        const DateTime start = ToDateTime(play->struStartTime);
        const DateTime stop = ToDateTime(play->struStopTime);
        if (CheckDateTimeRange(&start, &stop) != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    COneShotRequest r = ChannelLead(channel);
    if (!r.Record(kMatrixRemotePlayMap, *play)) {
        SDK_LOG_ERR("MatrixSetRemotePlay g_fConvertStru_Mlt failed!");
        return false;
    }
    if (!OneShotExchange(user, kCmdSetRemotePlay, r)) {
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
    COneShotRequest r = ChannelLead(channel);
    r.Word(kPlayControlWord).Word(found->code).Word(value);
    if (!OneShotExchange(user, kCmdRemotePlayControl, r)) return false;
    if (out) *out = value;
    return true;
}

bool DisplayControl(const UserView& user, std::uint32_t output, std::uint32_t control, std::uint32_t value) {
    COneShotRequest r = ChannelLead(output);
    r.Byte(static_cast<std::uint8_t>(control)).Zeros(3).Byte(static_cast<std::uint8_t>(value)).Zeros(3);
    return OneShotExchange(user, kCmdDisplayControl, r);
}

bool GetDeviceStatus(const UserView& user, DUZ_AZU_MATRIX_DEVICE_STATUS* status) {
    if (!status) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    return OneShotExchange(user, kCmdDeviceStatus, COneShotRequest{}, reply) &&
           ReadDeviceStatus(reply, *status);
}

bool ReadDeviceStatus(DeviceReply& reply, DUZ_AZU_MATRIX_DEVICE_STATUS& status) {
    PadReply(reply, kDeviceStatusWireSize);
    // This record's length word is refused as a bad argument, not as a version mismatch.
    if (zrt::LoadU32Be(reply.body.data()) != kDeviceStatusWireSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    return ReadReply(reply, kMatrixDeviceStatusMap, status);
}

bool GetPtzProtocols(const UserView& user, std::uint32_t channel, DUZ_AZU_PTZ_PROTOCOL_LIST* list) {
    if (!list) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest r;
    r.Word(channel);
    DeviceReply reply;
    return OneShotExchange(user, kCmdPtzProtocols, r, reply) && ReadPtzProtocols(reply, *list);
}

bool ReadPtzProtocols(DeviceReply& reply, DUZ_AZU_PTZ_PROTOCOL_LIST& list) {
    PadReply(reply, kPtzProtocolListMap.wireSize);
    const std::uint32_t count = zrt::LoadU32Be(reply.body.data() + kPtzCountAt);
    const std::uint32_t filled = count < kPtzProtocolEntries ? count : kPtzProtocolEntries;
    if (!ReadReply(reply, kPtzProtocolListMap, list)) return false;
    for (std::uint32_t i = filled; i < kPtzProtocolEntries; ++i) list.struEntry[i] = {};
    list.dwSize = sizeof list;
    list.dwCount = filled;
    return true;
}

}  // namespace matrix
