// Handle-level wideband operations of the voice features. A handle is the address of a
// library-owned block holding the parameter block and the coder state.
#include <audiocodec/WbAudioCoder.h>

#include <new>

namespace audiocodec {
namespace {

struct AudioG722Handle {
    WbCoderParam param;
    std::uint32_t reserved;  // stays 0
    void* state;
};

using QueryFunction = std::uint32_t (*)(WbCoderParam*);
using CreateFunction = void* (*)(WbCoderParam*);

AudioCallStatus CreateHandle(std::int32_t bitRate, QueryFunction query, CreateFunction create,
                             AudioCoderHandle* handle) {
    if (!handle) return AudioCallStatus::kBadArgument;
    auto* block = new (std::nothrow) AudioG722Handle{};
    if (!block) return AudioCallStatus::kNoMemory;
    block->param.bitRate = bitRate;
    query(&block->param);
    block->param.stateMemory = ::operator new(static_cast<std::size_t>(block->param.stateSize), std::nothrow);
    if (!block->param.stateMemory) {
        delete block;
        return AudioCallStatus::kNoMemory;
    }
    block->state = create(&block->param);
    if (!block->state) {
        ::operator delete(block->param.stateMemory);
        delete block;
        return AudioCallStatus::kNoMemory;
    }
    *handle = reinterpret_cast<AudioCoderHandle>(block);
    return AudioCallStatus::kOk;
}

AudioG722Handle* BlockOf(AudioCoderHandle handle) {
    return reinterpret_cast<AudioG722Handle*>(handle);
}

void DestroyHandle(AudioCoderHandle handle) {
    if (!IsUsableAudioHandle(handle)) return;
    AudioG722Handle* block = BlockOf(handle);
    ::operator delete(block->param.stateMemory);
    delete block;
}

}  // namespace

AudioCallStatus AudioG722DecoderCreate(std::int32_t bitRate, AudioCoderHandle* handle) {
    return CreateHandle(bitRate, WbDecoderQueryMemory, WbDecoderCreate, handle);
}

AudioCallStatus AudioG722EncoderCreate(AudioCoderHandle* handle) {
    return CreateHandle(kWbSdkBitRate, WbEncoderQueryMemory, WbEncoderCreate, handle);
}

AudioCallStatus AudioG722Decode(AudioCoderHandle handle, const std::uint8_t* input, std::int16_t* output) {
    if (!IsUsableAudioHandle(handle) || !input || !output) return AudioCallStatus::kBadArgument;
    int written = 0;
    WbDecode(BlockOf(handle)->state, input, kWbSdkCodedBytes, output, &written);
    return AudioCallStatus::kOk;
}

AudioCallStatus AudioG722Encode(AudioCoderHandle handle, const std::int16_t* input, std::uint8_t* output) {
    if (!IsUsableAudioHandle(handle) || !input || !output) return AudioCallStatus::kBadArgument;
    int written = 0;
    return WbEncode(BlockOf(handle)->state, input, kWbSdkPcmBytes, output, &written) == 1
               ? AudioCallStatus::kOk
               : AudioCallStatus::kCoderFailed;
}

void AudioG722DecoderDestroy(AudioCoderHandle handle) {
    DestroyHandle(handle);
}

void AudioG722EncoderDestroy(AudioCoderHandle handle) {
    DestroyHandle(handle);
}

}  // namespace audiocodec
