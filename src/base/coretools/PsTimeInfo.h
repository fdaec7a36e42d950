// The absolute time and the first time stamp of a piece of program stream as the devices make
// it: the pack header, the stream map's absolute-time descriptor and the first video packet.
#pragma once

#include <cstdint>
#include <span>

struct PsTimeInfo {
    std::uint32_t timeStampMs;  // first video time stamp / 90; unchanged when it has none
    std::uint32_t packValue;    // bytes 16-19 of a 20-byte pack header; else unchanged
    std::uint32_t videoStream;  // low 4 bits of the video stream id
    std::uint32_t year;
    std::uint32_t month;
    std::uint32_t day;
    std::uint32_t hour;
    std::uint32_t minute;
    std::uint32_t second;
    std::uint32_t millisecond;
};
static_assert(sizeof(PsTimeInfo) == 40);

// The smallest piece worth scanning.
constexpr std::uint32_t kPsTimeScanMin = 100;

// False for null arguments, fewer than 100 bytes, or a piece without a whole pack header,
// stream map with a time descriptor and video packet header. Fields found before a failure
// stay written.
bool GetPsStreamTimeInfo(const std::uint8_t* data, std::uint32_t length, PsTimeInfo* out);
// The scan itself, on any length.
bool ParsePsTimeInfo(std::span<const std::uint8_t> data, PsTimeInfo& out);
