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

typedef char ZentNetSDKCrossRegionSize[sizeof(DUZ_AZU_CROSS_REGION) == 148 ? 1 : -1];
typedef char ZentNetSDKBaggageRegionSize[sizeof(DUZ_AZU_BAGGAGE_REGION) == 148 ? 1 : -1];
typedef char ZentNetSDKCrossRuleSize[sizeof(DUZ_AZU_CROSS_RULE) == 1320 ? 1 : -1];
typedef char ZentNetSDKBaggageRuleSize[sizeof(DUZ_AZU_BAGGAGE_RULE) == 1320 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif
