// A full-level log of logins and an activation holds no password, key or challenge.
#include "UsersFixture.h"

#include <DeviceActivation.h>
#include <SdkLog.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string ReadAll(const std::filesystem::path& dir) {
    std::string all;
    for (auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}
}  // namespace

TEST_F(UsersTest, AFullLogOfLoginsAndAnActivationHoldsNoSecret) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "zent_users_log";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(SdkLogSetLevel(kLogInf), 0);
    ASSERT_EQ(SdkLogEnableOutput(kLogFile, dir.generic_string().c_str(), 0, 0), 0);

    const std::string password = "Pw-7y3Secret";
    const std::string challenge = "ChallengeTextZq81";
    const std::string activation = "NewPw-Act9";
    for (simdev::LoginMode mode : {simdev::LoginMode::kRsaChallenge, simdev::LoginMode::kBase64Challenge,
                                   simdev::LoginMode::kLowerCase, simdev::LoginMode::kRefuseRsa}) {
        device.Stop();
        device.EditLogin([&](simdev::SimLogin& l) {
            l = simdev::SimLogin{};
            l.mode = mode;
            l.salted = true;
            l.password = password;
            l.challenge = challenge;
        });
        ASSERT_TRUE(Start());
        const std::int32_t id = Login(nullptr, "admin", password.c_str());
        ASSERT_GE(id, 0);
        device.DropSession(30);
        EXPECT_EQ(SimpleCommandToDvrForTest(id, nullptr, 0, nullptr), 0);
        EXPECT_LT(Login(nullptr, "admin", "wrong-Pass9"), 0);
    }
    char field[16] = {};
    std::memcpy(field, activation.data(), activation.size());
    ASSERT_TRUE(ActivateDevice("127.0.0.1", device.Port(), field)) << SdkGetLastError();
    EXPECT_EQ(std::string(field), activation);
    EXPECT_EQ(device.ActivatedPassword(), activation);
    SdkLogStop(0);
    SdkLogDisableOutput(kLogFile);
    SdkLogSetLevel(kLogErr);

    const std::string log = ReadAll(dir);
    EXPECT_NE(log.find("loginv30"), std::string::npos) << "the log was written";
    for (const std::string& secret : {password, std::string("wrong-Pass9"), challenge, activation,
                                      std::string("Q2hhbGxlbmdlVGV4dFpxODE")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}
