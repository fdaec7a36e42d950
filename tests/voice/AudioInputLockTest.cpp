// The audio-input lock: one owner at a time.
#include <AudioMonopolize.h>
#include <GlobalCtrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(AudioInputLock, OneOwnerAtATimeAndOnlyTheOwnerGivesItBack) {
    ASSERT_EQ(EnterAudioIn(3), 0);
    EXPECT_EQ(EnterAudioIn(kBroadcastAudioOwner), -1);
    EXPECT_EQ(SdkGetLastError(), 69u);
    EXPECT_EQ(EnterAudioIn(3), -1) << "the holder asking again is refused too";
    EXPECT_EQ(SdkGetLastError(), 69u);
    EXPECT_EQ(LeaveAudioIn(kBroadcastAudioOwner), -1);
    EXPECT_EQ(SdkGetLastError(), 69u);
    EXPECT_EQ(LeaveAudioIn(3), 0);
    EXPECT_EQ(LeaveAudioIn(3), -1);
    EXPECT_EQ(SdkGetLastError(), 12u) << "a free input cannot be given back";
}

TEST(AudioInputLock, RacingTakersGetItOnce) {
    std::atomic<int> winners{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            if (EnterAudioIn(i) == 0) winners.fetch_add(1);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(winners.load(), 1);
    int released = 0;
    for (int i = 0; i < 8; ++i) released += LeaveAudioIn(i) == 0;
    EXPECT_EQ(released, 1);
}
