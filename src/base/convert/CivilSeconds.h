// Seconds since 1970-01-01 00:00:00 of a calendar date and time read as universal time, in 32-bit
// unsigned arithmetic: the one days count of the library, for local times and for the device's
// seconds since 1970 alike.
#pragma once

#include <cstdint>

std::uint32_t CivilSecondsSince1970(std::uint32_t year, std::uint32_t month, std::uint32_t day,
                                    std::uint32_t hour, std::uint32_t minute, std::uint32_t second);
