/* Commands of one firm's recorders: event masks, OEM events, archiving jobs and devices, video
 * retention, search sensitivity and index maintenance. Valid C99 and C++.
 *
 * The values these commands carry (masks, event numbers, job and device numbers, states) are the
 * device's own; the SDK passes them through as 32-bit words. Every call is one exchange with the
 * device, made on the caller's thread; none has a callback. Errors common to all: 3 before
 * initialisation, 17 for a user ID outside the table or a required pointer that is null, 47 for
 * a user not logged in, and the exchange's own (connection, time-out, the device's refusal). A
 * BOOL call returns TRUE on success; a LONG call returns -1 on every failure. No output is
 * written when the call fails; a reply shorter than expected leaves the missing words 0. */
#ifndef ZENTNETSDK_FIRM_H
#define ZENTNETSDK_FIRM_H

#include <stdint.h>

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKPreview.h"
#include "ZentNetSDKRecordFile.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The event-trigger audio configuration (844 bytes, the device's layout). dwLength is the length
 * the device gave on a get; a set sends 844 whatever it holds. The two words and the data (sixteen
 * 36-byte entries, then 256 bytes) are the device's own. */
typedef struct {
    DWORD dwLength;
    DWORD dwValue1;
    DWORD dwValue2;
    uint8_t byEntries[16 * 36];
    uint8_t byTail[256];
} DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG;

typedef char ZentNetSDKEventTriggerAudioCfgSize[sizeof(DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG) == 844 ? 1 : -1];

/* Reads and sets the event-trigger audio configuration; the record is required (17). A reply
 * shorter than 844 bytes fails with 6 and leaves the record. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetEventTriggerAudioConfig(LONG lUserID,
                                                           DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG* lpConfig);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetEventTriggerAudioConfig(LONG lUserID,
                                                           const DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG* lpConfig);

/* A video output's configuration (288 bytes, the device's layout). dwLength is the length the
 * device gave on a get; a set sends 288 whatever it holds. The other fields are the device's own. */
typedef struct {
    DWORD dwLength;
    uint8_t byValue4;
    uint8_t byValue5;
    uint16_t wValue6;
    uint8_t byData[256];
    uint8_t byTail[24];
} DUZ_AZU_VIDEO_OUTPUT_CFG;

typedef char ZentNetSDKVideoOutputCfgSize[sizeof(DUZ_AZU_VIDEO_OUTPUT_CFG) == 288 ? 1 : -1];

/* Sets video output dwOutput from lpConfig (required). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVideoOutput(LONG lUserID, DWORD dwOutput,
                                               const DUZ_AZU_VIDEO_OUTPUT_CFG* lpConfig);
/* Reads the device's video output: its number into lpOutput and its configuration into lpConfig
 * (both required). A reply shorter than 292 bytes fails with 6 and leaves both. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVideoOutput(LONG lUserID, DWORD* lpOutput,
                                               DUZ_AZU_VIDEO_OUTPUT_CFG* lpConfig);

/* One archiving device as the device lists it: five words of its own. */
typedef struct {
    DWORD dwValue[5];
} DUZ_AZU_ARCHIVING_DEVICE;

/* The archiving devices (1284 bytes): four bytes as the device sent them, then 64 entries. */
typedef struct {
    uint8_t byHead[4];
    DUZ_AZU_ARCHIVING_DEVICE struDevice[64];
} DUZ_AZU_ARCHIVING_DEVICE_LIST;

typedef char ZentNetSDKArchivingDeviceListSize[sizeof(DUZ_AZU_ARCHIVING_DEVICE_LIST) == 1284 ? 1 : -1];

/* Lists the archiving devices into lpList (required); a reply shorter than 1284 bytes fails with
 * 6 and leaves the list. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_QueryArchivingDevices(LONG lUserID, DUZ_AZU_ARCHIVING_DEVICE_LIST* lpList);

/* An OEM event's configuration (704 bytes). byEvent names the event: a get asks for the event
 * the record holds there. dwLength is the length the device gave on a get; a set sends the
 * device's length whatever it holds. byFlags are 96 one-byte flags (a set takes bit 0 of each);
 * the other fields are the device's own. */
typedef struct {
    DWORD dwLength;
    uint8_t byData4[32];
    uint8_t byEvent;
    uint8_t byValue37;
    uint8_t byValue38;
    uint8_t byRes39;
    DWORD dwValue40;
    uint8_t byFlags[96];
    uint8_t byValue140;
    uint8_t byData141[2];
    uint8_t byValue143;
    uint8_t byData144[256];
    DWORD dwValue400;
    DWORD dwValue404;
    uint8_t byData408[4];
    DWORD dwValue412;
    uint8_t byData416[96];
    uint16_t wValues512[32];
    uint8_t byData576[128];
} DUZ_AZU_OEM_EVENT_CFG;

typedef char ZentNetSDKOemEventCfgSize[sizeof(DUZ_AZU_OEM_EVENT_CFG) == 704 ? 1 : -1];

/* Reads the configuration of the event lpConfig->byEvent into lpConfig (required); a reply
 * shorter than the device's 624 bytes fails with 6 and leaves the record. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetOEMEventConfig(LONG lUserID, DUZ_AZU_OEM_EVENT_CFG* lpConfig);
/* Sets an OEM event's configuration from lpConfig (required). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetOEMEventConfig(LONG lUserID, const DUZ_AZU_OEM_EVENT_CFG* lpConfig);

/* One entry of the archiving-device configuration (104 bytes); byFlags are 96 one-byte flags (a
 * set takes bit 0 of each). */
typedef struct {
    DWORD dwValue;
    uint8_t byFlags[96];
    uint8_t byValue100;
    uint8_t byData101[2];
    uint8_t byValue103;
} DUZ_AZU_ARCHIVE_DEVICE_ENTRY;

/* The archiving-device configuration (1004 bytes); the fields are the device's own. */
typedef struct {
    uint8_t byData0[68];
    DUZ_AZU_ARCHIVE_DEVICE_ENTRY struEntry[5];
    DWORD dwValues588[64];
    DWORD dwValue844;
    uint8_t byData848[16];
    DWORD dwValue864;
    DWORD dwValue868;
    uint8_t byData872[64];
    DWORD dwValues936[13];
    uint8_t byData988[12];
    DWORD dwValue1000;
} DUZ_AZU_ARCHIVE_DEVICE_CFG;

typedef char ZentNetSDKArchiveDeviceEntrySize[sizeof(DUZ_AZU_ARCHIVE_DEVICE_ENTRY) == 104 ? 1 : -1];
typedef char ZentNetSDKArchiveDeviceCfgSize[sizeof(DUZ_AZU_ARCHIVE_DEVICE_CFG) == 1004 ? 1 : -1];

/* Reads and sets the archiving-device configuration (record required); a reply shorter than the
 * device's 604 bytes fails with 6 and leaves the record. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetArchiveDeviceConfig(LONG lUserID, DUZ_AZU_ARCHIVE_DEVICE_CFG* lpConfig);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetArchiveDeviceConfig(LONG lUserID,
                                                       const DUZ_AZU_ARCHIVE_DEVICE_CFG* lpConfig);

/* Sets the event mask given by five device words. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetEventMask(LONG lUserID, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3,
                                             DWORD dwValue4, DWORD dwValue5);
/* Reads the two mask words that belong to dwValue; both outputs are required. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetEventMask(LONG lUserID, DWORD dwValue, DWORD* lpMask1, DWORD* lpMask2);
/* The recording state of dwValue: the device's four reply bytes as they came, read as a host
 * word (no byte swap); -1 on failure. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetDVRRecordingState(LONG lUserID, DWORD dwValue);
/* Sets an OEM event from four device words. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetOEMEvent(LONG lUserID, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3,
                                            DWORD dwValue4);
/* Reads the three words of OEM event dwValue; all outputs are required. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetOEMEvent(LONG lUserID, DWORD dwValue, DWORD* lpValue1, DWORD* lpValue2,
                                            DWORD* lpValue3);
/* Creates an archiving job; returns the device's job number, or -1. */
ZENT_API LONG ZENT_CALL DUZ_AZU_CreateArchivingJob(LONG lUserID, DWORD dwValue);
/* Adds a time span to job dwJob: lpStart and lpEnd each hold six words (year, month, day, hour,
 * minute, second); both are required. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_AddToArchivingJobByTime(LONG lUserID, DWORD dwJob, DWORD dwValue,
                                                        const DWORD* lpStart, const DWORD* lpEnd);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StartArchivingJob(LONG lUserID, DWORD dwJob);
/* Returns the status of job dwJob (-1 on failure) and, when lpValue is given, the second word
 * of the reply into it. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetArchivingJobStatus(LONG lUserID, DWORD dwJob, DWORD* lpValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_DeleteEventTriggerAudioFile(LONG lUserID, DWORD dwValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_FormatArchivingDevice(LONG lUserID, DWORD dwDevice);
/* The space of archiving device dwDevice into lpSpace (five words, required): four device words,
 * then the fifth reply word as it came. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_QueryArchivingDeviceSpace(LONG lUserID, DWORD dwDevice, DWORD* lpSpace);
/* The last archiving job: its time into lpTime (six words) and the word after it into lpValue;
 * both are required. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_QueryArchivingDeviceLastJob(LONG lUserID, DWORD* lpValue, DWORD* lpTime);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetAlarmInput(LONG lUserID, DWORD dwValue);
/* Days that recordings are kept. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVideoSaveDays(LONG lUserID, DWORD* lpDays);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVideoSaveDays(LONG lUserID, DWORD dwDays);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSearchSensitivity(LONG lUserID, DWORD* lpSensitivity);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSearchSensitivity(LONG lUserID, DWORD dwSensitivity);
/* Adds the file sFileName (at most 32 characters, else 17) to job dwJob. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_AddToArchivingJobByFile(LONG lUserID, DWORD dwJob, const char* sFileName);
/* Deletes the files under sPath (at most 260 characters, else 17) on archiving device dwDevice;
 * dwValue is the device's. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DeleteArchivingDeviceFiles(LONG lUserID, DWORD dwDevice, DWORD dwValue,
                                                           const char* sPath);
/* The OEM configuration as the device sends it into lpBuffer (required), which must hold at
 * least 65536 bytes (else 43 and nothing is sent); the rest of the buffer is zeroed. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetOEMConfig(LONG lUserID, void* lpBuffer, DWORD dwBufferSize);
/* Sends dwLength bytes of OEM information from lpData (required). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetOEMInfo(LONG lUserID, const void* lpData, DWORD dwLength);
/* The OEM information into lpBuffer (required) and its length into lpReturned (required); 43
 * when it is longer than dwBufferSize, with the length still given. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetOEMInfo(LONG lUserID, void* lpBuffer, DWORD dwBufferSize,
                                           DWORD* lpReturned);
/* Asks the device to rebuild the index of disk dwValue. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RefreshHDIndex(LONG lUserID, DWORD dwValue);
/* Sends dwLength bytes of OEM configuration from lpData (required, else 17; at most 65536, else
 * 43; nothing is sent then) as one content message once the device takes the request. FALSE
 * with the device's status mapped to its error when it refuses either. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetOEMConfig(LONG lUserID, const void* lpData, DWORD dwLength);
/* Stores the local file sFilePath (required, at most 260 characters, with a folder: a backslash,
 * or on Linux also a slash; else 17) as the sound of event-trigger audio dwIndex; the file name
 * goes with the request, cut to 32 bytes. 35 when the file cannot be opened or read, 39 when it
 * is empty, 43 above 81920 bytes (nothing is sent then), 7 when the device cannot be reached;
 * FALSE with the device's status mapped to its error when it refuses the request or the file. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_UploadEventTriggerAudioFile(LONG lUserID, DWORD dwIndex,
                                                            const char* sFilePath);

/* The ATM configuration: eight entries. An entry's IPv4 address is a dotted text (a text that
 * is not four decimal parts below 256 is sent as 0.0.0.0), its IPv6 address a text; the other
 * fields are named by their place in the entry and their meaning is the device's. */
typedef struct {
    uint8_t byBytes0[4];
    char sIpV4[16];
    char sIpV6[128];
    uint32_t dwValue148;
    uint8_t byBytes152[84];
    uint32_t dwValue236;
    uint32_t dwValue240;
    uint8_t byBytes244[28];
    uint32_t dwValue272;
    uint32_t dwValue276;
    uint32_t dwValue280;
    uint8_t byBytes284[16];
    uint32_t dwValue300;
    uint32_t dwValue304;
    uint32_t dwValue308;
    uint32_t dwValue312;
    uint32_t dwValue316;
    uint8_t byBytes320[12];
    uint32_t dwValue332;
    uint32_t dwValue336;
    uint32_t dwValue340;
    uint8_t byBytes344[64];
    uint32_t dwValue408;
    uint32_t dwValue412;
    uint32_t dwValue416;
    uint8_t byBytes420[48];
    uint32_t dwValue468;
    uint8_t byBytes472[24];
    uint32_t dwValue496;
    uint32_t dwValue500;
    uint32_t dwValue504;
    uint8_t byBytes508[32];
    uint32_t dwValue540;
    uint32_t dwValue544;
    uint32_t dwValue548;
    uint8_t byBytes552[16];
    uint32_t dwValue568;
    uint8_t byBytes572[20];
    uint32_t dwValue592;
    uint8_t byBytes596[8];
    uint32_t dwValue604;
    uint32_t dwValue608;
    uint8_t byBytes612[16];
    uint32_t dwValue628;
    uint32_t dwValue632;
    uint32_t dwValue636;
    uint8_t byBytes640[32];
    uint32_t dwValue672;
    uint32_t dwValue676;
    uint32_t dwValue680;
    uint32_t dwValue684;
    uint8_t byBytes688[4];
    uint32_t dwValue692;
    uint8_t byBytes696[16];
} DUZ_AZU_QATM_ENTRY;

typedef struct {
    DWORD dwSize; /* 5700; a get sets it, a set refuses another value with 6 */
    DUZ_AZU_QATM_ENTRY struEntry[8];
} DUZ_AZU_QATM_CFG;

/* The sub-stream compression of a channel, sent only. byStreamKind0 is 0 or any other value for
 * the second kind; a bit rate with bit 31 set is user-defined and is sent with its low 31 bits
 * held to 32768..8388608 (the record keeps its own value). */
typedef struct {
    uint8_t byStreamKind0;
    uint8_t byBytes1[3];
    int32_t lBitRate4;
    DWORD dwValue8;
    uint16_t wValue12;
    uint8_t byBytes14[4];
    uint8_t byRes18[2];
} DUZ_AZU_SUBSTREAM_CFG;

typedef char ZentNetSDKQatmEntrySize[sizeof(DUZ_AZU_QATM_ENTRY) == 712 ? 1 : -1];
typedef char ZentNetSDKQatmSize[sizeof(DUZ_AZU_QATM_CFG) == 5700 ? 1 : -1];
typedef char ZentNetSDKSubStreamSize[sizeof(DUZ_AZU_SUBSTREAM_CFG) == 20 ? 1 : -1];

/* The ATM configuration into lpConfig (required). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetQATMConfig(LONG lUserID, DUZ_AZU_QATM_CFG* lpConfig);
/* Sends the ATM configuration lpConfig (required; dwSize 5700, else 6 and nothing is sent). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetQATMConfig(LONG lUserID, const DUZ_AZU_QATM_CFG* lpConfig);
/* Sends the sub-stream compression lpConfig (required) of channel lChannel; dwReserved is not
 * used. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSubStreamConfig(LONG lUserID, LONG lChannel,
                                                   const DUZ_AZU_SUBSTREAM_CFG* lpConfig, DWORD dwReserved);

/* Archiving-device files, intelligent metadata and the smart file search. A start returns a
 * search handle, or -1 (17 for a missing argument or a path too long, 41 when the search engine
 * cannot take another search, or the device's refusal). Times are sent word by word. */

/* The picture area of the smart file search: four words, sent in their order. */
typedef struct {
    DWORD dwWord[4];
} DUZ_AZU_SMART_AREA;

typedef char ZentNetSDKSmartAreaSize[sizeof(DUZ_AZU_SMART_AREA) == 16 ? 1 : -1];

/* The files of archiving device lArchiveDevice under sPath (required, at most 260 characters). */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindArchiveDeviceFile(LONG lUserID, LONG lArchiveDevice, const char* sPath);
/* The next archive file record into lpRecord (required, 340 bytes; the bytes past 292 are
 * zero): a search status (1000 a record, 1002 still searching, 1003 no more), or -1. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextArchiveDeviceFile(LONG lFindHandle, void* lpRecord);
/* Closes an archive file search, as DUZ_AZU_FindClose_V30. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindArchiveDeviceFileClose(LONG lFindHandle);
/* The metadata of channel value dwChannel between lpStartTime and lpStopTime (both required). */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindIVMetaData(LONG lUserID, const DUZ_AZU_TIME* lpStartTime,
                                               const DUZ_AZU_TIME* lpStopTime, DWORD dwChannel);
/* The next metadata record: its 32-byte header of eight words into lpHeader and its body into
 * lpBody of dwBodySize bytes, its length into lpBodyLength (all three required). 1000 a record,
 * 1002 still searching, 1003 no more; -1 on failure (43 when the body does not fit; the record
 * stays). */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindNextIVMetaData(LONG lFindHandle, void* lpHeader, void* lpBody,
                                                   DWORD dwBodySize, DWORD* lpBodyLength);
/* Closes a metadata search; FALSE when it is not open. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindIVMetaDataClose(LONG lFindHandle);
/* The smart file search over lpArea (required) between lpStartTime and lpStopTime (both
 * required); dwValue1, dwValue2 and dwValue3 are the device's words, sent as they stand. The
 * search is a file search: close it with DUZ_AZU_FindClose_V30. */
ZENT_API LONG ZENT_CALL DUZ_AZU_FindFile_SmartSearch(LONG lUserID, DWORD dwValue1, DWORD dwValue2,
                                                     const DUZ_AZU_TIME* lpStartTime,
                                                     const DUZ_AZU_TIME* lpStopTime,
                                                     const DUZ_AZU_SMART_AREA* lpArea, DWORD dwValue3);
/* Plays the archived file at sPath (required, at most 259 characters) into hPlayWnd (NULL: no
 * player; the data goes to the playback's data callback); dwValue is the device's word, sent
 * with the path. The playback handle, or -1 (17 for the path, else the start's error; with a
 * window, 64 when the player library cannot be loaded). Controlled and stopped as any playback
 * (DUZ_AZU_PlayBackControl, DUZ_AZU_StopPlayBack). */
ZENT_API LONG ZENT_CALL DUZ_AZU_PlayArchiveDeviceFile(LONG lUserID, const char* sPath, DUZ_AZU_WND hPlayWnd,
                                                      DWORD dwValue);

#ifdef __cplusplus
}
#endif

#endif
