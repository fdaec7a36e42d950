#include <zrt/ZrtTimer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Ticks {
    std::mutex mutex;
    std::condition_variable cv;
    int count = 0;
    ZRT_TIMER_ID lastId = 0xFFFFFFFFu;
    std::chrono::steady_clock::time_point first;
    std::chrono::steady_clock::time_point last;

    static void OnTimer(ZRT_TIMER_ID id, void* userData) {
        auto* ticks = static_cast<Ticks*>(userData);
        std::lock_guard lock(ticks->mutex);
        auto now = std::chrono::steady_clock::now();
        if (ticks->count == 0) ticks->first = now;
        ticks->last = now;
        ticks->lastId = id;
        ++ticks->count;
        ticks->cv.notify_all();
    }
    bool WaitFor(int wanted) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return count >= wanted; });
    }
    int Count() {
        std::lock_guard lock(mutex);
        return count;
    }
};

void Ignore(ZRT_TIMER_ID, void*) {}

}  // namespace

class TimerKinds : public ::testing::TestWithParam<int> {};

TEST_P(TimerKinds, CallsWithItsIdAndUserDataUntilKilled) {
    Ticks ticks;
    ZRT_TIMER_ID id = 0xFFFFFFFFu;
    ASSERT_EQ(ZRT_SetTimer(Ticks::OnTimer, &ticks, 20, &id, GetParam()), 0);
    EXPECT_LT(id, MAX_EVENT);
    ASSERT_TRUE(ticks.WaitFor(5));
    EXPECT_EQ(ZRT_KillTimer(id), 0);
    int atKill = ticks.Count();
    {
        std::lock_guard lock(ticks.mutex);
        EXPECT_EQ(ticks.lastId, id);
        auto span = ticks.last - ticks.first;
        // Four periods of 20 ms lie between the first and the fifth call.
        EXPECT_GE(span, std::chrono::milliseconds(4 * 20 - 10));
        EXPECT_LT(span, std::chrono::milliseconds((atKill - 1) * 20 + 500));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(ticks.Count(), atKill) << "no call after the kill returned";
    EXPECT_EQ(ZRT_KillTimer(id), -1) << "the slot is free now";
}

// A one-hour period is beyond what the system's multimedia timers accept.
TEST_P(TimerKinds, TableHoldsAThousandTimers) {
    std::vector<ZRT_TIMER_ID> ids;
    ZRT_TIMER_ID id = 0;
    int firstFailure = -1;
    for (std::uint32_t i = 0; i < MAX_EVENT && firstFailure < 0; ++i) {
        if (ZRT_SetTimer(Ignore, nullptr, 3600 * 1000, &id, GetParam()) == 0)
            ids.push_back(id);
        else
            firstFailure = static_cast<int>(i);
    }
    int extra = firstFailure < 0 ? ZRT_SetTimer(Ignore, nullptr, 3600 * 1000, &id, GetParam()) : -1;
    // Released before any result is reported: reporting needs a thread of its own.
    int killed = 0;
    for (ZRT_TIMER_ID each : ids) killed += ZRT_KillTimer(each) == 0;
    ASSERT_EQ(firstFailure, -1) << "timer threads ran out";
    EXPECT_EQ(extra, -1) << "the 1001st";
    EXPECT_EQ(killed, static_cast<int>(MAX_EVENT));
    ASSERT_EQ(ZRT_SetTimer(Ignore, nullptr, 3600 * 1000, &id, GetParam()), 0);
    EXPECT_EQ(ZRT_KillTimer(id), 0);
}

INSTANTIATE_TEST_SUITE_P(ThreadAndMultimedia, TimerKinds, ::testing::Values(0, 1));

TEST(Timer, BadArgumentsAndFreeSlots) {
    ZRT_TIMER_ID id = 0;
    EXPECT_EQ(ZRT_SetTimer(nullptr, nullptr, 10, &id, 0), -1);
    EXPECT_EQ(ZRT_SetTimer(Ignore, nullptr, 10, nullptr, 0), -1);
    EXPECT_EQ(ZRT_KillTimer(MAX_EVENT), -1);
    EXPECT_EQ(ZRT_KillTimer(MAX_EVENT - 1), -1) << "never set";
}

TEST(Timer, SetFromManyThreadsGivesDistinctIds) {
    std::vector<std::thread> threads;
    std::vector<ZRT_TIMER_ID> ids(8, 0xFFFFFFFFu);
    for (std::size_t t = 0; t < ids.size(); ++t)
        threads.emplace_back([&, t] { ZRT_SetTimer(Ignore, nullptr, 1000, &ids[t], 0); });
    for (auto& t : threads) t.join();
    for (std::size_t a = 0; a < ids.size(); ++a) {
        EXPECT_LT(ids[a], MAX_EVENT);
        for (std::size_t b = a + 1; b < ids.size(); ++b) EXPECT_NE(ids[a], ids[b]);
    }
    for (ZRT_TIMER_ID id : ids) EXPECT_EQ(ZRT_KillTimer(id), 0);
}
