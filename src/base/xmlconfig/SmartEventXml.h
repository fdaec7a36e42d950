// The region-rule smart events as XML documents: a whole rule under a channel and one region
// under a region resource, for region entrance, region exiting, unattended and attended baggage.
#pragma once

#include "XmlMapping.h"

extern const XmlDocument kRegionEntranceRuleXml;
extern const XmlDocument kRegionEntranceRegionXml;
extern const XmlDocument kRegionExitingRuleXml;
extern const XmlDocument kRegionExitingRegionXml;
extern const XmlDocument kUnattendedBaggageRuleXml;
extern const XmlDocument kUnattendedBaggageRegionXml;
extern const XmlDocument kAttendedBaggageRuleXml;
extern const XmlDocument kAttendedBaggageRegionXml;
