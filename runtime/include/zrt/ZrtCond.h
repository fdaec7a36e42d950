// Conditions over a recursive runtime mutex, built on one manual-reset event.
#pragma once

#include <zrt/ZrtMutex.h>

struct ZrtCondRecord;
using ZRT_COND_T = ZrtCondRecord*;

// Allocates the record and its event; -1 leaves nothing allocated.
int ZRT_CondCreate(ZRT_COND_T* cond);
// -1 for a null record; 0 when the event closed.
int ZRT_CondDestroy(ZRT_COND_T* cond);
// mutex is held by the caller and held again on return. 0 when woken, -1 on time-out or failure.
// Each inner wait restarts the full time given.
int ZRT_CondWait(ZRT_COND_T* cond, ZRT_MUTEX_T* mutex);
int ZRT_CondTimedWait(ZRT_COND_T* cond, ZRT_MUTEX_T* mutex, std::uint32_t milliseconds);
// Callers signal and broadcast while holding the mutex that the waiters pass. Without a waiter
// both do nothing.
int ZRT_CondSignal(ZRT_COND_T* cond);
int ZRT_CondBroadcast(ZRT_COND_T* cond);
