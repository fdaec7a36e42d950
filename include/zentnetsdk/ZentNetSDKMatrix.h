/* Records of video matrices and decoders with decoding channels: dynamic decoding sources,
 * decoding channel status and information, remote playback, transmission tables and the
 * decoder ability blocks. Fields whose meaning only the device knows carry neutral names (their
 * offset); the SDK passes them through. */
#ifndef ZENTNETSDK_MATRIX_H
#define ZENTNETSDK_MATRIX_H

#include "ZentNetSDKDecoder.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A dynamic decoding source; dwSize 76. */
typedef struct {
    DWORD dwSize;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    unsigned char byByte24;
    unsigned char byBlock25[3];
    unsigned char sBlock28[32]; /* credential-sized; never logged */
    unsigned char sBlock60[16]; /* credential-sized; never logged */
} DUZ_AZU_MATRIX_DYNAMIC;
typedef char ZentNetSDKMatrixDynamicSize[sizeof(DUZ_AZU_MATRIX_DYNAMIC) == 76 ? 1 : -1];

/* A short record; dwSize 32. */
typedef struct {
    DWORD dwSize;
    unsigned short wWord4;
    unsigned short wWord6;
    unsigned char byBlock8[24];
} DUZ_AZU_MATRIX_SHORT;
typedef char ZentNetSDKMatrixShortSize[sizeof(DUZ_AZU_MATRIX_SHORT) == 32 ? 1 : -1];

/* A decoding channel's status; dwSize 76. dwChannel counts from 0 (the device counts from 1). */
typedef struct {
    DWORD dwSize;
    DWORD dwChannel;
    DWORD dwWord8;
    unsigned char byBlock12[64];
} DUZ_AZU_MATRIX_CHAN_STATUS;
typedef char ZentNetSDKMatrixChanStatusSize[sizeof(DUZ_AZU_MATRIX_CHAN_STATUS) == 76 ? 1 : -1];

/* A decoding channel's information; dwSize 256. */
typedef struct {
    DWORD dwSize;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    unsigned char byBlock24[4];
    unsigned char sBlock28[32];
    unsigned char sBlock60[16];
    DWORD dwWord76;
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
    unsigned char byBlock128[128];
} DUZ_AZU_MATRIX_CHAN_INFO;
typedef char ZentNetSDKMatrixChanInfoSize[sizeof(DUZ_AZU_MATRIX_CHAN_INFO) == 256 ? 1 : -1];

/* Remote playback on a matrix channel; dwSize 252, dwPlayMode 1 by time. */
typedef struct {
    DWORD dwSize;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    unsigned char sBlock24[32];
    unsigned char sBlock56[16];
    DWORD dwPlayMode;
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
    unsigned char byBlock124[128];
} DUZ_AZU_MATRIX_REMOTE_PLAY;
typedef char ZentNetSDKMatrixRemotePlaySize[sizeof(DUZ_AZU_MATRIX_REMOTE_PLAY) == 252 ? 1 : -1];

/* A dynamic decoding source of the newer form; dwSize 492. Only the IPv4 texts are carried. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byRes5[3];
    DUZ_AZU_IPADDR struStreamAddress;
    unsigned short wStreamPort;
    unsigned char byByte154;
    unsigned char byRes155[69];
    DUZ_AZU_IPADDR struDeviceAddress;
    unsigned short wDevicePort;
    unsigned char byByte370;
    unsigned char byByte371;
    unsigned char byByte372;
    unsigned char byRes373[5];
    unsigned char byBlock378[2];
    unsigned char byRes380[64];
    unsigned char sBlock444[32]; /* credential-sized; never logged */
    unsigned char sBlock476[16]; /* credential-sized; never logged */
} DUZ_AZU_MATRIX_DYNAMIC_V30;
typedef char ZentNetSDKMatrixDynamicV30Size[sizeof(DUZ_AZU_MATRIX_DYNAMIC_V30) == 492 ? 1 : -1];

/* A decoding channel's information of the newer form; dwSize 864. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byRes5[3];
    DUZ_AZU_IPADDR struStreamAddress;
    unsigned short wStreamPort;
    unsigned char byByte154;
    unsigned char byRes155[69];
    DUZ_AZU_IPADDR struDeviceAddress;
    unsigned short wDevicePort;
    unsigned char byByte370;
    unsigned char byByte371;
    unsigned char byByte372;
    unsigned char byRes373[5];
    unsigned char byBlock378[66];
    unsigned char sBlock444[32];
    unsigned char sBlock476[16];
    DWORD dwWord492;
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
    unsigned char byBlock544[128];
    DWORD dwWord672;
    unsigned short wWord676;
    unsigned short wWord678;
    DUZ_AZU_IPADDR struAddress680;
    unsigned char byByte824;
    unsigned char byBlock825[6];
    unsigned char byRes831;
    unsigned char byBlock832[32];
} DUZ_AZU_MATRIX_CHAN_INFO_V30;
typedef char ZentNetSDKMatrixChanInfoV30Size[sizeof(DUZ_AZU_MATRIX_CHAN_INFO_V30) == 864 ? 1 : -1];

/* One row of a transmission table. */
typedef struct {
    unsigned char byByte0;
    unsigned char byByte1;
    unsigned char byByte2;
    unsigned char byRes3;
    char sIP[16];
    unsigned short wPort;
    unsigned char byBlock22[2];
    unsigned char byBlock24[4];
    unsigned char byBlock28[4];
} DUZ_AZU_MATRIX_TRAN_ENTRY;
typedef char ZentNetSDKMatrixTranEntrySize[sizeof(DUZ_AZU_MATRIX_TRAN_ENTRY) == 32 ? 1 : -1];

/* A transmission table; dwSize 2056. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byByte5;
    unsigned char byBlock6[2];
    DUZ_AZU_MATRIX_TRAN_ENTRY struEntry[64];
} DUZ_AZU_MATRIX_TRAN_INFO;
typedef char ZentNetSDKMatrixTranInfoSize[sizeof(DUZ_AZU_MATRIX_TRAN_INFO) == 2056 ? 1 : -1];

typedef struct {
    unsigned char byByte0;
    unsigned char byByte1;
    unsigned char byByte2;
    unsigned char byRes3;
    DUZ_AZU_IPADDR struAddress; /* only the IPv4 text is carried */
    unsigned short wPort;
    unsigned char byByte150;
    unsigned char byByte151;
    unsigned char byBlock152[4];
    unsigned char byBlock156[4];
    unsigned char sBlock160[32]; /* credential-sized; never logged */
    unsigned char sBlock192[16]; /* credential-sized; never logged */
    unsigned char byRes208[16];
} DUZ_AZU_MATRIX_TRAN_ENTRY_V30;
typedef char ZentNetSDKMatrixTranEntryV30Size[sizeof(DUZ_AZU_MATRIX_TRAN_ENTRY_V30) == 224 ? 1 : -1];

/* A transmission table of the newer form; dwSize 14344. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byByte5;
    unsigned char byBlock6[2];
    DUZ_AZU_MATRIX_TRAN_ENTRY_V30 struEntry[64];
} DUZ_AZU_MATRIX_TRAN_INFO_V30;
typedef char ZentNetSDKMatrixTranInfoV30Size[sizeof(DUZ_AZU_MATRIX_TRAN_INFO_V30) == 14344 ? 1 : -1];

/* Decoder abilities of ability block 0x200; dwSize 276. byFlags124: one byte (0 or 1) a bit. */
typedef struct {
    DWORD dwSize;
    unsigned char byBlock4[4];
    unsigned char byBlock8[96];
    unsigned char byBlock104[4];
    unsigned char byByte108;
    unsigned char byByte109;
    unsigned char byByte110;
    unsigned char byBlock111[13];
    unsigned char byFlags124[64];
    unsigned char byBlock188[32];
    unsigned char byBlock220[32];
    unsigned char byRes252[24];
} DUZ_AZU_DECODER_ABILITY;
typedef char ZentNetSDKDecoderAbilitySize[sizeof(DUZ_AZU_DECODER_ABILITY) == 276 ? 1 : -1];

/* Abilities of ability block 0x211; dwSize 144. */
typedef struct {
    DWORD dwSize;
    DWORD dwWord4;
    DWORD dwWord8;
    DWORD dwWord12;
    unsigned char byByte16;
    unsigned char byRes17[3];
    unsigned char byFlags20[32];
    unsigned char byFlags52[32];
    unsigned char byRes84[60];
} DUZ_AZU_DECODER_ABILITY_0x211;
typedef char ZentNetSDKDecoderAbility211Size[sizeof(DUZ_AZU_DECODER_ABILITY_0x211) == 144 ? 1 : -1];

/* Abilities of ability block 0x210, carried as the device wrote them; dwSize 17304. */
typedef struct {
    DWORD dwSize;
    unsigned char byBlock4[16820];
    unsigned char byRes[480];
} DUZ_AZU_DECODER_ABILITY_0x210;
typedef char ZentNetSDKDecoderAbility210Size[sizeof(DUZ_AZU_DECODER_ABILITY_0x210) == 17304 ? 1 : -1];

/* A display output's configuration (DUZ_AZU_MatrixGetDisplayCfg, _SetDisplayCfg); dwSize 48. */
typedef struct {
    DWORD dwSize;
    unsigned char byBlock4[4];
    DWORD dwWord8;
    unsigned char byBlock12[16];
    unsigned char byByte28;
    unsigned char byByte29;
    unsigned char byBlock30[16];
    unsigned char byBlock46[2];
} DUZ_AZU_MATRIX_DISPLAY_CFG;
typedef char ZentNetSDKMatrixDisplayCfgSize[sizeof(DUZ_AZU_MATRIX_DISPLAY_CFG) == 48 ? 1 : -1];

/* The alarm display mode (DUZ_AZU_MatrixGetAlarmShowMode, _SetAlarmShowMode); dwSize 20. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byRes5;
    unsigned short wWord6;
    unsigned char byBlock8[4];
    unsigned char byBlock12[4];
    unsigned char byByte16;
    unsigned char byRes17[3];
} DUZ_AZU_MATRIX_ALARM_SHOW;
typedef char ZentNetSDKMatrixAlarmShowSize[sizeof(DUZ_AZU_MATRIX_ALARM_SHOW) == 20 ? 1 : -1];

/* A decoding channel's configuration, carried as the device writes it; dwSize 72. */
typedef struct {
    DWORD dwSize;
    unsigned char byBlock4[68];
} DUZ_AZU_MATRIX_DEC_CHAN_CFG;
typedef char ZentNetSDKMatrixDecChanCfgSize[sizeof(DUZ_AZU_MATRIX_DEC_CHAN_CFG) == 72 ? 1 : -1];

/* The state of a remote playback on a decoding channel; dwSize 100. */
typedef struct {
    DWORD dwSize;
    DWORD dwWord4[6];
    unsigned char byBlock28[72];
} DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS;
typedef char ZentNetSDKMatrixRemotePlayStatusSize[sizeof(DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS) == 100 ? 1 : -1];

/* One of the 32 entries of the first part of the matrix device status. */
typedef struct {
    unsigned char byBlock0[12];
    DWORD dwWord12;
    DWORD dwWord16;
    unsigned short wWord20;
    unsigned short wWord22;
    unsigned char byBlock24[28];
} DUZ_AZU_MATRIX_STATUS_ENTRY;
typedef char ZentNetSDKMatrixStatusEntrySize[sizeof(DUZ_AZU_MATRIX_STATUS_ENTRY) == 52 ? 1 : -1];

/* The matrix device status (DUZ_AZU_MatrixGetDeviceStatus); dwSize 3492. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_MATRIX_STATUS_ENTRY struEntry[32];
    unsigned char byBlock1668[1632]; /* 24 blocks of 68 bytes */
    unsigned char byBlock3300[192];
} DUZ_AZU_MATRIX_DEVICE_STATUS;
typedef char ZentNetSDKMatrixDeviceStatusSize[sizeof(DUZ_AZU_MATRIX_DEVICE_STATUS) == 3492 ? 1 : -1];

/* One PTZ protocol of the list. */
typedef struct {
    DWORD dwWord0;
    unsigned char byBlock4[16];
} DUZ_AZU_PTZ_PROTOCOL_ENTRY;
typedef char ZentNetSDKPtzProtocolEntrySize[sizeof(DUZ_AZU_PTZ_PROTOCOL_ENTRY) == 20 ? 1 : -1];

/* The PTZ protocols a decoding channel knows (DUZ_AZU_GetPTZProtocol_Ex); dwSize 4016. dwCount is
 * the number of entries filled, at most 200. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_PTZ_PROTOCOL_ENTRY struEntry[200];
    DWORD dwCount;
    unsigned char byRes4008[8];
} DUZ_AZU_PTZ_PROTOCOL_LIST;
typedef char ZentNetSDKPtzProtocolListSize[sizeof(DUZ_AZU_PTZ_PROTOCOL_LIST) == 4016 ? 1 : -1];

/* The sub-decoder join information, carried as the device writes it; dwSize 3532. */
typedef struct {
    DWORD dwSize;
    unsigned char byBlock4[3528];
} DUZ_AZU_MATRIX_JOIN_INFO;
typedef char ZentNetSDKMatrixJoinInfoSize[sizeof(DUZ_AZU_MATRIX_JOIN_INFO) == 3532 ? 1 : -1];

/* One source of a cyclic decoding list: the dynamic decoding source with a word in place of the
 * size word. */
typedef struct {
    DWORD dwWord0;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    unsigned char byByte24;
    unsigned char byBlock25[3];
    unsigned char sBlock28[32]; /* credential-sized; never logged */
    unsigned char sBlock60[16]; /* credential-sized; never logged */
} DUZ_AZU_MATRIX_LOOP_ENTRY;
typedef char ZentNetSDKMatrixLoopEntrySize[sizeof(DUZ_AZU_MATRIX_LOOP_ENTRY) == 76 ? 1 : -1];

/* A decoding channel's cyclic decoding list (DUZ_AZU_MatrixGetLoopDecChanInfo, _Set...);
 * dwSize 1224. */
typedef struct {
    DWORD dwSize;
    DWORD dwWord4;
    DUZ_AZU_MATRIX_LOOP_ENTRY struEntry[16];
} DUZ_AZU_MATRIX_LOOP_LIST;
typedef char ZentNetSDKMatrixLoopListSize[sizeof(DUZ_AZU_MATRIX_LOOP_LIST) == 1224 ? 1 : -1];

/* One source of the newer cyclic list and of a plan: the newer dynamic decoding source with a
 * word in place of the size word. byBlock378 comes whole from the device; only its first two
 * bytes are sent. byBlock5 and byBlock155 travel in plans only. */
typedef struct {
    DWORD dwWord0;
    unsigned char byByte4;
    unsigned char byBlock5[3];
    DUZ_AZU_IPADDR struStreamAddress; /* only the IPv4 text is carried */
    unsigned short wStreamPort;
    unsigned char byByte154;
    unsigned char byBlock155[69];
    DUZ_AZU_IPADDR struDeviceAddress; /* only the IPv4 text is carried */
    unsigned short wDevicePort;
    unsigned char byByte370;
    unsigned char byByte371;
    unsigned char byByte372;
    unsigned char byRes373[5];
    unsigned char byBlock378[66];
    unsigned char sBlock444[32]; /* credential-sized; never logged */
    unsigned char sBlock476[16]; /* credential-sized; never logged */
} DUZ_AZU_MATRIX_LOOP_ENTRY_V30;
typedef char ZentNetSDKMatrixLoopEntryV30Size[sizeof(DUZ_AZU_MATRIX_LOOP_ENTRY_V30) == 492 ? 1 : -1];

/* The newer cyclic decoding list (DUZ_AZU_MatrixGetLoopDecChanInfo_V30, _Set..._V30); dwSize
 * 31512, which a set checks. byRes31496 does not travel. */
typedef struct {
    DWORD dwSize;
    DWORD dwWord4;
    DUZ_AZU_MATRIX_LOOP_ENTRY_V30 struEntry[64];
    unsigned char byRes31496[16];
} DUZ_AZU_MATRIX_LOOP_LIST_V30;
typedef char ZentNetSDKMatrixLoopListV30Size[sizeof(DUZ_AZU_MATRIX_LOOP_LIST_V30) == 31512 ? 1 : -1];

/* A decoding channel's loop plan (DUZ_AZU_MatrixGetLoopPlanArray, _Set...); dwSize 31512. */
typedef struct {
    DWORD dwSize;
    DWORD dwWord4;
    DUZ_AZU_MATRIX_LOOP_ENTRY_V30 struEntry[64];
    unsigned char byBlock31496[16];
} DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY;
typedef char ZentNetSDKMatrixLoopPlanArraySize[sizeof(DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY) == 31512 ? 1 : -1];

/* One entry of the plan decoding table. */
typedef struct {
    unsigned char byBlock0[4];
    unsigned char byByte4;
    unsigned char byByte5;
    unsigned char byBlock6[4];
    unsigned char byBlock10[2];
    DUZ_AZU_MATRIX_LOOP_ENTRY_V30 struSource;
} DUZ_AZU_MATRIX_PLAN_ENTRY;
typedef char ZentNetSDKMatrixPlanEntrySize[sizeof(DUZ_AZU_MATRIX_PLAN_ENTRY) == 504 ? 1 : -1];

/* The plan decoding table (DUZ_AZU_MatrixGetPlanDecode, _Set...); dwSize 14124. The 28 entries
 * are 7 groups of 4. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_MATRIX_PLAN_ENTRY struEntry[28];
    unsigned char byBlock14116[4];
    unsigned char byBlock14120[4];
} DUZ_AZU_MATRIX_PLAN_DECODE;
typedef char ZentNetSDKMatrixPlanDecodeSize[sizeof(DUZ_AZU_MATRIX_PLAN_DECODE) == 14124 ? 1 : -1];

/* One sub-system of the matrix. */
typedef struct {
    unsigned char byByte0;
    unsigned char byByte1;
    unsigned char byByte2;
    unsigned char byBlock3[4];
    unsigned char byByte7;
    DUZ_AZU_IPADDR struAddress8; /* only the IPv4 text is carried */
    unsigned short wPort152;
    unsigned char byBlock154[6];
    DUZ_AZU_IPADDR struAddress160;
    DUZ_AZU_IPADDR struAddress304;
    unsigned char sBlock448[32]; /* credential-sized; never logged */
    unsigned char sBlock480[16]; /* credential-sized; never logged */
    unsigned char byBlock496[64];
    unsigned char byBlock560[64];
    unsigned char byBlock624[48];
} DUZ_AZU_MATRIX_SUBSYSTEM;
typedef char ZentNetSDKMatrixSubSystemSize[sizeof(DUZ_AZU_MATRIX_SUBSYSTEM) == 672 ? 1 : -1];

/* The sub-system table (DUZ_AZU_MatrixGetSubSystemInfo, _Set...); dwSize 53772. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_MATRIX_SUBSYSTEM struEntry[80];
    unsigned char byBlock53764[4];
    unsigned char byBlock53768[4];
} DUZ_AZU_MATRIX_SUBSYSTEM_TABLE;
typedef char ZentNetSDKMatrixSubSystemTableSize[sizeof(DUZ_AZU_MATRIX_SUBSYSTEM_TABLE) == 53772 ? 1 : -1];

/* A code splitter's settings; 220 bytes without a size word of its own. */
typedef struct {
    unsigned char byRes0[4];
    DUZ_AZU_IPADDR struAddress; /* only the IPv4 text is carried */
    unsigned short wPort148;
    unsigned char byBlock150[4];
    unsigned char byBlock154[2];
    unsigned char sBlock156[32]; /* credential-sized; never logged */
    unsigned char sBlock188[16]; /* credential-sized; never logged */
    unsigned char byBlock204[16];
} DUZ_AZU_MATRIX_CODE_SPLITTER;
typedef char ZentNetSDKMatrixCodeSplitterSize[sizeof(DUZ_AZU_MATRIX_CODE_SPLITTER) == 220 ? 1 : -1];

/* The request of an associated dynamic decoding (DUZ_AZU_MatrixStartDynamicAssociateDecode);
 * 520 bytes, sent only. */
typedef struct {
    DWORD dwRes0;
    unsigned char byByte4;
    unsigned char byRes5;
    unsigned short wWord6;
    unsigned char byByte8;
    unsigned char byBlock9[4];
    unsigned char byBlock13[4];
    unsigned char byRes17[3];
    DWORD dwWord20;
    unsigned char byByte24;
    unsigned char byByte25;
    unsigned char byRes26;
    unsigned char byByte27;
    DUZ_AZU_IPADDR struAddress28; /* only the IPv4 text is carried */
    unsigned short wPort172;
    unsigned char byByte174;
    unsigned char byBlock175[68];
    unsigned char byByte243;
    DUZ_AZU_IPADDR struAddress244;
    unsigned short wPort388;
    unsigned char byByte390;
    unsigned char byByte391;
    unsigned char byByte392;
    unsigned char byRes393[5];
    unsigned char byBlock398[2];
    unsigned char byRes400[64];
    unsigned char sBlock464[32]; /* credential-sized; never logged */
    unsigned char sBlock496[16]; /* credential-sized; never logged */
    unsigned char byBlock512[4];
    unsigned char byBlock516[4];
} DUZ_AZU_MATRIX_ASSOCIATE_DECODE;
typedef char ZentNetSDKMatrixAssociateDecodeSize[sizeof(DUZ_AZU_MATRIX_ASSOCIATE_DECODE) == 520 ? 1 : -1];

/* A passive decoding control (DUZ_AZU_MatrixPassiveDecodeControl); 28 bytes. dwWord0 is not
 * read. */
typedef struct {
    DWORD dwWord0;
    DWORD dwControl;
    DWORD dwParam;
    unsigned char byBlock12[16];
} DUZ_AZU_MATRIX_PASSIVE_CONTROL;
typedef char ZentNetSDKMatrixPassiveControlSize[sizeof(DUZ_AZU_MATRIX_PASSIVE_CONTROL) == 28 ? 1 : -1];

/* The start of a passive decoding (DUZ_AZU_MatrixStartPassiveDecode); 152 bytes. wTransProtocol
 * 0 sends the data on the command link (TCP), 1 on a UDP link from the selected local IPv4
 * address to the decoder, both on wPassivePort; sIPv4 is a dotted text; sIPv6 is not read;
 * byOption goes to the decoder unchanged. */
typedef struct {
    unsigned short wTransProtocol;
    unsigned short wPassivePort;
    char sIPv4[16];
    char sIPv6[128];
    unsigned char byOption;
    unsigned char byRes[3];
} DUZ_AZU_MATRIX_PASSIVE_START;
typedef char ZentNetSDKMatrixPassiveStartSize[sizeof(DUZ_AZU_MATRIX_PASSIVE_START) == 152 ? 1 : -1];

/* Matrix exports. Each is one exchange with the logged-in matrix and returns TRUE, or FALSE with
 * the last error: 3 before initialisation, 17 for a user outside the table or a missing
 * structure (checked before anything is sent), 47 for a user not logged in, 6 where a reply's
 * length word is wrong, else the device's refusal or the link's error. The channel goes as its
 * low byte. No callbacks. The _V30 forms speak the newer command to devices of version
 * 0x0300209C on and the older one, with the record converted, to older devices. */

/* Dynamic decoding of a source on a decoding channel, and its stop. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixStartDynamic(LONG lUserID, DWORD dwDecChanNum,
                                                   DUZ_AZU_MATRIX_DYNAMIC* lpDynamicInfo);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixStopDynamic(LONG lUserID, DWORD dwDecChanNum);
/* lpDynamicInfo->dwSize must be 492 (17). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixStartDynamic_V30(LONG lUserID, DWORD dwDecChanNum,
                                                       DUZ_AZU_MATRIX_DYNAMIC_V30* lpDynamicInfo);
/* The transmission table. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetTranInfo(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO* lpTranInfo);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetTranInfo(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO* lpTranInfo);
/* On an older device a get leaves the fields the older table lacks as they were. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetTranInfo_V30(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO_V30* lpTranInfo);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetTranInfo_V30(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO_V30* lpTranInfo);
/* A decoding channel's status and information. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanStatus(LONG lUserID, DWORD dwDecChanNum,
                                                       DUZ_AZU_MATRIX_CHAN_STATUS* lpStatus);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanInfo(LONG lUserID, DWORD dwDecChanNum,
                                                     DUZ_AZU_MATRIX_CHAN_INFO* lpInfo);
/* On an older device the fields the older record carries are copied in; the rest stay. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanInfo_V30(LONG lUserID, DWORD dwDecChanNum,
                                                         DUZ_AZU_MATRIX_CHAN_INFO_V30* lpInfo);
/* Switches and the video standard: the value goes as one byte. lpdwEnable and lpdwStandard
 * receive the first byte of the reply; DUZ_AZU_MatrixGetLoopDecEnable the reply's word. A null
 * out word is refused (17) by DUZ_AZU_MatrixGetLoopDecChanEnable and _GetVideoStandard, and
 * allowed by the other two. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopDecChanEnable(LONG lUserID, DWORD dwDecChanNum, DWORD dwEnable);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecChanEnable(LONG lUserID, DWORD dwDecChanNum,
                                                           DWORD* lpdwEnable);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecEnable(LONG lUserID, DWORD* lpdwEnable);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetVideoStandard(LONG lUserID, DWORD dwDecChanNum, DWORD dwStandard);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetVideoStandard(LONG lUserID, DWORD dwDecChanNum, DWORD* lpdwStandard);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetDecChanEnable(LONG lUserID, DWORD dwDecChanNum, DWORD dwEnable);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanEnable(LONG lUserID, DWORD dwDecChanNum, DWORD* lpdwEnable);
/* Remote playback on a decoding channel. With dwPlayMode 1 the two times must form a valid
 * range (17). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetRemotePlay(LONG lUserID, DWORD dwDecChanNum,
                                                    DUZ_AZU_MATRIX_REMOTE_PLAY* lpPlay);
/* dwControl 1-7, 9, 10 or 12; any other gives 17 and nothing is sent. lpOutValue, when given,
 * receives dwInValue once the device took it. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetRemotePlayControl(LONG lUserID, DWORD dwDecChanNum, DWORD dwControl,
                                                           DWORD dwInValue, DWORD* lpOutValue);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetRemotePlayStatus(LONG lUserID, DWORD dwDecChanNum,
                                                          DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS* lpStatus);
/* Display outputs. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetDisplayCfg(LONG lUserID, DWORD dwDispChanNum,
                                                    DUZ_AZU_MATRIX_DISPLAY_CFG* lpDisplayCfg);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetDisplayCfg(LONG lUserID, DWORD dwDispChanNum,
                                                    DUZ_AZU_MATRIX_DISPLAY_CFG* lpDisplayCfg);
/* Each value goes as one byte. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixDiaplayControl(LONG lUserID, DWORD dwDispChanNum, DWORD dwDispChanCmd,
                                                     DWORD dwCmdParam);
/* The matrix's status; a reply whose length word is not 3492 gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetDeviceStatus(LONG lUserID, DUZ_AZU_MATRIX_DEVICE_STATUS* lpStatus);
/* A decoding channel's configuration. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanCfg(LONG lUserID, DWORD dwDecChanNum,
                                                    DUZ_AZU_MATRIX_DEC_CHAN_CFG* lpCfg);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetDecChanCfg(LONG lUserID, DWORD dwDecChanNum,
                                                    DUZ_AZU_MATRIX_DEC_CHAN_CFG* lpCfg);
/* Alarm display. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetAlarmShowMode(LONG lUserID, DUZ_AZU_MATRIX_ALARM_SHOW* lpMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetAlarmShowMode(LONG lUserID, DUZ_AZU_MATRIX_ALARM_SHOW* lpMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixAlarmShowControl(LONG lUserID, DWORD dwDecChanNum, DWORD dwControl);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixAlarmTurn(LONG lUserID, DWORD dwDecChanNum, DWORD dwControl);
/* The PTZ protocols of a channel; on success the last error is left as it was. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPTZProtocol_Ex(LONG lUserID, LONG lChannel,
                                                  DUZ_AZU_PTZ_PROTOCOL_LIST* lpProtocols);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetSubDecSystemJoinInfo(LONG lUserID, DUZ_AZU_MATRIX_JOIN_INFO* lpInfo);

/* Cyclic decoding lists. The sets do not check the size words, except the newer list's (31512,
 * else 17). To an older device the newer list goes as its first 16 entries; a get from one
 * fills entries 0-15 and word 4 and leaves the rest and the size word as they were. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopDecChanInfo(LONG lUserID, DWORD dwDecChanNum,
                                                         DUZ_AZU_MATRIX_LOOP_LIST* lpList);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecChanInfo(LONG lUserID, DWORD dwDecChanNum,
                                                         DUZ_AZU_MATRIX_LOOP_LIST* lpList);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopDecChanInfo_V30(LONG lUserID, DWORD dwDecChanNum,
                                                             DUZ_AZU_MATRIX_LOOP_LIST_V30* lpList);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecChanInfo_V30(LONG lUserID, DWORD dwDecChanNum,
                                                             DUZ_AZU_MATRIX_LOOP_LIST_V30* lpList);
/* The sub-system table; the exchange waits up to 30 s. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetSubSystemInfo(LONG lUserID, DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* lpTable);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetSubSystemInfo(LONG lUserID, DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* lpTable);
/* Loop plans and plan decoding. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopPlanArray(LONG lUserID, DWORD dwDecChanNum,
                                                       DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY* lpPlans);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopPlanArray(LONG lUserID, DWORD dwDecChanNum,
                                                       DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY* lpPlans);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetPlanDecode(LONG lUserID, DWORD dwDecChanNum,
                                                    DUZ_AZU_MATRIX_PLAN_DECODE* lpPlan);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetPlanDecode(LONG lUserID, DWORD dwDecChanNum,
                                                    DUZ_AZU_MATRIX_PLAN_DECODE* lpPlan);
/* Code splitters: by channel, and by two words the device gives meaning to. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSetCodeSplitter(LONG lUserID, DWORD dwDecChanNum,
                                                      DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixGetCodeSplitter(LONG lUserID, DWORD dwDecChanNum,
                                                      DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetCodeSplitterAssociate(LONG lUserID, DWORD dwWord0, DWORD dwWord4,
                                                         DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetCodeSplitterAssociate(LONG lUserID, DWORD dwWord0, DWORD dwWord4,
                                                         DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter);
/* Steers the passive decoding of a decoding channel; no session is needed. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixPassiveDecodeControl(LONG lUserID, DWORD dwDecChanNum,
                                                           DUZ_AZU_MATRIX_PASSIVE_CONTROL* lpControl);
/* Passive decoding: the application's own stream data to a decoding channel. The start returns
 * a handle (0..511) or -1 with the last error (17 for a missing block or a transport protocol
 * other than 0 or 1, the decoder's refusal, the link's error). A send hands over one buffer of
 * less than 153600 bytes and returns TRUE once the decoder permitted it and it went out whole;
 * FALSE with 17 for a bad buffer or handle, 24 while the decoder pauses, 10 when not confirmed
 * within 5000 ms, 8 for a failed send, 12 for a session being stopped. A decoder silent for 1800
 * idle rounds of 100 ms is linked again (status 3 after it), or, with reconnecting off or the
 * relink refused, exception DUZ_AZU_EXCEPTION_PASSIVEDECODE; the handle then stays until stopped.
 * The status is the decoder's last reported state: -1 before any, or for a bad handle; 0 before
 * initialisation. The stop returns TRUE for a valid handle even when the decoder refused it. */
ZENT_API LONG ZENT_CALL DUZ_AZU_MatrixStartPassiveDecode(LONG lUserID, DWORD dwDecChanNum,
                                                         DUZ_AZU_MATRIX_PASSIVE_START* lpPassiveMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixSendData(LONG lPassiveHandle, char* pSendBuf, DWORD dwBufSize);
ZENT_API LONG ZENT_CALL DUZ_AZU_MatrixGetPassiveDecodeStatus(LONG lPassiveHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixStopPassiveDecode(LONG lPassiveHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MatrixStartDynamicAssociateDecode(LONG lUserID, DWORD dwDecChanNum,
                                                                  DUZ_AZU_MATRIX_ASSOCIATE_DECODE* lpRequest);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_MATRIX_H */
