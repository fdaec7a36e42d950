#include "ExpectLocalTime.h"

#include <DateTime.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

namespace {

DateTime At(std::uint32_t y, std::uint32_t mo, std::uint32_t d, std::uint32_t h = 0, std::uint32_t mi = 0,
            std::uint32_t s = 0) {
    return {y, mo, d, h, mi, s};
}

TEST(DateTime, Validity) {
    const struct {
        DateTime t;
        bool valid;
    } cases[] = {
        {At(2000, 2, 29), true},
        {At(2004, 2, 29), true},
        {At(1900, 2, 29), false},
        {At(2100, 2, 29), false},
        {At(2019, 2, 28), true},
        {At(2019, 4, 31), false},
        {At(2019, 12, 31), true},
        {At(2019, 0, 1), false},
        {At(2019, 13, 1), false},
        {At(2019, 1, 0), false},
        {At(2019, 1, 1, 24), true},
        {At(2019, 1, 1, 24, 0, 1), false},
        {At(2019, 1, 1, 24, 1), false},
        {At(2019, 1, 1, 23, 59, 59), true},
        {At(2019, 1, 1, 0, 60), false},
        {At(2019, 1, 1, 0, 0, 60), false},
        {At(0, 1, 1), true},
        {At(99999, 1, 1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDateTime(&c.t), c.valid ? 0 : -1)
            << c.t.dwYear << "-" << c.t.dwMonth << "-" << c.t.dwDay << " " << c.t.dwHour << ":"
            << c.t.dwMinute << ":" << c.t.dwSecond;
    EXPECT_EQ(CheckDateTime(nullptr), -1);
}

TEST(DateTime, RangeComparesFieldByFieldAndNeedsBothValid) {
    const DateTime t = At(2018, 6, 15, 12, 30, 30);
    EXPECT_EQ(CheckDateTimeRange(&t, &t), 0);
    const struct {
        DateTime start, end;
        int result;
    } cases[] = {
        {At(2018, 6, 15, 12, 30, 31), t, -1}, {t, At(2018, 6, 15, 12, 30, 31), 0},
        {At(2017, 12, 31, 23, 59, 59), t, 0}, {At(2018, 7, 1), t, -1},
        {At(2018, 6, 15, 11, 59, 59), t, 0},  {At(2018, 1, 1), At(2018, 2, 30), -1},
        {At(2018, 0, 1), At(2019, 1, 1), -1}, {At(2018, 6, 15, 24), At(2018, 6, 16), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckDateTimeRange(&c.start, &c.end), c.result);
    EXPECT_EQ(CheckDateTimeRange(nullptr, &t), -1);
    EXPECT_EQ(CheckDateTimeRange(&t, nullptr), -1);
}

TEST(DateTime, ConvertsThroughLocalTime) {
    // The C library's own conversions are the reference.
    const DateTime t = At(2018, 1, 15, 8, 9, 10);
    std::tm fields{};
    fields.tm_year = 118;
    fields.tm_mon = 0;
    fields.tm_mday = 15;
    fields.tm_hour = 8;
    fields.tm_min = 9;
    fields.tm_sec = 10;
    fields.tm_isdst = 0;
    const std::time_t expected = std::mktime(&fields);
    ASSERT_NE(expected, -1);
    EXPECT_EQ(DateTimeToTimeT(&t), static_cast<std::int64_t>(expected));

    DateTime back{};
    ASSERT_EQ(TimeTToDateTime(DateTimeToTimeT(&t), &back), 0);
    EXPECT_EQ(std::memcmp(&back, &t, sizeof t), 0);

    ASSERT_EQ(TimeTToDateTime(1500000000, &back), 0);
    ExpectLocalTime(back, 1500000000);

    EXPECT_EQ(TimeTToDateTime(0, nullptr), -1);
}

TEST(DateTime, UnconvertibleValuesLeaveTheRecord) {
    DateTime kept = At(1, 2, 3, 4, 5, 6);
    // Far beyond any calendar the C library breaks down.
    EXPECT_EQ(TimeTToDateTime(INT64_MAX, &kept), -1);
    EXPECT_EQ(kept.dwYear, 1u);
    EXPECT_EQ(kept.dwSecond, 6u);
}

}  // namespace
