/* Region-rule smart events (region entrance, region exiting, unattended and attended baggage)
 * as the XML configuration road reads and writes them. Valid C99 and C++.
 *
 * A rule holds up to eight polygon regions; slot i holds the region whose id is i + 1.
 * Coordinates are fractions 0..1 of the picture's width and height. */
#ifndef ZENTNETSDK_SMART_EVENT_H
#define ZENTNETSDK_SMART_EVENT_H

#include <stdint.h>

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DUZ_AZU_MAX_POLYGON_POINTS 10
#define DUZ_AZU_MAX_RULE_REGIONS 8

/* Points are fractions of the picture (x 0 left .. 1 right, y 0 top .. 1 bottom); a polygon uses
 * dwPointNum of its DUZ_AZU_MAX_POLYGON_POINTS points. Both come from ZentNetSDKVca.h. */

/* Detection targets of an entrance or exiting region. */
#define DUZ_AZU_DETECTION_TARGET_ALL 0
#define DUZ_AZU_DETECTION_TARGET_HUMAN 1
#define DUZ_AZU_DETECTION_TARGET_VEHICLE 2

/* One region of a region-entrance or region-exiting rule (148 bytes). */
typedef struct {
    DUZ_AZU_VCA_POLYGON struRegion;
    uint8_t bySensitivity;
    uint8_t byDetectionTarget; /* DUZ_AZU_DETECTION_TARGET_* */
    uint8_t byRes[62];
} DUZ_AZU_CROSS_REGION;

/* One region of an unattended- or attended-baggage rule (148 bytes). The time threshold is in
 * the device's unit. A reader fills wTimeThreshold, byShortThreshold when the threshold is 10 or
 * less, and byUseWideThreshold = 1 above 10; a writer sends wTimeThreshold when
 * byUseWideThreshold is 1, else byShortThreshold. */
typedef struct {
    DUZ_AZU_VCA_POLYGON struRegion;
    uint8_t bySensitivity;
    uint8_t byShortThreshold;
    uint16_t wTimeThreshold;
    uint8_t byUseWideThreshold;
    uint8_t byRes[59];
} DUZ_AZU_BAGGAGE_REGION;

/* A region-entrance or region-exiting rule (1320 bytes); dwSize = sizeof. */
typedef struct {
    DWORD dwSize;
    uint8_t byEnabled;
    uint8_t byRes1[3];
    DUZ_AZU_CROSS_REGION struRegion[DUZ_AZU_MAX_RULE_REGIONS];
    uint8_t byRes2[128];
} DUZ_AZU_CROSS_RULE;

/* An unattended- or attended-baggage rule (1320 bytes); dwSize = sizeof. */
typedef struct {
    DWORD dwSize;
    uint8_t byEnabled;
    uint8_t byRes1[3];
    DUZ_AZU_BAGGAGE_REGION struRegion[DUZ_AZU_MAX_RULE_REGIONS];
    uint8_t byRes2[128];
} DUZ_AZU_BAGGAGE_RULE;

#define DUZ_AZU_SCHEDULE_DAYS 7
#define DUZ_AZU_SCHEDULE_DAY_SEGMENTS 8
#define DUZ_AZU_SCHEDULE_HOLIDAY_SEGMENTS 8

/* One time segment of an arming schedule (4 bytes). */
typedef struct {
    uint8_t byBeginHour;
    uint8_t byBeginMin;
    uint8_t byEndHour;
    uint8_t byEndMin;
} DUZ_AZU_SCHEDULE_SEGMENT;

/* The arming schedule of one event of a channel (388 bytes; dwSize = sizeof). Day 0 is the
 * device's day 1 (Monday). A get fills a day's segments in the order its blocks come, whether
 * or not they stand together, and keeps the first eight; a set sends all 56 week segments and
 * the 8 holiday segments, and a scene number only where it is not 0. STD commands, each pair
 * get / set with a channel condition: 3509/3510 region entrance, 3518/3519 region exiting,
 * 3563/3564 unattended baggage, 3572/3573 attended baggage, 6622/6623 black list, 6624/6625
 * white list, 6672/6673 fire detection, 6751/6752 thermometry. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_SCHEDULE_SEGMENT struWeek[DUZ_AZU_SCHEDULE_DAYS][DUZ_AZU_SCHEDULE_DAY_SEGMENTS];
    DUZ_AZU_SCHEDULE_SEGMENT struHoliday[DUZ_AZU_SCHEDULE_HOLIDAY_SEGMENTS];
    uint8_t bySceneId[DUZ_AZU_SCHEDULE_DAYS][DUZ_AZU_SCHEDULE_DAY_SEGMENTS];
    uint8_t byRes[72];
} DUZ_AZU_EVENT_SCHEDULE;

#define DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS 4128
#define DUZ_AZU_TRIGGER_MAX_CHANNELS 512
#define DUZ_AZU_TRIGGER_LIST_END 0xFFFFFFFFu

/* Notification methods of a trigger, bits of dwHandleType. */
#define DUZ_AZU_TRIGGER_MONITOR_ALARM 0x0001
#define DUZ_AZU_TRIGGER_BEEP 0x0002
#define DUZ_AZU_TRIGGER_CENTER 0x0004
#define DUZ_AZU_TRIGGER_ALARM_OUTPUT 0x0008 /* switch the outputs of dwAlarmOut */
#define DUZ_AZU_TRIGGER_EMAIL 0x0010
#define DUZ_AZU_TRIGGER_LIGHT_AUDIO 0x0020
#define DUZ_AZU_TRIGGER_FTP 0x0200
#define DUZ_AZU_TRIGGER_FOCUS 0x0400
#define DUZ_AZU_TRIGGER_TRACE 0x0800
#define DUZ_AZU_TRIGGER_CLOUD 0x1000

/* A PTZ action of a trigger: the SDK channel and the preset, patrol or pattern number. */
typedef struct {
    DWORD dwChannel;
    DWORD dwNumber;
} DUZ_AZU_TRIGGER_PTZ;

/* What a device does when an event of a channel fires (31180 bytes; dwSize = sizeof). Each list
 * holds its entries from the front and ends at the first DUZ_AZU_TRIGGER_LIST_END; a get fills
 * every unused entry, and dwRes, with it. Alarm outputs are SDK indexes from 0, channels SDK
 * channel numbers. STD commands, each pair get / set: 3507/3508 region entrance, 3516/3517
 * region exiting, 3561/3562 unattended baggage, 3570/3571 attended baggage, 3638/3639 fire
 * detection, 6626/6627 black list, 6628/6629 white list, with a channel condition; 3632/3633
 * thermometry with a 268-byte condition: the channel at byte 4, the preset ID (32 bits, 0 for
 * none) at byte 8. A set refuses an alarm output the device does not have (17). */
typedef struct {
    DWORD dwSize;
    DWORD dwHandleType; /* DUZ_AZU_TRIGGER_* */
    DWORD dwRes;
    DWORD dwAlarmOut[DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS];
    uint8_t byRes1[64];
    DWORD dwRecordChannel[DUZ_AZU_TRIGGER_MAX_CHANNELS];
    DUZ_AZU_TRIGGER_PTZ struPreset[DUZ_AZU_TRIGGER_MAX_CHANNELS];
    DUZ_AZU_TRIGGER_PTZ struPatrol[DUZ_AZU_TRIGGER_MAX_CHANNELS];
    DUZ_AZU_TRIGGER_PTZ struPattern[DUZ_AZU_TRIGGER_MAX_CHANNELS];
    uint8_t byDirection; /* 1 both, 2 forward, 3 reverse; sent for black and white lists only */
    uint8_t byRes2[255];
} DUZ_AZU_EVENT_TRIGGER;

typedef char ZentNetSDKEventTriggerSize[sizeof(DUZ_AZU_EVENT_TRIGGER) == 31180 ? 1 : -1];
typedef char ZentNetSDKScheduleSegmentSize[sizeof(DUZ_AZU_SCHEDULE_SEGMENT) == 4 ? 1 : -1];
typedef char ZentNetSDKEventScheduleSize[sizeof(DUZ_AZU_EVENT_SCHEDULE) == 388 ? 1 : -1];
typedef char ZentNetSDKCrossRegionSize[sizeof(DUZ_AZU_CROSS_REGION) == 148 ? 1 : -1];
typedef char ZentNetSDKBaggageRegionSize[sizeof(DUZ_AZU_BAGGAGE_REGION) == 148 ? 1 : -1];
typedef char ZentNetSDKCrossRuleSize[sizeof(DUZ_AZU_CROSS_RULE) == 1320 ? 1 : -1];
typedef char ZentNetSDKBaggageRuleSize[sizeof(DUZ_AZU_BAGGAGE_RULE) == 1320 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif
