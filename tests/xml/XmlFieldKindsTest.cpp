// The XML field kinds that no device document of the tree uses yet, pinned on a small document
// of their own: flags as repeated words, lists by position with a count, slots written only
// when used, a union told by its element, a formatted id argument and a separate write order.
#include <StdXmlDispatch.h>
#include <XmlMapping.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Item {
    std::uint16_t wValue;
    std::uint8_t byUsed;
    std::uint8_t byRes;
};

struct Circle {
    std::uint32_t dwRadius;
};
struct Box {
    std::uint16_t wWidth;
    std::uint16_t wHeight;
};
union Shape {
    Circle struCircle;
    Box struBox;
};

// The members fill 52 bytes without padding, so the byte-by-byte comparison in the round trip
// below looks at fields alone.
struct Sample {
    std::uint32_t dwSize;
    std::uint8_t byDays[7];
    std::uint8_t byShapeKind;
    Shape unShape;
    std::uint32_t dwItemCount;
    Item struItems[4];
    Item struSlots[3];
    std::uint8_t byLevel;
    std::uint8_t byRes[3];
};

// Pairs an index of byDays with its word. Indexes 1, 3, 4 and 5 have no word here, which makes
// tuesday an unknown word in the reply below.
constexpr XmlWord kDays[] = {{0, "monday"}, {2, "wednesday"}, {6, "sunday"}};

void MapItem(XmlFieldMap& xml, Item& host) {
    xml.Number("value", host.wValue);
}
void MapSlot(XmlFieldMap& xml, Item& host) {
    xml.Bool("used", host.byUsed);
    xml.Number("value", host.wValue);
}
bool SlotUsed(const Item& slot) {
    return slot.byUsed != 0;
}
void MapCircle(XmlFieldMap& xml, Circle& host) {
    xml.Number("radius", host.dwRadius);
}
void MapBox(XmlFieldMap& xml, Box& host) {
    xml.Number("width", host.wWidth);
    xml.Number("height", host.wHeight);
}
// Each row ties a value of byShapeKind to an element name and to the mapping of that union member.
// Reading a Box element sets the kind to 2; writing kind 1 produces a Circle element.
constexpr XmlShape<Shape> kShapes[] = {
    {1, "Circle", [](XmlFieldMap& xml, Shape& s) { MapCircle(xml, s.struCircle); }},
    {2, "Box", [](XmlFieldMap& xml, Shape& s) { MapBox(xml, s.struBox); }},
};

// The order of the calls is the order of the lookups, which go forward only, so level comes first,
// as in the reply read through this mapping. The item count is passed by address because reading
// fills it in and writing stops at it.
void MapSample(XmlFieldMap& xml, Sample& host) {
    xml.ArgumentText("id");
    xml.Number("level", host.byLevel);
    xml.FlagWords("DayList", "day", host.byDays, kDays);
    xml.Union(host.byShapeKind, host.unShape, kShapes);
    xml.PositionList("ItemList", "Item", host.struItems, MapItem, &host.dwItemCount);
    xml.SlotList("SlotList", "Slot", host.struSlots, MapSlot, SlotUsed);
}

// The device wants "level" last when it is written.
void WriteSample(XmlFieldMap& xml, Sample& host) {
    xml.ArgumentText("id");
    xml.FlagWords("DayList", "day", host.byDays, kDays);
    xml.Union(host.byShapeKind, host.unShape, kShapes);
    xml.PositionList("ItemList", "Item", host.struItems, MapItem, &host.dwItemCount);
    xml.SlotList("SlotList", "Slot", host.struSlots, MapSlot, SlotUsed);
    xml.Number("level", host.byLevel);
}

// Reading goes through MapSample and writing through WriteSample. A field added to one belongs in
// the other too, or its value is lost one way.
const XmlDocument kDoc =
    MakeXmlDocument<Sample, MapSample, WriteSample>("ConvertSampleXmlToStruct", "Sample", true);
// The same fields in one order both ways, for the set-then-get walk (lookups go forward only).
const XmlDocument kOneOrder =
    MakeXmlDocument<Sample, WriteSample>("ConvertSampleXmlToStruct", "Sample", true);

// Owns the buffer that XmlWriteDocument hands back and frees it with delete[], so each write gets
// a Body of its own.
struct Body {
    char* text = nullptr;
    std::uint32_t length = 0;
    ~Body() { delete[] text; }
    std::string str() const { return std::string(text, length); }
};

}  // namespace

TEST(XmlFieldKinds, AReplyFillsEveryKind) {
    const std::string xml =
        "<Sample><level>3</level><DayList><day>sunday</day><day>tuesday</day><day>monday</day></DayList>"
        "<Box><width>640</width><height>480</height></Box>"
        "<ItemList><Item><value>10</value></Item><Item><value>20</value></Item></ItemList>"
        "<SlotList><Slot><id>3</id><used>true</used><value>9</value></Slot></SlotList></Sample>";
    Sample s;
    // A fill other than zero shows that the read clears what the reply leaves out: the third item
    // and the first slot must come out as 0, not 0xCC.
    std::memset(&s, 0xCC, sizeof s);
    ASSERT_EQ(XmlReadDocument(kDoc, xml.data(), static_cast<std::uint32_t>(xml.size()), &s, sizeof s), 1);
    EXPECT_EQ(s.byLevel, 3);
    EXPECT_EQ((std::vector<int>(s.byDays, s.byDays + 7)), (std::vector<int>{1, 0, 0, 0, 0, 0, 1}))
        << "an unknown word sets nothing";
    EXPECT_EQ(s.byShapeKind, 2);
    EXPECT_EQ(s.unShape.struBox.wHeight, 480);
    EXPECT_EQ(s.dwItemCount, 2u);
    EXPECT_EQ(s.struItems[1].wValue, 20);
    EXPECT_EQ(s.struItems[2].wValue, 0);
    // Slot ids count from 1, so id 3 fills index 2 even though it is the only slot in the reply.
    // Items carry no id and go by position.
    EXPECT_EQ(s.struSlots[2].wValue, 9);
    EXPECT_EQ(s.struSlots[0].byUsed, 0);
}

TEST(XmlFieldKinds, AWriteFollowsItsOwnOrderAndSkipsUnusedSlots) {
    Sample s{};
    s.dwSize = sizeof s;
    s.byLevel = 5;
    s.byDays[2] = 1;
    s.byShapeKind = 1;
    s.unShape.struCircle.dwRadius = 7;
    s.dwItemCount = 1;
    s.struItems[0].wValue = 11;
    s.struItems[1].wValue = 12;  // past the count: not written
    // Value 4, used 1. Index 1 is written with id 2, and the slots on either side are skipped as
    // unused.
    s.struSlots[1] = {4, 1, 0};
    Body body;
    // The id comes from the last argument, not from Sample, and its 20 digits are cut to the first
    // 16.
    ASSERT_EQ(XmlWriteDocument(kDoc, &s, sizeof s, &body.text, &body.length, 0, "20301234567890123456"), 1);
    EXPECT_EQ(
        body.str(),
        "<Sample version=\"2.0\">\n"
        "    <id>2030123456789012</id>\n"
        "    <DayList>\n        <day>wednesday</day>\n    </DayList>\n"
        "    <Circle>\n        <radius>7</radius>\n    </Circle>\n"
        "    <ItemList>\n        <Item>\n            <value>11</value>\n        </Item>\n    </ItemList>\n"
        "    <SlotList>\n        <Slot>\n            <id>2</id>\n            <used>true</used>\n"
        "            <value>4</value>\n        </Slot>\n    </SlotList>\n"
        "    <level>5</level>\n"
        "</Sample>\n");
}

TEST(XmlFieldKinds, SampleValuesComeBackThroughTextAndTheWalkSeesNoOverlap) {
    std::vector<std::uint8_t> sample(sizeof(Sample)), back(sizeof(Sample));
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        XmlSampleDocument(kOneOrder, sample.data(), seed);
        Body body;
        ASSERT_EQ(XmlWriteDocument(kOneOrder, sample.data(), sizeof(Sample), &body.text, &body.length, 0), 1);
        Sample read{};
        const std::string text = body.str();
        ASSERT_EQ(XmlReadDocument(kOneOrder, text.data(), body.length, back.data(), sizeof(Sample)), 1);
        std::memcpy(&read, back.data(), sizeof read);
        Sample want;
        std::memcpy(&want, sample.data(), sizeof want);
        // Counts the equal leading bytes. The result is sizeof want when all match, otherwise the
        // offset of the first difference, which the failure message then shows.
        std::size_t at = 0;
        while (at < sizeof want && reinterpret_cast<const std::uint8_t*>(&want)[at] ==
                                       reinterpret_cast<const std::uint8_t*>(&read)[at])
            ++at;
        EXPECT_EQ(at, sizeof want) << "seed " << seed << "\n" << text;
    }
    struct Walk {
        std::vector<XmlFieldMap::Field> fields;
        static void Sink(void* c, const XmlFieldMap::Field& f) { static_cast<Walk*>(c)->fields.push_back(f); }
    } walk;
    XmlWalkDocument(kOneOrder, &Walk::Sink, &walk, sample.data());
    // Holds for each byte of Sample the index of the last field that covered it, or -1. A byte may
    // be covered again only by a field that starts at the same offset, so a radius at offsets 12
    // to 15 together with a height at 14 would fail.
    std::vector<int> owner(sizeof(Sample), -1);
    for (std::size_t i = 0; i < walk.fields.size(); ++i)
        for (std::size_t b = walk.fields[i].hostOffset;
             b < walk.fields[i].hostOffset + walk.fields[i].hostSize; ++b) {
            ASSERT_LT(b, owner.size());
            EXPECT_TRUE(owner[b] == -1 || walk.fields[owner[b]].hostOffset == walk.fields[i].hostOffset) << b;
            owner[b] = static_cast<int>(i);
        }
}

TEST(XmlValues, AnAddressBlockIsCutAtItsFields) {
    XmlCursor cursor;
    const std::string longV4(40, '9');
    ASSERT_TRUE(cursor.SetDoc("<Root><Other/><Server><ipAddress>" + longV4 +
                              "</ipAddress><ipv6Address>fe80::1</ipv6Address></Server></Root>"));
    ASSERT_TRUE(cursor.FindElem("Root") && cursor.IntoElem());
    DUZ_AZU_IPADDR address;
    std::memset(&address, 0, sizeof address);
    // A mark far behind the short IPv6 text, to show that the read does not clear the rest of the
    // field.
    address.sIpV6[127] = 'z';
    ASSERT_EQ(ReadIpAddress(cursor, address, "Server"), 1);
    // The 40 digits fill all 16 bytes and leave no room for a terminating null, so the string is
    // built with an explicit length.
    EXPECT_EQ(std::string(address.sIpV4, sizeof address.sIpV4), longV4.substr(0, 16));
    EXPECT_STREQ(address.sIpV6, "fe80::1");
    EXPECT_EQ(address.sIpV6[127], 'z') << "nothing past the text";
    EXPECT_EQ(ReadIpAddress(cursor, address, "Missing"), 0);
}

TEST(XmlValues, AlarmOutputsAreNumberedFromOneOnTheDevice) {
    DeviceNumbering n{4, 1, 33, 8};
    // Two outputs are 0 and 1 on the SDK side and 1 and 2 on the device. A number outside its
    // range gives -1 in both directions, and so does 0 from the device.
    n.alarmOutputCount = 2;
    EXPECT_EQ(MapSdkAlarmOutToDevice(n, 1), 2);
    EXPECT_EQ(MapSdkAlarmOutToDevice(n, 2), -1);
    EXPECT_EQ(MapSdkAlarmOutToDevice(n, -1), -1);
    EXPECT_EQ(MapDeviceAlarmOutToSdk(n, 2), 1);
    EXPECT_EQ(MapDeviceAlarmOutToSdk(n, 3), -1);
    EXPECT_EQ(MapDeviceAlarmOutToSdk(n, 0), -1);
}
