// The base device parameters through the exports against the simulated device: every row on
// its road with its device command, channel word and sizes, and each family's device bytes,
// written out by hand, both ways.
#include "ConfigFixture.h"

#include <zrt/ZrtAddr.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using configtest::Be32At;
using simdev::Bytes;

// A get/set command as the device knows it: sizes of both forms and what the request carries.
struct RowCase {
    // These are the commands the caller passes; getDevice and setDevice are the ones the simulated
    // device receives for them. CheckRow skips the set half on a zero setCommand but tests no
    // getCommand for zero, so a row needs a real get.
    DWORD getCommand;  // 0: none
    DWORD setCommand;  // 0: none
    std::uint32_t getDevice, setDevice;
    // The caller's structure and the device record are sized apart because address texts and flag
    // bytes shrink on the way: the user table has 5252 bytes here and 1028 there. The device form
    // can also be the larger one, as in the 1020 row with 148 and 196.
    std::uint32_t sdkSize, deviceSize;
    // When set, a get's body is the four-byte channel word alone, and a set's body is that word
    // followed by the record.
    bool channel;
    // The device record opens with a big-endian u32 that must equal deviceSize; a reply whose word
    // is one off is refused.
    bool lengthWord;
    // False leaves out the last step of CheckRow, the set with a dwSize one too large.
    bool checksSize = true;  // a set looks at dwSize
    // The error expected for a wrong dwSize in a set. A reply of the wrong size or length word is
    // expected to give DUZ_AZU_ERR_VERSION whatever stands here.
    DWORD sizeError = DUZ_AZU_ERR_VERSION;
    bool u16Length = false;  // the device record opens with a u16 length (any but zero)
};

// Rows are filled by position, so one that stops early takes the defaults for checksSize,
// sizeError and u16Length. Get and set may share one device command, as for 2045 and 2047.
const RowCase kRowCases[] = {
    {124, 125, 0x020800, 0x020801, 5252, 1028, false, true},  // user table
    {202, 203, 0x020802, 0x020803, 5444, 1220, false, true},  // second user table
    {2045, 2045, 0x0020EA, 0x0020EA, 88, 88, false, true},    // account
    {2047, 2047, 0x0020ED, 0x0020ED, 88, 88, true, true},     // account of a channel
    {2046, 0, 0x0020EB, 0, 2820, 2820, false, true},          // account list
    {118, 119, 0x020500, 0x020501, 24, 24, false, false},     // time
    // device parameters
    {100, 101, 0x020000, 0x020001, 132, 132, false, true},
    {106, 107, 0x020210, 0x020211, 28, 28, true, true},
    {132, 133, 0x020212, 0x020213, 28, 28, true, true},
    {204, 205, 0x020218, 0x020219, 36, 36, true, true},
    {1040, 1041, 0x110040, 0x110041, 116, 116, true, true},
    {108, 109, 0x020220, 0x020221, 268, 268, true, true},
    {110, 111, 0x020230, 0x020231, 400, 64, true, true},
    {1042, 1043, 0x110070, 0x110071, 784, 112, true, true},
    {130, 131, 0x020234, 0x020235, 212, 212, true, true},
    {238, 239, 0x020236, 0x020237, 420, 420, true, true},
    {140, 141, 0x020610, 0x020611, 92, 92, false, true},
    {1032, 1033, 0x11007C, 0x11007D, 356, 356, false, true},
    {222, 223, 0x020110, 0x020111, 692, 680, false, true},
    {224, 225, 0x020112, 0x020113, 80, 80, false, false},
    {226, 227, 0x020114, 0x020115, 128, 128, false, false},
    {228, 229, 0x020116, 0x020117, 464, 464, false, false},
    {230, 231, 0x020120, 0x020121, 1156, 1060, false, true},
    {1038, 1039, 0x110090, 0x110091, 5508, 3588, false, true},
    {244, 245, 0x020108, 0x020109, 68, 44, false, true},
    {274, 275, 0x02011A, 0x02011B, 196, 196, false, false},
    {250, 251, 0x090400, 0x090401, 344, 344, false, true},
    {1012, 1013, 0x1100B0, 0x1100B1, 644, 644, false, true},
    {1020, 1021, 0x1100E0, 0x1100E1, 148, 196, false, true},
    {1010, 1011, 0x110140, 0x110141, 1900, 1900, false, false},
    {1058, 1059, 0x110042, 0x110043, 8, 8, false, false},
    // network
    {102, 103, 0x020100, 0x020101, 380, 264, false, true},
    {112, 113, 0x020310, 0x020311, 152, 116, false, true},
    {1000, 1001, 0x110000, 0x110001, 1956, 492, false, true},
    {1036, 1037, 0x110060, 0x110061, 492, 240, false, true},
    // attached devices
    {1048, 1049, 0x110150, 0x110151, 8612, 4744, false, true},
    // handling entries
    {126, 127, 0x020900, 0x020901, 132, 132, false, true},
    {1034, 1035, 0x110120, 0x110121, 3332, 772, false, true},
    // system
    {1112, 1113, 0x1110D5, 0x1110D6, 244, 244, false, true, false},
    {1242, 1243, 0x111132, 0x111133, 276, 136, true, true, false},
    {1244, 1245, 0x111134, 0x111135, 276, 136, true, true, false},
    {1246, 1247, 0x111136, 0x111137, 276, 136, true, true, false},
    {1248, 1249, 0x111138, 0x111139, 276, 136, true, true, false},
    {1250, 1251, 0x111140, 0x111141, 276, 136, true, true, false},
    {1278, 1279, 0x111161, 0x111162, 160, 160, true, true, false},
    {1286, 1287, 0x111166, 0x111167, 248, 248, true, true},
    {1254, 1255, 0x111159, 0x111160, 1000, 280, false, true, false},
    {1256, 0, 0x111144, 0, 23080, 7720, true, true},
    {1280, 1281, 0x111150, 0x111151, 1840, 880, true, true, false},
    {1282, 1283, 0x111146, 0x111147, 596, 596, true, true, false},
    {6109, 6110, 0x116109, 0x11611E, 68, 68, false, true, true, DUZ_AZU_ERR_PARAMETER},
    {1240, 1241, 0x111130, 0x111131, 2340, 2340, false, true, false},
    {6111, 6112, 0x11610B, 0x11610C, 360, 240, false, true, true, DUZ_AZU_ERR_PARAMETER},
    {6114, 6115, 0x116110, 0x116111, 272, 152, false, false},
    {6116, 6117, 0x116112, 0x116113, 812, 812, true, true, true, DUZ_AZU_ERR_PARAMETER},
    {3257, 3258, 0x113043, 0x113044, 260, 260, true, false, true, DUZ_AZU_ERR_PARAMETER, true},
};

// The rows behind a gate, answered by their own commands on a device that passes it.
const RowCase kGatedRowCases[] = {
    {1100, 1101, 0x1110C2, 0x1110C3, 180, 180, false, true, false},
    {1114, 1115, 0x1110D7, 0x1110D8, 320, 320, false, true, false},
};

// A reply the device could send for the row: its size, its length word, and each nested
// account's own length word.
Bytes ReplyFor(const RowCase& c) {
    // Bytes that are not set below stay zero, which the gets in CheckRow must accept as a valid
    // record.
    Bytes b(c.deviceSize, 0);
    // The word counts the whole record, itself included: 1028 for the 1028-byte user table.
    if (c.lengthWord) Be32At(b, 0, c.deviceSize);
    // The comma keeps both assignments under the condition. A size of 260 is 0x0104, so the record
    // opens with the bytes 1 and 4.
    if (c.u16Length)
        b[0] = static_cast<std::uint8_t>(c.deviceSize >> 8), b[1] = static_cast<std::uint8_t>(c.deviceSize);
    // The list is a length word and 32 accounts of 88 bytes, 4 + 32 * 88 = 2820, and an account
    // with a wrong length word of its own would have the reply refused.
    if (c.getCommand == 2046)
        for (std::size_t k = 0; k < 32; ++k) Be32At(b, 4 + 88 * k, 88);
    return b;
}

// Device-information byte 57 in the login reply's body.
constexpr std::size_t kLoginBodyListFlags = 64;
// Device-information byte 55 (bit 0x08: the extended network form).
constexpr std::size_t kLoginBodyNetFlags = 63;

// A run of distinct bytes from first.
void Sequence(Bytes& b, std::size_t at, std::size_t n, std::uint8_t first) {
    // Values wrap after 0xFF, so a run of up to 256 bytes repeats none: 256 bytes from 0x80 end
    // with 0x7F. The caller must have sized b to at least at + n, as nothing is checked here.
    for (std::size_t i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(first + i);
}

// The 16 bytes an IPv6 text of a 128-byte field parses to (none if it does not): runtimes spell
// some addresses differently, so the texts are compared by these.
Bytes Ipv6Bytes(const char* field) {
    // One byte more than the field, so that a text filling all 128 bytes still ends in a zero for
    // the parser.
    char text[129] = {};
    std::memcpy(text, field, 128);
    std::uint8_t parsed[16] = {};
    // An empty result has another length than a parsed address, so an unreadable text can't pass
    // for sixteen zero bytes in a comparison.
    if (ZRT_InetPton(ZRT_AF_INET6, text, parsed) != ZRT_OK) return {};
    return Bytes(parsed, parsed + 16);
}

// The channel as the device reads it, big-endian: channel 5 is 00 00 00 05.
Bytes ChannelWord(std::uint32_t channel) {
    Bytes b(4);
    Be32At(b, 0, channel);
    return b;
}

// Joins the fixture's simulated device to whole-row checks. The helpers first queue an answer for
// a device command, then make the exported call, then look at the requests the device recorded, so
// the answer has to be in place before the call.
class BaseParamRoadTest : public ConfigFixture {
protected:
    DWORD Error() const { return DUZ_AZU_GetLastError(); }
    // Whether a get of command reaches deviceCommand with a reply of size bytes.
    bool GetReaches(DWORD command, std::uint32_t deviceCommand, std::uint32_t size) {
        // The reply is zero but for its first word, which holds the size. That is enough for the
        // records with a length word to be accepted.
        Bytes reply(size, 0);
        Be32At(reply, 0, size);
        Answer(deviceCommand, reply);
        // Requests from the login or from earlier calls would otherwise be counted below.
        device.ClearRequests();
        // Larger than every structure GetReaches is used with, so a refusal can't come from a
        // short buffer.
        std::vector<std::uint8_t> host(8192, 0);
        DWORD returned = 0;
        const bool ok = DUZ_AZU_GetDVRConfig(user, command, 0, host.data(), 8192, &returned) != 0;
        // Ties the result to the road: a get that succeeds must have sent deviceCommand exactly
        // once, and one that fails must not have sent it at all. A get that went down to an older
        // command therefore counts as not reaching this one.
        EXPECT_EQ(RequestsOf(deviceCommand).size(), ok ? 1u : 0u);
        return ok;
    }
    // What a get of command gives the caller from reply.
    template <typename Host>
    Host GetReads(DWORD command, std::uint32_t deviceCommand, const Bytes& reply) {
        // EXPECT is used because an ASSERT can't leave a function that returns a value. After a
        // failed get the test goes on with whatever host holds, so further failures of the same
        // test may only follow from this one.
        Host host;
        EXPECT_TRUE(GetFrom(command, deviceCommand, reply, host)) << Error();
        return host;
    }
    // Logs in again to a device of this version whose device-information byte 55 is flags.
    void LoginWithNetFlags(std::uint32_t version, std::uint8_t flags) {
        // The body is 256 zero bytes but for this one, so no other capability flag in it can steer
        // the choice of road.
        LoginAgain([&](simdev::SimLogin& l) {
            l.deviceVersion = version;
            l.infoBody.assign(256, 0);
            l.infoBody[kLoginBodyNetFlags] = flags;
        });
    }
    // One row on both roads: a short caller's buffer, the reply's size and length word, the
    // request's channel word and size, a wrong dwSize.
    void CheckRow(const RowCase& c) {
        // Names the row in each failure message, since the loops over the tables run many rows
        // through the same lines.
        SCOPED_TRACE(std::to_string(c.getCommand));
        std::vector<std::uint8_t> host(c.sdkSize + 1, 0);
        std::uint32_t size = c.sdkSize;
        // dwSize is written in host order. Rows whose structure has no checked dwSize simply get
        // these four bytes as part of their data.
        std::memcpy(host.data(), &size, 4);
        DWORD returned = 0;
        device.ClearRequests();

        // One byte less than the structure is the nearest wrong size. Channel 5 is passed for
        // every row, so that the body check further down can tell rows that send a channel from
        // rows that don't.
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize - 1, &returned));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        if (c.setCommand) {
            EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize - 1));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        }
        EXPECT_EQ(CommandsSent(), 0u) << "a short caller's buffer sends nothing";

        // An ASSERT that fails from here on leaves CheckRow alone; the caller's loop still goes on
        // to the next row.
        Answer(c.getDevice, ReplyFor(c));
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned))
            << Error();
        // The count given back is that of the caller's structure, not of the device record: 5252
        // for the user table although 1028 bytes arrived.
        EXPECT_EQ(returned, c.sdkSize);
        const auto gets = RequestsOf(c.getDevice);
        ASSERT_EQ(gets.size(), 1u);
        // A row without a channel must send an empty body, even though the call named channel 5.
        EXPECT_EQ(gets[0].body, c.channel ? ChannelWord(5) : Bytes{});

        Bytes reply = ReplyFor(c);
        // One byte short and one byte long. The length word inside both still gives the right
        // size, so the refusal has to come from the size of the reply itself.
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
            // Now the reply has the right size and its word is wrong: for the user table 1028
            // bytes that say 1029.
            Be32At(reply, 0, c.deviceSize + 1);
            Answer(c.getDevice, reply);
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "length word one off";
        }
        if (c.u16Length) {
            // Only a zero u16 length is refused, whatever byte 3 holds.
            reply[0] = reply[1] = 0;
            // With byte 3 set, the first four bytes read as one u32 are 1, not zero. A check that
            // took the length for a u32 would let this reply through.
            reply[3] = 1;
            Answer(c.getDevice, reply);
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "a zero u16 length";
        }

        // Rows that can only be read, such as 2046 and 1256, end here.
        if (!c.setCommand) return;
        // An empty body is all a set needs as its answer.
        Answer(c.setDevice, {});
        device.ClearRequests();
        // Sends back the structure as the gets above left it, so this also asks that its dwSize is
        // still one the set accepts.
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize)) << Error();
        const auto sets = RequestsOf(c.setDevice);
        ASSERT_EQ(sets.size(), 1u);
        // The record alone, or the record after a channel word: 400 host bytes of command 111 go
        // out as 4 + 64 = 68.
        EXPECT_EQ(sets[0].body.size(), c.deviceSize + (c.channel ? 4u : 0u));
        if (c.channel) {
            EXPECT_EQ(Bytes(sets[0].body.begin(), sets[0].body.begin() + 4), ChannelWord(5));
        }
        // Rows with neither length form have no dwSize to check; their first four bytes are data.
        // The u16 row has a dwSize on the caller's side although its device record opens with a
        // u16.
        if ((c.lengthWord || c.u16Length) && c.checksSize) {
            size = c.sdkSize + 1;
            std::memcpy(host.data(), &size, 4);
            device.ClearRequests();
            EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize));
            EXPECT_EQ(Error(), c.sizeError) << "a wrong dwSize";
            // The size must be refused before anything reaches the device, not after.
            EXPECT_EQ(CommandsSent(), 0u);
        }
    }
};

}  // namespace

TEST_F(BaseParamRoadTest, EveryRowAnswersOnItsRoadWithItsSizes) {
    for (const RowCase& c : kRowCases) CheckRow(c);
    // The structure and its dwSize are both right, so the refusal can only come from the command
    // 2046 having no set.
    DUZ_AZU_ACCOUNT_LIST list{};
    list.dwSize = sizeof list;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 2046, 0, &list, sizeof list));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << "the list is read only";
}

TEST_F(BaseParamRoadTest, GatedSystemRowsAnswerOnTheirOwnCommands) {
    // The two rows have different gates, and this login opens both: the version is the lowest one
    // 1100 is served on, and the flag bit is the one 1114 needs.
    LoginAgain([](simdev::SimLogin& l) {
        l.deviceVersion = 0x040028C1;
        l.infoBody.assign(256, 0);
        l.infoBody[kLoginBodyListFlags] = 0x01;
    });
    for (const RowCase& c : kGatedRowCases) CheckRow(c);
}

TEST_F(BaseParamRoadTest, UserTablesTravelAsTheDeviceLaysThemOut) {
    // The newer table has sixteen users of 76 device bytes after the length word, 4 + 16 * 76 =
    // 1220. The test fills one user with values that differ field by field, then compares the
    // whole record, so a stray byte anywhere shows.
    DUZ_AZU_USER_CFG_EX cfg{};
    cfg.dwSize = sizeof cfg;
    std::memcpy(cfg.struUser[0].sUserName, "admin", 5);
    std::memcpy(cfg.struUser[1].sUserName, "Admin", 5);  // names are compared exactly
    for (auto& f : cfg.struUser[1].dwFlagsA) f = 1;
    // Flags A take mask bits 0 to 11 and flags B the bits from 12 up, so flag B 19 is bit 12 + 19
    // = 31. With flags A all set the mask becomes 0x80000FFF.
    cfg.struUser[1].dwFlagsB[19] = 0xFF;  // any non-zero flag sets its own bit only
    cfg.struUser[1].dwValueP = 0x01020304;
    cfg.struUser[1].dwValueQ = 0x0A0B0C0D;
    cfg.struUser[1].dwValueR = 0x11121314;
    std::memcpy(cfg.struUser[1].sIpV4, "192.168.1.2", 11);
    std::memcpy(cfg.struUser[1].byBytes332, "\x01\x02\x03\x04\x05\x06", 6);
    cfg.struUser[1].byRes96[0] = 0x77;  // not carried
    // Zero wherever nothing is written below, which covers the fourteen empty users and the
    // reserved byte set to 0x77 above.
    Bytes expected(1220, 0);
    Be32At(expected, 0, 1220);
    std::memcpy(&expected[4], "admin", 5);
    // The second user starts at byte 80, after the length word and one user of 76 bytes.
    const std::size_t u = 4 + 76;
    std::memcpy(&expected[u], "Admin", 5);
    // In order: the mask, value P, value R, value Q, the IPv4 address with its last part first,
    // and six bytes as they stand. R comes before Q on the device, which is why the three values
    // are all different.
    const std::uint8_t record[] = {0x80, 0x00, 0x0F, 0xFF, 0x01, 0x02, 0x03, 0x04, 0x11,
                                   0x12, 0x13, 0x14, 0x0A, 0x0B, 0x0C, 0x0D, 0x02, 0x01,
                                   0xA8, 0xC0, 1,    2,    3,    4,    5,    6};
    std::memcpy(&expected[u + 48], record, sizeof record);
    EXPECT_EQ(SetSends(203, 0x020803, cfg), expected);

    // Reads the bytes written by hand rather than the ones just sent, so the get is checked on its
    // own and not merely as the reverse of the set.
    const auto back = GetReads<DUZ_AZU_USER_CFG_EX>(202, 0x020802, expected);
    EXPECT_EQ(back.dwSize, sizeof back);
    EXPECT_STREQ(back.struUser[1].sIpV4, "192.168.1.2");
    // The 0xFF that was set comes back as 1: the device keeps one bit for a flag, not its value.
    EXPECT_EQ(back.struUser[1].dwFlagsB[19], 1u);
    EXPECT_EQ(back.struUser[1].dwFlagsB[18], 0u);
    EXPECT_EQ(back.struUser[1].dwValueQ, 0x0A0B0C0Du);
    EXPECT_EQ(back.struUser[1].byRes96[0], 0);

    // The older table: flags A all set, B all clear is the mask 0x00000FFF.
    DUZ_AZU_USER_CFG old{};
    old.dwSize = sizeof old;
    for (auto& f : old.struUser[0].dwFlagsA) f = 1;
    const Bytes oldSent = SetSends(125, 0x020801, old);
    ASSERT_EQ(oldSent.size(), 1028u);
    // Byte 52 is 4 + 48, the mask of the first user. It shows that flags A fill exactly the twelve
    // lowest bits.
    EXPECT_EQ(Bytes(oldSent.begin() + 52, oldSent.begin() + 56), (Bytes{0, 0, 0x0F, 0xFF}));
}

TEST_F(BaseParamRoadTest, TwoUsersOfOneNameAreRefusedBeforeTheSize) {
    DUZ_AZU_USER_CFG cfg{};
    // Checks the order of two refusals. As long as two names clash, the error must be the one for
    // names, although dwSize is wrong through the whole test.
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
    // The two full names now differ in their 32nd character alone, so telling them apart needs the
    // whole field. The unused users all have an empty name, and those must not count as clashing.
    cfg.struUser[10].sUserName[31] = 'b';
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 125, 0, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "no clash, empty names included: the size";
}

TEST_F(BaseParamRoadTest, AccountsAndTheClock) {
    Bytes list(2820, 0);
    Be32At(list, 0, 2820);
    for (std::size_t k = 0; k < 32; ++k) Be32At(list, 4 + 88 * k, 88);
    // The second account starts at 4 + 88, and its first bytes are its own length word, so the
    // name goes four bytes further on.
    std::memcpy(&list[4 + 88 + 4], "guest", 5);
    list[4 + 88 + 37] = 0x42;
    list[4 + 88 + 39] = 0x99;  // not carried
    const auto accounts = GetReads<DUZ_AZU_ACCOUNT_LIST>(2046, 0x0020EB, list);
    EXPECT_EQ(accounts.struAccount[1].dwSize, 88u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(accounts.struAccount[1].byBytes4)), "guest");
    EXPECT_EQ(accounts.struAccount[1].byValue37, 0x42);
    EXPECT_EQ(accounts.struAccount[1].byRes39, 0);
    // The length word of the last of the 32 accounts, at byte 2732. Using the last one shows that
    // the check runs through the whole list and doesn't stop at the first.
    Be32At(list, 4 + 88 * 31, 87);
    DUZ_AZU_ACCOUNT_LIST refused;
    EXPECT_FALSE(GetFrom(2046, 0x0020EB, list, refused));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "the last account's length word";

    // Each part of the time travels as a big-endian u32 without a length word: the year 2026 is
    // 0x07EA.
    DUZ_AZU_TIME time{2026, 12, 29, 8, 5, 59};
    EXPECT_EQ(SetSends(119, 0x020501, time),
              (Bytes{0, 0, 0x07, 0xEA, 0, 0, 0, 12, 0, 0, 0, 29, 0, 0, 0, 8, 0, 0, 0, 5, 0, 0, 0, 59}));
}

TEST_F(BaseParamRoadTest, GatesSwitchAtTheirExactVersions) {
    // Cases come mostly in neighbouring versions, the last without the command and the first with
    // it. The gates are not simple minimums: 204 is served from 0x01061A0E, not at 0x0200191B, and
    // again from 0x0200191C; 1040 is served at 0x020224D1, not from 0x020224D2 to 0x0300209B, and
    // again at 0x0300209C. Replacing a gate by one comparison would break these.
    struct Case {
        std::uint32_t version;
        DWORD command;
        std::uint32_t deviceCommand, size;
        bool served;
        bool fallsBack = false;  // an older command serves the device (FallbackRoadTest)
    } cases[] = {
        {0x0104155D, 202, 0x020802, 1220, false, true}, {0x0104155E, 202, 0x020802, 1220, true},
        {0x01061A0D, 204, 0x020218, 36, false, true},   {0x01061A0E, 204, 0x020218, 36, true},
        {0x0200191B, 204, 0x020218, 36, false, true},   {0x0200191C, 204, 0x020218, 36, true},
        {0x020224D1, 1040, 0x110040, 116, true},        {0x020224D2, 1040, 0x110040, 116, false, true},
        {0x0300209B, 1040, 0x110040, 116, false, true}, {0x0300209C, 1040, 0x110040, 116, true},
        {0x0300209B, 1042, 0x110070, 112, false, true}, {0x0300209C, 1042, 0x110070, 112, true},
        {0x0300209B, 1012, 0x1100B0, 644, false, true}, {0x0300209B, 1010, 0x110140, 1900, false, true},
        {0x0300209B, 1032, 0x11007C, 356, false, true}, {0x0300209B, 1038, 0x110090, 3588, false, true},
        {0x0300209B, 1000, 0x110000, 492, false, true}, {0x0300209C, 1000, 0x110000, 492, true},
        {0x0300209B, 1036, 0x110060, 240, false, true}, {0x0300209C, 1036, 0x110060, 240, true},
        {0x0300209B, 1034, 0x110120, 772, false, true}, {0x0300209C, 1034, 0x110120, 772, true},
    };
    for (const Case& c : cases) {
        // The version counts at login, so each case needs a login of its own.
        Relogin(c.version);
        EXPECT_EQ(GetReaches(c.command, c.deviceCommand, c.size), c.served)
            << c.command << " " << std::hex << c.version;
        if (!c.served && !c.fallsBack) {
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        }
    }
}

namespace {

// How a field of a device parameter travels, by the device's layout: bytes as they stand,
// big-endian numbers of `width` bytes, a mode byte (0/1 here, 1/3 there), a mode byte whose bit
// 7 is a flag of its own, a kind byte (6 here is 9 there), a big-endian u16 whose device 0
// reads as 123, one-byte flags packed into bits, an IPv4 text against a u32 last part first, an
// IPv6 text against its 16 bytes.
enum class Way : std::uint8_t { Raw, Be, Mode, Mode7, Kind, Zero123, Mask, Ipv4, Ipv6 };
// One field of a layout: its offset in the caller's structure, its offset in the device record and
// how it changes between them. SetCase and GetCase turn a list of these into expected bytes for
// both directions.
struct Span {
    std::uint32_t host, device, length;  // length: host bytes (flags, for a mask)
    Way way = Way::Raw;
    std::uint32_t width = 0;
};
// length is the total in bytes and must be a multiple of width: a length of 8 with width 4 is two
// u32 one after the other. The width may not be zero, or the loop in Reversed would never end.
Span Be(std::uint32_t host, std::uint32_t device, std::uint32_t length, std::uint32_t width) {
    return {host, device, length, Way::Be, width};
}
Span One(std::uint32_t host, std::uint32_t device, Way way) {
    // Host bytes taken by one such field: two for the u16, 16 and 128 for the address texts, and
    // one for the mode and kind bytes. The width of 2 below matters to Zero123 alone.
    const std::uint32_t length = way == Way::Zero123 ? 2 : way == Way::Ipv4 ? 16 : way == Way::Ipv6 ? 128 : 1;
    return {host, device, length, way, 2};
}
// An address pair: its dotted text and its IPv6 text in 144 host bytes, on the device the IPv4
// word and the 16 bytes in a 24-byte slot (its last four bytes zero).
void Pair(std::vector<Span>& out, std::uint32_t host, std::uint32_t device) {
    // The 144 host bytes are 16 + 128 and the 24 device bytes are 4 + 16 + 4. No span names the
    // last four, so both directions expect nothing to be carried there. Fields behind a pair move
    // down by 120 on the device.
    out.push_back(One(host, device, Way::Ipv4));
    out.push_back(One(host + 16, device + 4, Way::Ipv6));
}
// `fields` of n records, hostStride and deviceStride apart from hostAt and deviceAt.
void Records(std::vector<Span>& out, std::uint32_t n, std::uint32_t hostAt, std::uint32_t hostStride,
             std::uint32_t deviceAt, std::uint32_t deviceStride, const std::vector<Span>& fields) {
    // Each field is taken by value, so the offsets added for one record don't add up in the next.
    // With records 12 bytes apart from byte 4, a field at 1 gives spans at 5 and 17.
    for (std::uint32_t k = 0; k < n; ++k)
        for (Span f : fields) {
            f.host += hostAt + hostStride * k;
            f.device += deviceAt + deviceStride * k;
            out.push_back(f);
        }
}

// One record for the both-ways test. The set is taken to be the next number on the caller's side
// and on the device's side, so a command such as 6109, whose device set does not follow its get,
// can't be described here.
struct Layout {
    DWORD command;  // the get; the set is the next
    // The device command of the get; the set is expected on this number plus one.
    std::uint32_t deviceCommand;
    std::uint32_t hostSize, deviceSize;
    bool lengthWord;  // dwSize and the device's length word, both set and checked
    bool channel;
    std::vector<Span> spans;
    std::uint32_t version = 0x0300209C;
    std::uint8_t firmCode = 0;
    std::uint8_t netFlags = 0;  // not 0: a device-information body of zeros with this byte 55
};

// Builds the layouts by hand, as data separate from the library's own conversion. Bytes that no
// span covers are part of the statement too: both directions expect them to be zero.
std::vector<Layout> DeviceParamLayouts() {
    std::vector<Layout> all;
    // The reference points into an element of all, and the next emplace_back may move the
    // elements. Finish adding spans to one layout before adding another layout.
    auto add = [&all](Layout l) -> std::vector<Span>& { return all.emplace_back(std::move(l)).spans; };
    add({100,
         0x020000,
         132,
         132,
         true,
         false,
         {{4, 4, 32}, Be(36, 36, 8, 4), {44, 44, 48}, Be(92, 92, 24, 4), {116, 116, 16}}});
    // Both commands use the same record on different device commands. The first of its two mode
    // bytes keeps bit 7, the second drops it.
    for (const auto& [command, deviceCommand] : {std::pair{106u, 0x020210u}, std::pair{132u, 0x020212u}}) {
        auto& s = add(
            {command, deviceCommand, 28, 28, true, true, {One(4, 4, Way::Mode7), One(16, 16, Way::Mode)}});
        // Two records of 12 bytes, 4 + 2 * 12 = 28: the mode byte listed above, three bytes as
        // they stand and two u32.
        Records(s, 2, 4, 12, 4, 12, {{1, 1, 3}, Be(4, 4, 8, 4)});
    }
    Records(add({204, 0x020218, 36, 36, true, true, {}}), 2, 4, 16, 4, 16,
            {One(0, 0, Way::Mode), {1, 1, 3}, Be(4, 4, 8, 4), Be(12, 12, 2, 2), {14, 14, 2}});
    // Four records of 28 bytes. The bytes from 14 run up to 24 and the last u16 starts at 26, so
    // byte 25 of each record is not carried.
    auto& comp = add({1040, 0x110040, 116, 116, true, true, {}});
    Records(comp, 4, 4, 28, 4, 28,
            {{1, 1, 3}, Be(4, 4, 8, 4), Be(12, 12, 2, 2), {14, 14, 11}, Be(26, 26, 2, 2)});
    // Record 2 is the one whose mode byte keeps bit 7, so the mode bytes are added here one by one
    // and not as a field of Records.
    for (std::uint32_t k = 0; k < 4; ++k)
        comp.push_back(One(4 + 28 * k, 4 + 28 * k, k == 2 ? Way::Mode7 : Way::Mode));
    auto& kinds = add({108, 0x020220, 268, 268, true, true, {Be(4, 4, 4, 4), Be(260, 260, 8, 4)}});
    // Seven entries of 4 bytes fill 8 to 35, and the 28 segments of 8 bytes that follow fill 36 to
    // 259, right up to the two u32 at 260.
    Records(kinds, 7, 8, 4, 8, 4, {Be(0, 0, 2, 2), One(2, 2, Way::Kind)});
    Records(kinds, 28, 36, 8, 36, 8, {{0, 0, 4}, One(4, 4, Way::Kind), {6, 6, 2}});
    // Two neighbouring versions on either side of the change in how the flags travel; the rest of
    // the record is the same for both.
    for (const auto& [version, packed] : {std::pair{0x0104155Eu, true}, std::pair{0x0104155Du, false}}) {
        Layout l{110,
                 0x020230,
                 400,
                 64,
                 true,
                 true,
                 {Be(4, 4, 4, 4), {8, 8, 4}, Be(12, 12, 4, 2), {144, 32, 16}, {272, 48, 16}},
                 version};
        // Both forms fill the same 16 device bytes. The newer one packs 128 flags into them, eight
        // to a byte; the older one copies the first 16 flag bytes, so flags beyond those are not
        // sent.
        l.spans.push_back(packed ? Span{16, 16, 128, Way::Mask} : Span{16, 16, 16});
        all.push_back(std::move(l));
    }
    add({1042,
         0x110070,
         784,
         112,
         true,
         true,
         {Be(4, 4, 4, 4),
          {8, 8, 4},
          Be(12, 12, 4, 2),
          {16, 16, 256, Way::Mask},
          {272, 48, 256, Way::Mask},
          {528, 80, 256, Way::Mask}}});
    // 130 and 238 share a record of 52 bytes: four of them make 4 + 4 * 52 = 212 bytes and eight
    // make 420.
    Records(add({130, 0x020234, 212, 212, true, true, {}}), 4, 4, 52, 4, 52, {Be(0, 0, 8, 2), {8, 8, 44}});
    Records(add({238, 0x020236, 420, 420, true, true, {}}), 8, 4, 52, 4, 52, {Be(0, 0, 8, 2), {8, 8, 44}});
    add({140, 0x020610, 92, 92, true, false, {Be(4, 4, 24, 4), {28, 28, 64}}});
    add({1032, 0x11007C, 356, 356, true, false, {Be(4, 4, 72, 4), {76, 76, 256}}});
    // The address text takes 16 bytes for the caller and 4 on the device, so what follows it sits
    // 12 bytes lower there: 20 becomes 8, 84 becomes 72, and 692 bytes in total become 680.
    add({222,
         0x020110,
         692,
         680,
         true,
         false,
         {One(4, 4, Way::Ipv4),
          {20, 8, 64},
          Be(84, 72, 2, 2),
          {86, 74, 4},
          One(90, 78, Way::Zero123),
          {92, 80, 600}}});
    add({224,
         0x020112,
         80,
         80,
         false,
         false,
         {{0, 0, 64}, Be(64, 64, 2, 2), {66, 66, 3}, One(70, 70, Way::Zero123), {78, 78, 2}}});
    // There is no length word, so the first four bytes are carried like the rest. The 15 bytes
    // after the first 113 are not.
    add({226, 0x020114, 128, 128, false, false, {{0, 0, 113}}});
    add({228, 0x020116, 464, 464, false, false, {{0, 0, 448}}});
    // Eight records of 144 host bytes and 132 device bytes, the difference of 12 again being the
    // address text.
    Records(add({230, 0x020120, 1156, 1060, true, false, {}}), 8, 4, 144, 4, 132,
            {One(0, 0, Way::Ipv4), {16, 4, 128}});
    add({244, 0x020108, 68, 44, true, false, {One(4, 4, Way::Ipv4), One(20, 8, Way::Ipv4), {36, 12, 32}}});
    add({274, 0x02011A, 196, 196, false, false, {{0, 0, 2}, Be(2, 2, 2, 2), {4, 4, 192}}});
    add({250, 0x090400, 344, 344, true, false, {{4, 4, 340}}});
    // Kept apart because two layouts below use the same fields with different record sizes. The
    // gaps between the blocks, such as 148 to 163, are not carried.
    const std::vector<Span> s1012 = {{4, 4, 144},    {164, 164, 48}, {228, 228, 48}, {292, 292, 80},
                                     {388, 388, 80}, {484, 484, 80}, {580, 580, 4},  Be(584, 584, 2, 2)};
    add({1012, 0x1100B0, 644, 644, true, false, s1012});
    // The same command on a device with another firmCode: its record is 16 bytes longer, the
    // length word says 660, and the added bytes are zero in a set and ignored in a get.
    add({1012, 0x1100B0, 644, 660, true, false, s1012, 0x0300209C, 7});
    // Here the device record is longer than the structure. The last field ends at 132 on both
    // sides, so the rest of the 196 bytes is expected to be zero.
    add({1020, 0x1100E0, 148, 196, true, false, {{4, 4, 64}, Be(68, 68, 64, 2)}});
    // Sixteen records that hold an address pair, 344 bytes apart for the caller and 224 on the
    // device. The fields after the pair lie 120 bytes lower, as 148 and 28 show.
    Records(add({1038, 0x110090, 5508, 3588, true, false, {}}), 16, 4, 344, 4, 224,
            {{0, 0, 4},
             One(4, 4, Way::Ipv4),
             One(20, 8, Way::Ipv6),
             {148, 28, 128},
             Be(276, 156, 2, 2),
             {278, 158, 66}});
    // The two bytes at the start stand in the place of a length word, followed by ten records of
    // 188 bytes from byte 4. Those end at 1884, and the last 16 bytes are not carried.
    Records(add({1010, 0x110140, 1900, 1900, false, false, {{0, 0, 2}}}), 10, 4, 188, 4, 188,
            {{0, 0, 176}, Be(176, 176, 2, 2), {178, 178, 10}});
    add({1058, 0x110042, 8, 8, false, false, {{0, 0, 1}}});

    // The network records, on a device with the extended network form.
    auto net = [&all](DWORD command, std::uint32_t deviceCommand, std::uint32_t hostSize,
                      std::uint32_t deviceSize) -> std::vector<Span>& {
        // The flag opens the extended form for 1161. The older commands added through this helper
        // must still travel on their own device commands with it set.
        Layout l{command, deviceCommand, hostSize, deviceSize, true, false, {}};
        l.netFlags = 0x08;
        return all.emplace_back(std::move(l)).spans;
    };
    // After two interfaces of 44 and 24 bytes the common fields start at 92 on the host and 52 on
    // the device.
    auto& s102 = net(102, 0x020100, 380, 264);  // the oldest form
    Records(s102, 2, 4, 44, 4, 24,
            {One(0, 0, Way::Ipv4), One(16, 4, Way::Ipv4), Be(32, 8, 4, 4), Be(36, 12, 2, 2), {38, 16, 6}});
    // The device does not keep these in the caller's order: the u16 at host 372 goes to 58,
    // between two address fields, and the u32 at 376 goes to 256, before the address that precedes
    // it on the host.
    s102.insert(s102.end(), {One(92, 52, Way::Ipv4),
                             Be(108, 56, 2, 2),
                             One(110, 60, Way::Ipv4),
                             One(126, 64, Way::Ipv4),
                             One(142, 68, Way::Ipv4),
                             One(158, 72, Way::Ipv4),
                             {174, 76, 128},
                             Be(304, 204, 4, 4),
                             {308, 208, 48},
                             One(356, 260, Way::Ipv4),
                             Be(372, 58, 2, 2),
                             Be(376, 256, 4, 4)});
    net(112, 0x020310, 152, 116) = {Be(4, 4, 4, 4),         {8, 8, 4},
                                    Be(12, 12, 4, 4),       One(16, 16, Way::Ipv4),
                                    One(32, 20, Way::Ipv4), One(48, 24, Way::Ipv4),
                                    {64, 28, 52},           Be(116, 80, 4, 4),
                                    {120, 84, 32}};  // the older address block
    // The reference is used up to the insert below and must not be used once the next layout is
    // added.
    auto& s1000 = net(1000, 0x110000, 1956, 492);    // the V30 form
    std::vector<Span> interface1000 = {Be(288, 48, 4, 4), Be(292, 52, 2, 2), Be(294, 54, 2, 2), {296, 56, 6}};
    // An interface opens with two address pairs, so its plain fields start at 288 on the host and
    // 48 on the device.
    Pair(interface1000, 0, 0), Pair(interface1000, 144, 24);
    // Two interfaces, 304 bytes apart for the caller and 64 on the device, end at 612 and 132,
    // where the first common address pair starts.
    Records(s1000, 2, 4, 304, 4, 64, interface1000);
    for (const auto& [host, device] : {std::pair{612u, 132u},
                                       {756u, 156u},
                                       {900u, 180u},
                                       {1052u, 220u},
                                       {1196u, 244u},
                                       {1408u, 340u},
                                       {1552u, 364u},
                                       {1748u, 444u}})
        Pair(s1000, host, device);
    // The plain fields between the pairs. The u16 at host 1404 is left out on purpose, since the
    // record does not carry it.
    s1000.insert(s1000.end(), {Be(1044, 204, 2, 2),
                               Be(1046, 206, 2, 2),
                               Be(1048, 208, 2, 2),
                               {1050, 210, 1},
                               {1340, 268, 64},
                               Be(1406, 334, 2, 2),
                               Be(1696, 388, 4, 4),
                               {1700, 392, 48},
                               {1892, 468, 1},
                               Be(1896, 472, 2, 2),
                               Be(1898, 474, 2, 2)});
    auto& s1161 = net(1161, 0x111082, 3848, 852);  // the extended form
    std::vector<Span> interface1161 = {
        Be(288, 48, 4, 4), {292, 52, 1}, Be(294, 54, 2, 2), {296, 56, 6}, {304, 64, 1}};
    // Five pairs to an interface, with plain fields between the second and the third.
    for (const auto& [host, device] :
         {std::pair{0u, 0u}, {144u, 24u}, {308u, 68u}, {452u, 92u}, {596u, 116u}})
        Pair(interface1161, host, device);
    s1161.push_back({4, 4, 3});
    // Four interfaces from byte 8 end at 8 + 4 * 740 = 2968 on the host and 8 + 4 * 140 = 568 on
    // the device, where the common pairs begin.
    Records(s1161, 4, 8, 740, 8, 140, interface1161);
    for (const auto& [host, device] :
         {std::pair{2968u, 568u}, {3112u, 592u}, {3256u, 616u}, {3482u, 724u}, {3680u, 804u}})
        Pair(s1161, host, device);
    s1161.insert(s1161.end(), {Be(3400, 640, 2, 2),
                               Be(3402, 642, 2, 2),
                               Be(3404, 644, 2, 2),
                               {3406, 646, 64},
                               Be(3470, 710, 2, 2),
                               Be(3472, 712, 2, 2),
                               Be(3474, 714, 2, 2),
                               Be(3628, 748, 4, 4),
                               {3632, 752, 48}});
    auto& s1036 = net(1036, 0x110060, 492, 240);  // the V30 address block
    // Eight entries of 12 bytes end at byte 100 on both sides; from there the address texts make
    // the host offsets run ahead.
    Records(s1036, 8, 4, 12, 4, 12, {Be(0, 0, 4, 4), {4, 4, 4}, Be(8, 8, 4, 4)});
    s1036.insert(s1036.end(), {One(100, 100, Way::Ipv4),
                               One(116, 104, Way::Ipv6),
                               One(244, 124, Way::Ipv4),
                               One(260, 128, Way::Ipv6),
                               One(388, 148, Way::Ipv4),
                               {404, 152, 32},
                               {436, 184, 16},
                               {452, 200, 4},
                               Be(456, 204, 4, 4),
                               {460, 208, 32}});
    return all;
}

std::uint8_t HostByte(std::size_t i) {
    // The step 13 is odd, so 256 bytes in a row all differ, and a field taken from a neighbouring
    // offset gives other bytes than expected.
    return static_cast<std::uint8_t>(i * 13 + 7);
}
std::uint8_t DeviceByte(std::size_t i) {
    // Another odd step than HostByte, so the reply is not simply the pattern that the set has just
    // sent.
    return static_cast<std::uint8_t>(i * 29 + 11);
}

// Each number of the span with its bytes in the other order.
void Reversed(std::uint8_t* to, const std::uint8_t* from, const Span& f) {
    // Every number is reversed within itself and keeps its place: for width 4, byte 0 comes from
    // byte 3 and byte 4 from byte 7. This gives big-endian from a little-endian host and back
    // again.
    for (std::uint32_t n = 0; n < f.length; n += f.width)
        for (std::uint32_t i = 0; i < f.width; ++i) to[n + i] = from[n + f.width - 1 - i];
}

// A mode, mode7 or kind byte going to the device (out) or coming from it.
std::uint8_t Coded(Way way, bool out, std::uint8_t v) {
    // The mode without its flag bit, which the plain mode below does not separate out.
    const std::uint8_t low = v & 0x7F;
    switch (way) {
    case Way::Mode:
        // Out, 0 becomes 1 and any other value 3. Back, 1 becomes 0 and anything else 1, so a
        // device 0x81 reads as 1 here because its bit 7 is not masked off.
        return out ? (v != 0 ? 3 : 1) : (v == 1 ? 0 : 1);
    case Way::Mode7:
        // Bit 7 passes unchanged while the rest is translated: 0x81 goes out as 0x83, and a device
        // 0x81 comes back as 0x80.
        return static_cast<std::uint8_t>((out ? (low != 0 ? 3 : 1) : (low == 1 ? 0 : 1)) | (v & 0x80));
    default:
        // 6 and 9 change places in one direction each. A device 6 stays 6, so both 6 and 9 from
        // the device read as 6 for the caller.
        return out ? (v == 6 ? 9 : v) : (v == 9 ? 6 : v);
    }
}

std::string Dotted(const std::uint8_t (&parts)[4]) {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

// The host form a set sends: every byte set, the texts readable, the flags 0 or odd; and the
// device bytes it must become.
void SetCase(const Layout& l, Bytes& host, Bytes& device) {
    host.assign(l.hostSize, 0);
    // Bytes that no span covers get a pattern value as well, while their device bytes stay zero
    // below. A set that carried a reserved byte would therefore be caught.
    for (std::size_t i = 0; i < host.size(); ++i) host[i] = HostByte(i);
    device.assign(l.deviceSize, 0);
    if (l.lengthWord) {
        const std::uint32_t size = l.hostSize;
        std::memcpy(host.data(), &size, 4);
        Be32At(device, 0, l.deviceSize);
    }
    // Counts the IPv4 texts, so that each address in a record ends in a number of its own and two
    // exchanged addresses are noticed.
    std::uint32_t record = 0;
    for (const Span& f : l.spans) {
        std::uint8_t* h = host.data() + f.host;
        std::uint8_t* d = device.data() + f.device;
        switch (f.way) {
        case Way::Raw:
            std::memcpy(d, h, f.length);
            break;
        case Way::Be:
        case Way::Zero123:
            Reversed(d, h, f);
            break;
        case Way::Kind:
            // The pattern alone may not hit the one value that is translated, so offsets divisible
            // by three get a 6 and the others keep their pattern.
            if (f.host % 3 == 0) *h = 6;
            [[fallthrough]];
        case Way::Mode:
        case Way::Mode7:
            *d = Coded(f.way, true, *h);
            break;
        case Way::Mask:
            for (std::uint32_t i = 0; i < f.length; ++i) {
                // Even pattern bytes become 0 and odd ones keep their value, so the set has to
                // treat flags such as 7 or 33 as set, not just 1.
                if ((h[i] & 1) == 0) h[i] = 0;
                // Flag i is bit i % 8 of byte i / 8, lowest bit first: flag 9 is the value 0x02 in
                // the second byte.
                if (h[i] != 0) d[i / 8] = static_cast<std::uint8_t>(d[i / 8] | 1u << (i % 8));
            }
            break;
        case Way::Ipv4: {
            // The middle parts come from the pattern bytes and have to be read before the field is
            // cleared for the text.
            const std::uint8_t parts[4] = {10, h[1], h[2], static_cast<std::uint8_t>(record++)};
            const std::string text = Dotted(parts);
            std::memset(h, 0, 16);
            std::memcpy(h, text.data(), text.size());
            for (int i = 0; i < 4; ++i) d[i] = parts[3 - i];
            break;
        }
        case Way::Ipv6: {
            // The 16 bytes laid there, spelt as eight groups.
            std::memcpy(d, h, 16);
            std::string text;
            for (int g = 0; g < 8; ++g) {
                char group[8];
                // Each group is taken high byte first and printed without leading zeros. At most a
                // colon, four digits and the final zero are written, which fits the eight bytes.
                std::snprintf(group, sizeof group, g ? ":%x" : "%x", d[2 * g] << 8 | d[2 * g + 1]);
                text += group;
            }
            std::memset(h, 0, 128);
            std::memcpy(h, text.data(), text.size());
            break;
        }
        }
    }
}

// The device form a get reads: every byte set but the length word; and the host form it must
// become. IPv6 texts are compared by the bytes they parse to, so their expected text is empty.
void GetCase(const Layout& l, Bytes& device, Bytes& host) {
    device.assign(l.deviceSize, 0);
    // Device bytes that no span names are set too, yet their host bytes are expected to be zero,
    // so a get that lets reserved bytes through fails.
    for (std::size_t i = 0; i < device.size(); ++i) device[i] = DeviceByte(i);
    host.assign(l.hostSize, 0);
    if (l.lengthWord) {
        Be32At(device, 0, l.deviceSize);
        const std::uint32_t size = l.hostSize;
        std::memcpy(host.data(), &size, 4);
    }
    for (const Span& f : l.spans) {
        std::uint8_t* h = host.data() + f.host;
        std::uint8_t* d = device.data() + f.device;
        switch (f.way) {
        case Way::Raw:
            std::memcpy(h, d, f.length);
            break;
        case Way::Be:
            Reversed(h, d, f);
            break;
        case Way::Zero123:
            // Of the two fields with this rule, 222's keeps its pattern value and shows an
            // ordinary number, while 224's is made zero here and shows the replacement.
            if (f.device == 70) d[0] = d[1] = 0;  // 224's word reads a zero
            Reversed(h, d, f);
            // Reversed has just written two zero bytes, so setting the first alone gives the u16
            // 123 on a little-endian host.
            if (d[0] == 0 && d[1] == 0) h[0] = 123;
            break;
        case Way::Kind:
            // As in SetCase, makes sure the translated value occurs: device offsets divisible by
            // three hold a 9, which the caller must see as 6.
            if (f.device % 3 == 0) *d = 9;
            [[fallthrough]];
        case Way::Mode:
        case Way::Mode7:
            *h = Coded(f.way, false, *d);
            break;
        case Way::Mask:
            // The caller gets exactly 0 or 1 for each bit, one byte to a flag.
            for (std::uint32_t i = 0; i < f.length; ++i) h[i] = (d[i / 8] >> (i % 8)) & 1;
            break;
        case Way::Ipv4: {
            const std::uint8_t parts[4] = {d[3], d[2], d[1], d[0]};
            const std::string text = Dotted(parts);
            // The field was zeroed above and the longest text has 15 characters, so the 16-byte
            // field keeps a final zero.
            std::memcpy(h, text.data(), text.size());
            break;
        }
        case Way::Ipv6:
            break;
        }
    }
}

}  // namespace

// Every device parameter and network record both ways against device bytes laid out by hand
// from its layout: each field with a value of its own in its place and form, the channel word
// and the length word written, dwSize given back, and the bytes no field names zero on either
// side.
TEST_F(BaseParamRoadTest, EveryDeviceParameterTravelsAsTheDeviceLaysItOut) {
    for (const Layout& l : DeviceParamLayouts()) {
        SCOPED_TRACE(std::to_string(l.command) + " to " + std::to_string(l.deviceSize) + " bytes, version " +
                     std::to_string(l.version));
        LoginAgain([&l](simdev::SimLogin& login) {
            login.deviceVersion = l.version;
            // The ability level and the body are put back to nothing when a layout does not ask
            // for them, so the settings of the layout before can't choose the form for this one.
            if (l.firmCode)
                login.abilityLevel = l.firmCode;
            else
                login.abilityLevel.reset();
            login.infoBody.clear();
            if (l.netFlags) {
                login.infoBody.assign(256, 0);
                login.infoBody[kLoginBodyNetFlags] = l.netFlags;
            }
        });

        Bytes host, expected;
        // The set goes first, then the get with a reply of its own pattern, so neither direction
        // can hide a mistake in the other.
        SetCase(l, host, expected);
        Answer(l.deviceCommand + 1, {});
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, l.command + 1, 0, host.data(), l.hostSize)) << Error();
        const auto sent = RequestsOf(l.deviceCommand + 1);
        ASSERT_EQ(sent.size(), 1u);
        if (l.channel) {
            ASSERT_GE(sent[0].body.size(), 4u);
            EXPECT_EQ(Bytes(sent[0].body.begin(), sent[0].body.begin() + 4), ChannelWord(0));
        }
        // Compared as a whole after the channel word, which covers the length word, every field
        // and the bytes that must be zero.
        EXPECT_EQ(Bytes(sent[0].body.begin() + (l.channel ? 4 : 0), sent[0].body.end()), expected);

        Bytes reply, want;
        GetCase(l, reply, want);
        Answer(l.deviceCommand, reply);
        // Filled with 0xCC, so host bytes the get leaves untouched differ from the zeros expected
        // there.
        Bytes got(l.hostSize, 0xCC);
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, l.command, 0, got.data(), l.hostSize, &returned)) << Error();
        for (const Span& f : l.spans) {
            if (f.way != Way::Ipv6) continue;
            EXPECT_EQ(Ipv6Bytes(reinterpret_cast<const char*>(&got[f.host])),
                      Bytes(&reply[f.device], &reply[f.device] + 16))
                << f.host;
            // Once the address itself has been checked, the text as received is put into the
            // expected structure. The comparison below then covers the remaining bytes and does
            // not depend on how the text is spelt.
            std::memcpy(&want[f.host], &got[f.host], 128);
        }
        EXPECT_EQ(got, want);
    }
}

// On a device before the V30 forms the device parameters travel in their older forms. 230 and
// 274 hold no record of 1038 with its first byte set and no index of 1010 beyond the ten records:
// the caller's structure is refused (17) and nothing is sent; an index beyond them from the
// device is its fault (6). What the older forms hold goes down as one request of their size.
TEST_F(BaseParamRoadTest, OlderFormsCarryWhatTheyHoldAndRefuseTheRestBeforeSending) {
    // One version below the first one served with the newer forms in
    // GatesSwitchAtTheirExactVersions.
    Relogin(0x0300209B);
    auto pairs = std::make_unique<DUZ_AZU_CMD1038_CFG>();
    pairs->dwSize = sizeof *pairs;
    // The last of the eight records that the older form does have: there it has no place for this
    // byte, so the call must be refused rather than the value lost.
    pairs->struRecord[7].byValue0 = 1;
    DUZ_AZU_CMD1010_CFG records{};
    // The ten records have the indices 0 to 9, so 10 is the first one out of range.
    records.bySize[1] = 10;
    struct Refusal {
        DWORD command;
        void* host;
        DWORD size;
    };
    for (const Refusal& r :
         {Refusal{1039, pairs.get(), sizeof *pairs}, Refusal{1011, &records, sizeof records}}) {
        device.ClearRequests();
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, r.command, 0, r.host, r.size)) << r.command;
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << r.command;
        EXPECT_EQ(CommandsSent(), 0u) << r.command;
    }
    pairs->struRecord[7].byValue0 = 0;
    pairs->struRecord[8].byValue0 = 1;  // beyond the older form's eight: dropped

    // What the older forms can hold is set through them: one request, of the older size.
    struct Down {
        DWORD command;
        std::uint32_t size;  // 0: no size word
        std::uint32_t olderCommand, olderSize;
        bool channel;
    };
    // The older commands and sizes are those of the rows for 231, 111, 141, 109, 127 and 275. The
    // channel word follows the older command as well: 1043 and 1005 send one, the other four
    // don't.
    for (const Down& d : {Down{1039, 5508, 0x020121, 1060, false}, Down{1043, 784, 0x020231, 64, true},
                          Down{1033, 356, 0x020611, 92, false}, Down{1005, 576, 0x020221, 268, true},
                          Down{1035, 3332, 0x020901, 132, false}, Down{1011, 0, 0x02011B, 196, false}}) {
        // The structure of 1011 has no size word, so its entry gives 0 and the buffer takes the
        // size of the structure itself, filled with zeros.
        Bytes host(d.size ? d.size : sizeof records, 0);
        if (d.command == 1039) std::memcpy(host.data(), pairs.get(), sizeof *pairs);
        if (d.size) std::memcpy(host.data(), &d.size, 4);
        Answer(d.olderCommand, {});
        device.ClearRequests();
        EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, d.command, 2, host.data(), static_cast<DWORD>(host.size())))
            << d.command << ": " << Error();
        // Counts every command and not just the older one, so a first try with the newer command
        // would fail here.
        EXPECT_EQ(CommandsSent(), 1u) << d.command;
        const auto sent = RequestsOf(d.olderCommand);
        ASSERT_EQ(sent.size(), 1u) << d.command;
        EXPECT_EQ(sent[0].body.size(), d.olderSize + (d.channel ? 4u : 0u)) << d.command;
    }

    Bytes older(196, 0);
    // The first byte of the older record is what arrives as bySize[1], as the 9 below shows. From
    // the device an index of 10 is reported as a version error, where the same index from the
    // caller is a parameter error.
    older[0] = 10;
    EXPECT_FALSE(GetFrom(1010, 0x02011A, older, records));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    older[0] = 9;
    EXPECT_TRUE(GetFrom(1010, 0x02011A, older, records)) << Error();
    EXPECT_EQ(records.bySize[1], 9);
}

TEST_F(BaseParamRoadTest, ModeBytesAndExchangedCodes) {
    DUZ_AZU_CMD1040_CFG comp{};
    comp.dwSize = sizeof comp;
    comp.struRecord[0].byMode = 0x81;  // bit 7 is kept in record 2 only
    comp.struRecord[1].byMode = 0;
    comp.struRecord[2].byMode = 0x81;
    comp.struRecord[3].byMode = 2;
    comp.struRecord[3].wValue26 = 0x0102;
    comp.struRecord[3].byRes25 = 0x55;  // not carried
    // The last argument is true for a command with a channel word. The bytes given back are the
    // record alone, 116 here, and not the 120 of the whole body.
    Bytes sent = SetSends(1041, 0x110041, comp, true);
    ASSERT_EQ(sent.size(), 116u);
    // The mode bytes of the four records lie 28 bytes apart, at 4, 32, 60 and 88. Of the two 0x81
    // sent, record 0 loses its bit 7 and gives 3, while record 2 keeps it and gives 0x83.
    EXPECT_EQ(sent[4], 3);
    EXPECT_EQ(sent[32], 1);
    EXPECT_EQ(sent[60], 0x83);
    EXPECT_EQ(sent[88], 3);
    EXPECT_EQ(sent[88 + 25], 0);
    EXPECT_EQ(sent[88 + 26], 0x01);
    // Device values that a set would not write for every record: 0 reads as 1, 1 as 0, 0x81 in
    // record 2 as 0x80, and 0x83 in record 3 as plain 1.
    sent[4] = 0, sent[32] = 1, sent[60] = 0x81, sent[88] = 0x83;
    const auto compBack = GetReads<DUZ_AZU_CMD1040_CFG>(1040, 0x110040, sent);
    EXPECT_EQ(compBack.struRecord[0].byMode, 1);
    EXPECT_EQ(compBack.struRecord[1].byMode, 0);
    EXPECT_EQ(compBack.struRecord[2].byMode, 0x80);
    EXPECT_EQ(compBack.struRecord[3].byMode, 1);

    Bytes events(28, 0);
    Be32At(events, 0, 28);
    // The same byte in both records, to show that 106 keeps bit 7 in the first one and drops it in
    // the second.
    events[4] = 0x83;
    events[16] = 0x83;
    const auto ev = GetReads<DUZ_AZU_CMD106_CFG>(106, 0x020210, events);
    EXPECT_EQ(ev.struRecord[0].byMode, 0x81);
    EXPECT_EQ(ev.struRecord[1].byMode, 1);

    DUZ_AZU_CMD108_CFG kinds{};
    kinds.dwSize = sizeof kinds;
    kinds.struDay[0].byKind2 = 6;
    kinds.struSegment[6][3].byKind4 = 6;
    kinds.struSegment[6][3].byRes5 = 0x44;  // not carried
    sent = SetSends(109, 0x020221, kinds, true);
    ASSERT_EQ(sent.size(), 268u);
    // Day entries start at 8 with the kind at offset 2. Segment [6][3] starts at 36 + 32 * 6 + 24
    // = 252, so its kind is at 256.
    EXPECT_EQ(sent[10], 9);
    EXPECT_EQ(sent[36 + 32 * 6 + 24 + 4], 9);
    EXPECT_EQ(sent[36 + 32 * 6 + 24 + 5], 0);
    // A 6 is put where the set wrote a 9. The segment keeps its 9, so one get shows both device
    // values reading as 6.
    sent[10] = 6;
    const auto kindsBack = GetReads<DUZ_AZU_CMD108_CFG>(108, 0x020220, sent);
    EXPECT_EQ(kindsBack.struDay[0].byKind2, 6) << "a device 6 stays 6";
    EXPECT_EQ(kindsBack.struSegment[6][3].byKind4, 6) << "a device 9 is 6";

    Bytes net(680, 0);
    Be32At(net, 0, 680);
    EXPECT_EQ(GetReads<DUZ_AZU_CMD222_CFG>(222, 0x020110, net).wValue90, 123);
    // Any number other than zero is passed on as it is; the two bytes are big-endian, so this is
    // 7.
    net[78] = 0, net[79] = 7;
    EXPECT_EQ(GetReads<DUZ_AZU_CMD222_CFG>(222, 0x020110, net).wValue90, 7);
    const auto raw = GetReads<DUZ_AZU_CMD224_CFG>(224, 0x020112, Bytes(80, 0));
    EXPECT_EQ(raw.wValue70, 123);
    EXPECT_EQ(raw.dwSize, 0u) << "carried as it stands";
}

TEST_F(BaseParamRoadTest, FlagPackingFollowsTheVersionAndAddressesGoLastPartFirst) {
    DUZ_AZU_CMD110_CFG flags{};
    flags.dwSize = sizeof flags;
    // Flag 9 tells the two forms apart: packed, it is bit 1 of byte 16 + 1; copied, it is the
    // value 1 at byte 16 + 9.
    flags.byFlags16[9] = 1;
    flags.byBytes272[15] = 0xAB;
    Bytes sent = SetSends(111, 0x020231, flags, true);
    ASSERT_EQ(sent.size(), 64u);
    EXPECT_EQ(sent[17], 0x02);
    EXPECT_EQ(sent[25], 0);
    EXPECT_EQ(sent[63], 0xAB);
    Relogin(0x01000000);
    sent = SetSends(111, 0x020231, flags, true);
    ASSERT_EQ(sent.size(), 64u);
    EXPECT_EQ(sent[17], 0);
    EXPECT_EQ(sent[25], 1) << "older devices take the first 16 flag bytes as they stand";
    // Back to a version that serves 1038 in its newer form, which the last part of this test
    // needs.
    Relogin(0x0300209C);

    DUZ_AZU_CMD230_CFG addresses{};
    addresses.dwSize = sizeof addresses;
    std::memcpy(addresses.struRecord[1].sIpV4, "10.1.2.3", 8);
    // 300 is too large for an address part. The whole address goes as zeros, not just the bad
    // part, and the set still succeeds.
    std::memcpy(addresses.struRecord[2].sIpV4, "10.1.2.300", 10);
    sent = SetSends(231, 0x020121, addresses);
    ASSERT_EQ(sent.size(), 1060u);
    // The second record starts at 4 + 132 = 136 and the third at 268.
    EXPECT_EQ(Bytes(sent.begin() + 136, sent.begin() + 140), (Bytes{0x03, 0x02, 0x01, 0x0A}));
    EXPECT_EQ(Bytes(sent.begin() + 268, sent.begin() + 272), Bytes(4, 0)) << "an unreadable text is zero";

    DUZ_AZU_CMD226_CFG any{};
    any.dwSize = 0x11223344;  // not checked: carried as it stands
    any.byBytes4[108] = 0x5A;
    any.byRes113[0] = 0x66;
    sent = SetSends(227, 0x020115, any);
    ASSERT_EQ(sent.size(), 128u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), (Bytes{0x44, 0x33, 0x22, 0x11}));
    // byBytes4[108] is byte 112, the last one carried; the byte after it was set as well and must
    // arrive as zero.
    EXPECT_EQ(sent[112], 0x5A);
    EXPECT_EQ(sent[113], 0);

    DUZ_AZU_CMD1038_CFG pairs{};
    pairs.dwSize = sizeof pairs;
    std::memcpy(pairs.struRecord[15].struAddress.sIpV4, "192.168.0.10", 12);
    std::memcpy(pairs.struRecord[15].struAddress.sIpV6, "::1", 3);
    sent = SetSends(1039, 0x110091, pairs);
    ASSERT_EQ(sent.size(), 3588u);
    // Record 15 is the last one, so a wrong device stride would show at its largest. Its address
    // pair starts after the four leading bytes of the record.
    const std::size_t at = 4 + 224 * 15 + 4;
    EXPECT_EQ(Bytes(sent.begin() + at, sent.begin() + at + 4), (Bytes{0x0A, 0x00, 0xA8, 0xC0}));
    Bytes v6(16, 0);
    v6[15] = 1;
    EXPECT_EQ(Bytes(sent.begin() + at + 4, sent.begin() + at + 20), v6);
    // The rest of the 24-byte slot after the 4 and 16 address bytes.
    EXPECT_EQ(Bytes(sent.begin() + at + 20, sent.begin() + at + 24), Bytes(4, 0));
}

TEST_F(BaseParamRoadTest, NetworkAddressesInTheirForms) {
    DUZ_AZU_CMD1000_CFG v30{};
    v30.dwSize = sizeof v30;
    std::memcpy(v30.struInterface[0].struAddressX.sIpV4, "192.168.0.10", 12);
    std::memcpy(v30.struInterface[0].struAddressX.sIpV6, "fe80::2", 7);
    std::memcpy(v30.struAddress1748.sIpV4, "10.0.0.300", 10);
    v30.wValue1404 = 7070;  // not carried
    v30.wValue1898 = 0x0102;
    Bytes sent = SetSends(1001, 0x110001, v30);
    ASSERT_EQ(sent.size(), 492u);
    Bytes expected(492, 0);
    Be32At(expected, 0, 492);
    // The IPv4 address stands last part first, but the sixteen IPv6 bytes keep their usual order.
    const std::uint8_t interface0[] = {0x0A, 0x00, 0xA8, 0xC0, 0xFE, 0x80, 0, 0, 0, 0,
                                       0,    0,    0,    0,    0,    0,    0, 0, 0, 2};
    std::memcpy(&expected[4], interface0, sizeof interface0);
    expected[474] = 0x01, expected[475] = 0x02;
    EXPECT_EQ(sent, expected) << "10.0.0.300 and the empty IPv6 texts go as zeros";
    const auto back = GetReads<DUZ_AZU_CMD1000_CFG>(1000, 0x110000, sent);
    EXPECT_STREQ(back.struInterface[0].struAddressX.sIpV4, "192.168.0.10");
    EXPECT_STREQ(back.struAddress1748.sIpV4, "0.0.0.0");
    EXPECT_EQ(back.wValue1404, 0);
    EXPECT_EQ(Ipv6Bytes(back.struInterface[0].struAddressX.sIpV6), Bytes(interface0 + 4, interface0 + 20))
        << "compared by its bytes";

    Bytes old(264, 0);
    Be32At(old, 0, 264);
    Be32At(old, 256, 0xA1B2C3D4);
    const auto oldHost = GetReads<DUZ_AZU_CMD102_CFG>(102, 0x020100, old);
    EXPECT_EQ(oldHost.dwValue376, 0xA1B2C3D4u);
    // The get has turned the zero addresses into texts, and the set must bring these back to
    // zeros, or the record would not equal the one it came from.
    EXPECT_EQ(SetSends(103, 0x020101, oldHost), old) << "the word at 256 both ways";

    DUZ_AZU_CMD1036_CFG addr{};
    addr.dwSize = sizeof addr;
    addr.struEntry[0].dwValue0 = 1;
    std::memcpy(addr.sIpV4At244, "1.2.3.4", 7);
    sent = SetSends(1037, 0x110061, addr);
    ASSERT_EQ(sent.size(), 240u);
    EXPECT_EQ(Bytes(sent.begin() + 4, sent.begin() + 8), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(Bytes(sent.begin() + 124, sent.begin() + 128), (Bytes{4, 3, 2, 1}));
    // The empty IPv6 text and the four spare bytes after it, which run up to the next address at
    // 148.
    EXPECT_EQ(Bytes(sent.begin() + 128, sent.begin() + 148), Bytes(20, 0));

    // A text that fills its field is read within it, not on into the next field.
    DUZ_AZU_CMD112_CFG block{};
    block.dwSize = sizeof block;
    // Sixteen characters and no final zero; the parts are decimal with leading zeros, so this is
    // 1.2.3.4. Reading on into the next field would meet its digit 5 and spoil the last part.
    std::memcpy(block.sIpV4At16, "01.02.03.0000004", 16);
    std::memcpy(block.sIpV4At32, "5.6.7.8", 7);
    sent = SetSends(113, 0x020311, block);
    ASSERT_EQ(sent.size(), 116u);
    EXPECT_EQ(Bytes(sent.begin() + 16, sent.begin() + 24), (Bytes{4, 3, 2, 1, 8, 7, 6, 5}));
}

// 1161/1162 on a V30 device with byte 55 bit 0x08; without the bit, or one version below, the
// call goes down to 1000, and below the V30 form on to 102.
TEST_F(BaseParamRoadTest, TheExtendedNetworkFollowsItsCapabilityBit) {
    LoginWithNetFlags(0x0300209C, 0x08);
    // The row is checked here and not in kRowCases because it needs this login.
    CheckRow({1161, 1162, 0x111082, 0x111083, 3848, 852, false, true});
    struct Case {
        std::uint32_t version;
        std::uint8_t flags;
        // 0xF7 sets every bit except 0x08, so no other bit of the byte may open the extended form.
        std::uint32_t reached;
    } cases[] = {{0x0300209C, 0x08, 0x111082}, {0x0300209C, 0xF7, 0x110000}, {0x0300209B, 0x08, 0x020100}};
    for (const Case& c : cases) {
        LoginWithNetFlags(c.version, c.flags);
        // Each of the three candidates gets an answer on which the get fails. What counts is the
        // command that went out, not its result.
        for (const std::uint32_t command : {0x111082u, 0x110000u, 0x020100u}) Answer(command, {}, 4);
        auto host = std::make_unique<DUZ_AZU_CMD1161_CFG>();
        DWORD returned = 0;
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1161, 0, host.get(), sizeof *host, &returned));
        std::vector<std::uint32_t> sent;
        for (const auto& r : device.Requests())
            if (r.kind == simdev::SimRequestKind::kCommand && r.command != 0x10200) sent.push_back(r.command);
        // Comparing the whole list also shows that a failed answer does not make the call try the
        // next older form.
        EXPECT_EQ(sent, std::vector<std::uint32_t>{c.reached})
            << std::hex << c.version << " " << int(c.flags);
    }
}

TEST_F(BaseParamRoadTest, SystemRecordsAndTheirLengthWords) {
    DUZ_AZU_CMD1286_CFG host{};
    host.dwSize = sizeof host;
    // A value in the caller's buffer before the call, which has to be gone afterwards although the
    // record does not carry this byte.
    host.byRes6[0] = 0x77;
    Bytes reply(248, 0);
    Be32At(reply, 0, 248);
    reply[4] = 0x12, reply[5] = 0x34;
    reply[6] = 0x99;  // not carried
    Answer(0x111166, reply);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1286, 0, &host, sizeof host, &returned)) << Error();
    EXPECT_EQ(host.wValue4, 0x1234);
    EXPECT_EQ(host.byRes6[0], 0) << "the road converts into a zeroed work buffer";

    // 12333: a u16 length that only may not be zero; the caller's size is checked with 17.
    Bytes record(260, 0);
    // Seven is far from the real 260 bytes and is still accepted, because this length is compared
    // with zero and nothing else.
    record[0] = 0x00, record[1] = 0x07;
    record[7] = 0x5E;
    DUZ_AZU_CMD3257_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    Answer(0x113043, record);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 3257, 2, &cfg, sizeof cfg, &returned)) << Error();
    EXPECT_EQ(cfg.dwSize, 260u);
    EXPECT_EQ(cfg.byBytes4[3], 0x5E);
    EXPECT_EQ(cfg.byRes8[0], 0) << "zeroed";
    record[1] = 0;
    Answer(0x113043, record);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 3257, 2, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    Bytes sent = SetSends(3258, 0x113044, cfg, true);
    Bytes expected(260, 0);
    // The set writes the real size, 260 = 0x0104, and not the 7 that the device gave before.
    expected[0] = 0x01, expected[1] = 0x04;
    expected[7] = 0x5E;
    EXPECT_EQ(sent, expected);
    // One below the right size. This command reports a parameter error where the user tables
    // report a version error.
    cfg.dwSize = 259;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 3258, 2, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(BaseParamRoadTest, ServerRecordsAddressesAndCopiedEntries) {
    // 1254: the second server's block, its addresses first part first; the first eight bytes
    // of a server travel as they are.
    Bytes reply(280, 0);
    Be32At(reply, 0, 280);
    reply[4] = 0x11, reply[5] = 0x22;
    // After eight leading bytes the servers lie 116 bytes apart, so this is the second. It has
    // eight bytes as they stand, a block from 8 whose second address pair starts at 24, and one
    // more address pair at 72.
    const std::size_t server = 8 + 116;
    const std::uint8_t raw[] = {1, 2, 3, 4, 0xA0, 0xB0, 0xC0, 0xD0};
    std::memcpy(reply.data() + server, raw, sizeof raw);
    const std::uint8_t address[] = {10, 1, 2, 3};
    std::memcpy(reply.data() + server + 8 + 24, address, 4);
    // Within the block the two address pairs take 48 bytes, the u32 follows at 48 and the u16 at
    // 52. The byte set at 61 is the sixth of the bytes from 56.
    Be32At(reply, server + 8 + 48, 0x01020304);
    reply[server + 8 + 52] = 0x1F, reply[server + 8 + 53] = 0x90;
    reply[server + 8 + 61] = 0x66;
    std::memcpy(reply.data() + server + 72, address, 4);
    const auto cfg = GetReads<DUZ_AZU_CMD1254_CFG>(1254, 0x111159, reply);
    EXPECT_EQ(cfg.dwSize, 1000u);
    EXPECT_EQ(cfg.byValue4, 0x11);
    const DUZ_AZU_CMD1254_SERVER& s = cfg.struServer[1];
    EXPECT_EQ(std::memcmp(s.byBytes0, raw, sizeof raw), 0);
    EXPECT_STREQ(s.struBlock.struAddress144.sIpV4, "10.1.2.3");
    EXPECT_STREQ(s.struBlock.struAddress0.sIpV4, "0.0.0.0");
    EXPECT_EQ(s.struBlock.dwValue288, 0x01020304u);
    EXPECT_EQ(s.struBlock.wValue292, 0x1F90);
    EXPECT_EQ(s.struBlock.byBytes296[5], 0x66);
    EXPECT_STREQ(s.struAddress312.sIpV4, "10.1.2.3");
    EXPECT_EQ(SetSends(1255, 0x111160, cfg), reply);

    // 1282: pairs and five-byte entries at the device's offsets, the word at 552.
    Bytes rec(596, 0);
    Be32At(rec, 0, 596);
    rec[4] = 9;
    // The second byte of the seventh pair comes back as byBytes[1]; both bytes are set here
    // because the whole record is compared after the set.
    rec[32] = 0xAB, rec[33] = 0xCD;
    rec[484] = 0x12;
    // The last of the 56 entries of 8 bytes that start at 36. Its first five bytes are carried, at
    // 476 to 480, just before the byte at 484.
    for (int i = 0; i < 5; ++i) rec[36 + 8 * 55 + i] = static_cast<std::uint8_t>(0x30 + i);
    rec[488 + 8 * 7 + 4] = 0x77;
    Be32At(rec, 552, 0xCAFEF00D);
    const auto c1282 = GetReads<DUZ_AZU_CMD1282_CFG>(1282, 0x111146, rec);
    EXPECT_EQ(c1282.struPair8[6].byBytes[1], 0xCD);
    EXPECT_EQ(c1282.struEntry36[55].byBytes[4], 0x34);
    EXPECT_EQ(c1282.struEntry488[7].byBytes[4], 0x77);
    EXPECT_EQ(c1282.dwValue552, 0xCAFEF00Du);
    EXPECT_EQ(SetSends(1283, 0x111147, c1282, true), rec);

    // 1280: the 16-byte entries, 36 bytes apart on the host.
    Bytes r1280(880, 0);
    Be32At(r1280, 0, 880);
    r1280[4] = 0x01, r1280[5] = 0x02;
    Be32At(r1280, 28, 7);
    // The last byte of the last of 32 entries from byte 32, which end at 544 where the sixteen
    // others start. On the host 32 + 32 * 36 = 1184 is the matching place.
    r1280[32 + 16 * 31 + 15] = 0x5A;
    r1280[544 + 16 * 15] = 0xA5;
    const auto c1280 = GetReads<DUZ_AZU_CMD1280_CFG>(1280, 0x111150, r1280);
    EXPECT_EQ(c1280.wValue4, 0x0102);
    EXPECT_EQ(c1280.dwValue28, 7u);
    EXPECT_EQ(c1280.struEntry32[31].byBytes0[15], 0x5A);
    EXPECT_EQ(c1280.struEntry1184[15].byBytes0[0], 0xA5);
    EXPECT_EQ(SetSends(1281, 0x111151, c1280, true), r1280);

    // 1256: 128 addressed records 60 bytes apart; a get only.
    Bytes r1256(7720, 0);
    Be32At(r1256, 0, 7720);
    // The big-endian u16 0x0080 is 128, the number of records.
    r1256[4] = 0x00, r1256[5] = 0x80;
    // The last record, to check the stride over its full length: 60 bytes on the device, with the
    // address first part first as in 1254.
    std::memcpy(r1256.data() + 8 + 60 * 127, address, 4);
    Be32At(r1256, 8 + 60 * 127 + 24, 554);
    const auto c1256 = GetReads<DUZ_AZU_CMD1256_CFG>(1256, 0x111144, r1256);
    EXPECT_EQ(c1256.wValue4, 128);
    EXPECT_STREQ(c1256.struRecord[127].struAddress.sIpV4, "10.1.2.3");
    EXPECT_EQ(c1256.struRecord[127].dwValue144, 554u);
}

TEST_F(BaseParamRoadTest, TheNewerSystemFormFollowsCapabilityBit) {
    Bytes reply(320, 0);
    Be32At(reply, 0, 320);
    reply[4] = 1, reply[6] = 3;
    reply[10] = 0x12, reply[11] = 0x34;
    // Because no zero ends it within its 32 bytes, the result is compared with memcmp and not as a
    // string.
    const char text[] = "device-name-of-thirty-two-bytes!";  // fills its field, no terminator
    std::memcpy(reply.data() + 144, text, 32);
    std::memcpy(reply.data() + 272, "tail", 4);
    reply[250] = 0xEE;
    // The order matters: the pass with the bit set comes last, and the checks after the loop rely
    // on that login.
    for (const bool form : {false, true}) {
        LoginAgain([form](simdev::SimLogin& l) {
            l.infoBody.assign(256, 0);
            // 0xFE sets all the other bits, so the form must follow bit 0 alone.
            l.infoBody[kLoginBodyListFlags] = form ? 0x01 : 0xFE;
        });
        if (form) {
            EXPECT_TRUE(GetReaches(1114, 0x1110D7, 320));
            continue;
        }
        // Without the bit, 1114/1115 travel as 1112/1113: byte 4 and the mode word stand for
        // the three flags, the texts at 12, 44 and 76 are copied up to their first zero.
        Bytes older(244, 0);
        Be32At(older, 0, 244);
        older[4] = 1, older[9] = 2;  // mode 2: the second flag
        older[10] = 0x12, older[11] = 0x34;
        std::memcpy(older.data() + 12, "abc\0junk", 8);
        // A text that fills its 32 bytes without a zero, so the copy has to stop at the end of the
        // field. Host byte 12 + 63 = 75 is its last character.
        std::memset(older.data() + 44, 'X', 32);
        older[140] = 0x56, older[141] = 0x78;
        Answer(0x1110D5, older);
        device.ClearRequests();
        const auto viaOlder = GetReads<DUZ_AZU_CMD1114_CFG>(1114, 0x1110D5, older);
        // The older command is sent straight away, with no attempt at the newer one.
        EXPECT_EQ(CommandsSent(), 1u);
        EXPECT_EQ(viaOlder.dwSize, 320u);
        EXPECT_EQ(viaOlder.byValue4, 0);
        EXPECT_EQ(viaOlder.byValue5, 1);
        EXPECT_EQ(viaOlder.byValue6, 0);
        EXPECT_EQ(viaOlder.wValue10, 0x1234);
        EXPECT_EQ(viaOlder.byBytes12[2], 'c');
        EXPECT_EQ(viaOlder.byBytes12[4], 0) << "past the first zero";
        EXPECT_EQ(viaOlder.byBytes12[63], 'X');
        EXPECT_EQ(viaOlder.wValue140, 0x5678);
        auto both = viaOlder;
        // The device can't tell both flags from the second alone in its mode word; byte 4, which
        // is 1 here and 0 in the case below, keeps them apart.
        both.byValue4 = 1;  // flags 4 and 5 give mode 2
        Bytes sent = older;
        // The bytes after the zero in abc were dropped by the get, so the set sends zeros at 16 to
        // 19.
        std::memset(sent.data() + 16, 0, 4);
        EXPECT_EQ(SetSends(1115, 0x1110D6, both), sent);
        auto none = viaOlder;
        none.byValue5 = 0;  // no flag: byte 4 is 0, the mode 2
        sent[4] = 0;
        EXPECT_EQ(SetSends(1115, 0x1110D6, none), sent);
    }
    // Read through the newer command now, on the login with the bit that the last pass of the loop
    // left in place.
    const auto cfg = GetReads<DUZ_AZU_CMD1114_CFG>(1114, 0x1110D7, reply);
    EXPECT_EQ(cfg.byValue6, 3);
    EXPECT_EQ(cfg.wValue10, 0x1234);
    EXPECT_EQ(std::memcmp(cfg.sText144, text, 32), 0);
    EXPECT_EQ(cfg.byRes179[0], 0) << "the road converts into a zeroed work buffer";
    EXPECT_STREQ(cfg.sText272, "tail");
    EXPECT_EQ(cfg.byValue250, 0xEE);
    EXPECT_EQ(SetSends(1115, 0x1110D8, cfg), reply);
}

TEST_F(BaseParamRoadTest, DatesByTheirModeAndAddressesPrintedLastFirst) {
    // dwSize is left at zero and the set must still succeed, since 1241 is one of the commands
    // that does not look at it.
    DUZ_AZU_CMD1240_CFG dates{};
    // The mode decides how the eight date bytes travel. Mode 2 holds two u16, which change byte
    // order, each followed by two single bytes that don't.
    dates.struRecord[0].byDateMode = 2;
    const std::uint8_t date8[] = {0xE6, 0x07, 12, 29, 0x34, 0x12, 8, 9};  // two u16 in host order
    std::memcpy(dates.struRecord[0].byDate4, date8, 8);
    dates.struRecord[1].byDateMode = 0;
    // Six bytes are given, but mode 0 carries the first four; mode 1 further down carries the
    // first six of its eight.
    std::memcpy(dates.struRecord[1].byDate4, "\x01\x02\x03\x04\x05\x06", 6);
    dates.struRecord[2].byDateMode = 3;  // no such mode: its date is not carried
    dates.struRecord[2].byDate4[0] = 0x77;
    dates.struRecord[2].byBytes16[31] = 0x42;
    dates.struRecord[3].byDateMode = 1;
    std::memcpy(dates.struRecord[3].byDate4, "\x09\x08\x07\x06\x05\x04\x03\x02", 8);
    Bytes sent = SetSends(1241, 0x111131, dates);
    ASSERT_EQ(sent.size(), 2340u);
    // Records start at 4 and lie 68 bytes apart, with the date four bytes into each, so the four
    // dates are at 8, 76, 144 and 212.
    EXPECT_EQ(Bytes(sent.begin() + 8, sent.begin() + 16), (Bytes{0x07, 0xE6, 12, 29, 0x12, 0x34, 8, 9}));
    EXPECT_EQ(Bytes(sent.begin() + 72 + 4, sent.begin() + 72 + 12), (Bytes{1, 2, 3, 4, 0, 0, 0, 0}));
    // The unknown mode itself is sent as it stands, and so are the other bytes of the record; the
    // date alone is left zero.
    EXPECT_EQ(sent[140 + 1], 3);
    EXPECT_EQ(sent[140 + 4], 0);
    EXPECT_EQ(sent[140 + 47], 0x42);
    EXPECT_EQ(Bytes(sent.begin() + 208 + 4, sent.begin() + 208 + 12), (Bytes{9, 8, 7, 6, 5, 4, 0, 0}));
    const auto back = GetReads<DUZ_AZU_CMD1240_CFG>(1240, 0x111130, sent);
    EXPECT_EQ(Bytes(back.struRecord[0].byDate4, back.struRecord[0].byDate4 + 8), Bytes(date8, date8 + 8));
    EXPECT_EQ(back.struRecord[1].byDate4[4], 0);
    EXPECT_EQ(Bytes(back.struRecord[3].byDate4, back.struRecord[3].byDate4 + 8),
              (Bytes{9, 8, 7, 6, 5, 4, 0, 0}));

    // This structure has no size word: the address is the first thing in the record, and an
    // unreadable one goes as zeros while the set still succeeds.
    DUZ_AZU_CMD6114_CFG address{};
    std::memcpy(address.struAddress.sIpV4, "10.1.2.3", 8);
    sent = SetSends(6115, 0x116111, address);
    ASSERT_EQ(sent.size(), 152u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), (Bytes{3, 2, 1, 10}));
    EXPECT_STREQ(GetReads<DUZ_AZU_CMD6114_CFG>(6114, 0x116110, sent).struAddress.sIpV4, "10.1.2.3");
    std::memcpy(address.struAddress.sIpV4, "1.2.3.300", 9);
    sent = SetSends(6115, 0x116111, address);
    ASSERT_EQ(sent.size(), 152u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), Bytes(4, 0));
}

TEST_F(BaseParamRoadTest, TheDeviceInformationCompletesItsYearAndType) {
    Relogin(0x040028C0);
    EXPECT_FALSE(GetReaches(1100, 0x1110C2, 180)) << "one below its version";
    Relogin(0x040028C1);
    Bytes info(180, 0);
    Be32At(info, 0, 180);
    // The upper half of the word is the year. 0x0011 is 17, and adding 2000 gives 0x07E1 while the
    // lower half 0x0C1D is kept.
    Be32At(info, 104, 0x00110C1D);  // year 17, then the rest of the word
    info[123] = 5;
    // Big-endian 0x0203 puts 2 and 3 at bytes 138 and 139, a value the type byte 5 must replace
    // because that byte is not zero.
    Be32At(info, 136, 0x00000203);  // the u16 at 138 is replaced by the type
    const auto named = GetReads<DUZ_AZU_CMD1100_CFG>(1100, 0x1110C2, info);
    EXPECT_EQ(named.dwValues92[3], 0x07E10C1Du) << "17 becomes 2017";
    EXPECT_EQ(named.wType138, 5);
    // The length bounds the read to 23 bytes of the field, and c_str() then cuts the text at its
    // first zero.
    EXPECT_STREQ(std::string(named.sTypeName140, 23).c_str(), "UNKNOWN TYPE");

    Be32At(info, 104, 0x07E10C1D);
    // With a zero type byte the u16 at 138 stays as the device sent it.
    info[123] = 0;
    std::memcpy(&info[140], "NVR", 3);
    const auto kept = GetReads<DUZ_AZU_CMD1100_CFG>(1100, 0x1110C2, info);
    EXPECT_EQ(kept.dwValues92[3], 0x07E10C1Du) << "2017 stays";
    EXPECT_EQ(kept.wType138, 0x0203);
    EXPECT_EQ(std::string(kept.sTypeName140, 3), "NVR");
    // A type byte that is not zero and a name that is not empty: the name is left alone, unlike
    // the empty one above.
    info[123] = 9;
    EXPECT_EQ(std::string(GetReads<DUZ_AZU_CMD1100_CFG>(1100, 0x1110C2, info).sTypeName140, 3), "NVR")
        << "a name the device gave is kept";
    const Bytes sent = SetSends(1101, 0x1110C3, kept);
    // A set sends the completed year 2017; it is not shortened back to 17.
    EXPECT_EQ(Bytes(sent.begin() + 104, sent.begin() + 108), (Bytes{0x07, 0xE1, 0x0C, 0x1D}));
    EXPECT_EQ(Bytes(sent.begin() + 138, sent.begin() + 140), (Bytes{0x02, 0x03}));
}

// The system records of plain fields from device bytes written out by hand: what a get gives the
// caller, and that a set of it sends the same bytes, less those the record does not carry.
TEST_F(BaseParamRoadTest, SystemRecordsCarryTheirFieldsBothWays) {
    // The bytes at `at` are not carried: a get leaves them out, so its set sends zero there.
    const auto without = [](Bytes b, std::initializer_list<std::size_t> at) {
        // Works on a copy, so the reply itself stays as it was for further checks.
        for (const std::size_t k : at) b[k] = 0;
        return b;
    };

    Bytes r1112(244, 0);
    Be32At(r1112, 0, 244);
    // 0x99 marks bytes that must not be carried, throughout this test. They are set in the reply,
    // and without() expects zeros for them in the set.
    r1112[4] = 0x11, r1112[5] = 0x99;
    r1112[8] = 0x01, r1112[9] = 0x02, r1112[10] = 0x03, r1112[11] = 0x04;
    // 128 different bytes from 0x20 to 0x9F, so the last one read shows that the run arrived in
    // place and in full.
    Sequence(r1112, 12, 128, 0x20);
    r1112[140] = 0x05, r1112[141] = 0x06, r1112[142] = 0x99;
    const auto c1112 = GetReads<DUZ_AZU_CMD1112_CFG>(1112, 0x1110D5, r1112);
    EXPECT_EQ(c1112.dwSize, 244u);
    EXPECT_EQ(c1112.byValue4, 0x11);
    EXPECT_EQ(c1112.wValue8, 0x0102);
    EXPECT_EQ(c1112.wValue10, 0x0304);
    EXPECT_EQ(c1112.byBytes12[127], 0x9F);
    EXPECT_EQ(c1112.wValue140, 0x0506);
    EXPECT_EQ(SetSends(1113, 0x1110D6, c1112), without(r1112, {5, 142}));

    // The five commands of one 136-byte record: its 32 bytes at 4 alone, into 276 bytes.
    const std::uint32_t pairs1242[][3] = {{1242, 0x111132, 0x111133},
                                          {1244, 0x111134, 0x111135},
                                          {1246, 0x111136, 0x111137},
                                          {1248, 0x111138, 0x111139},
                                          {1250, 0x111140, 0x111141}};
    for (const auto& [get, getDevice, setDevice] : pairs1242) {
        SCOPED_TRACE(get);
        Bytes r(136, 0);
        Be32At(r, 0, 136);
        Sequence(r, 4, 32, 0x40);
        // The first byte after the 32 carried ones and the last byte of the record, the two ends
        // of what is left out.
        r[36] = 0x99, r[135] = 0x99;
        // The five commands share one host structure, so the first command's type serves them all.
        const auto c = GetReads<DUZ_AZU_CMD1242_CFG>(get, getDevice, r);
        EXPECT_EQ(c.dwSize, 276u);
        EXPECT_EQ(c.byBytes4[0], 0x40);
        EXPECT_EQ(c.byBytes4[31], 0x5F);
        EXPECT_EQ(SetSends(get + 1, setDevice, c, true), without(r, {36, 135}));
    }

    // 1278: two 48-byte records of a byte, four words and a byte.
    Bytes r1278(160, 0);
    Be32At(r1278, 0, 160);
    r1278[4] = 0x01, r1278[5] = 0x99;
    // The four words of a record stand at 8, 12, 16 and 20. The first record fills the outer two
    // and the second, from byte 52, the inner two, so between them each position is tested.
    Be32At(r1278, 4 + 8, 0x0A0B0C0D);
    Be32At(r1278, 4 + 20, 0x11223344);
    r1278[4 + 24] = 0x18, r1278[4 + 47] = 0x99;
    r1278[52] = 0x02;
    Be32At(r1278, 52 + 12, 0x55667788);
    Be32At(r1278, 52 + 16, 0x99AABBCC);
    r1278[52 + 24] = 0x28, r1278[100] = 0x99;
    const auto c1278 = GetReads<DUZ_AZU_CMD1278_CFG>(1278, 0x111161, r1278);
    EXPECT_EQ(c1278.struRecord[0].byValue0, 0x01);
    EXPECT_EQ(c1278.struRecord[0].dwValues8[0], 0x0A0B0C0Du);
    EXPECT_EQ(c1278.struRecord[0].dwValues8[3], 0x11223344u);
    EXPECT_EQ(c1278.struRecord[0].byValue24, 0x18);
    EXPECT_EQ(c1278.struRecord[1].byValue0, 0x02);
    EXPECT_EQ(c1278.struRecord[1].dwValues8[1], 0x55667788u);
    EXPECT_EQ(c1278.struRecord[1].dwValues8[2], 0x99AABBCCu);
    EXPECT_EQ(c1278.struRecord[1].byValue24, 0x28);
    EXPECT_EQ(SetSends(1279, 0x111162, c1278, true), without(r1278, {5, 4 + 47, 100}));

    // 1286: a u16 at 4 and four words at 152, nothing else.
    Bytes r1286(248, 0);
    Be32At(r1286, 0, 248);
    r1286[4] = 0x12, r1286[5] = 0x34, r1286[6] = 0x99;
    // The first and last of the four words at 152 to 167; byte 168, directly after them, is marked
    // as not carried.
    Be32At(r1286, 152, 0xA1A2A3A4);
    Be32At(r1286, 164, 0xD1D2D3D4);
    r1286[168] = 0x99, r1286[247] = 0x99;
    const auto c1286 = GetReads<DUZ_AZU_CMD1286_CFG>(1286, 0x111166, r1286);
    EXPECT_EQ(c1286.wValue4, 0x1234);
    EXPECT_EQ(c1286.dwValues152[0], 0xA1A2A3A4u);
    EXPECT_EQ(c1286.dwValues152[3], 0xD1D2D3D4u);
    EXPECT_EQ(SetSends(1287, 0x111167, c1286, true), without(r1286, {6, 168, 247}));

    // 6109 (its set is 0x11611E): three bytes.
    Bytes r6109(68, 0);
    Be32At(r6109, 0, 68);
    r6109[4] = 1, r6109[5] = 2, r6109[6] = 3, r6109[7] = 0x99;
    const auto c6109 = GetReads<DUZ_AZU_CMD6109_CFG>(6109, 0x116109, r6109);
    EXPECT_EQ(c6109.byValue4, 1);
    EXPECT_EQ(c6109.byValue6, 3);
    EXPECT_EQ(c6109.byRes7[0], 0);
    // The expected set command does not follow the get command by one as it does for most rows, so
    // it is given on its own here.
    EXPECT_EQ(SetSends(6110, 0x11611E, c6109), without(r6109, {7}));

    // 6116: words, bytes and two blocks of 256 bytes.
    Bytes r6116(812, 0);
    Be32At(r6116, 0, 812);
    Be32At(r6116, 4, 0x01020304);
    Sequence(r6116, 8, 16, 0x10);
    r6116[24] = 0x99;
    Be32At(r6116, 88, 0x0A0B0C0D);
    r6116[92] = 0x5C, r6116[93] = 0x5D, r6116[94] = 0xBE, r6116[95] = 0xEF;
    Sequence(r6116, 96, 256, 0x00);
    r6116[352] = 0x60, r6116[353] = 0x61, r6116[354] = 0xCA, r6116[355] = 0xFE;
    // Starts at 0x80 and wraps through zero, so the two blocks of 256 bytes differ at every
    // position and can't be exchanged unnoticed.
    Sequence(r6116, 356, 256, 0x80);
    r6116[612] = 0x99, r6116[811] = 0x99;
    const auto c6116 = GetReads<DUZ_AZU_CMD6116_CFG>(6116, 0x116112, r6116);
    EXPECT_EQ(c6116.dwValue4, 0x01020304u);
    EXPECT_EQ(c6116.byBytes8[15], 0x1F);
    EXPECT_EQ(c6116.dwValue88, 0x0A0B0C0Du);
    EXPECT_EQ(c6116.byValue93, 0x5D);
    EXPECT_EQ(c6116.wValue94, 0xBEEF);
    EXPECT_EQ(c6116.byBytes96[255], 0xFF);
    EXPECT_EQ(c6116.byValue352, 0x60);
    EXPECT_EQ(c6116.wValue354, 0xCAFE);
    EXPECT_EQ(c6116.byBytes356[0], 0x80);
    EXPECT_EQ(SetSends(6117, 0x116113, c6116, true), without(r6116, {24, 612, 811}));

    // 6111: the address by the reversed text rule and the IPv6 bytes, then u16 moved by 120.
    Bytes r6111(240, 0);
    Be32At(r6111, 0, 240);
    r6111[4] = 0x01, r6111[5] = 0x02, r6111[6] = 0x03, r6111[7] = 0x04;
    const std::uint8_t v4[] = {3, 2, 1, 10};
    std::memcpy(&r6111[8], v4, 4);
    const std::uint8_t v6[16] = {0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
    std::memcpy(&r6111[12], v6, 16);
    r6111[28] = 0x99;
    // Each word sits 120 bytes further on in the host structure, the space the address pair gains:
    // 32 is read at 152, 50 at 170 and 66 at 186.
    const std::size_t words6111[] = {32, 34, 48, 50, 64, 66};
    for (std::size_t i = 0; i < std::size(words6111); ++i)
        r6111[words6111[i]] = 0x11, r6111[words6111[i] + 1] = static_cast<std::uint8_t>(0x10 * (i + 1));
    r6111[36] = 0x99;
    Sequence(r6111, 80, 64, 0x20);
    r6111[144] = 0x7E, r6111[145] = 0x99;
    r6111[148] = 0x77, r6111[149] = 0x01, r6111[150] = 0x88, r6111[151] = 0x02;
    r6111[152] = 0x99, r6111[239] = 0x99;
    const auto c6111 = GetReads<DUZ_AZU_CMD6111_CFG>(6111, 0x11610B, r6111);
    EXPECT_EQ(c6111.wValue4, 0x0102);
    EXPECT_EQ(c6111.wValue6, 0x0304);
    EXPECT_STREQ(c6111.struAddress.sIpV4, "10.1.2.3");
    EXPECT_EQ(Ipv6Bytes(c6111.struAddress.sIpV6), Bytes(v6, v6 + 16));
    // The value 0x1110 has the loop's first number in its low byte; 0x1140 and 0x1160 below are
    // the fourth and sixth, so an exchanged word would show.
    EXPECT_EQ(c6111.wValue152, 0x1110);
    EXPECT_EQ(c6111.wValue170, 0x1140);
    EXPECT_EQ(c6111.wValue186, 0x1160);
    EXPECT_EQ(c6111.byBytes200[63], 0x5F);
    EXPECT_EQ(c6111.byValue264, 0x7E);
    EXPECT_EQ(c6111.wValue268, 0x7701);
    EXPECT_EQ(c6111.wValue270, 0x8802);
    EXPECT_EQ(SetSends(6112, 0x11610C, c6111), without(r6111, {28, 36, 145, 152, 239}));

    // The clock: six big-endian words.
    const Bytes clock = {0, 0, 0x07, 0xEA, 0, 0, 0, 12, 0, 0, 0, 29, 0, 0, 0, 8, 0, 0, 0, 5, 0, 0, 0, 59};
    // No length word comes first, so the year is in the first four bytes.
    const auto time = GetReads<DUZ_AZU_TIME>(118, 0x020500, clock);
    EXPECT_EQ(time.dwYear, 2026u);
    EXPECT_EQ(time.dwMonth, 12u);
    EXPECT_EQ(time.dwDay, 29u);
    EXPECT_EQ(time.dwSecond, 59u);
}

// Handling entries: the word in network order and the output flags as a mask, written out by
// hand. 126 keeps SDK entries 5 and 6 in device entries 9 and 10; on the device types of
// device-information byte 48 (login body byte 52) 22, 90 and the like, 1034 keeps SDK entries 5
// to 8 in device entries 9, 10, 5 and 13.
TEST_F(BaseParamRoadTest, HandlingEntriesTravelWhereTheDeviceKeepsThem) {
    DUZ_AZU_CMD126_CFG c126{};
    c126.dwSize = sizeof c126;
    c126.struEntry[5].dwHandling = 0x05050505;
    c126.struEntry[5].byFlags[0] = 1;
    c126.struEntry[5].byFlags[3] = 1;
    c126.struEntry[6].dwHandling = 0x06060606;
    c126.struEntry[6].byFlags[1] = 0xFF;
    // A set fills device entry 9 from entry 5, so a value the caller puts into entry 9 is lost.
    c126.struEntry[9].dwHandling = 0x09090909;  // not sent
    c126.struEntry[15].dwHandling = 0x0F;
    c126.struEntry[15].byFlags[2] = 1;
    // Word and mask of each entry sent; 9 and 10 carry 5 and 6.
    Bytes want126(132, 0);
    Be32At(want126, 0, 132);
    // Flags 0 and 3 give the mask 1 + 8 = 9, and a flag of 0xFF counts as one bit. Entries 5 and 6
    // are sent twice, in their own places and in 9 and 10.
    for (const auto& [entry, word, mask] :
         {std::tuple{5u, 0x05050505u, 0x09u}, std::tuple{6u, 0x06060606u, 0x02u},
          std::tuple{9u, 0x05050505u, 0x09u}, std::tuple{10u, 0x06060606u, 0x02u},
          std::tuple{15u, 0x0Fu, 0x04u}}) {
        Be32At(want126, 4 + 8 * entry, word);
        Be32At(want126, 8 + 8 * entry, mask);
    }
    EXPECT_EQ(SetSends(127, 0x020901, c126), want126);

    Bytes r126(132, 0);
    Be32At(r126, 0, 132);
    // Device entries 5 and 6 hold other values than 9 and 10, so reading them from their own
    // places would be noticed.
    Be32At(r126, 4 + 8 * 5, 0x55), Be32At(r126, 8 + 8 * 5, 0x01);
    Be32At(r126, 4 + 8 * 6, 0x66);
    Be32At(r126, 4 + 8 * 9, 0x99), Be32At(r126, 8 + 8 * 9, 0x0C);
    Be32At(r126, 4 + 8 * 10, 0xAA), Be32At(r126, 8 + 8 * 10, 0x01);
    const auto back126 = GetReads<DUZ_AZU_CMD126_CFG>(126, 0x020900, r126);
    EXPECT_EQ(back126.dwSize, 132u);
    EXPECT_EQ(back126.struEntry[5].dwHandling, 0x99u) << "entry 5 from device entry 9";
    // Entry 9 is still filled from device entry 9 as well, so the caller sees the same value in
    // both places.
    EXPECT_EQ(back126.struEntry[9].dwHandling, 0x99u);
    EXPECT_EQ(back126.struEntry[6].dwHandling, 0xAAu);
    EXPECT_EQ(back126.struEntry[10].dwHandling, 0xAAu);
    const std::uint8_t flags5[4] = {0, 0, 1, 1}, flags6[4] = {1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(back126.struEntry[5].byFlags, flags5, 4), 0);
    EXPECT_EQ(std::memcmp(back126.struEntry[6].byFlags, flags6, 4), 0);
    EXPECT_EQ(back126.struEntry[0].dwHandling, 0u);

    // 1034: SDK entry k has word 0x100 + k; entry 5 flag 0, entry 7 flag 95 and bytes E, entry 8
    // flag 8.
    auto c1034 = std::make_unique<DUZ_AZU_CMD1034_CFG>();
    // Clears the structure byte by byte before the fields are set, because the set is compared
    // over the whole record.
    std::memset(c1034.get(), 0, sizeof *c1034);
    c1034->dwSize = sizeof *c1034;
    // A different word in each entry tells from where a device entry was filled.
    for (std::uint32_t k = 0; k < 32; ++k) c1034->struEntry[k].dwHandling = 0x100 + k;
    c1034->struEntry[5].byFlags[0] = 1;
    c1034->struEntry[7].byFlags[95] = 1;
    c1034->struEntry[7].byBytesE[0] = 0xE7, c1034->struEntry[7].byBytesE[3] = 0x77;
    c1034->struEntry[8].byFlags[8] = 1;
    // Device entry d as SDK entry k fills it, and as the device answers with word 0x200 + d.
    const auto putEntry = [](Bytes& b, std::uint32_t d, std::uint32_t word, std::uint32_t k) {
        // A device entry is 24 bytes: the word, twelve mask bytes for 96 flags, and four bytes at
        // 20 for byBytesE. Flag 95 is bit 7 of mask byte 11, hence 0x80, and flag 8 is bit 0 of
        // mask byte 1.
        const std::size_t at = 4 + 24 * d;
        Be32At(b, at, word);
        if (k == 5) b[at + 4] = 0x01;
        if (k == 7) b[at + 4 + 11] = 0x80, b[at + 20] = 0xE7, b[at + 23] = 0x77;
        if (k == 8) b[at + 4 + 1] = 0x01;
    };
    const struct {
        std::uint8_t kind;
        // For kind 22 this says that device entry 5 holds SDK entry 7, and 9, 10 and 13 hold 5, 6
        // and 8. Entries 6, 7 and 8 are zero here, so they keep their own as well.
        std::uint32_t sdkOf[32];  // the SDK entry in each device entry; 0 entries: their own
    } cases[] = {{22, {0, 0, 0, 0, 0, 7, 0, 0, 0, 5, 6, 0, 0, 8}}, {7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.kind});
        LoginAgain([&](simdev::SimLogin& l) {
            l.infoBody.assign(256, 0);
            l.infoBody[52] = c.kind;
        });
        Bytes sent(772, 0), reply(772, 0);
        Be32At(sent, 0, 772), Be32At(reply, 0, 772);
        for (std::uint32_t d = 0; d < 32; ++d) {
            // Zero can stand for "its own" because no device entry other than 0 is filled from SDK
            // entry 0.
            const std::uint32_t k = c.sdkOf[d] ? c.sdkOf[d] : d;
            putEntry(sent, d, 0x100 + k, k);
            // The reply marks its entries by their device number d, not by the SDK entry, so the
            // checks below can tell which device entry was read.
            putEntry(reply, d, 0x200 + d, d);
        }
        EXPECT_EQ(SetSends(1035, 0x110121, *c1034), sent);

        auto back = std::make_unique<DUZ_AZU_CMD1034_CFG>();
        ASSERT_TRUE(GetFrom(1034, 0x110120, reply, *back)) << Error();
        EXPECT_EQ(back->dwSize, 3332u);
        // The device entry each SDK entry comes from.
        std::uint32_t from[32];
        for (std::uint32_t k = 0; k < 32; ++k) from[k] = k;
        // The table above read the other way round: SDK entry 5 is read from device entry 9, 6
        // from 10, 7 from 5 and 8 from 13.
        if (c.kind == 22) from[5] = 9, from[6] = 10, from[7] = 5, from[8] = 13;
        for (std::uint32_t k = 0; k < 32; ++k) EXPECT_EQ(back->struEntry[k].dwHandling, 0x200 + from[k]) << k;
        // Device entry 5 has flag 0, device entry 7 flag 95 and the bytes E; a moved SDK entry
        // is rebuilt from its device entry alone.
        const bool moved = c.kind == 22;
        // Device entry 5 carries flag 0 in the reply. With kind 22 it is read into SDK entry 7,
        // and otherwise into entry 5.
        EXPECT_EQ(back->struEntry[moved ? 7 : 5].byFlags[0], 1);
        EXPECT_EQ(back->struEntry[5].byFlags[0], moved ? 0 : 1);
        // When moved, entry 7 comes from device entry 5, which has neither flag 95 nor the bytes
        // E. Finding them here would mean that parts of device entry 7 were mixed in.
        EXPECT_EQ(back->struEntry[7].byFlags[95], moved ? 0 : 1);
        EXPECT_EQ(back->struEntry[7].byBytesE[0], moved ? 0 : 0xE7);
        EXPECT_EQ(back->struEntry[7].byBytesE[3], moved ? 0 : 0x77);
    }
}
