#include <zrt/ZrtSemaphore.h>

#include "common/ZrtThreadInternal.h"
#include "posix/ZrtPosixGate.h"

#include <new>

// Linux semaphores have no maximum of their own, so the count and its ceiling live beside a gate.
struct ZrtSemObject {
    ZrtPosixGate gate;
    std::uint32_t count = 0;
    std::uint32_t maximum = 0;
};

int ZrtSemCreateWithMax(ZRT_SEM_T* sem, std::uint32_t initialCount, std::uint32_t maximumCount) {
    if (!sem || maximumCount == 0 || initialCount > maximumCount) return ZRT_ERROR;
    auto* object = new (std::nothrow) ZrtSemObject;
    if (!object) return ZRT_ERROR;
    if (!object->gate.Valid()) {
        delete object;
        return ZRT_ERROR;
    }
    object->count = initialCount;
    object->maximum = maximumCount;
    *sem = object;
    return ZRT_OK;
}

int ZRT_SemCreate(ZRT_SEM_T* sem, std::uint32_t initialCount) {
    return ZrtSemCreateWithMax(sem, initialCount, ZRT_SEM_MAX_COUNT);
}

int ZRT_SemDestroy(ZRT_SEM_T* sem) {
    if (!sem || !*sem) return ZRT_ERROR;
    delete *sem;
    *sem = nullptr;
    return ZRT_OK;
}

int ZRT_SemTimedWait(ZRT_SEM_T* sem, std::uint32_t milliseconds) {
    if (!sem || !*sem) return ZRT_ERROR;
    ZrtSemObject& object = **sem;
    object.gate.Lock();
    bool signalled = object.gate.WaitFor(milliseconds, [&] { return object.count > 0; });
    if (signalled) --object.count;
    object.gate.Unlock();
    return signalled ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SemWait(ZRT_SEM_T* sem) {
    return ZRT_SemTimedWait(sem, ZRT_INFINITE);
}

int ZrtSemRelease(ZRT_SEM_T* sem, std::uint32_t count) {
    if (!sem || !*sem || count == 0) return ZRT_ERROR;
    ZrtSemObject& object = **sem;
    object.gate.Lock();
    bool fits = count <= object.maximum - object.count;
    if (fits) {
        object.count += count;
        object.gate.WakeAll();
    }
    object.gate.Unlock();
    return fits ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SemPost(ZRT_SEM_T* sem) {
    return ZrtSemRelease(sem, 1);
}
