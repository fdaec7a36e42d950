/*
 * System parameters. What their fields mean is the device's; they are named by their offsets.
 * Fields a record does not carry keep what the caller's structure held on a get, unless the
 * record says it is zeroed.
 */
#ifndef ZENTNETSDK_CONFIG_SYSTEM_H
#define ZENTNETSDK_CONFIG_SYSTEM_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The device information of SDK commands 1100/1101; dwSize 180. A get completes a two-digit
 * year in the upper half of dwValues92[3], and for a non-zero byDeviceType123 sets wType138 to
 * it and, where sTypeName140 is empty, names the type there. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[32];
    DWORD dwValue36;
    DWORD dwValue40;
    unsigned char byBytes44[48];
    DWORD dwValues92[6];
    unsigned char byBytes116[7];
    unsigned char byDeviceType123;
    unsigned char byBytes124[14];
    unsigned short wType138;
    char sTypeName140[23];
    unsigned char byBytes163[17];
} DUZ_AZU_CMD1100_CFG;

/* SDK commands 1112/1113; dwSize 244. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[3];
    unsigned short wValue8;
    unsigned short wValue10;
    unsigned char byBytes12[128];
    unsigned short wValue140;
    unsigned char byRes142[102];
} DUZ_AZU_CMD1112_CFG;

/* SDK commands 1242-1251 (five get/set pairs); dwSize 276. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[32];
    unsigned char byRes36[240];
} DUZ_AZU_CMD1242_CFG;

/* A record of SDK commands 1278/1279. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[7];
    DWORD dwValues8[4];
    unsigned char byValue24;
    unsigned char byRes25[23];
} DUZ_AZU_CMD1278_RECORD;

/* SDK commands 1278/1279; dwSize 160. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1278_RECORD struRecord[2];
    unsigned char byRes100[60];
} DUZ_AZU_CMD1278_CFG;

/* SDK commands 1286/1287; dwSize 248. */
typedef struct {
    DWORD dwSize;
    unsigned short wValue4;
    unsigned char byRes6[146];
    DWORD dwValues152[4];
    unsigned char byRes168[80];
} DUZ_AZU_CMD1286_CFG;

/* SDK commands 6109 (get) and 6110 (set); dwSize 68, zeroed on a get. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byRes7[61];
} DUZ_AZU_CMD6109_CFG;

/* SDK commands 6116/6117; dwSize 812, zeroed on a get. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byBytes8[16];
    unsigned char byRes24[64];
    DWORD dwValue88;
    unsigned char byValue92;
    unsigned char byValue93;
    unsigned short wValue94;
    unsigned char byBytes96[256];
    unsigned char byValue352;
    unsigned char byValue353;
    unsigned short wValue354;
    unsigned char byBytes356[256];
    unsigned char byRes612[200];
} DUZ_AZU_CMD6116_CFG;

/* SDK commands 3257/3258; dwSize 260, zeroed on a get. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
    unsigned char byRes8[252];
} DUZ_AZU_CMD3257_CFG;

/* A record of SDK commands 1240/1241: byDateMode says how the date at 4 is laid out (0: 4
 * bytes, 1: 6 bytes, 2: 8 bytes with two u16). */
typedef struct {
    unsigned char byValue0;
    unsigned char byDateMode;
    unsigned char byRes2[2];
    unsigned char byDate4[8];
    unsigned char byRes12[4];
    unsigned char byBytes16[32];
    unsigned char byRes48[20];
} DUZ_AZU_CMD1240_RECORD;

/* SDK commands 1240/1241; dwSize 2340. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1240_RECORD struRecord[32];
    unsigned char byRes2180[160];
} DUZ_AZU_CMD1240_CFG;

/* SDK commands 6111/6112; dwSize 360, zeroed on a get. */
typedef struct {
    DWORD dwSize;
    unsigned short wValue4;
    unsigned short wValue6;
    DUZ_AZU_IPADDR struAddress;
    unsigned short wValue152;
    unsigned short wValue154;
    unsigned char byRes156[12];
    unsigned short wValue168;
    unsigned short wValue170;
    unsigned char byRes172[12];
    unsigned short wValue184;
    unsigned short wValue186;
    unsigned char byRes188[12];
    unsigned char byBytes200[64];
    unsigned char byValue264;
    unsigned char byRes265[3];
    unsigned short wValue268;
    unsigned short wValue270;
    unsigned char byRes272[88];
} DUZ_AZU_CMD6111_CFG;

/* SDK commands 6114/6115: an address, without a size word; zeroed on a get. */
typedef struct {
    DUZ_AZU_IPADDR struAddress;
    unsigned char byRes144[128];
} DUZ_AZU_CMD6114_CFG;

/* SDK commands 1114/1115; dwSize 320. Meanings known only to the device. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byRes7[3];
    unsigned short wValue10;
    unsigned char byBytes12[128];
    unsigned short wValue140;
    unsigned char byRes142[2];
    char sText144[32];
    unsigned char byValue176;
    unsigned char byValue177;
    unsigned char byValue178;
    unsigned char byRes179[5];
    char sText184[16];
    char sText200[16];
    char sText216[32];
    unsigned char byValue248;
    unsigned char byValue249;
    unsigned char byValue250;
    unsigned char byRes251[5];
    char sText256[16];
    char sText272[16];
    unsigned char byRes288[32];
} DUZ_AZU_CMD1114_CFG;

/* The address block of a server record of SDK commands 1254/1255. */
typedef struct {
    DUZ_AZU_IPADDR struAddress0;
    DUZ_AZU_IPADDR struAddress144;
    DWORD dwValue288;
    unsigned short wValue292;
    unsigned short wValue294;
    unsigned char byBytes296[6];
    unsigned char byRes302[2];
} DUZ_AZU_CMD1254_ADDRESS_BLOCK;

/* A server record of SDK commands 1254/1255: eight bytes as the device sends them, the address
 * block and one more address. */
typedef struct {
    unsigned char byBytes0[8];
    DUZ_AZU_CMD1254_ADDRESS_BLOCK struBlock;
    DUZ_AZU_IPADDR struAddress312;
    unsigned char byRes456[20];
} DUZ_AZU_CMD1254_SERVER;

/* SDK commands 1254/1255; dwSize 1000. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byRes6[2];
    DUZ_AZU_CMD1254_SERVER struServer[2];
    unsigned char byRes960[40];
} DUZ_AZU_CMD1254_CFG;

/* A record of SDK command 1256: an address and a word. */
typedef struct {
    DUZ_AZU_IPADDR struAddress;
    DWORD dwValue144;
    unsigned char byRes148[32];
} DUZ_AZU_CMD1256_RECORD;

/* SDK command 1256 (a get); dwSize 23080. */
typedef struct {
    DWORD dwSize;
    unsigned short wValue4;
    unsigned char byRes6[2];
    DUZ_AZU_CMD1256_RECORD struRecord[128];
    unsigned char byRes23048[32];
} DUZ_AZU_CMD1256_CFG;

/* An entry of SDK commands 1280/1281: 16 bytes as the device sends them. */
typedef struct {
    unsigned char byBytes0[16];
    unsigned char byRes16[20];
} DUZ_AZU_CMD1280_ENTRY;

/* SDK commands 1280/1281; dwSize 1840. */
typedef struct {
    DWORD dwSize;
    unsigned short wValue4;
    unsigned short wValue6;
    DWORD dwValue8;
    unsigned char byRes12[12];
    unsigned short wValue24;
    unsigned short wValue26;
    DWORD dwValue28;
    DUZ_AZU_CMD1280_ENTRY struEntry32[32];
    DUZ_AZU_CMD1280_ENTRY struEntry1184[16];
    unsigned char byRes1760[80];
} DUZ_AZU_CMD1280_CFG;

/* Two bytes, and five bytes, as the device sends them (SDK commands 1282/1283). */
typedef struct {
    unsigned char byBytes[2];
    unsigned char byRes[2];
} DUZ_AZU_CMD1282_PAIR;
typedef struct {
    unsigned char byBytes[5];
    unsigned char byRes[3];
} DUZ_AZU_CMD1282_ENTRY;

/* SDK commands 1282/1283; dwSize 596, the device's offsets. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[3];
    DUZ_AZU_CMD1282_PAIR struPair8[7];
    DUZ_AZU_CMD1282_ENTRY struEntry36[56];
    DUZ_AZU_CMD1282_PAIR struPair484;
    DUZ_AZU_CMD1282_ENTRY struEntry488[8];
    DWORD dwValue552;
    unsigned char byRes556[40];
} DUZ_AZU_CMD1282_CFG;

typedef char ZentNetSDKCmd1240Size[sizeof(DUZ_AZU_CMD1240_CFG) == 2340 ? 1 : -1];
typedef char ZentNetSDKCmd6111Size[sizeof(DUZ_AZU_CMD6111_CFG) == 360 ? 1 : -1];
typedef char ZentNetSDKCmd6114Size[sizeof(DUZ_AZU_CMD6114_CFG) == 272 ? 1 : -1];
typedef char ZentNetSDKCmd1100Size[sizeof(DUZ_AZU_CMD1100_CFG) == 180 ? 1 : -1];
typedef char ZentNetSDKCmd1112Size[sizeof(DUZ_AZU_CMD1112_CFG) == 244 ? 1 : -1];
typedef char ZentNetSDKCmd1242Size[sizeof(DUZ_AZU_CMD1242_CFG) == 276 ? 1 : -1];
typedef char ZentNetSDKCmd1278Size[sizeof(DUZ_AZU_CMD1278_CFG) == 160 ? 1 : -1];
typedef char ZentNetSDKCmd1286Size[sizeof(DUZ_AZU_CMD1286_CFG) == 248 ? 1 : -1];
typedef char ZentNetSDKCmd1114Size[sizeof(DUZ_AZU_CMD1114_CFG) == 320 ? 1 : -1];
typedef char ZentNetSDKCmd1254Size[sizeof(DUZ_AZU_CMD1254_CFG) == 1000 ? 1 : -1];
typedef char ZentNetSDKCmd1256Size[sizeof(DUZ_AZU_CMD1256_CFG) == 23080 ? 1 : -1];
typedef char ZentNetSDKCmd1280Size[sizeof(DUZ_AZU_CMD1280_CFG) == 1840 ? 1 : -1];
typedef char ZentNetSDKCmd1282Size[sizeof(DUZ_AZU_CMD1282_CFG) == 596 ? 1 : -1];
typedef char ZentNetSDKCmd6109Size[sizeof(DUZ_AZU_CMD6109_CFG) == 68 ? 1 : -1];
typedef char ZentNetSDKCmd6116Size[sizeof(DUZ_AZU_CMD6116_CFG) == 812 ? 1 : -1];
typedef char ZentNetSDKCmd3257Size[sizeof(DUZ_AZU_CMD3257_CFG) == 260 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_SYSTEM_H */
