// What each back end provides to the shared runtime code. Not part of the public interface.
#pragma once

#include <zrt/ZrtSystem.h>
#include <zrt/ZrtTime.h>

// The local broken-down time of a seconds count; 0 or -1.
int ZrtLocalTm(std::int64_t seconds, ZRT_TM_T* out);

// Writes finished text to the debugger output as it stands.
void ZrtWriteDebug(const char* text);

// The characters that end a folder in a file name.
const char* ZrtPathSeparators();

// The times of the n processors into records, which have room for n; 0 or -1.
int ZrtReadProcessorTimes(ZRT_CPU_TIMES_T* records, std::uint32_t n);
