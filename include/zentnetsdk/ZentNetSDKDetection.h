/* Face, region-of-interest and line detection and video-quality diagnosis, read and written per
 * item with DUZ_AZU_GetDeviceConfig and DUZ_AZU_SetDeviceConfig (SDK commands 3349-3367). Fields
 * are carried as the device lays them out; their meaning is the device's, so they are named by
 * their offsets. Valid C99 and C++. */
#ifndef ZENTNETSDK_DETECTION_H
#define ZENTNETSDK_DETECTION_H

#include "ZentNetSDKMultiStream.h"
#include "ZentNetSDKVca.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 3352/3353; dwSize 892. */
typedef struct {
    uint32_t dwSize;
    uint8_t byBytes4[3];
    uint8_t byRes7;
    uint32_t dwValue8;
    uint32_t dwValue12;
    uint32_t dwValue16;
    uint32_t dwList20[64];
    uint8_t byRes276[64];
    uint8_t byBytes340[224];
    uint32_t dwValue564;
    uint32_t dwValue568;
    uint32_t dwList572[64];
    uint8_t byRes828[64];
} DUZ_AZU_FACE_DETECT_CFG;

/* 3349 (read only); dwSize 660. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint32_t dwValue8;
    uint32_t dwValue12;
    uint32_t dwList16[8];
    uint8_t byBytes48[256];
    uint32_t dwValue304;
    uint32_t dwList308[8];
    uint8_t byRes340[320];
} DUZ_AZU_ROI_DETECT_NUM;

/* The condition of 3349; dwSize 184. The stream's length word and its block's go out as 112
 * and 72 whatever they hold. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    DUZ_AZU_MULTI_STREAM_COND struStream;
    uint8_t byRes120[64];
} DUZ_AZU_MULTI_STREAM_GROUP_COND;

/* The condition of 3350/3351; dwSize 152, the stream's dwSize 112. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    DUZ_AZU_MULTI_STREAM_COND struStream;
    uint8_t byValue120;
    uint8_t byValue121;
    uint8_t byRes122[30];
} DUZ_AZU_ROI_DETECT_COND;

/* 3350/3351; dwSize 568. byKind8 chooses what travels: kind 0 bytes 12 and 13, byBytes16 and
 * the rectangle; kind 1 bytes 12 to 14; any other kind nothing more. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwValue4;
    uint8_t byKind8;
    uint8_t byRes9[3];
    uint8_t byValue12;
    uint8_t byValue13;
    uint8_t byValue14;
    uint8_t byRes15;
    uint8_t byBytes16[32];
    DUZ_AZU_VCA_RECT struRect48;
    uint8_t byRes64[504];
} DUZ_AZU_ROI_DETECT_CFG;

/* 3356/3357; dwSize 956. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes6[2];
    uint8_t byBytes8[224];
    uint32_t dwValue232;
    uint32_t dwValue236;
    uint32_t dwValue240;
    uint32_t dwList244[64];
    uint8_t byRes500[64];
    uint32_t dwValue564;
    uint32_t dwValue568;
    uint32_t dwList572[64];
    uint8_t byRes828[128];
} DUZ_AZU_LINE_DETECT_CFG;

/* A line event of 3360/3361: the line, a number and two bytes. */
typedef struct {
    DUZ_AZU_VCA_LINE struLine;
    uint32_t dwValue16;
    uint8_t byValue20;
    uint8_t byRes21;
    uint8_t byValue22;
    uint8_t byRes23[37];
} DUZ_AZU_LINE_EVENT_ITEM;

/* 3360/3361; dwSize 1440. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes6[2];
    DUZ_AZU_LINE_EVENT_ITEM struEvent[8];
    uint8_t byBytes488[224];
    uint32_t dwValue712;
    uint32_t dwValue716;
    uint32_t dwValue720;
    uint32_t dwList724[64];
    uint8_t byRes980[64];
    uint32_t dwValue1044;
    uint32_t dwValue1048;
    uint32_t dwList1052[64];
    uint8_t byBytes1308[32];
    uint8_t byRes1340[100];
} DUZ_AZU_LINE_EVENT_DETECT_CFG;

/* 3362/3363; dwSize 1696. Each event is the region event of type 4. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes6[2];
    DUZ_AZU_VCA_EVENT_UNION struEvent[8];
    uint8_t byBytes744[224];
    uint32_t dwValue968;
    uint32_t dwValue972;
    uint32_t dwValue976;
    uint32_t dwList980[64];
    uint8_t byRes1236[64];
    uint32_t dwValue1300;
    uint32_t dwValue1304;
    uint32_t dwList1308[64];
    uint8_t byBytes1564[32];
    uint8_t byRes1596[100];
} DUZ_AZU_REGION_EVENT_DETECT_CFG;

/* 3364/3365; dwSize 364. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byValue5;
    uint8_t byRes6[2];
    uint32_t dwValue8;
    uint32_t dwValue12;
    uint32_t dwValue16;
    uint32_t dwList20[64];
    uint8_t byRes276[88];
} DUZ_AZU_VQD_LOOP_DIAG_CFG;

/* 3366/3367; dwSize 920. */
typedef struct {
    uint32_t dwSize;
    uint8_t byValue4;
    uint8_t byRes5[3];
    uint16_t wValue8;
    uint8_t byBytes10[4];
    uint8_t byRes14[54];
    uint8_t byBytes68[224];
    uint32_t dwValue292;
    uint32_t dwValue296;
    uint32_t dwValue300;
    uint32_t dwList304[64];
    uint8_t byRes560[64];
    uint32_t dwValue624;
    uint32_t dwValue628;
    uint32_t dwList632[64];
    uint8_t byValue888;
    uint8_t byValue889;
    uint8_t byRes890[30];
} DUZ_AZU_VQD_LOOP_DIAG_CFG_EX;

typedef char ZentNetSDKFaceDetectSize[sizeof(DUZ_AZU_FACE_DETECT_CFG) == 892 ? 1 : -1];
typedef char ZentNetSDKRoiDetectNumSize[sizeof(DUZ_AZU_ROI_DETECT_NUM) == 660 ? 1 : -1];
typedef char ZentNetSDKMultiStreamGroupCondSize[sizeof(DUZ_AZU_MULTI_STREAM_GROUP_COND) == 184 ? 1 : -1];
typedef char ZentNetSDKRoiDetectCondSize[sizeof(DUZ_AZU_ROI_DETECT_COND) == 152 ? 1 : -1];
typedef char ZentNetSDKRoiDetectSize[sizeof(DUZ_AZU_ROI_DETECT_CFG) == 568 ? 1 : -1];
typedef char ZentNetSDKLineDetectSize[sizeof(DUZ_AZU_LINE_DETECT_CFG) == 956 ? 1 : -1];
typedef char ZentNetSDKLineEventItemSize[sizeof(DUZ_AZU_LINE_EVENT_ITEM) == 60 ? 1 : -1];
typedef char ZentNetSDKLineEventDetectSize[sizeof(DUZ_AZU_LINE_EVENT_DETECT_CFG) == 1440 ? 1 : -1];
typedef char ZentNetSDKRegionEventDetectSize[sizeof(DUZ_AZU_REGION_EVENT_DETECT_CFG) == 1696 ? 1 : -1];
typedef char ZentNetSDKVqdLoopDiagSize[sizeof(DUZ_AZU_VQD_LOOP_DIAG_CFG) == 364 ? 1 : -1];
typedef char ZentNetSDKVqdLoopDiagExSize[sizeof(DUZ_AZU_VQD_LOOP_DIAG_CFG_EX) == 920 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif
