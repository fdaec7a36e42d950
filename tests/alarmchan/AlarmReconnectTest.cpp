// A channel that loses its link: reconnection and its notices, the end of reconnecting at a stop
// or a logout, re-login on a lost session, and stops that race delivery or come from inside it.
#include "AlarmChanFixture.h"

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The two channel kinds: how they are opened and closed and what they report.
struct ChannelKind {
    const char* name;
    LONG (*open)(LONG user);
    BOOL(ZENT_CALL* close)(LONG handle);
    std::uint32_t setupCommand;
    DWORD reconnecting;
    DWORD reconnected;
    DWORD lost;
};

LONG OpenAlarm(LONG user) {
    return DUZ_AZU_SetupAlarmChan_V30(user);
}
LONG OpenArea(LONG user) {
    return DUZ_AZU_SetupAlarmAreaChan(user, 1);
}

const ChannelKind kAlarm{"Alarm",
                         OpenAlarm,
                         DUZ_AZU_CloseAlarmChan,
                         0x111020,
                         DUZ_AZU_ALARM_RECONNECTING,
                         DUZ_AZU_ALARM_RECONNECTED,
                         DUZ_AZU_EXCEPTION_ALARM};
const ChannelKind kArea{"MotionArea",
                        OpenArea,
                        DUZ_AZU_CloseAlarmAreaChan,
                        0x212046,
                        DUZ_AZU_MOTIONAREA_RECONNECTING,
                        DUZ_AZU_MOTIONAREA_RECONNECTED,
                        DUZ_AZU_EXCEPTION_MOTIONAREA};

simdev::Bytes AlarmInfo(std::uint32_t kind) {
    simdev::Bytes b;
    PutBe32(b, kind);
    b.resize(24, 0);
    return b;
}

}  // namespace

class ChannelReconnect : public AlarmChanTest, public testing::WithParamInterface<ChannelKind> {
protected:
    void SetUp() override {
        AlarmChanTest::SetUp();
        ASSERT_GE(Login(), 0) << DUZ_AZU_GetLastError();
        handle = GetParam().open(user);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_TRUE(WaitArmed(1, 5s));
    }
    // Counts of the kind's notices stay as they are for a while.
    void ExpectQuiet() {
        const auto before = recorder.Exceptions();
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(recorder.Exceptions(), before);
    }
    LONG handle = -1;
};

TEST_P(ChannelReconnect, ACutLinkIsOpenedAgainWithItsNotices) {
    const ChannelKind& k = GetParam();
    ASSERT_GE(device.CutLinks(), 1);  // a command link closing under load may still count
    // Notices run on the notice pool, in no set order.
    ASSERT_TRUE(recorder.WaitException(k.reconnected, 1, 5s));
    ASSERT_TRUE(recorder.WaitException(k.reconnecting, 1, 5s));
    EXPECT_EQ(recorder.CountOf(k.reconnected), 1u);
    ASSERT_TRUE(WaitArmed(1, 5s));
    EXPECT_EQ(RequestsOf(k.setupCommand).size(), 2u);
    EXPECT_TRUE(k.close(handle));
    ExpectQuiet();
}

TEST_P(ChannelReconnect, WithReconnectingOffTheLossIsReportedOnce) {
    const ChannelKind& k = GetParam();
    ASSERT_TRUE(DUZ_AZU_SetReconnect(100, FALSE));
    ASSERT_GE(device.CutLinks(), 1);  // a command link closing under load may still count
    ASSERT_TRUE(recorder.WaitException(k.lost, 1, 5s));
    ExpectQuiet();
    EXPECT_EQ(recorder.CountOf(k.lost), 1u);
    EXPECT_EQ(recorder.CountOf(k.reconnecting), 0u);
    EXPECT_EQ(RequestsOf(k.setupCommand).size(), 1u);
    // The handle stays until the application closes it.
    EXPECT_TRUE(k.close(handle));
}

TEST_P(ChannelReconnect, AStopWhileReconnectingEndsIt) {
    const ChannelKind& k = GetParam();
    device.Stop();
    ASSERT_TRUE(recorder.WaitException(k.reconnecting, 3, 5s));
    EXPECT_TRUE(k.close(handle));
    std::this_thread::sleep_for(100ms);  // notices queued before the close
    ExpectQuiet();
    EXPECT_EQ(recorder.CountOf(k.reconnected), 0u);
    EXPECT_EQ(recorder.CountOf(k.lost), 0u);
}

TEST_P(ChannelReconnect, ALogoutEndsReconnectingAndTheHandle) {
    const ChannelKind& k = GetParam();
    device.Stop();
    ASSERT_TRUE(recorder.WaitException(k.reconnecting, 2, 5s));
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    std::this_thread::sleep_for(100ms);
    ExpectQuiet();
    EXPECT_EQ(recorder.CountOf(k.reconnected), 0u);
    EXPECT_FALSE(k.close(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

TEST_P(ChannelReconnect, AfterAPlainLogoutALostLinkIsReportedLostOnly) {
    const ChannelKind& k = GetParam();
    // A plain logout leaves the channel open, with no user to reconnect for.
    ASSERT_TRUE(DUZ_AZU_Logout(user));
    device.CutLinks();
    ASSERT_TRUE(recorder.WaitException(k.lost, 1, 5s));
    ExpectQuiet();
    EXPECT_EQ(recorder.CountOf(k.lost), 1u);
    EXPECT_EQ(recorder.CountOf(k.reconnecting), 0u) << testing::PrintToString(recorder.Exceptions());
    EXPECT_EQ(recorder.CountOf(k.reconnected), 0u);
    EXPECT_EQ(RequestsOf(k.setupCommand).size(), 1u);
    EXPECT_TRUE(k.close(handle));
}

TEST_P(ChannelReconnect, SilenceOverTheReceiveWaitsReconnectsOnEveryLink) {
    const ChannelKind& k = GetParam();
    k.close(handle);
    // Two receive time-outs of 1 s; the setting holds for the reconnected link too.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    handle = k.open(user);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(recorder.WaitException(k.reconnected, 2, 8s))
        << testing::PrintToString(recorder.Exceptions()) << " setups " << RequestsOf(k.setupCommand).size();
    EXPECT_TRUE(k.close(handle));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChannelReconnect, testing::Values(kAlarm, kArea),
                         [](const testing::TestParamInfo<ChannelKind>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AlarmChanTest, ExchangeMessagesKeepASilentChannelOpen) {
    ASSERT_GE(Login(), 0);
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    device.SetAlarmExchange(300ms);
    const LONG handle = DUZ_AZU_SetupAlarmChan_V30(user);
    ASSERT_GE(handle, 0);
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(recorder.CountOf(DUZ_AZU_ALARM_RECONNECTING), 0u);
    EXPECT_EQ(RequestsOf(0x111020).size(), 1u);
    EXPECT_TRUE(DUZ_AZU_CloseAlarmChan(handle));
}

TEST_F(AlarmChanTest, ALostSessionAtSetupLogsInAgainAndSendsTheSetupAgain) {
    ASSERT_GE(Login(), 0);
    const std::size_t logins = RequestsOf(0x10000).size();
    device.DropSession(30);
    const LONG handle = DUZ_AZU_SetupAlarmChan_V30(user);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    EXPECT_GT(RequestsOf(0x10000).size(), logins);
    EXPECT_EQ(RequestsOf(0x111020).size(), 2u);
    EXPECT_TRUE(DUZ_AZU_CloseAlarmChan(handle));
}

TEST_F(AlarmChanTest, ASetupThatKeepsLosingTheSessionEndsAfterThreeResends) {
    ASSERT_GE(Login(), 0);
    simdev::SimScript lost;
    lost.reply.status = 30;
    device.SetScript(0x111020, lost);
    EXPECT_EQ(DUZ_AZU_SetupAlarmChan_V30(user), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(RequestsOf(0x111020).size(), 4u);
    DUZ_AZU_SDKSTATE state{};
    ASSERT_TRUE(DUZ_AZU_GetSDKState(&state));
    EXPECT_EQ(state.dwAlarmChannels, 0u);
}

// How the message callback ends its own channel: by closing it, or by logging its user out.
struct EndFromCallback {
    const char* name;
    bool logout;
};

class AlarmEndFromCallback : public AlarmChanTest, public testing::WithParamInterface<EndFromCallback> {};

TEST_P(AlarmEndFromCallback, SilencesTheChannelAtOnce) {
    ASSERT_GE(Login(), 0);
    const LONG handle = DUZ_AZU_SetupAlarmChan_V30(user);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WaitArmed(1, 5s));
    std::atomic<int> calls{0};
    std::atomic<BOOL> ended{FALSE};
    const bool logout = GetParam().logout;
    recorder.hook = [&](LONG, const char*, DWORD) {
        if (calls++ == 0) ended = logout ? DUZ_AZU_Logout_V30(user) : DUZ_AZU_CloseAlarmChan(handle);
    };
    // The first alarm's callback ends the channel, so the later pushes may find no link left.
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(20, AlarmInfo(0))), 1);
    for (std::uint32_t i = 1; i < 5; ++i) device.PushAlarm(simdev::AlarmMessage(20, AlarmInfo(i)));
    ASSERT_TRUE(recorder.WaitAlarms(1, 5s));
    // The link goes once the callback has returned.
    EXPECT_TRUE(WaitDisarmed(5s));
    EXPECT_TRUE(ended.load());
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(recorder.Alarms().size(), 1u);
    EXPECT_FALSE(DUZ_AZU_CloseAlarmChan(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

INSTANTIATE_TEST_SUITE_P(Ways, AlarmEndFromCallback,
                         testing::Values(EndFromCallback{"Close", false}, EndFromCallback{"Logout", true}),
                         [](const testing::TestParamInfo<EndFromCallback>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AlarmChanTest, AStopRacingDeliveryLeavesNoCallbackBehind) {
    ASSERT_GE(Login(), 0);
    std::atomic<bool> closed{false};
    std::atomic<int> late{0};
    recorder.hook = [&](LONG, const char*, DWORD) {
        if (closed) ++late;
    };
    for (int round = 0; round < 10; ++round) {
        closed = false;
        const LONG handle = DUZ_AZU_SetupAlarmChan_V30(user);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_TRUE(WaitArmed(1, 5s));
        std::atomic<bool> pushing{true};
        std::thread pusher([&] {
            for (std::uint32_t i = 0; pushing; ++i) device.PushAlarm(simdev::AlarmMessage(20, AlarmInfo(i)));
        });
        ASSERT_TRUE(recorder.WaitAlarms(static_cast<std::size_t>(round + 1), 5s));
        EXPECT_TRUE(DUZ_AZU_CloseAlarmChan(handle));
        closed = true;
        std::this_thread::sleep_for(20ms);
        pushing = false;
        pusher.join();
        ASSERT_TRUE(WaitDisarmed(5s));
    }
    EXPECT_EQ(late.load(), 0);
}
