// Handle-level G.726 operations of the voice features: 16 kbit/s coders in aligned heap memory.
#include <audiocodec/AlignedMemory.h>
#include <audiocodec/G726Coder.h>

namespace audiocodec {
namespace {

constexpr std::uint32_t kSdkBitRate = 16000;

template <typename Param, typename Query, typename Create>
AudioCallStatus CreateCoder(const Param& param, Query query, Create create, AudioCoderHandle* handle) {
    if (!handle) return AudioCallStatus::kBadArgument;
    G726MemInfo memory{};
    if (query(&param, &memory) != kG726Ok) return AudioCallStatus::kNoMemory;
    memory.address = AlignedAlloc(memory.size, memory.alignment);
    if (!memory.address) return AudioCallStatus::kNoMemory;
    void* state = nullptr;
    if (create(&param, &memory, &state) != kG726Ok) {
        AlignedFree(memory.address);
        return AudioCallStatus::kNoMemory;
    }
    *handle = reinterpret_cast<AudioCoderHandle>(state);
    return AudioCallStatus::kOk;
}

void* StateOf(AudioCoderHandle handle) {
    return reinterpret_cast<void*>(handle);
}

}  // namespace

AudioCallStatus AudioG726EncoderCreate(AudioCoderHandle* handle) {
    G726EncoderParam param{};
    param.sampleRate = kG726SampleRate;
    param.channels = 1;
    param.bitRate = kSdkBitRate;
    return CreateCoder(param, G726EncoderQueryMemory, G726EncoderCreate, handle);
}

AudioCallStatus AudioG726DecoderCreate(AudioCoderHandle* handle) {
    G726DecoderParam param{};
    param.bitRate = kSdkBitRate;
    return CreateCoder(param, G726DecoderQueryMemory, G726DecoderCreate, handle);
}

AudioCallStatus AudioG726Encode(AudioCoderHandle handle, G726EncodeIo* io) {
    if (!IsUsableAudioHandle(handle) || !io || !io->input || !io->output)
        return AudioCallStatus::kBadArgument;
    return G726Encode(StateOf(handle), io) == kG726Ok ? AudioCallStatus::kOk : AudioCallStatus::kCoderFailed;
}

AudioCallStatus AudioG726Decode(AudioCoderHandle handle, G726DecodeIo* io) {
    if (!IsUsableAudioHandle(handle) || !io || !io->input || !io->output)
        return AudioCallStatus::kBadArgument;
    return G726Decode(StateOf(handle), io) == kG726Ok ? AudioCallStatus::kOk : AudioCallStatus::kCoderFailed;
}

AudioCallStatus AudioG726EncoderDestroy(AudioCoderHandle handle) {
    if (!IsUsableAudioHandle(handle)) return AudioCallStatus::kBadArgument;
    AlignedFree(StateOf(handle));
    return AudioCallStatus::kOk;
}

void AudioG726DecoderDestroy(AudioCoderHandle handle) {
    if (IsUsableAudioHandle(handle)) AlignedFree(StateOf(handle));
}

}  // namespace audiocodec
