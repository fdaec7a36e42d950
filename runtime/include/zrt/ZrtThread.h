// Threads of the SDK and of its stream client: creation, joining and priorities.
#pragma once

#include <zrt/ZrtTypes.h>

// Pointer-sized handle of a runtime thread; 0 means none.
using ZRT_HANDLE = std::uintptr_t;

// A thread routine takes one pointer-sized argument and returns the thread's exit code.
using ZRT_THREAD_ROUTINE = std::uint32_t (*)(void* argument);

// Starts routine(argument). stackSize 0 takes the system default; on Linux a smaller non-zero
// size is raised to 1 MB. A suspended thread does not run until ZRT_Thread_Resume. The two
// trailing words are accepted and ignored. Returns the handle or 0.
ZRT_HANDLE ZRT_Thread_Create(ZRT_THREAD_ROUTINE routine, void* argument, std::uint32_t stackSize,
                             int startSuspended, std::uint32_t reserved1 = 0, std::uint32_t reserved2 = 0);

// Starts a thread whose handle is closed at once: 1 when it was started, else 0.
int ZRT_Thread_CreateDetached(ZRT_THREAD_ROUTINE routine, void* argument, std::uint32_t stackSize);

// Ends the calling thread with exit code 0.
[[noreturn]] void ZRT_Thread_Exit();

// Waits without limit for the thread's end, then closes the handle. -1 for handle 0 or a failed
// wait; the handle must not be used again after 0.
int ZRT_Thread_Wait(ZRT_HANDLE handle);

// Suspending a running thread is only possible on Windows; on Linux it always fails. Resume
// releases a thread started suspended (on Windows also one suspended later).
int ZRT_Thread_Suspend(ZRT_HANDLE handle);
int ZRT_Thread_Resume(ZRT_HANDLE handle);

// Thread priorities use the Windows values, which Linux maps onto nice levels.
constexpr int ZRT_THREAD_PRIORITY_IDLE = -15;
constexpr int ZRT_THREAD_PRIORITY_LOWEST = -2;
constexpr int ZRT_THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int ZRT_THREAD_PRIORITY_NORMAL = 0;
constexpr int ZRT_THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int ZRT_THREAD_PRIORITY_HIGHEST = 2;
constexpr int ZRT_THREAD_PRIORITY_TIME_CRITICAL = 15;
int ZRT_Thread_SetPriority(ZRT_HANDLE handle, int priority);

// Process priority classes use the Windows values as well. owner must not be 0.
constexpr std::uint32_t ZRT_PRIORITY_CLASS_IDLE = 0x40;
constexpr std::uint32_t ZRT_PRIORITY_CLASS_BELOW_NORMAL = 0x4000;
constexpr std::uint32_t ZRT_PRIORITY_CLASS_NORMAL = 0x20;
constexpr std::uint32_t ZRT_PRIORITY_CLASS_ABOVE_NORMAL = 0x8000;
constexpr std::uint32_t ZRT_PRIORITY_CLASS_HIGH = 0x80;
constexpr std::uint32_t ZRT_PRIORITY_CLASS_REALTIME = 0x100;
int ZRT_SetProcessPriority(std::uint32_t owner, std::uint32_t priorityClass);

// One thread handle. The destructor neither joins nor closes; Join clears the handle it closed.
class CZrtThread {
public:
    CZrtThread() = default;
    CZrtThread(const CZrtThread&) = delete;
    CZrtThread& operator=(const CZrtThread&) = delete;

    // 0, or -1 when the thread could not be started.
    int Create(ZRT_THREAD_ROUTINE routine, void* argument, std::uint32_t stackSize = 0,
               int startSuspended = 0, std::uint32_t reserved1 = 0, std::uint32_t reserved2 = 0);
    int Join();
    int Suspend() { return ZRT_Thread_Suspend(m_handle); }
    int Resume() { return ZRT_Thread_Resume(m_handle); }
    int SetPriority(int priority) { return ZRT_Thread_SetPriority(m_handle, priority); }
    ZRT_HANDLE Handle() const { return m_handle; }

private:
    ZRT_HANDLE m_handle = 0;
};
