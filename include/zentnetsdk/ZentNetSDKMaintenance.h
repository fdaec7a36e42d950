/* Device maintenance: firmware upgrade, disk format, the device's own tests and disk tasks, and
 * the network environment that sets how the SDK paces long transfers.
 *
 * Each task is started with an export that returns a handle, polled with another, and freed
 * with its close or stop export, which is the only way to free it (logout and clean-up close
 * what is left). Once a task has ended its state no longer changes: a later event of the link
 * neither overwrites a final state nor reports a second exception. */
#ifndef ZENTNETSDK_MAINTENANCE_H
#define ZENTNETSDK_MAINTENANCE_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKSearch.h"

#ifdef __cplusplus
extern "C" {
#endif

/* States of DUZ_AZU_GetUpgradeState. */
#define DUZ_AZU_UPGRADE_NOT_STARTED (-1)
#define DUZ_AZU_UPGRADE_SUCCEEDED 1
#define DUZ_AZU_UPGRADE_RUNNING 2
#define DUZ_AZU_UPGRADE_FAILED 3      /* the device refused the file, or the file could not be read */
#define DUZ_AZU_UPGRADE_LINK_FAILED 4 /* time-outs, a receive or send error, the device closed */
#define DUZ_AZU_UPGRADE_LANGUAGE 5    /* the file's language does not match the device */

/* Format states (the last out value of DUZ_AZU_GetFormatProgress). */
#define DUZ_AZU_FORMAT_NOT_STARTED (-1)
#define DUZ_AZU_FORMAT_RUNNING 0
#define DUZ_AZU_FORMAT_FINISHED 1
#define DUZ_AZU_FORMAT_FAILED 2

/* The status of a device task: 0 until the device reports, then the device's last status as it
 * sent it; DUZ_AZU_TASK_LINK_FAILED when the link was lost. */
#define DUZ_AZU_TASK_LINK_FAILED 400
/* The one remote test type the device knows. */
#define DUZ_AZU_REMOTE_TEST_TYPE 2008

/* Exceptions of these tasks (see DUZ_AZU_SetExceptionCallBack_V30); the handle is the task's. */
#define DUZ_AZU_EXCEPTION_EMAILTEST 0x8013
#define DUZ_AZU_EXCEPTION_NETWORKFLOW 0x8018
#define DUZ_AZU_EXCEPTION_REMOTETEST 0x8031

/* 0 (the default) a local network: transfers go in packets of 36864 bytes with up to 1000 ms
 * for the device's acknowledgement, and task links take the SDK's receive time-out and count;
 * 1 a wide-area network: packets of 1452 bytes and 35 ms, 15000 ms per receive, 6 times, and
 * long waits of 90000 ms. Any other value: 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetNetworkEnvironment(DWORD dwEnvironmentLevel);

/* Upgrades the device (DUZ_AZU_Upgrade) or an adapter behind it (DUZ_AZU_AdapterUpgrade) from a
 * local file, sent from a thread of the SDK. Returns the handle or -1: 17 for a null name, 35
 * when the file cannot be opened or measured, 39 for a file too long to announce (4 GB - 4 bytes
 * or more), 46 when 512 upgrades run, 7 when the device cannot be reached, 41 for resources, else
 * the device's refusal. */
ZENT_API LONG ZENT_CALL DUZ_AZU_Upgrade(LONG lUserID, char* sFileName);
ZENT_API LONG ZENT_CALL DUZ_AZU_AdapterUpgrade(LONG lUserID, char* sFileName);
/* DUZ_AZU_UPGRADE_*, or -1: 17 for a handle outside 0..511, 12 for one without an upgrade. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetUpgradeState(LONG lUpgradeHandle);
/* Percent, 0..100, as the device reports it; -1 as DUZ_AZU_GetUpgradeState. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetUpgradeProgress(LONG lUpgradeHandle);
/* The device's current step, with its progress in *pSubProgress (both as the device reports
 * them; their meaning is the device's); -1 and 17 for a null pointer. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetUpgradeStep(LONG lUpgradeHandle, LONG* pSubProgress);
/* Stops the transfer if it still runs and frees the handle; 12 the second time. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseUpgradeHandle(LONG lUpgradeHandle);

/* Formats disk lDiskNumber (passed to the device as it stands); a failure reported during the
 * format is also exception DUZ_AZU_EXCEPTION_DISKFORMAT. Returns the handle or -1. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FormatDisk(LONG lUserID, LONG lDiskNumber);
/* The disk the device is formatting, its progress (100 once finished) and DUZ_AZU_FORMAT_*;
 * 17 for any null pointer, before the handle is looked at. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetFormatProgress(LONG lFormatHandle, LONG* pCurrentFormatDisk,
                                                  LONG* pCurrentDiskPos, LONG* pFormatStatic);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseFormatHandle(LONG lFormatHandle);

/* The e-mail test: final statuses 100 and 500; a lost link is exception
 * DUZ_AZU_EXCEPTION_EMAILTEST. The progress export copies the status word. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartEmailTest(LONG lUserID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetEmailTestProgress(LONG lEmailTestHandle, DWORD* pState);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopEmailTest(LONG lEmailTestHandle);
/* The remote test of type DUZ_AZU_REMOTE_TEST_TYPE (any other: 17); final statuses 100 and 500;
 * a lost link is exception DUZ_AZU_EXCEPTION_REMOTETEST. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartRemoteTest(LONG lUserID, DWORD dwTestType);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetRemoteTestProgress(LONG lRemoteTestHandle, DWORD* pState);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopRemoteTest(LONG lRemoteTestHandle);
/* Disk expansion and fast disk-array configuration have no final status: the link stays open
 * until the handle is closed or the link fails (status DUZ_AZU_TASK_LINK_FAILED, no exception).
 * The array name is sent as at most 16 bytes, zero-padded, without a terminator when longer. */
ZENT_API LONG ZENT_CALL DUZ_AZU_ExpandDisk(LONG lUserID, DWORD dwDisk);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetExpandProgress(LONG lExpandHandle, DWORD* pState);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseExpandHandle(LONG lExpandHandle);
ZENT_API LONG ZENT_CALL DUZ_AZU_RaidFastConfig(LONG lUserID, char* sName);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FastConfigProcess(LONG lHandle, DWORD* pState);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseFastConfig(LONG lHandle);

/* The network-flow test's parameter block: five words; the device reads the second and the
 * third, whose meaning is the device's. */
typedef struct {
    DWORD dwParam[5];
} DUZ_AZU_NETWORKFLOW_PARAM;
typedef char ZentNetSDKNetworkFlowParamSize[sizeof(DUZ_AZU_NETWORKFLOW_PARAM) == 20 ? 1 : -1];

/* One measurement: the first three words of the device's frame (the first is the frame's
 * length), in host order. */
typedef struct {
    DWORD dwWord[3];
    unsigned char byRes[20];
} DUZ_AZU_NETWORKFLOW_RECORD;
typedef char ZentNetSDKNetworkFlowRecordSize[sizeof(DUZ_AZU_NETWORKFLOW_RECORD) == 32 ? 1 : -1];

/* Runs on the test's receive thread; the record is valid during the call.
 * DUZ_AZU_StopNetworkFlowTest may be called from inside. */
typedef void(ZENT_CALL* DUZ_AZU_NETWORKFLOWCALLBACK)(LONG lHandle, DUZ_AZU_NETWORKFLOW_RECORD* pRecord,
                                                     void* pUser);

/* Every measurement frame goes to the callback; the first failure of the link (time-outs, an
 * error, a frame shorter than three words) is exception DUZ_AZU_EXCEPTION_NETWORKFLOW and ends the
 * deliveries. 17 for a null block or callback. Once the stop returns no callback runs. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartNetworkFlowTest(LONG lUserID, DUZ_AZU_NETWORKFLOW_PARAM* pParam,
                                                     DUZ_AZU_NETWORKFLOWCALLBACK fCallBack, void* pUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopNetworkFlowTest(LONG lHandle);

/* Backups on the device, of recordings chosen by file name or by time, or of pictures. The
 * status is 0 after the start, then the device's last status as it sent it: 100, 101 and
 * 400 to 600 end the backup (their meaning is the device's); a lost link (time-outs, an error,
 * the device closed, a frame too short to hold a status) gives DUZ_AZU_TASK_LINK_FAILED and
 * exception DUZ_AZU_EXCEPTION_BACKUP (ZentNetSDKAlarm.h) once. Fields named by their offset
 * are the device's and go as they stand. */
#define DUZ_AZU_BACKUP_MAX_FILES 20
#define DUZ_AZU_BACKUP_MAX_PICTURES 50

/* By file name: the files as the file search hands them out. Every one of the 20 records is
 * sent whatever dwFileNum says (unused records should be zero); a file name goes as its first
 * 32 characters, the times in seconds of their calendar fields, byLocked and sCardNum as they
 * stand; byFileNumber, byDevice1 and byDevice2 are not sent. */
typedef struct {
    DWORD dwFileNum;
    DUZ_AZU_FIND_DATA_V30 struFileList[DUZ_AZU_BACKUP_MAX_FILES];
    unsigned char byBlock3764[32];
    unsigned char byByte3796;
    unsigned char byByte3797;
    unsigned char byByte3798;
    unsigned char byRes3799[33];
} DUZ_AZU_BACKUP_NAME_PARAM;
typedef char ZentNetSDKBackupNameParamSize[sizeof(DUZ_AZU_BACKUP_NAME_PARAM) == 3832 ? 1 : -1];

/* By time: the start must name a real moment no later than the stop. */
typedef struct {
    DWORD dwWord0;
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    unsigned char byBlock52[32];
    unsigned char byByte84;
    unsigned char byByte85;
    unsigned char byByte86;
    unsigned char byRes87[33];
} DUZ_AZU_BACKUP_TIME_PARAM;
typedef char ZentNetSDKBackupTimeParamSize[sizeof(DUZ_AZU_BACKUP_TIME_PARAM) == 120 ? 1 : -1];

/* Pictures as the picture search hands them out; all 50 records are sent whatever
 * dwPictureNum says. dwRes and byByte8240 are not sent. */
typedef struct {
    DWORD dwRes;
    DWORD dwPictureNum;
    DUZ_AZU_FIND_PICTURE struPicture[DUZ_AZU_BACKUP_MAX_PICTURES];
    unsigned char byBlock8208[32];
    unsigned char byByte8240;
    unsigned char byByte8241;
    unsigned char byByte8242;
    unsigned char byRes8243[33];
} DUZ_AZU_BACKUP_PICTURE_PARAM;
typedef char ZentNetSDKBackupPictureParamSize[sizeof(DUZ_AZU_BACKUP_PICTURE_PARAM) == 8276 ? 1 : -1];

/* Each returns the handle or -1: 17 for a null block, a count above 20 files or 50 pictures or
 * (by time) an invalid or reversed time range, before anything is sent; 46 when 512 backups run,
 * 41 for resources, else the link's or the device's error. */
ZENT_API LONG ZENT_CALL DUZ_AZU_BackupByName(LONG lUserID, DUZ_AZU_BACKUP_NAME_PARAM* lpBackupByName);
ZENT_API LONG ZENT_CALL DUZ_AZU_BackupByTime(LONG lUserID, DUZ_AZU_BACKUP_TIME_PARAM* lpBackupByTime);
ZENT_API LONG ZENT_CALL DUZ_AZU_BackupPicture(LONG lUserID, DUZ_AZU_BACKUP_PICTURE_PARAM* lpBackupPicture);
/* The status; FALSE: 17 for a null pointer or a handle outside the table, 12 for a free handle
 * or one being stopped. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetBackupProgress(LONG lHandle, DWORD* pState);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopBackup(LONG lHandle);

/* States of DUZ_AZU_GetDownloadState. */
#define DUZ_AZU_DOWNLOAD_STARTING 0
#define DUZ_AZU_DOWNLOAD_FINISHED 1
#define DUZ_AZU_DOWNLOAD_RUNNING 2
#define DUZ_AZU_DOWNLOAD_FAILED 3         /* the device's failure, a write, receive error or time-outs */
#define DUZ_AZU_DOWNLOAD_UNKNOWN_STATUS 4 /* the device sent a status the SDK does not know */
#define DUZ_AZU_DOWNLOAD_NO_STORAGE 153   /* type 99: the device has no storage device */

/* The condition of download type 22 (260 bytes): the 128 bytes at 4 go as they stand. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[128];
    unsigned char byRes132[128];
} DUZ_AZU_DOWNLOAD_COND_22;
typedef char ZentNetSDKDownloadCond22Size[sizeof(DUZ_AZU_DOWNLOAD_COND_22) == 260 ? 1 : -1];

/* The condition of download type 99 (84 bytes): twelve words and two bytes, whose meaning is the
 * device's. */
typedef struct {
    DWORD dwSize;
    DWORD dwValues4[12];
    unsigned char byValue52;
    unsigned char byValue53;
    unsigned char byRes54[30];
} DUZ_AZU_DOWNLOAD_COND_99;
typedef char ZentNetSDKDownloadCond99Size[sizeof(DUZ_AZU_DOWNLOAD_COND_99) == 84 ? 1 : -1];

/* Downloads a device file of type dwDownloadType (1, 4, 8, 15, 22 or 99; its meaning is the
 * device's) into a local file, which is created, or truncated, only once the device has
 * accepted. Type 22 takes a DUZ_AZU_DOWNLOAD_COND_22 and type 99 a DUZ_AZU_DOWNLOAD_COND_99 in
 * lpInBuffer, dwInBufferSize its exact size; the other types use neither. Returns the handle or
 * -1: 17 for a null name, one over 256 characters, an unknown type or a missing condition or one
 * of another size, 6 for a condition whose dwSize is wrong (nothing is sent for any of these), 35
 * when the file cannot be created (the link is closed), 46 when 512 downloads run, else the
 * link's or the device's error (a refusal leaves an existing file untouched). The data is written
 * on the link's receive thread. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartDownload(LONG lUserID, DWORD dwDownloadType, void* lpInBuffer,
                                              DWORD dwInBufferSize, char* sFileName);
/* DUZ_AZU_DOWNLOAD_*, with the percent that arrived in *pProgress (type 99: the percent the
 * device reports); a status the SDK does not know that came after the whole length reads as
 * finished. -1: 17 for a null pointer or a handle
 * outside the table, 12 for a free handle or one being stopped. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetDownloadState(LONG lDownloadHandle, DWORD* pProgress);
/* Closes the link, then the local file, and frees the handle. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopDownload(LONG lDownloadHandle);

/* File uploads (DUZ_AZU_UploadFile, and DUZ_AZU_InquestUploadFile of ZentNetSDKInquest.h): the
 * types of DUZ_AZU_UploadFile, whose meaning is the device's. */
#define DUZ_AZU_UPLOAD_TYPE_13 13 /* the file's size only */
#define DUZ_AZU_UPLOAD_TYPE_22 22 /* the file's name (its last 64 characters at most) and size */
#define DUZ_AZU_UPLOAD_TYPE_41 41 /* a security block of 260 bytes, and the file's size */
/* States of DUZ_AZU_GetUploadState and DUZ_AZU_InquestGetUploadState. */
#define DUZ_AZU_UPLOAD_NOT_STARTED (-1)
#define DUZ_AZU_UPLOAD_FINISHED 1
#define DUZ_AZU_UPLOAD_RUNNING 2
/* the device failed the file (or sent a status the SDK does not know), or the file could not be
 * read to its end */
#define DUZ_AZU_UPLOAD_FAILED 3
/* the link failed, went silent, or could not send */
#define DUZ_AZU_UPLOAD_LINK_FAILED 4
#define DUZ_AZU_UPLOAD_INQUEST_ERROR 6     /* device status 501 */
#define DUZ_AZU_UPLOAD_NO_SPACE 8          /* device status 503: no room for the file */
#define DUZ_AZU_UPLOAD_INQUEST_ERROR_TOO 9 /* device status 504 */

/* The security block of upload type 41 (260 bytes): dwSize must be 260; bytes 4-131 go to the
 * device, whose meaning is the device's; the rest is not carried. Never logged. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[128];
    unsigned char byRes132[128];
} DUZ_AZU_UPLOAD_SECURITY;
typedef char ZentNetSDKUploadSecuritySize[sizeof(DUZ_AZU_UPLOAD_SECURITY) == 260 ? 1 : -1];

/* Sends a local file to the device, from a thread of the SDK, paced by the network environment
 * (DUZ_AZU_SetNetworkEnvironment). Type 41 takes a DUZ_AZU_UPLOAD_SECURITY in lpInBuffer and 260
 * in dwInBufferSize; the other types use neither. The device is told the part of the name after
 * the last '\' (on Linux also '/'); a name without one is sent whole. Returns the handle or -1:
 * 17 for a user that cannot be used, a null or over-long name (above 128 characters), an unknown
 * type, or a missing or wrong security block; 41 for a name without directories over 32
 * characters, or for resources; 35 when the file cannot be opened, 39 for an empty one or one of
 * 4 GB or more; else the link's or the device's error. */
ZENT_API LONG ZENT_CALL DUZ_AZU_UploadFile(LONG lUserID, DWORD dwUploadType, void* lpInBuffer,
                                           DWORD dwInBufferSize, char* sFileName);
/* DUZ_AZU_UPLOAD_*, with the percent of the file sent in *pProgress (100 once the last packet
 * went, while the device may still be working on it). -1: 17 for a null pointer or a handle
 * outside 0..511, 12 for a free handle or one being stopped. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetUploadState(LONG lUploadHandle, DWORD* pProgress);
/* Stops the transfer if it still runs and frees the handle; 12 the second time. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_UploadClose(LONG lUploadHandle);

/* Audio clip upload (DUZ_AZU_StartUploadFile). */
#define DUZ_AZU_AUDIO_UPLOAD_FROM_FILE 1
#define DUZ_AZU_AUDIO_UPLOAD_FROM_MEMORY 2
#define DUZ_AZU_AUDIO_UPLOAD_KIND 1 /* the one upload kind */
/* States of DUZ_AZU_GetUploadFileState. */
#define DUZ_AZU_AUDIO_UPLOAD_NOT_STARTED (-1)
#define DUZ_AZU_AUDIO_UPLOAD_FINISHED 1
#define DUZ_AZU_AUDIO_UPLOAD_RUNNING 2
/* the device refused or failed the clip, an unknown device code, the link failed or went
 * silent, or the clip could not be read or sent */
#define DUZ_AZU_AUDIO_UPLOAD_FAILED 3

typedef struct {
    DWORD dwSize;                 /* not read */
    unsigned char byUploadSource; /* DUZ_AZU_AUDIO_UPLOAD_FROM_FILE or _FROM_MEMORY */
    unsigned char byUploadType;   /* DUZ_AZU_AUDIO_UPLOAD_KIND */
    unsigned char byAudioIndex;   /* the device's clip slot */
    char sFileName[260];          /* from a file: its local name (the clip is named by its last part) */
    unsigned char byRes;
    char* pBuffer;     /* from memory: the clip, read until the upload ends or is stopped */
    DWORD dwBufferLen; /* from memory: its length */
} DUZ_AZU_AUDIO_UPLOAD_PARAM;
#if !defined(_WIN64) && (defined(_WIN32) || defined(__i386__))
typedef char ZentNetSDKAudioUploadParamSize[sizeof(DUZ_AZU_AUDIO_UPLOAD_PARAM) == 276 ? 1 : -1];
#endif

/* Stores an audio clip on the device, from a local file or from memory, sent from a thread of
 * the SDK. A memory clip is read in place: the buffer must stay valid until the state is final
 * or the upload is stopped. Returns the handle or -1: 17 for null parameters, a kind other than
 * 1, an unknown source, a memory source without buffer or length, or a clip name (the part of
 * the file name after the last '/' or '\') over 32 characters; 35 when the file cannot be opened
 * or measured, 39 for a file of 4 GB or more; 7 when the device cannot be reached; 41 for
 * resources; else the device's refusal. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartUploadFile(LONG lUserID, DUZ_AZU_AUDIO_UPLOAD_PARAM* lpUploadParam);
/* DUZ_AZU_AUDIO_UPLOAD_*, or -1: 17 for a handle outside 0..511, 12 for a free handle or one
 * being stopped. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetUploadFileState(LONG lUploadHandle);
/* Stops the transfer if it still runs and frees the handle; 12 the second time. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopUploadFile(LONG lUploadHandle);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_MAINTENANCE_H */
