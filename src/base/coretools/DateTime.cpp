#include "DateTime.h"

#include <zrt/ZrtTime.h>

#include <array>
#include <tuple>

namespace {

constexpr std::uint32_t kMonths = 12;
constexpr std::uint32_t kLastHour = 24;
constexpr std::uint32_t kLastMinute = 59;
constexpr std::uint32_t kLastSecond = 59;
constexpr std::uint32_t kFebruary = 2;
constexpr std::int32_t kTmYearBase = 1900;
constexpr std::array<std::uint32_t, kMonths> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeapYear(std::uint32_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

std::uint32_t DaysInMonth(std::uint32_t year, std::uint32_t month) {
    return month == kFebruary && IsLeapYear(year) ? kMonthDays[month - 1] + 1 : kMonthDays[month - 1];
}

auto Fields(const DateTime& t) {
    return std::tie(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
}

}  // namespace

int CheckDateTime(const DateTime* t) {
    if (!t) return -1;
    if (t->dwMonth < 1 || t->dwMonth > kMonths) return -1;
    if (t->dwDay < 1 || t->dwDay > DaysInMonth(t->dwYear, t->dwMonth)) return -1;
    if (t->dwHour > kLastHour || t->dwMinute > kLastMinute || t->dwSecond > kLastSecond) return -1;
    if (t->dwHour == kLastHour && (t->dwMinute != 0 || t->dwSecond != 0)) return -1;
    return 0;
}

int CheckDateTimeRange(const DateTime* start, const DateTime* end) {
    if (CheckDateTime(start) != 0 || CheckDateTime(end) != 0) return -1;
    return Fields(*start) <= Fields(*end) ? 0 : -1;
}

std::int64_t DateTimeToTimeT(const DateTime* t) {
    if (!t) return ZRT_LocalTimeSeconds(nullptr);
    ZRT_TM_T fields{};
    fields.tm_year = static_cast<std::int32_t>(t->dwYear) - kTmYearBase;
    fields.tm_mon = static_cast<std::int32_t>(t->dwMonth) - 1;
    fields.tm_mday = static_cast<std::int32_t>(t->dwDay);
    fields.tm_hour = static_cast<std::int32_t>(t->dwHour);
    fields.tm_min = static_cast<std::int32_t>(t->dwMinute);
    fields.tm_sec = static_cast<std::int32_t>(t->dwSecond);
    fields.tm_isdst = 0;
    return ZRT_LocalTimeSeconds(&fields);
}

int TimeTToDateTime(std::int64_t seconds, DateTime* out) {
    ZRT_TM_T local{};
    if (!out || ZRT_LocalTimeFields(seconds, &local) != 0) return -1;
    out->dwYear = static_cast<std::uint32_t>(local.tm_year + kTmYearBase);
    out->dwMonth = static_cast<std::uint32_t>(local.tm_mon + 1);
    out->dwDay = static_cast<std::uint32_t>(local.tm_mday);
    out->dwHour = static_cast<std::uint32_t>(local.tm_hour);
    out->dwMinute = static_cast<std::uint32_t>(local.tm_min);
    out->dwSecond = static_cast<std::uint32_t>(local.tm_sec);
    return 0;
}
