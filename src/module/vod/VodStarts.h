// The start exports' common road: checks, the start block, the engine's start and, for a
// download, its save file.
#pragma once

#include "VodStartParam.h"

#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <cstdint>

// The start command of a by-name start on this user's device.
std::uint32_t VodByNameCommand(std::int32_t userId);
// A valid time range of two caller records (null refused).
bool VodRangeValid(const DUZ_AZU_TIME* begin, const DUZ_AZU_TIME* end);
DateTime6 VodTime(const DUZ_AZU_TIME& t);
// Starts the block; with saveName also opens the save file. The handle, or -1 with the last
// error.
std::int32_t StartVodSession(const VODStartParam& block, const char* saveName);
// Copies at most size - 1 characters and terminates.
void VodCopyName(char* to, std::size_t size, const char* from);
