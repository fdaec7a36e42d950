/*
 * Reads the local clock into the library's date-time record, and checks such a record by a round
 * trip through the C library's calendar conversion.
 */
#include "os/RemuxerLocalTime.h"

#include <zrt/ZrtTime.h>

#include <ctime>
#include <mutex>

namespace streamconv {

namespace {

// The C library's local calendar conversion (the runtime has no local-fields-to-time routine)
// is not reentrant everywhere.
std::mutex& LocalTimeMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

RemuxerDateTime LocalDateTimeNow() {
    RemuxerDateTime dt{};
    ZRT_TIME_FIELDS_T local{};
    if (ZRT_TimeToFieldsLocal(ZRT_TimeNow(), &local) != 0) return dt;
    dt.nYear = std::uint32_t(local.tm.tm_year + 1900);
    dt.nMonth = std::uint32_t(local.tm.tm_mon + 1);
    dt.nDay = std::uint32_t(local.tm.tm_mday);
    dt.nHour = std::uint32_t(local.tm.tm_hour);
    dt.nMinute = std::uint32_t(local.tm.tm_min);
    dt.nSecond = std::uint32_t(local.tm.tm_sec);
    return dt;
}

bool IsValidLocalDateTime(const RemuxerDateTime& dt) {
    if (dt.nYear < 1900 || dt.nYear > 9999 || dt.nMonth > 12 || dt.nDay > 31 || dt.nHour > 23 ||
        dt.nMinute > 59 || dt.nSecond > 60)
        return false;
    std::tm tm{};
    tm.tm_year = int(dt.nYear) - 1900;
    tm.tm_mon = int(dt.nMonth) - 1;
    tm.tm_mday = int(dt.nDay);
    tm.tm_hour = int(dt.nHour);
    tm.tm_min = int(dt.nMinute);
    tm.tm_sec = int(dt.nSecond);
    // A negative value lets the C library decide whether daylight saving applies on this date.
    tm.tm_isdst = -1;
    std::lock_guard<std::mutex> lock(LocalTimeMutex());
    if (std::mktime(&tm) == std::time_t(-1)) return false;
    // mktime normalises impossible dates instead of failing: 30 February 2023 comes back as 2
    // March, so the fields differ and the date is rejected. Month 0 and day 0, which pass the
    // range test above, are caught here too.
    return tm.tm_year == int(dt.nYear) - 1900 && tm.tm_mon == int(dt.nMonth) - 1 &&
           tm.tm_mday == int(dt.nDay) && tm.tm_hour == int(dt.nHour) && tm.tm_min == int(dt.nMinute) &&
           tm.tm_sec == int(dt.nSecond);
}

}  // namespace streamconv
