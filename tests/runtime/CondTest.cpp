/*
 * Checks the runtime's condition functions together with its mutex: a signal sent while nobody
 * waits is lost, one signal ends one wait, a broadcast ends the waits of three threads, and null
 * arguments give -1. The fixture owns one mutex and one condition, and its waiter threads report
 * through atomic counters. A test starts waiters, signals while holding the mutex, and joins the
 * threads before the fixture ends, because they use its members.
 */
#include <zrt/ZrtCond.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

class CondTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZRT_MutexCreate(&mutex, 0), 0);
        ASSERT_EQ(ZRT_CondCreate(&cond), 0);
    }
    void TearDown() override {
        EXPECT_EQ(ZRT_CondDestroy(&cond), 0);
        ZRT_MutexDestroy(&mutex);
    }

    // Waits until count waiters are inside the condition.
    void WaitForWaiters(int count) {
        for (int i = 0; i < 5000 && waiting.load() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ZRT_MutexLock(&mutex);  // each waiter has released the mutex inside its wait
        ZRT_MutexUnlock(&mutex);
    }

    void StartWaiters(int count, std::uint32_t limit) {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this, limit] {
                ZRT_MutexLock(&mutex);
                // Counted while the mutex is held: a thread that sees the new count can get the
                // mutex only after the wait has given it up, and WaitForWaiters relies on that.
                ++waiting;
                int rc = ZRT_CondTimedWait(&cond, &mutex, limit);
                ZRT_MutexUnlock(&mutex);
                // A wait that runs into its limit returns -1 and is not counted, so woken differs
                // from finished when a signal is missed.
                if (rc == 0) ++woken;
                ++finished;
            });
        WaitForWaiters(count);
    }

    void JoinAll() {
        for (auto& t : threads) t.join();
        threads.clear();
    }

    ZRT_MUTEX_T mutex;
    ZRT_COND_T cond = nullptr;
    std::atomic<int> waiting{0};
    std::atomic<int> woken{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
};

}  // namespace

TEST_F(CondTest, SignalWithoutWaiterIsNotRemembered) {
    ZRT_MutexLock(&mutex);
    EXPECT_EQ(ZRT_CondSignal(&cond), 0);
    EXPECT_EQ(ZRT_CondBroadcast(&cond), 0);
    EXPECT_EQ(ZRT_CondTimedWait(&cond, &mutex, 30), -1) << "waits for a new signal";
    EXPECT_EQ(ZRT_MutexTryLock(&mutex), 0) << "held again after the wait";
    // Two unlocks are needed: the wait returned with the mutex held and the try-lock added a
    // second hold.
    ZRT_MutexUnlock(&mutex);
    ZRT_MutexUnlock(&mutex);
}

TEST_F(CondTest, SignalWakesOneWaiterAtATime) {
    StartWaiters(2, 10000);
    ZRT_MutexLock(&mutex);
    ZRT_CondSignal(&cond);
    ZRT_MutexUnlock(&mutex);
    for (int i = 0; i < 5000 && woken.load() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Gives a second waiter time to wake wrongly; checked at once, the count could still read 1 by
    // luck.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(woken.load(), 1);

    ZRT_MutexLock(&mutex);
    ZRT_CondSignal(&cond);
    ZRT_MutexUnlock(&mutex);
    JoinAll();
    EXPECT_EQ(woken.load(), 2);
}

TEST_F(CondTest, BroadcastWakesEveryWaiterAndTheLastResets) {
    StartWaiters(3, 10000);
    ZRT_MutexLock(&mutex);
    EXPECT_EQ(ZRT_CondBroadcast(&cond), 0);
    ZRT_MutexUnlock(&mutex);
    JoinAll();
    EXPECT_EQ(woken.load(), 3);

    ZRT_MutexLock(&mutex);
    EXPECT_EQ(ZRT_CondTimedWait(&cond, &mutex, 30), -1) << "the event was reset";
    ZRT_MutexUnlock(&mutex);
}

TEST(Cond, NullArgumentsAreRefused) {
    ZRT_COND_T none = nullptr;
    ZRT_MUTEX_T mutex;
    ZRT_MutexCreate(&mutex, 0);
    EXPECT_EQ(ZRT_CondCreate(nullptr), -1);
    EXPECT_EQ(ZRT_CondDestroy(&none), -1);
    EXPECT_EQ(ZRT_CondWait(&none, &mutex), -1);
    EXPECT_EQ(ZRT_CondTimedWait(nullptr, &mutex, 0), -1);
    EXPECT_EQ(ZRT_CondSignal(&none), -1);
    EXPECT_EQ(ZRT_CondBroadcast(nullptr), -1);
    ZRT_COND_T cond = nullptr;
    // The condition is valid here, so the null mutex is the one reason left for the refusal.
    ASSERT_EQ(ZRT_CondCreate(&cond), 0);
    EXPECT_EQ(ZRT_CondWait(&cond, nullptr), -1);
    ZRT_CondDestroy(&cond);
    ZRT_MutexDestroy(&mutex);
}
