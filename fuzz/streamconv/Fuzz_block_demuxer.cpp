/*
 * Feeds the block-stream demultiplexer through FeedDemuxer, as H.264 with system 1.
 */
#include "FuzzSink.h"
#include "demux_block/BlockStreamDemuxer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedDemuxer<streamconv::BlockStreamDemuxer>(data, size, streamconv::kVideoH264, 1);
    return 0;
}
