#include <zrt/ZrtDebug.h>

#include <windows.h>

void ZRT_OutputDebugText(const char* text) {
    if (text) OutputDebugStringA(text);
}
