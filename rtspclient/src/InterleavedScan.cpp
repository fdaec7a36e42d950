#include "InterleavedScan.h"

#include <cstring>
#include <string_view>

namespace rtsp {

InterleavedChunk NextInterleavedChunk(std::span<const std::uint8_t> data, CRtspResponseParser& parser) {
    InterleavedChunk chunk;
    if (data.size() < kInterleavedHeader) return chunk;
    if (data[0] == '$') {
        const std::size_t length = static_cast<std::size_t>(data[2]) << 8 | data[3];
        if (length == 0 || length * 4 >= kInterleavedBuffer) {
            chunk.kind = ChunkKind::kJunk;
            return chunk;
        }
        if (data.size() - kInterleavedHeader < length) return chunk;
        const std::uint8_t channel = data[1];
        const bool media = channel == 0 || channel == 2 || channel == 4;
        chunk.kind = media ? ChunkKind::kMediaFrame : ChunkKind::kOtherFrame;
        chunk.length = kInterleavedHeader + length;
        chunk.medium = channel == 0 ? 0 : 1;
        chunk.payloadLength = length;
        return chunk;
    }
    if (std::memcmp(data.data(), "RTSP", 4) != 0) {
        chunk.kind = ChunkKind::kJunk;
        return chunk;
    }
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    if (!parser.Parse(text)) {
        if (data.size() > kMaxPendingReply) chunk.kind = ChunkKind::kJunk;
        return chunk;
    }
    const long total = parser.TotalLength();
    if (total <= 0 || static_cast<std::size_t>(total) > data.size()) {
        chunk.kind = ChunkKind::kJunk;
        return chunk;
    }
    chunk.kind = ChunkKind::kReply;
    chunk.length = static_cast<std::size_t>(total);
    return chunk;
}

}  // namespace rtsp
