// The alarm-host commands: one request with two values, on the one-shot road.
#pragma once

#include <cstdint>

constexpr std::uint32_t kCmdAlarmHostSetup = 0x1111D2;
constexpr std::uint32_t kCmdAlarmHostClose = 0x1111D3;

// 0, or -1 with the last error (the device's refusal, or the link's).
int AlarmHostCommand(std::int32_t userId, std::uint32_t command, std::uint32_t value1, std::uint32_t value2);
// Control types 1..4; another gives 17 before any traffic.
int AlarmHostAssistantControl(std::int32_t userId, std::uint32_t controlType, std::uint32_t value1,
                              std::uint32_t value2);
