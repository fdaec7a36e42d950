// Coder states of G.726 as they lie in the caller's memory.
#pragma once

#include "G726Adaptation.h"

#include <cstdint>

namespace audiocodec::g726 {

// Decoder: differences and reconstructions in G.726's floating format
// (sign << 10 | exponent << 6 | mantissa).
struct DecoderState {
    AdaptiveState adaptive;
    std::uint16_t dq[kZeroCount];
    std::uint16_t sr[kPoleCount];
    const std::uint8_t* input;
    std::int16_t* output;
    std::uint32_t samples;
    std::uint32_t reset;
    std::int32_t codeBits;
    std::uint32_t frameBytes;
};

// Encoder: differences and reconstructions as plain integers.
struct EncoderState {
    AdaptiveState adaptive;
    std::int32_t dq[kZeroCount];
    std::int32_t sr[kPoleCount];
    const std::int16_t* input;
    std::uint8_t* output;
    std::uint32_t samples;
    std::uint32_t reset;
    std::int32_t codeBits;
};

// What the query asks for, and the least that create accepts.
inline constexpr std::uint32_t kAlignment = 128;
inline constexpr std::uint32_t kEncoderRequest = sizeof(EncoderState) > 260 ? sizeof(EncoderState) : 260;
inline constexpr std::uint32_t kDecoderRequest = sizeof(DecoderState) > 248 ? sizeof(DecoderState) : 248;
inline constexpr std::uint32_t kEncoderMinimum = sizeof(EncoderState) > 132 ? sizeof(EncoderState) : 132;
inline constexpr std::uint32_t kDecoderMinimum = sizeof(DecoderState) > 120 ? sizeof(DecoderState) : 120;

}  // namespace audiocodec::g726
