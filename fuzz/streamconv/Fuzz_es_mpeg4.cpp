/*
 * Feeds the MPEG-4 visual elementary-stream demultiplexer through FeedDemuxer, with system 0.
 */
#include "FuzzSink.h"
#include "demux_es/Mpeg4VisualEsDemuxer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedDemuxer<streamconv::Mpeg4VisualEsDemuxer>(data, size, streamconv::kVideoMpeg4Visual, 0);
    return 0;
}
