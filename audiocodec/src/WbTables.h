// Constant tables of the wideband coder (generated into WbTables.cpp by tools/make_wb_tables.py).
#pragma once

#include <cstdint>

namespace audiocodec::wb {

inline constexpr int kFrameSamples = 320;
inline constexpr int kHalfFrame = 160;
inline constexpr int kRegions = 14;
inline constexpr int kRegionSize = 20;
inline constexpr int kCodedCoefficients = kRegions * kRegionSize;  // 280: up to 7 kHz
inline constexpr int kCategories = 8;                              // 0..7; 7 carries no bits
inline constexpr int kNoBitsCategory = 7;
inline constexpr int kControlBits = 4;
inline constexpr int kCategorisations = 1 << kControlBits;
inline constexpr int kRegion0Bits = 5;
inline constexpr int kRegion0Offset = 7;
inline constexpr int kDiffMin = -12;
inline constexpr int kDiffMax = 11;
inline constexpr int kDiffCount = kDiffMax - kDiffMin + 1;
// The deviation table is indexed by power index + kDeviationOffset.
inline constexpr int kDeviationOffset = 24;
inline constexpr int kDeviationEntries = 64;
inline constexpr int kCentroidShift = 12;

// Per category (0..6).
inline constexpr int kVectorDimension[kCategories] = {2, 2, 2, 4, 4, 5, 5, 1};
inline constexpr int kVectorsPerRegion[kCategories] = {10, 10, 10, 5, 5, 4, 4, 20};
inline constexpr int kMaxBin[kCategories] = {13, 9, 6, 4, 3, 2, 1, 1};
inline constexpr int kStepSizeInverse[kCategories] = {23167, 16384, 11585, 8192, 5793, 4096, 2896, 2896};
inline constexpr int kDeadZone[kCategories] = {9830, 10813, 11796, 12780, 13763, 14746, 16384, 16384};
inline constexpr int kExpectedBits[kCategories] = {52, 47, 43, 37, 29, 22, 16, 0};
// Noise levels (Q15 of the deviation) for empty coefficients of categories 5, 6 and 7.
inline constexpr int kNoiseFactor[kCategories] = {0, 0, 0, 0, 0, 5793, 8192, 23170};

extern const std::uint8_t kVectorBits0[196], kVectorBits1[100], kVectorBits2[49], kVectorBits3[625],
    kVectorBits4[256], kVectorBits5[243], kVectorBits6[32];
extern const std::uint16_t kVectorCodes0[196], kVectorCodes1[100], kVectorCodes2[49], kVectorCodes3[625],
    kVectorCodes4[256], kVectorCodes5[243], kVectorCodes6[32];
// For vectors that share a code: the vector the decoder yields for it (else the vector itself).
extern const std::uint16_t kVectorCanonical0[196], kVectorCanonical1[100], kVectorCanonical2[49],
    kVectorCanonical3[625], kVectorCanonical4[256], kVectorCanonical5[243], kVectorCanonical6[32];
// Decoder trees: child > 0 is a node, child <= 0 the leaf value -child; kVectorTreeStart[c] roots.
extern const std::int16_t kVectorTree[1269][2];
extern const std::uint16_t kVectorTreeStart[7];
extern const std::uint8_t kDiffBits[13 * kDiffCount];
extern const std::uint32_t kDiffCodes[13 * kDiffCount];
extern const std::int16_t kDiffTree[299][2];
extern const std::uint16_t kDiffTreeStart[13];
extern const std::int32_t kCentroid[7 * 14];
extern const std::int32_t kAnalysisWindow[kFrameSamples];
extern const std::int32_t kSynthesisWindow[kFrameSamples];
extern const std::int32_t kStandardDeviation[kDeviationEntries];
extern const std::int32_t kQuarterCosine[641];

struct VectorCode {
    const std::uint8_t* bits;
    const std::uint16_t* codes;
    const std::uint16_t* canonical;
};
inline const VectorCode kVectorCode[7] = {
    {kVectorBits0, kVectorCodes0, kVectorCanonical0}, {kVectorBits1, kVectorCodes1, kVectorCanonical1},
    {kVectorBits2, kVectorCodes2, kVectorCanonical2}, {kVectorBits3, kVectorCodes3, kVectorCanonical3},
    {kVectorBits4, kVectorCodes4, kVectorCanonical4}, {kVectorBits5, kVectorCodes5, kVectorCanonical5},
    {kVectorBits6, kVectorCodes6, kVectorCanonical6},
};

}  // namespace audiocodec::wb
