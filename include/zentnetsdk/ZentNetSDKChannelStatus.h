/* The channel records of SDK command 6189, read with DUZ_AZU_GetDeviceConfig (one item, one
 * condition). Fields are carried as the device lays them out; their meaning is the device's.
 * Valid C99 and C++. */
#ifndef ZENTNETSDK_CHANNEL_STATUS_H
#define ZENTNETSDK_CHANNEL_STATUS_H

#include <stdint.h>

#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The condition: list A travels when byFlagA is set, list B when byFlagB is set, each up to its
 * first 0xFFFFFFFF. */
typedef struct {
    uint32_t dwSize;
    uint8_t byFlagA;
    uint8_t byFlagB;
    uint8_t byRes6[2];
    uint32_t dwListA[33];
    uint32_t dwListB[512];
    uint8_t byRes[64];
} DUZ_AZU_CMD6189_COND;

typedef struct {
    uint32_t dwValue0;
    uint32_t dwValue4;
    uint32_t dwValue8;
} DUZ_AZU_CMD6189_ENTRY_A;

typedef struct {
    uint8_t byValue0;
    uint8_t byValue1;
    uint8_t byValue2;
    uint8_t byRes3;
    uint32_t dwValue4;
    uint32_t dwValue8;
    DUZ_AZU_IPADDR struAddr[6];
    uint32_t dwValue876;
    uint8_t byValue880;
    uint8_t byRes881[7];
    uint32_t dwValue888;
} DUZ_AZU_CMD6189_ENTRY_B;

/* The record: the entries A and B the device sent (the rest zero); lists C and D name (from 1)
 * the positions the device marked, padded with 0xFFFFFFFF. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    DUZ_AZU_CMD6189_ENTRY_A struA[33];
    DUZ_AZU_CMD6189_ENTRY_B struB[512];
    uint32_t dwListC[4128];
    uint32_t dwListD[4128];
    uint32_t dwValue490132;
    uint16_t wValue490136;
    uint8_t byRes[126];
} DUZ_AZU_CMD6189_CFG;

typedef char ZentNetSDKCmd6189CondSize[sizeof(DUZ_AZU_CMD6189_COND) == 2252 ? 1 : -1];
typedef char ZentNetSDKCmd6189EntryASize[sizeof(DUZ_AZU_CMD6189_ENTRY_A) == 12 ? 1 : -1];
typedef char ZentNetSDKCmd6189EntryBSize[sizeof(DUZ_AZU_CMD6189_ENTRY_B) == 892 ? 1 : -1];
typedef char ZentNetSDKCmd6189Size[sizeof(DUZ_AZU_CMD6189_CFG) == 490264 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CHANNEL_STATUS_H */
