// The maker's private descriptors as the multiplexers write them. Each writer fills a fixed
// array; the reader side lives with the demultiplexers.
#pragma once

#include "session/RemuxerFrameInfo.h"

#include <array>
#include <cstdint>

namespace streamconv {

using TimeDescriptorBytes = std::array<std::uint8_t, 16>;
using IdentityDescriptorBytes = std::array<std::uint8_t, 20>;
using VideoDescriptorBytes = std::array<std::uint8_t, 16>;
using AudioDescriptorBytes = std::array<std::uint8_t, 12>;
using DisplayDescriptorBytes = std::array<std::uint8_t, 12>;

struct TimeDescriptorValues {
    std::uint32_t mark = 0;
    std::uint32_t version = 0;
    std::uint32_t byte12 = 0;
    std::uint32_t lowBits = 0;  // byte 11 bits 2..0
};
// Date-time from the frame description's date words.
TimeDescriptorBytes WriteTimeDescriptor(const TimeDescriptorValues& values, const RemuxerFrameInfo& dateOf);

IdentityDescriptorBytes WriteIdentityDescriptor(std::uint32_t mark);

struct VideoDescriptorValues {
    std::uint32_t fixed = 0;  // bytes 2..5
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t interlace = 0;
    std::uint32_t groupKind = 0;  // byte 10 bits 6..5
    std::uint32_t flag4 = 0;
    std::uint32_t flag3 = 0;
    std::uint32_t bits11 = 0;  // byte 11 bits 1..0
    std::uint32_t intervalTicks = 0;
    bool capInterval = false;         // ticks of kIntervalCap or more are written as all ones
    std::uint32_t marker = 0;         // byte 15 bit 0
    std::uint32_t byte10Low = 0x02;   // byte 10 bits 2..0
    std::uint32_t byte11High = 0x1C;  // byte 11 bits 7..2
};
constexpr std::uint32_t kIntervalCap = 1440001;
// Fixed bytes 2..5 of the descriptor as the program stream and RTP write them.
constexpr std::uint32_t kVideoDescriptorFixedPs = 0x0000A021;
// The picture words of a frame (size, interlace, group kind, flags and interval) with the
// program-stream fixed bytes; callers change what their form writes differently.
VideoDescriptorValues VideoDescriptorFromFrame(const RemuxerFrameInfo& info);
VideoDescriptorBytes WriteVideoDescriptor(const VideoDescriptorValues& values);

// channels is the count less one, as the descriptor's bit holds it.
AudioDescriptorBytes WriteAudioDescriptor(std::uint32_t channelsLessOne, std::uint32_t sampleRate,
                                          std::uint32_t bitRate, std::uint32_t codec = 0);

DisplayDescriptorBytes WriteDisplayDescriptor(const RemuxerFrameInfo& info);

}  // namespace streamconv
