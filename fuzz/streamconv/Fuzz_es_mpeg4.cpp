#include "FuzzSink.h"
#include "demux_es/Mpeg4EsDemuxer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedDemuxer<streamconv::Mpeg4EsDemuxer>(data, size, streamconv::kVideoMpeg4, 0);
    return 0;
}
