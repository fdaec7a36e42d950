// Frame decoder: envelope, categorisation control, region vectors with noise fill, and the
// end-of-frame test.
#include "WbBitStream.h"
#include "WbCategoriser.h"
#include "WbScale.h"
#include "WbStates.h"
#include "WbVectors.h"

#include <algorithm>
#include <iterator>

namespace audiocodec::wb {
namespace {

constexpr int kMinValidIndex = -8 - kRegion0Offset;
constexpr int kMaxValidIndex = 31 - kRegion0Offset;
constexpr int kRandomBits = 10;
constexpr int kCoefficientShift = 28;  // Q12 centroid x Q16 unit

// Walks a decoder tree; -1 when the frame runs out of bits.
int ReadCode(BitReader& reader, const std::int16_t (*tree)[2], int root) {
    int node = root;
    for (;;) {
        const int bit = reader.ReadBit();
        if (bit < 0) return -1;
        const int next = tree[node][bit];
        if (next <= 0) return -next;
        node = root + next;
    }
}

// Lagged additive generator of the noise fill's signs.
int NextRandom(std::uint16_t* seeds) {
    const auto value = static_cast<std::uint16_t>(seeds[0] + seeds[3]);
    seeds[0] = seeds[1];
    seeds[1] = seeds[2];
    seeds[2] = seeds[3];
    seeds[3] = value;
    return value;
}

struct RegionContext {
    std::int32_t deviation;  // standard deviation of the region (table value)
    std::int64_t unitQ16;    // coefficient unit in integer coefficients
};

std::int32_t ToCoefficient(std::int64_t q12Value, const RegionContext& region) {
    return static_cast<std::int32_t>((q12Value * region.unitQ16) >> kCoefficientShift);
}

// Empty coefficients of a region get plus or minus the category's noise level.
void FillNoise(std::int32_t* out, const bool* empty, int category, const RegionContext& region,
               std::uint16_t* seeds) {
    const std::int64_t level = (static_cast<std::int64_t>(region.deviation) * kNoiseFactor[category]) >> 3;
    const std::int32_t value = ToCoefficient(level, region);
    for (int half = 0; half < 2; ++half) {
        int random = NextRandom(seeds);
        for (int i = 0; i < kRandomBits; ++i, random >>= 1) {
            const int at = half * kRandomBits + i;
            if (empty[at]) out[at] = (random & 1) ? value : -value;
        }
    }
}

// Decodes one region; false when the frame ran out of bits on the way.
bool DecodeRegion(BitReader& reader, int category, const RegionContext& region, std::uint16_t* seeds,
                  std::int32_t* out) {
    bool empty[kRegionSize];
    std::fill(std::begin(empty), std::end(empty), true);
    std::fill(out, out + kRegionSize, 0);
    const int dimension = kVectorDimension[category];
    for (int v = 0; v < kVectorsPerRegion[category]; ++v) {
        const int index = ReadCode(reader, kVectorTree, kVectorTreeStart[category]);
        if (index < 0) return false;
        int digits[kRegionSize];
        VectorDigits(category, index, digits);
        for (int j = 0; j < dimension; ++j) {
            if (digits[j] == 0) continue;
            const int sign = reader.ReadBit();
            if (sign < 0) return false;
            const std::int64_t value =
                static_cast<std::int64_t>(kCentroid[category * 14 + digits[j]]) * region.deviation;
            out[v * dimension + j] = ToCoefficient(sign ? value : -value, region);
            empty[v * dimension + j] = false;
        }
    }
    if (kNoiseFactor[category] != 0) FillNoise(out, empty, category, region, seeds);
    return true;
}

}  // namespace

bool DecodeCoefficients(const std::uint8_t* in, int bitsPerFrame, std::uint16_t* seeds,
                        std::int32_t* coefficients) {
    BitReader reader(in, bitsPerFrame);
    bool good = true;
    int index[kRegions];
    index[0] = reader.Read(kRegion0Bits) - kRegion0Offset;
    for (int r = 1; r < kRegions; ++r) {
        const int code = ReadCode(reader, kDiffTree, kDiffTreeStart[r - 1]);
        if (code < 0) good = false;
        index[r] = index[r - 1] + std::max(code, 0) + kDiffMin;
    }
    // Every index is bounded before it reaches a table; one out of range spoils the frame.
    for (int& i : index) {
        if (i < kMinValidIndex || i > kMaxValidIndex) good = false;
        i = std::clamp(i, kMinValidIndex, kMaxValidIndex);
    }
    const int control = reader.Read(kControlBits);
    if (control < 0) good = false;

    Categorisation base{};
    Categorise(index, reader.Left(), base);
    int categories[kRegions];
    ApplyControl(base, std::max(control, 0), categories);

    bool ranOut = !good;
    const std::int64_t unit = DeviationQ16(0);
    for (int r = 0; r < kRegions; ++r) {
        const RegionContext region{kStandardDeviation[index[r] + kDeviationOffset], unit};
        std::int32_t* out = coefficients + r * kRegionSize;
        if (!ranOut && categories[r] < kNoBitsCategory &&
            DecodeRegion(reader, categories[r], region, seeds, out)) {
            continue;
        }
        if (categories[r] < kNoBitsCategory) ranOut = true;
        const bool all[kRegionSize] = {true, true, true, true, true, true, true, true, true, true,
                                       true, true, true, true, true, true, true, true, true, true};
        FillNoise(out, all, kNoBitsCategory, region, seeds);
    }
    std::fill(coefficients + kCodedCoefficients, coefficients + kFrameSamples, 0);

    if (ranOut && control < kCategorisations - 1) good = false;
    while (reader.Left() > 0) {
        if (reader.ReadBit() == 0) good = false;
    }
    return good;
}

}  // namespace audiocodec::wb
