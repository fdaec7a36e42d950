// What each back end provides to the shared runtime code. Not part of the public interface.
#pragma once

#include <zrt/ZrtTime.h>

// The local broken-down time of a seconds count; 0 or -1.
int ZrtLocalTm(std::int64_t seconds, ZRT_TM_T* out);

// Writes finished text to the debugger output as it stands.
void ZrtWriteDebug(const char* text);

// The characters that end a folder in a file name.
const char* ZrtPathSeparators();
