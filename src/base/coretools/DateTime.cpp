/*
 * Converts between the six-word date-time and seconds since 1970 by way of the C runtime's
 * local-time fields, shifting the year and month, which those fields count from 1900 and from 0.
 */
#include "DateTime.h"

#include <zrt/ZrtTime.h>

namespace {

constexpr std::int32_t kTmYearBase = 1900;

}  // namespace

std::int64_t DateTimeToTimeT(const DateTime* t) {
    if (!t) return ZRT_LocalTimeSeconds(nullptr);
    ZRT_TM_T fields{};
    // 2024 becomes 124; in the next line month 1 becomes 0.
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
    // The breakdown goes to a local first, so out is untouched when it fails.
    if (!out || ZRT_LocalTimeFields(seconds, &local) != 0) return -1;
    out->dwYear = static_cast<std::uint32_t>(local.tm_year + kTmYearBase);
    out->dwMonth = static_cast<std::uint32_t>(local.tm_mon + 1);
    out->dwDay = static_cast<std::uint32_t>(local.tm_mday);
    out->dwHour = static_cast<std::uint32_t>(local.tm_hour);
    out->dwMinute = static_cast<std::uint32_t>(local.tm_min);
    out->dwSecond = static_cast<std::uint32_t>(local.tm_sec);
    return 0;
}
