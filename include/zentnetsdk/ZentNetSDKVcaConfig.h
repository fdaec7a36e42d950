/* Video-content-analysis configurations of DUZ_AZU_GetDVRConfig / DUZ_AZU_SetDVRConfig and of the
 * rule lists of DUZ_AZU_GetDeviceConfig / DUZ_AZU_SetDeviceConfig: rule sets, rule lists and the
 * people-counting records. Fields named by their offset carry values whose meaning only the
 * device knows. Valid C99 and C++. */
#ifndef ZENTNETSDK_VCA_CONFIG_H
#define ZENTNETSDK_VCA_CONFIG_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKFirmConfig.h"
#include "ZentNetSDKVca.h"

#define DUZ_AZU_VCA_RULES 8           /* rules of a rule set */
#define DUZ_AZU_VCA_RULES_COMPACT 224 /* compact rules: 7 x 4 groups of 8 */
#define DUZ_AZU_VCA_RULES_V42 16      /* rules of one rule-list item */
#define DUZ_AZU_VCA_RULE_IDS 64       /* identifiers of a rule's lists */
#define DUZ_AZU_VCA_PDC_TIMES 7       /* date-times of the people-counting times record */
#define DUZ_AZU_VCA_EVENT_KIND_FLAG 0 /* byEventKind: dwEventFlag names the event */
#define DUZ_AZU_VCA_EVENT_KIND_TYPE 1 /* byEventKind: wEventType names the event */

/* A date-time of eight bytes: the year in the first two bytes (host order), then month, day,
 * hour, minute, second and one more byte as the device gives them. No time zone applies. */
typedef struct {
    unsigned short wYear;
    unsigned char byRest[6];
} DUZ_AZU_VCA_TIME8;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes[11];
} DUZ_AZU_VCA_BYTE_BLOCK12;

typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byRes1[2];
    float fRatio; /* a fraction; thousandths on the device */
    unsigned char byRes2[4];
} DUZ_AZU_VCA_RATIO_BLOCK12;

/* A list of identifiers: the count, then the identifiers. */
typedef struct {
    DWORD dwCount;
    DWORD dwId[DUZ_AZU_VCA_RULE_IDS];
} DUZ_AZU_VCA_ID_LIST;

/* The PTZ position a rule list item belongs to (84 bytes; the device converts the first 44). */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    unsigned char byBytes4[32];
    unsigned short wCoordinate[4];
    unsigned char byRes2[40];
} DUZ_AZU_VCA_PTZ_POSITION;

/* One rule of a rule set: the event is named by its flag. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[7];
    char sRuleName[32];
    DWORD dwEventFlag;
    DUZ_AZU_VCA_EVENT_UNION uEvent;
    DUZ_AZU_VCA_RECT_PAIR struRectPair;
    unsigned char byBlock172[56];
    DUZ_AZU_VCA_MASK96 struMask;
    unsigned char byRes2[4];
    unsigned char byFlags64[64]; /* 0 or 1 each */
} DUZ_AZU_VCA_RULE;

/* The rule set of a channel (SDK commands 153 get / 152 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes[3];
    unsigned short wValue8[2];
    DUZ_AZU_VCA_RULE struRule[DUZ_AZU_VCA_RULES];
} DUZ_AZU_VCA_RULECFG;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[7];
    char sRuleName[32];
    DWORD dwEventFlag;
    DUZ_AZU_VCA_EVENT_UNION uEvent;
    DUZ_AZU_VCA_RECT_PAIR struRectPair;
    unsigned char byRes2[68];
} DUZ_AZU_VCA_RULE_COMPACT;

/* The compact rules of a channel (SDK commands 177 get / 176 set), 7 x 4 groups of 8 rules in
 * order. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes[3];
    unsigned short wValue8[2];
    DUZ_AZU_VCA_RULE_COMPACT struRule[DUZ_AZU_VCA_RULES_COMPACT];
} DUZ_AZU_VCA_CMD177_CFG;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    char sName[32];
    DWORD dwValue36;
    DUZ_AZU_VCA_RECT_PAIR struRectPair;
    DUZ_AZU_VCA_POLYGON struPolygon;
    unsigned short wValue160[8];
    unsigned char byRes2[28];
    unsigned char byBlock204[56];
    DUZ_AZU_VCA_MASK96 struMask;
    unsigned char byRes3[4];
    unsigned char byFlags64[64]; /* 0 or 1 each */
    unsigned char byRes4[20];
} DUZ_AZU_VCA_CMD405_ITEM;

/* SDK commands 405 get / 404 set. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes1[3];
    unsigned short wValue8[2];
    DUZ_AZU_VCA_CMD405_ITEM struItem[DUZ_AZU_VCA_RULES];
    unsigned char byRes2[32];
} DUZ_AZU_VCA_CMD405_CFG;

/* One rule of the V41 rule set: byEventKind says whether dwEventFlag or wEventType names the
 * event (DUZ_AZU_VCA_EVENT_KIND_*). A set may rewrite kind, type and flag in place to the form
 * the device takes. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[4];
    unsigned char byEventKind;
    unsigned short wEventType;
    char sRuleName[32];
    DWORD dwEventFlag;
    DUZ_AZU_VCA_EVENT_UNION uEvent;
    DUZ_AZU_VCA_RECT_PAIR struRectPair;
    unsigned char byBlock172[224];
    DUZ_AZU_VCA_MASK96 struMask;
    unsigned char byRes2[4];
    unsigned char byFlags64[64]; /* 0 or 1 each */
    unsigned short wValue564;
    unsigned char byRes3[2];
    DUZ_AZU_VCA_BYTE_BLOCK12 struBlock568;
    DUZ_AZU_VCA_RATIO_BLOCK12 struBlock580;
    unsigned char byRes4[32];
} DUZ_AZU_VCA_RULE_V41;

/* The V41 rule set of a channel (SDK commands 5011 get / 5012 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byRes1;
    unsigned short wValue8[2];
    DUZ_AZU_VCA_RULE_V41 struRule[DUZ_AZU_VCA_RULES];
    unsigned short wValue5004[3];
    unsigned char byRes2[26];
} DUZ_AZU_VCA_RULECFG_V41;

/* One rule of a V42 rule-list item: the event is named by its type. Identifier lists end at the
 * first 0xFFFFFFFF. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[5];
    unsigned short wEventType;
    char sRuleName[32];
    DUZ_AZU_VCA_EVENT_UNION uEvent;
    DUZ_AZU_VCA_RECT_PAIR struRectPair;
    unsigned char byBlock168[224];
    DWORD dwValue392;
    DWORD dwValue396;
    DUZ_AZU_VCA_ID_LIST struListB; /* dwCount identifiers are used, at most 64 */
    unsigned char byRes2[64];
    DWORD dwListA[DUZ_AZU_VCA_RULE_IDS];
    unsigned short wValue980;
    unsigned char byRes3[2];
    DUZ_AZU_VCA_BYTE_BLOCK12 struBlock984;
    DUZ_AZU_VCA_RATIO_BLOCK12 struBlock996;
    unsigned char byRes4[32];
} DUZ_AZU_VCA_RULE_V42;

/* One item of the V42 rule lists (SDK commands 5049 get / 5050 set, one item a condition). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byRes1;
    unsigned short wValue8[2];
    DUZ_AZU_VCA_RULE_V42 struRule[DUZ_AZU_VCA_RULES_V42];
    unsigned short wValue16652[3];
    unsigned char byValue16658;
    unsigned char byRes2;
    DUZ_AZU_VCA_PTZ_POSITION struPtzPosition;
    unsigned short wValue16744;
    unsigned char byRes3[62];
} DUZ_AZU_VCA_RULECFG_V42;

/* The people-counting rule of a channel, V41 form (SDK commands 5019 get / 5020 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes1[23];
    DUZ_AZU_VCA_POLYGON struPolygon;
    DUZ_AZU_VCA_LINE struLine;
    unsigned char byBlock128[224];
    DUZ_AZU_VCA_TIME8 struStartTime;
    DUZ_AZU_VCA_TIME8 struEndTime;
    unsigned char byRes2[100];
} DUZ_AZU_PDC_RULECFG_V41;

/* The people-counting rule of a channel, V42 form (SDK commands 3405 get / 3406 set, one item a
 * condition; dwSize 960). On a device without the V42 form one item travels as the V41 rule of
 * 5019/5020, which carries the byte at 4, the polygon, the line, the 224-byte block and the two
 * times. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byRes1[2];
    DUZ_AZU_VCA_POINT struPoint;
    unsigned char byRes2[12];
    DUZ_AZU_VCA_POLYGON struPolygon;
    DUZ_AZU_VCA_LINE struLine;
    unsigned char byBlock128[224];
    DUZ_AZU_VCA_TIME8 struStartTime;
    DUZ_AZU_VCA_TIME8 struEndTime;
    DWORD dwValue368;
    DWORD dwValue372;
    DWORD dwValue376;
    DWORD dwValue380[64];
    unsigned char byRes3[64];
    unsigned char byBytes700[6];
    unsigned char byRes4[254];
} DUZ_AZU_PDC_RULECFG_V42;

/* The condition of one 3405/3406 item (dwSize 72): the channel at 4. */
typedef struct {
    DWORD dwSize;
    DWORD dwChannel;
    unsigned char byRes[64];
} DUZ_AZU_PDC_RULE_COND;

/* One region-rule item of SDK commands 3407 get / 3408 set (dwSize 1768): eight polygons and
 * the values the device keeps with them. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes1[3];
    DUZ_AZU_VCA_POLYGON struPolygon[8];
    unsigned char byBytes680[5];
    unsigned char byRes2[15];
    DWORD dwValue700;
    DWORD dwValue704;
    DWORD dwValue708;
    DWORD dwValue712[64];
    unsigned char byRes3[64];
    unsigned char byBlock1032[224];
    unsigned char byRes4[512];
} DUZ_AZU_VCA_CMD3407_CFG;

/* The condition of one 3407/3408 item (dwSize 72): the channel at 4 and a byte at 8. */
typedef struct {
    DWORD dwSize;
    DWORD dwChannel;
    unsigned char byValue8;
    unsigned char byRes[63];
} DUZ_AZU_VCA_CMD3407_COND;

/* The people-counting times of a channel (SDK commands 5025 get / 5026 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byRes1[2];
    DUZ_AZU_VCA_TIME8 struTime[DUZ_AZU_VCA_PDC_TIMES];
    unsigned char byRes2[64];
} DUZ_AZU_VCA_CMD5025_CFG;

/* Regions, calibration and the analysed channels (SDK commands 160-175, 180-187, 190-199 and
 * 400-409; the get is the odd command, 199 has no set). Each record opens with dwSize, which a
 * set sends as the device's own length and a get sets to sizeof the structure. */
#define DUZ_AZU_VCA_REGION_GROUPS 28 /* records of the grouped configurations: 7 x 4 */

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DUZ_AZU_VCA_POLYGON struPolygon;
} DUZ_AZU_VCA_FLAGGED_POLYGON;

/* Four flagged polygons (SDK commands 167 get / 166 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byRes4[4];
    DUZ_AZU_VCA_FLAGGED_POLYGON struItem[4];
} DUZ_AZU_VCA_CMD167_CFG;

/* A byte and a polygon (SDK commands 169 get / 168 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[3];
    DUZ_AZU_VCA_POLYGON struPolygon;
    unsigned char byRes92[16];
} DUZ_AZU_VCA_CMD169_CFG;

/* SDK commands 173 get / 172 set and 175 get / 174 set: 7 x 4 records of 167 and of 169. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_CMD167_CFG struItem[DUZ_AZU_VCA_REGION_GROUPS];
} DUZ_AZU_VCA_CMD173_CFG;
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_CMD169_CFG struItem[DUZ_AZU_VCA_REGION_GROUPS];
} DUZ_AZU_VCA_CMD175_CFG;

/* A byte and eight polygons (SDK commands 400 and 402 get / 401 and 403 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[3];
    DUZ_AZU_VCA_POLYGON struPolygon[8];
    unsigned char byRes680[20];
} DUZ_AZU_VCA_CMD400_CFG;

/* A byte, a polygon and a line (SDK commands 185 get / 184 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[23];
    DUZ_AZU_VCA_POLYGON struPolygon;
    DUZ_AZU_VCA_LINE struLine;
} DUZ_AZU_VCA_CMD185_CFG;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1;
    unsigned short wValue2;
    unsigned char byRes4[6];
} DUZ_AZU_VCA_CMD181_ENTRY;

/* A byte and ten entries (SDK commands 181 get / 180 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[3];
    DUZ_AZU_VCA_CMD181_ENTRY struEntry[10];
    unsigned char byRes108[8];
} DUZ_AZU_VCA_CMD181_CFG;

/* SDK commands 197 get / 196 set. */
typedef struct {
    DWORD dwSize;
    unsigned short wValue4;
    unsigned short wValue6;
    unsigned char byBytes8[5];
    unsigned char byRes13[11];
} DUZ_AZU_VCA_CMD197_CFG;

/* SDK command 199 (get only): one word; the rest stays zero. */
typedef struct {
    unsigned short wValue0;
    unsigned char byRes2[42];
} DUZ_AZU_VCA_CMD199_CFG;

typedef struct {
    unsigned char byBytes0[4];
    unsigned char byRes4[4];
} DUZ_AZU_VCA_CMD165_ENTRY;

/* Sixteen entries of four bytes (SDK commands 165 get / 164 set). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_CMD165_ENTRY struEntry[16];
    unsigned char byRes132[16];
} DUZ_AZU_VCA_CMD165_CFG;

/* A point, its PTZ coordinates and two words the device takes as they stand. */
typedef struct {
    DUZ_AZU_VCA_POINT struPoint;
    unsigned short wPtz[4];
    DWORD dwValue16;
    DWORD dwValue20;
} DUZ_AZU_VCA_PTZ_POINT;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DUZ_AZU_VCA_PTZ_POINT struPoint[6];
} DUZ_AZU_VCA_PTZ_POINT_SET;

/* Three bytes and a PTZ point set (SDK commands 161 get / 160 set). */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byRes7;
    DUZ_AZU_VCA_PTZ_POINT_SET struPointSet;
} DUZ_AZU_VCA_CMD161_CFG;

typedef struct {
    unsigned char byBytes0[3];
    unsigned char byRes3;
    DUZ_AZU_VCA_RECT_PAIR struRectPair;
    DUZ_AZU_VCA_POLYGON struPolygon;
    unsigned char byBytes124[56];
    DUZ_AZU_VCA_MASK96 struMask;
    unsigned char byRes280[24];
} DUZ_AZU_VCA_CMD407_ITEM;

/* Eight items (SDK commands 407 get / 406 set). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_CMD407_ITEM struItem[8];
    unsigned char byRes2436[40];
} DUZ_AZU_VCA_CMD407_CFG;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[11];
    char sName[32];
    DUZ_AZU_VCA_LINE struLine;
    DUZ_AZU_VCA_POLYGON struPolygon;
} DUZ_AZU_VCA_CMD409_ITEM;

/* Eight named items (SDK commands 409 get / 408 set). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_CMD409_ITEM struItem[8];
    unsigned char byRes1156[40];
} DUZ_AZU_VCA_CMD409_CFG;

typedef struct {
    DUZ_AZU_VCA_RECT struRect;
    unsigned char byValue16;
    unsigned char byRes17[7];
} DUZ_AZU_VCA_CMD191_ENTRY;

/* SDK commands 191 get / 190 set. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes5[3];
    DUZ_AZU_VCA_CMD191_ENTRY struEntry[8];
    unsigned char byValue200;
    unsigned char byRes201[3];
    unsigned short wPair204[2];
    unsigned char byFlags64[64]; /* 0 or 1 each */
    DUZ_AZU_VCA_MASK96 struMask;
    unsigned char byRes372[4];
    unsigned char byBytes376[56];
    unsigned char byRes432[40];
} DUZ_AZU_VCA_CMD191_CFG;

/* Three flags (0 or 1 each) and three fractions behind a calibration body. */
typedef struct {
    unsigned char byFlags[3];
    unsigned char byRes3[5];
    float fValue8;
    float fValue12;
    float fValue16;
} DUZ_AZU_VCA_CALIB_EXTRA;

typedef struct {
    DUZ_AZU_VCA_RECT struRect;
    DUZ_AZU_VCA_CALIBRATION_ITEM struItem;
} DUZ_AZU_VCA_CALIB_RECT_ITEM;

#define DUZ_AZU_VCA_CALIB_RECTS 1  /* byMode: uBody.struRects */
#define DUZ_AZU_VCA_CALIB_ITEMS 2  /* byMode: uBody.struItems */
#define DUZ_AZU_VCA_CALIB_PAIRS 3  /* byMode: uBody.struPairs */
#define DUZ_AZU_VCA_CALIB_POINTS 4 /* byMode: uBody.struPoints; any other mode has no body */

/* Calibration (SDK commands 183 get / 182 set): byMode selects the body. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byMode;
    unsigned char byRes6[2];
    union {
        unsigned char byRaw[252];
        struct {
            unsigned char byValue0;
            unsigned char byRes1[11];
            DUZ_AZU_VCA_RECT struRect[6];
        } struRects;
        struct {
            DWORD dwValue0;
            DUZ_AZU_VCA_CALIBRATION_ITEM struItem[8];
            DUZ_AZU_VCA_CALIB_EXTRA struExtra;
        } struItems;
        struct {
            DWORD dwValue0;
            DUZ_AZU_VCA_CALIB_RECT_ITEM struEntry[5];
            DUZ_AZU_VCA_CALIB_EXTRA struExtra;
        } struPairs;
        struct {
            DWORD dwValue0;
            DUZ_AZU_VCA_POINT struPoint[4];
            float fValue36;
            float fValue40;
        } struPoints;
    } uBody;
} DUZ_AZU_VCA_CMD183_CFG;

typedef struct {
    unsigned char byBytes0[4];
    DUZ_AZU_VCA_DEV_CHAN_INFO struDevChan;
} DUZ_AZU_VCA_DEV_CHAN_ENTRY;

/* 7 x 4 analysed channels (SDK commands 163 get / 162 set). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_DEV_CHAN_ENTRY struEntry[DUZ_AZU_VCA_REGION_GROUPS];
} DUZ_AZU_VCA_CMD163_CFG;

typedef char ZentNetSDKVcaTime8Size[sizeof(DUZ_AZU_VCA_TIME8) == 8 ? 1 : -1];
typedef char ZentNetSDKVcaByteBlockSize[sizeof(DUZ_AZU_VCA_BYTE_BLOCK12) == 12 ? 1 : -1];
typedef char ZentNetSDKVcaRatioBlockSize[sizeof(DUZ_AZU_VCA_RATIO_BLOCK12) == 12 ? 1 : -1];
typedef char ZentNetSDKVcaIdListSize[sizeof(DUZ_AZU_VCA_ID_LIST) == 260 ? 1 : -1];
typedef char ZentNetSDKVcaPtzPositionSize[sizeof(DUZ_AZU_VCA_PTZ_POSITION) == 84 ? 1 : -1];
typedef char ZentNetSDKVcaRuleSize[sizeof(DUZ_AZU_VCA_RULE) == 396 ? 1 : -1];
typedef char ZentNetSDKVcaRuleCfgSize[sizeof(DUZ_AZU_VCA_RULECFG) == 3180 ? 1 : -1];
typedef char ZentNetSDKVcaRuleCompactSize[sizeof(DUZ_AZU_VCA_RULE_COMPACT) == 240 ? 1 : -1];
typedef char ZentNetSDKVcaCmd177Size[sizeof(DUZ_AZU_VCA_CMD177_CFG) == 53772 ? 1 : -1];
typedef char ZentNetSDKVcaCmd405ItemSize[sizeof(DUZ_AZU_VCA_CMD405_ITEM) == 448 ? 1 : -1];
typedef char ZentNetSDKVcaCmd405Size[sizeof(DUZ_AZU_VCA_CMD405_CFG) == 3628 ? 1 : -1];
typedef char ZentNetSDKVcaRuleV41Size[sizeof(DUZ_AZU_VCA_RULE_V41) == 624 ? 1 : -1];
typedef char ZentNetSDKVcaRuleCfgV41Size[sizeof(DUZ_AZU_VCA_RULECFG_V41) == 5036 ? 1 : -1];
typedef char ZentNetSDKVcaRuleV42Size[sizeof(DUZ_AZU_VCA_RULE_V42) == 1040 ? 1 : -1];
typedef char ZentNetSDKVcaRuleCfgV42Size[sizeof(DUZ_AZU_VCA_RULECFG_V42) == 16808 ? 1 : -1];
typedef char ZentNetSDKPdcRuleCfgV41Size[sizeof(DUZ_AZU_PDC_RULECFG_V41) == 468 ? 1 : -1];
typedef char ZentNetSDKPdcRuleCfgV42Size[sizeof(DUZ_AZU_PDC_RULECFG_V42) == 960 ? 1 : -1];
typedef char ZentNetSDKPdcRuleCondSize[sizeof(DUZ_AZU_PDC_RULE_COND) == 72 ? 1 : -1];
typedef char ZentNetSDKVcaCmd3407Size[sizeof(DUZ_AZU_VCA_CMD3407_CFG) == 1768 ? 1 : -1];
typedef char ZentNetSDKVcaCmd3407CondSize[sizeof(DUZ_AZU_VCA_CMD3407_COND) == 72 ? 1 : -1];
typedef char ZentNetSDKVcaCmd5025Size[sizeof(DUZ_AZU_VCA_CMD5025_CFG) == 128 ? 1 : -1];

typedef char ZentNetSDKVcaFlaggedPolygonSize[sizeof(DUZ_AZU_VCA_FLAGGED_POLYGON) == 88 ? 1 : -1];
typedef char ZentNetSDKVcaCmd167Size[sizeof(DUZ_AZU_VCA_CMD167_CFG) == 360 ? 1 : -1];
typedef char ZentNetSDKVcaCmd169Size[sizeof(DUZ_AZU_VCA_CMD169_CFG) == 108 ? 1 : -1];
typedef char ZentNetSDKVcaCmd173Size[sizeof(DUZ_AZU_VCA_CMD173_CFG) == 10084 ? 1 : -1];
typedef char ZentNetSDKVcaCmd175Size[sizeof(DUZ_AZU_VCA_CMD175_CFG) == 3028 ? 1 : -1];
typedef char ZentNetSDKVcaCmd400Size[sizeof(DUZ_AZU_VCA_CMD400_CFG) == 700 ? 1 : -1];
typedef char ZentNetSDKVcaCmd185Size[sizeof(DUZ_AZU_VCA_CMD185_CFG) == 128 ? 1 : -1];
typedef char ZentNetSDKVcaCmd181EntrySize[sizeof(DUZ_AZU_VCA_CMD181_ENTRY) == 10 ? 1 : -1];
typedef char ZentNetSDKVcaCmd181Size[sizeof(DUZ_AZU_VCA_CMD181_CFG) == 116 ? 1 : -1];
typedef char ZentNetSDKVcaCmd197Size[sizeof(DUZ_AZU_VCA_CMD197_CFG) == 24 ? 1 : -1];
typedef char ZentNetSDKVcaCmd199Size[sizeof(DUZ_AZU_VCA_CMD199_CFG) == 44 ? 1 : -1];
typedef char ZentNetSDKVcaCmd165Size[sizeof(DUZ_AZU_VCA_CMD165_CFG) == 148 ? 1 : -1];
typedef char ZentNetSDKVcaPtzPointSize[sizeof(DUZ_AZU_VCA_PTZ_POINT) == 24 ? 1 : -1];
typedef char ZentNetSDKVcaPtzPointSetSize[sizeof(DUZ_AZU_VCA_PTZ_POINT_SET) == 148 ? 1 : -1];
typedef char ZentNetSDKVcaCmd161Size[sizeof(DUZ_AZU_VCA_CMD161_CFG) == 156 ? 1 : -1];
typedef char ZentNetSDKVcaCmd407ItemSize[sizeof(DUZ_AZU_VCA_CMD407_ITEM) == 304 ? 1 : -1];
typedef char ZentNetSDKVcaCmd407Size[sizeof(DUZ_AZU_VCA_CMD407_CFG) == 2476 ? 1 : -1];
typedef char ZentNetSDKVcaCmd409ItemSize[sizeof(DUZ_AZU_VCA_CMD409_ITEM) == 144 ? 1 : -1];
typedef char ZentNetSDKVcaCmd409Size[sizeof(DUZ_AZU_VCA_CMD409_CFG) == 1196 ? 1 : -1];
typedef char ZentNetSDKVcaCmd191EntrySize[sizeof(DUZ_AZU_VCA_CMD191_ENTRY) == 24 ? 1 : -1];
typedef char ZentNetSDKVcaCmd191Size[sizeof(DUZ_AZU_VCA_CMD191_CFG) == 472 ? 1 : -1];
typedef char ZentNetSDKVcaCalibExtraSize[sizeof(DUZ_AZU_VCA_CALIB_EXTRA) == 20 ? 1 : -1];
typedef char ZentNetSDKVcaCmd183Size[sizeof(DUZ_AZU_VCA_CMD183_CFG) == 260 ? 1 : -1];
typedef char ZentNetSDKVcaDevChanEntrySize[sizeof(DUZ_AZU_VCA_DEV_CHAN_ENTRY) == 496 ? 1 : -1];
typedef char ZentNetSDKVcaCmd163Size[sizeof(DUZ_AZU_VCA_CMD163_CFG) == 13892 ? 1 : -1];
/* The PTZ and small analysis records of the single-purpose exports below. Each export returns
 * TRUE, or FALSE with the last error set (3 before DUZ_AZU_Init, 17 for a user ID outside the
 * table, a null record or an index out of range, 47 for a user not logged in, 6 for a reply of
 * the wrong length, otherwise the device's mapped status). Channels and indexes go by value. */
#define DUZ_AZU_PTZ_POSITION_MAX 256   /* PTZ positions and patrol tracks: indexes 0..256 */
#define DUZ_AZU_PATROL_TRACK_POINTS 10 /* entries of a patrol track */
#define DUZ_AZU_VCA_TRACK_POINT 0      /* byMode of the track mode: the point body */
#define DUZ_AZU_VCA_TRACK_POINT1 1     /* the same body */
#define DUZ_AZU_VCA_TRACK_WORD 2       /* the word body; other modes carry no body */

/* The version of a channel's analysis library (20 bytes; the device fills the first 12). */
typedef struct {
    unsigned short wValue[5];
    unsigned char byValue10;
    unsigned char byValue11;
    unsigned char byRes[8];
} DUZ_AZU_VCA_VERSION;

/* How a channel draws its analysis results: dwSize 12; a get fills bytes 4-7, a set sends
 * bytes 4-11 as they stand and does not look at dwSize. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[4];
    unsigned char byBytes8[4];
} DUZ_AZU_VCA_DRAW_MODE;

/* The track mode of a channel: dwSize 24 (set by a get; a set does not look at it). byMode
 * (DUZ_AZU_VCA_TRACK_*) selects what the body holds; bytes "as they stand" travel unswapped. */
typedef struct {
    DUZ_AZU_VCA_POINT struPoint;
    unsigned char byBytes8[4];
    unsigned char byBytes12[4];
} DUZ_AZU_VCA_TRACK_POINT_BODY;
typedef struct {
    DWORD dwValue0;
    unsigned char byBytes4[4];
    unsigned char byBytes8[4];
    unsigned char byRes[4];
} DUZ_AZU_VCA_TRACK_WORD_BODY;
typedef union {
    DUZ_AZU_VCA_TRACK_POINT_BODY struPoint;
    DUZ_AZU_VCA_TRACK_WORD_BODY struWord;
} DUZ_AZU_VCA_TRACK_BODY;
typedef struct {
    DWORD dwSize;
    unsigned char byMode;
    unsigned char byValue5;
    unsigned char byRes[2];
    DUZ_AZU_VCA_TRACK_BODY uBody;
} DUZ_AZU_VCA_TRACK_MODE;

/* A patrol track: dwSize 100 (set by a get; a set does not look at it), ten entries. */
typedef struct {
    unsigned short wValue0;
    unsigned char byValue2;
    unsigned char byRes[5];
} DUZ_AZU_PATROL_TRACK_POINT;
typedef struct {
    DWORD dwSize;
    DUZ_AZU_PATROL_TRACK_POINT struPoint[DUZ_AZU_PATROL_TRACK_POINTS];
    unsigned char byRes[16];
} DUZ_AZU_PATROL_TRACK;

/* Four PTZ coordinates. */
typedef struct {
    unsigned short wValue[4];
} DUZ_AZU_PTZ_COORDINATES;

/* The limit angles of a position or patrol (56 bytes; the device fills the first 36). */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DUZ_AZU_PTZ_COORDINATES struCoordinates[4];
    unsigned char byRes2[20];
} DUZ_AZU_PTZ_LIMIT_ANGLE;

/* The rule set of a PTZ position (3348 bytes; SDK size word 3348). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_PTZ_POSITION struPtzPosition;
    DUZ_AZU_VCA_RULECFG struRuleCfg;
    unsigned char byRes[80];
} DUZ_AZU_VCA_POSITION_RULE;

/* The V41 rule set of a PTZ position (5204 bytes; SDK size word 5204). On a device that takes
 * only the older form, a get carries each rule's event as a flag (kind 0) and a set turns a
 * rule named by its type into its flag. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_VCA_PTZ_POSITION struPtzPosition;
    DUZ_AZU_VCA_RULECFG_V41 struRuleCfg;
    unsigned char byValue5124;
    unsigned char byRes1;
    unsigned short wValue5126;
    unsigned char byRes2[76];
} DUZ_AZU_VCA_POSITION_RULE_V41;

typedef char ZentNetSDKVcaPositionRuleSize[sizeof(DUZ_AZU_VCA_POSITION_RULE) == 3348 ? 1 : -1];
typedef char ZentNetSDKVcaPositionRuleV41Size[sizeof(DUZ_AZU_VCA_POSITION_RULE_V41) == 5204 ? 1 : -1];
/* The answers of DUZ_AZU_GetDeviceAbility for ability types 0x100 (44 bytes) and 0x110 (20
 * bytes), and the request of type 0x110, whose first three bytes go to the device. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[8];
    unsigned char byValue12;
    unsigned char byRes[31];
} DUZ_AZU_ABILITY_0x100;
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byValue9;
    unsigned char byValue10;
    unsigned char byRes1[5];
    DWORD dwValue16;
} DUZ_AZU_ABILITY_0x110;
typedef struct {
    unsigned char byBytes0[3];
    unsigned char byRes;
} DUZ_AZU_ABILITY_REQUEST_0x110;

typedef char ZentNetSDKAbility0x100Size[sizeof(DUZ_AZU_ABILITY_0x100) == 44 ? 1 : -1];
typedef char ZentNetSDKAbility0x110Size[sizeof(DUZ_AZU_ABILITY_0x110) == 20 ? 1 : -1];
typedef char ZentNetSDKVcaVersionSize[sizeof(DUZ_AZU_VCA_VERSION) == 20 ? 1 : -1];
typedef char ZentNetSDKVcaDrawModeSize[sizeof(DUZ_AZU_VCA_DRAW_MODE) == 12 ? 1 : -1];
typedef char ZentNetSDKVcaTrackModeSize[sizeof(DUZ_AZU_VCA_TRACK_MODE) == 24 ? 1 : -1];
typedef char ZentNetSDKPatrolTrackSize[sizeof(DUZ_AZU_PATROL_TRACK) == 100 ? 1 : -1];
typedef char ZentNetSDKPtzLimitAngleSize[sizeof(DUZ_AZU_PTZ_LIMIT_ANGLE) == 56 ? 1 : -1];

/* The mode lists (SDK commands 5074 get / 5075 set): each record (dwSize 4388) carries a
 * one-bit mode flag that selects the layout of its body (uMode). A device byte that a lane
 * shows twice appears as a whole byte (bySplitByte) and as four flag bytes holding its bits 0-3
 * (0 or 1); a set sends the whole byte and ignores the flag bytes. Mode 0x10000 shares the
 * layout of 0x200. A get of a mode not listed here leaves the body zero; a set of one other than
 * 0 is refused with DUZ_AZU_ERR_PARAMETER. */
#define DUZ_AZU_VCA_MODE_BODY_SIZE 4376

/* The condition of one 5074/5075 record (dwSize 76): two words at 4 and 8 and a byte at 12. */
typedef struct {
    DWORD dwSize;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byValue12;
    unsigned char byRes[63];
} DUZ_AZU_VCA_MODE_COND;

/* The head block of a mode body. */
typedef struct {
    unsigned char byBytes0[4];
    DWORD dwValue4;
    unsigned char byBytes8[8];
} DUZ_AZU_VCA_MODE_BLOCK16;

/* A twelve-byte block: a byte and four numbers. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes[3];
    unsigned short wValue4[4];
} DUZ_AZU_VCA_MODE_BLOCK12;

/* A line and a byte. */
typedef struct {
    DUZ_AZU_VCA_LINE struLine;
    unsigned char byValue16;
    unsigned char byRes[7];
} DUZ_AZU_VCA_LINE_BYTE;

/* Five lines with their bytes. */
typedef struct {
    DUZ_AZU_VCA_LINE_BYTE struLine[5];
    unsigned char byRes[192];
} DUZ_AZU_VCA_LINE_GROUP;

typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned short wValue2;
    unsigned short wValue4;
    unsigned char byRes[2];
    float fValue8; /* thousandths on the device */
    DWORD dwValue12;
} DUZ_AZU_VCA_SPEED_BLOCK;

/* The entries of mode 0x400000, chosen by byType: 0 six of three bytes, 1 six of four bytes, 2
 * twelve of eight bytes and four numbers; other types carry none. */
typedef struct {
    unsigned char byBytes[3];
    unsigned char byRes[17];
} DUZ_AZU_VCA_MODE_ENTRY3;
typedef struct {
    unsigned char byBytes[4];
    unsigned char byRes[16];
} DUZ_AZU_VCA_MODE_ENTRY4;
typedef struct {
    unsigned char byBytes[8];
    unsigned short wValue8[4];
    unsigned char byRes[24];
} DUZ_AZU_VCA_MODE_ENTRY8;
typedef struct {
    unsigned char byType;
    unsigned char byRes[3];
    union {
        DUZ_AZU_VCA_MODE_ENTRY3 struEntry3[6];
        DUZ_AZU_VCA_MODE_ENTRY4 struEntry4[6];
        DUZ_AZU_VCA_MODE_ENTRY8 struEntry8[12];
    } uEntries;
} DUZ_AZU_VCA_MODE_ENTRIES;

/* A lane of mode 0x1. */
typedef struct {
    unsigned char byValue0;
    unsigned char byBytes1[6];
    unsigned char bySplitByte; /* whole; its bits 0-3 in bySplitFlags */
    DWORD dwValue8;
    unsigned char byBytes12[8];
    unsigned short wValue20[8];
    unsigned char bySplitFlags[4];
    unsigned char byValue40;
    unsigned char byValue41;
    unsigned char byValue42;
    unsigned char byValue43;
    DUZ_AZU_VCA_REGION struRegion1;
    unsigned char byRes1[16];
    DUZ_AZU_VCA_REGION struRegion2;
    unsigned char byRes2[16];
    unsigned char byBytes412[5];
    unsigned char byRes3[27];
} DUZ_AZU_VCA_LANE1;

/* A lane of mode 0x2. */
typedef struct {
    unsigned char byBytes0[3];
    unsigned char bySplitByte; /* whole; its bits 0-3 in bySplitFlags */
    DUZ_AZU_VCA_MODE_BLOCK12 struBlock;
    unsigned char byRes1[8];
    unsigned char bySplitFlags[4];
    unsigned char byValue28;
    unsigned char byValue29;
    unsigned char byValue30;
    unsigned char byValue31;
    DUZ_AZU_VCA_REGION struRegion1;
    unsigned char byRes2[16];
    DUZ_AZU_VCA_REGION struRegion2;
    unsigned char byRes3[40];
} DUZ_AZU_VCA_LANE2;

/* A lane of modes 0x4 and 0x8. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned short wValue2;
    unsigned short wValue4;
    unsigned char byBytes6[6];
    DUZ_AZU_VCA_MODE_BLOCK12 struBlock;
    unsigned char byRes1[8];
    unsigned char bySplitFlags[4];
    unsigned char byValue36;
    unsigned char byValue37;
    unsigned char byValue38;
    unsigned char bySplitByte; /* whole; its bits 0-3 in bySplitFlags */
    DUZ_AZU_VCA_REGION struRegion1;
    unsigned char byRes2[16];
    DUZ_AZU_VCA_REGION struRegion2;
    unsigned char byRes3[16];
    unsigned char byValue408;
    unsigned char byBytes409[6];
    unsigned char byRes4[9];
} DUZ_AZU_VCA_LANE4;

/* The zone of a lane of mode 0x10. */
typedef struct {
    unsigned char byBytes0[7];
    unsigned char bySplitByte; /* whole; its bits 0-3 in bySplitFlags */
    DUZ_AZU_VCA_MODE_BLOCK12 struBlock;
    unsigned char byRes1[8];
    unsigned char bySplitFlags[4];
    unsigned char byValue32;
    unsigned char byValue33;
    unsigned char byValue34;
    unsigned char byValue35;
    DUZ_AZU_VCA_REGION struRegion1;
    unsigned char byRes2[16];
    DUZ_AZU_VCA_REGION struRegion2;
    unsigned char byRes3[16];
    DUZ_AZU_VCA_LINE struLine;
} DUZ_AZU_VCA_LANE10_ZONE;

/* A lane of mode 0x10. */
typedef struct {
    DUZ_AZU_VCA_RECT struRect;
    unsigned char byValue16;
    unsigned char byValue17;
    unsigned char byRes1[5];
    unsigned char byValue23;
    unsigned char byValue24;
    unsigned char byRes2[3];
    DUZ_AZU_VCA_LANE10_ZONE struZone;
    unsigned char byValue448;
    unsigned char byValue449;
    unsigned char byRes3[30];
} DUZ_AZU_VCA_LANE10;

/* A lane of mode 0x20. */
typedef struct {
    unsigned char byBytes0[19];
    unsigned char byRes1[27];
    unsigned char byBytes46[2];
    DWORD dwValue48;
    DWORD dwValue52;
    DUZ_AZU_VCA_LINE_BYTE struLine[2];
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    unsigned char byBytes268[3];
    unsigned char byRes2[33];
    DUZ_AZU_VCA_MODE_BLOCK12 struBlock;
    unsigned char byRes3[288];
} DUZ_AZU_VCA_LANE20;

/* A lane of mode 0x40. Bytes 1 and 2 travel by byte 2 of the mode body: 1 both, 2 byte 1 only,
 * any other value neither. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byValue2;
    unsigned char byRes1[2];
    unsigned char byValue5;
    unsigned char byRes2[58];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    unsigned char byValue252;
    unsigned char byRes3[255];
} DUZ_AZU_VCA_LANE40;

/* A lane of mode 0x80; bytes 1 and 2 travel as in a lane of mode 0x40. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byValue2;
    unsigned char byRes1[61];
    DUZ_AZU_VCA_LINE_BYTE struLine1;
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    unsigned char byValue252;
    unsigned char byRes2[3];
    DUZ_AZU_VCA_LINE_BYTE struLine2;
    unsigned char byRes3[228];
} DUZ_AZU_VCA_LANE80;

/* A lane of mode 0x100. */
typedef struct {
    unsigned char byBytes0[13];
    unsigned char bySplitByte; /* whole; its bits 0-3 in bySplitFlags */
    unsigned char byRes1;
    unsigned char byValue15;
    unsigned short wValue16[8];
    unsigned char bySplitFlags[4];
    unsigned char byValue36;
    unsigned char byRes2[3];
    DUZ_AZU_VCA_REGION struRegion1;
    unsigned char byRes3[16];
    DUZ_AZU_VCA_REGION struRegion2;
    unsigned char byRes4[48];
} DUZ_AZU_VCA_LANE100;

/* A lane of modes 0x200 and 0x10000. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned short wValue2;
    unsigned char byBytes4[8];
    unsigned char byBlockValue12; /* the seven-byte block at 12 */
    unsigned char byBlockValue13;
    unsigned short wBlockValue14;
    unsigned char byBlockBytes16[3];
    unsigned char byRes1[9];
    unsigned char bySplitFlags[4];
    unsigned char byValue32;
    unsigned char byValue33;
    unsigned char bySplitByte; /* whole; its bits 0-3 in bySplitFlags */
    unsigned char byValue35;
    DUZ_AZU_VCA_REGION struRegion1;
    unsigned char byRes2[16];
    DUZ_AZU_VCA_REGION struRegion2;
    unsigned char byRes3[16];
    unsigned char byBytes404[5];
    unsigned char byRes4[11];
} DUZ_AZU_VCA_LANE200;

/* A lane of mode 0x400. */
typedef struct {
    unsigned char byBytes0[12];
    DWORD dwValue12;
    unsigned char byValue16;
    unsigned char byRes1[3];
    unsigned short wValue20[4];
    unsigned char byRes2[32];
    unsigned char byBytes60[3];
    unsigned char byRes3[33];
    DUZ_AZU_VCA_LINE_BYTE struLineByte[2];
    DUZ_AZU_VCA_POLYGON20 struPolygon[2];
    DUZ_AZU_VCA_LINE struLine[4];
    unsigned char byRes4[60];
} DUZ_AZU_VCA_LANE400;

/* A lane of mode 0x40000. */
typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[63];
    unsigned char byBytes64[3];
    unsigned char byRes2[33];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    unsigned char byRes3[300];
} DUZ_AZU_VCA_LANE40000;

/* A lane of mode 0x80000. */
typedef struct {
    unsigned char byBytes0[2];
    unsigned char byRes1[146];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    unsigned char byRes2[256];
} DUZ_AZU_VCA_LANE80000;

/* A lane of mode 0x100000. */
typedef struct {
    unsigned char byBytes0[2];
    unsigned char byRes1[62];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    unsigned char byRes2[256];
} DUZ_AZU_VCA_LANE100000;

/* A lane of mode 0x800000. */
typedef struct {
    unsigned char byBytes0[4];
    DWORD dwValue4;
    unsigned char byValue8;
    unsigned char byRes1[3];
    DUZ_AZU_VCA_LINE_BYTE struLine[2];
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    unsigned char byRes2[280];
} DUZ_AZU_VCA_LANE800000;

/* The mode bodies, each named by its mode flag. */
typedef struct {
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes1[24];
    DUZ_AZU_VCA_LANE1 struLane[4];
} DUZ_AZU_VCA_MODE1_CFG;

typedef struct {
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes1[24];
    DUZ_AZU_VCA_LANE2 struLane[10];
} DUZ_AZU_VCA_MODE2_CFG;

typedef struct {
    unsigned char byBytes0[3];
    unsigned char byRes1;
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_LANE4 struLane[6];
} DUZ_AZU_VCA_MODE4_CFG;

typedef struct {
    unsigned char byValue0;
    unsigned char byRes1[3];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_LANE4 struLane[6];
    DUZ_AZU_VCA_SPEED_BLOCK struSpeed;
} DUZ_AZU_VCA_MODE8_CFG;

typedef struct {
    unsigned char byBytes0[11];
    unsigned char byRes1;
    unsigned short wValue12;
    unsigned short wValue14;
    DWORD dwValue16[4];
    unsigned char byBytes32[4];
    DWORD dwValue36[4];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_LANE10 struLane[5];
    DUZ_AZU_VCA_SPEED_BLOCK struSpeed;
    unsigned char byRes3[8];
    DUZ_AZU_VCA_LINE struLine;
    DWORD dwValue2532;
    unsigned char byValue2536;
    unsigned char byRes4[3];
} DUZ_AZU_VCA_MODE10_CFG;

typedef struct {
    unsigned char byBytes0[6];
    unsigned char byRes1[78];
    DUZ_AZU_VCA_LINE_BYTE struLine[3];
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    DWORD dwValue320[3];
    DUZ_AZU_VCA_LANE20 struLane[6];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[284];
} DUZ_AZU_VCA_MODE20_CFG;

typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byLaneBytes; /* which bytes 1 and 2 of the lanes travel */
    unsigned char byBytes3[2];
    unsigned char byRes1;
    unsigned short wValue6;
    unsigned char byRes2[56];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes3[24];
    DUZ_AZU_VCA_LANE40 struLane[6];
    unsigned char byBytes3176[32];
    DUZ_AZU_VCA_LINE struLine3208;
} DUZ_AZU_VCA_MODE40_CFG;

typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byLaneBytes; /* which bytes 1 and 2 of the lanes travel */
    unsigned char byBytes3[4];
    unsigned char byRes1[57];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_LANE80 struLane[6];
} DUZ_AZU_VCA_MODE80_CFG;

typedef struct {
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes1[24];
    DUZ_AZU_VCA_LANE100 struLane[4];
} DUZ_AZU_VCA_MODE100_CFG;

/* Modes 0x200 and 0x10000. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned char byRes1[2];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_LANE200 struLane[6];
} DUZ_AZU_VCA_MODE200_CFG;

typedef struct {
    unsigned char byBytes0[4];
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    unsigned char byBytes168[3];
    unsigned char byRes1[29];
    DWORD dwValue200;
    unsigned short wValue204;
    unsigned char byRes2[2];
    DWORD dwValue208;
    unsigned short wValue212;
    unsigned short wValue214;
    DWORD dwValue216;
    unsigned char byRes3[108];
    DUZ_AZU_VCA_LANE400 struLane[6];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes4[24];
    DWORD dwValue3944[3];
} DUZ_AZU_VCA_MODE400_CFG;

typedef struct {
    unsigned char byBytes0[2];
    unsigned char byRes1[62];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_LANE40000 struLane[6];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[648];
} DUZ_AZU_VCA_MODE40000_CFG;

typedef struct {
    unsigned char byBytes0[3];
    unsigned char byRes1[61];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_LANE80000 struLane[6];
} DUZ_AZU_VCA_MODE80000_CFG;

typedef struct {
    unsigned char byBytes0[2];
    unsigned char byRes1[62];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_LANE100000 struLane[6];
    unsigned char byBytes3176[32];
    DUZ_AZU_VCA_LINE struLine3208;
} DUZ_AZU_VCA_MODE100000_CFG;

typedef struct {
    unsigned char byBytes0[2];
    unsigned short wValue2;
    unsigned short wValue4;
    unsigned char byBytes6[2];
    DWORD dwValue8;
    DWORD dwValue12;
    unsigned char byBytes16[3];
    unsigned char byRes1[33];
    DUZ_AZU_VCA_POLYGON20 struPolygon[3];
    DUZ_AZU_VCA_LINE_GROUP struLineGroup[3];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[24];
    DUZ_AZU_VCA_MODE_BLOCK12 struBlock;
    unsigned char byRes3[264];
} DUZ_AZU_VCA_MODE200000_CFG;

typedef struct {
    unsigned char byBytes0[6];
    unsigned char byRes1[2];
    DUZ_AZU_VCA_MODE_ENTRIES struEntries;
    unsigned char byRes2[40];
    DUZ_AZU_VCA_LINE_BYTE struLine;
    DUZ_AZU_VCA_POLYGON20 struPolygon[2];
    unsigned char byRes3[440];
} DUZ_AZU_VCA_MODE400000_CFG;

typedef struct {
    unsigned char byBytes0[2];
    unsigned char byRes1[74];
    DUZ_AZU_VCA_LINE_BYTE struLine[2];
    DUZ_AZU_VCA_POLYGON20 struPolygon;
    DUZ_AZU_VCA_LANE800000 struLane[6];
    DUZ_AZU_VCA_MODE_BLOCK16 struHead;
    unsigned char byRes2[424];
} DUZ_AZU_VCA_MODE800000_CFG;

/* One 5074/5075 record: a byte at 4, the mode flag at 8 and the body it selects. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byRes1[3];
    DWORD dwModeFlag;
    union {
        DUZ_AZU_VCA_MODE1_CFG struMode1;
        DUZ_AZU_VCA_MODE2_CFG struMode2;
        DUZ_AZU_VCA_MODE4_CFG struMode4;
        DUZ_AZU_VCA_MODE8_CFG struMode8;
        DUZ_AZU_VCA_MODE10_CFG struMode10;
        DUZ_AZU_VCA_MODE20_CFG struMode20;
        DUZ_AZU_VCA_MODE40_CFG struMode40;
        DUZ_AZU_VCA_MODE80_CFG struMode80;
        DUZ_AZU_VCA_MODE100_CFG struMode100;
        DUZ_AZU_VCA_MODE200_CFG struMode200; /* and 0x10000 */
        DUZ_AZU_VCA_MODE400_CFG struMode400;
        DUZ_AZU_VCA_MODE40000_CFG struMode40000;
        DUZ_AZU_VCA_MODE80000_CFG struMode80000;
        DUZ_AZU_VCA_MODE100000_CFG struMode100000;
        DUZ_AZU_VCA_MODE200000_CFG struMode200000;
        DUZ_AZU_VCA_MODE400000_CFG struMode400000;
        DUZ_AZU_VCA_MODE800000_CFG struMode800000;
        unsigned char byRes[DUZ_AZU_VCA_MODE_BODY_SIZE];
    } uMode;
} DUZ_AZU_VCA_MODE_CFG;

typedef char ZentNetSDKVcaModeCondSize[sizeof(DUZ_AZU_VCA_MODE_COND) == 76 ? 1 : -1];
typedef char ZentNetSDKVcaModeBlock16Size[sizeof(DUZ_AZU_VCA_MODE_BLOCK16) == 16 ? 1 : -1];
typedef char ZentNetSDKVcaModeBlock12Size[sizeof(DUZ_AZU_VCA_MODE_BLOCK12) == 12 ? 1 : -1];
typedef char ZentNetSDKVcaLineByteSize[sizeof(DUZ_AZU_VCA_LINE_BYTE) == 24 ? 1 : -1];
typedef char ZentNetSDKVcaLineGroupSize[sizeof(DUZ_AZU_VCA_LINE_GROUP) == 312 ? 1 : -1];
typedef char ZentNetSDKVcaSpeedBlockSize[sizeof(DUZ_AZU_VCA_SPEED_BLOCK) == 16 ? 1 : -1];
typedef char ZentNetSDKVcaModeEntriesSize[sizeof(DUZ_AZU_VCA_MODE_ENTRIES) == 484 ? 1 : -1];
typedef char ZentNetSDKVcaLane1Size[sizeof(DUZ_AZU_VCA_LANE1) == 444 ? 1 : -1];
typedef char ZentNetSDKVcaLane2Size[sizeof(DUZ_AZU_VCA_LANE2) == 424 ? 1 : -1];
typedef char ZentNetSDKVcaLane4Size[sizeof(DUZ_AZU_VCA_LANE4) == 424 ? 1 : -1];
typedef char ZentNetSDKVcaLane10ZoneSize[sizeof(DUZ_AZU_VCA_LANE10_ZONE) == 420 ? 1 : -1];
typedef char ZentNetSDKVcaLane10Size[sizeof(DUZ_AZU_VCA_LANE10) == 480 ? 1 : -1];
typedef char ZentNetSDKVcaLane20Size[sizeof(DUZ_AZU_VCA_LANE20) == 604 ? 1 : -1];
typedef char ZentNetSDKVcaLane40Size[sizeof(DUZ_AZU_VCA_LANE40) == 508 ? 1 : -1];
typedef char ZentNetSDKVcaLane80Size[sizeof(DUZ_AZU_VCA_LANE80) == 508 ? 1 : -1];
typedef char ZentNetSDKVcaLane100Size[sizeof(DUZ_AZU_VCA_LANE100) == 440 ? 1 : -1];
typedef char ZentNetSDKVcaLane200Size[sizeof(DUZ_AZU_VCA_LANE200) == 420 ? 1 : -1];
typedef char ZentNetSDKVcaLane400Size[sizeof(DUZ_AZU_VCA_LANE400) == 596 ? 1 : -1];
typedef char ZentNetSDKVcaLane40000Size[sizeof(DUZ_AZU_VCA_LANE40000) == 588 ? 1 : -1];
typedef char ZentNetSDKVcaLane80000Size[sizeof(DUZ_AZU_VCA_LANE80000) == 428 ? 1 : -1];
typedef char ZentNetSDKVcaLane100000Size[sizeof(DUZ_AZU_VCA_LANE100000) == 508 ? 1 : -1];
typedef char ZentNetSDKVcaLane800000Size[sizeof(DUZ_AZU_VCA_LANE800000) == 504 ? 1 : -1];
typedef char ZentNetSDKVcaMode1Size[sizeof(DUZ_AZU_VCA_MODE1_CFG) == 1816 ? 1 : -1];
typedef char ZentNetSDKVcaMode2Size[sizeof(DUZ_AZU_VCA_MODE2_CFG) == 4280 ? 1 : -1];
typedef char ZentNetSDKVcaMode4Size[sizeof(DUZ_AZU_VCA_MODE4_CFG) == 2588 ? 1 : -1];
typedef char ZentNetSDKVcaMode8Size[sizeof(DUZ_AZU_VCA_MODE8_CFG) == 2604 ? 1 : -1];
typedef char ZentNetSDKVcaMode10Size[sizeof(DUZ_AZU_VCA_MODE10_CFG) == 2540 ? 1 : -1];
typedef char ZentNetSDKVcaMode20Size[sizeof(DUZ_AZU_VCA_MODE20_CFG) == 4256 ? 1 : -1];
typedef char ZentNetSDKVcaMode40Size[sizeof(DUZ_AZU_VCA_MODE40_CFG) == 3224 ? 1 : -1];
typedef char ZentNetSDKVcaMode80Size[sizeof(DUZ_AZU_VCA_MODE80_CFG) == 3176 ? 1 : -1];
typedef char ZentNetSDKVcaMode200Size[sizeof(DUZ_AZU_VCA_MODE200_CFG) == 2564 ? 1 : -1];
typedef char ZentNetSDKVcaMode400Size[sizeof(DUZ_AZU_VCA_MODE400_CFG) == 3956 ? 1 : -1];
typedef char ZentNetSDKVcaMode40000Size[sizeof(DUZ_AZU_VCA_MODE40000_CFG) == 4280 ? 1 : -1];
typedef char ZentNetSDKVcaMode80000Size[sizeof(DUZ_AZU_VCA_MODE80000_CFG) == 2696 ? 1 : -1];
typedef char ZentNetSDKVcaMode100000Size[sizeof(DUZ_AZU_VCA_MODE100000_CFG) == 3224 ? 1 : -1];
typedef char ZentNetSDKVcaMode200000Size[sizeof(DUZ_AZU_VCA_MODE200000_CFG) == 1820 ? 1 : -1];
typedef char ZentNetSDKVcaMode400000Size[sizeof(DUZ_AZU_VCA_MODE400000_CFG) == 1324 ? 1 : -1];
typedef char ZentNetSDKVcaMode800000Size[sizeof(DUZ_AZU_VCA_MODE800000_CFG) == 3752 ? 1 : -1];
typedef char ZentNetSDKVcaModeCfgSize[sizeof(DUZ_AZU_VCA_MODE_CFG) == 4388 ? 1 : -1];

#ifdef __cplusplus
extern "C" {
#endif

/* The PTZ position of an index: DUZ_AZU_VCA_PTZ_POSITION. Positions and tracks: an index above
 * DUZ_AZU_PTZ_POSITION_MAX gives 17; the device takes the index's low byte. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVCAVersion(LONG lUserID, LONG lChannel, DUZ_AZU_VCA_VERSION* lpVersion);

/* The text-input settings of a 16-byte condition (sent as it stands first): a get reads the
 * 6144-byte device record into lpOut (6 for a reply of another length); a set sends lpIn's
 * record behind the condition. 17 for a null condition or record. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetTextInCFG(LONG lUserID, const void* lpCondition,
                                             DUZ_AZU_TEXTIN_CFG* lpOut);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetTextInCFG(LONG lUserID, const void* lpCondition, DUZ_AZU_TEXTIN_CFG* lpIn);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVCADrawMode(LONG lUserID, LONG lChannel,
                                               DUZ_AZU_VCA_DRAW_MODE* lpDrawMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVCADrawMode(LONG lUserID, LONG lChannel,
                                               DUZ_AZU_VCA_DRAW_MODE* lpDrawMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetTrackMode(LONG lUserID, LONG lChannel,
                                             DUZ_AZU_VCA_TRACK_MODE* lpTrackMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetTrackMode(LONG lUserID, LONG lChannel,
                                             DUZ_AZU_VCA_TRACK_MODE* lpTrackMode);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPtzPosition(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                               DUZ_AZU_VCA_PTZ_POSITION* lpPtzPosition);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPtzPosition(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                               DUZ_AZU_VCA_PTZ_POSITION* lpPtzPosition);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPatrolTrack(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                               DUZ_AZU_PATROL_TRACK* lpPatrolTrack);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPatrolTrack(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                               DUZ_AZU_PATROL_TRACK* lpPatrolTrack);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPositionLimitAngle(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                                      DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPositionLimitAngle(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                                      DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle);
/* The patrol variants: the get sends the index's low byte, the set the index word in the byte
 * order of the host (on these builds least significant byte first). The get reads a shorter
 * reply with the rest zero. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPatrolLimitAngle(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                                    DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPatrolLimitAngle(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                                    DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle);
/* The rule set of a channel's PTZ position index. The _V41 pair takes the newer form from
 * devices that serve it and the older form, re-laid, from the others; a set whose record does
 * not convert gives 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPositionRule(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                                DUZ_AZU_VCA_POSITION_RULE* lpPositionRule);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPositionRule(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                                DUZ_AZU_VCA_POSITION_RULE* lpPositionRule);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPositionRule_V41(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                                    DUZ_AZU_VCA_POSITION_RULE_V41* lpPositionRule);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPositionRule_V41(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                                    DUZ_AZU_VCA_POSITION_RULE_V41* lpPositionRule);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_VCA_CONFIG_H */
