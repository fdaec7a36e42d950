#include <zrt/ZrtTimer.h>

#include <zrt/ZrtMutex.h>
#include <zrt/ZrtThread.h>

#include "common/ZrtDebugOut.h"
#include "common/ZrtTimerBackend.h"

namespace {

constexpr std::uint32_t kStartWaitMs = 3000;
// A full table of timer threads with the default stack would not fit a 32-bit address space.
constexpr std::uint32_t kTimerThreadStack = 256 * 1024;
constexpr unsigned kErrorLineBytes = 1024;

enum class TimerKind : std::uint32_t { Multimedia = 0, Thread = 1 };

struct TimerSlot {
    bool inUse = false;
    bool killing = false;  // a kill is tearing the timer down
    ZRT_TIMER_ID id = 0;
    ZRT_TIMER_CALLBACK callback = nullptr;
    void* userData = nullptr;
    std::uint32_t period = 0;
    TimerKind kind = TimerKind::Thread;
    ZrtWaitableTimer* timer = nullptr;
    std::uintptr_t multimediaId = 0;
    ZRT_EVENT stop = nullptr;
    ZRT_HANDLE thread = 0;
    ZRT_EVENT started = nullptr;
};

// Built on first use, thread-safely, and never torn down: timer threads may outlive static
// destructors.
struct TimerTable {
    CZrtMutex lock;
    TimerSlot slots[MAX_EVENT];
};

TimerTable& Table() {
    static TimerTable* table = new TimerTable;
    return *table;
}

void FireMultimedia(void* context) {
    auto* slot = static_cast<TimerSlot*>(context);
    if (slot->callback) slot->callback(slot->id, slot->userData);
}

std::uint32_t TimerThread(void* parameter) {
    auto* slot = static_cast<TimerSlot*>(parameter);
    if (ZrtWaitableTimerArm(slot->timer, slot->period) != ZRT_OK) return 0;
    ZrtEventSet(slot->started);
    while (ZrtWaitableTimerWait(slot->timer, slot->stop) == 1)
        if (slot->callback) slot->callback(slot->id, slot->userData);
    ZrtEventReset(slot->stop);
    return 0;
}

void ReleaseThreadTimer(TimerSlot* slot) {
    ZrtEventDestroy(slot->started);
    ZrtEventDestroy(slot->stop);
    ZrtWaitableTimerClose(slot->timer);
    slot->started = nullptr;
    slot->stop = nullptr;
    slot->timer = nullptr;
}

void ClearSlot(TimerSlot* slot) {
    *slot = TimerSlot{};
}

// Starts a timer thread for the slot; the timer lock is held.
bool StartThreadTimer(TimerSlot* slot) {
    slot->timer = ZrtWaitableTimerCreate();
    if (!slot->timer) {
        ZrtDebugLine(kErrorLineBytes, "ZRT_SetTimer CreateWaitableTimer error, errno = %d",
                     ZrtDebugSystemError());
        return false;
    }
    slot->kind = TimerKind::Thread;
    slot->started = ZrtEventCreate();
    slot->stop = ZrtEventCreate();
    slot->thread =
        slot->started && slot->stop ? ZRT_Thread_Create(TimerThread, slot, kTimerThreadStack, 0) : 0;
    if (!slot->thread) {
        ZrtDebugLine(kErrorLineBytes, "ZRT_SetTimer ZRT_Thread_Create error, errno = %d",
                     ZrtDebugSystemError());
        ReleaseThreadTimer(slot);
        return false;
    }
    if (ZrtEventWait(slot->started, kStartWaitMs) == ZRT_OK) return true;
    ZrtEventSet(slot->stop);
    ZRT_Thread_Wait(slot->thread);
    ReleaseThreadTimer(slot);
    ZrtDebugLine(kErrorLineBytes, "ZRT_SetTimer WaitForSingleObject error, errno = %d",
                 ZrtDebugSystemError());
    return false;
}

}  // namespace

int ZRT_SetTimer(ZRT_TIMER_CALLBACK callback, void* userData, std::uint32_t periodMs, ZRT_TIMER_ID* id,
                 int multimedia) {
    if (!callback || !id) return ZRT_ERROR;
    TimerTable& table = Table();
    // Held for the whole call, start wait included.
    CZrtLockGuard guard(&table.lock);
    TimerSlot* slot = nullptr;
    for (TimerSlot& candidate : table.slots)
        if (!candidate.inUse) {
            slot = &candidate;
            break;
        }
    if (!slot) {
        ZrtDebugLine(0, "ZRT_SetTimer MAX_EVENT error");
        return ZRT_ERROR;
    }
    slot->id = static_cast<ZRT_TIMER_ID>(slot - table.slots);
    slot->callback = callback;
    slot->userData = userData;
    slot->period = periodMs;
    bool started = false;
    if (multimedia) {
        slot->multimediaId = ZrtMultimediaTimerStart(periodMs, FireMultimedia, slot);
        if (slot->multimediaId) {
            slot->kind = TimerKind::Multimedia;
            started = true;
        }
    }
    if (!started) started = StartThreadTimer(slot);
    if (!started) {
        ClearSlot(slot);
        return ZRT_ERROR;
    }
    *id = slot->id;
    slot->inUse = true;
    return ZRT_OK;
}

int ZRT_KillTimer(ZRT_TIMER_ID id) {
    if (id >= MAX_EVENT) return ZRT_ERROR;
    TimerTable& table = Table();
    TimerSlot* slot = &table.slots[id];
    {
        CZrtLockGuard guard(&table.lock);
        // A free slot holds no timer; closing its stale handles would hit reused ones.
        if (!slot->inUse || slot->killing) return ZRT_ERROR;
        slot->killing = true;
    }
    int rc = ZRT_OK;
    if (slot->kind == TimerKind::Thread) {
        ZrtEventSet(slot->stop);
        ZRT_Thread_Wait(slot->thread);
        ReleaseThreadTimer(slot);
    } else if (ZrtMultimediaTimerKill(slot->multimediaId) != ZRT_OK) {
        rc = ZRT_ERROR;
    }
    CZrtLockGuard guard(&table.lock);
    ClearSlot(slot);
    return rc;
}
