// The multiplexer half of a conversion session.
//
// Order of use by the session: construct, Init, SetHeader (always the current "IMRQ" form and
// the caller's packet size hint), then at start OpenOutputFile (only when the caller named an
// output file and registered no callback) and SetState(kStateRunning); InputFrame from the
// demultiplexer for every frame; Stop at stop (close the file, reset, kStateStopped); a stopped
// multiplexer may be started again. Destruction frees everything and closes any open file.
//
// Threads: InputFrame runs on the caller's thread inside REMUXER_InputData, or on a file
// source's reader thread. SwitchOutputFile may also come from the cut timer's thread while
// frames flow: keep the name in a RemuxerPendingName and switch at the next key frame on the
// frame path. Every other operation comes under the handle's lock with no frame in flight.
//
// Output: every piece goes to the callback of the form registered last (record, output or
// frame form) and, when an output file is open, to the file. Before its first data a
// multiplexer delivers its own 40-byte header once as REMUXER_OUTPUT_HEADER.
#pragma once

#include "media_header/MediaHeader.h"
#include "session/RemuxerFrameInfo.h"

#include <streamconv/Remuxer.h>

#include <cstdint>
#include <span>

namespace streamconv {

class RemuxerMuxer {
public:
    virtual ~RemuxerMuxer() = default;

    // Allocates the working buffers; kErrNoMemory when that fails.
    virtual std::uint32_t Init() = 0;
    virtual std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) = 0;
    // Creates the named file; kErrFile when it cannot be created.
    virtual std::uint32_t OpenOutputFile(const char* name) = 0;
    // Keeps the name; the switch is made at the next key frame. Safe from any thread.
    virtual std::uint32_t SwitchOutputFile(const char* name) = 0;
    // One frame; data points into the demultiplexer's buffer and is valid during the call only.
    virtual std::uint32_t InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) = 0;
    virtual std::uint32_t Stop() = 0;
    virtual std::uint32_t SetState(std::uint32_t state) = 0;
    virtual std::uint32_t SetOutputCallBack(RemuxerOutputCallBack callback, void* user) = 0;
    // A second registration of the output-record form; nothing in the library calls it.
    virtual std::uint32_t SetRecordCallBack(RemuxerOutputCallBack callback, void* user) {
        return SetOutputCallBack(callback, user);
    }
    virtual std::uint32_t SetFrameCallBack(RemuxerFrameCallBack, void*) { return REMUXER_ERR_UNSUPPORTED; }
    virtual std::uint32_t SetRawHeader(const MediaHeaderBytes&) { return REMUXER_ERR_UNSUPPORTED; }
    virtual std::uint32_t SetSdpInfo(const RemuxerSdpInfo&) { return REMUXER_ERR_UNSUPPORTED; }
};

}  // namespace streamconv
