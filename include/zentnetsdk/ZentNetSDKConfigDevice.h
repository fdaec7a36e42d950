/*
 * Fixed-layout device parameters. What their fields mean is the device's: they are named by
 * their offsets and carried as laid out. Mode bytes are 0 or 1 here; where bit 7 of one is a
 * flag of its own, it is kept.
 */
#ifndef ZENTNETSDK_CONFIG_DEVICE_H
#define ZENTNETSDK_CONFIG_DEVICE_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* SDK commands 100/101; dwSize 132. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[32];
    DWORD dwValue36;
    DWORD dwValue40;
    unsigned char byBytes44[48];
    DWORD dwValues92[6];
    unsigned char byBytes116[16];
} DUZ_AZU_CMD100_CFG;

/* A record of SDK commands 106/107 and 132/133. */
typedef struct {
    unsigned char byMode;
    unsigned char byBytes1[3];
    DWORD dwValue4;
    DWORD dwValue8;
} DUZ_AZU_CMD106_RECORD;

/* SDK commands 106/107 and 132/133; dwSize 28. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD106_RECORD struRecord[2];
} DUZ_AZU_CMD106_CFG;

/* A record of SDK commands 204/205. */
typedef struct {
    unsigned char byMode;
    unsigned char byBytes1[3];
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned short wValue12;
    unsigned char byBytes14[2];
} DUZ_AZU_CMD204_RECORD;

/* SDK commands 204/205; dwSize 36. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD204_RECORD struRecord[2];
} DUZ_AZU_CMD204_CFG;

/* A record of SDK commands 1040/1041. */
typedef struct {
    unsigned char byMode;
    unsigned char byBytes1[3];
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned short wValue12;
    unsigned char byBytes14[11];
    unsigned char byRes25;
    unsigned short wValue26;
} DUZ_AZU_CMD1040_RECORD;

/* SDK commands 1040/1041; dwSize 116. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1040_RECORD struRecord[4];
} DUZ_AZU_CMD1040_CFG;

/* SDK commands 108/109; dwSize 268. */
typedef struct {
    unsigned short wValue0;
    unsigned char byKind2;
    unsigned char byRes3;
} DUZ_AZU_CMD108_DAY;
typedef struct {
    unsigned char byBytes0[4];
    unsigned char byKind4;
    unsigned char byRes5;
    unsigned char byValue6;
    unsigned char byValue7;
} DUZ_AZU_CMD108_SEGMENT;
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_CMD108_DAY struDay[7];
    DUZ_AZU_CMD108_SEGMENT struSegment[7][4];
    DWORD dwValue260;
    DWORD dwValue264;
} DUZ_AZU_CMD108_CFG;

/* SDK commands 110/111; dwSize 400. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byBytes8[4];
    unsigned short wValue12;
    unsigned short wValue14;
    unsigned char byFlags16[128];
    unsigned char byBytes144[16];
    unsigned char byRes160[112];
    unsigned char byBytes272[16];
    unsigned char byRes288[112];
} DUZ_AZU_CMD110_CFG;

/* SDK commands 1042/1043; dwSize 784. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byBytes8[4];
    unsigned short wValue12;
    unsigned short wValue14;
    unsigned char byFlags16[256];
    unsigned char byFlags272[256];
    unsigned char byFlags528[256];
} DUZ_AZU_CMD1042_CFG;

/* An entry of SDK commands 130/131 and 238/239. */
typedef struct {
    unsigned short wValues0[4];
    unsigned char byBytes8[44];
} DUZ_AZU_CMD130_ENTRY;

/* SDK commands 130/131; dwSize 212. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD130_ENTRY struEntry[4];
} DUZ_AZU_CMD130_CFG;

/* SDK commands 238/239; dwSize 420. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD130_ENTRY struEntry[8];
} DUZ_AZU_CMD238_CFG;

/* SDK commands 140/141; dwSize 92. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValues12[4];
    unsigned char byBlocks28[4][16];
} DUZ_AZU_CMD140_CFG;

/* SDK commands 1032/1033; dwSize 356. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValues12[16];
    unsigned char byBlocks76[16][16];
    unsigned char byRes332[24];
} DUZ_AZU_CMD1032_CFG;

/* SDK commands 222/223; dwSize 692. */
typedef struct {
    DWORD dwSize;
    char sIpV4[16];
    unsigned char byBytes20[64];
    unsigned short wValue84;
    unsigned char byBytes86[4];
    unsigned short wValue90; /* a device's 0 reads as 123 */
    unsigned char byBytes92[600];
} DUZ_AZU_CMD222_CFG;

/* SDK commands 224/225; dwSize travels as it stands, unchecked. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[60];
    unsigned short wValue64;
    unsigned char byValue66;
    unsigned char byValue67;
    unsigned char byValue68;
    unsigned char byRes69;
    unsigned short wValue70; /* a device's 0 reads as 123 */
    unsigned char byRes72[6];
    unsigned char byValue78;
    unsigned char byValue79;
} DUZ_AZU_CMD224_CFG;

/* SDK commands 226/227; dwSize travels as it stands, unchecked. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[109];
    unsigned char byRes113[15];
} DUZ_AZU_CMD226_CFG;

/* SDK commands 228/229; dwSize travels as it stands, unchecked. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[444];
    unsigned char byRes448[16];
} DUZ_AZU_CMD228_CFG;

/* SDK commands 250/251; dwSize 344. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[340];
} DUZ_AZU_CMD250_CFG;

/* A record of SDK commands 230/231. */
typedef struct {
    char sIpV4[16];
    unsigned char byBytes16[128];
} DUZ_AZU_CMD230_RECORD;

/* SDK commands 230/231; dwSize 1156. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD230_RECORD struRecord[8];
} DUZ_AZU_CMD230_CFG;

/* SDK commands 244/245; dwSize 68. */
typedef struct {
    DWORD dwSize;
    char sIpV4[16];
    char sIpV4At20[16];
    unsigned char byBytes36[32];
} DUZ_AZU_CMD244_CFG;

/* SDK commands 274/275: the first two bytes travel as they stand, unchecked. */
typedef struct {
    unsigned char bySize[2];
    unsigned short wValue2;
    unsigned char byBytes4[192];
} DUZ_AZU_CMD274_CFG;

/* A record of SDK commands 1010/1011. */
typedef struct {
    unsigned char byBytes0[176];
    unsigned short wValue176;
    unsigned char byBytes178[10];
} DUZ_AZU_CMD1010_RECORD;

/* SDK commands 1010/1011: the first two bytes travel as they stand, unchecked. */
typedef struct {
    unsigned char bySize[2];
    unsigned char byRes2[2];
    DUZ_AZU_CMD1010_RECORD struRecord[10];
    unsigned char byRes1884[16];
} DUZ_AZU_CMD1010_CFG;

/* SDK commands 1058/1059: only byte 0 travels. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[7];
} DUZ_AZU_CMD1058_CFG;

/* SDK commands 1012/1013; dwSize 644. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[144];
    unsigned char byRes148[16];
    unsigned char byBytes164[48];
    unsigned char byRes212[16];
    unsigned char byBytes228[48];
    unsigned char byRes276[16];
    unsigned char byBytes292[80];
    unsigned char byRes372[16];
    unsigned char byBytes388[80];
    unsigned char byRes468[16];
    unsigned char byBytes484[80];
    unsigned char byRes564[16];
    unsigned char byBytes580[4];
    unsigned short wValue584;
    unsigned char byRes586[58];
} DUZ_AZU_CMD1012_CFG;

/* SDK commands 1020/1021; dwSize 148. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[32];
    unsigned char byBytes36[32];
    unsigned short wValues68[32];
    unsigned char byRes132[16];
} DUZ_AZU_CMD1020_CFG;

/* A record of SDK commands 1038/1039. */
typedef struct {
    unsigned char byValue0;
    unsigned char byBytes1[2];
    unsigned char byValue3;
    DUZ_AZU_IPADDR struAddress;
    unsigned char byBytes148[128];
    unsigned short wValue276;
    unsigned char byBytes278[66];
} DUZ_AZU_CMD1038_RECORD;

/* SDK commands 1038/1039; dwSize 5508. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1038_RECORD struRecord[16];
} DUZ_AZU_CMD1038_CFG;

/* A handling entry of SDK commands 126/127: a handling word and four output flags. */
typedef struct {
    DWORD dwHandling;
    unsigned char byFlags[4];
} DUZ_AZU_CMD126_ENTRY;

/* SDK commands 126/127; dwSize 132. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD126_ENTRY struEntry[16];
} DUZ_AZU_CMD126_CFG;

/* A handling entry of SDK commands 1034/1035: a handling word, 96 output flags, 4 bytes. */
typedef struct {
    DWORD dwHandling;
    unsigned char byFlags[96];
    unsigned char byBytesE[4];
} DUZ_AZU_CMD1034_ENTRY;

/* SDK commands 1034/1035; dwSize 3332. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1034_ENTRY struEntry[32];
} DUZ_AZU_CMD1034_CFG;

/* An attached device of SDK commands 1048/1049. */
typedef struct {
    DWORD dwValue0;
    unsigned char byBytes4[32];
    unsigned char byBytes36[16];
    char sIpV4[16];
    char sIpV6[128];
    unsigned short wPort;
    unsigned char byValue198;
    unsigned char byBytes199[33];
} DUZ_AZU_CMD1048_DEVICE;

/* SDK commands 1048/1049; dwSize 8612. The channel table is carried as the device holds it. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1048_DEVICE struDevice[32];
    unsigned char byFlags[32];
    unsigned char byChannels[1152];
} DUZ_AZU_CMD1048_CFG;

/* An attached device of SDK commands 1060/1061 and 1062/1063. wValue292 comes from the device
 * and is not sent to it. */
typedef struct {
    unsigned char byBytes0[4];
    unsigned char byBytes4[32];
    unsigned char byBytes36[16];
    unsigned char byBytes52[64];
    DUZ_AZU_IPADDR struAddress;
    unsigned short wPort;
    unsigned char byValue262;
    unsigned char byBytes263[29];
    unsigned short wValue292;
    unsigned char byRes294;
    unsigned char byValue295;
} DUZ_AZU_CMD1060_DEVICE;

/* A channel of SDK commands 1060/1061 and 1062/1063. */
typedef struct {
    unsigned char byBytes0[3];
    unsigned char byValue3;
    unsigned char byBytes4[32];
} DUZ_AZU_CMD1060_CHANNEL;

/* SDK commands 1060/1061; dwSize 10660. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1060_DEVICE struDevice[32];
    unsigned char byFlags[32];
    DUZ_AZU_CMD1060_CHANNEL struChannel[32];
} DUZ_AZU_CMD1060_CFG;

/* The bodies of a stream source of SDK commands 1062/1063, chosen by its kind byte. */
/* Kind 2: one address. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DUZ_AZU_IPADDR struAddress;
    unsigned short wValue148;
    unsigned short wValue150;
    unsigned char byBytes152[32];
    unsigned short wValue184;
    unsigned char byRes186[4];
    unsigned char byBytes190[48];
    unsigned char byBytes238[32];
    unsigned char byBytes270[16];
    unsigned char byValue286;
    unsigned char byRes287[205];
} DUZ_AZU_CMD1062_BODY2;

/* Kind 3: two addresses. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DUZ_AZU_IPADDR struAddress4;
    unsigned short wValue148;
    unsigned char byValue150;
    unsigned char byRes151;
    DUZ_AZU_IPADDR struAddress152;
    unsigned short wValue296;
    unsigned char byRes298[2];
    unsigned char byBytes300[32];
    unsigned short wValue332;
    unsigned short wValue334;
    unsigned char byBytes336[48];
    unsigned char byBytes384[32];
    unsigned char byBytes416[16];
    unsigned short wValue432;
    unsigned char byRes434[2];
    unsigned char byValue436;
    unsigned char byRes437;
    unsigned char byValue438;
    unsigned char byValue439;
    unsigned char byRes440[52];
} DUZ_AZU_CMD1062_BODY3;

/* Kind 4. */
typedef struct {
    unsigned char byValue0;
    unsigned char byBytes1[240];
    unsigned char byValue241;
    unsigned short wValue242;
    unsigned char byValue244;
    unsigned char byRes245[247];
} DUZ_AZU_CMD1062_BODY4;

/* Kind 5. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    unsigned char byBytes4[64];
    unsigned short wValue68;
    unsigned short wValue70;
    unsigned char byBytes72[32];
    unsigned short wValue104;
    unsigned char byRes106[2];
    unsigned char byBytes108[48];
    unsigned char byBytes156[32];
    unsigned char byBytes188[16];
    unsigned char byValue204;
    unsigned char byRes205[287];
} DUZ_AZU_CMD1062_BODY5;

/* Kind 6. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1;
    unsigned short wValue2;
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byValue9;
    unsigned char byValue10;
    unsigned char byRes11[481];
} DUZ_AZU_CMD1062_BODY6;

/* A stream source of SDK commands 1062/1063: byKind chooses the body (0 a channel entry, 1 the
 * device and channel block, 2-6 the bodies above); of another kind only byKind is carried. */
typedef struct {
    unsigned char byKind;
    unsigned char byRes1[3];
    union {
        DUZ_AZU_CMD1060_CHANNEL struChannel;
        DUZ_AZU_VCA_DEV_CHAN_INFO struDevChan;
        DUZ_AZU_CMD1062_BODY2 struBody2;
        DUZ_AZU_CMD1062_BODY3 struBody3;
        DUZ_AZU_CMD1062_BODY4 struBody4;
        DUZ_AZU_CMD1062_BODY5 struBody5;
        DUZ_AZU_CMD1062_BODY6 struBody6;
        unsigned char byBody[492];
    } uBody;
} DUZ_AZU_CMD1062_SOURCE;

/* SDK commands 1062/1063; dwSize 50792. Sixty-four attached devices and sixty-four stream
 * sources. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    DWORD dwValue16;
    unsigned char byFlags[64];
    DUZ_AZU_CMD1060_DEVICE struDevice[64];
    DUZ_AZU_CMD1062_SOURCE struSource[64];
    unsigned char byRes50772[20];
} DUZ_AZU_CMD1062_CFG;

typedef char ZentNetSDKCmd126Size[sizeof(DUZ_AZU_CMD126_CFG) == 132 ? 1 : -1];
typedef char ZentNetSDKCmd1034Size[sizeof(DUZ_AZU_CMD1034_CFG) == 3332 ? 1 : -1];
typedef char ZentNetSDKCmd100Size[sizeof(DUZ_AZU_CMD100_CFG) == 132 ? 1 : -1];
typedef char ZentNetSDKCmd106Size[sizeof(DUZ_AZU_CMD106_CFG) == 28 ? 1 : -1];
typedef char ZentNetSDKCmd204Size[sizeof(DUZ_AZU_CMD204_CFG) == 36 ? 1 : -1];
typedef char ZentNetSDKCmd1040Size[sizeof(DUZ_AZU_CMD1040_CFG) == 116 ? 1 : -1];
typedef char ZentNetSDKCmd108Size[sizeof(DUZ_AZU_CMD108_CFG) == 268 ? 1 : -1];
typedef char ZentNetSDKCmd110Size[sizeof(DUZ_AZU_CMD110_CFG) == 400 ? 1 : -1];
typedef char ZentNetSDKCmd1042Size[sizeof(DUZ_AZU_CMD1042_CFG) == 784 ? 1 : -1];
typedef char ZentNetSDKCmd130Size[sizeof(DUZ_AZU_CMD130_CFG) == 212 ? 1 : -1];
typedef char ZentNetSDKCmd238Size[sizeof(DUZ_AZU_CMD238_CFG) == 420 ? 1 : -1];
typedef char ZentNetSDKCmd140Size[sizeof(DUZ_AZU_CMD140_CFG) == 92 ? 1 : -1];
typedef char ZentNetSDKCmd1032Size[sizeof(DUZ_AZU_CMD1032_CFG) == 356 ? 1 : -1];
typedef char ZentNetSDKCmd222Size[sizeof(DUZ_AZU_CMD222_CFG) == 692 ? 1 : -1];
typedef char ZentNetSDKCmd224Size[sizeof(DUZ_AZU_CMD224_CFG) == 80 ? 1 : -1];
typedef char ZentNetSDKCmd226Size[sizeof(DUZ_AZU_CMD226_CFG) == 128 ? 1 : -1];
typedef char ZentNetSDKCmd228Size[sizeof(DUZ_AZU_CMD228_CFG) == 464 ? 1 : -1];
typedef char ZentNetSDKCmd250Size[sizeof(DUZ_AZU_CMD250_CFG) == 344 ? 1 : -1];
typedef char ZentNetSDKCmd230Size[sizeof(DUZ_AZU_CMD230_CFG) == 1156 ? 1 : -1];
typedef char ZentNetSDKCmd244Size[sizeof(DUZ_AZU_CMD244_CFG) == 68 ? 1 : -1];
typedef char ZentNetSDKCmd274Size[sizeof(DUZ_AZU_CMD274_CFG) == 196 ? 1 : -1];
typedef char ZentNetSDKCmd1010Size[sizeof(DUZ_AZU_CMD1010_CFG) == 1900 ? 1 : -1];
typedef char ZentNetSDKCmd1058Size[sizeof(DUZ_AZU_CMD1058_CFG) == 8 ? 1 : -1];
typedef char ZentNetSDKCmd1012Size[sizeof(DUZ_AZU_CMD1012_CFG) == 644 ? 1 : -1];
typedef char ZentNetSDKCmd1020Size[sizeof(DUZ_AZU_CMD1020_CFG) == 148 ? 1 : -1];
typedef char ZentNetSDKCmd1038RecordSize[sizeof(DUZ_AZU_CMD1038_RECORD) == 344 ? 1 : -1];
typedef char ZentNetSDKCmd1038Size[sizeof(DUZ_AZU_CMD1038_CFG) == 5508 ? 1 : -1];

typedef char ZentNetSDKCmd1048DeviceSize[sizeof(DUZ_AZU_CMD1048_DEVICE) == 232 ? 1 : -1];
typedef char ZentNetSDKCmd1048Size[sizeof(DUZ_AZU_CMD1048_CFG) == 8612 ? 1 : -1];
typedef char ZentNetSDKCmd1060DeviceSize[sizeof(DUZ_AZU_CMD1060_DEVICE) == 296 ? 1 : -1];
typedef char ZentNetSDKCmd1060ChannelSize[sizeof(DUZ_AZU_CMD1060_CHANNEL) == 36 ? 1 : -1];
typedef char ZentNetSDKCmd1060Size[sizeof(DUZ_AZU_CMD1060_CFG) == 10660 ? 1 : -1];
typedef char ZentNetSDKCmd1062SourceSize[sizeof(DUZ_AZU_CMD1062_SOURCE) == 496 ? 1 : -1];
typedef char ZentNetSDKCmd1062Size[sizeof(DUZ_AZU_CMD1062_CFG) == 50792 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_DEVICE_H */
