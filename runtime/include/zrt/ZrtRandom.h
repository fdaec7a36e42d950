// Random bytes from the operating system's cryptographically secure generator.
#pragma once

#include <zrt/ZrtTypes.h>

// Fills length bytes; 0 on success, -1 when the system generator fails or gives fewer bytes.
// There is no fallback to clocks or the C library's generator.
int ZRT_RandomBytes(void* buffer, std::size_t length);
