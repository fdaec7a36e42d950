#include "DeviceControl.h"

#include "ReplyFile.h"

#include <AlarmEventRecords.h>
#include <ContinuousShoot.h>
#include <ConvertTime.h>
#include <GlobalCtrl.h>
#include <WorkStateMaps.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtByteOrder.h>

#include <array>
#include <cstring>
#include <memory>
#include <string_view>

namespace control {

namespace {

constexpr std::uint32_t kCmdRebootDvr = 0x30900;
constexpr std::uint32_t kCmdShutDownDvr = 0x30A00;
constexpr std::uint32_t kCmdClickKey = 0x3030C;
constexpr std::uint32_t kCmdLockPanel = 0x111060;
constexpr std::uint32_t kCmdUnlockPanel = 0x111061;
constexpr std::uint32_t kCmdStartPanelKey = 0x90005;
constexpr std::uint32_t kCmdStopPanelKey = 0x90006;
constexpr std::uint32_t kCmdDoorBell = 0x90300;
constexpr std::uint32_t kCmdKeepAlive = 0x10200;
constexpr std::uint32_t kCmdStartDvrRecord = 0x30D00;
constexpr std::uint32_t kCmdStopDvrRecord = 0x30D01;
constexpr std::uint32_t kCmdStartManualRecord = 0x11601C;
constexpr std::uint32_t kCmdStopManualRecord = 0x11601D;
constexpr std::uint32_t kCmdPreview = 0x30300;
constexpr std::uint32_t kCmdPreviewOne = 0x3030D;
constexpr std::uint32_t kCmdLocalPlay = 0x30301;  // by name and by time alike
constexpr std::uint32_t kCmdStopLocalPlay = 0x3030B;
constexpr std::uint32_t kCmdControlKeyBoard = 0x303A3;
constexpr std::uint32_t kCmdInstantReplay = 0x303A1;
constexpr std::uint32_t kCmdSplitScreen = 0x303A2;
constexpr std::uint32_t kCmdInstantPlayControl = 0x303A4;
constexpr std::uint32_t kCmdInstantReplaySkip = 0x303A5;
constexpr std::uint32_t kCmdFocusOnePush = 0x113003;
constexpr std::uint32_t kCmdResetLens = 0x113004;
constexpr std::uint32_t kCmdRebootIpChannel = 0x121036;
constexpr std::uint32_t kCmdIpcInfoFromNvr = 0x88000000;
constexpr std::uint32_t kCmdSetAlarmOut = 0x30401;
constexpr std::uint32_t kCmdGetAlarmOut = 0x30402;
constexpr std::uint32_t kCmdGetAlarmOutV30 = 0x111010;
constexpr std::uint32_t kCmdInitLog = 0x52D3E;
constexpr std::uint32_t kCmdCapturePicture = 0x30009;
constexpr std::uint32_t kCmdManualSnap = 0x1110AA;
constexpr std::uint32_t kCmdContinuousShoot = 0x1110B6;
constexpr std::size_t kContinuousShootSize = 40;

// Devices from this version answer the alarm outputs in the 96-output form.
constexpr std::uint32_t kVersionAlarmOutV30 = 0x0300209C;
constexpr std::uint32_t kOldAlarmOuts = 4;
constexpr std::uint32_t kV30AlarmOuts = 96;
constexpr std::uint32_t kSkipSize = 40;
constexpr std::uint32_t kSkipReserved = 31;
constexpr std::uint8_t kSplitModeFirst = 1;
constexpr std::uint8_t kSplitModeLast = 6;
constexpr std::uint8_t kLastOnOff = 1;
constexpr std::size_t kSnapReplySize = 0x200000;

struct LocalPlayCode {
    std::uint32_t code;
    std::uint32_t command;
};
constexpr LocalPlayCode kLocalPlayCodes[] = {
    {5, 0x30303}, {6, 0x30304}, {7, 0x30306}, {8, 0x30305}, {18, 0x30308}, {19, 0x30307},
};

// The stream block that opens both manual-record bodies.
void MapStreamBlock(FieldMap& wire, DUZ_AZU_MANUAL_RECORD_PARA& host) {
    wire.Number(0, host.struStreamInfo.dwSize);
    wire.Bytes(4, host.struStreamInfo.byBytes4);
    wire.Number(36, host.struStreamInfo.dwValue36);
}
void MapManualRecord(FieldMap& wire, DUZ_AZU_MANUAL_RECORD_PARA& host) {
    MapStreamBlock(wire, host);
    wire.Number(72, host.dwValue72);
}
constexpr FieldMapping<DUZ_AZU_MANUAL_RECORD_PARA> kManualRecordStartMap{"manual-record-start", 108,
                                                                         kNoLengthWord, MapManualRecord};
constexpr FieldMapping<DUZ_AZU_MANUAL_RECORD_PARA> kManualRecordStopMap{"manual-record-stop", 72,
                                                                        kNoLengthWord, MapStreamBlock};

// The first reply word in host order; a shorter reply gives the zeros the copy leaves.
bool AnswerWord(const UserView& user, std::uint32_t command, std::uint8_t value, std::uint32_t& answer) {
    if (value > kLastOnOff) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, command, COneShotRequest().Byte(value), reply)) return false;
    std::uint8_t word[4];
    CopyReply(reply, word, sizeof word);
    answer = zrt::LoadU32Be(word);
    return true;
}

bool AppendTime(COneShotRequest& request, const DUZ_AZU_TIME& t) {
    for (std::uint32_t v : {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond}) request.Word(v);
    return true;
}

DateTime6 AsDateTime(const DUZ_AZU_TIME& t) {
    return {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}

COneShotRequest PictureRequest(std::uint32_t channel, const DUZ_AZU_JPEGPARA& para) {
    COneShotRequest request;
    request.Word(channel).Half(para.wPicSize).Half(para.wPicQuality);
    return request;
}

}  // namespace

const CommandRow<> kRebootDvr{.command = kCmdRebootDvr};
const CommandRow<> kShutDownDvr{.command = kCmdShutDownDvr};
const CommandRow<> kClickKey{.command = kCmdClickKey, .control = OneShotControl::CallWord};
const CommandRow<> kLockPanel{.command = kCmdLockPanel};
const CommandRow<> kUnlockPanel{.command = kCmdUnlockPanel};
const CommandRow<> kStartPanelKey{.command = kCmdStartPanelKey};
const CommandRow<> kStopPanelKey{.command = kCmdStopPanelKey};
const CommandRow<> kDoorBell{.command = kCmdDoorBell};
const CommandRow<> kTestAlive{.command = kCmdKeepAlive};
const CommandRow<> kStartDvrRecord{.command = kCmdStartDvrRecord, .lead = OneShotLead::ChannelWord};
const CommandRow<> kStopDvrRecord{.command = kCmdStopDvrRecord, .lead = OneShotLead::ChannelWord};
const CommandRow<> kPreview{.command = kCmdPreview, .control = OneShotControl::CallWord};
const CommandRow<> kPreviewOne{.command = kCmdPreviewOne, .control = OneShotControl::CallWord};
const CommandRow<> kStopLocalPlay{.command = kCmdStopLocalPlay};
const CommandRow<> kInstantPlayControl{.command = kCmdInstantPlayControl};
const CommandRow<> kFocusOnePush{.command = kCmdFocusOnePush, .lead = OneShotLead::ChannelWord};
const CommandRow<> kResetLens{.command = kCmdResetLens, .lead = OneShotLead::ChannelWord};
const CommandRow<> kRebootIpChannel{.command = kCmdRebootIpChannel, .lead = OneShotLead::ChannelWord};
const CommandRow<DUZ_AZU_MANUAL_RECORD_PARA> kStartManualRecord{.command = kCmdStartManualRecord,
                                                                .send = &kManualRecordStartMap};
const CommandRow<DUZ_AZU_MANUAL_RECORD_PARA> kStopManualRecord{.command = kCmdStopManualRecord,
                                                               .send = &kManualRecordStopMap};

bool PlayLocalByName(const UserView& user, const char* name) {
    if (!name) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string_view text(name);
    COneShotRequest request;
    request.Raw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return OneShotExchange(user, kCmdLocalPlay, request);
}

bool PlayLocalByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* start,
                     const DUZ_AZU_TIME* stop) {
    if (!start || !stop) return Fail(DUZ_AZU_ERR_PARAMETER);
    const DateTime6 from = AsDateTime(*start);
    const DateTime6 to = AsDateTime(*stop);
    if (CheckDateTimeRange(&from, &to) != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    request.Word(channel);
    AppendTime(request, *start);
    AppendTime(request, *stop);
    return OneShotExchange(user, kCmdLocalPlay, request);
}

bool PlayLocalControl(const UserView& user, std::uint32_t code) {
    for (const LocalPlayCode& row : kLocalPlayCodes)
        if (row.code == code) return OneShotExchange(user, row.command, COneShotRequest());
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

bool InstantReplay(const UserView& user, std::uint8_t channel) {
    return OneShotExchange(user, kCmdInstantReplay, COneShotRequest().Byte(channel));
}

bool InstantReplaySkip(const UserView& user, const DUZ_AZU_INSTANT_REPLAY_SKIP& skip) {
    if (skip.dwSize != kSkipSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    request.Word(kSkipSize).Word(skip.dwValue4).Byte(skip.byValue8).Zeros(kSkipReserved);
    return OneShotExchange(user, kCmdInstantReplaySkip, request);
}

bool SplitScreen(const UserView& user, std::uint8_t mode) {
    if (mode < kSplitModeFirst || mode > kSplitModeLast) return Fail(DUZ_AZU_ERR_PARAMETER);
    return OneShotExchange(user, kCmdSplitScreen, COneShotRequest().Byte(mode));
}

bool ControlKeyBoard(const UserView& user, std::uint8_t mode, std::uint32_t& answer) {
    return AnswerWord(user, kCmdControlKeyBoard, mode, answer);
}

bool InitLog(const UserView& user, std::uint8_t flag, std::uint32_t& answer) {
    return AnswerWord(user, kCmdInitLog, flag, answer);
}

bool GetIpcInfo(const UserView& user, std::uint32_t channel, DUZ_AZU_IPC_INFO_FROM_NVR* info) {
    if (!info) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdIpcInfoFromNvr, COneShotRequest().Word(channel), reply)) return false;
    CopyReply(reply, info->byBytes, sizeof info->byBytes);
    return true;
}

bool SetAlarmOut(const UserView& user, std::uint32_t port, std::uint32_t state) {
    return OneShotExchange(user, kCmdSetAlarmOut, COneShotRequest().Word(port).Word(state));
}

namespace {

// Spreads the reply's bits over count states: state i is bit (i mod 8) of byte (i div 8) in the
// 96-output form, bit i of the big-endian word in the older one.
bool ReadAlarmOuts(const UserView& user, std::uint32_t command, unsigned char* states, std::uint32_t count) {
    DeviceReply reply;
    if (!OneShotExchange(user, command, COneShotRequest(), reply)) return false;
    if (count == kOldAlarmOuts) {
        std::uint8_t word[4];
        CopyReply(reply, word, sizeof word);
        const std::uint32_t bits = zrt::LoadU32Be(word);
        for (std::uint32_t i = 0; i < count; ++i) states[i] = static_cast<unsigned char>((bits >> i) & 1u);
        return true;
    }
    std::uint8_t bytes[16];
    CopyReply(reply, bytes, sizeof bytes);
    for (std::uint32_t i = 0; i < count; ++i)
        states[i] = static_cast<unsigned char>((bytes[i / 8] >> (i % 8)) & 1u);
    return true;
}

}  // namespace

bool GetAlarmOut(const UserView& user, DUZ_AZU_ALARMOUTSTATUS* states) {
    if (!states) return Fail(DUZ_AZU_ERR_PARAMETER);
    return ReadAlarmOuts(user, kCmdGetAlarmOut, states->Output, kOldAlarmOuts);
}

bool GetAlarmOutV30(const UserView& user, DUZ_AZU_ALARMOUTSTATUS_V30* states) {
    if (!states) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (user.deviceVersion >= kVersionAlarmOutV30)
        return ReadAlarmOuts(user, kCmdGetAlarmOutV30, states->Output, kV30AlarmOuts);
    return ReadAlarmOuts(user, kCmdGetAlarmOut, states->Output, kOldAlarmOuts);
}

bool CapturePictureToFile(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para,
                          const char* fileName) {
    if (!para || !fileName) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdCapturePicture, PictureRequest(channel, *para), reply)) return false;
    return WriteReplyToFile(reply, fileName);
}

bool CapturePicture(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para, char* buffer,
                    std::uint32_t size, DWORD* returned) {
    if (!para || !buffer || size == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdCapturePicture, PictureRequest(channel, *para), reply)) return false;
    if (reply.body.size() > size) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (!reply.body.empty()) std::memcpy(buffer, reply.body.data(), reply.body.size());
    if (returned) *returned = static_cast<DWORD>(reply.body.size());
    return true;
}

bool ManualSnap(const UserView& user, const DUZ_AZU_MANUALSNAP* request, DUZ_AZU_SNAP_RESULT* result) {
    if (!request || !result) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdManualSnap, COneShotRequest().Raw(request->byBytes), reply)) return false;
    // The largest reply a snap may bring.
    if (reply.body.size() > kSnapReplySize) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    DUZ_AZU_SNAP_RESULT snap{};
    // The record bounds its pictures by the bytes that came.
    if (ConvertSnapResult(AlarmRecord(reply.body), snap) != 0) return Fail(DUZ_AZU_ERR_VERSION);
    const std::uint64_t needed = std::uint64_t{kSnapResultRecordSize} + snap.dwPicLen + snap.dwSecondPicLen;
    if (needed > reply.body.size()) return Fail(DUZ_AZU_ERR_VERSION);
    unsigned char* first = result->pBuffer;
    unsigned char* second = result->pSecondBuffer;
    *result = snap;
    result->pBuffer = first;
    result->pSecondBuffer = second;
    if (first && snap.pBuffer && snap.dwPicLen) std::memcpy(first, snap.pBuffer, snap.dwPicLen);
    if (second && snap.pSecondBuffer && snap.dwSecondPicLen)
        std::memcpy(second, snap.pSecondBuffer, snap.dwSecondPicLen);
    return true;
}

bool ContinuousShoot(const UserView& user, DUZ_AZU_CONTINUOUS_SHOOT_CFG* param) {
    std::array<std::uint8_t, kContinuousShootSize> body{};
    std::span<std::uint8_t> sdk;
    if (param) sdk = std::span(reinterpret_cast<std::uint8_t*>(param), sizeof *param);
    if (ConvertContinuousShoot(body, sdk, true) != 0) return false;
    return OneShotExchange(user, kCmdContinuousShoot, COneShotRequest().Raw(body));
}

bool GetWorkState(const UserView& user, DUZ_AZU_WORKSTATE* state) {
    if (!state) return Fail(DUZ_AZU_ERR_PARAMETER);
    return ReadWorkState(user, *state);
}

bool GetWorkStateV30(const UserView& user, DUZ_AZU_WORKSTATE_V30* state) {
    if (!state) return Fail(DUZ_AZU_ERR_PARAMETER);
    return ReadWorkStateV30(user, *state);
}

bool PictureByTime(const DUZ_AZU_TIME* time, const char* fileName) {
    if (!time || !fileName) return Fail(DUZ_AZU_ERR_PARAMETER);
    const DateTime6 t = AsDateTime(*time);
    if (CheckDateTime(&t) != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
}

}  // namespace control
