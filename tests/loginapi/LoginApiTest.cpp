#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {
constexpr DWORD kNotFound = DUZ_AZU_ERR_USER_NOT_FOUND;
}

TEST(LoginApi, LoginStateLogoutAndTheFinalCleanupThroughTheExports) {
    simdev::SimDevice device;
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
    EXPECT_EQ(DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_INITIALISED));
    ASSERT_TRUE(DUZ_AZU_Init());

    DUZ_AZU_DEVICEINFO_V30 info;
    std::memset(&info, 0xEE, sizeof info);
    const LONG id = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", &info);
    ASSERT_GE(id, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(info.dwDeviceVersion, 0x0300209Cu);
    DUZ_AZU_DEVICEINFO old;
    const LONG second = DUZ_AZU_Login("127.0.0.1", device.Port(), "admin", "12345", &old);
    ASSERT_GE(second, 0);
    EXPECT_EQ(std::memcmp(old.sSerialNumber, info.sSerialNumber, sizeof old.sSerialNumber), 0);

    DUZ_AZU_SDKSTATE state;
    ASSERT_TRUE(DUZ_AZU_GetSDKState(&state));
    EXPECT_EQ(state.dwUsers, 2u);
    EXPECT_EQ(state.dwListenServers, 0u);
    // Listen sessions count while they run; the final clean-up below stops those left.
    char loopback[] = "127.0.0.1";
    // Other test programs may hold some of these ports: take the next free ones.
    unsigned short listenPort = 28690;
    auto nextListen = [&] {
        for (; listenPort < 28790; ++listenPort)
            if (const LONG handle = DUZ_AZU_StartListen_V30(loopback, listenPort, nullptr, nullptr);
                handle >= 0) {
                ++listenPort;
                return handle;
            }
        return LONG{-1};
    };
    const LONG listen = nextListen();
    ASSERT_GE(listen, 0) << DUZ_AZU_GetLastError();
    ASSERT_GE(nextListen(), 0);
    bool plain = false;
    for (; listenPort < 28790 && !plain; ++listenPort) plain = DUZ_AZU_StartListen(loopback, listenPort);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(DUZ_AZU_GetSDKState(&state));
    EXPECT_EQ(state.dwListenServers, 3u);
    EXPECT_TRUE(DUZ_AZU_StopListen_V30(listen));
    ASSERT_TRUE(DUZ_AZU_GetSDKState(&state));
    EXPECT_EQ(state.dwListenServers, 2u);
    EXPECT_FALSE(DUZ_AZU_GetSDKState(nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    EXPECT_TRUE(DUZ_AZU_Logout_V30(second));
    EXPECT_FALSE(DUZ_AZU_Logout(second));
    EXPECT_EQ(DUZ_AZU_GetLastError(), kNotFound);
    EXPECT_FALSE(DUZ_AZU_Logout(512));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    DUZ_AZU_ACTIVATECFG activate;
    std::memset(&activate, 0, sizeof activate);
    activate.dwSize = 100;
    EXPECT_FALSE(DUZ_AZU_ActivateDevice("127.0.0.1", device.Port(), &activate));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    activate.dwSize = sizeof activate;
    std::memcpy(activate.sPassword, "Act-Pw-16chars!!", 16);
    ASSERT_TRUE(DUZ_AZU_ActivateDevice("127.0.0.1", device.Port(), &activate)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(device.ActivatedPassword(), "Act-Pw-16chars!!");
    EXPECT_EQ(std::memcmp(activate.sPassword, "Act-Pw-16chars!!", 16), 0);

    char address[16];
    DWORD port = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRIPByResolveSvr_EX("127.0.0.1", device.Port(),
                                                reinterpret_cast<const unsigned char*>("c"), 1, nullptr, 0,
                                                address, &port));
    EXPECT_STREQ(address, "127.0.0.1");
    EXPECT_EQ(port, 8000u);
    EXPECT_TRUE(DUZ_AZU_EnableRelogon(FALSE, 0));

    // The final clean-up frees the user that is still logged in, without a logoff.
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_Cleanup());
    for (auto& r : device.Requests()) EXPECT_NE(r.command, 0x10100u);
    ASSERT_TRUE(DUZ_AZU_Init());
    ASSERT_TRUE(DUZ_AZU_GetSDKState(&state));
    EXPECT_EQ(state.dwUsers, 0u);
    EXPECT_EQ(state.dwListenServers, 0u);
    EXPECT_FALSE(DUZ_AZU_Logout(id));
    EXPECT_EQ(DUZ_AZU_GetLastError(), kNotFound);
    ASSERT_TRUE(DUZ_AZU_Cleanup());
}

// A refusal never reports success as its reason: a status that maps to 0 gives the device-data
// error; a status the table does not know is passed on as it stands.
TEST(LoginApi, ARefusedLoginNeverLeavesLastErrorZero) {
    simdev::SimDevice device;
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
    ASSERT_TRUE(DUZ_AZU_Init());
    const struct {
        std::uint32_t status;
        DWORD error;
    } kCases[] = {{0, DUZ_AZU_ERR_VERSION}, {777, 777}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.status);
        device.EditLogin([&](simdev::SimLogin& l) { l.refusals = {c.status}; });
        EXPECT_EQ(DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
    }
    ASSERT_TRUE(DUZ_AZU_Cleanup());
}
