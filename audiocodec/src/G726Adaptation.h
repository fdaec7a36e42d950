// The adaptive part of G.726 that encoder and decoder share: quantiser scale factor, speed
// control, predictor coefficients, tone and transition detection.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace audiocodec::g726 {

inline constexpr int kMaxCodeBits = 5;
inline constexpr int kPoleCount = 2;
inline constexpr int kZeroCount = 6;

// Per-rate tables, indexed by the magnitude part of a code.
struct RateTables {
    int codeBits;
    const std::int16_t* inverseQuantiser;  // normalised log2 of the step; -2048 stands for zero
    const std::int16_t* scaleMultiplier;   // W(I) / 32
    const std::int16_t* speedFunction;     // F(I) / 512
};

// Tables for code sizes 2 to 5 (16 to 40 kbit/s); null for any other size.
const RateTables* TablesForCodeBits(int codeBits);

struct AdaptiveState {
    std::int32_t yu;  // fast scale factor
    std::int32_t yl;  // slow scale factor, 6 extra fraction bits
    std::int32_t dms;
    std::int32_t dml;
    std::int32_t ap;  // speed control
    std::int32_t a[kPoleCount];
    std::int32_t b[kZeroCount];
    std::int32_t pk[2];  // signs of the two previous partial reconstructions
    std::int32_t td;     // tone detected
};

// Loads the initial values of G.726 into everything but the signal history.
void ResetAdaptive(AdaptiveState& state);

// Speed control at or above which the scale factor follows the fast one alone.
inline constexpr int kSpeedForced = 256;

// Quantiser scale factor y from yu, yl and the speed control.
inline int ScaleFactor(const AdaptiveState& s) {
    const int al = s.ap >= kSpeedForced ? 64 : s.ap >> 2;
    const int slow = s.yl >> 6;
    const int difference = s.yu - slow;
    const int product = (std::abs(difference) * al) >> 6;
    return slow + (difference < 0 ? -product : product);
}

// Magnitude of the quantised difference for a code's table value and y.
inline int InverseQuantise(int logValue, int y) {
    const int dql = (logValue + (y >> 2)) & 4095;
    if (dql >= 2048) return 0;
    const int exponent = (dql >> 7) & 15;
    const int mantissa = 128 + (dql & 127);
    return (mantissa << exponent) >> 7;
}

// Splits a code into its sign and its magnitude index.
struct CodeParts {
    bool negative;
    int magnitude;
};
inline CodeParts SplitCode(int code, int codeBits) {
    const int signBit = 1 << (codeBits - 1);
    const bool negative = (code & signBit) != 0;
    return {negative, negative ? (~code & (signBit - 1)) : code};
}

// Everything the adaptation needs from one sample.
struct SampleResult {
    int magnitude;             // the code's magnitude index
    int y;                     // scale factor used for the sample
    int dqMagnitude;           // quantised difference magnitude
    bool dqNegative;           // its sign (from the code)
    int partial;               // dq + sez
    unsigned historyNegative;  // bit i: the i-th older difference is negative
};

// Updates coefficients, scale factors, speed control and tone state after one sample.
void Adapt(AdaptiveState& state, const RateTables& tables, const SampleResult& sample);

}  // namespace audiocodec::g726
