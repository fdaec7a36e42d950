// RTP packetiser (target 4): every frame becomes RTP packets handed one by one to the output
// callback; there is no file. H.264 and H.265 go in single-unit packets or fragmentation units,
// MPEG-4 Visual in plain pieces, audio one packet a frame. In front of each key frame two packets
// of the private payload type 112 carry the private descriptors in their header extensions,
// and a parameter-set record goes out whenever the stream's sets change. Nothing is sent
// before the first key frame with complete parameter sets.
#pragma once

#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "mux/OutputMuxerBase.h"
#include "mux_rtp/RtpParamSets.h"

namespace streamconv {

class RtpPacketizer : public OutputMuxerBase {
public:
    static constexpr std::size_t kPacketBufferSize = 8392;
    static constexpr std::uint32_t kDefaultPacketSize = 5120;
    static constexpr std::uint32_t kMinPacketSize = 512;
    static constexpr std::uint32_t kMaxPacketSize = 8192;

    explicit RtpPacketizer(std::uint32_t /*target*/) {}
    ~RtpPacketizer() override = default;

    std::uint32_t Init() override;
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) override;
    std::uint32_t OpenOutputFile(const char* name) override;
    std::uint32_t SwitchOutputFile(const char* name) override;
    std::uint32_t InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) override;
    std::uint32_t Stop() override;
    // The record form is accepted, but nothing is sent in it.
    std::uint32_t SetRecordCallBack(RemuxerOutputCallBack callback, void* user) override;
    std::uint32_t SetRawHeader(const MediaHeaderBytes& header) override;

    std::uint32_t PacketSize() const { return m_packetSize; }

private:
    enum class Sequence { kVideo, kPrivate, kAudio };
    struct Packet {
        std::uint8_t payloadType = 0;
        bool marker = false;
        bool extension = false;
        std::uint32_t timeStamp = 0;
        Sequence sequence = Sequence::kVideo;
        std::uint32_t ssrc = 0;
    };

    std::uint32_t SendVideo(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t SendNalUnits(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info, bool h265);
    std::uint32_t SendFragments(std::span<const std::uint8_t> nal, const RemuxerFrameInfo& info, bool h265,
                                bool lastNal);
    std::uint32_t SendMpeg4Visual(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t SendAudio(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t SendPrivate(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t SendDescriptorPackets(const RemuxerFrameInfo& info);

    // Starts a packet in the buffer with its 12-byte header.
    void BeginPacket(const Packet& p);
    // Appends payload; false (nothing appended) when it would pass the buffer.
    bool Append(std::span<const std::uint8_t> bytes);
    // Pads to a multiple of 4 and hands the packet on (or drops it before valid sets).
    void SendPacket(std::uint32_t outputType, bool frameEnd, const RemuxerFrameInfo& info);
    std::uint32_t AudioCodec(const RemuxerFrameInfo& info) const;

    FixedBuffer m_packet;
    RtpParamSets m_sets;
    MediaHeaderBytes m_header{};
    std::uint32_t m_packetSize = kDefaultPacketSize;
    std::uint16_t m_sequence[3] = {};
    bool m_validSets = false;
    bool m_setsChanged = false;
};

// Payload type of an audio codec id; kNoRtpPayloadType for a codec that is not carried.
constexpr std::uint32_t kNoRtpPayloadType = 0xFFFFFFFFu;
std::uint32_t RtpAudioPayloadType(std::uint32_t audioCodec);

}  // namespace streamconv
