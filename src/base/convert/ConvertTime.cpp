#include "ConvertTime.h"

#include "CivilSeconds.h"

#include <zrt/ZrtBytes.h>

#include <array>
#include <cstring>
#include <tuple>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::uint32_t kMonths = 12;
constexpr std::uint32_t kLastHour = 24;
constexpr std::uint32_t kLastMinute = 59;
constexpr std::uint32_t kLastSecond = 59;
constexpr std::uint32_t kFebruary = 2;
constexpr std::array<std::uint32_t, kMonths> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeapYear(std::uint32_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

std::uint32_t DaysInMonth(std::uint32_t year, std::uint32_t month) {
    return month == kFebruary && IsLeapYear(year) ? kMonthDays[month - 1] + 1 : kMonthDays[month - 1];
}

auto Fields(const DateTime6& t) {
    return std::tie(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
}

void CivilFromDays(std::int64_t days, DateTime6& out) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    out.dwYear = static_cast<std::uint32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    out.dwMonth = static_cast<std::uint32_t>(month);
    out.dwDay = static_cast<std::uint32_t>(day);
}

}  // namespace

void SecondsToDevice(const DateTime6& t, std::uint8_t* net) {
    zrt::StoreU32Be(net,
                    CivilSecondsSince1970(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond));
}

DateTime6 SecondsFromDevice(const std::uint8_t* net) {
    const std::int64_t seconds = static_cast<std::int32_t>(zrt::LoadU32Be(net));
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    DateTime6 t{};
    CivilFromDays(days, t);
    t.dwHour = static_cast<std::uint32_t>(rest / 3600);
    t.dwMinute = static_cast<std::uint32_t>(rest / 60 % 60);
    t.dwSecond = static_cast<std::uint32_t>(rest % 60);
    return t;
}

int CheckDateTime(const DateTime6* t) {
    if (!t) return -1;
    if (t->dwMonth < 1 || t->dwMonth > kMonths || t->dwDay < 1) return -1;
    if (t->dwDay > DaysInMonth(t->dwYear, t->dwMonth)) return -1;
    if (t->dwHour > kLastHour || t->dwMinute > kLastMinute || t->dwSecond > kLastSecond) return -1;
    if (t->dwHour == kLastHour && (t->dwMinute != 0 || t->dwSecond != 0)) return -1;
    return 0;
}

int CheckDateTimeRange(const DateTime6* begin, const DateTime6* end) {
    if (CheckDateTime(begin) != 0 || CheckDateTime(end) != 0) return -1;
    return Fields(*begin) <= Fields(*end) ? 0 : -1;
}
