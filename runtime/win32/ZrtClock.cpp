#include <zrt/ZrtTime.h>

#include "common/ZrtCalendar.h"
#include "common/ZrtPlatform.h"

#include <windows.h>

#include <time.h>

namespace {

constexpr std::int64_t kUsPerSecond = 1000000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr LONGLONG kMillisecondFrequency = 1000;

ZRT_FILETIME_T FromNative(const FILETIME& ft) {
    return {ft.dwLowDateTime, ft.dwHighDateTime};
}

// Microseconds of the performance counter, or false when it cannot be used.
bool CounterUs(std::uint64_t* us) {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0 ||
        frequency.QuadPart == kMillisecondFrequency)
        return false;
    if (!QueryPerformanceCounter(&counter)) return false;
    const std::uint64_t f = static_cast<std::uint64_t>(frequency.QuadPart);
    const std::uint64_t c = static_cast<std::uint64_t>(counter.QuadPart);
    *us = c / f * kUsPerSecond + c % f * kUsPerSecond / f;
    return true;
}

std::uint64_t TimeOfDayUs() {
    ZRT_TIMEVAL_T tv{};
    ZRT_GetTimeOfDay(&tv, nullptr);
    return static_cast<std::uint64_t>(tv.tv_sec) * kUsPerSecond + static_cast<std::uint64_t>(tv.tv_usec);
}

}  // namespace

ZRT_TIME_T ZRT_TimeNow() {
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    const ZRT_FILETIME_T file = FromNative(ft);
    ZRT_TIME_T t = 0;
    ZRT_TimeFromFileTime(&file, &t);
    return t;
}

std::uint64_t ZRT_GetTimeTickUs() {
    std::uint64_t us;
    return CounterUs(&us) ? us : TimeOfDayUs();
}

std::uint64_t ZRT_GetTimeTickMs() {
    std::uint64_t us;
    if (!CounterUs(&us)) us = TimeOfDayUs();
    return (us + 500) / 1000;
}

int ZrtLocalTm(std::int64_t seconds, ZRT_TM_T* out) {
    const __time64_t t = seconds;
    struct tm local;
    if (_localtime64_s(&local, &t) != 0) return ZRT_ERROR;
    ZrtTmFromC(local, out);
    return ZRT_OK;
}

// The zone's current rules, as the system's local file time applies them.
int ZRT_TimeToFieldsLocal(ZRT_TIME_T time, ZRT_TIME_FIELDS_T* out) {
    if (!out) return ZRT_ERROR;
    ZRT_FILETIME_T file{};
    ZRT_TimeToFileTime(time, &file);
    FILETIME utc{file.dwLowDateTime, file.dwHighDateTime};
    FILETIME local;
    ZRT_TIME_T localTime = time;
    if (FileTimeToLocalFileTime(&utc, &local)) {
        const ZRT_FILETIME_T l = FromNative(local);
        ZRT_TimeFromFileTime(&l, &localTime);
    }
    ZrtBreakDownUs(localTime, out);
    out->tm_usec = static_cast<std::int32_t>(ZrtFloorMod(time, kUsPerSecond));

    TIME_ZONE_INFORMATION zone;
    switch (GetTimeZoneInformation(&zone)) {
    case TIME_ZONE_ID_UNKNOWN:
        out->tm_gmtoff = static_cast<std::int32_t>(-zone.Bias * kSecondsPerMinute);
        break;
    case TIME_ZONE_ID_STANDARD:
        out->tm_gmtoff = static_cast<std::int32_t>(-(zone.Bias + zone.StandardBias) * kSecondsPerMinute);
        break;
    case TIME_ZONE_ID_DAYLIGHT:
        out->tm.tm_isdst = 1;
        out->tm_gmtoff = static_cast<std::int32_t>(-(zone.Bias + zone.DaylightBias) * kSecondsPerMinute);
        break;
    default:
        break;
    }
    return ZRT_OK;
}
