#include <zrt/ZrtCond.h>

#include "common/ZrtEvent.h"

#include <new>

// The flags and the waiter count change only under the mutex that waiters pass in.
struct ZrtCondRecord {
    ZRT_EVENT event = nullptr;
    bool signalled = false;
    bool broadcast = false;
    std::uint32_t waiters = 0;
};

int ZRT_CondCreate(ZRT_COND_T* cond) {
    if (!cond) return ZRT_ERROR;
    auto* record = new (std::nothrow) ZrtCondRecord;
    if (!record) return ZRT_ERROR;
    record->event = ZrtEventCreate();
    if (!record->event) {
        delete record;
        return ZRT_ERROR;
    }
    *cond = record;
    return ZRT_OK;
}

int ZRT_CondDestroy(ZRT_COND_T* cond) {
    if (!cond || !*cond) return ZRT_ERROR;
    ZrtCondRecord* record = *cond;
    record->signalled = false;
    record->broadcast = false;
    int rc = ZrtEventDestroy(record->event);
    delete record;
    *cond = nullptr;
    return rc;
}

namespace {

// Releases the mutex for one wait on the event and takes it back.
bool WaitOnce(ZrtCondRecord* record, ZRT_MUTEX_T* mutex, std::uint32_t milliseconds) {
    ++record->waiters;
    ZRT_MutexUnlock(mutex);
    int rc = ZrtEventWait(record->event, milliseconds);
    ZRT_MutexLock(mutex);
    --record->waiters;
    return rc == ZRT_OK;
}

}  // namespace

int ZRT_CondTimedWait(ZRT_COND_T* cond, ZRT_MUTEX_T* mutex, std::uint32_t milliseconds) {
    if (!cond || !*cond || !mutex) return ZRT_ERROR;
    ZrtCondRecord* record = *cond;
    if (!WaitOnce(record, mutex, milliseconds)) return ZRT_ERROR;
    for (;;) {
        if (record->broadcast) {
            // The event stays set until the last waiter of the broadcast has passed.
            if (record->waiters > 0) return ZRT_OK;
            record->broadcast = false;
            record->signalled = false;
            ZrtEventReset(record->event);
            return ZRT_OK;
        }
        if (record->signalled) {
            record->signalled = false;
            ZrtEventReset(record->event);
            return ZRT_OK;
        }
        // Woken by an event that another waiter already consumed: wait again, full time.
        if (!WaitOnce(record, mutex, milliseconds)) return ZRT_ERROR;
    }
}

int ZRT_CondWait(ZRT_COND_T* cond, ZRT_MUTEX_T* mutex) {
    return ZRT_CondTimedWait(cond, mutex, ZRT_INFINITE);
}

int ZRT_CondSignal(ZRT_COND_T* cond) {
    if (!cond || !*cond) return ZRT_ERROR;
    ZrtCondRecord* record = *cond;
    if (record->waiters == 0) return ZRT_OK;
    record->signalled = true;
    return ZrtEventSet(record->event);
}

int ZRT_CondBroadcast(ZRT_COND_T* cond) {
    if (!cond || !*cond) return ZRT_ERROR;
    ZrtCondRecord* record = *cond;
    if (record->waiters == 0) return ZRT_OK;
    record->broadcast = true;
    record->signalled = true;
    return ZrtEventSet(record->event);
}
