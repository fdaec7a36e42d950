// The maker's private descriptors (tags 0x40-0x45) as the program-stream, transport-stream and
// RTP readers read them. Fields are big-endian; positions count from the tag byte.
#pragma once

#include "session/RemuxerFrameInfo.h"

#include <streamconv/Remuxer.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace streamconv {

constexpr std::uint8_t kTagTime = 0x40;
constexpr std::uint8_t kTagIdentity = 0x41;
constexpr std::uint8_t kTagVideo = 0x42;
constexpr std::uint8_t kTagAudio = 0x43;
constexpr std::uint8_t kTagDisplay = 0x44;
constexpr std::uint8_t kTagAudioType = 0x45;

struct TimeDescriptor {
    std::uint32_t version = 0;
    std::uint32_t mark = 0;
    std::uint32_t byte12 = 0;
    RemuxerDateTime dateTime{};
};

struct VideoDescriptor {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t interlace = 0;
    std::uint32_t bits65 = 0;         // byte 10 bits 6..5
    std::uint32_t flag4 = 0;          // byte 10 bit 4
    std::uint32_t flag3 = 0;          // byte 10 bit 3
    std::uint32_t bits11 = 0;         // byte 11 bits 1..0
    std::uint32_t intervalTicks = 0;  // 90 kHz
};

struct AudioDescriptor {
    std::uint32_t codec = 0;
    std::uint32_t channels = 0;  // channel bit + 1
    std::uint32_t sampleRate = 0;
    std::uint32_t bitRate = 0;
};

struct DisplayDescriptor {
    std::uint32_t word = 0;
    std::uint32_t value = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// What one reader has gathered.
struct DescriptorState {
    bool timeSeen = false;
    bool identitySeen = false;
    bool videoSeen = false;
    bool audioSeen = false;
    bool displaySeen = false;
    bool markSeen = false;  // a time or identity descriptor carried the mark "QR"
    TimeDescriptor time;
    std::uint8_t identity[16] = {};
    VideoDescriptor video;
    AudioDescriptor audio;
    DisplayDescriptor display;
    std::uint32_t audioStreamType = 0;
};

// How a reader treats marks, short descriptors and foreign tags.
struct DescriptorRules {
    bool requireMark = false;       // transport stream: ignore other marks; tags 0x42-0x44 only after "QR"
    bool minimumSizes = false;      // program stream: a known tag below its size ends the list
    bool readAudioType = false;     // RTP: tag 0x45
    bool stopAtForeignTag = false;  // RTP private payload: the first tag outside 0x40-0x45 ends the list
};

struct DescriptorListResult {
    bool ok = true;                // false when a descriptor runs past the end
    std::size_t foreignTagAt = 0;  // with stopAtForeignTag: offset of the foreign tag, else size
};

DescriptorListResult ReadDescriptorList(std::span<const std::uint8_t> list, const DescriptorRules& rules,
                                        DescriptorState& state);

// Reads a time descriptor's date-time from its bytes 6..11.
RemuxerDateTime ReadTimeDescriptorDate(std::span<const std::uint8_t> descriptor);

}  // namespace streamconv
