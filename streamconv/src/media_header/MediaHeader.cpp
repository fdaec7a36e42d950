/*
 * Reads and writes the 40-byte media header and converts between its current and old layouts. Each
 * layout has a field struct that sits between the raw bytes and the conversions: a conversion
 * reads one struct, maps it to the other and serialises that into a zeroed array. ReadSourceKind
 * works on the raw bytes instead and only tells which container and video codec a header names.
 * The functions share no state.
 */
#include "media_header/MediaHeader.h"

#include "common/ByteReader.h"
#include "common/RemuxerCodes.h"

#include <algorithm>

namespace streamconv {

namespace {

constexpr std::uint32_t kOldChannelBase = 0x1000;
constexpr std::uint32_t kOld1011BitRate = 16000;

void Put8(MediaHeaderBytes& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
}

}  // namespace

std::uint32_t HeaderMagic(const MediaHeaderBytes& bytes) {
    return Le32(bytes, 0);
}

bool IsOldForm(std::uint32_t magic) {
    return magic == kMagicH264 || magic == kMagicMpeg4 || magic == kMagicMpeg4G711;
}

MediaHeaderFields ReadMediaHeader(const MediaHeaderBytes& b) {
    MediaHeaderFields f;
    f.magic = Le32(b, 0);
    f.version = Le16(b, 4);
    f.systemFormat = Le16(b, 8);
    f.videoCodec = Le16(b, 10);
    f.audioCodec = Le16(b, 12);
    f.channels = b[14];
    f.bitsPerSample = b[15];
    f.sampleRate = Le32(b, 16);
    f.bitRate = Le32(b, 20);
    f.flag = b[24];
    return f;
}

// Bytes 6, 7 and 25 to 39 are not touched, so a caller building a new header must zero the array
// first.
void WriteMediaHeader(const MediaHeaderFields& f, MediaHeaderBytes& b) {
    PutLe32(b, 0, f.magic);
    PutLe16(b, 4, f.version);
    PutLe16(b, 8, f.systemFormat);
    PutLe16(b, 10, f.videoCodec);
    PutLe16(b, 12, f.audioCodec);
    Put8(b, 14, f.channels);
    Put8(b, 15, f.bitsPerSample);
    PutLe32(b, 16, f.sampleRate);
    PutLe32(b, 20, f.bitRate);
    Put8(b, 24, f.flag);
}

OldMediaHeaderFields ReadOldMediaHeader(const MediaHeaderBytes& b) {
    OldMediaHeaderFields f;
    f.magic = Le32(b, 0);
    f.resolutionMark = Le32(b, 8);
    f.videoStandard = Le16(b, 18);
    f.channelsWord = Le16(b, 20);
    f.bitsWord = Le16(b, 22);
    f.sampleRate = Le32(b, 24);
    f.groupResolution = Le32(b, 28);
    f.audioCodecWord = Le32(b, 32);
    return f;
}

// Starting from zeros gives the bytes that no field covers a fixed value.
MediaHeaderBytes MakeOldMediaHeader(const OldMediaHeaderFields& f) {
    MediaHeaderBytes b{};
    PutLe32(b, 0, f.magic);
    PutLe32(b, 8, f.resolutionMark);
    PutLe16(b, 18, f.videoStandard);
    PutLe16(b, 20, f.channelsWord);
    PutLe16(b, 22, f.bitsWord);
    PutLe32(b, 24, f.sampleRate);
    PutLe32(b, 28, f.groupResolution);
    PutLe32(b, 32, f.audioCodecWord);
    return b;
}

// The magic decides which layout applies: both accepted old magics imply a block stream, while the
// current form names its container and codec itself. On false, out is left unchanged.
bool ReadSourceKind(std::span<const std::uint8_t> header, SourceKind& out) {
    if (header.size() != 40) return false;
    std::uint32_t magic = Le32(header, 0);
    if (magic == kMagicH264) {
        out = {REMUXER_CONTAINER_BLOCK, kVideoH264, false};
        return true;
    }
    if (magic == kMagicMpeg4G711) {
        out = {REMUXER_CONTAINER_BLOCK, kVideoMpeg4Visual, false};
        return true;
    }
    if (magic == kMagicCurrent) {
        out = {Le16(header, 8), Le16(header, 10), true};
        return true;
    }
    return false;
}

// The codec pair is folded into the magic, as the old form has no video codec field. Any video
// codec other than H.264, private or MPEG-4 Visual falls to kMagicMpeg4. The resolution mark,
// video standard and group resolution stay 0.
MediaHeaderBytes OldFormFromCurrent(const MediaHeaderBytes& current) {
    MediaHeaderFields c = ReadMediaHeader(current);
    OldMediaHeaderFields o;
    if (c.videoCodec == kVideoPrivate || c.videoCodec == kVideoH264)
        o.magic = kMagicH264;
    else if (c.videoCodec == kVideoMpeg4Visual &&
             (c.audioCodec == kAudioG711U || c.audioCodec == kAudioG711A))
        o.magic = kMagicMpeg4G711;
    else
        o.magic = kMagicMpeg4;
    // The channel count goes in the low byte, so 2 channels give 0x1002 and CurrentFormFromOld
    // gets 2 back by masking with 0xFF.
    o.channelsWord = kOldChannelBase + c.channels;
    o.bitsWord = c.bitsPerSample;
    o.sampleRate = c.sampleRate;
    o.audioCodecWord = c.audioCodec;
    return MakeOldMediaHeader(o);
}

MediaHeaderBytes CurrentFormFromOld(const MediaHeaderBytes& old, std::uint32_t sourceType) {
    OldMediaHeaderFields o = ReadOldMediaHeader(old);
    MediaHeaderFields c;
    c.systemFormat = sourceType;
    // Not an exact inverse of OldFormFromCurrent: a kVideoH264 header comes back as kVideoPrivate,
    // since both share one magic.
    c.videoCodec = o.magic == kMagicH264 ? kVideoPrivate : kVideoMpeg4Visual;
    c.audioCodec = o.audioCodecWord & 0xFFFF;
    c.channels = o.channelsWord & 0xFF;
    c.bitsPerSample = o.bitsWord & 0xFF;
    c.sampleRate = o.sampleRate;
    // The old form stores no bit rate. This codec gets a fixed one; for the rest it is the
    // uncompressed rate, for example 16 bits * 1 channel * 8000 Hz = 128000.
    if (o.magic == kMagicH264 && o.audioCodecWord == kAudioOld1011)
        c.bitRate = kOld1011BitRate;
    else
        c.bitRate = c.bitsPerSample * c.channels * c.sampleRate;
    MediaHeaderBytes b{};
    WriteMediaHeader(c, b);
    return b;
}

}  // namespace streamconv
