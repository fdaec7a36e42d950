/* Searches of a device's recordings, pictures, record labels, directories, logs, analysis
 * metadata and stored alarm messages, and the download of single pictures.
 *
 * A start export returns a search handle (or -1 with the last error). The fetch exports then
 * copy one record at a time and never wait for the device: their result is a fetch status,
 * DUZ_AZU_FIND_* below, or -1. Handles of file, log and alarm-message searches are counted
 * separately and may be equal; give each handle to the fetch and close exports of its own kind. */
#ifndef ZENTNETSDK_SEARCH_H
#define ZENTNETSDK_SEARCH_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKRecordFile.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fetch statuses. */
#define DUZ_AZU_FIND_SUCCESS 1000   /* a record was copied into the buffer */
#define DUZ_AZU_FIND_NOTHING 1001   /* the search ended and the device found nothing */
#define DUZ_AZU_FIND_SEARCHING 1002 /* still searching: call again */
#define DUZ_AZU_FIND_NO_MORE 1003   /* every record has been handed out */
#define DUZ_AZU_FIND_FAILED 1004    /* the search link failed */

/* A record file (DUZ_AZU_FindNextFile). */
typedef struct {
    char sFileName[100];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    DWORD dwFileSize;
} DUZ_AZU_FIND_DATA;
typedef char ZentNetSDKFindDataSize[sizeof(DUZ_AZU_FIND_DATA) == 152 ? 1 : -1];

/* A record file with its card number (DUZ_AZU_FindNextFile_V30). byFileNumber is set by the
 * fetch from the last two digits of the file name; byDevice1 and byDevice2 are the device's. */
typedef struct {
    char sFileName[100];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    DWORD dwFileSize;
    char sCardNum[32];
    unsigned char byLocked;
    unsigned char byFileNumber;
    unsigned char byDevice1;
    unsigned char byDevice2;
} DUZ_AZU_FIND_DATA_V30;
typedef char ZentNetSDKFindDataV30Size[sizeof(DUZ_AZU_FIND_DATA_V30) == 188 ? 1 : -1];

/* A record file with its card number (DUZ_AZU_FindNextFile_Card). */
typedef struct {
    char sFileName[100];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    DWORD dwFileSize;
    char sCardNum[32];
} DUZ_AZU_FIND_DATA_CARD;
typedef char ZentNetSDKFindDataCardSize[sizeof(DUZ_AZU_FIND_DATA_CARD) == 184 ? 1 : -1];

/* Condition of DUZ_AZU_FindFile_V30. */
typedef struct {
    LONG lChannel;
    DWORD dwFileType;
    DWORD dwIsLocked;
    DWORD dwUseCardNo;
    unsigned char sCardNumber[32];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
} DUZ_AZU_FILECOND;
typedef char ZentNetSDKFileCondSize[sizeof(DUZ_AZU_FILECOND) == 96 ? 1 : -1];

/* Condition of DUZ_AZU_FindFile_V40: the V30 condition and bytes whose meaning is the device's.
 * A non-zero byChannelGroup searches channel 0xFFFE + byChannelGroup. */
typedef struct {
    LONG lChannel;
    DWORD dwFileType;
    DWORD dwIsLocked;
    DWORD dwUseCardNo;
    unsigned char sCardNumber[32];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    unsigned char byDeviceByte1;
    unsigned char byRes1[31];
    unsigned char byDeviceByte2;
    unsigned char byRes2[30];
    unsigned char byChannelGroup;
    unsigned char byRes3[96];
} DUZ_AZU_FILECOND_V40;
typedef char ZentNetSDKFileCondV40Size[sizeof(DUZ_AZU_FILECOND_V40) == 256 ? 1 : -1];

/* An inquest file (DUZ_AZU_InquestFindNextFile). */
typedef struct {
    char sFileName[36];
    DWORD dwFileSize;
} DUZ_AZU_INQUEST_FILEINFO;
typedef char ZentNetSDKInquestFileSize[sizeof(DUZ_AZU_INQUEST_FILEINFO) == 40 ? 1 : -1];

/* Condition of DUZ_AZU_SmartSearch: a 64 x 96 grid of cells, each 0 or 1. */
typedef struct {
    unsigned char byDeviceBytes[4];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    unsigned char byMotionScope[64][96];
    unsigned char bySensitivity;
    unsigned char byRes[11];
} DUZ_AZU_SMART_SEARCH_PARAM;
typedef char ZentNetSDKSmartParamSize[sizeof(DUZ_AZU_SMART_SEARCH_PARAM) == 6208 ? 1 : -1];

/* A smart-search result (DUZ_AZU_SearchNextInfo). */
typedef struct {
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    unsigned char byRes[16];
} DUZ_AZU_SMART_SEARCH_RET;
typedef char ZentNetSDKSmartRetSize[sizeof(DUZ_AZU_SMART_SEARCH_RET) == 64 ? 1 : -1];

/* Condition of DUZ_AZU_FindIpSanDirectory. */
typedef struct {
    char sIpV4[16];
    char sIpV6[128];
    unsigned short wPort;
    unsigned char byRes[10];
} DUZ_AZU_IPSAN_SEARCH_PARAM;
typedef char ZentNetSDKIpSanParamSize[sizeof(DUZ_AZU_IPSAN_SEARCH_PARAM) == 156 ? 1 : -1];

/* A directory (DUZ_AZU_FindNextDirectory); the device's bytes, as it sent them. */
typedef struct {
    unsigned char byDirectory[128];
    unsigned char byRes[20];
} DUZ_AZU_IPSAN_SEARCH_RET;
typedef char ZentNetSDKIpSanRetSize[sizeof(DUZ_AZU_IPSAN_SEARCH_RET) == 148 ? 1 : -1];

/* Condition of DUZ_AZU_FindPicture. */
typedef struct {
    DWORD dwRes;
    LONG lChannel;
    unsigned char byDeviceByte1;
    unsigned char byDeviceByte2;
    unsigned char byRes1[2];
    char sCardNum[40];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    unsigned char byRes2[40];
} DUZ_AZU_FIND_PICTURE_PARAM;
typedef char ZentNetSDKPictureParamSize[sizeof(DUZ_AZU_FIND_PICTURE_PARAM) == 140 ? 1 : -1];

/* A picture (DUZ_AZU_FindNextPicture); sDeviceBytes are the device's. */
typedef struct {
    char sFileName[64];
    DUZ_AZU_TIME struTime;
    DWORD dwFileSize;
    unsigned char sDeviceBytes[40];
    unsigned char byRes[32];
} DUZ_AZU_FIND_PICTURE;
typedef char ZentNetSDKPictureSize[sizeof(DUZ_AZU_FIND_PICTURE) == 164 ? 1 : -1];

/* Condition of DUZ_AZU_FindRecordLabel. */
typedef struct {
    DWORD dwRes;
    LONG lChannel;
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    unsigned char sLabelName[40];
    unsigned char byRes[40];
} DUZ_AZU_FIND_LABEL;
typedef char ZentNetSDKLabelParamSize[sizeof(DUZ_AZU_FIND_LABEL) == 136 ? 1 : -1];

/* A record label (DUZ_AZU_FindNextLabel). */
typedef struct {
    unsigned char sLabelName[40];
    DUZ_AZU_TIME struTimeLabel;
    unsigned char sLabelIdentify[64];
    unsigned char byRes[40];
} DUZ_AZU_FINDLABEL_DATA;
typedef char ZentNetSDKLabelSize[sizeof(DUZ_AZU_FINDLABEL_DATA) == 168 ? 1 : -1];

/* Condition of DUZ_AZU_FindFileByText, laid out as the device's request: search type 0, 1 or 2
 * (2 searches sText); byDeviceFlag is the device's. */
typedef struct {
    LONG lChannel;
    DWORD dwRes1;
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struStopTime;
    DWORD dwSearchType;
    unsigned char byDeviceFlag;
    unsigned char byRes2[35];
    unsigned char sText[32];
} DUZ_AZU_TEXT_COND;
typedef char ZentNetSDKTextCondSize[sizeof(DUZ_AZU_TEXT_COND) == 128 ? 1 : -1];

/* Condition of DUZ_AZU_FindFileByEvent. byListFlag set: bySelection lists channel or rule
 * values instead of one byte per cell; byDeviceByte and the rest of bySelection are the device's. */
typedef struct {
    unsigned short wMajorType;
    unsigned short wMinorType;
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struEndTime;
    unsigned char byDeviceByte;
    unsigned char byListFlag;
    unsigned char byRes[130];
    unsigned char bySelection[300];
} DUZ_AZU_SEARCH_EVENT_PARAM;
typedef char ZentNetSDKEventParamSize[sizeof(DUZ_AZU_SEARCH_EVENT_PARAM) == 484 ? 1 : -1];

/* An event (DUZ_AZU_FindNextEvent): byChan[i] is 1 for each channel of the event;
 * byTypeResult holds the part that depends on the major type, as the device gave it. */
typedef struct {
    unsigned short wMajorType;
    unsigned short wMinorType;
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struEndTime;
    unsigned char byChan[64];
    unsigned char byDeviceBytes[32];
    unsigned char byRes[4];
    unsigned char byTypeResult[304];
} DUZ_AZU_SEARCH_EVENT_RET;
typedef char ZentNetSDKEventRetSize[sizeof(DUZ_AZU_SEARCH_EVENT_RET) == 456 ? 1 : -1];

/* A log entry (DUZ_AZU_FindNextLog). */
typedef struct {
    DUZ_AZU_TIME strLogTime;
    DWORD dwMajorType;
    DWORD dwMinorType;
    unsigned char sPanelUser[16];
    unsigned char sNetUser[16];
    char sRemoteHostAddr[16];
    DWORD dwParaType;
    DWORD dwChannel;
    DWORD dwDiskNumber;
    DWORD dwAlarmInPort;
    DWORD dwAlarmOutPort;
} DUZ_AZU_LOG;
typedef char ZentNetSDKLogSize[sizeof(DUZ_AZU_LOG) == 100 ? 1 : -1];

/* A log entry with its information text (DUZ_AZU_FindNextLog_V30 and _MATRIX). */
typedef struct {
    DUZ_AZU_TIME strLogTime;
    DWORD dwMajorType;
    DWORD dwMinorType;
    unsigned char sPanelUser[16];
    unsigned char sNetUser[16];
    char sRemoteHostAddr[16];
    char sRemoteHostAddrV6[128];
    DWORD dwParaType;
    DWORD dwChannel;
    DWORD dwDiskNumber;
    DWORD dwAlarmInPort;
    DWORD dwAlarmOutPort;
    DWORD dwInfoLen;
    char sInfo[11840];
} DUZ_AZU_LOG_V30;
typedef char ZentNetSDKLogV30Size[sizeof(DUZ_AZU_LOG_V30) == 12072 ? 1 : -1];

/* A people-counting entry (DUZ_AZU_FindNextPDCInfo). */
typedef struct {
    DUZ_AZU_TIME struLogTime;
    DUZ_AZU_TIME struCountTime;
    DWORD dwValue1;
    DWORD dwValue2;
    unsigned char byRes[256];
} DUZ_AZU_PDC_INFO;
typedef char ZentNetSDKPdcSize[sizeof(DUZ_AZU_PDC_INFO) == 312 ? 1 : -1];

/* A stored alarm message (DUZ_AZU_FindNextAlarmMessage); the values are the device's. */
typedef struct {
    DWORD dwAlarmType;
    unsigned char byDeviceBytes[4];
    DWORD dwValues[10];
    unsigned char byMask96[96];
    unsigned char byMask64[64];
} DUZ_AZU_ALARM_MESSAGE;
typedef char ZentNetSDKAlarmMessageSize[sizeof(DUZ_AZU_ALARM_MESSAGE) == 208 ? 1 : -1];

/* Starts. Each returns the handle, or -1: 3 before initialisation, 17 or 47 for the user, 17 for
 * a missing condition or a start time after the stop time, 46 when 512 searches of the kind are
 * open, 41 for resources, 6 for a refused command, else the device's or the link's error. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindFile(LONG lUserID, LONG lChannel, DWORD dwFileType,
                                         DUZ_AZU_TIME* lpStartTime, DUZ_AZU_TIME* lpStopTime);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindFile_V30(LONG lUserID, DUZ_AZU_FILECOND* pFindCond);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindFile_V40(LONG lUserID, DUZ_AZU_FILECOND_V40* pFindCond);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindFileByCard(LONG lUserID, LONG lChannel, DWORD dwFileType, int nFindType,
                                               unsigned char* sCardNumber, DUZ_AZU_TIME* lpStartTime,
                                               DUZ_AZU_TIME* lpStopTime);
/* Motion search over a grid of cells; results are DUZ_AZU_SMART_SEARCH_RET (DUZ_AZU_SearchNextInfo). */
ZENT_API LONG ZENT_CALL DUZ_AZU_SmartSearch(LONG lUserID, DUZ_AZU_SMART_SEARCH_PARAM* pSmartSearchParam);
ZENT_API LONG ZENT_CALL DUZ_AZU_InquestFindFile(LONG lUserID);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindFileByEvent(LONG lUserID, DUZ_AZU_SEARCH_EVENT_PARAM* lpSearchEventParam);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindIpSanDirectory(LONG lUserID, DUZ_AZU_IPSAN_SEARCH_PARAM* pIpsanParam);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindPicture(LONG lUserID, DUZ_AZU_FIND_PICTURE_PARAM* pFindParam);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindRecordLabel(LONG lUserID, DUZ_AZU_FIND_LABEL* lpFindLabel);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindFileByText(LONG lUserID, DUZ_AZU_TEXT_COND* pTextCond);
/* Log searches. Select mode 0: every log; 1: every time, by type (0 means every type); 2: every
 * type, by time; 3: by type and time. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindDVRLog(LONG lUserID, LONG lSelectMode, DWORD dwMajorType,
                                           DWORD dwMinorType, DUZ_AZU_TIME* lpStartTime,
                                           DUZ_AZU_TIME* lpStopTime);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindDVRLog_V30(LONG lUserID, LONG lSelectMode, DWORD dwMajorType,
                                               DWORD dwMinorType, DUZ_AZU_TIME* lpStartTime,
                                               DUZ_AZU_TIME* lpStopTime, BOOL bOnlySmart);
/* pPlatform: 56 bytes passed to the device as they stand. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindDVRLog_Matrix(LONG lUserID, LONG lSelectMode, DWORD dwMajorType,
                                                  DWORD dwMinorType, void* pPlatform,
                                                  DUZ_AZU_TIME* lpStartTime, DUZ_AZU_TIME* lpStopTime);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindPDCInfo(LONG lUserID, LONG lValue, DUZ_AZU_TIME* lpStartTime,
                                            DUZ_AZU_TIME* lpStopTime);
/* 17 for a number of 0. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindAlarmMessage(LONG lUserID, DWORD dwNumber);

/* Fetches: a DUZ_AZU_FIND_* status, or -1 (3, 17 for a null buffer or a handle outside 0..511,
 * 12 for a handle without a search). Fetched with another export than its own, a search copies
 * its own record form, at most as much as the export's record holds. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextFile(LONG lFindHandle, DUZ_AZU_FIND_DATA* lpFindData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextFile_V30(LONG lFindHandle, DUZ_AZU_FIND_DATA_V30* lpFindData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextFile_Card(LONG lFindHandle, DUZ_AZU_FIND_DATA_CARD* lpFindData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextEvent(LONG lSearchHandle, DUZ_AZU_SEARCH_EVENT_RET* lpSearchEventRet);
ZENT_API LONG ZENT_CALL DUZ_AZU_SearchNextInfo(LONG lSearchHandle,
                                               DUZ_AZU_SMART_SEARCH_RET* lpSmartSearchRet);
ZENT_API LONG ZENT_CALL DUZ_AZU_InquestFindNextFile(LONG lFindHandle, DUZ_AZU_INQUEST_FILEINFO* lpFindData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextDirectory(LONG lFindHandle, DUZ_AZU_IPSAN_SEARCH_RET* lpFindData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextPicture(LONG lFindHandle, DUZ_AZU_FIND_PICTURE* lpFindData);
/* Leaves the last error as the fetch left it. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextLabel(LONG lFindHandle, DUZ_AZU_FINDLABEL_DATA* lpFindData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextLog(LONG lLogHandle, DUZ_AZU_LOG* lpLogData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextLog_V30(LONG lLogHandle, DUZ_AZU_LOG_V30* lpLogData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextLog_MATRIX(LONG lLogHandle, DUZ_AZU_LOG_V30* lpLogData);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextPDCInfo(LONG lLogHandle, DUZ_AZU_PDC_INFO* lpInfo);
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextAlarmMessage(LONG lFindHandle, DUZ_AZU_ALARM_MESSAGE* lpMessage);

/* Closes: once one returns, the search's link is closed and the handle is free. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindClose_V30(LONG lFindHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindClose(LONG lFindHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopSearch(LONG lSearchHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_InquestFindClose(LONG lFindHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindDirectoryClose(LONG lFindHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseFindPicture(LONG lFindHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopFindLabel(LONG lFindHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindLogClose_V30(LONG lLogHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindLogClose(LONG lLogHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindPDCClose(LONG lLogHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindAlarmMessageClose(LONG lFindHandle);

/* Downloads one picture by name into sSavedFileName (created or truncated): 17 for a missing
 * name, 34 when the file cannot be made, 77 when it cannot be written, else the device's error. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPicture(LONG lUserID, char* sDVRFileName, const char* sSavedFileName);
/* Downloads one picture into sOutBuffer; with no buffer, a size of 0 and lpSizeReturned, only
 * reports the picture's length. 43 when the picture is longer than the buffer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPicture_V30(LONG lUserID, char* sDVRFileName, char* sOutBuffer,
                                               DWORD dwBufSize, DWORD* lpSizeReturned);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_SEARCH_H */
