// The thermal and streaming documents: clipping regions of a stream, thermometry scenes and
// their alarm rules, manual measurement, the basic thermometry parameters, fire detection, fire
// shield masks and the thermal intelligence mode.
#pragma once

#include "XmlMapping.h"

extern const XmlDocument kRegionClipXml;
extern const XmlDocument kThermometrySceneXml;
extern const XmlDocument kThermometryAlarmRuleXml;
extern const XmlDocument kManualThermometryXml;
extern const XmlDocument kManualThermBasicXml;
extern const XmlDocument kThermometryBasicParamXml;
extern const XmlDocument kFireDetectionXml;
extern const XmlDocument kFireShieldMaskXml;
extern const XmlDocument kThermIntellXml;
