// AVI files read from a source file on the reader thread: the RIFF header, the header list
// with the main header and up to six stream headers, then every video and audio chunk of the
// movie list as one frame.
#pragma once

#include "common/ByteReader.h"
#include "demux/StreamDemuxerBase.h"
#include "descriptors/DateTime.h"
#include "session/RemuxerFrameInfo.h"

#include <array>

namespace streamconv {

class AviDemuxer : public StreamDemuxerBase {
public:
    static constexpr std::size_t kBufferSize = 0x300000;
    static constexpr std::size_t kMaxStreams = 6;

    AviDemuxer() : StreamDemuxerBase(kBufferSize) {}

    std::uint32_t InputData(std::uint32_t, std::span<const std::uint8_t>) override { return kOk; }
    std::uint32_t SetBaseTime(const RemuxerDateTime& dt) override {
        m_stamper.SetBaseTime(dt);
        return kOk;
    }

    // What the headers said, for tests and the progress of a reading.
    std::uint32_t TotalFrames() const { return m_totalFrames; }
    std::uint32_t StreamsRead() const { return m_streamsRead; }

private:
    static constexpr long kNeedMore = -1;
    static constexpr long kBadData = -2;

    struct StreamRecord {
        std::uint32_t type = 0, handler = 0, scale = 0, rate = 0, length = 0;
        std::uint32_t width = 0, height = 0;  // from the format of a video stream
    };

    bool AllocateBuffers() override { return m_frame.Allocate(kBufferSize); }
    void Parse() override;
    void DropStuckUnit() override;
    void ResetParser() override;

    long ReadRiffHeader(Bytes b);
    long ReadHeaderList(Bytes b);
    bool ReadStreamList(Bytes list);
    long ReadMovieStart(Bytes b);
    long ReadChunk(Bytes b);
    void HandVideo(Bytes data);
    void HandAudio(Bytes data);
    std::uint32_t VideoCodec() const;
    bool NormaliseH264(Bytes data);

    FixedBuffer m_frame;
    RemuxerFrameInfo m_info;
    FrameDateStamper m_stamper;
    bool m_riffRead = false, m_headerRead = false, m_movieEntered = false, m_ended = false;
    std::uint32_t m_declaredStreams = 0;
    std::uint32_t m_totalFrames = 0;
    std::uint32_t m_streamsRead = 0;
    std::array<StreamRecord, kMaxStreams> m_streams{};
    std::uint32_t m_videoFourcc = 0;
    std::uint32_t m_videoWidth = 0, m_videoHeight = 0;
    std::uint32_t m_videoInterval = 40;
    std::uint32_t m_audioDuration = 40;
    std::uint32_t m_videoTime = 0, m_audioTime = 0;
    std::uint32_t m_frameNumber = 0;
    std::uint32_t m_chunks = 0;
    std::uint64_t m_skip = 0;  // rest of a chunk too large for the buffer, still to pass over
};

}  // namespace streamconv
