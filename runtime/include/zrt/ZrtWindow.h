// Window messages for applications that take notices through their message queue. Only Windows
// has them; elsewhere no window can be reached and callers use their callback road.
#pragma once

#include <cstdint>

// Whether this platform can post to a window at all.
bool ZRT_HasWindowMessages();
// Posts message (wParam, lParam) to window's queue. 0, or -1 when it could not be posted (always
// -1 where there are no window messages).
int ZRT_PostWindowMessage(void* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
