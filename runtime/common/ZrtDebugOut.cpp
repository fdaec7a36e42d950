#include "common/ZrtDebugOut.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned kLongestLine = 5118;

}  // namespace

void ZrtDebugLine(unsigned capacity, const char* format, ...) {
    char text[kLongestLine + 2];
    if (capacity == 0 || capacity > kLongestLine + 1) capacity = kLongestLine + 1;
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(text, capacity, format, args);
    va_end(args);
    if (written < 0) return;
    std::size_t end = std::strlen(text);
    text[end] = '\n';
    text[end + 1] = '\0';
    ZrtDebugText(text);
}
