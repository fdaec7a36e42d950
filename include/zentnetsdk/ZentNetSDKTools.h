/* Device controls: reboot and shut-down, panel keys and lock, recording, the device's own local
 * display and instant replay, lenses, alarm outputs, picture capture and the state of an IP camera
 * behind a recorder.
 *
 * Each call sends one command to the logged-in device and waits for its answer; it returns TRUE
 * (last error 0) when the device accepted it, else FALSE with the last error: 3 before
 * DUZ_AZU_Init, 17 for a user outside the table or an argument refused below, 47 for a user not
 * logged in, else the link's error or the device's refusal. A device that lost the login is
 * logged in again and the command resent. No callback is involved. */
#ifndef ZENTNETSDK_TOOLS_H
#define ZENTNETSDK_TOOLS_H

#include "ZentNetSDKAlarmEvents.h"
#include "ZentNetSDKConfig.h"
#include "ZentNetSDKConfigIpc.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKRecordFile.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The picture of a capture: size and quality codes, as the device knows them. */
typedef struct {
    unsigned short wPicSize;
    unsigned short wPicQuality;
} DUZ_AZU_JPEGPARA;
typedef char ZentNetSDKJpegParaSize[sizeof(DUZ_AZU_JPEGPARA) == 4 ? 1 : -1];

/* A manual recording: the stream (its size word, 32 bytes and the word at 36 go to the device as
 * they stand) and the word at 72. */
typedef struct {
    DUZ_AZU_STREAM_INFO struStreamInfo;
    DWORD dwValue72;
    unsigned char byRes[32];
} DUZ_AZU_MANUAL_RECORD_PARA;
typedef char ZentNetSDKManualRecordParaSize[sizeof(DUZ_AZU_MANUAL_RECORD_PARA) == 108 ? 1 : -1];

/* A skip of the instant replay: dwSize must be 40; the word and the byte go to the device. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byRes[31];
} DUZ_AZU_INSTANT_REPLAY_SKIP;
typedef char ZentNetSDKInstantReplaySkipSize[sizeof(DUZ_AZU_INSTANT_REPLAY_SKIP) == 40 ? 1 : -1];

/* A manual snap request; its bytes go to the device as they stand (their meaning is the device's). */
typedef struct {
    unsigned char byBytes[24];
} DUZ_AZU_MANUALSNAP;
typedef char ZentNetSDKManualSnapSize[sizeof(DUZ_AZU_MANUALSNAP) == 24 ? 1 : -1];

/* The inputs of DUZ_AZU_RemoteControl. Each opens with dwSize, its own size; the meaning of the
 * values is the device's. */
/* SDK command 3128 (24 bytes): dwValue4 and the four bytes at 8 go to the device. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byBytes8[4];
    unsigned char byRes12[12];
} DUZ_AZU_REMOTE_CTRL_3128;
/* SDK command 3213 (60 bytes): a point of two fractions (0 to 1, carried in thousandths). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DUZ_AZU_VCA_POINT struPoint;
    DWORD dwValue20;
    DWORD dwValue24;
    unsigned char byRes28[32];
} DUZ_AZU_REMOTE_CTRL_3213;
/* SDK commands 3311 and 3312 (24 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byRes8[16];
} DUZ_AZU_REMOTE_CTRL_3311;
/* SDK command 3313 (80 bytes): the three words at 4, 8 and 12 go to the device. A device older
 * than version 0x0300209C counts the third from 0 where dwValue8 is 34, 35, 36, 44 or 45: it is
 * sent one less (the caller's structure keeps its value). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    unsigned char byRes16[64];
} DUZ_AZU_REMOTE_CTRL_3313;
/* SDK command 3316 (80 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_VCA_POINT struPoint;
    unsigned char byRes16[64];
} DUZ_AZU_REMOTE_CTRL_3316;
/* SDK command 3420 (72 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byRes8[64];
} DUZ_AZU_REMOTE_CTRL_3420;
/* SDK commands 6216 and 6217 (424 bytes): an address and, by byMode, either a 16-byte password
 * and two bytes (mode 0) or one byte (mode 1). The password travels scrambled. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_IPADDR struAddress;
    union {
        struct {
            unsigned char byPassword[16];
            unsigned char byValue164;
            unsigned char byValue165;
        } struMode0;
        struct {
            unsigned char byValue148;
            unsigned char byRes149[17];
        } struMode1;
    } uMode;
    unsigned char byMode;
    unsigned char byRes167[257];
} DUZ_AZU_REMOTE_CTRL_6216;
typedef char ZentNetSDKRemoteCtrl3128Size[sizeof(DUZ_AZU_REMOTE_CTRL_3128) == 24 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl3213Size[sizeof(DUZ_AZU_REMOTE_CTRL_3213) == 60 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl3311Size[sizeof(DUZ_AZU_REMOTE_CTRL_3311) == 24 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl3313Size[sizeof(DUZ_AZU_REMOTE_CTRL_3313) == 80 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl3316Size[sizeof(DUZ_AZU_REMOTE_CTRL_3316) == 80 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl3420Size[sizeof(DUZ_AZU_REMOTE_CTRL_3420) == 72 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl6216Size[sizeof(DUZ_AZU_REMOTE_CTRL_6216) == 424 ? 1 : -1];

/* What a recorder tells of the IP camera of a channel, as the device sent it (at most 512 bytes;
 * the rest zero). */
typedef struct {
    unsigned char byBytes[512];
} DUZ_AZU_IPC_INFO_FROM_NVR;
typedef char ZentNetSDKIpcInfoFromNvrSize[sizeof(DUZ_AZU_IPC_INFO_FROM_NVR) == 512 ? 1 : -1];

/* Alarm-output states, one byte an output: 1 on, 0 off. */
typedef struct {
    unsigned char Output[4];
} DUZ_AZU_ALARMOUTSTATUS;
typedef struct {
    unsigned char Output[96];
} DUZ_AZU_ALARMOUTSTATUS_V30;
typedef char ZentNetSDKAlarmOutStatusSize[sizeof(DUZ_AZU_ALARMOUTSTATUS) == 4 ? 1 : -1];
typedef char ZentNetSDKAlarmOutStatusV30Size[sizeof(DUZ_AZU_ALARMOUTSTATUS_V30) == 96 ? 1 : -1];

ZENT_API BOOL ZENT_CALL DUZ_AZU_RebootDVR(LONG lUserID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ShutDownDVR(LONG lUserID);
/* Presses a key of the device's panel; the code goes to the device as it stands. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClickKey(LONG lUserID, LONG lKeyIndex);
ZENT_API BOOL ZENT_CALL DUZ_AZU_LockPanel(LONG lUserID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_UnLockPanel(LONG lUserID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StartPanelKey(LONG lUserID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopPanelKey(LONG lUserID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_DoorBellControl(LONG lUserID);
/* The device's keep-alive: TRUE while the device answers. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_TestDVRAlive(LONG lUserID);

/* Starts and stops recording on a channel. The device is told the channel only: lRecordType is
 * not sent. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StartDVRRecord(LONG lUserID, LONG lChannel, LONG lRecordType);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopDVRRecord(LONG lUserID, LONG lChannel);
/* The stop sends the stream block alone. 17 for a null pointer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StartManualRecord(LONG lUserID,
                                                  DUZ_AZU_MANUAL_RECORD_PARA* lpManualRecordPara);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopManualRecord(LONG lUserID,
                                                 DUZ_AZU_MANUAL_RECORD_PARA* lpManualRecordPara);

/* The device's local display; the values go to the device as they stand. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_Preview(LONG lUserID, DWORD dwValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PreviewOne(LONG lUserID, DWORD dwValue);
/* Plays a recording on the device's own display, by name (17 for null) or by time (17 unless
 * both times are real moments and the start is not after the stop; nothing is sent then). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackByNameLocDisplay(LONG lUserID, char* sFileName);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackByTimeLocDisplay(LONG lUserID, LONG lChannel,
                                                         DUZ_AZU_TIME* lpStartTime, DUZ_AZU_TIME* lpStopTime);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopLocDisplayPlay(LONG lUserID);
/* Control codes 5, 6, 7, 8, 18 and 19; any other gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayControlLocDisplay(LONG lUserID, DWORD dwControlCode);
/* Mode 0 or 1 (else 17). Returns the device's answer word, or 0 on any failure. */
ZENT_API LONG ZENT_CALL DUZ_AZU_ControlKeyBoard(LONG lUserID, unsigned char byMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_IntantReplay(LONG lUserID, unsigned char byChannel);
/* 17 unless struSkip.dwSize is 40. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_IntantReplaySkip(LONG lUserID, DUZ_AZU_INSTANT_REPLAY_SKIP struSkip);
ZENT_API BOOL ZENT_CALL DUZ_AZU_IntantPlayControl(LONG lUserID);
/* Split modes 1 to 6; any other gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SplitScreen(LONG lUserID, unsigned char bySplitMode);

ZENT_API BOOL ZENT_CALL DUZ_AZU_FocusOnePush(LONG lUserID, LONG lChannel);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ResetLens(LONG lUserID, LONG lChannel);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RebootIPChannelDevice(LONG lUserID, LONG lChannel);
/* 17 for a null buffer, before anything is sent. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetIPCInfoFromNVR(LONG lUserID, LONG lChannel,
                                                  DUZ_AZU_IPC_INFO_FROM_NVR* lpInfo);

/* Sets alarm output lAlarmOutPort to lAlarmOutStatic (both as they stand). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetAlarmOut(LONG lUserID, LONG lAlarmOutPort, LONG lAlarmOutStatic);
/* The states of the first 4 outputs. 17 for a null pointer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetAlarmOut(LONG lUserID, DUZ_AZU_ALARMOUTSTATUS* lpAlarmOutState);
/* All 96 states from a device of version 0x0300209C or later; an older device sets the first 4
 * and leaves the rest as they were. 17 for a null pointer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetAlarmOut_V30(LONG lUserID, DUZ_AZU_ALARMOUTSTATUS_V30* lpAlarmOutState);

/* Flag 0 or 1 (else 17). Returns the device's answer word, or -1 on any failure. */
ZENT_API LONG ZENT_CALL DUZ_AZU_InitLog(LONG lUserID, unsigned char byFlag);

/* Captures a picture of a channel into a file, which is created or truncated: 17 for a null
 * pointer, 34 when the file cannot be created, 77 when it cannot be written (the partial file is
 * deleted). The device may take up to 300 s. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CaptureJPEGPicture(LONG lUserID, LONG lChannel, DUZ_AZU_JPEGPARA* lpJpegPara,
                                                   char* sPicFileName);
/* The same into the caller's buffer; the picture's length into *lpSizeReturned when given.
 * 17 for a null pointer or a size of 0, 43 when the picture does not fit. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CaptureJPEGPicture_NEW(LONG lUserID, LONG lChannel,
                                                       DUZ_AZU_JPEGPARA* lpJpegPara, char* sJpegPicBuffer,
                                                       DWORD dwPicSize, DWORD* lpSizeReturned);
/* Takes a snap: the request goes as it stands, the record comes back into *lpResult. When the
 * record brings pictures and the caller's pBuffer / pSecondBuffer are set, each picture is
 * copied there: those buffers must hold what the device sends, at most 2 MB. 17 for a null
 * request or result, 6 when the reply is shorter than its record and pictures, 43 for a reply
 * over 2 MB. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ManualSnap(LONG lUserID, DUZ_AZU_MANUALSNAP* lpRequest,
                                           DUZ_AZU_SNAP_RESULT* lpResult);
/* Not supported: sends nothing and returns -1 with 23 for a real time and a file name, else 17. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetBMPByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpTime,
                                             char* sFileName);

/* The device's configuration file, byte for byte as the device gives it (the device may take up
 * to 60 s). Into a local file, created or truncated: 17 for a null name, 34 when it cannot be
 * created, 77 when it cannot be written (the partial file is deleted). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetConfigFile(LONG lUserID, char* sFileName);
/* Into the caller's buffer with its length in *lpBytesReturned; a null buffer with size 0 asks
 * for the length only. 17 for a null lpBytesReturned, or a buffer without a size or a size
 * without a buffer; 43 when the file does not fit. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetConfigFile_V30(LONG lUserID, char* sOutBuffer, DWORD dwOutSize,
                                                  DWORD* lpBytesReturned);
/* The same without the length: 17 for a null buffer, 43 when the file does not fit. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetConfigFile_EX(LONG lUserID, char* sOutBuffer, DWORD dwOutSize);
/* Sends a configuration file back to the device unchanged: 17 for a null name, 35 when it cannot
 * be opened or read whole, 39 when it is empty or 4 GB or longer, 41 for memory. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetConfigFile(LONG lUserID, char* sFileName);
/* The same from a buffer: 17 for a null buffer or a size of 0. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetConfigFile_EX(LONG lUserID, char* sInBuffer, DWORD dwInSize);
/* Restores the device's default configuration. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RestoreConfig(LONG lUserID);
/* Mode 0 as DUZ_AZU_RestoreConfig, mode 1 the device's other restore; any other mode gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RestoreConfig_V30(LONG lUserID, DWORD dwMode);
/* Makes the device save its configuration. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SaveConfig(LONG lUserID);

/* The device's running state: disks, channels, alarm inputs and outputs, as the device reports
 * them; the fields are named by their place. */
typedef struct {
    DWORD dwValue0;
    DWORD dwValue4;
    DWORD dwValue8;
} DUZ_AZU_WORKSTATE_ENTRY;

typedef struct {
    unsigned char byBytes0[4];
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwAddress12[6]; /* IPv4 addresses, the first part in the lowest byte */
} DUZ_AZU_WORKSTATE_CHAN;

typedef struct {
    DWORD dwValue0;
    DUZ_AZU_WORKSTATE_ENTRY struEntry4[16];
    DUZ_AZU_WORKSTATE_CHAN struChan196[16];
    unsigned char byBytes772[16];
    unsigned char byBytes788[4];
    DWORD dwValue792;
} DUZ_AZU_WORKSTATE;

typedef struct {
    unsigned char byBytes0[4];
    DWORD dwValue4;
    DWORD dwValue8;
    DUZ_AZU_IPADDR struAddress12[6];
    DWORD dwValue876;
    unsigned char byValue880;
    unsigned char byRes881[11];
} DUZ_AZU_WORKSTATE_CHAN_V30;

/* Large (57760 bytes): keep it off the stack. */
typedef struct {
    DWORD dwValue0;
    DUZ_AZU_WORKSTATE_ENTRY struEntry4[33];
    DUZ_AZU_WORKSTATE_CHAN_V30 struChan400[64];
    unsigned char byBytes57488[160];
    unsigned char byBytes57648[96];
    DWORD dwValue57744;
    unsigned char byFlag57748; /* 0 or 1; 0xFF from an older device */
    unsigned char byFlag57749;
    unsigned char byRes57750[10];
} DUZ_AZU_WORKSTATE_V30;

typedef char ZentNetSDKWorkStateSize[sizeof(DUZ_AZU_WORKSTATE) == 796 ? 1 : -1];
typedef char ZentNetSDKWorkStateChanV30Size[sizeof(DUZ_AZU_WORKSTATE_CHAN_V30) == 892 ? 1 : -1];
typedef char ZentNetSDKWorkStateV30Size[sizeof(DUZ_AZU_WORKSTATE_V30) == 57760 ? 1 : -1];

/* The older form, in the device's form of its version. 17 for a null pointer, 6 for a reply
 * shorter than its form. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDVRWorkState(LONG lUserID, DUZ_AZU_WORKSTATE* lpWorkState);
/* The V30 form: read whole from a device of version 0x0300209C or later, else lifted from the
 * older form. 17 for a null pointer, 6 for a reply shorter than its form. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDVRWorkState_V30(LONG lUserID, DUZ_AZU_WORKSTATE_V30* lpWorkState);

/* The package file the device asks for on a channel: the device names a key, and the file of
 * sDirectory whose scrambled 64-byte header (ZENT_PACKAGE_HEADER_KEY, docs/build-settings.md)
 * carries it is the match. On TRUE sOutBuffer holds the full path, the directory and the name
 * joined by '/' unless the directory ends in '/' or '\'. The buffer is zeroed first
 * (dwOutSize bytes). Files that cannot be opened or give fewer than 64 bytes are passed over.
 * FALSE with 17 for a null directory or buffer or a directory above 260 characters, 40 when the
 * directory cannot be listed, 6 when the device's answer has the wrong length or names a key
 * that does not fit the header, 121 when no file matches, 43 when the path and its zero do not
 * fit dwOutSize. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_FindTargetFile(LONG lUserID, LONG lChannel, char* sDirectory,
                                               char* sOutBuffer, DWORD dwOutSize);

/* One action on the device, named by its SDK command: 3128, 3213, 3311, 3312, 3313, 3316, 3386,
 * 3420, 6216, 6217, 20001, 20002 or 51061. lpInBuffer holds the command's structure
 * (DUZ_AZU_REMOTE_CTRL_<command>, DUZ_AZU_RESUME_TRACK_POS for 3386) of at least its size; with
 * dwInBufferSize 0 the command goes without a body, and 51061 always does. FALSE with 17 for an
 * unknown command, a null or short buffer or a wrong dwSize (3213: 6), 41 when memory is short,
 * or the device's refusal. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_RemoteControl(LONG lUserID, DWORD dwCommand, void* lpInBuffer,
                                              DWORD dwInBufferSize);
/* Starts continuous shooting with the parameters of *lpParam (dwSize 40). FALSE with 17 for a
 * null pointer, 6 for a wrong dwSize, or the device's refusal. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ContinuousShoot(LONG lUserID, DUZ_AZU_CONTINUOUS_SHOOT_CFG* lpParam);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_TOOLS_H */
