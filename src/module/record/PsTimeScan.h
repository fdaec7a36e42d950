// Reads the absolute time and the first video time stamp out of a piece of MPEG program stream:
// the first pack header, the time descriptor (tag 0x40) of the stream map after it and the first
// video packet after the map.
#pragma once

#include "KeyFrameIndex.h"

#include <cstdint>
#include <span>

inline constexpr std::size_t kPsTimeScanLeast = 100;

struct PsTimeInfo {
    std::uint32_t timeStampMs = 0;  // left as set when the video packet has no time stamp
    std::uint32_t packValue = 0;    // the pack header's six stuffing bytes' last four, else as set
    std::uint32_t videoStream = 0;  // low four bits of the video stream id
    KeyFrameDateTime time;
};

// False for fewer than 100 bytes or a piece without pack, map time descriptor and video packet.
bool GetPsStreamTimeInfo(std::span<const std::uint8_t> data, PsTimeInfo& out);
