#include <ConvertTime.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

TEST(ConvertTimeT, ReadsAndWritesUtcWhateverTheZone) {
    struct Case {
        std::uint32_t seconds;
        DateTime6 fields;
    } cases[] = {{0, {1970, 1, 1, 0, 0, 0}},
                 {86400, {1970, 1, 2, 0, 0, 0}},
                 {951827696, {2000, 2, 29, 12, 34, 56}},
                 {0xFFFFFFFFu, {1969, 12, 31, 23, 59, 59}},
                 {2147483647u, {2038, 1, 19, 3, 14, 7}},
                 {946684800u, {2000, 1, 1, 0, 0, 0}},
                 {1709251199u, {2024, 2, 29, 23, 59, 59}},
                 {2147483648u, {1901, 12, 13, 20, 45, 52}}};
    for (const auto& c : cases) {
        std::uint8_t net[4] = {std::uint8_t(c.seconds >> 24), std::uint8_t(c.seconds >> 16),
                               std::uint8_t(c.seconds >> 8), std::uint8_t(c.seconds)};
        DateTime6 got{};
        ASSERT_EQ(ConvertTimeT(net, &got, 1), 0);
        EXPECT_EQ(std::memcmp(&got, &c.fields, sizeof got), 0) << c.seconds;
        std::uint8_t back[4] = {};
        DateTime6 in = c.fields;
        ASSERT_EQ(ConvertTimeT(back, &in, 0), 0);
        EXPECT_EQ(Be32(back), c.seconds);
    }
}

TEST(ConvertTimeT, MissingPointerWritesNothing) {
    std::uint8_t net[4] = {1, 2, 3, 4};
    EXPECT_EQ(ConvertTimeT(net, nullptr, 0), -1);
    EXPECT_EQ(net[0], 1);
    EXPECT_EQ(ConvertTimeT(nullptr, nullptr, 1), -1);
}

TEST(ConvertTime, SixWordsEightBytesAndPairs) {
    DateTime6 t{2024, 5, 6, 7, 8, 9};
    std::uint8_t net[24] = {};
    ConvertTime6(net, &t, 0);
    EXPECT_EQ(Be32(net), 2024u);
    EXPECT_EQ(Be32(net + 20), 9u);
    DateTime6 back{};
    ConvertTime6(net, &back, 1);
    EXPECT_EQ(std::memcmp(&back, &t, sizeof t), 0);

    std::uint8_t host8[8];
    const std::uint16_t year = 2024;
    std::memcpy(host8, &year, 2);
    const std::uint8_t rest[6] = {12, 31, 23, 59, 58, 1};
    std::memcpy(host8 + 2, rest, 6);
    std::uint8_t net8[8] = {};
    ConvertTime8(net8, host8, 0);
    const std::uint8_t expect8[8] = {0x07, 0xE8, 12, 31, 23, 59, 58, 1};
    EXPECT_EQ(std::memcmp(net8, expect8, 8), 0);

    std::uint16_t pair[2] = {0x0102, 0xA0B0};
    std::uint8_t netPair[4] = {};
    ConvertU16Pair(netPair, pair, 0);
    const std::uint8_t expectPair[4] = {1, 2, 0xA0, 0xB0};
    EXPECT_EQ(std::memcmp(netPair, expectPair, 4), 0);
}

TEST(ConvertDateByMode, ChoosesTheWidthByMode) {
    std::uint8_t net[8] = {0x07, 0xE8, 3, 4, 0x01, 0x02, 7, 8};
    std::uint8_t host[8];
    std::memset(host, 0xEE, sizeof host);
    ConvertDateByMode(net, host, 3, 1);
    for (auto b : host) EXPECT_EQ(b, 0xEE);
    ConvertDateByMode(net, host, 0, 1);
    EXPECT_EQ(std::memcmp(host, net, 4), 0);
    EXPECT_EQ(host[4], 0xEE);
    ConvertDateByMode(net, host, 2, 1);
    std::uint16_t y, w;
    std::memcpy(&y, host, 2);
    std::memcpy(&w, host + 4, 2);
    EXPECT_EQ(y, 2024);
    EXPECT_EQ(w, 0x0102);
    EXPECT_EQ(host[6], 7);
    std::uint8_t out[8] = {};
    ConvertDateByMode(out, host, 2, 0);
    EXPECT_EQ(std::memcmp(out, net, 8), 0);
}

}  // namespace
