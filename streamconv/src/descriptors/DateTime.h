// Calendar arithmetic of frame date-times and the per-demultiplexer date-time stamp.
#pragma once

#include "session/RemuxerFrameInfo.h"

#include <streamconv/Remuxer.h>

#include <cstdint>

namespace streamconv {

// Millisecond time stamps are 90 kHz values divided by 90: they wrap at 2^32 / 90.
constexpr std::uint32_t kTimeStampWrapMs = 47721859;

bool IsLeapYear(std::uint32_t year);
// Days in the month, 0 for a month outside 1..12.
std::uint32_t DaysInMonth(std::uint32_t year, std::uint32_t month);
// True when the day lies beyond the end of its month; a month outside 1..12 never ends.
bool IsPastMonthEnd(const RemuxerDateTime& dt);
// Adds d milliseconds, carrying into seconds, minutes, hours and days, and at most one month.
void AddMilliseconds(RemuxerDateTime& dt, std::uint64_t d);
// Moves dt on by the step from the old to the new time stamp (ms). A step back of more than
// half the wrap period counts as a wrap; a smaller one leaves dt as it is.
void AdvanceDateTime90k(RemuxerDateTime& dt, std::uint32_t newMs, std::uint32_t oldMs);

void CopyDateTime(const RemuxerDateTime& dt, RemuxerFrameInfo& info);

// The date-time of the stamped frames: from the base time when one was set, else from the
// local clock at the first stamped frame, advanced by the frames' time stamps.
class FrameDateStamper {
public:
    void SetBaseTime(const RemuxerDateTime& dt) {
        m_base = dt;
        m_baseSet = true;
    }
    bool BaseTimeSet() const { return m_baseSet; }
    const RemuxerDateTime& BaseTime() const { return m_base; }
    // Writes the date-time words of info for a frame with time stamp ms.
    void Stamp(RemuxerFrameInfo& info, std::uint32_t timeStampMs);

private:
    RemuxerDateTime m_running{};
    RemuxerDateTime m_base{};
    bool m_baseSet = false;
    bool m_started = false;
    std::uint32_t m_lastTimeStamp = 0;
};

}  // namespace streamconv
