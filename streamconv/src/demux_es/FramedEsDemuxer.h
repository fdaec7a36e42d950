// Frames that the caller delimits and describes: a description record (type 4 video, 5 audio)
// goes before each frame's bytes (type 1 video, 2 audio). Video must be H.264.
#pragma once

#include "common/ByteReader.h"
#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "session/RemuxerDemuxer.h"
#include "session/RemuxerFrameInfo.h"

#include <atomic>

namespace streamconv {

// Needs Init for the frame buffer, SetHeader for the codec check and SetSink for output; without a
// sink, frames are accepted and go nowhere.
class FramedEsDemuxer : public RemuxerDemuxer {
public:
    std::uint32_t Init() override { return m_frame.Allocate(kInputBufferSize) ? kOk : kErrNoMemory; }
    std::uint32_t SetSink(RemuxerMuxer* muxer) override {
        m_sink = muxer;
        return kOk;
    }
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t) override {
        m_header = header;
        return kOk;
    }
    std::uint32_t OpenSourceFile(const char* name) override { return name ? kErrUnsupported : kErrParameter; }
    std::uint32_t Stop() override;
    std::uint32_t InputData(std::uint32_t dataType, std::span<const std::uint8_t> data) override;
    // Stores the value as given, without resetting frame data; only Stop does that.
    std::uint32_t SetState(std::uint32_t state) override {
        m_state = state;
        return kOk;
    }
    std::uint32_t GetProgress(std::uint32_t* percent) override;

private:
    std::uint32_t ReadVideoDescription(std::span<const std::uint8_t> d);
    std::uint32_t ReadAudioDescription(std::span<const std::uint8_t> d);
    std::uint32_t ReadVideoFrame(std::span<const std::uint8_t> d);
    std::uint32_t ReadAudioFrame(std::span<const std::uint8_t> d);
    // Works on m_frame and writes its findings into m_video, so both must be filled before the
    // call.
    std::uint32_t WalkFrame();

    RemuxerMuxer* m_sink = nullptr;
    // Starts stopped, so InputData returns kErrStopped until SetState gives another state.
    std::atomic<std::uint32_t> m_state{kStateStopped};
    MediaHeaderBytes m_header{};
    // Holds one frame at a time, audio or video.
    FixedBuffer m_frame;
    RemuxerFrameInfo m_video;
    RemuxerFrameInfo m_audio;
    // Set by a description and cleared by its frame, so two frames cannot share one description.
    bool m_videoPending = false;
    bool m_audioPending = false;
    // Set by the first I-frame and cleared by Stop; it gates audio as well as video.
    bool m_videoStarted = false;
};

}  // namespace streamconv
