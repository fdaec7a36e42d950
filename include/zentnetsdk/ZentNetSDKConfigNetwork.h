/*
 * The device's network configurations: the oldest form, the V30 form, the extended form, the
 * older address block and the V30 address block. What their fields mean is the device's; they are
 * named by their offsets. Addresses are dotted IPv4 texts and IPv6 texts.
 */
#ifndef ZENTNETSDK_CONFIG_NETWORK_H
#define ZENTNETSDK_CONFIG_NETWORK_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* An interface of SDK commands 102/103. */
typedef struct {
    char sIpV4[16];
    char sIpV4At16[16];
    DWORD dwValue32;
    unsigned short wValue36;
    unsigned char byBytes38[6];
} DUZ_AZU_CMD102_INTERFACE;

/* SDK commands 102/103; dwSize 380. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD102_INTERFACE struInterface[2];
    char sIpV4At92[16];
    unsigned short wValue108;
    char sIpV4At110[16];
    char sIpV4At126[16];
    char sIpV4At142[16];
    char sIpV4At158[16];
    unsigned char byBytes174[128];
    unsigned char byRes302[2];
    DWORD dwValue304;
    unsigned char byBytes308[48];
    char sIpV4At356[16];
    unsigned short wValue372;
    unsigned char byRes374[2];
    DWORD dwValue376;
} DUZ_AZU_CMD102_CFG;

/* SDK commands 112/113; dwSize 152. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byBytes8[4];
    DWORD dwValue12;
    char sIpV4At16[16];
    char sIpV4At32[16];
    char sIpV4At48[16];
    unsigned char byBytes64[52];
    DWORD dwValue116;
    unsigned char byBytes120[32];
} DUZ_AZU_CMD112_CFG;

/* An interface of SDK commands 1000/1001. */
typedef struct {
    DUZ_AZU_IPADDR struAddressX;
    DUZ_AZU_IPADDR struAddressY;
    DWORD dwValue288;
    unsigned short wValue292;
    unsigned short wValue294;
    unsigned char byBytes296[6];
    unsigned char byRes302[2];
} DUZ_AZU_CMD1000_INTERFACE;

/* SDK commands 1000/1001; dwSize 1956. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1000_INTERFACE struInterface[2];
    DUZ_AZU_IPADDR struAddress612;
    DUZ_AZU_IPADDR struAddress756;
    DUZ_AZU_IPADDR struAddress900;
    unsigned short wValue1044;
    unsigned short wValue1046;
    unsigned short wValue1048;
    unsigned char byValue1050;
    unsigned char byRes1051;
    DUZ_AZU_IPADDR struAddress1052;
    DUZ_AZU_IPADDR struAddress1196;
    unsigned char byBytes1340[64];
    unsigned short wValue1404; /* not carried */
    unsigned short wValue1406;
    DUZ_AZU_IPADDR struAddress1408;
    DUZ_AZU_IPADDR struAddress1552;
    DWORD dwValue1696;
    unsigned char byBytes1700[48];
    DUZ_AZU_IPADDR struAddress1748;
    unsigned char byValue1892;
    unsigned char byRes1893[3];
    unsigned short wValue1896;
    unsigned short wValue1898;
    unsigned char byRes1900[56];
} DUZ_AZU_CMD1000_CFG;

/* An interface of SDK commands 1161/1162. */
typedef struct {
    DUZ_AZU_IPADDR struAddress0;
    DUZ_AZU_IPADDR struAddress144;
    DWORD dwValue288;
    unsigned char byValue292;
    unsigned char byRes293;
    unsigned short wValue294;
    unsigned char byBytes296[6];
    unsigned char byRes302[2];
    unsigned char byValue304;
    unsigned char byRes305[3];
    DUZ_AZU_IPADDR struAddress308;
    DUZ_AZU_IPADDR struAddress452;
    DUZ_AZU_IPADDR struAddress596;
} DUZ_AZU_CMD1161_INTERFACE;

/* SDK commands 1161/1162; dwSize 3848. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[3];
    unsigned char byRes7;
    DUZ_AZU_CMD1161_INTERFACE struInterface[4];
    DUZ_AZU_IPADDR struAddress2968;
    DUZ_AZU_IPADDR struAddress3112;
    DUZ_AZU_IPADDR struAddress3256;
    unsigned short wValue3400;
    unsigned short wValue3402;
    unsigned short wValue3404;
    unsigned char byBytes3406[64];
    unsigned short wValue3470;
    unsigned short wValue3472;
    unsigned short wValue3474;
    unsigned char byRes3476[6];
    DUZ_AZU_IPADDR struAddress3482;
    unsigned char byRes3626[2];
    DWORD dwValue3628;
    unsigned char byBytes3632[48];
    DUZ_AZU_IPADDR struAddress3680;
    unsigned char byRes3824[24];
} DUZ_AZU_CMD1161_CFG;

/* An entry of SDK commands 1036/1037. */
typedef struct {
    DWORD dwValue0;
    unsigned char byBytes4[4];
    DWORD dwValue8;
} DUZ_AZU_CMD1036_ENTRY;

/* SDK commands 1036/1037; dwSize 492. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_CMD1036_ENTRY struEntry[8];
    char sIpV4At100[16];
    char sIpV6At116[128];
    char sIpV4At244[16];
    char sIpV6At260[128];
    char sIpV4At388[16];
    unsigned char byBytes404[32];
    unsigned char byBytes436[16];
    unsigned char byBytes452[4];
    DWORD dwValue456;
    unsigned char byBytes460[32];
} DUZ_AZU_CMD1036_CFG;

typedef char ZentNetSDKCmd102Size[sizeof(DUZ_AZU_CMD102_CFG) == 380 ? 1 : -1];
typedef char ZentNetSDKCmd112Size[sizeof(DUZ_AZU_CMD112_CFG) == 152 ? 1 : -1];
typedef char ZentNetSDKCmd1000InterfaceSize[sizeof(DUZ_AZU_CMD1000_INTERFACE) == 304 ? 1 : -1];
typedef char ZentNetSDKCmd1000Size[sizeof(DUZ_AZU_CMD1000_CFG) == 1956 ? 1 : -1];
typedef char ZentNetSDKCmd1161InterfaceSize[sizeof(DUZ_AZU_CMD1161_INTERFACE) == 740 ? 1 : -1];
typedef char ZentNetSDKCmd1161Size[sizeof(DUZ_AZU_CMD1161_CFG) == 3848 ? 1 : -1];
typedef char ZentNetSDKCmd1036Size[sizeof(DUZ_AZU_CMD1036_CFG) == 492 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_NETWORK_H */
