#include "CivilSeconds.h"

namespace {

// The days count of 1970-01-01.
constexpr std::uint32_t kDaysOf1970 = 719499;

}  // namespace

std::uint32_t CivilSecondsSince1970(std::uint32_t year, std::uint32_t month, std::uint32_t day,
                                    std::uint32_t hour, std::uint32_t minute, std::uint32_t second) {
    // Months count from March, so that the leap day ends a year.
    std::int32_t m = static_cast<std::int32_t>(month) - 2;
    std::uint32_t y = year;
    if (m <= 0) {
        m += 12;
        y -= 1;
    }
    const std::uint32_t days =
        y / 4 - y / 100 + y / 400 + 367u * static_cast<std::uint32_t>(m) / 12 + day + 365u * y - kDaysOf1970;
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
}
