#include <zrt/ZrtTime.h>

#include "common/ZrtCalendar.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr std::int64_t kUsPerSecond = 1000000;
constexpr std::int64_t kUsPerMs = 1000;
constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int32_t kUnset = -1;

// Days from 1 March to the first of each month, January to December.
constexpr std::int64_t kDaysFromMarch[12] = {306, 337, 0, 31, 61, 92, 122, 153, 184, 214, 245, 275};
// Days from 1900-03-01 (the origin of the month table's years) to 1970-01-01.
constexpr std::int64_t kDaysTo1970 = 25508;
constexpr std::int32_t kMonthsPerYear = 12;

constexpr const char* kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t kCTimeRoom = 25;

}  // namespace

int ZRT_TimeFromFileTime(const ZRT_FILETIME_T* fileTime, ZRT_TIME_T* out) {
    if (!fileTime || !out) return ZRT_ERROR;
    const std::uint64_t units =
        (static_cast<std::uint64_t>(fileTime->dwHighDateTime) << 32) | fileTime->dwLowDateTime;
    *out = static_cast<ZRT_TIME_T>(units / 10) - ZRT_FILETIME_EPOCH_OFFSET_US;
    return ZRT_OK;
}

int ZRT_TimeToFileTime(ZRT_TIME_T time, ZRT_FILETIME_T* out) {
    if (!out) return ZRT_ERROR;
    const std::uint64_t units = static_cast<std::uint64_t>(time + ZRT_FILETIME_EPOCH_OFFSET_US) * 10;
    out->dwLowDateTime = static_cast<std::uint32_t>(units);
    out->dwHighDateTime = static_cast<std::uint32_t>(units >> 32);
    return ZRT_OK;
}

ZRT_TIME_T ZRT_TimeFromSeconds(std::int64_t seconds) {
    return seconds * kUsPerSecond;
}

std::int64_t ZRT_TimeToSeconds(ZRT_TIME_T time) {
    return time / kUsPerSecond;
}

int ZRT_TimeToFieldsGMT(ZRT_TIME_T time, ZRT_TIME_FIELDS_T* out) {
    return ZRT_TimeToFieldsTZ(time, 0, out);
}

int ZRT_TimeToFieldsTZ(ZRT_TIME_T time, std::int32_t offsetSeconds, ZRT_TIME_FIELDS_T* out) {
    if (!out) return ZRT_ERROR;
    ZrtBreakDownUs(time + static_cast<std::int64_t>(offsetSeconds) * kUsPerSecond, out);
    out->tm_gmtoff = offsetSeconds;
    return ZRT_OK;
}

int ZRT_TimeFromFields(const ZRT_TIME_FIELDS_T* fields, ZRT_TIME_T* out) {
    if (!fields || !out) return ZRT_ERROR;
    const ZRT_TM_T& tm = fields->tm;
    if (tm.tm_mon < 0 || tm.tm_mon >= kMonthsPerYear) return ZRT_ERROR;

    std::int64_t y = tm.tm_year;
    if (tm.tm_mon < 2) --y;
    const std::int64_t c = y / 100;
    const std::int64_t days =
        365 * y + y / 4 - c + (c + 3) / 4 + kDaysFromMarch[tm.tm_mon] + tm.tm_mday - 1 - kDaysTo1970;
    const std::int64_t seconds = ((days * 24 + tm.tm_hour) * 60 + tm.tm_min) * 60 + tm.tm_sec;
    if (seconds < 0) return ZRT_ERROR;
    // Far-future years would overflow the microsecond count.
    if (seconds > (std::numeric_limits<std::int64_t>::max() - kUsPerSecond) / kUsPerSecond) return ZRT_ERROR;
    *out = seconds * kUsPerSecond + fields->tm_usec;
    return ZRT_OK;
}

std::uint32_t ZRT_GetTickCount32() {
    return static_cast<std::uint32_t>(ZRT_GetTimeTickMs());
}

int ZRT_GetTimeOfDay(ZRT_TIMEVAL_T* out, void* /*unused*/) {
    if (!out) return ZRT_ERROR;
    const ZRT_TIME_T now = ZRT_TimeNow();
    out->tv_sec = static_cast<std::int32_t>(ZrtFloorDiv(now, kUsPerSecond));
    out->tv_usec = static_cast<std::int32_t>(ZrtFloorMod(now, kUsPerSecond) / kUsPerMs * kUsPerMs);
    return ZRT_OK;
}

std::int64_t ZRT_TimevalToMs(const ZRT_TIMEVAL_T* pair) {
    if (!pair || pair->tv_sec == kUnset || pair->tv_usec == kUnset) return -1;
    return static_cast<std::int64_t>(pair->tv_sec) * kMsPerSecond +
           (static_cast<std::int64_t>(pair->tv_usec) + 500) / kUsPerMs;
}

ZRT_TIMEVAL_T* ZRT_MsToTimeval(std::int64_t ms, ZRT_TIMEVAL_T* out) {
    if (!out || ms < 0) return nullptr;
    out->tv_sec = static_cast<std::int32_t>(ms / kMsPerSecond);
    out->tv_usec = static_cast<std::int32_t>(ms % kMsPerSecond * kUsPerMs);
    return out;
}

std::int64_t ZRT_TimevalToUs(const ZRT_TIMEVAL_T* pair) {
    if (!pair || pair->tv_sec == kUnset || pair->tv_usec == kUnset) return -1;
    return static_cast<std::int64_t>(pair->tv_sec) * kUsPerSecond + pair->tv_usec;
}

ZRT_TIMEVAL_T* ZRT_UsToTimeval(std::int64_t us, ZRT_TIMEVAL_T* out) {
    if (!out) return nullptr;
    out->tv_sec = static_cast<std::int32_t>(us / kUsPerSecond);
    out->tv_usec = static_cast<std::int32_t>(us % kUsPerSecond);
    return out;
}

std::int64_t ZRT_UsToMs(std::int64_t us) {
    return (us + 500) / kUsPerMs;
}

std::int64_t ZRT_UsToSec(std::int64_t us) {
    return (us + 500000) / kUsPerSecond;
}

int ZRT_CTime(char* buffer, ZRT_TIME_T time) {
    if (!buffer) return ZRT_ERROR;
    ZRT_TIME_FIELDS_T f{};
    ZRT_TimeToFieldsLocal(time, &f);
    // Formatted in a roomier buffer and cut, so that a year beyond 9999 cannot overrun the caller's.
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d", kWeekdays[f.tm.tm_wday % 7],
                  kMonths[f.tm.tm_mon % 12], f.tm.tm_mday, f.tm.tm_hour, f.tm.tm_min, f.tm.tm_sec,
                  f.tm.tm_year + 1900);
    std::memcpy(buffer, text, kCTimeRoom - 1);
    buffer[kCTimeRoom - 1] = '\0';
    return ZRT_OK;
}
