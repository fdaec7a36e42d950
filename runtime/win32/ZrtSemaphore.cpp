#include <zrt/ZrtSemaphore.h>

#include "common/ZrtThreadInternal.h"

#include <windows.h>

namespace {

HANDLE ToNative(ZRT_SEM_T sem) {
    return reinterpret_cast<HANDLE>(sem);
}

}  // namespace

int ZrtSemCreateWithMax(ZRT_SEM_T* sem, std::uint32_t initialCount, std::uint32_t maximumCount) {
    if (!sem) return ZRT_ERROR;
    HANDLE handle =
        CreateSemaphoreA(nullptr, static_cast<LONG>(initialCount), static_cast<LONG>(maximumCount), nullptr);
    if (!handle) return ZRT_ERROR;
    *sem = reinterpret_cast<ZRT_SEM_T>(handle);
    return ZRT_OK;
}

int ZRT_SemCreate(ZRT_SEM_T* sem, std::uint32_t initialCount) {
    return ZrtSemCreateWithMax(sem, initialCount, ZRT_SEM_MAX_COUNT);
}

int ZRT_SemDestroy(ZRT_SEM_T* sem) {
    if (!sem || !*sem) return ZRT_ERROR;
    BOOL closed = CloseHandle(ToNative(*sem));
    *sem = nullptr;
    return closed ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SemTimedWait(ZRT_SEM_T* sem, std::uint32_t milliseconds) {
    if (!sem || !*sem) return ZRT_ERROR;
    return WaitForSingleObject(ToNative(*sem), milliseconds) == WAIT_OBJECT_0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SemWait(ZRT_SEM_T* sem) {
    return ZRT_SemTimedWait(sem, INFINITE);
}

int ZrtSemRelease(ZRT_SEM_T* sem, std::uint32_t count) {
    if (!sem || !*sem || count == 0) return ZRT_ERROR;
    return ReleaseSemaphore(ToNative(*sem), static_cast<LONG>(count), nullptr) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SemPost(ZRT_SEM_T* sem) {
    return ZrtSemRelease(sem, 1);
}
