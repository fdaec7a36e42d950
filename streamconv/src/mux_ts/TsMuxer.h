// MPEG-2 transport-stream multiplexer (targets 3 and 9). Target 3 is the ordinary form with
// the private descriptors; target 9 puts every video frame whole into one PES behind an access
// unit delimiter, with tables whose version advances at every key frame and no descriptors.
// A frame is packetised straight into one 2 MB output buffer and sent with one callback.
#pragma once

#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "mux/OutputMuxerBase.h"
#include "mux/RemuxerPendingName.h"
#include "mux_ts/TsPacketWriter.h"

#include <array>
#include <memory>

namespace streamconv {

class TsMuxer : public OutputMuxerBase {
public:
    static constexpr std::size_t kOutputBufferSize = 0x200000;
    static constexpr std::uint32_t kLargePacketSize = 0x200000;

    explicit TsMuxer(std::uint32_t target) : m_target(target) {}
    ~TsMuxer() override = default;

    std::uint32_t Init() override;
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) override;
    std::uint32_t OpenOutputFile(const char* name) override;
    std::uint32_t SwitchOutputFile(const char* name) override;
    std::uint32_t InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) override;
    std::uint32_t Stop() override;
    // The output and record forms refuse a null callback.
    std::uint32_t SetOutputCallBack(RemuxerOutputCallBack callback, void* user) override;
    std::uint32_t SetRecordCallBack(RemuxerOutputCallBack callback, void* user) override;

    const MediaHeaderBytes& EmittedHeader() const { return m_header; }
    std::uint32_t PacketSize() const { return m_config.packetSize; }

private:
    bool LargeForm() const { return m_target == REMUXER_CONTAINER_TS_LARGE; }
    std::uint32_t FillWriterFrame(const RemuxerFrameInfo& info);
    std::uint32_t SendFrame(const RemuxerFrameInfo& info);
    std::uint32_t Output(std::span<const std::uint8_t> bytes, const MuxerRecordInfo& record);

    std::uint32_t m_target;
    TsWriterConfig m_config;
    std::unique_ptr<TsPacketWriter> m_writer;
    FixedBuffer m_out;
    std::array<std::uint8_t, 7> m_adts{};
    TsWriterFrame m_frame;
    MediaHeaderBytes m_header{};
    std::uint32_t m_clock = 0;
    std::uint32_t m_lastTimeStamp = 0;
    bool m_firstFrame = true;
    bool m_probed = false;
    RemuxerPendingName m_pendingName;
};

}  // namespace streamconv
