/* The advanced settings of device users and new passwords, one user per exchange, read and
 * written with DUZ_AZU_GetDeviceConfig and DUZ_AZU_SetDeviceConfig: SDK commands 51017/51018
 * and 51019/51020 (a 12-byte condition), 51025/51026 and the set 51029 (a 60-byte condition
 * naming the user by name and password). Most fields are carried as the device lays them out
 * and are named by their offsets. Valid C99 and C++. */
#ifndef ZENTNETSDK_ADVANCED_USERS_H
#define ZENTNETSDK_ADVANCED_USERS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The condition of 51017-51020; dwSize 12. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[7];
} DUZ_AZU_ADVANCE_USER_COND;

/* The condition of 51025, 51026 and 51029: the user's name and password; dwSize 60. Both go to
 * the device scrambled. */
typedef struct {
    uint32_t dwSize;
    char sUserName[32];
    char sPassword[16];
    uint8_t byRes52[8];
} DUZ_AZU_USER_PASSWORD_COND;

/* The fields at 56 to 71, chosen by dwSelector52: 0, 1 and 4 carry dwValue56; 5 carries
 * struSelector5 (two fractions the device keeps as millionths); other selectors carry none. */
typedef struct {
    uint8_t byValue56;
    uint8_t byRes57[3];
    float fValue60;
    float fValue64;
    uint32_t dwValue68;
} DUZ_AZU_ADVANCE_USER_SELECTOR5;

typedef union {
    uint32_t dwValue56;
    DUZ_AZU_ADVANCE_USER_SELECTOR5 struSelector5;
    uint8_t byBytes56[16];
} DUZ_AZU_ADVANCE_USER_UNION56;

/* The record of 51017/51018; dwSize 272. Each of the two groups of 64 flags is one byte a flag,
 * 0 or 1. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[32];
    uint32_t dwValue36;
    uint8_t byValues40[4];
    uint32_t dwValue44;
    uint16_t wValue48;
    uint16_t wValue50;
    uint32_t dwSelector52;
    DUZ_AZU_ADVANCE_USER_UNION56 uni56;
    uint32_t dwValue72;
    uint32_t dwValue76;
    uint8_t byFlags80[64];
    uint32_t dwValue144;
    uint8_t byValue148;
    uint8_t byRes149[3];
    uint8_t byFlags152[64];
    uint32_t dwValue216;
    uint8_t byValue220;
    uint8_t byRes221[3];
    uint32_t dwValue224;
    uint8_t byValue228;
    uint8_t byRes229[3];
    uint32_t dwValue232;
    uint32_t dwValue236;
    uint8_t byValue240;
    uint8_t byRes241[3];
    uint32_t dwValues244[3];
    uint8_t byValue256;
    uint8_t byRes257[15];
} DUZ_AZU_ADVANCE_USER_CFG;

/* The record of 51019/51020; dwSize 52. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[3];
    uint32_t dwValue8;
    uint8_t byValue12;
    uint8_t byRes13[3];
    uint32_t dwValue16;
    uint8_t byValue20;
    uint8_t byValue21;
    uint8_t byRes22[30];
} DUZ_AZU_CFG51019;

/* The record of 51025/51026; dwSize 20. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[15];
} DUZ_AZU_CFG51025;

/* The record of the set 51029: the user's new password, sent scrambled; dwSize 32. */
typedef struct {
    uint32_t dwSize;
    char sNewPassword[16];
    uint8_t byRes20[12];
} DUZ_AZU_NEW_PASSWORD_CFG;

typedef char ZentNetSDKAdvanceUserCondSize[sizeof(DUZ_AZU_ADVANCE_USER_COND) == 12 ? 1 : -1];
typedef char ZentNetSDKUserPasswordCondSize[sizeof(DUZ_AZU_USER_PASSWORD_COND) == 60 ? 1 : -1];
typedef char ZentNetSDKAdvanceUserUnionSize[sizeof(DUZ_AZU_ADVANCE_USER_UNION56) == 16 ? 1 : -1];
typedef char ZentNetSDKAdvanceUserSize[sizeof(DUZ_AZU_ADVANCE_USER_CFG) == 272 ? 1 : -1];
typedef char ZentNetSDKCfg51019Size[sizeof(DUZ_AZU_CFG51019) == 52 ? 1 : -1];
typedef char ZentNetSDKCfg51025Size[sizeof(DUZ_AZU_CFG51025) == 20 ? 1 : -1];
typedef char ZentNetSDKNewPasswordSize[sizeof(DUZ_AZU_NEW_PASSWORD_CFG) == 32 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_ADVANCED_USERS_H */
