/* Alarm structures handed to the alarm-message callbacks. A field whose meaning only the device
 * knows is named by its offset in the structure. Valid C99 and C++. */
#ifndef ZENTNETSDK_ALARMINFO_H
#define ZENTNETSDK_ALARMINFO_H

#include "ZentNetSDKDefs.h"

/* Alarm commands: the first argument of the alarm-message callbacks. */
#define DUZ_AZU_COMM_ALARM 0x1100
#define DUZ_AZU_COMM_ALARM_V30 0x4000
#define DUZ_AZU_COMM_ALARM_EX 0x1650
#define DUZ_AZU_COMM_TRADEINFO 0x1500
#define DUZ_AZU_COMM_ALARM_V30_EX 0x4050
#define DUZ_AZU_COMM_ALARMHOST 0x1105
#define DUZ_AZU_COMM_ALARM_V40 0x4007
#define DUZ_AZU_COMM_ALARM_MATRIX 0x4010

/* Alarm information (command DUZ_AZU_COMM_ALARM). Each flag is 0 or 1. */
typedef struct {
    DWORD dwAlarmType;
    DWORD dwAlarmInputNumber; /* lowest input of the alarm; for alarm type 9 the device's value */
    DWORD dwAlarmOutputNumber[4];
    DWORD dwAlarmRelateChannel[16];
    DWORD dwSecondRelateChannel[16];
    DWORD dwDiskNumber[16];
} DUZ_AZU_ALARMINFO;
typedef char ZentNetSDKAlarmInfoSize[sizeof(DUZ_AZU_ALARMINFO) == 216 ? 1 : -1];

/* Alarm information with the further words some devices push to the listen server. */
typedef struct {
    DUZ_AZU_ALARMINFO struAlarm;
    DWORD dwValue216;
    DWORD dwValue220[6];
    DWORD dwValue244[8];
    DWORD dwValue276;
    unsigned short wValue280;
    unsigned char byRes282[2];
} DUZ_AZU_ALARMINFO_EX;
typedef char ZentNetSDKAlarmInfoExSize[sizeof(DUZ_AZU_ALARMINFO_EX) == 284 ? 1 : -1];

/* Alarm information with byte flags (command DUZ_AZU_COMM_ALARM_V30). */
typedef struct {
    DWORD dwAlarmType;
    DWORD dwAlarmInputNumber; /* lowest of the 160 input bits; 0 when none is set */
    unsigned char byAlarmOutputNumber[96];
    unsigned char byAlarmRelateChannel[64];
    unsigned char byChannel168[64];
    unsigned char byDiskNumber[33];
    unsigned char byRes265[3];
} DUZ_AZU_ALARMINFO_V30;
typedef char ZentNetSDKAlarmInfoV30Size[sizeof(DUZ_AZU_ALARMINFO_V30) == 268 ? 1 : -1];

/* Alarm information with byte flags, the time the device gave and who sent it (listen server). */
typedef struct {
    DUZ_AZU_ALARMINFO_V30 struAlarm;
    DWORD dwTime[6];  /* year, month, day, hour, minute, second */
    DWORD dwValue292; /* meaning known only to the device */
    char sDeviceName[32];
    unsigned char byMacAddr[6];
    unsigned char byRes334[2];
} DUZ_AZU_ALARMINFO_V30_EX;
typedef char ZentNetSDKAlarmInfoV30ExSize[sizeof(DUZ_AZU_ALARMINFO_V30_EX) == 336 ? 1 : -1];

/* A matrix of 22 rows of 18 flags: byMatrix[b][r] is bit b of the device's mask r. */
typedef struct {
    DWORD dwValue0;
    unsigned char byMatrix[22][18];
    DWORD dwValue400;
    unsigned char byRes404[28];
} DUZ_AZU_ALARM_MATRIX;
typedef char ZentNetSDKAlarmMatrixSize[sizeof(DUZ_AZU_ALARM_MATRIX) == 432 ? 1 : -1];

/* Alarm-host alarm: 64 flags. */
typedef struct {
    DWORD dwValue0;
    unsigned char byFlags[64];
    unsigned char byRes68[160];
} DUZ_AZU_ALARMHOST_ALARM;
typedef char ZentNetSDKAlarmHostAlarmSize[sizeof(DUZ_AZU_ALARMHOST_ALARM) == 228 ? 1 : -1];

/* Alarm information with a list of words behind it. pAlarmData points at the list, which the SDK
 * delivers in the same buffer right behind the structure. The length handed on is 140 (the part
 * in front of pAlarmData) plus the list's bytes. */
typedef struct {
    DWORD dwAlarmType;
    unsigned char byTime[8]; /* u16 year, then month, day, hour, minute, second and one more byte */
    union {
        struct {
            DWORD dwValue12;
            DWORD dwValue16; /* alarm kind 0: the first list's count */
            DWORD dwValue20; /* alarm kind 0: the second list's count */
        } struWords;         /* alarm kinds 0-6, 9, 10, 13-15 (the last two words kind 0 only) */
        struct {
            unsigned char byValue12;
            unsigned char byRes13[3];
            unsigned short wValue16;
            unsigned char byValue18[5];
        } struKind16;
        unsigned char byRaw[128];
    } uAlarm;
    DWORD* pAlarmData;
} DUZ_AZU_ALARMINFO_V40;
/* 144 bytes where pointers are 4 bytes, 152 where they are 8. */
typedef char
    ZentNetSDKAlarmInfoV40Size[sizeof(DUZ_AZU_ALARMINFO_V40) == (sizeof(void*) == 4 ? 144 : 152) ? 1 : -1];

#endif /* ZENTNETSDK_ALARMINFO_H */
