#include "RtspLog.h"

#include <zrt/ZrtSystem.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace rtsp {
namespace {

constexpr char kPrefix[] = "MediaTapClient---";
constexpr std::size_t kLineSize = 1024;

std::atomic<RtspLogFunction> g_logFunction{nullptr};

const char* DebugFormat(int level) {
    switch (level) {
    case kLogError:
        return "[Error]%s";
    case kLogDebug:
        return "[Debug]%s";
    case kLogInfo:
        return "[Info]%s";
    default:
        return nullptr;
    }
}

}  // namespace

void SetRtspLogFunction(RtspLogFunction function) {
    g_logFunction.store(function);
}

void RtspLogV(int level, const char* format, va_list args) {
    char line[kLineSize];
    constexpr std::size_t prefixLength = sizeof(kPrefix) - 1;
    std::memcpy(line, kPrefix, prefixLength);
    std::vsnprintf(line + prefixLength, kLineSize - prefixLength, format, args);

    if (RtspLogFunction function = g_logFunction.load()) {
        function(level, line);
        return;
    }
    const char* debugFormat = DebugFormat(level);
    if (!debugFormat) return;
    char decorated[kLineSize + 16];
    std::snprintf(decorated, sizeof decorated, debugFormat, line);
    ZRT_OutputDebugString(decorated);
}

void RtspLog(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    RtspLogV(level, format, args);
    va_end(args);
}

}  // namespace rtsp
