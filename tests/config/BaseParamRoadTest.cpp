// The base device parameters through the exports against the simulated device: every row on
// its road with its device command, channel word and sizes, and each family's device bytes,
// written out by hand, both ways.
#include "ConfigFixture.h"

#include <cstring>
#include <string>

namespace {

using simdev::Bytes;

void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A get/set command as the device knows it: sizes of both forms and what the request carries.
struct RowCase {
    DWORD getCommand;  // 0: none
    DWORD setCommand;  // 0: none
    std::uint32_t getDevice, setDevice;
    std::uint32_t sdkSize, deviceSize;
    bool channel;
    bool lengthWord;
};

const RowCase kRowCases[] = {
    {124, 125, 0x020800, 0x020801, 5252, 1028, false, true},  // user table
    {202, 203, 0x020802, 0x020803, 5444, 1220, false, true},  // second user table
    {2045, 2045, 0x0020EA, 0x0020EA, 88, 88, false, true},    // account
    {2047, 2047, 0x0020ED, 0x0020ED, 88, 88, true, true},     // account of a channel
    {2046, 0, 0x0020EB, 0, 2820, 2820, false, true},          // account list
    {118, 119, 0x020500, 0x020501, 24, 24, false, false},     // time
};

// A reply the device could send for the row: its size, its length word, and each nested
// account's own length word.
Bytes ReplyFor(const RowCase& c) {
    Bytes b(c.deviceSize, 0);
    if (c.lengthWord) Be32At(b, 0, c.deviceSize);
    if (c.getCommand == 2046)
        for (std::size_t k = 0; k < 32; ++k) Be32At(b, 4 + 88 * k, 88);
    return b;
}

Bytes ChannelWord(std::uint32_t channel) {
    Bytes b(4);
    Be32At(b, 0, channel);
    return b;
}

class BaseParamRoadTest : public ConfigFixture {
protected:
    DWORD Error() const { return DUZ_AZU_GetLastError(); }
};

}  // namespace

TEST_F(BaseParamRoadTest, EveryRowAnswersOnItsRoadWithItsSizes) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(std::to_string(c.getCommand));
        std::vector<std::uint8_t> host(c.sdkSize + 1, 0);
        std::uint32_t size = c.sdkSize;
        std::memcpy(host.data(), &size, 4);
        DWORD returned = 0;
        device.ClearRequests();

        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize - 1, &returned));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        if (c.setCommand) {
            EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize - 1));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        }
        EXPECT_EQ(CommandsSent(), 0u) << "a short caller's buffer sends nothing";

        Answer(c.getDevice, ReplyFor(c));
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned))
            << Error();
        EXPECT_EQ(returned, c.sdkSize);
        const auto gets = RequestsOf(c.getDevice);
        ASSERT_EQ(gets.size(), 1u);
        EXPECT_EQ(gets[0].body, c.channel ? ChannelWord(5) : Bytes{});

        Bytes reply = ReplyFor(c);
        const Bytes wrong[] = {Bytes(reply.begin(), reply.end() - 1), [&] {
                                   Bytes longer = reply;
                                   longer.push_back(0);
                                   return longer;
                               }()};
        for (const Bytes& w : wrong) {
            Answer(c.getDevice, w);
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << w.size();
        }
        if (c.lengthWord) {
            Be32At(reply, 0, c.deviceSize + 1);
            Answer(c.getDevice, reply);
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "length word one off";
        }

        if (!c.setCommand) continue;
        Answer(c.setDevice, {});
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize)) << Error();
        const auto sets = RequestsOf(c.setDevice);
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].body.size(), c.deviceSize + (c.channel ? 4u : 0u));
        if (c.channel) {
            EXPECT_EQ(Bytes(sets[0].body.begin(), sets[0].body.begin() + 4), ChannelWord(5));
        }
        if (c.lengthWord) {
            size = c.sdkSize + 1;
            std::memcpy(host.data(), &size, 4);
            device.ClearRequests();
            EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "a wrong dwSize";
            EXPECT_EQ(CommandsSent(), 0u);
        }
    }
    DUZ_AZU_ACCOUNT_LIST list{};
    list.dwSize = sizeof list;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 2046, 0, &list, sizeof list));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << "the list is read only";
}

TEST_F(BaseParamRoadTest, UserTablesTravelAsTheDeviceLaysThemOut) {
    DUZ_AZU_USER_CFG_EX cfg{};
    cfg.dwSize = sizeof cfg;
    std::memcpy(cfg.struUser[0].sUserName, "admin", 5);
    std::memcpy(cfg.struUser[1].sUserName, "Admin", 5);  // names are compared exactly
    for (auto& f : cfg.struUser[1].dwFlagsA) f = 1;
    cfg.struUser[1].dwFlagsB[19] = 0xFF;  // any non-zero flag sets its own bit only
    cfg.struUser[1].dwValueP = 0x01020304;
    cfg.struUser[1].dwValueQ = 0x0A0B0C0D;
    cfg.struUser[1].dwValueR = 0x11121314;
    std::memcpy(cfg.struUser[1].sIpV4, "192.168.1.2", 11);
    std::memcpy(cfg.struUser[1].byBytes332, "\x01\x02\x03\x04\x05\x06", 6);
    cfg.struUser[1].byRes96[0] = 0x77;  // not carried
    Answer(0x020803, {});
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 203, 0, &cfg, sizeof cfg)) << Error();
    const auto sent = RequestsOf(0x020803);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected(1220, 0);
    Be32At(expected, 0, 1220);
    std::memcpy(&expected[4], "admin", 5);
    const std::size_t u = 4 + 76;
    std::memcpy(&expected[u], "Admin", 5);
    const std::uint8_t record[] = {0x80, 0x00, 0x0F, 0xFF, 0x01, 0x02, 0x03, 0x04, 0x11,
                                   0x12, 0x13, 0x14, 0x0A, 0x0B, 0x0C, 0x0D, 0x02, 0x01,
                                   0xA8, 0xC0, 1,    2,    3,    4,    5,    6};
    std::memcpy(&expected[u + 48], record, sizeof record);
    EXPECT_EQ(sent[0].body, expected);

    Answer(0x020802, expected);
    DUZ_AZU_USER_CFG_EX back;
    std::memset(&back, 0xCC, sizeof back);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 202, 0, &back, sizeof back, &returned)) << Error();
    EXPECT_EQ(back.dwSize, sizeof back);
    EXPECT_STREQ(back.struUser[1].sIpV4, "192.168.1.2");
    EXPECT_EQ(back.struUser[1].dwFlagsB[19], 1u);
    EXPECT_EQ(back.struUser[1].dwFlagsB[18], 0u);
    EXPECT_EQ(back.struUser[1].dwValueQ, 0x0A0B0C0Du);
    EXPECT_EQ(back.struUser[1].byRes96[0], 0);

    // The older table: flags A all set, B all clear is the mask 0x00000FFF.
    DUZ_AZU_USER_CFG old{};
    old.dwSize = sizeof old;
    for (auto& f : old.struUser[0].dwFlagsA) f = 1;
    Answer(0x020801, {});
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 125, 0, &old, sizeof old)) << Error();
    const auto oldSent = RequestsOf(0x020801);
    ASSERT_EQ(oldSent.size(), 1u);
    EXPECT_EQ(Bytes(oldSent[0].body.begin() + 52, oldSent[0].body.begin() + 56), (Bytes{0, 0, 0x0F, 0xFF}));
}

TEST_F(BaseParamRoadTest, TwoUsersOfOneNameAreRefusedBeforeTheSize) {
    DUZ_AZU_USER_CFG cfg{};
    cfg.dwSize = sizeof cfg + 1;  // wrong too, but the names are looked at first
    std::memcpy(cfg.struUser[2].sUserName, "admin", 5);
    std::memcpy(cfg.struUser[9].sUserName, "admin", 5);
    cfg.struUser[9].sUserName[31] = 'x';  // after the name's end: not part of it
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 125, 0, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_SAME_USER_NAME));
    std::memset(cfg.struUser[9].sUserName, 'a', 32);  // a full field without a zero
    std::memset(cfg.struUser[10].sUserName, 'a', 32);
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 125, 0, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_SAME_USER_NAME)) << "read within the field";
    EXPECT_EQ(CommandsSent(), 0u);
    cfg.struUser[10].sUserName[31] = 'b';
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 125, 0, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "no clash, empty names included: the size";
}

TEST_F(BaseParamRoadTest, AccountsAndTheClock) {
    Bytes list(2820, 0);
    Be32At(list, 0, 2820);
    for (std::size_t k = 0; k < 32; ++k) Be32At(list, 4 + 88 * k, 88);
    std::memcpy(&list[4 + 88 + 4], "guest", 5);
    list[4 + 88 + 37] = 0x42;
    list[4 + 88 + 39] = 0x99;  // not carried
    Answer(0x0020EB, list);
    DUZ_AZU_ACCOUNT_LIST accounts{};
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2046, 0, &accounts, sizeof accounts, &returned)) << Error();
    EXPECT_EQ(accounts.struAccount[1].dwSize, 88u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(accounts.struAccount[1].byBytes4)), "guest");
    EXPECT_EQ(accounts.struAccount[1].byValue37, 0x42);
    EXPECT_EQ(accounts.struAccount[1].byRes39, 0);
    Be32At(list, 4 + 88 * 31, 87);
    Answer(0x0020EB, list);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 2046, 0, &accounts, sizeof accounts, &returned));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "the last account's length word";

    DUZ_AZU_TIME time{2026, 12, 29, 8, 5, 59};
    Answer(0x020501, {});
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 119, 0, &time, sizeof time)) << Error();
    const auto sent = RequestsOf(0x020501);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body,
              (Bytes{0, 0, 0x07, 0xEA, 0, 0, 0, 12, 0, 0, 0, 29, 0, 0, 0, 8, 0, 0, 0, 5, 0, 0, 0, 59}));
}

TEST_F(BaseParamRoadTest, TheSecondUserTableNeedsItsVersion) {
    DUZ_AZU_Logout(user);
    for (const std::uint32_t version : {0x0104155Du, 0x0104155Eu}) {
        device.EditLogin([version](simdev::SimLogin& l) { l.deviceVersion = version; });
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
        Bytes reply(1220, 0);
        Be32At(reply, 0, 1220);
        Answer(0x020802, reply);
        device.ClearRequests();
        DUZ_AZU_USER_CFG_EX cfg{};
        DWORD returned = 0;
        const bool newer = version == 0x0104155E;
        EXPECT_EQ(DUZ_AZU_GetDVRConfig(user, 202, 0, &cfg, sizeof cfg, &returned) != 0, newer)
            << std::hex << version;
        EXPECT_EQ(RequestsOf(0x020802).size(), newer ? 1u : 0u);
        DUZ_AZU_Logout(user);
    }
    user = -1;
}
