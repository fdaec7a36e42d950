/* Configurations that carry lists of identifiers (channels, inputs, outputs, group members),
 * read and written with DUZ_AZU_GetDVRConfig and DUZ_AZU_SetDVRConfig under the SDK command in
 * each structure's name. A word list ends at its first 0xFFFFFFFF and is padded with it on a
 * read; a list with a count of its own is as long as that count. The device receives only the
 * entries in use. Fields are carried as the device lays them out; their meaning is the
 * device's. Valid C99 and C++. */
#ifndef ZENTNETSDK_ID_LISTS_H
#define ZENTNETSDK_ID_LISTS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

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
