// PTZ control exports.
#include <ExportGuard.h>
#include <PtzRoads.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKPtz.h>

namespace {

PtzBody ControlBody(std::int32_t channel, DWORD command, DWORD stop) {
    PtzBody body;
    body.Word(static_cast<std::uint32_t>(channel)).Word(PtzCommandWord(command, stop));
    return body;
}

PtzBody SpeedBody(std::int32_t channel, DWORD command, DWORD stop, DWORD speed) {
    PtzBody body = ControlBody(channel, command, stop);
    body.Word(speed);
    return body;
}

PtzBody PresetBody(std::int32_t channel, DWORD command, DWORD preset) {
    PtzBody body;
    body.Word(static_cast<std::uint32_t>(channel)).Word(command).Word(preset);
    return body;
}

PtzBody TrackBody(std::int32_t channel, DWORD command) {
    PtzBody body;
    body.Word(static_cast<std::uint32_t>(channel)).Word(command);
    return body;
}

bool Control(LONG user, LONG channel, DWORD command, DWORD stop) {
    if (!PtzControlArgumentsValid(command, stop)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(user, kCmdPtzControl, ControlBody(channel, command, stop));
}

bool ControlWithSpeed(LONG user, LONG channel, DWORD command, DWORD stop, DWORD speed) {
    if (!PtzControlArgumentsValid(command, stop)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(user, kCmdPtzControlWithSpeed, SpeedBody(channel, command, stop, speed));
}

bool Preset(LONG user, LONG channel, DWORD command, DWORD preset) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(user, kCmdPtzControl, PresetBody(channel, command, preset));
}

bool Cruise(LONG user, LONG channel, DWORD command, unsigned char route, unsigned char point,
            unsigned short value) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t version = GetUserCtrl()->GetDeviceVersion(user);
    return PtzOneShot(user, kCmdPtzControl, PtzCruiseBody(channel, command, route, point, value, version));
}

bool Track(LONG user, LONG channel, DWORD command) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(user, kCmdPtzControl, TrackBody(channel, command));
}

bool Transparent(LONG user, LONG channel, const char* bytes, DWORD length) {
    if (!bytes) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzTransparentOneShot(user, channel, reinterpret_cast<const std::uint8_t*>(bytes), length);
}

bool ControlRight(LONG user, LONG channel) {
    PtzBody body;
    body.Word(static_cast<std::uint32_t>(channel));
    return PtzOneShot(user, kCmdPtzControlRight, body);
}

bool ZoomIn(LONG user, LONG channel, const DUZ_AZU_POINT_FRAME* frame) {
    if (!frame) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::int32_t words[kZoomWords] = {frame->xTop, frame->yTop, frame->xBottom, frame->yBottom,
                                            frame->lWord5};
    return PtzOneShot(user, kCmdPtzSelZoomIn, PtzZoomBody(channel, words));
}

// The by-handle forms: the live view's user and channel, then the form by user.
template <typename Op>
BOOL ByHandle(LONG realHandle, Op&& op) {
    return ExportBool([&] {
        std::int32_t user = -1, channel = -1;
        return PtzLookUp(realHandle, &user, &channel) && op(user, channel);
    });
}

}  // namespace

extern "C" {

BOOL ZENT_CALL DUZ_AZU_PTZControl_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand, DWORD dwStop) {
    return ExportBool([&] { return Control(lUserID, lChannel, dwPTZCommand, dwStop); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControl(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop) {
    return ByHandle(lRealHandle, [&](LONG u, LONG c) { return Control(u, c, dwPTZCommand, dwStop); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControl_EX(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop) {
    return ExportBool([&] {
        if (!PtzControlArgumentsValid(dwPTZCommand, dwStop)) return Fail(DUZ_AZU_ERR_PARAMETER);
        return PtzOnLink(lRealHandle, kCmdPtzControl,
                         ControlBody(PtzLinkChannel(lRealHandle), dwPTZCommand, dwStop));
    });
}

BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand,
                                                 DWORD dwStop, DWORD dwSpeed) {
    return ExportBool([&] { return ControlWithSpeed(lUserID, lChannel, dwPTZCommand, dwStop, dwSpeed); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop,
                                           DWORD dwSpeed) {
    return ByHandle(lRealHandle,
                    [&](LONG u, LONG c) { return ControlWithSpeed(u, c, dwPTZCommand, dwStop, dwSpeed); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed_EX(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop,
                                              DWORD dwSpeed) {
    return ExportBool([&] {
        if (!PtzControlArgumentsValid(dwPTZCommand, dwStop)) return Fail(DUZ_AZU_ERR_PARAMETER);
        return PtzOnLink(lRealHandle, kCmdPtzControlWithSpeed,
                         SpeedBody(PtzLinkChannel(lRealHandle), dwPTZCommand, dwStop, dwSpeed));
    });
}

BOOL ZENT_CALL DUZ_AZU_PTZPreset_Other(LONG lUserID, LONG lChannel, DWORD dwPTZPresetCmd,
                                       DWORD dwPresetIndex) {
    return ExportBool([&] { return Preset(lUserID, lChannel, dwPTZPresetCmd, dwPresetIndex); });
}

BOOL ZENT_CALL DUZ_AZU_PTZPreset(LONG lRealHandle, DWORD dwPTZPresetCmd, DWORD dwPresetIndex) {
    return ByHandle(lRealHandle, [&](LONG u, LONG c) { return Preset(u, c, dwPTZPresetCmd, dwPresetIndex); });
}

BOOL ZENT_CALL DUZ_AZU_PTZPreset_EX(LONG lRealHandle, DWORD dwPTZPresetCmd, DWORD dwPresetIndex) {
    return ExportBool([&] {
        if (dwPTZPresetCmd == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
        return PtzOnLink(lRealHandle, kCmdPtzControl,
                         PresetBody(PtzLinkChannel(lRealHandle), dwPTZPresetCmd, dwPresetIndex));
    });
}

BOOL ZENT_CALL DUZ_AZU_PTZCruise_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCruiseCmd,
                                       unsigned char byCruiseRoute, unsigned char byCruisePoint,
                                       unsigned short wInput) {
    return ExportBool(
        [&] { return Cruise(lUserID, lChannel, dwPTZCruiseCmd, byCruiseRoute, byCruisePoint, wInput); });
}

BOOL ZENT_CALL DUZ_AZU_PTZCruise(LONG lRealHandle, DWORD dwPTZCruiseCmd, unsigned char byCruiseRoute,
                                 unsigned char byCruisePoint, unsigned short wInput) {
    return ByHandle(lRealHandle, [&](LONG u, LONG c) {
        return Cruise(u, c, dwPTZCruiseCmd, byCruiseRoute, byCruisePoint, wInput);
    });
}

BOOL ZENT_CALL DUZ_AZU_PTZCruise_EX(LONG lRealHandle, DWORD dwPTZCruiseCmd, unsigned char byCruiseRoute,
                                    unsigned char byCruisePoint, unsigned short wInput) {
    return ExportBool([&] {
        if (dwPTZCruiseCmd == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
        std::int32_t user = -1, channel = -1;
        if (!PtzLookUp(lRealHandle, &user, &channel)) return false;
        const std::uint32_t version = GetUserCtrl()->GetDeviceVersion(user);
        return PtzOnLink(
            lRealHandle, kCmdPtzControl,
            PtzCruiseBody(channel, dwPTZCruiseCmd, byCruiseRoute, byCruisePoint, wInput, version));
    });
}

BOOL ZENT_CALL DUZ_AZU_PTZTrack_Other(LONG lUserID, LONG lChannel, DWORD dwPTZTrackCmd) {
    return ExportBool([&] { return Track(lUserID, lChannel, dwPTZTrackCmd); });
}

BOOL ZENT_CALL DUZ_AZU_PTZTrack(LONG lRealHandle, DWORD dwPTZTrackCmd) {
    return ByHandle(lRealHandle, [&](LONG u, LONG c) { return Track(u, c, dwPTZTrackCmd); });
}

BOOL ZENT_CALL DUZ_AZU_PTZTrack_EX(LONG lRealHandle, DWORD dwPTZTrackCmd) {
    return ExportBool([&] {
        if (dwPTZTrackCmd == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
        return PtzOnLink(lRealHandle, kCmdPtzControl, TrackBody(PtzLinkChannel(lRealHandle), dwPTZTrackCmd));
    });
}

BOOL ZENT_CALL DUZ_AZU_TransPTZ_Other(LONG lUserID, LONG lChannel, char* pPTZCodeBuf, DWORD dwBufSize) {
    return ExportBool([&] { return Transparent(lUserID, lChannel, pPTZCodeBuf, dwBufSize); });
}

BOOL ZENT_CALL DUZ_AZU_TransPTZ(LONG lRealHandle, char* pPTZCodeBuf, DWORD dwBufSize) {
    return ByHandle(lRealHandle, [&](LONG u, LONG c) { return Transparent(u, c, pPTZCodeBuf, dwBufSize); });
}

BOOL ZENT_CALL DUZ_AZU_TransPTZ_EX(LONG lRealHandle, char* pPTZCodeBuf, DWORD dwBufSize) {
    return ExportBool([&] {
        if (!pPTZCodeBuf) return Fail(DUZ_AZU_ERR_PARAMETER);
        return PtzTransparentOnLink(lRealHandle, reinterpret_cast<const std::uint8_t*>(pPTZCodeBuf),
                                    dwBufSize);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZCtrl_Other(LONG lUserID, LONG lChannel) {
    return ExportBool([&] { return ControlRight(lUserID, lChannel); });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZCtrl(LONG lRealHandle) {
    return ByHandle(lRealHandle, [&](LONG u, LONG c) { return ControlRight(u, c); });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZCruise(LONG lUserID, LONG lChannel, LONG lCruiseRoute, void* lpCruiseRet) {
    return ExportBool([&] {
        return lpCruiseRet ? PtzGetCruise(lUserID, lChannel, lCruiseRoute, lpCruiseRet)
                           : Fail(DUZ_AZU_ERR_PARAMETER);
    });
}

BOOL ZENT_CALL DUZ_AZU_PTZSelZoomIn_EX(LONG lUserID, LONG lChannel, DUZ_AZU_POINT_FRAME* pStruPointFrame) {
    return ExportBool([&] { return ZoomIn(lUserID, lChannel, pStruPointFrame); });
}

BOOL ZENT_CALL DUZ_AZU_PTZSelZoomIn(LONG lRealHandle, DUZ_AZU_POINT_FRAME* pStruPointFrame) {
    return ByHandle(lRealHandle, [&](LONG u, LONG c) { return ZoomIn(u, c, pStruPointFrame); });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZProtocol(LONG lUserID, DUZ_AZU_PTZCFG* pPtzcfg) {
    return ExportBool(
        [&] { return pPtzcfg ? PtzGetProtocols(lUserID, pPtzcfg) : Fail(DUZ_AZU_ERR_PARAMETER); });
}

}  // extern "C"
