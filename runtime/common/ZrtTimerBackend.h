// What each back end provides to the timer table. Internal to the runtime.
#pragma once

#include "common/ZrtEvent.h"

struct ZrtWaitableTimer;

// A periodic timer that one thread waits on; it raises the system timer resolution while it
// lives. Null on failure.
ZrtWaitableTimer* ZrtWaitableTimerCreate();
void ZrtWaitableTimerClose(ZrtWaitableTimer* timer);
// First expiry 1 ms from now, then every period (0: once). 0 or -1.
int ZrtWaitableTimerArm(ZrtWaitableTimer* timer, std::uint32_t periodMs);
// 1 at the next expiry, 0 when stop is set first, -1 on failure.
int ZrtWaitableTimerWait(ZrtWaitableTimer* timer, ZRT_EVENT stop);

// A system timer that calls fire(context) every period on a thread of the system's; 0 when the
// platform has none or it cannot start.
using ZrtMultimediaFire = void (*)(void* context);
std::uintptr_t ZrtMultimediaTimerStart(std::uint32_t periodMs, ZrtMultimediaFire fire, void* context);
// Stops it; once this returns no further call is made. 0 or -1.
int ZrtMultimediaTimerKill(std::uintptr_t timerId);
