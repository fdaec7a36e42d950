// Splits what the RTSP connection delivers on the interleaved transports into media frames
// ("$", channel, 16-bit length, payload) and RTSP replies.
#pragma once

#include "RtspResponseParser.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace rtsp {

enum class ChunkKind {
    kNeedMore,    // the start of a frame or reply; more bytes must come
    kMediaFrame,  // a frame on a media channel: payload at 4, payloadLength bytes
    kOtherFrame,  // a frame on another channel (RTCP): skipped whole
    kReply,       // a complete reply of length bytes
    kJunk,        // neither: the buffer cannot be read on
};

struct InterleavedChunk {
    ChunkKind kind = ChunkKind::kNeedMore;
    std::size_t length = 0;  // bytes the chunk takes from the start of the data
    int medium = 0;          // for media frames: 0 video (channel 0), 1 audio (channels 2 and 4)
    std::size_t payloadLength = 0;
};

constexpr std::size_t kInterleavedHeader = 4;
constexpr std::size_t kInterleavedBuffer = 256000;
// The longest incomplete reply kept while waiting for its end.
constexpr std::size_t kMaxPendingReply = 3072;

InterleavedChunk NextInterleavedChunk(std::span<const std::uint8_t> data, CRtspResponseParser& parser);

}  // namespace rtsp
