// A multiplexer that only touches every byte it is given, so that the sanitizers see reads.
#pragma once

#include "session/RemuxerMuxer.h"

// Stands at the end of a demultiplexer under test: setup calls all report success, and InputFrame
// reads each byte of the span it gets.
class FuzzSink : public streamconv::RemuxerMuxer {
public:
    std::uint32_t Init() override { return 0; }
    std::uint32_t SetHeader(const streamconv::MediaHeaderBytes&, std::uint32_t) override { return 0; }
    std::uint32_t OpenOutputFile(const char*) override { return 0; }
    std::uint32_t SwitchOutputFile(const char*) override { return 0; }
    std::uint32_t InputFrame(std::span<const std::uint8_t> f, const streamconv::RemuxerFrameInfo&) override {
        for (std::uint8_t b : f) sum += b;
        return 0;
    }
    std::uint32_t Stop() override { return 0; }
    std::uint32_t SetState(std::uint32_t) override { return 0; }
    std::uint32_t SetOutputCallBack(RemuxerOutputCallBack, void*) override { return 0; }
    // Unsigned, so that overflow wraps instead of being undefined.
    unsigned sum = 0;
};

// Feeds data to a demultiplexer in pieces whose sizes come from the first byte.
template <class Demuxer>
void FeedDemuxer(const std::uint8_t* data, std::size_t size, std::uint16_t videoCodec, std::uint16_t system) {
    // One instance per Demuxer type, initialised once and reused, so header, sink and state are
    // set again for each input and Stop closes the run.
    static Demuxer* demuxer = [] {
        auto* d = new Demuxer;
        d->Init();
        return d;
    }();
    static FuzzSink sink;
    streamconv::MediaHeaderBytes header{};
    header[0] = 'I';
    header[1] = 'M';
    header[2] = 'R';
    header[3] = 'Q';
    header[8] = std::uint8_t(system);
    // The codec goes in low byte first: 0x0100 is stored as 00 01.
    header[10] = std::uint8_t(videoCodec);
    header[11] = std::uint8_t(videoCodec >> 8);
    // The bytes that steer the run, data[0] and data[1], are also fed as stream data below.
    demuxer->SetHeader(header, size > 1 && (data[1] & 1) ? REMUXER_CONTAINER_RTP : REMUXER_CONTAINER_PS);
    demuxer->SetSink(&sink);
    demuxer->SetState(0);
    // A first byte of 0 gives one-byte pieces and 255 gives 2041; the added 1 keeps the loop
    // moving.
    std::size_t step = size > 0 ? std::size_t(data[0]) * 8 + 1 : 1;
    for (std::size_t at = 0; at < size; at += step)
        demuxer->InputData(0, {data + at, std::min(step, size - at)});
    demuxer->Stop();
}
