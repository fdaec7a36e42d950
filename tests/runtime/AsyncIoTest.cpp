#include <zrt/ZrtAsyncIo.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

int ZrtAsyncIoStart();
void ZrtAsyncIoStop();

namespace {

struct Seen {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    std::uintptr_t status = 0;
    std::uintptr_t bytes = 0;
    void* context = nullptr;
    bool hold = false;  // callbacks wait here while set

    static void OnDone(std::uintptr_t status, std::uintptr_t bytes, void* context) {
        auto* seen = static_cast<Seen*>(context);
        std::unique_lock lock(seen->mutex);
        seen->status = status;
        seen->bytes = bytes;
        seen->context = context;
        ++seen->calls;
        seen->cv.notify_all();
        seen->cv.wait(lock, [&] { return !seen->hold; });
    }
    // Fails after 10 s without a call: a hundred thousand of them may take longer than that in
    // all on a slow or loaded machine.
    bool WaitFor(int wanted) {
        std::unique_lock lock(mutex);
        while (calls < wanted) {
            const int before = calls;
            if (!cv.wait_for(lock, std::chrono::seconds(10), [&] { return calls != before; })) return false;
        }
        return true;
    }
    void Release() {
        std::lock_guard lock(mutex);
        hold = false;
        cv.notify_all();
    }
};

class AsyncIoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ZrtAsyncIoStart(), 0); }
    void TearDown() override { ZrtAsyncIoStop(); }
};

}  // namespace

TEST_F(AsyncIoTest, PostedCompletionReachesItsCallback) {
    ZRT_ASYNC_QUEUE queue = ZRT_AsyncIO_CreateQueueEx_New(2);
    ASSERT_NE(queue, 0u);
    Seen seen;
    ASSERT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, 7, 3, &seen, Seen::OnDone), 0);
    ASSERT_TRUE(seen.WaitFor(1));
    EXPECT_EQ(seen.status, 7u);
    EXPECT_EQ(seen.bytes, 3u);
    EXPECT_EQ(seen.context, &seen);

    EXPECT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 0, 7, 3, &seen, Seen::OnDone), -1) << "handle 0";
    EXPECT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, 7, 3, &seen, nullptr), -1);
    EXPECT_NE(ZRT_AsyncIO_DestroyQueueEx(queue), -1);
    EXPECT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, 7, 3, &seen, Seen::OnDone), -1)
        << "a destroyed queue";
}

TEST_F(AsyncIoTest, DestroyStopsEveryWorkerAndRefusesUnknownQueues) {
    EXPECT_EQ(ZRT_AsyncIO_DestroyQueueEx(0), -1);
    EXPECT_EQ(ZRT_AsyncIO_DestroyQueueEx(12345), -1);
    for (int round = 0; round < 5; ++round) {
        ZRT_ASYNC_QUEUE queue = ZRT_AsyncIO_CreateQueue();
        ASSERT_NE(queue, 0u);
        Seen seen;
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, i, 0, &seen, Seen::OnDone), 0);
        ASSERT_TRUE(seen.WaitFor(50));
        auto start = std::chrono::steady_clock::now();
        EXPECT_NE(ZRT_AsyncIO_DestroyQueueEx(queue), -1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
            << "every worker answered its stop";
        EXPECT_EQ(seen.calls, 50);
    }
}

TEST_F(AsyncIoTest, WorkerStuckPastTheStopWaitOutlivesItsQueue) {
    ZRT_ASYNC_QUEUE queue = ZRT_AsyncIO_CreateQueueEx_New(1);
    ASSERT_NE(queue, 0u);
    Seen seen;
    seen.hold = true;
    ASSERT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, 1, 0, &seen, Seen::OnDone), 0);
    ASSERT_TRUE(seen.WaitFor(1));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3300));
        seen.Release();
    });
    EXPECT_NE(ZRT_AsyncIO_DestroyQueueEx(queue), -1) << "gives up on the worker after 3000 ms";
    releaser.join();
    // The worker returns from its callback into a record it still holds and ends on the closed
    // queue; the sanitizers see any use after free here.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST_F(AsyncIoTest, PreallocatedRecordsRunOutInsteadOfAllocating) {
    EXPECT_EQ(ZRT_AsyncIO_UsePreMemEx(10, 1), 0) << "raised to the minimum";
    EXPECT_EQ(ZRT_AsyncIO_UsePreMem(200000), 0) << "already active";
    ZRT_ASYNC_QUEUE queue = ZRT_AsyncIO_CreateQueueEx_New(1);
    ASSERT_NE(queue, 0u);
    Seen seen;
    seen.hold = true;  // the only worker holds the first record; the rest wait in the queue
    int accepted = 0;
    for (std::uint32_t i = 0; i < ZRT_ASYNC_PREMEM_COUNT; ++i)
        accepted += ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, i, 0, &seen, Seen::OnDone) == 0;
    EXPECT_EQ(accepted, static_cast<int>(ZRT_ASYNC_PREMEM_COUNT));
    EXPECT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, 0, 0, &seen, Seen::OnDone), -1)
        << "every record is in flight";
    seen.Release();
    ASSERT_TRUE(seen.WaitFor(accepted));
    EXPECT_EQ(ZRT_AsyncIO_PostQueuedCompleteStatusEx(queue, 1, 0, 0, &seen, Seen::OnDone), 0)
        << "records came back to the ring";
    ASSERT_TRUE(seen.WaitFor(accepted + 1));
    EXPECT_NE(ZRT_AsyncIO_DestroyQueueEx(queue), -1);
}

TEST_F(AsyncIoTest, OperationsNeedAHandleAndACallback) {
    char buffer[64] = {};
    Seen seen;
    EXPECT_EQ(ZRT_AsyncIO_SendEx(0, buffer, 1, &seen, Seen::OnDone), -1);
    EXPECT_EQ(ZRT_AsyncIO_RecvEx(5, buffer, 1, &seen, nullptr), -1);
    EXPECT_EQ(ZRT_AsyncIO_SendToEx(5, buffer, 1, &seen, nullptr, Seen::OnDone), -1);
    EXPECT_EQ(ZRT_AsyncIO_Accept(5, buffer, 0, &seen, Seen::OnDone), -1);
    EXPECT_EQ(ZRT_AsyncIO_ConnectEx(5, nullptr, nullptr, 0, &seen, Seen::OnDone, 0), -1);
    EXPECT_EQ(ZRT_AsyncIO_ReadFileEx(0, buffer, 1, &seen, Seen::OnDone), -1);
    EXPECT_EQ(ZRT_AsyncIO_BindIOHandleToQueue(5, 0), -1) << "no such queue";
    EXPECT_EQ(seen.calls, 0);
}
