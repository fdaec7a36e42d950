#include <zrt/ZrtMutex.h>

#include <windows.h>

#include <new>

namespace {

static_assert(sizeof(CRITICAL_SECTION) <= sizeof(ZRT_MUTEX_T::storage));
static_assert(alignof(CRITICAL_SECTION) <= alignof(ZRT_MUTEX_T));

CRITICAL_SECTION* Native(ZRT_MUTEX_T* mutex) {
    return std::launder(reinterpret_cast<CRITICAL_SECTION*>(mutex->storage));
}

}  // namespace

int ZRT_MutexCreate(ZRT_MUTEX_T* mutex, std::uint32_t /*flags*/) {
    if (!mutex) return ZRT_ERROR;
    // Since Windows Vista the initialisation cannot fail for lack of memory; the spin count makes
    // short waits cheap on multi-core machines.
    auto* native = new (mutex->storage) CRITICAL_SECTION;
    return InitializeCriticalSectionAndSpinCount(native, 4000) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MutexDestroy(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    DeleteCriticalSection(Native(mutex));
    return ZRT_OK;
}

int ZRT_MutexLock(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    EnterCriticalSection(Native(mutex));
    return ZRT_OK;
}

int ZRT_MutexTryLock(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    return TryEnterCriticalSection(Native(mutex)) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MutexUnlock(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    LeaveCriticalSection(Native(mutex));
    return ZRT_OK;
}
