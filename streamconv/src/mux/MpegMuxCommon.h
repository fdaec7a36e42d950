// Pieces that the program-stream and transport-stream multiplexers share: stream types by
// codec, the 5-byte time stamp field, the ADTS header put in front of raw AAC frames, and the
// emitted media header.
#pragma once

#include "media_header/MediaHeader.h"

#include <cstdint>
#include <span>

namespace streamconv {

constexpr std::uint32_t kNoStreamType = 0;

// Largest PES packet: the caller's hint when it lies in 1024..8192, else 5120.
constexpr std::uint32_t kDefaultPesPacketSize = 5120;
constexpr std::uint32_t kMinPesPacketSize = 1024;
constexpr std::uint32_t kMaxPesPacketSize = 8192;
constexpr std::uint32_t PesPacketSizeFromHint(std::uint32_t hint) {
    return hint >= kMinPesPacketSize && hint <= kMaxPesPacketSize ? hint : kDefaultPesPacketSize;
}

// Stream types by media-header codec id; kNoStreamType for a codec the writer does not carry.
// The program stream carries a few more codecs than the transport stream.
std::uint32_t PsVideoStreamType(std::uint32_t codec);
std::uint32_t PsAudioStreamType(std::uint32_t codec);
std::uint32_t TsVideoStreamType(std::uint32_t codec);
std::uint32_t TsAudioStreamType(std::uint32_t codec);

// PTS or SCR base of 2 x t45 (33 bits, 90 kHz) in the 5-byte PES form with prefix '0010'.
void WritePts(std::uint8_t* out, std::uint32_t t45);
// SCR base 2 x t45, extension 0, in the 6-byte pack-header form.
void WriteScr(std::uint8_t* out, std::uint32_t t45);

constexpr std::size_t kAdtsHeaderSize = 7;
// LC profile; frameLength is the raw frame's, the header adds itself.
void WriteAdtsHeader(std::uint8_t* out, std::uint32_t sampleRate, std::uint32_t channels,
                     std::size_t frameLength);

// The current form built from an old one: codec, channels, bits and sample rate; the rest 0.
MediaHeaderBytes EmittedHeaderFromOld(const MediaHeaderBytes& old);

// Truncation of a millisecond interval times the ticks per millisecond; 0 for a negative or non-number
// interval, all ones for one too large for 32 bits.
std::uint32_t TruncatedTicks(float intervalMs, float ticksPerMs);
inline std::uint32_t IntervalTicks90k(float intervalMs) {
    return TruncatedTicks(intervalMs, 90.0f);
}

// The version word and flag byte that every multiplexer sets in its emitted header.
constexpr std::uint32_t kEmittedHeaderVersion = 0x0102;
constexpr std::uint8_t kEmittedHeaderFlag = 0x81;
void MarkEmittedHeader(MediaHeaderBytes& header, std::uint32_t videoFlag3);

}  // namespace streamconv
