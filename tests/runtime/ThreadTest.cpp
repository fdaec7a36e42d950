/*
 * Exercises thread creation, suspended start, early exit, detaching and priorities, then
 * thread-local slots. Routines receive a pointer to an object on the test's stack, so a test joins
 * the thread or waits for its signal before returning. Flag carries that signal and lets a test
 * check both that a thread ran and that it has not run yet. Slots are tested with one value per
 * thread, read back on both sides.
 */
#include <zrt/ZrtThread.h>
#include <zrt/ZrtTls.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A one-way signal: set stays true, so a wait that begins after Set succeeds at once. Set notifies
// under the lock, so a waiter cannot return and destroy the flag during the notification. This
// matters for the detached thread, which nobody joins.
struct Flag {
    std::mutex mutex;
    std::condition_variable cv;
    bool set = false;

    void Set() {
        std::lock_guard lock(mutex);
        set = true;
        cv.notify_all();
    }
    bool WaitFor(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, limit, [&] { return set; });
    }
};

std::uint32_t SetFlag(void* argument) {
    static_cast<Flag*>(argument)->Set();
    return 0;
}

// Leaves through ZRT_Thread_Exit rather than by returning a value, so the store has to come first.
std::uint32_t ExitEarly(void* argument) {
    auto* reached = static_cast<std::atomic<int>*>(argument);
    reached->store(1);
    ZRT_Thread_Exit();
}

}  // namespace

TEST(Thread, RunsTheRoutineWithItsArgumentAndJoinsOnce) {
    Flag ran;
    CZrtThread thread;
    ASSERT_EQ(thread.Create(SetFlag, &ran, 256 * 1024), 0);
    EXPECT_NE(thread.Handle(), 0u);
    EXPECT_EQ(thread.Join(), 0);
    // Read without the mutex, since the join has already ordered the thread's write before this
    // point.
    EXPECT_TRUE(ran.set);
    EXPECT_EQ(thread.Handle(), 0u) << "the closed handle is not kept";
    EXPECT_EQ(thread.Join(), -1);
    EXPECT_EQ(ZRT_Thread_Wait(0), -1);
}

TEST(Thread, StartedSuspendedWaitsForResume) {
    Flag ran;
    // The last argument, 1, creates the thread suspended. The flag staying unset for 50 ms shows
    // that the routine waits for the resume.
    ZRT_HANDLE handle = ZRT_Thread_Create(SetFlag, &ran, 0, 1);
    ASSERT_NE(handle, 0u);
    EXPECT_FALSE(ran.WaitFor(std::chrono::milliseconds(50)));
    EXPECT_EQ(ZRT_Thread_Resume(handle), 0);
    EXPECT_TRUE(ran.WaitFor(std::chrono::seconds(5)));
    EXPECT_EQ(ZRT_Thread_Wait(handle), 0);
}

TEST(Thread, ExitEndsTheRoutineAndTheJoinStillSucceeds) {
    std::atomic<int> reached{0};
    ZRT_HANDLE handle = ZRT_Thread_Create(ExitEarly, &reached, 0, 0);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(ZRT_Thread_Wait(handle), 0);
    EXPECT_EQ(reached.load(), 1);
}

TEST(Thread, DetachedThreadRunsWithoutHandle) {
    Flag ran;
    // Success is 1 and failure 0 here, unlike the 0 and -1 of most calls around it. Creating a
    // joinable thread reports failure as handle 0.
    EXPECT_EQ(ZRT_Thread_CreateDetached(SetFlag, &ran, 128 * 1024), 1);
    EXPECT_TRUE(ran.WaitFor(std::chrono::seconds(5)));
    EXPECT_EQ(ZRT_Thread_CreateDetached(nullptr, nullptr, 0), 0);
    EXPECT_EQ(ZRT_Thread_Create(nullptr, nullptr, 0, 0), 0u);
}

TEST(Thread, PriorityTakesTheKnownValuesOnly) {
    Flag ran;
    // Suspended so that the thread still exists while its priority is changed; it must be resumed
    // before the wait, which would otherwise not end.
    ZRT_HANDLE handle = ZRT_Thread_Create(SetFlag, &ran, 0, 1);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(ZRT_Thread_SetPriority(handle, ZRT_THREAD_PRIORITY_NORMAL), 0);
    EXPECT_EQ(ZRT_Thread_SetPriority(handle, ZRT_THREAD_PRIORITY_LOWEST), 0);
    EXPECT_EQ(ZRT_Thread_SetPriority(handle, 7), -1);
    EXPECT_EQ(ZRT_Thread_SetPriority(0, ZRT_THREAD_PRIORITY_NORMAL), -1);
    ZRT_Thread_Resume(handle);
    EXPECT_EQ(ZRT_Thread_Wait(handle), 0);
    EXPECT_EQ(ZRT_SetProcessPriority(0, ZRT_PRIORITY_CLASS_NORMAL), -1);
}

TEST(ThreadTls, EachThreadSeesItsOwnValue) {
    std::uint32_t slot = ZRT_ThreadTls_Create();
    ASSERT_NE(slot, ZRT_TLS_INVALID);
    int mine = 1;
    int theirs = 2;
    EXPECT_EQ(ZRT_ThreadTls_GetValue(slot), nullptr) << "never set";
    EXPECT_EQ(ZRT_ThreadTls_SetValue(slot, &mine), 0);
    // Starts out non-null, so that finding null afterwards proves the other thread really read the
    // slot and did not see this thread's value.
    void* seenByOther = &mine;
    void* otherAfterSet = nullptr;
    std::thread([&] {
        seenByOther = ZRT_ThreadTls_GetValue(slot);
        ZRT_ThreadTls_SetValue(slot, &theirs);
        otherAfterSet = ZRT_ThreadTls_GetValue(slot);
    }).join();
    EXPECT_EQ(seenByOther, nullptr);
    EXPECT_EQ(otherAfterSet, &theirs);
    // The other thread stored its own pointer in the same slot meanwhile, and this thread's value
    // must be untouched.
    EXPECT_EQ(ZRT_ThreadTls_GetValue(slot), &mine);
    EXPECT_EQ(ZRT_ThreadTls_Destroy(slot), 0);

    EXPECT_EQ(ZRT_ThreadTls_GetValue(ZRT_TLS_INVALID), nullptr);
    EXPECT_EQ(ZRT_ThreadTls_SetValue(ZRT_TLS_INVALID, &mine), -1);
    EXPECT_EQ(ZRT_ThreadTls_Destroy(ZRT_TLS_INVALID), -1);
}
