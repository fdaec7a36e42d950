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
    LONG lChannel;                /* device channel; -1 with a stream ID starts by stream ID */
    DWORD dwStreamType;           /* 0 main stream, 1 sub-stream, 2.. further streams */
    DWORD dwLinkMode;             /* 0 TCP, 1 UDP, 2 multicast, 3 RTP (as UDP) */
    DUZ_AZU_WND hPlayWnd;         /* display window; 0: none */
    DWORD bBlocked;               /* non-zero: return once the device has answered the start */
    DWORD bPassbackRecord;        /* 1: ask for the device's recording stream */
    unsigned char byPreviewMode;  /* request type byte, passed to the device */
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

/* Saves the stream from its next piece on: the media header, then the data as received.
 * DUZ_AZU_ERR_PARAMETER for a null name or one of 257 characters or more,
 * DUZ_AZU_ERR_CALL_ORDER while the live view reconnects, DUZ_AZU_ERR_FILE_CREATE when the file
 * cannot be made. A running save is replaced. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SaveRealData(LONG lRealHandle, char* sFileName);
/* As DUZ_AZU_SaveRealData; the save type matters only for standard streams. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SaveRealData_V30(LONG lRealHandle, DWORD dwTransType, char* sFileName);
/* Ends the save. DUZ_AZU_ERR_CALL_ORDER without a save; a save that had no data yet is
 * cancelled. FALSE with DUZ_AZU_ERR_FILE_CREATE or DUZ_AZU_ERR_FILE_WRITE when the file could
 * not be opened or written meanwhile (what was written stays). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopSaveRealData(LONG lRealHandle);

/* Asks the device for a key frame of a channel's main or sub-stream. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MakeKeyFrame(LONG lUserID, LONG lChannel);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MakeKeyFrameSub(LONG lUserID, LONG lChannel);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_PREVIEW_H */
