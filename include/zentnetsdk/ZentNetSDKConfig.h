/* Device configuration by command number: the generic get and set calls, the per-item calls
 * with conditions and statuses, the XML configuration calls, and the structures they carry.
 * Valid C99 and C++.
 *
 * Every structure that opens with dwSize must carry its own size going out (DUZ_AZU_Set*), and
 * gets it set coming back. Fields whose meaning only the device knows have neutral names: the
 * SDK carries them as laid out and gives them no meaning of its own. Flag bytes hold 0 or 1; a
 * set sends any non-zero flag as set.
 *
 * Errors of every function here (DUZ_AZU_GetLastError): 3 before DUZ_AZU_Init; 17 for a user ID
 * outside 0..511, a missing or short buffer, a wrong size word of a request structure, a
 * command the SDK does not know or one used on the wrong call (nothing is sent then); 47 for a
 * user not logged in; 6 for a device structure of the wrong length or version; 41 when memory
 * runs out; 43 for a reply larger than the buffer it goes to; 76 for an internal exception; the
 * device's or the link's error otherwise. No callback is made; every call blocks on the
 * caller's thread until the device answered or the receive time-out passed. */
#ifndef ZENTNETSDK_CONFIG_H
#define ZENTNETSDK_CONFIG_H

#include <stdint.h>

#include "ZentNetSDKAdvancedUsers.h"
#include "ZentNetSDKChannelStatus.h"
#include "ZentNetSDKCommandRecords.h"
#include "ZentNetSDKConfigAtm.h"
#include "ZentNetSDKConfigDevice.h"
#include "ZentNetSDKConfigFixed.h"
#include "ZentNetSDKConfigNetwork.h"
#include "ZentNetSDKConfigSystem.h"
#include "ZentNetSDKConfigUsers.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKDetection.h"
#include "ZentNetSDKIdLists.h"
#include "ZentNetSDKMultiStream.h"
#include "ZentNetSDKRegionRules.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Building blocks ---- */

/* A day block: eight 4-byte entries, carried as the device lays them out. */
typedef struct {
    uint8_t byEntry[32];
} DUZ_AZU_DAY_BLOCK;

/* The day block of the older structures: four 4-byte entries. */
typedef struct {
    uint8_t byEntry[16];
} DUZ_AZU_DAY_BLOCK_SHORT;

/* 96 one-byte flags. */
typedef struct {
    uint8_t byFlag[96];
} DUZ_AZU_FLAGS96;

/* A position and a rectangle on a picture of 704 x 576 units. */
typedef struct {
    uint16_t wX;
    uint16_t wY;
} DUZ_AZU_PIC_POS;

typedef struct {
    uint16_t wX;
    uint16_t wY;
    uint16_t wWidth;
    uint16_t wHeight;
} DUZ_AZU_PIC_RECT;

/* ---- Alarm input (SDK commands 114/115 and 1024/1025) ---- */

/* Older alarm input (272 bytes). */
typedef struct {
    DWORD dwSize;
    char sAlarmInName[32];
    uint8_t byValueA;
    uint8_t byValueB;
    uint8_t byRes1[2];
    DWORD dwHandling;
    uint8_t byFlags4[4];
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock[7];
    uint8_t byFlags16[16];
    uint8_t byArrayG1[16];
    uint8_t byArrayG2[16];
    uint8_t byArrayG4[16];
    uint8_t byArrayG5[16];
    uint8_t byArrayG6[16];
    uint8_t byArrayG7[16];
} DUZ_AZU_ALARMINCFG;

/* Alarm input (1056 bytes). A device with the shortened form keeps seven day blocks and no
 * byValueC: those come back zero. */
typedef struct {
    DWORD dwSize;
    char sAlarmInName[32];
    uint8_t byValueA;
    uint8_t byValueB;
    uint8_t byRes1[2];
    DWORD dwHandling;
    DUZ_AZU_FLAGS96 struFlags96;
    uint8_t byValueC[4];
    DUZ_AZU_DAY_BLOCK struDayBlock[8];
    uint8_t byFlags64[64];
    uint8_t byArrayG1[64];
    uint8_t byArrayG2[64];
    uint8_t byArrayG3[64];
    uint16_t wArrayW[64];
    uint8_t byArrayG4[64];
    uint8_t byArrayG5[64];
    uint8_t byArrayG6[64];
    uint8_t byArrayG7[64];
    uint8_t byRes2[16];
} DUZ_AZU_ALARMINCFG_V30;

/* ---- Day-block configuration (SDK commands 116/117 and 1026/1027) ---- */

/* Older form (152 bytes). */
typedef struct {
    DWORD dwSize;
    char sName[32];
    DWORD dwValue;
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock[7];
} DUZ_AZU_DAYBLOCKCFG;

/* 312 bytes; the shortened device form keeps seven day blocks. */
typedef struct {
    DWORD dwSize;
    char sName[32];
    DWORD dwValue;
    DUZ_AZU_DAY_BLOCK struDayBlock[8];
    uint8_t byRes[16];
} DUZ_AZU_DAYBLOCKCFG_V30;

/* ---- Older picture configurations (SDK commands 104/105, 868 bytes, and 200/201, 892 bytes) ----
 *
 * A name, positions, a grid of 18 x 22 area flags, three groups of seven day blocks and
 * rectangles; a set clamps positions and rectangles to the 704 x 576 picture first, as the
 * 7896-byte form does, and leaves the clamped values in the caller's structure. */
typedef struct {
    DWORD dwSize;
    char sName[32];
    DWORD dwValue36;
    uint8_t byBytes40[4];
    DWORD dwValue44;
    DUZ_AZU_PIC_POS struPos48;
    uint8_t byValue52;
    uint8_t byRes53[3];
    DWORD dwValue56;
    uint8_t byFlags60[4];
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock64[7];
    uint8_t byGrid176[18][22];
    uint8_t byBytes572[2];
    uint8_t byRes574[2];
    DWORD dwValue576;
    uint8_t byFlags580[4];
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock584[7];
    uint8_t byFlags696[16];
    DWORD dwValue712;
    DUZ_AZU_PIC_RECT struRect716;
    DWORD dwValue724;
    uint8_t byFlags728[4];
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock732[7];
    DWORD dwValue844;
    DUZ_AZU_PIC_RECT struRect848;
    DWORD dwValue856;
    DUZ_AZU_PIC_POS struPos860;
    uint8_t byBytes864[3];
    uint8_t byRes867;
} DUZ_AZU_PICCFG_OLD;

/* SDK commands 200/201: the 868-byte layout with a third byte at 574 and four rectangles. */
typedef struct {
    DWORD dwSize;
    char sName[32];
    DWORD dwValue36;
    uint8_t byBytes40[4];
    DWORD dwValue44;
    DUZ_AZU_PIC_POS struPos48;
    uint8_t byValue52;
    uint8_t byRes53[3];
    DWORD dwValue56;
    uint8_t byFlags60[4];
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock64[7];
    uint8_t byGrid176[18][22];
    uint8_t byBytes572[3];
    uint8_t byRes575;
    DWORD dwValue576;
    uint8_t byFlags580[4];
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock584[7];
    uint8_t byFlags696[16];
    DWORD dwValue712;
    DUZ_AZU_PIC_RECT struRect716;
    DWORD dwValue724;
    uint8_t byFlags728[4];
    DUZ_AZU_DAY_BLOCK_SHORT struDayBlock732[7];
    DWORD dwValue844;
    DUZ_AZU_PIC_RECT struRect848[4];
    DWORD dwValue880;
    DUZ_AZU_PIC_POS struPos884;
    uint8_t byBytes888[4];
} DUZ_AZU_PICCFG_OLD_EX;

/* ---- Picture areas (SDK commands 1002/1003 and 2022/2023, 7896 bytes) ----
 *
 * Positions and rectangles are limited to the 704 x 576 picture: a set clamps them first and
 * leaves the clamped values in the caller's structure. On 2022/2023 the low half of byMode1
 * makes struPos1 a single byte (1), its high half does the same for struPos2 (0x10), and byMode2
 * 1 puts sixteen rectangles and 16 bytes where the flag rows are. */
typedef struct {
    DWORD dwSize;
    char sName[32];
    DWORD dwValue36;
    uint8_t byBytes40[64];
    DWORD dwValue104;
    union {
        DUZ_AZU_PIC_POS struPos1;
        uint8_t byPos1Byte;
    } unPos1;
    uint8_t byValue112;
    uint8_t byRes113[3];
    DWORD dwValue116;
    DUZ_AZU_FLAGS96 struFlags120;
    uint8_t byBytes216[4];
    DUZ_AZU_DAY_BLOCK struDayBlock220[8];
    uint8_t byValue476;
    uint8_t byRes477[3];
    DWORD dwValue480;
    DUZ_AZU_FLAGS96 struFlags484;
    uint8_t byBytes580[4];
    DUZ_AZU_DAY_BLOCK struDayBlock584[8];
    union {
        DUZ_AZU_FLAGS96 struFlagRows[64];
        struct {
            DUZ_AZU_PIC_RECT struRect[16];
            uint8_t byBytes[16];
        } struRects;
    } unArea840;
    uint8_t byBytes6984[4];
    DWORD dwValue6988;
    DUZ_AZU_FLAGS96 struFlags6992;
    uint8_t byBytes7088[4];
    DUZ_AZU_DAY_BLOCK struDayBlock7092[8];
    uint8_t byFlags7348[64];
    DWORD dwValue7412;
    DUZ_AZU_PIC_RECT struRect7416;
    DWORD dwValue7424;
    DUZ_AZU_FLAGS96 struFlags7428;
    uint8_t byBytes7524[4];
    DUZ_AZU_DAY_BLOCK struDayBlock7528[8];
    DWORD dwValue7784;
    DUZ_AZU_PIC_RECT struRect7788[4];
    DWORD dwValue7820;
    union {
        DUZ_AZU_PIC_POS struPos2;
        uint8_t byPos2Byte;
    } unPos2;
    uint8_t byBytes7828[4];
    uint8_t byValue7832; /* reported by the device, never sent */
    uint8_t byValue7833;
    uint8_t byRes7834[2];
    uint8_t byBytes7836[3];
    uint8_t byRes7839[51];
    uint8_t byBytes7890[3];
    uint8_t byMode1;
    uint8_t byMode2;
    uint8_t byValue7895;
} DUZ_AZU_PICCFG_V30;

/* ---- Fixed-layout configurations, named by the first SDK command that carries them; what
 * their fields mean only the device knows ---- */

/* SDK commands 120/121 and 142/143 (24 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint16_t wValue6;
    uint8_t byBytes8[16];
} DUZ_AZU_CMD120_CFG;

/* A 10-byte record of DUZ_AZU_CMD122_CFG and DUZ_AZU_CMD1028_CFG. */
typedef struct {
    uint8_t byValue0;
    uint8_t byValue1;
    uint16_t wValue2;
    uint16_t wValue4;
    uint16_t wValue6;
    uint8_t byValue8;
    uint8_t byValue9;
} DUZ_AZU_CFG_RECORD10;

/* SDK commands 122/123 (36 bytes). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CFG_RECORD10 struRecord[2];
    uint16_t wValue24;
    uint16_t wValue26;
    DWORD dwValue28;
    uint16_t wValue32;
    uint16_t wValue34;
} DUZ_AZU_CMD122_CFG;

/* SDK commands 128/129 (68 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    uint8_t byBytes8[12];
    DWORD dwValue20;
    uint8_t byValue24;
    uint8_t byValue25;
    uint8_t byValue26;
    uint8_t byValue27; /* reported by the device, never sent */
    DWORD dwValue28[10];
} DUZ_AZU_CMD128_CFG;

/* SDK commands 1044-1047, 1104/1105 and 1284/1285 (288 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint16_t wValue6;
    uint8_t byBytes8[256];
    uint8_t byRes[22];
    uint8_t byValue286;
    uint8_t byValue287;
} DUZ_AZU_CMD1044_CFG;

/* A group (8 bytes) and an item (80 bytes) of DUZ_AZU_CMD1028_CFG. */
typedef struct {
    uint16_t wValue0;
    uint16_t wValue2;
    DWORD dwValue4;
} DUZ_AZU_CMD1028_GROUP;

typedef struct {
    uint16_t wValue[32];
    uint16_t wValue64;
    uint8_t byBytes66[12];
    uint8_t byBytes78[2];
} DUZ_AZU_CMD1028_ITEM;

/* SDK commands 1028/1029 (1372 bytes). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CFG_RECORD10 struRecord[4];
    DUZ_AZU_CMD1028_GROUP struGroup[4];
    DUZ_AZU_CMD1028_ITEM struItem[16];
    uint8_t byRes[16];
} DUZ_AZU_CMD1028_CFG;

/* An item (52 bytes) of DUZ_AZU_CMD1030_CFG. */
typedef struct {
    uint16_t wValue[4];
    uint8_t byBytes8[44];
} DUZ_AZU_CMD1030_ITEM;

/* SDK commands 1030/1031 and 2004 (420 bytes). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1030_ITEM struItem[8];
} DUZ_AZU_CMD1030_CFG;

/* SDK commands 1050/1051 (2564 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes[2560];
} DUZ_AZU_CMD1050_CFG;

/* SDK commands 1052/1053 (1284 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes[1280];
} DUZ_AZU_CMD1052_CFG;

/* An entry (144 bytes) of DUZ_AZU_CMD1054_CFG; byBytes40 is not carried. */
typedef struct {
    DWORD dwValue0;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    uint8_t byValue16;
    uint8_t byValue17;
    uint8_t byValue18;
    uint8_t byRes19;
    DWORD dwValue20;
    uint8_t byValue24;
    uint8_t byRes25[3];
    DWORD dwValue28;
    DWORD dwValue32;
    DWORD dwValue36;
    uint8_t byBytes40[100];
    DWORD dwValue140;
} DUZ_AZU_CMD1054_ENTRY;

/* SDK commands 1054/1055 and 6122/6123 (4760 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_CMD1054_ENTRY struEntry[33];
} DUZ_AZU_CMD1054_CFG;

/* An entry (76 bytes) of DUZ_AZU_CMD1056_CFG; dwRaw68 and dwRaw72 are carried byte for
 * byte. */
typedef struct {
    DWORD dwHandling;
    uint8_t byFlags[64];
    DWORD dwRaw68;
    DWORD dwRaw72;
} DUZ_AZU_CMD1056_ENTRY;

/* SDK commands 1056/1057 (1224 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_CMD1056_ENTRY struEntry[16];
} DUZ_AZU_CMD1056_CFG;

/* SDK commands 292/293: a coordinate block of four numbers (8 bytes, no size word). */
typedef struct {
    uint16_t wValue[4];
} DUZ_AZU_CMD292_CFG;

/* SDK command 294: six numbers (12 bytes, no size word). */
typedef struct {
    uint16_t wValue[6];
} DUZ_AZU_CMD294_CFG;

/* An entry (4 bytes) and a sub-entry (8 bytes) of DUZ_AZU_CMD1004_CFG. The code bytes
 * hold 6 where the device says 9. */
typedef struct {
    uint16_t wValue0;
    uint8_t byCode;
    uint8_t byValue3;
} DUZ_AZU_CMD1004_ENTRY;

typedef struct {
    DWORD dwRaw0; /* carried byte for byte */
    uint8_t byCode;
    uint8_t byValue5;
    uint8_t byRes6[2];
} DUZ_AZU_CMD1004_SUBENTRY;

/* SDK commands 1004/1005 (576 bytes). The shortened device form keeps seven entries and 56
 * sub-entries. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_CMD1004_ENTRY struEntry[8];
    DUZ_AZU_CMD1004_SUBENTRY struSubEntry[64];
    DWORD dwValue552;
    DWORD dwValue556;
    DWORD dwValue560;
    uint8_t byBytes564[4];
    uint16_t wValue568;
    uint8_t byValue570;
    uint8_t byValue571;
    uint8_t byBytes572[3];
    uint8_t byValue575;
} DUZ_AZU_CMD1004_CFG;

/* ---- Per-item configurations (DUZ_AZU_GetDeviceConfig) ---- */

/* The condition of SDK commands 3224 and 3225 (20 bytes): one for the whole request. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    uint8_t byRes[8];
} DUZ_AZU_PRESET_COND;

/* SDK command 3224, one item (48 bytes); fValue8 and fValue12 travel as thousandths. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    float fValue8;
    float fValue12;
    uint16_t wValue16;
    uint8_t byRes[30];
} DUZ_AZU_PRESET_CFG;

/* One item of SDK command 20000 (DUZ_AZU_GetDeviceConfig, no condition). */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint8_t byValue8;
    uint8_t byRes[23];
} DUZ_AZU_CMD20000_ITEM;

/* A point of a cruise (48 bytes). */
typedef struct {
    DWORD dwValue0;
    DWORD dwValue4;
    float fValue8;
    float fValue12;
    uint8_t byValue16;
    uint8_t byValue17;
    uint16_t wValue18;
    uint8_t byRes[28];
} DUZ_AZU_CRUISE_POINT;

/* SDK command 3225, one item (1576 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_CRUISE_POINT struPoint[32];
    uint8_t byRes[32];
} DUZ_AZU_PTZ_CRUISE_CFG;

/* SDK command 3248, one item (68 bytes); its condition is one DWORD channel per item. */
typedef struct {
    DWORD dwSize;
    uint8_t byValue4;
    uint8_t byRes[63];
} DUZ_AZU_CHAN_INFO;

/* Per-item conditions of further commands: a channel group (76 bytes), a channel group with a
 * third word (76 bytes) and a keyboard-user condition (16 bytes), one per item. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    uint8_t byValue12;
    uint8_t byRes[63];
} DUZ_AZU_CHANNEL_GROUP;

typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    uint8_t byRes[60];
} DUZ_AZU_CHANNEL_GROUP_EX;

typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    uint8_t byRes[4];
} DUZ_AZU_KBUSER_COND;

/* ---- Remote-control and long-configuration requests ---- */

/* Remote control 20001 (60 bytes): byFlags hold 0 or 1 only. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    uint8_t byFlags[32];
    uint8_t byRes[20];
} DUZ_AZU_REMOTE_CTRL_20001;

/* Remote control 20002 (48 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    uint8_t byFlagsA[8];
    uint8_t byFlagsB[8];
    uint8_t byRes[24];
} DUZ_AZU_REMOTE_CTRL_20002;

/* Remote control 3386: resume the initial track position (24 bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    uint8_t byRes[16];
} DUZ_AZU_RESUME_TRACK_POS;

/* Long-configuration condition 3370 (its size word and one byte travel). */
typedef struct {
    DWORD dwSize;
    uint8_t byValue4;
    uint8_t byRes[63];
} DUZ_AZU_LONGCFG_COND_3370;

/* A stream-information record (72 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[32];
    DWORD dwValue36;
    uint8_t byRes[32];
} DUZ_AZU_STREAM_INFO;

/* Long-configuration request 6174 (4868 bytes): 64 stream records and the local path of the
 * file to upload. */
typedef struct {
    DUZ_AZU_STREAM_INFO struStreamInfo[64];
    char szFilePath[260];
} DUZ_AZU_LONGCFG_6174;

/* ---- XML configuration ---- */

/* DUZ_AZU_STDXMLConfig. lpRequestUrl is a terminated text such as "GET /TELOS/..." (CR LF is
 * added when missing); dwRequestUrlLen must be non-zero. */
typedef struct {
    DWORD dwSize; /* sizeof(DUZ_AZU_XML_CONFIG_INPUT) */
    const char* lpRequestUrl;
    DWORD dwRequestUrlLen;
    const void* lpInBuffer;
    DWORD dwInBufferSize;
    uint8_t byRes[36];
} DUZ_AZU_XML_CONFIG_INPUT;

/* The device's XML goes to lpOutBuffer, or for a PUT, POST or DELETE answered with a
 * "ResponseStatus" document to lpStatusBuffer; dwReturnedXMLSize gets its length. No
 * terminating zero is added. */
typedef struct {
    DWORD dwSize; /* sizeof(DUZ_AZU_XML_CONFIG_OUTPUT) */
    void* lpOutBuffer;
    DWORD dwOutBufferSize;
    DWORD dwReturnedXMLSize;
    void* lpStatusBuffer;
    DWORD dwStatusSize;
    uint8_t byRes[32];
} DUZ_AZU_XML_CONFIG_OUTPUT;

/* DUZ_AZU_GetSTDConfig and DUZ_AZU_SetSTDConfig: the condition (for the smart-event rules a
 * DWORD channel, for their regions a channel, a reserved DWORD and a region ID), the structure
 * to set or to fill, and room for the device's status document. */
typedef struct {
    void* lpCondBuffer;
    DWORD dwCondSize;
    void* lpInBuffer;
    DWORD dwInSize;
    void* lpOutBuffer;
    DWORD dwOutSize;
    void* lpStatusBuffer;
    DWORD dwStatusSize;
    uint8_t byRes[32];
} DUZ_AZU_STD_CONFIG;

/* DUZ_AZU_GetSTDAbility: the condition its ability type needs (none, or a DWORD channel), and
 * room for the ability document, whose length goes to dwRetSize. */
typedef struct {
    void* lpCondBuffer;
    DWORD dwCondSize;
    void* lpOutBuffer;
    DWORD dwOutSize;
    void* lpStatusBuffer;
    DWORD dwStatusSize;
    DWORD dwRetSize;
    uint8_t byRes[32];
} DUZ_AZU_STD_ABILITY;

/* ---- Calls ---- */

/* Reads the configuration of SDK command dwCommand for lChannel into lpOutBuffer, which must
 * hold the command's structure; *lpBytesReturned gets the bytes written. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, void* lpOutBuffer,
                                             DWORD dwOutBufferSize, DWORD* lpBytesReturned);
/* Writes the configuration of dwCommand for lChannel from lpInBuffer (at least the command's
 * structure). A picture-area set leaves its clamped positions in lpInBuffer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, void* lpInBuffer,
                                             DWORD dwInBufferSize);

/* Reads dwCount items (0 counts as 1, at most 256; 0xFFFFFFFF asks for all the device has,
 * whose number then opens lpOutBuffer as a DWORD) named by the conditions in lpInBuffer.
 * lpStatusList, when given, gets one DWORD per item: 0, or the error code of that item (for all
 * items it needs room for 256; a count of 0 writes none). Command 20000 takes no conditions:
 * lpInBuffer and its size are not looked at, but lpOutBuffer must still hold dwCount items
 * (else 17), since they are written there. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount,
                                                const void* lpInBuffer, DWORD dwInBufferSize,
                                                DWORD* lpStatusList, void* lpOutBuffer,
                                                DWORD dwOutBufferSize);
/* The same call under a second name. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDeviceStatus(LONG lUserID, DWORD dwCommand, DWORD dwCount,
                                                const void* lpInBuffer, DWORD dwInBufferSize,
                                                DWORD* lpStatusList, void* lpOutBuffer,
                                                DWORD dwOutBufferSize);
/* Writes dwCount items (0 counts as 1, at most 256; 0xFFFFFFFF is refused) named by the
 * conditions in lpInBuffer from lpInParamBuffer, which holds the command's structure for every
 * item. lpStatusList, when given, gets one DWORD per item: 0, or the error code of that item (a
 * count of 0 writes none). FALSE with 17 for a command without a per-item set, a short
 * condition or parameter buffer; 43 when the device answers with more statuses than items, 6
 * with fewer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount,
                                                const void* lpInBuffer, DWORD dwInBufferSize,
                                                DWORD* lpStatusList, void* lpInParamBuffer,
                                                DWORD dwInParamBufferSize);
/* The four XML calls below fail with 17, sending nothing, on a device whose information marks
 * its XML interface unsupported, and with 6 as soon as a reply announces more than the device's
 * segment length (32768 bytes when it names none); the link is then closed. */
/* Sends an XML request written by the application and hands back the device's XML. A body
 * above 32768 bytes is refused with 23. TRUE can come with last error 43 when the answer did
 * not fit. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_STDXMLConfig(LONG lUserID, const DUZ_AZU_XML_CONFIG_INPUT* lpInputParam,
                                             DUZ_AZU_XML_CONFIG_OUTPUT* lpOutputParam);
/* Reads the structure of XML command dwCommand (a get command) into lpConfigParam's output.
 * A reply that does not parse fails with 6 (17 for 3624) and leaves the output as it was; a
 * reply whose elements nest more than 256 levels deep is refused unread the same way. A trigger
 * read (3507 and its kind) does not bring back the "cloud" method that a set writes. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSTDConfig(LONG lUserID, DWORD dwCommand,
                                             DUZ_AZU_STD_CONFIG* lpConfigParam);
/* Writes lpConfigParam's input for XML command dwCommand (a set command). TRUE can come with
 * last error 43 when the status document did not fit its buffer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSTDConfig(LONG lUserID, DWORD dwCommand,
                                             DUZ_AZU_STD_CONFIG* lpConfigParam);

/* Reads the ability document of dwAbilityType as the device writes it (no terminator). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSTDAbility(LONG lUserID, DWORD dwAbilityType,
                                              DUZ_AZU_STD_ABILITY* lpAbilityParam);

typedef char ZentNetSDKAlarmInSize[sizeof(DUZ_AZU_ALARMINCFG) == 272 ? 1 : -1];
typedef char ZentNetSDKAlarmInV30Size[sizeof(DUZ_AZU_ALARMINCFG_V30) == 1056 ? 1 : -1];
typedef char ZentNetSDKDayBlockCfgSize[sizeof(DUZ_AZU_DAYBLOCKCFG) == 152 ? 1 : -1];
typedef char ZentNetSDKDayBlockCfgV30Size[sizeof(DUZ_AZU_DAYBLOCKCFG_V30) == 312 ? 1 : -1];
typedef char ZentNetSDKPicCfgV30Size[sizeof(DUZ_AZU_PICCFG_V30) == 7896 ? 1 : -1];
typedef char ZentNetSDKPicCfgOldSize[sizeof(DUZ_AZU_PICCFG_OLD) == 868 ? 1 : -1];
typedef char ZentNetSDKPicCfgOldExSize[sizeof(DUZ_AZU_PICCFG_OLD_EX) == 892 ? 1 : -1];
typedef char ZentNetSDKCmd20000ItemSize[sizeof(DUZ_AZU_CMD20000_ITEM) == 32 ? 1 : -1];
typedef char ZentNetSDKCmd120Size[sizeof(DUZ_AZU_CMD120_CFG) == 24 ? 1 : -1];
typedef char ZentNetSDKCfgRecord10Size[sizeof(DUZ_AZU_CFG_RECORD10) == 10 ? 1 : -1];
typedef char ZentNetSDKCmd122Size[sizeof(DUZ_AZU_CMD122_CFG) == 36 ? 1 : -1];
typedef char ZentNetSDKCmd128Size[sizeof(DUZ_AZU_CMD128_CFG) == 68 ? 1 : -1];
typedef char ZentNetSDKCmd1044Size[sizeof(DUZ_AZU_CMD1044_CFG) == 288 ? 1 : -1];
typedef char ZentNetSDKCmd1028Size[sizeof(DUZ_AZU_CMD1028_CFG) == 1372 ? 1 : -1];
typedef char ZentNetSDKCmd1030Size[sizeof(DUZ_AZU_CMD1030_CFG) == 420 ? 1 : -1];
typedef char ZentNetSDKCmd1050Size[sizeof(DUZ_AZU_CMD1050_CFG) == 2564 ? 1 : -1];
typedef char ZentNetSDKCmd1052Size[sizeof(DUZ_AZU_CMD1052_CFG) == 1284 ? 1 : -1];
typedef char ZentNetSDKCmd1054Size[sizeof(DUZ_AZU_CMD1054_CFG) == 4760 ? 1 : -1];
typedef char ZentNetSDKCmd1056Size[sizeof(DUZ_AZU_CMD1056_CFG) == 1224 ? 1 : -1];
typedef char ZentNetSDKCmd292Size[sizeof(DUZ_AZU_CMD292_CFG) == 8 ? 1 : -1];
typedef char ZentNetSDKCmd294Size[sizeof(DUZ_AZU_CMD294_CFG) == 12 ? 1 : -1];
typedef char ZentNetSDKCmd1004Size[sizeof(DUZ_AZU_CMD1004_CFG) == 576 ? 1 : -1];
typedef char ZentNetSDKPresetCondSize[sizeof(DUZ_AZU_PRESET_COND) == 20 ? 1 : -1];
typedef char ZentNetSDKPresetCfgSize[sizeof(DUZ_AZU_PRESET_CFG) == 48 ? 1 : -1];
typedef char ZentNetSDKCruisePointSize[sizeof(DUZ_AZU_CRUISE_POINT) == 48 ? 1 : -1];
typedef char ZentNetSDKPtzCruiseCfgSize[sizeof(DUZ_AZU_PTZ_CRUISE_CFG) == 1576 ? 1 : -1];
typedef char ZentNetSDKChannelGroupSize[sizeof(DUZ_AZU_CHANNEL_GROUP) == 76 ? 1 : -1];
typedef char ZentNetSDKChannelGroupExSize[sizeof(DUZ_AZU_CHANNEL_GROUP_EX) == 76 ? 1 : -1];
typedef char ZentNetSDKKbUserCondSize[sizeof(DUZ_AZU_KBUSER_COND) == 16 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl20001Size[sizeof(DUZ_AZU_REMOTE_CTRL_20001) == 60 ? 1 : -1];
typedef char ZentNetSDKRemoteCtrl20002Size[sizeof(DUZ_AZU_REMOTE_CTRL_20002) == 48 ? 1 : -1];
typedef char ZentNetSDKResumeTrackPosSize[sizeof(DUZ_AZU_RESUME_TRACK_POS) == 24 ? 1 : -1];
typedef char ZentNetSDKLongCfgCond3370Size[sizeof(DUZ_AZU_LONGCFG_COND_3370) == 68 ? 1 : -1];
typedef char ZentNetSDKStreamInfoSize[sizeof(DUZ_AZU_STREAM_INFO) == 72 ? 1 : -1];
typedef char ZentNetSDKLongCfg6174Size[sizeof(DUZ_AZU_LONGCFG_6174) == 4868 ? 1 : -1];
typedef char ZentNetSDKChanInfoSize[sizeof(DUZ_AZU_CHAN_INFO) == 68 ? 1 : -1];
#if !defined(_WIN64) && (defined(_WIN32) || defined(__i386__))
typedef char ZentNetSDKXmlConfigInputSize[sizeof(DUZ_AZU_XML_CONFIG_INPUT) == 56 ? 1 : -1];
typedef char ZentNetSDKXmlConfigOutputSize[sizeof(DUZ_AZU_XML_CONFIG_OUTPUT) == 56 ? 1 : -1];
#endif

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_H */
