// Playbacks with a window, over the stand-in player library: when the player opens, what reaches
// it, and the settings kept for it until it does.
#include "VodFixture.h"

#include <RendoStandIn.h>
#include <zrt/ZrtDynLib.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

class VodPlayerTest : public VodTest {
protected:
    void SetUp() override {
        VodTest::SetUp();
        module_ = ZRT_DynLib_Load(RENDO_STANDIN);
        ASSERT_NE(module_, nullptr);
        auto state =
            reinterpret_cast<RendoStandInStateFn>(ZRT_DynLib_GetSymbol(module_, "RendoStandIn_State"));
        ASSERT_NE(state, nullptr);
        rendo_ = state();
        *rendo_ = RendoStandInState{};
        rendo_->nextPort = 7;
        ASSERT_TRUE(DUZ_AZU_LoadAdditionalLib(0, RENDO_STANDIN));
    }
    void TearDown() override {
        VodTest::TearDown();
        if (module_) ZRT_DynLib_Unload(module_);
    }
    RendoStandInState& Rendo() { return *rendo_; }
    DUZ_AZU_WND Window() { return reinterpret_cast<DUZ_AZU_WND>(static_cast<std::uintptr_t>(0x1234)); }

    int WaitPort(LONG h) {
        const auto until = std::chrono::steady_clock::now() + kWait;
        int port = -1;
        while ((port = DUZ_AZU_GetPlayBackPlayerIndex(h)) < 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return port;
    }

private:
    void* module_ = nullptr;
    RendoStandInState* rendo_ = nullptr;
};

}  // namespace

TEST_F(VodPlayerTest, AByNamePlaybackOpensItsPlayerAtTheStartAndFreesItAtTheStop) {
    Serve(ByNameReply(1000, MediaHeader()), {});
    char name[] = "with-window";
    const LONG h = DUZ_AZU_PlayBackByName(user, name, Window());
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetPlayBackPlayerIndex(h), 7);
    // The player is open: the volume goes straight to it.
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYAUDIOVOLUME, 300, nullptr));
    EXPECT_STREQ(Rendo().lastCall, "Rendo_SetVolume");
    EXPECT_EQ(Rendo().lastPort, 7);
    EXPECT_EQ(Rendo().lastArgs[0], 300u);
    char capture[] = "vod-capture.bmp";
    EXPECT_TRUE(DUZ_AZU_PlayBackCaptureFile(h, capture));
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
    EXPECT_EQ(Rendo().portsFreed, 1);
}

TEST_F(VodPlayerTest, AVolumeSetBeforeTheHeaderIsAppliedWhenThePlayerOpens) {
    simdev::SimPlayback p;
    p.startReply = ByTimeReply(1 << 20, 40);
    p.frames = {simdev::PlaybackFrame(kStatusHeader, HeaderFramePayload(MediaHeader()))};
    p.framePeriod = std::chrono::milliseconds(150);
    device.SetPlayback(std::move(p));
    DUZ_AZU_TIME begin = Time(2026, 1, 1, 0, 0, 0);
    DUZ_AZU_TIME end = Time(2026, 1, 1, 1, 0, 0);
    const LONG h = DUZ_AZU_PlayBackByTime(user, 1, &begin, &end, Window());
    ASSERT_GE(h, 0);
    EXPECT_EQ(DUZ_AZU_GetPlayBackPlayerIndex(h), -1) << "no player before the header";
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYAUDIOVOLUME, 0x4321, nullptr));
    EXPECT_EQ(WaitPort(h), 7);
    // The port is known before the player's set-up ends; the volume is its last step.
    const auto until = std::chrono::steady_clock::now() + kWait;
    auto applied = [&] {
        return std::strcmp(Rendo().lastCall, "Rendo_SetVolume") == 0 && Rendo().lastArgs[0] == 0x4321u;
    };
    while (!applied() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_STREQ(Rendo().lastCall, "Rendo_SetVolume");
    EXPECT_EQ(Rendo().lastArgs[0], 0x4321u);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodPlayerTest, ACaptureToFileIsRefusedWithTheHardwareDecodeEngine) {
    Serve(ByNameReply(1000, MediaHeader()), {});
    PlayByNameExParam param{};
    param.hPlayWnd = Window();
    std::memcpy(param.sFileName, "hw", 2);
    param.byDecodeEngine = 1;
    const LONG h = DUZ_AZU_PlayBackByNameEx(user, &param);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    char capture[] = "vod-capture.bmp";
    EXPECT_FALSE(DUZ_AZU_PlayBackCaptureFile(h, capture));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED));
    param.byDecodeEngine = 2;
    EXPECT_EQ(DUZ_AZU_PlayBackByNameEx(user, &param), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodPlayerTest, AStopIsNotHeldUpByAPlayerThatTakesNothing) {
    std::vector<Bytes> frames;
    for (int i = 0; i < 20; ++i) frames.push_back(simdev::PlaybackFrame(kStatusData, Pattern(1, 3000)));
    simdev::SimPlayback p;
    p.startReply = ByNameReply(100000, MediaHeader());
    p.frames = frames;
    p.framePeriod = std::chrono::milliseconds(100);
    device.SetPlayback(std::move(p));
    char name[] = "full-player";
    const LONG h = DUZ_AZU_PlayBackByName(user, name, Window());
    ASSERT_GE(h, 0);
    // Every input refused from now on: the player's buffer stays full. The volume call hands the
    // change to the player's lock, which the feed takes next.
    Rendo().result = 0;
    DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYAUDIOVOLUME, 1, nullptr);
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (device.PlaybackFramesSent() < 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    Rendo().result = 1;
}
