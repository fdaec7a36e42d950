#include "common/ZrtDebugOut.h"

#include <windows.h>

void ZrtDebugText(const char* text) {
    if (text) OutputDebugStringA(text);
}

int ZrtDebugSystemError() {
    return static_cast<int>(GetLastError());
}
