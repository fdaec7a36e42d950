#include "common/ZrtCalendar.h"

namespace {

constexpr std::int64_t kUsPerSecond = 1000000;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int32_t kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

struct CivilDate {
    std::int64_t year;
    std::int32_t month;  // 1..12
    std::int32_t day;    // 1..31
};

// Days since 1970-01-01 to a Gregorian date, counting in 400-year eras that begin on 1 March so
// that the leap day falls at the end of each year.
CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;  // 0000-03-01 to 1970-01-01
    const std::int64_t era = ZrtFloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t marchMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
    CivilDate date;
    date.day = static_cast<std::int32_t>(dayOfYear - (153 * marchMonth + 2) / 5 + 1);
    date.month = static_cast<std::int32_t>(marchMonth < 10 ? marchMonth + 3 : marchMonth - 9);
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

}  // namespace

void ZrtBreakDownUs(ZRT_TIME_T time, ZRT_TIME_FIELDS_T* out) {
    const std::int64_t seconds = ZrtFloorDiv(time, kUsPerSecond);
    const std::int64_t days = ZrtFloorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const CivilDate date = CivilFromDays(days);

    out->tm_usec = static_cast<std::int32_t>(ZrtFloorMod(time, kUsPerSecond));
    out->tm.tm_sec = static_cast<std::int32_t>(secondOfDay % 60);
    out->tm.tm_min = static_cast<std::int32_t>(secondOfDay / 60 % 60);
    out->tm.tm_hour = static_cast<std::int32_t>(secondOfDay / 3600);
    out->tm.tm_mday = date.day;
    out->tm.tm_mon = date.month - 1;
    out->tm.tm_year = static_cast<std::int32_t>(date.year - 1900);
    out->tm.tm_wday = static_cast<std::int32_t>(ZrtFloorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    out->tm.tm_yday =
        kDaysBeforeMonth[date.month - 1] + date.day - 1 + (IsLeapYear(date.year) && date.month >= 3 ? 1 : 0);
    out->tm.tm_isdst = 0;
    out->tm_gmtoff = 0;
}

void ZrtTmFromC(const std::tm& from, ZRT_TM_T* to) {
    to->tm_sec = from.tm_sec;
    to->tm_min = from.tm_min;
    to->tm_hour = from.tm_hour;
    to->tm_mday = from.tm_mday;
    to->tm_mon = from.tm_mon;
    to->tm_year = from.tm_year;
    to->tm_wday = from.tm_wday;
    to->tm_yday = from.tm_yday;
    to->tm_isdst = from.tm_isdst;
}

std::tm ZrtTmToC(const ZRT_TM_T& from) {
    std::tm to{};
    to.tm_sec = from.tm_sec;
    to.tm_min = from.tm_min;
    to.tm_hour = from.tm_hour;
    to.tm_mday = from.tm_mday;
    to.tm_mon = from.tm_mon;
    to.tm_year = from.tm_year;
    to.tm_wday = from.tm_wday;
    to.tm_yday = from.tm_yday;
    to.tm_isdst = from.tm_isdst;
    return to;
}
