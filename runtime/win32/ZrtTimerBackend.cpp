#include "common/ZrtTimerBackend.h"

#include "win32/ZrtWin32Event.h"

#include <mmsystem.h>
#include <windows.h>

#include <new>

struct ZrtWaitableTimer {
    HANDLE handle = nullptr;
};

namespace {

constexpr UINT kResolutionMs = 1;
// Relative due time of 1 ms, in 100 ns units.
constexpr LONGLONG kFirstExpiry = -10000;

struct MultimediaTarget {
    ZrtMultimediaFire fire;
    void* context;
};

void CALLBACK OnMultimediaTimer(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* target = reinterpret_cast<MultimediaTarget*>(user);
    target->fire(target->context);
}

void CALLBACK OnQueueTimer(PVOID user, BOOLEAN) {
    auto* target = static_cast<MultimediaTarget*>(user);
    target->fire(target->context);
}

// The system holds only a limited number of multimedia timers (as few as sixteen on some systems) and
// refuses periods above its maximum; those timers go to the process's timer queue instead, whose
// one timer thread serves them in turn just as the multimedia timer thread does.
struct MultimediaTimer {
    MultimediaTarget target;
    MMRESULT id = 0;
    HANDLE queued = nullptr;
};

bool StartQueued(MultimediaTimer* timer, std::uint32_t periodMs) {
    if (periodMs == 0) return false;
    return CreateTimerQueueTimer(&timer->queued, nullptr, OnQueueTimer, &timer->target, periodMs, periodMs,
                                 WT_EXECUTEINTIMERTHREAD) != FALSE;
}

}  // namespace

ZrtWaitableTimer* ZrtWaitableTimerCreate() {
    timeBeginPeriod(kResolutionMs);
    HANDLE handle = CreateWaitableTimerA(nullptr, FALSE, nullptr);
    auto* timer = handle ? new (std::nothrow) ZrtWaitableTimer{handle} : nullptr;
    if (!timer) {
        if (handle) CloseHandle(handle);
        timeEndPeriod(kResolutionMs);
    }
    return timer;
}

void ZrtWaitableTimerClose(ZrtWaitableTimer* timer) {
    if (!timer) return;
    CloseHandle(timer->handle);
    delete timer;
    timeEndPeriod(kResolutionMs);
}

int ZrtWaitableTimerArm(ZrtWaitableTimer* timer, std::uint32_t periodMs) {
    if (!timer) return ZRT_ERROR;
    LARGE_INTEGER due;
    due.QuadPart = kFirstExpiry;
    return SetWaitableTimer(timer->handle, &due, static_cast<LONG>(periodMs), nullptr, nullptr, TRUE)
               ? ZRT_OK
               : ZRT_ERROR;
}

int ZrtWaitableTimerWait(ZrtWaitableTimer* timer, ZRT_EVENT stop) {
    if (!timer || !stop) return ZRT_ERROR;
    HANDLE objects[2] = {ZrtEventNative(stop), timer->handle};
    DWORD rc = WaitForMultipleObjects(2, objects, FALSE, INFINITE);
    if (rc == WAIT_OBJECT_0) return 0;
    if (rc == WAIT_OBJECT_0 + 1) return 1;
    return ZRT_ERROR;
}

std::uintptr_t ZrtMultimediaTimerStart(std::uint32_t periodMs, ZrtMultimediaFire fire, void* context) {
    auto* timer = new (std::nothrow) MultimediaTimer{{fire, context}};
    if (!timer) return 0;
    timer->id = timeSetEvent(periodMs, 0, OnMultimediaTimer, reinterpret_cast<DWORD_PTR>(&timer->target),
                             TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    if (timer->id == 0 && !StartQueued(timer, periodMs)) {
        delete timer;
        return 0;
    }
    return reinterpret_cast<std::uintptr_t>(timer);
}

int ZrtMultimediaTimerKill(std::uintptr_t timerId) {
    auto* timer = reinterpret_cast<MultimediaTimer*>(timerId);
    if (!timer) return ZRT_ERROR;
    if (timer->queued) {
        // INVALID_HANDLE_VALUE: returns only once a running call has finished.
        if (!DeleteTimerQueueTimer(nullptr, timer->queued, INVALID_HANDLE_VALUE)) return ZRT_ERROR;
    } else if (timeKillEvent(timer->id) != TIMERR_NOERROR) {
        return ZRT_ERROR;
    }
    delete timer;
    return ZRT_OK;
}
