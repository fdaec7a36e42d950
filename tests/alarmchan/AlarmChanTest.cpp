// Arming and disarming: which set-up goes to the device with which body, and the exports' errors.
#include "AlarmChanFixture.h"

using namespace std::chrono_literals;

namespace {

// A login reply body whose device information has the set-up options bit (login byte 64, bit
// 0x04) and the alarm flag of the sixth option byte (login byte 65, bit 0x10).
simdev::Bytes InfoBody(std::uint8_t options, std::uint8_t flags) {
    simdev::Bytes body(256, 0);
    const char serial[] = "ALARM-CHAN-SERIAL";
    std::copy(serial, serial + sizeof serial - 1, body.begin() + 4);
    body[52] = 4;
    body[64] = options;
    body[65] = flags;
    return body;
}

}  // namespace

struct SetupCase {
    const char* name;
    std::uint32_t deviceVersion;
    LONG(ZENT_CALL* setup)(LONG user);
    std::uint32_t command;
};

class AlarmSetupCommand : public AlarmChanTest, public testing::WithParamInterface<SetupCase> {};

TEST_P(AlarmSetupCommand, GoesToTheDeviceWithAnEmptyBody) {
    const SetupCase& c = GetParam();
    device.EditLogin([&](simdev::SimLogin& l) { l.deviceVersion = c.deviceVersion; });
    ASSERT_GE(Login(), 0) << DUZ_AZU_GetLastError();
    const LONG handle = c.setup(user);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    const auto setups = RequestsOf(c.command);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_TRUE(setups[0].body.empty());
    DUZ_AZU_SDKSTATE state{};
    ASSERT_TRUE(DUZ_AZU_GetSDKState(&state));
    EXPECT_EQ(state.dwAlarmChannels, 1u);
    EXPECT_TRUE(DUZ_AZU_CloseAlarmChan(handle));
    ASSERT_TRUE(DUZ_AZU_GetSDKState(&state));
    EXPECT_EQ(state.dwAlarmChannels, 0u);
}

LONG ZENT_CALL SetupV41Null(LONG user) {
    return DUZ_AZU_SetupAlarmChan_V41(user, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ByVersion, AlarmSetupCommand,
    testing::Values(SetupCase{"OldV30", 0x0300209B, DUZ_AZU_SetupAlarmChan_V30, 0x30400},
                    SetupCase{"NewV30", 0x0300209C, DUZ_AZU_SetupAlarmChan_V30, 0x111020},
                    SetupCase{"NewPlain", 0x0300209C, DUZ_AZU_SetupAlarmChan, 0x30400},
                    SetupCase{"NewV41Null", 0x0300209C, SetupV41Null, 0x111020}),
    [](const testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

TEST_F(AlarmChanTest, OptionsGoToDevicesThatTakeThem) {
    device.EditLogin([](simdev::SimLogin& l) { l.infoBody = InfoBody(0x04, 0x10); });
    ASSERT_GE(Login(), 0) << DUZ_AZU_GetLastError();

    // No block: twenty zero bytes, the length word too.
    const LONG plain = DUZ_AZU_SetupAlarmChan_V41(user, nullptr);
    ASSERT_GE(plain, 0) << DUZ_AZU_GetLastError();
    // A whole block: its bytes in their places, byte 6 set by the device flag with 0 and 1 before.
    DUZ_AZU_SETUPALARM_PARAM param{};
    param.dwSize = sizeof param;
    param.byValue4 = 0;
    param.byValue5 = 1;
    param.byValue6 = 0x66;
    param.byRes7 = 0x77;
    param.byValue8 = 0x88;
    param.byValue9 = 0x99;
    param.byValue10 = 0xAA;
    param.byRes11[0] = 0xBB;
    param.byValue19 = 0x19;
    const LONG full = DUZ_AZU_SetupAlarmChan_V41(user, &param);
    ASSERT_GE(full, 0) << DUZ_AZU_GetLastError();
    // Another first byte: byte 6 stays 0.
    param.byValue4 = 2;
    const LONG other = DUZ_AZU_SetupAlarmChan_V41(user, &param);
    ASSERT_GE(other, 0);

    const auto setups = RequestsOf(0x111020);
    ASSERT_EQ(setups.size(), 3u);
    EXPECT_EQ(setups[0].body, simdev::Bytes(20, 0));
    EXPECT_EQ(setups[1].body,
              (simdev::Bytes{0, 0, 0, 20, 0, 1, 1, 0x66, 0x88, 0x99, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0, 0x19}));
    EXPECT_EQ(setups[2].body,
              (simdev::Bytes{0, 0, 0, 20, 2, 1, 0, 0x66, 0x88, 0x99, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0, 0x19}));
    for (LONG h : {plain, full, other}) EXPECT_TRUE(DUZ_AZU_CloseAlarmChan_V30(h));
}

TEST_F(AlarmChanTest, MotionAreaSetupSendsTheValueInNetworkOrder) {
    ASSERT_GE(Login(), 0);
    const LONG area = DUZ_AZU_SetupAlarmAreaChan(user, 5);
    ASSERT_GE(area, 0) << DUZ_AZU_GetLastError();
    const LONG alarm = DUZ_AZU_SetupAlarmChan_V30(user);
    ASSERT_GE(alarm, 0);
    const auto setups = RequestsOf(0x212046);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0].body, (simdev::Bytes{0, 0, 0, 5}));
    EXPECT_TRUE(DUZ_AZU_CloseAlarmAreaChan(area));
    EXPECT_FALSE(DUZ_AZU_CloseAlarmAreaChan(area));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_TRUE(DUZ_AZU_CloseAlarmChan(alarm));
}

TEST_F(AlarmChanTest, BadUsersAndHandlesGetTheirErrors) {
    ASSERT_GE(Login(), 0);
    struct Case {
        LONG user;
        DWORD error;
    };
    for (const Case c : {Case{600, DUZ_AZU_ERR_PARAMETER}, Case{-1, DUZ_AZU_ERR_PARAMETER},
                         Case{user + 1, DUZ_AZU_ERR_USER_NOT_FOUND}}) {
        EXPECT_EQ(DUZ_AZU_SetupAlarmChan_V30(c.user), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
        EXPECT_EQ(DUZ_AZU_SetupAlarmAreaChan(c.user, 1), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
        EXPECT_FALSE(DUZ_AZU_AlarmHostSetupAlarmChan(c.user, 1, 2));
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
    }
    const LONG handle = DUZ_AZU_SetupAlarmChan(user);
    ASSERT_GE(handle, 0);
    for (LONG bad : {-1, 512}) {
        EXPECT_FALSE(DUZ_AZU_CloseAlarmChan(bad));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    EXPECT_FALSE(DUZ_AZU_CloseAlarmChan(handle + 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_TRUE(DUZ_AZU_CloseAlarmChan(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_FALSE(DUZ_AZU_CloseAlarmChan(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    // Probing goes on after the slot given out last.
    const LONG next = DUZ_AZU_SetupAlarmChan(user);
    EXPECT_EQ(next, handle + 1);
    EXPECT_TRUE(DUZ_AZU_CloseAlarmChan(next));
}

TEST_F(AlarmChanTest, UnreachableDeviceFailsTheSetupWithConnect) {
    ASSERT_GE(Login(), 0);
    device.Stop();
    EXPECT_EQ(DUZ_AZU_SetupAlarmChan_V30(user), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CONNECT));
}

TEST_F(AlarmChanTest, AlarmHostCommandsCarryBothValues) {
    ASSERT_GE(Login(), 0);
    EXPECT_TRUE(DUZ_AZU_AlarmHostSetupAlarmChan(user, 0x01020304, 7));
    EXPECT_TRUE(DUZ_AZU_AlarmHostCloseAlarmChan(user, 9, 0xA0B0C0D0));
    EXPECT_TRUE(DUZ_AZU_AlarmHostAssistantControl(user, 3, 1, 2));
    const std::size_t before = device.Requests().size();
    for (DWORD type : {0u, 5u}) {
        EXPECT_FALSE(DUZ_AZU_AlarmHostAssistantControl(user, type, 1, 2));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    EXPECT_EQ(device.Requests().size(), before);

    const auto setup = RequestsOf(0x1111D2);
    ASSERT_EQ(setup.size(), 1u);
    EXPECT_EQ(setup[0].body, (simdev::Bytes{1, 2, 3, 4, 0, 0, 0, 7}));
    const auto close = RequestsOf(0x1111D3);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].body, (simdev::Bytes{0, 0, 0, 9, 0xA0, 0xB0, 0xC0, 0xD0}));
    const auto control = RequestsOf(0x1111DB);
    ASSERT_EQ(control.size(), 1u);
    EXPECT_EQ(control[0].body, (simdev::Bytes{0, 0, 0, 1, 0, 0, 0, 2}));

    // A refusal fails the call with the device's error.
    simdev::SimScript refuse;
    refuse.reply.status = 23;  // not supported
    device.SetScript(0x1111D9, refuse);
    EXPECT_FALSE(DUZ_AZU_AlarmHostAssistantControl(user, 1, 0, 0));
    EXPECT_NE(DUZ_AZU_GetLastError(), 0u);
}
