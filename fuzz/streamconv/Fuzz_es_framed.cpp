/*
 * Drives a new framed elementary-stream demultiplexer per input, one InputData call per record.
 */
#include "FuzzSink.h"
#include "demux_es/FramedEsDemuxer.h"

// Records behind a two-byte prefix: data type, then length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    streamconv::FramedEsDemuxer demuxer;
    FuzzSink sink;
    if (demuxer.Init() != 0) return 0;
    streamconv::MediaHeaderBytes header{};
    header[0] = 'I';
    header[1] = 'M';
    header[2] = 'R';
    header[3] = 'Q';
    header[10] = 0x00, header[11] = 0x01;
    demuxer.SetHeader(header, REMUXER_CONTAINER_PS);
    demuxer.SetSink(&sink);
    demuxer.SetState(0);
    // Needing two bytes here keeps size - at - 2 from wrapping.
    for (std::size_t at = 0; at + 2 <= size;) {
        std::uint32_t type = data[at] % 7;
        // The length byte counts pairs: 10 announces 20 bytes, cut to what is left.
        std::size_t n = std::min<std::size_t>(data[at + 1] * 2u, size - at - 2);
        demuxer.InputData(type, {data + at + 2, n});
        at += 2 + n;
    }
    demuxer.Stop();
    return 0;
}
