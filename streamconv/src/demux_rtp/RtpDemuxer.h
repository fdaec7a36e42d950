// RTP packets, one per InputData call, become whole video and audio frames: H.264, H.265,
// MPEG-4 Visual, MPEG-1/2 video, Motion JPEG, SVAC and the maker's private video; G.711,
// G.722, G.726, MPEG audio, AAC and the maker's PCM and ADPCM; and the maker's payload type
// 112 with private descriptors, parameter sets and private data. Encrypted frames are
// decrypted with the stream key before they leave.
#pragma once

#include "aes/PayloadCipher.h"
#include "common/ByteReader.h"
#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "descriptors/DateTime.h"
#include "descriptors/PrivateDescriptors.h"
#include "session/RemuxerDemuxer.h"
#include "session/RemuxerFrameInfo.h"

#include <atomic>

namespace streamconv {

class RtpDemuxer : public RemuxerDemuxer {
public:
    RtpDemuxer() = default;

    std::uint32_t Init() override;
    std::uint32_t SetSink(RemuxerMuxer* muxer) override {
        m_sink = muxer;
        return kOk;
    }
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t target) override;
    std::uint32_t OpenSourceFile(const char*) override { return kErrUnsupported; }
    std::uint32_t Stop() override;
    std::uint32_t InputData(std::uint32_t dataType, std::span<const std::uint8_t> packet) override;
    std::uint32_t SetState(std::uint32_t state) override {
        m_state = state;
        return kOk;
    }
    std::uint32_t GetProgress(std::uint32_t* percent) override;
    std::uint32_t SetSdpInfo(const RemuxerSdpInfo& info) override;
    std::uint32_t SetBaseTime(const RemuxerDateTime& dt) override {
        m_stamper.SetBaseTime(dt);
        return kOk;
    }
    std::uint32_t SetStreamKey(std::uint32_t kind, const std::uint8_t* key, std::uint32_t bits) override;

private:
    // Frame kinds of the frame record.
    static constexpr std::uint32_t kKindKey = 3;
    static constexpr std::uint32_t kKindP = 2;
    static constexpr std::uint32_t kKindB = 1;

    struct Packet {
        bool marker = false;
        std::uint32_t payloadType = 0;
        std::uint32_t sequence = 0;
        std::uint32_t timeStamp = 0;  // RTP clock
        std::size_t paddingLength = 0;
        Bytes payload;
        Bytes padding;
    };

    struct FrameRecord {
        std::uint32_t kind = 0;
        std::uint32_t timeStamp = 0;
        std::uint32_t frameNumber = 0;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t interlace = 0;
        std::uint32_t bPermission = 0;
        float parsedInterval = 0.0f;
    };

    std::uint32_t Dispatch(const Packet& p);
    std::uint32_t DispatchWithSdp(const Packet& p);
    void DropFrame();

    // Video payload formats (RtpVideoPayload.cpp).
    std::uint32_t ReadVideo(const Packet& p, std::uint32_t ms);
    bool StartsNewUnit(const Packet& p) const;
    std::uint32_t ReadH264(const Packet& p, std::uint32_t ms);
    std::uint32_t ReadSvac(const Packet& p, std::uint32_t ms);
    std::uint32_t ReadH265(const Packet& p, std::uint32_t ms);
    std::uint32_t ReadMpeg4Visual(const Packet& p, std::uint32_t ms);
    std::uint32_t ReadMpeg2(const Packet& p, std::uint32_t ms);
    std::uint32_t ReadPrivateVideo(const Packet& p, std::uint32_t ms);
    std::uint32_t ReadJpeg(const Packet& p, std::uint32_t ms);
    void ReadPaddingDateTime(const Packet& p);
    void NoteNalKind(std::uint8_t header);
    bool AppendStartCode();
    bool AppendBytes(Bytes b);
    std::uint32_t CompleteAtMarker(std::uint32_t ms);

    // Frame completion and the frame description (RtpFrameCompletion.cpp).
    std::uint32_t CompleteFrame(std::uint32_t ms);
    std::uint32_t FrameKind(std::uint32_t& kind, float& rate, std::uint32_t& width, std::uint32_t& height);
    std::uint32_t CompleteKeyFrame(std::uint32_t ms, float rate, std::uint32_t width, std::uint32_t height);
    std::uint32_t EmitVideo(bool decrypt);
    bool FillVideoDescription();
    void Decrypt();
    bool PrependParameterSets();

    // Audio and the private payload.
    std::uint32_t ReadAudio(const Packet& p);
    std::uint32_t EmitAudio(Bytes frame, std::uint32_t ms);
    std::uint32_t ReadPrivatePayload(const Packet& p, std::uint32_t ms);
    std::uint32_t EmitPrivate(Bytes data, std::uint32_t ms);
    std::uint32_t ReadParameterSets(Bytes unit, std::size_t stated);
    std::uint32_t ReadPrivateDescriptors(Bytes unit, std::size_t stated, std::uint32_t ms);
    std::uint32_t CollectPrivate(const Packet& p, std::uint32_t type);
    std::uint32_t AudioSampleRate() const;

    RemuxerMuxer* m_sink = nullptr;
    std::atomic<std::uint32_t> m_state{kStateStopped};
    MediaHeaderBytes m_header{};
    std::uint32_t m_target = 0;
    std::uint32_t m_videoCodec = 0;
    std::uint32_t m_audioCodec = 0;

    FixedBuffer m_frame;
    FixedBuffer m_audio;
    FixedBuffer m_parameterSets;
    RemuxerFrameInfo m_info;

    RemuxerSdpInfo m_sdp{};
    bool m_sdpSet = false;

    std::uint16_t m_expectedSequence = 0xFFFF;
    bool m_discarding = false;  // a sequence break: the rest of that frame is dropped
    std::uint32_t m_discardTime = 0;
    bool m_havePreviousTime = false;
    std::uint32_t m_previousTime = 0;

    FrameRecord m_record;
    bool m_keySeen = false;
    std::uint32_t m_bWindow = 0;
    std::uint32_t m_lastRefTime = 0;
    std::uint32_t m_frameCounter = 0;

    DescriptorState m_desc;
    bool m_dateTimeFlag = false;
    FrameDateStamper m_stamper;

    std::uint32_t m_lastPrivateType = 0;
    bool m_unitComplete = false;

    std::uint32_t m_encryption = 0;       // of the current packet
    std::uint32_t m_frameEncryption = 0;  // of the frame being assembled
    std::uint32_t m_encryptedKind = kKindP;
    std::uint8_t m_mpeg4VisualKept[2] = {};
    PayloadCipher m_cipher;
};

}  // namespace streamconv
