// The extended configurations and those of SDK commands 1102-1126 through the exports against the
// simulated device. Device bytes are written out by hand from the record layouts.
#include "ConfigFixture.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

using simdev::Bytes;

// Checks each configuration call from both ends: the fields the caller's structure receives and
// the bytes the simulated device is sent. A test usually registers a reply with Answer, calls an
// export directly or through Get or Set, and then compares the logged request, read by Sent, with
// a record built from Head, Be16At and Be32At. One test walks kExtRows with records of zeros to
// cover sizes, heads and routing, while the others put marker bytes at chosen offsets or check
// refusals. Sent expects exactly one logged request for its command, so a test that reuses a
// device command must clear the device's log in between.
void Be16At(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
// For i = 0 the shift is 24, so the top byte lands at the lowest offset: 0x01020304 is stored as
// 01 02 03 04. The buffer is not grown, so it must already hold at + 4 bytes.
void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// A versioned head: u16 length, version byte, length-extension byte.
Bytes Head(std::size_t size, std::uint16_t length, std::uint8_t version, std::uint8_t extension = 0) {
    // size is the real byte count and length only what the head claims. They are separate so that
    // a test can build a record whose head disagrees with its size, as Head(7176, 4, 0, 1) does.
    // size must be at least 4, because the head is written without a check.
    Bytes b(size, 0);
    Be16At(b, 0, length);
    b[2] = version;
    b[3] = extension;
    return b;
}

// Every plain row of the extended configurations, from the command table: its commands on each
// road (0: the road is not served), its sizes, its channel word and its head.
enum class Family { A, A32, B };
// A zero getSdk or setSdk makes the table test skip that half of the row. deviceSize leaves out
// the four-byte channel word. family decides two things: the head ZeroForm writes, and whether a
// reply longer than deviceSize is expected to pass, which holds for B alone.
struct ExtRow {
    std::uint32_t getSdk, setSdk, getDevice, setDevice;
    std::uint32_t deviceSize, sdkSize;
    Family family;
    // When set, the request starts with the channel as a big-endian u32, and on a get that word is
    // the whole body. When clear, the channel passed by the caller must leave no trace in the
    // request.
    bool channel = false;
    bool sizeWord = true;    // the SDK structure opens with dwSize
    bool addresses = false;  // zero addresses come back as texts
};

// clang-format off
const ExtRow kExtRows[] = {
    {1145, 1146, 0x1111FA, 0x1111FB, 216, 456, Family::A32, false, true, true},
    {1170, 1171, 0x111300, 0x111301, 124, 360, Family::A, false, true, true},
    {1172, 0, 0x111304, 0, 132, 608, Family::A, false, false, true},
    {1173, 1174, 0x111305, 0x111306, 492, 1836, Family::A},
    {1175, 0, 0x11130A, 0, 12, 12, Family::A},
    {0, 1176, 0, 0x11130B, 48, 48, Family::A},
    {8000, 8001, 0x111800, 0x111801, 104, 104, Family::A},
    {8002, 8003, 0x111802, 0x111803, 692, 748, Family::A},
    {8004, 8005, 0x111804, 0x111805, 88, 228, Family::A},
    {8006, 8007, 0x111806, 0x111807, 60, 116, Family::A},
    {8008, 8009, 0x111808, 0x111809, 68, 152, Family::A},
    {8010, 8011, 0x111810, 0x111811, 92, 212, Family::A, false, true, true},
    {8012, 8013, 0x111812, 0x111813, 20, 20, Family::A},
    {8014, 8015, 0x111814, 0x111815, 100, 340, Family::A, false, true, true},
    {21325, 21326, 0x211513, 0x211514, 68, 68, Family::B},
    {51006, 0, 0x511006, 0, 60, 60, Family::B},
    {51007, 51008, 0x511007, 0x511008, 36, 40, Family::B},
    {51009, 51010, 0x511009, 0x51100A, 44, 44, Family::B},
    {51011, 51012, 0x51100B, 0x51100C, 100, 100, Family::B},
    {51013, 51014, 0x51100D, 0x51100E, 68, 68, Family::B},
    {51015, 51016, 0x51100F, 0x511010, 36, 36, Family::B},
    {51021, 51022, 0x511015, 0x511016, 100, 100, Family::B},
    {51023, 51024, 0x511017, 0x511018, 116, 116, Family::B},
    {51027, 51028, 0x51101B, 0x51101C, 20, 20, Family::B},
    {51030, 51031, 0x51101E, 0x51101F, 60, 116, Family::B},
    {51032, 51033, 0x511020, 0x511021, 52, 164, Family::B},
    {51034, 51035, 0x511022, 0x511023, 68, 68, Family::B},
    {51036, 51037, 0x511024, 0x511025, 24, 24, Family::B},
    {51038, 51039, 0x511026, 0x511027, 16, 16, Family::B},
    {51040, 51041, 0x511028, 0x511029, 84, 84, Family::B},
    {51042, 51043, 0x51102A, 0x51102B, 136, 256, Family::B, false, true, true},
    {51044, 51045, 0x51102C, 0x51102D, 724, 724, Family::B},
    {51046, 0, 0x511030, 0, 712, 712, Family::B},
    {51047, 51048, 0x511031, 0x511032, 20, 20, Family::B},
    {51049, 51050, 0x511033, 0x511034, 540, 540, Family::B},
    {51051, 51052, 0x511035, 0x511036, 152, 392, Family::B, false, true, true},
    {51053, 51054, 0x511037, 0x511038, 44, 44, Family::B, true},
    {51055, 0, 0x511039, 0, 180, 180, Family::B, true},
    {51056, 51056, 0x51103A, 0x51103A, 64, 96, Family::B},
    {51057, 51058, 0x51103B, 0x51103C, 7176, 7176, Family::B},
    {51059, 51060, 0x51103D, 0x51103E, 148, 148, Family::B},
    {51063, 0, 0x511041, 0, 324, 324, Family::B},
    {51065, 51066, 0x511042, 0x511043, 20, 20, Family::B},
    {51067, 0, 0x511044, 0, 52, 52, Family::B},
    {51068, 51069, 0x511045, 0x511046, 16, 16, Family::B},
    {0, 51070, 0, 0x511047, 16, 16, Family::B},
    {51071, 51072, 0x511048, 0x511049, 2176, 2176, Family::B},
};
// clang-format on

// The device form of a record of zeros: its head alone.
Bytes ZeroForm(const ExtRow& r) {
    // This family's length fills all four head bytes, so Head cannot build it: 216 must appear as
    // 00 00 00 D8, where Head would write 00 D8 and then the version and extension bytes.
    if (r.family == Family::A32) {
        Bytes b(r.deviceSize, 0);
        Be32At(b, 0, r.deviceSize);
        return b;
    }
    // The cast loses nothing, since the largest deviceSize in the table is 7176. A record of
    // family B with 65536 bytes or more would need the extension byte as well.
    return Head(r.deviceSize, static_cast<std::uint16_t>(r.deviceSize), r.family == Family::A ? 1 : 0);
}

// Get and Set take the buffer size from the type of host, so they can only pass the right one.
// Tests of wrong buffer sizes call the exports directly.
class ExtConfigRoadTest : public ConfigFixture {
protected:
    template <typename T>
    bool Get(std::uint32_t sdk, std::uint32_t deviceCommand, const Bytes& reply, T& host, LONG channel = 0) {
        Answer(deviceCommand, reply);
        // The fill makes stale memory visible: a field that reads zero after a successful get was
        // written by the conversion, not left over. It also destroys what an earlier get stored,
        // even if this call is then refused.
        std::memset(&host, 0xCC, sizeof host);
        DWORD returned = 0;
        const bool ok = DUZ_AZU_GetDVRConfig(user, sdk, channel, &host, sizeof host, &returned);
        if (ok) {
            // The count is checked only on success. This has to be an EXPECT, because GoogleTest's
            // ASSERT macros return without a value and so do not compile in a function returning
            // bool.
            EXPECT_EQ(returned, sizeof host) << sdk;
        }
        return ok;
    }
    template <typename T>
    bool Set(std::uint32_t sdk, T& host, LONG channel = 0) {
        // host goes out as it stands. The caller must have filled in dwSize, either by hand or by
        // reusing a structure that a successful Get has written.
        return DUZ_AZU_SetDVRConfig(user, sdk, channel, &host, sizeof host);
    }
    // The body of the one request of a device command.
    Bytes Sent(std::uint32_t deviceCommand) const {
        const auto sent = RequestsOf(deviceCommand);
        EXPECT_EQ(sent.size(), 1u) << std::hex << deviceCommand;
        // A failed EXPECT does not stop the function, so the empty case needs its own guard before
        // back(). With several requests the expectation fails and the last body is returned.
        return sent.empty() ? Bytes{} : sent.back().body;
    }
};

}  // namespace

TEST_F(ExtConfigRoadTest, AVersionOneHeadIsCheckedAndOtherVersionsAreNot) {
    // 8002: 692 bytes; flag bits at 8-15, bytes 4-7 and 16-691 as they stand.
    Bytes reply = Head(692, 692, 1);
    reply[4] = 0xA1;
    // Flag i sits in byte 8 + i / 8 at bit i % 8, counted from the low bit. Flag 63 is therefore
    // byte 8 + 7 = 15, bit 7, which is 0x80.
    reply[8] = 0x01;   // flag 0
    reply[15] = 0x80;  // flag 63
    reply[16] = 0x5A;
    reply[691] = 0x7E;
    DUZ_AZU_CFG8002 cfg;
    ASSERT_TRUE(Get(8002, 0x111802, reply, cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.dwSize, 748u);
    EXPECT_EQ(cfg.byBytes4[0], 0xA1);
    EXPECT_EQ(cfg.byFlags8[0], 1);
    EXPECT_EQ(cfg.byFlags8[1], 0);
    EXPECT_EQ(cfg.byFlags8[63], 1);
    EXPECT_EQ(cfg.byBytes72[0], 0x5A);
    // The eight mask bytes become 64 flag bytes, so everything behind them moves up by 56: device
    // offset 16 becomes 72, and device offset 691 becomes 747, the last byte of the 748.
    EXPECT_EQ(cfg.byBytes72[675], 0x7E);

    // At version 1 the length must be the record's; at version 2 it is not looked at.
    Be16At(reply, 0, 600);
    EXPECT_FALSE(Get(8002, 0x111802, reply, cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
    // The wrong length of 600 stays in the head, so the version byte is the only difference
    // between the refused reply and this accepted one.
    reply[2] = 2;
    ASSERT_TRUE(Get(8002, 0x111802, reply, cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.byFlags8[63], 1);
    // A reply of another length than the record is refused whatever its head says.
    Bytes shorter(reply.begin(), reply.end() - 1);
    EXPECT_FALSE(Get(8002, 0x111802, shorter, cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
}

// The buffer filled by the get goes into the set untouched, so the sent record must equal the
// reply. A flag dropped or moved by only one of the two conversions shows up as a difference.
TEST_F(ExtConfigRoadTest, GetThenSetKeepsAllSixtyFourFlags) {
    // 8002/8003 (flags at device 8) and 8006/8007 (flags at device 20): every mask bit set.
    struct Case {
        std::uint32_t sdkGet, deviceGet;
        std::size_t deviceSize, flagsAt;
    };
    for (const Case c : {Case{8002, 0x111802, 692, 8}, Case{8006, 0x111806, 60, 20}}) {
        Bytes reply = Head(c.deviceSize, static_cast<std::uint16_t>(c.deviceSize), 1);
        for (std::size_t i = 0; i < 8; ++i) reply[c.flagsAt + i] = 0xFF;
        // The two records have different structures, so the host is a plain byte buffer whose size
        // is chosen by the device size. A new case in the list needs its own structure here,
        // otherwise it would get the size of DUZ_AZU_CFG8006.
        Bytes host(c.deviceSize == 692 ? sizeof(DUZ_AZU_CFG8002) : sizeof(DUZ_AZU_CFG8006), 0);
        Answer(c.deviceGet, reply);
        DWORD returned = 0;
        ASSERT_TRUE(
            DUZ_AZU_GetDVRConfig(user, c.sdkGet, 0, host.data(), static_cast<DWORD>(host.size()), &returned))
            << c.sdkGet << " " << DUZ_AZU_GetLastError();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, c.sdkGet + 1, 0, host.data(), static_cast<DWORD>(host.size())))
            << c.sdkGet + 1 << " " << DUZ_AZU_GetLastError();
        // Both command numbers of a set are taken as one above those of its get, 0x111802 giving
        // 0x111803. That holds for these two cases but not for every record, so check it before
        // adding one.
        const Bytes sent = Sent(c.deviceGet + 1);
        ASSERT_EQ(sent.size(), c.deviceSize) << "no channel word";
        EXPECT_EQ(sent, reply) << c.sdkGet + 1 << ": the head at version 1 and all 64 flag bits";
    }
}

TEST_F(ExtConfigRoadTest, AddressPairsTravelInTheirOrder) {
    // 1170: pairs at 4 and 80 in network order; 8010: a pair at 4 as a host-order number.
    DUZ_AZU_CFG1170 a{};
    a.dwSize = sizeof a;
    std::strcpy(a.struAddress4.sIpV4, "10.1.2.3");
    std::strcpy(a.struAddress4.sIpV6, "fe80::1");
    std::strcpy(a.struAddress200.sIpV4, "192.168.0.9");
    a.wValue148 = 0x0102;
    a.wValue346 = 0xA0B0;
    ASSERT_TRUE(Set(1171, a)) << DUZ_AZU_GetLastError();
    Bytes want = Head(124, 124, 1);
    want[4] = 10, want[5] = 1, want[6] = 2, want[7] = 3;
    // The IPv6 address takes the 16 bytes behind the four of IPv4, offsets 8 to 23. fe80::1 thus
    // sets FE 80 at the front and 01 at 23, with zeros between.
    want[8] = 0xFE, want[9] = 0x80, want[23] = 0x01;
    Be16At(want, 28, 0x0102);
    want[80] = 192, want[81] = 168, want[82] = 0, want[83] = 9;
    Be16At(want, 108, 0xA0B0);
    EXPECT_EQ(Sent(0x111301), want);

    Bytes reply = Head(92, 92, 1);
    reply[4] = 3, reply[5] = 2, reply[6] = 1, reply[7] = 10;
    DUZ_AZU_CFG8010 b;
    ASSERT_TRUE(Get(8010, 0x111810, reply, b)) << DUZ_AZU_GetLastError();
    EXPECT_STREQ(b.struAddress4.sIpV4, "10.1.2.3");
}

TEST_F(ExtConfigRoadTest, TheLengthWordRecordsCheckTheirLength) {
    // 1145: a u32 length of 216; a pair at 8 as a host-order number.
    Bytes reply(216, 0);
    Be32At(reply, 0, 216);
    reply[8] = 4, reply[9] = 3, reply[10] = 2, reply[11] = 1;
    Be16At(reply, 116, 0x1234);
    reply[215] = 0x99;
    DUZ_AZU_CFG1145 cfg;
    ASSERT_TRUE(Get(1145, 0x1111FA, reply, cfg)) << DUZ_AZU_GetLastError();
    EXPECT_STREQ(cfg.struAddress8.sIpV4, "1.2.3.4");
    EXPECT_EQ(cfg.wValue356, 0x1234);
    // The last byte of both forms: device offset 215 is 118 + 97, and in the structure it is 358 +
    // 97 = 455 of 456 bytes.
    EXPECT_EQ(cfg.byBytes358[97], 0x99);
    // The reply keeps its 216 bytes and only the word changes, so this refusal comes from
    // comparing the word with the record's size.
    Be32At(reply, 0, 215);
    EXPECT_FALSE(Get(1145, 0x1111FA, reply, cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
}

TEST_F(ExtConfigRoadTest, TheBandTakesRepliesLongEnoughByTheirHead) {
    // 51057: 7176 bytes; a head of 4 with extension 1 counts 65539 and passes.
    Bytes reply = Head(7176, 4, 0, 1);
    reply[4] = 0x11;
    reply[136] = 0x21, reply[137] = 0x22, reply[199] = 0x23;  // entry 0: bytes 0, 1 and 63
    reply[6594] = 0x31, reply[6595] = 0x32;
    DUZ_AZU_CFG51057 cfg;
    ASSERT_TRUE(Get(51057, 0x51103B, reply, cfg)) << DUZ_AZU_GetLastError();
    // The reply's head says 4, so the 7176 expected here is the structure's own size and not a
    // copy of the device's length.
    EXPECT_EQ(cfg.dwSize, 7176u);
    EXPECT_EQ(cfg.byBytes4[0], 0x11);
    EXPECT_EQ(cfg.struEntry[0].byBytes0[1], 0x22);
    // Entry 0 starts at device offset 136, so offset 199 is its byte 63. The entry splits after
    // two bytes, which makes that index 61 of the second array.
    EXPECT_EQ(cfg.struEntry[0].byBytes2[61], 0x23);
    EXPECT_EQ(cfg.byBytes6536[59], 0x32);
    EXPECT_EQ(cfg.byRes6596[0], 0) << "what no field names is zero";

    // A reply longer than the record converts; a head that says less does not, nor a shorter reply.
    Bytes longer = reply;
    longer.resize(7180, 0xEE);
    EXPECT_TRUE(Get(51057, 0x51103B, longer, cfg)) << DUZ_AZU_GetLastError();
    Bytes small = reply;
    Be16At(small, 0, 7175);
    // The extension must be cleared too. Left at 1, the head would count 7175 + 65535 = 72710 and
    // the reply would pass. With 0 it counts 7175, one less than the record.
    small[3] = 0;
    EXPECT_FALSE(Get(51057, 0x51103B, small, cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
    // The head still counts 65539 here, so it is the actual reply of 7175 bytes that gets refused.
    Bytes shorter(reply.begin(), reply.end() - 1);
    EXPECT_FALSE(Get(51057, 0x51103B, shorter, cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);

    // A set sends the head (version 0) and only the first two bytes of each entry.
    ASSERT_TRUE(Get(51057, 0x51103B, reply, cfg));
    ASSERT_TRUE(Set(51058, cfg)) << DUZ_AZU_GetLastError();
    Bytes want = Head(7176, 7176, 0);
    want[4] = 0x11;
    // Offset 199 stays zero in the expected record although the get delivered 0x23 there, so for
    // these entries a get followed by a set does not reproduce the reply.
    want[136] = 0x21, want[137] = 0x22;
    want[6594] = 0x31, want[6595] = 0x32;
    EXPECT_EQ(Sent(0x51103C), want);
}

TEST_F(ExtConfigRoadTest, DeviceHundredthsComeBackDivided) {
    // 51046: u16 at 480, 482, 520 and 522 in hundredths; the rest as the device sent it.
    Bytes reply = Head(712, 712, 0);
    Be16At(reply, 480, 250);
    Be16At(reply, 482, 99);
    Be16At(reply, 520, 65535);
    Be16At(reply, 522, 100);
    // These two values lie outside the four divided words, one in the last checked u16 at 336 + 30
    // = 366 and one in the u32 at 588 + 48 = 636. They must arrive whole, so a division applied
    // too widely would be caught.
    Be16At(reply, 336 + 2 * 15, 0x0A0B);
    Be32At(reply, 588 + 4 * 12, 0x01020304);
    DUZ_AZU_CFG51046 cfg;
    ASSERT_TRUE(Get(51046, 0x511030, reply, cfg)) << DUZ_AZU_GetLastError();
    // The quotient is cut, not rounded: 250 gives 2, 99 gives 0 where rounding would give 1, and
    // 65535 gives 655. The fraction is lost to the caller.
    EXPECT_EQ(cfg.wValue480, 2);
    EXPECT_EQ(cfg.wValue482, 0);
    EXPECT_EQ(cfg.wValue520, 655);
    EXPECT_EQ(cfg.wValue522, 1);
    EXPECT_EQ(cfg.wValue336[15], 0x0A0B);
    EXPECT_EQ(cfg.dwValue588[12], 0x01020304u);
}

TEST_F(ExtConfigRoadTest, ChannelRowsSendTheChannelWord) {
    DUZ_AZU_CFG51053 cfg{};
    cfg.dwSize = sizeof cfg;
    cfg.byBytes4[10] = 0x44;
    ASSERT_TRUE(Set(51054, cfg, 7)) << DUZ_AZU_GetLastError();
    Bytes want(4 + 44, 0);
    Be32At(want, 0, 7);
    // The length counts the record's 44 bytes without the channel word in front of it. Record
    // offsets therefore move by four in the request, and byte 14 of the record is byte 18 of the
    // body.
    Be16At(want, 4, 44);
    want[4 + 14] = 0x44;
    EXPECT_EQ(Sent(0x511038), want);

    Bytes reply = Head(180, 180, 0);
    reply[147] = 0x55;
    DUZ_AZU_CFG51055 got;
    ASSERT_TRUE(Get(51055, 0x511039, reply, got, 3)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(got.byBytes4[143], 0x55);
    EXPECT_EQ(Sent(0x511039), (Bytes{0, 0, 0, 3}));
}

TEST_F(ExtConfigRoadTest, EveryRowGoesToItsDeviceCommandWithItsSizesAndHead) {
    // The channel is nonzero so that a channel word filled with the wrong value cannot pass for
    // the right one. Rows without the word receive the same channel and must still send an empty
    // get request.
    constexpr LONG kChannel = 6;
    std::size_t commands = 0;
    for (const ExtRow& r : kExtRows) {
        SCOPED_TRACE(std::to_string(r.getSdk ? r.getSdk : r.setSdk));
        const Bytes form = ZeroForm(r);
        const Bytes word = [&] {
            Bytes b(4, 0);
            Be32At(b, 0, kChannel);
            return b;
        }();
        if (r.getSdk) {
            ++commands;
            std::vector<std::uint8_t> host(r.sdkSize, 0xCC);
            DWORD returned = 0;
            Answer(r.getDevice, form);
            device.ClearRequests();
            ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, r.getSdk, kChannel, host.data(), r.sdkSize, &returned))
                << DUZ_AZU_GetLastError();
            EXPECT_EQ(returned, r.sdkSize);
            EXPECT_EQ(Sent(r.getDevice), r.channel ? word : Bytes{});
            DWORD size = 0;
            std::memcpy(&size, host.data(), 4);
            if (r.sizeWord) {
                EXPECT_EQ(size, r.sdkSize);
            }
            if (!r.addresses) {
                EXPECT_TRUE(std::all_of(host.begin() + 4, host.end(), [](std::uint8_t b) { return b == 0; }))
                    << "a record of zeros comes back as zeros";
            }
            // Family B takes a longer reply and refuses a shorter one; the others take their size only.
            Bytes longer = form;
            longer.push_back(0);
            Answer(r.getDevice, longer);
            // The longer reply keeps the original length in its head, so this isolates the check
            // on the reply's real size. The export's result is turned into a bool so that it can
            // be compared with the family test.
            EXPECT_EQ(DUZ_AZU_GetDVRConfig(user, r.getSdk, kChannel, host.data(), r.sdkSize, &returned) != 0,
                      r.family == Family::B);
            Answer(r.getDevice, Bytes(form.begin(), form.end() - 1));
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, r.getSdk, kChannel, host.data(), r.sdkSize, &returned));
            EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
        }
        if (r.setSdk) {
            // 51056 is both the get and the set of its row, so it is counted once.
            if (r.setSdk != r.getSdk) ++commands;
            std::vector<std::uint8_t> host(r.sdkSize, 0);
            std::memcpy(host.data(), &r.sdkSize, 4);
            Answer(r.setDevice, {});
            // Clearing is required where get and set share a device command. For 51056 the three
            // gets above are already logged under 0x51103A, and Sent would find four requests
            // instead of one.
            device.ClearRequests();
            ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, r.setSdk, kChannel, host.data(), r.sdkSize))
                << DUZ_AZU_GetLastError();
            Bytes want = r.channel ? word : Bytes{};
            want.insert(want.end(), form.begin(), form.end());
            EXPECT_EQ(Sent(r.setDevice), want);
        }
    }
    // The 47 rows have 94 command slots. Nine are zero and 51056 fills two, which leaves 84
    // distinct commands. The fixed total catches a row lost from the table, which the loop itself
    // would not notice.
    EXPECT_EQ(commands + 1, 85u) << "with 1147, the per-item row";
}

TEST_F(ExtConfigRoadTest, ASingleCommandOfTheBandServesBothRoadsOnItsOwnDeviceCommand) {
    // 51056 (0x51103A) reads and writes one record; the set of its neighbour 51057 is not its.
    Bytes reply = Head(64, 64, 0);
    reply[4] = 0x41, reply[43] = 0x42;
    // The entries are four bytes wide and start at 44, so entry 3 is at 56: its u16 at 56 and 57,
    // its byte at 58, and the byte no field takes at 59.
    Be16At(reply, 44 + 4 * 3, 0x0102);
    reply[44 + 4 * 3 + 2] = 0x03;
    reply[44 + 4 * 3 + 3] = 0x7F;  // not a field
    reply[60] = 0x61, reply[63] = 0x64;
    DUZ_AZU_CFG51056 cfg;
    ASSERT_TRUE(Get(51056, 0x51103A, reply, cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.dwSize, 96u);
    EXPECT_EQ(cfg.byBytes4[0], 0x41);
    EXPECT_EQ(cfg.byBytes4[39], 0x42);
    EXPECT_EQ(cfg.struEntry[3].wValue0, 0x0102);
    EXPECT_EQ(cfg.struEntry[3].byValue2, 0x03);
    EXPECT_EQ(cfg.struEntry[3].byRes3, 0);
    EXPECT_EQ(cfg.byBytes60[0], 0x61);
    EXPECT_EQ(cfg.byBytes60[3], 0x64);

    // The set uses the same device command as the get, so the reply registered for reading is
    // replaced by an empty one first.
    Answer(0x51103A, {});
    device.ClearRequests();
    ASSERT_TRUE(Set(51056, cfg)) << DUZ_AZU_GetLastError();
    // The 0x7F never reached the structure, so the set sends zero in its place. Apart from that
    // byte the record must come back exactly as the device gave it.
    reply[44 + 4 * 3 + 3] = 0;
    EXPECT_EQ(Sent(0x51103A), reply);

    device.ClearRequests();
    EXPECT_FALSE(Set(51057, cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(ExtConfigRoadTest, ARoadARecordDoesNotServeIsRefusedBeforeSending) {
    // Sets of the read-only records and gets of the written-only one: 17 (6 where the record
    // says so), nothing sent.
    struct Case {
        bool set;
        std::uint32_t sdk;
        std::uint32_t size;
        DWORD error;
    };
    const Case cases[] = {
        {true, 51055, 180, 17}, {true, 51067, 52, 17}, {true, 51063, 324, 17}, {true, 51006, 60, 6},
        {true, 51046, 712, 6},  {true, 1172, 608, 17}, {true, 1175, 12, 17},   {true, 1124, 296, 17},
        {false, 51070, 16, 17}, {false, 1176, 48, 17},
    };
    for (const Case& c : cases) {
        // The buffer length and the leading word both carry the record's size, so a wrong size
        // cannot be what causes the refusal.
        Bytes host(c.size, 0);
        const DWORD size = c.size;
        std::memcpy(host.data(), &size, sizeof size);
        DWORD returned = 0;
        const BOOL ok = c.set ? DUZ_AZU_SetDVRConfig(user, c.sdk, 0, host.data(), c.size)
                              : DUZ_AZU_GetDVRConfig(user, c.sdk, 0, host.data(), c.size, &returned);
        EXPECT_FALSE(ok) << c.sdk;
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error) << c.sdk;
    }
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(ExtConfigRoadTest, ABufferOneByteShortOrAWrongSizeWordIsRefusedBeforeSending) {
    struct Case {
        bool set;
        std::uint32_t sdk;
        std::uint32_t size;
    };
    const Case cases[] = {
        {false, 1145, 456},  {true, 1146, 456},   {false, 1170, 360}, {false, 1172, 608},
        {true, 1176, 48},    {true, 8003, 748},   {false, 8014, 340}, {false, 21325, 68},
        {true, 51058, 7176}, {false, 51046, 712}, {true, 51070, 16},  {false, 51071, 2176},
        {false, 1107, 76},   {true, 1106, 76},    {true, 1126, 164},  {false, 1124, 296},
        {true, 1103, 48},    {false, 1120, 100},
    };
    for (const Case& c : cases) {
        // The buffer has the full size and only the length passed to the export is one less. A
        // conversion that wrongly went ahead would still stay inside the test's memory.
        Bytes host(c.size, 0);
        const DWORD size = c.size;
        std::memcpy(host.data(), &size, sizeof size);
        DWORD returned = 0;
        const BOOL ok = c.set ? DUZ_AZU_SetDVRConfig(user, c.sdk, 0, host.data(), c.size - 1)
                              : DUZ_AZU_GetDVRConfig(user, c.sdk, 0, host.data(), c.size - 1, &returned);
        EXPECT_FALSE(ok) << c.sdk;
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u) << c.sdk;
    }
    // A size word other than the structure's: 17, and 6 for the three records that say so.
    for (const auto& [sdk, size, error] :
         {std::tuple{8003u, 748u, 6u}, std::tuple{8007u, 116u, 6u}, std::tuple{1176u, 48u, 6u},
          std::tuple{8001u, 104u, 17u}, std::tuple{51072u, 2176u, 17u}, std::tuple{1126u, 164u, 17u},
          std::tuple{1103u, 48u, 6u}, std::tuple{1106u, 76u, 6u}}) {
        // The buffer length is right in this loop and only the leading word is wrong: 744 for the
        // structure of 748 bytes, and 100 for the one of 164.
        Bytes host(size, 0);
        const DWORD word = size == 164 ? 100 : size - 4;
        std::memcpy(host.data(), &word, sizeof word);
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, sdk, 0, host.data(), size)) << sdk;
        EXPECT_EQ(DUZ_AZU_GetLastError(), error) << sdk;
    }
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(ExtConfigRoadTest, OneItemOf1147GoesByItsFourByteCondition) {
    Bytes reply(68, 0);
    Be32At(reply, 0, 68);
    reply[4] = 0x61;
    reply[67] = 0x62;
    Answer(0x111071, reply);
    const DWORD cond = 0x00000105;
    DUZ_AZU_CFG1147 cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    // The status starts nonzero so that the zero checked below proves the call wrote it.
    DWORD status = 0xDEAD;
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 1147, 1, &cond, sizeof cond, &status, &cfg, sizeof cfg))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.dwSize, 68u);
    EXPECT_EQ(cfg.byBytes4[0], 0x61);
    EXPECT_EQ(cfg.byBytes4[63], 0x62);
    EXPECT_EQ(status, 0u) << "no status list: the caller's list is only cleared";
    EXPECT_EQ(Sent(0x111071), (Bytes{0x00, 0x00, 0x01, 0x05}));

    // Exact sizes: a condition or an output of another size, or two items, send nothing.
    device.ClearRequests();
    const DWORD two[2] = {1, 2};
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 1147, 1, two, sizeof two, nullptr, &cfg, sizeof cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 1147, 1, &cond, sizeof cond, nullptr, &cfg, sizeof cfg - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    // Eight bytes are the right length for two four-byte conditions, unlike the first refused
    // call, which passed them with a count of one.
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 1147, 2, two, sizeof two, nullptr, &cfg, sizeof cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(ExtConfigRoadTest, MaskFormsOfTheChannelFiles) {
    // 1126: three u32 masks, flag i is bit i; flags 0 and 31 of the first give 0x80000001.
    DUZ_AZU_CFG1125 masks{};
    masks.dwSize = sizeof masks;
    masks.byFlags4[0] = 1;
    masks.byFlags4[31] = 1;
    masks.byFlags68[1] = 1;
    masks.byValue100 = 0x42;
    ASSERT_TRUE(Set(1126, masks)) << DUZ_AZU_GetLastError();
    Bytes want(80, 0);
    Be32At(want, 0, 80);
    // Written as a big-endian u32, flag 31 lands in the first byte and flag 0 in the last: 80 00
    // 00 01. The second mask, at 8, stays zero because none of its flags is set.
    Be32At(want, 4, 0x80000001);
    Be32At(want, 12, 0x00000002);
    want[16] = 0x42;
    EXPECT_EQ(Sent(0x1111D8), want) << "no channel word";

    // 1120 by channel: an eight-byte mask at 4, bytes at 12.
    Bytes reply(44, 0);
    Be32At(reply, 0, 44);
    // This mask is numbered byte by byte, flag i in byte 4 + i / 8 at bit i % 8, so flags 0 and 7
    // share the first byte. The masks of 1126 put flag 0 in their fourth byte, so the two forms
    // need different conversions.
    reply[4] = 0x81;   // flags 0 and 7
    reply[11] = 0x80;  // flag 63
    reply[43] = 0x17;
    DUZ_AZU_CFG1120 flags;
    ASSERT_TRUE(Get(1120, 0x1111D0, reply, flags, 5)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(flags.byFlags4[0], 1);
    EXPECT_EQ(flags.byFlags4[7], 1);
    EXPECT_EQ(flags.byFlags4[8], 0);
    EXPECT_EQ(flags.byFlags4[63], 1);
    EXPECT_EQ(flags.byBytes68[31], 0x17);
    EXPECT_EQ(Sent(0x1111D0), (Bytes{0, 0, 0, 5}));
    Be32At(reply, 0, 45);
    EXPECT_FALSE(Get(1120, 0x1111D0, reply, flags, 5));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
}

TEST_F(ExtConfigRoadTest, The1107GetIsOneBelowItsSetAndCarriesAPointInThousandths) {
    Bytes reply(72, 0);
    Be32At(reply, 0, 72);
    Be16At(reply, 4, 250);   // 0.25
    Be16At(reply, 6, 1000);  // 1.0
    reply[8] = 0x08;
    reply[41] = 0x29;
    reply[70] = 0xAB, reply[71] = 0xCD;
    DUZ_AZU_CFG1106 cfg;
    ASSERT_TRUE(Get(1107, 0x1110C8, reply, cfg, 2)) << DUZ_AZU_GetLastError();
    EXPECT_FLOAT_EQ(cfg.struPoint4.fX, 0.25f);
    EXPECT_FLOAT_EQ(cfg.struPoint4.fY, 1.0f);
    // The point grows from two u16 to two floats, four bytes more, so each later field moves up by
    // four: device 8 becomes 12, 41 becomes 14 + 31 = 45, and 70 becomes 74.
    EXPECT_EQ(cfg.byValue12, 0x08);
    EXPECT_EQ(cfg.byBytes14[31], 0x29);
    EXPECT_EQ(cfg.byBytes74[0], 0xAB);
    EXPECT_EQ(Sent(0x1110C8), (Bytes{0, 0, 0, 2}));

    ASSERT_TRUE(Set(1106, cfg, 2)) << DUZ_AZU_GetLastError();
    Bytes want(4 + 72, 0);
    Be32At(want, 0, 2);
    // The set must reproduce the reply byte for byte behind the channel word. The sample values
    // help here: 0.25 and 1.0 are exact as floats, so scaling back by 1000 gives 250 and 1000 with
    // no rounding involved.
    std::memcpy(want.data() + 4, reply.data(), reply.size());
    EXPECT_EQ(Sent(0x1110C9), want);
}
