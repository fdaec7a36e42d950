/* The frame formats of cash-machine and point-of-sale terminals, and the list of terminal
 * protocols a recorder knows. Valid C99 and C++. What the words, texts and blocks mean is the
 * device's business: they are named by letter or by their own offset and carried as laid out. */
#ifndef ZENTNETSDK_CONFIG_ATM_H
#define ZENTNETSDK_CONFIG_ATM_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The older client frame format; dwSize 192. sTerminalIp is a dotted IPv4 text; dwWordD and
 * dwTextLength68 hold the lengths of sTextT1 and of the first text of byTexts72. */
typedef struct {
    DWORD dwSize;
    char sTerminalIp[16];
    DWORD dwWordA;
    DWORD dwFrameCode;
    DWORD dwWordC;
    DWORD dwWordD;
    unsigned char sTextT1[12];
    DWORD dwWordE;
    DWORD dwWordF;
    DWORD dwWordG;
    DWORD dwWordH;
    DWORD dwWordI;
    DWORD dwTextLength68;
    unsigned char byTexts72[5][12];
    unsigned char byBytes132[60];
} DUZ_AZU_FRAMEFORMAT;

/* The V30 client frame format; dwSize 348. The words and texts are those of
 * DUZ_AZU_FRAMEFORMAT; the terminal address is a pair of texts. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_IPADDR struTerminal;
    DWORD dwWordA;
    DWORD dwFrameCode;
    DWORD dwWordC;
    DWORD dwWordD;
    unsigned char sTextT1[12];
    DWORD dwWordE;
    DWORD dwWordF;
    DWORD dwWordG;
    DWORD dwWordH;
    DWORD dwWordI;
    DWORD dwTextLength196;
    unsigned char byTexts200[5][12];
    unsigned char byBytes260[60];
    unsigned short wValueP;
    unsigned short wValueQ;
    unsigned char byRes324[24];
} DUZ_AZU_FRAMEFORMAT_V30;

/* The parts of the ATM frame format's field blocks. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DWORD dwValue4;
    unsigned char byBytes8[12];
    unsigned char byValue20;
    unsigned char byValue21;
    unsigned char byValue22;
    unsigned char byRes23[9];
} DUZ_AZU_ATM_FIELD_HEAD;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    unsigned char byValue16;
    unsigned char byRes17[3];
    unsigned char byBytes20[12];
    DWORD dwValue32;
    DWORD dwValue36;
} DUZ_AZU_ATM_FIELD_POSITION;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DWORD dwValue4;
    DWORD dwValue8;
} DUZ_AZU_ATM_FIELD_VALUE;

/* Field layout A (120 bytes). */
typedef struct {
    DUZ_AZU_ATM_FIELD_HEAD struHead;
    DUZ_AZU_ATM_FIELD_POSITION struPosition;
    unsigned char byRes72[8];
    DUZ_AZU_ATM_FIELD_VALUE struValue;
    unsigned char byRes92[8];
    unsigned char byBytes100[12];
    unsigned char byRes112[8];
} DUZ_AZU_ATM_FIELD_A;

/* Field layout B (84 bytes). dwValue76 travels as it stands. */
typedef struct {
    DUZ_AZU_ATM_FIELD_HEAD struHead;
    DUZ_AZU_ATM_FIELD_VALUE struValue;
    unsigned char byRes44[8];
    unsigned char byBytes52[12];
    unsigned char byBytes64[12];
    DWORD dwValue76;
    unsigned char byRes80[4];
} DUZ_AZU_ATM_FIELD_B;

/* Field layout C (120 bytes). dwValue56 and dwValue60 travel as they stand; dwValue64 is read
 * from the device and never sent. */
typedef struct {
    DUZ_AZU_ATM_FIELD_HEAD struHead;
    unsigned char byBytes32[4];
    unsigned char byRes36[20];
    DWORD dwValue56;
    DWORD dwValue60;
    DWORD dwValue64;
    unsigned char byRes68[24];
    DUZ_AZU_ATM_FIELD_VALUE struValue;
    unsigned char byRes104[16];
} DUZ_AZU_ATM_FIELD_C;

/* Field layout D (120 bytes). dwValue60 and dwValue64 travel as they stand. */
typedef struct {
    DUZ_AZU_ATM_FIELD_HEAD struHead;
    unsigned char byValue32;
    unsigned char byRes33[23];
    unsigned char byValue56;
    unsigned char byRes57[3];
    DWORD dwValue60;
    DWORD dwValue64;
    unsigned char byValue68;
    unsigned char byRes69[3];
    unsigned char byValue72;
    unsigned char byRes73[19];
    DUZ_AZU_ATM_FIELD_VALUE struValue;
    unsigned char byRes104[16];
} DUZ_AZU_ATM_FIELD_D;

typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byRes2[2];
    unsigned char byBytes4[12];
    unsigned char byBytes16[12];
    unsigned char byRes28[12];
} DUZ_AZU_ATM_BLOCK1;

typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byValue2;
    unsigned char byRes3;
    unsigned char byBytes4[16];
    unsigned char byRes20[12];
} DUZ_AZU_ATM_BLOCK2;

/* The ATM frame format V30; dwSize 2084. byCode: the device spells 1 and 2 the other way round.
 * byFlags: 64 flags, 0 or 1 on a get. byBytes1700 travels as it stands. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byCode;
    unsigned char byRes6[2];
    unsigned char byName[32];
    DUZ_AZU_IPADDR struTerminal;
    unsigned short wTerminalPort;
    unsigned char byRes186[2];
    DWORD dwWordW;
    DUZ_AZU_ATM_BLOCK1 struBlock1;
    DUZ_AZU_ATM_BLOCK2 struBlock2;
    DUZ_AZU_ATM_FIELD_A struField0;
    DUZ_AZU_ATM_FIELD_B struFields1[12];
    DUZ_AZU_ATM_FIELD_A struField13;
    DUZ_AZU_ATM_FIELD_A struField14;
    unsigned char byFlags[64];
    DWORD dwValue1696;
    unsigned char byBytes1700[4];
    unsigned char byRes1704[8];
    DUZ_AZU_ATM_FIELD_C struField15;
    DUZ_AZU_ATM_FIELD_D struField16;
    unsigned char byRes1952[132];
} DUZ_AZU_ATM_FRAMEFORMAT_V30;

/* One terminal protocol: its code and its name (32 bytes as they stand). */
typedef struct {
    DWORD dwCode;
    unsigned char byName[32];
} DUZ_AZU_ATM_PROTOCOL;

typedef struct {
    DWORD dwCount;
    DUZ_AZU_ATM_PROTOCOL struProtocol[256];
} DUZ_AZU_ATM_PROTOCOL_TABLE;

/* The terminal protocols a device knows, in four tables and one further entry; dwSize 36920.
 * Every entry travels, whatever the counts say. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_ATM_PROTOCOL_TABLE struTable[4];
    DUZ_AZU_ATM_PROTOCOL struFurther;
} DUZ_AZU_ATM_PROTOCOL_LIST;

typedef char ZentNetSDKFrameFormatSize[sizeof(DUZ_AZU_FRAMEFORMAT) == 192 ? 1 : -1];
typedef char ZentNetSDKFrameFormatV30Size[sizeof(DUZ_AZU_FRAMEFORMAT_V30) == 348 ? 1 : -1];
typedef char ZentNetSDKAtmFieldASize[sizeof(DUZ_AZU_ATM_FIELD_A) == 120 ? 1 : -1];
typedef char ZentNetSDKAtmFieldBSize[sizeof(DUZ_AZU_ATM_FIELD_B) == 84 ? 1 : -1];
typedef char ZentNetSDKAtmFieldCSize[sizeof(DUZ_AZU_ATM_FIELD_C) == 120 ? 1 : -1];
typedef char ZentNetSDKAtmFieldDSize[sizeof(DUZ_AZU_ATM_FIELD_D) == 120 ? 1 : -1];
typedef char ZentNetSDKAtmFrameFormatV30Size[sizeof(DUZ_AZU_ATM_FRAMEFORMAT_V30) == 2084 ? 1 : -1];
typedef char ZentNetSDKAtmProtocolListSize[sizeof(DUZ_AZU_ATM_PROTOCOL_LIST) == 36920 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif
