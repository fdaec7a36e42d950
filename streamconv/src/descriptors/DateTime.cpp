/*
 * Keeps a calendar date-time in step with millisecond time stamps and copies it into the frame
 * info. Each Stamp turns the step since the previous stamp into a forward duration, carries it
 * through the calendar fields and writes out the result. The running date and the last stamp
 * persist between calls, so frames must be stamped in order.
 */
#include "descriptors/DateTime.h"

#include "os/RemuxerLocalTime.h"

namespace streamconv {

bool IsLeapYear(std::uint32_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::uint32_t DaysInMonth(std::uint32_t year, std::uint32_t month) {
    static constexpr std::uint32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsPastMonthEnd(const RemuxerDateTime& dt) {
    std::uint32_t days = DaysInMonth(dt.nYear, dt.nMonth);
    return days != 0 && dt.nDay > days;
}

// Adding 200 ms to 31 December 23:59:59.900 first gives day 32 at 00:00:00.100, which the month
// check turns into 1 January of the next year.
void AddMilliseconds(RemuxerDateTime& dt, std::uint64_t d) {
    std::uint64_t ms = dt.nMillisecond + d;
    dt.nMillisecond = std::uint32_t(ms % 1000);
    std::uint64_t s = dt.nSecond + ms / 1000;
    dt.nSecond = std::uint32_t(s % 60);
    std::uint64_t m = dt.nMinute + s / 60;
    dt.nMinute = std::uint32_t(m % 60);
    std::uint64_t h = dt.nHour + m / 60;
    dt.nHour = std::uint32_t(h % 24);
    dt.nDay = std::uint32_t(dt.nDay + h / 24);
    if (!IsPastMonthEnd(dt)) return;
    dt.nDay = 1;
    if (++dt.nMonth > 12) {
        dt.nMonth = 1;
        ++dt.nYear;
    }
}

void AdvanceDateTime90k(RemuxerDateTime& dt, std::uint32_t newMs, std::uint32_t oldMs) {
    std::uint64_t d;
    if (newMs >= oldMs) {
        d = newMs - oldMs;
    } else {
        if (oldMs - newMs <= kTimeStampWrapMs / 2) return;
        // A step from 47721800 to 100 gives 100 - 47721800 + 47721859 = 159 ms.
        d = std::uint32_t(newMs - oldMs + kTimeStampWrapMs);  // modulo 2^32, as the time stamps wrap
    }
    AddMilliseconds(dt, d);
}

void CopyDateTime(const RemuxerDateTime& dt, RemuxerFrameInfo& info) {
    info.year = dt.nYear;
    info.month = dt.nMonth;
    info.day = dt.nDay;
    info.hour = dt.nHour;
    info.minute = dt.nMinute;
    info.second = dt.nSecond;
    info.millisecond = dt.nMillisecond;
}

void FrameDateStamper::Stamp(RemuxerFrameInfo& info, std::uint32_t timeStampMs) {
    if (!m_started) {
        m_running = m_baseSet ? m_base : LocalDateTimeNow();
        m_started = true;
    } else {
        AdvanceDateTime90k(m_running, timeStampMs, m_lastTimeStamp);
        // Lets BaseTime() report the date of the last stamped frame.
        if (m_baseSet) m_base = m_running;
    }
    CopyDateTime(m_running, info);
    // Stored even after a small step back, so the next step is measured from the lower stamp.
    m_lastTimeStamp = timeStampMs;
}

}  // namespace streamconv
