// Absolute time, calendar fields, interval pairs and the monotonic clocks.
#pragma once

#include <zrt/ZrtTypes.h>

// Signed count of microseconds since 1970-01-01 00:00:00 GMT.
using ZRT_TIME_T = std::int64_t;

// Microseconds between 1601-01-01 (the file-time epoch) and 1970-01-01.
constexpr ZRT_TIME_T ZRT_FILETIME_EPOCH_OFFSET_US = 11644473600000000LL;

// The platform's file time: 100-nanosecond units since 1601-01-01, low word first.
struct ZRT_FILETIME_T {
    std::uint32_t dwLowDateTime;
    std::uint32_t dwHighDateTime;
};

// The nine fields of the C library's broken-down time.
struct ZRT_TM_T {
    std::int32_t tm_sec;
    std::int32_t tm_min;
    std::int32_t tm_hour;
    std::int32_t tm_mday;  // 1..31
    std::int32_t tm_mon;   // 0..11
    std::int32_t tm_year;  // years since 1900
    std::int32_t tm_wday;  // 0..6, Sunday 0
    std::int32_t tm_yday;  // 0..365
    std::int32_t tm_isdst;
};

// Calendar fields of a time: microseconds, the C broken-down time, and the offset from GMT in
// seconds (positive east of Greenwich).
struct ZRT_TIME_FIELDS_T {
    std::int32_t tm_usec;  // 0..999999
    ZRT_TM_T tm;
    std::int32_t tm_gmtoff;
};

// (seconds, microseconds), the same form as the socket library's time-out record. -1 in either
// field marks an unset pair.
struct ZRT_TIMEVAL_T {
    std::int32_t tv_sec;
    std::int32_t tv_usec;
};

ZRT_TIME_T ZRT_TimeNow();

// 0, or -1 for a null pointer.
int ZRT_TimeFromFileTime(const ZRT_FILETIME_T* fileTime, ZRT_TIME_T* out);
int ZRT_TimeToFileTime(ZRT_TIME_T time, ZRT_FILETIME_T* out);
ZRT_TIME_T ZRT_TimeFromSeconds(std::int64_t seconds);
std::int64_t ZRT_TimeToSeconds(ZRT_TIME_T time);  // truncated toward zero

// Calendar fields in GMT, at a fixed offset, or in local time with the zone's daylight flag and
// offset. 0, or -1 for a null record.
int ZRT_TimeToFieldsGMT(ZRT_TIME_T time, ZRT_TIME_FIELDS_T* out);
int ZRT_TimeToFieldsTZ(ZRT_TIME_T time, std::int32_t offsetSeconds, ZRT_TIME_FIELDS_T* out);
int ZRT_TimeToFieldsLocal(ZRT_TIME_T time, ZRT_TIME_FIELDS_T* out);
// Reads the fields as GMT (weekday, day of year, daylight flag and offset are ignored). -1 for a
// null pointer, a month outside 0..11 or a time before 1970; the out value is then untouched.
int ZRT_TimeFromFields(const ZRT_TIME_FIELDS_T* fields, ZRT_TIME_T* out);

// Monotonic clock readings. No lock, no allocation.
std::uint64_t ZRT_GetTimeTickMs();
std::uint64_t ZRT_GetTimeTickUs();
// Milliseconds of the same clock cut to 32 bits; callers compare readings by unsigned difference
// so that the wrap after 49.7 days does no harm.
std::uint32_t ZRT_GetTickCount32();

// Seconds and microseconds of the current time, to the millisecond. The second argument is
// ignored. -1 for a null pair.
int ZRT_GetTimeOfDay(ZRT_TIMEVAL_T* out, void* unused);

std::int64_t ZRT_TimevalToMs(const ZRT_TIMEVAL_T* pair);              // -1 for null or unset
ZRT_TIMEVAL_T* ZRT_MsToTimeval(std::int64_t ms, ZRT_TIMEVAL_T* out);  // null for ms < 0
std::int64_t ZRT_TimevalToUs(const ZRT_TIMEVAL_T* pair);              // -1 for null or unset
ZRT_TIMEVAL_T* ZRT_UsToTimeval(std::int64_t us, ZRT_TIMEVAL_T* out);
std::int64_t ZRT_UsToMs(std::int64_t us);   // rounded to nearest
std::int64_t ZRT_UsToSec(std::int64_t us);  // rounded to nearest

// The C library's local breakdown of a count of seconds since 1970, from the thread's own
// result (no shared buffer). 0, or -1 for a null record or a value the library cannot convert;
// out is then untouched.
int ZRT_LocalTimeFields(std::int64_t seconds, ZRT_TM_T* out);
// The C library's local-time conversion of the fields (weekday and day of year ignored; the
// daylight flag as given): seconds since 1970, or -1 when they cannot be converted. A null
// record converts all-zero fields.
std::int64_t ZRT_LocalTimeSeconds(const ZRT_TM_T* fields);

// Local time as the 24-character text "Thu Jan 01 00:00:00 1970"; the buffer needs 25 bytes.
// 0, or -1 for a null buffer.
int ZRT_CTime(char* buffer, ZRT_TIME_T time);
// strftime over the fields, with %C, %e, %D, %r, %R and %T expanded first so that they work with
// every C library. The count written goes to *count; a text that would reach size characters
// gives an empty text and count 0. 0, or -1 for a null argument or size 0.
int ZRT_StrFTime(char* out, std::size_t* count, std::size_t size, const char* format,
                 const ZRT_TIME_FIELDS_T* fields);

// A reading of the microsecond tick.
class CZrtTimeValue {
public:
    CZrtTimeValue() : m_value(static_cast<std::int64_t>(ZRT_GetTimeTickUs())) {}
    explicit CZrtTimeValue(std::int64_t value) : m_value(value) {}
    CZrtTimeValue(const CZrtTimeValue& other) = default;
    CZrtTimeValue& operator=(const CZrtTimeValue& other) = default;
    virtual ~CZrtTimeValue() { m_value = 0; }

    bool operator==(const CZrtTimeValue& other) const { return m_value == other.m_value; }
    bool operator>(const CZrtTimeValue& other) const { return m_value > other.m_value; }
    bool operator<(const CZrtTimeValue& other) const { return m_value < other.m_value; }
    CZrtTimeValue& operator+=(const CZrtTimeValue& other) {
        m_value += other.m_value;
        return *this;
    }
    CZrtTimeValue& operator-=(const CZrtTimeValue& other) {
        m_value -= other.m_value;
        return *this;
    }

    std::int64_t GetValue() const { return m_value; }
    // Takes a new reading and returns its low 32 bits.
    std::uint32_t Refresh() {
        m_value = static_cast<std::int64_t>(ZRT_GetTimeTickUs());
        return static_cast<std::uint32_t>(m_value);
    }

private:
    std::int64_t m_value;
};
