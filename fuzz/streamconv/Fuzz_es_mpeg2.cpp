/*
 * Feeds the MPEG-2 video elementary-stream demultiplexer through FeedDemuxer, with system 0.
 */
#include "FuzzSink.h"
#include "demux_es/Mpeg2VideoEsDemuxer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedDemuxer<streamconv::Mpeg2VideoEsDemuxer>(data, size, streamconv::kVideoMpeg2, 0);
    return 0;
}
