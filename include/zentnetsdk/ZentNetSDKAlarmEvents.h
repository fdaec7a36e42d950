/* Event alarms handed to the alarm-message callbacks: rule, counting, face, plate, thermal and
 * device-configuration alarms. A field whose meaning only the device knows is named by its offset
 * in the structure (the offset where pointers are 4 bytes). Pictures and data blocks that come
 * with an alarm follow the structure in the same buffer; each pointer field points at its block
 * and the buffer length covers them all. Structures that hold pointers are larger where pointers
 * are 8 bytes; their first field then still holds sizeof the structure. Valid C99 and C++. */
#ifndef ZENTNETSDK_ALARMEVENTS_H
#define ZENTNETSDK_ALARMEVENTS_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

/* Alarm commands (first argument of the alarm-message callbacks). */
#define DUZ_AZU_COMM_ALARM_RULE 0x1102
#define DUZ_AZU_COMM_ALARM_PDC 0x1103
#define DUZ_AZU_COMM_ALARM_VIDEOPLATFORM 0x1104
#define DUZ_AZU_COMM_ALARM_1106 0x1106
#define DUZ_AZU_COMM_ALARM_1110 0x1110
#define DUZ_AZU_COMM_ALARM_1111 0x1111
#define DUZ_AZU_COMM_UPLOAD_FACESNAP_RESULT 0x1112
#define DUZ_AZU_COMM_ALARM_1130 0x1130
#define DUZ_AZU_COMM_ALARM_1150 0x1150
#define DUZ_AZU_COMM_ALARM_1151 0x1151
#define DUZ_AZU_COMM_UPLOAD_SNAP 0x2800
#define DUZ_AZU_COMM_UPLOAD_PLATE_RESULT 0x3050
#define DUZ_AZU_COMM_UPLOAD_PLATE_RESULT_V50 0x3063
#define DUZ_AZU_COMM_IPCCFG 0x4001
#define DUZ_AZU_COMM_ALARM_4006 0x4006
#define DUZ_AZU_COMM_ALARM_4008 0x4008
#define DUZ_AZU_COMM_FIREDETECTION_ALARM 0x4991      /* pushed to a listen session */
#define DUZ_AZU_COMM_FIREDETECTION_ALARM_CHAN 0x4993 /* over an armed alarm channel */
#define DUZ_AZU_COMM_THERMOMETRY_ALARM 0x5212
#define DUZ_AZU_COMM_ALARM_8000 0x8000
#define DUZ_AZU_COMM_FACE_DETECTION 0x9010

#define DUZ_AZU_PLATE_PICTURES 6
#define DUZ_AZU_FACE_RECTS 30
#define DUZ_AZU_IPC_ENTRIES 32

/* A rule of a video-content-analysis alarm. The event type and flag name the same event; the
 * union's member follows from them. */
typedef struct {
    unsigned char byRuleId;
    unsigned char byRes1;
    unsigned short wEventType;
    unsigned char byRuleName[32];
    DWORD dwEventFlag;
    DUZ_AZU_VCA_EVENT_UNION uEventParam;
} DUZ_AZU_VCA_RULE_INFO;

/* Rule alarm (DUZ_AZU_COMM_ALARM_RULE) with its picture. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DUZ_AZU_VCA_RULE_INFO struRule;
    DWORD dwValue144;
    DUZ_AZU_VCA_RECT struRect;
    unsigned char byRes164[4];
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    DWORD dwPicDataLen;
    unsigned char byValue320;
    unsigned char byValue321;
    unsigned char byValue322; /* 1 when the device marks it so, or when the picture length and the
                                 word at 8 are both 0 */
    unsigned char byRes323;
    DWORD dwValue324;
    unsigned char byRes328[8];
    unsigned char* pImage;
} DUZ_AZU_RULE_ALARM;

/* People counting (DUZ_AZU_COMM_ALARM_PDC). With byMode 1 the two times are calendar times, with
 * byMode 0 two words. */
typedef struct {
    DWORD dwSize;
    unsigned char byMode;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byRes7;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    union {
        struct {
            DWORD dwStart[6]; /* year, month, day, hour, minute, second (UTC) */
            DWORD dwEnd[6];
        } struTime;
        struct {
            DWORD dwValue156;
            DWORD dwValue160;
        } struWords;
        unsigned char byRaw[48];
    } uStatTime;
    unsigned char byRes204[92];
    DWORD dwValue296;
    DWORD dwValue300;
    unsigned char byRes304[40];
} DUZ_AZU_PDC_ALARM;

/* Video-platform alarm (DUZ_AZU_COMM_ALARM_VIDEOPLATFORM). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5[3];
    unsigned char byValue8[8];
    DWORD dwValue16;
    unsigned char byValue20;
    unsigned char byValue21[3];
    unsigned char byFlags24[32]; /* the bits of the device's word, 0 or 1 each */
    unsigned char byValue56[100];
} DUZ_AZU_VIDEOPLATFORM_ALARM;

/* One entry of the device-configuration alarm. */
typedef struct {
    DWORD dwValue0;
    unsigned char byValue4[32];
    unsigned char byValue36[16];
    char sIpV4[16];
    char sIpV6[128];
    unsigned short wValue196;
    unsigned char byValue198;
    unsigned char byValue199[33];
} DUZ_AZU_IPC_ENTRY;

/* Device-configuration alarm (DUZ_AZU_COMM_IPCCFG). */
typedef struct {
    DUZ_AZU_IPC_ENTRY struEntry[DUZ_AZU_IPC_ENTRIES];
    unsigned char byFlags7424[32];
    unsigned char byValue7456[1152];
    unsigned char byValue8608[2560];
    unsigned char byValue11168[1280];
} DUZ_AZU_IPCCFG_ALARM;

/* Alarm of command DUZ_AZU_COMM_ALARM_1110, with its picture. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    unsigned char byRuleId;
    unsigned char byRes161[3];
    unsigned char byRuleName[32];
    DWORD dwValue196;
    DUZ_AZU_VCA_LINE struLine;
    unsigned char byRes216[40];
    DWORD dwPicDataLen;
    unsigned char* pImage;
    unsigned char byRes264[40];
} DUZ_AZU_ALARM_1110;

/* One of the eight entries of DUZ_AZU_ALARM_1111. */
typedef struct {
    char sText[32];
    unsigned char byValue32[3];
    unsigned char byRes35;
    DWORD dwValue36[4];
    float fValue52;
    DUZ_AZU_VCA_POINT struPoint56;
    DUZ_AZU_VCA_POINT struPoint64;
    DWORD dwValue72;
    DUZ_AZU_VCA_POINT struPoint76;
    unsigned char byRes84[32];
} DUZ_AZU_ALARM_1111_ENTRY;

/* Alarm of command DUZ_AZU_COMM_ALARM_1111. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    DWORD dwValue160;
    DUZ_AZU_ALARM_1111_ENTRY struEntry[8];
    unsigned char byRes1092[32];
} DUZ_AZU_ALARM_1111;

/* Alarm of command DUZ_AZU_COMM_ALARM_1106, with two pictures. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byValue12[32];
    DWORD dwValue44;
    DUZ_AZU_VCA_RECT struRect;
    unsigned char byRes64[4];
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    DWORD dwPicDataLen; /* the first picture, at pImage */
    unsigned char byValue220[3];
    unsigned char byRes223;
    DWORD dwSecondPicDataLen; /* the second picture, at pSecondImage */
    DWORD dwValue228;
    unsigned char byRes232[44];
    unsigned char* pSecondImage;
    unsigned char* pImage;
} DUZ_AZU_ALARM_1106;

/* Face snap (DUZ_AZU_COMM_UPLOAD_FACESNAP_RESULT), with two pictures. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4[4];
    DWORD dwValue20;
    DUZ_AZU_VCA_RECT struRect24;
    unsigned char byRes40[4];
    DUZ_AZU_VCA_RECT struRect44;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    DWORD dwFacePicLen;
    DWORD dwBackgroundPicLen;
    unsigned char byValue216; /* 1 when the device marks it so, or when the word at 20 is 0 */
    unsigned char byRes217[3];
    unsigned char byValue220[16]; /* three bytes from the device, the rest zero */
    float fValue236;
    unsigned char byRes240[36];
    unsigned char* pFaceImage;
    unsigned char* pBackgroundImage;
} DUZ_AZU_FACESNAP_RESULT;

/* Face detection (DUZ_AZU_COMM_FACE_DETECTION), with its picture. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DWORD dwPicDataLen;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    DUZ_AZU_VCA_RECT struFaceRect[DUZ_AZU_FACE_RECTS];
    unsigned char byValue644;
    unsigned char byRes645[255];
    unsigned char* pImage;
} DUZ_AZU_FACE_DETECTION;

/* Alarms of commands DUZ_AZU_COMM_ALARM_1150, _1151 and _1130: who raised them. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5;
    unsigned short wValue6;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    unsigned char byRes156[64];
} DUZ_AZU_ALARM_1150;

typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    unsigned char byRes152[64];
} DUZ_AZU_ALARM_1151;

typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    unsigned char byRes152[128];
} DUZ_AZU_ALARM_1130;

/* Alarms of commands DUZ_AZU_COMM_ALARM_4006 and _4008. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DUZ_AZU_IPADDR struAddress;
    unsigned char byRes152[256];
} DUZ_AZU_ALARM_4006;

/* Thermometry alarm (DUZ_AZU_COMM_THERMOMETRY_ALARM), with three pictures. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byValue9;
    unsigned short wValue10;
    float fValue12;
    float fValue16;
    float fValue20;
    unsigned char byRes24[8];
    unsigned char byValue32[4];
    DUZ_AZU_VCA_POINT struPoint;
    DUZ_AZU_VCA_POLYGON struRegion;
    float fValue128; /* the device's tenths less 100 */
    float fValue132; /* the device's tenths less 100 */
    DWORD dwPicLen;
    DWORD dwThermalPicLen;
    DWORD dwThermalInfoLen;
    unsigned char* pPicBuff;
    unsigned char* pThermalPicBuff;
    unsigned char* pThermalInfoBuff;
    DUZ_AZU_VCA_POINT struPoint160;
    unsigned char byRes168[60];
} DUZ_AZU_THERMOMETRY_ALARM;

/* Fire detection (DUZ_AZU_COMM_FIREDETECTION_ALARM), with two pictures. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    unsigned short wValue160;
    unsigned short wValue162;
    unsigned short wValue164;
    unsigned char byRes166[2];
    DWORD dwPicDataLen;
    unsigned char* pBuffer;
    DUZ_AZU_VCA_RECT struRect;
    float fValue192;
    float fValue196;
    unsigned short wValue200;
    unsigned short wValue202;
    unsigned char byValue204[3];
    unsigned char byRes207;
    float fValue208;
    float fValue212;
    float fValue216;
    DWORD dwValue220;
    unsigned char byRes224[4];
    DWORD dwVisiblePicLen;
    unsigned char* pVisibleBuffer;
    unsigned char byRes236[4];
    unsigned short wValue240; /* the device's word, or its byte 39 when that word is 0 */
    unsigned char byRes242[58];
} DUZ_AZU_FIREDETECTION_ALARM;

/* Word-list alarm (DUZ_AZU_COMM_ALARM_8000): byCount words in dwValues. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byCount;
    unsigned char byRes10[2];
    char sIpV4[16];
    char sIpV6[128];
    DWORD dwValue156;
    unsigned char byValue160[32];
    DWORD dwValues[256];
} DUZ_AZU_ALARM_8000;

/* One picture of a plate result. */
typedef struct {
    DWORD dwDataLen;
    unsigned char byValue4[4];
    DWORD dwValue8;
    char sTime[32]; /* 17 digits: YYYYMMDDhhmmssmmm */
    DUZ_AZU_VCA_RECT struRect44;
    DUZ_AZU_VCA_RECT struRect60;
    unsigned char* pBuffer;
    DWORD dwValue80;
    unsigned char byValue84;
    unsigned char byRes85[7];
} DUZ_AZU_PLATE_PICTURE;

/* The 12-byte block inside a plate result. */
typedef struct {
    unsigned short wValue0;
    unsigned char byValue2[6];
    unsigned short wValue8;
    unsigned char byValue10[2];
} DUZ_AZU_PLATE_SUBRECORD;

/* Plate result (DUZ_AZU_COMM_UPLOAD_PLATE_RESULT). Behind the structure come the pictures in
 * order, then the 320-byte block when byBlock320 is 1, then the data block of dwDataLen bytes. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byValue8[5];
    unsigned char byValue13;
    unsigned char byValue14;
    unsigned char byValue15;
    unsigned short wValue16;
    unsigned char byValue18[4]; /* the device's words at 18 and 22, as they came */
    unsigned char byValue22[4];
    unsigned char byValue26;
    unsigned char byValue27;
    unsigned short wValue28;
    unsigned char byValue30;
    unsigned char byRes31;
    unsigned char byValue32[9];
    unsigned char byRes41[15];
    unsigned char byValue56[8]; /* as they came */
    DWORD dwDataLen;
    unsigned char* pData;
    DUZ_AZU_VCA_RECT struRect;
    unsigned char byValue88[16];  /* as they came */
    unsigned char byValue104[16]; /* as they came */
    DWORD dwValue120;
    unsigned char byValue124[4];
    unsigned short wValue128;
    unsigned short wValue130;
    unsigned char byValue132[4];
    unsigned char byValue136[16]; /* as they came */
    unsigned short wValue152;
    unsigned char byRes154[14];
    unsigned char byValue168[96];
    unsigned char byValue264[4];
    DWORD dwValue268;
    unsigned char* pBlock320;
    unsigned char byBlock320; /* 1: a 320-byte block follows the pictures */
    unsigned char byValue277[9];
    unsigned char byValue286;
    unsigned char byValue287;
    DUZ_AZU_PLATE_SUBRECORD struSubRecord;
    DWORD dwValue300;
    DWORD dwValue304;
    DUZ_AZU_PLATE_PICTURE struPicInfo[DUZ_AZU_PLATE_PICTURES];
} DUZ_AZU_PLATE_RESULT;

/* Plate result with the further fields of the V50 form (DUZ_AZU_COMM_UPLOAD_PLATE_RESULT_V50);
 * only the pictures follow it. */
typedef struct {
    DUZ_AZU_PLATE_RESULT struPlate;
    unsigned char byValue860;
    unsigned char byValue861;
    unsigned short wValue862;
    float fValue864;
    float fValue868;
    float fValue872;
    float fValue876; /* from hundredths */
    unsigned char byValue880[64];
    unsigned short wValue944[10];
    unsigned short wValue964[10];
    unsigned char byRes984[280];
} DUZ_AZU_PLATE_RESULT_V50;

/* Snap result (DUZ_AZU_COMM_UPLOAD_SNAP): either up to two pictures that came with the record,
 * or one picture the device announced and sent after it. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byRes6[2];
    DWORD dwValue8;
    unsigned char byValue12[32]; /* as they came */
    DWORD dwPicLen;              /* the first picture that came with the record */
    DWORD dwSecondPicLen;        /* the second one */
    DWORD dwAnnouncedPicLen;     /* all ones: no picture */
    unsigned char byValue56[3];
    unsigned char byRes59[33];
    unsigned char byValue92[5];
    unsigned char byRes97[35];
    DUZ_AZU_VCA_RECT struRect;
    unsigned char byValue148[16]; /* as they came */
    unsigned char byValue164[16]; /* as they came */
    DWORD dwValue180;
    unsigned char byValue184[3];
    unsigned char byRes187;
    unsigned short wValue188;
    unsigned short wValue190;
    unsigned char byRes192[36];
    unsigned char* pBuffer;
    unsigned char* pSecondBuffer;
} DUZ_AZU_SNAP_RESULT;

/* Sizes: fixed everywhere without pointers; where pointers are 4 bytes for the others. */
typedef char ZentNetSDKVcaRuleInfoSize[sizeof(DUZ_AZU_VCA_RULE_INFO) == 132 ? 1 : -1];
typedef char ZentNetSDKRuleAlarmSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_RULE_ALARM) == 340 ? 1 : -1];
typedef char ZentNetSDKPdcAlarmSize[sizeof(DUZ_AZU_PDC_ALARM) == 344 ? 1 : -1];
typedef char ZentNetSDKVideoPlatformSize[sizeof(DUZ_AZU_VIDEOPLATFORM_ALARM) == 156 ? 1 : -1];
typedef char ZentNetSDKIpcEntrySize[sizeof(DUZ_AZU_IPC_ENTRY) == 232 ? 1 : -1];
typedef char ZentNetSDKIpcCfgSize[sizeof(DUZ_AZU_IPCCFG_ALARM) == 12448 ? 1 : -1];
typedef char ZentNetSDKAlarm1110Size[sizeof(void*) != 4 || sizeof(DUZ_AZU_ALARM_1110) == 304 ? 1 : -1];
typedef char ZentNetSDKAlarm1111EntrySize[sizeof(DUZ_AZU_ALARM_1111_ENTRY) == 116 ? 1 : -1];
typedef char ZentNetSDKAlarm1111Size[sizeof(DUZ_AZU_ALARM_1111) == 1124 ? 1 : -1];
typedef char ZentNetSDKAlarm1106Size[sizeof(void*) != 4 || sizeof(DUZ_AZU_ALARM_1106) == 284 ? 1 : -1];
typedef char ZentNetSDKFaceSnapSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_FACESNAP_RESULT) == 284 ? 1 : -1];
typedef char
    ZentNetSDKFaceDetectionSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_FACE_DETECTION) == 904 ? 1 : -1];
typedef char ZentNetSDKAlarm1150Size[sizeof(DUZ_AZU_ALARM_1150) == 220 ? 1 : -1];
typedef char ZentNetSDKAlarm1151Size[sizeof(DUZ_AZU_ALARM_1151) == 216 ? 1 : -1];
typedef char ZentNetSDKAlarm1130Size[sizeof(DUZ_AZU_ALARM_1130) == 280 ? 1 : -1];
typedef char ZentNetSDKAlarm4006Size[sizeof(DUZ_AZU_ALARM_4006) == 408 ? 1 : -1];
typedef char
    ZentNetSDKThermometrySize[sizeof(void*) != 4 || sizeof(DUZ_AZU_THERMOMETRY_ALARM) == 228 ? 1 : -1];
typedef char
    ZentNetSDKFireDetectionSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_FIREDETECTION_ALARM) == 300 ? 1 : -1];
typedef char ZentNetSDKAlarm8000Size[sizeof(DUZ_AZU_ALARM_8000) == 1216 ? 1 : -1];
typedef char ZentNetSDKPlatePictureSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_PLATE_PICTURE) == 92 ? 1 : -1];
typedef char ZentNetSDKPlateSubRecordSize[sizeof(DUZ_AZU_PLATE_SUBRECORD) == 12 ? 1 : -1];
typedef char ZentNetSDKPlateResultSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_PLATE_RESULT) == 860 ? 1 : -1];
typedef char
    ZentNetSDKPlateResultV50Size[sizeof(void*) != 4 || sizeof(DUZ_AZU_PLATE_RESULT_V50) == 1264 ? 1 : -1];
typedef char ZentNetSDKSnapResultSize[sizeof(void*) != 4 || sizeof(DUZ_AZU_SNAP_RESULT) == 236 ? 1 : -1];

#endif /* ZENTNETSDK_ALARMEVENTS_H */
