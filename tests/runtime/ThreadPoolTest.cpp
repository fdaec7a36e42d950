/*
 * Drives the thread pool through its limits, refusals, growth, idle retirement and shutdown,
 * including shutdown that races with submitters. The fixture starts the pool table before a test
 * and stops it afterwards. Gate keeps a worker inside a job until the test opens it, which makes a
 * busy pool a known state rather than a matter of timing, while Count merely tallies runs. Gates
 * and counters live on the test's stack, so the jobs using them have to be over before the scope
 * ends; destroying the pool or waiting for the finish count ensures that.
 */
#include <zrt/ZrtThreadPool.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

int ZrtThreadPoolTableStart();
void ZrtThreadPoolTableStop();

namespace {

// A job that blocks until it is opened, counting its start and its end.
struct Gate {
    // Guards the three fields below. One condition variable serves both directions, jobs waiting
    // for the opening and tests waiting for a count, so the notifications go to all waiters.
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    int started = 0;
    int finished = 0;

    // The wait releases the mutex, so several jobs can be held here at once and Open can still get
    // in. The last notification is sent with the lock held: a test that waits for the final count
    // cannot wake, return and drop the gate before that call is done.
    static void Job(void* argument) {
        auto* gate = static_cast<Gate*>(argument);
        std::unique_lock lock(gate->mutex);
        ++gate->started;
        gate->cv.notify_all();
        gate->cv.wait(lock, [&] { return gate->open; });
        ++gate->finished;
        gate->cv.notify_all();
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        cv.notify_all();
    }
    // The time limit turns a job that never starts into a failed check instead of a hang. Since
    // started only grows, the comparison also holds if the jobs began before this call.
    bool WaitStarted(int count) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return started >= count; });
    }
};

class ThreadPoolTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override { ASSERT_EQ(ZrtThreadPoolTableStart(), 0); }
    void TearDown() override { ZrtThreadPoolTableStop(); }

    // A pool of one worker, busy with a job held at gate.
    ZRT_THREADPOOL_T StartBusyPool(Gate& gate) {
        // One worker is also the maximum, so the held job uses up the whole pool. Waiting for its
        // start means the refusals tested next do not depend on scheduling. ASSERT macros cannot
        // be used in a function that returns a value, so callers check the handle themselves.
        ZRT_THREADPOOL_T pool = ZRT_ThreadPool_CreateSimple(1, 1);
        EXPECT_NE(pool, nullptr);
        EXPECT_EQ(ZRT_ThreadPool_WorkNoWait(pool, Gate::Job, &gate), 0);
        EXPECT_TRUE(gate.WaitStarted(1));
        return pool;
    }
};

void Count(void* argument) {
    static_cast<std::atomic<int>*>(argument)->fetch_add(1);
}

}  // namespace

TEST_F(ThreadPoolTest, CreationLimits) {
    ZRT_THREADPOOL_T widest = ZRT_ThreadPool_CreateSimple(0, MAX_THREAD_PER_THREADPOOL);
    EXPECT_NE(widest, nullptr);
    EXPECT_EQ(ZRT_ThreadPool_Destroy(widest), 0);
    EXPECT_EQ(ZRT_ThreadPool_CreateSimple(0, MAX_THREAD_PER_THREADPOOL + 1), nullptr);
    EXPECT_EQ(ZRT_ThreadPool_CreateSimple(3, 2), nullptr) << "more initial workers than allowed";

    std::vector<ZRT_THREADPOOL_T> pools;
    // Fills the table with live pools, so that the next creation has no free record. The
    // successful creation after the destroys shows that the refusal came from live pools, not from
    // the number ever created.
    for (std::uint32_t i = 0; i < ZRT_THREADPOOL_TABLE_SIZE; ++i) {
        pools.push_back(ZRT_ThreadPool_CreateSimple(0, 1));
        EXPECT_NE(pools.back(), nullptr);
    }
    EXPECT_EQ(ZRT_ThreadPool_CreateSimple(0, 1), nullptr) << "the 65th live pool";
    for (ZRT_THREADPOOL_T pool : pools) EXPECT_EQ(ZRT_ThreadPool_Destroy(pool), 0);
    ZRT_THREADPOOL_T reused = ZRT_ThreadPool_CreateSimple(1, 1);
    EXPECT_NE(reused, nullptr) << "destroyed records are reused";
    EXPECT_EQ(ZRT_ThreadPool_Destroy(reused), 0);
    EXPECT_EQ(ZRT_ThreadPool_Destroy(reused), -1) << "already free";
}

TEST_F(ThreadPoolTest, BadArgumentsAreRefused) {
    std::atomic<int> count{0};
    EXPECT_EQ(ZRT_ThreadPool_Work(nullptr, Count, &count, 0), -1);
    EXPECT_EQ(ZRT_ThreadPool_Destroy(nullptr), -1);
    CZrtThreadPool pool;
    ASSERT_EQ(pool.Create(1, 1), 0);
    EXPECT_EQ(ZRT_ThreadPool_Work(pool.Handle(), nullptr, &count, 0), -1);
    EXPECT_EQ(pool.Destroy(), 0);
    // Destroy clears the wrapper's handle, after which another Destroy or a submission gives -1.
    EXPECT_EQ(pool.Handle(), nullptr);
    EXPECT_EQ(pool.Destroy(), -1);
    EXPECT_EQ(pool.Work(Count, &count), -1);
}

TEST_F(ThreadPoolTest, BusyPoolAtItsMaximumRefusesOrWaits) {
    Gate gate;
    ZRT_THREADPOOL_T pool = StartBusyPool(gate);
    ASSERT_NE(pool, nullptr);
    std::atomic<int> count{0};
    // The refused job must not be queued either: the final count of 1 covers just the waiting
    // submission below.
    EXPECT_EQ(ZRT_ThreadPool_WorkNoWait(pool, Count, &count), -1);

    // The last argument, 1, makes the call wait for a worker. It needs its own thread, because
    // this one has to open the gate.
    auto waiting =
        std::async(std::launch::async, [&] { return ZRT_ThreadPool_Work(pool, Count, &count, 1); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(waiting.get(), 0) << "handed over once the worker was free";
    // An accepted job may not have run yet. Destroy waits for it, so the count is read afterwards.
    EXPECT_EQ(ZRT_ThreadPool_Destroy(pool), 0);
    EXPECT_EQ(count.load(), 1);
}

TEST_F(ThreadPoolTest, GrowsWhileWorkersAreBusy) {
    ZRT_THREADPOOL_T pool = ZRT_ThreadPool_CreateEx(1, 2, 128 * 1024);
    ASSERT_NE(pool, nullptr);
    Gate gate;
    // Both jobs block on the same gate, so two starts can be seen only if two workers run at the
    // same time.
    ASSERT_EQ(ZRT_ThreadPool_WorkNoWait(pool, Gate::Job, &gate), 0);
    ASSERT_EQ(ZRT_ThreadPool_WorkNoWait(pool, Gate::Job, &gate), 0);
    EXPECT_TRUE(gate.WaitStarted(2)) << "a second worker runs the second job";
    gate.Open();
    EXPECT_EQ(ZRT_ThreadPool_Destroy(pool), 0);
    EXPECT_EQ(gate.finished, 2);
}

TEST_F(ThreadPoolTest, DestroyLetsAWaitingSubmitterLeave) {
    Gate gate;
    ZRT_THREADPOOL_T pool = StartBusyPool(gate);
    ASSERT_NE(pool, nullptr);
    std::atomic<int> count{0};
    auto waiting =
        std::async(std::launch::async, [&] { return ZRT_ThreadPool_Work(pool, Count, &count, 1); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    auto destroyed = std::async(std::launch::async, [&] { return ZRT_ThreadPool_Destroy(pool); });
    // The order matters here. With the gate still closed, only the shutdown can release the
    // submitter; had the gate been opened first, the worker might have taken the job and the call
    // returned 0. Destroy runs on its own thread because it blocks until the held job ends.
    EXPECT_EQ(waiting.get(), -1) << "leaves while the running job still holds the worker";
    gate.Open();
    EXPECT_EQ(destroyed.get(), 0);
    EXPECT_EQ(gate.finished, 1);
    EXPECT_EQ(count.load(), 0);
}

TEST_F(ThreadPoolTest, AcceptedJobsRunExactlyOnceWhenDestroyedAtOnce) {
    for (int round = 0; round < 200; ++round) {
        ZRT_THREADPOOL_T pool = ZRT_ThreadPool_CreateSimple(1, 2);
        ASSERT_NE(pool, nullptr);
        std::atomic<int> count{0};
        int accepted = 0;
        // Adds 1 for an accepted job and 0 for a refused one, so the later comparison holds
        // whichever way a submission went.
        for (int i = 0; i < 2; ++i) accepted += ZRT_ThreadPool_WorkNoWait(pool, Count, &count) == 0;
        ASSERT_EQ(ZRT_ThreadPool_Destroy(pool), 0);
        ASSERT_EQ(count.load(), accepted) << "round " << round;
    }
}

// Four threads submit while the pool goes away, two of them waiting for a free worker and two not.
// Calls made after the shutdown still pass the old handle and must come back with an error.
TEST_F(ThreadPoolTest, DestroyDuringSubmissionRunsEachAcceptedJobOnce) {
    for (int round = 0; round < 20; ++round) {
        ZRT_THREADPOOL_T pool = ZRT_ThreadPool_CreateSimple(1, 3);
        ASSERT_NE(pool, nullptr);
        std::atomic<int> ran{0};
        std::atomic<int> accepted{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> submitters;
        for (int s = 0; s < 4; ++s)
            submitters.emplace_back([&, s] {
                while (!go.load()) std::this_thread::yield();
                for (int i = 0; i < 200; ++i)
                    if (ZRT_ThreadPool_Work(pool, Count, &ran, s % 2) == 0) ++accepted;
            });
        go.store(true);
        // The delay grows from 0 to 3800 microseconds over the rounds, so shutdown lands at
        // different points of the submission loops.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
        EXPECT_EQ(ZRT_ThreadPool_Destroy(pool), 0);
        // A submitter raises accepted after its call returns, so ran can be ahead for a moment.
        // The totals are comparable only after the joins.
        for (auto& t : submitters) t.join();
        EXPECT_EQ(ran.load(), accepted.load()) << "round " << round;
    }
}

TEST_F(ThreadPoolTest, IdleWorkersRetireAndTheirSlotsServeLaterBursts) {
    ZRT_THREADPOOL_T pool = ZRT_ThreadPool_Create(1, 3, 0, 10);
    ASSERT_NE(pool, nullptr);
    for (int burst = 0; burst < 5; ++burst) {
        Gate gate;
        // Three jobs held together need three workers, the pool's maximum. Workers that retired
        // after the previous burst must therefore be replaced in their old slots, or a submission
        // would be refused.
        for (int i = 0; i < 3; ++i) ASSERT_EQ(ZRT_ThreadPool_WorkNoWait(pool, Gate::Job, &gate), 0);
        ASSERT_TRUE(gate.WaitStarted(3)) << "burst " << burst;
        gate.Open();
        {
            // The workers still use this gate until the third finish, and it is destroyed at the
            // end of the loop body.
            std::unique_lock lock(gate.mutex);
            gate.cv.wait(lock, [&] { return gate.finished == 3; });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // past the idle time-out
    }
    EXPECT_EQ(ZRT_ThreadPool_Destroy(pool), 0);
}
