// The keep-alive with a short period: lost sessions, re-login and what the application hears.
#include "UsersFixture.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

#include <thread>

namespace {
constexpr std::uint32_t kShortPeriod = 40;
constexpr std::uint32_t kLogin = 0x10000;
constexpr std::uint32_t kKeepAlive = 0x10200;
constexpr auto kPatience = std::chrono::seconds(10);

std::vector<std::uint32_t> Types() {
    std::vector<std::uint32_t> out;
    for (auto& e : ExceptionLog::Copy()) out.push_back(e.type);
    return out;
}
}  // namespace

TEST_F(UsersTest, ADroppedSessionIsLoggedInAgainAndReportedInOrder) {
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    ExceptionLog::Install();
    device.DropSession(30);
    device.ClearRequests();
    GetUserCtrl()->SetKeepAlivePeriod(kShortPeriod);
    ASSERT_TRUE(ExceptionLog::WaitFor(2, kPatience));
    GetUserCtrl()->SetKeepAlivePeriod(120000);
    const auto entries = ExceptionLog::Copy();
    EXPECT_EQ(entries[0].type, 0x8000u);
    EXPECT_EQ(entries[1].type, 0x8017u);
    EXPECT_EQ(entries[0].user, id);
    // The keep-alive that failed, the probe of the re-login, the login, then the keep-alive again.
    std::vector<std::uint32_t> commands;
    for (auto& r : device.Requests())
        if (r.command == kLogin || r.command == kKeepAlive) commands.push_back(r.command);
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands[0], kKeepAlive);
    EXPECT_EQ(commands[1], kKeepAlive);
    EXPECT_EQ(commands[2], kLogin);
    EXPECT_GT(GetUserCtrl()->GetDeviceUserID(id), 0u);
}

TEST_F(UsersTest, WithReloginOffALostSessionIsOnlyReported) {
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    GetGlobalCtrl()->EnableRelogon(0);
    ExceptionLog::Install();
    device.DropSession(30);
    device.ClearRequests();
    GetUserCtrl()->SetKeepAlivePeriod(kShortPeriod);
    ASSERT_TRUE(ExceptionLog::WaitFor(3, kPatience));
    GetUserCtrl()->SetKeepAlivePeriod(120000);
    for (std::uint32_t type : Types()) EXPECT_EQ(type, 0x8000u);
    EXPECT_TRUE(Commands(kLogin).empty());
    EXPECT_EQ(GetUserCtrl()->GetDevInfoByte(id, kDevInfoKeepAliveFailed), 1);
}

TEST_F(UsersTest, ADeviceThatComesBackIsReportedResumedOnce) {
    ASSERT_TRUE(Start());
    const std::uint16_t port = device.Port();
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    ExceptionLog::Install();
    device.Stop();
    GetUserCtrl()->SetKeepAlivePeriod(kShortPeriod);
    ASSERT_TRUE(ExceptionLog::WaitFor(2, kPatience));
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4, port));
    const auto resumed = [] {
        for (std::uint32_t t : Types())
            if (t == 0x8017u) return true;
        return false;
    };
    for (int i = 0; i < 500 && !resumed(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * kShortPeriod));
    GetUserCtrl()->SetKeepAlivePeriod(120000);
    const auto types = Types();
    EXPECT_EQ(std::count(types.begin(), types.end(), 0x8017u), 1);
    EXPECT_EQ(types.front(), 0x8000u);
    EXPECT_EQ(GetUserCtrl()->GetDevInfoByte(id, kDevInfoKeepAliveFailed), 0);
}
