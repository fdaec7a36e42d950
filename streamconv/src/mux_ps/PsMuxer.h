// MPEG-2 program-stream multiplexer (targets 2 and 8) in the maker's form: pack headers that
// carry the frame number, a stream map with the private descriptors in front of key frames,
// and PES packets whose last stuffing byte marks the first piece of a unit, the unit's end and
// the frame's end. Everything is assembled in one fixed work buffer.
#pragma once

#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "mux/OutputMuxerBase.h"
#include "mux/RemuxerPendingName.h"

#include <memory>
#include <vector>

namespace streamconv {

class PsMuxer : public OutputMuxerBase {
public:
    static constexpr std::size_t kWorkBufferSize = 10240;
    static constexpr std::uint32_t kMuxRate = 16001;

    explicit PsMuxer(std::uint32_t target) : m_target(target) {}
    ~PsMuxer() override;

    std::uint32_t Init() override;
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) override;
    std::uint32_t OpenOutputFile(const char* name) override;
    std::uint32_t SwitchOutputFile(const char* name) override;
    std::uint32_t InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) override;
    std::uint32_t Stop() override;
    std::uint32_t SetSdpInfo(const RemuxerSdpInfo& sdp) override;

    std::uint32_t PacketSize() const { return m_packetSize; }
    const MediaHeaderBytes& EmittedHeader() const { return m_header; }

private:
    // One unit of a frame: its bytes, whether it carries the PTS and the stream it goes to.
    struct Unit {
        std::span<const std::uint8_t> bytes;
        bool withPts = false;
    };

    std::uint32_t InputVideo(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t InputAudio(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t InputPrivate(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t WriteNalUnits(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info);
    std::uint32_t PacketizeUnit(const Unit& unit, std::uint8_t streamId, std::uint32_t outputType,
                                const RemuxerFrameInfo& info);
    // Writes one PES packet into the work buffer; the bytes of the unit it took.
    std::size_t PesMux(std::span<const std::uint8_t> rest, std::uint8_t streamId, bool withPts,
                       bool firstPiece, std::uint32_t t45, const RemuxerFrameInfo& info);
    void PutPackHeader(const RemuxerFrameInfo& info);
    void PutSystemHeader();
    void PutStreamMap(const RemuxerFrameInfo& info);
    std::uint32_t Output(std::uint32_t outputType, bool frameEnd, const RemuxerFrameInfo& info);
    void Put(std::span<const std::uint8_t> bytes) { m_work.Append(bytes); }

    std::uint32_t m_target;
    FixedBuffer m_work;
    std::vector<std::uint8_t> m_adts;
    MediaHeaderBytes m_header{};
    std::uint32_t m_videoCodec = 0;
    std::uint32_t m_audioCodec = 0;
    std::uint32_t m_packetSize = 0;
    RemuxerPendingName m_pendingName;
    std::unique_ptr<RemuxerSdpInfo> m_sdp;
    bool m_videoSeen = false;
    bool m_endOfFrame = false;
    bool m_firstFrame = true;
    std::uint32_t m_mapGroupKind = 0;
};

}  // namespace streamconv
