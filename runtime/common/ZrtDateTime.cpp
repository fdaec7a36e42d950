#include <zrt/ZrtDateTime.h>

#include "common/ZrtCalendar.h"
#include "common/ZrtPlatform.h"

#include <ctime>
#include <limits>

CZrtDateTime::CZrtDateTime() {
    Refresh();
}

CZrtDateTime::CZrtDateTime(std::int32_t seconds, std::int32_t /*unused*/) {
    SetSeconds(seconds);
}

CZrtDateTime::CZrtDateTime(const CZrtDateTime& other) {
    SetSeconds(other.m_seconds);
}

CZrtDateTime& CZrtDateTime::operator=(const CZrtDateTime& other) {
    SetSeconds(other.m_seconds);
    return *this;
}

CZrtDateTime& CZrtDateTime::operator+=(const CZrtDateTime& other) {
    const std::int64_t sum = static_cast<std::int64_t>(m_seconds) + other.m_seconds;
    SetSeconds(sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                              : static_cast<std::int32_t>(sum));
    return *this;
}

CZrtDateTime& CZrtDateTime::operator-=(const CZrtDateTime& other) {
    const std::int64_t difference = static_cast<std::int64_t>(m_seconds) - other.m_seconds;
    SetSeconds(difference < 0 ? 0 : static_cast<std::int32_t>(difference));
    return *this;
}

void CZrtDateTime::Refresh() {
    SetSeconds(static_cast<std::int32_t>(std::time(nullptr)));
}

void CZrtDateTime::SetSeconds(std::int32_t seconds) {
    m_seconds = seconds;
    if (seconds < 0) return;
    ZRT_TM_T local{};
    if (ZrtLocalTm(seconds, &local) == ZRT_OK) m_local = local;
}

int ZRT_LocalTimeFields(std::int64_t seconds, ZRT_TM_T* out) {
    if (!out) return ZRT_ERROR;
    ZRT_TM_T local{};
    if (ZrtLocalTm(seconds, &local) != ZRT_OK) return ZRT_ERROR;
    *out = local;
    return ZRT_OK;
}

std::int64_t ZRT_LocalTimeSeconds(const ZRT_TM_T* fields) {
    std::tm c = fields ? ZrtTmToC(*fields) : std::tm{};
    const std::time_t t = std::mktime(&c);
    return t == static_cast<std::time_t>(-1) ? -1 : static_cast<std::int64_t>(t);
}
