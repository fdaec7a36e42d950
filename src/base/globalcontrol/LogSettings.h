// The log settings the application makes: where the log goes and from which level. Each returns
// true, or false with the last error set.
#pragma once

#include <cstdint>

// The debugger output on or off.
bool SetLogPrint(bool on);
// The file log from level 1 (errors) to 3 (everything) into directory (at most 256 characters;
// null for the default), its old files deleted when autoDelete; level 0 turns it off. The
// debugger output follows the file log on or off. 17 for a level above 3 or a longer directory.
bool SetLogToFile(std::uint32_t level, const char* directory, bool autoDelete);
// The level threshold (0..2, a higher one leaves it as it is) and one output, 1 the console or
// 2 the debugger, on or off; another target changes only the level.
bool SetLogPrintAction(std::uint32_t level, std::uint32_t target, bool on);
