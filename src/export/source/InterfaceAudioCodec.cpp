// Audio frame coders. A frame call clears the last error on success; a failure leaves the one its
// status names, if any. Releases return nothing; before initialisation they only set 3.
#include <zentnetsdk/ZentNetSDKAudio.h>

#include <AudioFrames.h>
#include <ExportGuard.h>
#include <audiocodec/G726Coder.h>
#include <audiocodec/WbAudioCoder.h>

using namespace audiocodec;

BOOL ZENT_CALL DUZ_AZU_EncodeG711Frame(DWORD law, unsigned char* pcm, unsigned char* codes) {
    return ExportBool([&] { return AudioCallDone(EncodeG711Frame(law, pcm, codes)); });
}

BOOL ZENT_CALL DUZ_AZU_DecodeG711Frame(DWORD law, unsigned char* codes, unsigned char* pcm) {
    return ExportBool([&] { return AudioCallDone(DecodeG711Frame(law, codes, pcm)); });
}

void* ZENT_CALL DUZ_AZU_InitG722Encoder(void) {
    return ExportCall(kNoAudioCoder, [] { return CreateG722Encoder(); });
}

BOOL ZENT_CALL DUZ_AZU_EncodeG722Frame(void* handle, unsigned char* pcm, unsigned char* coded) {
    return ExportBool([&] { return AudioCallDone(EncodeG722Frame(AsCoderHandle(handle), pcm, coded)); });
}

void ZENT_CALL DUZ_AZU_ReleaseG722Encoder(void* handle) {
    ExportCall(0, [&] {
        AudioG722EncoderDestroy(AsCoderHandle(handle));
        return 0;
    });
}

void* ZENT_CALL DUZ_AZU_InitG722Decoder(int bitRate) {
    return ExportCall(kNoAudioCoder, [&] { return CreateG722Decoder(bitRate); });
}

BOOL ZENT_CALL DUZ_AZU_DecodeG722Frame(void* handle, unsigned char* coded, unsigned char* pcm) {
    return ExportBool([&] { return AudioCallDone(DecodeG722Frame(AsCoderHandle(handle), coded, pcm)); });
}

void ZENT_CALL DUZ_AZU_ReleaseG722Decoder(void* handle) {
    ExportCall(0, [&] {
        AudioG722DecoderDestroy(AsCoderHandle(handle));
        return 0;
    });
}

void* ZENT_CALL DUZ_AZU_InitG726Encoder(void** handle) {
    return ExportCall(kNoAudioCoder, [&] { return CreateG726Encoder(handle); });
}

BOOL ZENT_CALL DUZ_AZU_EncodeG726Frame(void* handle, unsigned char* pcm, unsigned char* codes,
                                       unsigned char reset) {
    return ExportBool(
        [&] { return AudioCallDone(EncodeG726Frame(AsCoderHandle(handle), pcm, codes, reset)); });
}

void ZENT_CALL DUZ_AZU_ReleaseG726Encoder(void* handle) {
    ExportCall(0, [&] {
        ReleaseG726Encoder(handle);
        return 0;
    });
}

void* ZENT_CALL DUZ_AZU_InitG726Decoder(void** handle) {
    return ExportCall(kNoAudioCoder, [&] { return CreateG726Decoder(handle); });
}

BOOL ZENT_CALL DUZ_AZU_DecodeG726Frame(void* handle, unsigned char* codes, unsigned char* pcm,
                                       unsigned char reset) {
    return ExportBool(
        [&] { return AudioCallDone(DecodeG726Frame(AsCoderHandle(handle), codes, pcm, reset)); });
}

void ZENT_CALL DUZ_AZU_ReleaseG726Decoder(void* handle) {
    ExportCall(0, [&] {
        AudioG726DecoderDestroy(AsCoderHandle(handle));
        return 0;
    });
}
