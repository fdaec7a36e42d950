/*
 * Feeds the transport-stream demultiplexer through FeedDemuxer, as H.264 with system 3.
 */
#include "FuzzSink.h"
#include "demux_ts/TsDemuxer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedDemuxer<streamconv::TsDemuxer>(data, size, streamconv::kVideoH264, 3);
    return 0;
}
