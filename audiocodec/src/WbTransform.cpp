// The transform folds the windowed 640 samples into 320 and applies a 320-point DCT-IV, done
// here as a direct product with a cosine matrix built once from the quarter-wave table.
#include "WbTransform.h"

#include <algorithm>
#include <array>

namespace audiocodec::wb {
namespace {

constexpr int kFullWindow = 2 * kFrameSamples;
constexpr int kCosinePeriod = 8 * kFrameSamples;  // cos(pi m / 1280) repeats every 2560
constexpr int kQuarter = kCosinePeriod / 4;
// Forward: the coefficients are the products' sum shifted by this (see kCoefficientGain).
constexpr int kForwardShift = 26;
// Inverse: u = ((sum >> 12) * kInverseMultiplier) >> 28 gives the unfolded values scaled
// so that sample = (synthesis window * u) >> 20 reproduces the input level.
constexpr int kInversePreShift = 12;
constexpr std::int64_t kInverseMultiplier = 1358706;
constexpr int kInversePostShift = 28;
constexpr int kWindowShift = 20;

using Matrix = std::array<std::int16_t, kFrameSamples * kFrameSamples>;

int CosineAt(int m) {
    m %= kCosinePeriod;
    if (m <= kQuarter) return kQuarterCosine[m];
    if (m <= 2 * kQuarter) return -kQuarterCosine[2 * kQuarter - m];
    if (m <= 3 * kQuarter) return -kQuarterCosine[m - 2 * kQuarter];
    return kQuarterCosine[kCosinePeriod - m];
}

// Entry [k][n] = 32767 cos(pi (n + 1/2)(k + 1/2) / 320); the matrix is symmetric.
const Matrix& CosineMatrix() {
    static const Matrix matrix = [] {
        Matrix m{};
        for (int k = 0; k < kFrameSamples; ++k) {
            for (int n = 0; n < kFrameSamples; ++n) {
                m[static_cast<std::size_t>(k * kFrameSamples + n)] =
                    static_cast<std::int16_t>(CosineAt((2 * n + 1) * (2 * k + 1)));
            }
        }
        return m;
    }();
    return matrix;
}

std::int64_t Dot(const std::int16_t* row, const std::int64_t* values) {
    std::int64_t sum = 0;
    for (int n = 0; n < kFrameSamples; ++n) sum += row[n] * values[n];
    return sum;
}

std::int32_t AnalysisWindow(int n) {
    return kAnalysisWindow[n < kFrameSamples ? n : kFullWindow - 1 - n];
}

}  // namespace

void ForwardTransform(const std::int16_t* history, const std::int16_t* input, std::int32_t* coefficients) {
    auto sample = [&](int n) -> std::int64_t {
        return n < kFrameSamples ? history[n] : input[n - kFrameSamples];
    };
    auto windowed = [&](int n) { return AnalysisWindow(n) * sample(n); };
    std::array<std::int64_t, kFrameSamples> folded{};
    for (int j = 0; j < kFrameSamples; ++j) {
        const std::int64_t middle = windowed(j + kHalfFrame);
        folded[static_cast<std::size_t>(j)] = j < kHalfFrame ? middle + windowed(kHalfFrame - 1 - j)
                                                             : middle - windowed(5 * kHalfFrame - 1 - j);
    }
    const Matrix& matrix = CosineMatrix();
    for (int k = 0; k < kFrameSamples; ++k) {
        coefficients[k] = static_cast<std::int32_t>(
            Dot(&matrix[static_cast<std::size_t>(k * kFrameSamples)], folded.data()) >> kForwardShift);
    }
}

void InverseTransform(const std::int32_t* coefficients, std::int32_t* overlap, std::int16_t* out) {
    std::array<std::int64_t, kFrameSamples> wide{};
    std::copy(coefficients, coefficients + kFrameSamples, wide.begin());
    const Matrix& matrix = CosineMatrix();
    std::array<std::int64_t, kFrameSamples> u{};
    for (int j = 0; j < kFrameSamples; ++j) {
        const std::int64_t sum = Dot(&matrix[static_cast<std::size_t>(j * kFrameSamples)], wide.data());
        u[static_cast<std::size_t>(j)] =
            ((sum >> kInversePreShift) * kInverseMultiplier) >> kInversePostShift;
    }
    // The frame's windowed output over its 640 samples.
    std::array<std::int64_t, kFullWindow> y{};
    for (int n = 0; n < kFullWindow; ++n) {
        const std::int64_t w = kSynthesisWindow[n < kFrameSamples ? n : kFullWindow - 1 - n];
        std::int64_t v;
        if (n < kHalfFrame)
            v = u[static_cast<std::size_t>(kHalfFrame - 1 - n)];
        else if (n < 3 * kHalfFrame)
            v = u[static_cast<std::size_t>(n - kHalfFrame)];
        else
            v = -u[static_cast<std::size_t>(5 * kHalfFrame - 1 - n)];
        y[static_cast<std::size_t>(n)] = (w * v) >> kWindowShift;
    }
    for (int t = 0; t < kFrameSamples; ++t) {
        const std::int64_t value = y[static_cast<std::size_t>(t)] + overlap[t];
        out[t] = static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
        overlap[t] = static_cast<std::int32_t>(y[static_cast<std::size_t>(t + kFrameSamples)]);
    }
}

}  // namespace audiocodec::wb
