// Logins in every mode against the simulated device, the fall-backs, and what the login keeps.
#include "UsersFixture.h"

#include <Logonoff.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

using simdev::LoginMode;
using simdev::SimCredential;
using simdev::SimFamily;

namespace {

constexpr std::uint32_t kLogin = 0x10000;
constexpr std::uint32_t kLoginOld = 0x10010;
constexpr std::uint32_t kLogout = 0x10100;

struct ModeCase {
    const char* name;
    LoginMode mode;
    bool salted;
    SimFamily family;
    SimCredential proved;
    const char* user;  // as the application gives it
};

const ModeCase kModes[] = {
    {"no challenge", LoginMode::kNoChallenge, false, SimFamily::kIPv4, SimCredential::kNone, "admin"},
    {"rsa", LoginMode::kRsaChallenge, false, SimFamily::kIPv4, SimCredential::kHmacRsaPads, "admin"},
    {"rsa salted", LoginMode::kRsaChallenge, true, SimFamily::kIPv4, SimCredential::kHmacRsaPads, "admin"},
    {"base64", LoginMode::kBase64Challenge, false, SimFamily::kIPv4, SimCredential::kHmac, "admin"},
    {"base64 salted", LoginMode::kBase64Challenge, true, SimFamily::kIPv4, SimCredential::kHmac, "admin"},
    {"base64 ipv6", LoginMode::kBase64Challenge, true, SimFamily::kIPv6, SimCredential::kHmac, "admin"},
    {"lower case", LoginMode::kLowerCase, false, SimFamily::kIPv4, SimCredential::kHmac, "ADMIN"},
    {"lower case salted", LoginMode::kLowerCase, true, SimFamily::kIPv6, SimCredential::kHmac, "Admin"},
    {"rsa refused", LoginMode::kRefuseRsa, false, SimFamily::kIPv4, SimCredential::kLegacyHash, "admin"},
    {"rsa refused salted", LoginMode::kRefuseRsa, true, SimFamily::kIPv6, SimCredential::kLegacyHash,
     "admin"},
};

}  // namespace

TEST_F(UsersTest, EveryLoginModeProvesTheCredentialsTheDeviceExpects) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        device.Stop();
        device.ClearRequests();
        device.EditLogin([&](simdev::SimLogin& l) {
            l = simdev::SimLogin{};
            l.mode = c.mode;
            l.salted = c.salted;
        });
        ASSERT_TRUE(Start(c.family));
        DUZ_AZU_DEVICEINFO_V30 info{};
        const std::int32_t id = Login(&info, c.user, "12345", c.family);
        ASSERT_GE(id, 0) << SdkGetLastError();
        EXPECT_EQ(std::string(reinterpret_cast<char*>(info.sSerialNumber)), "SIMDEV-0001-0123456789");
        EXPECT_EQ(info.dwDeviceVersion, 0x0300209Cu);
        EXPECT_EQ(GetUserCtrl()->GetDeviceUserID(id), 0x4D2u);
        const auto logins = Commands(kLogin);
        ASSERT_FALSE(logins.empty());
        EXPECT_EQ(logins.back().credential, c.proved);
        EXPECT_EQ(GetUserCtrl()->GetDevInfoByte(id, kDevInfoLowerCase),
                  c.mode == LoginMode::kLowerCase ? 1 : 0);
        // The ability query of a new device that does not offer the level command.
        EXPECT_EQ(info.byAbilityLevel, 7);
        ASSERT_TRUE(LogoutUser(id, UserLinks::kClose));
        Forget(id);
        EXPECT_EQ(Commands(kLogout).size(), 1u);
    }
}

TEST_F(UsersTest, RefusalsFallBackThroughTheOlderEncodingsAndThenEnd) {
    struct Case {
        std::deque<std::uint32_t> refusals;
        bool success;
        std::vector<SimCredential> proved;  // of the credential requests, in order
        std::vector<std::uint32_t> commands;
    };
    const Case cases[] = {
        {{}, true, {SimCredential::kLegacyHash}, {kLogin, kLogin}},
        {{3}, true, {SimCredential::kLegacyHash, SimCredential::kDesLocal}, {kLogin, kLogin, kLogin}},
        {{3, 3},
         true,
         {SimCredential::kLegacyHash, SimCredential::kDesLocal, SimCredential::kDesGlobal},
         {kLogin, kLogin, kLogin, kLoginOld}},
        {{3, 3, 3},
         false,
         {SimCredential::kLegacyHash, SimCredential::kDesLocal, SimCredential::kDesGlobal},
         {kLogin, kLogin, kLogin, kLoginOld}},
        {{39}, true, {SimCredential::kLegacyHash, SimCredential::kDesGlobal}, {kLogin, kLogin, kLoginOld}},
        {{39, 3},
         false,
         {SimCredential::kLegacyHash, SimCredential::kDesGlobal},
         {kLogin, kLogin, kLoginOld}},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "refusals " << c.refusals.size());
        device.ClearRequests();
        device.EditLogin([&](simdev::SimLogin& l) {
            l.mode = LoginMode::kRefuseRsa;
            l.refusals = c.refusals;
        });
        const std::int32_t id = Login();
        EXPECT_EQ(id >= 0, c.success);
        if (!c.success) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BAD_CREDENTIALS));
        }
        std::vector<std::uint32_t> commands;
        std::vector<SimCredential> proved;
        for (auto& r : device.Requests()) {
            if (r.command != kLogin && r.command != kLoginOld) continue;
            commands.push_back(r.command);
            if (r.credential != SimCredential::kNone) proved.push_back(r.credential);
        }
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(proved, c.proved);
        if (id >= 0) {
            EXPECT_TRUE(LogoutUser(id, UserLinks::kClose));
            Forget(id);
        }
    }
}

TEST_F(UsersTest, AWrongPasswordIsRefusedWithTheDeviceStatusAlsoWhenSalted) {
    for (bool salted : {false, true}) {
        device.Stop();
        device.EditLogin([&](simdev::SimLogin& l) {
            l = simdev::SimLogin{};
            l.mode = LoginMode::kRefuseRsa;
            l.salted = salted;
        });
        ASSERT_TRUE(Start());
        EXPECT_LT(Login(nullptr, "admin", "wrong"), 0);
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BAD_CREDENTIALS))
            << "salted " << salted;
    }
}

TEST_F(UsersTest, ADeviceThatKeepsChallengingIsGivenUpAfterEightRequests) {
    device.EditLogin([](simdev::SimLogin& l) { l.refusals = std::deque<std::uint32_t>(20, 100); });
    ASSERT_TRUE(Start());
    EXPECT_LT(Login(), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
    EXPECT_EQ(Commands(kLogin).size(), kMaxLoginRequests);
}

TEST_F(UsersTest, AChallengeLongerThanTheKeyIsRefused) {
    // 65 bytes in Base64: one more than the key holds.
    const std::string text =
        "QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUE=";
    simdev::SimScript s;
    s.reply.status = 100;
    s.reply.body.assign(text.begin(), text.end());
    device.SetScript(kLogin, s);
    ASSERT_TRUE(Start());
    EXPECT_LT(Login(), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
    EXPECT_EQ(Commands(kLogin).size(), 1u);
}

TEST_F(UsersTest, ARefusalWithLockInformationFillsTheLockFields) {
    simdev::Bytes body(92, 0);
    body[86] = 0x04;
    body[87] = 2;                                                        // tries left
    body[88] = 0x00, body[89] = 0x00, body[90] = 0x01, body[91] = 0x2C;  // 300
    device.EditLogin([&](simdev::SimLogin& l) {
        l.badPasswordStatus = 153;
        l.refusalBody = body;
    });
    ASSERT_TRUE(Start());
    DUZ_AZU_DEVICEINFO_V30 info{};
    EXPECT_LT(Login(&info, "admin", "wrong"), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_ADDRESS_LOCKED));
    std::uint32_t lockTime = 0;
    std::memcpy(&lockTime, info.byInfo68, 4);
    EXPECT_EQ(lockTime, 300u);
    EXPECT_EQ(info.byInfo68[4], 2);
    EXPECT_EQ(info.byInfo68[5], 1);
}

TEST_F(UsersTest, UnusableAddressesFailWithoutAConnection) {
    ASSERT_TRUE(Start());
    const std::string longIPv4(17, '1');
    const std::string longText(129, '1');
    for (const char* address : {"0.0.0.0", longIPv4.c_str(), longText.c_str(), "", "no-such-host.invalid"}) {
        EXPECT_LT(LoginUser(address, device.Port(), "admin", "12345", nullptr), 0) << address;
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << address;
    }
    EXPECT_LT(LoginUser("127.0.0.1", device.Port(), nullptr, "12345", nullptr), 0);
    EXPECT_TRUE(device.Requests().empty());
}

TEST_F(UsersTest, TheLevelCommandSetsTheAbilityLevelAndBlock) {
    simdev::Bytes body(256, 0);
    body[0] = 0, body[3] = 9;
    body[58] = 0x0F, body[61] = 0x0F;
    body[92 + 31] = 0x80;  // capability byte 31: the level command
    device.EditLogin([&](simdev::SimLogin& l) { l.infoBody = body; });
    simdev::SimScript level;
    level.reply.body.assign(164, 0);
    level.reply.body[4] = 11;
    for (int i = 0; i < 156; ++i) level.reply.body[8 + i] = static_cast<std::uint8_t>(i);
    device.SetScript(0x1110ff, level);
    ASSERT_TRUE(Start());
    DUZ_AZU_DEVICEINFO_V30 info{};
    const std::int32_t id = Login(&info);
    ASSERT_GE(id, 0);
    EXPECT_EQ(info.byAbilityLevel, 11);
    std::uint8_t block[kAbilityBlockSize];
    ASSERT_TRUE(GetUserCtrl()->GetAbilityBlock(id, block));
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[155], 155);
    EXPECT_EQ(GetUserCtrl()->GetDevInfoByte(id, kDevInfoAbilityLevel), 11);
}
