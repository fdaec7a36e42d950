#include "AudioFrames.h"

#include <GlobalCtrl.h>
#include <audiocodec/G711Coder.h>
#include <audiocodec/G726Coder.h>
#include <audiocodec/WbAudioCoder.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <array>
#include <cstring>

using namespace audiocodec;

namespace {

constexpr std::uint32_t kG726ExportCodeBytes = kG726FrameBytes16k;  // the decoder is always 16 kbit/s
// Decoding 80 bytes at 24 or 32 kbit/s writes one 320-sample frame: the rest of the output stays.
constexpr int kWbMaxDecodedSamples = kWbSdkPcmBytes / 2;

template <std::size_t N>
void ReadSamples(const std::uint8_t* bytes, std::array<std::int16_t, N>& samples) {
    std::memcpy(samples.data(), bytes, N * sizeof(std::int16_t));
}

}  // namespace

AudioCallStatus EncodeG711Frame(std::uint32_t law, const std::uint8_t* pcm, std::uint8_t* codes) {
    if (!pcm || !codes) return AudioCallStatus::kBadArgument;
    std::array<std::int16_t, kG711FrameSamples> samples;
    ReadSamples(pcm, samples);
    return AudioG711Encode(law, samples.size(), samples.data(), codes);
}

AudioCallStatus DecodeG711Frame(std::uint32_t law, const std::uint8_t* codes, std::uint8_t* pcm) {
    if (!pcm || !codes) return AudioCallStatus::kBadArgument;
    std::array<std::int16_t, kG711FrameSamples> samples;
    const AudioCallStatus status = AudioG711Decode(law, codes, samples.data());
    if (status == AudioCallStatus::kOk) std::memcpy(pcm, samples.data(), sizeof samples);
    return status;
}

AudioCallStatus EncodeG722Frame(AudioCoderHandle handle, const std::uint8_t* pcm, std::uint8_t* coded) {
    if (!pcm || !coded) return AudioCallStatus::kBadArgument;
    std::array<std::int16_t, kWbSdkPcmBytes / 2> samples;
    ReadSamples(pcm, samples);
    return AudioG722Encode(handle, samples.data(), coded);
}

AudioCallStatus DecodeG722Frame(AudioCoderHandle handle, const std::uint8_t* coded, std::uint8_t* pcm) {
    if (!pcm || !coded) return AudioCallStatus::kBadArgument;
    // Start from the caller's bytes, so that samples the decoder does not write stay as they were.
    std::array<std::int16_t, kWbMaxDecodedSamples> samples;
    ReadSamples(pcm, samples);
    const AudioCallStatus status = AudioG722Decode(handle, coded, samples.data());
    if (status == AudioCallStatus::kOk) std::memcpy(pcm, samples.data(), sizeof samples);
    return status;
}

AudioCallStatus EncodeG726Frame(AudioCoderHandle handle, const std::uint8_t* pcm, std::uint8_t* codes,
                                std::uint8_t reset) {
    if (!pcm || !codes) return AudioCallStatus::kBadArgument;
    std::array<std::int16_t, kG726FrameSamples> samples;
    ReadSamples(pcm, samples);
    G726EncodeIo io{samples.data(), codes, 0, reset};
    return AudioG726Encode(handle, &io);
}

AudioCallStatus DecodeG726Frame(AudioCoderHandle handle, const std::uint8_t* codes, std::uint8_t* pcm,
                                std::uint8_t reset) {
    if (!pcm || !codes) return AudioCallStatus::kBadArgument;
    std::array<std::int16_t, kG726FrameSamples> samples;
    G726DecodeIo io{};
    io.input = codes;
    io.output = samples.data();
    io.inputLength = kG726ExportCodeBytes;
    io.reset = reset;
    const AudioCallStatus status = AudioG726Decode(handle, &io);
    if (status == AudioCallStatus::kOk) std::memcpy(pcm, samples.data(), sizeof samples);
    return status;
}

bool AudioStatusSetsError(AudioCallStatus status, std::uint32_t* error) {
    switch (status) {
    case AudioCallStatus::kOk:
        *error = DUZ_AZU_NOERROR;
        return true;
    case AudioCallStatus::kBadArgument:
        *error = DUZ_AZU_ERR_PARAMETER;
        return true;
    case AudioCallStatus::kNoMemory:
        *error = DUZ_AZU_ERR_RESOURCES;
        return true;
    case AudioCallStatus::kCoderFailed:
        break;
    }
    return false;
}

bool AudioCallDone(AudioCallStatus status) {
    std::uint32_t error = 0;
    if (AudioStatusSetsError(status, &error)) SdkSetLastError(error);
    return status == AudioCallStatus::kOk;
}

void* const kNoAudioCoder = reinterpret_cast<void*>(kInvalidAudioHandle);

void* AsCoderPointer(AudioCoderHandle handle) {
    return reinterpret_cast<void*>(handle);
}

AudioCoderHandle AsCoderHandle(void* handle) {
    return reinterpret_cast<AudioCoderHandle>(handle);
}

namespace {

template <typename Create>
void* CreateCoder(Create&& create) {
    AudioCoderHandle handle = kInvalidAudioHandle;
    return AudioCallDone(create(&handle)) ? AsCoderPointer(handle) : kNoAudioCoder;
}

void* CreateStoredCoder(void** where, AudioCallStatus (*create)(AudioCoderHandle*)) {
    return CreateCoder([&](AudioCoderHandle* handle) {
        if (!where) return AudioCallStatus::kBadArgument;
        const AudioCallStatus status = create(handle);
        if (status == AudioCallStatus::kOk) *where = AsCoderPointer(*handle);
        return status;
    });
}

}  // namespace

void* CreateG722Encoder() {
    return CreateCoder([](AudioCoderHandle* handle) { return AudioG722EncoderCreate(handle); });
}

void* CreateG722Decoder(int bitRate) {
    return CreateCoder([&](AudioCoderHandle* handle) { return AudioG722DecoderCreate(bitRate, handle); });
}

void* CreateG726Encoder(void** where) {
    return CreateStoredCoder(where, AudioG726EncoderCreate);
}

void* CreateG726Decoder(void** where) {
    return CreateStoredCoder(where, AudioG726DecoderCreate);
}

void ReleaseG726Encoder(void* handle) {
    if (AudioG726EncoderDestroy(AsCoderHandle(handle)) == AudioCallStatus::kBadArgument)
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
}
