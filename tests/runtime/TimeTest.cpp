/*
 * Checks conversions between a time value, calendar fields, file times, second and microsecond
 * pairs, and text, and then the running clocks. A time value counts microseconds from the start of
 * 1970 and may be negative. Most expectations are fixed numbers chosen at edges such as leap days,
 * the last microsecond of a year and overflow. The clock test compares readings with some slack,
 * and the local-time test derives its expectations from the reported zone offset, so neither
 * depends on a particular moment or zone.
 */
#include <zrt/ZrtDateTime.h>
#include <zrt/ZrtTime.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Expected fields computed with Python's datetime when the test was written.
struct GmtCase {
    ZRT_TIME_T time;
    // The year is written in full, while month, weekday (Sunday is 0) and day of the year count
    // from 0. The second row is 29 February 2000: month 1, day 29, weekday 2 and day of the year
    // 31 + 28 = 59.
    int year, month, day, hour, minute, second, usec, weekday, yearDay;
};
// The first of March is day 60 in the leap years 2000 and 2024 but 59 in 2023 and 2100, as 2100 is
// not a leap year. Time -1 must round down to the last microsecond of 1969, not towards zero.
constexpr GmtCase kGmtCases[] = {
    {0LL, 1970, 0, 1, 0, 0, 0, 0, 4, 0},
    {951825600123456LL, 2000, 1, 29, 12, 0, 0, 123456, 2, 59},
    {951868800000000LL, 2000, 2, 1, 0, 0, 0, 0, 3, 60},
    {1709251200000000LL, 2024, 2, 1, 0, 0, 0, 0, 5, 60},
    {1677628800000000LL, 2023, 2, 1, 0, 0, 0, 0, 3, 59},
    {978307199999999LL, 2000, 11, 31, 23, 59, 59, 999999, 0, 365},
    {4107585600000000LL, 2100, 2, 1, 12, 0, 0, 0, 1, 59},
    {-1LL, 1969, 11, 31, 23, 59, 59, 999999, 3, 364},
    {-31536000000000LL, 1969, 0, 1, 0, 0, 0, 0, 3, 0},
    {2147483648000000LL, 2038, 0, 19, 3, 14, 8, 0, 2, 18},
    {253402300799000000LL, 9999, 11, 31, 23, 59, 59, 0, 5, 364},
    {-2208988800000000LL, 1900, 0, 1, 0, 0, 0, 0, 1, 0},
};

// Takes the full year but a month counted from 0, so month 4 is May. Weekday, day of the year and
// offset stay 0, so conversions from these fields have to work from the date and clock values
// alone.
ZRT_TIME_FIELDS_T Fields(int year, int month, int day, int hour, int minute, int second, int usec = 0) {
    ZRT_TIME_FIELDS_T f{};
    f.tm.tm_year = year - 1900;
    f.tm.tm_mon = month;
    f.tm.tm_mday = day;
    f.tm.tm_hour = hour;
    f.tm.tm_min = minute;
    f.tm.tm_sec = second;
    f.tm_usec = usec;
    return f;
}

}  // namespace

TEST(Time, GmtFieldsMatchTheCalendar) {
    for (const GmtCase& c : kGmtCases) {
        SCOPED_TRACE(c.time);
        ZRT_TIME_FIELDS_T f;
        // Filled with a pattern so that a field the conversion forgets to write shows up as a
        // wrong value.
        std::memset(&f, 0x55, sizeof f);
        ASSERT_EQ(ZRT_TimeToFieldsGMT(c.time, &f), 0);
        EXPECT_EQ(f.tm.tm_year + 1900, c.year);
        EXPECT_EQ(f.tm.tm_mon, c.month);
        EXPECT_EQ(f.tm.tm_mday, c.day);
        EXPECT_EQ(f.tm.tm_hour, c.hour);
        EXPECT_EQ(f.tm.tm_min, c.minute);
        EXPECT_EQ(f.tm.tm_sec, c.second);
        EXPECT_EQ(f.tm_usec, c.usec);
        EXPECT_EQ(f.tm.tm_wday, c.weekday);
        EXPECT_EQ(f.tm.tm_yday, c.yearDay);
        EXPECT_EQ(f.tm.tm_isdst, 0);
        EXPECT_EQ(f.tm_gmtoff, 0);

        // The 7 is a marker that reveals whether a refused conversion wrote to its output.
        ZRT_TIME_T back = 7;
        if (c.time >= 0) {
            ASSERT_EQ(ZRT_TimeFromFields(&f, &back), 0);
            EXPECT_EQ(back, c.time) << "fields convert back to the same time";
        } else {
            // The two directions differ: times before 1970 can be split into fields, but such
            // fields are refused on the way back.
            EXPECT_EQ(ZRT_TimeFromFields(&f, &back), -1);
            EXPECT_EQ(back, 7) << "a time before 1970 leaves the out value alone";
        }
    }
}

TEST(Time, FieldsToTimeAcrossLeapDays) {
    // Takes the fields by value so that temporaries can be passed and their address handed on.
    // Starting from -1 keeps a failed call from looking like time 0.
    auto seconds = [](ZRT_TIME_FIELDS_T f) {
        ZRT_TIME_T t = -1;
        EXPECT_EQ(ZRT_TimeFromFields(&f, &t), 0);
        return t / 1000000;
    };
    EXPECT_EQ(seconds(Fields(2000, 1, 29, 12, 0, 0)), 951825600);
    // Noon on 29 February 2000 and noon on 28 February 2100 are both 12 hours before 1 March,
    // since 2100 has no leap day.
    EXPECT_EQ(seconds(Fields(2000, 2, 1, 0, 0, 0)) - seconds(Fields(2000, 1, 29, 12, 0, 0)), 12 * 3600);
    EXPECT_EQ(seconds(Fields(2100, 1, 28, 12, 0, 0)), 4107499200);
    EXPECT_EQ(seconds(Fields(2100, 2, 1, 0, 0, 0)) - seconds(Fields(2100, 1, 28, 12, 0, 0)), 12 * 3600);
    EXPECT_EQ(seconds(Fields(2024, 11, 31, 23, 0, 0)), 1735686000);
    EXPECT_EQ(seconds(Fields(2024, 11, 31, 24, 0, 0)), 1735689600) << "24:00:00 is the next midnight";

    // Stays 5 through the refusals below, and one check near the end covers them together.
    ZRT_TIME_T t = 5;
    ZRT_TIME_FIELDS_T f = Fields(1969, 11, 31, 23, 59, 59);
    EXPECT_EQ(ZRT_TimeFromFields(&f, &t), -1);
    // Months run from 0 to 11, so -1 and 12 are the nearest bad values on either side.
    for (int badMonth : {-1, 12, 1000000}) {
        f = Fields(2020, badMonth, 1, 0, 0, 0);
        EXPECT_EQ(ZRT_TimeFromFields(&f, &t), -1) << badMonth;
    }
    f = Fields(2020, 0, 1, 0, 0, 0);
    // About 2.1 billion years of roughly 3.2e13 microseconds is near 6.8e22, far above the 64-bit
    // limit of 9.2e18.
    f.tm.tm_year = 0x7FFFFFFF;
    EXPECT_EQ(ZRT_TimeFromFields(&f, &t), -1) << "a year whose microseconds overflow is refused";
    EXPECT_EQ(t, 5);
    EXPECT_EQ(ZRT_TimeFromFields(nullptr, &t), -1);
}

TEST(Time, OffsetFieldsAndFileTimes) {
    ZRT_TIME_FIELDS_T f{};
    // The offset is in seconds east of UTC: 28800 is 8 hours, so the start of 1970 reads 08:00.
    // With -3600 the same instant falls at 23:00 on the last day of 1969.
    ASSERT_EQ(ZRT_TimeToFieldsTZ(250, 28800, &f), 0);
    EXPECT_EQ(f.tm.tm_hour, 8);
    EXPECT_EQ(f.tm_gmtoff, 28800);
    EXPECT_EQ(f.tm_usec, 250);
    ASSERT_EQ(ZRT_TimeToFieldsTZ(0, -3600, &f), 0);
    EXPECT_EQ(f.tm.tm_year, 69);
    EXPECT_EQ(f.tm.tm_hour, 23);

    ZRT_FILETIME_T ft{};
    // The file time that equals time 0, split into its low and high 32 bits.
    ft.dwLowDateTime = static_cast<std::uint32_t>(116444736000000000ULL);
    ft.dwHighDateTime = static_cast<std::uint32_t>(116444736000000000ULL >> 32);
    ZRT_TIME_T t = -1;
    ASSERT_EQ(ZRT_TimeFromFileTime(&ft, &t), 0);
    EXPECT_EQ(t, 0);
    ZRT_FILETIME_T back{};
    ASSERT_EQ(ZRT_TimeToFileTime(1234567, &back), 0);
    // File times tick every 100 ns, ten to a microsecond, so 1234567 adds 12345670.
    EXPECT_EQ((static_cast<std::uint64_t>(back.dwHighDateTime) << 32) | back.dwLowDateTime,
              116444736000000000ULL + 12345670ULL);
    // Cuts towards zero, giving -1 rather than -2, whereas the conversion to fields rounds down.
    EXPECT_EQ(ZRT_TimeToSeconds(-1999999), -1);
    EXPECT_EQ(ZRT_TimeFromSeconds(-3), -3000000);
}

TEST(Time, IntervalPairs) {
    ZRT_TIMEVAL_T tv{};
    // Success returns the pointer that was passed in, and a negative interval gives null.
    ASSERT_EQ(ZRT_MsToTimeval(1500, &tv), &tv);
    EXPECT_EQ(tv.tv_sec, 1);
    EXPECT_EQ(tv.tv_usec, 500000);
    EXPECT_EQ(ZRT_MsToTimeval(-1, &tv), nullptr);
    // Rounds to the nearest unit with halves going up: 1499 gives 1 and 1500 gives 2.
    EXPECT_EQ(ZRT_UsToMs(1499), 1);
    EXPECT_EQ(ZRT_UsToMs(1500), 2);
    EXPECT_EQ(ZRT_UsToSec(1499999), 1);
    EXPECT_EQ(ZRT_UsToSec(1500000), 2);

    // A negative number in either half of the pair makes the result -1.
    ZRT_TIMEVAL_T unset{-1, 0};
    EXPECT_EQ(ZRT_TimevalToMs(&unset), -1);
    unset = {3, -1};
    EXPECT_EQ(ZRT_TimevalToUs(&unset), -1);
    ZRT_TIMEVAL_T pair{2, 1499};
    // Only the microsecond part is rounded: 2 s is 2000 ms, and 1499 microseconds adds 1.
    EXPECT_EQ(ZRT_TimevalToMs(&pair), 2001);
    EXPECT_EQ(ZRT_TimevalToUs(&pair), 2001499);
    ASSERT_EQ(ZRT_UsToTimeval(3000007, &tv), &tv);
    EXPECT_EQ(tv.tv_sec, 3);
    EXPECT_EQ(tv.tv_usec, 7);
}

TEST(Time, ClocksMoveForwardAndAgree) {
    const std::uint64_t ms0 = ZRT_GetTimeTickMs();
    const std::uint32_t tick0 = ZRT_GetTickCount32();
    CZrtTimeValue before;
    ZRT_TIMEVAL_T tod{};
    ASSERT_EQ(ZRT_GetTimeOfDay(&tod, nullptr), 0);
    EXPECT_EQ(ZRT_GetTimeOfDay(nullptr, nullptr), -1);
    const ZRT_TIME_T now = ZRT_TimeNow();
    // The two clock reads may fall on either side of a second boundary, hence the allowance of 1.
    EXPECT_LE(std::abs(now / 1000000 - tod.tv_sec), 1);
    EXPECT_EQ(tod.tv_usec % 1000, 0) << "millisecond resolution";

    // Spin on the clock rather than sleep: the difference is what is under test.
    while (ZRT_GetTimeTickUs() - static_cast<std::uint64_t>(before.GetValue()) < 20000) {
    }
    const std::uint64_t ms1 = ZRT_GetTimeTickMs();
    // One millisecond below the 20 spun above, because the readings are cut to whole milliseconds.
    // The upper bound would catch a tick in microseconds, which would differ by about 20000.
    EXPECT_GE(ms1 - ms0, 19u);
    EXPECT_LE(ms1 - ms0, 1000u);
    // Unsigned 32-bit subtraction stays right if the counter wraps between the reads: 5 -
    // 0xFFFFFFF0 is 21.
    EXPECT_GE(static_cast<std::uint32_t>(ZRT_GetTickCount32() - tick0), 19u);
    CZrtTimeValue after;
    EXPECT_TRUE(after > before);
    CZrtTimeValue diff = after;
    diff -= before;
    // The wall clock and the tick count are read separately; allow them a millisecond apart.
    EXPECT_GE(diff.GetValue(), 19000);
    EXPECT_NE(after.Refresh(), 0u);
}

TEST(Time, TextFormatting) {
    ZRT_TIME_FIELDS_T f = Fields(2031, 4, 7, 15, 4, 9);
    char out[64];
    // Starts at a value no result here has, so the check proves the count was written.
    std::size_t count = 99;
    ASSERT_EQ(ZRT_StrFTime(out, &count, sizeof out, "%C", &f), 0);
    EXPECT_STREQ(out, "20");
    EXPECT_EQ(count, 2u);
    ASSERT_EQ(ZRT_StrFTime(out, &count, sizeof out, "[%e] %D %T %R %Y-%m %%", &f), 0);
    EXPECT_STREQ(out, "[ 7] 05/07/31 15:04:09 15:04 2031-05 %");
    ASSERT_EQ(ZRT_StrFTime(out, &count, sizeof out, "%r", &f), 0);
    EXPECT_STREQ(out, "03:04:09 PM");
    // The text 2031-05-07 needs 11 bytes with its terminator. The call still returns 0 when it
    // does not fit, so the empty text and the count of 0 are what tell the caller.
    ASSERT_EQ(ZRT_StrFTime(out, &count, 5, "%Y-%m-%d", &f), 0) << "does not fit";
    EXPECT_STREQ(out, "");
    EXPECT_EQ(count, 0u);
    // Size 3 just holds two digits and the terminator; size 2 gives the empty text.
    ASSERT_EQ(ZRT_StrFTime(out, &count, 3, "%C", &f), 0);
    EXPECT_STREQ(out, "20");
    ASSERT_EQ(ZRT_StrFTime(out, &count, 2, "%C", &f), 0);
    EXPECT_STREQ(out, "");
}

// Run under TZ=UTC by the test's environment; the zone only changes the local forms.
TEST(Time, LocalFormsFollowTheZone) {
    ZRT_TIME_FIELDS_T local{};
    ASSERT_EQ(ZRT_TimeToFieldsLocal(1709251200000123LL, &local), 0);
    ZRT_TIME_FIELDS_T gmt{};
    // Applying the reported offset by hand must give the same hour and day, which holds in
    // whatever zone the test runs.
    ZRT_TimeToFieldsTZ(1709251200000123LL, local.tm_gmtoff, &gmt);
    EXPECT_EQ(local.tm.tm_hour, gmt.tm.tm_hour);
    EXPECT_EQ(local.tm.tm_mday, gmt.tm.tm_mday);
    EXPECT_EQ(local.tm_usec, 123);

    ZRT_TIME_FIELDS_T epoch{};
    ZRT_TimeToFieldsLocal(0, &epoch);
    char text[25];
    // Subtracting the zone offset makes the local clock show midnight: at an offset of 3600 the
    // time passed is -3600 seconds, which is 00:00 there. The text takes 24 characters and a
    // terminator, filling the array exactly.
    ASSERT_EQ(ZRT_CTime(text, -static_cast<ZRT_TIME_T>(epoch.tm_gmtoff) * 1000000), 0);
    EXPECT_STREQ(text, "Thu Jan 01 00:00:00 1970");
    EXPECT_EQ(std::strlen(text), 24u);

    CZrtDateTime dt(86400 * 31);
    CZrtDateTime copy = dt;
    EXPECT_EQ(copy.GetSeconds(), 86400 * 31);
    CZrtDateTime later(100);
    // 100 - 2678400 would be negative, and the subtraction stops at 0 instead.
    later -= dt;
    EXPECT_EQ(later.GetSeconds(), 0) << "clamped at 0";
}
