// The exports' own checks, the control-code table, the recording locks, and stops that race the
// session's own callbacks.
#include "VodFixture.h"

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

TEST_F(VodTest, StartArgumentsAreCheckedBeforeAnythingStarts) {
    Serve(ByNameReply(100, MediaHeader()), {});
    std::string n99(99, 'a'), n100(100, 'a'), s256(256, 's'), s257(257, 's');
    char empty[] = "";
    DUZ_AZU_TIME begin = Time(2026, 2, 28, 0, 0, 0);
    DUZ_AZU_TIME end = Time(2026, 2, 29, 0, 0, 0);  // not a day of 2026
    DUZ_AZU_TIME good = Time(2026, 3, 1, 24, 0, 0);
    struct Case {
        const char* what;
        LONG handle;
    };
    const Case refused[] = {
        {"100-character name", DUZ_AZU_PlayBackByName(user, n100.data(), nullptr)},
        {"empty name", DUZ_AZU_PlayBackByName(user, empty, nullptr)},
        {"null name", DUZ_AZU_PlayBackByName(user, nullptr, nullptr)},
        {"257-character save name", DUZ_AZU_GetFileByName(user, n99.data(), s257.data())},
        {"invalid day", DUZ_AZU_PlayBackByTime(user, 1, &begin, &end, nullptr)},
        {"begin after end", DUZ_AZU_PlayBackByTime(user, 1, &good, &begin, nullptr)},
        {"null time", DUZ_AZU_GetFileByTime(user, 1, nullptr, &good, s256.data())},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(c.handle, -1) << c.what;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << c.what;
    }
    EXPECT_TRUE(RequestsOf(0x30101).empty());
    EXPECT_TRUE(RequestsOf(0x30102).empty());

    PlayByStreamCond cond{};
    cond.struBeginTime = begin;
    cond.struEndTime = Time(2026, 2, 28, 1, 0, 0);
    cond.struStreamInfo.dwValue36 = 0xFFFFFFFFu;
    EXPECT_EQ(DUZ_AZU_PlayBackByTime_V40(user, &cond), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    TimeRangeCond range{};
    range.struBeginTime = cond.struBeginTime;
    range.struEndTime = cond.struEndTime;
    range.byIndexedDownload = 1;
    range.dwFileSizeMB = 4001;
    EXPECT_EQ(DUZ_AZU_GetFileByTime_V40(user, s256.data(), &range), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    // The longest names pass; a reverse playback takes an empty one.
    const LONG a = DUZ_AZU_PlayBackByName(user, n99.data(), nullptr);
    EXPECT_GE(a, 0);
    const LONG b = DUZ_AZU_PlayBackReverseByName(user, empty, nullptr);
    EXPECT_GE(b, 0);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(a));
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(b));
    const auto reverse = RequestsOf(0x30123);
    ASSERT_EQ(reverse.size(), 1u);
    EXPECT_TRUE(reverse[0].body.empty());
}

TEST_F(VodTest, ByStreamIdSendsTheStreamBlockAndBothTimes) {
    Serve(ByTimeReply(100, 40), {});
    PlayByStreamCond cond{};
    std::memcpy(cond.struStreamInfo.byBytes4, "stream-7", 8);
    cond.struStreamInfo.dwValue36 = 0xFFFFFFFFu;  // not looked at
    cond.struBeginTime = Time(2026, 5, 6, 7, 8, 9);
    cond.struEndTime = Time(2026, 5, 6, 8, 8, 9);
    const LONG h = DUZ_AZU_PlayBackByTime_V40(user, &cond);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
    const auto starts = RequestsOf(0x11601A);
    ASSERT_EQ(starts.size(), 1u);
    Bytes body(reinterpret_cast<const std::uint8_t*>(&cond.struStreamInfo),
               reinterpret_cast<const std::uint8_t*>(&cond.struStreamInfo) + 72);
    for (DWORD w : {2026u, 5u, 6u, 7u, 8u, 9u, 2026u, 5u, 6u, 8u, 8u, 9u}) Be32(body, w);
    body.resize(512, 0);
    EXPECT_EQ(starts[0].body, body);
}

TEST_F(VodTest, HandleChecksAndTheControlCodeTable) {
    // With the engine in use, handles outside the table give 17 and empty slots 12.
    Serve(ByNameReply(100, MediaHeader()), {});
    char name[] = "f";
    const LONG h = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(h, 0);

    EXPECT_FALSE(DUZ_AZU_StopPlayBack(512));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_StopPlayBack(-1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_PlayBackControl((h + 7) % 512, DUZ_AZU_PLAYPAUSE, 0, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_EQ(DUZ_AZU_GetDownloadPos((h + 7) % 512), -1);
    // Code 25 does nothing, for any handle.
    EXPECT_TRUE(DUZ_AZU_PlayBackControl((h + 7) % 512, DUZ_AZU_PLAYNOOP, 0, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_NOERROR));

    struct Case {
        DWORD code;
        bool withIn;
        bool withOut;
        DWORD error;
    };
    const Case cases[] = {
        {0, false, false, DUZ_AZU_ERR_NOT_SUPPORTED},  {21, false, false, DUZ_AZU_ERR_NOT_SUPPORTED},
        {22, false, false, DUZ_AZU_ERR_NOT_SUPPORTED}, {154, false, false, DUZ_AZU_ERR_NOT_SUPPORTED},
        {41, false, false, DUZ_AZU_ERR_NOT_SUPPORTED}, {11, false, false, DUZ_AZU_ERR_PARAMETER},
        {12, false, false, DUZ_AZU_ERR_PARAMETER},     {13, false, false, DUZ_AZU_ERR_PARAMETER},
        {26, false, false, DUZ_AZU_ERR_PARAMETER},     {33, false, false, DUZ_AZU_ERR_PARAMETER},
        {40, true, false, DUZ_AZU_ERR_PARAMETER},  // input length 4, not 24
        {40, false, false, DUZ_AZU_ERR_PARAMETER},
    };
    DWORD word = 0;
    for (const Case& c : cases) {
        EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, c.code, c.withIn ? &word : nullptr, 4,
                                                 c.withOut ? &word : nullptr, nullptr))
            << c.code;
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error) << c.code;
    }
    // The older form cannot carry the larger inputs and outputs.
    for (DWORD code : {26u, 27u, 32u, 33u, 153u}) {
        EXPECT_FALSE(DUZ_AZU_PlayBackControl(h, code, 0, &word)) << code;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << code;
    }
    // Conversion: chosen before any control, from the types the converter has.
    DWORD convert[2] = {2, 0};
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, 32, convert, sizeof(convert), nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    convert[0] = 9;
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, 32, convert, sizeof(convert), nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, 32, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // A start by time is for playbacks by time only.
    DUZ_AZU_TIME t = Time(2026, 1, 1, 0, 0, 0);
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAYSTART_BYTIME, &t, sizeof(t), nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    // 64-bit and multi-offset starts need a device that offers them.
    DWORD offset[2] = {1, 1};
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAYSTART_64, offset, 8, nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAYSTART_MULTIOFFSET, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    // The older form's 99 is a 32-bit offset; its total length comes back in the output.
    DWORD out[2] = {0, 0};
    EXPECT_TRUE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAYSTART_64, nullptr, 0, out, nullptr));
    EXPECT_EQ(out[0], 100u);
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYSTART_64, 77, &word));
    EXPECT_EQ(word, 100u);
    convert[0] = 1;
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, 32, convert, sizeof(convert), nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER)) << "after a control";
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
    EXPECT_FALSE(DUZ_AZU_StopPlayBack(h));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

TEST_F(VodTest, RecordingLocksSendTheNameOrTheRange) {
    std::string n100(100, 'L'), n101(101, 'L');
    EXPECT_TRUE(DUZ_AZU_LockFileByName(user, n100.data())) << DUZ_AZU_GetLastError();
    EXPECT_FALSE(DUZ_AZU_UnlockFileByName(user, n101.data()));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    DUZ_AZU_TIME b = Time(2026, 4, 5, 6, 7, 8);
    DUZ_AZU_TIME e = Time(2026, 4, 5, 7, 7, 8);
    EXPECT_TRUE(DUZ_AZU_UnlockFileByTime(user, 9, &b, &e));
    EXPECT_EQ(RequestsOf(0x30112).at(0).body, Bytes(n100.begin(), n100.end()));
    Bytes body;
    for (DWORD w : {9u, 2026u, 4u, 5u, 6u, 7u, 8u, 2026u, 4u, 5u, 7u, 7u, 8u}) Be32(body, w);
    EXPECT_EQ(RequestsOf(0x30115).at(0).body, body);
    EXPECT_TRUE(DUZ_AZU_SetReversePlayFluency(0));
}

namespace {

struct Counter {
    std::atomic<int> calls{0};
    std::atomic<bool> inside{false};
    std::atomic<bool> lateCall{false};
    std::atomic<bool> stopped{false};
};

void ZENT_CALL CountData(LONG, DWORD, unsigned char*, DWORD, void* user) {
    auto* c = static_cast<Counter*>(user);
    if (c->stopped) c->lateCall = true;
    ++c->calls;
}

void ZENT_CALL StopInside(LONG h, DWORD type, unsigned char*, DWORD, void* user) {
    auto* c = static_cast<Counter*>(user);
    if (c->stopped) c->lateCall = true;
    ++c->calls;
    if (type == DUZ_AZU_STREAMDATA && !c->inside.exchange(true)) {
        c->stopped = DUZ_AZU_StopPlayBack(h) != 0;
    }
}

// A device that keeps sending small frames until the link goes.
void Endless(simdev::SimDevice& device) {
    simdev::SimPlayback p;
    p.startReply = ByNameReply(1 << 30, MediaHeader());
    p.next = [](std::size_t i) {
        return simdev::PlaybackFrame(kStatusData, Pattern(static_cast<std::uint8_t>(i), 700));
    };
    p.framePeriod = std::chrono::milliseconds(1);
    device.SetPlayback(std::move(p));
}

bool WaitCalls(const Counter& c, int n) {
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (c.calls < n && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return c.calls >= n;
}

}  // namespace

TEST_F(VodTest, StopsRacingTheDataCallbackLeaveNoCallbackBehind) {
    Endless(device);
    char name[] = "endless";
    for (int round = 0; round < 10; ++round) {
        Counter c;
        const LONG h = DUZ_AZU_PlayBackByName(user, name, nullptr);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        ASSERT_TRUE(DUZ_AZU_SetPlayDataCallBack(h, &CountData, &c));
        ASSERT_TRUE(WaitCalls(c, 3 + round));
        // Another thread's controls race the stop.
        std::atomic<bool> stop{false};
        std::thread controls([&] {
            DWORD pos = 0;
            while (!stop) DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYGETPOS, 0, &pos);
        });
        EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
        c.stopped = true;
        stop = true;
        controls.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(c.lateCall) << "a callback ran after the stop returned";
    }
}

TEST_F(VodTest, AStopFromInsideItsOwnCallbackIsCarriedOutAfterIt) {
    Endless(device);
    char name[] = "endless";
    Counter c;
    const LONG h = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(h, 0);
    ASSERT_TRUE(DUZ_AZU_SetPlayDataCallBack(h, &StopInside, &c));
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (!c.stopped && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(c.stopped);
    // The teardown finishes on a thread of its own; then the handle is free.
    while (DUZ_AZU_GetPlayBackPos(h) != -1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(DUZ_AZU_GetPlayBackPos(h), -1);
    EXPECT_FALSE(c.lateCall);
}

// A plain logout leaves the user's playbacks running until their own stop; the V30 logout
// stops them; the final clean-up stops one left open.
TEST_F(VodTest, OnlyTheV30LogoutStopsTheUsersPlaybacks) {
    Endless(device);
    char name[] = "endless";
    const LONG kept = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(kept, 0);
    EXPECT_TRUE(DUZ_AZU_Logout(user));
    EXPECT_NE(DUZ_AZU_GetPlayBackPos(kept), -1);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(kept)) << DUZ_AZU_GetLastError();

    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0);
    const LONG closed = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(closed, 0);
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    EXPECT_FALSE(DUZ_AZU_StopPlayBack(closed));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));

    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0);
    const LONG left = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(left, 0);
    EXPECT_TRUE(DUZ_AZU_Logout(user));
    ASSERT_TRUE(DUZ_AZU_Cleanup());
    ASSERT_TRUE(DUZ_AZU_Init());
    EXPECT_FALSE(DUZ_AZU_StopPlayBack(left));
}

namespace {
struct HeaderSeen {
    std::atomic<int> heads{0};
    std::atomic<int> position{-2};
    std::atomic<bool> stopped{false};
};

void ZENT_CALL CallBackIn(LONG h, DWORD type, unsigned char*, DWORD, void* user) {
    auto* seen = static_cast<HeaderSeen*>(user);
    if (type != DUZ_AZU_SYSHEAD) return;
    ++seen->heads;
    seen->position = DUZ_AZU_GetPlayBackPos(h);
    seen->stopped = DUZ_AZU_StopPlayBack(h) != 0;
}
}  // namespace

// A callback set after the header came gets it at once, on the caller's thread, and may call back
// into its playback, even to stop it.
TEST_F(VodTest, TheHeaderDeliveredOnSettingTheCallbackMayCallBackIn) {
    Serve(ByNameReply(1000, MediaHeader()), {});
    char name[] = "f";
    const LONG h = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(h, 0);
    HeaderSeen seen;
    EXPECT_TRUE(DUZ_AZU_SetPlayDataCallBack(h, &CallBackIn, &seen));
    EXPECT_EQ(seen.heads, 1);
    EXPECT_EQ(seen.position, 0);
    EXPECT_TRUE(seen.stopped);
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (DUZ_AZU_GetPlayBackPos(h) != -1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(DUZ_AZU_GetPlayBackPos(h), -1) << "the stop was carried out after the callback";
}

// A start the device answers with a lost login logs the user in again and goes again.
TEST_F(VodTest, AStartAfterALostLoginLogsInAgainAndStartsAgain) {
    Serve(ByTimeReply(1000, 0), {});
    DUZ_AZU_TIME begin = Time(2026, 4, 5, 6, 0, 0);
    DUZ_AZU_TIME end = Time(2026, 4, 5, 7, 0, 0);
    for (std::uint32_t status : {30u, 151u}) {
        const std::size_t logins = RequestsOf(0x10000).size();
        const std::size_t starts = RequestsOf(0x30102).size();
        device.DropSession(status);
        const LONG h = DUZ_AZU_PlayBackByTime(user, 2, &begin, &end, nullptr);
        ASSERT_GE(h, 0) << "status " << status << ": " << DUZ_AZU_GetLastError();
        EXPECT_GT(RequestsOf(0x10000).size(), logins) << "status " << status;
        const auto sent = RequestsOf(0x30102);
        ASSERT_EQ(sent.size(), starts + 2) << "status " << status;
        EXPECT_EQ(sent[starts].body, sent[starts + 1].body) << "status " << status;
        EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
    }
}
