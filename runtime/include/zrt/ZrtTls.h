// Thread-local slots holding one pointer per thread.
#pragma once

#include <zrt/ZrtTypes.h>

constexpr std::uint32_t ZRT_TLS_INVALID = 0xFFFFFFFFu;

// A new slot index, or ZRT_TLS_INVALID.
std::uint32_t ZRT_ThreadTls_Create();
// 0, or -1 on failure or for the invalid index.
int ZRT_ThreadTls_SetValue(std::uint32_t index, void* value);
// The calling thread's value (null when never set), or null for the invalid index.
void* ZRT_ThreadTls_GetValue(std::uint32_t index);
int ZRT_ThreadTls_Destroy(std::uint32_t index);
