#include "PreviewFixture.h"

#include <PreviewSession.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {
simdev::Bytes Pattern(std::size_t size, std::uint8_t seed) {
    simdev::Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed ^ (i * 13 + (i >> 9)));
    return b;
}

simdev::Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return simdev::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempFile(const char* name) {
    return (std::filesystem::path(testing::TempDir()) / name).generic_string();
}

// Starts the save when the head arrives, so the file holds everything after it.
struct SavingCallback {
    Received got;
    std::string file;
    std::atomic<int> saveResult{-1};
};

void ZENT_CALL SaveOnHead(LONG handle, DWORD type, unsigned char* buffer, DWORD length, void* user) {
    auto* s = static_cast<SavingCallback*>(user);
    if (type == DUZ_AZU_SYSHEAD)
        s->saveResult = DUZ_AZU_SaveRealData(handle, const_cast<char*>(s->file.c_str()));
    s->got.Add(type, buffer, length);
}

struct StoppingCallback {
    std::atomic<int> calls{0};
    std::atomic<int> stopResult{-1};
};

void ZENT_CALL StopOnData(LONG handle, DWORD type, unsigned char*, DWORD, void* user) {
    auto* s = static_cast<StoppingCallback*>(user);
    ++s->calls;
    if (type == DUZ_AZU_STREAMDATA && s->stopResult.load() == -1)
        s->stopResult = DUZ_AZU_StopRealPlay(handle);
}

struct CountingCallback {
    std::atomic<bool> stopped{false};
    std::atomic<int> afterStop{0};
    std::atomic<int> calls{0};
};

void ZENT_CALL CountCalls(LONG, DWORD, unsigned char*, DWORD, void* user) {
    auto* s = static_cast<CountingCallback*>(user);
    ++s->calls;
    if (s->stopped) ++s->afterStop;
}
}  // namespace

TEST_F(PreviewTest, SaveFileHoldsTheHeadAndTheStreamAsReceived) {
    SetStream({Pattern(4000, 1), Pattern(90000, 2), Pattern(17, 3)});
    SavingCallback cb;
    cb.file = TempFile("zent_preview_save.bin");
    DUZ_AZU_PREVIEWINFO request = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &SaveOnHead, &cb);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(cb.got.WaitDataBytes(StreamBytes().size(), 5s));
    EXPECT_EQ(cb.saveResult.load(), TRUE);
    EXPECT_TRUE(DUZ_AZU_StopSaveRealData(handle));
    EXPECT_FALSE(DUZ_AZU_StopSaveRealData(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));

    simdev::Bytes expected = Head();
    const simdev::Bytes stream = StreamBytes();
    expected.insert(expected.end(), stream.begin(), stream.end());
    EXPECT_EQ(ReadFile(cb.file), expected);
    // The save asked the device for a key frame of the channel.
    const auto keyFrames = RequestsOf(0x90100);
    ASSERT_EQ(keyFrames.size(), 1u);
    EXPECT_EQ(keyFrames[0].body, (simdev::Bytes{0, 0, 0, 1}));
}

TEST_F(PreviewTest, ASaveStoppedBeforeAnyDataIsCancelled) {
    SetStream({});
    DUZ_AZU_PREVIEWINFO request = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    const std::string file = TempFile("zent_preview_cancel.bin");
    ASSERT_TRUE(DUZ_AZU_SaveRealData(handle, const_cast<char*>(file.c_str())));
    EXPECT_TRUE(DUZ_AZU_StopSaveRealData(handle));
    // Data after the stop no longer opens the save.
    ASSERT_EQ(device.PushStream(Pattern(100, 4)), 1);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    EXPECT_TRUE(ReadFile(file).empty());
}

TEST_F(PreviewTest, SecondCallbackGetsTheHeadBeforeItsFirstData) {
    SetStream({Pattern(300, 5)});
    Received first;
    DUZ_AZU_PREVIEWINFO request = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &RecordData, &first);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(first.WaitDataBytes(300, 5s));
    Received second;
    ASSERT_TRUE(DUZ_AZU_SetRealDataCallBack(handle, &RecordData, &second));
    ASSERT_EQ(device.PushStream(Pattern(50, 6)), 1);
    ASSERT_TRUE(second.WaitDataBytes(50, 5s));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    ASSERT_GE(second.pieces.size(), 2u);
    EXPECT_EQ(second.pieces[0].first, static_cast<DWORD>(DUZ_AZU_SYSHEAD));
    EXPECT_EQ(second.pieces[0].second, Head());
    EXPECT_EQ(second.Data(), Pattern(50, 6));
    // The first callback had its head once and is given it again with the second's.
    EXPECT_EQ(first.Heads(), 2u);
}

TEST_F(PreviewTest, AStopFromInsideTheDataCallbackSilencesTheLiveView) {
    StartPushing(Pattern(100, 7), 5ms);
    StoppingCallback cb;
    DUZ_AZU_PREVIEWINFO request = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &StopOnData, &cb);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    for (int i = 0; i < 200 && cb.stopResult.load() == -1; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(cb.stopResult.load(), TRUE);
    const int calls = cb.calls.load();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(cb.calls.load(), calls);
    // The teardown finished on its own: the slot is free again.
    bool freed = false;
    for (int i = 0; i < 200 && !freed; ++i) {
        freed = !DUZ_AZU_StopRealPlay(handle) && DUZ_AZU_GetLastError() == 12u;
        if (!freed) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(freed);
}

TEST_F(PreviewTest, NoCallbackRunsOnceAStopHasReturned) {
    StartPushing(Pattern(2000, 8), 1ms);
    for (int round = 0; round < 10; ++round) {
        CountingCallback cb;
        DUZ_AZU_PREVIEWINFO request = Request(round % 2 == 0);
        const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &CountCalls, &cb);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        for (int i = 0; i < 200 && cb.calls.load() < 3; ++i) std::this_thread::sleep_for(2ms);
        std::thread other([&] { DUZ_AZU_SetRealDataCallBack(handle, &CountCalls, &cb); });
        ASSERT_TRUE(DUZ_AZU_StopRealPlay(handle));
        cb.stopped = true;
        other.join();
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(cb.afterStop.load(), 0) << round;
    }
}

TEST_F(PreviewTest, ACutLinkReconnectsAndTheHeadComesAgain) {
    ASSERT_TRUE(DUZ_AZU_SetReconnect(50, TRUE));
    StartPushing(Pattern(64, 9), 20ms);
    Received got;
    DUZ_AZU_PREVIEWINFO request = Request(false);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &RecordData, &got);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(got.WaitDataBytes(64, 5s));
    StopPushing();
    device.Stop();
    ASSERT_TRUE(WaitException(DUZ_AZU_PREVIEW_RECONNECTING, 10s));
    // Refused while the device is away; then it comes back on the same port.
    std::this_thread::sleep_for(150ms);
    StopPushing();
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4, device.Port()));
    StartPushing(Pattern(64, 9), 20ms);
    ASSERT_TRUE(WaitException(DUZ_AZU_PREVIEW_RECONNECTED, 10s));
    EXPECT_TRUE(got.WaitHeads(2, 5s));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    const auto e = Exceptions();
    std::size_t attempts = 0;
    for (DWORD x : e) attempts += x == DUZ_AZU_PREVIEW_RECONNECTING;
    EXPECT_GE(attempts, 2u);
    EXPECT_EQ(e.back(), static_cast<DWORD>(DUZ_AZU_PREVIEW_RECONNECTED));
}

TEST_F(PreviewTest, WithReconnectOffALostLinkIsReported) {
    ASSERT_TRUE(DUZ_AZU_SetReconnect(50, FALSE));
    StartPushing(Pattern(64, 10), 20ms);
    Received got;
    DUZ_AZU_PREVIEWINFO request = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &RecordData, &got);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(got.WaitDataBytes(64, 5s));
    EXPECT_GE(device.CutLinks(), 1);
    EXPECT_TRUE(WaitException(DUZ_AZU_EXCEPTION_PREVIEW, 10s));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    ASSERT_TRUE(DUZ_AZU_SetReconnect(5000, TRUE));
}

TEST_F(PreviewTest, KeepAliveGoesOutEveryPeriodWhileDataFlows) {
    SetPreviewTiming(PreviewTiming{10, 5});
    StartPushing(Pattern(32, 11), 5ms);
    DUZ_AZU_PREVIEWINFO request = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // A period of 50 ms; a loaded machine may run the command thread late, never early.
    std::this_thread::sleep_for(1000ms);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    SetPreviewTiming(PreviewTiming{});
    const auto keepAlives = RequestsOf(0x30006);
    EXPECT_GE(keepAlives.size(), 3u);
    EXPECT_LE(keepAlives.size(), 21u);
}
