// Seconds since 1970 with their local calendar fields.
#pragma once

#include <zrt/ZrtTime.h>

class CZrtDateTime {
public:
    CZrtDateTime();  // now, from the C library's seconds clock
    explicit CZrtDateTime(std::int32_t seconds, std::int32_t unused = 0);
    CZrtDateTime(const CZrtDateTime& other);
    CZrtDateTime& operator=(const CZrtDateTime& other);
    virtual ~CZrtDateTime() { m_seconds = 0; }

    bool operator==(const CZrtDateTime& other) const { return m_seconds == other.m_seconds; }
    bool operator!=(const CZrtDateTime& other) const { return m_seconds != other.m_seconds; }
    bool operator>(const CZrtDateTime& other) const { return m_seconds > other.m_seconds; }
    bool operator<(const CZrtDateTime& other) const { return m_seconds < other.m_seconds; }
    CZrtDateTime& operator+=(const CZrtDateTime& other);
    // The difference is clamped at 0.
    CZrtDateTime& operator-=(const CZrtDateTime& other);

    std::int32_t GetSeconds() const { return m_seconds; }
    void Refresh();

    std::int32_t GetYear() const { return m_local.tm_year + 1900; }
    std::int32_t GetMonth() const { return m_local.tm_mon; }  // 0..11
    std::int32_t GetDay() const { return m_local.tm_mday; }
    std::int32_t GetHour() const { return m_local.tm_hour; }
    std::int32_t GetMinute() const { return m_local.tm_min; }
    std::int32_t GetSecond() const { return m_local.tm_sec; }
    std::int32_t GetWeekday() const { return m_local.tm_wday; }
    std::int32_t GetDayOfYear() const { return m_local.tm_yday; }

private:
    // A negative count leaves the fields as they are.
    void SetSeconds(std::int32_t seconds);

    std::int32_t m_seconds = 0;
    ZRT_TM_T m_local{};
};
