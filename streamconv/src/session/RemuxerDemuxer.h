// The demultiplexer half of a conversion session.
//
// Order of use by the session: construct, Init, SetHeader (the header as the caller gave it,
// except that the block-stream demultiplexer always gets an old form), SetSink with the
// multiplexer; at start OpenSourceFile (file sources) and SetState(kStateRunning); InputData
// for every piece of source data; Stop (joins any reader thread, hands on the frames still held,
// closes the file, resets the parser; no frame is in flight once it returns); SetSink(nullptr)
// before destruction.
#pragma once

#include "media_header/MediaHeader.h"

#include <streamconv/Remuxer.h>

#include <cstdint>
#include <span>

namespace streamconv {

class RemuxerMuxer;

class RemuxerDemuxer {
public:
    virtual ~RemuxerDemuxer() = default;

    virtual std::uint32_t Init() = 0;
    virtual std::uint32_t SetSink(RemuxerMuxer* muxer) = 0;
    virtual std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t target) = 0;
    virtual std::uint32_t OpenSourceFile(const char* name) = 0;
    virtual std::uint32_t Stop() = 0;
    virtual std::uint32_t InputData(std::uint32_t dataType, std::span<const std::uint8_t> data) = 0;
    virtual std::uint32_t SetState(std::uint32_t state) = 0;
    virtual std::uint32_t GetProgress(std::uint32_t* percent) = 0;
    virtual std::uint32_t SetSdpInfo(const RemuxerSdpInfo&) { return REMUXER_ERR_UNSUPPORTED; }
    virtual std::uint32_t SetBaseTime(const RemuxerDateTime&) { return REMUXER_ERR_UNSUPPORTED; }
    // True on the demultiplexer's own file reader thread (where a stop cannot join it).
    virtual bool OnReaderThread() const { return false; }
    virtual std::uint32_t SetStreamKey(std::uint32_t, const std::uint8_t*, std::uint32_t) {
        return REMUXER_ERR_UNSUPPORTED;
    }
};

}  // namespace streamconv
