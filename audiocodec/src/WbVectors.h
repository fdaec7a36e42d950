// Vector quantisation of one region's 20 coefficients in one category.
#pragma once

#include "WbTables.h"

#include <cstdint>

namespace audiocodec::wb {

inline constexpr int kMaxVectors = 10;

struct RegionCode {
    int bits;  // code and sign bits of the whole region
    int count;
    std::uint16_t index[kMaxVectors];  // vector index as the decoder will read it
    std::uint8_t signCount[kMaxVectors];
    std::uint8_t signs[kMaxVectors];  // 1 for a positive coefficient, first coefficient on top
};

// category 0..6; deviationQ16 the region's RMS (DeviationQ16 of its power index).
void QuantiseRegion(const std::int32_t* coefficients, int category, std::int64_t deviationQ16,
                    RegionCode& code);

// The digits (quantisation bins) of a vector index, first coefficient first.
void VectorDigits(int category, int index, int* digits);

}  // namespace audiocodec::wb
