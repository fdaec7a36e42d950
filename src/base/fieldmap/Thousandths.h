// Fractions as the device's thousandths: x 1000, truncated, then rounded up when the fourth
// decimal is 5 or more (0.0015 gives 2, 0.0014 gives 1). A float is exact in double, so 0.1
// gives 100. NaN gives 0; values beyond a u32 are held at its limits.
#pragma once

#include <cstdint>

std::uint32_t FloatToThousandths(float value);
inline float ThousandthsToFloat(std::uint32_t thousandths) {
    return static_cast<float>(thousandths) * 0.001f;
}
