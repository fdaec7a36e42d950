// Modulated lapped transform of the wideband coder: 320 new samples and the 320 before them
// give 320 coefficients; the inverse overlaps each frame's output with the previous one.
#pragma once

#include "WbTables.h"

#include <cstdint>

namespace audiocodec::wb {

// Coefficients carry kCoefficientGain times the orthonormal transform of the samples.
inline constexpr double kCoefficientGain = 113.13444218624386;

// history: the previous frame's samples; input: this frame's.
void ForwardTransform(const std::int16_t* history, const std::int16_t* input, std::int32_t* coefficients);

// overlap: 320 values kept from the previous call, updated here; out: 320 samples.
void InverseTransform(const std::int32_t* coefficients, std::int32_t* overlap, std::int16_t* out);

}  // namespace audiocodec::wb
