#include "PtzBodies.h"

#include <GlobalCtrl.h>
#include <UserRecord.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <new>
#include <span>

namespace {
constexpr std::uint32_t kTransparentMark = 2;
constexpr std::uint32_t kTransparentHead = 8;
}  // namespace

std::uint32_t PtzCommandWord(std::uint32_t command, std::uint32_t stop) {
    return stop ? ~command : command;
}

bool PtzControlArgumentsValid(std::uint32_t command, std::uint32_t stop) {
    return command != kPtzNoCommand && (stop == 0 || stop == 1);
}

COneShotRequest PtzControlBody(std::int32_t channel, std::uint32_t command, std::uint32_t stop) {
    return PtzCommandBody(channel, PtzCommandWord(command, stop));
}

COneShotRequest PtzSpeedBody(std::int32_t channel, std::uint32_t command, std::uint32_t stop,
                             std::uint32_t speed) {
    COneShotRequest body = PtzControlBody(channel, command, stop);
    body.Word(speed);
    return body;
}

COneShotRequest PtzCommandBody(std::int32_t channel, std::uint32_t command) {
    COneShotRequest body;
    body.Word(static_cast<std::uint32_t>(channel)).Word(command);
    return body;
}

COneShotRequest PtzPresetBody(std::int32_t channel, std::uint32_t command, std::uint32_t preset) {
    COneShotRequest body = PtzCommandBody(channel, command);
    body.Word(preset);
    return body;
}

COneShotRequest PtzCruiseBody(std::int32_t channel, std::uint32_t command, std::uint8_t route,
                              std::uint8_t point, std::uint16_t value, std::uint32_t deviceVersion) {
    // Old devices count routes and points from 0; byte arithmetic wraps 0 to 255.
    if (deviceVersion < kVersionNewLogin) {
        --route;
        --point;
        if (command == kCruiseCommandWithValue) --value;
    }
    COneShotRequest body = PtzCommandBody(channel, command);
    body.Byte(route).Byte(point).Half(value);
    return body;
}

COneShotRequest PtzZoomBody(std::int32_t channel, const std::int32_t (&words)[kZoomWords]) {
    COneShotRequest body;
    body.Word(static_cast<std::uint32_t>(channel));
    for (std::int32_t w : words) body.Word(static_cast<std::uint32_t>(w));
    return body;
}

bool PtzTransparentBody(std::int32_t channel, const std::uint8_t* bytes, std::uint32_t length,
                        COneShotRequest& body) {
    const std::uint64_t total = std::uint64_t{length} + kTransparentHead;
    if (total > 0xFFFFFFFFu) return Fail(DUZ_AZU_ERR_PARAMETER);
    try {
        body.Word(kTransparentMark).Word(static_cast<std::uint32_t>(channel));
        if (length) body.Raw(std::span<const std::uint8_t>(bytes, length));
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    return true;
}
