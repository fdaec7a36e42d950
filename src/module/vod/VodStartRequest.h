// The start request a session sends with its start command, and the reply it reads back.
#pragma once

#include "VodStartParam.h"

#include <zrt/ZrtBytes.h>

#include <array>
#include <cstdint>

constexpr std::uint32_t kVodRequestBufferSize = 1024;
constexpr std::uint32_t kVodRequestDefaultLength = 512;
constexpr std::uint32_t kMaxMediaHeader = 100;

using VodRequest = std::array<std::uint8_t, kVodRequestBufferSize>;

// Fills the zeroed request and returns its length.
std::uint32_t BuildVodStartRequest(const VODStartParam& block, VodRequest& out);

struct VodStartReply {
    std::uint32_t totalLen = 0;      // by name: file length; by time: low word
    std::uint32_t totalLenHigh = 0;  // by time: high word (31 bits)
    std::uint32_t totalTime = 0;
    std::uint32_t totalFrames = 0;
    std::uint32_t headerLen = 0;
    std::array<std::uint8_t, kMaxMediaHeader> header{};
};

// False when the reply is too short or its header does not fit (the start then fails with 6).
bool ParseVodStartReply(std::uint32_t startType, zrt::ByteSpan reply, VodStartReply& out);
