// Basic types and result conventions of the portability runtime.
#pragma once

#include <cstddef>
#include <cstdint>

// Runtime functions return 0 for success and ZRT_ERROR for failure unless a handle, count or
// pointer is the result. The reason stays in the thread's system error.
constexpr int ZRT_OK = 0;
constexpr int ZRT_ERROR = -1;

// Time limits are in milliseconds; this one means no limit.
constexpr std::uint32_t ZRT_INFINITE = 0xFFFFFFFFu;

// Marks a printf-like function for format checks. The 32-bit Windows build formats with the C99
// rules (size_t as %zu), which the compiler knows as gnu_printf there.
#if defined(__clang__)
#define ZRT_PRINTF_LIKE(formatIndex, firstArgument) \
    __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define ZRT_PRINTF_LIKE(formatIndex, firstArgument) \
    __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#endif
