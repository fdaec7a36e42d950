// One-shot device commands of live view: key frames, the video effect, the zero channel and the
// RTSP port query. Each goes over a link of its own to the user's device.
#pragma once

#include <DeviceExchange.h>
#include <zrt/ZrtBytes.h>

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

// The four values of a device's video effect (1..10), in argument order.
struct VideoEffect {
    DWORD values[4] = {};
};

// 0, or -1 with the last error (47 for an unknown user, else the device's or the link's).
int PreviewDeviceCommand(std::int32_t userId, std::uint32_t command, zrt::ByteSpan body, DeviceReply& reply);
// A command whose body is the channel (4 bytes, big-endian).
int SendKeyFrameCommand(std::int32_t userId, std::uint32_t command, std::int32_t channel);

constexpr std::uint32_t kCmdGetVideoEffect = 0x30007;
constexpr std::uint32_t kCmdSetVideoEffect = 0x30008;
// The device's byte for a value 1..10 (0 gives 0, above 10 gives 255), and back.
std::uint8_t VideoEffectByte(DWORD value);
DWORD VideoEffectValue(std::uint8_t byte);
// A reply of other than four bytes is error 6.
int GetDeviceVideoEffect(std::int32_t userId, std::int32_t channel, VideoEffect& out);
int SetDeviceVideoEffect(std::int32_t userId, std::int32_t channel, const VideoEffect& in);
