#include "WbScale.h"

#include <algorithm>
#include <bit>

namespace audiocodec::wb {
namespace {

constexpr std::int64_t kSqrt2Q30 = 1518500250;  // sqrt(2) x 2^30
constexpr int kMantissaBits = 30;

}  // namespace

std::int64_t DeviationQ16(int powerIndex) {
    const int half = powerIndex + kIndexOffset;
    const int whole = (half >= 0 ? half : half - 1) / 2;  // floor(half / 2)
    const int shift = 16 + whole;
    const std::int64_t base = shift >= 0 ? std::int64_t{1} << shift : 0;
    if ((half & 1) == 0) return std::max<std::int64_t>(base, 1);
    // base x sqrt(2) without leaving 64 bits: large bases lose only bits below their top 33.
    constexpr int kSplit = 15;
    const std::int64_t scaled = base < (std::int64_t{1} << 32) ? (base * kSqrt2Q30) >> kMantissaBits
                                                               : (base >> kSplit) * (kSqrt2Q30 >> kSplit);
    return std::max<std::int64_t>(scaled, 1);
}

int PowerIndex(std::int64_t energy, int count) {
    const auto meanSquare = static_cast<std::uint64_t>(energy / count);
    if (meanSquare == 0) return kMinPowerIndex;
    // Round log2 of the mean square: up when its mantissa reaches sqrt(2).
    const int exponent = std::bit_width(meanSquare) - 1;
    const std::uint64_t mantissa = exponent >= kMantissaBits ? meanSquare >> (exponent - kMantissaBits)
                                                             : meanSquare << (kMantissaBits - exponent);
    const int rounded = exponent + (mantissa >= static_cast<std::uint64_t>(kSqrt2Q30) ? 1 : 0);
    return std::clamp(rounded - kIndexOffset, kMinPowerIndex, kMaxPowerIndex);
}

}  // namespace audiocodec::wb
