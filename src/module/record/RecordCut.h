// Cutting a saved recording between two key frames, and reading its time span from the vehicle-
// metadata packets near its start and its end.
#pragma once

#include <zentnetsdk/ZentNetSDKRecordFile.h>

#include <cstdint>

// TRUE, FALSE with the last error set, or -1 when no player can be created.
BOOL CutRecordFileByTime(const char* source, const char* destination, std::uint32_t startMs,
                         std::uint32_t endMs);
BOOL GetTimeSegmentOfLocalFile(const char* fileName, DUZ_AZU_RECORD_TIME_SEGMENT* segment);
