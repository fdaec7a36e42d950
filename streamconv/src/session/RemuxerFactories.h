// Choice of the two halves of a session by container type.
#pragma once

#include "session/RemuxerDemuxer.h"
#include "session/RemuxerMuxer.h"

#include <cstdint>
#include <memory>

namespace streamconv {

// Null with code set (kErrUnsupported, kErrNoMemory) when no half can be made.
using MuxerFactory = std::unique_ptr<RemuxerMuxer> (*)(std::uint32_t target, std::uint32_t& code);

std::unique_ptr<RemuxerDemuxer> CreateDemuxer(std::uint32_t sourceType, std::uint32_t videoCodec,
                                              std::uint32_t& code);
// The library's multiplexers by target type (2 and 8 program stream, 3 and 9 transport stream,
// 4 RTP, 6 ASF, 7 AVI); a target without a multiplexer is unsupported.
std::unique_ptr<RemuxerMuxer> CreateMuxer(std::uint32_t target, std::uint32_t& code);

}  // namespace streamconv
