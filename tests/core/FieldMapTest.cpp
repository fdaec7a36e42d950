#include <FieldMapCheck.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace {

enum class Colour : std::uint16_t { Red = 1, Blue = 0x0203 };

struct Point {
    std::uint16_t wX;
    std::uint16_t wY;
};

struct Sample {
    std::uint32_t dwSize;
    std::int32_t lSigned;
    std::uint8_t byKind;
    Colour colour;
    std::uint32_t dwLittle;
    std::uint32_t dwList[2];
    char sName[4];
    Point struPoints[2];
};

void MapPoint(FieldMap& wire, Point& host) {
    wire.Number(0, host.wX);
    wire.Number(2, host.wY);
}

void MapSample(FieldMap& wire, Sample& host) {
    wire.Number(4, host.lSigned);
    wire.Number(8, host.byKind);
    wire.Number(10, host.colour);
    wire.NumberLe(12, host.dwLittle);
    wire.Numbers(16, host.dwList);
    wire.Bytes(24, host.sName);
    wire.Records(28, 6, host.struPoints, MapPoint);  // 2 bytes of padding per wire point
}

constexpr FieldMapping<Sample> kSample{"sample", 40, kLengthWord, MapSample};

// The wire record, written out by hand.
const std::vector<std::uint8_t> kWire = {
    0,    0,    0,    40,                                                         // length word
    0xFF, 0xFF, 0xFF, 0xFE,                                                       // -2
    7,    0,                                                                      // kind, gap
    0x02, 0x03,                                                                   // colour
    0x78, 0x56, 0x34, 0x12,                                                       // little-endian
    0,    0,    0,    1,    0xA0, 0, 0, 2, 'c', 'a', 'm', '1', 0, 5, 0, 6, 0, 0,  // point 0 and its padding
    1,    0,    2,    0,    0,    0,                                              // point 1
};

}  // namespace

TEST(FieldMap, WireToHostReadsEveryKindOfField) {
    Sample host;
    std::memset(&host, 0xCC, sizeof host);
    ASSERT_EQ(MapToHost(kSample, kWire, host), FieldMapResult::Ok);
    EXPECT_EQ(host.dwSize, sizeof(Sample));
    EXPECT_EQ(host.lSigned, -2);
    EXPECT_EQ(host.byKind, 7);
    EXPECT_EQ(host.colour, Colour::Blue);
    EXPECT_EQ(host.dwLittle, 0x12345678u);
    EXPECT_EQ(host.dwList[0], 1u);
    EXPECT_EQ(host.dwList[1], 0xA0000002u);
    EXPECT_EQ(std::memcmp(host.sName, "cam1", 4), 0);
    EXPECT_EQ(host.struPoints[0].wX, 5);
    EXPECT_EQ(host.struPoints[0].wY, 6);
    EXPECT_EQ(host.struPoints[1].wX, 0x100);
    EXPECT_EQ(host.struPoints[1].wY, 0x200);
}

TEST(FieldMap, HostToWireWritesTheSameBytesAndZeroesTheGaps) {
    Sample host{};
    host.dwSize = sizeof host;
    host.lSigned = -2;
    host.byKind = 7;
    host.colour = Colour::Blue;
    host.dwLittle = 0x12345678;
    host.dwList[0] = 1;
    host.dwList[1] = 0xA0000002;
    std::memcpy(host.sName, "cam1", 4);
    host.struPoints[0] = {5, 6};
    host.struPoints[1] = {0x100, 0x200};

    std::vector<std::uint8_t> wire(48, 0xEE);
    ASSERT_EQ(MapToWire(kSample, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(std::vector<std::uint8_t>(wire.begin(), wire.begin() + 40), kWire);
    EXPECT_EQ(wire[40], 0xEE) << "nothing past the record is touched";
}

TEST(FieldMap, SizesAndLengthWordsAreChecked) {
    Sample host{};
    std::vector<std::uint8_t> wire(40);
    EXPECT_EQ(MapToWire(kSample, host, wire), FieldMapResult::HostSizeWrong) << "dwSize 0";
    host.dwSize = sizeof host + 1;
    EXPECT_EQ(MapToWire(kSample, host, wire), FieldMapResult::HostSizeWrong);
    host.dwSize = sizeof host;
    std::vector<std::uint8_t> shortWire(39);
    EXPECT_EQ(MapToWire(kSample, host, shortWire), FieldMapResult::WireTooSmall);

    EXPECT_EQ(MapToHost(kSample, std::span(kWire).first(39), host), FieldMapResult::WireTooSmall);
    std::vector<std::uint8_t> lying = kWire;
    lying[3] = 44;
    host.byKind = 9;
    EXPECT_EQ(MapToHost(kSample, lying, host), FieldMapResult::WireLengthWrong);
    EXPECT_EQ(host.byKind, 9) << "a refused record changes nothing";
}

TEST(FieldMap, TheWalkerPassesASoundMap) {
    EXPECT_EQ(CheckFieldMapping(kSample), std::vector<std::string>{});
    EXPECT_EQ(ListFields(kSample).size(), 1u + 7u + 4u) << "length word, seven fields, four point words";
}

namespace {
void MapPastTheEnd(FieldMap& wire, Sample& host) {
    wire.Number(38, host.dwLittle);
}
void MapWireOverlap(FieldMap& wire, Sample& host) {
    wire.Number(4, host.lSigned);
    wire.Number(6, host.colour);
}
void MapHostTwice(FieldMap& wire, Sample& host) {
    wire.Number(4, host.dwLittle);
    wire.Number(8, host.dwLittle);
}
void MapOverTheLengthWord(FieldMap& wire, Sample& host) {
    wire.Number(2, host.colour);
}
// Reads one field into a narrower place on the way back: set-then-get must catch it.
void MapAsymmetric(FieldMap& wire, Sample& host) {
    if (wire.GetDirection() == FieldMap::Direction::ToWire) host.byKind = 0;
    wire.Number(8, host.byKind);
}
}  // namespace

TEST(FieldMap, TheWalkerFindsBrokenMaps) {
    const FieldMapping<Sample> broken[] = {
        {"past-end", 40, kLengthWord, MapPastTheEnd},
        {"wire-overlap", 40, kLengthWord, MapWireOverlap},
        {"host-twice", 40, kLengthWord, MapHostTwice},
        {"length-word", 40, kLengthWord, MapOverTheLengthWord},
        {"asymmetric", 40, kLengthWord, MapAsymmetric},
    };
    for (const auto& mapping : broken) EXPECT_FALSE(CheckFieldMapping(mapping).empty()) << mapping.name;
}

TEST(FieldMap, AMapPastTheRecordFailsAtRunTimeToo) {
    const FieldMapping<Sample> pastEnd{"past-end", 40, kLengthWord, MapPastTheEnd};
    Sample host{};
    EXPECT_EQ(MapToHost(pastEnd, kWire, host), FieldMapResult::MapOutOfRange);
}

namespace {

struct Kinds {
    std::uint32_t dwSize;
    std::uint8_t byFlags[10];
    std::uint8_t byWordFlags[4];
    std::uint8_t byWidened;
    std::uint8_t byReported;
    std::uint8_t byCode;
    float fFraction;
};

void MapKinds(FieldMap& wire, Kinds& host) {
    wire.FlagBits(4, host.byFlags);
    wire.FlagWord(8, host.byWordFlags);
    wire.NumberAs<std::uint32_t>(12, host.byWidened);
    wire.NumberFromDevice(16, host.byReported);
    wire.ExchangedCode(17, host.byCode, 6, 9);
    wire.Thousandths16(18, host.fFraction);
}

void ClampCode(Kinds& host) {
    if (host.byWidened > 100) host.byWidened = 100;
}

constexpr FieldMapping<Kinds> kKinds{"kinds", 20, kVersionHead, MapKinds, kAtLeastSize, ClampCode};

// The record, written out by hand: u16 length 20, version 0, extension 0.
const std::vector<std::uint8_t> kKindsWire = {
    0,    20,   0, 0,     // versioned head
    0x05, 0x02,           // flags 0, 2 and 9
    0,    0,              // rest of the flag mask
    0,    0,    0, 0x0A,  // word mask: flags 1 and 3
    0,    0,    0, 100,   // the byte, widened and clamped
    0x00,                 // reported by the device, never sent
    9,                    // the code the host spells 6
    0x05, 0xDC,           // 1.5 as thousandths
};

}  // namespace

TEST(FieldMap, EachNewKindHasItsWireForm) {
    Kinds host{};
    host.dwSize = sizeof host;
    host.byFlags[0] = 1;
    host.byFlags[2] = 7;  // any non-zero flag sets its own bit only
    host.byFlags[9] = 1;
    host.byWordFlags[1] = 1;
    host.byWordFlags[3] = 2;
    host.byWidened = 200;
    host.byReported = 0x55;
    host.byCode = 6;
    host.fFraction = 1.5f;
    std::vector<std::uint8_t> wire(20, 0xEE);
    const Kinds& caller = host;
    ASSERT_EQ(MapToWire(kKinds, caller, wire), FieldMapResult::Ok);
    EXPECT_EQ(wire, kKindsWire);
    EXPECT_EQ(host.byWidened, 200) << "the value rule runs on a copy: the caller's structure stays";
    std::vector<std::uint8_t> applied(20, 0xEE);
    ASSERT_EQ(MapToWireApplyingRule(kKinds, host, applied), FieldMapResult::Ok);
    EXPECT_EQ(applied, kKindsWire);
    EXPECT_EQ(host.byWidened, 100) << "applied in place, the value rule's change stays in the host";

    std::vector<std::uint8_t> longer = kKindsWire;
    longer[1] = 24;  // a longer record of a later version is accepted
    longer[16] = 0x33;
    Kinds back{};
    ASSERT_EQ(MapToHost(kKinds, longer, back), FieldMapResult::Ok);
    EXPECT_EQ(back.byFlags[2], 1);
    EXPECT_EQ(back.byFlags[9], 1);
    EXPECT_EQ(back.byWordFlags[3], 1);
    EXPECT_EQ(back.byReported, 0x33);
    EXPECT_EQ(back.byCode, 6);
    EXPECT_FLOAT_EQ(back.fFraction, 1.5f);
    longer[1] = 19;
    EXPECT_EQ(MapToHost(kKinds, longer, back), FieldMapResult::WireLengthWrong) << "but not a shorter one";
    EXPECT_EQ(CheckFieldMapping(kKinds), std::vector<std::string>{}) << "one-way fields are not compared";
}

namespace {

// A record with blocks delivered behind it: two byte blocks around a counted list of u16 words.
struct Delivered {
    std::uint32_t dwFirstLen;
    std::uint32_t dwSecondLen;
    std::uint8_t byCount;
    std::uint8_t byRes[3];
    std::uint16_t wListed[4];
    char sLabel[8];
    Point struCorners[2];
    std::uint8_t* pFirst;
    std::uint8_t* pSecond;
};

void MapWord16(FieldMap& wire, std::uint16_t& host) {
    wire.Number(0, host);
}

void MapDelivered(FieldMap& wire, Delivered& host) {
    wire.Number(0, host.dwFirstLen);
    wire.Number(4, host.dwSecondLen);
    wire.BytesFirst(8, host.sLabel, 3);
    wire.Records(11, 4, host.struCorners, MapPoint);
    wire.TrailingBlock(host.dwFirstLen, host.pFirst);
    wire.CountedList(19, host.byCount, 2, host.wListed, MapWord16);
    wire.TrailingBlock(host.dwSecondLen, host.pSecond);
}

constexpr FieldMapping<Delivered> kDelivered{"delivered", 20, kNoLengthWord, MapDelivered};

// Written out by hand: the 20-byte record, then "xyz", two words, "pq".
const std::vector<std::uint8_t> kDeliveredWire = {
    0,   0,    0,    3,     // first block's length
    0,   0,    0,    2,     // second block's length
    'a', 'b',  'c',         // three label bytes
    0,   5,    0,    6,     // corner 0
    1,   0,    2,    0,     // corner 1
    2,                      // two listed words
    'x', 'y',  'z',         // first block
    0,   0x0A, 0x01, 0x0B,  // the list
    'p', 'q',               // second block
};

}  // namespace

TEST(FieldMap, BlocksAndListsBehindTheRecordPointIntoTheDeliveredBytes) {
    Delivered host;
    std::memset(&host, 0xCC, sizeof host);
    ASSERT_EQ(MapToHost(kDelivered, kDeliveredWire, host), FieldMapResult::Ok);
    EXPECT_EQ(host.pFirst, kDeliveredWire.data() + 20);
    EXPECT_EQ(host.pSecond, kDeliveredWire.data() + 27);
    EXPECT_EQ(host.byCount, 2);
    EXPECT_EQ(host.wListed[0], 0x000A);
    EXPECT_EQ(host.wListed[1], 0x010B);
    EXPECT_EQ(host.wListed[2], 0) << "records past the count stay zero";
    EXPECT_EQ(std::memcmp(host.sLabel, "abc\0\0\0\0\0", 8), 0) << "the label's other bytes are zero";
    EXPECT_EQ(host.struCorners[0].wX, 5);
    EXPECT_EQ(host.struCorners[1].wY, 0x200);

    // Going out only the record travels: its lengths and count as mapped, no block.
    std::vector<std::uint8_t> wire(32, 0xEE);
    ASSERT_EQ(MapToWire(kDelivered, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(std::vector<std::uint8_t>(wire.begin(), wire.begin() + 20),
              std::vector<std::uint8_t>(kDeliveredWire.begin(), kDeliveredWire.begin() + 20));
    EXPECT_EQ(wire[20], 0xEE);
    EXPECT_EQ(CheckFieldMapping(kDelivered), std::vector<std::string>{});
}

TEST(FieldMap, ABlockOrListThatDoesNotFitFailsItAndEveryLaterOne) {
    struct Case {
        const char* name;
        std::size_t delivered;  // bytes handed over
        std::uint8_t count;
        std::uint32_t firstLen;
        bool first, list, second;
        FieldMapResult result;
    } cases[] = {
        {"all there", 29, 2, 3, true, true, true, FieldMapResult::Ok},
        {"second one byte short", 28, 2, 3, true, true, false, FieldMapResult::BlockPastEnd},
        {"list short", 26, 2, 3, true, false, false, FieldMapResult::BlockPastEnd},
        {"first short", 22, 2, 3, false, false, false, FieldMapResult::BlockPastEnd},
        {"count beyond the host array", 29, 5, 3, true, false, false, FieldMapResult::BlockPastEnd},
        {"empty first block", 29, 2, 0, false, true, true, FieldMapResult::Ok},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = kDeliveredWire;
        bytes[3] = static_cast<std::uint8_t>(c.firstLen);
        bytes[19] = c.count;
        bytes.resize(c.delivered);
        Delivered host{};
        EXPECT_EQ(MapToHost(kDelivered, bytes, host), c.result) << c.name;
        const std::size_t listAt = 20 + c.firstLen;
        EXPECT_EQ(host.pFirst, c.first ? bytes.data() + 20 : nullptr) << c.name;
        EXPECT_EQ(host.wListed[0], c.list ? zrt::LoadU16Be(bytes.data() + listAt) : 0) << c.name;
        EXPECT_EQ(host.pSecond, c.second ? bytes.data() + listAt + 4 : nullptr) << c.name;
        EXPECT_EQ(host.byCount, c.count) << c.name << ": the count is a field of the record";
    }
}

namespace {
void MapBlockOverItsLength(FieldMap& wire, Delivered& host) {
    wire.Number(0, host.dwFirstLen);
    wire.TrailingBlock(host.dwFirstLen, host.pFirst);
    wire.TrailingBlock(host.dwFirstLen, host.pFirst);  // one pointer member for two blocks
}
void MapLabelTooLong(FieldMap& wire, Delivered& host) {
    wire.BytesFirst(8, host.sLabel, 9);
}
}  // namespace

TEST(FieldMap, TheWalkerSeesTheNewKinds) {
    const std::vector<FieldMap::Field> fields = ListFields(kDelivered);
    std::size_t behind = 0;
    for (const FieldMap::Field& f : fields)
        if (f.wireOffset == 20 && f.wireSize == 0) ++behind;
    EXPECT_EQ(behind, 3u) << "the two blocks and the list are reported by their host members";
    const FieldMapping<Delivered> broken[] = {
        {"pointer-twice", 20, kNoLengthWord, MapBlockOverItsLength},
        {"label-too-long", 20, kNoLengthWord, MapLabelTooLong},
    };
    for (const auto& mapping : broken) EXPECT_FALSE(CheckFieldMapping(mapping).empty()) << mapping.name;
}

namespace {

// A sample record of its own mapping, then a text that only goes out, reversed.
struct Outer {
    Sample struSample;
    char sCode[4];
};

bool WriteReversed(std::span<std::uint8_t> wire, const char (&code)[4]) {
    if (code[0] == 0) return false;
    std::reverse_copy(std::begin(code), std::end(code), wire.begin());
    return true;
}

void MapOuter(FieldMap& wire, Outer& host) {
    wire.MappedRecord(0, host.struSample, kSample);
    wire.WrittenBy(40, 4, host.sCode, WriteReversed);
}

constexpr FieldMapping<Outer> kOuter{"outer", 44, kNoLengthWord, MapOuter};

}  // namespace

TEST(FieldMap, ARecordOfItsOwnMappingAndAFieldThatOnlyGoesOut) {
    Outer host{};
    ASSERT_EQ(MapToHost(kSample, kWire, host.struSample), FieldMapResult::Ok);
    std::memcpy(host.sCode, "abcd", 4);
    std::vector<std::uint8_t> wire(44, 0xEE);
    ASSERT_EQ(MapToWire(kOuter, host, wire), FieldMapResult::Ok);
    std::vector<std::uint8_t> expected = kWire;
    expected.insert(expected.end(), {'d', 'c', 'b', 'a'});
    EXPECT_EQ(wire, expected) << "the inner record's length word written, the text reversed";

    Outer back{};
    std::memset(back.sCode, 0x55, sizeof back.sCode);
    ASSERT_EQ(MapToHost(kOuter, wire, back), FieldMapResult::Ok);
    EXPECT_EQ(back.struSample.dwSize, sizeof(Sample)) << "the inner record's size word set";
    EXPECT_EQ(back.struSample.lSigned, -2);
    EXPECT_EQ(back.struSample.struPoints[1].wY, 0x0200);
    EXPECT_EQ(back.sCode[0], 0) << "the field that only goes out stays zero";

    wire[3] = 41;  // the inner record's length word
    EXPECT_NE(MapToHost(kOuter, wire, back), FieldMapResult::Ok);
    host.sCode[0] = 0;  // refused by its writer
    EXPECT_NE(MapToWire(kOuter, host, wire), FieldMapResult::Ok);
    host.struSample.dwSize = 3;  // refused by the inner mapping's size check
    std::memcpy(host.sCode, "abcd", 4);
    EXPECT_NE(MapToWire(kOuter, host, wire), FieldMapResult::Ok);

    const std::vector<FieldMap::Field> fields = ListFields(kOuter);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].wireSize, 40u);
    EXPECT_EQ(fields[1].wireOffset, 40u);
    EXPECT_FALSE(fields[1].roundTrip);
}

TEST(DottedQuad, OneReadingOfTheAddressTexts) {
    struct Case {
        const char* text;
        bool ok;
        std::uint8_t parts[4];
    } cases[] = {
        {"192.168.1.64", true, {192, 168, 1, 64}},
        {" 10. 0.0.1", true, {10, 0, 0, 1}},
        {"\t1.2.3.4", true, {1, 2, 3, 4}},
        {"+1.2.3.4", true, {1, 2, 3, 4}},
        {"-0.2.3.4", true, {0, 2, 3, 4}},
        {"0001.2.3.4", true, {1, 2, 3, 4}},
        {"1.2.3.4 and more", true, {1, 2, 3, 4}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        {"-1.2.3.4", false, {}},
        {"256.1.1.1", false, {}},
        {"1.2.3", false, {}},
        {"1..2.3", false, {}},
        {"1 .2.3.4", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        char text[16] = {};
        std::memcpy(text, c.text, std::min<std::size_t>(std::strlen(c.text), sizeof text));
        std::uint8_t parts[4] = {9, 9, 9, 9};
        EXPECT_EQ(ParseDottedQuad(text, parts), c.ok) << c.text;
        EXPECT_EQ(std::memcmp(parts, c.parts, 4), 0) << c.text;
    }
    // Sixteen bytes with no terminator: nothing past them is read.
    const char full[16] = {'1', '2', '3', '.', '1', '2', '3', '.', '1', '2', '3', '.', '1', '2', '3', '4'};
    std::uint8_t parts[4];
    EXPECT_FALSE(ParseDottedQuad(full, parts)) << "1234 is not below 256";
    char printed[16];
    std::memset(printed, 'z', sizeof printed);
    const std::uint8_t address[4] = {192, 0, 20, 7};
    PrintDottedQuad(address, printed);
    EXPECT_EQ(std::memcmp(printed, "192.0.20.7\0\0\0\0\0\0", 16), 0);
    // The word form puts the first part in the most significant byte, both ways.
    EXPECT_EQ(ParseDottedQuadWord("192.0.20.7"), 0xC0001407u);
    EXPECT_EQ(ParseDottedQuadWord("1.2.3"), 0u);
    PrintDottedQuadWord(0x0A000102u, printed);
    EXPECT_EQ(std::memcmp(printed, "10.0.1.2\0\0\0\0\0\0\0\0", 16), 0);
}

namespace {

// A channel counted from 1 on the wire and from 0 on the host, held to 1..200 going out.
struct Channel {
    std::uint32_t dwSize;
    std::uint32_t dwChannel;
};

void MapChannel(FieldMap& wire, Channel& host) {
    wire.TwoWay(
        4, 2, host.dwChannel,
        [](std::span<std::uint8_t> bytes, const std::uint32_t& channel) {
            if (channel >= 200) return false;
            bytes[0] = 0;
            bytes[1] = static_cast<std::uint8_t>(channel + 1);
            return true;
        },
        [](std::span<const std::uint8_t> bytes, std::uint32_t& channel) {
            channel = (std::uint32_t{bytes[0]} << 8 | bytes[1]) - 1;
            return true;
        });
}

constexpr FieldMapping<Channel> kChannel{"channel", 6, kLengthWord, MapChannel};

}  // namespace

TEST(FieldMap, ATwoWayFieldRunsOneFunctionEachWayAndIsWalkedWhole) {
    const std::vector<std::uint8_t> wire = {0, 0, 0, 6, 0, 8};
    Channel host{};
    ASSERT_EQ(MapToHost(kChannel, wire, host), FieldMapResult::Ok);
    EXPECT_EQ(host.dwChannel, 7u);
    std::vector<std::uint8_t> back(6, 0xAA);
    ASSERT_EQ(MapToWire(kChannel, host, back), FieldMapResult::Ok);
    EXPECT_EQ(back, wire);

    host.dwChannel = 200;
    EXPECT_EQ(MapToWire(kChannel, host, back), FieldMapResult::MapOutOfRange)
        << "a refused value fails the map";

    const std::vector<FieldMap::Field> fields = ListFields(kChannel);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].wireOffset, 4u);
    EXPECT_EQ(fields[1].wireSize, 2u);
    EXPECT_EQ(fields[1].hostOffset, offsetof(Channel, dwChannel));
    EXPECT_EQ(fields[1].hostSize, 4u);
    const FieldMapping<Channel> pastEnd{"channel-past-end", 5, kLengthWord, MapChannel};
    EXPECT_FALSE(CheckFieldMapping(pastEnd).empty());
    EXPECT_EQ(MapToHost(pastEnd, std::vector<std::uint8_t>{0, 0, 0, 5, 0}, host),
              FieldMapResult::MapOutOfRange);
}
