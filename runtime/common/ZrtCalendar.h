// Proleptic Gregorian calendar arithmetic shared by the time functions of both back ends.
#pragma once

#include <zrt/ZrtTime.h>

#include <ctime>

// Fills every field of out from a count of microseconds (any sign) since 1970 GMT; daylight flag
// and offset are set to 0.
void ZrtBreakDownUs(ZRT_TIME_T time, ZRT_TIME_FIELDS_T* out);

// Floor division and remainder, so that times before 1970 break down like later ones.
constexpr std::int64_t ZrtFloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
constexpr std::int64_t ZrtFloorMod(std::int64_t a, std::int64_t b) {
    return a - ZrtFloorDiv(a, b) * b;
}

// Between the C library's broken-down time and the runtime's nine fields.
void ZrtTmFromC(const std::tm& from, ZRT_TM_T* to);
std::tm ZrtTmToC(const ZRT_TM_T& from);
