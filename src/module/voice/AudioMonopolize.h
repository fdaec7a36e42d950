// The PC's audio input serves one owner at a time: a talk under its session index, the audio
// broadcast under kBroadcastAudioOwner. A second taker is refused with 69.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kBroadcastAudioOwner = 512;

// 0, or -1 with 69 while anyone (the asker included) holds the input.
int EnterAudioIn(std::int32_t owner);
// 0, or -1 with 12 (the input is free) or 69 (another owner holds it).
int LeaveAudioIn(std::int32_t owner);
