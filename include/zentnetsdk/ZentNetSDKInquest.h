/* Inquest recorders: the disc-burning scheme, disc writing, burning and deleting files, the
 * disc-writer state, the picture-in-picture layout, and stream encryption with its key.
 *
 * Each call is one command to the logged-in device: TRUE when the device accepted it (last error
 * 0), else FALSE with the last error: 3 before DUZ_AZU_Init, 17 for a user outside the table or
 * a null pointer, 47 for a user not logged in, 6 for a device record of the wrong length, else
 * the link's error or the device's refusal. Fields whose meaning is the device's are named by
 * their place in the record. No callback is involved. */
#ifndef ZENTNETSDK_INQUEST_H
#define ZENTNETSDK_INQUEST_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKMaintenance.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The disc-burning scheme; dwSize must be 368 to set it. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8[64];
    DWORD dwValue264;
    unsigned char byRes268[24]; /* not carried */
    DWORD dwValue292[3];
    unsigned char byBytes304[64];
} DUZ_AZU_INQUEST_CDRW_SCHEME;

typedef struct {
    char sFileName[36];
    DWORD dwValue36;
} DUZ_AZU_INQUEST_FILE;

/* Files to burn or delete: dwFileNum from 1 to 20 (else 17); all 20 records travel. */
typedef struct {
    DWORD dwFileNum;
    DUZ_AZU_INQUEST_FILE struFile[20];
    DWORD dwValue804;
    DWORD dwValue808;
} DUZ_AZU_INQUEST_FILES;

typedef struct {
    DWORD dwValue0;
    DWORD dwValue4;
    unsigned char byRes8[16]; /* not carried */
} DUZ_AZU_INQUEST_CDW_WRITER;

/* The disc writers' state. */
typedef struct {
    DWORD dwValue0;
    DUZ_AZU_INQUEST_CDW_WRITER struWriter[4];
    unsigned char byRes100[24]; /* not carried */
} DUZ_AZU_INQUEST_CDW_STATUS;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    unsigned short wValue4;
    unsigned short wValue6;
} DUZ_AZU_INQUEST_PIP_ENTRY;

/* The picture-in-picture layout. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byValue2;
    unsigned char byRes3;
    DUZ_AZU_INQUEST_PIP_ENTRY struEntry[3];
} DUZ_AZU_INQUEST_PIP_STATUS;

/* The key of the stream encryption; it goes to the device as it stands and is never logged. */
typedef struct {
    char sSecretKey[16];
} DUZ_AZU_INQUEST_SECRET_KEY;

typedef char ZentNetSDKInquestSchemeSize[sizeof(DUZ_AZU_INQUEST_CDRW_SCHEME) == 368 ? 1 : -1];
typedef char ZentNetSDKInquestFilesSize[sizeof(DUZ_AZU_INQUEST_FILES) == 812 ? 1 : -1];
typedef char ZentNetSDKInquestCdwStatusSize[sizeof(DUZ_AZU_INQUEST_CDW_STATUS) == 124 ? 1 : -1];
typedef char ZentNetSDKInquestPipStatusSize[sizeof(DUZ_AZU_INQUEST_PIP_STATUS) == 28 ? 1 : -1];
typedef char ZentNetSDKInquestSecretKeySize[sizeof(DUZ_AZU_INQUEST_SECRET_KEY) == 16 ? 1 : -1];

ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestGetCDRWScheme(LONG lUserID, DUZ_AZU_INQUEST_CDRW_SCHEME* lpScheme);
/* 6 unless lpScheme->dwSize is 368. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestSetCDRWScheme(LONG lUserID, DUZ_AZU_INQUEST_CDRW_SCHEME* lpScheme);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestDeleteFile(LONG lUserID, DUZ_AZU_INQUEST_FILES* lpFiles);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestCDWByFile(LONG lUserID, DUZ_AZU_INQUEST_FILES* lpFiles);
/* The word goes to the device as it lies in memory, without byte swapping. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestStartCDW(LONG lUserID, DWORD dwValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestStopCDW(LONG lUserID, DWORD dwValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestGetCDWState(LONG lUserID, DUZ_AZU_INQUEST_CDW_STATUS* lpStatus);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestGetPIPStatus(LONG lUserID, DUZ_AZU_INQUEST_PIP_STATUS* lpStatus);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestSetPIPStatus(LONG lUserID, DUZ_AZU_INQUEST_PIP_STATUS* lpStatus);
/* The device's answer word about its key. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestCheckSecretKey(LONG lUserID, DWORD* lpResult);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestSetSecretKey(LONG lUserID, DUZ_AZU_INQUEST_SECRET_KEY* lpKey);
/* Switches the encryption of a channel's stream; both words go as they stand. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestStreamEncrypt(LONG lUserID, LONG lChannel, DWORD dwSwitch);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestGetEncryptState(LONG lUserID, LONG lChannel, DWORD* lpState);

/* Uploads a local file to the recorder as DUZ_AZU_UploadFile does (ZentNetSDKMaintenance.h), with
 * the recorder's own announcement: the name (its last 36 characters at most) and the size. The
 * handle or -1 with the errors of DUZ_AZU_UploadFile. */
ZENT_API LONG ZENT_CALL DUZ_AZU_InquestUploadFile(LONG lUserID, char* sFileName);
/* DUZ_AZU_UPLOAD_* with the percent sent, as DUZ_AZU_GetUploadState. */
ZENT_API LONG ZENT_CALL DUZ_AZU_InquestGetUploadState(LONG lUploadHandle, DWORD* pProgress);
/* Stops the transfer if it still runs and frees the handle; 12 the second time. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestUploadClose(LONG lUploadHandle);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_INQUEST_H */
