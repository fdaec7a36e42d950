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

typedef char ZentNetSDKCmd1240Size[sizeof(DUZ_AZU_CMD1240_CFG) == 2340 ? 1 : -1];
typedef char ZentNetSDKCmd6111Size[sizeof(DUZ_AZU_CMD6111_CFG) == 360 ? 1 : -1];
typedef char ZentNetSDKCmd6114Size[sizeof(DUZ_AZU_CMD6114_CFG) == 272 ? 1 : -1];
typedef char ZentNetSDKCmd1100Size[sizeof(DUZ_AZU_CMD1100_CFG) == 180 ? 1 : -1];
typedef char ZentNetSDKCmd1112Size[sizeof(DUZ_AZU_CMD1112_CFG) == 244 ? 1 : -1];
typedef char ZentNetSDKCmd1242Size[sizeof(DUZ_AZU_CMD1242_CFG) == 276 ? 1 : -1];
typedef char ZentNetSDKCmd1278Size[sizeof(DUZ_AZU_CMD1278_CFG) == 160 ? 1 : -1];
typedef char ZentNetSDKCmd1286Size[sizeof(DUZ_AZU_CMD1286_CFG) == 248 ? 1 : -1];
typedef char ZentNetSDKCmd6109Size[sizeof(DUZ_AZU_CMD6109_CFG) == 68 ? 1 : -1];
typedef char ZentNetSDKCmd6116Size[sizeof(DUZ_AZU_CMD6116_CFG) == 812 ? 1 : -1];
typedef char ZentNetSDKCmd3257Size[sizeof(DUZ_AZU_CMD3257_CFG) == 260 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_SYSTEM_H */
