#include "ExceptionNotify.h"

#include <atomic>

namespace {
std::atomic<ExceptionSink> g_sink{nullptr};
}

void RegisterExceptionSink(ExceptionSink sink) {
    g_sink = sink;
}

void NotifyException(std::uint32_t type, std::int32_t userId, std::int32_t handle) {
    const ExceptionSink sink = g_sink.load();
    if (sink) sink(type, userId, handle);
}
