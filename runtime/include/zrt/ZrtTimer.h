// Periodic timers that call a routine on a timer thread, from a fixed table of timer slots.
#pragma once

#include <zrt/ZrtTypes.h>

// A timer id is the index of its slot.
using ZRT_TIMER_ID = std::uint32_t;
// Called as (timer id, user data) on the timer's own thread, never on the caller's.
using ZRT_TIMER_CALLBACK = void (*)(ZRT_TIMER_ID id, void* userData);

constexpr std::uint32_t MAX_EVENT = 1000;

// Calls callback every periodMs, the first time about 1 ms from now. With multimedia set, a
// system multimedia timer is tried first (Windows only); otherwise, and when it cannot start,
// the timer gets a thread of its own. The table is set up on first use and lives until the
// process ends. 0 with the id stored, or -1.
int ZRT_SetTimer(ZRT_TIMER_CALLBACK callback, void* userData, std::uint32_t periodMs, ZRT_TIMER_ID* id,
                 int multimedia);

// Stops the timer and waits for a running callback to finish, so a callback must not kill its
// own timer. -1 for an id outside the table or a slot without a timer.
int ZRT_KillTimer(ZRT_TIMER_ID id);
