// How the core reports an exception (a lost keep-alive, a resumed one, a dropped link) to the
// application without naming the message-callback manager: the manager registers its entry
// point here, and until it does a report goes nowhere.
#pragma once

#include <cstdint>

constexpr std::uint32_t kExceptionKeepAlive = 0x8000;
constexpr std::uint32_t kExceptionKeepAliveResumed = 0x8017;

using ExceptionSink = void (*)(std::uint32_t type, std::int32_t userId, std::int32_t handle);

// Replaces the sink; null removes it.
void RegisterExceptionSink(ExceptionSink sink);
// Hands one exception to the sink. Callers hold no lock and no counted reference while it runs.
void NotifyException(std::uint32_t type, std::int32_t userId, std::int32_t handle);
