// The V30 and extended user tables (1006/1007, 2010/2011) through DUZ_AZU_GetDVRConfig and
// DUZ_AZU_SetDVRConfig; device bytes written out by hand.
#include "ConfigFixture.h"

#include <qorcrypt/ProtocolSettings.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <cstring>
#include <memory>

namespace {

using configtest::Be32At;
using simdev::Bytes;

constexpr std::uint32_t kGet = 0x110030, kSet = 0x110031;
constexpr std::size_t kTable = 7812, kUser = 244;

// Bytes as the device keeps them: each whole word XORed with the scrambler constant, least
// significant byte first.
void ScrambledAt(Bytes& b, std::size_t at, const char* text, std::size_t size) {
    const std::uint32_t k = ProtocolSettingsBuiltIn().scrambleConstant;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t plain = i < std::strlen(text) ? static_cast<std::uint8_t>(text[i]) : 0;
        b[at + i] = static_cast<std::uint8_t>(plain ^ (k >> (8 * (i % 4))));
    }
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
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1007, 0, table.get(), sizeof *table));
    EXPECT_EQ(Error(), 79u);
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
