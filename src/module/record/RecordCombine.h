// Joining two saved recordings: the synchronous combine of numbered pieces with the short block,
// and the background combine that also merges the key-frame indexes of the indexed forms.
#pragma once

#include <zentnetsdk/ZentNetSDKRecordFile.h>

#include <cstdint>

inline constexpr std::uint32_t kCombineLimitMB = 4000;

BOOL CombineVideoFile(const char* destination, const char* first, const char* second, std::uint32_t limitMB,
                      BOOL noSequenceCheck, DUZ_AZU_COMBINE_PROGRESS progress, void* user);
BOOL CombineVideoFileEx(const char* destination, const char* first, const char* second, std::uint32_t limitMB,
                        DUZ_AZU_COMBINE_PROGRESS progress, void* user);
