/*
 * Tests the mutex, its scoped guard and the atomic functions. Ownership belongs to a thread, so
 * the mutex tests start a second thread to see whether the lock is held, and join it before
 * reading its result. Two tests run eight threads against one counter and compare the exact total,
 * which a lost update would lower.
 */
#include <zrt/ZrtMutex.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(Mutex, IsRecursiveAndTryLockSeesOtherOwners) {
    CZrtMutex mutex;
    ASSERT_EQ(mutex.Lock(), 0);
    EXPECT_EQ(mutex.TryLock(), 0) << "the owner may lock again";

    // Starts at neither 0 nor -1, so a value left unset cannot pass for a result.
    int fromOther = 1;
    std::thread([&] { fromOther = mutex.TryLock(); }).join();
    EXPECT_EQ(fromOther, -1);

    // One unlock for the lock and one for the owner's try-lock; after the first alone the mutex
    // would still be held.
    mutex.Unlock();
    mutex.Unlock();
    std::thread([&] {
        fromOther = mutex.TryLock();
        // The thread that took the mutex must also release it, before it ends.
        if (fromOther == 0) mutex.Unlock();
    }).join();
    EXPECT_EQ(fromOther, 0) << "released after as many unlocks as locks";
}

TEST(Mutex, NullPointersAreRefused) {
    EXPECT_EQ(ZRT_MutexCreate(nullptr, 0), -1);
    EXPECT_EQ(ZRT_MutexDestroy(nullptr), -1);
    EXPECT_EQ(ZRT_MutexLock(nullptr), -1);
    EXPECT_EQ(ZRT_MutexTryLock(nullptr), -1);
    EXPECT_EQ(ZRT_MutexUnlock(nullptr), -1);
}

TEST(Mutex, GuardSerialisesWritersAndReleasesEarly) {
    CZrtMutex mutex;
    // A plain long on purpose: without the guard, increments from eight threads would overlap and
    // the total would fall short of 160000.
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                CZrtLockGuard guard(&mutex);
                ++counter;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, 8 * 20000);

    {
        CZrtLockGuard guard(&mutex);
        guard.Release();
        int fromOther = 1;
        std::thread([&] {
            fromOther = mutex.TryLock();
            if (fromOther == 0) mutex.Unlock();
        }).join();
        EXPECT_EQ(fromOther, 0) << "released before the end of the scope";
    }
    // A guard over a null mutex must do nothing, both here and when it is destroyed at the end of
    // the test.
    CZrtLockGuard nothing(static_cast<CZrtMutex*>(nullptr));
}

TEST(Atomic, ResultsFollowTheInterlockedConventions) {
    volatile std::int32_t v = 5;
    EXPECT_EQ(ZRT_AtomicInc(&v), 6);
    EXPECT_EQ(ZRT_AtomicDec(&v), 5);
    // Add and exchange return the value from before the change, here 5, while increment and
    // decrement return the new one.
    EXPECT_EQ(ZRT_AtomicAdd(&v, 10), 5);
    EXPECT_EQ(v, 15);
    EXPECT_EQ(ZRT_AtomicExchange(&v, -3), 15);
    EXPECT_EQ(ZRT_AtomicCompareExchange(&v, 9, 4), -3) << "no match leaves the value";
    EXPECT_EQ(v, -3);
    // The new value comes before the expected one: the variable holds -3, which matches, so 9 is
    // stored and the old -3 returned.
    EXPECT_EQ(ZRT_AtomicCompareExchange2(&v, 9, -3), -3);
    EXPECT_EQ(v, 9);
}

TEST(Atomic, IncrementsFromManyThreadsAreNotLost) {
    volatile std::int32_t v = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50000; ++i) ZRT_AtomicInc(&v);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(v, 8 * 50000);
}
