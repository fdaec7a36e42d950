// The adapters between newer SDK structures and the structures of older commands, from
// hand-written older and newer bytes in both directions: what is carried, what is dropped,
// every marker and every refusal; and the walk of every adapter's map.
#include <Adapters.h>
#include <ConfigLookup.h>
#include <Fallbacks.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKFirmConfig.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Le32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

template <typename T>
Bytes BytesOf(const T& host) {
    Bytes b(sizeof host);
    std::memcpy(b.data(), &host, sizeof host);
    return b;
}

// A run of distinct bytes from first.
void Sequence(Bytes& b, std::size_t at, std::size_t n, std::uint8_t first) {
    for (std::size_t i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(first + i);
}

void Fill(Bytes& b, std::size_t at, std::size_t n, std::uint8_t v) {
    std::memset(b.data() + at, v, n);
}

}  // namespace

TEST(Adapters, EveryAdapterMapWalksClean) {
    for (const Adapter* a : Adapters()) {
        EXPECT_EQ(a->walk(), std::vector<std::string>{}) << a->name;
        EXPECT_GE(a->newerSize, a->olderSize) << a->name;
    }
    for (const PairAdapter* a : PairAdapters()) EXPECT_EQ(a->walk(), std::vector<std::string>{}) << a->name;
}

// A buffer one byte shorter than its structure, on either side and either road, is refused
// (17) before either buffer is cleared or read: both stay as they were.
TEST(Adapters, EveryAdapterChecksBothSizesBeforeItTouchesEither) {
    for (const Adapter* a : Adapters()) {
        for (const bool newerShort : {true, false}) {
            Bytes newer(a->newerSize - (newerShort ? 1 : 0), 0xA5);
            Bytes older(a->olderSize - (newerShort ? 0 : 1), 0x5A);
            Le32At(newer, 0, a->newerSize);
            Le32At(older, 0, a->olderSize);
            const Bytes newerBefore = newer, olderBefore = older;
            SdkSetLastError(0);
            EXPECT_FALSE(a->toOlder(newer, older)) << a->name << newerShort;
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << a->name;
            SdkSetLastError(0);
            EXPECT_FALSE(a->toNewer(older, newer)) << a->name << newerShort;
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << a->name;
            EXPECT_EQ(newer, newerBefore) << a->name;
            EXPECT_EQ(older, olderBefore) << a->name;
        }
    }
    // The pair adapters, one of their three buffers short at a time.
    for (const PairAdapter* a : PairAdapters()) {
        for (int shortOne = 0; shortOne < 3; ++shortOne) {
            Bytes newer(a->newerSize - (shortOne == 0 ? 1 : 0), 0xA5);
            Bytes partA(a->sizeA - (shortOne == 1 ? 1 : 0), 0x5A);
            Bytes partB(a->sizeB - (shortOne == 2 ? 1 : 0), 0x5B);
            Le32At(newer, 0, a->newerSize);
            Le32At(partA, 0, a->sizeA);
            Le32At(partB, 0, a->sizeB);
            const Bytes newerBefore = newer, aBefore = partA, bBefore = partB;
            SdkSetLastError(0);
            EXPECT_FALSE(a->toOlder(newer, partA, partB)) << a->name << shortOne;
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << a->name;
            SdkSetLastError(0);
            EXPECT_FALSE(a->toNewer(partA, partB, newer)) << a->name << shortOne;
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << a->name;
            EXPECT_EQ(newer, newerBefore) << a->name;
            EXPECT_EQ(partA, aBefore) << a->name;
            EXPECT_EQ(partB, bBefore) << a->name;
        }
    }
}

// The device parameters' adapters that check sizes refuse a size word one off on the structure
// they read (6) and leave their target as it was; 1010 on 274 and the firm forms check none.
TEST(Adapters, DeviceParameterSizeWordsAreCheckedWhereTheOlderFormHasOne) {
    const std::pair<const Adapter*, bool> cases[] = {
        {&kConvertCfg4200ViaCmd110, true},    {&kConvertCfg4198ViaCmd230, true},
        {&kConvertCfg4193ViaCmd126, true},    {&kConvertCfg4192ViaCmd140, true},
        {&kConvertCfg4176ViaCmd108, true},    {&kConvertCfg4208ViaCmd274, false},
        {&kConvertCfg20509ViaCmd2019, false}, {&kConvertCfg20510ViaCmd2021, false}};
    for (const auto& [a, checked] : cases) {
        Bytes newer(a->newerSize, 0), older(a->olderSize, 0);
        Le32At(newer, 0, a->newerSize + 1);
        Le32At(older, 0, checked ? a->olderSize - 1 : 7);  // 274's index byte 7
        const Bytes newerBefore = newer, olderBefore = older;
        EXPECT_EQ(a->toOlder(newer, older), !checked) << a->name;
        if (checked) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION)) << a->name;
            EXPECT_EQ(older, olderBefore) << a->name;
        }
        older = olderBefore;
        EXPECT_EQ(a->toNewer(older, newer), !checked) << a->name;
        if (checked) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION)) << a->name;
            EXPECT_EQ(newer, newerBefore) << a->name;
        }
    }
}

TEST(Adapters, EventRecordsKeepTheirFirstTwelveBytesAndMarkTheRest) {
    DUZ_AZU_CMD204_CFG newer{};
    newer.dwSize = sizeof newer;
    newer.struRecord[0] = {1, {2, 3, 4}, 0x11223344, 13, 0x5566, {7, 8}};
    newer.struRecord[1] = {9, {10, 11, 12}, 0x01020304, 5, 0x7788, {13, 14}};
    Bytes older(28, 0xAA);
    ASSERT_TRUE(kConvertCfg4123ViaCmd106.toOlder(BytesOf(newer), older));
    const Bytes expected = {0x1C, 0, 0, 0,  1,  2,  3, 4, 0x44, 0x33, 0x22, 0x11, 13, 0,
                            0,    0, 9, 10, 11, 12, 4, 3, 2,    1,    5,    0,    0,  0};
    EXPECT_EQ(older, expected);

    Bytes back(sizeof newer, 0xAA);
    ASSERT_TRUE(kConvertCfg4123ViaCmd106.toNewer(expected, back));
    Bytes want(36, 0);
    Le32At(want, 0, 36);
    std::memcpy(want.data() + 4, expected.data() + 4, 12);
    std::memcpy(want.data() + 20, expected.data() + 16, 12);
    Fill(want, 16, 4, 0xFF);  // u16 at 16, bytes 18 and 19
    Fill(want, 32, 4, 0xFF);  // u16 at 32, bytes 34 and 35
    EXPECT_EQ(back, want);

    // Values the older form cannot hold, and a wrong size, are refused before anything is written.
    for (const auto& [record, value, error] :
         {std::tuple{0, 14u, DUZ_AZU_ERR_PARAMETER}, std::tuple{1, 14u, DUZ_AZU_ERR_PARAMETER}}) {
        DUZ_AZU_CMD204_CFG refused = newer;
        refused.struRecord[record].dwValue8 = value;
        Bytes untouched(28, 0xAA);
        EXPECT_FALSE(kConvertCfg4123ViaCmd106.toOlder(BytesOf(refused), untouched)) << record;
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(error));
        EXPECT_EQ(untouched, Bytes(28, 0xAA));
    }
    newer.dwSize = 35;
    EXPECT_FALSE(kConvertCfg4123ViaCmd106.toOlder(BytesOf(newer), older));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    Bytes wrongOlder = expected;
    wrongOlder[0] = 27;
    EXPECT_FALSE(kConvertCfg4123ViaCmd106.toNewer(wrongOlder, back));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
}

TEST(Adapters, EventCompensationLivesInTwoOlderStructures) {
    struct Case {
        const PairAdapter& adapter;
        std::uint32_t sizeA;
        // Newer ranges filled from part A (newer offset, part A offset, length) and the newer
        // ranges marked 0xFF on a get.
        std::array<std::array<std::uint32_t, 3>, 2> fromA;
        std::vector<std::array<std::uint32_t, 2>> marked;
    };
    const Case cases[] = {
        {kConvertEventCompCfgViaCmd204And132,
         36,
         {{{4, 4, 16}, {88, 20, 16}}},
         {{20, 2}, {32, 28}, {76, 2}, {104, 2}}},
        {kConvertEventCompCfgViaCmd106And132,
         28,
         {{{4, 4, 12}, {88, 16, 12}}},
         {{16, 6}, {32, 28}, {72, 6}, {100, 6}}},
    };
    for (const Case& c : cases) {
        Bytes a(c.sizeA, 0), b(28, 0);
        Le32At(a, 0, c.sizeA);
        Le32At(b, 0, 28);
        Sequence(a, 4, c.sizeA - 4, 0x10);
        Sequence(b, 4, 24, 0x80);
        Bytes newer(116, 0xAA);
        ASSERT_TRUE(c.adapter.toNewer(a, b, newer)) << c.adapter.name;
        Bytes want(116, 0);
        Le32At(want, 0, 116);
        for (const auto& [at, from, n] : c.fromA) std::memcpy(want.data() + at, a.data() + from, n);
        std::memcpy(want.data() + 60, b.data() + 4, 12);  // part B's first record is record 2
        for (const auto& [at, n] : c.marked) Fill(want, at, n, 0xFF);
        EXPECT_EQ(newer, want) << c.adapter.name;

        // Back: part A whole, part B's first twelve bytes of its record; nothing else.
        Bytes a2(c.sizeA, 0xAA), b2(28, 0xAA);
        ASSERT_TRUE(c.adapter.toOlder(newer, a2, b2)) << c.adapter.name;
        EXPECT_EQ(a2, a) << c.adapter.name;
        Bytes wantB(28, 0);
        Le32At(wantB, 0, 28);
        std::memcpy(wantB.data() + 4, b.data() + 4, 12);
        EXPECT_EQ(b2, wantB) << c.adapter.name;

        // A part B the device does not keep arrives zero: record 2 stays zero but for its markers.
        ASSERT_TRUE(c.adapter.toNewer(a, Bytes(28, 0), newer));
        for (std::size_t i = 60; i < 72; ++i) EXPECT_EQ(newer[i], 0) << c.adapter.name << " " << i;
        newer[0] = 115;
        EXPECT_FALSE(c.adapter.toOlder(newer, a2, b2));
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    }
}

TEST(Adapters, ShortenedListsCarryTheirFirstEntries) {
    // 1044 on 120: two bytes, a word and the first 16 of 256 bytes.
    Bytes newer(288, 0);
    Le32At(newer, 0, 288);
    newer[4] = 0xA1, newer[5] = 0xA2, newer[6] = 0x34, newer[7] = 0x12;
    Sequence(newer, 8, 256, 1);
    newer[287] = 5;
    Bytes older(24, 0xAA);
    ASSERT_TRUE(kConvertCfg4178ViaCmd120.toOlder(newer, older));
    Bytes want = {24, 0, 0, 0, 0xA1, 0xA2, 0x34, 0x12};
    for (std::uint8_t i = 1; i <= 16; ++i) want.push_back(i);
    EXPECT_EQ(older, want);
    Bytes back(288, 0xAA);
    ASSERT_TRUE(kConvertCfg4178ViaCmd120.toNewer(older, back));
    Bytes wantBack(288, 0);
    std::memcpy(wantBack.data(), want.data(), 24);
    Le32At(wantBack, 0, 288);
    EXPECT_EQ(back, wantBack);

    // 1032 on 140: two words, four of sixteen words and four of sixteen blocks.
    Bytes n1032(356, 0);
    Le32At(n1032, 0, 356);
    Sequence(n1032, 4, 352, 0x20);
    Bytes o140(92, 0);
    ASSERT_TRUE(kConvertCfg4192ViaCmd140.toOlder(n1032, o140));
    Bytes w140(92, 0);
    Le32At(w140, 0, 92);
    std::memcpy(w140.data() + 4, n1032.data() + 4, 24);
    std::memcpy(w140.data() + 28, n1032.data() + 76, 64);
    EXPECT_EQ(o140, w140);
    ASSERT_TRUE(kConvertCfg4192ViaCmd140.toNewer(w140, n1032));
    Bytes w1032(356, 0);
    Le32At(w1032, 0, 356);
    std::memcpy(w1032.data() + 4, w140.data() + 4, 24);
    std::memcpy(w1032.data() + 76, w140.data() + 28, 64);
    EXPECT_EQ(n1032, w1032);

    // 1034 on 126: thirty-two entries set, the first sixteen sent as word and four flags each.
    Bytes n1034(3332, 0);
    Le32At(n1034, 0, 3332);
    for (std::uint32_t k = 0; k < 32; ++k) {
        Le32At(n1034, 4 + 104 * k, 0x100 + k);
        Fill(n1034, 8 + 104 * k, 100, static_cast<std::uint8_t>(k + 1));
    }
    Bytes o126(132, 0xAA);
    ASSERT_TRUE(kConvertCfg4193ViaCmd126.toOlder(n1034, o126));
    Bytes w126(132, 0);
    Le32At(w126, 0, 132);
    for (std::uint32_t k = 0; k < 16; ++k) {
        Le32At(w126, 4 + 8 * k, 0x100 + k);
        Fill(w126, 8 + 8 * k, 4, static_cast<std::uint8_t>(k + 1));
    }
    EXPECT_EQ(o126, w126);
    ASSERT_TRUE(kConvertCfg4193ViaCmd126.toNewer(w126, n1034));
    Bytes w1034(3332, 0);
    Le32At(w1034, 0, 3332);
    for (std::uint32_t k = 0; k < 16; ++k)
        std::memcpy(w1034.data() + 4 + 104 * k, w126.data() + 4 + 8 * k, 8);
    EXPECT_EQ(n1034, w1034);
}

TEST(Adapters, RangesMoveAndSelectedRecordsTravelAlone) {
    // 1012 on 250: (older offset, newer offset, length) by hand.
    const std::uint32_t ranges[][3] = {{4, 4, 144},    {148, 292, 32}, {180, 388, 32},
                                       {212, 324, 48}, {260, 420, 48}, {308, 164, 32},
                                       {341, 581, 1},  {342, 580, 1},  {343, 582, 1}};
    Bytes older(344, 0);
    Le32At(older, 0, 344);
    Sequence(older, 4, 340, 1);
    Bytes newer(644, 0xAA);
    ASSERT_TRUE(kConvertCfg4180ViaCmd250.toNewer(older, newer));
    Bytes want(644, 0);
    Le32At(want, 0, 644);
    for (const auto& [o, n, len] : ranges) std::memcpy(want.data() + n, older.data() + o, len);
    EXPECT_EQ(newer, want);
    Bytes back(344, 0xAA);
    ASSERT_TRUE(kConvertCfg4180ViaCmd250.toOlder(newer, back));
    older[340] = 0;  // the one byte no range names
    EXPECT_EQ(back, older);

    // 1010 on 274: the record the index selects, its word in front; record 0 comes back marked.
    Bytes n1010(1900, 0);
    n1010[0] = 0x5A;
    n1010[1] = 3;
    for (std::uint32_t k = 0; k < 10; ++k) {
        Fill(n1010, 4 + 188 * k, 176, static_cast<std::uint8_t>(0x10 + k));
        n1010[4 + 188 * k + 176] = static_cast<std::uint8_t>(k);
        n1010[4 + 188 * k + 177] = 0x12;
    }
    Bytes o274(196, 0xAA);
    ASSERT_TRUE(kConvertCfg4208ViaCmd274.toOlder(n1010, o274));
    Bytes w274(196, 0);
    w274[0] = 3, w274[1] = 0x5A, w274[2] = 3, w274[3] = 0x12;
    Fill(w274, 4, 176, 0x13);
    EXPECT_EQ(o274, w274);
    Bytes g1010(1900, 0xAA);
    ASSERT_TRUE(kConvertCfg4208ViaCmd274.toNewer(w274, g1010));
    Bytes w1010(1900, 0);
    w1010[0] = 0x5A, w1010[1] = 3;
    std::memcpy(w1010.data() + 4 + 188 * 3, w274.data() + 4, 176);
    w1010[4 + 188 * 3 + 176] = 3, w1010[4 + 188 * 3 + 177] = 0x12;
    EXPECT_EQ(g1010, w1010);
    w274[0] = 0;
    ASSERT_TRUE(kConvertCfg4208ViaCmd274.toNewer(w274, g1010));
    EXPECT_EQ(g1010[4 + 176] | g1010[4 + 177] << 8, 7070);
    EXPECT_EQ(g1010[4], 0x13);
    // An index beyond the ten records: the caller's (17) on a set, the device's (6) on a get;
    // the target stays as it was.
    n1010[1] = 10;
    const Bytes o274Before = o274;
    EXPECT_FALSE(kConvertCfg4208ViaCmd274.toOlder(n1010, o274));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(o274, o274Before);
    for (const std::uint8_t index : {10, 0xFF}) {
        w274[0] = index;
        const Bytes g1010Before = g1010;
        EXPECT_FALSE(kConvertCfg4208ViaCmd274.toNewer(w274, g1010)) << int(index);
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
        EXPECT_EQ(g1010, g1010Before);
    }
    w274[0] = 9;
    ASSERT_TRUE(kConvertCfg4208ViaCmd274.toNewer(w274, g1010));
    EXPECT_EQ(g1010[4 + 188 * 9], 0x13) << "the last record";

    // 202's users on 124's: per user (older offset, newer offset, length); P, Q, R come back 65535.
    const std::uint32_t user[][3] = {
        {0, 0, 48}, {48, 48, 128}, {176, 180, 128}, {304, 316, 16}, {320, 332, 6}};
    Bytes o124(5252, 0);
    Le32At(o124, 0, 5252);
    for (std::uint32_t k = 0; k < 16; ++k) Sequence(o124, 4 + 328 * k, 326, static_cast<std::uint8_t>(k));
    Bytes n202(5444, 0xAA);
    ASSERT_TRUE(kConvertCfg4120ViaCmd124.toNewer(o124, n202));
    Bytes w202(5444, 0);
    Le32At(w202, 0, 5444);
    for (std::uint32_t k = 0; k < 16; ++k) {
        for (const auto& [o, n, len] : user)
            std::memcpy(w202.data() + 4 + 340 * k + n, o124.data() + 4 + 328 * k + o, len);
        for (const std::uint32_t at : {176u, 308u, 312u}) Le32At(w202, 4 + 340 * k + at, 65535);
    }
    EXPECT_EQ(n202, w202);
    Bytes b124(5252, 0xAA);
    ASSERT_TRUE(kConvertCfg4120ViaCmd124.toOlder(n202, b124));
    for (std::uint32_t k = 0; k < 16; ++k) o124[4 + 328 * k + 326] = o124[4 + 328 * k + 327] = 0;
    EXPECT_EQ(b124, o124);
}

namespace {

struct Range {
    std::uint32_t older, newer, length;
};

// The older pictures on the 7896-byte form: the fields up to 52 and the four bytes at 40 seven
// times more, three groups of day blocks, the grid rows in the first places of their newer
// rows, then the tail (`tail`).
std::vector<Range> PictureRanges(std::vector<Range> tail) {
    std::vector<Range> r{{4, 4, 40},     {44, 104, 9},    {56, 116, 8},   {572, 6984, 2},
                         {576, 6988, 8}, {696, 7348, 16}, {712, 7412, 20}};
    for (std::uint32_t k = 1; k < 8; ++k) r.push_back({40, 40 + 4 * k, 4});
    for (std::uint32_t k = 0; k < 7; ++k) {
        r.push_back({64 + 16 * k, 220 + 32 * k, 16});
        r.push_back({584 + 16 * k, 7092 + 32 * k, 16});
        r.push_back({732 + 16 * k, 7528 + 32 * k, 16});
    }
    for (std::uint32_t row = 0; row < 18; ++row) r.push_back({176 + 22 * row, 840 + 96 * row, 22});
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
}

// 1060 on 1048, per attached device: the low byte of the word at 0, 4-51, the two address
// texts into the pair, the port and bytes 198 and 231 into bytes 1 and 3.
std::vector<Range> AttachedVia1048() {
    std::vector<Range> r{{7428, 9476, 32}, {7460, 9508, 1152}};
    for (std::uint32_t k = 0; k < 32; ++k) {
        const std::uint32_t o = 4 + 232 * k, n = 4 + 296 * k;
        r.insert(r.end(), {{o, n, 1},
                           {o + 4, n + 4, 48},
                           {o + 52, n + 116, 144},
                           {o + 196, n + 260, 2},
                           {o + 198, n + 1, 1},
                           {o + 231, n + 3, 1}});
    }
    return r;
}

// 1000 on 102: two interfaces, then the older fields in the places 1000 keeps them.
std::vector<Range> NetworkVia102() {
    std::vector<Range> r{{92, 900, 16},   {108, 1048, 2}, {110, 1340, 16}, {372, 1406, 2}, {126, 1408, 16},
                         {142, 1552, 16}, {304, 1696, 4}, {308, 1700, 48}, {356, 1748, 16}};
    for (std::uint32_t k = 0; k < 2; ++k) {
        const std::uint32_t o = 4 + 44 * k, n = 4 + 304 * k;
        r.insert(r.end(), {{o, n, 16},
                           {o + 16, n + 144, 16},
                           {o + 32, n + 288, 4},
                           {o + 36, n + 292, 2},
                           {o + 38, n + 296, 6}});
    }
    return r;
}

// 1062 on 1060: flags and devices as they stand, each channel entry the body of a source.
std::vector<Range> SourcesVia1060() {
    std::vector<Range> r{{9476, 20, 32}, {4, 84, 296 * 32}};
    for (std::uint32_t k = 0; k < 32; ++k) r.push_back({9508 + 36 * k, 19028 + 496 * k + 4, 36});
    return r;
}

// Seven short day blocks from older `older` (16 bytes apart) to newer `newer` (32 apart).
std::vector<Range> DayBlocks(std::vector<Range> ranges, std::uint32_t older, std::uint32_t newer,
                             std::uint32_t olderStep = 16, std::uint32_t newerStep = 32,
                             std::uint32_t length = 16) {
    for (std::uint32_t k = 0; k < 7; ++k)
        ranges.push_back({older + olderStep * k, newer + newerStep * k, length});
    return ranges;
}

}  // namespace

TEST(Adapters, RangesTravelBothWaysAndMarkersComeBack) {
    struct Case {
        const Adapter& adapter;
        std::vector<Range> ranges;
        std::vector<std::pair<std::uint32_t, std::uint8_t>> markers;  // newer bytes set on a get
    };
    const Case cases[] = {
        {kConvertCfg4197ViaCmd112, {{4, 4, 12}, {16, 100, 16}, {32, 244, 16}, {48, 388, 104}}, {}},
        {kConvertAlarmInCfgViaCmd114,
         DayBlocks({{4, 4, 34},
                    {40, 40, 8},
                    {160, 400, 16},
                    {176, 464, 16},
                    {192, 528, 16},
                    {208, 784, 16},
                    {224, 848, 16},
                    {240, 912, 16},
                    {256, 976, 16}},
                   48, 144),
         {}},
        {kConvertCfg4187ViaCmd116, DayBlocks({{4, 4, 36}}, 40, 40), {}},
        {kConvertCfg4189ViaCmd122, {{4, 4, 20}, {24, 44, 8}}, {}},
        {kConvertCfg4191ViaCmd130, {{4, 4, 208}}, {}},
        {kConvertCfg4200ViaCmd110, {{4, 4, 28}, {144, 272, 16}, {272, 528, 16}}, {}},
        {kConvertCfg20500ViaCmd1002, {{4, 4, 7828}, {7892, 7890, 3}, {7895, 7895, 1}}, {}},
        {kConvertCfg4176ViaCmd108,
         DayBlocks({{4, 4, 32}, {260, 552, 8}}, 36, 40, 32, 64, 32),
         {{560, 0xFF}, {561, 0xFF}, {562, 0xFF}, {563, 0xFF}, {565, 1}}},
        {kConvertCfg4174ViaCmd102,
         NetworkVia102(),
         {{298, 0xDC}, {299, 0x05}, {602, 0xDC}, {603, 0x05}, {1050, 0xFF}, {1404, 0x9E}, {1405, 0x1B}}},
        {kConvertCfg4216ViaCmd1048, AttachedVia1048(), {}},
        {kConvertCfg4221ViaCmd1060, SourcesVia1060(), {{4, 1}}},
        {kConvertCfg4111ViaCmd104,
         {{4, 4, 844}, {848, 848, 8}, {856, 880, 4}, {860, 884, 4}, {864, 888, 4}},
         {}},
        {kConvertCfg4175ViaCmd104,
         PictureRanges({{844, 7784, 12}, {856, 7820, 11}}),
         {{74, 0x18}, {6986, 1}}},
        {kConvertCfg4175ViaCmd200, PictureRanges({{574, 6987, 1}, {844, 7784, 48}}), {{74, 0x18}, {6986, 1}}},
        {kConvertCfg4224ViaCmd1000,
         {{4, 8, 292},
          {298, 302, 8},
          {1050, 312, 1},
          {1552, 316, 144},
          {1052, 460, 144},
          {1196, 604, 144},
          {308, 748, 292},
          {602, 1042, 8},
          {612, 2968, 438},
          {1340, 3406, 66},
          {296, 3472, 2},
          {1406, 3474, 2},
          {1408, 3482, 144},
          {1696, 3628, 196}},
         {{5, 1}}},
    };
    for (const Case& c : cases) {
        Bytes older(c.adapter.olderSize, 0);
        for (std::size_t i = 4; i < older.size(); ++i) older[i] = static_cast<std::uint8_t>(i * 7 + 1);
        Le32At(older, 0, c.adapter.olderSize);
        Bytes newer(c.adapter.newerSize, 0xAA);
        ASSERT_TRUE(c.adapter.toNewer(older, newer)) << c.adapter.name;
        Bytes want(c.adapter.newerSize, 0);
        Le32At(want, 0, c.adapter.newerSize);
        for (const Range& r : c.ranges) std::memcpy(want.data() + r.newer, older.data() + r.older, r.length);
        for (const auto& [at, value] : c.markers) want[at] = value;
        EXPECT_EQ(newer, want) << c.adapter.name;

        // Back, only the ranges return; the older bytes no range names stay zero.
        Bytes back(c.adapter.olderSize, 0xAA);
        ASSERT_TRUE(c.adapter.toOlder(newer, back)) << c.adapter.name;
        Bytes wantBack(c.adapter.olderSize, 0);
        Le32At(wantBack, 0, c.adapter.olderSize);
        for (const Range& r : c.ranges)
            std::memcpy(wantBack.data() + r.older, older.data() + r.older, r.length);
        EXPECT_EQ(back, wantBack) << c.adapter.name;
    }

    // 1038 on 230: eight of sixteen records; a record with its first byte set has no older form.
    Bytes n1038(5508, 0);
    Le32At(n1038, 0, 5508);
    for (std::uint32_t k = 0; k < 16; ++k) {
        Fill(n1038, 4 + 344 * k + 4, 16, static_cast<std::uint8_t>(0x30 + k));
        Fill(n1038, 4 + 344 * k + 148, 128, static_cast<std::uint8_t>(0x60 + k));
        n1038[4 + 344 * k + 276] = 0x77;
    }
    n1038[4 + 344 * 8] = 1;  // dropped with its record
    Bytes o230(1156, 0xAA);
    ASSERT_TRUE(kConvertCfg4198ViaCmd230.toOlder(n1038, o230));
    Bytes w230(1156, 0);
    Le32At(w230, 0, 1156);
    for (std::uint32_t k = 0; k < 8; ++k) {
        Fill(w230, 4 + 144 * k, 16, static_cast<std::uint8_t>(0x30 + k));
        Fill(w230, 4 + 144 * k + 16, 128, static_cast<std::uint8_t>(0x60 + k));
    }
    EXPECT_EQ(o230, w230);
    n1038[4 + 344 * 7] = 1;
    EXPECT_FALSE(kConvertCfg4198ViaCmd230.toOlder(n1038, o230));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(o230, w230) << "refused before anything is written";
    // Coming up, each record's IPv4 text and 128 bytes; its first byte 0, records 8-15 zero.
    Bytes g1038(5508, 0xAA);
    ASSERT_TRUE(kConvertCfg4198ViaCmd230.toNewer(w230, g1038));
    Bytes w1038(5508, 0);
    Le32At(w1038, 0, 5508);
    for (std::uint32_t k = 0; k < 8; ++k) {
        Fill(w1038, 4 + 344 * k + 4, 16, static_cast<std::uint8_t>(0x30 + k));
        Fill(w1038, 4 + 344 * k + 148, 128, static_cast<std::uint8_t>(0x60 + k));
    }
    EXPECT_EQ(g1038, w1038);
}

// 2026 on 2019 and 2028 on 2021: the older form is the newer one's head. Coming up it is copied
// whole; going down the older form's reserved bytes are zeroed. Each target gets its own size.
TEST(Adapters, FirmFormsCarryTheirHeadsAsTheyStand) {
    struct Case {
        const Adapter& adapter;
        std::size_t newerSize, olderSize;
        std::vector<std::pair<std::size_t, std::size_t>> zeroedGoingDown;  // [from, to) of the older
    } cases[] = {
        {kConvertCfg20509ViaCmd2019, 680, 384, {{7, 8}, {344, 384}}},
        {kConvertCfg20510ViaCmd2021, 400, 128, {{6, 8}, {92, 128}}},
    };
    for (const Case& c : cases) {
        Bytes older(c.olderSize, 0);
        Le32At(older, 0, 7);  // neither side's size word is checked
        Sequence(older, 4, c.olderSize - 4, 0x21);
        Bytes newer(c.newerSize, 0xCC);
        ASSERT_TRUE(c.adapter.toNewer(older, newer)) << c.adapter.name;
        Bytes want(c.newerSize, 0);
        std::copy(older.begin() + 4, older.end(), want.begin() + 4);
        Le32At(want, 0, static_cast<std::uint32_t>(c.newerSize));
        EXPECT_EQ(newer, want) << c.adapter.name;

        Bytes from(c.newerSize, 0);
        Le32At(from, 0, 1);
        Sequence(from, 4, c.newerSize - 4, 0x41);
        Bytes to(c.olderSize, 0xCC);
        ASSERT_TRUE(c.adapter.toOlder(from, to)) << c.adapter.name;
        Bytes down(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(c.olderSize));
        Le32At(down, 0, static_cast<std::uint32_t>(c.olderSize));
        for (const auto& [first, last] : c.zeroedGoingDown) Fill(down, first, last - first, 0);
        EXPECT_EQ(to, down) << c.adapter.name;
    }
}

// 1100 on 100: going down, its first 132 bytes with the older size word.
TEST(Adapters, DeviceInformationGoesDownAsItsHead) {
    Bytes newer(180, 0);
    Le32At(newer, 0, 180);
    Sequence(newer, 4, 176, 1);
    Bytes older(132, 0xCC);
    ASSERT_TRUE(kConvertCfg4219ViaCmd100.toOlder(newer, older));
    Bytes want(newer.begin(), newer.begin() + 132);
    Le32At(want, 0, 132);
    EXPECT_EQ(older, want);
}

// 100 up to 1100: the older bytes in the newer form's head, its own size word, bytes 134 and 135
// marked and the type named for the older type byte at 123 (today every code is unknown); the
// rest zero, the type code at 138 among it.
TEST(Adapters, DeviceInformationComesUpMarkedAndNamed) {
    Bytes older(132, 0);
    Le32At(older, 0, 7);  // not checked
    Sequence(older, 4, 128, 1);
    older[123] = 5;
    Bytes newer(180, 0xCC);
    ASSERT_TRUE(kConvertCfg4219ViaCmd100.toNewer(older, newer));
    Bytes want(180, 0);
    std::copy(older.begin() + 4, older.end(), want.begin() + 4);
    Le32At(want, 0, 180);
    want[134] = want[135] = 0xFF;
    std::memcpy(&want[140], "UNKNOWN TYPE", 12);
    EXPECT_EQ(newer, want);
}

// 1114 on 1112: byte 4 and the mode word of the older form against the three flags of the newer
// one; the two u16 and the three texts (up to their first zero) both ways, nothing else; a source
// whose size word is not its own is refused with 6 and the target stays.
TEST(Adapters, TheSystemFormsTradeTheModeWordForThreeFlags) {
    struct Up {
        std::uint8_t byte4;
        std::uint16_t mode;
        Bytes flags;
    } ups[] = {{1, 1, {1, 0, 0}}, {1, 2, {0, 1, 0}}, {1, 3, {0, 0, 1}}, {1, 4, {0, 0, 0}}, {0, 2, {0, 0, 0}}};
    for (const Up& u : ups) {
        Bytes older(244, 0);
        Le32At(older, 0, 244);
        older[4] = u.byte4;
        older[8] = static_cast<std::uint8_t>(u.mode), older[9] = static_cast<std::uint8_t>(u.mode >> 8);
        older[10] = 0x12, older[11] = 0x34, older[140] = 0x56, older[141] = 0x78;
        std::memcpy(&older[12], "abc\0junk", 8);
        Fill(older, 44, 32, 'X');
        Fill(older, 76, 64, 'Y');
        older[142] = 0x99;  // past what the newer form takes
        Bytes newer(320, 0xCC);
        ASSERT_TRUE(kConvertCfg4225ViaCmd1112.toNewer(older, newer)) << u.mode;
        Bytes want(320, 0);
        Le32At(want, 0, 320);
        std::copy(u.flags.begin(), u.flags.end(), want.begin() + 4);
        want[10] = 0x12, want[11] = 0x34, want[140] = 0x56, want[141] = 0x78;
        std::memcpy(&want[12], "abc", 3);
        Fill(want, 44, 32, 'X');
        Fill(want, 76, 64, 'Y');
        EXPECT_EQ(newer, want) << int{u.byte4} << " " << u.mode;
    }

    struct Down {
        Bytes flags;
        std::uint8_t byte4;
        std::uint16_t mode;
    } downs[] = {{{1, 1, 0}, 1, 2}, {{1, 0, 0}, 1, 1}, {{0, 0, 1}, 1, 3},
                 {{1, 0, 1}, 1, 1}, {{0, 0, 0}, 0, 2}, {{2, 0, 0}, 0, 2}};
    for (const Down& d : downs) {
        Bytes newer(320, 0);
        Le32At(newer, 0, 320);
        std::copy(d.flags.begin(), d.flags.end(), newer.begin() + 4);
        newer[10] = 0x12, newer[11] = 0x34, newer[140] = 0x56, newer[141] = 0x78;
        Fill(newer, 12, 128, 'Z');
        Fill(newer, 144, 176, 0x77);  // the newer form's own fields are dropped
        Bytes older(244, 0xCC);
        ASSERT_TRUE(kConvertCfg4225ViaCmd1112.toOlder(newer, older));
        Bytes want(244, 0);
        Le32At(want, 0, 244);
        want[4] = d.byte4;
        want[8] = static_cast<std::uint8_t>(d.mode);
        want[10] = 0x12, want[11] = 0x34, want[140] = 0x56, want[141] = 0x78;
        Fill(want, 12, 128, 'Z');
        EXPECT_EQ(older, want) << int{d.flags[0]} << int{d.flags[1]} << int{d.flags[2]};
    }

    Bytes older(244, 0), newer(320, 0xA5);
    Le32At(older, 0, 320);
    const Bytes newerBefore = newer;
    EXPECT_FALSE(kConvertCfg4225ViaCmd1112.toNewer(older, newer));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(newer, newerBefore);
    Le32At(newer, 0, 244);
    const Bytes olderBefore = older;
    EXPECT_FALSE(kConvertCfg4225ViaCmd1112.toOlder(newer, older));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(older, olderBefore);
}

TEST(Adapters, AGateThatRefusesTheDeviceHandsTheCallToTheFallback) {
    UserView old;
    old.deviceVersion = 0x02000000;
    UserView firm7 = old;
    firm7.device.bytes[kDevInfoFirmCode] = kFirmCode7;
    UserView firm7V30 = firm7;
    firm7V30.deviceVersion = kVersionV30;
    struct Case {
        std::uint32_t command;
        const UserView& user;
        WholeCallHandler whole;
        const Fallback* fallback;
    } cases[] = {
        {1040, old, Older1040, nullptr},    {205, old, nullptr, nullptr},
        {1044, old, nullptr, &kOlder1044},  {1047, old, nullptr, &kOlder1046},
        {1032, old, nullptr, &kOlder1032},  {1034, firm7, nullptr, &kOlder1034},
        {1035, firm7V30, nullptr, nullptr}, {1010, old, nullptr, &kOlder1010},
        {1013, old, nullptr, &kOlder1012},
    };
    for (const Case& c : cases) {
        const std::uint32_t direction = c.command % 2 ? kDirectionSet : kDirectionGet;
        const ConfigRow* row = FindCommandRow(c.command, direction, c.user);
        ASSERT_NE(row, nullptr) << c.command;
        const RowVariant* whole = WholeCallOf(*row, c.user);
        EXPECT_EQ(whole ? whole->whole : nullptr, c.whole) << c.command;
        EXPECT_EQ(whole ? whole->fallback : nullptr, c.fallback) << c.command;
    }
    // Firm code 7 on a device its gate admits takes the shortened form.
    EXPECT_EQ(FindCommandRow(1034, kDirectionGet, firm7V30)->deviceSize, 644u);
}
