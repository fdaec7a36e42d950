// The thermal and region-clip documents through the STD XML dispatcher: hand-written replies in
// the device's order into the public records, records into bodies, and the request lines of
// their condition forms.
#include "StdXmlCalls.h"

#include <GlobalCtrl.h>
#include <StdRequestLine.h>
#include <gtest/gtest.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using stdxml::Body;
using stdxml::Get;
using stdxml::kFourPlusEight;
using stdxml::Put;

// Checks the thermal and region-clip documents in both directions: typed replies are converted
// into records, and records into bodies that are compared whole or searched by element. Searching
// is plain text matching, and well-formedness is left to xmllint where it exists. Several tests
// pass the record filled by a get straight into a put, so a reading error can also surface as a
// wrong body. Near the end the subject changes to request lines, and how channel, stream, preset
// and region numbers in the condition bytes turn into a path.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits would count too; the
    // tags looked for here start with an angle bracket and cannot overlap.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The text of the first element named `name` after `from`, or "(none)".
std::string ValueAfter(const std::string& body, const std::string& name, std::size_t from = 0) {
    // The name is matched together with both brackets, so a longer name with the same beginning
    // does not match, and an element with attributes or in self-closed form counts as absent. If
    // the end tag were missing, the length would wrap to a huge number and substr would return the
    // rest of the text.
    const std::string open = "<" + name + ">";
    const std::size_t at = body.find(open, from);
    if (at == std::string::npos) return "(none)";
    const std::size_t end = body.find("</" + name + ">", at);
    return body.substr(at + open.size(), end - at - open.size());
}

// XmlLint gives -1 where xmllint is not available, and that passes here too; only a definite 1
// fails the test.
void ExpectWellFormed(const std::string& body) {
    EXPECT_NE(stdxml::XmlLint(body), 1) << body;
}

// T must be a plain structure with a dwSize member. Clearing it by memset makes every unset member
// 0, and the filled-in size is what the puts below compare against, so a test that wants a size
// refusal spoils dwSize afterwards.
template <typename T>
std::unique_ptr<T> Record() {
    auto r = std::make_unique<T>();
    std::memset(r.get(), 0, sizeof *r);
    r->dwSize = sizeof *r;
    return r;
}

// ---- basic thermometry parameters

constexpr const char* kBasicParamReply =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ThermometryBasicParam version=\"2.0\">\n"
    "  "
    "<id>1</id><enabled>true</enabled><streamOverlay>true</streamOverlay><pictureOverlay>false</"
    "pictureOverlay>\n"
    "  <temperatureRange>0~650</temperatureRange><temperatureUnit>degreeKelvin</temperatureUnit>\n"
    "  "
    "<temperatureCurve>transverseTemperatureTrend</temperatureCurve><fireImageMode>thermalProbe</"
    "fireImageMode>\n"
    "  <emissivity>0.97</emissivity><distanceUnit>feet</distanceUnit>\n"
    "  <TemperatureColor><type>nullAlarm</type><highTemperature>70</highTemperature>"
    "<lowTemperature>-20</lowTemperature></TemperatureColor>\n"
    "  <enviroTemperature>-5</enviroTemperature><enviroHumidity>55</enviroHumidity>"
    "<correctionVolume>4</correctionVolume>\n"
    "  <SpecialPointList><specialPointThermType>lowestPoint</specialPointThermType>"
    "<specialPointThermType>spare</specialPointThermType>"
    "<specialPointThermType>centerPoint</specialPointThermType></SpecialPointList>\n"
    "  <distance>120</distance><reflectiveEnable>true</reflectiveEnable>"
    "<reflectiveTemperature>20.5</reflectiveTemperature><alert>45.5</alert><alarm>50.0</alarm>"
    "<showTempStripEnable>true</showTempStripEnable>\n"
    "</ThermometryBasicParam>\n";

TEST(ThermalXml, BasicParametersReadInTheDevicesOrder) {
    auto p = Record<DUZ_AZU_THERMOMETRY_BASIC_PARAM>();
    // This also overwrites the dwSize that Record set. The get still succeeds and writes 136, so a
    // reader of this record does not depend on the incoming size.
    std::memset(p.get(), 0xEE, sizeof *p);
    ASSERT_EQ(Get(3621, kBasicParamReply, p.get(), sizeof *p), kStdXmlConverted);
    EXPECT_EQ(p->dwSize, 136u);
    EXPECT_EQ(p->byEnabled, 1);
    EXPECT_EQ(p->byStreamOverlay, 1);
    EXPECT_EQ(p->byPictureOverlay, 0);
    EXPECT_EQ(p->byTemperatureRange, DUZ_AZU_THERMOMETRY_RANGE_0_650);
    EXPECT_EQ(p->byTemperatureUnit, DUZ_AZU_TEMPERATURE_KELVIN);
    EXPECT_EQ(p->byTemperatureCurve, 1);
    EXPECT_EQ(p->byFireImageMode, 2);
    EXPECT_FLOAT_EQ(p->fEmissivity, 0.97f);
    EXPECT_EQ(p->byDistanceUnit, 1);
    // "nullAlarm" is understood when read, although the writer has no word for the value 4, as the
    // write test below shows.
    EXPECT_EQ(p->byColorAlarmType, 4);
    EXPECT_EQ(p->iHighTemperature, 70);
    EXPECT_EQ(p->iLowTemperature, -20);
    EXPECT_EQ(p->iEnviroTemperature, -5);
    EXPECT_EQ(p->byEnviroHumidity, 55);
    EXPECT_EQ(p->iCorrectionVolume, 4);
    // The point list is folded into bits, so its order is lost, and the unknown word "spare"
    // between the two known ones is skipped without ending the list.
    EXPECT_EQ(p->bySpecialPoints, DUZ_AZU_SPECIAL_POINT_CENTER | DUZ_AZU_SPECIAL_POINT_LOWEST);
    EXPECT_EQ(p->wDistance, 120);
    EXPECT_EQ(p->byReflectiveEnable, 1);
    EXPECT_FLOAT_EQ(p->fReflectiveTemperature, 20.5f);
    EXPECT_FLOAT_EQ(p->fAlert, 45.5f);
    EXPECT_FLOAT_EQ(p->fAlarm, 50.0f);
    EXPECT_EQ(p->byShowTempStripEnable, 1);
    for (std::uint8_t b : p->byRes4) ASSERT_EQ(b, 0);
}

// The reader goes forward through the children and does not turn back, so an element that comes
// earlier than its place in the reading order is missed. Missed elements and unknown words both
// leave 0, and the conversion still counts as a success.
TEST(ThermalXml, BasicParameterWordsAndOrderEdges) {
    const struct {
        const char* body;
        std::uint8_t range, distanceUnit;
    } cases[] = {
        {"<temperatureRange>0-650</temperatureRange>", 0, 0},  // the written form is not read
        {"<temperatureRange>-20~650</temperatureRange>", 4, 0},
        {"<temperatureRange>-20~1500</temperatureRange>", 5, 0},
        // "distanceUnit" before "temperatureCurve": the reader, past the curve, misses it.
        {"<distanceUnit>feet</distanceUnit><temperatureCurve>close</temperatureCurve>", 0, 0},
        {"<emissivity>1.00</emissivity><distanceUnit>feet</distanceUnit>", 0, 1},
    };
    for (const auto& c : cases) {
        // Each case gets a new zeroed record, so a value cannot carry over from the case before.
        auto p = Record<DUZ_AZU_THERMOMETRY_BASIC_PARAM>();
        const std::string reply =
            std::string("<ThermometryBasicParam>") + c.body + "</ThermometryBasicParam>";
        ASSERT_EQ(Get(3621, reply, p.get(), sizeof *p), kStdXmlConverted) << c.body;
        EXPECT_EQ(p->byTemperatureRange, c.range) << c.body;
        EXPECT_EQ(p->byDistanceUnit, c.distanceUnit) << c.body;
    }
}

TEST(ThermalXml, BasicParametersWriteTheirOwnOrder) {
    auto p = Record<DUZ_AZU_THERMOMETRY_BASIC_PARAM>();
    p->byEnabled = 1;
    p->byPictureOverlay = 1;
    p->byTemperatureRange = DUZ_AZU_THERMOMETRY_RANGE_0_650;
    p->byTemperatureUnit = DUZ_AZU_TEMPERATURE_FAHRENHEIT;
    p->byTemperatureCurve = 2;
    p->byFireImageMode = 3;
    p->byShowTempStripEnable = 1;
    // Emissivity is written with two decimals and the temperatures with one, so the nearest float
    // to 0.95 comes out as 0.95 and 50 as 50.0.
    p->fEmissivity = 0.95f;
    p->byDistanceUnit = 1;
    p->byEnviroHumidity = 55;
    p->byColorAlarmType = 2;
    p->iHighTemperature = 60;
    p->iLowTemperature = -10;
    p->iEnviroTemperature = 25;
    p->iCorrectionVolume = -3;
    // 7 is the three point bits together, and the body lists them as centre, highest, lowest.
    p->bySpecialPoints = 7;
    p->byReflectiveEnable = 1;
    p->wDistance = 50;
    p->fReflectiveTemperature = 20.5f;
    p->fAlert = 45.5f;
    p->fAlarm = 50.0f;
    const std::int32_t channel = 34;  // the second digital channel: device channel 6
    Body body;
    ASSERT_EQ(Put(3622, p.get(), sizeof *p, &channel, sizeof channel, body), kStdXmlConverted);
    EXPECT_EQ(body.Str(),
              "<ThermometryBasicParam version=\"2.0\">\n"
              "    <id>6</id>\n"
              "    <enabled>true</enabled>\n"
              "    <streamOverlay>false</streamOverlay>\n"
              "    <pictureOverlay>true</pictureOverlay>\n"
              "    <temperatureRange>0-650</temperatureRange>\n"
              "    <temperatureUnit>degreeFahrenheit</temperatureUnit>\n"
              "    <distanceUnit>feet</distanceUnit>\n"
              "    <temperatureCurve>longitudinalTemperatureTrend</temperatureCurve>\n"
              "    <fireImageMode>fireGround</fireImageMode>\n"
              "    <emissivity>0.95</emissivity>\n"
              "    <TemperatureColor>\n"
              "        <type>rangeTemperature</type>\n"
              "        <highTemperature>60</highTemperature>\n"
              "        <lowTemperature>-10</lowTemperature>\n"
              "    </TemperatureColor>\n"
              "    <enviroTemperature>25</enviroTemperature>\n"
              "    <enviroHumidity>55</enviroHumidity>\n"
              "    <correctionVolume>-3</correctionVolume>\n"
              "    <SpecialPointList>\n"
              "        <specialPointThermType>centerPoint</specialPointThermType>\n"
              "        <specialPointThermType>highestPoint</specialPointThermType>\n"
              "        <specialPointThermType>lowestPoint</specialPointThermType>\n"
              "    </SpecialPointList>\n"
              "    <distance>50</distance>\n"
              "    <reflectiveEnable>true</reflectiveEnable>\n"
              "    <reflectiveTemperature>20.5</reflectiveTemperature>\n"
              "    <alert>45.5</alert>\n"
              "    <alarm>50.0</alarm>\n"
              "    <showTempStripEnable>true</showTempStripEnable>\n"
              "</ThermometryBasicParam>\n");
    ExpectWellFormed(body.Str());
    // Reading the written document back: all three points, humidity and colour type survive.
    auto back = Record<DUZ_AZU_THERMOMETRY_BASIC_PARAM>();
    // Range and distance unit are left out of this comparison. The writer sends "0-650", which the
    // reader does not know, and puts distanceUnit before temperatureCurve, where the reader misses
    // it; both cases are pinned in the test above.
    ASSERT_EQ(Get(3621, body.Str(), back.get(), sizeof *back), kStdXmlConverted);
    EXPECT_EQ(back->bySpecialPoints, 7);
    EXPECT_EQ(back->byEnviroHumidity, 55);
    EXPECT_EQ(back->byColorAlarmType, 2);

    // No colour word for "no alarm", an empty point list, and the rest still at the root.
    p->byColorAlarmType = 4;
    // These values have no word to send. An element without a word is left out, whereas the point
    // list stays as an empty element.
    p->bySpecialPoints = 0;
    p->byTemperatureRange = 9;
    Body second;
    ASSERT_EQ(Put(3622, p.get(), sizeof *p, &channel, sizeof channel, second), kStdXmlConverted);
    const std::string s = second.Str();
    EXPECT_EQ(ValueAfter(s, "type"), "(none)");
    EXPECT_EQ(ValueAfter(s, "temperatureRange"), "(none)");
    EXPECT_NE(s.find("    <SpecialPointList />\n    <distance>50</distance>\n"), std::string::npos) << s;
}

// ---- region clip

TEST(ThermalXml, RegionClipReadsEightRegionsInOrder) {
    std::string reply =
        "<RegionClip version=\"2.0\"><id>101</id><enabled>true</enabled>"
        "<videoResolutionWidth>1920</videoResolutionWidth><videoResolutionHeight>1080</videoResolutionHeight>"
        "<ClipRegionList>";
    // Clip regions carry no id, so they are stored in the order they arrive. The X values 100, 200
    // and so on identify each one.
    for (int i = 0; i < 9; ++i) {  // a ninth region has no place
        reply +=
            "<ClipRegion><RegionCoordinatesList><RegionCoordinates><positionX>" +
            std::to_string(100 * (i + 1)) +
            "</positionX><positionY>250</positionY></RegionCoordinates></RegionCoordinatesList></ClipRegion>";
    }
    reply += "</ClipRegionList></RegionClip>";
    auto clip = Record<DUZ_AZU_REGION_CLIP_CFG>();
    ASSERT_EQ(Get(3575, reply, clip.get(), sizeof *clip), kStdXmlConverted);
    EXPECT_EQ(clip->byEnabled, 1);
    EXPECT_EQ(clip->wVideoWidth, 1920);
    EXPECT_EQ(clip->wVideoHeight, 1080);
    for (int i = 0; i < DUZ_AZU_MAX_CLIP_REGIONS; ++i) {
        ASSERT_EQ(clip->struRegion[i].dwPointNum, 1u) << i;
        // The reply gives no normalized screen size, so positions are taken on a scale of 1000:
        // region 0 has 100/1000 = 0.1, region 7 has 0.8, and Y is 1 - 250/1000 = 0.75. The video
        // resolution plays no part in this.
        EXPECT_FLOAT_EQ(clip->struRegion[i].struPos[0].fX, 0.1f * static_cast<float>(i + 1)) << i;
        EXPECT_FLOAT_EQ(clip->struRegion[i].struPos[0].fY, 0.75f) << i;
    }
    for (std::uint8_t b : clip->byRes2) ASSERT_EQ(b, 0);

    // "enabled" after the width: the flag is read, the width is passed.
    const std::string late =
        "<RegionClip><videoResolutionWidth>1920</videoResolutionWidth><enabled>true</enabled>"
        "<videoResolutionHeight>1080</videoResolutionHeight></RegionClip>";
    ASSERT_EQ(Get(3575, late, clip.get(), sizeof *clip), kStdXmlConverted);
    EXPECT_EQ(clip->byEnabled, 1);
    // The same record held 1920 from the get before, so the 0 also shows that a get clears old
    // values and does not merge into them.
    EXPECT_EQ(clip->wVideoWidth, 0);
    EXPECT_EQ(clip->wVideoHeight, 1080);
}

TEST(ThermalXml, RegionClipWritesItsStreamIdAndAllEightRegions) {
    auto clip = Record<DUZ_AZU_REGION_CLIP_CFG>();
    clip->byEnabled = 1;
    clip->wVideoWidth = 704;
    clip->wVideoHeight = 576;
    clip->struRegion[0].dwPointNum = 1;
    clip->struRegion[0].struPos[0] = {0.25f, 0.1f};
    // The body's id joins the device channel and the stream index: 6 * 100 + 1 + 1 = 602. Further
    // down, channel 1 with stream index 0 gives 1 * 100 + 0 + 1 = 101.
    std::int32_t cond[5] = {20, 34, 1, 0, 0};  // digital channel 34 is device channel 6; stream index 1
    Body body;
    ASSERT_EQ(Put(3576, clip.get(), sizeof *clip, cond, sizeof cond, body), kStdXmlConverted);
    const std::string s = body.Str();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the body.
    EXPECT_EQ(s.rfind("<RegionClip version=\"2.0\">\n    <id>602</id>\n    <enabled>true</enabled>\n"
                      "    <videoResolutionWidth>704</videoResolutionWidth>\n",
                      0),
              0u)
        << s;
    // The closing bracket in the search text keeps ClipRegionList from being counted. All eight
    // regions are written, and the seven without points each give an empty coordinate list.
    EXPECT_EQ(Count(s, "<ClipRegion>"), 8u);
    EXPECT_EQ(Count(s, "<RegionCoordinatesList />"), 7u);
    EXPECT_EQ(ValueAfter(s, "positionY"), "900");
    ExpectWellFormed(s);

    cond[1] = 1;
    cond[2] = 0;
    Body first;
    ASSERT_EQ(Put(3576, clip.get(), sizeof *clip, cond, sizeof cond, first), kStdXmlConverted);
    EXPECT_EQ(ValueAfter(first.Str(), "id"), "101");
    // The condition is 20 bytes long; 16 are refused even though the channel and stream words fit
    // inside them.
    EXPECT_EQ(Put(3576, clip.get(), sizeof *clip, cond, 16, first), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

// ---- thermometry scene

std::string SceneReply() {
    std::string reply =
        "<ThermometryScene version=\"2.0\"><id>300</id>"
        "<normalizedScreenSize><normalizedScreenWidth>2000</normalizedScreenWidth>"
        "<normalizedScreenHeight>1000</normalizedScreenHeight></normalizedScreenSize>"
        "<ThermometryRegionList>"
        // A point whose polygon is sent too: the polygon is cleared.
        "<ThermometryRegion><id>1</id><enabled>true</enabled><name>Tank</name><emissivity>0.96</emissivity>"
        "<distance>12</distance><reflectiveEnable>true</reflectiveEnable>"
        "<reflectiveTemperature>21.5</reflectiveTemperature><type>point</type>"
        "<Point><CalibratingCoordinates><positionX>1000</positionX><positionY>250</positionY>"
        "</CalibratingCoordinates></Point>"
        "<Region><RegionCoordinatesList><RegionCoordinates><positionX>10</positionX><positionY>10</positionY>"
        "</RegionCoordinates></RegionCoordinatesList></Region></ThermometryRegion>"
        // A line under "line".
        "<ThermometryRegion><id>2</id><type>line</type><line><RegionCoordinatesList>"
        "<RegionCoordinates><positionX>0</positionX><positionY>1000</positionY></RegionCoordinates>"
        "<RegionCoordinates><positionX>2000</positionX><positionY>0</positionY></RegionCoordinates>"
        "</RegionCoordinatesList></line></ThermometryRegion>";
    // Regions 3 to 41 carry nothing but an id, so their other members show what the reader leaves
    // when elements are absent.
    for (int id = 3; id <= 41; ++id)  // 41 regions: the last has no place
        reply += "<ThermometryRegion><id>" + std::to_string(id) + "</id></ThermometryRegion>";
    return reply + "</ThermometryRegionList></ThermometryScene>";
}

TEST(ThermalXml, SceneReadsFortyRegionsAndClearsTheUnusedShape) {
    auto scene = Record<DUZ_AZU_THERMOMETRY_SCENE>();
    // Laid out as bytes in little-endian order: the size 72 as 32 bits, channel 1 as 32 bits, then
    // the preset 2 as 16 bits, with zeros to the end.
    const std::uint8_t cond[72] = {72, 0, 0, 0, 1, 0, 0, 0, 2, 0};
    ASSERT_EQ(Get(3624, SceneReply(), scene.get(), sizeof *scene, cond, sizeof cond), kStdXmlConverted);
    EXPECT_EQ(scene->dwSize, 8168u);
    EXPECT_EQ(scene->wSceneId, 300) << "the id is read as 16 bits";
    const DUZ_AZU_THERMOMETRY_REGION& point = scene->struRegion[0];
    EXPECT_EQ(point.byRegionId, 1);
    EXPECT_EQ(point.byEnabled, 1);
    EXPECT_STREQ(point.szName, "Tank");
    EXPECT_FLOAT_EQ(point.fEmissivity, 0.96f);
    EXPECT_EQ(point.wDistance, 12);
    EXPECT_EQ(point.byReflectiveEnable, 1);
    EXPECT_FLOAT_EQ(point.fReflectiveTemperature, 21.5f);
    EXPECT_EQ(point.byShape, DUZ_AZU_THERMOMETRY_SHAPE_POINT);
    // The screen is 2000 x 1000 in this reply, so 1000,250 becomes 1000/2000 = 0.5 and 1 -
    // 250/1000 = 0.75.
    EXPECT_FLOAT_EQ(point.struPoint.fX, 0.5f);
    EXPECT_FLOAT_EQ(point.struPoint.fY, 0.75f);
    // With the type read as a point, the polygon that was also sent must not stay behind, so the
    // whole member is compared with an empty one.
    const DUZ_AZU_VCA_POLYGON empty{};
    EXPECT_EQ(std::memcmp(&point.struRegion, &empty, sizeof empty), 0);
    const DUZ_AZU_THERMOMETRY_REGION& line = scene->struRegion[1];
    EXPECT_EQ(line.byShape, DUZ_AZU_THERMOMETRY_SHAPE_LINE);
    ASSERT_EQ(line.struRegion.dwPointNum, 2u);
    // The line's second point is 2000,0, which is the right edge and, with Y turned over, 1.0.
    EXPECT_FLOAT_EQ(line.struRegion.struPos[1].fX, 1.0f);
    EXPECT_FLOAT_EQ(line.struRegion.struPos[1].fY, 1.0f);
    EXPECT_EQ(scene->struRegion[39].byRegionId, 40);

    // Not XML: the scene reader answers 17 and leaves the record.
    scene->wSceneId = 0x5A5A;
    EXPECT_EQ(Get(3624, "<ThermometryScene><id>", scene.get(), sizeof *scene), kStdXmlFailed);
    // This differs from the other readers in these tests, which answer DUZ_AZU_ERR_VERSION when
    // the text does not parse.
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(scene->wSceneId, 0x5A5A);
}

TEST(ThermalXml, SceneWritesEnabledFirstAndALineUnderRegion) {
    auto scene = Record<DUZ_AZU_THERMOMETRY_SCENE>();
    ASSERT_EQ(Get(3624, SceneReply(), scene.get(), sizeof *scene), kStdXmlConverted);
    // The third region has neither a type nor a shape in the reply, so the value set here is the
    // only thing that can affect its shape output.
    scene->struRegion[2].byShape = 7;  // no shape: neither type nor element
    Body body;
    const std::uint8_t cond[72] = {72, 0, 0, 0, 1, 0, 0, 0, 2, 0};
    ASSERT_EQ(Put(3625, scene.get(), sizeof *scene, cond, sizeof cond, body), kStdXmlConverted);
    const std::string s = body.Str();
    ExpectWellFormed(s);
    EXPECT_EQ(ValueAfter(s, "id"), "300") << "a scene id above 255 goes back whole";
    EXPECT_EQ(Count(s, "<ThermometryRegion>"), 40u);
    const std::size_t first = s.find("<ThermometryRegion>");
    // In the reply, id came before enabled and emissivity before distance. The body has both pairs
    // the other way round, so the writer follows an order of its own and does not echo the
    // reader's.
    EXPECT_LT(s.find("<enabled>true</enabled>", first), s.find("<id>1</id>", first));
    EXPECT_LT(s.find("<distance>12</distance>", first), s.find("<emissivity>0.96</emissivity>", first));
    const std::size_t second = s.find("<ThermometryRegion>", first + 1);
    EXPECT_EQ(ValueAfter(s, "type", second), "line");
    // The reader accepted the points of a line under "line", but the writer sends them under
    // "Region", the element also used for a polygon. Only the type word tells the two apart in the
    // body.
    EXPECT_EQ(s.find("<line>"), std::string::npos);
    EXPECT_LT(s.find("<Region>", second), s.find("<ThermometryRegion>", second + 1));
    const std::size_t third = s.find("<ThermometryRegion>", second + 1);
    const std::size_t fourth = s.find("<ThermometryRegion>", third + 1);
    // The next type element after the third region, if there is one, has to lie beyond the start
    // of the fourth. When none is left, find returns npos, which is larger than any position and
    // passes as well.
    EXPECT_GT(s.find("<type>", third), fourth) << "shape 7 writes no type";

    // One byte less than 8168 inside the record is enough for a refusal, although the buffer size
    // passed with the call is right.
    scene->dwSize = 8167;
    Body refused;
    EXPECT_EQ(Put(3625, scene.get(), sizeof *scene, cond, sizeof cond, refused), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

// ---- alarm rules

TEST(ThermalXml, AlarmRulesKeepAllEightRuleWords) {
    const std::string reply =
        "<ThermometryAlarmRule><ThermometryAlarmModeList>"
        "<ThermometryAlarmMode><id>1</id><enabled>true</enabled><name>hot</name><rule>diffTempGreater</rule>"
        "<alert>40.25</alert><alarm>55.5</alarm><threshold>1.75</threshold></ThermometryAlarmMode>"
        "<ThermometryAlarmMode><id>2</id><rule>diffTempLess</rule></ThermometryAlarmMode>"
        "<ThermometryAlarmMode><id>3</id><rule>sideways</rule></ThermometryAlarmMode>"
        "</ThermometryAlarmModeList></ThermometryAlarmRule>";
    auto rule = Record<DUZ_AZU_THERMOMETRY_ALARM_RULE>();
    const std::uint8_t cond[72] = {72, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    ASSERT_EQ(Get(3627, reply, rule.get(), sizeof *rule, cond, sizeof cond), kStdXmlConverted);
    EXPECT_EQ(rule->dwSize, 4612u);
    const DUZ_AZU_THERMOMETRY_ALARM_MODE& hot = rule->struMode[0];
    EXPECT_EQ(hot.byModeId, 1);
    EXPECT_EQ(hot.byEnabled, 1);
    EXPECT_STREQ(hot.szName, "hot");
    EXPECT_EQ(hot.byRule, DUZ_AZU_THERMOMETRY_RULE_DIFF_GREATER);
    // 40.25, 55.5 and 1.75 are exact in binary, so they can come back in the body with the same
    // digits.
    EXPECT_FLOAT_EQ(hot.fAlert, 40.25f);
    EXPECT_FLOAT_EQ(hot.fAlarm, 55.5f);
    EXPECT_FLOAT_EQ(hot.fThreshold, 1.75f);
    EXPECT_EQ(rule->struMode[1].byRule, DUZ_AZU_THERMOMETRY_RULE_DIFF_LESS);
    // The mode itself is kept; a word that is not recognised does not stop the conversion.
    EXPECT_EQ(rule->struMode[2].byRule, 0) << "an unknown word leaves 0";

    Body body;
    ASSERT_EQ(Put(3628, rule.get(), sizeof *rule, cond, sizeof cond, body), kStdXmlConverted);
    const std::string s = body.Str();
    ExpectWellFormed(s);
    // The reply held three modes, but the writer sends all forty slots, used or not.
    EXPECT_EQ(Count(s, "<ThermometryAlarmMode>"), 40u);
    EXPECT_EQ(ValueAfter(s, "rule"), "diffTempGreater");
    // The search starts at the second mode's id, because the first rule element in the body
    // belongs to the first mode.
    EXPECT_EQ(ValueAfter(s, "rule", s.find("<id>2</id>")), "diffTempLess");
    EXPECT_EQ(ValueAfter(s, "alert"), "40.25");
    EXPECT_EQ(ValueAfter(s, "threshold"), "1.75");

    // Not XML: 6, the record untouched.
    rule->struMode[0].byRule = 0x5A;
    // Cut off inside the start tag, this does not parse, and the marker set just above must
    // survive.
    EXPECT_EQ(Get(3627, "<ThermometryAlarmRule", rule.get(), sizeof *rule), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);
    EXPECT_EQ(rule->struMode[0].byRule, 0x5A);
}

// ---- manual measurement

TEST(ThermalXml, ManualThermometryWritesOneRuleWithItsLine) {
    auto m = Record<DUZ_AZU_MANUAL_THERMOMETRY>();
    // The body's id is taken from dwId and not from the channel in the condition, so 7 appears
    // there while the channel is 1.
    m->dwId = 7;
    m->byTemperatureUnit = 3;  // no word: not sent
    m->byRuleId = 2;
    m->byEnabled = 1;
    // Only the two letters are copied; the terminator is there because Record cleared the whole
    // structure.
    std::memcpy(m->szName, "M1", 2);
    m->byShape = DUZ_AZU_THERMOMETRY_SHAPE_LINE;
    m->struRegion.dwPointNum = 2;
    // Written on the scale of 1000 with Y turned over: 0.1,0.2 becomes 100 and (1 - 0.2) * 1000 =
    // 800, and 0.3,0.4 becomes 300 and 600.
    m->struRegion.struPos[0] = {0.1f, 0.2f};
    m->struRegion.struPos[1] = {0.3f, 0.4f};
    const std::int32_t channel = 1;
    Body body;
    ASSERT_EQ(Put(6708, m.get(), sizeof *m, &channel, sizeof channel, body), kStdXmlConverted);
    EXPECT_EQ(body.Str(),
              "<ManualThermometry version=\"2.0\">\n"
              "    <id>7</id>\n"
              "    <ThermometryRuleList>\n"
              "        <ThermometryRule>\n"
              "            <ruleId>2</ruleId>\n"
              "            <enabled>true</enabled>\n"
              "            <name>M1</name>\n"
              "            <type>line</type>\n"
              "            <Line>\n"
              "                <RegionCoordinatesList>\n"
              "                    <RegionCoordinates>\n"
              "                        <positionX>100</positionX>\n"
              "                        <positionY>800</positionY>\n"
              "                    </RegionCoordinates>\n"
              "                    <RegionCoordinates>\n"
              "                        <positionX>300</positionX>\n"
              "                        <positionY>600</positionY>\n"
              "                    </RegionCoordinates>\n"
              "                </RegionCoordinatesList>\n"
              "            </Line>\n"
              "        </ThermometryRule>\n"
              "    </ThermometryRuleList>\n"
              "</ManualThermometry>\n");
    ExpectWellFormed(body.Str());

    m->byTemperatureUnit = DUZ_AZU_TEMPERATURE_CENTIGRADE;
    // struRegion still holds the two line points from before; byShape decides that the point is
    // sent.
    m->byShape = DUZ_AZU_THERMOMETRY_SHAPE_POINT;
    m->struPoint = {0.5f, 0.5f};
    Body point;
    ASSERT_EQ(Put(6708, m.get(), sizeof *m, &channel, sizeof channel, point), kStdXmlConverted);
    EXPECT_EQ(ValueAfter(point.Str(), "temperatureUnit"), "degreeCentigrade");
    EXPECT_NE(point.Str().find("<Point>\n                <CalibratingCoordinates>"), std::string::npos)
        << point.Str();

    std::string reply = "<ManualThermometry/>";
    // The command has a body to write but no reply to read, so a get is refused as a wrong
    // parameter before the text matters.
    EXPECT_EQ(Get(6708, reply, m.get(), sizeof *m), kStdXmlFailed) << "set only";
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

TEST(ThermalXml, ManualBasicsBothWays) {
    auto b = Record<DUZ_AZU_MANUAL_THERM_BASIC>();
    const std::string reply =
        "<ManualThermBasic version=\"2.0\"><id>1</id><distance>30</distance><emissivity>0.92</emissivity>"
        "</ManualThermBasic>";
    // The get has the higher command number here: 6717 reads and 6716 writes. The shield mask
    // below has the same order, with 6724 reading and 6723 writing.
    ASSERT_EQ(Get(6717, reply, b.get(), sizeof *b), kStdXmlConverted);
    EXPECT_EQ(b->dwSize, 76u);
    EXPECT_EQ(b->wDistance, 30);
    EXPECT_FLOAT_EQ(b->fEmissivity, 0.92f);
    const std::int32_t channel = 35;  // device channel 7
    Body body;
    // The id 7 comes from the channel in the condition; the id 1 in the reply has no influence on
    // what is sent back.
    ASSERT_EQ(Put(6716, b.get(), sizeof *b, &channel, sizeof channel, body), kStdXmlConverted);
    EXPECT_EQ(body.Str(),
              "<ManualThermBasic version=\"2.0\">\n"
              "    <id>7</id>\n"
              "    <distance>30</distance>\n"
              "    <emissivity>0.92</emissivity>\n"
              "</ManualThermBasic>\n");
    b->dwSize = 75;
    Body refused;
    EXPECT_EQ(Put(6716, b.get(), sizeof *b, &channel, sizeof channel, refused), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(Get(6717, "not xml <", b.get(), sizeof *b), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);
}

TEST(ThermalXml, AShapeWithoutAKnownTypeKeepsBothElements) {
    const std::string reply =
        "<ThermometryScene><ThermometryRegionList><ThermometryRegion><type>cone</type>"
        "<Point><CalibratingCoordinates><positionX>500</positionX><positionY>500</positionY>"
        "</CalibratingCoordinates></Point><Region><RegionCoordinatesList><RegionCoordinates>"
        "<positionX>250</positionX><positionY>250</positionY></RegionCoordinates></RegionCoordinatesList>"
        "</Region></ThermometryRegion></ThermometryRegionList></ThermometryScene>";
    auto scene = Record<DUZ_AZU_THERMOMETRY_SCENE>();
    ASSERT_EQ(Get(3624, reply, scene.get(), sizeof *scene), kStdXmlConverted);
    // An unknown type word leaves the shape at 0. Clearing depends on a recognised type, so here
    // both the point and the polygon stay, unlike the region of type "point" in the scene test.
    EXPECT_EQ(scene->struRegion[0].byShape, 0);
    EXPECT_FLOAT_EQ(scene->struRegion[0].struPoint.fX, 0.5f);
    EXPECT_EQ(scene->struRegion[0].struRegion.dwPointNum, 1u);
}

// ---- fire detection, shield mask, thermal intelligence

TEST(ThermalXml, FireDetectionBothWays) {
    // The words fireComfirmTime and singleFarme have to stay spelled exactly like this in both
    // directions, because they are matched and written literally.
    const std::string reply =
        "<FireDetection version=\"2.0\"><enabled>true</enabled><sensitivity>300</sensitivity>"
        "<fireComfirmTime>12</fireComfirmTime><fireRegionOverlay>true</fireRegionOverlay>"
        "<detectionMode>singleFarme</detectionMode><fireFocusMode>cruise</fireFocusMode>"
        "<FireZoom><zoomMode>manual</zoomMode><zoomLevel>70000</zoomLevel></FireZoom>"
        "<AlarmStrategy><strategyType>appointSmoke</strategyType></AlarmStrategy></FireDetection>";
    auto f = Record<DUZ_AZU_FIRE_DETECTION_CFG>();
    ASSERT_EQ(Get(3636, reply, f.get(), sizeof *f), kStdXmlConverted);
    EXPECT_EQ(f->byEnabled, 1);
    // 300 does not fit in one byte: 300 - 256 = 44 is stored, and the put below sends 44.
    EXPECT_EQ(f->bySensitivity, 300 & 0xFF) << "the low 8 bits";
    EXPECT_EQ(f->byFireConfirmTime, 12);
    EXPECT_EQ(f->byFireRegionOverlay, 1);
    EXPECT_EQ(f->byDetectionMode, 1);
    EXPECT_EQ(f->byFireFocusMode, 1);
    EXPECT_EQ(f->byZoomMode, 1);
    // 70000 is 0x11170, so the low byte 0x70 comes first. The member is a byte array at an offset
    // that is not a multiple of four, so it is compared as bytes and not read as an integer.
    const std::uint8_t level[4] = {0x70, 0x11, 0x01, 0x00};  // 70000, little-endian at byte 11
    EXPECT_EQ(std::memcmp(f->byZoomLevel, level, 4), 0);
    EXPECT_EQ(f->byAlarmStrategy, 4);

    f->byZoomMode = 2;       // no word: "FireZoom" holds the level only
    f->byAlarmStrategy = 5;  // no word: an empty "AlarmStrategy"
    // Zero has a word of its own for this member, "multipleFarme", so it is sent, unlike the two
    // values above that have none.
    f->byDetectionMode = 0;
    Body body;
    const std::int32_t channel = 1;
    ASSERT_EQ(Put(3637, f.get(), sizeof *f, &channel, sizeof channel, body), kStdXmlConverted);
    EXPECT_EQ(body.Str(),
              "<FireDetection version=\"2.0\">\n"
              "    <enabled>true</enabled>\n"
              "    <sensitivity>44</sensitivity>\n"
              "    <fireComfirmTime>12</fireComfirmTime>\n"
              "    <fireRegionOverlay>true</fireRegionOverlay>\n"
              "    <detectionMode>multipleFarme</detectionMode>\n"
              "    <fireFocusMode>cruise</fireFocusMode>\n"
              "    <FireZoom>\n"
              "        <zoomLevel>70000</zoomLevel>\n"
              "    </FireZoom>\n"
              "    <AlarmStrategy />\n"
              "</FireDetection>\n");
    ExpectWellFormed(body.Str());
    EXPECT_EQ(Get(3636, "<FireDetection><enabled>", f.get(), sizeof *f), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);
}

// Makes a region in which only the id and the name vary, so the tests can pick ids out of order,
// beyond the slots, or 0.
std::string MaskRegion(int id, const char* name = "m") {
    return "<FireShieldMaskRegion><id>" + std::to_string(id) +
           "</id><showEnabled>true</showEnabled><enabled>true</enabled><maskName>" + name +
           "</maskName><shieldZoom>3</shieldZoom><regionType>quadrilateral</regionType><maskType>mosaic</"
           "maskType>"
           "<RegionCoordinatesList><RegionCoordinates><positionX>500</positionX><positionY>1000</positionY>"
           "</RegionCoordinates></RegionCoordinatesList></FireShieldMaskRegion>";
}

// The screen is 2000 x 1000, so the point 500,1000 from MaskRegion is read as 500/2000 = 0.25 and
// 1 - 1000/1000 = 0.
std::string MaskReply(const std::string& regions) {
    return "<FireShieldMask><enabled>true</enabled><normalizedScreenSize><normalizedScreenWidth>2000"
           "</normalizedScreenWidth><normalizedScreenHeight>1000</normalizedScreenHeight></"
           "normalizedScreenSize>"
           "<FireShieldMaskRegionList>" +
           regions + "</FireShieldMaskRegionList></FireShieldMask>";
}

// A region is stored at its id minus one, so id 5 arriving first goes to slot 4. Id 0 ends the
// list, and id 3 behind it is lost even though its slot is free.
TEST(ThermalXml, ShieldMaskReadsBySlotIdAndEndsAtIdZero) {
    auto m = Record<DUZ_AZU_FIRE_SHIELD_MASK_CFG>();
    // Region 5 first, a name of 40 bytes, then id 0, after which nothing is read.
    const std::string longName(40, 'n');
    ASSERT_EQ(
        Get(6724, MaskReply(MaskRegion(5, longName.c_str()) + MaskRegion(2) + MaskRegion(0) + MaskRegion(3)),
            m.get(), sizeof *m),
        kStdXmlConverted);
    EXPECT_EQ(m->byEnabled, 1);
    const DUZ_AZU_FIRE_SHIELD_MASK_REGION& five = m->struRegion[4];
    EXPECT_EQ(five.byRegionId, 5);
    EXPECT_EQ(five.byShowEnabled, 1);
    EXPECT_EQ(five.byEnabled, 1);
    // The 32 bytes are full, so the string is built with an explicit length; reading it as a C
    // string would run past the member.
    EXPECT_EQ(std::string(five.szMaskName, sizeof five.szMaskName), std::string(32, 'n'))
        << "cut, no terminator";
    EXPECT_EQ(five.byShieldZoom, 3);
    EXPECT_EQ(five.byRegionType, 0) << "the word reads as 0";
    EXPECT_EQ(five.byMaskType, 8);
    ASSERT_EQ(five.struRegion.dwPointNum, 1u);
    EXPECT_FLOAT_EQ(five.struRegion.struPos[0].fX, 0.25f);
    EXPECT_FLOAT_EQ(five.struRegion.struPos[0].fY, 0.0f);
    EXPECT_EQ(m->struRegion[1].byRegionId, 2);
    EXPECT_EQ(m->struRegion[2].byRegionId, 0) << "past the id 0";

    // 30 regions, ids 1..30: 24 stored, ids above 24 have no slot.
    std::string thirty;
    // Counting down puts the six ids without a slot, 30 to 25, first. They are passed over without
    // ending the list, unlike id 0, and do not use up places that ids 24 to 1 need.
    for (int id = 30; id >= 1; --id) thirty += MaskRegion(id);
    ASSERT_EQ(Get(6724, MaskReply(thirty), m.get(), sizeof *m), kStdXmlConverted);
    for (int slot = 0; slot < 24; ++slot) EXPECT_EQ(m->struRegion[slot].byRegionId, slot + 1) << slot;
    for (std::uint8_t b : m->byRes2) ASSERT_EQ(b, 0);
}

TEST(ThermalXml, ShieldMaskWritesEveryUsedSlotAcrossGaps) {
    auto m = Record<DUZ_AZU_FIRE_SHIELD_MASK_CFG>();
    ASSERT_EQ(Get(6724, MaskReply(MaskRegion(1) + MaskRegion(3)), m.get(), sizeof *m), kStdXmlConverted);
    // With no terminator in the 32 bytes, the writer has to stop at the size of the member.
    std::memset(m->struRegion[2].szMaskName, 'x', 32);  // a full name goes whole
    m->struRegion[2].byRegionType = 2;                  // no word for it: not sent
    Body body;
    const std::int32_t channel = 1;
    ASSERT_EQ(Put(6723, m.get(), sizeof *m, &channel, sizeof channel, body), kStdXmlConverted);
    const std::string s = body.Str();
    ExpectWellFormed(s);
    // Slot 1 was not filled and is left out, but the writer goes on past it and does not stop at
    // the first gap. That differs from the clip regions and thermometry scene, where unused slots
    // are written too.
    EXPECT_EQ(Count(s, "<FireShieldMaskRegion>"), 2u) << s;
    const std::size_t second = s.find("<id>3</id>");
    ASSERT_NE(second, std::string::npos) << "the region after the gap is kept";
    EXPECT_EQ(ValueAfter(s, "maskName", second), std::string(32, 'x'));
    EXPECT_EQ(ValueAfter(s, "regionType"), "quadrilateral");
    EXPECT_EQ(ValueAfter(s, "regionType", second), "(none)");
    // Read as 500/2000 = 0.25 and written as 0.25 * 1000 = 250. The body names no screen size, and
    // the reader falls back to the same scale of 1000 when it gets this text back.
    EXPECT_EQ(ValueAfter(s, "positionX"), "250");
    EXPECT_EQ(s.find("normalizedScreen"), std::string::npos);
    // Get then set then get keeps both regions.
    auto back = Record<DUZ_AZU_FIRE_SHIELD_MASK_CFG>();
    // The gap survives: id 3 returns to slot 2, because the slot comes from the id and not from
    // the position in the list.
    ASSERT_EQ(Get(6724, s, back.get(), sizeof *back), kStdXmlConverted);
    EXPECT_EQ(back->struRegion[0].byRegionId, 1);
    EXPECT_EQ(back->struRegion[2].byRegionId, 3);

    auto empty = Record<DUZ_AZU_FIRE_SHIELD_MASK_CFG>();
    Body none;
    // A record without any used slot is still a valid put, and the list is sent as an empty
    // element.
    ASSERT_EQ(Put(6723, empty.get(), sizeof *empty, &channel, sizeof channel, none), kStdXmlConverted);
    EXPECT_NE(none.Str().find("<FireShieldMaskRegionList />"), std::string::npos) << none.Str();
}

TEST(ThermalXml, ThermalIntelligenceWritesTheCallersChannel) {
    auto t = Record<DUZ_AZU_THERM_INTELL_CFG>();
    ASSERT_EQ(Get(6712, "<ThermIntell><id>1</id><intellType>fireDetection</intellType></ThermIntell>",
                  t.get(), sizeof *t),
              kStdXmlConverted);
    EXPECT_EQ(t->byIntellType, 2);
    // The body's id is 34 as the caller gave it, whereas the thermometry documents above turn the
    // same channel into 6.
    const std::int32_t channel = 34;  // not renumbered here
    Body body;
    ASSERT_EQ(Put(6713, t.get(), sizeof *t, &channel, sizeof channel, body), kStdXmlConverted);
    EXPECT_EQ(body.Str(),
              "<ThermIntell version=\"2.0\">\n    <id>34</id>\n    <intellType>fireDetection</intellType>\n"
              "</ThermIntell>\n");
    // A value without a word drops only its own element; the put still succeeds and sends the id
    // alone.
    t->byIntellType = 3;
    Body idOnly;
    ASSERT_EQ(Put(6713, t.get(), sizeof *t, &channel, sizeof channel, idOnly), kStdXmlConverted);
    EXPECT_EQ(idOnly.Str(), "<ThermIntell version=\"2.0\">\n    <id>34</id>\n</ThermIntell>\n");
    EXPECT_EQ(Get(6712, "<ThermIntell", t.get(), sizeof *t), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);
}

// ---- request lines of the condition forms

TEST(StdRequestLine, ConditionFormsOfTheThermalLines) {
    std::uint8_t cond[268] = {};
    // Copies the bytes instead of casting, so any offset works whatever the alignment of the byte
    // buffer.
    const auto put32 = [&](std::size_t at, std::int32_t v) { std::memcpy(cond + at, &v, sizeof v); };
    // In the 20-byte form, channel and stream join into one number: channel 2 with stream index 1
    // gives 202, and 34 with 0 gives 601. The capabilities line takes no condition, so -1 stands
    // in the path and the 5 put into the buffer is not read.
    const struct {
        std::uint32_t command;
        StdMethod method;
        std::int32_t channel;  // at 0 for the 4-byte condition, else at 4
        std::int32_t second;   // at 8
        std::uint32_t condSize;
        const char* line;
    } cases[] = {
        {3575, StdMethod::Get, 2, 1, 20, "GET /TELOS/Streaming/channels/202/regionClip\r\n"},
        {3576, StdMethod::Put, 34, 0, 20, "PUT /TELOS/Streaming/channels/601/regionClip\r\n"},
        {3620, StdMethod::Get, 5, 0, 0,
         "GET /TELOS/Thermal/channels/-1/thermometry/basicParam/capabilities\r\n"},
        {3621, StdMethod::Get, 33, 0, 4, "GET /TELOS/Thermal/channels/5/thermometry/basicParam\r\n"},
        // The preset is 16 bits: the word 0x10003 reads as preset 3.
        {3624, StdMethod::Get, 1, 0x10003, 72, "GET /TELOS/Thermal/channels/1/thermometry/3\r\n"},
        {3628, StdMethod::Put, 2, 4, 72, "PUT /TELOS/Thermal/channels/2/thermometry/4/alarmRules\r\n"},
        {6708, StdMethod::Put, 1, 0, 4, "PUT /TELOS/Thermal/manualThermometry/channels/1\r\n"},
        {6717, StdMethod::Get, 1, 0, 4, "GET /TELOS/Thermal/manualThermBasic/channels/1\r\n"},
        // The region is one byte: 0x105 reads as region 5; the DELETE goes through the set export.
        {6737, StdMethod::Put, 1, 0x105, 136,
         "DELETE /TELOS/Thermal/channels/1/fireShieldMask/regions/5\r\n"},
        {6750, StdMethod::Get, 1, 0, 4, "GET /TELOS/Event/schedules/thermometry/thermometry-1\r\n"},
    };
    for (const auto& c : cases) {
        // The buffer is shared by the cases and cleared each time. The word at 0 stays zero for
        // the longer forms, so building a line does not depend on a size stored there.
        std::memset(cond, 0, sizeof cond);
        put32(c.condSize == 4 ? 0 : 4, c.channel);
        put32(8, c.second);
        StdRequestLine line;
        ASSERT_EQ(BuildSTDRequestLine(c.command, c.method, cond, c.condSize, &kFourPlusEight, line),
                  kStdLineBuilt)
            << c.command;
        EXPECT_EQ(std::string(line.szRequestLine, line.dwRequestLineLen), c.line);
        // None of these lines carries a timeout of its own, while the region entrance line in the
        // request line tests gets 10000.
        EXPECT_EQ(line.dwTimeout, 0u) << c.command;
    }
}

TEST(StdRequestLine, ThermalRefusals) {
    std::uint8_t cond[136] = {};
    StdRequestLine line;
    const std::int32_t zero = 0;
    // With the buffer all zero, the channel is 0 in these conditions. Whether that is refused
    // depends on the command: 3627 and 6716 refuse it, while 3621 and 3503 build a line with it.
    const struct {
        std::uint32_t command;
        StdMethod method;
        const void* cond;
        std::uint32_t condSize;
        std::int32_t result;
    } cases[] = {
        {3624, StdMethod::Get, cond, 68, kStdLineRefused},  // the preset condition is 72 bytes
        {3624, StdMethod::Get, cond, 73, kStdLineRefused},
        {3575, StdMethod::Get, cond, 19, kStdLineRefused},
        {6737, StdMethod::Put, cond, 135, kStdLineRefused},
        {6737, StdMethod::Get, cond, 136, kStdLineRefused},  // not a get line
        {3627, StdMethod::Get, cond, 72, kStdLineRefused},   // a channel that maps to 0
        {6716, StdMethod::Put, &zero, 4, kStdLineRefused},
        {3621, StdMethod::Get, &zero, 4, kStdLineBuilt},  // 0 passes where 0 is not refused
        {3503, StdMethod::Get, &zero, 4, kStdLineBuilt},
        {3620, StdMethod::Get, nullptr, 0, kStdLineBuilt},  // no condition needed
    };
    for (const auto& c : cases) {
        // Cleared for each case, because a line that is built must leave the error at 0 and a
        // refused one would otherwise pass on a code left from earlier.
        SdkSetLastError(0);
        EXPECT_EQ(BuildSTDRequestLine(c.command, c.method, c.cond, c.condSize, &kFourPlusEight, line),
                  c.result)
            << c.command << " " << c.condSize;
        EXPECT_EQ(SdkGetLastError(), c.result == kStdLineRefused ? DUZ_AZU_ERR_PARAMETER : 0u) << c.command;
    }
}

TEST(ThermalXml, TheDeleteConvertsNothing) {
    const std::uint8_t cond[136] = {};
    const std::uint8_t in[4] = {};
    Body body;
    // Nothing has to be written for the DELETE, so the call reports success and leaves the body
    // pointer null. The caller cannot take a null body as a sign of failure.
    EXPECT_EQ(Put(6737, in, sizeof in, cond, sizeof cond, body), kStdXmlConverted);
    EXPECT_EQ(body.text, nullptr);
    // An input size of 0 is still refused, although the content of the input is not turned into a
    // body.
    EXPECT_EQ(Put(6737, in, 0, cond, sizeof cond, body), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

}  // namespace
