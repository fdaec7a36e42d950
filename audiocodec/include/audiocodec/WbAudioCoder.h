// Wideband transform coder for 16 kHz speech: 20 ms frames (320 samples) at 16, 24 or
// 32 kbit/s, 14 regions of 20 coefficients up to 7 kHz, 16 categorisations.
// A coded frame is bitRate / 800 16-bit words, stored least significant byte first, each word
// filled from its most significant bit.
#pragma once

#include <audiocodec/AudioCallStatus.h>

#include <cstdint>

namespace audiocodec {

inline constexpr int kWbFrameSamples = 320;
inline constexpr int kWbFramePcmBytes = kWbFrameSamples * 2;
// The handle-level operations code 40 ms: two frames at 16000 bit/s.
inline constexpr int kWbSdkBitRate = 16000;
inline constexpr int kWbSdkPcmBytes = 2 * kWbFramePcmBytes;
inline constexpr int kWbSdkCodedBytes = 80;

// Processor feature flags reported by the memory queries.
inline constexpr std::uint32_t kWbCpuMmx = 1u << 0;
inline constexpr std::uint32_t kWbCpuSse = 1u << 1;
inline constexpr std::uint32_t kWbCpuSse2 = 1u << 2;
inline constexpr std::uint32_t kWbCpu3DNow = 1u << 3;

struct WbCoderParam {
    std::int32_t bitRate;       // 16000, 24000 or 32000
    std::uint32_t cpuFeatures;  // set by the query
    std::int32_t stateSize;     // set by the query: bytes the state needs
    void* stateMemory;          // caller memory of at least stateSize bytes
};

std::uint32_t WbQueryCpuFeatures();

// Coder level. Create builds the state at the start of stateMemory and returns that address,
// or null (printing the reason on standard output).
std::uint32_t WbDecoderQueryMemory(WbCoderParam* param);
void* WbDecoderCreate(WbCoderParam* param);
// Decodes every whole frame of the input; always 1.
int WbDecode(void* state, const std::uint8_t* input, int inputBytes, std::int16_t* output, int* outputBytes);
std::uint32_t WbEncoderQueryMemory(WbCoderParam* param);
void* WbEncoderCreate(WbCoderParam* param);
// Codes inputBytes / 640 frames; 0 when the input is not whole frames or the state is null.
int WbEncode(void* state, const std::int16_t* input, int inputBytes, std::uint8_t* output, int* outputBytes);

// Handle level: coders in library memory. Create stores the handle only on success.
AudioCallStatus AudioG722DecoderCreate(std::int32_t bitRate, AudioCoderHandle* handle);
AudioCallStatus AudioG722EncoderCreate(AudioCoderHandle* handle);
// 80 coded bytes in, frames of the decoder's rate decoded (1280 PCM bytes at 16000 bit/s).
AudioCallStatus AudioG722Decode(AudioCoderHandle handle, const std::uint8_t* input, std::int16_t* output);
// 1280 PCM bytes in, 80 coded bytes out.
AudioCallStatus AudioG722Encode(AudioCoderHandle handle, const std::int16_t* input, std::uint8_t* output);
// Ignore handles 0 and -1.
void AudioG722DecoderDestroy(AudioCoderHandle handle);
void AudioG722EncoderDestroy(AudioCoderHandle handle);

}  // namespace audiocodec
