#include <zrt/ZrtTime.h>

#include "common/ZrtCalendar.h"
#include "common/ZrtPlatform.h"

#include <time.h>

namespace {

constexpr std::int64_t kUsPerSecond = 1000000;
constexpr std::int64_t kNsPerUs = 1000;

}  // namespace

ZRT_TIME_T ZRT_TimeNow() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<ZRT_TIME_T>(ts.tv_sec) * kUsPerSecond + ts.tv_nsec / kNsPerUs;
}

std::uint64_t ZRT_GetTimeTickUs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * kUsPerSecond +
           static_cast<std::uint64_t>(ts.tv_nsec) / kNsPerUs;
}

std::uint64_t ZRT_GetTimeTickMs() {
    return (ZRT_GetTimeTickUs() + 500) / 1000;
}

int ZrtLocalTm(std::int64_t seconds, ZRT_TM_T* out) {
    const time_t t = static_cast<time_t>(seconds);
    struct tm local;
    if (!localtime_r(&t, &local)) return ZRT_ERROR;
    ZrtTmFromC(local, out);
    return ZRT_OK;
}

// The zone's rules for the moment itself give the offset and the daylight flag.
int ZRT_TimeToFieldsLocal(ZRT_TIME_T time, ZRT_TIME_FIELDS_T* out) {
    if (!out) return ZRT_ERROR;
    const time_t t = static_cast<time_t>(ZrtFloorDiv(time, kUsPerSecond));
    struct tm local;
    if (!localtime_r(&t, &local)) {
        ZrtBreakDownUs(time, out);
        return ZRT_OK;
    }
    const std::int32_t offset = static_cast<std::int32_t>(local.tm_gmtoff);
    ZrtBreakDownUs(time + static_cast<std::int64_t>(offset) * kUsPerSecond, out);
    out->tm.tm_isdst = local.tm_isdst > 0 ? 1 : 0;
    out->tm_gmtoff = offset;
    return ZRT_OK;
}
