/* The region-rule records read and written per item with DUZ_AZU_GetDeviceConfig and
 * DUZ_AZU_SetDeviceConfig: SDK commands 3134/3135 (one 72-byte condition and one 1968-byte
 * record per item) and 5072/5073 (one 28-byte condition and one 1560-byte record per item).
 * Fields are carried as the device lays them out; their meaning is the device's, so they are
 * named by their offsets. Valid C99 and C++. */
#ifndef ZENTNETSDK_REGION_RULES_H
#define ZENTNETSDK_REGION_RULES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The condition of one item of 3134/3135; dwSize 72. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint8_t byValue8;
    uint8_t byValue9;
    uint8_t byRes10[62];
} DUZ_AZU_CMD3134_COND;

/* A 20-byte entry of the 3134 record: four bytes that travel as they stand, and a byte. */
typedef struct {
    uint8_t byBytes0[4];
    uint8_t byValue4;
    uint8_t byRes5[15];
} DUZ_AZU_CMD3134_ENTRY;

/* One item of 3134/3135; dwSize 1968. A set sends the first dwCount1132 entries of dwList1136
 * (at most 64) and 0xFFFFFFFF in the rest; a get returns all 64 entries of both lists. */
typedef struct {
    uint32_t dwSize;
    DUZ_AZU_CMD3134_ENTRY struEntries4[56];
    uint32_t dwValue1124;
    uint32_t dwValue1128;
    uint32_t dwCount1132;
    uint32_t dwList1136[64];
    uint8_t byRes1392[64];
    uint32_t dwValue1456;
    uint32_t dwValue1460;
    uint32_t dwList1464[64];
    DUZ_AZU_CMD3134_ENTRY struEntries1720[8];
    uint8_t byValue1880;
    uint8_t byRes1881[87];
} DUZ_AZU_CMD3134_CFG;

/* The condition of one item of 5072/5073; dwSize 28. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint32_t dwValue8;
    uint8_t byValue12;
    uint8_t byValue13;
    uint8_t byRes14[14];
} DUZ_AZU_CMD5072_COND;

/* One item of 5072/5073; dwSize 1560. byEntries10 holds 50 entries of 20 bytes from byte 10 of
 * the record (the last ends at byte 1007, within the array): in each, bytes 0, 1, 2 and 5 and
 * the u16 at 6 and at 8 (host order) travel; the other bytes of an entry are reserved. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[5];
    uint8_t byEntries10[998];
    uint32_t dwValue1008;
    uint32_t dwValue1012;
    uint16_t wValues1016[5];
    uint8_t byRes1026[2];
    uint32_t dwValue1028;
    uint32_t dwValue1032;
    uint8_t byBytes1036[3];
    uint8_t byRes1039;
    uint16_t wValue1040;
    uint16_t wValue1042;
    uint8_t byValue1044;
    uint8_t byRes1045[23];
    uint8_t byBytes1068[288];
    uint8_t byRes1356[32];
    uint8_t byBytes1388[76];
    uint8_t byRes1464[96];
} DUZ_AZU_CMD5072_CFG;

typedef char ZentNetSDKCmd3134CondSize[sizeof(DUZ_AZU_CMD3134_COND) == 72 ? 1 : -1];
typedef char ZentNetSDKCmd3134EntrySize[sizeof(DUZ_AZU_CMD3134_ENTRY) == 20 ? 1 : -1];
typedef char ZentNetSDKCmd3134Size[sizeof(DUZ_AZU_CMD3134_CFG) == 1968 ? 1 : -1];
typedef char ZentNetSDKCmd5072CondSize[sizeof(DUZ_AZU_CMD5072_COND) == 28 ? 1 : -1];
typedef char ZentNetSDKCmd5072Size[sizeof(DUZ_AZU_CMD5072_CFG) == 1560 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_REGION_RULES_H */
