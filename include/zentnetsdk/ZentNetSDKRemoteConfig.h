/* Long remote configuration: one long exchange with a device on a link of its own, whose
 * statuses and records reach the application through a callback. */
#ifndef ZENTNETSDK_REMOTECONFIG_H
#define ZENTNETSDK_REMOTECONFIG_H

#include "ZentNetSDKConfig.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKRecordFile.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Callback type of a status: the buffer holds one DWORD status word. */
#define DUZ_AZU_LONGCFG_TYPE_STATUS 0u
/* Callback type of a record: the buffer holds one record. */
#define DUZ_AZU_LONGCFG_TYPE_DATA 2u

/* What DUZ_AZU_GetNextRemoteConfig answers. */
#define DUZ_AZU_LONGCFG_NEXT_RECORD 1000u   /* one record was copied */
#define DUZ_AZU_LONGCFG_NEXT_WAIT 1001u     /* none yet, ask again */
#define DUZ_AZU_LONGCFG_NEXT_FINISHED 1002u /* the device sent every record and all were taken */
#define DUZ_AZU_LONGCFG_NEXT_FAILED 1003u   /* the session failed and every record was taken */

/* Condition of the people-count results (SDK command 5089) and of the heat maps (5083), 152 bytes: the times
 * are 8-byte date records whose meaning the device knows (a u16 year, then six bytes). */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    uint8_t byStartTime[8];
    uint8_t byEndTime[8];
    uint8_t byValue24;
    uint8_t byValue25; /* sent for 5083 only */
    uint8_t byValue26; /* sent for 5083 only */
    uint8_t byRes[125];
} DUZ_AZU_PDC_RESULT_COND;

/* One people-count result (284 bytes), as DUZ_AZU_GetNextRemoteConfig hands it out. */
typedef struct {
    DWORD dwSize;
    uint8_t byStartTime[8];
    uint8_t byEndTime[8];
    DWORD dwValue20;
    DWORD dwValue24;
    uint8_t byRes[256];
} DUZ_AZU_PDC_RESULT;

/* One heat map (SDK command 5083) as DUZ_AZU_GetNextRemoteConfig hands it out: this record (156
 * bytes in the 32-bit build), then dwPicLen bytes of picture, then wArrayLine x wArrayColumn
 * cells of 1 byte (byCellType 0) or 4 bytes (1), all in the caller's buffer. pPicData and
 * pArrayData point at those bytes there (null when there are none). */
typedef struct {
    DWORD dwSize;
    uint8_t byStartTime[8];
    uint8_t byEndTime[8];
    DWORD dwPicLen;
    uint8_t* pPicData;
    DWORD dwValue28;
    DWORD dwValue32;
    DWORD dwValue36;
    uint16_t wArrayLine;
    uint16_t wArrayColumn;
    uint8_t* pArrayData;
    uint8_t byCellType;
    uint8_t byRes[107];
} DUZ_AZU_HEATMAP_INFO;

/* One device of the N+1 device information (SDK command 6222, 644 bytes), as
 * DUZ_AZU_GetNextRemoteConfig hands it out. byMode selects what the bytes at 148 hold. */
typedef struct {
    uint8_t byBytes148[4];
    uint8_t byStartTime[8]; /* 8-byte date records: a u16 year, then six bytes */
    uint8_t byEndTime[8];
    uint8_t byBytes168[48];
    DWORD dwValue216;
    uint8_t byRaw220[16]; /* four words as the device sent them */
    uint8_t byBytes236[24];
    uint16_t wValue260;
    uint8_t byValue262;
    uint8_t byRes263;
} DUZ_AZU_NPLUSONE_MODE0; /* byMode 0 */
typedef struct {
    uint8_t byValue148;
    uint8_t byValue149;
    uint16_t wValue150;
} DUZ_AZU_NPLUSONE_MODE1; /* byMode 1 */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_IPADDR struAddress;
    union {
        DUZ_AZU_NPLUSONE_MODE0 struMode0;
        DUZ_AZU_NPLUSONE_MODE1 struMode1;
        uint8_t byRes[368];
    } uMode;
    uint8_t byMode;
    uint8_t byRes517[127];
} DUZ_AZU_NPLUSONE_DEVICE;

/* The data type of DUZ_AZU_SendRemoteConfig: one DUZ_AZU_LONGCFG_POINT_PAIR (SDK command 3244). */
#define DUZ_AZU_LONGCFG_SEND_POINT_PAIR 51u

/* What DUZ_AZU_SendRemoteConfig sends into a session of SDK command 3244 (24 bytes). */
typedef struct {
    DWORD dwValue0;
    DWORD dwValue4;
    DUZ_AZU_VCA_POINT struPoint1;
    DUZ_AZU_VCA_POINT struPoint2;
} DUZ_AZU_LONGCFG_POINT_PAIR;

/* Kinds of the item a session of SDK command 3244 reports. */
#define DUZ_AZU_LONGCFG_ITEM_CHAN_INFO 1u /* pData: one DUZ_AZU_CHAN_INFO (68 bytes) */
#define DUZ_AZU_LONGCFG_ITEM_POINT 2u     /* pData: one DUZ_AZU_VCA_POINT (8 bytes) */
#define DUZ_AZU_LONGCFG_ITEM_VALUE 3u     /* pData: one DWORD (4 bytes) */

/* One item of a session of SDK command 3244, the record of its callback (80 bytes in the
 * 32-bit build). pData points at dwDataLen bytes of the kind's data, valid during the callback. */
typedef struct {
    DWORD dwValue;
    DWORD dwKind;
    DWORD dwDataLen;
    void* pData;
    uint8_t byRes[64];
} DUZ_AZU_LONGCFG_CHAN_ITEM;

/* The input of the uploads of SDK commands 6172, 51062 and 51073 (292 bytes): the local file
 * to send, NUL-terminated within its 260 bytes ('/' or the system's separator). SDK command 6174
 * takes DUZ_AZU_LONGCFG_6174, its path at offset 4608. */
typedef struct {
    char szFilePath[260];
    uint8_t byRes[32];
} DUZ_AZU_LONGCFG_UPLOAD_COND;

/* What the upload of SDK command 6172 reports with status 1002 (2304 bytes): 64 entries. */
typedef struct {
    uint16_t wValue0;
    uint16_t wValue2;
    uint8_t byRes[32];
} DUZ_AZU_UPLOAD_RESULT_ENTRY;
typedef struct {
    DUZ_AZU_UPLOAD_RESULT_ENTRY struEntries[64];
} DUZ_AZU_UPLOAD_RESULT_LIST;

/* What the upload of SDK command 6174 reports with status 1002 (6656 bytes): 64 items. */
typedef struct {
    DUZ_AZU_STREAM_INFO struStreamInfo;
    uint16_t wValue72;
    uint8_t byRes[30];
} DUZ_AZU_STREAM_INFO_ITEM;
typedef struct {
    DUZ_AZU_STREAM_INFO_ITEM struItems[64];
} DUZ_AZU_STREAM_INFO_LIST;

/* Condition of the real-time (SDK command 3629) and manual (6706) thermometry, 72 bytes;
 * byValue9 is sent for 3629 only. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    uint8_t byValue8;
    uint8_t byValue9;
    uint8_t byRes[62];
} DUZ_AZU_THERMOMETRY_COND;

/* One real-time thermometry record of SDK command 3629 (440 bytes), for the ordinary callback.
 * Temperatures in degrees. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    uint8_t byBytes12[32];
    uint8_t byValue44;
    uint8_t byValue45;
    uint16_t wValue46;
    float fTemperature48;
    DUZ_AZU_VCA_POINT struPoint52;
    uint8_t byRes60[120];
    float fTemperatures180[4];
    DUZ_AZU_VCA_POLYGON struPolygon196;
    uint8_t byRes280[32];
    uint8_t byValue312;
    uint8_t byValue313;
    uint8_t byRes314;
    uint8_t byValue315;
    float fTemperatures316[3];
    uint8_t byRes[112];
} DUZ_AZU_REALTIME_THERMOMETRY_INFO;

#define DUZ_AZU_MANUAL_THERMOMETRY_INFO_MAX_POINTS 140
/* One manual thermometry record of SDK command 6706 (1240 bytes): dwPointNum points, at most
 * 140. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwValue12;
    uint8_t byValue16;
    uint8_t byValue17;
    uint8_t byRes18[6];
    uint8_t byValue24;
    uint8_t byValue25;
    uint8_t byRes26[2];
    uint8_t byBytes28[32];
    uint8_t byValue60;
    uint8_t byRes61[3];
    float fTemperature64;
    DUZ_AZU_VCA_POINT struPoint68;
    uint8_t byRes76[20];
    float fTemperatures96[4];
    DWORD dwPointNum;
    DUZ_AZU_VCA_POINT struPoints[DUZ_AZU_MANUAL_THERMOMETRY_INFO_MAX_POINTS];
    uint8_t byRes[4];
} DUZ_AZU_MANUAL_THERMOMETRY_INFO;

/* One disk-use record of SDK command 21301 (1060 bytes), for the ordinary callback. */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[80];
    DWORD dwValue84;
    uint8_t byBytes88[512];
    DUZ_AZU_TIME struStartTime;
    DUZ_AZU_TIME struEndTime;
    uint8_t byBytes648[16];
    uint8_t byRes[396];
} DUZ_AZU_HDD_USE_RECORD;

/* Condition of the metadata, health-status, event-status, system-alarm and integration sessions
 * (SDK commands 21303, 21306, 21307 and 21310-21314), 316 bytes: a time range of six words each
 * (year, month, day, hour, minute, second), the start not after the end. */
typedef struct {
    DWORD dwSize;
    DWORD dwStartTime[6];
    DWORD dwEndTime[6];
    uint8_t byValue52;
    uint8_t byRes53[3];
    uint8_t byBytes56[20];
    uint8_t byRes[240];
} DUZ_AZU_LONGCFG_TIME_COND;

/* One metadata record of SDK command 21303 (484 bytes). Raw members hold the device's bytes as
 * they came. */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[20];
    DWORD dwValue24;
    DWORD dwValue28;
    DWORD dwValue32;
    uint8_t byBytes36[32];
    uint8_t byValue68;
    uint8_t byValue69;
    uint8_t byRes70[2];
    DWORD dwValue72;
    DWORD dwValue76;
    DWORD dwValue80;
    uint8_t byBytes84[7];
    uint8_t byRes91;
    uint8_t byRaw92[2];
    uint8_t byValue94;
    uint8_t byValue95;
    uint16_t wValue96;
    uint16_t wValue98;
    DWORD dwValue100;
    DWORD dwValue104;
    DWORD dwValue108;
    DWORD dwValue112;
    uint8_t byRes116[8];
    DWORD dwValues124[40];
    DWORD dwValues284[40];
    uint8_t byBytes444[40];
} DUZ_AZU_METADATA_INFO;

/* One health-status record of SDK command 21306 (572 bytes); dwValue364 and dwValue366 come in
 * the device's hundredths divided by 100. */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[208];
    DWORD dwValue212;
    DWORD dwValue216;
    DWORD dwValue220;
    uint8_t byBytes224[18];
    uint8_t byRes242[2];
    DWORD dwValue244;
    uint16_t wValues248[48];
    uint8_t byBytes344[16];
    DWORD dwValue360;
    uint16_t wValue364;
    uint16_t wValue366;
    DWORD dwValues368[4];
    uint8_t byBytes384[48];
    uint16_t wValue432;
    uint16_t wValue434;
    uint8_t byValue436;
    uint8_t byRes437[3];
    uint8_t byBytes440[3];
    uint8_t byRes443;
    DWORD dwValues444[11];
    uint8_t byBytes488[16];
    uint16_t wValues504[16];
    DWORD dwValue536;
    uint8_t byRes[32];
} DUZ_AZU_HEALTH_STATUS;

/* The part every event-status record of SDK command 21307 opens with (60 bytes after dwSize). */
typedef struct {
    uint8_t byValue0;
    uint8_t byValue1;
    uint8_t byRes2[2];
    DWORD dwValue4;
    DWORD dwValue8;
} DUZ_AZU_EVENT_STATUS_ITEM;
typedef struct {
    uint8_t byBytes4[20];
    DWORD dwValue24;
    DWORD dwValue28;
    DUZ_AZU_EVENT_STATUS_ITEM struItems32[2];
    DWORD dwValue56;
    uint8_t byBytes60[4];
} DUZ_AZU_EVENT_STATUS_COMMON;
typedef struct {
    DWORD dwValue;
    uint8_t byBytes4[4];
} DUZ_AZU_EVENT_STATUS_ENTRY8;
typedef struct {
    DWORD dwValue;
    uint8_t byBytes4[5];
    uint8_t byRes9[3];
} DUZ_AZU_EVENT_STATUS_ENTRY12;
/* The record of kind 1 (232 bytes); the extended callback's subtype gives the kind. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_EVENT_STATUS_COMMON struCommon;
    DUZ_AZU_EVENT_STATUS_ENTRY8 struEntries[21];
} DUZ_AZU_EVENT_STATUS_V1;
/* Kind 2 (244 bytes). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_EVENT_STATUS_COMMON struCommon;
    DWORD dwValue64;
    DWORD dwValue68;
    DWORD dwValue72;
    DUZ_AZU_EVENT_STATUS_ENTRY8 struEntries[21];
} DUZ_AZU_EVENT_STATUS_V2;
/* Kind 3 (328 bytes). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_EVENT_STATUS_COMMON struCommon;
    DWORD dwValue64;
    DWORD dwValue68;
    DWORD dwValue72;
    DUZ_AZU_EVENT_STATUS_ENTRY12 struEntries[21];
} DUZ_AZU_EVENT_STATUS_V3;

/* The system-alarm records: SDK command 21310 (48 bytes), 21311 (712 bytes, as the device sent
 * it) and 21312 (540 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[20];
    DWORD dwValue24;
    DWORD dwValue28;
    uint8_t byRes[16];
} DUZ_AZU_SYSTEM_ALARM_48;
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[708];
} DUZ_AZU_SYSTEM_ALARM_712;
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[20];
    DWORD dwValue24;
    uint8_t byBytes28[512];
} DUZ_AZU_SYSTEM_ALARM_540;

/* One integration event of SDK command 21313 (440 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[20];
    DWORD dwValue24;
    uint8_t byValue28;
    uint8_t byValue29;
    uint8_t byValue30;
    uint8_t byRes31;
    uint8_t byBytes32[72];
    uint8_t byRes104[4];
    uint8_t byBytes108[64];
    uint8_t byRaw172[8]; /* two words as the device sent them */
    DWORD dwValue180;
    uint8_t byRes[256];
} DUZ_AZU_INTEGRATION_EVENT;

/* One integration status of SDK command 21314 (352 bytes). */
typedef struct {
    DWORD dwSize;
    uint8_t byBytes4[20];
    DWORD dwValue24;
    DWORD dwValue28;
    DWORD dwValue32;
    DWORD dwValue36;
    uint16_t wValue40;
    uint16_t wValue42;
    uint16_t wValue44;
    uint8_t byRes46[2];
    uint8_t byBytes48[168];
    uint8_t byRaw216[8]; /* two words as the device sent them */
    uint8_t byRes[128];
} DUZ_AZU_INTEGRATION_STATUS;

/* Statuses of the extended sessions (21303-21314), type 0 with subtype 0: */
#define DUZ_AZU_LONGCFG_STATUS_SUCCESS 1000u   /* the device sent every record */
#define DUZ_AZU_LONGCFG_STATUS_FAILED 1002u    /* the device failed, or sent what cannot be read */
#define DUZ_AZU_LONGCFG_STATUS_TIMEOUT 1500u   /* the device stayed silent past the receive limit */
#define DUZ_AZU_LONGCFG_STATUS_LINK_LOST 1501u /* the link failed */
#define DUZ_AZU_LONGCFG_STATUS_1800 1800u      /* the device's own refusal */

/* A record of the session (type 2; SDK command 3370: one DWORD value; 3244: one
 * DUZ_AZU_LONGCFG_CHAN_ITEM; 3629, 6706, 21301 and 21303-21314: one record of the structures above),
 * or a status (type 0; 3244 reports status 0, the others DUZ_AZU_LONGCFG_STATUS_*, the uploads 51062
 * and 51073 1000, 1001, 1002 or 1003). The uploads 6172 and 6174 pass the status itself as the type:
 * 1001 going on, 1000 done, 1002 with one result list (DUZ_AZU_UPLOAD_RESULT_LIST or
 * DUZ_AZU_STREAM_INFO_LIST), 1003 a failure without one, 1004 and 1005 (6172) the device's
 * refusals. Called on the session's receive thread, standard-call on Windows. The buffer is valid
 * for the call only. The callback may stop the session. */
typedef void(ZENT_CALL* DUZ_AZU_REMOTECONFIGCALLBACK)(DWORD dwType, void* lpBuffer, DWORD dwBufLen,
                                                      void* pUserData);
/* The same with a subtype, the record's kind (1, but 1, 2 or 3 by the record for SDK command 21307). */
typedef void(ZENT_CALL* DUZ_AZU_REMOTECONFIGCALLBACK_EX)(DWORD dwType, DWORD dwSubType, void* lpBuffer,
                                                         DWORD dwBufLen, void* pUserData);

/* Starts a long configuration of SDK command dwCommand with its input structure. Returns the
 * handle, or -1 with the last error: 3, 17/47 for the user, 17 for a command that has no long
 * configuration or an input of the wrong size, 46 with 512 sessions open, else the device's
 * refusal or the link's error. A device that lost the login gets it again, at most 3 times.
 * SDK command 6306 takes no input: it sends the user's physical-disk list (DUZ_AZU_GetPDList;
 * 17 when that fails), and nothing of what the device answers reaches the application. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartRemoteConfig(LONG lUserID, DWORD dwCommand, void* lpInBuffer,
                                                  DWORD dwInBufferLen,
                                                  DUZ_AZU_REMOTECONFIGCALLBACK cbStateCallback,
                                                  void* pUserData);
/* The same with the extended callback. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartRemoteConfigEx(LONG lUserID, DWORD dwCommand, void* lpInBuffer,
                                                    DWORD dwInBufferLen,
                                                    DUZ_AZU_REMOTECONFIGCALLBACK_EX cbStateCallback,
                                                    void* pUserData);
/* Takes the next record of a session whose records are pulled (SDK commands 5089, 5083 and 6222) into
 * lpOutBuff: one whole record, never part of one (a heat map with its data behind it). Returns one of
 * DUZ_AZU_LONGCFG_NEXT_*, or -1 with 17 for a null buffer, 43 when the next record is larger than
 * dwOutBuffSize (it stays for a larger buffer), 12 for a closed handle. The device sends its next batch once
 * the whole batch was stored, so a slow reader slows the device down and loses nothing. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetNextRemoteConfig(LONG lHandle, void* lpOutBuff, DWORD dwOutBuffSize);
/* The session's state: 1002 once it failed (a device failure, a malformed message, the receive
 * time-out limit or a lost link), else 0; a pull session tells its end through
 * DUZ_AZU_GetNextRemoteConfig. The heat maps (5083) differ: 1000 once a batch was stored, 1002
 * when the device finished, 1003 once it failed. FALSE with 17 for a null pointer or a
 * negative handle, 12 for a closed handle. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetRemoteConfigState(LONG lHandle, DWORD* pState);
/* Sends one item into a running session of SDK command 3244: dwDataType
 * DUZ_AZU_LONGCFG_SEND_POINT_PAIR with one DUZ_AZU_LONGCFG_POINT_PAIR. Returns once it was sent;
 * sends are one after another. FALSE with 17 for a null buffer, a negative handle, another data
 * type or a buffer of another size, 12 for a closed handle or a session of another command (it
 * takes no data) or one whose link ended, else the link's error. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SendRemoteConfig(LONG lHandle, DWORD dwDataType, void* lpInBuffer,
                                                 DWORD dwInBufferLen);
/* Ends the session and closes its link; no callback runs once it returns. FALSE with 12 for a
 * handle already closed. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopRemoteConfig(LONG lHandle);
/* The same as DUZ_AZU_StopRemoteConfig. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseLongCfgHandle(LONG lHandle);

/* The request of DUZ_AZU_GetVehicleGpsInfo (132 bytes). dwMode 0: the positions from struBegin
 * to struEnd (begin not after end); 1: from struBegin on, the rest sent as it stands. */
typedef struct {
    DWORD dwMode;
    DUZ_AZU_TIME struBegin;
    DUZ_AZU_TIME struEnd;
    DWORD dwValue52;
    DWORD dwValues56[19];
} DUZ_AZU_VEHICLE_GPS_COND;

/* One position the device reports (68 bytes); raw members as the device sent them. */
typedef struct {
    uint8_t byBytes0[4];
    uint16_t wValue4;
    uint16_t wValue6;
    DWORD dwValue8;
    DWORD dwValue12;
    DWORD dwValue16;
    DWORD dwValue20;
    uint8_t byRaw24[8];
    DUZ_AZU_TIME struTime;
    uint8_t byBytes56[12];
} DUZ_AZU_VEHICLE_GPS_RECORD;

/* Types of the GPS callback. */
#define DUZ_AZU_VEHICLE_GPS_TYPE_END 0u    /* the device sent every position; the session stays */
#define DUZ_AZU_VEHICLE_GPS_TYPE_RECORD 1u /* lpBuffer: one DUZ_AZU_VEHICLE_GPS_RECORD */
#define DUZ_AZU_VEHICLE_GPS_TYPE_OVER 2u   /* the device ended the exchange */
#define DUZ_AZU_VEHICLE_GPS_TYPE_FAILED 3u /* a malformed message or a lost link; the exchange is over */

/* The GPS callback: the session's handle, a type of DUZ_AZU_VEHICLE_GPS_TYPE_*, the buffer (valid for
 * the call only) and its length. Called on the session's receive thread, standard-call on
 * Windows; it may stop the session. */
typedef void(ZENT_CALL* DUZ_AZU_VEHICLE_GPS_CALLBACK)(LONG lHandle, DWORD dwType, void* lpBuffer,
                                                      DWORD dwBufLen, void* pUserData);

/* Starts the vehicle GPS positions of lpCond. Returns the handle (close it with
 * DUZ_AZU_StopRemoteConfig), or -1 with the last error: 3, 17/47 for the user, 17 for a null
 * request or callback, another mode, an invalid date-time or a begin after its end, 46 with 512
 * sessions open, else the device's refusal or the link's error. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetVehicleGpsInfo(LONG lUserID, DUZ_AZU_VEHICLE_GPS_COND* lpCond,
                                                  DUZ_AZU_VEHICLE_GPS_CALLBACK cbGpsCallback,
                                                  void* pUserData);

typedef char ZentNetSDKVehicleGpsCondSize[sizeof(DUZ_AZU_VEHICLE_GPS_COND) == 132 ? 1 : -1];
typedef char ZentNetSDKVehicleGpsRecordSize[sizeof(DUZ_AZU_VEHICLE_GPS_RECORD) == 68 ? 1 : -1];
typedef char ZentNetSDKPdcResultCondSize[sizeof(DUZ_AZU_PDC_RESULT_COND) == 152 ? 1 : -1];
typedef char ZentNetSDKPdcResultSize[sizeof(DUZ_AZU_PDC_RESULT) == 284 ? 1 : -1];
typedef char ZentNetSDKNPlusOneDeviceSize[sizeof(DUZ_AZU_NPLUSONE_DEVICE) == 644 ? 1 : -1];
typedef char ZentNetSDKLongCfgPointPairSize[sizeof(DUZ_AZU_LONGCFG_POINT_PAIR) == 24 ? 1 : -1];
typedef char ZentNetSDKLongCfgUploadCondSize[sizeof(DUZ_AZU_LONGCFG_UPLOAD_COND) == 292 ? 1 : -1];
typedef char ZentNetSDKUploadResultListSize[sizeof(DUZ_AZU_UPLOAD_RESULT_LIST) == 2304 ? 1 : -1];
typedef char ZentNetSDKStreamInfoListSize[sizeof(DUZ_AZU_STREAM_INFO_LIST) == 6656 ? 1 : -1];
typedef char ZentNetSDKThermometryCondSize[sizeof(DUZ_AZU_THERMOMETRY_COND) == 72 ? 1 : -1];
typedef char ZentNetSDKRealtimeThermometryInfoSize[sizeof(DUZ_AZU_REALTIME_THERMOMETRY_INFO) == 440 ? 1 : -1];
typedef char ZentNetSDKManualThermometryInfoSize[sizeof(DUZ_AZU_MANUAL_THERMOMETRY_INFO) == 1240 ? 1 : -1];
typedef char ZentNetSDKHddUseRecordSize[sizeof(DUZ_AZU_HDD_USE_RECORD) == 1060 ? 1 : -1];
typedef char ZentNetSDKLongCfgTimeCondSize[sizeof(DUZ_AZU_LONGCFG_TIME_COND) == 316 ? 1 : -1];
typedef char ZentNetSDKMetadataInfoSize[sizeof(DUZ_AZU_METADATA_INFO) == 484 ? 1 : -1];
typedef char ZentNetSDKHealthStatusSize[sizeof(DUZ_AZU_HEALTH_STATUS) == 572 ? 1 : -1];
typedef char ZentNetSDKEventStatusV1Size[sizeof(DUZ_AZU_EVENT_STATUS_V1) == 232 ? 1 : -1];
typedef char ZentNetSDKEventStatusV2Size[sizeof(DUZ_AZU_EVENT_STATUS_V2) == 244 ? 1 : -1];
typedef char ZentNetSDKEventStatusV3Size[sizeof(DUZ_AZU_EVENT_STATUS_V3) == 328 ? 1 : -1];
typedef char ZentNetSDKSystemAlarm48Size[sizeof(DUZ_AZU_SYSTEM_ALARM_48) == 48 ? 1 : -1];
typedef char ZentNetSDKSystemAlarm712Size[sizeof(DUZ_AZU_SYSTEM_ALARM_712) == 712 ? 1 : -1];
typedef char ZentNetSDKSystemAlarm540Size[sizeof(DUZ_AZU_SYSTEM_ALARM_540) == 540 ? 1 : -1];
typedef char ZentNetSDKIntegrationEventSize[sizeof(DUZ_AZU_INTEGRATION_EVENT) == 440 ? 1 : -1];
typedef char ZentNetSDKIntegrationStatusSize[sizeof(DUZ_AZU_INTEGRATION_STATUS) == 352 ? 1 : -1];
#if !defined(_WIN64) && (defined(_WIN32) || defined(__i386__))
typedef char ZentNetSDKLongCfgChanItemSize[sizeof(DUZ_AZU_LONGCFG_CHAN_ITEM) == 80 ? 1 : -1];
typedef char ZentNetSDKHeatMapInfoSize[sizeof(DUZ_AZU_HEATMAP_INFO) == 156 ? 1 : -1];
#endif

#ifdef __cplusplus
}
#endif

#endif
