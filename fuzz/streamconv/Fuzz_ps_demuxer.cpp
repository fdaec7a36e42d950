/*
 * Feeds the program-stream demultiplexer through FeedDemuxer, as H.264 with system 2.
 */
#include "FuzzSink.h"
#include "demux_ps/PsDemuxer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedDemuxer<streamconv::PsDemuxer>(data, size, streamconv::kVideoH264, 2);
    return 0;
}
