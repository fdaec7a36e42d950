/*
 * Checks the file, thread and timer wrappers against the real system, with short waits instead of
 * mocks. Stop events carry the timing: some are waited on purely as a pause, another is set by a
 * callback so that the waiting test wakes early. Counters and flags written by a callback are
 * atomic, and their final values are judged after the timer is destroyed or the thread is joined.
 */
#include "TestSupport.h"

#include "common/RemuxerCodes.h"
#include "os/RemuxerFile.h"
#include "os/RemuxerThread.h"
#include "os/RemuxerTimer.h"

#include <NotRegularFile.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

using namespace streamconv;
using namespace sctest;

TEST(RemuxerOs, FilesReadWriteSeekAndRefuseShortReads) {
    std::string path = ::testing::TempDir() + "streamconv-os-file.bin";
    RemuxerFile out;
    ASSERT_TRUE(out.Open(path.c_str(), RemuxerFileMode::kCreateWrite));
    ByteVec data(300);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = std::uint8_t(i);
    EXPECT_EQ(out.WriteAll(data.data(), data.size()), kOk);
    out.Close();
    RemuxerFile in;
    EXPECT_FALSE(in.Open((path + ".none").c_str(), RemuxerFileMode::kRead));
    ASSERT_TRUE(in.Open(path.c_str(), RemuxerFileMode::kRead));
    EXPECT_EQ(in.Size(), 300);
    ByteVec got(100);
    EXPECT_EQ(in.ReadAt(250, got.data(), 100), kErrFile) << "only 50 bytes remain";
    EXPECT_EQ(in.ReadAt(100, got.data(), 100), kOk);
    EXPECT_EQ(got, ByteVec(data.begin() + 100, data.begin() + 200));
    // ReadAt leaves the position behind the bytes it read: 100 + 100 = 200.
    EXPECT_EQ(in.Tell(), 200);
    EXPECT_EQ(in.SeekTo(-1, RemuxerSeekOrigin::kBegin), kErrFile);
    EXPECT_EQ(in.ReadExact(nullptr, 1), kErrParameter);
    in.Close();
    RemuxerFile append;
    ASSERT_TRUE(append.Open(path.c_str(), RemuxerFileMode::kAppendWrite));
    EXPECT_EQ(append.WriteAll(data.data(), 10), kOk);
    // Append mode keeps what the file held: 300 + 10 bytes.
    EXPECT_EQ(append.Size(), 310);
    append.Close();
    std::remove(path.c_str());
}

// A source is read only from a regular file; any other name is refused at once.
TEST(RemuxerOs, ASourceThatIsNoRegularFileIsRefused) {
    const simdev::NotRegularFiles files;
    ASSERT_FALSE(files.empty());
    for (const simdev::NotRegularFile& file : files) {
        // Opening such a name could block, so the call gets a limit of 2000 ms and its duration is
        // judged apart from its result.
        const auto call = simdev::CallWithin(std::chrono::milliseconds(2000), file, [&] {
            RemuxerFile in;
            return in.Open(file.path.c_str(), RemuxerFileMode::kRead);
        });
        EXPECT_TRUE(call.inTime) << file.kind << ": " << call.took.count() << " ms";
        EXPECT_FALSE(call.result) << file.kind;
    }
}

TEST(RemuxerOs, TimerTicksUntilDestroyedAndTakesANewPeriod) {
    std::atomic<int> ticks{0};
    RemuxerStopEvent enough;
    // The 60 s period is far longer than the 30 ms wait, so a tick here could only be one fired at
    // the start.
    auto early = RemuxerTimer::Create(60000, [&] { ++ticks; });
    ASSERT_NE(early, nullptr);
    RemuxerStopEvent wait;
    wait.WaitFor(std::chrono::milliseconds(30));
    early.reset();
    EXPECT_EQ(ticks.load(), 0) << "the first tick comes one period after the start";
    auto timer = RemuxerTimer::Create(5, [&] {
        // Testing for equality sets the event once, on the third tick, though the timer keeps
        // ticking.
        if (++ticks == 3) enough.Set();
    });
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(enough.WaitFor(std::chrono::milliseconds(5000)));
    EXPECT_TRUE(timer->SetPeriod(2));
    EXPECT_EQ(timer->Period(), 2u);
    timer.reset();
    int after = ticks.load();
    RemuxerStopEvent idle;
    EXPECT_FALSE(idle.WaitFor(std::chrono::milliseconds(30)));
    EXPECT_EQ(ticks.load(), after) << "no tick after destruction";
    EXPECT_EQ(RemuxerTimer::Create(0, [] {}), nullptr);
}

TEST(RemuxerOs, ThreadKnowsItselfAndIsJoined) {
    RemuxerThread thread;
    std::atomic<bool> self{false};
    RemuxerStopEvent stop;
    ASSERT_TRUE(thread.Start([&] {
        self = thread.IsCurrent();
        thread.Join();  // refused on its own thread, returns at once
        stop.WaitFor(std::chrono::milliseconds(5000));
    }));
    // The stop event keeps the thread alive until this check is done, so IsCurrent is asked from
    // outside a live thread as well.
    EXPECT_FALSE(thread.IsCurrent());
    stop.Set();
    thread.Join();
    EXPECT_TRUE(self.load());
    EXPECT_FALSE(thread.Running());
}
