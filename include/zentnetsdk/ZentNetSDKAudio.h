/* Audio frame coders: G.711, the wideband coder behind the G.722 names, and G.726. Valid C99 and
 * C++.
 *
 * Each function needs DUZ_AZU_Init first (else FALSE, or (void*)-1 for a create, with
 * DUZ_AZU_ERR_NOT_INITIALISED). Success sets the last error to DUZ_AZU_NOERROR; a null buffer or
 * a handle of NULL or (void*)-1 is DUZ_AZU_ERR_PARAMETER; a coder that cannot be made is
 * DUZ_AZU_ERR_RESOURCES. PCM is 16-bit little-endian mono; buffers need not be aligned. Coders
 * keep state from frame to frame: one handle per stream, used by one thread at a time. The
 * release functions never set the last error to 0. None of them calls back. */
#ifndef ZENTNETSDK_AUDIO_H
#define ZENTNETSDK_AUDIO_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

/* law 0 mu-law, any other value A-law. 320 PCM bytes (160 samples at 8000 Hz) to 160 codes. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_EncodeG711Frame(DWORD law, unsigned char* pcm, unsigned char* codes);
/* 160 codes to 320 PCM bytes. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DecodeG711Frame(DWORD law, unsigned char* codes, unsigned char* pcm);

/* The wideband coder (16 kHz speech, 20 ms frames). The encoder codes at 16000 bit/s: 1280 PCM
 * bytes (40 ms) to 80 coded bytes. The decoder runs at bitRate 16000, 24000 or 32000 (others:
 * DUZ_AZU_ERR_RESOURCES) and decodes the whole frames in 80 coded bytes: 1280 PCM bytes at 16000,
 * one frame of 640 bytes at 24000 or 32000. */
ZENT_API void* ZENT_CALL DUZ_AZU_InitG722Encoder(void);
ZENT_API BOOL ZENT_CALL DUZ_AZU_EncodeG722Frame(void* handle, unsigned char* pcm, unsigned char* coded);
ZENT_API void ZENT_CALL DUZ_AZU_ReleaseG722Encoder(void* handle);
ZENT_API void* ZENT_CALL DUZ_AZU_InitG722Decoder(int bitRate);
ZENT_API BOOL ZENT_CALL DUZ_AZU_DecodeG722Frame(void* handle, unsigned char* coded, unsigned char* pcm);
ZENT_API void ZENT_CALL DUZ_AZU_ReleaseG722Decoder(void* handle);

/* G.726 at 16 kbit/s, 8000 Hz: 640 PCM bytes (320 samples) to 80 code bytes and back. The create
 * functions store the handle through *handle too (NULL: DUZ_AZU_ERR_PARAMETER). reset 1 (its
 * lowest bit) starts the frame from the initial state; a stream's first frame needs it. */
ZENT_API void* ZENT_CALL DUZ_AZU_InitG726Encoder(void** handle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_EncodeG726Frame(void* handle, unsigned char* pcm, unsigned char* codes,
                                                unsigned char reset);
/* A handle of NULL or (void*)-1 sets DUZ_AZU_ERR_PARAMETER. */
ZENT_API void ZENT_CALL DUZ_AZU_ReleaseG726Encoder(void* handle);
ZENT_API void* ZENT_CALL DUZ_AZU_InitG726Decoder(void** handle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_DecodeG726Frame(void* handle, unsigned char* codes, unsigned char* pcm,
                                                unsigned char reset);
/* A handle of NULL or (void*)-1 is ignored. */
ZENT_API void ZENT_CALL DUZ_AZU_ReleaseG726Decoder(void* handle);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_AUDIO_H */
