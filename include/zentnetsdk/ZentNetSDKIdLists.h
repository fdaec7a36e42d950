/* Configurations that carry lists of identifiers (channels, inputs, outputs, group members),
 * read and written with DUZ_AZU_GetDVRConfig and DUZ_AZU_SetDVRConfig under the SDK command in
 * each structure's name. A word list ends at its first 0xFFFFFFFF and is padded with it on a
 * read; a list with a count of its own is as long as that count. The device receives only the
 * entries in use. Fields are carried as the device lays them out; their meaning is the
 * device's. Valid C99 and C++. */
#ifndef ZENTNETSDK_ID_LISTS_H
#define ZENTNETSDK_ID_LISTS_H

#include <stdint.h>

#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 6179/6180: a fixed part and four blocks carrying five identifier lists (channels from 0,
 * except the output list of struBlock33788.dwList24228, whose identifiers count from 1). Each
 * list ends at its first 0xFFFFFFFF; the words marked read only are the device's and are not
 * sent. A device that knows only 1002/1003 is served through them: the lists then stand for
 * that form's flags, and a set whose struBlock33788.byValue7478 is not 0 is refused (17). */
typedef struct {
    uint32_t dwValue0;
    uint32_t dwValue4;
    uint32_t dwValue8; /* read only */
    uint32_t dwList[4128];
    uint8_t byBytes16524[224];
    uint8_t byRes[64];
} DUZ_AZU_CMD6179_LIST_BLOCK;

typedef struct {
    uint8_t byBytes0[3];
    uint8_t byRes3;
    uint16_t wValue4;
} DUZ_AZU_CMD6179_PORT;

/* A rectangle of fractions of the picture (0..1), sent as thousandths. */
typedef struct {
    uint8_t byValue0;
    uint8_t byRes1[3];
    DUZ_AZU_VCA_RECT struRect;
    uint8_t byValue20;
    uint8_t byValue21;
    uint8_t byRes22[6];
    uint8_t byValue28;
    uint8_t byValue29;
    uint8_t byRes30[6];
    uint8_t byValue36;
    uint8_t byValue37;
    uint8_t byRes38[14];
} DUZ_AZU_CMD6179_AREA;

typedef struct {
    uint8_t byFlags[64][96]; /* 0 or 1 */
    uint8_t byValue6144;
    uint8_t byRes6145[3];
    uint8_t byValue6148;
    uint8_t byRes6149[3];
    DUZ_AZU_CMD6179_PORT struPort6152;
    uint8_t byRes6158[2];
    DUZ_AZU_CMD6179_PORT struPort6160;
    uint8_t byRes6166[2];
    DUZ_AZU_CMD6179_AREA struArea6168[24];
    uint8_t byRes7416[60];
    uint8_t byValue7476;
    uint8_t byValue7477;
    uint8_t byValue7478;
    uint8_t byRes7479;
    uint32_t dwValue7480;
    uint32_t dwValue7484; /* read only */
    uint32_t dwList7488[4128];
    uint8_t byBytes24000[224];
    uint32_t dwValue24224; /* read only */
    uint32_t dwList24228[512];
    uint8_t byRes26276[128];
} DUZ_AZU_CMD6179_MATRIX_BLOCK;

typedef struct {
    uint32_t dwValue0;
    uint16_t wValue4[4];
    uint32_t dwValue12;
    uint32_t dwValue16; /* read only */
    uint32_t dwList[4128];
    uint8_t byBytes16532[224];
    uint8_t byRes[64];
} DUZ_AZU_CMD6179_LIST_BLOCK_EX;

typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[32];
    uint32_t dwValue36;
    uint8_t byBytes40[64];
    uint32_t dwValue104;
    uint16_t wValue108;
    uint16_t wValue110;
    uint32_t dwValue112;
    uint16_t wValue116[16];
    uint32_t dwValue148;
    uint16_t wValue152;
    uint16_t wValue154;
    uint8_t byBytes156[6];
    uint8_t byRes162[2];
    DUZ_AZU_CMD6179_LIST_BLOCK struBlock164;
    DUZ_AZU_CMD6179_LIST_BLOCK struBlock16976;
    DUZ_AZU_CMD6179_MATRIX_BLOCK struBlock33788;
    DUZ_AZU_CMD6179_LIST_BLOCK_EX struBlock60192;
    uint8_t byBytes77012[3];
    uint8_t byRes77015[122];
    uint8_t byBytes77137[3];
} DUZ_AZU_CMD6179_CFG;

/* 6181/6182: two identifier lists and three lists of (identifier, value) pairs, each with its
 * count. A set refuses a count of list A or B that is not the number of identifiers before the
 * list's first 0xFFFFFFFF, and any count beyond its list. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[32];
    uint8_t byValue36;
    uint8_t byValue37;
    uint8_t byValue38;
    uint8_t byRes39;
    uint32_t dwValue40;
    uint32_t dwValue44; /* read only */
    uint32_t dwCountA;
    uint32_t dwListA[4128];
    uint8_t byBytes16564[224];
    uint32_t dwValue16788; /* read only */
    uint32_t dwCountB;
    uint32_t dwListB[512];
    uint32_t dwValue18844; /* read only */
    uint32_t dwCountP1;
    uint32_t dwPairsP1[1024]; /* 512 pairs: identifier, value */
    uint8_t byRes22948[516];
    uint32_t dwCountP2;
    uint32_t dwPairsP2[1024];
    uint32_t dwCountP3;
    uint32_t dwPairsP3[1024];
    uint8_t byRes[256];
} DUZ_AZU_CMD6181_CFG;

/* 6183 and 6185, read only: dwCount entries. */
typedef struct {
    uint32_t dwValue0;
    uint32_t dwValue4;
    uint8_t byRes[32];
} DUZ_AZU_CMD6183_ENTRY;

typedef struct {
    uint32_t dwSize;
    uint32_t dwCount;
    DUZ_AZU_CMD6183_ENTRY struEntry[4096];
    uint8_t byRes[256];
} DUZ_AZU_CMD6183_CFG;

/* 6177/6178: thirty-two handling entries, each with a list of up to 4128 output indexes. */
typedef struct {
    uint32_t dwHandling;
    uint32_t dwValueL; /* read only */
    uint32_t dwIndex[4128];
    uint8_t byRes[64];
} DUZ_AZU_CMD6177_ENTRY;

typedef struct {
    uint32_t dwSize;
    uint32_t dwValueH; /* read only */
    DUZ_AZU_CMD6177_ENTRY struEntry[32];
    uint8_t byRes[128];
} DUZ_AZU_CMD6177_CFG;

/* 6187/6188: thirty-two records, each with a name and a password, two sets of flags, eight
 * lists of up to 512 identifiers and an IPv4 and an IPv6 address as texts. */
typedef struct {
    uint8_t byFlags48[12];
    uint8_t byRes60[20];
    uint8_t byFlags80[20];
} DUZ_AZU_CMD6187_FLAGS;

typedef struct {
    char sName[32];
    char sPassword[16];
    DUZ_AZU_CMD6187_FLAGS struFlags;
    uint8_t byRes100[12];
    uint32_t dwList[8][512];
    char sIpV4[16];
    char sIpV6[128];
    uint8_t byBytes16640[10];
    uint8_t byRes[118];
} DUZ_AZU_CMD6187_RECORD;

typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4; /* read only */
    DUZ_AZU_CMD6187_RECORD struRecord[32];
} DUZ_AZU_CMD6187_CFG;

/* 6192/6193: up to sixteen groups, each an identifier and a list of up to 512 members ended by
 * 0xFFFFFFFF; dwGroupCount says how many groups are in use. */
typedef struct {
    uint32_t dwGroupId;
    uint32_t dwList[512];
    uint8_t byRes[64];
} DUZ_AZU_CMD6192_GROUP;

typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4; /* read only */
    uint32_t dwGroupCount;
    DUZ_AZU_CMD6192_GROUP struGroup[16];
    uint8_t byRes[128];
} DUZ_AZU_CMD6192_CFG;

typedef char ZentNetSDKCmd6179BlockSize[sizeof(DUZ_AZU_CMD6179_LIST_BLOCK) == 16812 ? 1 : -1];
typedef char ZentNetSDKCmd6179AreaSize[sizeof(DUZ_AZU_CMD6179_AREA) == 52 ? 1 : -1];
typedef char ZentNetSDKCmd6179MatrixSize[sizeof(DUZ_AZU_CMD6179_MATRIX_BLOCK) == 26404 ? 1 : -1];
typedef char ZentNetSDKCmd6179BlockExSize[sizeof(DUZ_AZU_CMD6179_LIST_BLOCK_EX) == 16820 ? 1 : -1];
typedef char ZentNetSDKCmd6179Size[sizeof(DUZ_AZU_CMD6179_CFG) == 77140 ? 1 : -1];
typedef char ZentNetSDKCmd6177EntrySize[sizeof(DUZ_AZU_CMD6177_ENTRY) == 16584 ? 1 : -1];
typedef char ZentNetSDKCmd6177Size[sizeof(DUZ_AZU_CMD6177_CFG) == 530824 ? 1 : -1];
typedef char ZentNetSDKCmd6181Size[sizeof(DUZ_AZU_CMD6181_CFG) == 31920 ? 1 : -1];
typedef char ZentNetSDKCmd6183EntrySize[sizeof(DUZ_AZU_CMD6183_ENTRY) == 40 ? 1 : -1];
typedef char ZentNetSDKCmd6183Size[sizeof(DUZ_AZU_CMD6183_CFG) == 164104 ? 1 : -1];
typedef char ZentNetSDKCmd6187FlagsSize[sizeof(DUZ_AZU_CMD6187_FLAGS) == 52 ? 1 : -1];
typedef char ZentNetSDKCmd6187RecordSize[sizeof(DUZ_AZU_CMD6187_RECORD) == 16768 ? 1 : -1];
typedef char ZentNetSDKCmd6187Size[sizeof(DUZ_AZU_CMD6187_CFG) == 536584 ? 1 : -1];
typedef char ZentNetSDKCmd6192GroupSize[sizeof(DUZ_AZU_CMD6192_GROUP) == 2116 ? 1 : -1];
typedef char ZentNetSDKCmd6192Size[sizeof(DUZ_AZU_CMD6192_CFG) == 33996 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_ID_LISTS_H */
