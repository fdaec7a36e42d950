// The 40-byte media header that opens every device stream and saved recording, in its current
// ("IMRQ") and old ("4HRQ", "4MRQ", "4MSH") forms. Little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace streamconv {

using MediaHeaderBytes = std::array<std::uint8_t, 40>;

constexpr std::uint32_t kMagicCurrent = 0x51524D49;    // "IMRQ" read as a little-endian word
constexpr std::uint32_t kMagicH264 = 0x51524834;       // "4HRQ"
constexpr std::uint32_t kMagicMpeg4 = 0x51524D34;      // "4MRQ"
constexpr std::uint32_t kMagicMpeg4G711 = 0x48534D34;  // "4MSH"

// Block-stream marker: the old form's word at 28 gives the resolution of every group.
constexpr std::uint32_t kOldFormResolutionMark = 0x20020302;

// Fields of the current form.
struct MediaHeaderFields {
    std::uint32_t magic = kMagicCurrent;
    std::uint32_t version = 0;        // u16 at 4
    std::uint32_t systemFormat = 0;   // u16 at 8: container type
    std::uint32_t videoCodec = 0;     // u16 at 10
    std::uint32_t audioCodec = 0;     // u16 at 12
    std::uint32_t channels = 0;       // u8 at 14
    std::uint32_t bitsPerSample = 0;  // u8 at 15
    std::uint32_t sampleRate = 0;     // u32 at 16
    std::uint32_t bitRate = 0;        // u32 at 20
    std::uint32_t flag = 0;           // u8 at 24
};

// Fields of the old forms.
struct OldMediaHeaderFields {
    std::uint32_t magic = kMagicH264;
    std::uint32_t resolutionMark = 0;   // u32 at 8
    std::uint32_t videoStandard = 0;    // u16 at 18
    std::uint32_t channelsWord = 0;     // u16 at 20 (low byte: channels)
    std::uint32_t bitsWord = 0;         // u16 at 22 (low byte: bits per sample)
    std::uint32_t sampleRate = 0;       // u32 at 24
    std::uint32_t groupResolution = 0;  // u32 at 28
    std::uint32_t audioCodecWord = 0;   // u32 at 32
};

MediaHeaderFields ReadMediaHeader(const MediaHeaderBytes& bytes);
// Writes the listed fields over bytes, leaving the others as they are.
void WriteMediaHeader(const MediaHeaderFields& fields, MediaHeaderBytes& bytes);
OldMediaHeaderFields ReadOldMediaHeader(const MediaHeaderBytes& bytes);
MediaHeaderBytes MakeOldMediaHeader(const OldMediaHeaderFields& fields);

std::uint32_t HeaderMagic(const MediaHeaderBytes& bytes);
bool IsOldForm(std::uint32_t magic);

// Source type and video codec named by a header given to create; false for a length other
// than 40 or a magic that cannot open a source ("4MRQ" included).
struct SourceKind {
    std::uint32_t containerType = 0;
    std::uint32_t videoCodec = 0;
    bool currentForm = false;
};
bool ReadSourceKind(std::span<const std::uint8_t> header, SourceKind& out);

// The old form that the block-stream demultiplexer reads, built from a current form.
MediaHeaderBytes OldFormFromCurrent(const MediaHeaderBytes& current);
// The current form that every multiplexer receives, built from an old form.
MediaHeaderBytes CurrentFormFromOld(const MediaHeaderBytes& old, std::uint32_t sourceType);

}  // namespace streamconv
