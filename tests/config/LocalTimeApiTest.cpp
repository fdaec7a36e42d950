// The local time exports against a table that Python's calendar module wrote
// (data/CalendarTable.inc, by data/calendar_table.py): every month of 1970-2105, each week rule
// and weekday, read under two time zones that must change nothing.
#include <zentnetsdk/ZentNetSDK.h>

#include <TestZone.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct CalendarMonth {
    std::uint32_t year, month, firstDaySeconds, firstWeekday, days;
};
constexpr CalendarMonth kCalendar[] = {
#include "data/CalendarTable.inc"
};

using simdev::SetZone;

class LocalTimeApiTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { SetZone(GetParam()); }
    void TearDown() override { SetZone("UTC"); }
};

TEST_P(LocalTimeApiTest, CalendarTimesAgreeWithTheTable) {
    EXPECT_EQ(DUZ_AZU_ConvertTimeToSec(1970, 1, 1, 0, 0, 0), 0u);
    EXPECT_EQ(DUZ_AZU_ConvertTimeToSec(2000, 3, 1, 12, 0, 0), 951912000u);
    EXPECT_EQ(DUZ_AZU_ConvertTimeToSec(2106, 2, 7, 6, 28, 15), 0xFFFFFFFFu);
    for (const auto& m : kCalendar) {
        const std::uint32_t lastDay = m.firstDaySeconds + (m.days - 1) * 86400u;
        ASSERT_EQ(DUZ_AZU_ConvertTimeToSec(m.year, m.month, 1, 0, 0, 0), m.firstDaySeconds)
            << m.year << "-" << m.month;
        ASSERT_EQ(DUZ_AZU_ConvertTimeToSec(m.year, m.month, m.days, 23, 59, 58), lastDay + 86398u)
            << m.year << "-" << m.month;
    }
}

TEST_P(LocalTimeApiTest, DaylightRulesAgreeWithTheTable) {
    for (const auto& m : kCalendar) {
        for (std::uint32_t weekday = 0; weekday < 7; ++weekday) {
            // The day of the month of the first such weekday, and of the last.
            const std::uint32_t first = 1 + (weekday + 7 - m.firstWeekday) % 7;
            const std::uint32_t lastWeekday = (m.firstWeekday + m.days - 1) % 7;
            const std::uint32_t last = m.days - (lastWeekday + 7 - weekday) % 7;
            for (std::uint32_t week = 1; week <= 5; ++week) {
                const std::uint32_t day = week == 5 ? last : first + 7 * (week - 1);
                const std::uint32_t expected = m.firstDaySeconds + (day - 1) * 86400u + 2 * 3600u + 30 * 60u;
                ASSERT_EQ(DUZ_AZU_ConvertDSTTimeToSec(m.year, m.month, week, weekday, 2, 30), expected)
                    << m.year << "-" << m.month << " week " << week << " weekday " << weekday;
            }
        }
    }
}

TEST_P(LocalTimeApiTest, NamedRulesAndOutOfRange) {
    // The last Sunday of March 2024 is the 31st, the second the 10th; the first of November the 3rd.
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2024, 3, 5, 0, 2, 0), 1711850400u);
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2024, 3, 2, 0, 2, 0), 1710036000u);
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2024, 11, 1, 0, 2, 0), 1730599200u);
    // 2032-02-29 is a Sunday and the last of its February.
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2032, 2, 5, 0, 0, 0), 1961625600u);
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2032, 13, 1, 0, 0, 0), 0u);
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2032, 0, 1, 0, 0, 0), 0u);
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2032, 2, 0, 0, 0, 0), 0u);
    EXPECT_EQ(DUZ_AZU_ConvertDSTTimeToSec(2032, 2, 6, 0, 0, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeApiTest, testing::Values("CST-8", "EST5EDT"));

}  // namespace
