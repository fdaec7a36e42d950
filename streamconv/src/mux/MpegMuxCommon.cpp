/*
 * Holds the byte-level pieces for writing MPEG program and transport streams: stream type lookup,
 * time stamp fields, ADTS headers and the media header to be emitted. The writers fill buffers
 * supplied by the caller and check no sizes, so the room must be there beforehand. Time stamps
 * arrive in 45 kHz units and are doubled to the 90 kHz of MPEG systems.
 */
#include "mux/MpegMuxCommon.h"

#include "codec_headers/CodecHeaders.h"
#include "common/RemuxerCodes.h"

namespace streamconv {

namespace {

struct StreamTypeRow {
    std::uint32_t codec;
    std::uint32_t streamType;
    // False limits the row to program streams; a transport stream lookup passes over it and can
    // end in kNoStreamType.
    bool inTs;
};

constexpr StreamTypeRow kVideoRows[] = {
    {kVideoH264, 0x1B, true},        {kVideoPrivate, 0xB0, true}, {kVideoMpeg2, 0x02, true},
    {kVideoMpeg4Visual, 0x10, true}, {kVideoMjpeg, 0xB1, true},   {kVideoH265, 0x24, true},
    {kVideoSvac, 0x80, false},
};

constexpr StreamTypeRow kAudioRows[] = {
    {kAudioOld1011, 0x92, false}, {kAudioOld1012, 0x92, false}, {kAudioOld1013, 0x92, false},
    {kAudioG722, 0x92, true},     {kAudioMpeg, 0x03, true},     {kAudioAac, 0x0F, true},
    {kAudioPcm7000, 0x9C, true},  {kAudioPcm16, 0x9C, true},    {kAudioG711U, 0x91, true},
    {kAudioG711A, 0x90, true},    {kAudioG726, 0x96, false},    {kAudioG726b, 0x96, false},
    {kAudioG726_16, 0x98, false},
};

template <std::size_t N>
std::uint32_t Find(const StreamTypeRow (&rows)[N], std::uint32_t codec, bool ts) {
    for (const StreamTypeRow& r : rows)
        if (r.codec == codec && (r.inTs || !ts)) return r.streamType;
    return kNoStreamType;
}

}  // namespace

std::uint32_t PsVideoStreamType(std::uint32_t codec) {
    return Find(kVideoRows, codec, false);
}
std::uint32_t PsAudioStreamType(std::uint32_t codec) {
    return Find(kAudioRows, codec, false);
}
std::uint32_t TsVideoStreamType(std::uint32_t codec) {
    return Find(kVideoRows, codec, true);
}
std::uint32_t TsAudioStreamType(std::uint32_t codec) {
    return Find(kAudioRows, codec, true);
}

// Writes 5 bytes: the 33-bit value split 3, 15 and 15, with a marker bit after each part. The
// shift is done in 64 bits to keep bit 32. One second, t45 = 45000, gives 21 00 05 BF 21 (hex).
void WritePts(std::uint8_t* out, std::uint32_t t45) {
    std::uint64_t v = std::uint64_t(t45) << 1;
    out[0] = std::uint8_t(0x21 | ((v >> 29) & 0x0E));
    out[1] = std::uint8_t(v >> 22);
    out[2] = std::uint8_t(((v >> 14) & 0xFE) | 1);
    out[3] = std::uint8_t(v >> 7);
    out[4] = std::uint8_t(((v << 1) & 0xFE) | 1);
}

// Writes the 6-byte MPEG-2 form with a zero clock extension, its marker bits set by the constants.
// For t45 = 45000 the bytes are 44 00 16 FC 84 01 (hex).
void WriteScr(std::uint8_t* out, std::uint32_t t45) {
    std::uint64_t v = std::uint64_t(t45) << 1;
    out[0] = std::uint8_t(0x44 | ((v >> 27) & 0x38) | ((v >> 28) & 0x03));
    out[1] = std::uint8_t(v >> 20);
    out[2] = std::uint8_t(((v >> 12) & 0xF8) | 0x04 | ((v >> 13) & 0x03));
    out[3] = std::uint8_t(v >> 5);
    out[4] = std::uint8_t(((v << 3) & 0xF8) | 0x04);
    out[5] = 0x01;
}

void WriteAdtsHeader(std::uint8_t* out, std::uint32_t sampleRate, std::uint32_t channels,
                     std::size_t frameLength) {
    // The ADTS length counts the header too and has 13 bits, spread over bytes 3 to 5: a total of
    // 1030 puts 0, 0x80 and 6 there.
    std::size_t total = frameLength + kAdtsHeaderSize;
    out[0] = 0xFF;
    out[1] = 0xF9;
    out[2] = std::uint8_t((AacSampleRateIndex(sampleRate) | 0x10) << 2);
    // Only the low two bits of channels survive the cast, so the count must not exceed 3.
    out[3] = std::uint8_t((total >> 11) | (channels << 6));
    out[4] = std::uint8_t(total >> 3);
    out[5] = std::uint8_t((total << 5) | 0x1F);
    out[6] = 0xFC;
}

// Unlike CurrentFormFromOld, this leaves the container type and bit rate at 0. Version and flag
// are 0 as well until MarkEmittedHeader sets them.
MediaHeaderBytes EmittedHeaderFromOld(const MediaHeaderBytes& old) {
    OldMediaHeaderFields o = ReadOldMediaHeader(old);
    MediaHeaderFields c;
    c.videoCodec = o.magic == kMagicH264 ? kVideoPrivate : kVideoMpeg4Visual;
    c.audioCodec = o.audioCodecWord & 0xFFFF;
    c.channels = o.channelsWord & 0xFF;
    c.bitsPerSample = o.bitsWord & 0xFF;
    c.sampleRate = o.sampleRate;
    MediaHeaderBytes b{};
    WriteMediaHeader(c, b);
    return b;
}

std::uint32_t TruncatedTicks(float intervalMs, float ticksPerMs) {
    float ticks = intervalMs * ticksPerMs;
    // Written as a negation so that NaN also gives 0.
    if (!(ticks > 0.0f)) return 0;
    // The largest float below 2^32; converting a float beyond the integer's range is undefined, so
    // the result is capped first.
    if (ticks >= 4294967040.0f) return 0xFFFFFFFFu;
    return std::uint32_t(ticks);
}

void MarkEmittedHeader(MediaHeaderBytes& header, std::uint32_t videoFlag3) {
    header[4] = std::uint8_t(kEmittedHeaderVersion);
    header[5] = std::uint8_t(kEmittedHeaderVersion >> 8);
    header[24] = videoFlag3 != 0 ? kEmittedHeaderFlag : 0;
}

}  // namespace streamconv
