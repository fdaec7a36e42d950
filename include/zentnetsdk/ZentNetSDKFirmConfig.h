/* Firm-specific configurations, read and written with DUZ_AZU_GetDVRConfig and
 * DUZ_AZU_SetDVRConfig under the SDK command in each structure's name (the keyboard-user lists
 * with DUZ_AZU_GetDeviceConfig and DUZ_AZU_SetDeviceConfig, one item per condition). Fields are
 * carried as the device lays them out and are named by their place in the structure; their
 * meaning is the device's. Every structure that opens with dwSize must have it set to its own
 * size before a set. IPv4 addresses are dotted texts; a text that is not four decimal parts
 * below 256 is sent as 0.0.0.0. Valid C99 and C++. */
#ifndef ZENTNETSDK_FIRM_CONFIG_H
#define ZENTNETSDK_FIRM_CONFIG_H

#include "ZentNetSDKRecordFile.h"
#include "ZentNetSDKVca.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A bit rate with this bit set is user-defined: its low 31 bits are sent held to 32768..8388608. */
#define DUZ_AZU_FIRM_CUSTOM_BIT_RATE 0x80000000u

/* 208/209: one compression half. */
typedef struct {
    uint32_t dwSize;
    uint8_t byStreamKind4; /* 0, or any other value for the second kind */
    uint8_t byBytes5[3];
    uint32_t dwBitRate8;
    uint32_t dwValue12;
    uint16_t wValue16;
    uint8_t byValue18;
    uint8_t byRes19;
} DUZ_AZU_CMD208_CFG;

/* 252/253: two compression halves. */
typedef struct {
    uint32_t dwSize;
    uint8_t byStreamKind4;
    uint8_t byBytes5[3];
    uint32_t dwBitRate8;
    uint32_t dwValue12;
    uint16_t wValue16;
    uint8_t byValue18;
    uint8_t byValue19;
    uint8_t byStreamKind20;
    uint8_t byBytes21[3];
    uint32_t dwBitRate24;
    uint32_t dwValue28;
    uint16_t wValue32;
    uint8_t byValue34;
    uint8_t byValue35;
} DUZ_AZU_CMD252_CFG;

/* 254/255. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint8_t byBytes8[32];
    uint32_t dwValue40;
    uint32_t dwValue44;
    uint32_t dwValue48;
    uint8_t byBytes52[2];
    uint16_t wValue54;
    uint16_t wValue56;
    uint16_t wValue58;
    uint8_t byBytes60[4];
    uint16_t wValue64;
    uint16_t wValue66;
    uint16_t wValue68;
    uint8_t byBytes70[2];
    uint16_t wValue72;
    uint16_t wValue74;
    uint32_t dwValue76;
    uint32_t dwValue80;
    uint8_t byBytes84[12];
    uint32_t dwValues96[12];
} DUZ_AZU_CMD254_CFG;

/* 256/257: four IPv4 addresses. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    char sIpV4At8[16];
    uint32_t dwValue24;
    uint32_t dwValue28;
    uint32_t dwValue32;
    char sIpV4At36[16];
    uint32_t dwValue52;
    char sIpV4At56[16];
    char sIpV4At72[16];
    uint8_t byBytes88[280];
} DUZ_AZU_CMD256_CFG;

/* 2001 (get) / 2000 (set). */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[480];
} DUZ_AZU_CMD2001_CFG;

/* 2002/2003: four IPv4 and three IPv6 addresses. It has no dwSize: the words at 0 and 4 are
 * carried as data. */
typedef struct {
    uint32_t dwValue0;
    uint32_t dwValue4;
    char sIpV4At8[16];
    char sIpV6At24[128];
    uint32_t dwValue152;
    uint32_t dwValue156;
    uint32_t dwValue160;
    char sIpV4At164[16];
    char sIpV6At180[128];
    uint32_t dwValue308;
    char sIpV4At312[16];
    char sIpV6At328[128];
    char sIpV4At456[16];
    uint8_t byBytes472[32];
    uint8_t byBytes504[32];
    uint8_t byBytes536[16];
    uint8_t byBytes552[32];
    uint8_t byBytes584[16];
    uint8_t byBytes600[16];
} DUZ_AZU_CMD2002_CFG;

/* 2005/2006. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[6];
    uint8_t byRes10[22];
} DUZ_AZU_CMD2005_CFG;

/* 2007 (get) / 2018 (set). */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValues4[11];
    uint8_t byRes48[16];
} DUZ_AZU_CMD2007_CFG;

/* 2009, read only. It has no dwSize: the word at 0 is the device's own. */
typedef struct {
    uint32_t dwValue0;
    uint8_t byRes4[60];
} DUZ_AZU_CMD2009_CFG;

/* 2012/2013. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[64];
    uint8_t byRes68[60];
} DUZ_AZU_CMD2012_CFG;

/* 2014/2015: sixteen entries. */
typedef struct {
    uint8_t byBytes0[32];
    uint32_t dwValue32;
    uint8_t byValue36;
    uint8_t byValue37;
    uint8_t byRes38[6];
} DUZ_AZU_CMD2014_ENTRY;

typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint32_t dwValue8; /* read only */
    DUZ_AZU_CMD2014_ENTRY struEntry[16];
} DUZ_AZU_CMD2014_CFG;

/* 2016/2017. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValues4[6];
    uint8_t byRes28[36];
} DUZ_AZU_CMD2016_CFG;

/* 2019/2020. Its first 384 bytes are laid out as those of 2026/2027. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[3];
    uint8_t byRes7;
    uint32_t dwValues8[12];
    uint32_t dwValues56[64];
    uint8_t byBytes312[32];
    uint8_t byRes344[40];
} DUZ_AZU_CMD2019_CFG;

/* 2021, read only. Its first 128 bytes are laid out as those of 2028. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes6[2];
    uint32_t dwValues8[12];
    uint8_t byBytes56[32];
    uint32_t dwValue88;
    uint8_t byRes92[36];
} DUZ_AZU_CMD2021_CFG;

/* 2080/2081. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[9];
    uint8_t byRes13[115];
} DUZ_AZU_CMD2080_CFG;

/* 2082, read only. */
typedef struct {
    uint32_t dwSize;
    DUZ_AZU_TIME struTime4;
    uint32_t dwValue28;
    uint32_t dwValue32;
    uint32_t dwValues36[8];
    uint8_t byRes68[444];
} DUZ_AZU_CMD2082_CFG;

/* 2083/2084. The four bytes at 56 travel as they stand. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[32];
    uint8_t byBytes36[16];
    uint8_t byValue52;
    uint8_t byValue53;
    uint8_t byRes54[2];
    uint8_t byBytes56[4];
    uint8_t byRes60[196];
} DUZ_AZU_CMD2083_CFG;

/* 2089/2090. */
typedef struct {
    uint32_t dwSize;
    DUZ_AZU_IPADDR struAddress4;
    uint8_t byBytes148[32];
    uint8_t byBytes180[16];
    uint16_t wValue196;
    uint8_t byValue198;
    uint8_t byRes199;
    uint8_t byBytes200[128];
    uint8_t byRes328[48];
} DUZ_AZU_CMD2089_CFG;

/* 2091/2092: 2048 words. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValues4[2048];
} DUZ_AZU_CMD2091_CFG;

/* 2093, read only: 1024 and 16384 flags, 0 or 1 each. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint32_t dwValue8;
    uint8_t byFlags12[1024];
    uint8_t byFlags1036[16384];
} DUZ_AZU_CMD2093_CFG;

/* 2024/2025. Bytes 7 and 8 are read only. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[3];
    uint8_t byValue7;
    uint8_t byValue8;
    uint8_t byRes9[55];
} DUZ_AZU_CMD2024_CFG;

/* 2026/2027, served on devices that report them. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[4];
    uint32_t dwValues8[12];
    uint32_t dwValues56[64];
    uint8_t byBytes312[32];
    DUZ_AZU_IPADDR struAddress344;
    uint8_t byBytes488[128];
    uint8_t byValue616;
    uint8_t byRes617[63];
} DUZ_AZU_CMD2026_CFG;

/* 2028, read only, served on devices that report it. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[3];
    uint8_t byRes7;
    uint32_t dwValues8[12];
    uint8_t byBytes56[32];
    uint32_t dwValue88;
    DUZ_AZU_IPADDR struAddress92;
    uint8_t byBytes236[128];
    uint8_t byRes364[36];
} DUZ_AZU_CMD2028_CFG;

/* 2029/2030. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes6[122];
} DUZ_AZU_CMD2029_CFG;

/* 2031, read only: two blocks of a number and five bytes. */
typedef struct {
    uint16_t wValue0;
    uint8_t byBytes2[5];
    uint8_t byRes7;
} DUZ_AZU_CMD2031_BLOCK;

typedef struct {
    uint32_t dwSize;
    DUZ_AZU_CMD2031_BLOCK struBlock4;
    DUZ_AZU_CMD2031_BLOCK struBlock12;
    uint8_t byRes20[108];
} DUZ_AZU_CMD2031_CFG;

/* 2085/2086: one keyboard-user device per item. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[2];
    uint8_t byValue7;
    DUZ_AZU_IPADDR struAddress8;
    uint8_t byBytes152[64];
    uint16_t wValue216;
    uint8_t byRes218[2];
    uint8_t byBytes220[32];
    uint8_t byBytes252[16];
    uint16_t wValue268;
    uint8_t byRes270[114];
} DUZ_AZU_KBUSER_DEV_ITEM;

/* 2087/2088: one keyboard-user channel per item. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint16_t wValue8;
    uint8_t byValue10;
    uint8_t byValue11;
    uint32_t dwValue12;
    uint8_t byValue16;
    uint8_t byRes17[111];
} DUZ_AZU_KBUSER_CHAN_ITEM;

/* The text-input configuration. Its address is read by byAddrType: types 0 and 2 carry the
 * two texts and wPort148, types 1 and 3 the eight bytes at byRaw[0..7] as they stand, other
 * types nothing. */
typedef struct {
    uint8_t byRes0[3];
    uint8_t byAddrType;
    union {
        DUZ_AZU_IPADDR struIp;
        uint8_t byRaw[144];
    } uAddr;
    uint16_t wPort148;
} DUZ_AZU_TEXTIN_ADDR;

typedef struct {
    uint8_t byValue0;
    uint8_t byValue1;
    uint16_t wValue2;
    uint8_t byBytes4[5];
    uint8_t byRes9[11];
} DUZ_AZU_TEXTIN_ENTRY;

typedef struct {
    uint8_t byFlags0[64];
    uint32_t dwValue64;
    uint8_t byValue68;
    uint8_t byRes69[11];
    uint32_t dwValue80;
    uint8_t byFlags84[32];
    uint8_t byBytes116[32];
    uint8_t byRes148[32];
    DUZ_AZU_TEXTIN_ENTRY struEntry[64];
} DUZ_AZU_TEXTIN_ENTRIES;

typedef struct {
    uint8_t byBytes0[32];
    uint32_t dwValue32;
    uint8_t byRes36[64];
    DUZ_AZU_TEXTIN_ADDR struAddr100;
    uint8_t byRes250[18];
    uint8_t byBytes268[72];
    uint8_t byRes340[4024];
    DUZ_AZU_TEXTIN_ENTRIES struEntries4364;
    uint8_t byRes5824[476];
} DUZ_AZU_TEXTIN_BODY;

typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint8_t byBytes8[32];
    uint8_t byValue40;
    uint8_t byRes41[58];
    uint8_t byValue99;
    DUZ_AZU_TEXTIN_BODY struBody100;
} DUZ_AZU_TEXTIN_CFG;

typedef char ZentNetSDKCmd208Size[sizeof(DUZ_AZU_CMD208_CFG) == 20 ? 1 : -1];
typedef char ZentNetSDKCmd252Size[sizeof(DUZ_AZU_CMD252_CFG) == 36 ? 1 : -1];
typedef char ZentNetSDKCmd254Size[sizeof(DUZ_AZU_CMD254_CFG) == 144 ? 1 : -1];
typedef char ZentNetSDKCmd256Size[sizeof(DUZ_AZU_CMD256_CFG) == 368 ? 1 : -1];
typedef char ZentNetSDKCmd2001Size[sizeof(DUZ_AZU_CMD2001_CFG) == 484 ? 1 : -1];
typedef char ZentNetSDKCmd2002Size[sizeof(DUZ_AZU_CMD2002_CFG) == 616 ? 1 : -1];
typedef char ZentNetSDKCmd2005Size[sizeof(DUZ_AZU_CMD2005_CFG) == 32 ? 1 : -1];
typedef char ZentNetSDKCmd2007Size[sizeof(DUZ_AZU_CMD2007_CFG) == 64 ? 1 : -1];
typedef char ZentNetSDKCmd2009Size[sizeof(DUZ_AZU_CMD2009_CFG) == 64 ? 1 : -1];
typedef char ZentNetSDKCmd2012Size[sizeof(DUZ_AZU_CMD2012_CFG) == 128 ? 1 : -1];
typedef char ZentNetSDKCmd2014EntrySize[sizeof(DUZ_AZU_CMD2014_ENTRY) == 44 ? 1 : -1];
typedef char ZentNetSDKCmd2014Size[sizeof(DUZ_AZU_CMD2014_CFG) == 716 ? 1 : -1];
typedef char ZentNetSDKCmd2016Size[sizeof(DUZ_AZU_CMD2016_CFG) == 64 ? 1 : -1];
typedef char ZentNetSDKCmd2019Size[sizeof(DUZ_AZU_CMD2019_CFG) == 384 ? 1 : -1];
typedef char ZentNetSDKCmd2021Size[sizeof(DUZ_AZU_CMD2021_CFG) == 128 ? 1 : -1];
typedef char ZentNetSDKCmd2080Size[sizeof(DUZ_AZU_CMD2080_CFG) == 128 ? 1 : -1];
typedef char ZentNetSDKCmd2082Size[sizeof(DUZ_AZU_CMD2082_CFG) == 512 ? 1 : -1];
typedef char ZentNetSDKCmd2083Size[sizeof(DUZ_AZU_CMD2083_CFG) == 256 ? 1 : -1];
typedef char ZentNetSDKCmd2089Size[sizeof(DUZ_AZU_CMD2089_CFG) == 376 ? 1 : -1];
typedef char ZentNetSDKCmd2091Size[sizeof(DUZ_AZU_CMD2091_CFG) == 8196 ? 1 : -1];
typedef char ZentNetSDKCmd2093Size[sizeof(DUZ_AZU_CMD2093_CFG) == 17420 ? 1 : -1];
typedef char ZentNetSDKCmd2024Size[sizeof(DUZ_AZU_CMD2024_CFG) == 64 ? 1 : -1];
typedef char ZentNetSDKCmd2026Size[sizeof(DUZ_AZU_CMD2026_CFG) == 680 ? 1 : -1];
typedef char ZentNetSDKCmd2028Size[sizeof(DUZ_AZU_CMD2028_CFG) == 400 ? 1 : -1];
typedef char ZentNetSDKCmd2029Size[sizeof(DUZ_AZU_CMD2029_CFG) == 128 ? 1 : -1];
typedef char ZentNetSDKCmd2031BlockSize[sizeof(DUZ_AZU_CMD2031_BLOCK) == 8 ? 1 : -1];
typedef char ZentNetSDKCmd2031Size[sizeof(DUZ_AZU_CMD2031_CFG) == 128 ? 1 : -1];
typedef char ZentNetSDKKbUserDevItemSize[sizeof(DUZ_AZU_KBUSER_DEV_ITEM) == 384 ? 1 : -1];
typedef char ZentNetSDKKbUserChanItemSize[sizeof(DUZ_AZU_KBUSER_CHAN_ITEM) == 128 ? 1 : -1];
typedef char ZentNetSDKTextInAddrSize[sizeof(DUZ_AZU_TEXTIN_ADDR) == 150 ? 1 : -1];
typedef char ZentNetSDKTextInEntrySize[sizeof(DUZ_AZU_TEXTIN_ENTRY) == 20 ? 1 : -1];
typedef char ZentNetSDKTextInEntriesSize[sizeof(DUZ_AZU_TEXTIN_ENTRIES) == 1460 ? 1 : -1];
typedef char ZentNetSDKTextInBodySize[sizeof(DUZ_AZU_TEXTIN_BODY) == 6300 ? 1 : -1];
typedef char ZentNetSDKTextInSize[sizeof(DUZ_AZU_TEXTIN_CFG) == 6400 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_FIRM_CONFIG_H */
