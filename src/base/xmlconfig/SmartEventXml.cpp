#include "SmartEventXml.h"

namespace {

constexpr std::uint16_t kShortThresholdLimit = 10;

constexpr XmlWord kDetectionTargets[] = {
    {DUZ_AZU_DETECTION_TARGET_ALL, "all"},
    {DUZ_AZU_DETECTION_TARGET_HUMAN, "human"},
    {DUZ_AZU_DETECTION_TARGET_VEHICLE, "vehicle"},
};

void MapCrossRegion(XmlFieldMap& xml, DUZ_AZU_CROSS_REGION& host) {
    xml.Number("sensitivityLevel", host.bySensitivity);
    xml.Polygon(host.struRegion);
    xml.Words("detectionTarget", host.byDetectionTarget, kDetectionTargets);
}

// The device sends one threshold; small ones also fill the short field, and a read marks a
// threshold above the short range so that a get then set sends it back unchanged.
void MapBaggageThreshold(XmlFieldMap& xml, DUZ_AZU_BAGGAGE_REGION& host) {
    if (xml.GetDirection() == XmlFieldMap::Direction::Walk) {
        xml.Number("timeThreshold", host.byShortThreshold);
        xml.Number("timeThreshold", host.wTimeThreshold);
        xml.Number("timeThreshold", host.byUseWideThreshold);
        return;
    }
    std::uint16_t threshold = host.byUseWideThreshold == 1 ? host.wTimeThreshold : host.byShortThreshold;
    xml.Number("timeThreshold", threshold);
    if (xml.GetDirection() == XmlFieldMap::Direction::Write) return;
    host.wTimeThreshold = threshold;
    host.byShortThreshold = threshold <= kShortThresholdLimit ? static_cast<std::uint8_t>(threshold) : 0;
    host.byUseWideThreshold = threshold > kShortThresholdLimit ? 1 : 0;
}

void MapBaggageRegion(XmlFieldMap& xml, DUZ_AZU_BAGGAGE_REGION& host) {
    xml.Number("sensitivityLevel", host.bySensitivity);
    MapBaggageThreshold(xml, host);
    xml.Polygon(host.struRegion);
}

template <typename Region, void (*MapRegion)(XmlFieldMap&, Region&)>
void MapRegionDocument(XmlFieldMap& xml, Region& host) {
    xml.Argument("id");
    MapRegion(xml, host);
}

void MapRuleHead(XmlFieldMap& xml, std::uint8_t& enabled) {
    xml.Argument("id");
    xml.Bool("enabled", enabled);
    xml.ScreenSize("normalizedScreenSize", "normalizedScreenWidth", "normalizedScreenHeight");
}

#define ZENT_RULE_MAP(Function, Rule, MapRegion, List, Item)  \
    void Function(XmlFieldMap& xml, Rule& host) {             \
        MapRuleHead(xml, host.byEnabled);                     \
        xml.SlotList(List, Item, host.struRegion, MapRegion); \
    }

ZENT_RULE_MAP(MapEntranceRule, DUZ_AZU_CROSS_RULE, MapCrossRegion, "RegionEntranceRegionList",
              "RegionEntranceRegion")
ZENT_RULE_MAP(MapExitingRule, DUZ_AZU_CROSS_RULE, MapCrossRegion, "RegionExitingRegionList",
              "RegionExitingRegion")
ZENT_RULE_MAP(MapUnattendedRule, DUZ_AZU_BAGGAGE_RULE, MapBaggageRegion, "UnattendedBaggageRegionList",
              "UnattendedBaggageRegion")
ZENT_RULE_MAP(MapAttendedRule, DUZ_AZU_BAGGAGE_RULE, MapBaggageRegion, "AttendedBaggageRegionList",
              "AttendedBaggageRegion")
#undef ZENT_RULE_MAP

constexpr auto kCrossRegionDocument = MapRegionDocument<DUZ_AZU_CROSS_REGION, MapCrossRegion>;
constexpr auto kBaggageRegionDocument = MapRegionDocument<DUZ_AZU_BAGGAGE_REGION, MapBaggageRegion>;

}  // namespace

const XmlDocument kRegionEntranceRuleXml = MakeXmlDocument<DUZ_AZU_CROSS_RULE, MapEntranceRule>(
    "ConvertRegionEntrDetectionXmlToStruct", "RegionEntrance", true);
const XmlDocument kRegionEntranceRegionXml = MakeXmlDocument<DUZ_AZU_CROSS_REGION, kCrossRegionDocument>(
    "ConvertEntranceRegionXmlToStruct", "RegionEntranceRegion", false);
const XmlDocument kRegionExitingRuleXml = MakeXmlDocument<DUZ_AZU_CROSS_RULE, MapExitingRule>(
    "ConvertRegionExitDetectionXmlToStruct", "RegionExiting", true);
const XmlDocument kRegionExitingRegionXml = MakeXmlDocument<DUZ_AZU_CROSS_REGION, kCrossRegionDocument>(
    "ConvertExitRegionXmlToStruct", "RegionExitingRegion", false);
const XmlDocument kUnattendedBaggageRuleXml = MakeXmlDocument<DUZ_AZU_BAGGAGE_RULE, MapUnattendedRule>(
    "ConvertUnattendedDetectionXmlToStruct", "UnattendedBaggage", true);
const XmlDocument kUnattendedBaggageRegionXml =
    MakeXmlDocument<DUZ_AZU_BAGGAGE_REGION, kBaggageRegionDocument>("ConvertUnattendedRegionXmlToStruct",
                                                                    "UnattendedBaggageRegion", false);
const XmlDocument kAttendedBaggageRuleXml = MakeXmlDocument<DUZ_AZU_BAGGAGE_RULE, MapAttendedRule>(
    "ConvertAttendedDetectionXmlToStruct", "AttendedBaggage", true);
const XmlDocument kAttendedBaggageRegionXml = MakeXmlDocument<DUZ_AZU_BAGGAGE_REGION, kBaggageRegionDocument>(
    "ConvertAttendedRegionXmlToStruct", "AttendedBaggageRegion", false);
