// The user tables (124/125, 202/203, 1006/1007, 2010/2011) and the accounts (2045, 2047) through
// DUZ_AZU_GetDVRConfig and DUZ_AZU_SetDVRConfig; device bytes written out by hand.
#include "ConfigFixture.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>

namespace {

using configtest::Be32At;
using simdev::Bytes;

constexpr std::uint32_t kGet = 0x110030, kSet = 0x110031;
constexpr std::size_t kTable = 7812, kUser = 244;

void ScrambledAt(Bytes& b, std::size_t at, const char* text, std::size_t size) {
    const Bytes scrambled = configtest::Scrambled(text, size);
    std::copy(scrambled.begin(), scrambled.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// The table the tests send: user 0 "admin" with flags A 0-11, flag 9 of list 4, flag 0 of list
// 2, 192.168.1.2 and the bytes at 768; user 1 "Admin" with flag B 19 and an IPv6 address.
Bytes TableWire(bool extended) {
    Bytes b(kTable, 0);
    Be32At(b, 0, kTable);
    for (std::size_t k = 0; k < 32; ++k) {
        ScrambledAt(b, 4 + kUser * k, k == 0 ? "admin" : k == 1 ? "Admin" : "", 32);
        ScrambledAt(b, 4 + kUser * k + 32, k == 0 ? "12345" : "", 16);
    }
    std::uint8_t* u0 = b.data() + 4;
    u0[48] = 0x00, u0[49] = 0x00, u0[50] = 0x0F, u0[51] = 0xFF;
    u0[69] = 0x02;   // list 4, flag 9
    u0[100] = 0x01;  // list 2, flag 0
    u0[180] = 0x02, u0[181] = 0x01, u0[182] = 0xA8, u0[183] = 0xC0;
    const std::uint8_t m[] = {1, 2, 3, 4, 5, 6};
    std::memcpy(u0 + 204, m, sizeof m);
    u0[210] = 0x77;
    std::uint8_t* u1 = b.data() + 4 + kUser;
    u1[48] = 0x80;                   // flag B 19 is bit 31
    u1[184] = 0xFE, u1[185] = 0x80;  // fe80::1
    u1[199] = 0x01;
    if (extended) {
        u1[211 + 7] = 0x80;  // list 9, flag 63
        u1[227] = 0x01;      // list 10, flag 0
        u1[243] = 0x5C;
    }
    return b;
}

template <typename Table>
std::unique_ptr<Table> TableHost() {
    auto t = std::make_unique<Table>();
    t->dwSize = sizeof *t;
    auto& u0 = t->struUser[0];
    std::memcpy(u0.sUserName, "admin", 5);
    std::memcpy(u0.sPassword, "12345", 5);
    for (int i = 0; i < 12; ++i) u0.byFlagsA[i] = 1;
    u0.byFlagsA[20] = 1;      // not carried
    u0.byFlagList[3][9] = 7;  // any non-zero flag sets its own bit only
    u0.byFlagList[1][0] = 1;
    std::strcpy(u0.struAddress.sIpV4, "192.168.1.2");
    const unsigned char m[] = {1, 2, 3, 4, 5, 6};
    std::memcpy(u0.byBytes768, m, sizeof m);
    u0.byValue774 = 0x77;
    auto& u1 = t->struUser[1];
    std::memcpy(u1.sUserName, "Admin", 5);  // names are compared exactly
    u1.byFlagsB[19] = 1;
    std::strcpy(u1.struAddress.sIpV6, "fe80::1");
    return t;
}

class UserTableRoadTest : public ConfigFixture {
protected:
    DWORD Error() const { return DUZ_AZU_GetLastError(); }
};

}  // namespace

TEST_F(UserTableRoadTest, V30TableBothWays) {
    auto table = TableHost<DUZ_AZU_USER_CFG_V30>();
    EXPECT_EQ(SetSends(1007, kSet, *table), TableWire(false));

    Answer(kGet, TableWire(false));
    auto back = std::make_unique<DUZ_AZU_USER_CFG_V30>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1006, 0, back.get(), sizeof *back, &returned)) << Error();
    EXPECT_EQ(returned, sizeof *back);
    EXPECT_EQ(back->dwSize, 25348u);
    EXPECT_STREQ(back->struUser[0].sUserName, "admin");
    EXPECT_EQ(std::memcmp(back->struUser[0].sPassword, "12345\0", 6), 0);
    EXPECT_EQ(back->struUser[0].byFlagsA[11], 1);
    EXPECT_EQ(back->struUser[0].byFlagsA[20], 0);
    EXPECT_EQ(back->struUser[0].byFlagList[3][9], 1);
    EXPECT_EQ(back->struUser[0].byFlagList[1][0], 1);
    EXPECT_EQ(back->struUser[0].byFlagList[0][0], 0);
    EXPECT_STREQ(back->struUser[0].struAddress.sIpV4, "192.168.1.2");
    EXPECT_EQ(back->struUser[0].byValue774, 0x77);
    EXPECT_EQ(back->struUser[1].byFlagsB[19], 1);
    EXPECT_STRNE(back->struUser[1].struAddress.sIpV6, "");
    EXPECT_STREQ(back->struUser[2].sUserName, "");
}

TEST_F(UserTableRoadTest, ExtendedTableCarriesListsNineAndTen) {
    auto table = TableHost<DUZ_AZU_USER_CFG_EXT>();
    table->struUser[1].byFlagList9[63] = 1;
    table->struUser[1].byFlagList10[0] = 1;
    table->struUser[1].byValue919 = 0x5C;
    table->struUser[1].byRes903[0] = 0x33;  // not carried
    EXPECT_EQ(SetSends(2011, kSet, *table), TableWire(true));

    Answer(kGet, TableWire(true));
    auto back = std::make_unique<DUZ_AZU_USER_CFG_EXT>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2010, 0, back.get(), sizeof *back, &returned)) << Error();
    EXPECT_EQ(back->dwSize, 29444u);
    EXPECT_EQ(back->struUser[1].byFlagList9[63], 1);
    EXPECT_EQ(back->struUser[1].byFlagList10[0], 1);
    EXPECT_EQ(back->struUser[1].byValue919, 0x5C);
    EXPECT_EQ(back->struUser[1].byRes903[0], 0);
}

TEST_F(UserTableRoadTest, RefusalsComeBeforeAnythingIsSent) {
    auto table = TableHost<DUZ_AZU_USER_CFG_V30>();
    std::memcpy(table->struUser[5].sUserName, "admin", 5);
    table->dwSize = 1;  // the duplicate is found first
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetLogPrint(TRUE));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1007, 0, table.get(), sizeof *table));
    EXPECT_EQ(Error(), 79u);
    const std::string debugger = ::testing::internal::GetCapturedStderr();
    DUZ_AZU_SetLogPrint(FALSE);
#ifndef _WIN32
    // The clash is named on the debugger output (standard error here) in UTF-8.
    const std::string line =
        "\xE5\xAD\x98\xE5\x9C\xA8\xE9\x87\x8D\xE5\xA4\x8D\xE7\x9A\x84"
        "\xE7\x94\xA8\xE6\x88\xB7\xE5\x90\x8D!\n";
    EXPECT_NE(debugger.find(line), std::string::npos) << debugger;
#endif
    table->struUser[5].sUserName[0] = 0;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1007, 0, table.get(), sizeof *table));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(CommandsSent(), 0u);

    // Replies one byte short, one long, or with a length word one off.
    DWORD returned = 0;
    Bytes reply = TableWire(false);
    Bytes lying = reply;
    Be32At(lying, 0, kTable + 1);
    for (const Bytes& wrong : {Bytes(reply.begin(), reply.end() - 1), Bytes(kTable + 1, 0), lying}) {
        Answer(kGet, wrong);
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1006, 0, table.get(), sizeof *table, &returned));
        EXPECT_EQ(Error(), 6u) << wrong.size();
    }
}

// A device before the second table keeps sixteen users in the 1028-byte form of 124: 64 bytes
// each, the flag word at 48, the address at 52, six bytes at 56.
TEST_F(UserTableRoadTest, AnOldDeviceIsServedThroughTheOldestTable) {
    Relogin(0x01000000);
    Bytes older(1028, 0);
    Be32At(older, 0, 1028);
    std::memcpy(&older[4], "admin", 5);
    std::memcpy(&older[4 + 32], "pw", 2);
    Be32At(older, 4 + 48, 0x00001001);  // flag A 0 and flag B 0
    older[4 + 52] = 0x02, older[4 + 55] = 0x0A;
    older[4 + 56] = 0x11, older[4 + 61] = 0x66;
    std::memcpy(&older[4 + 64 * 3], "op", 2);
    Answer(0x020800, older);

    auto table = std::make_unique<DUZ_AZU_USER_CFG_V30>();
    DWORD returned = 0;
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1006, 0, table.get(), sizeof *table, &returned)) << Error();
    EXPECT_EQ(Error(), 0u);
    EXPECT_EQ(returned, sizeof *table);
    EXPECT_EQ(CommandsSent(), 1u);
    EXPECT_EQ(table->dwSize, 25348u);
    const auto& u0 = table->struUser[0];
    EXPECT_STREQ(u0.sUserName, "admin");
    EXPECT_EQ(u0.sPassword[1], 'w');
    EXPECT_EQ(u0.byFlagsA[0], 1);
    EXPECT_EQ(u0.byFlagsA[1], 0);
    EXPECT_EQ(u0.byFlagsB[0], 1);
    EXPECT_STREQ(u0.struAddress.sIpV4, "10.0.0.2");
    EXPECT_STREQ(u0.struAddress.sIpV6, "");
    EXPECT_EQ(u0.byBytes768[0], 0x11);
    EXPECT_EQ(u0.byBytes768[5], 0x66);
    EXPECT_EQ(u0.byValue774, 0xFF);
    for (const auto* u : {&table->struUser[0], &table->struUser[1]})
        for (const auto& list : u->byFlagList) {
            EXPECT_EQ(list[15], 0xFF);
            EXPECT_EQ(list[16], 0);
        }
    EXPECT_EQ(table->struUser[2].byFlagList[0][0], 0);
    EXPECT_STREQ(table->struUser[3].sUserName, "op");
    EXPECT_EQ(table->struUser[16].byValue774, 0);

    // The set goes back in the same form; users 16-31 are dropped.
    std::memcpy(table->struUser[20].sUserName, "gone", 4);
    EXPECT_EQ(SetSends(1007, 0x020801, *table), older);

    // The extended table descends through 1006 to the same command.
    auto ext = std::make_unique<DUZ_AZU_USER_CFG_EXT>();
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2010, 0, ext.get(), sizeof *ext, &returned)) << Error();
    EXPECT_EQ(returned, sizeof *ext);
    EXPECT_EQ(CommandsSent(), 1u);
    EXPECT_EQ(RequestsOf(0x020800).size(), 1u);
    EXPECT_EQ(ext->dwSize, 29444u);
    EXPECT_STREQ(ext->struUser[0].sUserName, "admin");
    EXPECT_EQ(ext->struUser[0].byFlagList[2][15], 0xFF);
    EXPECT_EQ(ext->struUser[5].byFlagList9[0], 0xFF);
    EXPECT_EQ(ext->struUser[31].byFlagList10[63], 0xFF);
    EXPECT_EQ(ext->struUser[0].byRes903[0], 0);

    // A wrong dwSize is refused by the adapter before anything is sent.
    ext->dwSize = 25348;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 2011, 0, ext.get(), sizeof *ext));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(CommandsSent(), 0u);
}

// A device of the second table keeps sixteen users in the 1220-byte form of 202: 76 bytes each,
// the flag word at 48, the words P, R and Q at 52, 56 and 60, the address at 64, six bytes at 68.
TEST_F(UserTableRoadTest, ADeviceOfTheSecondTableIsServedThroughIt) {
    Relogin(0x0300209B);
    Bytes older(1220, 0);
    Be32At(older, 0, 1220);
    std::memcpy(&older[4], "admin", 5);
    Be32At(older, 4 + 48, 0x80000001);  // flag A 0 and flag B 19
    Be32At(older, 4 + 52, 0x00008001);  // P: list 2, flags 0 and 15
    Be32At(older, 4 + 56, 0x00000002);  // R: list 3, flag 1
    Be32At(older, 4 + 60, 0x00000004);  // Q: list 1, flag 2
    older[4 + 64] = 0x03, older[4 + 67] = 0x0A;
    older[4 + 76 + 63] = 0x01;  // user 1, Q: list 1, flag 0
    Answer(0x020802, older);

    auto table = std::make_unique<DUZ_AZU_USER_CFG_V30>();
    DWORD returned = 0;
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1006, 0, table.get(), sizeof *table, &returned)) << Error();
    EXPECT_EQ(returned, sizeof *table);
    EXPECT_EQ(RequestsOf(0x020802).size(), 1u);
    EXPECT_EQ(CommandsSent(), 1u);
    const auto& u0 = table->struUser[0];
    EXPECT_STREQ(u0.sUserName, "admin");
    EXPECT_EQ(u0.byFlagsA[0], 1);
    EXPECT_EQ(u0.byFlagsB[19], 1);
    EXPECT_EQ(u0.byFlagList[1][0], 1);
    EXPECT_EQ(u0.byFlagList[1][15], 1);
    EXPECT_EQ(u0.byFlagList[1][1], 0) << "lists 1-3 come from the masks";
    EXPECT_EQ(u0.byFlagList[2][1], 1);
    EXPECT_EQ(u0.byFlagList[0][2], 1);
    EXPECT_EQ(u0.byFlagList[3][15], 0xFF);
    EXPECT_EQ(u0.byFlagList[7][16], 0);
    EXPECT_STREQ(u0.struAddress.sIpV4, "10.0.0.3");
    EXPECT_EQ(u0.byValue774, 0xFF);
    EXPECT_EQ(table->struUser[1].byFlagList[0][0], 1);
    EXPECT_EQ(table->struUser[2].byFlagList[3][0], 0);

    table->struUser[0].byFlagList[1][15] = 9;  // any non-zero flag sets its own bit only
    EXPECT_EQ(SetSends(1007, 0x020803, *table), older);
}

// The oldest table (124/125) on its own row: 64 device bytes a user, the flag word at 48 (flags
// A at bits 0-11, B at 12-31), the address at 52 last part first, six bytes at 56, 62-63 zero.
TEST_F(UserTableRoadTest, TheOldestTableBothWays) {
    Bytes wire(1028, 0);
    Be32At(wire, 0, 1028);
    std::memcpy(&wire[4], "admin", 5);
    std::memcpy(&wire[4 + 32], "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F", 16);
    const std::uint8_t u0[] = {0x00, 0x00, 0x0F, 0xFF, 0x02, 0x01, 0xA8, 0xC0, 1, 2, 3, 4, 5, 6};
    std::memcpy(&wire[4 + 48], u0, sizeof u0);
    std::memcpy(&wire[4 + 64], "Admin", 5);
    wire[4 + 64 + 48] = 0x80;  // flag B 19; no address

    auto table = std::make_unique<DUZ_AZU_USER_CFG>();
    table->dwSize = sizeof *table;
    auto& a = table->struUser[0];
    std::memcpy(a.sUserName, "admin", 5);
    for (unsigned char i = 0; i < 16; ++i) a.byBytes32[i] = static_cast<unsigned char>(0x10 + i);
    for (DWORD& f : a.dwFlagsA) f = 1;
    std::strcpy(a.sIpV4, "192.168.1.2");
    std::memcpy(a.byBytes320, "\x01\x02\x03\x04\x05\x06", 6);
    a.byRes96[0] = a.byRes256[0] = a.byRes326[0] = 0x77;  // not carried
    auto& b = table->struUser[1];
    std::memcpy(b.sUserName, "Admin", 5);
    b.dwFlagsB[19] = 0xFF;  // any non-zero flag sets its own bit only
    EXPECT_EQ(SetSends(125, 0x020801, *table), wire);

    auto back = std::make_unique<DUZ_AZU_USER_CFG>();
    std::memset(back.get(), 0xCC, sizeof *back);
    DWORD returned = 0;
    Answer(0x020800, wire);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 124, 0, back.get(), sizeof *back, &returned)) << Error();
    EXPECT_EQ(returned, sizeof *back);
    EXPECT_EQ(back->dwSize, 5252u);
    EXPECT_STREQ(back->struUser[0].sUserName, "admin");
    EXPECT_EQ(back->struUser[0].byBytes32[15], 0x1F);
    EXPECT_EQ(back->struUser[0].dwFlagsA[11], 1u);
    EXPECT_EQ(back->struUser[0].dwFlagsB[0], 0u);
    EXPECT_STREQ(back->struUser[0].sIpV4, "192.168.1.2");
    EXPECT_EQ(back->struUser[0].byBytes320[5], 6);
    EXPECT_EQ(back->struUser[0].byRes96[0], 0);
    EXPECT_EQ(back->struUser[1].dwFlagsB[19], 1u);
    EXPECT_EQ(back->struUser[1].dwFlagsB[18], 0u);
    EXPECT_STREQ(back->struUser[1].sIpV4, "0.0.0.0");
    EXPECT_STREQ(back->struUser[2].sUserName, "");
}

// A device before the second table serves 202/203 through the oldest one: the words P, Q and R
// do not travel and come back as 65535.
TEST_F(UserTableRoadTest, TheSecondTableOnAnOldDeviceGoesThroughTheOldest) {
    Relogin(0x0104155D);
    auto table = std::make_unique<DUZ_AZU_USER_CFG_EX>();
    table->dwSize = sizeof *table;
    auto& u = table->struUser[0];
    std::memcpy(u.sUserName, "admin", 5);
    u.dwFlagsA[0] = 1;
    u.dwFlagsB[19] = 1;
    u.dwValueP = u.dwValueQ = u.dwValueR = 0x01020304;
    std::strcpy(u.sIpV4, "10.0.0.2");
    u.byBytes332[0] = 0x33;
    Bytes wire(1028, 0);
    Be32At(wire, 0, 1028);
    std::memcpy(&wire[4], "admin", 5);
    Be32At(wire, 4 + 48, 0x80000001);
    wire[4 + 52] = 0x02, wire[4 + 55] = 0x0A;
    wire[4 + 56] = 0x33;
    EXPECT_EQ(SetSends(203, 0x020801, *table), wire);
    EXPECT_EQ(RequestsOf(0x020803).size(), 0u);

    DWORD returned = 0;
    Answer(0x020800, wire);
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 202, 0, table.get(), sizeof *table, &returned)) << Error();
    EXPECT_EQ(CommandsSent(), 1u);
    EXPECT_EQ(returned, sizeof *table);
    EXPECT_EQ(table->dwSize, 5444u);
    EXPECT_STREQ(u.sUserName, "admin");
    EXPECT_EQ(u.dwFlagsA[0], 1u);
    EXPECT_EQ(u.dwFlagsB[19], 1u);
    EXPECT_EQ(u.dwValueP, 65535u);
    EXPECT_EQ(u.dwValueQ, 65535u);
    EXPECT_EQ(u.dwValueR, 65535u);
    EXPECT_STREQ(u.sIpV4, "10.0.0.2");
    EXPECT_EQ(u.byBytes332[0], 0x33);
    EXPECT_EQ(table->struUser[1].dwValueP, 65535u);

    // Two users of one name are refused by the table's own set, with nothing sent.
    std::memcpy(table->struUser[4].sUserName, "admin", 5);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 203, 0, table.get(), sizeof *table));
    EXPECT_EQ(Error(), 79u);
    EXPECT_EQ(CommandsSent(), 0u);
}

// One account (2045, and 2047 with the channel word first): the length word, 32 bytes, three
// bytes at 36-38 and 16 at 40; bytes 39 and 56-87 do not travel.
TEST_F(UserTableRoadTest, AnAccountBothWays) {
    Bytes wire(88, 0);
    Be32At(wire, 0, 88);
    std::memcpy(&wire[4], "guest", 5);
    wire[35] = 0x35;
    wire[36] = 0x36, wire[37] = 0x37, wire[38] = 0x38;
    wire[40] = 0x40, wire[55] = 0x55;
    DUZ_AZU_ACCOUNT_CFG account{};
    account.dwSize = sizeof account;
    std::memcpy(account.byBytes4, "guest", 5);
    account.byBytes4[31] = 0x35;
    account.byValue36 = 0x36, account.byValue37 = 0x37, account.byValue38 = 0x38;
    account.byBytes40[0] = 0x40, account.byBytes40[15] = 0x55;
    account.byRes39 = account.byRes56[0] = account.byRes56[31] = 0xEE;  // not carried
    for (const auto& [command, deviceCommand, channel] :
         {std::tuple{2045u, 0x0020EAu, false}, std::tuple{2047u, 0x0020EDu, true}}) {
        SCOPED_TRACE(command);
        Answer(deviceCommand, {});
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, command, 3, &account, sizeof account)) << Error();
        const Bytes word = channel ? Bytes{0, 0, 0, 3} : Bytes{};
        Bytes request = word;
        request.insert(request.end(), wire.begin(), wire.end());
        ASSERT_EQ(RequestsOf(deviceCommand).size(), 1u);
        EXPECT_EQ(RequestsOf(deviceCommand)[0].body, request);

        Bytes reply = wire;
        reply[39] = 0x99, reply[56] = 0x99, reply[87] = 0x99;  // not carried
        Answer(deviceCommand, reply);
        device.ClearRequests();
        DUZ_AZU_ACCOUNT_CFG back;
        std::memset(&back, 0xCC, sizeof back);
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, command, 3, &back, sizeof back, &returned)) << Error();
        ASSERT_EQ(RequestsOf(deviceCommand).size(), 1u);
        EXPECT_EQ(RequestsOf(deviceCommand)[0].body, word);
        EXPECT_EQ(back.dwSize, 88u);
        EXPECT_EQ(std::memcmp(back.byBytes4, account.byBytes4, 32), 0);
        EXPECT_EQ(back.byValue36, 0x36);
        EXPECT_EQ(back.byValue37, 0x37);
        EXPECT_EQ(back.byValue38, 0x38);
        EXPECT_EQ(back.byRes39, 0);
        EXPECT_EQ(std::memcmp(back.byBytes40, account.byBytes40, 16), 0);
        EXPECT_EQ(back.byRes56[0], 0);
        EXPECT_EQ(back.byRes56[31], 0);
    }
}

// Which device command serves 1006 and 2010, at each threshold and one below it.
TEST_F(UserTableRoadTest, TheTablesSwitchAtTheirExactVersions) {
    struct Case {
        std::uint32_t version;
        DWORD command;
        std::uint32_t deviceCommand, size;
    } cases[] = {
        {0x0104155D, 1006, 0x020800, 1028}, {0x0104155E, 1006, 0x020802, 1220},
        {0x0300209B, 1006, 0x020802, 1220}, {0x0300209C, 1006, kGet, kTable},
        {0x0104155D, 2010, 0x020800, 1028}, {0x0300209B, 2010, 0x020802, 1220},
        {0x0300209C, 2010, kGet, kTable},
    };
    auto ext = std::make_unique<DUZ_AZU_USER_CFG_EXT>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + std::to_string(c.version));
        Relogin(c.version);
        Bytes reply(c.size, 0);
        Be32At(reply, 0, c.size);
        Answer(c.deviceCommand, reply);
        device.ClearRequests();
        DWORD returned = 0;
        const DWORD size = c.command == 1006 ? sizeof(DUZ_AZU_USER_CFG_V30) : sizeof *ext;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, c.command, 0, ext.get(), size, &returned)) << Error();
        EXPECT_EQ(returned, size);
        EXPECT_EQ(CommandsSent(), 1u);
        EXPECT_EQ(RequestsOf(c.deviceCommand).size(), 1u);
    }
}
