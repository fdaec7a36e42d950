// G.726 encoder at 16 kbit/s. Its signal estimate uses plain integer products of the
// coefficients and the kept values instead of the standard's floating multiplier.
#include "G726States.h"

#include <audiocodec/G726Coder.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace audiocodec {
namespace {

using g726::EncoderState;

constexpr int kCodeBits = 2;
constexpr int kHistoryInitial = 32;
constexpr int kDecisionLevel = 261;
constexpr int kLogNegative = 2048;

void ResetEncoder(EncoderState& s) {
    g726::ResetAdaptive(s.adaptive);
    std::fill(std::begin(s.dq), std::end(s.dq), kHistoryInitial);
    std::fill(std::begin(s.sr), std::end(s.sr), kHistoryInitial);
}

// Coefficient times value, the magnitude shifted right by 13 and the sign restored.
int Term(int coefficient, int value) {
    const long long product = static_cast<long long>(coefficient) * value;
    const long long magnitude = (product < 0 ? -product : product) >> 13;
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

struct Estimate {
    int se;
    int sez;
};

Estimate SignalEstimate(const EncoderState& s) {
    int zeros = 0;
    for (int i = 0; i < g726::kZeroCount; ++i) zeros += Term(s.adaptive.b[i], s.dq[i]);
    int poles = 0;
    for (int i = 0; i < g726::kPoleCount; ++i) poles += Term(s.adaptive.a[i], s.sr[i]);
    return {(poles + zeros) >> 1, zeros >> 1};
}

// Normalised log2 of |d| less y / 4, as a 12-bit two's-complement value.
int NormalisedLog(int magnitude, int y) {
    const int exponent = magnitude == 0 ? 0 : std::bit_width(static_cast<unsigned>(magnitude)) - 1;
    const int mantissa = ((magnitude << 7) >> exponent) & 127;
    return ((exponent << 7) + mantissa - (y >> 2)) & 4095;
}

int EncodeSample(EncoderState& s, const g726::RateTables& tables, int sample) {
    auto& a = s.adaptive;
    const Estimate estimate = SignalEstimate(s);
    const int y = g726::ScaleFactor(a);
    const int d = (sample >> 2) - estimate.se;
    const int log = NormalisedLog(std::abs(d), y);
    const int index = (log >= kDecisionLevel && log < kLogNegative) ? 1 : 0;
    const bool negative = d < 0;
    const int code = negative ? 3 - index : index;

    const int dqMagnitude = g726::InverseQuantise(tables.inverseQuantiser[index], y);
    const int dq = negative ? -dqMagnitude : dqMagnitude;
    const int sr = estimate.se + dq;

    g726::SampleResult result{};
    result.magnitude = index;
    result.y = y;
    result.dqMagnitude = dqMagnitude;
    result.dqNegative = negative;
    result.partial = dq + estimate.sez;
    for (int i = 0; i < g726::kZeroCount; ++i) result.historyNegative |= unsigned{s.dq[i] < 0} << i;
    g726::Adapt(a, tables, result);

    for (int i = g726::kZeroCount - 1; i > 0; --i) s.dq[i] = s.dq[i - 1];
    s.dq[0] = dq;
    s.sr[1] = s.sr[0];
    s.sr[0] = sr;
    return code;
}

void EncodeFrame(EncoderState& s) {
    const auto& tables = *g726::TablesForCodeBits(kCodeBits);
    std::uint8_t* out = s.output;
    std::uint32_t byte = 0;
    int filled = 0;
    for (std::uint32_t n = 0; n < s.samples; ++n) {
        if (n == 0 && (s.reset & 1u)) ResetEncoder(s);
        byte = (byte << kCodeBits) | static_cast<std::uint32_t>(EncodeSample(s, tables, s.input[n]));
        filled += kCodeBits;
        if (filled == 8) {
            *out++ = static_cast<std::uint8_t>(byte);
            byte = 0;
            filled = 0;
        }
    }
}

}  // namespace

std::uint32_t G726EncoderQueryMemory(const G726EncoderParam* /*param*/, G726MemInfo* memory) {
    if (!memory) return kG726ErrArgument;
    memory->address = nullptr;
    memory->size = g726::kEncoderRequest;
    memory->alignment = g726::kAlignment;
    return kG726Ok;
}

std::uint32_t G726EncoderCreate(const G726EncoderParam* param, const G726MemInfo* memory, void** state) {
    if (!param || !memory || !memory->address || !state) return kG726ErrArgument;
    if (memory->size < g726::kEncoderMinimum) return kG726ErrMemory;
    if (param->bitRate != kG726EncoderBitRate) return kG726ErrBitRate;
    if (param->sampleRate != kG726SampleRate) return kG726ErrSampleRate;
    if (param->channels != 1) return kG726ErrChannels;
    if (reinterpret_cast<std::uintptr_t>(memory->address) % alignof(EncoderState) != 0)
        return kG726ErrArgument;
    std::memset(memory->address, 0, memory->size);
    auto* s = new (memory->address) EncoderState{};
    s->codeBits = kCodeBits;
    *state = s;
    return kG726Ok;
}

std::uint32_t G726Encode(void* state, G726EncodeIo* io) {
    if (!io || !state) return kG726ErrArgument;
    auto& s = *static_cast<EncoderState*>(state);
    s.input = io->input;
    s.output = io->output;
    s.samples = kG726FrameSamples;
    s.reset = io->reset;
    if (!io->input || !io->output) return kG726ErrArgument;
    if (s.codeBits != kCodeBits) return kG726ErrBitRate;
    EncodeFrame(s);
    io->outputLength = kG726FrameBytes16k;
    return kG726Ok;
}

}  // namespace audiocodec
