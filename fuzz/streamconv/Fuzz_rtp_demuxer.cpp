/*
 * Drives a new RTP demultiplexer per input, so no state passes between inputs, and hands it one
 * packet per InputData call.
 */
#include "FuzzSink.h"
#include "demux_rtp/RtpDemuxer.h"

// Each input is a run of packets, each behind a one-byte length; the first byte picks the
// video codec.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint16_t kCodecs[] = {streamconv::kVideoH264,        streamconv::kVideoH265,
                                                streamconv::kVideoMpeg4Visual, streamconv::kVideoMjpeg,
                                                streamconv::kVideoMpeg2,       streamconv::kVideoPrivate,
                                                streamconv::kVideoSvac};
    if (size < 1) return 0;
    streamconv::RtpDemuxer demuxer;
    FuzzSink sink;
    if (demuxer.Init() != 0) return 0;
    streamconv::MediaHeaderBytes header{};
    header[0] = 'I';
    header[1] = 'M';
    header[2] = 'R';
    header[3] = 'Q';
    std::uint16_t codec = kCodecs[data[0] % 7];
    header[10] = std::uint8_t(codec);
    header[11] = std::uint8_t(codec >> 8);
    header[12] = 0x10, header[13] = 0x71;
    demuxer.SetHeader(header, REMUXER_CONTAINER_PS);
    demuxer.SetSink(&sink);
    const std::uint8_t key[16] = {1, 2, 3};
    // The top bit of the codec byte also turns the stream key on: 0x80 is 128, and 128 % 7 = 2
    // picks MPEG-4 visual with a key.
    if (data[0] & 0x80) demuxer.SetStreamKey(1, key, 128);
    demuxer.SetState(0);
    for (std::size_t at = 1; at < size;) {
        // The added 12 is the size of the fixed RTP head, so a length byte of 0 still gives a full
        // head and 255 gives 267 bytes; only the end of the input cuts a packet shorter.
        std::size_t n = std::min<std::size_t>(data[at] + 12u, size - at - 1);
        ++at;
        demuxer.InputData(0, {data + at, n});
        at += n;
    }
    demuxer.Stop();
    return 0;
}
