// The VCA region, calibration and analysed-channel records through their rows and the
// conversion chain. Device bytes are written out by hand.
#include <ConfigLookup.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v high byte first, so 0x1234 lands as 12 34. The indexing is unchecked, so the caller
// sizes b to hold at and at + 1.
void Be16At(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
// The shift runs 24, 16, 8, 0, which puts the most significant byte at the lowest offset: 260
// becomes 00 00 01 04.
void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// A rectangle of thousandths.
void RectAt(Bytes& b, std::size_t at, std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    // Four 16-bit words fill 8 bytes in the order x, y, width, height. A height of 400 here is
    // expected as 0.4f in the host structure.
    Be16At(b, at, x), Be16At(b, at + 2, y), Be16At(b, at + 4, w), Be16At(b, at + 6, h);
}

// Takes the first row that serves the command in the given direction. A null result is a valid
// answer: it is how the test of 199 shows that 198 has no set row.
const ConfigRow* RowOf(std::uint32_t command, std::uint32_t direction) {
    for (const ConfigRow* row : CommandRows())
        if (RowServes(*row, command, direction)) return row;
    return nullptr;
}

// Runs one record through its row in either direction, with the host structure viewed as raw
// bytes. The span covers exactly sizeof(Host), so the structure type has to match the row's SDK
// size. Returns 0 on success and -1 for a lacking row or a refused conversion.
template <typename Host>
int Convert(std::uint32_t command, std::uint32_t direction, Bytes& device, Host& host) {
    ConfigCall call;
    call.row = RowOf(command, direction);
    EXPECT_NE(call.row, nullptr) << command;
    // EXPECT_NE records a failure but does not stop the function, so this return keeps a null row
    // out of the conversion.
    if (!call.row) return -1;
    call.sdkCommand = command;
    call.direction = direction;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&host), sizeof(Host));
    return ConvertConfigStruct(call) == 1 ? 0 : -1;
}

// Get from the hand-written bytes, then set what came back: the same bytes go out.
template <typename Host>
std::unique_ptr<Host> GetThenSet(std::uint32_t get, const Bytes& wire) {
    // make_unique value-initialises the structure, so a field the get leaves alone reads as zero
    // and not as leftover memory.
    auto host = std::make_unique<Host>();
    Bytes in = wire;
    EXPECT_EQ(Convert(get, kDirectionGet, in, *host), 0) << get;
    // The output starts as 0xEE so that a byte the set fails to write, reserved ones included,
    // differs from the wire. Every byte of the record therefore has to be produced, and wire must
    // hold what a set writes, length words too.
    Bytes out(wire.size(), 0xEE);
    // The set command is taken as one below the get, as with 183 and 182. Records paired the other
    // way, such as 400 with 401, cannot go through this helper.
    EXPECT_EQ(Convert(get - 1, kDirectionSet, out, *host), 0) << get;
    EXPECT_EQ(out, wire) << get;
    return host;
}

// Builds the 260-byte record with its length word, 0x11 at 4 and the mode at 5. The body starts at
// 8 and stays zero for the caller to fill.
Bytes Calibration(std::uint8_t mode) {
    Bytes b(260, 0);
    Be32At(b, 0, 260);
    b[4] = 0x11, b[5] = mode;
    return b;
}

TEST(VcaRegions, CalibrationBodyFollowsItsMode) {
    // Mode 1: a byte and six rectangles of 8 device bytes.
    Bytes m1 = Calibration(1);
    // The single byte sits at 8 and the rectangles start at 20. The last of the six is therefore
    // at 20 + 5 * 8 = 60, which is why struRect[5] is checked against the second rectangle.
    m1[8] = 7;
    RectAt(m1, 20, 100, 200, 300, 400);
    RectAt(m1, 60, 0, 0, 1000, 500);
    auto c1 = GetThenSet<DUZ_AZU_VCA_CMD183_CFG>(183, m1);
    EXPECT_EQ(c1->dwSize, 260u);
    EXPECT_EQ(c1->uBody.struRects.byValue0, 7);
    EXPECT_FLOAT_EQ(c1->uBody.struRects.struRect[0].fHeight, 0.4f);
    EXPECT_FLOAT_EQ(c1->uBody.struRects.struRect[5].fHeight, 0.5f);

    // Mode 2: a word, eight items of 16 device bytes and the flags and fractions at 140.
    Bytes m2 = Calibration(2);
    // Items start at 12, so item 7 is at 12 + 112 = 124 and ends at 140, where the extra block
    // begins. Flag byte 0x05 has bits 0 and 2 set and unpacks to 1, 0, 1. The 32-bit fraction at
    // 140 + 16 is also in thousandths: 2250 gives 2.25.
    Be32At(m2, 8, 0x01020304);
    m2[12 + 7 * 16] = 9;
    Be16At(m2, 12 + 7 * 16 + 4, 250);
    Be32At(m2, 12 + 7 * 16 + 12, 1500);
    m2[140] = 0x05;
    Be32At(m2, 156, 2250);
    auto c2 = GetThenSet<DUZ_AZU_VCA_CMD183_CFG>(183, m2);
    EXPECT_EQ(c2->uBody.struItems.dwValue0, 0x01020304u);
    EXPECT_EQ(c2->uBody.struItems.struItem[7].byValue, 9);
    EXPECT_FLOAT_EQ(c2->uBody.struItems.struItem[7].struFirst.fX, 0.25f);
    EXPECT_FLOAT_EQ(c2->uBody.struItems.struItem[7].fValue, 1.5f);
    const unsigned char flags[3] = {1, 0, 1};
    EXPECT_EQ(std::memcmp(c2->uBody.struItems.struExtra.byFlags, flags, 3), 0);
    EXPECT_FLOAT_EQ(c2->uBody.struItems.struExtra.fValue16, 2.25f);

    // Mode 3: five rectangle-and-item entries of 24 device bytes, the extra block at 132.
    Bytes m3 = Calibration(3);
    // Entry 4 starts at 12 + 96 = 108, with its item 8 bytes in, behind the rectangle. Flag byte
    // 0x02 sets the second flag, and the value 1 at 132 + 8 is the smallest step, 0.001.
    RectAt(m3, 12 + 4 * 24, 10, 20, 30, 40);
    m3[12 + 4 * 24 + 8] = 3;
    m3[132] = 0x02;
    Be32At(m3, 140, 1);
    auto c3 = GetThenSet<DUZ_AZU_VCA_CMD183_CFG>(183, m3);
    EXPECT_FLOAT_EQ(c3->uBody.struPairs.struEntry[4].struRect.fWidth, 0.03f);
    EXPECT_EQ(c3->uBody.struPairs.struEntry[4].struItem.byValue, 3);
    EXPECT_EQ(c3->uBody.struPairs.struExtra.byFlags[1], 1);
    EXPECT_FLOAT_EQ(c3->uBody.struPairs.struExtra.fValue8, 0.001f);

    // Mode 4: four points and two fractions.
    Bytes m4 = Calibration(4);
    // The points start at 12 and take 4 bytes each, so the fourth is at 24. The two fractions
    // follow it directly at 28 and 32 as 32-bit thousandths.
    Be32At(m4, 8, 4);
    Be16At(m4, 24, 250), Be16At(m4, 26, 750);
    Be32At(m4, 28, 2000), Be32At(m4, 32, 3000);
    auto c4 = GetThenSet<DUZ_AZU_VCA_CMD183_CFG>(183, m4);
    EXPECT_FLOAT_EQ(c4->uBody.struPoints.struPoint[3].fY, 0.75f);
    EXPECT_FLOAT_EQ(c4->uBody.struPoints.fValue36, 2.0f);
    EXPECT_FLOAT_EQ(c4->uBody.struPoints.fValue40, 3.0f);
}

TEST(VcaRegions, CalibrationWithoutABodyConvertsOnlyItsHead) {
    // Neither 0 nor 7 selects a body. The body is filled with 0x5A on the source side in both
    // directions, and must come out as zeros on the other side while the conversion itself still
    // succeeds.
    for (const std::uint8_t mode : {0, 7}) {
        Bytes wire = Calibration(mode);
        for (std::size_t i = 8; i < 260; ++i) wire[i] = 0x5A;
        auto host = std::make_unique<DUZ_AZU_VCA_CMD183_CFG>();
        ASSERT_EQ(Convert(183, kDirectionGet, wire, *host), 0);
        EXPECT_EQ(host->byValue4, 0x11);
        EXPECT_EQ(host->byMode, mode);
        for (const unsigned char c : host->uBody.byRaw) ASSERT_EQ(c, 0) << int{mode};
        std::memset(host->uBody.byRaw, 0x5A, sizeof host->uBody.byRaw);
        Bytes out(260, 0xEE);
        ASSERT_EQ(Convert(182, kDirectionSet, out, *host), 0);
        EXPECT_EQ(out, Calibration(mode));
    }
}

// The records whose get checks the device's length: one byte short of it is 6, and a set
// writes the device's length whatever dwSize says.
TEST(VcaRegions, CheckedLengthsAreExact) {
    // Pairs a get command with its record length on the wire and its structure size in the SDK,
    // which differ for most of these records.
    struct Case {
        std::uint32_t get;
        std::uint32_t wireSize;
        std::size_t hostSize;
    };
    const Case cases[] = {{183, 260, 260}, {185, 80, 128},  {191, 280, 472},   {197, 24, 24},
                          {400, 380, 700}, {402, 380, 700}, {407, 1388, 2476}, {409, 812, 1196}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> host(c.hostSize + 8, 0);
        ConfigCall call;
        call.row = RowOf(c.get, kDirectionGet);
        ASSERT_NE(call.row, nullptr) << c.get;
        EXPECT_EQ(call.row->sdkSize, c.hostSize);
        call.sdk = std::span(host.data(), c.hostSize);
        Bytes wire(c.wireSize, 0);
        // The buffer has the full length and just the length word is one too small, so the refusal
        // can come from nothing but the check of that word.
        Be32At(wire, 0, c.wireSize - 1);
        call.device = wire;
        call.direction = kDirectionGet;
        // Cleared first so that an error left by an earlier case cannot satisfy the check below.
        SdkSetLastError(0);
        EXPECT_NE(ConvertConfigStruct(call), 1) << c.get;
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION)) << c.get;

        Be32At(host, 0, 0);  // dwSize 0
        // The set lies one above the get for 400 and 402 and one below for the others: 400 gives
        // 401, 183 gives 182.
        call.row = RowOf(c.get == 400 || c.get == 402 ? c.get + 1 : c.get - 1, kDirectionSet);
        ASSERT_NE(call.row, nullptr) << c.get;
        call.direction = kDirectionSet;
        // Refilling in place keeps call.device pointing at the same storage and wipes the old
        // length word, so the length read below was written by this set. For 1388 the two low
        // bytes are 05 and 6C.
        std::fill(wire.begin(), wire.end(), 0xEE);
        ASSERT_EQ(ConvertConfigStruct(call), 1) << c.get;
        EXPECT_EQ(wire[2], c.wireSize >> 8) << c.get;
        EXPECT_EQ(wire[3], c.wireSize & 0xFF) << c.get;
    }
}

// A reply short of the record is 6 whether or not its length word is checked; a caller's
// structure one byte short is 17.
TEST(VcaRegions, ShortRepliesAndShortCallerBuffers) {
    for (const std::uint32_t get : {161u, 163u, 173u, 183u, 187u, 199u, 409u}) {
        const ConfigRow* row = RowOf(get, kDirectionGet);
        ASSERT_NE(row, nullptr) << get;
        std::vector<std::uint8_t> host(row->sdkSize, 0);
        Bytes wire(row->deviceSize - 1, 0);
        ConfigCall call;
        call.row = row;
        call.direction = kDirectionGet;
        call.device = wire;
        call.sdk = std::span(host.data(), host.size());
        SdkSetLastError(0);
        EXPECT_NE(ConvertConfigStruct(call), 1) << get;
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION)) << get;
        // This buffer has the full length but a zero length word. For 183 and 409, whose length
        // word is checked, the error is still 17 and not 6, so the caller's size has to be tested
        // before the record's length word.
        Bytes full(row->deviceSize, 0);
        call.device = full;
        call.sdk = std::span(host.data(), host.size() - 1);
        EXPECT_NE(ConvertConfigStruct(call), 1) << get;
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << get;
    }
}

// The grouped records carry 28 records with their own length words: the device sizes on the
// wire, the SDK sizes in the structure, checked neither way.
TEST(VcaRegions, GroupedRecordsCarryTheirOwnLengths) {
    // The total is 4 + 28 * 200 = 5604, and the last record starts at 4 + 5400. On the SDK side
    // each record takes 360 bytes, giving 4 + 28 * 360 = 10084.
    Bytes wire(5604, 0);
    Be32At(wire, 0, 5604);
    for (std::size_t i = 0; i < 28; ++i) Be32At(wire, 4 + 200 * i, 200);
    wire[4 + 27 * 200 + 8] = 1;
    Be32At(wire, 4 + 27 * 200 + 12, 3);
    Be16At(wire, 4 + 27 * 200 + 16, 500);
    auto host = GetThenSet<DUZ_AZU_VCA_CMD173_CFG>(173, wire);
    EXPECT_EQ(host->dwSize, 10084u);
    for (const auto& item : host->struItem) EXPECT_EQ(item.dwSize, 360u);
    EXPECT_EQ(host->struItem[27].struItem[0].byValue0, 1);
    EXPECT_EQ(host->struItem[27].struItem[0].struPolygon.dwPointNum, 3u);
    EXPECT_FLOAT_EQ(host->struItem[27].struItem[0].struPolygon.struPos[0].fX, 0.5f);

    // Here the outer length word stays zero and the get still succeeds. Record 1 starts at 4 + 68,
    // and its value lies behind its own length word.
    Bytes wire175(1908, 0);
    for (std::size_t i = 0; i < 28; ++i) Be32At(wire175, 4 + 68 * i, 68);
    wire175[4 + 68 + 4] = 6;
    auto host175 = std::make_unique<DUZ_AZU_VCA_CMD175_CFG>();
    ASSERT_EQ(Convert(175, kDirectionGet, wire175, *host175), 0);
    EXPECT_EQ(host175->struItem[1].dwSize, 108u);
    EXPECT_EQ(host175->struItem[1].byValue4, 6);
}

// The analysed channels, the last entry of 28: addresses travel last part first.
TEST(VcaRegions, AnalysedChannelAddressesGoLastPartFirst) {
    Bytes wire(7172, 0);
    const std::size_t entry = 4 + 27 * 256;
    for (std::size_t i = 0; i < 28; ++i) Be32At(wire, 4 + 256 * i + 4, 252);
    wire[entry] = 0xA1, wire[entry + 3] = 0xA4;
    const std::uint8_t chan[] = {2, 0, 0, 10};
    std::memcpy(wire.data() + entry + 4 + 8, chan, 4);
    const std::uint8_t dev[] = {64, 1, 168, 192};
    std::memcpy(wire.data() + entry + 4 + 104, dev, 4);
    Be16At(wire, entry + 4 + 104 + 24, 8000);
    Be32At(wire, 0, 7172);
    auto host = GetThenSet<DUZ_AZU_VCA_CMD163_CFG>(163, wire);
    const DUZ_AZU_VCA_DEV_CHAN_ENTRY& last = host->struEntry[27];
    EXPECT_EQ(last.byBytes0[0], 0xA1);
    EXPECT_EQ(last.byBytes0[3], 0xA4);
    EXPECT_EQ(last.struDevChan.dwSize, 492u);
    EXPECT_STREQ(last.struDevChan.struChanInfo.struAddress.sIpV4, "10.0.0.2");
    EXPECT_STREQ(last.struDevChan.struDevInfo.struDevInfo.struAddress.sIpV4, "192.168.1.64");
    EXPECT_EQ(last.struDevChan.struDevInfo.struDevInfo.wPort, 8000);

    // 187 is the record alone.
    auto one = std::make_unique<DUZ_AZU_VCA_DEV_CHAN_INFO>();
    one->dwSize = sizeof *one;
    std::strcpy(one->struChanInfo.struAddress.sIpV4, "10.0.0.2");
    Bytes out(252, 0);
    ASSERT_EQ(Convert(186, kDirectionSet, out, *one), 0);
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 12), Bytes(chan, chan + 4));
    EXPECT_EQ(out[3], 252);
}

// Small records with fields at their own offsets, and the word of 199 alone.
TEST(VcaRegions, SmallRecordsAgainstHandWrittenBytes) {
    // Entries of 8 bytes start at 8, so the last one checked, entry 9, is at 80.
    Bytes w181(96, 0);
    Be32At(w181, 0, 96);
    w181[4] = 3;
    w181[8 + 9 * 8] = 0x44;
    Be16At(w181, 8 + 9 * 8 + 2, 0x1234);
    auto c181 = GetThenSet<DUZ_AZU_VCA_CMD181_CFG>(181, w181);
    EXPECT_EQ(c181->struEntry[9].byValue0, 0x44);
    EXPECT_EQ(c181->struEntry[9].wValue2, 0x1234);

    Bytes w197(24, 0);
    Be32At(w197, 0, 24);
    Be16At(w197, 4, 0x0102), Be16At(w197, 6, 0x0304);
    // Each byte holds its own offset, so a copy shifted by one place would show in the last byte,
    // which must be 12.
    for (std::size_t i = 8; i <= 12; ++i) w197[i] = static_cast<std::uint8_t>(i);
    auto c197 = GetThenSet<DUZ_AZU_VCA_CMD197_CFG>(197, w197);
    EXPECT_EQ(c197->wValue6, 0x0304);
    EXPECT_EQ(c197->byBytes8[4], 12);

    Bytes w165(148, 0);
    Be32At(w165, 0, 148);
    const std::uint8_t four[] = {1, 2, 3, 4};
    std::memcpy(w165.data() + 4 + 15 * 8, four, 4);
    auto c165 = GetThenSet<DUZ_AZU_VCA_CMD165_CFG>(165, w165);
    EXPECT_EQ(c165->struEntry[15].byBytes0[3], 4);

    // The two words of a PTZ point travel as they stand.
    Bytes w161(132, 0);
    Be32At(w161, 0, 132);
    // Point 5 is the last: 8 + 4 + 5 * 20 = 112, and 112 + 20 = 132 is the record's end. The four
    // words at 4 to 10 become host numbers, while the four bytes at 16 keep their memory order,
    // hence the memcmp.
    w161[4] = 1, w161[5] = 2, w161[6] = 3;
    const std::size_t point = 8 + 4 + 5 * 20;
    Be16At(w161, point, 500);
    Be16At(w161, point + 4, 0x0A0B);
    Be16At(w161, point + 10, 0x0C0D);
    const std::uint8_t raw[] = {0x01, 0x02, 0x03, 0x04};
    std::memcpy(w161.data() + point + 16, raw, 4);
    auto c161 = GetThenSet<DUZ_AZU_VCA_CMD161_CFG>(161, w161);
    const DUZ_AZU_VCA_PTZ_POINT& p = c161->struPointSet.struPoint[5];
    EXPECT_FLOAT_EQ(p.struPoint.fX, 0.5f);
    EXPECT_EQ(p.wPtz[0], 0x0A0B);
    EXPECT_EQ(p.wPtz[3], 0x0C0D);
    EXPECT_EQ(std::memcmp(&p.dwValue20, raw, 4), 0);

    // The bytes behind the word are 0x77 on the wire and 0xEE in the structure beforehand. Both
    // have to give way to zeros, so the get clears what it does not carry.
    Bytes w199(44, 0);
    Be16At(w199, 0, 0x0203);
    for (std::size_t i = 2; i < 44; ++i) w199[i] = 0x77;
    DUZ_AZU_VCA_CMD199_CFG c199;
    std::memset(&c199, 0xEE, sizeof c199);
    ASSERT_EQ(Convert(199, kDirectionGet, w199, c199), 0);
    EXPECT_EQ(c199.wValue0, 0x0203);
    for (const unsigned char c : c199.byRes2) ASSERT_EQ(c, 0);
    EXPECT_EQ(RowOf(198, kDirectionSet), nullptr);
}

// The named items of 409 and the items of 407 with their rectangle pair, polygon and mask.
TEST(VcaRegions, ItemsOf407And409) {
    // Item 7 starts at 4 + 7 * 96 = 676. Its line is at 44, so the end point's x is 4 further on,
    // and 1000 thousandths give 1.0.
    Bytes w409(812, 0);
    Be32At(w409, 0, 812);
    const std::size_t item = 4 + 7 * 96;
    w409[item] = 5;
    std::memcpy(w409.data() + item + 12, "gate", 4);
    Be16At(w409, item + 44 + 4, 1000);
    Be32At(w409, item + 52, 4);
    auto c409 = GetThenSet<DUZ_AZU_VCA_CMD409_CFG>(409, w409);
    EXPECT_EQ(c409->struItem[7].byValue0, 5);
    EXPECT_STREQ(c409->struItem[7].sName, "gate");
    EXPECT_FLOAT_EQ(c409->struItem[7].struLine.struEnd.fX, 1.0f);
    EXPECT_EQ(c409->struItem[7].struPolygon.dwPointNum, 4u);

    Bytes w407(1388, 0);
    Be32At(w407, 0, 1388);
    const std::size_t i407 = 4 + 168;
    w407[i407 + 2] = 9;
    w407[i407 + 4] = 1;
    RectAt(w407, i407 + 8, 1, 2, 3, 4);
    // The polygon takes 44 bytes, a count and ten points of 4 bytes, so a count of 11 is more than
    // it has room for. It must pass through without being clamped or refused.
    Be32At(w407, i407 + 24, 11);
    w407[i407 + 68 + 55] = 0x55;
    Be32At(w407, i407 + 124, 0xCAFE);
    // Flags are packed lowest bit first: byte 11 with 0x80 is flag 11 * 8 + 7 = 95, the last of
    // 96.
    w407[i407 + 128 + 11] = 0x80;
    auto c407 = GetThenSet<DUZ_AZU_VCA_CMD407_CFG>(407, w407);
    const DUZ_AZU_VCA_CMD407_ITEM& it = c407->struItem[1];
    EXPECT_EQ(it.byBytes0[2], 9);
    EXPECT_EQ(it.struRectPair.byValue0, 1);
    EXPECT_FLOAT_EQ(it.struRectPair.struFirst.fHeight, 0.004f);
    EXPECT_EQ(it.struPolygon.dwPointNum, 11u);  // carried unchanged
    EXPECT_EQ(it.byBytes124[55], 0x55);
    EXPECT_EQ(it.struMask.dwValue, 0xCAFEu);
    EXPECT_EQ(it.struMask.byFlags[95], 1);
}

// 191's entries, word pair, 64 flags, mask and bytes; a rectangle the device cannot hold does
// not fail the record.
TEST(VcaRegions, Record191AndARefusedRectangle) {
    Bytes wire(280, 0);
    Be32At(wire, 0, 280);
    wire[4] = 2;
    RectAt(wire, 8 + 7 * 16, 100, 100, 200, 200);
    wire[8 + 7 * 16 + 8] = 6;
    wire[136] = 0x3C;
    Be16At(wire, 140, 0x1111), Be16At(wire, 142, 0x2222);
    // The 64 flags take 8 bytes from 144, so 0x01 in the first is flag 0 and 0x80 in the last is
    // flag 63.
    wire[144] = 0x01, wire[151] = 0x80;
    Be32At(wire, 160, 7);
    std::memset(wire.data() + 184, 0x42, 56);
    auto host = GetThenSet<DUZ_AZU_VCA_CMD191_CFG>(191, wire);
    EXPECT_EQ(host->struEntry[7].byValue16, 6);
    EXPECT_FLOAT_EQ(host->struEntry[7].struRect.fWidth, 0.2f);
    EXPECT_EQ(host->byValue200, 0x3C);
    EXPECT_EQ(host->wPair204[1], 0x2222);
    EXPECT_EQ(host->byFlags64[0], 1);
    EXPECT_EQ(host->byFlags64[63], 1);
    EXPECT_EQ(host->byFlags64[1], 0);
    EXPECT_EQ(host->struMask.dwValue, 7u);
    EXPECT_EQ(host->byBytes376[55], 0x42);

    // A width of 70.0 would be 70000 thousandths, above the 65535 a 16-bit word holds. Cut to 16
    // bits it would be 0x1170 and leave 0x11 in the byte checked below, so the zero there shows
    // that the rectangle was skipped. The entry's byte behind it and entry 7 still go out.
    host->struEntry[0].struRect.fWidth = 70.0f;
    host->struEntry[0].byValue16 = 4;
    Bytes out(280, 0);
    ASSERT_EQ(Convert(190, kDirectionSet, out, *host), 0);
    EXPECT_EQ(out[8 + 8], 4);
    EXPECT_EQ(out[8 + 4], 0);  // the rectangle is not written
    EXPECT_EQ(out[8 + 7 * 16 + 8], 6);
}

}  // namespace
