/*
 * The configurations of SDK commands 1102/1103, 1106/1107 and 1120-1126, read and written through
 * DUZ_AZU_GetDVRConfig / DUZ_AZU_SetDVRConfig. What their fields mean is the device's; they are
 * named by their offsets. byFlagsN arrays hold one flag (0 or 1) a byte.
 */
#ifndef ZENTNETSDK_CONFIG_1100_H
#define ZENTNETSDK_CONFIG_1100_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* SDK commands 1102/1103; dwSize 48. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byBytes5[3];
    DWORD dwValue8;
    DWORD dwValue12;
    unsigned char byBytes16[32];
} DUZ_AZU_CFG1102;

/* SDK commands 1106 (set) and 1107 (get); dwSize 76. The point travels in thousandths. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_POINT struPoint4;
    unsigned char byValue12;
    unsigned char byValue13;
    unsigned char byBytes14[32];
    unsigned char byBytes46[28];
    unsigned char byBytes74[2]; /* as is */
} DUZ_AZU_CFG1106;

/* SDK commands 1120/1121 (by channel); dwSize 100. */
typedef struct {
    DWORD dwSize;
    unsigned char byFlags4[64];
    unsigned char byBytes68[32];
} DUZ_AZU_CFG1120;

/* SDK commands 1122/1123 (by channel); dwSize 36. */
typedef struct {
    DWORD dwSize;
    unsigned short wValue4;
    unsigned char byBytes6[30];
} DUZ_AZU_CFG1122;

/* SDK command 1124 (get only); dwSize 296. */
typedef struct {
    DWORD dwSize;
    unsigned char byFlags4[64];
    unsigned char byFlags68[64];
    unsigned char byFlags132[64];
    unsigned char byValue196;
    unsigned char byBytes197[99];
} DUZ_AZU_CFG1124;

/* SDK commands 1125 (get) and 1126 (set); dwSize 164. */
typedef struct {
    DWORD dwSize;
    unsigned char byFlags4[32];
    unsigned char byFlags36[32];
    unsigned char byFlags68[32];
    unsigned char byValue100;
    unsigned char byBytes101[63];
} DUZ_AZU_CFG1125;

typedef char ZentNetSDKCfg1102Size[sizeof(DUZ_AZU_CFG1102) == 48 ? 1 : -1];
typedef char ZentNetSDKCfg1106Size[sizeof(DUZ_AZU_CFG1106) == 76 ? 1 : -1];
typedef char ZentNetSDKCfg1120Size[sizeof(DUZ_AZU_CFG1120) == 100 ? 1 : -1];
typedef char ZentNetSDKCfg1122Size[sizeof(DUZ_AZU_CFG1122) == 36 ? 1 : -1];
typedef char ZentNetSDKCfg1124Size[sizeof(DUZ_AZU_CFG1124) == 296 ? 1 : -1];
typedef char ZentNetSDKCfg1125Size[sizeof(DUZ_AZU_CFG1125) == 164 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_1100_H */
