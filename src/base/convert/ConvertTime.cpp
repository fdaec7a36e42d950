#include "ConvertTime.h"

#include "ConvertDirection.h"

#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::uint32_t kTime8Size = 8;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, DateTime6& out) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    out.dwYear = static_cast<std::uint32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    out.dwMonth = static_cast<std::uint32_t>(month);
    out.dwDay = static_cast<std::uint32_t>(day);
}

void SwapU16(std::uint8_t* net, std::uint8_t* host, int direction) {
    std::uint16_t value;
    if (IsToDevice(direction)) {
        std::memcpy(&value, host, sizeof value);
        zrt::StoreU16Be(net, value);
    } else {
        value = zrt::LoadU16Be(net);
        std::memcpy(host, &value, sizeof value);
    }
}

void CopyBytes(std::uint8_t* net, std::uint8_t* host, std::size_t size, int direction) {
    if (IsToDevice(direction))
        std::memcpy(net, host, size);
    else
        std::memcpy(host, net, size);
}

}  // namespace

int ConvertTime6(std::uint8_t* net, DateTime6* host, int direction) {
    if (!net || !host) return -1;
    std::uint32_t* word[] = {&host->dwYear, &host->dwMonth,  &host->dwDay,
                             &host->dwHour, &host->dwMinute, &host->dwSecond};
    for (std::size_t i = 0; i < 6; ++i) {
        if (IsToDevice(direction))
            zrt::StoreU32Be(net + 4 * i, *word[i]);
        else
            *word[i] = zrt::LoadU32Be(net + 4 * i);
    }
    return 0;
}

int ConvertTime8(std::uint8_t* net, std::uint8_t* host, int direction) {
    if (!net || !host) return -1;
    SwapU16(net, host, direction);
    CopyBytes(net + 2, host + 2, kTime8Size - 2, direction);
    return 0;
}

int ConvertU16Pair(std::uint8_t* net, std::uint16_t* host, int direction) {
    if (!net || !host) return -1;
    auto* bytes = reinterpret_cast<std::uint8_t*>(host);
    SwapU16(net, bytes, direction);
    SwapU16(net + 2, bytes + 2, direction);
    return 0;
}

int ConvertTimeT(std::uint8_t* net, DateTime6* host, int direction) {
    if (!net || !host) return -1;
    if (IsToDevice(direction)) {
        const std::int64_t days = DaysFromCivil(host->dwYear, host->dwMonth, host->dwDay);
        const std::int64_t seconds = days * kSecondsPerDay + std::int64_t{host->dwHour} * 3600 +
                                     std::int64_t{host->dwMinute} * 60 + host->dwSecond;
        zrt::StoreU32Be(net, static_cast<std::uint32_t>(static_cast<std::int32_t>(seconds)));
        return 0;
    }
    const std::int64_t seconds = static_cast<std::int32_t>(zrt::LoadU32Be(net));
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    CivilFromDays(days, *host);
    host->dwHour = static_cast<std::uint32_t>(rest / 3600);
    host->dwMinute = static_cast<std::uint32_t>(rest / 60 % 60);
    host->dwSecond = static_cast<std::uint32_t>(rest % 60);
    return 0;
}

int ConvertDateByMode(std::uint8_t* net, std::uint8_t* host, std::uint8_t mode, int direction) {
    if (!net || !host) return -1;
    switch (static_cast<DateMode>(mode)) {
    case DateMode::Four:
        CopyBytes(net, host, 4, direction);
        break;
    case DateMode::Six:
        CopyBytes(net, host, 6, direction);
        break;
    case DateMode::Eight:
        SwapU16(net, host, direction);
        CopyBytes(net + 2, host + 2, 2, direction);
        SwapU16(net + 4, host + 4, direction);
        CopyBytes(net + 6, host + 6, 2, direction);
        break;
    default:
        SDK_LOG_ERR("Unknown date mode");
        break;
    }
    return 0;
}

int CheckDateTime(const DateTime6& t) {
    static constexpr std::uint32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.dwMonth < 1 || t.dwMonth > 12 || t.dwDay < 1) return -1;
    const bool leap = (t.dwYear % 4 == 0 && t.dwYear % 100 != 0) || t.dwYear % 400 == 0;
    const std::uint32_t days = kDays[t.dwMonth - 1] + (t.dwMonth == 2 && leap ? 1 : 0);
    if (t.dwDay > days || t.dwMinute > 59 || t.dwSecond > 59 || t.dwHour > 24) return -1;
    if (t.dwHour == 24 && (t.dwMinute != 0 || t.dwSecond != 0)) return -1;
    return 0;
}

int CheckDateTimeRange(const DateTime6& begin, const DateTime6& end) {
    if (CheckDateTime(begin) != 0 || CheckDateTime(end) != 0) return -1;
    const std::uint32_t a[6] = {begin.dwYear, begin.dwMonth,  begin.dwDay,
                                begin.dwHour, begin.dwMinute, begin.dwSecond};
    const std::uint32_t b[6] = {end.dwYear, end.dwMonth, end.dwDay, end.dwHour, end.dwMinute, end.dwSecond};
    for (int i = 0; i < 6; ++i) {
        if (a[i] < b[i]) return 0;
        if (a[i] > b[i]) return -1;
    }
    return 0;
}
