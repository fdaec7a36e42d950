// G.726 decoder for 16, 24, 32 and 40 kbit/s, in the standard's blocks and integer arithmetic.
#include "G726States.h"

#include <audiocodec/G726Coder.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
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

// Product of a predictor coefficient and a floating-format value (FMULT).
int FloatMultiply(int coefficient, std::uint16_t value) {
    const bool coefficientNegative = coefficient < 0;
    const int magnitude = coefficientNegative ? (-(coefficient >> 2)) & 8191 : coefficient >> 2;
    const int exponent = std::bit_width(static_cast<unsigned>(magnitude));
    const int mantissa = magnitude == 0 ? 32 : (magnitude << 6) >> exponent;
    const int valueExponent = (value >> kFloatExponentShift) & 15;
    const int valueMantissa = value & 63;
    const int productExponent = valueExponent + exponent;
    const int productMantissa = (valueMantissa * mantissa + 48) >> 4;
    const int productMagnitude = productExponent > 26
                                     ? ((productMantissa << 7) << (productExponent - 26)) & 32767
                                     : (productMantissa << 7) >> (26 - productExponent);
    return coefficientNegative != FloatNegative(value) ? -productMagnitude : productMagnitude;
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
    int zeroSum = 0;
    for (int i = 0; i < g726::kZeroCount; ++i) zeroSum += FloatMultiply(a.b[i], s.dq[i]);
    zeroSum = Wrap16(zeroSum);
    const int fullSum = Wrap16(zeroSum + FloatMultiply(a.a[0], s.sr[0]) + FloatMultiply(a.a[1], s.sr[1]));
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
    for (int i = 0; i < g726::kZeroCount; ++i) {
        if (FloatNegative(s.dq[i])) result.historyNegative |= 1u << i;
    }
    g726::Adapt(a, tables, result);

    std::memmove(&s.dq[1], &s.dq[0], sizeof(s.dq[0]) * (g726::kZeroCount - 1));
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
