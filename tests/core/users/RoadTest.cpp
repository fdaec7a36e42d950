// The one-shot road: waits by command, re-login and bounded resends, enciphered users, STD.
#include "UsersFixture.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {
constexpr std::uint32_t kAnyCommand = 0x20000;
constexpr std::uint32_t kLogin = 0x10000;
}  // namespace

TEST(CommandWait, ByCommandAndCaller) {
    struct Case {
        std::uint32_t command, given, expected;
    };
    const Case cases[] = {
        {0x30009, 0, 300000}, {0x30009, 7000, 7000}, {0x40000, 0, 15000}, {0x40000, 7000, 15000},
        {0x111072, 1, 25000}, {0x1110aa, 0, 30000},  {0x20211, 0, 15000}, {0x30700, 0, 120000},
        {0x30114, 9, 180000}, {0x20a01, 9, 60000},   {0x12345, 0, 5000},  {0x12345, 800, 800},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimpleCommandWait(c.command, c.given), c.expected) << std::hex << c.command;
    EXPECT_EQ(GetCommandWaitTime(0x20140, 1), 60000u);
    std::uint32_t timeout = 0, count = 0;
    GetGlobalCtrl()->GetRecvTimeOutEx(&timeout, &count);
    EXPECT_EQ(GetCommandWaitTime(0x30009, 1), timeout);
}

TEST_F(UsersTest, ALostSessionIsLoggedInAgainAndTheCommandSentOnce) {
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    simdev::SimScript s;
    s.reply.body = {1, 2, 3};
    device.SetScript(kAnyCommand, s);
    device.DropSession(151);
    device.ClearRequests();
    std::uint8_t reply[8] = {};
    std::uint32_t n = 0;
    ASSERT_EQ(SimpleCommandToDvr(id, kAnyCommand, "ab", 2, 0, reply, sizeof reply, &n), 0)
        << SdkGetLastError();
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(reply[2], 3);
    EXPECT_EQ(Commands(kAnyCommand).size(), 2u);
    EXPECT_EQ(Commands(kLogin).size(), 2u);  // the public-key request and the credentials
}

TEST_F(UsersTest, ResendsStopAfterThreeAndTheStatusErrorStands) {
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    simdev::SimScript s;
    s.reply.status = 30;
    device.SetScript(kAnyCommand, s);
    device.ClearRequests();
    EXPECT_EQ(SimpleCommandToDvr(id, kAnyCommand, nullptr, 0, 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(Commands(kAnyCommand).size(), 4u);

    GetGlobalCtrl()->EnableRelogon(0);
    device.ClearRequests();
    EXPECT_EQ(SimpleCommandToDvr(id, kAnyCommand, nullptr, 0, 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(Commands(kAnyCommand).size(), 1u);
    EXPECT_TRUE(Commands(kLogin).empty());
}

TEST_F(UsersTest, AReplyLongerThanTheBufferIsRefused) {
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    simdev::SimScript s;
    s.reply.body.assign(20, 7);
    device.SetScript(kAnyCommand, s);
    std::uint8_t reply[8] = {};
    std::uint32_t n = 0;
    EXPECT_EQ(SimpleCommandToDvr(id, kAnyCommand, nullptr, 0, 0, reply, sizeof reply, &n), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(n, 20u);
    DeviceReply owned;
    EXPECT_EQ(DoSimpleCommandToDvr(id, kAnyCommand, nullptr, 0, 0, owned), 0);
    EXPECT_EQ(owned.body.size(), 20u);
}

TEST_F(UsersTest, AnEncipheredUserSendsItsCommandsUnderTheSessionKey) {
    device.EditLogin([](simdev::SimLogin& l) { l.capability = 0x80; });
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    simdev::SimScript s;
    s.reply.body = {9, 8, 7, 6};
    device.SetScript(kAnyCommand, s);
    std::uint8_t reply[8] = {};
    std::uint32_t n = 0;
    ASSERT_EQ(SimpleCommandToDvr(id, kAnyCommand, "xyz", 3, 0, reply, sizeof reply, &n), 0)
        << SdkGetLastError();
    EXPECT_EQ(n, 4u);
    const auto sent = Commands(kAnyCommand);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].encrypted);
    EXPECT_EQ(sent[0].linkValue, GetUserCtrl()->GetSequence(id));
    ASSERT_GE(sent[0].body.size(), 3u);
    EXPECT_EQ(std::memcmp(sent[0].body.data(), "xyz", 3), 0);
    for (auto& r : Commands(kLogin)) EXPECT_FALSE(r.encrypted);
}

TEST_F(UsersTest, AnStdRequestCarriesItsTextAndBody) {
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    const std::string request = "PUT /Config/Device\r\n";
    const std::string input = "<Device><name>x</name></Device>";
    DeviceReply reply;
    ASSERT_EQ(
        SimpleSTDCommandToDvr(id, 0x117001, 0, request.c_str(), static_cast<std::uint32_t>(request.size()),
                              input.data(), static_cast<std::uint32_t>(input.size()), reply),
        0)
        << SdkGetLastError();
    const auto sent = Commands(0x117001);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0].stdRequest.begin(), sent[0].stdRequest.end()), request);
    EXPECT_EQ(std::string(sent[0].stdInput.begin(), sent[0].stdInput.end()), input);
    EXPECT_EQ(SimpleSTDCommandToDvr(id, 0x117001, 0, nullptr, 0, nullptr, 0, reply), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(UsersTest, AConfigurationFileGoesAsContentAndALostSessionSendsItAgain) {
    ASSERT_TRUE(Start());
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    simdev::SimScript s;
    s.expectContent = true;
    simdev::SimReply lost;
    lost.status = 30;
    s.once.push_back(lost);
    device.SetScript(0x20a01, s);
    const std::string file(3000, 'c');
    ASSERT_EQ(ConfigFileCommandToDvr(id, 0x20a01, file.data(), static_cast<std::uint32_t>(file.size())), 0)
        << SdkGetLastError();
    const auto sent = Commands(0x20a01);
    ASSERT_EQ(sent.size(), 2u);
    for (auto& r : sent) {
        ASSERT_EQ(r.body.size(), 4u);
        EXPECT_EQ(r.body[2], 0x0B);  // 3000, big-endian
        EXPECT_EQ(std::string(r.content.begin(), r.content.end()), file);
    }
    EXPECT_EQ(Commands(kLogin).size(), 2u);

    s.once.clear();
    s.reply.status = 23;
    device.SetScript(0x20a01, s);
    EXPECT_EQ(ConfigFileCommandToDvr(id, 0x20a01, file.data(), 10), -1);
    EXPECT_EQ(SdkGetLastError(), 49u);
    EXPECT_EQ(ConfigFileCommandToDvr(id, 0x20a01, nullptr, 10), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}
