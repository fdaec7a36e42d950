// AVI multiplexer (target 7): writes a RIFF "AVI " file and nothing else. A fixed 8192-byte
// header area comes first, every frame goes into the "movi" list as it arrives, and the
// "idx1" index and the final header are written when the multiplexer stops. One video stream
// (H.264, MPEG-4 Visual or Motion JPEG) and at most one audio stream (MPEG audio, AAC, G.711).
#pragma once

#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "mux/MuxerOutput.h"
#include "session/RemuxerMuxer.h"

#include <vector>

namespace streamconv {

class AviMuxer : public RemuxerMuxer {
public:
    static constexpr std::size_t kHeaderAreaSize = 8192;
    static constexpr std::size_t kDefaultChunkBuffer = 0x100000;
    static constexpr std::size_t kMinChunkBuffer = 10240;
    static constexpr std::size_t kMaxChunkBuffer = 0x300000;
    static constexpr std::size_t kIndexStart = 0x100000;
    static constexpr std::size_t kIndexStep = 102400;
    static constexpr std::size_t kIndexLimit = 0xA00000;
    static constexpr std::uint64_t kMoviLimit = 0x76C00000;

    explicit AviMuxer(std::uint32_t /*target*/) {}
    ~AviMuxer() override;

    std::uint32_t Init() override;
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t bufferSize) override;
    std::uint32_t OpenOutputFile(const char* name) override;
    // A file switch is not served; the current file goes on.
    std::uint32_t SwitchOutputFile(const char* name) override;
    std::uint32_t InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) override;
    std::uint32_t Stop() override;
    std::uint32_t SetState(std::uint32_t state) override;
    std::uint32_t SetOutputCallBack(RemuxerOutputCallBack, void*) override { return kErrUnsupported; }
    std::uint32_t SetRecordCallBack(RemuxerOutputCallBack, void*) override { return kErrUnsupported; }

    float FrameRate() const { return m_frameRate; }

private:
    std::uint32_t WriteHeaders();
    std::uint32_t WriteChunk(std::span<const std::uint8_t> data, bool video);
    std::uint32_t AddIndexEntry(bool video, bool key, std::size_t size);
    std::uint32_t Finish();
    std::uint32_t Write(std::span<const std::uint8_t> bytes) { return m_output.WriteFile(bytes); }
    void ResetCounts();
    bool HasAudio() const;

    MediaHeaderBytes m_header{};
    std::uint32_t m_videoCodec = 0;
    std::uint32_t m_audioCodec = 0;
    std::uint32_t m_channels = 0;
    std::uint32_t m_sampleRate = 0;
    std::uint32_t m_bitRate = 0;
    std::size_t m_chunkBufferSize = kDefaultChunkBuffer;
    FixedBuffer m_chunk;  // assembles the header area
    std::vector<std::uint8_t> m_index;

    std::uint32_t m_videoChunks = 0;
    std::uint32_t m_audioChunks = 0;
    std::uint64_t m_moviBytes = 0;
    std::uint32_t m_indexOffset = 0;
    std::uint32_t m_previousSize = 0;
    std::uint32_t m_previousPad = 0;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    float m_frameRate = 25.0f;

    std::uint32_t m_state = kStateStopped;
    bool m_headersWritten = false;
    bool m_parametersTaken = false;
    MuxerOutput m_output;
};

}  // namespace streamconv
