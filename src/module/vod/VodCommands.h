// The commands a playback sends on its stream's connection, and the constants of the channel
// table and the direction that the command thread and the controls share.
#pragma once

#include <cstdint>

// Control commands, sent on the stream's connection without waiting for a reply.
constexpr std::uint32_t kCmdVodStartOffset = 0x30103;
constexpr std::uint32_t kCmdVodStart64 = 0x511100;
constexpr std::uint32_t kCmdVodStartMultiOffset = 0x511101;
constexpr std::uint32_t kCmdVodStartByTime = 0x3010A;
constexpr std::uint32_t kCmdVodStop = 0x30104;
constexpr std::uint32_t kCmdVodPause = 0x30107;
constexpr std::uint32_t kCmdVodResume = 0x30108;
constexpr std::uint32_t kCmdVodSpeed = 0x3010D;
constexpr std::uint32_t kCmdVodSetPos = 0x30105;
constexpr std::uint32_t kCmdVodHeartbeat = 0x30109;
constexpr std::uint32_t kCmdVodSetTime = 0x30120;
constexpr std::uint32_t kCmdVodPlayParam = 0x30122;
constexpr std::uint32_t kCmdVodForwards = 0x30125;
constexpr std::uint32_t kCmdVodBackwards = 0x30126;
constexpr std::uint32_t kCmdVodConvert = 0x30127;
constexpr std::uint32_t kCmdVodInsertLabel = 0x111156;
constexpr std::uint32_t kCmdLabelIdentify = 0x111154;

constexpr std::uint32_t kDirectionForward = 1;
constexpr std::uint32_t kDirectionReverse = 2;
constexpr std::uint32_t kChannels = 16;
constexpr std::uint32_t kChannelEntry = 48;
