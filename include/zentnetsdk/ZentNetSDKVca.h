/* Video-content-analysis elements shared by alarm and configuration structures: points, lines,
 * polygons, regions, masks and the event-parameter union. Coordinates are fractions of the
 * picture (normally 0..1). Valid C99 and C++. */
#ifndef ZENTNETSDK_VCA_H
#define ZENTNETSDK_VCA_H

#include "ZentNetSDKDefs.h"

#define DUZ_AZU_VCA_MAX_POLYGON_POINTS 10
#define DUZ_AZU_VCA_MAX_POLYGON20_POINTS 20
#define DUZ_AZU_VCA_MASK_FLAGS 96
#define DUZ_AZU_VCA_REGION_POLYGON 1 /* region type: the polygon; every other type: the rectangle */

typedef struct {
    float fX;
    float fY;
} DUZ_AZU_VCA_POINT;

typedef struct {
    float fX;
    float fY;
    float fWidth;
    float fHeight;
} DUZ_AZU_VCA_RECT;

typedef struct {
    DUZ_AZU_VCA_POINT struStart;
    DUZ_AZU_VCA_POINT struEnd;
} DUZ_AZU_VCA_LINE;

/* dwPointNum is carried as the device gives it; all slots are converted whatever it says. */
typedef struct {
    DWORD dwPointNum;
    DUZ_AZU_VCA_POINT struPos[DUZ_AZU_VCA_MAX_POLYGON_POINTS];
} DUZ_AZU_VCA_POLYGON;

typedef struct {
    DWORD dwPointNum;
    DUZ_AZU_VCA_POINT struPos[DUZ_AZU_VCA_MAX_POLYGON20_POINTS];
} DUZ_AZU_VCA_POLYGON20;

typedef struct {
    unsigned char byRegionType; /* DUZ_AZU_VCA_REGION_POLYGON selects struPolygon */
    unsigned char byRes[3];
    union {
        DUZ_AZU_VCA_POLYGON20 struPolygon;
        DUZ_AZU_VCA_RECT struRect;
    } uShape;
} DUZ_AZU_VCA_REGION;

/* byValue0 and byValue1: meanings known only to the device. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byRes[2];
    DUZ_AZU_VCA_RECT struFirst;
    DUZ_AZU_VCA_RECT struSecond;
} DUZ_AZU_VCA_RECT_PAIR;

typedef struct {
    DWORD dwValue;                                 /* meaning known only to the device */
    unsigned char byFlags[DUZ_AZU_VCA_MASK_FLAGS]; /* 0 or 1 each */
} DUZ_AZU_VCA_MASK96;

typedef struct {
    unsigned char byValue;
    unsigned char byRes[3];
    DUZ_AZU_VCA_POINT struFirst;
    DUZ_AZU_VCA_POINT struSecond;
    float fValue;
} DUZ_AZU_VCA_CALIBRATION_ITEM;

/* An address as two texts: dotted IPv4 and IPv6, each zero-terminated. */
typedef struct {
    char sIpV4[16];
    char sIpV6[128];
} DUZ_AZU_IPADDR;

typedef struct {
    DUZ_AZU_IPADDR struAddress;
    unsigned short wPort;
    unsigned char byValue146; /* meaning known only to the device */
    unsigned char byValue147; /* meaning known only to the device */
} DUZ_AZU_VCA_DEV_INFO;

/* The channel whose video a channel analyses: a byte, its address, a word and a byte (meanings
 * known only to the device). */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DUZ_AZU_IPADDR struAddress;
    unsigned short wValue148;
    unsigned char byValue150;
    unsigned char byRes151[69];
} DUZ_AZU_VCA_CHAN_ADDR_INFO;

/* The device of that channel: its address, port and two bytes, then further fields whose
 * meanings are known only to the device. */
typedef struct {
    DUZ_AZU_VCA_DEV_INFO struDevInfo;
    unsigned char byValue148;
    unsigned char byRes149[71];
    unsigned char byBytes220[32];
    unsigned char byBytes252[12];
    unsigned char byValue264;
    unsigned char byRes265[3];
} DUZ_AZU_VCA_DEV_ADDR_INFO;

/* The device and channel whose video a channel analyses. dwSize: sizeof this structure. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_CHAN_ADDR_INFO struChanInfo;
    DUZ_AZU_VCA_DEV_ADDR_INFO struDevInfo;
} DUZ_AZU_VCA_DEV_CHAN_INFO;

/* What a rule watches for. Which member is meant follows from the event type or flag of the
 * record that holds it; members open with a polygon, and their further fields are given as bytes
 * at fixed offsets, as each event type uses them. */
typedef union {
    unsigned char byRaw[92];
    DUZ_AZU_VCA_POLYGON struPolygon;
    DUZ_AZU_VCA_LINE struLine;
} DUZ_AZU_VCA_EVENT_UNION;

typedef char ZentNetSDKVcaPointSize[sizeof(DUZ_AZU_VCA_POINT) == 8 ? 1 : -1];
typedef char ZentNetSDKVcaRectSize[sizeof(DUZ_AZU_VCA_RECT) == 16 ? 1 : -1];
typedef char ZentNetSDKVcaLineSize[sizeof(DUZ_AZU_VCA_LINE) == 16 ? 1 : -1];
typedef char ZentNetSDKVcaPolygonSize[sizeof(DUZ_AZU_VCA_POLYGON) == 84 ? 1 : -1];
typedef char ZentNetSDKVcaPolygon20Size[sizeof(DUZ_AZU_VCA_POLYGON20) == 164 ? 1 : -1];
typedef char ZentNetSDKVcaRegionSize[sizeof(DUZ_AZU_VCA_REGION) == 168 ? 1 : -1];
typedef char ZentNetSDKVcaRectPairSize[sizeof(DUZ_AZU_VCA_RECT_PAIR) == 36 ? 1 : -1];
typedef char ZentNetSDKVcaMaskSize[sizeof(DUZ_AZU_VCA_MASK96) == 100 ? 1 : -1];
typedef char ZentNetSDKVcaCalibrationSize[sizeof(DUZ_AZU_VCA_CALIBRATION_ITEM) == 24 ? 1 : -1];
typedef char ZentNetSDKIpAddrSize[sizeof(DUZ_AZU_IPADDR) == 144 ? 1 : -1];
typedef char ZentNetSDKVcaDevInfoSize[sizeof(DUZ_AZU_VCA_DEV_INFO) == 148 ? 1 : -1];
typedef char ZentNetSDKVcaChanAddrInfoSize[sizeof(DUZ_AZU_VCA_CHAN_ADDR_INFO) == 220 ? 1 : -1];
typedef char ZentNetSDKVcaDevAddrInfoSize[sizeof(DUZ_AZU_VCA_DEV_ADDR_INFO) == 268 ? 1 : -1];
typedef char ZentNetSDKVcaDevChanInfoSize[sizeof(DUZ_AZU_VCA_DEV_CHAN_INFO) == 492 ? 1 : -1];
typedef char ZentNetSDKVcaEventUnionSize[sizeof(DUZ_AZU_VCA_EVENT_UNION) == 92 ? 1 : -1];

#endif /* ZENTNETSDK_VCA_H */
