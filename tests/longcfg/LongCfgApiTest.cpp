// Long remote configurations against the simulated device: the device holds the session's link
// open, the test pushes its messages by hand and reads back the control frames the library sends.
#include "TaskFixture.h"

#include <cstring>
#include <mutex>

namespace {

using namespace tasktest;

constexpr DWORD kSdkValueReport = 3370;
constexpr std::uint32_t kCmdValueReport = 0x113408;

// What the callbacks saw, in order.
struct Seen {
    struct Call {
        DWORD type;
        DWORD subtype;
        Bytes data;
    };
    std::mutex mutex;
    std::vector<Call> calls;
    std::function<void()> inside;  // run from inside each callback
    void Add(DWORD type, DWORD subtype, const void* buffer, DWORD size) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            const auto* b = static_cast<const std::uint8_t*>(buffer);
            calls.push_back({type, subtype, b ? Bytes(b, b + size) : Bytes{}});
        }
        if (inside) inside();
    }
    static void ZENT_CALL OnPlain(DWORD type, void* buffer, DWORD size, void* user) {
        static_cast<Seen*>(user)->Add(type, 0, buffer, size);
    }
    static void ZENT_CALL OnEx(DWORD type, DWORD subtype, void* buffer, DWORD size, void* user) {
        static_cast<Seen*>(user)->Add(type, subtype, buffer, size);
    }
    std::vector<Call> Calls() {
        const std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    std::size_t Count() { return Calls().size(); }
};

Bytes HostWord(std::uint32_t v) {
    Bytes b(4);
    std::memcpy(b.data(), &v, 4);
    return b;
}

class LongCfgTest : public TaskTest {
protected:
    LONG StartValueReport(std::uint8_t value, Seen& seen) {
        DUZ_AZU_LONGCFG_COND_3370 cond{};
        cond.dwSize = sizeof cond;
        cond.byValue4 = value;
        return DUZ_AZU_StartRemoteConfig(user, kSdkValueReport, &cond, sizeof cond, &Seen::OnPlain, &seen);
    }
    DWORD State(LONG handle) {
        DWORD state = 0xFFFFFFFFu;
        EXPECT_TRUE(DUZ_AZU_GetRemoteConfigState(handle, &state)) << DUZ_AZU_GetLastError();
        return state;
    }
};

TEST_F(LongCfgTest, RefusedStartsSendNothing) {
    Login();
    DUZ_AZU_LONGCFG_COND_3370 cond{};
    cond.dwSize = sizeof cond;
    struct Case {
        DWORD command;
        DWORD length;
    };
    for (const Case c : {Case{kSdkValueReport, 67}, Case{kSdkValueReport, 69}, Case{999999, 68}}) {
        EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, c.command, &cond, c.length, &Seen::OnPlain, nullptr), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER))
            << c.command << "/" << c.length;
    }
    // A structure of the wrong size is refused by its converter.
    cond.dwSize = 67;
    EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, kSdkValueReport, &cond, sizeof cond, &Seen::OnPlain, nullptr),
              -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdValueReport).empty());
    EXPECT_EQ(
        DUZ_AZU_StartRemoteConfig(user + 7, kSdkValueReport, &cond, sizeof cond, &Seen::OnPlain, nullptr),
        -1);
    DWORD state = 0;
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(-1, &state));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(0, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(LongCfgTest, ValueReportsReachTheCallbackUntilTheDeviceEnds) {
    Login();
    HoldLink(kCmdValueReport);
    Seen seen;
    const LONG handle = StartValueReport(0x5A, seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // The request: the length word 68, the one value at 4, the rest zero.
    const auto requests = RequestsOf(kCmdValueReport);
    ASSERT_EQ(requests.size(), 1u);
    Bytes expected = Words({68});
    expected.resize(68);
    expected[4] = 0x5A;
    EXPECT_EQ(requests[0].body, expected);
    EXPECT_EQ(State(handle), 0u);

    ASSERT_EQ(device.PushFrame(Frame(1)), 1);  // goes on, nothing to report
    ASSERT_EQ(device.PushFrame(Frame(2, Words({0x12345678}))), 1);
    ASSERT_EQ(device.PushFrame(Frame(2, Words({7, 0xEEEEEEEE}))), 1);  // longer: the first word
    ASSERT_TRUE(Eventually([&] { return seen.Count() == 2; }));
    // Another status ends the exchange: later messages reach nobody.
    ASSERT_EQ(device.PushFrame(Frame(3)), 1);
    ASSERT_EQ(device.PushFrame(Frame(2, Words({9}))), 1);
    std::this_thread::sleep_for(200ms);
    const auto calls = seen.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].type, DUZ_AZU_LONGCFG_TYPE_DATA);
    EXPECT_EQ(calls[0].data, HostWord(0x12345678));
    EXPECT_EQ(calls[1].data, HostWord(7));

    // The device never said it finished: the stop tells it the exchange is over.
    device.ClearVoiceBytes();
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
    EXPECT_EQ(device.VoiceBytes(), Words({8, 0x2001}));
    EXPECT_FALSE(DUZ_AZU_CloseLongCfgHandle(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(handle, nullptr));
}

// A device that lost the login gets it again and the whole start again, at most three times.
TEST_F(LongCfgTest, AStartLogsInAgainAtMostThreeTimes) {
    Login();
    struct Case {
        std::vector<std::uint32_t> refusals;
        std::size_t starts;
        bool started;
    };
    const Case cases[] = {
        {{30}, 2, true},
        {{30, 151, 30}, 4, true},
        {{30, 30, 30, 30}, 4, false},
    };
    for (const Case& c : cases) {
        device.ClearRequests();
        simdev::SimScript s;
        s.holdLink = true;
        for (std::uint32_t status : c.refusals) s.once.push_back(simdev::SimReply{status, {}, 0, 0});
        device.SetScript(kCmdValueReport, s);
        Seen seen;
        const LONG handle = StartValueReport(3, seen);
        const auto starts = RequestsOf(kCmdValueReport);
        ASSERT_EQ(starts.size(), c.starts) << c.refusals.size();
        for (const auto& start : starts) EXPECT_EQ(start.body.at(4), 3);
        if (!c.started) {
            EXPECT_EQ(handle, -1);
            EXPECT_NE(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_NOERROR));
            continue;
        }
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(device.PushFrame(Frame(2, Words({11}))), 1);
        EXPECT_TRUE(Eventually([&] { return seen.Count() == 1; }));
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

TEST_F(LongCfgTest, MalformedMessagesFailTheSession) {
    Login();
    HoldLink(kCmdValueReport);
    struct Case {
        const char* name;
        Bytes frame;
    };
    const Case cases[] = {
        {"value word missing", Frame(2)},
        {"shorter than a head", Words({4})},
    };
    for (const Case& c : cases) {
        Seen seen;
        const LONG handle = StartValueReport(1, seen);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(device.PushFrame(c.frame), 1);
        EXPECT_TRUE(Eventually([&] {
            DWORD state = 0;
            return DUZ_AZU_GetRemoteConfigState(handle, &state) && state == 1002;
        })) << c.name;
        // Nothing after the failure reaches the application.
        ASSERT_EQ(device.PushFrame(Frame(2, Words({5}))), 1);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(seen.Count(), 0u) << c.name;
        EXPECT_TRUE(DUZ_AZU_CloseLongCfgHandle(handle));
    }
}

TEST_F(LongCfgTest, ExtendedStartAndStopFromInsideTheCallback) {
    Login();
    HoldLink(kCmdValueReport);
    Seen seen;
    DUZ_AZU_LONGCFG_COND_3370 cond{};
    cond.dwSize = sizeof cond;
    const LONG handle =
        DUZ_AZU_StartRemoteConfigEx(user, kSdkValueReport, &cond, sizeof cond, &Seen::OnEx, &seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    std::atomic<int> stopped{-1};
    seen.inside = [&] { stopped = DUZ_AZU_StopRemoteConfig(handle); };
    ASSERT_EQ(device.PushFrame(Frame(2, Words({42}))), 1);
    ASSERT_TRUE(Eventually([&] { return stopped.load() != -1; }));
    EXPECT_EQ(stopped.load(), TRUE);
    const auto calls = seen.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, DUZ_AZU_LONGCFG_TYPE_DATA);
    EXPECT_EQ(calls[0].subtype, 1u);
    EXPECT_EQ(calls[0].data, HostWord(42));
    EXPECT_FALSE(DUZ_AZU_StopRemoteConfig(handle));
}

TEST_F(LongCfgTest, LogoutClosesTheUsersSessions) {
    Login();
    HoldLink(kCmdValueReport);
    Seen seen;
    const LONG handle = StartValueReport(1, seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    std::atomic<bool> pushing{true};
    std::thread pusher([&] {
        while (pushing) {
            device.PushFrame(Frame(2, Words({3})));
            std::this_thread::sleep_for(1ms);
        }
    });
    ASSERT_TRUE(Eventually([&] { return seen.Count() > 0; }));
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    const std::size_t after = seen.Count();
    std::this_thread::sleep_for(100ms);
    pushing = false;
    pusher.join();
    EXPECT_EQ(seen.Count(), after);
    DWORD state = 0;
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(handle, &state));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

}  // namespace
