#include "DeferredTeardown.h"

#include <zrt/ZrtThread.h>
#include <zrt/ZrtWordWait.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace {

std::atomic<std::int32_t> g_pending{0};

struct Job {
    void (*teardown)(void*);
    void* context;
};

void Done() {
    if (g_pending.fetch_sub(1) == 1) zrt::WakeWordWaiters(g_pending);
}

std::uint32_t TeardownThread(void* argument) {
    Job job = *static_cast<Job*>(argument);
    delete static_cast<Job*>(argument);
    job.teardown(job.context);
    Done();
    return 0;
}

}  // namespace

void RunTeardownElsewhere(void (*teardown)(void*), void* context) {
    g_pending.fetch_add(1);
    auto* job = new (std::nothrow) Job{teardown, context};
    if (job && ZRT_Thread_CreateDetached(TeardownThread, job, 0) == 1) return;
    delete job;
    // No thread to be had. Running the teardown here would join the thread we run on, so the
    // session stays silenced and its slot closed: nothing of it runs again, and nothing hangs.
    Done();
}

void WaitForDeferredTeardowns() {
    for (std::int32_t n = g_pending.load(); n != 0; n = g_pending.load()) zrt::WaitWhileWordIs(g_pending, n);
}
