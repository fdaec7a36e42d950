// Walks a buffer the way the interleaved receive thread does: every chunk must lie inside it.
#include "InterleavedScan.h"
#include "RtpClient.h"
#include "RtspLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {
void Quiet(int, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rtsp::SetRtspLogFunction(Quiet);
    std::span<const std::uint8_t> all(data, size);
    rtsp::CRtspResponseParser parser;
    std::size_t pos = 0;
    while (pos < size) {
        rtsp::InterleavedChunk chunk = rtsp::NextInterleavedChunk(all.subspan(pos), parser);
        // Nothing follows the buffer, so a chunk that needs more bytes ends the walk just as junk
        // does.
        if (chunk.kind == rtsp::ChunkKind::kNeedMore || chunk.kind == rtsp::ChunkKind::kJunk) break;
        // A zero length would keep pos in place forever, and a length beyond the remainder would
        // carry pos past size.
        if (chunk.length == 0 || chunk.length > size - pos) std::abort();
        // An interleaved frame has a four-byte head before its payload: 100 payload bytes must
        // make a chunk of 104.
        if (chunk.kind == rtsp::ChunkKind::kMediaFrame && chunk.payloadLength + 4 != chunk.length)
            std::abort();
        pos += chunk.length;
    }
    for (int medium = 0; medium < 2; ++medium) {
        std::size_t offset = 0, length = 0;
        std::size_t used = rtsp::CRtpClient::NextTcpFrame(all, medium, offset, length);
        // kDiscardAll is a marker rather than a byte count, so it is exempt from the bound.
        if (used != rtsp::CRtpClient::kDiscardAll && used > size) std::abort();
    }
    return 0;
}
