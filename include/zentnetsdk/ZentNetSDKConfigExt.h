/*
 * The extended configurations of SDK commands 1145-1147, 1170-1176, 8000-8015, 21325/21326 and
 * 51006-51072, read and written through DUZ_AZU_GetDVRConfig / DUZ_AZU_SetDVRConfig (1147 through
 * DUZ_AZU_GetDeviceConfig). What their fields mean is the device's; they are named by their
 * offsets. byFlagsN arrays hold one flag (0 or 1) a byte. Byte arrays named "as is" hold the
 * device's bytes unchanged, numbers among them in the device's byte order. Addresses are a dotted
 * IPv4 text and an IPv6 text (DUZ_AZU_IPADDR).
 */
#ifndef ZENTNETSDK_CONFIG_EXT_H
#define ZENTNETSDK_CONFIG_EXT_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* SDK commands 1145/1146; dwSize 456. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4]; /* as is */
    DUZ_AZU_IPADDR struAddress8;
    unsigned short wValue152;
    unsigned char byBytes154[58];
    DUZ_AZU_IPADDR struAddress212;
    unsigned short wValue356;
    unsigned char byBytes358[98];
} DUZ_AZU_CFG1145;

/* SDK command 1147 (through DUZ_AZU_GetDeviceConfig, one item, a 4-byte condition); dwSize 68. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[64];
} DUZ_AZU_CFG1147;

/* SDK commands 1170/1171; dwSize 360. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_IPADDR struAddress4;
    unsigned short wValue148;
    unsigned char byRes150[2];
    unsigned char byBytes152[48];
    DUZ_AZU_IPADDR struAddress200;
    unsigned short wValue344;
    unsigned short wValue346;
    unsigned char byRes348[12];
} DUZ_AZU_CFG1170;

/* SDK command 1172 (get only); 608 bytes, without a size word. */
typedef struct {
    unsigned char byBytes0[8]; /* as is */
    DWORD dwValue8;
    DWORD dwValue12;
    DUZ_AZU_IPADDR struAddress16;
    DUZ_AZU_IPADDR struAddress160;
    DUZ_AZU_IPADDR struAddress304;
    DUZ_AZU_IPADDR struAddress448;
    unsigned char byBytes592[16];
} DUZ_AZU_CFG1172;

/* A group of SDK commands 1173/1174. */
typedef struct {
    unsigned char byBytes0[32];
    unsigned char byFlags32[32];
    unsigned char byFlags64[32];
    unsigned char byRes96[128];
} DUZ_AZU_CFG1173_GROUP;

/* SDK commands 1173/1174; dwSize 1836. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[8]; /* as is */
    DUZ_AZU_CFG1173_GROUP struGroup[8];
    unsigned char byBytes1804[32];
} DUZ_AZU_CFG1173;

/* SDK command 1175 (get only); dwSize 12. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
    unsigned char byBytes8[4]; /* as is */
} DUZ_AZU_CFG1175;

/* SDK command 1176 (set only); dwSize 48. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[44];
} DUZ_AZU_CFG1176;

/* SDK commands 8000/8001; dwSize 104. byBytes9 is sent, never read back. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byBytes9[3];
    unsigned char byBytes12[58];
    unsigned char byRes70[24];
    unsigned char byBytes94[2]; /* as is */
    DWORD dwValue96;
    DWORD dwValue100;
} DUZ_AZU_CFG8000;

/* SDK commands 8002/8003; dwSize 748. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
    unsigned char byFlags8[64];
    unsigned char byBytes72[676];
} DUZ_AZU_CFG8002;

/* SDK commands 8004/8005; dwSize 228. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
    DWORD dwValue8;
    unsigned char byBytes12[6];
    unsigned short wValue18;
    unsigned char byFlags20[64];
    DWORD dwValue84;
    DWORD dwValue88;
    unsigned char byFlags92[96];
    unsigned char byRes188[4];
    unsigned char byBytes192[36];
} DUZ_AZU_CFG8004;

/* SDK commands 8006/8007; dwSize 116. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[16];
    unsigned char byFlags20[64];
    unsigned char byBytes84[32];
} DUZ_AZU_CFG8006;

/* SDK commands 8008/8009; dwSize 152. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    unsigned char byBytes16[8];
    DWORD dwValue24;
    unsigned char byFlags28[96];
    unsigned char byRes124[4];
    unsigned char byBytes128[24];
} DUZ_AZU_CFG8008;

/* SDK commands 8010/8011; dwSize 212. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_IPADDR struAddress4;
    unsigned char byRes148[64];
} DUZ_AZU_CFG8010;

/* SDK commands 8012/8013; dwSize 20. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[16];
} DUZ_AZU_CFG8012;

/* SDK commands 8014/8015; dwSize 340. dwValue16 is sent, never read back. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[8];
    DWORD dwValue12;
    DWORD dwValue16;
    unsigned char byBytes20[2]; /* as is */
    unsigned char byRes22[6];
    DUZ_AZU_IPADDR struAddress28;
    unsigned char byBytes172[4]; /* as is */
    DUZ_AZU_IPADDR struAddress176;
    unsigned short wValue320;
    unsigned char byBytes322[16];
    unsigned char byRes338[2];
} DUZ_AZU_CFG8014;

/* SDK commands 21325/21326; dwSize 68. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[63];
} DUZ_AZU_CFG21325;

/* SDK command 51006 (get only); dwSize 60. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4[7];
    unsigned char byRes32[28];
} DUZ_AZU_CFG51006;

/* SDK commands 51007/51008; dwSize 40. */
typedef struct {
    DWORD dwSize;
    unsigned char byRes4;
    unsigned char byBytes5[31];
    unsigned char byRes36[4];
} DUZ_AZU_CFG51007;

/* SDK commands 51009/51010; dwSize 44. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[3];
    DWORD dwValue8;
    unsigned char byRes12[32];
} DUZ_AZU_CFG51009;

/* A pair of words of SDK commands 51011/51012, 16 bytes apart. */
typedef struct {
    DWORD dwValue0;
    DWORD dwValue4;
    unsigned char byRes8[8];
} DUZ_AZU_CFG51011_ENTRY;

/* SDK commands 51011/51012; dwSize 100. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CFG51011_ENTRY struEntry[4];
    unsigned char byRes68[32];
} DUZ_AZU_CFG51011;

/* SDK commands 51013/51014; dwSize 68. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byRes12[8];
    DWORD dwValue20;
    DWORD dwValue24;
    unsigned char byRes28[40];
} DUZ_AZU_CFG51013;

/* SDK commands 51015/51016; dwSize 36. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[26];
    unsigned char byValue31;
    DWORD dwValue32;
} DUZ_AZU_CFG51015;

/* SDK commands 51021/51022; dwSize 100. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[2]; /* as is */
    unsigned char byRes6[2];
    DWORD dwValue8;
    DWORD dwValue12;
    unsigned char byValue16;
    unsigned char byRes17[3];
    DWORD dwValue20;
    unsigned char byValue24;
    unsigned char byRes25[3];
    DWORD dwValue28;
    unsigned char byValue32;
    unsigned char byRes33[67];
} DUZ_AZU_CFG51021;

/* An entry of SDK commands 51023/51024. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byRes9[11];
} DUZ_AZU_CFG51023_ENTRY;

/* SDK commands 51023/51024; dwSize 116. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CFG51023_ENTRY struEntry[4];
    unsigned char byRes84[32];
} DUZ_AZU_CFG51023;

/* SDK commands 51027/51028, 51065/51066; dwSize 20. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[3];
    unsigned char byRes7[13];
} DUZ_AZU_CFG51027;

/* SDK commands 51030/51031; dwSize 116. dwValue80 is read, never sent. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byFlags8[64];
    DWORD dwValue72;
    DWORD dwValue76;
    DWORD dwValue80;
    unsigned char byRes84[32];
} DUZ_AZU_CFG51030;

/* SDK commands 51032/51033; dwSize 164. */
typedef struct {
    DWORD dwSize;
    unsigned char byFlags4[64];
    unsigned char byFlags68[64];
    unsigned char byRes132[32];
} DUZ_AZU_CFG51032;

/* SDK commands 51034/51035; dwSize 68. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[32];
    unsigned char byRes36[32];
} DUZ_AZU_CFG51034;

/* SDK commands 51036/51037; dwSize 24. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[8];
    unsigned short wValue12;
    unsigned short wValue14;
    unsigned short wValue16;
    unsigned short wValue18;
    unsigned char byRes20[4];
} DUZ_AZU_CFG51036;

/* SDK commands 51038/51039; dwSize 16. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[2]; /* as is */
    unsigned char byRes6[10];
} DUZ_AZU_CFG51038;

/* Three words of SDK commands 51040/51041, 8 bytes apart. */
typedef struct {
    unsigned short wValue0;
    unsigned short wValue2;
    unsigned short wValue4;
    unsigned char byRes6[2];
} DUZ_AZU_CFG51040_ENTRY;

/* SDK commands 51040/51041; dwSize 84. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4[6];
    DUZ_AZU_CFG51040_ENTRY struEntry[5];
    unsigned char byRes68[16];
} DUZ_AZU_CFG51040;

/* SDK commands 51042/51043; dwSize 256. wValue222 is read, never sent. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[2]; /* as is */
    unsigned char byRes6[6];
    DUZ_AZU_IPADDR struAddress12;
    unsigned char byBytes156[64];
    unsigned short wValue220;
    unsigned short wValue222;
    unsigned char byRes224[32];
} DUZ_AZU_CFG51042;

/* An entry of SDK commands 51044/51045. byValue32 is read, never sent. */
typedef struct {
    unsigned char byBytes0[32];
    unsigned char byValue32;
    unsigned char byValue33;
    unsigned short wValue34;
    unsigned char byRes36[4];
} DUZ_AZU_CFG51044_ENTRY;

/* SDK commands 51044/51045; dwSize 724. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[2]; /* as is */
    unsigned char byRes6[2];
    DUZ_AZU_CFG51044_ENTRY struEntry[17];
    DWORD dwValue688;
    unsigned char byRes692[32];
} DUZ_AZU_CFG51044;

/* SDK command 51046 (get only); dwSize 712. wValue480, 482, 520 and 522 hold the device's
   numbers divided by 100 (the remainder dropped). */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[284];
    DWORD dwValue288;
    DWORD dwValue292;
    unsigned char byBytes296[8];
    unsigned char byBytes304[16];
    unsigned char byBytes320[16];
    unsigned short wValue336[16];
    unsigned short wValue368[16];
    unsigned short wValue400[16];
    unsigned char byBytes432[16];
    unsigned char byBytes448[16];
    unsigned char byBytes464[16];
    unsigned short wValue480;
    unsigned short wValue482;
    unsigned char byBytes484[16];
    DWORD dwValue500[5];
    unsigned short wValue520;
    unsigned short wValue522;
    unsigned char byBytes524[48];
    unsigned char byValue572;
    unsigned char byValue573;
    unsigned char byBytes574[2]; /* as is */
    DWORD dwValue576;
    DWORD dwValue580;
    unsigned char byBytes584[2]; /* as is */
    unsigned char byRes586[2];
    DWORD dwValue588[13];
    unsigned char byRes640[72];
} DUZ_AZU_CFG51046;

/* SDK commands 51047/51048; dwSize 20. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
    DWORD dwValue8;
    unsigned char byValue12;
    unsigned char byValue13;
    unsigned char byRes14[6];
} DUZ_AZU_CFG51047;

/* SDK commands 51049/51050; dwSize 540. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byBytes12[401];
    unsigned char byRes413[127];
} DUZ_AZU_CFG51049;

/* SDK commands 51051/51052; dwSize 392. wValue294 is read, never sent. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_IPADDR struAddress4;
    DUZ_AZU_IPADDR struAddress148;
    unsigned short wValue292;
    unsigned short wValue294;
    unsigned char byValue296;
    unsigned char byRes297[95];
} DUZ_AZU_CFG51051;

/* SDK commands 51053/51054 (by channel); dwSize 44. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[11];
    unsigned char byRes15[29];
} DUZ_AZU_CFG51053;

/* SDK command 51055 (get only, by channel); dwSize 180. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[144];
    unsigned char byRes148[32];
} DUZ_AZU_CFG51055;

/* An entry of SDK command 51056. */
typedef struct {
    unsigned short wValue0;
    unsigned char byValue2;
    unsigned char byRes3;
} DUZ_AZU_CFG51056_ENTRY;

/* SDK command 51056; dwSize 96. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[40];
    DUZ_AZU_CFG51056_ENTRY struEntry[4];
    unsigned char byBytes60[4]; /* as is */
    unsigned char byRes64[32];
} DUZ_AZU_CFG51056;

/* An entry of SDK commands 51057/51058: a set sends byBytes0 only; byBytes2 is read, never
   sent. */
typedef struct {
    unsigned char byBytes0[2];
    unsigned char byBytes2[62];
} DUZ_AZU_CFG51057_ENTRY;

/* SDK commands 51057/51058; dwSize 7176. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[132]; /* as is */
    DUZ_AZU_CFG51057_ENTRY struEntry[100];
    unsigned char byBytes6536[60]; /* as is */
    unsigned char byRes6596[580];
} DUZ_AZU_CFG51057;

/* SDK commands 51059/51060; dwSize 148. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[33];
    unsigned char byRes37;
    unsigned short wValue38;
    unsigned char byBytes40[33];
    unsigned char byRes73;
    unsigned short wValue74;
    unsigned char byRes76[72];
} DUZ_AZU_CFG51059;

/* A byte of SDK command 51063, 4 bytes apart. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
} DUZ_AZU_CFG51063_ENTRY;

/* SDK command 51063 (get only); dwSize 324. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4]; /* as is */
    unsigned short wValue8;
    unsigned short wValue10;
    DWORD dwValue12[4];
    unsigned char byRes28[8];
    unsigned char byBytes36[61];
    unsigned char byRes97[3];
    DUZ_AZU_CFG51063_ENTRY struEntry[32];
    unsigned char byRes228[96];
} DUZ_AZU_CFG51063;

/* SDK command 51067 (get only); dwSize 52. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[32];
    unsigned char byRes36[16];
} DUZ_AZU_CFG51067;

/* SDK commands 51068/51069, and 51070 (set only); dwSize 16. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[11];
} DUZ_AZU_CFG51068;

/* An entry of SDK commands 51071/51072. */
typedef struct {
    DWORD dwValue0;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byValue12;
    unsigned char byValue13;
    unsigned char byValue14;
    unsigned char byRes15[29];
} DUZ_AZU_CFG51071_ENTRY;

/* SDK commands 51071/51072; dwSize 2176. byBytes2160 is sent, never read back. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CFG51071_ENTRY struEntry[49];
    unsigned char byBytes2160[3];
    unsigned char byRes2163[13];
} DUZ_AZU_CFG51071;

typedef char ZentNetSDKCfg1145Size[sizeof(DUZ_AZU_CFG1145) == 456 ? 1 : -1];
typedef char ZentNetSDKCfg1147Size[sizeof(DUZ_AZU_CFG1147) == 68 ? 1 : -1];
typedef char ZentNetSDKCfg1170Size[sizeof(DUZ_AZU_CFG1170) == 360 ? 1 : -1];
typedef char ZentNetSDKCfg1172Size[sizeof(DUZ_AZU_CFG1172) == 608 ? 1 : -1];
typedef char ZentNetSDKCfg1173GroupSize[sizeof(DUZ_AZU_CFG1173_GROUP) == 224 ? 1 : -1];
typedef char ZentNetSDKCfg1173Size[sizeof(DUZ_AZU_CFG1173) == 1836 ? 1 : -1];
typedef char ZentNetSDKCfg1175Size[sizeof(DUZ_AZU_CFG1175) == 12 ? 1 : -1];
typedef char ZentNetSDKCfg1176Size[sizeof(DUZ_AZU_CFG1176) == 48 ? 1 : -1];
typedef char ZentNetSDKCfg8000Size[sizeof(DUZ_AZU_CFG8000) == 104 ? 1 : -1];
typedef char ZentNetSDKCfg8002Size[sizeof(DUZ_AZU_CFG8002) == 748 ? 1 : -1];
typedef char ZentNetSDKCfg8004Size[sizeof(DUZ_AZU_CFG8004) == 228 ? 1 : -1];
typedef char ZentNetSDKCfg8006Size[sizeof(DUZ_AZU_CFG8006) == 116 ? 1 : -1];
typedef char ZentNetSDKCfg8008Size[sizeof(DUZ_AZU_CFG8008) == 152 ? 1 : -1];
typedef char ZentNetSDKCfg8010Size[sizeof(DUZ_AZU_CFG8010) == 212 ? 1 : -1];
typedef char ZentNetSDKCfg8012Size[sizeof(DUZ_AZU_CFG8012) == 20 ? 1 : -1];
typedef char ZentNetSDKCfg8014Size[sizeof(DUZ_AZU_CFG8014) == 340 ? 1 : -1];
typedef char ZentNetSDKCfg21325Size[sizeof(DUZ_AZU_CFG21325) == 68 ? 1 : -1];
typedef char ZentNetSDKCfg51006Size[sizeof(DUZ_AZU_CFG51006) == 60 ? 1 : -1];
typedef char ZentNetSDKCfg51007Size[sizeof(DUZ_AZU_CFG51007) == 40 ? 1 : -1];
typedef char ZentNetSDKCfg51009Size[sizeof(DUZ_AZU_CFG51009) == 44 ? 1 : -1];
typedef char ZentNetSDKCfg51011Size[sizeof(DUZ_AZU_CFG51011) == 100 ? 1 : -1];
typedef char ZentNetSDKCfg51013Size[sizeof(DUZ_AZU_CFG51013) == 68 ? 1 : -1];
typedef char ZentNetSDKCfg51015Size[sizeof(DUZ_AZU_CFG51015) == 36 ? 1 : -1];
typedef char ZentNetSDKCfg51021Size[sizeof(DUZ_AZU_CFG51021) == 100 ? 1 : -1];
typedef char ZentNetSDKCfg51023Size[sizeof(DUZ_AZU_CFG51023) == 116 ? 1 : -1];
typedef char ZentNetSDKCfg51027Size[sizeof(DUZ_AZU_CFG51027) == 20 ? 1 : -1];
typedef char ZentNetSDKCfg51030Size[sizeof(DUZ_AZU_CFG51030) == 116 ? 1 : -1];
typedef char ZentNetSDKCfg51032Size[sizeof(DUZ_AZU_CFG51032) == 164 ? 1 : -1];
typedef char ZentNetSDKCfg51034Size[sizeof(DUZ_AZU_CFG51034) == 68 ? 1 : -1];
typedef char ZentNetSDKCfg51036Size[sizeof(DUZ_AZU_CFG51036) == 24 ? 1 : -1];
typedef char ZentNetSDKCfg51038Size[sizeof(DUZ_AZU_CFG51038) == 16 ? 1 : -1];
typedef char ZentNetSDKCfg51040Size[sizeof(DUZ_AZU_CFG51040) == 84 ? 1 : -1];
typedef char ZentNetSDKCfg51042Size[sizeof(DUZ_AZU_CFG51042) == 256 ? 1 : -1];
typedef char ZentNetSDKCfg51044Size[sizeof(DUZ_AZU_CFG51044) == 724 ? 1 : -1];
typedef char ZentNetSDKCfg51046Size[sizeof(DUZ_AZU_CFG51046) == 712 ? 1 : -1];
typedef char ZentNetSDKCfg51047Size[sizeof(DUZ_AZU_CFG51047) == 20 ? 1 : -1];
typedef char ZentNetSDKCfg51049Size[sizeof(DUZ_AZU_CFG51049) == 540 ? 1 : -1];
typedef char ZentNetSDKCfg51051Size[sizeof(DUZ_AZU_CFG51051) == 392 ? 1 : -1];
typedef char ZentNetSDKCfg51053Size[sizeof(DUZ_AZU_CFG51053) == 44 ? 1 : -1];
typedef char ZentNetSDKCfg51055Size[sizeof(DUZ_AZU_CFG51055) == 180 ? 1 : -1];
typedef char ZentNetSDKCfg51056Size[sizeof(DUZ_AZU_CFG51056) == 96 ? 1 : -1];
typedef char ZentNetSDKCfg51057Size[sizeof(DUZ_AZU_CFG51057) == 7176 ? 1 : -1];
typedef char ZentNetSDKCfg51059Size[sizeof(DUZ_AZU_CFG51059) == 148 ? 1 : -1];
typedef char ZentNetSDKCfg51063Size[sizeof(DUZ_AZU_CFG51063) == 324 ? 1 : -1];
typedef char ZentNetSDKCfg51067Size[sizeof(DUZ_AZU_CFG51067) == 52 ? 1 : -1];
typedef char ZentNetSDKCfg51068Size[sizeof(DUZ_AZU_CFG51068) == 16 ? 1 : -1];
typedef char ZentNetSDKCfg51071EntrySize[sizeof(DUZ_AZU_CFG51071_ENTRY) == 44 ? 1 : -1];
typedef char ZentNetSDKCfg51071Size[sizeof(DUZ_AZU_CFG51071) == 2176 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_EXT_H */
