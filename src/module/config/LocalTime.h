// The configuration area's local tools: calendar times and daylight-saving rules as seconds
// since 1970 (no time zone), and the declared language and version of a package file.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>
#include <span>

namespace config {

std::uint32_t ConvertTimeToSec(std::uint32_t year, std::uint32_t month, std::uint32_t day, std::uint32_t hour,
                               std::uint32_t minute, std::uint32_t second);
// The week-th (1-4, 5 for the last) weekday (0 Sunday) of the month at hour:minute; 0 for a month
// outside 1-12 or a week outside 1-5.
std::uint32_t ConvertDstTimeToSec(std::uint32_t year, std::uint32_t month, std::uint32_t week,
                                  std::uint32_t weekday, std::uint32_t hour, std::uint32_t minute);
// The language and version of a package header as it lies in the file (scrambled); false with
// 17 (a null pointer, fewer than 64 bytes) or 6 (total length not 64 + 44 x count).
bool ReadPackHeader(std::span<const std::uint8_t> scrambled, DWORD* version, std::uint8_t* language);
// The package header's language and version; false with 17 (null argument, fewer than 64 bytes
// read) or 6 (total length not 64 + 44 x count).
bool AnalysisPack(const char* fileName, DWORD* version, std::uint8_t* language);

}  // namespace config
