/* Configurations of one fixed record each, read and written with DUZ_AZU_GetDVRConfig and
 * DUZ_AZU_SetDVRConfig under the SDK command in each structure's name (the get; the set is the
 * next command where a pair exists). The fields are carried as the device lays them out; their
 * meaning is the device's. Valid C99 and C++. */
#ifndef ZENTNETSDK_COMMAND_RECORDS_H
#define ZENTNETSDK_COMMAND_RECORDS_H

#include <stdint.h>

#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 3201/3202: three bytes, no size word. */
typedef struct {
    uint8_t byValue0;
    uint8_t byValue1;
    uint8_t byValue2;
    uint8_t byRes[5];
} DUZ_AZU_CMD3201_CFG;

/* 3203/3204. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes[6];
} DUZ_AZU_CMD3203_CFG;

/* 3303/3304. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes[66];
} DUZ_AZU_CMD3303_CFG;

/* 3305/3306. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint16_t wValue6;
    uint8_t byBytes8[4];
    uint8_t byRes[64];
} DUZ_AZU_CMD3305_CFG;

/* 3307/3308. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[5];
    uint8_t byRes[63];
} DUZ_AZU_CMD3307_CFG;

/* 3309/3310. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint32_t dwValue8;
    uint32_t dwValue12;
    uint32_t dwValue16;
    uint8_t byBytes20[7];
    uint8_t byRes[65];
} DUZ_AZU_CMD3309_CFG;

/* 3226 and 3227, each read and written under its own command. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint32_t dwValue8;
    uint8_t byRes[8];
} DUZ_AZU_CMD3226_CFG;

/* One byte after the size word: 3228/3229 (68 bytes), 3354/3355 and 6124/6125 (132), 51101/51102
 * (36). */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes[63];
} DUZ_AZU_CMD3228_CFG;

typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes[127];
} DUZ_AZU_CMD3354_CFG;

typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes[127];
} DUZ_AZU_CMD6124_CFG;

typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes[31];
} DUZ_AZU_CMD51101_CFG;

/* 6129, and 6126 built from it or from the attached devices: bytes 516-547 come from the
 * attached-device flags of 1060 (or 1062). */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[512];
    uint8_t byBytes516[32];
    uint8_t byRes[32];
} DUZ_AZU_CMD6129_CFG;

/* 4106 (read only): sixteen records. They lie 488 bytes apart from byte 12; in this structure
 * each opens four bytes early (byRes0), so that the last one ends at 7816. */
typedef struct {
    uint8_t byRes0[4];
    uint8_t byBytes0[24];
    uint8_t byValue24;
    uint8_t byBytes25[6];
    uint8_t byRes31[5];
    DUZ_AZU_IPADDR struAddress;
    uint8_t byBytes180[48];
    uint8_t byBytes228[64];
    uint8_t byBytes292[64];
    uint8_t byRes356[128];
} DUZ_AZU_CMD4106_RECORD;

typedef struct {
    uint32_t dwSize;
    uint32_t dwCount;
    DUZ_AZU_CMD4106_RECORD struRecord[16];
} DUZ_AZU_CMD4106_CFG;

/* 6134/6135. */
typedef struct {
    uint32_t dwSize;
    uint16_t wValue4;
    uint8_t byValue6;
    uint8_t byRes[125];
} DUZ_AZU_CMD6134_CFG;

/* 144/145. */
typedef struct {
    uint32_t dwSize;
    uint8_t byRes4[3];
    uint8_t byValue7;
    uint32_t dwValue8;
    uint8_t byRes[128];
} DUZ_AZU_CMD144_CFG;

/* 51103/51104: three groups of 512 flags. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint8_t byFlags8[512];
    uint8_t byFlags520[512];
    uint8_t byFlags1032[512];
    uint8_t byBytes1544[1856];
    uint8_t byRes[12992];
} DUZ_AZU_CMD51103_CFG;

/* 51105, read only. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[48];
    uint8_t byRes[128];
} DUZ_AZU_CMD51105_CFG;

/* 51106, read only. */
typedef struct {
    uint32_t dwSize;
    uint16_t wValue4;
    uint16_t wValue6;
    uint8_t byBytes8[128];
    uint8_t byRes[64];
} DUZ_AZU_CMD51106_CFG;

/* 21302, read only. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[3];
    uint32_t dwValue8[256];
    uint8_t byRes[256];
} DUZ_AZU_CMD21302_CFG;

/* 21304/21305. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[64];
    uint8_t byRes[64];
} DUZ_AZU_CMD21304_CFG;

/* 90000/90001. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes[31];
} DUZ_AZU_CMD90000_CFG;

/* 51004/51005: two lists of up to 64 words, as long as the counts the device gives in
 * byCountX and byCountY. A set carries only dwValue4 and dwValue8, which must be equal when
 * byMode526 is 1. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint32_t dwValue8;
    uint32_t dwListX[64];
    uint32_t dwListY[64];
    uint8_t byCountX;
    uint8_t byCountY;
    uint8_t byMode526;
    uint8_t byRes[29];
} DUZ_AZU_CMD51004_CFG;

/* 147 (get) and 148 (set) of a channel: byValue9 is kept in step with byte 5 of the channel's
 * 3257/3258 record, which a get reports as 1 when either is 1 and a set writes back when it
 * differs. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[2];
    uint8_t byValue7;
    uint8_t byValue8;
    uint8_t byValue9;
    uint8_t byValue10;
    uint8_t byValue11;
    uint8_t byRes[28];
} DUZ_AZU_CMD147_CFG;

/* 51001/51002: dwSize holds the record's full length on a get (at least 68). A get carries
 * byCount36 bytes of byBytes4 (at most 32); a set sends all 32 and not byCount36. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[32];
    uint8_t byCount36;
    uint8_t byValue37;
    uint8_t byRes[30];
} DUZ_AZU_CMD51001_CFG;

/* An entry of 51003: a word and two fractions the device sends as thousandths. */
typedef struct {
    uint32_t dwValue0;
    float fValue4;
    float fValue8;
} DUZ_AZU_CMD51003_ENTRY;

/* 51003 (a get): dwSize holds the record's full length (at least 68). */
typedef struct {
    uint32_t dwSize;
    DUZ_AZU_CMD51003_ENTRY struEntry[32];
    float fValue388;
    float fValue392;
    float fValue396;
    uint8_t byRes[28];
} DUZ_AZU_CMD51003_CFG;

typedef char ZentNetSDKCmd51004Size[sizeof(DUZ_AZU_CMD51004_CFG) == 556 ? 1 : -1];
typedef char ZentNetSDKCmd147Size[sizeof(DUZ_AZU_CMD147_CFG) == 40 ? 1 : -1];
typedef char ZentNetSDKCmd51001Size[sizeof(DUZ_AZU_CMD51001_CFG) == 68 ? 1 : -1];
typedef char ZentNetSDKCmd51003Size[sizeof(DUZ_AZU_CMD51003_CFG) == 428 ? 1 : -1];
typedef char ZentNetSDKCmd3201Size[sizeof(DUZ_AZU_CMD3201_CFG) == 8 ? 1 : -1];
typedef char ZentNetSDKCmd3203Size[sizeof(DUZ_AZU_CMD3203_CFG) == 12 ? 1 : -1];
typedef char ZentNetSDKCmd3303Size[sizeof(DUZ_AZU_CMD3303_CFG) == 72 ? 1 : -1];
typedef char ZentNetSDKCmd3305Size[sizeof(DUZ_AZU_CMD3305_CFG) == 76 ? 1 : -1];
typedef char ZentNetSDKCmd3307Size[sizeof(DUZ_AZU_CMD3307_CFG) == 72 ? 1 : -1];
typedef char ZentNetSDKCmd3309Size[sizeof(DUZ_AZU_CMD3309_CFG) == 92 ? 1 : -1];
typedef char ZentNetSDKCmd3226Size[sizeof(DUZ_AZU_CMD3226_CFG) == 20 ? 1 : -1];
typedef char ZentNetSDKCmd3228Size[sizeof(DUZ_AZU_CMD3228_CFG) == 68 ? 1 : -1];
typedef char ZentNetSDKCmd3354Size[sizeof(DUZ_AZU_CMD3354_CFG) == 132 ? 1 : -1];
typedef char ZentNetSDKCmd6124Size[sizeof(DUZ_AZU_CMD6124_CFG) == 132 ? 1 : -1];
typedef char ZentNetSDKCmd51101Size[sizeof(DUZ_AZU_CMD51101_CFG) == 36 ? 1 : -1];
typedef char ZentNetSDKCmd6134Size[sizeof(DUZ_AZU_CMD6134_CFG) == 132 ? 1 : -1];
typedef char ZentNetSDKCmd4106RecordSize[sizeof(DUZ_AZU_CMD4106_RECORD) == 488 ? 1 : -1];
typedef char ZentNetSDKCmd4106Size[sizeof(DUZ_AZU_CMD4106_CFG) == 7816 ? 1 : -1];
typedef char ZentNetSDKCmd6129Size[sizeof(DUZ_AZU_CMD6129_CFG) == 580 ? 1 : -1];
typedef char ZentNetSDKCmd144Size[sizeof(DUZ_AZU_CMD144_CFG) == 140 ? 1 : -1];
typedef char ZentNetSDKCmd51103Size[sizeof(DUZ_AZU_CMD51103_CFG) == 16392 ? 1 : -1];
typedef char ZentNetSDKCmd51105Size[sizeof(DUZ_AZU_CMD51105_CFG) == 180 ? 1 : -1];
typedef char ZentNetSDKCmd51106Size[sizeof(DUZ_AZU_CMD51106_CFG) == 200 ? 1 : -1];
typedef char ZentNetSDKCmd21302Size[sizeof(DUZ_AZU_CMD21302_CFG) == 1288 ? 1 : -1];
typedef char ZentNetSDKCmd21304Size[sizeof(DUZ_AZU_CMD21304_CFG) == 132 ? 1 : -1];
typedef char ZentNetSDKCmd90000Size[sizeof(DUZ_AZU_CMD90000_CFG) == 36 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_COMMAND_RECORDS_H */
