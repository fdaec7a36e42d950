// The frames a device sends on a playback link: [u32 length of the frame][u32 status][payload],
// big-endian, and the payloads of the statuses that carry one.
#pragma once

#include "VodStartRequest.h"

#include <zrt/ZrtBytes.h>

#include <cstdint>

// The largest frame taken; a longer one is dropped.
constexpr std::uint32_t kMaxVodFrame = 8 * 1024 * 1024;

struct VodFrame {
    std::uint32_t status = 0;
    zrt::ByteSpan payload;
};

// False for a piece shorter than the frame head, longer than kMaxVodFrame, or whose length word
// differs from what arrived.
bool ReadVodFrame(zrt::ByteSpan piece, VodFrame& out);

struct VodHeaderFrame {
    std::uint32_t totalTime = 0;
    std::uint32_t totalFrames = 0;
    zrt::ByteSpan header;  // at most kMaxMediaHeader bytes, inside the payload
};

// Status 19. False when the header does not fit the payload or the media header.
bool ReadVodHeaderFrame(zrt::ByteSpan payload, VodHeaderFrame& out);
// Statuses 92 and 93: one word, or two (low, high). False when the payload is too short.
bool ReadVodWords(zrt::ByteSpan payload, std::uint32_t& low, std::uint32_t* high);
