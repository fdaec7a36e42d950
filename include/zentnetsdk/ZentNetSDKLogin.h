/* Logging in to devices and out again, and automatic re-login. Valid C99 and C++.
 *
 * Every function needs DUZ_AZU_Init first (else FALSE or -1 with DUZ_AZU_ERR_NOT_INITIALISED),
 * runs on the caller's thread and calls nothing back. A user ID is 0..511. */
#ifndef ZENTNETSDK_LOGIN_H
#define ZENTNETSDK_LOGIN_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What a login tells of the device (80 bytes). Fields named by offset hold bytes whose meaning
 * only the device knows; they are passed on as the device sent them. */
typedef struct {
    unsigned char sSerialNumber[48];
    unsigned char byInfo48[9];      /* bytes 48-56 */
    unsigned char byMainStreamKind; /* 0 private, 1 standard, 2 other */
    unsigned char bySubStreamKind;
    unsigned char byInfo59;
    unsigned char byAbilityLevel; /* 7, 8 or the level the device reports */
    unsigned char byInfo61;
    unsigned short wInfo62;
    DWORD dwDeviceVersion; /* major << 24 | minor << 16 | build date */
    /* After a refused login that carries lock information: bytes 68-71 the lock time (host
     * order, as the device counts it), byte 72 the tries left and byte 73 the value 1. */
    unsigned char byInfo68[9];      /* bytes 68-76 */
    unsigned char byLinkCapability; /* 0x80 enciphered commands, 0x40 keep-alive random */
    unsigned char byInfo78;
    unsigned char byInfo79;
} DUZ_AZU_DEVICEINFO_V30;
typedef char ZentNetSDKDeviceInfoV30Size[sizeof(DUZ_AZU_DEVICEINFO_V30) == 80 ? 1 : -1];

/* The older form: the first 56 bytes of DUZ_AZU_DEVICEINFO_V30. */
typedef struct {
    unsigned char sSerialNumber[48];
    unsigned char byInfo48[8];
} DUZ_AZU_DEVICEINFO;
typedef char ZentNetSDKDeviceInfoSize[sizeof(DUZ_AZU_DEVICEINFO) == 56 ? 1 : -1];

/* Logs in to the device at address (IPv4 text of at most 16 characters, IPv6 text, or a host
 * name) and port with a user name and password (at most 64 characters each are used).
 * Returns the user ID, or -1: DUZ_AZU_ERR_PARAMETER for a missing or unusable address,
 * DUZ_AZU_ERR_TABLE_FULL with 512 users logged in, else the device's refusal or the link's
 * error. deviceInfo may be NULL; after a refusal with lock information it holds that. */
ZENT_API LONG ZENT_CALL DUZ_AZU_Login_V30(const char* address, unsigned short port, const char* userName,
                                          const char* password, DUZ_AZU_DEVICEINFO_V30* deviceInfo);
ZENT_API LONG ZENT_CALL DUZ_AZU_Login(const char* address, unsigned short port, const char* userName,
                                      const char* password, DUZ_AZU_DEVICEINFO* deviceInfo);

/* DUZ_AZU_Logout tells the device the user leaves and frees the user ID. Sessions and links
 * the user holds in the SDK (live views, playbacks, alarm channels, talks, searches, tasks) stay
 * open with the device login they had; their own stop closes them, and DUZ_AZU_Cleanup closes
 * those still left. DUZ_AZU_Logout_V30 first closes every one of them, then does the same.
 * DUZ_AZU_ERR_PARAMETER or DUZ_AZU_ERR_USER_NOT_FOUND for an ID that is not logged in (also for a
 * second logout). Calls on the ID that are still running finish first; calls that come later
 * fail with DUZ_AZU_ERR_USER_NOT_FOUND. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_Logout(LONG userId);
ZENT_API BOOL ZENT_CALL DUZ_AZU_Logout_V30(LONG userId);

/* Whether a user whose session the device dropped is logged in again by itself (the default
 * is on). The second argument is not read. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_EnableRelogon(BOOL enable, DWORD reserved);

/* The first password of a new device (128 bytes). */
typedef struct {
    DWORD dwSize;                /* sizeof(DUZ_AZU_ACTIVATECFG), 128 */
    unsigned char sPassword[16]; /* text of at most 16 characters; not changed */
    unsigned char byRes[108];
} DUZ_AZU_ACTIVATECFG;
typedef char ZentNetSDKActivateCfgSize[sizeof(DUZ_AZU_ACTIVATECFG) == 128 ? 1 : -1];

/* Gives the device at address and port its first password. The password travels enciphered
 * under a key the device sends for this activation alone. DUZ_AZU_ERR_PARAMETER for a missing
 * or unusable address, a NULL param or a wrong dwSize; DUZ_AZU_ERR_RESOURCES when the keys
 * cannot be made or read; else the link's or the device's error. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ActivateDevice(const char* address, unsigned short port,
                                               const DUZ_AZU_ACTIVATECFG* param);

/* Asks the resolve server at serverAddress and serverPort where a device is, by its name
 * (nameLength bytes, at most 32) or serial number (serialLength bytes, at most 48; preferred).
 * A server on port 80 is asked in its HTTP form, one on 7071 only in its own form, any other
 * in its own form and then in the HTTP form. deviceAddress gets the address text (room for 16
 * characters), port the device's port. DUZ_AZU_ERR_PARAMETER for missing or overlong
 * arguments, DUZ_AZU_ERR_RECEIVE when the server knows no address, DUZ_AZU_ERR_CONNECT when
 * it cannot be reached, DUZ_AZU_ERR_RESOLVE_REFUSED or DUZ_AZU_ERR_INVALID_COMMUNICATION for
 * an HTTP answer that refuses or lacks a field (or an address over 15 characters). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDVRIPByResolveSvr_EX(const char* serverAddress, unsigned short serverPort,
                                                        const unsigned char* deviceName,
                                                        unsigned short nameLength,
                                                        const unsigned char* serialNumber,
                                                        unsigned short serialLength, char* deviceAddress,
                                                        DWORD* port);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDVRIPByResolveSvr(const char* serverAddress, unsigned short serverPort,
                                                     const unsigned char* deviceName,
                                                     unsigned short nameLength,
                                                     const unsigned char* serialNumber,
                                                     unsigned short serialLength, char* deviceAddress);
/* The name (room for 33 characters) the resolve server keeps for the device at the IPv4
 * address text deviceAddress. DUZ_AZU_ERR_DEVICE_OPERATION when it knows none. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDVRNAMEByResolveSvr(const char* serverAddress, unsigned short serverPort,
                                                       const char* deviceAddress, char* deviceName);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_LOGIN_H */
