#include "common/ZrtDebugOut.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Linux has no debugger output; the lines go to standard error when ZENT_DEBUG_OUTPUT is set.
void ZrtDebugText(const char* text) {
    static const bool enabled = std::getenv("ZENT_DEBUG_OUTPUT") != nullptr;
    if (enabled && text) std::fputs(text, stderr);
}

int ZrtDebugSystemError() {
    return errno;
}
