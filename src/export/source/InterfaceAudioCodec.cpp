// Audio frame coders.
#include <zentnetsdk/ZentNetSDKAudio.h>

#include <AudioFrames.h>
#include <ExportGuard.h>
#include <audiocodec/G726Coder.h>
#include <audiocodec/WbAudioCoder.h>

#include <cstdint>

using namespace audiocodec;

namespace {

void* const kFailedHandle = reinterpret_cast<void*>(kInvalidAudioHandle);

AudioCoderHandle HandleOf(void* handle) {
    return reinterpret_cast<AudioCoderHandle>(handle);
}

// Success clears the last error; a failure leaves the one its status names, if any.
bool Finish(AudioCallStatus status) {
    std::uint32_t error = 0;
    if (AudioStatusSetsError(status, &error)) SdkSetLastError(error);
    return status == AudioCallStatus::kOk;
}

template <typename Create>
void* CreateCoder(Create&& create) {
    return ExportCall(kFailedHandle, [&]() -> void* {
        AudioCoderHandle handle = kInvalidAudioHandle;
        return Finish(create(&handle)) ? reinterpret_cast<void*>(handle) : kFailedHandle;
    });
}

// The G.726 creates also store the handle where the caller says.
void* CreateStoredCoder(void** where, AudioCallStatus (*create)(AudioCoderHandle*)) {
    return CreateCoder([&](AudioCoderHandle* h) {
        if (!where) return AudioCallStatus::kBadArgument;
        const AudioCallStatus status = create(h);
        if (status == AudioCallStatus::kOk) *where = reinterpret_cast<void*>(*h);
        return status;
    });
}

// Releases return nothing; before initialisation they only set 3.
template <typename Release>
void ReleaseCoder(Release&& release) {
    ExportCall(0, [&] {
        release();
        return 0;
    });
}

template <typename Body>
BOOL CodeFrame(Body&& body) {
    return ExportCall<BOOL>(0, [&] { return Finish(body()) ? 1 : 0; });
}

}  // namespace

extern "C" {

BOOL ZENT_CALL DUZ_AZU_EncodeG711Frame(DWORD law, unsigned char* pcm, unsigned char* codes) {
    return CodeFrame([&] { return EncodeG711Frame(law, pcm, codes); });
}

BOOL ZENT_CALL DUZ_AZU_DecodeG711Frame(DWORD law, unsigned char* codes, unsigned char* pcm) {
    return CodeFrame([&] { return DecodeG711Frame(law, codes, pcm); });
}

void* ZENT_CALL DUZ_AZU_InitG722Encoder(void) {
    return CreateCoder([](AudioCoderHandle* h) { return AudioG722EncoderCreate(h); });
}

BOOL ZENT_CALL DUZ_AZU_EncodeG722Frame(void* handle, unsigned char* pcm, unsigned char* coded) {
    return CodeFrame([&] { return EncodeG722Frame(HandleOf(handle), pcm, coded); });
}

void ZENT_CALL DUZ_AZU_ReleaseG722Encoder(void* handle) {
    ReleaseCoder([&] { AudioG722EncoderDestroy(HandleOf(handle)); });
}

void* ZENT_CALL DUZ_AZU_InitG722Decoder(int bitRate) {
    return CreateCoder([&](AudioCoderHandle* h) { return AudioG722DecoderCreate(bitRate, h); });
}

BOOL ZENT_CALL DUZ_AZU_DecodeG722Frame(void* handle, unsigned char* coded, unsigned char* pcm) {
    return CodeFrame([&] { return DecodeG722Frame(HandleOf(handle), coded, pcm); });
}

void ZENT_CALL DUZ_AZU_ReleaseG722Decoder(void* handle) {
    ReleaseCoder([&] { AudioG722DecoderDestroy(HandleOf(handle)); });
}

void* ZENT_CALL DUZ_AZU_InitG726Encoder(void** handle) {
    return CreateStoredCoder(handle, AudioG726EncoderCreate);
}

BOOL ZENT_CALL DUZ_AZU_EncodeG726Frame(void* handle, unsigned char* pcm, unsigned char* codes,
                                       unsigned char reset) {
    return CodeFrame([&] { return EncodeG726Frame(HandleOf(handle), pcm, codes, reset); });
}

void ZENT_CALL DUZ_AZU_ReleaseG726Encoder(void* handle) {
    ReleaseCoder([&] {
        if (AudioG726EncoderDestroy(HandleOf(handle)) == AudioCallStatus::kBadArgument)
            SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
    });
}

void* ZENT_CALL DUZ_AZU_InitG726Decoder(void** handle) {
    return CreateStoredCoder(handle, AudioG726DecoderCreate);
}

BOOL ZENT_CALL DUZ_AZU_DecodeG726Frame(void* handle, unsigned char* codes, unsigned char* pcm,
                                       unsigned char reset) {
    return CodeFrame([&] { return DecodeG726Frame(HandleOf(handle), codes, pcm, reset); });
}

void ZENT_CALL DUZ_AZU_ReleaseG726Decoder(void* handle) {
    ReleaseCoder([&] { AudioG726DecoderDestroy(HandleOf(handle)); });
}

}  // extern "C"
