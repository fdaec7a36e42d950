// States of the wideband coder as they lie in the caller's memory.
#pragma once

#include "WbTables.h"

#include <cstdint>

namespace audiocodec::wb {

inline constexpr int kSeeds = 4;

struct DecoderState {
    std::int32_t bitsPerFrame;
    std::int32_t wordsPerFrame;
    std::int32_t kept[kCodedCoefficients];  // the last good frame's coefficients
    std::int32_t overlap[kFrameSamples];
    void* memory;
    std::int32_t memorySize;
    std::uint16_t seeds[kSeeds];
};

struct EncoderState {
    std::int32_t bitsPerFrame;
    std::int32_t wordsPerFrame;
    void* memory;
    std::int32_t memorySize;
    std::int16_t history[kFrameSamples];
};

// Sizes the queries report: the stated figures, or more where the state needs it.
inline constexpr std::int32_t kDecoderStateSize = sizeof(DecoderState) > 1264 ? sizeof(DecoderState) : 1264;
inline constexpr std::int32_t kEncoderStateSize = sizeof(EncoderState) > 928 ? sizeof(EncoderState) : 928;

// Frame coder and decoder of one frame's coefficients.
void EncodeCoefficients(const std::int32_t* coefficients, int bitsPerFrame, std::uint8_t* out);
// Returns false for a bad frame; coefficients then hold what the decoder made of it.
bool DecodeCoefficients(const std::uint8_t* in, int bitsPerFrame, std::uint16_t* seeds,
                        std::int32_t* coefficients);

}  // namespace audiocodec::wb
