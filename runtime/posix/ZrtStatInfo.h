// Filling file information from the system's file status.
#pragma once

#include <zrt/ZrtFile.h>

#include <sys/stat.h>

// Mode bits (hidden for a dotted name when one is given), size and the three times.
void ZrtFillInfo(const struct statx& st, const char* name, ZRT_FILE_INFO_T* info);
