/* Two-way voice talk with a device's audio channel, and audio broadcast to many devices.
 *
 * In the SDK-audio forms of the talk the SDK captures the PC's audio input, codes it in the
 * device's audio coding and sends it, and decodes and plays what the device sends. In the
 * application-data forms (_MR) the SDK only carries coded frames: the application hands them to
 * DUZ_AZU_VoiceComSendData and receives the device's frames through its callback. The frames are
 * in the device's audio coding, which DUZ_AZU_GetCurrentAudioCompress reports:
 * DUZ_AZU_VOICE_AUDIO_* below. The PC's audio input serves one SDK-audio talk or the broadcast
 * at a time; another taker gets 69. */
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

/* Talk audio received from the device only (DUZ_AZU_StartVoiceCom_V31), on the talk's receive
 * thread. */
typedef void(ZENT_CALL* DUZ_AZU_VOICEDATACALLBACK_V31)(LONG lVoiceComHandle, char* pRecvDataBuffer,
                                                       DWORD dwBufSize, void* pUser);

/* Starts an SDK-audio talk. DUZ_AZU_StartVoiceCom uses voice channel 0 (command 0x30500); the
 * others take dwVoiceChan, counted from 1 (the device's version chooses the command). The callback
 * sees the captured audio on its way to the device (direction DUZ_AZU_VOICE_TO_DEVICE, on the
 * capture thread) and the device's audio (DUZ_AZU_VOICE_FROM_DEVICE, on the receive thread), as
 * coded frames, or as 16-bit PCM when bNeedCBNoEncData is TRUE. The _V31 form captures nothing:
 * the application sends with DUZ_AZU_VoiceComSendData, and the callback sees the device's audio
 * only. Returns the handle, or -1: 3, 17 or 47 for the user, 46 when 512 talks are open, 69 while
 * another talk or the broadcast holds the audio input, 30 when the audio device cannot be opened,
 * 41 for resources, else the device's or the link's error. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartVoiceCom(LONG lUserID, DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack,
                                              void* pUser);
ZENT_API LONG ZENT_CALL DUZ_AZU_StartVoiceCom_V30(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                                                  DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack, void* pUser);
ZENT_API LONG ZENT_CALL DUZ_AZU_StartVoiceCom_V31(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                                                  DUZ_AZU_VOICEDATACALLBACK_V31 fVoiceDataCallBack,
                                                  void* pUser);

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
/* The SDK's playback volume: the low 16 bits set both channels (0xFFFF full scale). A talk of
 * application data plays nothing and gets 12. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVoiceComClientVolume(LONG lVoiceComHandle, DWORD dwVolume);
/* Ends the talk; once it returns no callback of the talk runs. 17 for a handle outside 0..511, 12
 * for one without a talk. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopVoiceCom(LONG lVoiceComHandle);
/* The device's audio coding, DUZ_AZU_VOICE_AUDIO_*; a device that cannot tell gets
 * DUZ_AZU_VOICE_AUDIO_WIDEBAND. 17 for a null pointer, 17 or 47 for the user. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetCurrentAudioCompress(LONG lUserID, unsigned char* pCompressType);

/* Captured PCM of the broadcast (16000 Hz, 16-bit mono, 1280-byte blocks of 40 ms), on the
 * capture thread. */
typedef void(ZENT_CALL* DUZ_AZU_VOICECASTDATACALLBACK)(char* pRecvDataBuffer, DWORD dwBufSize, void* pUser);

/* Starts capturing the PC's audio input for the broadcast; every captured block goes, coded
 * once in each device coding, to every device added. The _V30 form also hands each block to the
 * callback. FALSE with 69 while a talk holds the input or the capture already runs, 30 when the
 * audio device cannot be opened, 41 for resources. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientAudioStart(void);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientAudioStart_V30(DUZ_AZU_VOICECASTDATACALLBACK fVoiceCastDataCallBack,
                                                     void* pUser);
/* Stops the capture and removes every device of the broadcast; succeeds also when no capture
 * ran. 12 before the first DUZ_AZU_ClientAudioStart of the process. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientAudioStop(void);
/* Adds a device to the broadcast (at most 100): DUZ_AZU_AddDVR on voice channel 0 (command
 * 0x30500), DUZ_AZU_AddDVR_V30 on dwVoiceChan counted from 1 (the device's version chooses the
 * command), returning the broadcast handle or -1. 12 before the first DUZ_AZU_ClientAudioStart
 * of the process, 17 or 47 for the user, 46 when 100 devices are in, 41 for resources, else the
 * device's or the link's error. A device whose link fails is reported with exception 0x8001
 * and stays in until removed; the others go on. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_AddDVR(LONG lUserID);
ZENT_API LONG ZENT_CALL DUZ_AZU_AddDVR_V30(LONG lUserID, DWORD dwVoiceChan);
/* Removes every broadcast device of a user (none is no error), or one by handle: 17 for a handle
 * outside 0..99, 12 for one without a device. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DelDVR(LONG lUserID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_DelDVR_V30(LONG lVoiceHandle);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_VOICE_H */
