// G.711 A-law and mu-law conversion of 16-bit linear PCM.
// Samples are left-justified 16-bit values; codes are the octets as they go on the line.
#pragma once

#include <audiocodec/AudioCallStatus.h>

#include <cstddef>
#include <cstdint>

namespace audiocodec {

// Law selector: 0 is mu-law, every other value A-law.
inline constexpr std::uint32_t kG711LawMu = 0;
inline constexpr std::uint32_t kG711LawA = 1;

// Samples in the frame that the SDK exchanges: 20 ms at 8000 Hz.
inline constexpr int kG711FrameSamples = 160;

std::uint8_t G711EncodeALaw(std::int16_t sample);
std::uint8_t G711EncodeMuLaw(std::int16_t sample);
std::int16_t G711DecodeALaw(std::uint8_t code);
std::int16_t G711DecodeMuLaw(std::uint8_t code);

// Coder level: n samples to n codes and back; no checks.
void G711Encode(std::uint32_t law, std::size_t count, const std::int16_t* pcm, std::uint8_t* codes);
void G711Decode(std::uint32_t law, std::size_t count, const std::uint8_t* codes, std::int16_t* pcm);

// Handle level: a null buffer is kBadArgument. Encode codes `count` samples; decode always
// converts one frame of kG711FrameSamples codes.
AudioCallStatus AudioG711Encode(std::uint32_t law, std::size_t count, const std::int16_t* pcm,
                                std::uint8_t* codes);
AudioCallStatus AudioG711Decode(std::uint32_t law, const std::uint8_t* codes, std::int16_t* pcm);

}  // namespace audiocodec
