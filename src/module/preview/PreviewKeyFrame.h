// Key-frame requests of live view: a one-shot command with the channel as body.
#pragma once

#include <cstdint>

// 0, or -1 with the last error (47 for an unknown user, else the device's or the link's).
int SendKeyFrameCommand(std::int32_t userId, std::uint32_t command, std::int32_t channel);
