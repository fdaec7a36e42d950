/* The 3G modem of a device: its dial parameters and its store of short messages.
 *
 * Each call is one command to the logged-in device: TRUE when the device accepted it (last error
 * 0), else FALSE with the last error: 3 before DUZ_AZU_Init, 17 for a user outside the table or
 * a null pointer, 47 for a user not logged in, else the link's error or the device's refusal.
 * Fields whose meaning is the device's are named by their place in the device's record. No
 * callback is involved. */
#ifndef ZENTNETSDK_MODEM_H
#define ZENTNETSDK_MODEM_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Which dial parameters: the get sends byValue0, the set both bytes. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byRes[6];
} DUZ_AZU_DIAL_COND;

/* Dial parameters; dwSize must be 532 to set them. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byValue7;
    unsigned char byBytes8[10];
    unsigned short wValue18;
    unsigned char byBytes20[32];
    unsigned char byBytes52[32];
    unsigned char byBytes84[32];
    unsigned char byBytes116[32];
    DUZ_AZU_IPADDR struAddress148;
    DUZ_AZU_IPADDR struAddress172;
    unsigned short wValue196;
    unsigned char byValue198;
    unsigned char byBytes199[25];
    unsigned short wValue224;
    unsigned short wValue226;
    unsigned char byValue228;
    unsigned char byBytes229[7];
    unsigned char byBytes236[32];
    unsigned char byBytes268[24];
} DUZ_AZU_DIAL_PARAM;

/* A calendar time of the message store. */
typedef struct {
    unsigned short wYear;
    unsigned char byMonth;
    unsigned char byDay;
    unsigned char byHour;
    unsigned char byMinute;
    unsigned char bySecond;
    unsigned char byRes;
} DUZ_AZU_SMS_TIME;

/* One message of a list, as the device describes it. */
typedef struct {
    DWORD dwValue0;
    unsigned char byBytes4[8];
    unsigned short wValue12;
    unsigned char byBytes14[6];
} DUZ_AZU_SMS_RECORD;

/* A message list: the caller gives the record buffer and its size; the call sets dwSize (24 in
 * the 32-bit build) and the count, and writes the records one after another into the buffer. */
typedef struct {
    DWORD dwSize;
    DWORD dwCount;
    unsigned char byRes[8];
    unsigned char* pRecordBuffer;
    DWORD dwRecordBufferSize;
} DUZ_AZU_SMS_LIST;

/* One message's content as it stands. */
typedef struct {
    unsigned char byBytes[172];
} DUZ_AZU_SMS_CONTENT;

typedef char ZentNetSDKDialCondSize[sizeof(DUZ_AZU_DIAL_COND) == 8 ? 1 : -1];
typedef char ZentNetSDKDialParamSize[sizeof(DUZ_AZU_DIAL_PARAM) == 532 ? 1 : -1];
typedef char ZentNetSDKSmsTimeSize[sizeof(DUZ_AZU_SMS_TIME) == 8 ? 1 : -1];
typedef char ZentNetSDKSmsRecordSize[sizeof(DUZ_AZU_SMS_RECORD) == 20 ? 1 : -1];
typedef char ZentNetSDKSmsContentSize[sizeof(DUZ_AZU_SMS_CONTENT) == 172 ? 1 : -1];
typedef char ZentNetSDKSmsListSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_SMS_LIST) == 24 ? 1 : -1];

/* 6 when the device's record has the wrong length. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDialParam(LONG lUserID, DUZ_AZU_DIAL_COND* lpCond,
                                             DUZ_AZU_DIAL_PARAM* lpDialParam);
/* 17 unless lpDialParam->dwSize is 532; nothing is sent then. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDialParam(LONG lUserID, DUZ_AZU_DIAL_COND* lpCond,
                                             DUZ_AZU_DIAL_PARAM* lpDialParam);
/* The messages between two times. TRUE with the records when the buffer holds them all; when it
 * is too small, FALSE with last error 0 and only the count set, so that the caller learns how
 * many there are. 17 also for a null record buffer, 6 when the reply is shorter than its
 * count says. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSmsListInfo(LONG lUserID, DUZ_AZU_SMS_TIME* lpStartTime,
                                               DUZ_AZU_SMS_TIME* lpStopTime, DUZ_AZU_SMS_LIST* lpSmsList);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSmsContent(LONG lUserID, DWORD dwIndex, DUZ_AZU_SMS_CONTENT* lpContent);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SendSms(LONG lUserID, DUZ_AZU_SMS_CONTENT* lpContent);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_MODEM_H */
