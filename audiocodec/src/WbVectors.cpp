#include "WbVectors.h"

#include <algorithm>

namespace audiocodec::wb {
namespace {

constexpr std::int64_t kQ15 = 32768;
constexpr std::int64_t kStepScale = 8;  // step inverses are Q13, deviations Q16

int QuantiseCoefficient(std::int32_t value, int category, std::int64_t deviationQ16) {
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    const std::int64_t numerator = magnitude * kStepSizeInverse[category] * kStepScale;
    const std::int64_t bin = (numerator * kQ15 + kDeadZone[category] * deviationQ16) / (deviationQ16 * kQ15);
    return static_cast<int>(std::min<std::int64_t>(bin, kMaxBin[category]));
}

}  // namespace

void VectorDigits(int category, int index, int* digits) {
    const int base = kMaxBin[category] + 1;
    for (int j = kVectorDimension[category] - 1; j >= 0; --j) {
        digits[j] = index % base;
        index /= base;
    }
}

void QuantiseRegion(const std::int32_t* coefficients, int category, std::int64_t deviationQ16,
                    RegionCode& code) {
    const int dimension = kVectorDimension[category];
    const int base = kMaxBin[category] + 1;
    const VectorCode& table = kVectorCode[category];
    code.bits = 0;
    code.count = kVectorsPerRegion[category];
    for (int v = 0; v < code.count; ++v) {
        const std::int32_t* values = coefficients + v * dimension;
        int index = 0;
        for (int j = 0; j < dimension; ++j)
            index = index * base + QuantiseCoefficient(values[j], category, deviationQ16);
        index = table.canonical[index];
        int digits[kRegionSize];
        VectorDigits(category, index, digits);
        int signs = 0;
        int signCount = 0;
        for (int j = 0; j < dimension; ++j) {
            if (digits[j] == 0) continue;
            signs = (signs << 1) | (values[j] > 0 ? 1 : 0);
            ++signCount;
        }
        code.index[v] = static_cast<std::uint16_t>(index);
        code.signCount[v] = static_cast<std::uint8_t>(signCount);
        code.signs[v] = static_cast<std::uint8_t>(signs);
        code.bits += table.bits[index] + signCount;
    }
}

}  // namespace audiocodec::wb
