#include "ConvertTime.h"

#include "CivilSeconds.h"
#include "ConvertDirection.h"
#include "TimeFields.h"

#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

#include <array>
#include <cstring>
#include <tuple>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::uint32_t kTime8Size = 8;
constexpr std::uint32_t kMonths = 12;
constexpr std::uint32_t kLastHour = 24;
constexpr std::uint32_t kLastMinute = 59;
constexpr std::uint32_t kLastSecond = 59;
constexpr std::uint32_t kFebruary = 2;
constexpr std::array<std::uint32_t, kMonths> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeapYear(std::uint32_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

std::uint32_t DaysInMonth(std::uint32_t year, std::uint32_t month) {
    return month == kFebruary && IsLeapYear(year) ? kMonthDays[month - 1] + 1 : kMonthDays[month - 1];
}

auto Fields(const DateTime6& t) {
    return std::tie(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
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
    FieldMap map(IsToDevice(direction) ? FieldMap::Direction::ToWire : FieldMap::Direction::ToHost,
                 std::span<std::uint8_t>(net, sizeof(DateTime6)), host);
    MapDateTime6(map, *host);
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
        zrt::StoreU32Be(net, CivilSecondsSince1970(host->dwYear, host->dwMonth, host->dwDay, host->dwHour,
                                                   host->dwMinute, host->dwSecond));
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

int CheckDateTime(const DateTime6* t) {
    if (!t) return -1;
    if (t->dwMonth < 1 || t->dwMonth > kMonths || t->dwDay < 1) return -1;
    if (t->dwDay > DaysInMonth(t->dwYear, t->dwMonth)) return -1;
    if (t->dwHour > kLastHour || t->dwMinute > kLastMinute || t->dwSecond > kLastSecond) return -1;
    if (t->dwHour == kLastHour && (t->dwMinute != 0 || t->dwSecond != 0)) return -1;
    return 0;
}

int CheckDateTimeRange(const DateTime6* begin, const DateTime6* end) {
    if (CheckDateTime(begin) != 0 || CheckDateTime(end) != 0) return -1;
    return Fields(*begin) <= Fields(*end) ? 0 : -1;
}
