/*
 * Tests the plain semaphore functions and two classes with maximums of their own. A wait takes one
 * from the count, a limit of 0 asks without sleeping, and a post that would pass the maximum fails
 * and changes nothing. The timed tests check both ends of a wait: the limit, with a few
 * milliseconds of slack, and a post from a second thread.
 */
#include <zrt/ZrtSemaphore.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Semaphore, PollAndCountsUpToTheMaximum) {
    ZRT_SEM_T sem = nullptr;
    ASSERT_EQ(ZRT_SemCreate(&sem, 0), 0);
    EXPECT_EQ(ZRT_SemTimedWait(&sem, 0), -1) << "count 0 polls and fails at once";
    ASSERT_EQ(ZRT_SemPost(&sem), 0);
    EXPECT_EQ(ZRT_SemTimedWait(&sem, 0), 0);
    EXPECT_EQ(ZRT_SemTimedWait(&sem, 0), -1) << "the wait took the only count";
#ifndef _WIN32
    // A poll does not sleep: 2000 of them on an empty count take far less than the 100 ms that
    // 2000 of the shortest timed sleeps would. (Windows polls through the system's own semaphore.)
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ZRT_SemTimedWait(&sem, 0), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
#endif
    EXPECT_EQ(ZRT_SemDestroy(&sem), 0);

    // Created one below the maximum of 65535, so one post fits and the next is refused.
    ASSERT_EQ(ZRT_SemCreate(&sem, ZRT_SEM_MAX_COUNT - 1), 0);
    EXPECT_EQ(ZRT_SemPost(&sem), 0);
    EXPECT_EQ(ZRT_SemPost(&sem), -1) << "65536 would pass the maximum";
    EXPECT_EQ(ZRT_SemWait(&sem), 0);
    // The wait above took one from the full count, so there is room again.
    EXPECT_EQ(ZRT_SemPost(&sem), 0);
    EXPECT_EQ(ZRT_SemDestroy(&sem), 0);
}

TEST(Semaphore, NullArgumentsAreRefused) {
    ZRT_SEM_T none = nullptr;
    EXPECT_EQ(ZRT_SemCreate(nullptr, 0), -1);
    EXPECT_EQ(ZRT_SemDestroy(nullptr), -1);
    EXPECT_EQ(ZRT_SemDestroy(&none), -1);
    EXPECT_EQ(ZRT_SemWait(&none), -1);
    EXPECT_EQ(ZRT_SemTimedWait(nullptr, 0), -1);
    EXPECT_EQ(ZRT_SemPost(&none), -1);
}

TEST(Semaphore, TimedWaitEndsAtTheLimitOrAtAPost) {
    ZRT_SEM_T sem = nullptr;
    ASSERT_EQ(ZRT_SemCreate(&sem, 0), 0);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ZRT_SemTimedWait(&sem, 60), -1);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(55));
    EXPECT_LT(waited, std::chrono::seconds(2));

    // The post may come before or after the wait begins; the count keeps it, so the result is the
    // same.
    std::thread poster([&] { ZRT_SemPost(&sem); });
    EXPECT_EQ(ZRT_SemTimedWait(&sem, 10000), 0);
    poster.join();
    ZRT_SemDestroy(&sem);
}

TEST(Semaphore, ClassesKeepTheirOwnMaximum) {
    CZrtSem small(0, 2);
    ASSERT_TRUE(small.IsValid());
    EXPECT_EQ(small.Post(), 0);
    EXPECT_EQ(small.Post(), 0);
    EXPECT_EQ(small.Post(), -1);
    EXPECT_EQ(small.Wait(), 0);
    EXPECT_EQ(small.TimedWait(0), 0);
    EXPECT_EQ(small.TimedWait(0), -1);

    // A starting count of 3 above a maximum of 2 leaves the object invalid, and its calls then
    // fail.
    CZrtSem invalid(3, 2);
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.Post(), -1);

    CZrtSemaphore big;
    EXPECT_EQ(big.Wait(0), -1);
    EXPECT_EQ(big.Release(70000), 0) << "far above the plain semaphore's maximum";
    EXPECT_EQ(big.Wait(0), 0);
    // The count stands at 69999 after the wait, so adding the maximum would pass it.
    EXPECT_EQ(big.Release(CZrtSemaphore::kMaximumCount), -1);

    CZrtSemaphore later;
    std::thread poster([&] { later.Post(); });
    EXPECT_EQ(later.Wait(-1), 0) << "a negative time waits without limit";
    poster.join();
}
