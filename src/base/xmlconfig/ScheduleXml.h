// The arming schedule of an event: week segments with their scene numbers and holiday segments,
// one document for every event, written by hand on the cursor.
#pragma once

#include "XmlMapping.h"

#include <zentnetsdk/ZentNetSDKSmartEvent.h>

extern const XmlDocument kEventScheduleXml;

// One "TimeRange" (searched forward, entered when it has children) into the segment; a missing
// time leaves its two bytes. Always 1.
int ReadScheduleTimeRange(XmlCursor& cursor, DUZ_AZU_SCHEDULE_SEGMENT& segment);
// The "sceneID" of one "ScheduleProperity" into the scene byte. Always 1.
int ReadScheduleProperity(XmlCursor& cursor, std::uint8_t& scene);
// Appends "TimeRange" with "beginTime" and "endTime" as "hh:mm".
int WriteScheduleTimeRange(XmlCursor& cursor, const DUZ_AZU_SCHEDULE_SEGMENT& segment);
// Appends "ScheduleProperity" with "sceneID" unless the scene is 0.
int WriteScheduleProperity(XmlCursor& cursor, std::uint8_t scene);
