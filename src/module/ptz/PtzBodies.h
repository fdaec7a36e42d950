// The bodies of the PTZ commands, field by field in network order, built by the one request
// builder of the one-shot commands.
#pragma once

#include <OneShot.h>

#include <cstdint>

constexpr std::uint32_t kCmdPtzControl = 0x30200;
constexpr std::uint32_t kCmdPtzControlRight = 0x30201;
constexpr std::uint32_t kCmdPtzControlWithSpeed = 0x30203;
constexpr std::uint32_t kCmdPtzCruiseQuery = 0x30210;
constexpr std::uint32_t kCmdPtzSelZoomIn = 0x30290;
constexpr std::uint32_t kCmdPtzTransparent = 0x30601;
constexpr std::uint32_t kCmdPtzProtocols = 0x111080;

// A command word that no operation takes.
constexpr std::uint32_t kPtzNoCommand = 0xFFFFFFFFu;
// The cruise command whose value old devices count from 0 too.
constexpr std::uint32_t kCruiseCommandWithValue = 30;
constexpr std::uint32_t kZoomWords = 5;

// The control command word: the command, or its complement to stop.
std::uint32_t PtzCommandWord(std::uint32_t command, std::uint32_t stop);
// True when the stop flag is 0 or 1 and the command is one.
bool PtzControlArgumentsValid(std::uint32_t command, std::uint32_t stop);

// The channel, then the command word (its complement to stop).
COneShotRequest PtzControlBody(std::int32_t channel, std::uint32_t command, std::uint32_t stop);
// The control body, then the speed.
COneShotRequest PtzSpeedBody(std::int32_t channel, std::uint32_t command, std::uint32_t stop,
                             std::uint32_t speed);
// The channel, the command and one more word (a preset index, or none for a track command).
COneShotRequest PtzCommandBody(std::int32_t channel, std::uint32_t command);
COneShotRequest PtzPresetBody(std::int32_t channel, std::uint32_t command, std::uint32_t preset);
COneShotRequest PtzCruiseBody(std::int32_t channel, std::uint32_t command, std::uint8_t route,
                              std::uint8_t point, std::uint16_t value, std::uint32_t deviceVersion);
COneShotRequest PtzZoomBody(std::int32_t channel, const std::int32_t (&words)[kZoomWords]);
// The constant 2, the channel, then the caller's bytes; false when it cannot be made (the length
// does not fit a body, or no memory), with the last error set.
bool PtzTransparentBody(std::int32_t channel, const std::uint8_t* bytes, std::uint32_t length,
                        COneShotRequest& body);
