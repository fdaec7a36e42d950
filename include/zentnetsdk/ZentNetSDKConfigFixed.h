/* Configuration calls of their own: exports that speak one device command each, and the local
 * time and package tools of the configuration area. Valid C99 and C++.
 *
 * Errors of the device calls (DUZ_AZU_GetLastError): 3 before DUZ_AZU_Init; 17 for a user ID
 * outside the table or a null structure; 47 for a user not logged in; 6 for a structure whose
 * size word is wrong or a device record of the wrong length; the device's or the link's error
 * otherwise. No callback is made; every call blocks on the caller's thread until the device
 * answered or the receive time-out passed. Fields whose meaning only the device knows are named
 * by their offset and carried as laid out. */
#ifndef ZENTNETSDK_CONFIG_FIXED_H
#define ZENTNETSDK_CONFIG_FIXED_H

#include "ZentNetSDKConfigAtm.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Compression parameters, local time and package header ---- */

/* One stream's compression settings. byStreamType: bit 7 is a flag carried as it stands; the
 * other bits are 0 or 1 on a get, and a set sends 0 as the device's first kind and any other
 * value as its second. */
typedef struct {
    unsigned char byStreamType;
    unsigned char byValue1;
    unsigned char byValue2;
    unsigned char byValue3;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned short wValue12;
    unsigned char byValue14;
    unsigned char byValue15;
    unsigned char byValue16;
    unsigned char byValue17;
    unsigned char byRes18[10];
} DUZ_AZU_COMPRESSION_STREAM;

/* The compression settings of one channel for five streams; dwSize 344. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_COMPRESSION_STREAM struStream[5];
    unsigned char byRes[200];
} DUZ_AZU_COMPRESSION_PARA;

typedef char ZentNetSDKCompressionStreamSize[sizeof(DUZ_AZU_COMPRESSION_STREAM) == 28 ? 1 : -1];
typedef char ZentNetSDKCompressionParaSize[sizeof(DUZ_AZU_COMPRESSION_PARA) == 344 ? 1 : -1];

/* The settings of channel lChannel. A device that does not know the call (23) is read through
 * SDK command 1040 of DUZ_AZU_GetDVRConfig: the first four streams come from it, the fifth
 * stays zero. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetCompressionPara(LONG lUserID, LONG lChannel,
                                                   DUZ_AZU_COMPRESSION_PARA* lpOut);
/* 6 unless lpIn->dwSize is 344 (nothing is sent). A device that does not know the call (23) is
 * given the first four streams through SDK command 1041 of DUZ_AZU_SetDVRConfig. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetCompressionPara(LONG lUserID, LONG lChannel,
                                                   DUZ_AZU_COMPRESSION_PARA* lpIn);

/* Seconds since 1970-01-01 00:00:00 of a calendar date and time, with no time zone or daylight
 * correction, in 32-bit unsigned arithmetic. Checks nothing and sets no error; works before
 * DUZ_AZU_Init. */
ZENT_API DWORD ZENT_CALL DUZ_AZU_ConvertTimeToSec(DWORD dwYear, DWORD dwMonth, DWORD dwDay, DWORD dwHour,
                                                  DWORD dwMinute, DWORD dwSecond);
/* The same for a daylight-saving rule: the dwWeekOfMonth-th (1-4; 5 for the last) weekday
 * dwWeekDay (0 Sunday .. 6 Saturday) of the month, at dwHour:dwMinute. A month outside 1-12 or a
 * week outside 1-5 gives 0. Sets no error; works before DUZ_AZU_Init. */
ZENT_API DWORD ZENT_CALL DUZ_AZU_ConvertDSTTimeToSec(DWORD dwYear, DWORD dwMonth, DWORD dwWeekOfMonth,
                                                     DWORD dwWeekDay, DWORD dwHour, DWORD dwMinute);
/* The language and version that the header of a local package file declares: *pdwVersion holds
 * the three version bytes from the most significant down (the low byte 0). 17 for a null
 * argument or a file that cannot be read for 64 bytes, 6 when the header's total length is not
 * 64 + 44 x its entry count. The header key is the build's package key setting. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_AnalysisPack(const char* sFileName, DWORD* pdwVersion,
                                             unsigned char* pbyLanguage);

/* ---- Wi-Fi ---- */

/* One entry of the Wi-Fi parameters. Addresses are dotted IPv4 texts (sIpV6 is not used); a
 * text that is not four numbers below 256 is sent as 0.0.0.0. */
typedef struct {
    unsigned char byBytes0[32];
    DWORD dwValues32[6];
    unsigned char byBytes56[132];
    unsigned char byRes188[32];
    DWORD dwValue220;
    unsigned char byBytes224[60];
    unsigned short wValue284;
    unsigned char byValue286;
    unsigned char byRes287[33];
    DUZ_AZU_IPADDR struAddress320;
    DUZ_AZU_IPADDR struAddress464;
    DWORD dwValue608;
    unsigned short wValue612;
    unsigned char byBytes614[2];
    DUZ_AZU_IPADDR struAddress616;
    DUZ_AZU_IPADDR struAddress760;
    DUZ_AZU_IPADDR struAddress904;
    unsigned char byRes1048[96];
} DUZ_AZU_WIFI_ENTRY;

/* The Wi-Fi parameters; dwSize 5856. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_WIFI_ENTRY struEntry[5];
    DWORD dwValue5728;
    unsigned short wValue5732;
    unsigned char byValue5734;
    unsigned char byRes5735[120];
    unsigned char byValue5855;
} DUZ_AZU_WIFI_PARAM;

/* The Wi-Fi client status; dwSize 256. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    DUZ_AZU_IPADDR struAddress16;
    unsigned char byBytes160[34];
    unsigned char byRes194[62];
} DUZ_AZU_WIFI_CLIENT_STATUS;

/* The Wi-Fi access-point parameters; dwSize 1432. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byBytes12[32];
    DWORD dwValues44[5];
    unsigned char byBytes64[144];
    DWORD dwValue208;
    DWORD dwValue212;
    unsigned char byBytes216[68];
    DWORD dwValue284;
    DUZ_AZU_IPADDR struAddress288[7];
    unsigned short wValue1296;
    unsigned char byRes1298[6];
    unsigned char byBytes1304[4];
    unsigned char byRes1308[124];
} DUZ_AZU_WIFI_AP_PARAM;

typedef char ZentNetSDKWifiEntrySize[sizeof(DUZ_AZU_WIFI_ENTRY) == 1144 ? 1 : -1];
typedef char ZentNetSDKWifiParamSize[sizeof(DUZ_AZU_WIFI_PARAM) == 5856 ? 1 : -1];
typedef char ZentNetSDKWifiClientStatusSize[sizeof(DUZ_AZU_WIFI_CLIENT_STATUS) == 256 ? 1 : -1];
typedef char ZentNetSDKWifiApParamSize[sizeof(DUZ_AZU_WIFI_AP_PARAM) == 1432 ? 1 : -1];

/* The keys in these structures travel to and from the device as they stand. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetWifiParam(LONG lUserID, DUZ_AZU_WIFI_PARAM* lpWifiParam);
/* 6 unless lpWifiParam->dwSize is 5856; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetWifiParam(LONG lUserID, DUZ_AZU_WIFI_PARAM* lpWifiParam);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetWifiClientStatus(LONG lUserID, DUZ_AZU_WIFI_CLIENT_STATUS* lpStatus);
/* On a device record of the wrong length (6) the caller's structure is left as it was. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetWifiApParam(LONG lUserID, DUZ_AZU_WIFI_AP_PARAM* lpApParam);
/* 6 unless lpApParam->dwSize is 1432; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetWifiApParam(LONG lUserID, DUZ_AZU_WIFI_AP_PARAM* lpApParam);

/* ---- Terminal frame formats and protocols ---- */

/* Devices from version 0x0300209C speak the V30 forms; older ones the older frame format, which
 * the V30 exports bridge. A device record of the wrong length gives 6. */

/* The older client frame format. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientGetframeformat(LONG lUserID, DUZ_AZU_FRAMEFORMAT* lpFrameFormat);
/* 6 unless lpFrameFormat->dwSize is 192; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientSetframeformat(LONG lUserID, DUZ_AZU_FRAMEFORMAT* lpFrameFormat);
/* From an older device: wValueP and wValueQ are 65535, the IPv6 text empty. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientGetframeformat_V30(LONG lUserID,
                                                         DUZ_AZU_FRAMEFORMAT_V30* lpFrameFormat);
/* 6 unless lpFrameFormat->dwSize is 348; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientSetframeformat_V30(LONG lUserID,
                                                         DUZ_AZU_FRAMEFORMAT_V30* lpFrameFormat);
/* The ATM frame format of channel lChannel. An older device gives its older frame format with
 * the terminal port read apart; when that read fails the port stays as converted and the call
 * still succeeds. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetAtmFrameFormat_V30(LONG lUserID, LONG lChannel,
                                                      DUZ_AZU_ATM_FRAMEFORMAT_V30* lpFrameFormat);
/* An older device is sent the terminal port first, then its older frame format. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetAtmFrameFormat_V30(LONG lUserID, LONG lChannel,
                                                      DUZ_AZU_ATM_FRAMEFORMAT_V30* lpFrameFormat);
/* The terminal protocols of the device. An older device is not asked: the list is the built-in
 * one, whose second table counts 25 of the 27 entries it holds. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetAtmProtocol(LONG lUserID, DUZ_AZU_ATM_PROTOCOL_LIST* lpProtocolList);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_FIXED_H */
