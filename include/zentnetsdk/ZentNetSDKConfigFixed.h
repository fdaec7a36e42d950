/* Single-purpose configuration exports: each sends one device command of its own with a fixed
 * request and reply layout, outside the configuration road of DUZ_AZU_GetDVRConfig. Every
 * export here returns TRUE, or FALSE with the last error set (3 before DUZ_AZU_Init, 17 for a
 * user ID outside the table or a missing or short argument, 47 for a user not logged in, 6 for a
 * reply of the wrong length or a structure whose dwSize is wrong, otherwise the device's
 * mapped status). The call runs on the caller's thread; no callback is involved. Fields whose
 * meaning only the device knows are named by their byte offset. */
#ifndef ZENTNETSDK_CONFIG_FIXED_H
#define ZENTNETSDK_CONFIG_FIXED_H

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

typedef char ZentNetSDKAbilityItemSize[sizeof(DUZ_AZU_ABILITY_ITEM) == 52 ? 1 : -1];
typedef char ZentNetSDKAbilityEntrySize[sizeof(DUZ_AZU_ABILITY_ENTRY) == 13352 ? 1 : -1];
typedef char ZentNetSDKAbilityListSize[sizeof(DUZ_AZU_ABILITY_LIST) == 160232 ? 1 : -1];
typedef char ZentNetSDKAbilityListLongSize[sizeof(DUZ_AZU_ABILITY_LIST_LONG) == 854536 ? 1 : -1];
typedef char ZentNetSDKDiskListSize[sizeof(DUZ_AZU_DISK_LIST) == 13320 ? 1 : -1];

/* Asks the device for one ability set. Types 0x400, 0x401, 0x402 and 0x410 answer a
 * DUZ_AZU_ABILITY_LIST, 0x403 a DUZ_AZU_ABILITY_LIST_LONG: dwOutLength must hold it (else 17);
 * at most 12 (64) entries of at most 256 items are kept, and the counts say how many. 0x400-0x403
 * take at least one input word, 0x401 a 140-byte request whose structure at offset 24 is the one
 * of SDK command 1040. A device that does not serve 0x400, 0x402 or 0x403 (23, 101) is answered
 * from built-in lists. Types 0x200, 0x210 and 0x211 answer DUZ_AZU_DECODER_ABILITY,
 * DUZ_AZU_DECODER_ABILITY_0x210 and DUZ_AZU_DECODER_ABILITY_0x211 (dwOutLength below their size:
 * 17; a short block: 6). Types 0x100, 0x110, 0x300 and 0x500 are not served (23, nothing sent);
 * any other type sends its type word and the input and copies the reply, at most dwOutLength
 * bytes. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDeviceAbility(LONG lUserID, DWORD dwAbilityType, const void* pInBuf,
                                                 DWORD dwInLength, void* pOutBuf, DWORD dwOutLength);

/* The device's disks (waits up to 30 s); a reply whose length does not match its count, or a
 * count above 256, gives 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDiskList(LONG lUserID, DUZ_AZU_DISK_LIST* lpDiskList);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_FIXED_H */
