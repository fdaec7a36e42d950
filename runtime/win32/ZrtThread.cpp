#include <zrt/ZrtThread.h>

#include "common/ZrtThreadInternal.h"

#include <process.h>
#include <windows.h>

#include <new>

namespace {

struct StartRecord {
    ZRT_THREAD_ROUTINE routine;
    void* argument;
};

unsigned __stdcall Trampoline(void* parameter) {
    StartRecord start = *static_cast<StartRecord*>(parameter);
    delete static_cast<StartRecord*>(parameter);
    return start.routine(start.argument);
}

HANDLE ToNative(ZRT_HANDLE handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

ZRT_HANDLE ZRT_Thread_Create(ZRT_THREAD_ROUTINE routine, void* argument, std::uint32_t stackSize,
                             int startSuspended, std::uint32_t, std::uint32_t) {
    if (!routine) return 0;
    auto* start = new (std::nothrow) StartRecord{routine, argument};
    if (!start) return 0;
    unsigned flags = 0;
    if (stackSize != 0) flags |= STACK_SIZE_PARAM_IS_A_RESERVATION;
    if (startSuspended) flags |= CREATE_SUSPENDED;
    // The C runtime's own start sets up its per-thread data before the routine runs.
    std::uintptr_t handle = _beginthreadex(nullptr, stackSize, Trampoline, start, flags, nullptr);
    if (handle == 0) delete start;
    return handle;
}

int ZrtThreadCloseHandle(ZRT_HANDLE handle) {
    if (!handle) return ZRT_ERROR;
    return CloseHandle(ToNative(handle)) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_Thread_Wait(ZRT_HANDLE handle) {
    if (!handle) return ZRT_ERROR;
    if (WaitForSingleObject(ToNative(handle), INFINITE) != WAIT_OBJECT_0) return ZRT_ERROR;
    CloseHandle(ToNative(handle));
    return ZRT_OK;
}

void ZRT_Thread_Exit() {
    _endthreadex(0);
    __builtin_unreachable();
}

int ZRT_Thread_Suspend(ZRT_HANDLE handle) {
    if (!handle) return ZRT_ERROR;
    return SuspendThread(ToNative(handle)) == static_cast<DWORD>(-1) ? ZRT_ERROR : ZRT_OK;
}

int ZRT_Thread_Resume(ZRT_HANDLE handle) {
    if (!handle) return ZRT_ERROR;
    return ResumeThread(ToNative(handle)) == static_cast<DWORD>(-1) ? ZRT_ERROR : ZRT_OK;
}

int ZRT_Thread_SetPriority(ZRT_HANDLE handle, int priority) {
    if (!handle) return ZRT_ERROR;
    return SetThreadPriority(ToNative(handle), priority) ? ZRT_OK : ZRT_ERROR;
}

int ZRT_SetProcessPriority(std::uint32_t owner, std::uint32_t priorityClass) {
    if (owner == 0) return ZRT_ERROR;
    return SetPriorityClass(GetCurrentProcess(), priorityClass) ? ZRT_OK : ZRT_ERROR;
}
