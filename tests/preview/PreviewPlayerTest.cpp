// The player of a live view, over the stand-in player library loaded through the SDK's loader:
// it is opened with the head and fed the stream, paused and restarted, kept through a
// reconnect, and the per-handle operations and picture captures reach it or fail as they must.
#include "PreviewFixture.h"
#include "StandInFixture.h"

#include <PreviewKeyFrame.h>
#include <PreviewLinkRegistry.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

using namespace std::chrono_literals;

namespace {

const DUZ_AZU_WND kWindow = reinterpret_cast<DUZ_AZU_WND>(static_cast<std::uintptr_t>(0x1234));

std::string TempFile(const char* name) {
    return (std::filesystem::path(testing::TempDir()) / name).generic_string();
}

simdev::Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return simdev::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PreviewPlayerTest : public PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        m_library = std::make_unique<StandInLibrary>(kPlayerLib, RENDO_STANDIN, "RendoStandIn_State");
        m_rendo = reinterpret_cast<RendoStandInStateFn>(m_library->State())();
        *m_rendo = RendoStandInState{};
        m_rendo->recordInput = false;
    }
    void TearDown() override {
        PreviewTest::TearDown();
        m_library.reset();
    }

    LONG StartWithWindow(Received* received, DUZ_AZU_WND window = kWindow, std::uint8_t decode = 0) {
        DUZ_AZU_PREVIEWINFO r = Request(true);
        r.hPlayWnd = window;
        r.byDecodeEngine = decode;
        return DUZ_AZU_RealPlay_V40(kUser, &r, received ? &RecordData : nullptr, received);
    }
    std::uint64_t InputBytes() const { return __atomic_load_n(&m_rendo->inputBytes, __ATOMIC_SEQ_CST); }
    bool WaitInput(std::uint64_t bytes) const {
        for (int i = 0; i < 500 && InputBytes() < bytes; ++i) std::this_thread::sleep_for(10ms);
        return InputBytes() >= bytes;
    }

    std::unique_ptr<StandInLibrary> m_library;
    RendoStandInState* m_rendo = nullptr;
};

TEST_F(PreviewPlayerTest, PlayerOpensWithTheHeadIsFedTheStreamAndComesBackAfterAPause) {
    SetStream({simdev::Bytes(900, 0x31), simdev::Bytes(100, 0x32)});
    Received received;
    const LONG handle = StartWithWindow(&received);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(received.WaitDataBytes(1000, 5s));
    EXPECT_EQ(simdev::Bytes(m_rendo->openedHead, m_rendo->openedHead + 40), Head());
    EXPECT_TRUE(WaitInput(1000));
    EXPECT_EQ(m_rendo->displayBufs, 6u) << "the default display buffers";
    EXPECT_EQ(m_rendo->secretKeyCalls, 1) << "the configured key is not the no-key text";
    EXPECT_EQ(DUZ_AZU_GetRealPlayerIndex(handle), 0);

    EXPECT_TRUE(DUZ_AZU_RealPlayPause(handle));
    EXPECT_EQ(m_rendo->portsFreed, 1);
    EXPECT_EQ(DUZ_AZU_GetRealPlayerIndex(handle), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_FALSE(DUZ_AZU_RealPlayPause(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);

    EXPECT_TRUE(DUZ_AZU_SetPlayerBufNumber(handle, 9)) << "kept for the next player";
    EXPECT_TRUE(DUZ_AZU_RealPlayRestart(handle, kWindow));
    EXPECT_EQ(m_rendo->displayBufs, 9u);
    EXPECT_EQ(DUZ_AZU_GetRealPlayerIndex(handle), 1);
    EXPECT_FALSE(DUZ_AZU_RealPlayRestart(handle, kWindow));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);

    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    EXPECT_EQ(m_rendo->portsFreed, 2);
}

TEST_F(PreviewPlayerTest, WithoutAWindowDataFlowsAndPlayerCallsSayThereIsNone) {
    SetStream({simdev::Bytes(300, 0x41)});
    Received received;
    const LONG handle = StartWithWindow(&received, nullptr);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(received.WaitDataBytes(300, 5s));
    EXPECT_EQ(InputBytes(), 0u);
    struct Case {
        const char* what;
        BOOL result;
        DWORD error;
    };
    DWORD region = 0;
    const Case cases[] = {
        {"ThrowBFrame(3)", DUZ_AZU_ThrowBFrame(handle, 3), 17},
        {"ThrowBFrame(2)", DUZ_AZU_ThrowBFrame(handle, 2), 0},
        {"OpenSound", DUZ_AZU_OpenSound(handle), 12},
        {"Volume", DUZ_AZU_Volume(handle, 100), 12},
        {"PreviewSetFrame", DUZ_AZU_PreviewSetFrame(handle), 12},
        {"CapturePicture", DUZ_AZU_CapturePicture(handle, const_cast<char*>("a.bmp")), 12},
        {"CapturePictureBlock", DUZ_AZU_CapturePictureBlock(handle, const_cast<char*>("a.bmp"), 0), 12},
        {"RigisterDrawFun", DUZ_AZU_RigisterDrawFun(handle, nullptr, nullptr), 12},
        {"GetTimeZone(null)", DUZ_AZU_RealplayGetTimeZone(handle, nullptr), 17},
        {"SetDisplayRegion", DUZ_AZU_RealplaySetDisplayRegion(handle, &region, &region, &region, &region),
         12},
        {"ResetPara_Card", DUZ_AZU_ResetPara_Card(handle, &region), 12},
        {"OpenSoundShare in mode 1", DUZ_AZU_OpenSoundShare(handle), 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.error == 0 ? TRUE : FALSE);
    }
    // The errors are checked one by one, each right after its call.
    EXPECT_FALSE(DUZ_AZU_ThrowBFrame(handle, 3));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_OpenSound(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_FALSE(DUZ_AZU_OpenSoundShare(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 42u);
    EXPECT_EQ(DUZ_AZU_GetChanHandle_Card(handle), 0);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);

    ASSERT_TRUE(DUZ_AZU_SetAudioMode(2));
    EXPECT_FALSE(DUZ_AZU_OpenSound(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 42u);
    EXPECT_FALSE(DUZ_AZU_CloseSound());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 42u);
    EXPECT_FALSE(DUZ_AZU_SetAudioMode(3));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    ASSERT_TRUE(DUZ_AZU_SetAudioMode(1));

    EXPECT_TRUE(DUZ_AZU_RealPlayRestart(handle, kWindow)) << "a window now opens the player";
    EXPECT_EQ(DUZ_AZU_GetRealPlayerIndex(handle), 0);
    EXPECT_TRUE(DUZ_AZU_OpenSound(handle));
    EXPECT_STREQ(m_rendo->lastCall, "Rendo_PlaySound");
    EXPECT_TRUE(DUZ_AZU_CloseSound());
    EXPECT_STREQ(m_rendo->lastCall, "Rendo_StopSound");
    EXPECT_FALSE(DUZ_AZU_RealPlayRestart(handle, nullptr)) << "a player is open";
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
}

TEST_F(PreviewPlayerTest, ProcessWideModesCheckTheirArguments) {
    EXPECT_TRUE(DUZ_AZU_SetShowMode(1, 0x00FFFFFF));
    EXPECT_FALSE(DUZ_AZU_SetShowMode(1, 0x01000000));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_SetShowMode(2, 0));
    EXPECT_TRUE(DUZ_AZU_SetShowMode(0, 0));
    EXPECT_TRUE(DUZ_AZU_SetCapturePictureMode(1));
    EXPECT_FALSE(DUZ_AZU_SetCapturePictureMode(2));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_TRUE(DUZ_AZU_SetCapturePictureMode(0));
    EXPECT_TRUE(IsNoStreamKey("QjobpeMcnOpsmteh"));
    EXPECT_TRUE(IsNoStreamKey("StreamNotEncrypt"));
    EXPECT_FALSE(IsNoStreamKey("StreamNotEncrypX"));
}

TEST_F(PreviewPlayerTest, ACaptureWaitsForAKeyOrFullPictureAndNotWithDecodeEngineOne) {
    Received received;
    const LONG handle = StartWithWindow(&received);
    ASSERT_GE(handle, 0);
    ASSERT_NE(m_rendo->display, nullptr);
    const std::string name = TempFile("capture-next.bmp");
    ASSERT_TRUE(DUZ_AZU_CapturePicture(handle, const_cast<char*>(name.c_str())));
    char picture[16] = {};
    m_rendo->display(0, picture, sizeof picture, 352, 288, 0, 2, 0);
    EXPECT_EQ(m_rendo->convertedName[0], '\0') << "frame type 2 leaves the request standing";
    m_rendo->display(0, picture, sizeof picture, 352, 288, 0, 3, 0);
    EXPECT_EQ(std::string(m_rendo->convertedName), name);
    m_rendo->convertedName[0] = '\0';
    m_rendo->display(0, picture, sizeof picture, 352, 288, 0, 1, 0);
    EXPECT_EQ(m_rendo->convertedName[0], '\0') << "one picture per request";
    const std::string tooLong(257, 'n');
    EXPECT_FALSE(DUZ_AZU_CapturePicture(handle, const_cast<char*>(tooLong.c_str())));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));

    const LONG engineOne = StartWithWindow(nullptr, kWindow, 1);
    ASSERT_GE(engineOne, 0);
    EXPECT_FALSE(DUZ_AZU_CapturePicture(engineOne, const_cast<char*>(name.c_str())));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 230u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(engineOne));
}

TEST_F(PreviewPlayerTest, ABlockingCaptureSizesForTheFullFrameAndTouchesTheFileOnlyWithAPicture) {
    const LONG handle = StartWithWindow(nullptr);
    ASSERT_GE(handle, 0);
    m_rendo->pictureWidth = 704;
    m_rendo->pictureHeight = 288;
    const std::string name = TempFile("capture-block.bmp");
    {
        std::ofstream old(name, std::ios::binary);
        old << "old";
    }
    m_rendo->pictureResult = 0;
    EXPECT_FALSE(DUZ_AZU_CapturePictureBlock(handle, const_cast<char*>(name.c_str()), 0));
    EXPECT_EQ(ReadFile(name), (simdev::Bytes{'o', 'l', 'd'})) << "a failed capture leaves the file as it was";
    m_rendo->pictureResult = 1;
    ASSERT_TRUE(DUZ_AZU_CapturePictureBlock(handle, const_cast<char*>(name.c_str()), 0));
    const std::uint32_t size = 704 * 576 * 4 + 100;
    EXPECT_EQ(m_rendo->pictureBufferSize, size);
    EXPECT_EQ(ReadFile(name),
              (simdev::Bytes{std::uint8_t(size), std::uint8_t(size >> 8), std::uint8_t(size >> 16),
                             std::uint8_t(size >> 24), 'B', 'M', 'P'}));
    const std::string noFolder = TempFile("no-such-folder/x.bmp");
    EXPECT_FALSE(DUZ_AZU_CapturePictureBlock(handle, const_cast<char*>(noFolder.c_str()), 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 34u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
}

struct DrawSeen {
    std::atomic<LONG> handle{-1};
    std::atomic<void*> dc{nullptr};
};
void ZENT_CALL OnDraw(LONG handle, void* dc, void* user) {
    auto* seen = static_cast<DrawSeen*>(user);
    seen->handle = handle;
    seen->dc = dc;
}

TEST_F(PreviewPlayerTest, TheDrawCallbackReachesTheLiveViewOfItsPort) {
    const LONG handle = StartWithWindow(nullptr);
    ASSERT_GE(handle, 0);
    DrawSeen seen;
    ASSERT_TRUE(DUZ_AZU_RigisterDrawFun(handle, &OnDraw, &seen));
    ASSERT_NE(m_rendo->draw, nullptr);
    int dc = 0;
    m_rendo->draw(0, &dc, m_rendo->drawUser);
    EXPECT_EQ(seen.handle.load(), handle);
    EXPECT_EQ(seen.dc.load(), &dc);
    m_rendo->draw(7, &dc, nullptr);  // a port nobody owns
    m_rendo->draw(100000, &dc, nullptr);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    seen.handle = -1;
    m_rendo->draw(0, &dc, nullptr);
    EXPECT_EQ(seen.handle.load(), -1) << "no draw callback once the stop returned";
}

TEST_F(PreviewPlayerTest, AReconnectAfterARefusedAttemptFeedsTheHeadToTheSamePlayer) {
    DUZ_AZU_SetReconnect(100, TRUE);
    SetStream({simdev::Bytes(500, 0x51)});
    Received received;
    const LONG handle = StartWithWindow(&received);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(received.WaitDataBytes(500, 5s));
    ASSERT_TRUE(WaitInput(500));
    // The first attempt is refused; the second one works.
    simdev::SimScript refuse;
    simdev::SimReply refused;
    refused.status = 23;
    refuse.once = {refused};
    device.SetScript(0x30000, refuse);
    device.CutLinks();
    ASSERT_TRUE(WaitException(DUZ_AZU_PREVIEW_RECONNECTED, 10s));
    const auto exceptions = Exceptions();
    EXPECT_EQ(std::count(exceptions.begin(), exceptions.end(), DWORD{DUZ_AZU_PREVIEW_RECONNECTING}), 2);
    ASSERT_TRUE(received.WaitDataBytes(1000, 5s));
    EXPECT_TRUE(WaitInput(500 + 40 + 500)) << "the head again, then the stream";
    EXPECT_EQ(m_rendo->portsFreed, 0) << "the player stayed";
    EXPECT_EQ(DUZ_AZU_GetRealPlayerIndex(handle), 0);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
}

// Per-handle player calls race pauses, restarts and the stop: each call either works or fails
// with its own error, and once the stop has begun every call gets 12.
TEST_F(PreviewPlayerTest, PlayerCallsRacingPauseRestartAndStopNeverReachAFreedPlayer) {
    SetStream({simdev::Bytes(4000, 0x71)}, 5ms);
    m_rendo->pictureWidth = 16;
    m_rendo->pictureHeight = 16;
    m_rendo->portsLeft = 1 << 20;
    m_rendo->wrapPorts = true;
    constexpr int kViews = 4;
    LONG handles[kViews];
    for (LONG& h : handles) {
        h = StartWithWindow(nullptr);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    }
    const std::string picture = TempFile("race.bmp");
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::atomic<DWORD> lastUnexpected{0};
    auto hammer = [&](int seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        while (!stop) {
            const LONG h = handles[random() % kViews];
            BOOL ok = FALSE;
            switch (random() % 6) {
            case 0:
                ok = DUZ_AZU_RealPlayPause(h);
                break;
            case 1:
                ok = DUZ_AZU_RealPlayRestart(h, kWindow);
                break;
            case 2:
                ok = DUZ_AZU_GetRealPlayerIndex(h) >= 0;
                break;
            case 3:
                ok = DUZ_AZU_CapturePictureBlock(h, const_cast<char*>(picture.c_str()), 0);
                break;
            case 4:
                ok = DUZ_AZU_Volume(h, 50);
                break;
            default:
                ok = DUZ_AZU_ThrowBFrame(h, 1);
                break;
            }
            const DWORD error = DUZ_AZU_GetLastError();
            if (!ok && error != 12 && error != 65) {
                ++unexpected;
                lastUnexpected = error;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back(hammer, i);
    for (LONG h : handles) {
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(DUZ_AZU_StopRealPlay(h));
        EXPECT_FALSE(DUZ_AZU_RealPlayPause(h));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    }
    stop = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(unexpected.load(), 0) << "last error " << lastUnexpected.load();
    EXPECT_EQ(m_rendo->portsFreed, m_rendo->nextPort) << "every player given back";
}

TEST_F(PreviewTest, The513thLiveViewIsRefusedWith46UntilOneStops) {
#if defined(_WIN32) && !defined(_WIN64)
    GTEST_SKIP() << "the simulated device serves each link on a thread of this process; 512 of them and the "
                    "live views' own do not fit a 32-bit address space";
#endif
    std::vector<LONG> handles;
    for (int i = 0; i < 512; ++i) {
        DUZ_AZU_PREVIEWINFO r = Request(true);
        handles.push_back(DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr));
        ASSERT_GE(handles.back(), 0) << i << " " << DUZ_AZU_GetLastError();
    }
    DUZ_AZU_PREVIEWINFO r = Request(true);
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 46u);
    ASSERT_TRUE(DUZ_AZU_StopRealPlay(handles[100]));
    const LONG again = DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr);
    EXPECT_GE(again, 0) << DUZ_AZU_GetLastError();
    handles[100] = again;
    for (LONG h : handles) {
        if (h >= 0) {
            EXPECT_TRUE(DUZ_AZU_StopRealPlay(h));
        }
    }
}

TEST_F(PreviewTest, VideoEffectsAreScaledBothWaysAndAShortReplyIs6) {
    simdev::SimScript get;
    get.reply.body = {30, 0, 255, 100};
    device.SetScript(kCmdGetVideoEffect, get);
    DWORD v[4] = {};
    ASSERT_TRUE(DUZ_AZU_GetVideoEffect(kUser, 3, &v[0], &v[1], nullptr, &v[3]));
    EXPECT_EQ(v[0], 2u) << "30 lies between the bytes of 2 and 3";
    EXPECT_EQ(v[1], 1u);
    EXPECT_EQ(v[2], 0u) << "a null pointer is skipped";
    EXPECT_EQ(v[3], 5u);
    ASSERT_TRUE(DUZ_AZU_SetVideoEffect(kUser, 3, 0, 11, 6, 1));
    const auto sets = RequestsOf(kCmdSetVideoEffect);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].body, (simdev::Bytes{0, 0, 0, 3, 0, 255, 128, 0}));

    DUZ_AZU_PREVIEWINFO r = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr);
    ASSERT_GE(handle, 0);
    EXPECT_FALSE(DUZ_AZU_ClientGetVideoEffect(handle, &v[0], &v[1], nullptr, &v[3]));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    get.reply.body = {1, 2, 3};
    device.SetScript(kCmdGetVideoEffect, get);
    EXPECT_FALSE(DUZ_AZU_ClientGetVideoEffect(handle, &v[0], &v[1], &v[2], &v[3]));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
    ASSERT_TRUE(DUZ_AZU_ClientSetVideoEffect(handle, 10, 1, 2, 3));
    const auto clientSets = RequestsOf(kCmdSetVideoEffect);
    ASSERT_EQ(clientSets.size(), 2u);
    EXPECT_EQ(clientSets[1].body, (simdev::Bytes{0, 0, 0, 1, 255, 0, 25, 50})) << "the live view's channel";
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
}

TEST_F(PreviewTest, ZeroChannelStartsAndCommandsCarryTheZeroChannel) {
    SetStream({simdev::Bytes(64, 0x61)});
    DUZ_AZU_CLIENTINFO info{};
    info.lChannel = 2;
    Received received;
    const LONG handle = DUZ_AZU_ZeroStartPlay(kUser, &info, &RecordData, &received, TRUE);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(received.WaitDataBytes(64, 5s));
    const auto starts = RequestsOf(0x130000);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(simdev::Bytes(starts[0].body.begin(), starts[0].body.begin() + 4), (simdev::Bytes{0, 0, 0, 2}));
    EXPECT_TRUE(DUZ_AZU_ZeroStopPlay(handle));
    EXPECT_TRUE(DUZ_AZU_ZeroMakeKeyFrame(kUser, 2));
    EXPECT_TRUE(DUZ_AZU_ZeroTurnOver(kUser, 2, 1));
    ASSERT_EQ(RequestsOf(0x1110CA).size(), 1u);
    EXPECT_EQ(RequestsOf(0x1110CA)[0].body, (simdev::Bytes{0, 0, 0, 2}));
    ASSERT_EQ(RequestsOf(0x1110C6).size(), 1u);
    EXPECT_EQ(RequestsOf(0x1110C6)[0].body, (simdev::Bytes{0, 0, 0, 2, 0, 0, 0, 1}));
    EXPECT_EQ(DUZ_AZU_ZeroStartPlay(kUser, nullptr, nullptr, nullptr, TRUE), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
}

// The registry of preview links: nothing in the live view registers one, so it is driven here.
struct Ticks {
    std::atomic<int> count{0};
    std::atomic<std::uint32_t> status{0};
};
int OnTick(void* context, std::uint8_t*, std::uint32_t, std::uint32_t status) {
    auto* t = static_cast<Ticks*>(context);
    t->status = status;
    ++t->count;
    return 0;
}

TEST(PreviewLinkRegistry, TicksRegisteredLinksWithTheTimeoutStatusWhileAnyIsRegistered) {
    IExchangeProxy& proxy = GetExchangeProxy();
    IExchangeProxy::SetDefaultInterval(20);
    EXPECT_EQ(proxy.UnregisterCommandIndex(5), -1) << "never registered";
    EXPECT_EQ(proxy.UnregisterCommandIndex(512), -1);
    EXPECT_EQ(proxy.UnregisterCommandIndex(-1), -1);
    ExchangeEntry outside;
    outside.index = 512;
    EXPECT_EQ(proxy.RegisterCommandIndex(outside), -1);

    Ticks ticks;
    ExchangeEntry entry;
    entry.index = 7;
    entry.callback = &OnTick;
    entry.context = &ticks;
    ASSERT_EQ(proxy.RegisterCommandIndex(entry), 0);
    EXPECT_TRUE(proxy.ThreadRunning());
    EXPECT_EQ(proxy.RegisterCommandIndex(entry), -1) << "already registered";
    for (int i = 0; i < 300 && ticks.count < 2; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_GE(ticks.count.load(), 2);
    EXPECT_EQ(ticks.status.load(), 10u);
    ASSERT_EQ(proxy.UnregisterCommandIndex(7), 0);
    EXPECT_FALSE(proxy.ThreadRunning());
    const int after = ticks.count;
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(ticks.count.load(), after) << "no tick once the unregistration returned";
    IExchangeProxy::SetDefaultInterval(0);
}

}  // namespace
