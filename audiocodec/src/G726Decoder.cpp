// G.726 decoder for 16, 24, 32 and 40 kbit/s, in the standard's blocks and integer arithmetic.
#include "G726States.h"

#include <audiocodec/G726Coder.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>

namespace audiocodec {
namespace {

using g726::DecoderState;

constexpr std::uint16_t kFloatInitial = 32;  // mantissa 32, exponent 0, positive
constexpr int kFloatSignShift = 10;
constexpr int kFloatExponentShift = 6;

struct BitRateRow {
    std::uint32_t bitRate;
    int codeBits;
};
constexpr BitRateRow kDecoderRates[] = {{16000, 2}, {24000, 3}, {32000, 4}, {40000, 5}};

int CodeBitsForRate(std::uint32_t bitRate) {
    for (const auto& row : kDecoderRates) {
        if (row.bitRate == bitRate) return row.codeBits;
    }
    return 0;
}

std::uint32_t FrameBytes(int codeBits) {
    return (kG726FrameSamples * static_cast<std::uint32_t>(codeBits) + 7) / 8;
}

std::uint16_t ToFloat(bool negative, int magnitude) {
    const int exponent = std::bit_width(static_cast<unsigned>(magnitude));
    const int mantissa = magnitude == 0 ? 32 : (magnitude << 6) >> exponent;
    return static_cast<std::uint16_t>((negative ? 1 << kFloatSignShift : 0) |
                                      (exponent << kFloatExponentShift) | mantissa);
}

bool FloatNegative(std::uint16_t value) {
    return (value >> kFloatSignShift) != 0;
}

// The predictor's eight products of a coefficient and a floating-format value (FMULT), side by
// side in vector lanes. Each coefficient is turned into exponent and 6-bit mantissa through its
// float conversion (the float's exponent field is the bit width, its top fraction bits the
// mantissa after the leading one), the mantissas are multiplied and rounded to 8 bits, and the
// product is placed by the summed exponent e: the 15-bit (m << 7) shifted by e - 26 is
// m x 2^(e - 19) rounded down, one exact float product, cut to 15 bits (which bites only above
// e = 26).
using Lanes = std::int32_t __attribute__((vector_size(16)));
using FloatLanes = float __attribute__((vector_size(16)));
constexpr int kLaneCount = 4;
constexpr int kTermCount = g726::kZeroCount + g726::kPoleCount;
static_assert(kTermCount == 2 * kLaneCount);
constexpr int kFloatMantissaBits = 23;
constexpr int kFloatBias = 127;
static_assert(std::numeric_limits<float>::is_iec559);

Lanes Terms(Lanes coefficient, Lanes value) {
    const Lanes shifted = coefficient >> 2;
    const Lanes coefficientNegative = shifted < 0;  // all ones or zero
    const Lanes magnitude = (coefficientNegative & (-shifted & 8191)) | (~coefficientNegative & shifted);
    const Lanes bits = std::bit_cast<Lanes>(__builtin_convertvector(magnitude, FloatLanes));
    const Lanes zero = magnitude == 0;
    const Lanes exponent = ((bits >> kFloatMantissaBits) - (kFloatBias - 1)) & ~zero;
    const Lanes mantissa = 32 | ((bits >> (kFloatMantissaBits - 5)) & 31);
    const Lanes productExponent = ((value >> kFloatExponentShift) & 15) + exponent;
    const Lanes productMantissa = ((value & 63) * mantissa + 48) >> 4;
    const FloatLanes scale =
        std::bit_cast<FloatLanes>((productExponent - 19 + kFloatBias) << kFloatMantissaBits);
    const Lanes placed =
        __builtin_convertvector(__builtin_convertvector(productMantissa, FloatLanes) * scale, Lanes);
    const Lanes negative = coefficientNegative ^ -(value >> kFloatSignShift);
    return ((placed & 32767) ^ negative) - negative;
}

struct PredictorSums {
    int zeros;  // the six zero terms
    int all;    // with the two pole terms
};

PredictorSums Predict(const g726::AdaptiveState& a, const DecoderState& s) {
    std::int32_t coefficients[kTermCount];
    std::int32_t values[kTermCount];
    for (int i = 0; i < g726::kZeroCount; ++i) {
        coefficients[i] = a.b[i];
        values[i] = s.dq[i];
    }
    for (int i = 0; i < g726::kPoleCount; ++i) {
        coefficients[g726::kZeroCount + i] = a.a[i];
        values[g726::kZeroCount + i] = s.sr[i];
    }
    std::int32_t terms[kTermCount];
    for (int half = 0; half < kTermCount; half += kLaneCount) {
        Lanes coefficient;
        Lanes value;
        std::memcpy(&coefficient, coefficients + half, sizeof coefficient);
        std::memcpy(&value, values + half, sizeof value);
        const Lanes term = Terms(coefficient, value);
        std::memcpy(terms + half, &term, sizeof term);
    }
    PredictorSums sums{0, 0};
    for (int i = 0; i < g726::kZeroCount; ++i) sums.zeros += terms[i];
    sums.all = sums.zeros;
    for (int i = g726::kZeroCount; i < kTermCount; ++i) sums.all += terms[i];
    return sums;
}

std::int16_t Wrap16(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

void ResetDecoder(DecoderState& s) {
    g726::ResetAdaptive(s.adaptive);
    std::fill(std::begin(s.dq), std::end(s.dq), kFloatInitial);
    std::fill(std::begin(s.sr), std::end(s.sr), kFloatInitial);
}

// One code to one reconstructed sample (the 14-bit signal of G.726).
int DecodeSample(DecoderState& s, const g726::RateTables& tables, int code) {
    auto& a = s.adaptive;
    const PredictorSums sums = Predict(a, s);
    const int zeroSum = Wrap16(sums.zeros);
    const int fullSum = Wrap16(sums.all);
    const int sez = zeroSum >> 1;
    const int se = fullSum >> 1;

    const int y = g726::ScaleFactor(a);
    const auto parts = g726::SplitCode(code, tables.codeBits);
    const int dqMagnitude = g726::InverseQuantise(tables.inverseQuantiser[parts.magnitude], y);
    const int dq = parts.negative ? -dqMagnitude : dqMagnitude;
    const int sr = Wrap16(se + dq);

    g726::SampleResult result{};
    result.magnitude = parts.magnitude;
    result.y = y;
    result.dqMagnitude = dqMagnitude;
    result.dqNegative = parts.negative;
    result.partial = Wrap16(dq + sez);
    for (int i = 0; i < g726::kZeroCount; ++i)
        result.historyNegative |= unsigned{FloatNegative(s.dq[i])} << i;
    g726::Adapt(a, tables, result);

    for (int i = g726::kZeroCount - 1; i > 0; --i) s.dq[i] = s.dq[i - 1];
    s.dq[0] = ToFloat(parts.negative, dqMagnitude);
    s.sr[1] = s.sr[0];
    s.sr[0] = ToFloat(sr < 0, sr < 0 ? (-sr) & 32767 : sr);
    return sr;
}

void DecodeFrame(DecoderState& s) {
    const auto& tables = *g726::TablesForCodeBits(s.codeBits);
    const int mask = (1 << s.codeBits) - 1;
    std::uint32_t bits = 0;
    int held = 0;
    const std::uint8_t* in = s.input;
    for (std::uint32_t n = 0; n < s.samples; ++n) {
        if (n == 0 && (s.reset & 1u)) ResetDecoder(s);
        if (held < s.codeBits) {
            bits = (bits << 8) | *in++;
            held += 8;
        }
        held -= s.codeBits;
        const int code = static_cast<int>(bits >> held) & mask;
        const int sr = DecodeSample(s, tables, code);
        s.output[n] = static_cast<std::int16_t>(std::clamp(sr * 2, -32768, 32767));
    }
}

}  // namespace

std::uint32_t G726DecoderQueryMemory(const G726DecoderParam* /*param*/, G726MemInfo* memory) {
    if (!memory) return kG726ErrArgument;
    memory->address = nullptr;
    memory->size = g726::kDecoderRequest;
    memory->alignment = g726::kAlignment;
    return kG726Ok;
}

std::uint32_t G726DecoderCreate(const G726DecoderParam* param, const G726MemInfo* memory, void** state) {
    if (!memory || !memory->address) return kG726ErrArgument;
    if (memory->size < g726::kDecoderMinimum) return kG726ErrMemory;
    if (!param || !state) return kG726ErrArgument;
    if (reinterpret_cast<std::uintptr_t>(memory->address) % alignof(DecoderState) != 0)
        return kG726ErrArgument;
    const int codeBits = CodeBitsForRate(param->bitRate);
    if (codeBits == 0) return kG726ErrBitRate;
    std::memset(memory->address, 0, memory->size);
    auto* s = new (memory->address) DecoderState{};
    s->codeBits = codeBits;
    s->frameBytes = FrameBytes(codeBits);
    *state = s;
    return kG726Ok;
}

std::uint32_t G726Decode(void* state, G726DecodeIo* io) {
    if (!io || !state || !io->input) return kG726ErrArgument;
    auto& s = *static_cast<DecoderState*>(state);
    s.input = io->input;
    s.output = io->output;
    s.samples = kG726FrameSamples;
    s.reset = io->reset;
    if (!io->output) return kG726ErrArgument;
    if (io->inputLength < s.frameBytes) return kG726InputShort;
    DecodeFrame(s);
    io->inputUsed = s.frameBytes;
    io->outputLength = kG726FramePcmBytes;
    return kG726Ok;
}

std::uint32_t G726FixedValue() {
    return kG726FixedValue;
}

std::uint32_t G726GetFrameBytes(std::uint32_t* bytes) {
    if (!bytes) return kG726ErrArgument;
    *bytes = kG726FramePcmBytes;
    return kG726Ok;
}

}  // namespace audiocodec
