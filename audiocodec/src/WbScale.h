// Relation between the transform's integer coefficients and the power indices of the frame:
// index i stands for a region RMS of 2^(i/2) in the coder's coefficient unit, which is
// 2^(kIndexOffset/2) integer coefficients.
#pragma once

#include <cstdint>

namespace audiocodec::wb {

inline constexpr int kIndexOffset = 21;
inline constexpr int kMinPowerIndex = -7;
inline constexpr int kMaxPowerIndex = 24;

// 2^(i/2) x 2^16 for a power index i, in integer coefficients.
std::int64_t DeviationQ16(int powerIndex);

// Quantised 2 log2 of the RMS of a region whose squares sum to `energy`.
int PowerIndex(std::int64_t energy, int count);

}  // namespace audiocodec::wb
