#include <zrt/ZrtThread.h>

#include "common/ZrtThreadInternal.h"
#include "posix/ZrtPosixGate.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <iterator>
#include <new>

namespace {

// Sanitizers and key generation on keep-alive workers need more than the small stacks callers
// ask for.
constexpr std::uint32_t kStackFloor = 1024 * 1024;

// One per thread, shared by the handle and the running thread; the last of the two frees it.
struct ThreadRecord {
    ZRT_THREAD_ROUTINE routine = nullptr;
    void* argument = nullptr;
    pthread_t thread{};
    ZrtPosixGate gate;
    bool released = false;  // a thread started suspended waits here until Resume
    bool tidKnown = false;
    pid_t tid = 0;
    std::atomic<int> references{2};
};

void Unref(ThreadRecord* record) {
    if (record->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete record;
}

ThreadRecord* FromHandle(ZRT_HANDLE handle) {
    return reinterpret_cast<ThreadRecord*>(handle);
}

// Also runs when the routine leaves through ZRT_Thread_Exit, which unwinds the stack.
struct RecordRelease {
    ThreadRecord* record;
    ~RecordRelease() { Unref(record); }
};

void* Trampoline(void* parameter) {
    auto* record = static_cast<ThreadRecord*>(parameter);
    RecordRelease release{record};
    record->gate.Lock();
    record->tid = static_cast<pid_t>(syscall(SYS_gettid));
    record->tidKnown = true;
    record->gate.WakeAll();
    record->gate.WaitFor(ZRT_INFINITE, [&] { return record->released; });
    record->gate.Unlock();
    record->routine(record->argument);
    return nullptr;
}

pid_t WaitForTid(ThreadRecord* record) {
    record->gate.Lock();
    record->gate.WaitFor(ZRT_INFINITE, [&] { return record->tidKnown; });
    pid_t tid = record->tid;
    record->gate.Unlock();
    return tid;
}

struct NiceLevel {
    int windowsValue;
    int nice;
};

constexpr NiceLevel kThreadNice[] = {
    {ZRT_THREAD_PRIORITY_IDLE, 19},           {ZRT_THREAD_PRIORITY_LOWEST, 10},
    {ZRT_THREAD_PRIORITY_BELOW_NORMAL, 5},    {ZRT_THREAD_PRIORITY_NORMAL, 0},
    {ZRT_THREAD_PRIORITY_ABOVE_NORMAL, -5},   {ZRT_THREAD_PRIORITY_HIGHEST, -10},
    {ZRT_THREAD_PRIORITY_TIME_CRITICAL, -20},
};

constexpr NiceLevel kProcessNice[] = {
    {ZRT_PRIORITY_CLASS_IDLE, 19},  {ZRT_PRIORITY_CLASS_BELOW_NORMAL, 5},
    {ZRT_PRIORITY_CLASS_NORMAL, 0}, {ZRT_PRIORITY_CLASS_ABOVE_NORMAL, -5},
    {ZRT_PRIORITY_CLASS_HIGH, -10}, {ZRT_PRIORITY_CLASS_REALTIME, -20},
};

template <std::size_t N>
bool LookUpNice(const NiceLevel (&table)[N], int windowsValue, int* nice) {
    for (const NiceLevel& level : table) {
        if (level.windowsValue != windowsValue) continue;
        *nice = level.nice;
        return true;
    }
    return false;
}

}  // namespace

ZRT_HANDLE ZRT_Thread_Create(ZRT_THREAD_ROUTINE routine, void* argument, std::uint32_t stackSize,
                             int startSuspended, std::uint32_t, std::uint32_t) {
    if (!routine) return 0;
    auto* record = new (std::nothrow) ThreadRecord;
    if (!record) return 0;
    if (!record->gate.Valid()) {
        delete record;
        return 0;
    }
    record->routine = routine;
    record->argument = argument;
    record->released = startSuspended == 0;

    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) {
        delete record;
        return 0;
    }
    bool ok = true;
    if (stackSize != 0)
        ok = pthread_attr_setstacksize(&attr, stackSize < kStackFloor ? kStackFloor : stackSize) == 0;
    ok = ok && pthread_create(&record->thread, &attr, Trampoline, record) == 0;
    pthread_attr_destroy(&attr);
    if (!ok) {
        delete record;
        return 0;
    }
    return reinterpret_cast<ZRT_HANDLE>(record);
}

int ZrtThreadCloseHandle(ZRT_HANDLE handle) {
    if (!handle) return ZRT_ERROR;
    ThreadRecord* record = FromHandle(handle);
    int rc = pthread_detach(record->thread) == 0 ? ZRT_OK : ZRT_ERROR;
    Unref(record);
    return rc;
}

int ZRT_Thread_Wait(ZRT_HANDLE handle) {
    if (!handle) return ZRT_ERROR;
    ThreadRecord* record = FromHandle(handle);
    if (pthread_join(record->thread, nullptr) != 0) return ZRT_ERROR;
    Unref(record);
    return ZRT_OK;
}

void ZRT_Thread_Exit() {
    pthread_exit(nullptr);
}

int ZRT_Thread_Suspend(ZRT_HANDLE) {
    return ZRT_ERROR;
}

int ZRT_Thread_Resume(ZRT_HANDLE handle) {
    if (!handle) return ZRT_ERROR;
    ThreadRecord* record = FromHandle(handle);
    record->gate.Lock();
    record->released = true;
    record->gate.WakeAll();
    record->gate.Unlock();
    return ZRT_OK;
}

int ZRT_Thread_SetPriority(ZRT_HANDLE handle, int priority) {
    int nice = 0;
    if (!handle || !LookUpNice(kThreadNice, priority, &nice)) return ZRT_ERROR;
    pid_t tid = WaitForTid(FromHandle(handle));
    return setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0 ? ZRT_OK : ZRT_ERROR;
}

// Linux schedules each thread on its own; the process level is that of its main thread, which
// threads started later inherit through their creators.
int ZRT_SetProcessPriority(std::uint32_t owner, std::uint32_t priorityClass) {
    int nice = 0;
    if (owner == 0 || !LookUpNice(kProcessNice, static_cast<int>(priorityClass), &nice)) return ZRT_ERROR;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(getpid()), nice) == 0 ? ZRT_OK : ZRT_ERROR;
}
