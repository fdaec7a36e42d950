/*
 * The camera parameters and small configuration files served by DUZ_AZU_GetDVRConfig /
 * DUZ_AZU_SetDVRConfig (and, for 5040/5041, DUZ_AZU_GetDeviceConfig / DUZ_AZU_SetDeviceConfig).
 * What their fields mean is the device's: they are named by their offsets and carried as laid
 * out. Byte arrays travel unchanged; other numbers are in host order here. Valid C99 and C++.
 */
#ifndef ZENTNETSDK_CONFIG_IPC_H
#define ZENTNETSDK_CONFIG_IPC_H

#include "ZentNetSDKConfigNetwork.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A record of SDK command 305. */
typedef struct {
    unsigned char byBytes0[32];
    DWORD dwValues32[5];
} DUZ_AZU_CMD305_RECORD;

/* SDK command 305 (get); dwSize 1048. dwCount records are in use, at most 20. */
typedef struct {
    DWORD dwSize;
    DWORD dwCount;
    DUZ_AZU_CMD305_RECORD struRecord[20];
} DUZ_AZU_CMD305_CFG;

/* SDK commands 306 (set) / 307 (get); dwSize 296. Addresses are dotted texts. dwMode 1 carries
 * four words at byUnion148[0..15] and 132 bytes at byUnion148[16..147]; dwMode 2 a word at
 * byUnion148[0..3] and 63 bytes at byUnion148[4..66]; other modes nothing there. Words in the
 * union are in host order. */
typedef struct {
    DWORD dwSize;
    char sIpV4At4[16];
    char sIpV4At20[16];
    unsigned char byBytes36[6];
    unsigned char byRes42[2];
    DWORD dwValue44;
    DWORD dwValue48;
    char sIpV4At52[16];
    char sIpV4At68[16];
    char sIpV4At84[16];
    unsigned char byRes100[8];
    unsigned char byBytes108[32];
    DWORD dwValue140;
    DWORD dwMode;
    unsigned char byUnion148[148];
} DUZ_AZU_CMD306_CFG;

/* SDK commands 308 (set) / 309 (get); dwSize 8. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
} DUZ_AZU_CMD308_CFG;

/* SDK commands 3211/3212; dwSize 68. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[3];
    unsigned char byRes7[61];
} DUZ_AZU_CMD3211_CFG;

/* SDK commands 3245 (get) / 3246 (set): a point, each part 0..65.535 in steps of 0.001. No
 * size word. */
typedef struct {
    DUZ_AZU_VCA_POINT struPoint;
} DUZ_AZU_CMD3245_CFG;

/* SDK commands 1110/1111; dwSize 3980. Each embedded configuration has its own dwSize, set to
 * 1956 on the way out. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1000_CFG struNet[2];
    unsigned char byValue3916;
    unsigned char byBytes3917[60];
    unsigned char byBytes3977[2];
    unsigned char byValue3979;
} DUZ_AZU_CMD1110_CFG;

/* A group of SDK commands 1130/1131. */
typedef struct {
    DWORD dwValue0;
    unsigned char byFlags4[96];
    unsigned char byRes100[4];
} DUZ_AZU_CMD1130_GROUP;

/* SDK commands 1130/1131; dwSize 2436. byBytes2404 comes from the device and is never sent. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byBytes5[2];
    unsigned char byValue7;
    DWORD dwValue8;
    DWORD dwValue12;
    DWORD dwValue16;
    unsigned char byFlags20[96];
    unsigned char byRes116[4];
    unsigned char byBytes120[224];
    unsigned char byBytes344[32];
    unsigned char byValue376;
    unsigned char byBytes377[2];
    unsigned char byValue379;
    DWORD dwValue380;
    unsigned char byFlags384[96];
    unsigned char byRes480[4];
    unsigned char byBytes484[224];
    unsigned char byBytes708[32];
    DUZ_AZU_CMD1130_GROUP struGroup[16];
    unsigned char byBytes2404[32];
} DUZ_AZU_CMD1130_CFG;

/* An item of SDK commands 5040 (set) / 5041 (get); dwSize 1468. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[228];
    DWORD dwValues232[67];
    unsigned char byBytes500[64];
    DWORD dwValues564[66];
    unsigned char byBytes828[640];
} DUZ_AZU_CMD5040_CFG;

/* SDK commands 1134/1135; dwSize 48 (a set does not look at it). */
typedef struct {
    DWORD dwSize;
    unsigned short wValues4[4];
    unsigned char byBytes12[4];
    unsigned short wValue16;
    unsigned short wValue18;
    unsigned char byValue20;
    unsigned char byRes21[27];
} DUZ_AZU_CMD1134_CFG;

/* SDK commands 6168/6169 and 6170/6171; dwSize 132. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[127];
} DUZ_AZU_CMD6168_CFG;

/* SDK commands 134/135; dwSize 108. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    char sIpV4At8[16];
    DWORD dwValue24;
    unsigned char byBytes28[32];
    unsigned char byBytes60[16];
    DWORD dwValue76;
    unsigned short wValue80;
    unsigned short wValue82;
    unsigned char byRes84[24];
} DUZ_AZU_CMD134_CFG;

/* Bytes 4-151 of SDK commands 1067/1068 and 3368/3369. */
typedef struct {
    unsigned char byBytes4[10];
    unsigned char byRes14[2];
    DWORD dwValue16;
    unsigned char byBytes20[10];
    unsigned char byRes30[2];
    DWORD dwValues32[3];
    unsigned char byBytes44[42];
    unsigned char byRes86[2];
    DWORD dwValues88[4];
    unsigned char byRes104[4];
    unsigned char byBytes108[28];
    DWORD dwValues136[2];
    unsigned char byBytes144[8];
} DUZ_AZU_CMD1067_BODY;

/* SDK commands 1067/1068; dwSize 152. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1067_BODY struBody;
} DUZ_AZU_CMD1067_CFG;

/* SDK commands 3368/3369; dwSize 492. byBytes152[0..1] travel with SDK commands 3203/3204 and
 * byBytes152[16] with 3354/3355 on devices that know only the 152-byte form. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1067_BODY struBody;
    unsigned char byBytes152[50];
    unsigned char byRes202[290];
} DUZ_AZU_CMD3368_CFG;

/* SDK commands 1070/1071; dwSize 8. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
} DUZ_AZU_CMD1070_CFG;

/* SDK commands 1072/1073; dwSize 20. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned short wValue6;
    DWORD dwValue8;
    DWORD dwValue12;
    unsigned char byValue16;
    unsigned char byValue17;
    unsigned char byRes18[2];
} DUZ_AZU_CMD1072_CFG;

/* SDK commands 1074/1075; dwSize 16. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[5];
    unsigned char byRes9[7];
} DUZ_AZU_CMD1074_CFG;

/* SDK commands 1076/1077; dwSize 64. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[6];
    unsigned char byRes10[2];
    unsigned short wValues12[8];
    unsigned char byBytes28[4];
    unsigned char byRes32[32];
} DUZ_AZU_CMD1076_CFG;

/* SDK commands 1078/1079; dwSize 64. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
    DWORD dwValue8;
    unsigned char byBytes12[4];
    unsigned short wValues16[8];
    unsigned char byRes32[32];
} DUZ_AZU_CMD1078_CFG;

/* SDK commands 1080/1081; dwSize 152. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[15];
    unsigned char byRes19[5];
    unsigned char byBytes24[76];
    unsigned char byRes100[52];
} DUZ_AZU_CMD1080_CFG;

/* Continuous shooting, SDK commands 1082/1083; dwSize 40. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned short wValues6[5];
    unsigned char byRes16[24];
} DUZ_AZU_CONTINUOUS_SHOOT_CFG;

/* SDK commands 1084/1085; dwSize 204. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byRes6;
    unsigned char byValue7;
    DWORD dwValue8;
    unsigned short wValues12[24];
    unsigned char byBytes60[6];
    unsigned short wValue66;
    DWORD dwValues68[9];
    unsigned short wValue104;
    unsigned short wValue106;
    DWORD dwValues108[6];
    unsigned char byBytes132[10];
    unsigned char byRes142[62];
} DUZ_AZU_CMD1084_CFG;

/* SDK commands 1086/1087; dwSize 76. byValue13 is sent but never read back. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[2];
    unsigned char byValue7;
    unsigned short wValue8;
    unsigned short wValue10;
    unsigned char byValue12;
    unsigned char byValue13;
    unsigned char byValue14;
    unsigned char byRes15[61];
} DUZ_AZU_CMD1086_CFG;

/* SDK commands 1090/1091; dwSize 1216. */
typedef struct {
    DWORD dwSize;
    unsigned short wValues4[128];
    unsigned short wValue260;
    unsigned short wValue262;
    unsigned char byBytes264[16];
    unsigned char byValue280;
    unsigned char byRes281;
    unsigned short wValue282;
    unsigned char byRes284[12];
    unsigned char byValue296;
    unsigned char byValue297;
    unsigned short wValue298;
    DWORD dwValue300;
    DWORD dwValue304;
    unsigned char byValue308;
    unsigned char byValue309;
    unsigned short wValue310;
    DWORD dwValue312;
    DWORD dwValue316;
    DWORD dwValues320[224];
} DUZ_AZU_CMD1090_CFG;

/* SDK commands 1092/1093; dwSize 172. Each rectangle part is 0..65.535 in steps of 0.001. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[6];
    unsigned short wValue10;
    unsigned char byValue12;
    unsigned char byRes13;
    unsigned short wValue14;
    DUZ_AZU_VCA_RECT struRect[5];
    unsigned char byRes96[76];
} DUZ_AZU_CMD1092_CFG;

/* SDK commands 1094/1095; dwSize 32. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[6];
    unsigned char byRes10[22];
} DUZ_AZU_CMD1094_CFG;

/* SDK command 1096 (get); dwSize 2504. */
typedef struct {
    DWORD dwSize;
    unsigned short wValue4;
    unsigned short wValue6;
    DUZ_AZU_IPADDR struAddress8[6];
    DUZ_AZU_IPADDR struAddress872[10];
    DWORD dwValue2312;
    unsigned char byBytes2316[4];
    DWORD dwValue2320;
    DWORD dwValue2324;
    unsigned char byBytes2328[48];
    unsigned char byValue2376;
    unsigned char byRes2377[127];
} DUZ_AZU_CMD1096_CFG;

typedef char ZentNetSDKCmd305Size[sizeof(DUZ_AZU_CMD305_CFG) == 1048 ? 1 : -1];
typedef char ZentNetSDKCmd306Size[sizeof(DUZ_AZU_CMD306_CFG) == 296 ? 1 : -1];
typedef char ZentNetSDKCmd308Size[sizeof(DUZ_AZU_CMD308_CFG) == 8 ? 1 : -1];
typedef char ZentNetSDKCmd3211Size[sizeof(DUZ_AZU_CMD3211_CFG) == 68 ? 1 : -1];
typedef char ZentNetSDKCmd3245Size[sizeof(DUZ_AZU_CMD3245_CFG) == 8 ? 1 : -1];
typedef char ZentNetSDKCmd1110Size[sizeof(DUZ_AZU_CMD1110_CFG) == 3980 ? 1 : -1];
typedef char ZentNetSDKCmd1130GroupSize[sizeof(DUZ_AZU_CMD1130_GROUP) == 104 ? 1 : -1];
typedef char ZentNetSDKCmd1130Size[sizeof(DUZ_AZU_CMD1130_CFG) == 2436 ? 1 : -1];
typedef char ZentNetSDKCmd5040Size[sizeof(DUZ_AZU_CMD5040_CFG) == 1468 ? 1 : -1];
typedef char ZentNetSDKCmd1134Size[sizeof(DUZ_AZU_CMD1134_CFG) == 48 ? 1 : -1];
typedef char ZentNetSDKCmd6168Size[sizeof(DUZ_AZU_CMD6168_CFG) == 132 ? 1 : -1];
typedef char ZentNetSDKCmd134Size[sizeof(DUZ_AZU_CMD134_CFG) == 108 ? 1 : -1];
typedef char ZentNetSDKCmd1067BodySize[sizeof(DUZ_AZU_CMD1067_BODY) == 148 ? 1 : -1];
typedef char ZentNetSDKCmd1067Size[sizeof(DUZ_AZU_CMD1067_CFG) == 152 ? 1 : -1];
typedef char ZentNetSDKCmd3368Size[sizeof(DUZ_AZU_CMD3368_CFG) == 492 ? 1 : -1];
typedef char ZentNetSDKCmd1070Size[sizeof(DUZ_AZU_CMD1070_CFG) == 8 ? 1 : -1];
typedef char ZentNetSDKCmd1072Size[sizeof(DUZ_AZU_CMD1072_CFG) == 20 ? 1 : -1];
typedef char ZentNetSDKCmd1074Size[sizeof(DUZ_AZU_CMD1074_CFG) == 16 ? 1 : -1];
typedef char ZentNetSDKCmd1076Size[sizeof(DUZ_AZU_CMD1076_CFG) == 64 ? 1 : -1];
typedef char ZentNetSDKCmd1078Size[sizeof(DUZ_AZU_CMD1078_CFG) == 64 ? 1 : -1];
typedef char ZentNetSDKCmd1080Size[sizeof(DUZ_AZU_CMD1080_CFG) == 152 ? 1 : -1];
typedef char ZentNetSDKContinuousShootSize[sizeof(DUZ_AZU_CONTINUOUS_SHOOT_CFG) == 40 ? 1 : -1];
typedef char ZentNetSDKCmd1084Size[sizeof(DUZ_AZU_CMD1084_CFG) == 204 ? 1 : -1];
typedef char ZentNetSDKCmd1086Size[sizeof(DUZ_AZU_CMD1086_CFG) == 76 ? 1 : -1];
typedef char ZentNetSDKCmd1090Size[sizeof(DUZ_AZU_CMD1090_CFG) == 1216 ? 1 : -1];
typedef char ZentNetSDKCmd1092Size[sizeof(DUZ_AZU_CMD1092_CFG) == 172 ? 1 : -1];
typedef char ZentNetSDKCmd1094Size[sizeof(DUZ_AZU_CMD1094_CFG) == 32 ? 1 : -1];
typedef char ZentNetSDKCmd1096Size[sizeof(DUZ_AZU_CMD1096_CFG) == 2504 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_IPC_H */
