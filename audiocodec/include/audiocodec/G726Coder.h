// G.726 adaptive differential PCM for 8 kHz mono speech, in frames of 320 samples (40 ms).
// The encoder produces 16 kbit/s (2-bit codes); the decoder takes 16, 24, 32 and 40 kbit/s.
// Codes are packed most significant bit first, the first sample in the top bits of the first byte.
#pragma once

#include <audiocodec/AudioCallStatus.h>

#include <cstdint>

namespace audiocodec {

// Coder results.
inline constexpr std::uint32_t kG726Ok = 1;
inline constexpr std::uint32_t kG726InputShort = 2;
inline constexpr std::uint32_t kG726ErrArgument = 0x80000000u;
inline constexpr std::uint32_t kG726ErrChannels = 0x80000003u;
inline constexpr std::uint32_t kG726ErrSampleRate = 0x80000004u;
inline constexpr std::uint32_t kG726ErrBitRate = 0x80000007u;
inline constexpr std::uint32_t kG726ErrMemory = 0x80000009u;

inline constexpr int kG726FrameSamples = 320;
inline constexpr int kG726FramePcmBytes = kG726FrameSamples * 2;
inline constexpr int kG726SampleRate = 8000;
inline constexpr int kG726EncoderBitRate = 16000;
// Coded bytes of one 16 kbit/s frame.
inline constexpr int kG726FrameBytes16k = kG726FrameSamples * 2 / 8;
// The coder's build mark, reported by G726FixedValue.
inline constexpr std::uint32_t kG726FixedValue = 19470157u;

// Memory for one coder state: the query fills size and alignment, the caller the address.
struct G726MemInfo {
    void* address;
    std::uint32_t size;
    std::uint32_t alignment;
};

struct G726EncoderParam {
    std::uint32_t sampleRate;  // must be 8000
    std::uint32_t channels;    // must be 1
    std::uint32_t bitRate;     // must be 16000
    std::uint32_t reserved[18];
};

struct G726DecoderParam {
    std::uint32_t bitRate;  // 16000, 24000, 32000 or 40000
    std::uint32_t reserved[16];
};

// One encode call: 320 samples in, 80 code bytes out.
struct G726EncodeIo {
    const std::int16_t* input;
    std::uint8_t* output;
    std::uint32_t outputLength;  // written: bytes coded
    std::uint32_t reset;         // lowest bit: start from the initial state
};

// One decode call: a frame of codes in, 320 samples out.
struct G726DecodeIo {
    const std::uint8_t* input;
    std::int16_t* output;
    std::uint32_t inputLength;
    std::uint32_t inputUsed;     // written: the frame's byte count
    std::uint32_t outputLength;  // written: 640
    std::uint32_t unused[19];
    std::uint32_t reset;  // lowest bit: start from the initial state
};

// Coder level. A state lives in the caller's memory; there is nothing to destroy.
std::uint32_t G726EncoderQueryMemory(const G726EncoderParam* param, G726MemInfo* memory);
std::uint32_t G726EncoderCreate(const G726EncoderParam* param, const G726MemInfo* memory, void** state);
std::uint32_t G726Encode(void* state, G726EncodeIo* io);
std::uint32_t G726DecoderQueryMemory(const G726DecoderParam* param, G726MemInfo* memory);
std::uint32_t G726DecoderCreate(const G726DecoderParam* param, const G726MemInfo* memory, void** state);
std::uint32_t G726Decode(void* state, G726DecodeIo* io);
std::uint32_t G726FixedValue();
std::uint32_t G726GetFrameBytes(std::uint32_t* bytes);

// Handle level, always 16 kbit/s. The handle is the coder state's aligned address.
// Create stores the handle through `handle` only on success.
AudioCallStatus AudioG726EncoderCreate(AudioCoderHandle* handle);
AudioCallStatus AudioG726DecoderCreate(AudioCoderHandle* handle);
AudioCallStatus AudioG726Encode(AudioCoderHandle handle, G726EncodeIo* io);
AudioCallStatus AudioG726Decode(AudioCoderHandle handle, G726DecodeIo* io);
// kBadArgument for handle 0 or -1, else frees the state.
AudioCallStatus AudioG726EncoderDestroy(AudioCoderHandle handle);
// Ignores handle 0 and -1.
void AudioG726DecoderDestroy(AudioCoderHandle handle);

}  // namespace audiocodec
