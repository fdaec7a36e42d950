// The client's log: one line of at most 1024 bytes, prefixed "MediaTapClient---", handed to the
// application's log function or, without one, to the debugger output.
#pragma once

#include <zrt/ZrtTypes.h>

#include <cstdarg>

namespace rtsp {

enum RtspLogLevel : int {
    kLogError = 1,
    kLogDebug = 2,
    kLogInfo = 3,
};

using RtspLogFunction = void (*)(int level, const char* text);

// Installs the application's log function; null returns to the debugger output.
void SetRtspLogFunction(RtspLogFunction function);

void RtspLog(int level, const char* format, ...) ZRT_PRINTF_LIKE(2, 3);
void RtspLogV(int level, const char* format, va_list args);

}  // namespace rtsp
