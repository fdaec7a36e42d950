// The records of 6187/6188: thirty-two records of texts, flags and eight identifier lists each,
// through DUZ_AZU_GetDVRConfig and DUZ_AZU_SetDVRConfig; device bytes written out by hand.
#include "ConfigFixture.h"

#include <qorcrypt/ProtocolSettings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using configtest::Be32At;
using simdev::Bytes;

constexpr std::uint32_t kGet = 0x110032, kSet = 0x110033;
constexpr std::size_t kFixed = 7816, kRecord = 236;
// The login body bytes that become device-information bytes 92 and 98.
constexpr std::size_t kLoginBody92 = 68, kLoginBody98 = 78;

// Bytes as the device keeps them.
void ScrambledAt(Bytes& b, std::size_t at, const char* text, std::size_t size) {
    const Bytes scrambled = configtest::Scrambled(text, size);
    std::copy(scrambled.begin(), scrambled.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// A reply head: length mod 65536 big-endian, version, length div 65536.
void HeadAt(Bytes& b, std::uint64_t length, std::uint8_t version = 0) {
    b[0] = static_cast<std::uint8_t>(length >> 8);
    b[1] = static_cast<std::uint8_t>(length);
    b[2] = version;
    b[3] = static_cast<std::uint8_t>(length >> 16);
}

class IdListRecordsTest : public ConfigFixture {
protected:
    void SetUp() override { LoginAs(0x040028C1, 0x04, 0); }
    void LoginAs(std::uint32_t version, std::uint8_t byte92, std::uint8_t byte98) {
        device.EditLogin([&](simdev::SimLogin& l) {
            l.deviceVersion = version;
            l.infoBody.assign(256, 0);
            l.infoBody[kLoginBody92] = byte92;
            l.infoBody[kLoginBody98] = byte98;
        });
        ConfigFixture::SetUp();
    }
    static std::unique_ptr<DUZ_AZU_CMD6187_CFG> EmptyLists() {
        auto cfg = std::make_unique<DUZ_AZU_CMD6187_CFG>();
        std::memset(cfg.get(), 0, sizeof *cfg);
        cfg->dwSize = sizeof *cfg;
        for (auto& r : cfg->struRecord)
            for (auto& list : r.dwList) std::fill(std::begin(list), std::end(list), 0xFFFFFFFFu);
        return cfg;
    }
};

}  // namespace

TEST_F(IdListRecordsTest, ASetSendsTheFixedPartAndTheLeadingRunsOnly) {
    auto cfg = EmptyLists();
    DUZ_AZU_CMD6187_RECORD& r = cfg->struRecord[0];
    cfg->dwValue4 = 0x55;  // read only: 0 going out
    std::strcpy(r.sName, "admin");
    std::strcpy(r.sPassword, "pw12");
    r.struFlags.byFlags48[0] = 1;
    r.struFlags.byFlags48[11] = 1;
    r.struFlags.byFlags80[0] = 1;
    r.struFlags.byFlags80[1] = 2;  // only 1 sets a bit
    r.struFlags.byFlags80[19] = 1;
    std::strcpy(r.sIpV4, "192.168.1.64");
    std::strcpy(r.sIpV6, "::1");
    for (int i = 0; i < 10; ++i) r.byBytes16640[i] = static_cast<std::uint8_t>(0xA0 + i);
    r.dwList[0][0] = 5;
    r.dwList[0][1] = 9;
    r.dwList[0][3] = 7;  // behind the end mark: not sent
    cfg->struRecord[31].dwList[7][0] = 3;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6188, 2, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();

    Bytes want(4 + kFixed + 4 * 3, 0);
    Be32At(want, 0, 2);
    Bytes dev(kFixed + 12, 0);
    HeadAt(dev, kFixed + 12);
    for (std::size_t i = 1; i < 32; ++i) {  // empty texts travel scrambled too
        ScrambledAt(dev, 8 + kRecord * i, "", 32);
        ScrambledAt(dev, 8 + kRecord * i + 32, "", 16);
    }
    ScrambledAt(dev, 8, "admin", 32);
    ScrambledAt(dev, 8 + 32, "pw12", 16);
    Be32At(dev, 8 + 48, 0x80001801);
    Be32At(dev, 8 + 52, 2);
    const std::uint8_t v4[] = {64, 1, 168, 192};
    std::copy(std::begin(v4), std::end(v4), dev.begin() + 8 + 84);
    dev[8 + 88 + 15] = 1;
    for (int i = 0; i < 10; ++i) dev[8 + 108 + i] = static_cast<std::uint8_t>(0xA0 + i);
    Be32At(dev, 8 + 31 * kRecord + 52 + 28, 1);
    Be32At(dev, kFixed, 5);
    Be32At(dev, kFixed + 4, 9);
    Be32At(dev, kFixed + 8, 3);
    std::copy(dev.begin(), dev.end(), want.begin() + 4);
    const auto sent = RequestsOf(kSet);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, want);

    // All lists empty: the fixed part alone, length bytes 0x1E 0x88 and byte 3 zero.
    device.ClearRequests();
    auto empty = EmptyLists();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6188, 0, empty.get(), sizeof *empty));
    const Bytes body = RequestsOf(kSet).at(0).body;
    ASSERT_EQ(body.size(), 4 + kFixed);
    EXPECT_EQ(body[4], 0x1E);
    EXPECT_EQ(body[5], 0x88);
    EXPECT_EQ(body[6], 0);
    EXPECT_EQ(body[7], 0);
}

TEST_F(IdListRecordsTest, AGetPadsEachListAndCountsItsLengthInUnitsOf65536) {
    // Records 0-3 with every list full: 7816 + 32 × 2048 = 73352 = 65536 + 0x1E88.
    const std::size_t total = kFixed + 32 * 2048;
    Bytes reply(total, 0);
    HeadAt(reply, total);
    EXPECT_EQ(reply[0], 0x1E);
    EXPECT_EQ(reply[3], 1);
    Be32At(reply, 4, 0x44);
    ScrambledAt(reply, 8, "admin", 32);
    Be32At(reply, 8 + 48, 0x00001001);
    const std::uint8_t v4[] = {64, 1, 168, 192};
    std::copy(std::begin(v4), std::end(v4), reply.begin() + 8 + 84);
    reply[8 + 88] = 0xFE;
    reply[8 + 89] = 0x80;
    reply[8 + 88 + 15] = 1;
    for (std::size_t list = 0; list < 32; ++list) {
        Be32At(reply, 8 + (list / 8) * kRecord + 52 + 4 * (list % 8), 512);
        for (std::size_t e = 0; e < 512; ++e)
            Be32At(reply, kFixed + 2048 * list + 4 * e, static_cast<std::uint32_t>(list * 1000 + e));
    }
    Answer(kGet, reply);
    auto cfg = std::make_unique<DUZ_AZU_CMD6187_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6187, 3, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(cfg->dwSize, 536584u);
    EXPECT_EQ(cfg->dwValue4, 0x44u);
    const DUZ_AZU_CMD6187_RECORD& r = cfg->struRecord[0];
    EXPECT_STREQ(r.sName, "admin");
    EXPECT_EQ(r.struFlags.byFlags48[0], 1);
    EXPECT_EQ(r.struFlags.byFlags48[1], 0);
    EXPECT_EQ(r.struFlags.byFlags80[0], 1);
    EXPECT_STREQ(r.sIpV4, "192.168.1.64");
    EXPECT_STREQ(r.sIpV6, "fe80::1");
    EXPECT_EQ(cfg->struRecord[3].dwList[7][511], 31u * 1000 + 511);
    EXPECT_EQ(cfg->struRecord[4].dwList[0][0], 0xFFFFFFFFu);
    EXPECT_STREQ(cfg->struRecord[4].sIpV4, "0.0.0.0");
    EXPECT_EQ(RequestsOf(kGet).at(0).body, (Bytes{0, 0, 0, 3}));
}

TEST_F(IdListRecordsTest, RepliesWhoseCountsDoNotFitAreRefused) {
    // Record 2's list 5 with three entries; record 9's list 0 with one.
    auto reply = [](std::uint32_t count, std::uint64_t length, std::size_t bytes, std::uint8_t version = 0) {
        Bytes b(bytes, 0);
        HeadAt(b, length, version);
        Be32At(b, 8 + 2 * kRecord + 52 + 20, count);
        Be32At(b, 8 + 9 * kRecord + 52, 1);
        return b;
    };
    struct Case {
        const char* what;
        Bytes reply;
        bool accepted;
    };
    const std::size_t fits = kFixed + 4 * 4;
    const Case cases[] = {
        {"the counts and the length agree", reply(3, fits, fits), true},
        {"one entry above 512", reply(513, kFixed + 4 * 514, kFixed + 4 * 514), false},
        {"the length counted in units of 65535", reply(3, fits + 1, fits), false},
        {"four bytes more at version 0", reply(3, fits + 4, fits + 4), false},
        {"four bytes more at version 1", reply(3, fits + 4, fits + 4, 1), true},
        {"the head longer than the bytes that came", reply(4, fits + 4, fits), false},
    };
    auto cfg = std::make_unique<DUZ_AZU_CMD6187_CFG>();
    for (const Case& c : cases) {
        Answer(kGet, c.reply);
        DWORD returned = 0;
        EXPECT_EQ(DUZ_AZU_GetDVRConfig(user, 6187, 0, cfg.get(), sizeof *cfg, &returned), c.accepted)
            << c.what;
        if (c.accepted) {
            EXPECT_EQ(cfg->struRecord[2].dwList[5][3], 0xFFFFFFFFu) << c.what;
            EXPECT_EQ(cfg->struRecord[9].dwList[0][1], 0xFFFFFFFFu) << c.what;
        } else {
            EXPECT_EQ(DUZ_AZU_GetLastError(), 6u) << c.what;
        }
    }
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6187, 0, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
}

namespace {
class IdListRecordsByte98Test : public IdListRecordsTest {
protected:
    void SetUp() override { LoginAs(0x040028C1, 0, 0x80); }
};
class IdListRecordsOlderTest : public IdListRecordsTest {
protected:
    void SetUp() override { LoginAs(0x040028C1, 0, 0); }
};
}  // namespace

TEST_F(IdListRecordsByte98Test, ADeviceSayingSoInByte98IsAsked) {
    auto cfg = EmptyLists();
    EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, 6188, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kSet).size(), 1u);
}

// A device of neither form keeps the records as its extended user table 2010/2011, for the
// whole device: the eight lists (from 1) against the table's flag lists, which travel in the
// order 1, 4, 5, 2, 3, 6, 7, 8; lists 9 and 10 of the table have no place in the records.
namespace {
constexpr std::uint32_t kGetUsers = 0x110030, kSetUsers = 0x110031;
constexpr std::size_t kUsers = 7812, kUser = 244;

Bytes UserTable() {
    Bytes b(kUsers, 0);
    Be32At(b, 0, kUsers);
    for (std::size_t k = 0; k < 32; ++k) {
        ScrambledAt(b, 4 + kUser * k, "", 32);
        ScrambledAt(b, 36 + kUser * k, "", 16);
    }
    ScrambledAt(b, 4, "admin", 32);
    ScrambledAt(b, 36, "pw", 16);
    Be32At(b, 4 + 48, 0x00001001);  // flag A 0 and flag B 0
    b[4 + 52] = 0x05;               // list 1: flags 0 and 2
    b[4 + 69] = 0x02;               // list 4: flag 9
    const std::uint8_t address[] = {0x02, 0x01, 0xA8, 0xC0, 0x20, 0x01, 0x0D, 0xB8};
    std::memcpy(&b[4 + 180], address, sizeof address);
    b[4 + 199] = 0x01;
    const std::uint8_t tail[] = {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x77, 0xFF};
    std::memcpy(&b[4 + 204], tail, sizeof tail);  // field M, byte U, list 9's first flags
    b[4 + 243] = 0x99;
    ScrambledAt(b, 4 + kUser, "user", 32);
    return b;
}
}  // namespace

TEST_F(IdListRecordsOlderTest, ADeviceOfNeitherFormKeepsTheRecordsAsItsUserTable) {
    // The table itself.
    Answer(kGetUsers, UserTable());
    auto table = std::make_unique<DUZ_AZU_USER_CFG_EXT>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2010, 0, table.get(), sizeof *table, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(table->dwSize, 29444u);
    EXPECT_STREQ(table->struUser[0].sUserName, "admin");
    EXPECT_STREQ(table->struUser[0].struAddress.sIpV4, "192.168.1.2");
    EXPECT_EQ(table->struUser[0].byFlagList[3][9], 1);
    EXPECT_EQ(table->struUser[0].byFlagList[1][9], 0);
    EXPECT_EQ(table->struUser[0].byFlagList9[7], 1);
    EXPECT_EQ(table->struUser[0].byFlagList9[8], 0);
    EXPECT_EQ(table->struUser[0].byValue919, 0x99);
    table->struUser[0].byFlagList10[0] = 1;
    Answer(kSetUsers, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 2011, 0, table.get(), sizeof *table)) << DUZ_AZU_GetLastError();
    Bytes sent = UserTable();
    sent[4 + 227] = 0x01;
    ASSERT_EQ(RequestsOf(kSetUsers).size(), 1u);
    EXPECT_EQ(RequestsOf(kSetUsers)[0].body, sent);

    auto cfg = EmptyLists();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6187, 7, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(CommandsSent(), 1u);
    ASSERT_EQ(RequestsOf(kGetUsers).size(), 1u);
    EXPECT_TRUE(RequestsOf(kGetUsers)[0].body.empty()) << "no channel";
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    const DUZ_AZU_CMD6187_RECORD& r = cfg->struRecord[0];
    EXPECT_STREQ(r.sName, "admin");
    EXPECT_STREQ(r.sPassword, "pw");
    EXPECT_EQ(r.struFlags.byFlags48[0], 1);
    EXPECT_EQ(r.struFlags.byFlags80[0], 1);
    EXPECT_EQ(r.struFlags.byFlags80[1], 0);
    EXPECT_EQ(r.dwList[0][0], 1u);
    EXPECT_EQ(r.dwList[0][1], 3u);
    EXPECT_EQ(r.dwList[0][2], 0xFFFFFFFFu);
    EXPECT_EQ(r.dwList[1][0], 10u) << "the table's list 4 is the records' second";
    EXPECT_EQ(r.dwList[1][1], 0xFFFFFFFFu);
    EXPECT_EQ(r.dwList[3][0], 0xFFFFFFFFu);
    EXPECT_EQ(r.dwList[7][511], 0xFFFFFFFFu);
    EXPECT_STREQ(r.sIpV4, "192.168.1.2");
    EXPECT_EQ(r.byBytes16640[5], 0x66);
    EXPECT_EQ(r.byBytes16640[6], 0x77);
    EXPECT_EQ(r.byBytes16640[7], 0);
    EXPECT_EQ(r.byRes[117], 0x99);
    EXPECT_STREQ(cfg->struRecord[1].sName, "user");

    // Back: what the records hold, lists 9 and 10 empty; identifiers outside 1-64 set nothing.
    cfg->struRecord[0].dwList[0][2] = 65;
    cfg->struRecord[0].dwList[0][3] = 0;
    Answer(kSetUsers, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6188, 7, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sets = RequestsOf(kSetUsers);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(CommandsSent(), 1u);
    Bytes want = UserTable();
    want[4 + 211] = 0;
    EXPECT_EQ(sets[0].body, want);

    // The table's own rule: one name twice is refused (79) before anything is sent.
    std::memcpy(cfg->struRecord[1].sName, "admin", 6);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6188, 7, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 79u);
    EXPECT_EQ(CommandsSent(), 0u);
    // A buffer one byte short is the caller's (17), and a table whose size word is not its own
    // is the device's (6); neither goes further.
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6187, 7, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    Bytes lying = UserTable();
    Be32At(lying, 0, kUsers - 1);
    Answer(kGetUsers, lying);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6187, 7, cfg.get(), sizeof *cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
}

// Before the V30 version the lists go down the user tables: 2011, then 1007, then the older
// table's own set; only that last one reaches the device.
class IdListRecordsPreV30Test : public IdListRecordsTest {
protected:
    void SetUp() override { LoginAs(0x0300209B, 0, 0); }
};

TEST_F(IdListRecordsPreV30Test, ADeviceBeforeTheUserTableTakesTheOlderTable) {
    auto cfg = EmptyLists();
    Answer(0x020803, {});
    device.ClearRequests();
    EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, 6188, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(0x020803).size(), 1u);
    EXPECT_EQ(RequestsOf(kSetUsers).size(), 0u);
    EXPECT_EQ(CommandsSent(), RequestsOf(0x020803).size() + RequestsOf(0x020802).size());
}

// 6192/6193: up to sixteen groups, each travelling as a 40-byte head (identifier, member count,
// 32 reserved bytes) right before its own members, behind a 140-byte fixed part.
namespace {
constexpr std::uint32_t kGetGroups = 0x111054, kSetGroups = 0x111055;
constexpr std::size_t kGroupsFixed = 140, kGroupHead = 40;

std::unique_ptr<DUZ_AZU_CMD6192_CFG> NoGroups() {
    auto cfg = std::make_unique<DUZ_AZU_CMD6192_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    for (auto& g : cfg->struGroup) std::fill(std::begin(g.dwList), std::end(g.dwList), 0xFFFFFFFFu);
    return cfg;
}

// The device form of groups with these identifiers and member counts; member e of group g is
// 100 g + e.
Bytes GroupsWire(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& groups) {
    Bytes b(kGroupsFixed, 0);
    Be32At(b, 8, static_cast<std::uint32_t>(groups.size()));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::size_t at = b.size();
        b.resize(at + kGroupHead + 4 * groups[g].second, 0);
        Be32At(b, at, groups[g].first);
        Be32At(b, at + 4, groups[g].second);
        for (std::uint32_t e = 0; e < groups[g].second; ++e)
            Be32At(b, at + kGroupHead + 4 * e, static_cast<std::uint32_t>(100 * g + e));
    }
    HeadAt(b, b.size());
    b[3] = 0;  // lengths of this record stay below 65535
    return b;
}
}  // namespace

TEST_F(IdListRecordsTest, EachGroupHeadsItsOwnMembersBothWays) {
    auto cfg = NoGroups();
    cfg->dwValue4 = 0x55;  // read only: 0 going out
    cfg->dwGroupCount = 3;
    cfg->struGroup[0].dwGroupId = 0x11;
    cfg->struGroup[0].dwList[0] = 0;
    cfg->struGroup[0].dwList[1] = 1;
    cfg->struGroup[0].dwList[3] = 7;  // behind the end mark: not sent
    cfg->struGroup[1].dwGroupId = 0x22;
    cfg->struGroup[2].dwGroupId = 0x33;
    cfg->struGroup[2].dwList[0] = 200;
    cfg->struGroup[3].dwGroupId = 0x44;  // beyond the group count: not sent
    cfg->struGroup[3].dwList[0] = 5;
    cfg->struGroup[0].byRes[0] = 0xEE;  // not carried
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6193, 4, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    Bytes want = GroupsWire({{0x11, 2}, {0x22, 0}, {0x33, 1}});
    ASSERT_EQ(want.size(), kGroupsFixed + 3 * kGroupHead + 4 * 3);
    EXPECT_EQ(Bytes(want.begin(), want.begin() + 4), (Bytes{0x01, 0x10, 0, 0}));  // 272
    const auto sent = RequestsOf(kSetGroups);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, want) << "no channel word; heads and members in group order";

    // Back from the device: each group's members, every list padded, the read-only word taken.
    Bytes reply = want;
    Be32At(reply, 4, 0x66);
    Answer(kGetGroups, reply);
    auto back = std::make_unique<DUZ_AZU_CMD6192_CFG>();
    std::memset(back.get(), 0xCC, sizeof *back);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6192, 4, back.get(), sizeof *back, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof *back);
    EXPECT_EQ(RequestsOf(kGetGroups).at(0).body, Bytes{});
    auto expect = NoGroups();
    expect->dwValue4 = 0x66;
    expect->dwGroupCount = 3;
    expect->struGroup[0].dwGroupId = 0x11;
    expect->struGroup[0].dwList[0] = 0;
    expect->struGroup[0].dwList[1] = 1;
    expect->struGroup[1].dwGroupId = 0x22;
    expect->struGroup[2].dwGroupId = 0x33;
    expect->struGroup[2].dwList[0] = 200;
    EXPECT_EQ(std::memcmp(back.get(), expect.get(), sizeof *back), 0);
}

TEST_F(IdListRecordsTest, SixteenFullGroupsTravelWhole) {
    auto cfg = NoGroups();
    cfg->dwGroupCount = 16;
    for (std::uint32_t g = 0; g < 16; ++g) {
        cfg->struGroup[g].dwGroupId = g + 1;
        for (std::uint32_t e = 0; e < 512; ++e) cfg->struGroup[g].dwList[e] = 100 * g + e;
    }
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6193, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> groups;
    for (std::uint32_t g = 0; g < 16; ++g) groups.emplace_back(g + 1, 512);
    const Bytes want = GroupsWire(groups);
    ASSERT_EQ(want.size(), 33548u);
    EXPECT_EQ(Bytes(want.begin(), want.begin() + 4), (Bytes{0x83, 0x0C, 0, 0}));
    EXPECT_EQ(RequestsOf(kSetGroups).at(0).body, want);

    Answer(kGetGroups, want);
    auto back = std::make_unique<DUZ_AZU_CMD6192_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6192, 0, back.get(), sizeof *back, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(std::memcmp(back.get(), cfg.get(), sizeof *back), 0);
}

TEST_F(IdListRecordsTest, GroupsThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        Bytes reply;
        bool accepted;
    };
    const Bytes fits = GroupsWire({{1, 2}, {2, 1}});
    const Bytes cut(fits.begin(), fits.end() - 1);
    Bytes longer(fits.size() + 1, 0);
    std::copy(fits.begin(), fits.end(), longer.begin());
    HeadAt(longer, longer.size());
    Bytes longerV1 = longer;
    longerV1[2] = 1;
    Bytes headCut(fits.begin(), fits.begin() + kGroupsFixed + kGroupHead + 8 + 20);
    HeadAt(headCut, headCut.size());
    Bytes seventeen = GroupsWire(std::vector<std::pair<std::uint32_t, std::uint32_t>>(17, {1, 0}));
    const Case cases[] = {
        {"the counts and the length agree", fits, true},
        {"one byte short of the last member", cut, false},
        {"one byte longer at version 0", longer, false},
        {"one byte longer at version 1", longerV1, true},
        {"the bytes end inside the second head", headCut, false},
        {"seventeen groups", seventeen, false},
        {"513 members in a group", GroupsWire({{1, 513}}), false},
    };
    auto cfg = std::make_unique<DUZ_AZU_CMD6192_CFG>();
    for (const Case& c : cases) {
        Answer(kGetGroups, c.reply);
        DWORD returned = 0;
        EXPECT_EQ(DUZ_AZU_GetDVRConfig(user, 6192, 0, cfg.get(), sizeof *cfg, &returned), c.accepted)
            << c.what;
        if (c.accepted) {
            EXPECT_EQ(cfg->dwGroupCount, 2u) << c.what;
            EXPECT_EQ(cfg->struGroup[1].dwList[0], 100u) << c.what;
            EXPECT_EQ(cfg->struGroup[1].dwList[1], 0xFFFFFFFFu) << c.what;
        } else {
            EXPECT_EQ(DUZ_AZU_GetLastError(), 6u) << c.what;
        }
    }
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6192, 0, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    // A set naming more than sixteen groups, of a wrong size word or from a short buffer sends
    // nothing.
    auto set = NoGroups();
    set->dwGroupCount = 17;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6193, 0, set.get(), sizeof *set));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    set->dwGroupCount = 1;
    set->dwSize = sizeof *set - 1;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6193, 0, set.get(), sizeof *set));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    set->dwSize = sizeof *set;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6193, 0, set.get(), sizeof *set - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_TRUE(RequestsOf(kSetGroups).empty());
}

// Such a device takes the older group command instead of the list command.
TEST_F(IdListRecordsByte98Test, GroupsAskTheListFormsOfByte92) {
    constexpr std::uint32_t kOlderSetGroups = 0x111053;
    Answer(kOlderSetGroups, {});
    auto cfg = NoGroups();
    EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, 6193, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kOlderSetGroups).size(), 1u);
    EXPECT_TRUE(RequestsOf(kSetGroups).empty());
}
