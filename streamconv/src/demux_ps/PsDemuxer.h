// MPEG-2 program streams, from InputData or from a source file: pack headers, program stream
// maps and PES packets become frames.
//
// Plain framing: a frame ends where the next PES packet brings another stream kind or time
// stamp, and the frame parameters come from the video data. The maker's descriptor framing
// (entered once a map carries a video descriptor with a picture size): the last stuffing byte
// of a PES header flags the first and last packet of a frame, and size, number and interval
// come from the descriptors and the pack header.
#pragma once

#include "common/ByteReader.h"
#include "demux/StreamDemuxerBase.h"
#include "descriptors/DateTime.h"
#include "descriptors/PrivateDescriptors.h"
#include "session/RemuxerFrameInfo.h"

namespace streamconv {

class PsDemuxer : public StreamDemuxerBase {
public:
    PsDemuxer() : StreamDemuxerBase(kInputBufferSize) {}

    std::uint32_t SetBaseTime(const RemuxerDateTime& dt) override {
        m_stamper.SetBaseTime(dt);
        return kOk;
    }

private:
    // Record kinds.
    static constexpr std::uint32_t kKindB = 0;
    static constexpr std::uint32_t kKindP = 1;
    static constexpr std::uint32_t kKindKey = 3;
    static constexpr std::uint32_t kKindAudio = 4;
    static constexpr std::uint32_t kKindPrivate = 5;

    struct PesRecord {
        std::uint32_t kind = kKindP;
        std::uint32_t encryption = 0;
        std::uint32_t pts = 0;  // 45 kHz
        std::uint32_t frameNumberBase = 0;
        DescriptorState descriptors;
    };

    // A unit reader's answer besides a consumed length.
    static constexpr long kNeedMore = -1;
    static constexpr long kBadData = -2;

    bool AllocateBuffers() override { return m_frame.Allocate(kInputBufferSize); }
    std::uint32_t CheckInput() override;
    void Parse() override;
    void DropStuckUnit() override;
    void FlushAtStop() override;
    void ResetParser() override;

    long ReadUnit(Bytes unit);
    long ReadPackHeader(Bytes unit);
    long ReadStreamMap(Bytes unit);
    long ReadSkipped(Bytes unit);
    long ReadPes(Bytes unit);
    void ReadPesPlain(Bytes payload);
    void ReadPesDescriptorMode(Bytes payload, std::uint8_t lastHeaderByte);
    void AppendPayload(Bytes payload);
    void Resynchronise(std::size_t& pos);

    std::uint32_t EmitFrame(const PesRecord& record);
    std::uint32_t FillVideoWords(const PesRecord& record);
    bool IsVideoStreamTypeHeld() const;

    FixedBuffer m_frame;
    std::uint32_t m_resolvedVideoCodec = 0;
    bool m_mapSeen = false;
    std::uint32_t m_streamFlags = 0;
    std::uint32_t m_videoStreamType = 0;
    std::uint32_t m_audioStreamType = 0;
    std::uint32_t m_privateStreamType = 0;
    PesRecord m_current;
    PesRecord m_pending;
    DescriptorState m_descriptors;
    bool m_descriptorMode = false;
    bool m_framePending = false;
    bool m_frameOverflow = false;
    std::uint32_t m_bCounter = 0;
    std::uint32_t m_lastRefTimeStamp = 0;
    std::uint32_t m_frameCounter = 0;
    RemuxerFrameInfo m_info;
    FrameDateStamper m_stamper;
};

}  // namespace streamconv
