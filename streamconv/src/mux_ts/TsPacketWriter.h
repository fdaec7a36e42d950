// Transport-stream packet writer: PAT and PMT in front of key frames, one PID per elementary
// stream, each frame cut into PES packets of at most the configured size and those into 188-byte
// packets. The frame number rides in the first packet's adaptation field and the frame's last
// packet carries the marker stuffing byte 0xFE.
#pragma once

#include "mux/PrivateDescriptorWriter.h"

#include <streamconv/Remuxer.h>

#include <cstdint>
#include <span>

namespace streamconv {

constexpr std::size_t kTsPacketSize = 188;

// Stream flags of the configuration.
constexpr std::uint32_t kTsStreamVideo = 1;
constexpr std::uint32_t kTsStreamAudio = 2;
constexpr std::uint32_t kTsStreamPrivate = 4;
// Descriptor flags of the configuration.
constexpr std::uint32_t kTsTimeDescriptor = 1;
constexpr std::uint32_t kTsVideoDescriptor = 4;
constexpr std::uint32_t kTsAudioDescriptor = 8;

struct TsWriterConfig {
    std::uint32_t streamFlags = 0;
    std::uint32_t packetSize = 0;  // largest PES packet
    std::uint32_t videoStreamType = 0;
    std::uint32_t audioStreamType = 0;
    std::uint32_t privateStreamType = 0;
    std::uint32_t descriptorFlags = 0;
    std::uint32_t timeLowBits = 0;
    bool incrementTables = false;  // table version and counter advance after every PMT
    // Video descriptor values of the latest key frame.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t interlace = 0;
    std::uint32_t groupKind = 0;
    std::uint32_t flag4 = 0;
    std::uint32_t flag3 = 0;
    std::uint32_t intervalTicks = 0;  // 90 kHz
    std::uint32_t bits11 = 0;
    // Audio descriptor values.
    std::uint32_t channelsLessOne = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bitRate = 0;
};

// Frame kinds of the writer.
constexpr std::uint32_t kTsKindB = 0;
constexpr std::uint32_t kTsKindP = 1;
constexpr std::uint32_t kTsKindI = 3;
constexpr std::uint32_t kTsKindAudio = 4;
constexpr std::uint32_t kTsKindPrivate = 5;

struct TsWriterFrame {
    std::uint32_t kind = 0;
    std::uint32_t frameNumber = 0;
    bool keyFrame = false;
    bool bFrame = false;
    std::uint32_t pcrTime = 0;  // 45 kHz
    std::uint32_t ptsTime = 0;  // 45 kHz
    std::uint32_t mark = 0;
    std::uint32_t byte12 = 0;
    std::uint32_t version = 0;
    RemuxerFrameInfo dateOf;  // only the date-time words are read
    // The frame's bytes: an optional short prefix (delimiter or ADTS header) and the body.
    std::span<const std::uint8_t> prefix;
    std::span<const std::uint8_t> body;
};

enum class TsWriterResult { kOk, kBadArgument, kNoRoom };

class TsPacketWriter {
public:
    static constexpr std::uint32_t kPmtPid = 0x20;
    static constexpr std::uint32_t kVideoPid = 0x21;
    static constexpr std::uint32_t kAudioPid = 0x22;
    static constexpr std::uint32_t kPrivatePid = 0x23;
    static constexpr std::size_t kKeyFrameMinimum = 3 * kTsPacketSize;

    // False when no stream is configured.
    bool SetConfig(const TsWriterConfig& config);
    // Writes the frame's packets (tables first for a key frame) at the start of out; written
    // receives their length.
    TsWriterResult ProcessFrame(const TsWriterFrame& frame, std::span<std::uint8_t> out,
                                std::size_t& written);

    std::uint32_t TableCounter() const { return m_tableCounter; }

private:
    struct Stream {
        std::uint32_t pid = 0;
        std::uint32_t streamType = 0;
        std::uint32_t counter = 0;
        std::uint8_t streamId = 0;
        bool ptsPending = false;
        bool pcrPending = false;
    };
    // Bytes of one PES still to place: its header, then a run of the frame.
    struct PesBytes;

    void WritePat(std::uint8_t* p) const;
    void WritePmt(std::uint8_t* p, const TsWriterFrame& frame);
    TsWriterResult Packetize(Stream& stream, const TsWriterFrame& frame, std::span<std::uint8_t> out,
                             std::size_t& written);

    TsWriterConfig m_config;
    std::uint32_t m_tableCounter = 0;
    std::uint32_t m_pcrPid = kVideoPid;
    Stream m_video{kVideoPid, 0, 0, 0xE0};
    Stream m_audio{kAudioPid, 0, 0, 0xC0};
    Stream m_private{kPrivatePid, 0xBD, 0, 0xBD};
    VideoDescriptorBytes m_videoDescriptor{};
    AudioDescriptorBytes m_audioDescriptor{};
};

// Section CRC of the MPEG-2 systems layer (polynomial 0x04C11DB7, initial all ones, no reflection).
std::uint32_t MpegSectionCrc(std::span<const std::uint8_t> bytes);

}  // namespace streamconv
