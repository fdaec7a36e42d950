// The one-record configurations through DUZ_AZU_GetDVRConfig and DUZ_AZU_SetDVRConfig against
// the simulated device; device bytes and host bytes written out by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

using simdev::Bytes;

void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Le32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

struct Edit {
    std::size_t at;
    std::uint8_t value;
};

Bytes With(std::size_t size, std::initializer_list<Edit> edits) {
    Bytes b(size, 0);
    for (const Edit& e : edits) b[e.at] = e.value;
    return b;
}

class CommandRecordTest : public ConfigFixture {
protected:
    // A get answered with reply; the caller's buffer as the SDK gives it back.
    bool Get(std::uint32_t sdk, std::uint32_t deviceCommand, const Bytes& reply, std::size_t hostSize,
             Bytes& host) {
        Answer(deviceCommand, reply);
        host.assign(hostSize, 0xCC);
        DWORD returned = 0;
        return DUZ_AZU_GetDVRConfig(user, sdk, 2, host.data(), static_cast<DWORD>(host.size()), &returned) &&
               returned == hostSize;
    }
};

}  // namespace

TEST_F(CommandRecordTest, GetsConvertTheDeviceRecord) {
    struct Case {
        std::uint32_t sdk;
        std::uint32_t deviceCommand;
        Bytes reply;  // length word or versioned head written in by the case
        Bytes host;   // dwSize written in by the case
        bool channel;
    };
    const Case cases[] = {
        {3201, 0x113201, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 0, 0, 0, 0, 0}, true},
        {3203, 0x113007, With(12, {{3, 12}, {4, 7}, {5, 8}, {6, 9}}), With(12, {{0, 12}, {4, 7}, {5, 8}}),
         true},
        {3305, 0x113305, With(76, {{3, 76}, {4, 1}, {5, 2}, {6, 0x12}, {7, 0x34}, {8, 5}, {11, 6}, {12, 7}}),
         With(76, {{0, 76}, {4, 1}, {5, 2}, {6, 0x34}, {7, 0x12}, {8, 5}, {11, 6}}), true},
        {3309, 0x113309, With(92, {{3, 92}, {4, 1}, {7, 2}, {19, 3}, {20, 4}, {26, 5}, {27, 6}}),
         With(92, {{0, 92}, {4, 2}, {7, 1}, {16, 3}, {20, 4}, {26, 5}}), true},
        {3226, 0x11301D, With(20, {{3, 20}, {7, 9}, {8, 1}}), With(20, {{0, 20}, {4, 9}, {11, 1}}), true},
        {6134, 0x116127, With(132, {{3, 132}, {4, 1}, {5, 2}, {6, 3}, {7, 4}}),
         With(132, {{0, 132}, {4, 2}, {5, 1}, {6, 3}}), false},
        {144, 0x020008, With(150, {{1, 150}, {7, 5}, {11, 6}}), With(140, {{0, 140}, {7, 5}, {8, 6}}), true},
        {51106, 0x511106, With(200, {{1, 200}, {5, 1}, {6, 2}, {8, 3}, {135, 4}, {136, 5}}),
         With(200, {{0, 200}, {4, 1}, {7, 2}, {8, 3}, {135, 4}}), true},
        {90000, 0x09090B, With(36, {{3, 36}, {4, 7}, {5, 9}}), With(36, {{0, 36}, {4, 7}}), false},
        {3227, 0x11301E, With(20, {{3, 20}, {4, 1}, {7, 9}, {11, 2}, {12, 5}}),
         With(20, {{0, 20}, {4, 9}, {7, 1}, {8, 2}}), true},
        {3228, 0x11301F, With(68, {{3, 68}, {4, 0x5A}, {5, 0x77}}), With(68, {{0, 68}, {4, 0x5A}}), true},
        {3307, 0x113307, With(72, {{3, 72}, {4, 1}, {8, 5}, {9, 6}}), With(72, {{0, 72}, {4, 1}, {8, 5}}),
         true},
        {6124, 0x11611B, With(132, {{3, 132}, {4, 3}, {5, 4}}), With(132, {{0, 132}, {4, 3}}), true},
        {21304, 0x211504, With(132, {{3, 132}, {4, 1}, {67, 2}, {68, 3}}),
         With(132, {{0, 132}, {4, 1}, {67, 2}}), false},
        {51101, 0x511101, With(36, {{1, 36}, {4, 7}, {5, 8}}), With(36, {{0, 36}, {4, 7}}), false},
        {51105, 0x511105, With(180, {{1, 180}, {4, 1}, {51, 2}, {52, 3}}),
         With(180, {{0, 180}, {4, 1}, {51, 2}}), true},
        // The three groups of 512 flags as bits at 8, 72 and 136, the bytes behind them at 200.
        {51103, 0x511103,
         With(2056,
              {{0, 0x08}, {1, 0x08}, {4, 1}, {7, 2}, {73, 0x02}, {199, 0x80}, {200, 0x33}, {2055, 0x44}}),
         With(16392, {{0, 0x08},
                      {1, 0x40},
                      {4, 2},
                      {7, 1},
                      {520 + 9, 1},
                      {1032 + 511, 1},
                      {1544, 0x33},
                      {1544 + 1855, 0x44}}),
         true},
    };
    for (const Case& c : cases) {
        device.ClearRequests();
        Bytes host;
        ASSERT_TRUE(Get(c.sdk, c.deviceCommand, c.reply, c.host.size(), host))
            << c.sdk << ": " << DUZ_AZU_GetLastError();
        EXPECT_EQ(host, c.host) << c.sdk;
        const auto sent = RequestsOf(c.deviceCommand);
        ASSERT_EQ(sent.size(), 1u) << c.sdk;
        EXPECT_EQ(sent[0].body, c.channel ? (Bytes{0, 0, 0, 2}) : Bytes()) << c.sdk;
    }
}

TEST_F(CommandRecordTest, DeviceRecordsOfTheWrongLengthOrVersionAreRefused) {
    struct Case {
        const char* what;
        std::uint32_t sdk;
        std::uint32_t deviceCommand;
        Bytes reply;
        std::size_t hostSize;
        bool accepted;
    };
    const Case cases[] = {
        {"corridor mode at version 1, length 200", 3354, 0x113207, With(200, {{1, 200}, {2, 1}}), 132, true},
        {"corridor mode at version 0, length 200", 3354, 0x113207, With(200, {{1, 200}}), 132, false},
        {"corridor mode at version 0, length 132", 3354, 0x113207, With(132, {{1, 132}}), 132, true},
        {"21302 of 1284 bytes", 21302, 0x211502, With(1284, {{2, 0x05}, {3, 0x04}}), 1288, false},
        {"3201 one byte short", 3201, 0x113201, Bytes(7, 1), 8, false},
        {"3303 length word one less", 3303, 0x113303, With(72, {{3, 71}}), 72, false},
        {"144 versioned head below its size", 144, 0x020008, With(140, {{1, 139}}), 140, false},
        {"51101 head extended past 65535", 51101, 0x511101, With(36, {{3, 1}}), 36, true},
        {"90000 length word one more", 90000, 0x09090B, With(36, {{3, 37}}), 36, false},
    };
    for (const Case& c : cases) {
        Bytes host;
        EXPECT_EQ(Get(c.sdk, c.deviceCommand, c.reply, c.hostSize, host), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(DUZ_AZU_GetLastError(), 6u) << c.what;
        }
    }
}

TEST_F(CommandRecordTest, SetsSendTheChannelAndTheRecord) {
    DUZ_AZU_CMD3309_CFG cfg{};
    cfg.dwSize = sizeof cfg;
    cfg.dwValue4 = 0x01020304;
    cfg.dwValue16 = 5;
    cfg.byBytes20[6] = 7;
    cfg.byRes[0] = 0xAA;  // not carried
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 3310, 3, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    Bytes want(4 + 92, 0);
    Be32At(want, 0, 3);
    Be32At(want, 4, 92);
    Be32At(want, 8, 0x01020304);
    want[4 + 19] = 5;
    want[4 + 26] = 7;
    const auto sent = RequestsOf(0x11330A);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, want);

    // The flags of a group travel as bits: flag 9 of the second group is bit 1 of byte 73.
    auto flags = std::make_unique<DUZ_AZU_CMD51103_CFG>();
    std::memset(flags.get(), 0, sizeof *flags);
    flags->dwSize = sizeof *flags;
    flags->byFlags520[9] = 1;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 51104, 0, flags.get(), sizeof *flags)) << DUZ_AZU_GetLastError();
    const auto flagSent = RequestsOf(0x511104);
    ASSERT_EQ(flagSent.size(), 1u);
    Bytes flagWant(4 + 2056, 0);
    flagWant[4] = 0x08;
    flagWant[5] = 0x08;
    flagWant[4 + 73] = 0x02;
    EXPECT_EQ(flagSent[0].body, flagWant);

    // A record taken without a channel word.
    DUZ_AZU_CMD90000_CFG one{};
    one.dwSize = sizeof one;
    one.byValue4 = 0x5C;
    one.byRes[0] = 0xAA;  // not carried
    EXPECT_EQ(SetSends(90001, 0x09090C, one), With(36, {{3, 36}, {4, 0x5C}}));
}

TEST_F(CommandRecordTest, EachSetSendsItsDeviceRecord) {
    struct Case {
        std::uint32_t sdk;
        std::uint32_t deviceCommand;
        Bytes host;  // dwSize written in by the case
        Bytes sent;  // behind the channel word where the record takes one
        bool channel;
    };
    const Case cases[] = {
        {145, 0x020009, With(140, {{0, 140}, {7, 5}, {8, 6}, {20, 0xAA}}),
         With(140, {{1, 140}, {7, 5}, {11, 6}}), true},
        {3202, 0x113202, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 0, 0, 0, 0, 0}, true},
        {3204, 0x113008, With(12, {{0, 12}, {4, 7}, {5, 8}, {6, 9}}), With(12, {{3, 12}, {4, 7}, {5, 8}}),
         true},
        {3227, 0x11301E, With(20, {{0, 20}, {4, 9}, {7, 1}, {8, 2}, {12, 0xAA}}),
         With(20, {{3, 20}, {4, 1}, {7, 9}, {11, 2}}), true},
        {3229, 0x113020, With(68, {{0, 68}, {4, 0x5A}, {5, 0x77}}), With(68, {{3, 68}, {4, 0x5A}}), true},
        {3306, 0x113306, With(76, {{0, 76}, {4, 1}, {5, 2}, {6, 0x34}, {7, 0x12}, {8, 5}, {11, 6}, {12, 7}}),
         With(76, {{3, 76}, {4, 1}, {5, 2}, {6, 0x12}, {7, 0x34}, {8, 5}, {11, 6}}), true},
        {3308, 0x113308, With(72, {{0, 72}, {4, 1}, {8, 5}, {9, 6}}), With(72, {{3, 72}, {4, 1}, {8, 5}}),
         true},
        {3355, 0x113208, With(132, {{0, 132}, {4, 3}, {5, 4}}), With(132, {{1, 132}, {4, 3}}), true},
        {6125, 0x11611C, With(132, {{0, 132}, {4, 3}, {5, 4}}), With(132, {{3, 132}, {4, 3}}), true},
        {6135, 0x116128, With(132, {{0, 132}, {4, 2}, {5, 1}, {6, 3}, {7, 9}}),
         With(132, {{3, 132}, {4, 1}, {5, 2}, {6, 3}}), false},
        {21305, 0x211505, With(132, {{0, 132}, {4, 1}, {67, 2}, {68, 3}}),
         With(132, {{3, 132}, {4, 1}, {67, 2}}), false},
        {51102, 0x511102, With(36, {{0, 36}, {4, 7}, {5, 8}}), With(36, {{1, 36}, {4, 7}}), false},
    };
    for (const Case& c : cases) {
        Answer(c.deviceCommand, {});
        device.ClearRequests();
        Bytes host = c.host;
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, c.sdk, 3, host.data(), static_cast<DWORD>(host.size())))
            << c.sdk << ": " << DUZ_AZU_GetLastError();
        Bytes want = c.sent;
        if (c.channel) want.insert(want.begin(), {0, 0, 0, 3});
        const auto sent = RequestsOf(c.deviceCommand);
        ASSERT_EQ(sent.size(), 1u) << c.sdk;
        EXPECT_EQ(sent[0].body, want) << c.sdk;
    }
}

TEST_F(CommandRecordTest, ACallerStructureOfTheWrongSizeWordSendsNothing) {
    struct Case {
        std::uint32_t sdk;
        std::size_t size;
        std::uint32_t error;
    };
    // Each record's own code for a wrong size word.
    const Case cases[] = {{3304, 72, 6},  {3204, 12, 17},  {3229, 68, 17},
                          {6135, 132, 6}, {51102, 36, 17}, {90001, 36, 17}};
    for (const Case& c : cases) {
        Bytes host(c.size, 0);
        Le32At(host, 0, static_cast<std::uint32_t>(c.size - 1));
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.sdk, 1, host.data(), static_cast<DWORD>(host.size())))
            << c.sdk;
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error) << c.sdk;
    }
    EXPECT_EQ(CommandsSent(), 0u);
    Bytes host(180, 0);
    Le32At(host, 0, 180);
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 51105, 1, host.data(), 180)) << "read only";
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
}

TEST_F(CommandRecordTest, ItemsWithoutConditionsSendTheCountAlone) {
    Bytes reply(2 * 32 + 2 * 4, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        reply[32 * i + 1] = 32;
        Be32At(reply, 32 * i + 4, 0x10 + static_cast<std::uint32_t>(i));
        reply[32 * i + 8] = static_cast<std::uint8_t>(7 + i);
    }
    Be32At(reply, 64, 1);
    Be32At(reply, 68, 23);
    Answer(0x200000, reply);
    DUZ_AZU_CMD20000_ITEM items[3];
    std::memset(items, 0xCC, sizeof items);
    DWORD statuses[2] = {9, 9};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 20000, 2, nullptr, 0, statuses, items, sizeof items))
        << "at least two items' room: " << DUZ_AZU_GetLastError();
    EXPECT_EQ(items[0].dwSize, 32u);
    EXPECT_EQ(items[1].dwSize, 32u);
    EXPECT_EQ(items[1].dwValue4, 0x11u);
    EXPECT_EQ(items[1].byValue8, 8);
    EXPECT_EQ(items[1].byRes[0], 0);
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_EQ(statuses[1], 49u);
    EXPECT_EQ(RequestsOf(0x200000).at(0).body, (Bytes{0, 0, 0, 2}));

    // The command checks no condition block: one of 4 bytes (the count word, as some callers
    // give it) is not looked at, and the request is the count alone.
    Bytes one(reply.begin(), reply.begin() + 36);
    Be32At(one, 32, 1);
    Answer(0x200000, one);
    device.ClearRequests();
    const DWORD countWord = 1;
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 20000, 1, &countWord, sizeof countWord, statuses, items,
                                        sizeof items[0]))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(items[0].dwValue4, 0x10u);
    EXPECT_EQ(RequestsOf(0x200000).at(0).body, (Bytes{0, 0, 0, 1}));

    // A device item whose length is not 32, and a caller's output short of the items.
    reply[32 + 1] = 31;
    Answer(0x200000, reply);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 20000, 2, nullptr, 0, statuses, items, sizeof items));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 20000, 2, nullptr, 0, statuses, items, 63));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(CommandRecordTest, TwoListsAsLongAsTheirCounts) {
    Bytes reply = With(556, {{0, 0x02}, {1, 0x2C}, {7, 4}, {11, 8}, {524, 2}, {525, 1}, {526, 1}});
    Be32At(reply, 12, 0x1201);
    Be32At(reply, 16, 0x1202);
    Be32At(reply, 20, 0x1203);  // beyond count X: not taken
    Be32At(reply, 268, 0x2601);
    Answer(0x511004, reply);
    DUZ_AZU_CMD51004_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 51004, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.dwValue4, 4u);
    EXPECT_EQ(cfg.dwValue8, 8u);
    EXPECT_EQ(cfg.dwListX[1], 0x1202u);
    EXPECT_EQ(cfg.dwListX[2], 0u);
    EXPECT_EQ(cfg.dwListY[0], 0x2601u);
    EXPECT_EQ(cfg.byCountX, 2);
    EXPECT_EQ(cfg.byMode526, 1);

    reply[524] = 65;
    Answer(0x511004, reply);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 51004, 0, &cfg, sizeof cfg, &returned)) << "65 words of 64";
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);

    // Out go the head and the two words only; at mode 1 they must be equal.
    cfg.dwSize = sizeof cfg;
    cfg.dwValue8 = 4;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 51005, 0, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    const Bytes want = With(556, {{0, 0x02}, {1, 0x2C}, {7, 4}, {11, 4}});
    EXPECT_EQ(RequestsOf(0x511005).at(0).body, want);
    cfg.dwValue8 = 5;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 51005, 0, &cfg, sizeof cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(RequestsOf(0x511005).size(), 1u);
}

TEST_F(CommandRecordTest, RecordsOfAFullLengthGiveItToTheCaller) {
    // 51001: byte 3 = 1 and u16 5 make 65540; the count at 36 says how many bytes travel.
    Bytes reply = With(68, {{1, 5}, {3, 1}, {4, 'a'}, {5, 'b'}, {6, 'c'}, {36, 2}, {37, 0x5A}});
    Answer(0x511001, reply);
    DUZ_AZU_CMD51001_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 51001, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.dwSize, 65540u);
    EXPECT_EQ(cfg.byBytes4[1], 'b');
    EXPECT_EQ(cfg.byBytes4[2], 0) << "beyond the count";
    EXPECT_EQ(cfg.byCount36, 2);
    EXPECT_EQ(cfg.byValue37, 0x5A);

    struct Case {
        Bytes reply;
        bool ok;
        std::uint32_t size;
    } cases[] = {
        {With(68, {{1, 67}}), false, 0},            // shorter than 68 at version 0
        {With(68, {{1, 10}, {2, 1}}), true, 10},    // any length at another version
        {With(68, {{1, 68}, {36, 33}}), false, 0},  // 33 bytes of 32
        {With(67, {{1, 68}}), false, 0},            // a short reply
    };
    for (const Case& c : cases) {
        Answer(0x511001, c.reply);
        EXPECT_EQ(DUZ_AZU_GetDVRConfig(user, 51001, 0, &cfg, sizeof cfg, &returned) != 0, c.ok);
        if (c.ok) {
            EXPECT_EQ(cfg.dwSize, c.size);
        } else {
            EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
        }
    }

    // Out go version 0, u16 68, all 32 bytes and byte 37, not the count.
    DUZ_AZU_CMD51001_CFG out{};
    out.dwSize = sizeof out;
    std::memset(out.byBytes4, 'x', sizeof out.byBytes4);
    out.byCount36 = 9;
    out.byValue37 = 3;
    Answer(0x511002, {});
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 51002, 0, &out, sizeof out)) << DUZ_AZU_GetLastError();
    Bytes want = With(68, {{1, 68}, {37, 3}});
    std::memset(want.data() + 4, 'x', 32);
    EXPECT_EQ(RequestsOf(0x511002).at(0).body, want);
    out.dwSize = 67;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 51002, 0, &out, sizeof out));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(RequestsOf(0x511002).size(), 1u);

    // 51003: words and thousandths, a get only.
    Bytes rec = With(428, {{0, 0x01}, {1, 0xAC}});
    Be32At(rec, 4 + 12 * 31, 77);
    Be32At(rec, 8 + 12 * 31, 1500);
    Be32At(rec, 12 + 12 * 31, 0xFFFFFFFF);
    Be32At(rec, 396, 250);
    Answer(0x511003, rec);
    DUZ_AZU_CMD51003_CFG vals;
    std::memset(&vals, 0xCC, sizeof vals);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 51003, 0, &vals, sizeof vals, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(vals.dwSize, 428u);
    EXPECT_EQ(vals.struEntry[31].dwValue0, 77u);
    EXPECT_FLOAT_EQ(vals.struEntry[31].fValue4, 1.5f);
    EXPECT_FLOAT_EQ(vals.struEntry[31].fValue8, 4294967.295f) << "the word read as unsigned";
    EXPECT_FLOAT_EQ(vals.fValue396, 0.25f);
    EXPECT_FLOAT_EQ(vals.fValue388, 0.0f);
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 51004 - 1, 0, &vals, sizeof vals)) << "no set";
}

TEST_F(CommandRecordTest, ByteNineFollowsTheChannelsLinkedRecord) {
    constexpr std::uint32_t kGet = 0x02000B, kSet = 0x02000C, kLinked = 0x113043, kLinkedSet = 0x113044;
    constexpr std::uint32_t kUnsupported = 13, kOtherFailure = 14;  // errors 23 and 11
    const Bytes linkedOn = With(260, {{0, 0x01}, {1, 0x04}, {5, 1}, {6, 0x42}});
    const Bytes record = With(40, {{0, 0}, {1, 40}, {4, 0x11}, {7, 0x77}, {9, 0}, {11, 0x99}});

    // A get: byte 9 is 1 when the linked record's byte 5 is; the linked read names the channel.
    Answer(kGet, record);
    Answer(kLinked, linkedOn);
    DUZ_AZU_CMD147_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 147, 2, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.dwSize, 40u);
    EXPECT_EQ(cfg.byValue4, 0x11);
    EXPECT_EQ(cfg.byValue7, 0x77);
    EXPECT_EQ(cfg.byValue9, 1);
    EXPECT_EQ(cfg.byValue11, 0x99);
    EXPECT_EQ(RequestsOf(kLinked).at(0).body, Bytes({0, 0, 0, 2}));
    Answer(kLinked, {}, kUnsupported);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 147, 2, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.byValue9, 0) << "no linked record: the device's byte";

    // A set equal to byte 5 writes nothing back; a different one writes the record with it.
    Answer(kSet, {});
    Answer(kLinkedSet, {});
    Answer(kLinked, linkedOn);
    cfg.byValue9 = 1;
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 148, 2, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kLinkedSet).size(), 0u);
    Bytes sent = With(44, {{3, 2}, {5, 40}, {8, 0x11}, {11, 0x77}, {13, 1}, {15, 0x99}});
    EXPECT_EQ(RequestsOf(kSet).at(0).body, sent);
    cfg.byValue9 = 0;
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 148, 2, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    Bytes back = With(264, {{3, 2}, {4, 0x01}, {5, 0x04}, {10, 0x42}});
    EXPECT_EQ(RequestsOf(kLinkedSet).at(0).body, back);

    // No linked record (23): the record goes out and nothing is written back; another failure
    // refuses the set before it is sent.
    Answer(kLinked, {}, kUnsupported);
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 148, 2, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kSet).size(), 1u);
    EXPECT_EQ(RequestsOf(kLinkedSet).size(), 0u);
    Answer(kLinked, {}, kOtherFailure);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 148, 2, &cfg, sizeof cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 11u);
    EXPECT_EQ(RequestsOf(kSet).size(), 0u);
    cfg.dwSize = 39;
    Answer(kLinked, linkedOn);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 148, 2, &cfg, sizeof cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(RequestsOf(kSet).size(), 0u);
}

// 6129 and 6126 on a device of attached devices (1060 from version 0x030125DE) with analog and
// digital channels as the login says.
namespace {
constexpr std::uint32_t kDev6129 = 0x11611D, kDev1060 = 0x110152;
constexpr std::uint32_t kNotSupported = 13;  // the device status that the SDK reports as 23
constexpr std::size_t kLoginBodyAnalog = 53, kLoginBodyDigitalLow = 60;

class AttachedChannelsTest : public ConfigFixture {
protected:
    void LoginWith(std::uint8_t analog, std::uint8_t digital) {
        device.EditLogin([&](simdev::SimLogin& l) {
            l.deviceVersion = 0x030125DE;
            l.infoBody.assign(256, 0);
            l.infoBody[kLoginBodyAnalog] = analog;
            l.infoBody[kLoginBodyDigitalLow] = digital;
        });
        ConfigFixture::SetUp();
    }
    void SetUp() override {}
    // 6129's record: bytes 4-515 counting up from 1, the rest zero.
    static Bytes Record6129() {
        Bytes b(580, 0);
        Be32At(b, 0, 580);
        for (std::size_t i = 4; i < 516; ++i) b[i] = static_cast<std::uint8_t>(i - 3);
        b[516] = 0x77;  // not carried: the device's bytes past 515
        return b;
    }
    // 1060's device form: flag bits 0 and 31 set, channel i's first byte 0x40 + i.
    static Bytes Attached() {
        Bytes b(6792, 0);
        Be32At(b, 0, 6792);
        b[5636] = 0x01;
        b[5639] = 0x80;
        for (std::size_t i = 0; i < 32; ++i) b[5640 + 36 * i] = static_cast<std::uint8_t>(0x40 + i);
        return b;
    }
};
}  // namespace

TEST_F(AttachedChannelsTest, The6129RecordTakesTheAttachedFlagsWhereThereAreAnalogChannels) {
    LoginWith(4, 0);
    Answer(kDev6129, Record6129());
    Answer(kDev1060, Attached());
    DUZ_AZU_CMD6129_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6129, 3, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, 580u);
    EXPECT_EQ(cfg.dwSize, 580u);
    EXPECT_EQ(cfg.byBytes4[0], 1);
    EXPECT_EQ(cfg.byBytes4[511], static_cast<std::uint8_t>(512));
    EXPECT_EQ(cfg.byBytes516[0], 1);
    EXPECT_EQ(cfg.byBytes516[1], 0);
    EXPECT_EQ(cfg.byBytes516[31], 1);
    EXPECT_EQ(cfg.byRes[0], 0);
    EXPECT_EQ(RequestsOf(kDev6129).at(0).body, Bytes{}) << "no channel word";
    EXPECT_EQ(RequestsOf(kDev1060).size(), 1u);

    // A failed 1060 read fails the call with its error; a reply of the wrong length is 6; a
    // short buffer is 17 before anything is sent.
    Answer(kDev1060, {}, kNotSupported);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6129, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 23u);
    Answer(kDev6129, Bytes(579, 0));
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6129, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6129, 0, &cfg, sizeof cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
    // 6129 is read only.
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6130, 0, &cfg, sizeof cfg));
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(AttachedChannelsTest, WithoutAnalogChannelsNo1060IsRead) {
    LoginWith(0, 0);
    Answer(kDev6129, Record6129());
    DUZ_AZU_CMD6129_CFG cfg;
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6129, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.byBytes516[0], 0);
    EXPECT_TRUE(RequestsOf(kDev1060).empty());

    // 6126 is 6129 where the device has it.
    device.ClearRequests();
    DUZ_AZU_CMD6129_CFG whole;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6126, 5, &whole, sizeof whole, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, 580u);
    EXPECT_EQ(std::memcmp(&whole, &cfg, sizeof cfg), 0);
    EXPECT_EQ(RequestsOf(kDev6129).size(), 1u);
}

TEST_F(AttachedChannelsTest, Without6129The6126RecordComesFromTheAttachedDevices) {
    LoginWith(0, 20);
    Answer(kDev6129, {}, kNotSupported);
    Answer(kDev1060, Attached());
    DUZ_AZU_CMD6129_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6126, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, 580u);
    EXPECT_EQ(cfg.byBytes516[0], 1);
    EXPECT_EQ(cfg.byBytes516[31], 1);
    EXPECT_EQ(cfg.byBytes4[64], 0x40) << "byte 68: channel 0";
    EXPECT_EQ(cfg.byBytes4[64 + 19], 0x40 + 19) << "the twentieth digital channel";
    EXPECT_EQ(cfg.byBytes4[64 + 20], 0xCC) << "past the digital channels the caller's bytes stand";
    EXPECT_EQ(cfg.byBytes4[0], 0xCC);

    // Another failure of 6129 fails the call with its error; the caller's buffer is checked first.
    Answer(kDev6129, {}, 23);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6126, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 49u);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6126, 0, &cfg, sizeof cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

// Without 6129 and with no digital channels 6129's 23 stands, and 1060 is not asked.
class AttachedChannelsFailTest : public AttachedChannelsTest,
                                 public ::testing::WithParamInterface<std::pair<std::uint8_t, DWORD>> {};

TEST_P(AttachedChannelsFailTest, FailsWithoutAsking1060) {
    const auto [digital, error] = GetParam();
    LoginWith(4, digital);
    Answer(kDev6129, {}, kNotSupported);
    DUZ_AZU_CMD6129_CFG cfg;
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6126, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), error);
    EXPECT_TRUE(RequestsOf(kDev1060).empty());
}
INSTANTIATE_TEST_SUITE_P(DigitalChannels, AttachedChannelsFailTest,
                         ::testing::Values(std::pair<std::uint8_t, DWORD>{0, 23}));

// Without 6129 and with more than 32 digital channels the record comes from 1062; a device without
// 1062 serves that from 1060, whose flags and channel entries then arrive here.
TEST_F(AttachedChannelsTest, ManyDigitalChannelsComeFrom1062) {
    LoginWith(0, 40);
    Answer(kDev6129, {}, kNotSupported);
    Answer(kDev1060, Attached());
    DUZ_AZU_CMD6129_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6126, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, 580u);
    EXPECT_EQ(cfg.byBytes516[0], 1);
    EXPECT_EQ(cfg.byBytes516[31], 1);
    EXPECT_EQ(cfg.byBytes4[64], 0x40) << "byte 68: channel 0";
    EXPECT_EQ(RequestsOf(kDev1060).size(), 1u);
}

// 4106: sixteen records of 368 bytes behind a length word of 5896 and a count, read only; the
// SDK command is served by its own record, not by the 24-byte record of conversion id 4106.
namespace {
Bytes Records4106() {
    Bytes b(5896, 0);
    Be32At(b, 0, 5896);
    Be32At(b, 4, 2);  // every record travels whatever the count says
    for (std::size_t r = 0; r < 16; ++r) {
        const std::size_t at = 8 + 368 * r;
        Be32At(b, at, 368);
        b[at + 4] = static_cast<std::uint8_t>(0x10 + r);
        b[at + 27] = 0x27;
        b[at + 28] = 0x28;
        b[at + 29] = 0x29;
        b[at + 34] = 0x34;
        b[at + 40] = 64, b[at + 41] = 1, b[at + 42] = 168, b[at + 43] = 192;
        b[at + 44 + 15] = 1;
        b[at + 64] = 0x64;
        b[at + 111] = 0x6F;
        b[at + 112] = 0x70;
        b[at + 239] = 0xEF;
    }
    return b;
}
}  // namespace

TEST_F(CommandRecordTest, TheSixteenRecordsOf4106) {
    Bytes host;
    ASSERT_TRUE(Get(4106, 0x110190, Records4106(), 7816, host)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(0x110190).at(0).body, (Bytes{0, 0, 0, 2})) << "the channel word";
    auto cfg = std::make_unique<DUZ_AZU_CMD4106_CFG>();
    std::memcpy(cfg.get(), host.data(), sizeof *cfg);
    EXPECT_EQ(cfg->dwSize, 7816u);
    EXPECT_EQ(cfg->dwCount, 2u);
    // Record r lies at 12 + 488 r of the caller's bytes.
    for (std::size_t r : {0u, 15u}) {
        const std::size_t at = 12 + 488 * r;
        EXPECT_EQ(host[at], 0x10 + r) << r;
        EXPECT_EQ(host[at + 23], 0x27) << r;
        EXPECT_EQ(host[at + 24], 0x28) << r;
        EXPECT_EQ(host[at + 25], 0x29) << r;
        EXPECT_EQ(host[at + 30], 0x34) << r;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&host[at + 36])), "192.168.1.64") << r;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&host[at + 52])), "::1") << r;
        EXPECT_EQ(host[at + 180], 0x64) << r;
        EXPECT_EQ(host[at + 227], 0x6F) << r;
        EXPECT_EQ(host[at + 228], 0x70) << r;
        EXPECT_EQ(host[at + 355], 0xEF) << r;
        EXPECT_EQ(host[at + 356], 0) << r;
    }

    // The fifth record's own length 367 refuses the reply, as does a wrong total or length.
    Bytes fifth = Records4106();
    Be32At(fifth, 8 + 368 * 4, 367);
    Bytes total = Records4106();
    Be32At(total, 0, 5897);
    const Bytes cut(fifth.begin(), fifth.end() - 1);
    for (const Bytes& wrong : {fifth, total, cut}) {
        EXPECT_FALSE(Get(4106, 0x110190, wrong, 7816, host));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
    }
    device.ClearRequests();
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 4106, 0, host.data(), 7815, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 4107, 0, host.data(), 7816));
    EXPECT_EQ(CommandsSent(), 0u);
}
