#include "common/ZrtTimerBackend.h"

#include "posix/ZrtPosixEvent.h"

#include <new>

// Linux timer threads keep their own deadline on the monotonic clock.
struct ZrtWaitableTimer {
    timespec next{};
    std::uint32_t period = 0;
    bool armed = false;
    bool expiredOnce = false;
};

namespace {

constexpr std::uint32_t kFirstExpiryMs = 1;

}  // namespace

ZrtWaitableTimer* ZrtWaitableTimerCreate() {
    return new (std::nothrow) ZrtWaitableTimer;
}

void ZrtWaitableTimerClose(ZrtWaitableTimer* timer) {
    delete timer;
}

int ZrtWaitableTimerArm(ZrtWaitableTimer* timer, std::uint32_t periodMs) {
    if (!timer) return ZRT_ERROR;
    timer->period = periodMs;
    timer->next = ZrtPosixGate::DeadlineAfter(kFirstExpiryMs);
    timer->armed = true;
    timer->expiredOnce = false;
    return ZRT_OK;
}

int ZrtWaitableTimerWait(ZrtWaitableTimer* timer, ZRT_EVENT stop) {
    if (!timer || !timer->armed || !stop) return ZRT_ERROR;
    // Like a one-shot system timer, a period of 0 expires once and then only waits for stop.
    bool onceOnly = timer->period == 0 && timer->expiredOnce;
    stop->gate.Lock();
    bool stopped = onceOnly ? stop->gate.WaitFor(ZRT_INFINITE, [&] { return stop->set; })
                            : stop->gate.WaitUntil(timer->next, [&] { return stop->set; });
    stop->gate.Unlock();
    if (stopped) return 0;
    timer->expiredOnce = true;
    timer->next = ZrtPosixGate::AddMilliseconds(timer->next, timer->period);
    // Expiries missed while a callback ran late are dropped, not delivered in a burst.
    timespec now = ZrtPosixGate::Now();
    if (ZrtPosixGate::Before(timer->next, now))
        timer->next = ZrtPosixGate::AddMilliseconds(now, timer->period);
    return 1;
}

std::uintptr_t ZrtMultimediaTimerStart(std::uint32_t, ZrtMultimediaFire, void*) {
    return 0;
}

int ZrtMultimediaTimerKill(std::uintptr_t) {
    return ZRT_ERROR;
}
