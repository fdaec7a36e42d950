// The description that a demultiplexer fills for every frame and hands with it to the
// multiplexer. Zero where a demultiplexer has nothing to say; each demultiplexer's source says
// which fields it writes.
#pragma once

#include <cstdint>

namespace streamconv {

struct NalStarts;

struct RemuxerFrameInfo {
    std::uint32_t frameType = 0;   // kFrameI, kFrameP, kFrameB, kFrameAudio, kFramePrivate
    std::uint32_t videoCodec = 0;  // media-header video codec id; audio frames carry it too
    std::uint32_t frameNumber = 0;
    std::uint32_t timeStamp = 0;  // milliseconds
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t interlace = 0;
    std::uint32_t groupKind = 0;          // B-frame permission (RTP) or group kind (block stream)
    std::uint32_t descriptorVersion = 0;  // time descriptor: version, company mark, byte 12
    std::uint32_t companyMark = 0;
    std::uint32_t timeByte12 = 0;
    std::uint32_t videoFlag4 = 0;   // video descriptor byte 10 bit 4
    std::uint32_t videoFlag3 = 0;   // video descriptor byte 10 bit 3; non-zero marks the output header
    std::uint32_t encryption = 0;   // encryption type of the payload (0 once decrypted)
    std::uint32_t videoBits11 = 0;  // video descriptor byte 11 bits 1..0
    float frameInterval = 0.0f;     // milliseconds
    std::uint32_t year = 0;         // date-time of the frame
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    std::uint32_t second = 0;
    std::uint32_t millisecond = 0;
    std::uint32_t audioValid = 0;  // 1 when an audio descriptor was received
    std::uint32_t audioCodecFromPayloadType = 0;
    std::uint32_t audioStreamType = 0;
    std::uint32_t audioChannels = 0;
    std::uint32_t audioSampleRate = 0;
    std::uint32_t audioBitRate = 0;
    std::uint32_t audioCodec = 0;    // from the audio descriptor
    std::uint32_t aacAdts = 0;       // 1 for AAC audio with ADTS headers
    std::uint32_t displayValid = 0;  // display descriptor: valid flag and its four values
    std::uint32_t display[4] = {};
    // The frame's 4-byte start codes when the demultiplexer found every one of them (H.264 from
    // a transport stream), else null; valid during InputFrame only.
    const NalStarts* nalStarts = nullptr;
};

constexpr std::uint32_t kNoValue = 0xFFFFFFFFu;  // "-1" in the frame number and size words

}  // namespace streamconv
