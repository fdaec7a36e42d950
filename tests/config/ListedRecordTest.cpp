// Versioned heads, appended lists, identifier lists and the number kinds of the newer records,
// each against hand-written device bytes.
#include <FieldMap.h>
#include <IdList.h>
#include <ListedRecord.h>
#include <TimeFields.h>

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A record of two word lists counted in its fixed part, a pair list with a count of its own on
// the host, and a list that travels only when its flag is set, counted little-endian.
struct Listed {
    std::uint32_t dwSize;
    std::uint32_t dwValue4;
    std::uint8_t byFlag8;
    std::uint8_t byRes[3];
    std::uint32_t dwListA[4];
    std::uint32_t dwListB[3];
    std::uint32_t dwPairCount;
    std::uint32_t dwPairs[2 * 2];
    std::uint32_t dwListC[2];
};

void MapListedFixed(FieldMap& wire, Listed& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byFlag8);
}
constexpr FieldMapping<Listed> kListedFixed{"listed", 28, kNoLengthWord, MapListedFixed};
constexpr AppendedList<Listed> kListedLists[] = {
    {.count = {.offset = 12},
     .words = [](Listed& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListA); }},
    {.count = {.offset = 16},
     .words = [](Listed& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListB); }},
    {.count = {.offset = 20},
     .words = [](Listed& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwPairs); },
     .wordsPerEntry = 2,
     .hostCount = [](Listed& h, std::uint32_t) { return &h.dwPairCount; }},
    {.count = {.offset = 24, .littleEndian = true},
     .words = [](Listed& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListC); },
     .present = [](const Listed& h) { return h.byFlag8 != 0; }},
};
constexpr ListedMapping<Listed> kListed{kListedFixed, kListedLists, kHeadUnit65535,
                                        HeadRule::ExactAtZeroLonger};

Listed Sample() {
    Listed h{};
    h.dwSize = sizeof h;
    h.dwValue4 = 0x01020304;
    h.byFlag8 = 1;
    const std::uint32_t a[] = {5, 9, kListEnd, 7};
    std::memcpy(h.dwListA, a, sizeof a);
    std::fill(std::begin(h.dwListB), std::end(h.dwListB), kListEnd);
    h.dwPairCount = 1;
    h.dwPairs[0] = 0x11;
    h.dwPairs[1] = 0x22;
    h.dwListC[0] = 0x33;
    h.dwListC[1] = kListEnd;
    return h;
}

// The device form of Sample(): 28 fixed bytes, A = 5, 9 (the leading run), B empty, one pair,
// C = 0x33 with its count little-endian; 48 bytes.
const Bytes kSampleWire = {
    0x00, 0x30, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x01, 0x00, 0x00, 0x00,  // head, value, flag
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,  // counts A, B, pairs
    0x01, 0x00, 0x00, 0x00,                                                  // count C, little-endian
    0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09,                          // A
    0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x22,                          // the pair
    0x00, 0x00, 0x00, 0x33,                                                  // C
};

TEST(VersionedHead, LengthIsTheWordPlusTheUnitTimesByteThree) {
    struct Case {
        std::uint32_t unit;
        std::uint64_t length;
        Bytes head;
    };
    const Case cases[] = {
        {kHeadUnit65535, 7816, {0x1E, 0x88, 0x00, 0x00}},
        {kHeadUnit65535, 65540, {0x00, 0x05, 0x00, 0x01}},
        {kHeadUnit65536, 65540, {0x00, 0x04, 0x00, 0x01}},
        {kHeadUnit65536, 536584, {0x30, 0x08, 0x00, 0x08}},
        {kHeadUnit65535, 529928, {0x16, 0x10, 0x00, 0x08}},
    };
    for (const Case& c : cases) {
        Bytes wire(4, 0xEE);
        ASSERT_TRUE(WriteVersionedHead(wire, c.length, c.unit)) << c.length;
        EXPECT_EQ(wire, c.head) << c.length;
        EXPECT_EQ(ReadVersionedHead(wire, c.unit).length, c.length);
    }
    Bytes wire(4, 0);
    EXPECT_FALSE(WriteVersionedHead(wire, MaxHeadLength(kHeadUnit65535) + 1, kHeadUnit65535));
    const Bytes v1 = {0x00, 0x0A, 0x01, 0x00};
    EXPECT_EQ(ReadVersionedHead(v1, kHeadUnit65535).version, 1);
}

TEST(VersionedHead, RulesByVersion) {
    struct Case {
        HeadRule rule;
        std::uint64_t length;
        std::uint8_t version;
        bool fits;
    };
    const Case cases[] = {
        {HeadRule::Exact, 100, 0, true},
        {HeadRule::Exact, 101, 1, false},
        {HeadRule::AtLeast, 101, 0, true},
        {HeadRule::AtLeast, 99, 0, false},
        {HeadRule::ExactAtZeroAnyOther, 101, 0, false},
        {HeadRule::ExactAtZeroAnyOther, 200, 1, true},
        {HeadRule::ExactAtZeroAnyOther, 10, 1, true},
        {HeadRule::ExactAtZeroLonger, 100, 0, true},
        {HeadRule::ExactAtZeroLonger, 100, 1, false},
        {HeadRule::ExactAtZeroLonger, 101, 1, true},
        {HeadRule::NonZero, 0, 0, false},
        {HeadRule::NonZero, 3, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeadFits(c.rule, {c.length, c.version}, 100), c.fits)
            << static_cast<int>(c.rule) << " " << c.length << " v" << int{c.version};
}

TEST(AppendedLists, WritesLeadingRunsOwnCountsAndHeadLast) {
    const Listed host = Sample();
    Bytes wire(200, 0xEE);
    std::uint64_t written = 0;
    ASSERT_EQ(ListsToWire(kListed, host, wire, &written), ListResult::Ok);
    ASSERT_EQ(written, kSampleWire.size());
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 48), kSampleWire);
    EXPECT_EQ(wire[48], 0xEE);

    // Without its flag list C and its count stay out.
    Listed noC = host;
    noC.byFlag8 = 0;
    ASSERT_EQ(ListsToWire(kListed, noC, wire, &written), ListResult::Ok);
    EXPECT_EQ(written, 44u);
    EXPECT_EQ(wire[1], 44);
    EXPECT_EQ(wire[24], 0);
}

TEST(AppendedLists, RefusesTheCallerBeforeWritingAnything) {
    Listed over = Sample();
    over.dwPairCount = 3;  // room for two pairs
    Listed wrongSize = Sample();
    wrongSize.dwSize -= 1;
    Bytes wire(200, 0xEE);
    EXPECT_EQ(ListsToWire(kListed, over, wire, nullptr), ListResult::HostCountAbove);
    EXPECT_EQ(ListsToWire(kListed, wrongSize, wire, nullptr), ListResult::HostSizeWrong);
    Bytes oneShort(kSampleWire.size() - 1, 0xEE);
    EXPECT_EQ(ListsToWire(kListed, Sample(), oneShort, nullptr), ListResult::HostTooSmall);
    EXPECT_EQ(wire, Bytes(200, 0xEE));
    EXPECT_EQ(oneShort, Bytes(kSampleWire.size() - 1, 0xEE));
}

TEST(AppendedLists, ReadsListsPaddedWithTheEndMark) {
    Listed host;
    std::memset(&host, 0x5A, sizeof host);
    std::uint64_t consumed = 0;
    ASSERT_EQ(ListsToHost(kListed, kSampleWire, host, &consumed), ListResult::Ok);
    EXPECT_EQ(consumed, 48u);
    Listed want = Sample();
    want.dwListA[3] = kListEnd;
    want.dwPairs[2] = want.dwPairs[3] = kListEnd;
    EXPECT_EQ(std::memcmp(&host, &want, sizeof host), 0);
}

TEST(AppendedLists, RefusesDeviceCountsAndLengthsThatDoNotAddUp) {
    struct Edit {
        std::size_t at;
        std::uint8_t value;
    };
    struct Case {
        const char* what;
        std::vector<Edit> edits;
        std::size_t cut;
        ListResult result;
    };
    const Case cases[] = {
        {"count A above its four slots", {{15, 5}}, 0, ListResult::DeviceCountAbove},
        {"count A one more, head unchanged", {{15, 3}}, 0, ListResult::DeviceLengthWrong},
        {"head one longer at version 0", {{1, 0x31}}, 0, ListResult::DeviceLengthWrong},
        {"head one shorter", {{1, 0x2F}}, 0, ListResult::DeviceLengthWrong},
        {"head one longer at version 1", {{1, 0x31}, {2, 1}}, 0, ListResult::Ok},
        {"lists beyond the reply", {}, 1, ListResult::DeviceShort},
        {"fixed part cut", {}, 21, ListResult::DeviceShort},
    };
    for (const Case& c : cases) {
        Bytes wire = kSampleWire;
        for (const Edit& e : c.edits) wire[e.at] = e.value;
        wire.resize(wire.size() - c.cut);
        Listed host{};
        EXPECT_EQ(ListsToHost(kListed, wire, host, nullptr), c.result) << c.what;
    }
    // A count beyond the reply with the head agreeing with it.
    Bytes beyond = kSampleWire;
    beyond[15] = 3;
    beyond[1] = 0x34;
    Listed host{};
    EXPECT_EQ(ListsToHost(kListed, beyond, host, nullptr), ListResult::DeviceShort);
}

TEST(AppendedLists, RepeatedListsFindTheirCountsByGroup) {
    // Two groups of two lists, each group 12 bytes apart: counts at 4, 8, 16, 20.
    struct Grouped {
        std::uint32_t dwSize;
        std::uint32_t dwList[4][2];
    };
    static constexpr FieldMapping<Grouped> fixed{"grouped", 24, kNoLengthWord, [](FieldMap&, Grouped&) {}};
    static constexpr AppendedList<Grouped> lists[] = {
        {.count = {.offset = 4, .stride = 4, .perGroup = 2, .groupStride = 12},
         .words = [](Grouped& h, std::uint32_t i) { return std::span<std::uint32_t>(h.dwList[i]); },
         .repeat = 4},
    };
    static constexpr ListedMapping<Grouped> mapping{fixed, lists, kHeadUnit65536, HeadRule::Exact};
    EXPECT_TRUE(CheckListedMapping(mapping).empty());
    Grouped host{};
    host.dwSize = sizeof host;
    const std::uint32_t words[4][2] = {{1, kListEnd}, {kListEnd, kListEnd}, {2, 3}, {4, kListEnd}};
    std::memcpy(host.dwList, words, sizeof words);
    Bytes wire(64, 0);
    std::uint64_t written = 0;
    ASSERT_EQ(ListsToWire(mapping, host, wire, &written), ListResult::Ok);
    const Bytes want = {0, 40, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,
                        0, 0,  0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4};
    ASSERT_EQ(written, want.size());
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 40), want);
    Grouped back{};
    ASSERT_EQ(ListsToHost(mapping, want, back, nullptr), ListResult::Ok);
    EXPECT_EQ(std::memcmp(&back, &host, sizeof host), 0);
}

TEST(IdLists, FlagsAndIdentifiersBothWays) {
    const std::uint8_t flags[] = {1, 0, 2, 1};
    std::uint32_t list[3];
    EXPECT_EQ(FlagsToIdList(flags, list, {0, FlagSetWhen::EqualsOne}), 2u);
    EXPECT_EQ(list[0], 0u);
    EXPECT_EQ(list[1], 3u);
    EXPECT_EQ(list[2], kListEnd);
    EXPECT_EQ(FlagsToIdList(flags, list, {1, FlagSetWhen::NonZero}), 3u);
    EXPECT_EQ(list[0], 1u);
    EXPECT_EQ(list[1], 3u);
    EXPECT_EQ(list[2], 4u);

    // Identifiers outside the flags (100 of 96 channels, 0 or 65 of outputs from 1) set nothing.
    std::uint8_t channels[96];
    const std::uint32_t ids[] = {0, 2, 100, kListEnd, 5};
    IdListToFlags(ids, channels, {0, FlagSetWhen::NonZero});
    EXPECT_EQ(channels[0], 1);
    EXPECT_EQ(channels[2], 1);
    EXPECT_EQ(channels[5], 0);
    EXPECT_EQ(std::count(std::begin(channels), std::end(channels), 1), 2);
    std::uint8_t outputs[64];
    const std::uint32_t outIds[] = {0, 65, 1, 64};
    IdListToFlags(outIds, outputs, {1, FlagSetWhen::NonZero});
    EXPECT_EQ(outputs[0], 1);
    EXPECT_EQ(outputs[63], 1);
    EXPECT_EQ(std::count(std::begin(outputs), std::end(outputs), 1), 2);

    const std::uint32_t words[] = {1, 0, 1, 1};
    std::uint32_t positions[5];
    EXPECT_EQ(OnesToIdList(words, positions, 1), 3u);
    EXPECT_EQ(positions[0], 1u);
    EXPECT_EQ(positions[1], 3u);
    EXPECT_EQ(positions[2], 4u);
    EXPECT_EQ(positions[3], kListEnd);
}

struct Numbers {
    float fMillionths0;
    float fMillionths4;
    float fTemperature8;
};
void MapNumbers(FieldMap& wire, Numbers& host) {
    wire.Millionths(0, host.fMillionths0);
    wire.Millionths(4, host.fMillionths4);
    wire.Temperature(8, host.fTemperature8);
}
constexpr FieldMapping<Numbers> kNumbers{"numbers", 12, kNoLengthWord, MapNumbers};

TEST(NumberKinds, MillionthsAndTemperatures) {
    Numbers host{120.5f, -33.25f, 40.0f};
    Bytes wire(12, 0xEE);
    ASSERT_EQ(MapToWire(kNumbers, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(wire, (Bytes{0x07, 0x2E, 0xAF, 0x20, 0xFE, 0x04, 0xA5, 0x30, 0, 0, 0, 0}));

    const Bytes device = {0x07, 0x2E, 0xAF, 0x20, 0xFE, 0x04, 0xA5, 0x30, 0x00, 0x00, 0x04, 0xE2};
    Numbers back{};
    ASSERT_EQ(MapToHost(kNumbers, device, back), FieldMapResult::Ok);
    EXPECT_EQ(back.fMillionths0, 120.5f);
    EXPECT_EQ(back.fMillionths4, -33.25f);
    EXPECT_EQ(back.fTemperature8, 25.0f);
    const Bytes zero(12, 0);
    ASSERT_EQ(MapToHost(kNumbers, zero, back), FieldMapResult::Ok);
    EXPECT_EQ(back.fTemperature8, -100.0f);

    // Truncated toward zero, and refused beyond the i32 range.
    Numbers small{0.0000019f, -0.0000019f, 0};
    ASSERT_EQ(MapToWire(kNumbers, small, wire), FieldMapResult::Ok);
    EXPECT_EQ(wire[3], 1);
    EXPECT_EQ(wire[7], 0xFF);
    for (const float bad : {2148.0f, -2148.0f, __builtin_nanf("")}) {
        Numbers over{bad, 0, 0};
        EXPECT_EQ(MapToWire(kNumbers, over, wire), FieldMapResult::MapOutOfRange) << bad;
    }
    EXPECT_TRUE(CheckFieldMapping(kNumbers).empty());
}

}  // namespace

namespace {

struct Timed {
    DateTime6 struAt0;
    DateTime6 struBegin;
    DateTime6 struEnd;
};
void MapTimed(FieldMap& wire, Timed& host) {
    SecondsField(wire, 0, host.struAt0);
    DateTimeRange(wire, 4, host.struBegin, host.struEnd);
}
constexpr FieldMapping<Timed> kTimed{"timed", 52, kNoLengthWord, MapTimed};

TEST(TimeKinds, SecondsSixWordsAndARangeThatRunsForwards) {
    Timed host{{2026, 1, 1, 0, 0, 0}, {2026, 1, 1, 0, 0, 0}, {2026, 1, 1, 0, 0, 0}};
    Bytes wire(52, 0xEE);
    ASSERT_EQ(MapToWire(kTimed, host, wire), FieldMapResult::Ok) << "start equal to end";
    Bytes want(52, 0);
    const std::uint8_t seconds[] = {0x69, 0x55, 0xB9, 0x00};
    std::memcpy(want.data(), seconds, 4);
    for (std::size_t at : {4u, 28u}) {
        want[at + 2] = 0x07;  // 2026
        want[at + 3] = 0xEA;
        want[at + 7] = 1;
        want[at + 11] = 1;
    }
    EXPECT_EQ(wire, want);
    Timed back{};
    ASSERT_EQ(MapToHost(kTimed, want, back), FieldMapResult::Ok);
    EXPECT_EQ(std::memcmp(&back, &host, sizeof host), 0);

    host.struBegin.dwSecond = 1;  // one second after the end
    EXPECT_EQ(MapToWire(kTimed, host, wire), FieldMapResult::MapOutOfRange);
    host.struBegin = {2026, 2, 30, 0, 0, 0};
    EXPECT_EQ(MapToWire(kTimed, host, wire), FieldMapResult::MapOutOfRange) << "no such day";

    DateTime6 t{};
    FieldMap read(FieldMap::Direction::ToHost, std::span<std::uint8_t>(want.data() + 4, 24), &t);
    MapDateTime6(read, t);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(t.dwYear, 2026u);
    EXPECT_EQ(t.dwDay, 1u);
}

}  // namespace
