/*
 * Feeds the H.264 elementary-stream demultiplexer through FeedDemuxer, with system 0.
 */
#include "FuzzSink.h"
#include "demux_es/H264EsDemuxer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedDemuxer<streamconv::H264EsDemuxer>(data, size, streamconv::kVideoH264, 0);
    return 0;
}
