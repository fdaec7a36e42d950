/* Playback and download of a device's recordings: start by file name, by time or by stream ID,
 * steer the stream with control codes, save it into a local file. Valid C99 and C++.
 *
 * Every function needs DUZ_AZU_Init first (else FALSE or -1 with DUZ_AZU_ERR_NOT_INITIALISED).
 * A BOOL function that succeeds sets the last error to DUZ_AZU_NOERROR. A function that takes
 * a playback handle fails with DUZ_AZU_ERR_PARAMETER for a handle outside 0..511 and with
 * DUZ_AZU_ERR_CALL_ORDER for a handle that names no running playback or download (also once its
 * stop has begun on another thread).
 *
 * A playback or download that ends abnormally (the link dropped, the device had no resource,
 * the local file could not be written) is reported once as DUZ_AZU_EXCEPTION_PLAYBACK through
 * the exception callback; its position then reads 200. The handle stays valid until the
 * application stops it. */
#ifndef ZENTNETSDK_PLAYBACK_H
#define ZENTNETSDK_PLAYBACK_H

#include "ZentNetSDKConfig.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"
#include "ZentNetSDKPreview.h"
#include "ZentNetSDKRecordFile.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Data types of the playback data callback, besides DUZ_AZU_SYSHEAD and DUZ_AZU_STREAMDATA. */
#define DUZ_AZU_PLAYBACK_FORWARD 10  /* the playback runs forwards from now on (no data) */
#define DUZ_AZU_PLAYBACK_BACKWARD 11 /* the playback runs backwards from now on (no data) */
#define DUZ_AZU_PLAYBACK_PORT 100    /* the player's port, one 4-byte value */

/* Position reported for a playback or download that ended abnormally. */
#define DUZ_AZU_PLAYBACK_ABNORMAL_END 200

/* Control codes of DUZ_AZU_PlayBackControl_V40 (input, output in brackets; host byte order). */
#define DUZ_AZU_PLAYSTART 1               /* [optional DWORD offset, DWORD* total length] */
#define DUZ_AZU_PLAYSTOP 2                /* device stops sending */
#define DUZ_AZU_PLAYPAUSE 3               /* pause */
#define DUZ_AZU_PLAYRESTART 4             /* resume after a pause */
#define DUZ_AZU_PLAYFAST 5                /* one step faster */
#define DUZ_AZU_PLAYSLOW 6                /* one step slower */
#define DUZ_AZU_PLAYNORMAL 7              /* normal speed */
#define DUZ_AZU_PLAYFRAME 8               /* single frame */
#define DUZ_AZU_PLAYSTARTAUDIO 9          /* sound on (shared sound after DUZ_AZU_SetAudioMode(2)) */
#define DUZ_AZU_PLAYSTOPAUDIO 10          /* sound off */
#define DUZ_AZU_PLAYAUDIOVOLUME 11        /* [WORD volume] */
#define DUZ_AZU_PLAYSETPOS 12             /* [DWORD percent 0..100] */
#define DUZ_AZU_PLAYGETPOS 13             /* [-, DWORD* percent; 200: ended abnormally] */
#define DUZ_AZU_PLAYGETTIME 14            /* [-, DWORD* played seconds] */
#define DUZ_AZU_PLAYGETFRAME 15           /* [-, DWORD* played frames] */
#define DUZ_AZU_GETTOTALFRAMES 16         /* [-, DWORD*] */
#define DUZ_AZU_GETTOTALTIME 17           /* [-, DWORD* seconds] */
#define DUZ_AZU_THROWBFRAME 20            /* [DWORD 0..2 B frames dropped] */
#define DUZ_AZU_GETTOTALLEN 23            /* [-, DWORD* bytes] */
#define DUZ_AZU_SET_PLAYPARAM 24          /* [DWORD passed to the device] */
#define DUZ_AZU_PLAYNOOP 25               /* nothing; always succeeds */
#define DUZ_AZU_PLAYSETTIME 26            /* [DUZ_AZU_TIME] seek by time */
#define DUZ_AZU_GETTIMETOTALLEN 27        /* [-, DWORD[2] low and high word of the length] */
#define DUZ_AZU_PLAY_FORWARD 29           /* [optional DUZ_AZU_TIME] play forwards from there */
#define DUZ_AZU_PLAY_REVERSE 30           /* [optional DUZ_AZU_TIME] play backwards from there */
#define DUZ_AZU_SET_CONVERT_TYPE 32       /* [DWORD type, DWORD word] before any other control */
#define DUZ_AZU_PLAY_CONVERT 33           /* [21-byte conversion setting] */
#define DUZ_AZU_PLAYSTART_BYTIME 40       /* [DUZ_AZU_TIME, input length 24] */
#define DUZ_AZU_PLAYGETPOS_BYTIME 50      /* [-, DWORD* percent from the displayed time] */
#define DUZ_AZU_PLAYSTART_64 99           /* [optional DWORD[2] offset low, high; 8-byte out] */
#define DUZ_AZU_PLAYSTART_MULTIOFFSET 153 /* [optional 800-byte per-channel block] */

/* Playback data callback: handle, data type, bytes (valid during the call only), their count,
 * the user value. Runs on the playback's receive thread; it may stop its own playback. */
typedef void(ZENT_CALL* DUZ_AZU_PLAYDATACALLBACK)(LONG lPlayHandle, DWORD dwDataType, unsigned char* pBuffer,
                                                  DWORD dwBufSize, void* pUser);
/* Draw callback: handle, the window's device context, the user value; on the player's thread. */
typedef void(ZENT_CALL* DUZ_AZU_PLAYDRAWCALLBACK)(LONG lPlayHandle, void* hDc, void* pUser);
/* Run-time information callback: the player's port, its information record, the user value;
 * handed to the player as it is. */
typedef void(ZENT_CALL* DUZ_AZU_RUNTIMEINFOCALLBACK)(LONG lPort, void* pInfo, void* pUser);

/* One channel's state in an indexed download, as the device reports it. */
typedef struct {
    unsigned char
        byInfo[32]; /* meaning known to the device only; a non-zero first byte marks a start offset */
    DWORD dwCurTime;
    DWORD dwStartOffset;
    unsigned char byRes[8];
} DUZ_AZU_CHAN_DOWNLOAD_STATE;

/* What the synchronous-download callback gets: the channels' state, the current file and the
 * progress. Also the input of control code 153 (the first 800 bytes). */
typedef struct {
    DUZ_AZU_CHAN_DOWNLOAD_STATE struChannels[16];
    unsigned char byProgressIn; /* the progress a multi-offset start carried */
    unsigned char byStateIn;    /* meaning known to the device only */
    unsigned char byRes1[30];
    DWORD dwFileNo;           /* number of the current numbered file */
    char sFileName[260];      /* the current file */
    unsigned char byProgress; /* 0..100 */
    unsigned char byState;    /* 0 normal, 200 ended abnormally */
    unsigned char byRes2[30];
} DUZ_AZU_SYNC_DOWNLOAD_INFO;
typedef char ZentNetSDKSyncDownloadInfoSize[sizeof(DUZ_AZU_SYNC_DOWNLOAD_INFO) == 1096 ? 1 : -1];

/* Synchronous-download callback of an indexed download: handle, the record (valid during the call
 * only), the user value. On the playback's receive or command thread. */
typedef void(ZENT_CALL* DUZ_AZU_SYNCDOWNLOADCALLBACK)(LONG lPlayHandle, DUZ_AZU_SYNC_DOWNLOAD_INFO* pInfo,
                                                      void* pUser);

/* Argument of DUZ_AZU_PlayBackByNameEx. */
typedef struct {
    DWORD dwSize; /* not read */
    DUZ_AZU_WND hPlayWnd;
    char sFileName[100];
    unsigned char byDecodeEngine; /* 0 or 1 */
    unsigned char byRes[3];
} PlayByNameExParam;

/* A start by stream ID takes the stream-information record of ZentNetSDKConfig.h: the stream ID
 * text in byBytes4 (empty: play by channel), the channel in dwValue36. */

/* Argument of DUZ_AZU_PlayBackByTime_V40. */
typedef struct {
    DWORD dwSize; /* not read */
    DUZ_AZU_STREAM_INFO struStreamInfo;
    DUZ_AZU_TIME struBeginTime;
    DUZ_AZU_TIME struEndTime;
    DUZ_AZU_WND hPlayWnd;
    unsigned char byOption1; /* carried into the device's request */
    unsigned char byRes1[2];
    unsigned char byOption2; /* carried into the device's request */
    unsigned char byRes2[27];
    unsigned char byDecodeEngine; /* 0 or 1 */
} PlayByStreamCond;

/* Argument of DUZ_AZU_PlayBackReverseByTime_V40 and DUZ_AZU_GetFileByTime_V40. */
typedef struct {
    DWORD dwChannel;
    DUZ_AZU_TIME struBeginTime;
    DUZ_AZU_TIME struEndTime;
    unsigned char byOption1;
    unsigned char byOption2;
    unsigned char byRes1[44];
    unsigned char byRequestFlag;     /* sent to the device as 0 or 1 */
    unsigned char byIndexedDownload; /* numbered files of bounded size with key-frame indexes */
    unsigned char byRes2[4];
    DWORD dwFirstFileNo; /* with byIndexedDownload: number of the first file */
    unsigned char byRes3[4];
    DWORD dwFileSizeMB; /* with byIndexedDownload: size of each file, 1..4000 (0: 256) */
} TimeRangeCond;
typedef char ZentNetSDKTimeRangeCondSize[sizeof(TimeRangeCond) == 116 ? 1 : -1];

/* A record label inserted into the recording being played. */
typedef struct {
    DWORD dwSize; /* 112 */
    DUZ_AZU_TIME struTime;
    unsigned char byLabelByte; /* meaning known to the device only */
    unsigned char byRes1[3];
    unsigned char byLabelText[40]; /* meaning known to the device only */
    unsigned char byRes2[40];
} DUZ_AZU_RECORD_LABEL;
typedef char ZentNetSDKRecordLabelSize[sizeof(DUZ_AZU_RECORD_LABEL) == 112 ? 1 : -1];

/* The device's answer to an inserted label: its first 64 bytes. */
typedef struct {
    unsigned char byData[64];
} DUZ_AZU_LABEL_IDENTIFY;

#if !defined(_WIN64) && (defined(_WIN32) || defined(__i386__))
typedef char ZentNetSDKPlayByNameExSize[sizeof(PlayByNameExParam) == 112 ? 1 : -1];
typedef char ZentNetSDKPlayByStreamCondSize[sizeof(PlayByStreamCond) == 160 ? 1 : -1];
#endif

/* Starts a playback of a device file (name shorter than 100 characters, not empty) in a window
 * (0: no player; the data callback still gets the stream). The handle (0..511), or -1:
 * DUZ_AZU_ERR_PARAMETER, 17/47 for the user, DUZ_AZU_ERR_TABLE_FULL, DUZ_AZU_ERR_VERSION (a start
 * reply the SDK cannot read), or the link's or the device's error. */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByName(LONG lUserID, char* sPlayBackFileName, DUZ_AZU_WND hWnd);
/* As DUZ_AZU_PlayBackByName with the window and decode engine (0 or 1) of the parameter. */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByNameEx(LONG lUserID, PlayByNameExParam* pParam);
/* Plays a device file backwards; an empty name is passed to the device. */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackReverseByName(LONG lUserID, char* sPlayBackFileName,
                                                      DUZ_AZU_WND hWnd);
/* Plays a channel's recordings between two times (valid, begin not after end). */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                               DUZ_AZU_TIME* lpStopTime, DUZ_AZU_WND hWnd);
/* The same through the extended request, with two words passed to the device. */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByTime_NEW(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                                   DUZ_AZU_TIME* lpStopTime, DWORD dwExtra1, DWORD dwExtra2,
                                                   DUZ_AZU_WND hWnd);
/* By stream ID (non-empty byID) or by channel (empty byID; channel 0xFFFFFFFF refused). */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByTime_V40(LONG lUserID, PlayByStreamCond* pCond);
/* Plays a channel's recordings between two times backwards. */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackReverseByTime_V40(LONG lUserID, DUZ_AZU_WND hWnd,
                                                          TimeRangeCond* pCond);

/* Downloads a device file into a local file (save name at most 256 characters; an existing
 * plain file is appended to). The handle, or -1 (DUZ_AZU_ERR_FILE_CREATE: not opened). */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetFileByName(LONG lUserID, char* sDVRFileName, char* sSavedFileName);
/* Downloads a channel's recordings between two times into a local file. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                              DUZ_AZU_TIME* lpStopTime, char* sSavedFileName);
/* The same with the options of the condition. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetFileByTime_V40(LONG lUserID, char* sSavedFileName, TimeRangeCond* pCond);

/* Stop a playback or download and free its handle. Once this returns, no callback of it runs. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopPlayBack(LONG lPlayHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopGetFile(LONG lFileHandle);

/* Steers a playback: see the control codes above. DUZ_AZU_ERR_NOT_SUPPORTED for an unknown
 * code, DUZ_AZU_ERR_PARAMETER for a missing buffer the code needs. Code 13 on a playback that
 * ended abnormally gives TRUE, 200 and last error DUZ_AZU_ERR_RECEIVE. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackControl_V40(LONG lPlayHandle, DWORD dwControlCode, void* lpInBuffer,
                                                    DWORD dwInLen, void* lpOutBuffer, DWORD* lpOutLen);
/* The older form with one 4-byte input value. Codes whose input is larger (26, 32, 33, 153) or
 * whose output is larger (27) fail with DUZ_AZU_ERR_PARAMETER; 29 and 30 use the shown time; 99
 * takes the value as the low word of the offset. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackControl(LONG lPlayHandle, DWORD dwControlCode, DWORD dwInValue,
                                                DWORD* lpOutValue);

/* Position 0..100 of a download or playback, 200 (with last error DUZ_AZU_ERR_RECEIVE) when it
 * ended abnormally, -1 on failure. */
ZENT_API int ZENT_CALL DUZ_AZU_GetDownloadPos(LONG lFileHandle);
ZENT_API int ZENT_CALL DUZ_AZU_GetPlayBackPos(LONG lPlayHandle);

/* Per-handle settings. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPlayDataCallBack(LONG lPlayHandle,
                                                    DUZ_AZU_PLAYDATACALLBACK fPlayDataCallBack, void* pUser);
/* Only for an indexed download (DUZ_AZU_GetFileByTime_V40 with byIndexedDownload): anything else,
 * and a null callback, gives DUZ_AZU_ERR_PARAMETER. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSyncDownloadCallBack(LONG lFileHandle,
                                                        DUZ_AZU_SYNCDOWNLOADCALLBACK fCallBack, void* pUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RigisterPlayBackDrawFun(LONG lPlayHandle, DUZ_AZU_PLAYDRAWCALLBACK fDrawFun,
                                                        void* pUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackCaptureFile(LONG lPlayHandle, char* sFileName);
/* The player's port, or -1. */
ZENT_API int ZENT_CALL DUZ_AZU_GetPlayBackPlayerIndex(LONG lPlayHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RefreshPlay(LONG lPlayHandle);
/* Saves a running playback into a file (appending to an existing one). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackSaveData(LONG lPlayHandle, char* sFileName);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopPlayBackSave(LONG lPlayHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPlayBackOsdTime(LONG lPlayHandle, DUZ_AZU_TIME* pOsdTime);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePlaybackPictureBlock(LONG lPlayHandle, char* sFileName,
                                                            DWORD dwTimeOut);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetRunTimeInfoCallBack(LONG lPlayHandle,
                                                       DUZ_AZU_RUNTIMEINFOCALLBACK fCallBack, void* pUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSyncRef(LONG lPlayHandle, DWORD dwFirst, DWORD dwSecond);
/* Synchronises a playback's player with the player of another playback. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SyncToRef(LONG lPlayHandle, LONG lRefHandle, DWORD dwWord);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackEnableIVS(LONG lPlayHandle, DWORD dwEnable);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackClearIVS(LONG lPlayHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackGetTimeZone(LONG lPlayHandle, DWORD* pTimeZone);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InsertRecordLabel(LONG lPlayHandle, DUZ_AZU_RECORD_LABEL* pLabel,
                                                  DUZ_AZU_LABEL_IDENTIFY* pResult);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSyncGroup(LONG lPlayHandle, DWORD dwGroup);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetKeyFrameDecodeLevel(LONG lPlayHandle, DWORD dwLevel);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVehDecodeLevel(LONG lPlayHandle, DWORD dwLevel);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDecodeFrameType(LONG lPlayHandle, DWORD dwFrameType);
/* Decodes key frames only (frame type 2). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackSetFrame(LONG lPlayHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVideoTrackIdx(LONG lPlayHandle, DWORD dwTrack);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackSetDisplayRegion(LONG lPlayHandle, DWORD dwA, DWORD dwB, DWORD dwC,
                                                         DWORD dwD);
/* Process-wide reverse-play fluency: 0 becomes 1, above 2 becomes 2. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetReversePlayFluency(DWORD dwMode);

/* Lock and unlock recordings on the device, by file name (at most 100 characters) or by time. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_LockFileByName(LONG lUserID, char* sLockFileName);
ZENT_API BOOL ZENT_CALL DUZ_AZU_UnlockFileByName(LONG lUserID, char* sUnlockFileName);
ZENT_API BOOL ZENT_CALL DUZ_AZU_LockFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                               DUZ_AZU_TIME* lpStopTime);
ZENT_API BOOL ZENT_CALL DUZ_AZU_UnlockFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                                 DUZ_AZU_TIME* lpStopTime);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_PLAYBACK_H */
