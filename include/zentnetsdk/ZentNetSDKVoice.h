/* Two-way voice talk with a device's audio channel.
 *
 * In the application-data forms (_MR) the SDK only carries coded frames: the application hands
 * them to DUZ_AZU_VoiceComSendData and receives the device's frames through its callback. The
 * frames are in the device's audio coding, which DUZ_AZU_GetCurrentAudioCompress reports:
 * DUZ_AZU_VOICE_AUDIO_* below. */
#ifndef ZENTNETSDK_VOICE_H
#define ZENTNETSDK_VOICE_H

#include "ZentNetSDKDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Audio codings of a device's voice channel, with the size of one coded frame. */
#define DUZ_AZU_VOICE_AUDIO_WIDEBAND 0 /* 16000 Hz, 80-byte frames of 40 ms */
#define DUZ_AZU_VOICE_AUDIO_G711_MU 1  /* 8000 Hz, 160-byte frames of 20 ms */
#define DUZ_AZU_VOICE_AUDIO_G711_A 2   /* 8000 Hz, 160-byte frames of 20 ms */
#define DUZ_AZU_VOICE_AUDIO_G726 6     /* 8000 Hz, 80-byte frames of 40 ms */

/* Longest buffer DUZ_AZU_VoiceComSendData takes. */
#define DUZ_AZU_VOICE_SEND_MAX 1020

/* Directions of the voice data callback. */
#define DUZ_AZU_VOICE_TO_DEVICE 0
#define DUZ_AZU_VOICE_FROM_DEVICE 1

/* Voice data: lVoiceComHandle is the talk's handle, dwDirection DUZ_AZU_VOICE_FROM_DEVICE for
 * audio the device sent. Runs on the talk's receive thread; the buffer is valid during the call.
 * DUZ_AZU_StopVoiceCom may be called from inside: the talk is silenced at once and torn down when
 * the callback returns. */
typedef void(ZENT_CALL* DUZ_AZU_VOICEDATACALLBACK)(LONG lVoiceComHandle, char* pRecvDataBuffer,
                                                   DWORD dwBufSize, DWORD dwDirection, void* pUser);

/* Starts an application-data talk on voice channel 0 (command 0x30500) or on dwVoiceChan,
 * counted from 1 (the device's version chooses the command). Returns the handle, or -1: 3, 17 or
 * 47 for the user, 46 when 512 talks are open, 41 for resources, else the device's or the link's
 * error. The callback receives the device's frames: one call per 160-byte frame for the G.711
 * codings (a shorter rest is dropped), the whole payload for the others. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartVoiceCom_MR(LONG lUserID, DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack,
                                                 void* pUser);
ZENT_API LONG ZENT_CALL DUZ_AZU_StartVoiceCom_MR_V30(LONG lUserID, DWORD dwVoiceChan,
                                                     DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack,
                                                     void* pUser);
/* Queues one coded frame (at most DUZ_AZU_VOICE_SEND_MAX bytes) for the device; the talk's send
 * thread sends it whole. When frames come faster than they can go, the newest queued frame is
 * replaced. 17 for a null buffer or a longer one, 12 for a handle without a talk. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_VoiceComSendData(LONG lVoiceComHandle, char* pSendBuf, DWORD dwBufSize);
/* The SDK's playback volume; a talk of application data plays nothing and gets 12. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVoiceComClientVolume(LONG lVoiceComHandle, DWORD dwVolume);
/* Ends the talk; once it returns no callback of the talk runs. 17 for a handle outside 0..511, 12
 * for one without a talk. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopVoiceCom(LONG lVoiceComHandle);
/* The device's audio coding, DUZ_AZU_VOICE_AUDIO_*; a device that cannot tell gets
 * DUZ_AZU_VOICE_AUDIO_WIDEBAND. 17 for a null pointer, 17 or 47 for the user. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetCurrentAudioCompress(LONG lUserID, unsigned char* pCompressType);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_VOICE_H */
