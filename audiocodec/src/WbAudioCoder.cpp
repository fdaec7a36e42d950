// The wideband coder's own interface: memory query, create in caller memory, encode, decode.
#include "WbStates.h"
#include "WbTransform.h"

#include <audiocodec/WbAudioCoder.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

namespace audiocodec {
namespace {

using wb::DecoderState;
using wb::EncoderState;

constexpr int kFramesPerSecond = 50;
constexpr int kBitsPerWord = 16;
constexpr std::int32_t kRates[] = {16000, 24000, 32000};
constexpr std::uint16_t kSeedInitial = 1;
// Decoded samples leave their two lowest bits clear.
constexpr std::int16_t kSampleMask = static_cast<std::int16_t>(~3);

bool RateAccepted(std::int32_t bitRate) {
    return std::find(std::begin(kRates), std::end(kRates), bitRate) != std::end(kRates);
}

// Checks shared by both creates; returns the memory to build the state in, or null.
void* CheckCreate(WbCoderParam* param, std::int32_t required) {
    if (param->stateSize == 0 || required > param->stateSize || !param->stateMemory) {
        std::fputs("buffer alloced is samll!\n", stdout);
        return nullptr;
    }
    if (!RateAccepted(param->bitRate)) {
        std::fputs("Error: bitrate must be 16000 or 24000 or 32000", stdout);
        return nullptr;
    }
    std::memset(param->stateMemory, 0, static_cast<std::size_t>(param->stateSize));
    return param->stateMemory;
}

}  // namespace

std::uint32_t WbDecoderQueryMemory(WbCoderParam* param) {
    param->cpuFeatures = WbQueryCpuFeatures();
    param->stateSize = wb::kDecoderStateSize;
    return param->cpuFeatures;
}

std::uint32_t WbEncoderQueryMemory(WbCoderParam* param) {
    param->cpuFeatures = WbQueryCpuFeatures();
    param->stateSize = wb::kEncoderStateSize;
    return param->cpuFeatures;
}

void* WbDecoderCreate(WbCoderParam* param) {
    if (!param) return nullptr;
    void* memory = CheckCreate(param, wb::kDecoderStateSize);
    if (!memory) return nullptr;
    auto* s = new (memory) DecoderState{};
    s->bitsPerFrame = param->bitRate / kFramesPerSecond;
    s->wordsPerFrame = s->bitsPerFrame / kBitsPerWord;
    s->memory = memory;
    s->memorySize = param->stateSize;
    std::fill(std::begin(s->seeds), std::end(s->seeds), kSeedInitial);
    return memory;
}

void* WbEncoderCreate(WbCoderParam* param) {
    if (!param) return nullptr;
    void* memory = CheckCreate(param, wb::kEncoderStateSize);
    if (!memory) return nullptr;
    auto* s = new (memory) EncoderState{};
    s->bitsPerFrame = param->bitRate / kFramesPerSecond;
    s->wordsPerFrame = s->bitsPerFrame / kBitsPerWord;
    s->memory = memory;
    s->memorySize = param->stateSize;
    return memory;
}

int WbEncode(void* state, const std::int16_t* input, int inputBytes, std::uint8_t* output, int* outputBytes) {
    if (outputBytes) *outputBytes = 0;
    if (!state) return 0;
    auto& s = *static_cast<EncoderState*>(state);
    const int frames = inputBytes / kWbFramePcmBytes;
    if (inputBytes < 0 || frames * kWbFramePcmBytes != inputBytes) {
        std::printf("input pcm data size (%d) is not allign by audio frame (640 bytes)! \n", inputBytes);
        return 0;
    }
    const int frameBytes = s.wordsPerFrame * 2;
    for (int f = 0; f < frames; ++f) {
        const std::int16_t* pcm = input + f * kWbFrameSamples;
        std::int32_t coefficients[wb::kFrameSamples];
        wb::ForwardTransform(s.history, pcm, coefficients);
        std::copy(pcm, pcm + kWbFrameSamples, s.history);
        wb::EncodeCoefficients(coefficients, s.bitsPerFrame, output + f * frameBytes);
    }
    if (outputBytes) *outputBytes = frames * frameBytes;
    return 1;
}

int WbDecode(void* state, const std::uint8_t* input, int inputBytes, std::int16_t* output,
             int* /*outputBytes*/) {
    auto& s = *static_cast<DecoderState*>(state);
    const int frameBytes = s.wordsPerFrame * 2;
    const int frames = inputBytes > 0 ? inputBytes / frameBytes : 0;
    for (int f = 0; f < frames; ++f) {
        std::int32_t coefficients[wb::kFrameSamples];
        const bool good =
            wb::DecodeCoefficients(input + f * frameBytes, s.bitsPerFrame, s.seeds, coefficients);
        if (good) {
            std::copy(coefficients, coefficients + wb::kCodedCoefficients, s.kept);
        } else {
            // A bad frame repeats the last good one once; a second in a row is silent.
            std::copy(s.kept, s.kept + wb::kCodedCoefficients, coefficients);
            std::fill(std::begin(s.kept), std::end(s.kept), 0);
        }
        std::int16_t* pcm = output + f * kWbFrameSamples;
        wb::InverseTransform(coefficients, s.overlap, pcm);
        for (int i = 0; i < kWbFrameSamples; ++i) pcm[i] = static_cast<std::int16_t>(pcm[i] & kSampleMask);
    }
    return 1;
}

}  // namespace audiocodec
