// ASF multiplexer (target 6): a header object, a data object of equal-sized data packets and,
// in a file with video, a simple index. The header and every finished packet go to the output
// callback and to the output file; at Stop the file is completed in place. One video stream
// (H.264, MPEG-4 Visual, Motion JPEG in files) and one audio stream (G.711 either law, wideband).
#pragma once

#include "common/FixedBuffer.h"
#include "mux/OutputMuxerBase.h"
#include "mux/RemuxerPendingName.h"
#include "mux_asf/AsfObjects.h"

#include <vector>

namespace streamconv {

class AsfMuxer : public OutputMuxerBase {
public:
    static constexpr std::uint32_t kDefaultPacketSize = 4096;
    static constexpr std::uint32_t kMinPacketSize = 1024;
    static constexpr std::uint32_t kMaxPacketSize = 8192;
    static constexpr std::uint32_t kIndexIntervalMs = 1000;
    static constexpr std::size_t kMaxPayloads = 63;

    explicit AsfMuxer(std::uint32_t /*target*/) {}
    ~AsfMuxer() override;

    std::uint32_t Init() override;
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) override;
    std::uint32_t OpenOutputFile(const char* name) override;
    std::uint32_t SwitchOutputFile(const char* name) override;
    std::uint32_t InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) override;
    std::uint32_t Stop() override;
    std::uint32_t SetFrameCallBack(RemuxerFrameCallBack, void*) override { return kErrUnsupported; }

    std::uint32_t PacketSize() const { return m_packetSize; }

private:
    // One media object being cut into payloads.
    struct MediaObject {
        std::uint8_t streamNumber = 0;  // with 0x80 for a key frame
        std::uint8_t number = 0;
        std::uint32_t size = 0;
        std::uint32_t presentationMs = 0;
        std::size_t unit = 1;  // payloads are multiples of this
    };

    void AssignStreams(bool countMjpeg);
    std::uint32_t WriteHeaders();
    std::uint32_t AddVideo(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info, float interval);
    std::uint32_t AddAudio(std::span<const std::uint8_t> frame, float interval);
    std::uint32_t AddPayloads(const MediaObject& object, std::span<const std::uint8_t> data);
    std::uint32_t ClosePacket();
    void OpenPacket();
    void AddIndexEntry(std::uint32_t presentationMs, std::uint32_t firstPacket, std::uint32_t lastPacket);
    void FillIndex(std::uint64_t untilMs, AsfIndexEntry entry);
    std::uint32_t Finish();
    std::uint32_t Send(std::span<const std::uint8_t> bytes, std::uint32_t type);
    AsfFileValues FileValues() const;
    AsfVideoValues VideoValues() const;
    AsfAudioValues AudioValues() const;
    void ResetStream();

    MediaHeaderBytes m_header{};
    std::uint32_t m_packetSize = kDefaultPacketSize;
    std::uint32_t m_videoStream = 0;
    std::uint32_t m_audioStream = 0;
    FixedBuffer m_packet;
    std::size_t m_payloads = 0;
    bool m_packetOpen = false;
    bool m_packetFull = false;
    std::uint32_t m_packets = 0;
    std::uint32_t m_videoObjects = 0;
    std::uint32_t m_audioObjects = 0;
    double m_videoClock = 0;
    double m_audioClock = 0;
    std::uint32_t m_sendTime = 0;  // clock and interval of the frame being added
    std::uint32_t m_sendDuration = 0;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    bool m_sizeTaken = false;
    std::uint32_t m_largestAudioPiece = 0;
    std::vector<AsfIndexEntry> m_index;
    bool m_indexing = false;
    bool m_firstKeyFrame = true;
    AsfIndexEntry m_previousEntry;
    std::uint32_t m_maxIndexCount = 0;
    std::size_t m_headerObjectSize = 0;
    bool m_headersWritten = false;
    RemuxerPendingName m_pendingName;
};

}  // namespace streamconv
