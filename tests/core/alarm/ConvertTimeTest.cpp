/*
 * Checks the three forms in which a device sends a date: seconds since 1970 in one word, six
 * 32-bit words, and eight bytes that begin with a 16-bit year. Values go to the host form and
 * back, and the bytes in between are compared with ones worked out here. The seconds are tried
 * both through the direct functions and as a field of a larger record.
 */
#include <ConvertTime.h>
#include <TimeFields.h>

#include <gtest/gtest.h>

#include <cstring>
#include <span>

namespace {

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

TEST(SecondsSince1970, ReadsAndWritesUtcWhateverTheZone) {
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
    // The word counts as signed: 0x7FFFFFFF is the last second, in 2038, 0xFFFFFFFF is -1 and
    // gives the second before 1970, and 0x80000000 goes back to 1901. Two cases fall on 29
    // February.
    for (const auto& c : cases) {
        std::uint8_t net[4] = {std::uint8_t(c.seconds >> 24), std::uint8_t(c.seconds >> 16),
                               std::uint8_t(c.seconds >> 8), std::uint8_t(c.seconds)};
        const DateTime6 got = SecondsFromDevice(net);
        EXPECT_EQ(std::memcmp(&got, &c.fields, sizeof got), 0) << c.seconds;
        std::uint8_t back[4] = {};
        SecondsToDevice(c.fields, back);
        EXPECT_EQ(Be32(back), c.seconds);

        // The same as a field at offset 4 of a record.
        struct Record {
            DateTime6 time;
        } record{c.fields};
        std::uint8_t wire[8] = {0xAA, 0xAA, 0xAA, 0xAA};
        FieldMap out(FieldMap::Direction::ToWire, wire, &record);
        SecondsField(out, 4, record.time);
        ASSERT_TRUE(out.Ok());
        EXPECT_EQ(Be32(wire + 4), c.seconds);
        // The field starts at 4, so the bytes before it must keep their pattern.
        EXPECT_EQ(wire[0], 0xAA);
        Record in{};
        FieldMap read(FieldMap::Direction::ToHost, wire, &in);
        SecondsField(read, 4, in.time);
        EXPECT_EQ(std::memcmp(&in.time, &c.fields, sizeof in.time), 0) << c.seconds;
    }
}

TEST(TimeFields, SixWordsAndEightBytes) {
    DateTime6 t{2024, 5, 6, 7, 8, 9};
    std::uint8_t net[24] = {};
    FieldMap out(FieldMap::Direction::ToWire, net, &t);
    MapDateTime6(out, t);
    EXPECT_EQ(Be32(net), 2024u);
    // The sixth word, the seconds, starts at 5 * 4 = 20.
    EXPECT_EQ(Be32(net + 20), 9u);
    DateTime6 back{};
    FieldMap in(FieldMap::Direction::ToHost, net, &back);
    MapDateTime6(in, back);
    EXPECT_EQ(std::memcmp(&back, &t, sizeof t), 0);

    // The year in the host's byte order, then six bytes as they stand; the field lies at 2.
    std::uint8_t host8[8];
    const std::uint16_t year = 2024;
    std::memcpy(host8, &year, 2);
    const std::uint8_t rest[6] = {12, 31, 23, 59, 58, 1};
    std::memcpy(host8 + 2, rest, 6);
    std::uint8_t net8[10] = {};
    FieldMap out8(FieldMap::Direction::ToWire, net8, host8);
    Time8Field(out8, 2, host8);
    ASSERT_TRUE(out8.Ok());
    // The year 2024 is 0x07E8, high byte first at 2 and 3 whatever the host's order; the two bytes
    // before the field stay zero.
    const std::uint8_t expect8[10] = {0, 0, 0x07, 0xE8, 12, 31, 23, 59, 58, 1};
    EXPECT_EQ(std::memcmp(net8, expect8, 10), 0);
    std::uint8_t back8[8] = {};
    FieldMap in8(FieldMap::Direction::ToHost, net8, back8);
    Time8Field(in8, 2, back8);
    EXPECT_EQ(std::memcmp(back8, host8, 8), 0);
    // The field covers bytes 2 to 9, so a record of nine bytes ends one short.
    FieldMap short8(FieldMap::Direction::ToHost, std::span<std::uint8_t>(net8, 9), back8);
    Time8Field(short8, 2, back8);
    EXPECT_FALSE(short8.Ok()) << "a date past the record fails the map";
}

}  // namespace
