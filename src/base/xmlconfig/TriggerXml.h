// What a device does when an event fires: the trigger document of every event, written by hand
// on the cursor, with the channels and alarm outputs renumbered between the SDK and the device.
#pragma once

#include "XmlMapping.h"

#include <zentnetsdk/ZentNetSDKSmartEvent.h>

extern const XmlDocument kEventTriggerXml;

// Each appends its notifications under the current list element and leaves the cursor there;
// 0 without writing when there is no numbering, or when an alarm output has no port (17 set).
int WriteTriggerRecordNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                    const DeviceNumbering* numbering);
int WriteTriggerPresetNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                    const DeviceNumbering* numbering);
int WriteTriggerPatternNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                     const DeviceNumbering* numbering);
int WriteTriggerPatrolNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                    const DeviceNumbering* numbering);
int WriteTriggerAlarmOutNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                      const DeviceNumbering* numbering);
// One notification whose "id" and "notificationMethod" are both the word.
int WriteTriggerMethodNotification(XmlCursor& cursor, const char* word);
