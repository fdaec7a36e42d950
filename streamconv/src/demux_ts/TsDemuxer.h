// MPEG-2 transport streams from InputData: the single program of the PAT and PMT, one video,
// one audio and one private stream by PID, each stream's PES payloads gathered into frames
// that end when the stream's next PES packet brings a new time stamp, or at the end of the input.
#pragma once

#include "common/ByteReader.h"
#include "common/NalStarts.h"
#include "demux/StreamDemuxerBase.h"
#include "descriptors/DateTime.h"
#include "descriptors/PrivateDescriptors.h"
#include "session/RemuxerFrameInfo.h"

namespace streamconv {

class TsDemuxer : public StreamDemuxerBase {
public:
    TsDemuxer() : StreamDemuxerBase(kInputBufferSize) {}

    std::uint32_t OpenSourceFile(const char* name) override { return name ? kErrUnsupported : kErrParameter; }
    std::uint32_t GetProgress(std::uint32_t*) override { return kErrUnsupported; }
    std::uint32_t SetBaseTime(const RemuxerDateTime& dt) override {
        m_stamper.SetBaseTime(dt);
        return kOk;
    }

private:
    static constexpr std::size_t kPacketSize = 188;

    enum class StreamKind { kVideo, kAudio, kPrivate };

    struct Stream {
        FixedBuffer pes;
        std::uint32_t pid = 0;
        std::uint32_t type = 0;
        bool present = false;
        bool overflow = false;      // the frame being gathered did not fit: it is dropped
        std::uint32_t lastPts = 0;  // 45 kHz
    };

    bool AllocateBuffers() override;
    void Parse() override;
    std::size_t ParseInPlace(Bytes bytes) override { return ParsePackets(bytes); }
    std::size_t UnitRemainder() const override {
        return m_input.Size() < kPacketSize ? kPacketSize - m_input.Size() : 0;
    }
    // Reads the whole packets of bytes; the count of bytes taken.
    std::size_t ParsePackets(Bytes bytes);
    void FlushAtStop() override;
    void ResetParser() override;

    // False for bad data.
    bool ReadPacket(Bytes packet);
    void ReadAdaptation(Bytes field);
    bool ReadPat(Bytes section);
    bool ReadPmt(Bytes section);
    bool ReadStreamPacket(Stream& s, StreamKind kind, bool unitStart, Bytes payload);
    void CompleteFrame(Stream& s, StreamKind kind);
    std::uint32_t DescribeVideo(Stream& s);
    void DescribeAudioWords();
    // Gives the parameter sets, delimiters and first slice 4-byte start codes and notes where
    // every 4-byte start code lies; false when the list is incomplete.
    bool FixH264StartCodes(FixedBuffer& pes);

    Stream m_video, m_audio, m_private;
    bool m_patComplete = false;
    bool m_pmtComplete = false;
    std::uint32_t m_programNumber = 0;
    std::uint32_t m_pmtPid = 0;
    bool m_keyFrameSeen = false;
    DescriptorState m_descriptors;
    std::uint32_t m_frameNumber = 0;
    bool m_adaptationNumberSeen = false;
    std::uint32_t m_adaptationNumber = 0;
    bool m_frameNumberGiven = false;
    std::uint32_t m_intervalTicks = 0;
    RemuxerFrameInfo m_info;
    FrameDateStamper m_stamper;
    NalStarts m_nalStarts;  // of the H.264 frame being handed on
};

}  // namespace streamconv
