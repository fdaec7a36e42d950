#include "PtzCommands.h"

#include "PtzBodies.h"
#include "PtzRoads.h"

#include <GlobalCtrl.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

// The by-user form for the live view's user and channel.
template <typename Op>
bool OfView(std::int32_t realHandle, Op&& op) {
    std::int32_t user = -1, channel = -1;
    return PtzLookUp(realHandle, &user, &channel) && op(user, channel);
}

const std::uint8_t* AsBytes(const char* bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes);  // NOLINT
}

}  // namespace

bool PtzControl(std::int32_t userId, std::int32_t channel, DWORD command, DWORD stop) {
    if (!PtzControlArgumentsValid(command, stop)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(userId, kCmdPtzControl, PtzControlBody(channel, command, stop));
}
bool PtzControlOfView(std::int32_t realHandle, DWORD command, DWORD stop) {
    return OfView(realHandle,
                  [&](std::int32_t u, std::int32_t c) { return PtzControl(u, c, command, stop); });
}
bool PtzControlOnLink(std::int32_t realHandle, DWORD command, DWORD stop) {
    if (!PtzControlArgumentsValid(command, stop)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOnLink(realHandle, kCmdPtzControl, PtzControlBody(PtzLinkChannel(realHandle), command, stop));
}

bool PtzControlWithSpeed(std::int32_t userId, std::int32_t channel, DWORD command, DWORD stop, DWORD speed) {
    if (!PtzControlArgumentsValid(command, stop)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(userId, kCmdPtzControlWithSpeed, PtzSpeedBody(channel, command, stop, speed));
}
bool PtzControlWithSpeedOfView(std::int32_t realHandle, DWORD command, DWORD stop, DWORD speed) {
    return OfView(realHandle, [&](std::int32_t u, std::int32_t c) {
        return PtzControlWithSpeed(u, c, command, stop, speed);
    });
}
bool PtzControlWithSpeedOnLink(std::int32_t realHandle, DWORD command, DWORD stop, DWORD speed) {
    if (!PtzControlArgumentsValid(command, stop)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOnLink(realHandle, kCmdPtzControlWithSpeed,
                     PtzSpeedBody(PtzLinkChannel(realHandle), command, stop, speed));
}

bool PtzPreset(std::int32_t userId, std::int32_t channel, DWORD command, DWORD preset) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(userId, kCmdPtzControl, PtzPresetBody(channel, command, preset));
}
bool PtzPresetOfView(std::int32_t realHandle, DWORD command, DWORD preset) {
    return OfView(realHandle,
                  [&](std::int32_t u, std::int32_t c) { return PtzPreset(u, c, command, preset); });
}
bool PtzPresetOnLink(std::int32_t realHandle, DWORD command, DWORD preset) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOnLink(realHandle, kCmdPtzControl, PtzPresetBody(PtzLinkChannel(realHandle), command, preset));
}

bool PtzCruise(std::int32_t userId, std::int32_t channel, DWORD command, std::uint8_t route,
               std::uint8_t point, std::uint16_t value) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t version = GetUserCtrl()->GetDeviceVersion(userId);
    return PtzOneShot(userId, kCmdPtzControl, PtzCruiseBody(channel, command, route, point, value, version));
}
bool PtzCruiseOfView(std::int32_t realHandle, DWORD command, std::uint8_t route, std::uint8_t point,
                     std::uint16_t value) {
    return OfView(realHandle, [&](std::int32_t u, std::int32_t c) {
        return PtzCruise(u, c, command, route, point, value);
    });
}
bool PtzCruiseOnLink(std::int32_t realHandle, DWORD command, std::uint8_t route, std::uint8_t point,
                     std::uint16_t value) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::int32_t user = -1, channel = -1;
    if (!PtzLookUp(realHandle, &user, &channel)) return false;
    const std::uint32_t version = GetUserCtrl()->GetDeviceVersion(user);
    return PtzOnLink(realHandle, kCmdPtzControl,
                     PtzCruiseBody(channel, command, route, point, value, version));
}

bool PtzTrack(std::int32_t userId, std::int32_t channel, DWORD command) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOneShot(userId, kCmdPtzControl, PtzCommandBody(channel, command));
}
bool PtzTrackOfView(std::int32_t realHandle, DWORD command) {
    return OfView(realHandle, [&](std::int32_t u, std::int32_t c) { return PtzTrack(u, c, command); });
}
bool PtzTrackOnLink(std::int32_t realHandle, DWORD command) {
    if (command == kPtzNoCommand) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzOnLink(realHandle, kCmdPtzControl, PtzCommandBody(PtzLinkChannel(realHandle), command));
}

bool PtzTransparent(std::int32_t userId, std::int32_t channel, const char* bytes, DWORD length) {
    if (!bytes) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzSendTransparent(userId, channel, AsBytes(bytes), length);
}
bool PtzTransparentOfView(std::int32_t realHandle, const char* bytes, DWORD length) {
    return OfView(realHandle,
                  [&](std::int32_t u, std::int32_t c) { return PtzTransparent(u, c, bytes, length); });
}
bool PtzTransparentOnLink(std::int32_t realHandle, const char* bytes, DWORD length) {
    if (!bytes) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzSendTransparentOnLink(realHandle, AsBytes(bytes), length);
}

bool PtzControlRight(std::int32_t userId, std::int32_t channel) {
    COneShotRequest body;
    body.Word(static_cast<std::uint32_t>(channel));
    return PtzOneShot(userId, kCmdPtzControlRight, body);
}
bool PtzControlRightOfView(std::int32_t realHandle) {
    return OfView(realHandle, [](std::int32_t u, std::int32_t c) { return PtzControlRight(u, c); });
}

bool PtzZoomIn(std::int32_t userId, std::int32_t channel, const DUZ_AZU_POINT_FRAME* frame) {
    if (!frame) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::int32_t words[kZoomWords] = {frame->xTop, frame->yTop, frame->xBottom, frame->yBottom,
                                            frame->lWord5};
    return PtzOneShot(userId, kCmdPtzSelZoomIn, PtzZoomBody(channel, words));
}
bool PtzZoomInOfView(std::int32_t realHandle, const DUZ_AZU_POINT_FRAME* frame) {
    return OfView(realHandle, [&](std::int32_t u, std::int32_t c) { return PtzZoomIn(u, c, frame); });
}

bool PtzCruiseRoute(std::int32_t userId, std::int32_t channel, std::int32_t route, void* reply) {
    if (!reply) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzGetCruise(userId, channel, route, reply);
}

bool PtzProtocolList(std::int32_t userId, DUZ_AZU_PTZCFG* list) {
    if (!list) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PtzGetProtocols(userId, list);
}
