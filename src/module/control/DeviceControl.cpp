#include "DeviceControl.h"

#include "ReplyFile.h"

#include <AlarmEventRecords.h>
#include <ContinuousShoot.h>
#include <ConvertTime.h>
#include <GlobalCtrl.h>
#include <TimeFields.h>
#include <WorkStateMaps.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <span>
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

// Devices from this version answer the alarm outputs in the 96-output form.
constexpr std::uint8_t kSplitModeFirst = 1;
constexpr std::uint8_t kSplitModeLast = 6;
constexpr std::uint8_t kLastOnOff = 1;
constexpr std::size_t kSnapReplySize = 0x200000;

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

// The two times of a local play, start then stop, each six words.
void MapLocalPlayTimes(FieldMap& wire, LocalPlayTimes& host) {
    wire.Record(0, host.start, MapDateTime6<DUZ_AZU_TIME>);
    wire.Record(24, host.stop, MapDateTime6<DUZ_AZU_TIME>);
}
constexpr FieldMapping<LocalPlayTimes> kLocalPlayTimesMap{"local-play-times", 48, kNoLengthWord,
                                                          MapLocalPlayTimes};

void MapInstantReplaySkip(FieldMap& wire, DUZ_AZU_INSTANT_REPLAY_SKIP& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
}
constexpr FieldMapping<DUZ_AZU_INSTANT_REPLAY_SKIP> kInstantReplaySkipMap{"instant-replay-skip", 40,
                                                                          kLengthWord, MapInstantReplaySkip};

void MapIpcInfo(FieldMap& wire, DUZ_AZU_IPC_INFO_FROM_NVR& host) {
    wire.Bytes(0, host.byBytes);
}
constexpr FieldMapping<DUZ_AZU_IPC_INFO_FROM_NVR> kIpcInfoMap{"ipc-info-from-nvr", 512, kNoLengthWord,
                                                              MapIpcInfo};

// Output i is bit i of the big-endian word in the older form, bit (i mod 8) of byte (i div 8) in
// the 96-output one.
void MapAlarmOuts(FieldMap& wire, DUZ_AZU_ALARMOUTSTATUS& host) {
    wire.FlagWord(0, host.Output);
}
constexpr FieldMapping<DUZ_AZU_ALARMOUTSTATUS> kAlarmOutsMap{"alarm-outs", 4, kNoLengthWord, MapAlarmOuts};
void MapAlarmOutsV30(FieldMap& wire, DUZ_AZU_ALARMOUTSTATUS_V30& host) {
    wire.FlagBits(0, host.Output);
}
constexpr FieldMapping<DUZ_AZU_ALARMOUTSTATUS_V30> kAlarmOutsV30Map{"alarm-outs-v30", 16, kNoLengthWord,
                                                                    MapAlarmOutsV30};

void MapJpegPara(FieldMap& wire, DUZ_AZU_JPEGPARA& host) {
    wire.Number(0, host.wPicSize);
    wire.Number(2, host.wPicQuality);
}
constexpr FieldMapping<DUZ_AZU_JPEGPARA> kJpegParaMap{"jpeg-para", 4, kNoLengthWord, MapJpegPara};

void MapManualSnap(FieldMap& wire, DUZ_AZU_MANUALSNAP& host) {
    wire.Bytes(0, host.byBytes);
}
constexpr FieldMapping<DUZ_AZU_MANUALSNAP> kManualSnapMap{"manual-snap", 24, kNoLengthWord, MapManualSnap};

// An older device's four outputs into the first four of the 96; the rest keep what they held.
void FourAlarmOutsUp(const DUZ_AZU_ALARMOUTSTATUS& older, DUZ_AZU_ALARMOUTSTATUS_V30& host) {
    std::memcpy(host.Output, older.Output, sizeof older.Output);
}

DateTime6 AsDateTime(const DUZ_AZU_TIME& t) {
    return {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}

// A command of the call's byte alone that the device answers with a word.
constexpr CommandRow<DWORD> AnswerRow(std::uint32_t command) {
    return {.command = command,
            .control = OneShotControl::CallLoneByte,
            .reply = &kWordMap,
            .shortReplyZeroed = true};
}

// The call's byte (checked against last) as the request, and the device's answer word.
bool AnswerWord(const CommandRow<DWORD>& row, const UserView& user, std::uint8_t value, std::uint8_t last,
                std::uint32_t& answer) {
    if (value > last) return Fail(DUZ_AZU_ERR_PARAMETER);
    DWORD word = 0;
    if (!RunCommand(row, user, 0, &word, value)) return false;
    answer = word;
    return true;
}

// The picture the device captured, whole as it came.
bool CaptureInto(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA& para,
                 DeviceReply& picture) {
    DUZ_AZU_JPEGPARA sent = para;
    return RunCommand(
        kCapturePicture, user,
        CommandCall<DUZ_AZU_JPEGPARA>{.channel = channel, .record = &sent, .wholeReply = &picture});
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

const CommandRow<> kPlayLocalByName{.command = kCmdLocalPlay, .sendsCallBytes = true};
const CommandRow<LocalPlayTimes> kPlayLocalByTime{
    .command = kCmdLocalPlay, .lead = OneShotLead::ChannelWord, .send = &kLocalPlayTimesMap};
const LocalPlayControl kLocalPlayControls[kLocalPlayControlCount] = {
    {5, {.command = 0x30303}}, {6, {.command = 0x30304}},  {7, {.command = 0x30306}},
    {8, {.command = 0x30305}}, {18, {.command = 0x30308}}, {19, {.command = 0x30307}},
};
const CommandRow<> kInstantReplay{.command = kCmdInstantReplay, .control = OneShotControl::CallLoneByte};
const CommandRow<DUZ_AZU_INSTANT_REPLAY_SKIP> kInstantReplaySkip{
    .command = kCmdInstantReplaySkip, .send = &kInstantReplaySkipMap, .sizeError = DUZ_AZU_ERR_PARAMETER};
const CommandRow<> kSplitScreen{.command = kCmdSplitScreen, .control = OneShotControl::CallLoneByte};
const CommandRow<DWORD> kControlKeyBoard = AnswerRow(kCmdControlKeyBoard);
const CommandRow<DWORD> kInitLog = AnswerRow(kCmdInitLog);
const CommandRow<DUZ_AZU_IPC_INFO_FROM_NVR> kGetIpcInfo{.command = kCmdIpcInfoFromNvr,
                                                        .lead = OneShotLead::ChannelWord,
                                                        .reply = &kIpcInfoMap,
                                                        .shortReplyZeroed = true};
const CommandRow<> kSetAlarmOut{.command = kCmdSetAlarmOut, .control = OneShotControl::CallWord};
const CommandRow<DUZ_AZU_ALARMOUTSTATUS> kGetAlarmOut{
    .command = kCmdGetAlarmOut, .reply = &kAlarmOutsMap, .shortReplyZeroed = true};
constexpr OlderRecord<DUZ_AZU_ALARMOUTSTATUS_V30> kAlarmOutsOnOlder =
    BridgedRecord<DUZ_AZU_ALARMOUTSTATUS_V30, DUZ_AZU_ALARMOUTSTATUS, kGetAlarmOut, nullptr,
                  FourAlarmOutsUp>();
const CommandRow<DUZ_AZU_ALARMOUTSTATUS_V30> kGetAlarmOutV30{
    .command = kCmdGetAlarmOutV30,
    .reply = &kAlarmOutsV30Map,
    .shortReplyZeroed = true,
    .variants = {OlderWhole<V30>(kAlarmOutsOnOlder)}};
const CommandRow<DUZ_AZU_JPEGPARA> kCapturePicture{
    .command = kCmdCapturePicture, .lead = OneShotLead::ChannelWord, .send = &kJpegParaMap};
const CommandRow<DUZ_AZU_MANUALSNAP> kManualSnap{.command = kCmdManualSnap, .send = &kManualSnapMap};
const CommandRow<DUZ_AZU_CONTINUOUS_SHOOT_CFG> kContinuousShoot{.command = kCmdContinuousShoot,
                                                                .send = &kContinuousShootMap};

bool PlayLocalByName(const UserView& user, const char* name) {
    if (!name) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string_view text(name);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    return RunCommand(kPlayLocalByName, user, CommandCall<NoRecord>{.bytes = bytes});
}

bool PlayLocalByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* start,
                     const DUZ_AZU_TIME* stop) {
    if (!start || !stop) return Fail(DUZ_AZU_ERR_PARAMETER);
    const DateTime6 from = AsDateTime(*start);
    const DateTime6 to = AsDateTime(*stop);
    if (CheckDateTimeRange(&from, &to) != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    LocalPlayTimes times{*start, *stop};
    return RunCommand(kPlayLocalByTime, user, channel, &times);
}

bool PlayLocalControl(const UserView& user, std::uint32_t code) {
    for (const LocalPlayControl& control : kLocalPlayControls)
        if (control.code == code) return RunCommand(control.row, user, CommandCall<NoRecord>{});
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

bool SplitScreen(const UserView& user, std::uint8_t mode) {
    if (mode < kSplitModeFirst || mode > kSplitModeLast) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(kSplitScreen, user, 0, static_cast<NoRecord*>(nullptr), mode);
}

bool ControlKeyBoard(const UserView& user, std::uint8_t mode, std::uint32_t& answer) {
    return AnswerWord(kControlKeyBoard, user, mode, kLastOnOff, answer);
}

bool InitLog(const UserView& user, std::uint8_t flag, std::uint32_t& answer) {
    return AnswerWord(kInitLog, user, flag, kLastOnOff, answer);
}

bool CapturePictureToFile(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para,
                          const char* fileName) {
    if (!para || !fileName) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply picture;
    return CaptureInto(user, channel, *para, picture) && WriteReplyToFile(picture, fileName);
}

bool CapturePicture(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para, char* buffer,
                    std::uint32_t size, DWORD* returned) {
    if (!para || !buffer || size == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply picture;
    if (!CaptureInto(user, channel, *para, picture)) return false;
    if (picture.body.size() > size) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (!picture.body.empty()) std::memcpy(buffer, picture.body.data(), picture.body.size());
    if (returned) *returned = static_cast<DWORD>(picture.body.size());
    return true;
}

bool ManualSnap(const UserView& user, const DUZ_AZU_MANUALSNAP* request, DUZ_AZU_SNAP_RESULT* result) {
    if (!request || !result) return Fail(DUZ_AZU_ERR_PARAMETER);
    DUZ_AZU_MANUALSNAP sent = *request;
    DeviceReply reply;
    if (!RunCommand(kManualSnap, user,
                    CommandCall<DUZ_AZU_MANUALSNAP>{.record = &sent, .wholeReply = &reply}))
        return false;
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
