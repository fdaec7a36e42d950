#include <zrt/ZrtThread.h>

#include "common/ZrtThreadInternal.h"

int ZRT_Thread_CreateDetached(ZRT_THREAD_ROUTINE routine, void* argument, std::uint32_t stackSize) {
    ZRT_HANDLE handle = ZRT_Thread_Create(routine, argument, stackSize, 0);
    if (!handle) return 0;
    ZrtThreadCloseHandle(handle);
    return 1;
}

int CZrtThread::Create(ZRT_THREAD_ROUTINE routine, void* argument, std::uint32_t stackSize,
                       int startSuspended, std::uint32_t reserved1, std::uint32_t reserved2) {
    m_handle = ZRT_Thread_Create(routine, argument, stackSize, startSuspended, reserved1, reserved2);
    return m_handle ? ZRT_OK : ZRT_ERROR;
}

int CZrtThread::Join() {
    int rc = ZRT_Thread_Wait(m_handle);
    // The wait closed the handle; keeping it would let a second Join close a stranger's handle.
    if (rc == ZRT_OK) m_handle = 0;
    return rc;
}
