/* Configuration calls of their own: single-purpose exports that each send one device command
 * with a fixed request and reply layout, outside the configuration road of
 * DUZ_AZU_GetDVRConfig, and the local time and package tools of the configuration area. Every
 * device call here returns TRUE, or FALSE with the last error set (3 before DUZ_AZU_Init, 17 for
 * a user ID outside the table or a missing or short argument, 47 for a user not logged in, 6 for
 * a reply of the wrong length or a structure whose dwSize is wrong, otherwise the device's or the
 * link's error). The call runs on the caller's thread until the device answered or the receive
 * time-out passed; no callback is involved. Fields whose meaning only the device knows are named
 * by their byte offset and carried as laid out. */
#ifndef ZENTNETSDK_CONFIG_FIXED_H
#define ZENTNETSDK_CONFIG_FIXED_H

#include "ZentNetSDKConfigAtm.h"
#include "ZentNetSDKConfigUsers.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKMatrix.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The RTSP settings: dwSize 60. */
typedef struct {
    DWORD dwSize;
    unsigned short wPort;
    unsigned char byBytes6[24]; /* read back from the device, not sent */
    unsigned char byRes30[30];
} DUZ_AZU_RTSPCFG;

/* The scaling settings of the newer form: dwSize 20. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8; /* devices of the older form carry only dwValue4 */
    unsigned char byRes12[8];
} DUZ_AZU_SCALECFG_V30;

#define DUZ_AZU_IPC_PROTO_ENTRIES 50

/* One network-camera protocol: its code and its 16-character name (not always terminated). */
typedef struct {
    DWORD dwCode;
    char sName[16];
} DUZ_AZU_IPC_PROTO_ENTRY;

/* The protocols a device can take its network cameras by: dwSize 1016, at most 50 entries. */
typedef struct {
    DWORD dwSize;
    DWORD dwCount;
    DUZ_AZU_IPC_PROTO_ENTRY struProto[DUZ_AZU_IPC_PROTO_ENTRIES];
    unsigned char byBytes1008[8];
} DUZ_AZU_IPC_PROTO_LIST;

#define DUZ_AZU_UPNP_NAT_ENTRIES 12

/* One port mapping of the device's UPnP state; the addresses as texts. */
typedef struct {
    DWORD dwValue0;
    unsigned short wValue4;
    unsigned short wValue6;
    DWORD dwValue8;
    char sIpV4At12[16];
    char sIpV6At28[128];
    char sIpV4At156[16];
    char sIpV6At172[128];
    unsigned char byRes300[16];
} DUZ_AZU_UPNP_NAT_ENTRY;

typedef struct {
    DUZ_AZU_UPNP_NAT_ENTRY struEntry[DUZ_AZU_UPNP_NAT_ENTRIES];
} DUZ_AZU_UPNP_NAT_STATE;

/* A mobile device's status: dwSize 68, 64 bytes as the device gives them. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[64];
} DUZ_AZU_MOBILE_DEV_STATUS;

/* The configuration parameter block: dwSize 108. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byRes9[99];
} DUZ_AZU_CONFIG_PARA;

/* A record label change: bytes 0-63 and 96-135 travel as they stand, the rest is not sent. */
typedef struct {
    unsigned char byBytes0[64];
    unsigned char byRes64[32];
    unsigned char byBytes96[40];
    unsigned char byRes136[40];
} DUZ_AZU_RECORD_LABEL_MODIFY;

#define DUZ_AZU_RECORD_LABEL_DEL_IDS 20

/* One record label to delete: its 64-byte identifier as label search gave it. */
typedef struct {
    unsigned char byLabelId[64];
    unsigned char byRes64[8];
} DUZ_AZU_RECORD_LABEL_ID;

/* A record label deletion: byte 4, the word at 6 and the 20 identifiers travel. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5;
    unsigned short wValue6;
    DUZ_AZU_RECORD_LABEL_ID struLabel[DUZ_AZU_RECORD_LABEL_DEL_IDS];
    unsigned char byRes1448[160];
} DUZ_AZU_RECORD_LABEL_DEL;

#define DUZ_AZU_VOXA_INFO_ENTRIES 256

/* One device-discovery record: five addresses and the values between them. */
typedef struct {
    DUZ_AZU_IPADDR struAddr0;
    unsigned short wValue144;
    unsigned short wValue146;
    unsigned char byBytes148[48];
    unsigned char byBytes196[16];
    unsigned short wValue212;
    unsigned char byBytes214[6];
    DUZ_AZU_IPADDR struAddr220;
    DUZ_AZU_IPADDR struAddr364;
    DUZ_AZU_IPADDR struAddr508;
    DUZ_AZU_IPADDR struAddr652;
    unsigned char byValue796;
    unsigned char byValue797;
    unsigned char byRes798[158];
} DUZ_AZU_VOXA_INFO;

/* The device-discovery list: dwSize 244748, at most 256 records. */
typedef struct {
    DWORD dwSize;
    DWORD dwCount;
    unsigned char byRes8[4];
    DUZ_AZU_VOXA_INFO struInfo[DUZ_AZU_VOXA_INFO_ENTRIES];
} DUZ_AZU_VOXA_INFO_LIST;

/* A device-discovery update request: a text of at most 16 bytes (sent Base64-encoded), an
 * address and a value; the device receives it beside a DUZ_AZU_VOXA_INFO. */
typedef struct {
    char sText[16];
    DUZ_AZU_IPADDR struAddr16;
    unsigned short wValue160;
} DUZ_AZU_VOXA_UPDATE_INFO;

/* Calibration checks of DUZ_AZU_VerifyCalibration. */
#define DUZ_AZU_CALIBRATION_POINT 1  /* input DUZ_AZU_VCA_POINT, output DUZ_AZU_VCA_RECT */
#define DUZ_AZU_CALIBRATION_ITEM_2 2 /* input DUZ_AZU_VCA_CALIBRATION_ITEM, output float */
#define DUZ_AZU_CALIBRATION_ITEM_3 3 /* the same */

typedef char ZentNetSDKRtspCfgSize[sizeof(DUZ_AZU_RTSPCFG) == 60 ? 1 : -1];
typedef char ZentNetSDKScaleCfgV30Size[sizeof(DUZ_AZU_SCALECFG_V30) == 20 ? 1 : -1];
typedef char ZentNetSDKIpcProtoEntrySize[sizeof(DUZ_AZU_IPC_PROTO_ENTRY) == 20 ? 1 : -1];
typedef char ZentNetSDKIpcProtoListSize[sizeof(DUZ_AZU_IPC_PROTO_LIST) == 1016 ? 1 : -1];
typedef char ZentNetSDKUpnpNatEntrySize[sizeof(DUZ_AZU_UPNP_NAT_ENTRY) == 316 ? 1 : -1];
typedef char ZentNetSDKUpnpNatStateSize[sizeof(DUZ_AZU_UPNP_NAT_STATE) == 3792 ? 1 : -1];
typedef char ZentNetSDKMobileDevStatusSize[sizeof(DUZ_AZU_MOBILE_DEV_STATUS) == 68 ? 1 : -1];
typedef char ZentNetSDKConfigParaSize[sizeof(DUZ_AZU_CONFIG_PARA) == 108 ? 1 : -1];
typedef char ZentNetSDKRecordLabelModifySize[sizeof(DUZ_AZU_RECORD_LABEL_MODIFY) == 176 ? 1 : -1];
typedef char ZentNetSDKVoxaInfoSize[sizeof(DUZ_AZU_VOXA_INFO) == 956 ? 1 : -1];
typedef char ZentNetSDKVoxaInfoListSize[sizeof(DUZ_AZU_VOXA_INFO_LIST) == 244748 ? 1 : -1];
typedef char ZentNetSDKVoxaUpdateInfoSize[sizeof(DUZ_AZU_VOXA_UPDATE_INFO) == 162 ? 1 : -1];
typedef char ZentNetSDKRecordLabelIdSize[sizeof(DUZ_AZU_RECORD_LABEL_ID) == 72 ? 1 : -1];
typedef char ZentNetSDKRecordLabelDelSize[sizeof(DUZ_AZU_RECORD_LABEL_DEL) == 1608 ? 1 : -1];

/* The RTSP settings. dwCommand is not used. The output must hold 60 bytes (else 17); the
 * device's reply must say 60 bytes (else 6). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetRtspConfig(LONG lUserID, DWORD dwCommand, DUZ_AZU_RTSPCFG* lpOutBuffer,
                                              DWORD dwOutBufferSize);
/* Sends the port only. dwSize must be 60 and dwInBufferSize at least 60 (else 17). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetRtspConfig(LONG lUserID, DWORD dwCommand,
                                              const DUZ_AZU_RTSPCFG* lpInBuffer, DWORD dwInBufferSize);

/* The scaling word (a reply other than 4 bytes: 6), and its set: 1 for a non-zero scale. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetScaleCFG(LONG lUserID, DWORD* lpOutScale);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetScaleCFG(LONG lUserID, DWORD dwScale);
/* The same in the 20-byte form; a device below version 0x0300209C takes the older command and
 * carries dwValue4 only. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetScaleCFG_V30(LONG lUserID, DUZ_AZU_SCALECFG_V30* pScaleCfg);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetScaleCFG_V30(LONG lUserID, DUZ_AZU_SCALECFG_V30* pScaleCfg);

/* The ATM port; a port of 0 is refused with 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetATMPortCFG(LONG lUserID, unsigned short wATMPort);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetATMPortCFG(LONG lUserID, unsigned short* lpOutATMPort);

/* Restarts the analysis of a channel. Exported under this name only. */
ZENT_API BOOL ZENT_CALL NET_VCA_RestartLib(LONG lUserID, LONG lChannel);

/* One behaviour-analysis parameter of a channel by its key. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetBehaviorParamKey(LONG lUserID, LONG lChannel, DWORD dwParameterKey,
                                                    DWORD dwValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetBehaviorParamKey(LONG lUserID, LONG lChannel, DWORD dwParameterKey,
                                                    DWORD* pValue);

/* Clears a channel's counter. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ResetCounter(LONG lUserID, LONG lChannel);

/* Checks a calibration on the device. dwCalibrateType DUZ_AZU_CALIBRATION_POINT takes a
 * DUZ_AZU_VCA_POINT and gives a DUZ_AZU_VCA_RECT; types 2 and 3 take a
 * DUZ_AZU_VCA_CALIBRATION_ITEM and give a float. Another type, a null buffer or a size below
 * its structure's: 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_VerifyCalibration(LONG lUserID, DWORD dwCalibrateType, LONG lChannel,
                                                  const void* lpInBuffer, DWORD dwInBufferSize,
                                                  void* lpOutBuffer, DWORD dwOutBufferSize);

/* The device's network-camera protocols. A device that does not serve the list (23) and whose
 * device-information byte 48 is 90 is answered from a built-in list of five; a count above 50
 * gives 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetIPCProtoList(LONG lUserID, DUZ_AZU_IPC_PROTO_LIST* lpProtoList);

/* Pass-through parameters: the device's reply as it stands, at most dwOutBufferSize bytes (a
 * longer reply gives 43 and leaves the buffer as it was); the set sends a size word, then the
 * bytes (null, empty, or too long for the size word and the bytes to fit a 32-bit length: 17). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetTransparentParam(LONG lUserID, void* lpOutBuffer, DWORD dwOutBufferSize);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetTransparentParam(LONG lUserID, const void* lpInBuffer,
                                                    DWORD dwInBufferSize);

/* A channel's scene mode (a reply other than 4 bytes: 6). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSceneMode(LONG lUserID, LONG lChannel, DWORD dwSceneMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSceneMode(LONG lUserID, LONG lChannel, DWORD* pSceneMode);

/* The device-discovery list; a reply whose length does not match its count, or a count above
 * 256, gives 6 and leaves the list as it was. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVoxaInfoList(LONG lUserID, DUZ_AZU_VOXA_INFO_LIST* lpInfoList);
/* Sends an update request and the device record it applies to (either null: 17). The text goes
 * Base64-encoded, of which the device keeps the first 16 characters. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_UpdateVoxaInfo(LONG lUserID, const DUZ_AZU_VOXA_UPDATE_INFO* lpUpdate,
                                               const DUZ_AZU_VOXA_INFO* lpInfo);
/* Deletes record labels (dwSize is not checked). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DelRecordLabel(LONG lUserID, DUZ_AZU_RECORD_LABEL_DEL* lpDelLabel);
/* Changes a record label. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ModifyRecordLabel(LONG lUserID, DUZ_AZU_RECORD_LABEL_MODIFY* lpModify);

/* The device's time zone, and time taken from its NTP server now (waits up to 20 s). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetZoneID(LONG lUserID, DWORD* pZoneID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetZoneID(LONG lUserID, DWORD dwZoneID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_UpdateTimeByNTP(LONG lUserID);

/* The device's UPnP port mappings; a short reply leaves the entries it lacks zero. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetUpnpNatState(LONG lUserID, DUZ_AZU_UPNP_NAT_STATE* lpState);

/* A mobile device's status on a channel; a reply that does not say 68 bytes gives 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetMobileDevStatus(LONG lUserID, LONG lChannel,
                                                   DUZ_AZU_MOBILE_DEV_STATUS* lpStatus);

/* The configuration parameter block; a reply that does not say 108 bytes, or a set whose dwSize
 * is not 108, gives 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetConfigPara(LONG lUserID, DUZ_AZU_CONFIG_PARA* lpPara);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetConfigPara(LONG lUserID, DUZ_AZU_CONFIG_PARA* lpPara);

/* Device accounts: add and edit as SDK commands 2045 and 2047 of DUZ_AZU_SetDVRConfig (the
 * edit's index must be below 32, else 17); delete by index, below 32 (else 17, nothing sent). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_AddUser(LONG lUserID, DUZ_AZU_ACCOUNT_CFG* lpUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_EditUser(LONG lUserID, LONG lUserIndex, DUZ_AZU_ACCOUNT_CFG* lpUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_DelUser(LONG lUserID, LONG lUserIndex);

/* Ability lists of DUZ_AZU_GetDeviceAbility (types 0x400-0x403 and 0x410) and the disk list. */
#define DUZ_AZU_ABILITY_ITEMS 256
#define DUZ_AZU_ABILITY_ENTRIES 12
#define DUZ_AZU_ABILITY_ENTRIES_LONG 64
#define DUZ_AZU_DISK_LIST_ENTRIES 256

/* One item: a value and its zero-terminated display name. */
typedef struct {
    DWORD dwValue;
    char sName[32];
    DWORD dwValue36;
    unsigned char byRes40[12];
} DUZ_AZU_ABILITY_ITEM;

/* One entry (block) of items. byFlags[0] and byFlags[1] carry the device's two flag bytes in the
 * 64-entry list only. */
typedef struct {
    DWORD dwType;
    unsigned char byFlags[32];
    DWORD dwItemCount;
    DUZ_AZU_ABILITY_ITEM struItem[DUZ_AZU_ABILITY_ITEMS];
} DUZ_AZU_ABILITY_ENTRY;

/* The 12-entry list (dwSize 160232) and the 64-entry list (dwSize 854536). */
typedef struct {
    DWORD dwSize;
    DWORD dwCount;
    DUZ_AZU_ABILITY_ENTRY struEntry[DUZ_AZU_ABILITY_ENTRIES];
} DUZ_AZU_ABILITY_LIST;

typedef struct {
    DWORD dwSize;
    DWORD dwCount;
    DUZ_AZU_ABILITY_ENTRY struEntry[DUZ_AZU_ABILITY_ENTRIES_LONG];
} DUZ_AZU_ABILITY_LIST_LONG;

/* The disk list: dwSize 13320, at most 256 records. */
typedef struct {
    DWORD dwSize;
    DWORD dwCount;
    DUZ_AZU_ABILITY_ITEM struDisk[DUZ_AZU_DISK_LIST_ENTRIES];
} DUZ_AZU_DISK_LIST;

/* Ability type 0x300: dwSize 40 and seven bytes the device names. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[7];
    unsigned char byRes11[29];
} DUZ_AZU_ABILITY_0x300;

/* Ability type 0x500: dwSize 108 and 26 words as the device sends them (not byte-swapped). */
typedef struct {
    DWORD dwSize;
    unsigned char byWords4[104];
} DUZ_AZU_ABILITY_0x500;

typedef char ZentNetSDKAbility0x300Size[sizeof(DUZ_AZU_ABILITY_0x300) == 40 ? 1 : -1];
typedef char ZentNetSDKAbility0x500Size[sizeof(DUZ_AZU_ABILITY_0x500) == 108 ? 1 : -1];
typedef char ZentNetSDKAbilityItemSize[sizeof(DUZ_AZU_ABILITY_ITEM) == 52 ? 1 : -1];
typedef char ZentNetSDKAbilityEntrySize[sizeof(DUZ_AZU_ABILITY_ENTRY) == 13352 ? 1 : -1];
typedef char ZentNetSDKAbilityListSize[sizeof(DUZ_AZU_ABILITY_LIST) == 160232 ? 1 : -1];
typedef char ZentNetSDKAbilityListLongSize[sizeof(DUZ_AZU_ABILITY_LIST_LONG) == 854536 ? 1 : -1];
typedef char ZentNetSDKDiskListSize[sizeof(DUZ_AZU_DISK_LIST) == 13320 ? 1 : -1];

/* Asks the device for one ability set. Types 0x400, 0x401, 0x402 and 0x410 answer a
 * DUZ_AZU_ABILITY_LIST, 0x403 a DUZ_AZU_ABILITY_LIST_LONG: dwOutLength must hold it (else 17);
 * at most 12 (64) entries of at most 256 items are kept, and the counts say how many; a device's
 * list leaves the rest of the dwOutLength bytes zero. 0x400-0x403 take at least one input word,
 * 0x401 a 140-byte request whose structure at offset 24 is the one of SDK command 1040. A device that does
 * not serve 0x400, 0x402 or 0x403 (23, 101) is answered from built-in lists. Types 0x200, 0x210 and 0x211
 * answer DUZ_AZU_DECODER_ABILITY, DUZ_AZU_DECODER_ABILITY_0x210 and DUZ_AZU_DECODER_ABILITY_0x211, 0x100 and
 * 0x110 DUZ_AZU_ABILITY_0x100 and DUZ_AZU_ABILITY_0x110, 0x300 DUZ_AZU_ABILITY_0x300 and 0x500
 * DUZ_AZU_ABILITY_0x500 (dwOutLength below their size: 17; a short block: 6); any other type sends its type
 * word and the input and copies the reply, at most dwOutLength bytes. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDeviceAbility(LONG lUserID, DWORD dwAbilityType, const void* pInBuf,
                                                 DWORD dwInLength, void* pOutBuf, DWORD dwOutLength);

/* The device's disks (waits up to 30 s); a reply whose length does not match its count, or a
 * count above 256, gives 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDiskList(LONG lUserID, DUZ_AZU_DISK_LIST* lpDiskList);

/* ---- Compression parameters, local time and package header ---- */

/* One stream's compression settings. byStreamType: bit 7 is a flag carried as it stands; the
 * other bits are 0 or 1 on a get, and a set sends 0 as the device's first kind and any other
 * value as its second. */
typedef struct {
    unsigned char byStreamType;
    unsigned char byValue1;
    unsigned char byValue2;
    unsigned char byValue3;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned short wValue12;
    unsigned char byValue14;
    unsigned char byValue15;
    unsigned char byValue16;
    unsigned char byValue17;
    unsigned char byRes18[10];
} DUZ_AZU_COMPRESSION_STREAM;

/* The compression settings of one channel for five streams; dwSize 344. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_COMPRESSION_STREAM struStream[5];
    unsigned char byRes[200];
} DUZ_AZU_COMPRESSION_PARA;

typedef char ZentNetSDKCompressionStreamSize[sizeof(DUZ_AZU_COMPRESSION_STREAM) == 28 ? 1 : -1];
typedef char ZentNetSDKCompressionParaSize[sizeof(DUZ_AZU_COMPRESSION_PARA) == 344 ? 1 : -1];

/* The settings of channel lChannel. A device that does not know the call (23) is read through
 * SDK command 1040 of DUZ_AZU_GetDVRConfig: the first four streams come from it, the fifth
 * stays zero. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetCompressionPara(LONG lUserID, LONG lChannel,
                                                   DUZ_AZU_COMPRESSION_PARA* lpOut);
/* 6 unless lpIn->dwSize is 344 (nothing is sent). A device that does not know the call (23) is
 * given the first four streams through SDK command 1041 of DUZ_AZU_SetDVRConfig. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetCompressionPara(LONG lUserID, LONG lChannel,
                                                   DUZ_AZU_COMPRESSION_PARA* lpIn);

/* Seconds since 1970-01-01 00:00:00 of a calendar date and time, with no time zone or daylight
 * correction, in 32-bit unsigned arithmetic. Checks nothing and sets no error; works before
 * DUZ_AZU_Init. */
ZENT_API DWORD ZENT_CALL DUZ_AZU_ConvertTimeToSec(DWORD dwYear, DWORD dwMonth, DWORD dwDay, DWORD dwHour,
                                                  DWORD dwMinute, DWORD dwSecond);
/* The same for a daylight-saving rule: the dwWeekOfMonth-th (1-4; 5 for the last) weekday
 * dwWeekDay (0 Sunday .. 6 Saturday) of the month, at dwHour:dwMinute. A month outside 1-12 or a
 * week outside 1-5 gives 0. Sets no error; works before DUZ_AZU_Init. */
ZENT_API DWORD ZENT_CALL DUZ_AZU_ConvertDSTTimeToSec(DWORD dwYear, DWORD dwMonth, DWORD dwWeekOfMonth,
                                                     DWORD dwWeekDay, DWORD dwHour, DWORD dwMinute);
/* The language and version that the header of a local package file declares: *pdwVersion holds
 * the three version bytes from the most significant down (the low byte 0). 17 for a null
 * argument or a file that cannot be read for 64 bytes, 6 when the header's total length is not
 * 64 + 44 x its entry count. The header key is the build's package key setting. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_AnalysisPack(const char* sFileName, DWORD* pdwVersion,
                                             unsigned char* pbyLanguage);

/* ---- Wi-Fi ---- */

/* One entry of the Wi-Fi parameters. Addresses are dotted IPv4 texts (sIpV6 is not used); a
 * text that is not four numbers below 256 is sent as 0.0.0.0. */
typedef struct {
    unsigned char byBytes0[32];
    DWORD dwValues32[6];
    unsigned char byBytes56[132];
    unsigned char byRes188[32];
    DWORD dwValue220;
    unsigned char byBytes224[60];
    unsigned short wValue284;
    unsigned char byValue286;
    unsigned char byRes287[33];
    DUZ_AZU_IPADDR struAddress320;
    DUZ_AZU_IPADDR struAddress464;
    DWORD dwValue608;
    unsigned short wValue612;
    unsigned char byBytes614[2];
    DUZ_AZU_IPADDR struAddress616;
    DUZ_AZU_IPADDR struAddress760;
    DUZ_AZU_IPADDR struAddress904;
    unsigned char byRes1048[96];
} DUZ_AZU_WIFI_ENTRY;

/* The Wi-Fi parameters; dwSize 5856. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_WIFI_ENTRY struEntry[5];
    DWORD dwValue5728;
    unsigned short wValue5732;
    unsigned char byValue5734;
    unsigned char byRes5735[120];
    unsigned char byValue5855;
} DUZ_AZU_WIFI_PARAM;

/* The Wi-Fi client status; dwSize 256. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    DUZ_AZU_IPADDR struAddress16;
    unsigned char byBytes160[34];
    unsigned char byRes194[62];
} DUZ_AZU_WIFI_CLIENT_STATUS;

/* The Wi-Fi access-point parameters; dwSize 1432. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byBytes12[32];
    DWORD dwValues44[5];
    unsigned char byBytes64[144];
    DWORD dwValue208;
    DWORD dwValue212;
    unsigned char byBytes216[68];
    DWORD dwValue284;
    DUZ_AZU_IPADDR struAddress288[7];
    unsigned short wValue1296;
    unsigned char byRes1298[6];
    unsigned char byBytes1304[4];
    unsigned char byRes1308[124];
} DUZ_AZU_WIFI_AP_PARAM;

typedef char ZentNetSDKWifiEntrySize[sizeof(DUZ_AZU_WIFI_ENTRY) == 1144 ? 1 : -1];
typedef char ZentNetSDKWifiParamSize[sizeof(DUZ_AZU_WIFI_PARAM) == 5856 ? 1 : -1];
typedef char ZentNetSDKWifiClientStatusSize[sizeof(DUZ_AZU_WIFI_CLIENT_STATUS) == 256 ? 1 : -1];
typedef char ZentNetSDKWifiApParamSize[sizeof(DUZ_AZU_WIFI_AP_PARAM) == 1432 ? 1 : -1];

/* The keys in these structures travel to and from the device as they stand. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetWifiParam(LONG lUserID, DUZ_AZU_WIFI_PARAM* lpWifiParam);
/* 6 unless lpWifiParam->dwSize is 5856; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetWifiParam(LONG lUserID, DUZ_AZU_WIFI_PARAM* lpWifiParam);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetWifiClientStatus(LONG lUserID, DUZ_AZU_WIFI_CLIENT_STATUS* lpStatus);
/* On a device record of the wrong length (6) the caller's structure is left as it was. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetWifiApParam(LONG lUserID, DUZ_AZU_WIFI_AP_PARAM* lpApParam);
/* 6 unless lpApParam->dwSize is 1432; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetWifiApParam(LONG lUserID, DUZ_AZU_WIFI_AP_PARAM* lpApParam);

/* ---- Terminal frame formats and protocols ---- */

/* Devices from version 0x0300209C speak the V30 forms; older ones the older frame format, which
 * the V30 exports bridge. A device record of the wrong length gives 6. */

/* The older client frame format. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientGetframeformat(LONG lUserID, DUZ_AZU_FRAMEFORMAT* lpFrameFormat);
/* 6 unless lpFrameFormat->dwSize is 192; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientSetframeformat(LONG lUserID, DUZ_AZU_FRAMEFORMAT* lpFrameFormat);
/* From an older device: wValueP and wValueQ are 65535, the IPv6 text empty. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientGetframeformat_V30(LONG lUserID,
                                                         DUZ_AZU_FRAMEFORMAT_V30* lpFrameFormat);
/* 6 unless lpFrameFormat->dwSize is 348; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientSetframeformat_V30(LONG lUserID,
                                                         DUZ_AZU_FRAMEFORMAT_V30* lpFrameFormat);
/* The ATM frame format of channel lChannel. An older device gives its older frame format with
 * the terminal port read apart; when that read fails the port stays as converted and the call
 * still succeeds. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetAtmFrameFormat_V30(LONG lUserID, LONG lChannel,
                                                      DUZ_AZU_ATM_FRAMEFORMAT_V30* lpFrameFormat);
/* An older device is sent the terminal port first, then its older frame format. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetAtmFrameFormat_V30(LONG lUserID, LONG lChannel,
                                                      DUZ_AZU_ATM_FRAMEFORMAT_V30* lpFrameFormat);
/* The terminal protocols of the device. An older device is not asked: the list is the built-in
 * one, whose second table counts 25 of the 27 entries it holds. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetAtmProtocol(LONG lUserID, DUZ_AZU_ATM_PROTOCOL_LIST* lpProtocolList);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_FIXED_H */
