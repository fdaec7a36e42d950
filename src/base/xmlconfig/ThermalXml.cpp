#include "ThermalXml.h"

#include <zentnetsdk/ZentNetSDKThermal.h>

#include <cstddef>

namespace {

static_assert(offsetof(DUZ_AZU_REGION_CLIP_CFG, struRegion) == 12);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_REGION, byReflectiveEnable) == 11);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_REGION, byShape) == 111);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_REGION, struRegion) == 120);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_SCENE, struRegion) == 8);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_ALARM_MODE, fAlert) == 36);
static_assert(offsetof(DUZ_AZU_MANUAL_THERMOMETRY, byRuleId) == 24);
static_assert(offsetof(DUZ_AZU_MANUAL_THERMOMETRY, byShape) == 60);
static_assert(offsetof(DUZ_AZU_MANUAL_THERMOMETRY, struPoint) == 68);
static_assert(offsetof(DUZ_AZU_MANUAL_THERMOMETRY, struRegion) == 112);
static_assert(offsetof(DUZ_AZU_MANUAL_THERM_BASIC, fEmissivity) == 8);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_BASIC_PARAM, byColorAlarmType) == 20);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_BASIC_PARAM, iEnviroTemperature) == 40);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_BASIC_PARAM, bySpecialPoints) == 48);
static_assert(offsetof(DUZ_AZU_THERMOMETRY_BASIC_PARAM, fAlarm) == 60);
static_assert(offsetof(DUZ_AZU_FIRE_DETECTION_CFG, byZoomLevel) == 11);
static_assert(offsetof(DUZ_AZU_FIRE_DETECTION_CFG, byAlarmStrategy) == 60);
static_assert(offsetof(DUZ_AZU_FIRE_SHIELD_MASK_REGION, szMaskName) == 8);
static_assert(offsetof(DUZ_AZU_FIRE_SHIELD_MASK_REGION, struRegion) == 40);
static_assert(offsetof(DUZ_AZU_FIRE_SHIELD_MASK_CFG, struRegion) == 12);

constexpr std::uint32_t kTwoDecimals = 2;
constexpr std::uint32_t kOneDecimal = 1;

constexpr XmlWord kTemperatureUnits[] = {
    {DUZ_AZU_TEMPERATURE_CENTIGRADE, "degreeCentigrade"},
    {DUZ_AZU_TEMPERATURE_FAHRENHEIT, "degreeFahrenheit"},
    {DUZ_AZU_TEMPERATURE_KELVIN, "degreeKelvin"},
};

// ---- region clip

void MapClipPolygon(XmlFieldMap& xml, DUZ_AZU_VCA_POLYGON& host) {
    xml.Polygon(host);
}

void MapRegionClip(XmlFieldMap& xml, DUZ_AZU_REGION_CLIP_CFG& host) {
    xml.ArgumentText("id");
    xml.Bool("enabled", host.byEnabled);
    xml.Number("videoResolutionWidth", host.wVideoWidth);
    xml.Number("videoResolutionHeight", host.wVideoHeight);
    xml.PositionList("ClipRegionList", "ClipRegion", host.struRegion, MapClipPolygon);
}

// ---- thermometry scene: the device sends "id" before "enabled", the set writes "enabled" first

void ReadSceneRegion(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_REGION& host) {
    xml.Number("id", host.byRegionId);
    xml.Bool("enabled", host.byEnabled);
    xml.Text("name", host.szName);
    xml.Float("emissivity", host.fEmissivity, kTwoDecimals);
    xml.Number("distance", host.wDistance);
    xml.Bool("reflectiveEnable", host.byReflectiveEnable);
    xml.Float("reflectiveTemperature", host.fReflectiveTemperature, kOneDecimal);
    xml.MeasureShape(host.byShape, host.struPoint, host.struRegion, "Region", "line");
}

void WriteSceneRegion(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_REGION& host) {
    xml.Bool("enabled", host.byEnabled);
    xml.Number("id", host.byRegionId);
    xml.Text("name", host.szName);
    xml.Number("distance", host.wDistance);
    xml.Float("emissivity", host.fEmissivity, kTwoDecimals);
    xml.Bool("reflectiveEnable", host.byReflectiveEnable);
    xml.Float("reflectiveTemperature", host.fReflectiveTemperature, kOneDecimal);
    xml.MeasureShape(host.byShape, host.struPoint, host.struRegion, "Region", "line");
}

template <void (*MapRegion)(XmlFieldMap&, DUZ_AZU_THERMOMETRY_REGION&)>
void MapScene(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_SCENE& host) {
    xml.Number("id", host.wSceneId);
    xml.ScreenSize("normalizedScreenSize", "normalizedScreenWidth", "normalizedScreenHeight");
    xml.PositionList("ThermometryRegionList", "ThermometryRegion", host.struRegion, MapRegion);
}

// ---- alarm rules

constexpr XmlWord kAlarmRules[] = {
    {DUZ_AZU_THERMOMETRY_RULE_HIGHEST_GREATER, "highestGreater"},
    {DUZ_AZU_THERMOMETRY_RULE_HIGHEST_LESS, "highestLess"},
    {DUZ_AZU_THERMOMETRY_RULE_LOWEST_GREATER, "lowestGreater"},
    {DUZ_AZU_THERMOMETRY_RULE_LOWEST_LESS, "lowestLess"},
    {DUZ_AZU_THERMOMETRY_RULE_AVERAGE_GREATER, "averageGreater"},
    {DUZ_AZU_THERMOMETRY_RULE_AVERAGE_LESS, "averageLess"},
    {DUZ_AZU_THERMOMETRY_RULE_DIFF_GREATER, "diffTempGreater"},
    {DUZ_AZU_THERMOMETRY_RULE_DIFF_LESS, "diffTempLess"},
};

void MapAlarmMode(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_ALARM_MODE& host) {
    xml.Number("id", host.byModeId);
    xml.Bool("enabled", host.byEnabled);
    xml.Text("name", host.szName);
    xml.Words("rule", host.byRule, kAlarmRules);
    xml.Float("alert", host.fAlert, kTwoDecimals);
    xml.Float("alarm", host.fAlarm, kTwoDecimals);
    xml.Float("threshold", host.fThreshold, kTwoDecimals);
}

void MapAlarmRule(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_ALARM_RULE& host) {
    xml.PositionList("ThermometryAlarmModeList", "ThermometryAlarmMode", host.struMode, MapAlarmMode);
}

// ---- manual measurement

void MapManualRule(XmlFieldMap& xml, DUZ_AZU_MANUAL_THERMOMETRY& host) {
    xml.Number("ruleId", host.byRuleId);
    xml.Bool("enabled", host.byEnabled);
    xml.Text("name", host.szName);
    xml.MeasureShape(host.byShape, host.struPoint, host.struRegion, "Line", "Line");
}

void MapManualRuleList(XmlFieldMap& xml, DUZ_AZU_MANUAL_THERMOMETRY& host) {
    xml.Group("ThermometryRule", host, MapManualRule);
}

void MapManualThermometry(XmlFieldMap& xml, DUZ_AZU_MANUAL_THERMOMETRY& host) {
    xml.Number("id", host.dwId);
    xml.Words("temperatureUnit", host.byTemperatureUnit, kTemperatureUnits);
    xml.Group("ThermometryRuleList", host, MapManualRuleList);
}

void MapManualThermBasic(XmlFieldMap& xml, DUZ_AZU_MANUAL_THERM_BASIC& host) {
    xml.Argument("id");
    xml.Number("distance", host.wDistance);
    xml.Float("emissivity", host.fEmissivity, kTwoDecimals);
}

// ---- basic parameters: the set writes "distanceUnit" before "temperatureCurve", the device
// sends it after "emissivity"

constexpr XmlWord kRanges[] = {
    {DUZ_AZU_THERMOMETRY_RANGE_M20_150, "-20~150"},
    {DUZ_AZU_THERMOMETRY_RANGE_0_550, "0~550"},
    {DUZ_AZU_THERMOMETRY_RANGE_0_650, "0~650", "0-650"},
    {DUZ_AZU_THERMOMETRY_RANGE_M20_650, "-20~650", "-20-650"},
    {DUZ_AZU_THERMOMETRY_RANGE_M20_1500, "-20~1500"},
};
constexpr XmlWord kCurves[] = {
    {0, "close"}, {1, "transverseTemperatureTrend"}, {2, "longitudinalTemperatureTrend"}};
constexpr XmlWord kFireImageModes[] = {{1, "blackWhite"}, {2, "thermalProbe"}, {3, "fireGround"}};
constexpr XmlWord kDistanceUnits[] = {{0, "meter"}, {1, "feet"}};
constexpr XmlWord kColorAlarmTypes[] = {
    {0, "highTemperature"},  {1, "lowTemperature"},           {2, "rangeTemperature"},
    {3, "heatPreservation"}, {4, "nullAlarm", nullptr, true},
};
constexpr XmlWord kSpecialPoints[] = {
    {DUZ_AZU_SPECIAL_POINT_CENTER, "centerPoint"},
    {DUZ_AZU_SPECIAL_POINT_HIGHEST, "highestPoint"},
    {DUZ_AZU_SPECIAL_POINT_LOWEST, "lowestPoint"},
};

void MapTemperatureColor(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_BASIC_PARAM& host) {
    xml.Words("type", host.byColorAlarmType, kColorAlarmTypes);
    xml.Number("highTemperature", host.iHighTemperature);
    xml.Number("lowTemperature", host.iLowTemperature);
}

void MapBasicParamTail(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_BASIC_PARAM& host) {
    xml.Group("TemperatureColor", host, MapTemperatureColor);
    xml.Number("enviroTemperature", host.iEnviroTemperature);
    xml.Number("enviroHumidity", host.byEnviroHumidity);
    xml.Number("correctionVolume", host.iCorrectionVolume);
    xml.BitWords("SpecialPointList", "specialPointThermType", host.bySpecialPoints, kSpecialPoints);
    xml.Number("distance", host.wDistance);
    xml.Bool("reflectiveEnable", host.byReflectiveEnable);
    xml.Float("reflectiveTemperature", host.fReflectiveTemperature, kOneDecimal);
    xml.Float("alert", host.fAlert, kOneDecimal);
    xml.Float("alarm", host.fAlarm, kOneDecimal);
    xml.Bool("showTempStripEnable", host.byShowTempStripEnable);
}

void ReadBasicParam(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_BASIC_PARAM& host) {
    xml.Bool("enabled", host.byEnabled);
    xml.Bool("streamOverlay", host.byStreamOverlay);
    xml.Bool("pictureOverlay", host.byPictureOverlay);
    xml.Words("temperatureRange", host.byTemperatureRange, kRanges);
    xml.Words("temperatureUnit", host.byTemperatureUnit, kTemperatureUnits);
    xml.Words("temperatureCurve", host.byTemperatureCurve, kCurves);
    xml.Words("fireImageMode", host.byFireImageMode, kFireImageModes);
    xml.Float("emissivity", host.fEmissivity, kTwoDecimals);
    xml.Words("distanceUnit", host.byDistanceUnit, kDistanceUnits);
    MapBasicParamTail(xml, host);
}

void WriteBasicParam(XmlFieldMap& xml, DUZ_AZU_THERMOMETRY_BASIC_PARAM& host) {
    xml.Argument("id");
    xml.Bool("enabled", host.byEnabled);
    xml.Bool("streamOverlay", host.byStreamOverlay);
    xml.Bool("pictureOverlay", host.byPictureOverlay);
    xml.Words("temperatureRange", host.byTemperatureRange, kRanges);
    xml.Words("temperatureUnit", host.byTemperatureUnit, kTemperatureUnits);
    xml.Words("distanceUnit", host.byDistanceUnit, kDistanceUnits);
    xml.Words("temperatureCurve", host.byTemperatureCurve, kCurves);
    xml.Words("fireImageMode", host.byFireImageMode, kFireImageModes);
    xml.Float("emissivity", host.fEmissivity, kTwoDecimals);
    MapBasicParamTail(xml, host);
}

// ---- fire detection, fire shield mask, thermal intelligence

constexpr XmlWord kDetectionModes[] = {{0, "multipleFarme"}, {1, "singleFarme"}};
constexpr XmlWord kFocusModes[] = {{0, "auto"}, {1, "cruise"}};
constexpr XmlWord kZoomModes[] = {{0, "auto"}, {1, "manual"}};
constexpr XmlWord kStrategies[] = {
    {0, "any"}, {1, "cooperate"}, {2, "multisystem"}, {3, "appointFire"}, {4, "appointSmoke"},
};

void MapFireZoom(XmlFieldMap& xml, DUZ_AZU_FIRE_DETECTION_CFG& host) {
    xml.Words("zoomMode", host.byZoomMode, kZoomModes);
    xml.Int32Bytes("zoomLevel", host.byZoomLevel);
}

void MapAlarmStrategy(XmlFieldMap& xml, DUZ_AZU_FIRE_DETECTION_CFG& host) {
    xml.Words("strategyType", host.byAlarmStrategy, kStrategies);
}

void MapFireDetection(XmlFieldMap& xml, DUZ_AZU_FIRE_DETECTION_CFG& host) {
    xml.Bool("enabled", host.byEnabled);
    xml.Number("sensitivity", host.bySensitivity);
    xml.Number("fireComfirmTime", host.byFireConfirmTime);
    xml.Bool("fireRegionOverlay", host.byFireRegionOverlay);
    xml.Words("detectionMode", host.byDetectionMode, kDetectionModes);
    xml.Words("fireFocusMode", host.byFireFocusMode, kFocusModes);
    xml.Group("FireZoom", host, MapFireZoom);
    xml.Group("AlarmStrategy", host, MapAlarmStrategy);
}

constexpr XmlWord kMaskTypes[] = {
    {0, "gray"},  {1, "red"},         {2, "yellow"},           {3, "blue"},   {4, "orange"},
    {5, "green"}, {6, "transparent"}, {7, "half-transparent"}, {8, "mosaic"},
};
constexpr std::uint8_t kQuadrilateral = 0;

// The device reads the region type as a number but the set sends the word "quadrilateral", the
// only type it takes, which reads back as 0.
void MapRegionType(XmlFieldMap& xml, std::uint8_t& host) {
    switch (xml.GetDirection()) {
    case XmlFieldMap::Direction::Write: {
        const std::uint8_t quadrilateral = host == kQuadrilateral ? 0 : 1;
        constexpr XmlWord kWord[] = {{0, "quadrilateral"}};
        std::uint8_t word = quadrilateral;
        return xml.Words("regionType", word, kWord);
    }
    case XmlFieldMap::Direction::Sample:
        host = kQuadrilateral;
        return;
    default:
        return xml.Number("regionType", host);
    }
}

void MapMaskRegion(XmlFieldMap& xml, DUZ_AZU_FIRE_SHIELD_MASK_REGION& host) {
    xml.Number("id", host.byRegionId);
    xml.Bool("showEnabled", host.byShowEnabled);
    xml.Bool("enabled", host.byEnabled);
    xml.Text("maskName", host.szMaskName);
    xml.Number("shieldZoom", host.byShieldZoom);
    MapRegionType(xml, host.byRegionType);
    xml.Words("maskType", host.byMaskType, kMaskTypes);
    xml.Polygon(host.struRegion);
}

void MapFireShieldMask(XmlFieldMap& xml, DUZ_AZU_FIRE_SHIELD_MASK_CFG& host) {
    xml.Bool("enabled", host.byEnabled);
    xml.ScreenSize("normalizedScreenSize", "normalizedScreenWidth", "normalizedScreenHeight");
    xml.KeyedList("FireShieldMaskRegionList", "FireShieldMaskRegion", host.struRegion, MapMaskRegion,
                  &DUZ_AZU_FIRE_SHIELD_MASK_REGION::byRegionId);
}

constexpr XmlWord kIntellTypes[] = {{0, "thermometryAndSmart"}, {1, "shipsDetection"}, {2, "fireDetection"}};

void MapThermIntell(XmlFieldMap& xml, DUZ_AZU_THERM_INTELL_CFG& host) {
    xml.Argument("id");
    xml.Words("intellType", host.byIntellType, kIntellTypes);
}

}  // namespace

const XmlDocument kRegionClipXml =
    MakeXmlDocument<DUZ_AZU_REGION_CLIP_CFG, MapRegionClip>("ConvertClipXmlToStruct", "RegionClip", true);
// The scene reader answers a reply that does not parse with 17 and its own line.
const XmlDocument kThermometrySceneXml = WithParseFailure(
    MakeXmlDocument<DUZ_AZU_THERMOMETRY_SCENE, MapScene<ReadSceneRegion>, MapScene<WriteSceneRegion>>(
        "ConvertThermometryPresetinfoXmlToStruct", "ThermometryScene", true),
    DUZ_AZU_ERR_PARAMETER, XmlParseLog::Error);
const XmlDocument kThermometryAlarmRuleXml =
    WithParseFailure(MakeXmlDocument<DUZ_AZU_THERMOMETRY_ALARM_RULE, MapAlarmRule>(
                         "ConvertThermometryAlarmRuleXmlToStruct", "ThermometryAlarmRule", true),
                     DUZ_AZU_ERR_VERSION, XmlParseLog::None);
const XmlDocument kManualThermometryXml = MakeXmlDocument<DUZ_AZU_MANUAL_THERMOMETRY, MapManualThermometry>(
    "ConvertManualThermometryStructToXml", "ManualThermometry", true);
const XmlDocument kManualThermBasicXml =
    WithParseFailure(MakeXmlDocument<DUZ_AZU_MANUAL_THERM_BASIC, MapManualThermBasic>(
                         "ConvertManualThermBasicXmlToStruct", "ManualThermBasic", true),
                     DUZ_AZU_ERR_VERSION, XmlParseLog::None);
const XmlDocument kThermometryBasicParamXml =
    MakeXmlDocument<DUZ_AZU_THERMOMETRY_BASIC_PARAM, ReadBasicParam, WriteBasicParam>(
        "ConvertThermometryBasicParamXmlToStruct", "ThermometryBasicParam", true);
const XmlDocument kFireDetectionXml = MakeXmlDocument<DUZ_AZU_FIRE_DETECTION_CFG, MapFireDetection>(
    "ConvertFireDetectionXmlToStruct", "FireDetection", true);
const XmlDocument kFireShieldMaskXml = MakeXmlDocument<DUZ_AZU_FIRE_SHIELD_MASK_CFG, MapFireShieldMask>(
    "ConvertFireShieldMaskXmlToStruct", "FireShieldMask", true);
const XmlDocument kThermIntellXml =
    WithParseFailure(MakeXmlDocument<DUZ_AZU_THERM_INTELL_CFG, MapThermIntell>(
                         "ConvertThermIntellXmlToStruct", "ThermIntell", true),
                     DUZ_AZU_ERR_VERSION, XmlParseLog::None);
