// One-shot device commands of live view: key frames, the video effect, the zero channel and the
// RTSP port query. Each goes over a link of its own to the user's device.
#pragma once

#include "PreviewUserFacts.h"

#include <DeviceExchange.h>
#include <UserView.h>
#include <zrt/ZrtBytes.h>

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

// The four values of a device's video effect (1..10), in argument order.
struct VideoEffect {
    DWORD values[4] = {};
};

// One command to the device of a user whose facts the caller holds; 0, or -1 with the last error
// (the device's or the link's).
int PreviewDeviceCommand(std::int32_t userId, const PreviewDeviceFacts& facts, std::uint32_t command,
                         zrt::ByteSpan body, DeviceReply& reply);
// A command whose body is the channel (4 bytes, big-endian).
int SendKeyFrameCommand(const UserView& user, std::uint32_t command, std::int32_t channel);

constexpr std::uint32_t kCmdZeroMakeKeyFrame = 0x1110CA;
constexpr std::uint32_t kCmdZeroTurnOver = 0x1110C6;
// Turns the zero channel over: its number and the word, both big-endian.
int ZeroTurnOver(const UserView& user, std::int32_t zeroChannel, DWORD word);

constexpr std::uint32_t kCmdGetVideoEffect = 0x30007;
constexpr std::uint32_t kCmdSetVideoEffect = 0x30008;
// The device's byte for a value 1..10 (0 gives 0, above 10 gives 255), and back.
std::uint8_t VideoEffectByte(DWORD value);
DWORD VideoEffectValue(std::uint8_t byte);
// A reply of other than four bytes is error 6.
int GetDeviceVideoEffect(const UserView& user, std::int32_t channel, VideoEffect& out);
int SetDeviceVideoEffect(const UserView& user, std::int32_t channel, const VideoEffect& in);
