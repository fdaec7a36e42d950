/* Thermal and streaming documents of the XML configuration road: clipping regions of a stream,
 * thermometry scenes, their alarm rules, manual measurement, the basic thermometry parameters,
 * fire detection, fire shield masks and the thermal intelligence mode. Valid C99 and C++.
 *
 * Every record opens with dwSize, which a set checks against sizeof and a get fills in. Texts
 * are NUL-padded in the system code page. Coordinates are fractions 0..1 of the picture, as in
 * ZentNetSDKVca.h. Reserved bytes stay zero. */
#ifndef ZENTNETSDK_THERMAL_H
#define ZENTNETSDK_THERMAL_H

#include <stdint.h>

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DUZ_AZU_MAX_CLIP_REGIONS 8
#define DUZ_AZU_MAX_THERMOMETRY_REGIONS 40
#define DUZ_AZU_MAX_THERMOMETRY_ALARM_MODES 40
#define DUZ_AZU_THERMOMETRY_NAME_LEN 32

/* Measuring shapes of a thermometry region or manual rule. */
#define DUZ_AZU_THERMOMETRY_SHAPE_POINT 0
#define DUZ_AZU_THERMOMETRY_SHAPE_REGION 1
#define DUZ_AZU_THERMOMETRY_SHAPE_LINE 2

/* Temperature units. */
#define DUZ_AZU_TEMPERATURE_CENTIGRADE 0
#define DUZ_AZU_TEMPERATURE_FAHRENHEIT 1
#define DUZ_AZU_TEMPERATURE_KELVIN 2

/* Clipping regions of one stream (748 bytes; STD commands 3575 get, 3576 set). The condition is
 * 20 bytes: the channel at byte 4, the stream index at byte 8. A set writes all eight polygons,
 * empty ones as empty coordinate lists; a get fills at most eight. */
typedef struct {
    DWORD dwSize;
    uint8_t byEnabled;
    uint8_t byRes1[3];
    uint16_t wVideoWidth;
    uint16_t wVideoHeight;
    DUZ_AZU_VCA_POLYGON struRegion[DUZ_AZU_MAX_CLIP_REGIONS];
    uint8_t byRes2[64];
} DUZ_AZU_REGION_CLIP_CFG;

/* One measuring region of a thermometry scene (204 bytes). byShape selects struPoint (point) or
 * struRegion (region or line); a get clears the one the shape does not use. */
typedef struct {
    uint8_t byEnabled;
    uint8_t byRegionId;
    uint16_t wDistance;
    float fEmissivity; /* 2 decimals on the wire */
    uint8_t byRes1[3];
    uint8_t byReflectiveEnable;
    float fReflectiveTemperature; /* 1 decimal on the wire */
    char szName[DUZ_AZU_THERMOMETRY_NAME_LEN];
    uint8_t byRes2[63];
    uint8_t byShape; /* DUZ_AZU_THERMOMETRY_SHAPE_* */
    DUZ_AZU_VCA_POINT struPoint;
    DUZ_AZU_VCA_POLYGON struRegion;
} DUZ_AZU_THERMOMETRY_REGION;

/* The measuring regions of one preset's scene (8168 bytes; STD commands 3624 get, 3625 set).
 * The condition is 72 bytes: the channel at byte 4, the preset ID (16 bits) at byte 8. */
typedef struct {
    DWORD dwSize;
    uint16_t wSceneId;
    uint8_t byRes1[2];
    DUZ_AZU_THERMOMETRY_REGION struRegion[DUZ_AZU_MAX_THERMOMETRY_REGIONS];
} DUZ_AZU_THERMOMETRY_SCENE;

/* Alarm rules of a thermometry alarm mode. */
#define DUZ_AZU_THERMOMETRY_RULE_HIGHEST_GREATER 0
#define DUZ_AZU_THERMOMETRY_RULE_HIGHEST_LESS 1
#define DUZ_AZU_THERMOMETRY_RULE_LOWEST_GREATER 2
#define DUZ_AZU_THERMOMETRY_RULE_LOWEST_LESS 3
#define DUZ_AZU_THERMOMETRY_RULE_AVERAGE_GREATER 4
#define DUZ_AZU_THERMOMETRY_RULE_AVERAGE_LESS 5
#define DUZ_AZU_THERMOMETRY_RULE_DIFF_GREATER 6
#define DUZ_AZU_THERMOMETRY_RULE_DIFF_LESS 7

/* One alarm mode (112 bytes); temperatures have 2 decimals on the wire. */
typedef struct {
    uint8_t byEnabled;
    uint8_t byModeId;
    uint8_t byRule; /* DUZ_AZU_THERMOMETRY_RULE_* */
    uint8_t byRes1;
    char szName[DUZ_AZU_THERMOMETRY_NAME_LEN];
    float fAlert;
    float fAlarm;
    float fThreshold;
    uint8_t byRes2[64];
} DUZ_AZU_THERMOMETRY_ALARM_MODE;

/* The alarm modes of one preset (4612 bytes; STD commands 3627 get, 3628 set, with the 72-byte
 * condition of the scene). */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_THERMOMETRY_ALARM_MODE struMode[DUZ_AZU_MAX_THERMOMETRY_ALARM_MODES];
    uint8_t byRes[128];
} DUZ_AZU_THERMOMETRY_ALARM_RULE;

/* A manual measurement rule (1240 bytes; STD command 6708, set only, channel condition). */
typedef struct {
    DWORD dwSize;
    DWORD dwId;
    uint8_t byRes1[8];
    uint8_t byTemperatureUnit; /* DUZ_AZU_TEMPERATURE_*; another value is not sent */
    uint8_t byRes2[7];
    uint8_t byRuleId;
    uint8_t byEnabled; /* 0 or 1; another value is not sent */
    uint8_t byRes3[2];
    char szName[DUZ_AZU_THERMOMETRY_NAME_LEN];
    uint8_t byShape; /* DUZ_AZU_THERMOMETRY_SHAPE_* */
    uint8_t byRes4[7];
    DUZ_AZU_VCA_POINT struPoint;
    uint8_t byRes5[36];
    DUZ_AZU_VCA_POLYGON struRegion;
    uint8_t byRes6[1044];
} DUZ_AZU_MANUAL_THERMOMETRY;

/* Manual measurement basics (76 bytes; STD commands 6717 get, 6716 set, channel condition). */
typedef struct {
    DWORD dwSize;
    uint16_t wDistance;
    uint8_t byRes1[2];
    float fEmissivity; /* 2 decimals on the wire */
    uint8_t byRes2[64];
} DUZ_AZU_MANUAL_THERM_BASIC;

/* Measuring ranges of the basic parameters (0: none the SDK knows). */
#define DUZ_AZU_THERMOMETRY_RANGE_M20_150 1
#define DUZ_AZU_THERMOMETRY_RANGE_0_550 2
#define DUZ_AZU_THERMOMETRY_RANGE_0_650 3
#define DUZ_AZU_THERMOMETRY_RANGE_M20_650 4
#define DUZ_AZU_THERMOMETRY_RANGE_M20_1500 5

/* Special measuring points, bits of bySpecialPoints. */
#define DUZ_AZU_SPECIAL_POINT_CENTER 0x01
#define DUZ_AZU_SPECIAL_POINT_HIGHEST 0x02
#define DUZ_AZU_SPECIAL_POINT_LOWEST 0x04

/* Basic thermometry parameters of a channel (136 bytes; STD commands 3621 get, 3622 set,
 * channel condition). The set writes the measuring ranges 3 and 4 as "0-650" and "-20-650",
 * the device's words for them; a colour alarm type of 4 ("no alarm") is read but never sent. */
typedef struct {
    DWORD dwSize;
    uint8_t byEnabled;
    uint8_t byStreamOverlay;
    uint8_t byPictureOverlay;
    uint8_t byTemperatureRange; /* DUZ_AZU_THERMOMETRY_RANGE_* */
    uint8_t byTemperatureUnit;  /* DUZ_AZU_TEMPERATURE_* */
    uint8_t byTemperatureCurve; /* 0 off, 1 transverse trend, 2 longitudinal trend */
    uint8_t byFireImageMode;    /* 1 black and white, 2 thermal probe, 3 fire ground */
    uint8_t byShowTempStripEnable;
    float fEmissivity;      /* 2 decimals on the wire */
    uint8_t byDistanceUnit; /* 0 metre, 1 feet */
    uint8_t byEnviroHumidity;
    uint8_t byRes1[2];
    uint8_t byColorAlarmType; /* 0 high, 1 low, 2 range, 3 heat preservation, 4 no alarm */
    uint8_t byRes2[3];
    int32_t iHighTemperature;
    int32_t iLowTemperature;
    uint8_t byRes3[8];
    int32_t iEnviroTemperature;
    int32_t iCorrectionVolume;
    uint8_t bySpecialPoints; /* DUZ_AZU_SPECIAL_POINT_* */
    uint8_t byReflectiveEnable;
    uint16_t wDistance;
    float fReflectiveTemperature; /* 1 decimal on the wire */
    float fAlert;                 /* 1 decimal on the wire */
    float fAlarm;                 /* 1 decimal on the wire */
    uint8_t byRes4[72];
} DUZ_AZU_THERMOMETRY_BASIC_PARAM;

/* Fire detection of a thermal channel (136 bytes; STD commands 3636 get, 3637 set, channel
 * condition). */
typedef struct {
    DWORD dwSize;
    uint8_t byEnabled;
    uint8_t bySensitivity;
    uint8_t byFireConfirmTime;
    uint8_t byFireRegionOverlay;
    uint8_t byDetectionMode; /* 0 multiple frames, 1 single frame */
    uint8_t byFireFocusMode; /* 0 auto, 1 cruise */
    uint8_t byZoomMode;      /* 0 auto, 1 manual */
    /* The zoom level: the device carries bytes 0..3 as one little-endian 32-bit number; the
     * levels it knows fit in byZoomLevel[0]. */
    uint8_t byZoomLevel[4];
    uint8_t byRes1[45];
    uint8_t byAlarmStrategy; /* 0 any, 1 cooperate, 2 multisystem, 3 appointed fire, 4 appointed smoke */
    uint8_t byRes2[75];
} DUZ_AZU_FIRE_DETECTION_CFG;

#define DUZ_AZU_MAX_FIRE_SHIELD_REGIONS 24

/* One fire shield mask region (160 bytes). byRegionId 1..24 names the region; 0 marks an
 * unused slot, which a set passes over. */
typedef struct {
    uint8_t byRegionId;
    uint8_t byEnabled;
    uint8_t byShieldZoom;
    uint8_t byMaskType;   /* 0 gray, 1 red, 2 yellow, 3 blue, 4 orange, 5 green, 6 transparent,
                             7 half-transparent, 8 mosaic */
    uint8_t byRegionType; /* 0 quadrilateral, the only type a set sends */
    uint8_t byShowEnabled;
    uint8_t byRes1[2];
    char szMaskName[DUZ_AZU_THERMOMETRY_NAME_LEN]; /* need not be terminated when full */
    DUZ_AZU_VCA_POLYGON struRegion;
    uint8_t byRes2[36];
} DUZ_AZU_FIRE_SHIELD_MASK_REGION;

/* The fire shield masks of a channel (4104 bytes; STD commands 6724 get, 6723 set, channel
 * condition; 6737 deletes one region through the set export with a 136-byte condition: the
 * channel at byte 4, the region ID byte at byte 8). Slot i holds the region whose id is i + 1. */
typedef struct {
    DWORD dwSize;
    uint8_t byEnabled;
    uint8_t byRes1[7];
    DUZ_AZU_FIRE_SHIELD_MASK_REGION struRegion[DUZ_AZU_MAX_FIRE_SHIELD_REGIONS];
    uint8_t byRes2[252];
} DUZ_AZU_FIRE_SHIELD_MASK_CFG;

/* The thermal intelligence mode of a channel (132 bytes; STD commands 6712 get, 6713 set,
 * channel condition). */
typedef struct {
    DWORD dwSize;
    uint8_t byIntellType; /* 0 thermometry and smart events, 1 ship detection, 2 fire detection */
    uint8_t byRes[127];
} DUZ_AZU_THERM_INTELL_CFG;

typedef char ZentNetSDKRegionClipSize[sizeof(DUZ_AZU_REGION_CLIP_CFG) == 748 ? 1 : -1];
typedef char ZentNetSDKThermometryRegionSize[sizeof(DUZ_AZU_THERMOMETRY_REGION) == 204 ? 1 : -1];
typedef char ZentNetSDKThermometrySceneSize[sizeof(DUZ_AZU_THERMOMETRY_SCENE) == 8168 ? 1 : -1];
typedef char ZentNetSDKThermometryAlarmModeSize[sizeof(DUZ_AZU_THERMOMETRY_ALARM_MODE) == 112 ? 1 : -1];
typedef char ZentNetSDKThermometryAlarmRuleSize[sizeof(DUZ_AZU_THERMOMETRY_ALARM_RULE) == 4612 ? 1 : -1];
typedef char ZentNetSDKManualThermometrySize[sizeof(DUZ_AZU_MANUAL_THERMOMETRY) == 1240 ? 1 : -1];
typedef char ZentNetSDKManualThermBasicSize[sizeof(DUZ_AZU_MANUAL_THERM_BASIC) == 76 ? 1 : -1];
typedef char ZentNetSDKThermometryBasicParamSize[sizeof(DUZ_AZU_THERMOMETRY_BASIC_PARAM) == 136 ? 1 : -1];
typedef char ZentNetSDKFireDetectionCfgSize[sizeof(DUZ_AZU_FIRE_DETECTION_CFG) == 136 ? 1 : -1];
typedef char ZentNetSDKFireShieldMaskRegionSize[sizeof(DUZ_AZU_FIRE_SHIELD_MASK_REGION) == 160 ? 1 : -1];
typedef char ZentNetSDKFireShieldMaskSize[sizeof(DUZ_AZU_FIRE_SHIELD_MASK_CFG) == 4104 ? 1 : -1];
typedef char ZentNetSDKThermIntellSize[sizeof(DUZ_AZU_THERM_INTELL_CFG) == 132 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif
