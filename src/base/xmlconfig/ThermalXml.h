// The thermal and streaming documents: clipping regions of a stream, thermometry scenes and
// their alarm rules, manual measurement, and the basic thermometry parameters.
#pragma once

#include "XmlMapping.h"

extern const XmlDocument kRegionClipXml;
extern const XmlDocument kThermometrySceneXml;
extern const XmlDocument kThermometryAlarmRuleXml;
extern const XmlDocument kManualThermometryXml;
extern const XmlDocument kManualThermBasicXml;
extern const XmlDocument kThermometryBasicParamXml;
