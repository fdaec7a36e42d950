#include "LocalTime.h"

#include <CivilSeconds.h>
#include <GlobalCtrl.h>
#include <PackHeader.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtFile.h>

#include <array>
#include <span>

namespace config {

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr std::uint32_t kDaysPerWeek = 7;
// 1970-01-01 was a Thursday.
constexpr std::uint32_t kWeekdayOf1970 = 4;
constexpr std::uint32_t kLastWeek = 5;
constexpr std::uint32_t kFebruary = 2;
constexpr std::uint32_t kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::size_t kPackHeaderSize = 64;
constexpr std::size_t kPackEntrySize = 44;
constexpr std::size_t kPackTotalAt = 8;
constexpr std::size_t kPackCountAt = 12;
constexpr std::size_t kPackLanguageAt = 49;
constexpr std::size_t kPackVersionAt = 50;

bool IsLeapYear(std::uint32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::uint32_t LastDayOf(std::uint32_t year, std::uint32_t month) {
    return month == kFebruary && IsLeapYear(year) ? 29 : kDaysInMonth[month - 1];
}

// The weekday (0 Sunday) of a count of seconds read as universal time.
std::uint32_t WeekdayOf(std::uint32_t seconds) {
    return (seconds / kSecondsPerDay + kWeekdayOf1970) % kDaysPerWeek;
}

std::uint32_t DayOffset(std::uint32_t days, std::uint32_t hour, std::uint32_t minute) {
    return ((days * 24 + hour) * 60 + minute) * 60;
}

// Reads up to size bytes; what was read.
std::size_t ReadHead(const char* fileName, std::uint8_t* out, std::size_t size) {
    const ZRT_FILE_T file = ZRT_OpenReadFile(fileName);
    if (file == ZRT_INVALID_FILE) return 0;
    std::size_t got = 0;
    while (got < size) {
        std::uint32_t done = 0;
        if (ZRT_ReadFile(file, out + got, static_cast<std::uint32_t>(size - got), &done) != 0 || done == 0)
            break;
        got += done;
    }
    ZRT_CloseFile(file);
    return got;
}

}  // namespace

std::uint32_t ConvertTimeToSec(std::uint32_t year, std::uint32_t month, std::uint32_t day, std::uint32_t hour,
                               std::uint32_t minute, std::uint32_t second) {
    return CivilSecondsSince1970(year, month, day, hour, minute, second);
}

std::uint32_t ConvertDstTimeToSec(std::uint32_t year, std::uint32_t month, std::uint32_t week,
                                  std::uint32_t weekday, std::uint32_t hour, std::uint32_t minute) {
    if (month < 1 || month > 12 || week < 1 || week > kLastWeek) return 0;
    if (week == kLastWeek) {
        // Back from the month's last day to the weekday wanted; the unsigned sum wraps as the
        // signed day difference would.
        const std::uint32_t base = CivilSecondsSince1970(year, month, LastDayOf(year, month), 0, 0, 0);
        const std::uint32_t last = WeekdayOf(base);
        std::uint32_t d = weekday - last;
        if (weekday > last) d -= kDaysPerWeek;
        return base + DayOffset(d, hour, minute);
    }
    const std::uint32_t base = CivilSecondsSince1970(year, month, 1, 0, 0, 0);
    const std::uint32_t first = WeekdayOf(base);
    const std::uint32_t n = weekday >= first ? week - 1 : week;
    return base + DayOffset(n * kDaysPerWeek + weekday - first, hour, minute);
}

bool ReadPackHeader(std::span<const std::uint8_t> scrambled, DWORD* version, std::uint8_t* language) {
    if (!version || !language || scrambled.size() < kPackHeaderSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::array<std::uint8_t, kPackHeaderSize> header{};
    PackHeaderDescramble(scrambled.data(), header.data(), static_cast<std::int32_t>(header.size()));
    const std::uint64_t total = zrt::LoadU32Le(header.data() + kPackTotalAt);
    const std::uint64_t count = zrt::LoadU32Le(header.data() + kPackCountAt);
    if (total != count * kPackEntrySize + kPackHeaderSize) return Fail(DUZ_AZU_ERR_VERSION);
    *language = header[kPackLanguageAt];
    *version = std::uint32_t{header[kPackVersionAt]} << 24 | std::uint32_t{header[kPackVersionAt + 1]} << 16 |
               std::uint32_t{header[kPackVersionAt + 2]} << 8;
    return true;
}

bool AnalysisPack(const char* fileName, DWORD* version, std::uint8_t* language) {
    if (!fileName || !version || !language) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::array<std::uint8_t, kPackHeaderSize> header{};
    const std::size_t got = ReadHead(fileName, header.data(), header.size());
    return ReadPackHeader(std::span<const std::uint8_t>(header.data(), got), version, language);
}

}  // namespace config
