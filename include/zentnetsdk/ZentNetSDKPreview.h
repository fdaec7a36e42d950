/* Live view: start and stop a device channel's stream, receive it through data callbacks and
 * save it to a file. Valid C99 and C++.
 *
 * Every function needs DUZ_AZU_Init first (else FALSE or -1 with DUZ_AZU_ERR_NOT_INITIALISED).
 * A BOOL function that succeeds sets the last error to DUZ_AZU_NOERROR. A function that takes
 * a live-view handle fails with DUZ_AZU_ERR_PARAMETER for a handle outside 0..511 and with
 * DUZ_AZU_ERR_CALL_ORDER for a handle that names no running live view (also once its stop has
 * begun on another thread). */
#ifndef ZENTNETSDK_PREVIEW_H
#define ZENTNETSDK_PREVIEW_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
typedef HWND DUZ_AZU_WND;
#else
typedef void* DUZ_AZU_WND;
#endif

/* Data types handed to the live-view data callbacks. */
#define DUZ_AZU_SYSHEAD 1        /* the 40-byte media header that opens the stream */
#define DUZ_AZU_STREAMDATA 2     /* stream data as the device sent it */
#define DUZ_AZU_RTP_PT96 4       /* standard streams: an RTP packet of payload type 96 */
#define DUZ_AZU_RTP_PT0_98 5     /* standard streams: an RTP packet of payload type 0 or 98 */
#define DUZ_AZU_STD_HEAD_AGAIN 6 /* standard streams: the head again at a (re)start */

/* Exceptions a live view reports through the exception callback. */
#define DUZ_AZU_EXCEPTION_PREVIEW 0x8003    /* the link failed and is not kept */
#define DUZ_AZU_PREVIEW_RECONNECTING 0x8005 /* one reconnect attempt begins */
#define DUZ_AZU_PREVIEW_RECONNECTED 0x8015  /* the link works again; the head comes again */

/* A live-view data callback: handle, data type, the bytes (valid during the call only), their
 * count and the caller's user value. It runs on the SDK's receive or command thread of that
 * live view; it may stop the live view it belongs to. */
typedef void(ZENT_CALL* DUZ_AZU_REALDATACALLBACK)(LONG lRealHandle, DWORD dwDataType, unsigned char* pBuffer,
                                                  DWORD dwBufSize, void* pUser);

/* The request of DUZ_AZU_RealPlay and DUZ_AZU_RealPlay_V30. */
typedef struct {
    LONG lChannel;        /* device channel */
    DWORD lLinkMode;      /* bits 0-30: 0 TCP, 1 UDP, 2 multicast, 3 RTP (as UDP); bit 31: sub-stream */
    DUZ_AZU_WND hPlayWnd; /* display window; 0: none (data callbacks only) */
} DUZ_AZU_CLIENTINFO;

/* The request of DUZ_AZU_RealPlay_V40. */
typedef struct {
    LONG lChannel;               /* device channel; -1 with a stream ID starts by stream ID */
    DWORD dwStreamType;          /* 0 main stream, 1 sub-stream, 2.. further streams */
    DWORD dwLinkMode;            /* 0 TCP, 1 UDP, 2 multicast, 3 RTP (as UDP), 4-8 RTSP forms (5 over HTTP) */
    DUZ_AZU_WND hPlayWnd;        /* display window; 0: none */
    DWORD bBlocked;              /* non-zero: return once the device has answered the start */
    DWORD bPassbackRecord;       /* 1: ask for the device's recording stream */
    unsigned char byPreviewMode; /* request type byte, passed to the device */
    unsigned char byStreamID[32]; /* stream ID, zero-terminated unless all 32 are used */
    unsigned char byProtoType; /* non-zero: prefer the standard stream where the device leaves the choice */
    unsigned char byRes1[2];
    DWORD dwDisplayBufNum; /* display buffers, kept for the player */
    unsigned char byRes[215];
    unsigned char byDecodeEngine; /* 0 or 1: the player's decode engine */
} DUZ_AZU_PREVIEWINFO;
#if !defined(_WIN64) && (defined(_WIN32) || defined(__i386__))
typedef char ZentNetSDKPreviewInfoSize[sizeof(DUZ_AZU_PREVIEWINFO) == 280 ? 1 : -1];
#endif
typedef char ZentNetSDKClientInfoHead[sizeof(LONG) + sizeof(DWORD) == 8 ? 1 : -1];

/* Starts a live view of a logged-in user's device channel. The data callback (may be null)
 * first gets DUZ_AZU_SYSHEAD, then DUZ_AZU_STREAMDATA pieces; the head again after every
 * reconnect. Blocking: returns after the device answered; otherwise the link is made on the live
 * view's own thread, and a failure there is reported as DUZ_AZU_EXCEPTION_PREVIEW.
 * The handle (0..511), or -1: DUZ_AZU_ERR_PARAMETER (null request, decode engine above 1, link
 * mode not offered), 17/47 for the user, DUZ_AZU_ERR_TABLE_FULL (512 live views run), or the
 * link's error for a blocking start. */
ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_V40(LONG lUserID, DUZ_AZU_PREVIEWINFO* lpPreviewInfo,
                                             DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser);
/* DUZ_AZU_RealPlay_V40 with the stream type from bit 31 of the link mode. */
ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_V30(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo,
                                             DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser,
                                             BOOL bBlocked);
/* DUZ_AZU_RealPlay_V30 without callback, non-blocking. */
ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo);
/* Stops a live view; once it returns no callback of it runs (from the live view's own callback
 * it returns at once and the teardown follows when the callback returns). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopRealPlay(LONG lRealHandle);

/* A second data callback, given the head again before its first data. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetRealDataCallBack(LONG lRealHandle,
                                                    DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser);

/* Saves the stream from its next piece on: the media header, then the data as received; a
 * standard (RTP) stream is saved as an MPEG-2 program stream.
 * DUZ_AZU_ERR_PARAMETER for a null name or one of 257 characters or more,
 * DUZ_AZU_ERR_CALL_ORDER while the live view reconnects, DUZ_AZU_ERR_FILE_CREATE when the file
 * cannot be made. A running save is replaced. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SaveRealData(LONG lRealHandle, char* sFileName);
/* As DUZ_AZU_SaveRealData; every save type gives the same file. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SaveRealData_V30(LONG lRealHandle, DWORD dwTransType, char* sFileName);
/* Ends the save. DUZ_AZU_ERR_CALL_ORDER without a save; a save that had no data yet is
 * cancelled. FALSE with DUZ_AZU_ERR_FILE_CREATE or DUZ_AZU_ERR_FILE_WRITE when the file could
 * not be opened or written meanwhile (what was written stays). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopSaveRealData(LONG lRealHandle);

/* Asks the device for a key frame of a channel's main or sub-stream. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MakeKeyFrame(LONG lUserID, LONG lChannel);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MakeKeyFrameSub(LONG lUserID, LONG lChannel);

/* Standard streams: a callback for the stream as the device sent it (RTP packets as
 * DUZ_AZU_RTP_PT96, DUZ_AZU_RTP_PT0_98 or DUZ_AZU_STREAMDATA, the standard head as DUZ_AZU_SYSHEAD
 * and again as DUZ_AZU_STD_HEAD_AGAIN at every (re)start). DUZ_AZU_ERR_CALL_ORDER when the device
 * offers no standard form of this live view's stream. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetStandardDataCallBack(LONG lRealHandle,
                                                        DUZ_AZU_REALDATACALLBACK fStdDataCallBack,
                                                        void* pUser);

/* The zero channel (the device's composite of its channels): start, stop, key frame and the
 * turn-over of its pages. The request's lChannel is the zero-channel number. */
ZENT_API LONG ZENT_CALL DUZ_AZU_ZeroStartPlay(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo,
                                              DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser,
                                              BOOL bBlocked);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ZeroStopPlay(LONG lRealHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ZeroMakeKeyFrame(LONG lUserID, LONG lZeroChannel);
/* Passes dwWord with the zero channel to the device; its meaning is the device's. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ZeroTurnOver(LONG lUserID, LONG lZeroChannel, DWORD dwWord);

/* The request of the decode-card live view. The window block the card player gets is
 * {hPlayWnd, dwDisplay1, dwDisplay2, dwDisplay3, dwDisplay4, dwDisplay5}; the card library
 * alone interprets the display words. */
typedef struct {
    LONG lChannel;
    DWORD lLinkMode;    /* as in DUZ_AZU_CLIENTINFO */
    char* sMultiCastIP; /* multicast group text (IPv4, or IPv6 with ':'), or NULL */
    DWORD dwDisplay4;
    DWORD dwDisplay5;
    DUZ_AZU_WND hPlayWnd;
    DWORD dwDisplay1;
    DWORD dwDisplay2;
    DWORD dwDisplay3;
} DUZ_AZU_CARDINFO;
#if !defined(_WIN64) && (defined(_WIN32) || defined(__i386__))
typedef char ZentNetSDKCardInfoSize[sizeof(DUZ_AZU_CARDINFO) == 36 ? 1 : -1];
#endif

/* A live view decoded on decode-card channel lChannelNum (below the count DUZ_AZU_InitDevice_Card
 * opened, else DUZ_AZU_ERR_PARAMETER). The _V30 form adds an ignored word, the blocking flag and a
 * data callback. */
ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_Card(LONG lUserID, DUZ_AZU_CARDINFO* lpCardInfo, LONG lChannelNum);
ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_Card_V30(LONG lUserID, DUZ_AZU_CARDINFO* lpCardInfo,
                                                  LONG lChannelNum, DWORD dwMode, BOOL bBlock,
                                                  DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser);

/* The player of a live view. A live view without a window has none: its data still reaches the
 * callbacks and the save file. Errors DUZ_AZU_ERR_CALL_ORDER for no player (or the wrong kind),
 * DUZ_AZU_ERR_PLAYER + n for the player library's error n, DUZ_AZU_ERR_PLAYER_FUNCTION when the
 * library lacks the entry. */
/* Closes the player; data keeps flowing to the callbacks and the save file. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RealPlayPause(LONG lRealHandle);
/* Opens a new player on hPlayWnd; DUZ_AZU_ERR_CALL_ORDER while one is open. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RealPlayRestart(LONG lRealHandle, DUZ_AZU_WND hPlayWnd);

/* Called by the player library for every picture it draws: handle, device context, user value.
 * It runs on a thread of the player library. */
typedef void(ZENT_CALL* DUZ_AZU_DRAWFUN)(LONG lRealHandle, void* hDc, void* pUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RigisterDrawFun(LONG lRealHandle, DUZ_AZU_DRAWFUN fDrawFun, void* pUser);
/* Display buffers of the player; kept for the next player when none is open. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPlayerBufNumber(LONG lRealHandle, DWORD dwBufNum);
/* Drops 0, 1 or 2 B-frames of each group (above 2: DUZ_AZU_ERR_PARAMETER). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ThrowBFrame(LONG lRealHandle, DWORD dNum);

/* Audio modes: 1 (the default) one live view's sound at a time (DUZ_AZU_OpenSound,
 * DUZ_AZU_CloseSound), 2 shared sound of several (DUZ_AZU_OpenSoundShare, DUZ_AZU_CloseSoundShare).
 * A call of the other mode fails with DUZ_AZU_ERR_DISPLAY_MODE. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetAudioMode(DWORD dwMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_OpenSound(LONG lRealHandle);
/* Stops the sound of whichever live view plays it exclusively. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseSound(void);
ZENT_API BOOL ZENT_CALL DUZ_AZU_OpenSoundShare(LONG lRealHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseSoundShare(LONG lRealHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_Volume(LONG lRealHandle, unsigned short wVolume);

/* Decode only key frames (frame type 2) from now on. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PreviewSetFrame(LONG lRealHandle);
/* The player's port for the display-device functions, or -1. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetRealPlayerIndex(LONG lRealHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplayEnableIVS(LONG lRealHandle, DWORD dwEnable);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplayClearIVS(LONG lRealHandle);
/* The player writes the stream's time zone record to lpTimeZone (NULL: DUZ_AZU_ERR_PARAMETER). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplayGetTimeZone(LONG lRealHandle, void* lpTimeZone);
/* The four region values are the player library's to interpret. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplaySetDisplayRegion(LONG lRealHandle, void* pRegion1, void* pRegion2,
                                                         void* pRegion3, void* pRegion4);

/* Picture capture. Mode 0 (the default) BMP, 1 JPEG; other modes DUZ_AZU_ERR_PARAMETER.
 * DUZ_AZU_CapturePicture writes the next key or full picture the player shows (not with decode
 * engine 1: DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED); DUZ_AZU_CapturePictureBlock the current one at once
 * (DUZ_AZU_ERR_FILE_CREATE, DUZ_AZU_ERR_FILE_WRITE, DUZ_AZU_ERR_RESOURCES). Names: at most 256
 * characters. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetCapturePictureMode(DWORD dwCaptureMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePicture(LONG lRealHandle, char* sPicFileName);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePictureBlock(LONG lRealHandle, char* sPicFileName, DWORD dwTimeOut);

/* Overlay display: mode 0 off, 1 on with a 24-bit colour key (top 8 bits 0). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetShowMode(DWORD dwShowType, DWORD colorKey);

/* The device's own video effect of a channel, values 1..10 (0 sends the lowest, above 10 the
 * highest). A reply of the wrong length is DUZ_AZU_ERR_VERSION. The Client forms act on the
 * live view's channel. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVideoEffect(LONG lUserID, LONG lChannel, DWORD dwBrightValue,
                                               DWORD dwContrastValue, DWORD dwSaturationValue,
                                               DWORD dwHueValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVideoEffect(LONG lUserID, LONG lChannel, DWORD* pBrightValue,
                                               DWORD* pContrastValue, DWORD* pSaturationValue,
                                               DWORD* pHueValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientSetVideoEffect(LONG lRealHandle, DWORD dwBrightValue,
                                                     DWORD dwContrastValue, DWORD dwSaturationValue,
                                                     DWORD dwHueValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientGetVideoEffect(LONG lRealHandle, DWORD* pBrightValue,
                                                     DWORD* pContrastValue, DWORD* pSaturationValue,
                                                     DWORD* pHueValue);

/* The card live view's player (DUZ_AZU_ERR_CALL_ORDER on a soft live view). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_OpenSound_Card(LONG lRealHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseSound_Card(LONG lRealHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVolume_Card(LONG lRealHandle, unsigned short wVolume);
ZENT_API BOOL ZENT_CALL DUZ_AZU_AudioPreview_Card(LONG lRealHandle, BOOL bEnable);
/* Hands the card library a display record of its own. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ResetPara_Card(LONG lRealHandle, void* lpDisplayPara);
/* Writes the channel's current picture as a BMP file. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePicture_Card(LONG lRealHandle, char* sPicFileName);
/* The card channel's handle, or 0. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetChanHandle_Card(LONG lRealHandle);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_PREVIEW_H */
