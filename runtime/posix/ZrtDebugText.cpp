#include <zrt/ZrtDebug.h>

#include <cstdio>

void ZRT_OutputDebugText(const char* text) {
    if (text) std::fputs(text, stderr);
}
