// Region-rule smart events through the STD XML dispatcher: hand-written replies into the public
// structures, structures into hand-written bodies, size refusals and the walk over every map.
#include "StdXmlCalls.h"

#include <GlobalCtrl.h>
#include <StdXmlDispatch.h>
#include <gtest/gtest.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using stdxml::Body;
using stdxml::Get;
using stdxml::kFourPlusEight;
using stdxml::Put;

// Drives region-rule and baggage documents through ConvertSTDXmlByCommand, mostly by way of the
// Get and Put helpers, and compares the resulting record or body with literals. A get parses a
// reply into the caller's structure. A put checks sizes and condition, then hands back a heap body
// that Body frees. Where a call is refused, the tests read the SDK's last error straight after it
// to see which reason was given. The final test leaves single commands behind and walks the table
// from StdXmlRows, checking field layout for every converted document and a write and read back
// for the put rows.
std::uint32_t LastError() {
    return SdkGetLastError();
}

// Regions out of order, a bad id, no id, a screen of 2000 x 500, and an element out of order.
constexpr const char* kEntranceReply =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<RegionEntrance version=\"2.0\">\n"
    "  <id>1</id>\n"
    "  <enabled>true</enabled>\n"
    "  <normalizedScreenSize><normalizedScreenWidth>2000</normalizedScreenWidth>"
    "<normalizedScreenHeight>500</normalizedScreenHeight></normalizedScreenSize>\n"
    "  <RegionEntranceRegionList>\n"
    "    <RegionEntranceRegion><id>3</id><sensitivityLevel>60</sensitivityLevel>\n"
    "      <RegionCoordinatesList>\n"
    "        <RegionCoordinates><positionX>1000</positionX><positionY>250</positionY></RegionCoordinates>\n"
    "        <RegionCoordinates><positionX>2000</positionX><positionY>0</positionY></RegionCoordinates>\n"
    "      </RegionCoordinatesList>\n"
    "      <detectionTarget>vehicle</detectionTarget></RegionEntranceRegion>\n"
    "    <RegionEntranceRegion><id>9</id><sensitivityLevel>11</sensitivityLevel></RegionEntranceRegion>\n"
    "    <RegionEntranceRegion><sensitivityLevel>12</sensitivityLevel></RegionEntranceRegion>\n"
    "    <RegionEntranceRegion><id>1</id><detectionTarget>human</detectionTarget>"
    "<sensitivityLevel>40</sensitivityLevel></RegionEntranceRegion>\n"
    "  </RegionEntranceRegionList>\n"
    "</RegionEntrance>\n";

// The record starts as 0xEE bytes, so the zeros found later in unused slots and byRes2 show that
// the reader clears what it does not fill. Regions land at id minus one, whatever their order in
// the reply: id 3 goes to slot 2 and id 1 to slot 0, while id 9 and the region without an id are
// dropped.
TEST(SmartEventXml, ReadsAWholeRuleBySlotId) {
    auto rule = std::make_unique<DUZ_AZU_CROSS_RULE>();
    std::memset(rule.get(), 0xEE, sizeof *rule);
    ASSERT_EQ(Get(3503, kEntranceReply, rule.get(), sizeof *rule), kStdXmlConverted);
    EXPECT_EQ(rule->dwSize, 1320u);
    EXPECT_EQ(rule->byEnabled, 1);
    const DUZ_AZU_CROSS_REGION& third = rule->struRegion[2];
    EXPECT_EQ(third.bySensitivity, 60);
    EXPECT_EQ(third.byDetectionTarget, DUZ_AZU_DETECTION_TARGET_VEHICLE);
    ASSERT_EQ(third.struRegion.dwPointNum, 2u);
    // Positions are divided by the reply's own screen size and the Y axis is turned over. With
    // 2000 x 500, the point 1000,250 becomes 1000/2000 = 0.5 and 1 - 250/500 = 0.5, and 2000,0
    // becomes 1.0 and 1 - 0/500 = 1.0. These results are exact in binary, so plain equality works.
    EXPECT_EQ(third.struRegion.struPos[0].fX, 0.5f);
    EXPECT_EQ(third.struRegion.struPos[0].fY, 0.5f);
    EXPECT_EQ(third.struRegion.struPos[1].fX, 1.0f);
    EXPECT_EQ(third.struRegion.struPos[1].fY, 1.0f);
    // Slot 0: the target comes before the sensitivity, so the target counts as missing.
    EXPECT_EQ(rule->struRegion[0].bySensitivity, 40);
    EXPECT_EQ(rule->struRegion[0].byDetectionTarget, DUZ_AZU_DETECTION_TARGET_ALL);
    const DUZ_AZU_CROSS_REGION empty{};
    for (int slot : {1, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(std::memcmp(&rule->struRegion[slot], &empty, sizeof empty), 0) << slot;
    }
    for (std::uint8_t b : rule->byRes2) ASSERT_EQ(b, 0);
}

// One XML element is held in two members, and byUseWideThreshold picks the one a put sends. The
// unattended reply puts 30 in the wide member only and sets the flag; the attended reply puts 7 in
// both.
TEST(SmartEventXml, BaggageThresholdSurvivesGetThenSet) {
    const std::string reply =
        "<UnattendedBaggageRegion><sensitivityLevel>5</sensitivityLevel><timeThreshold>30</timeThreshold>"
        "</UnattendedBaggageRegion>";
    DUZ_AZU_BAGGAGE_REGION region{};
    ASSERT_EQ(Get(3559, reply, &region, sizeof region), kStdXmlConverted);
    EXPECT_EQ(region.byShortThreshold, 0);
    EXPECT_EQ(region.wTimeThreshold, 30);
    EXPECT_EQ(region.byUseWideThreshold, 1);  // else a set would send the short 0
    // The third word is the region number, which becomes the id element of the body: 4 here,
    // although the reply read above carried no id.
    const std::int32_t cond[3] = {1, 0, 4};
    Body body;
    ASSERT_EQ(Put(3560, &region, sizeof region, cond, sizeof cond, body), kStdXmlConverted);
    EXPECT_EQ(body.Str(),
              "<UnattendedBaggageRegion version=\"2.0\">\n"
              "    <id>4</id>\n"
              "    <sensitivityLevel>5</sensitivityLevel>\n"
              "    <timeThreshold>30</timeThreshold>\n"
              "    <RegionCoordinatesList />\n"
              "</UnattendedBaggageRegion>\n");

    const std::string small =
        "<AttendedBaggageRegion><timeThreshold>7</timeThreshold></AttendedBaggageRegion>";
    ASSERT_EQ(Get(3568, small, &region, sizeof region), kStdXmlConverted);
    EXPECT_EQ(region.byShortThreshold, 7);
    EXPECT_EQ(region.wTimeThreshold, 7);
    // The two members now disagree, so the text of the element shows which one was sent.
    region.wTimeThreshold = 500;
    region.byUseWideThreshold = 0;  // the short one is sent
    // Body frees only the pointer it holds when it is destroyed, so a second successful put gets a
    // Body of its own.
    Body again;
    ASSERT_EQ(Put(3569, &region, sizeof region, cond, sizeof cond, again), kStdXmlConverted);
    EXPECT_NE(again.Str().find("<timeThreshold>7</timeThreshold>"), std::string::npos);
}

TEST(SmartEventXml, WritesAWholeRuleWithEightRegions) {
    auto rule = std::make_unique<DUZ_AZU_CROSS_RULE>();
    std::memset(rule.get(), 0, sizeof *rule);
    rule->dwSize = sizeof *rule;
    rule->byEnabled = 1;
    DUZ_AZU_CROSS_REGION& first = rule->struRegion[0];
    first.bySensitivity = 50;
    first.byDetectionTarget = 3;  // no word: no element
    first.struRegion.dwPointNum = 1;
    // With no screen size in the body, positions are written on a scale of 1000 and Y is turned
    // over again: 0.25 becomes 250, and 0.1 becomes (1 - 0.1) * 1000 = 900.
    first.struRegion.struPos[0] = {0.25f, 0.1f};
    rule->struRegion[1].byDetectionTarget = DUZ_AZU_DETECTION_TARGET_VEHICLE;
    const std::int32_t channel = 34;  // the second digital channel: device channel 6
    Body body;
    ASSERT_EQ(Put(3504, rule.get(), sizeof *rule, &channel, sizeof channel, body), kStdXmlConverted);
    std::string expected =
        "<RegionEntrance version=\"2.0\">\n"
        "    <id>6</id>\n"
        "    <enabled>true</enabled>\n"
        "    <RegionEntranceRegionList>\n"
        "        <RegionEntranceRegion>\n"
        "            <id>1</id>\n"
        "            <sensitivityLevel>50</sensitivityLevel>\n"
        "            <RegionCoordinatesList>\n"
        "                <RegionCoordinates>\n"
        "                    <positionX>250</positionX>\n"
        "                    <positionY>900</positionY>\n"
        "                </RegionCoordinates>\n"
        "            </RegionCoordinatesList>\n"
        "        </RegionEntranceRegion>\n"
        "        <RegionEntranceRegion>\n"
        "            <id>2</id>\n"
        "            <sensitivityLevel>0</sensitivityLevel>\n"
        "            <RegionCoordinatesList />\n"
        "            <detectionTarget>vehicle</detectionTarget>\n"
        "        </RegionEntranceRegion>\n";
    // Slots 2 to 7 were left zero, yet they are still written, numbered by position, with target 0
    // sent as the word "all".
    for (int id = 3; id <= 8; ++id) {
        expected += "        <RegionEntranceRegion>\n            <id>" + std::to_string(id) +
                    "</id>\n            <sensitivityLevel>0</sensitivityLevel>\n"
                    "            <RegionCoordinatesList />\n"
                    "            <detectionTarget>all</detectionTarget>\n        </RegionEntranceRegion>\n";
    }
    expected += "    </RegionEntranceRegionList>\n</RegionEntrance>\n";
    EXPECT_EQ(body.Str(), expected);
}

TEST(SmartEventXml, RefusesShortBuffersWrongSizesAndWrongMethods) {
    auto rule = std::make_unique<DUZ_AZU_CROSS_RULE>();
    std::memset(rule.get(), 0, sizeof *rule);
    rule->dwSize = sizeof *rule;
    const std::int32_t channel = 1;
    Body body;
    // A put of the whole rule is guarded by two sizes, the buffer size given with the call and
    // dwSize inside the record. Each is made one byte short in turn while the other stays right.
    EXPECT_EQ(Put(3504, rule.get(), sizeof *rule - 1, &channel, 4, body), kStdXmlFailed);
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
    rule->dwSize = 1319;
    EXPECT_EQ(Put(3504, rule.get(), sizeof *rule, &channel, 4, body), kStdXmlFailed);
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(body.text, nullptr);

    EXPECT_EQ(Get(3503, kEntranceReply, rule.get(), sizeof *rule - 1), kStdXmlFailed);
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
    // On a get the record is output, so whatever dwSize it held before does not matter; only
    // outSize is checked, and the reader writes 1320 itself.
    rule->dwSize = 0;
    EXPECT_EQ(Get(3503, kEntranceReply, rule.get(), sizeof *rule), kStdXmlConverted);  // exact size
    EXPECT_EQ(rule->dwSize, 1320u);

    EXPECT_EQ(Get(3504, kEntranceReply, rule.get(), sizeof *rule), kStdXmlFailed);  // a PUT row from a get
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
    // Gives the record a valid dwSize again, so the refusal below comes from using a get command
    // in a set.
    rule->dwSize = sizeof *rule;
    EXPECT_EQ(Put(3503, rule.get(), sizeof *rule, &channel, 4, body), kStdXmlFailed);
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(Get(3500, kEntranceReply, rule.get(), sizeof *rule), kStdXmlNoConversion);
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(Put(3504, rule.get(), sizeof *rule, &channel, 3, body), kStdXmlFailed);  // condition size
}

TEST(SmartEventXml, TruncatedAndMalformedRepliesLeaveTheRecord) {
    const std::string reply = kEntranceReply;
    auto rule = std::make_unique<DUZ_AZU_CROSS_RULE>();
    // The cut at 60 falls inside the root's start tag. The one at 140 falls just after the screen
    // size element opens, when "enabled" has already gone by complete. byEnabled still holding
    // 0x5A shows that nothing is stored before the whole text has parsed.
    for (std::size_t cut : {reply.size() / 2, std::size_t{60}, std::size_t{140}}) {
        std::memset(rule.get(), 0x5A, sizeof *rule);
        EXPECT_EQ(Get(3503, reply.substr(0, cut), rule.get(), sizeof *rule), kStdXmlFailed) << cut;
        EXPECT_EQ(LastError(), DUZ_AZU_ERR_VERSION);
        EXPECT_EQ(rule->byEnabled, 0x5A);
    }
    // Parsed by length: what follows the given length is not read.
    std::string padded = reply + "<junk";
    StdXmlExchange x{};
    x.stdCommand = 3503;
    x.reply = padded.data();
    x.replyLength = static_cast<std::uint32_t>(reply.size());
    x.out = rule.get();
    x.outSize = sizeof *rule;
    EXPECT_EQ(ConvertSTDXmlByCommand(x), kStdXmlConverted);
    x.replyLength = 0;
    EXPECT_EQ(ConvertSTDXmlByCommand(x), kStdXmlFailed);
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
    // The call before left this same error code, so it is cleared first; otherwise the next check
    // could pass on the old value.
    SdkSetLastError(0);
    x.reply = nullptr;
    EXPECT_EQ(ConvertSTDXmlByCommand(x), kStdXmlFailed);
    EXPECT_EQ(LastError(), DUZ_AZU_ERR_PARAMETER);
}

TEST(SmartEventXml, ChannelNumbering) {
    // Analog channels 1 to 4 keep their number, and digital ones follow them: 33 becomes 33 - 33 +
    // 4 + 1 = 5, and the last, 40, becomes 12. 41 lies past the eight digital channels and passes
    // through unchanged.
    const struct { std::int32_t sdk, device; } cases[] = {{2, 2}, {33, 5}, {40, 12}, {41, 41}, {4, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(MapSdkChannelToDevice(kFourPlusEight, c.sdk), c.device) << c.sdk;
    }
    EXPECT_EQ(MapDeviceChannelToSdk(kFourPlusEight, 5), 33);
    // With a digital count of 0 there is no range to renumber, so 40 stays 40.
    EXPECT_EQ(MapSdkChannelToDevice({4, 1, 33, 0}, 40), 40);
}

struct Walk {
    std::vector<XmlFieldMap::Field> fields;
    // Static, because the walk takes a plain function plus an untyped pointer; self must be the
    // Walk whose address was passed along with it.
    static void Sink(void* self, const XmlFieldMap::Field& field) {
        static_cast<Walk*>(self)->fields.push_back(field);
    }
};

// Every map: fields inside the structure, none overlapping, and sample values that a set then a
// get bring back unchanged, in a comma-decimal locale and a foreign time zone.
TEST(XmlMapWalk, EveryMapIsInBoundsDisjointAndRoundTrips) {
    // putenv keeps the pointer instead of copying the text, so the array has to be static and
    // writable.
    static char zone[] = "TZ=NPT-5:45";
    putenv(zone);
    tzset();
    // A missing locale does not stop the walk; the null is kept and reported at the end, after the
    // maps have been checked.
    const char* locale = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (locale == nullptr) locale = std::setlocale(LC_ALL, "German_Germany.1252");
    for (const StdXmlRow& row : StdXmlRows()) {
        if (row.document == nullptr) continue;  // a capability document, not converted
        const XmlDocument& doc = *row.document;
        std::vector<std::uint8_t> sample(doc.size), back(doc.size);
        Walk walk;
        XmlWalkDocument(doc, &Walk::Sink, &walk, sample.data());
        // Holds, for each byte of the structure, the index of the field that claimed it, or -1. If
        // one field covers bytes 4 and 5 and a later one starts at 5, the second finds an owner
        // there and the test fails.
        std::vector<int> owner(doc.size, -1);
        ASSERT_FALSE(walk.fields.empty()) << doc.root;
        for (std::size_t i = 0; i < walk.fields.size(); ++i) {
            const auto& f = walk.fields[i];
            // This has to be an ASSERT placed before the inner loop, because a field reaching past
            // the end would make that loop index beyond owner.
            ASSERT_LE(f.hostOffset + f.hostSize, doc.size) << doc.root;
            for (std::size_t b = f.hostOffset; b < f.hostOffset + f.hostSize; ++b) {
                ASSERT_EQ(owner[b], -1) << doc.root << " byte " << b;
                owner[b] = static_cast<int>(i);
            }
        }
        if (row.method != StdMethod::Put) continue;
        // A writer with an order of its own is pinned by its tests; the fields go through the
        // reader's order here.
        XmlDocument readOrder = doc;
        // Only the local copy loses its write map; the shared table entry stays as it was.
        readOrder.writeMap = nullptr;
        constexpr DeviceNumbering kWithOutputs{4, 1, 33, 8, 16};
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            // Sampling, writing and reading are given the same numbering, so a channel value
            // renumbered on the way out can map back to the number it had.
            XmlSampleDocument(doc, sample.data(), seed, &kWithOutputs);
            Body body;
            ASSERT_EQ(XmlWriteDocument(readOrder, sample.data(), doc.size, &body.text, &body.length, 7,
                                       nullptr, &kWithOutputs),
                      1);
            ASSERT_EQ(XmlReadDocument(doc, body.text, body.length, back.data(), doc.size, &kWithOutputs), 1);
            std::size_t firstDiff = 0;
            while (firstDiff < doc.size && sample[firstDiff] == back[firstDiff]) ++firstDiff;
            // The comparison covers the full structure, including bytes that no field claims, so
            // the reader has to reproduce those as well.
            ASSERT_EQ(std::memcmp(sample.data(), back.data(), doc.size), 0)
                << doc.root << " seed " << seed << ", first difference at byte " << firstDiff;
        }
    }
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(locale, nullptr) << "the comma-decimal locale de_DE.UTF-8 is not installed";
}

}  // namespace
