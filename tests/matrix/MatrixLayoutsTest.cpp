// Every decoder and matrix field map walked for bounds, overlaps and set-then-get, and the
// address field against hand-written bytes.
#include <FieldMapCheck.h>
#include <MatrixLayouts.h>
#include <zrt/ZrtBytes.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The problem texts of the maps listed here are gathered first and then reported one failure each,
// so a broken map does not hide the problems of those after it. The list is kept by hand: a new
// map is walked only once it is added here or to MatrixMapsAreSound.
TEST(MatrixLayoutsTest, EveryMapIsSound) {
    std::vector<std::string> problems;
    auto add = [&](std::vector<std::string> p) { problems.insert(problems.end(), p.begin(), p.end()); };
    add(CheckFieldMapping(kDecoderSourceMap));
    add(CheckFieldMapping(kDecoderInfoMap));
    add(CheckFieldMapping(kDecoderTransportMap));
    add(CheckFieldMapping(kDecoderPlaybackMap));
    add(CheckFieldMapping(kDecoderLinksMap));
    add(CheckFieldMapping(kDecoderStartMap));
    add(CheckFieldMapping(kDecoderStateMap));
    add(CheckFieldMapping(kMatrixDisplayCfgMap));
    add(CheckFieldMapping(kMatrixAlarmShowMap));
    add(CheckFieldMapping(kMatrixDecChanCfgMap));
    add(CheckFieldMapping(kMatrixRemotePlayStatusMap));
    add(CheckFieldMapping(kMatrixDeviceStatusMap));
    add(CheckFieldMapping(kPtzProtocolListMap));
    add(CheckFieldMapping(kMatrixJoinInfoMap));
    add(CheckFieldMapping(kMatrixLoopListMap));
    add(CheckFieldMapping(kMatrixLoopListV30InMap));
    add(CheckFieldMapping(kMatrixLoopListV30OutMap));
    add(CheckFieldMapping(kMatrixLoopPlanInMap));
    add(CheckFieldMapping(kMatrixLoopPlanOutMap));
    add(CheckFieldMapping(kMatrixPlanDecodeInMap));
    add(CheckFieldMapping(kMatrixPlanDecodeOutMap));
    add(CheckFieldMapping(kMatrixSubSystemInMap));
    add(CheckFieldMapping(kMatrixCodeSplitterMap));
    add(CheckFieldMapping(kMatrixAssociateDecodeMap));
    add(CheckFieldMapping(kMatrixPassiveControlMap));
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// The wire word holds the first dotted part last; unreadable texts go as 0.
TEST(MatrixLayoutsTest, AddressTexts) {
    struct Case {
        const char* text;
        std::uint8_t wire[4];
    };
    const Case cases[] = {
        {"192.168.1.10", {10, 1, 168, 192}},
        {"0.0.0.0", {0, 0, 0, 0}},
        {"255.255.255.255", {255, 255, 255, 255}},
        {"256.1.1.1", {0, 0, 0, 0}},
        {"1.2.3", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"a.b.c.d", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DUZ_AZU_DECODER_SOURCE host{};
        // The copy leaves out the terminating zero; the zeroed host record supplies it.
        std::memcpy(host.sDeviceIP, c.text, std::strlen(c.text));
        // Left unfilled, so the zeros expected for unreadable texts have to be written by
        // MapToWire rather than be there from the start.
        std::uint8_t wire[72];
        ASSERT_EQ(MapToWire(kDecoderSourceMap, host, wire), FieldMapResult::Ok);
        EXPECT_EQ(std::memcmp(wire, c.wire, 4), 0);
    }
    const std::uint8_t wire[72] = {10, 1, 168, 192};
    DUZ_AZU_DECODER_SOURCE back{};
    ASSERT_EQ(MapToHost(kDecoderSourceMap, wire, back), FieldMapResult::Ok);
    EXPECT_STREQ(back.sDeviceIP, "192.168.1.10");
}

TEST(MatrixLayoutsTest, TransportMapChecksBothSizeWords) {
    DUZ_AZU_DECODER_TRANSPORTS ports{};
    std::uint8_t wire[36] = {};
    // The caller's own size word is compared before anything is mapped: 59 is not the record's
    // size, so the call ends in HostSizeWrong.
    ports.dwSize = 59;
    EXPECT_EQ(MapToWire(kDecoderTransportMap, ports, wire), FieldMapResult::HostSizeWrong);
    ports.dwSize = sizeof ports;
    EXPECT_EQ(MapToWire(kDecoderTransportMap, ports, wire), FieldMapResult::Ok);
    // The length word goes out high byte first, so its fourth byte holds the whole value 36.
    // Lowering that byte to 35 makes the word disagree with the 36-byte record, which the reading
    // direction must refuse.
    EXPECT_EQ(wire[3], 36);
    wire[3] = 35;
    EXPECT_EQ(MapToHost(kDecoderTransportMap, wire, ports), FieldMapResult::WireLengthWrong);
}

}  // namespace

namespace {

TEST(MatrixLayoutsTest, MatrixMapsAreSound) {
    std::vector<std::string> problems;
    auto add = [&](std::vector<std::string> p) { problems.insert(problems.end(), p.begin(), p.end()); };
    add(CheckFieldMapping(kMatrixDynamicMap));
    add(CheckFieldMapping(kMatrixShortMap));
    add(CheckFieldMapping(kMatrixChanStatusMap));
    add(CheckFieldMapping(kMatrixChanInfoMap));
    add(CheckFieldMapping(kMatrixRemotePlayMap));
    add(CheckFieldMapping(kMatrixDynamicV30Map));
    add(CheckFieldMapping(kMatrixChanInfoV30Map));
    add(CheckFieldMapping(kMatrixTranInfoMap));
    add(CheckFieldMapping(kMatrixTranInfoV30Map));
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(MatrixLayoutsTest, ChannelStatusCountsFromZeroOnTheHost) {
    // Two words, high byte first: length 76 and channel 5. The device counts channels from 1 and
    // the host from 0, so 5 becomes 4 when read and 5 again when sent.
    std::uint8_t wire[76] = {0, 0, 0, 76, 0, 0, 0, 5};
    DUZ_AZU_MATRIX_CHAN_STATUS host{};
    ASSERT_EQ(MapToHost(kMatrixChanStatusMap, wire, host), FieldMapResult::Ok);
    EXPECT_EQ(host.dwChannel, 4u);
    EXPECT_EQ(host.dwSize, 76u);
    std::uint8_t back[76] = {};
    ASSERT_EQ(MapToWire(kMatrixChanStatusMap, host, back), FieldMapResult::Ok);
    EXPECT_EQ(back[7], 5);
    // Sending adds the one on the wire alone; the caller's record must still say 4 afterwards, or
    // sending it twice would address the next channel.
    EXPECT_EQ(host.dwChannel, 4u);
}

TEST(MatrixLayoutsTest, TransmissionTablesMarkRowsAndWriteSizes) {
    auto v30 = std::make_unique<DUZ_AZU_MATRIX_TRAN_INFO_V30>();
    // dwSize stays 0 here and the mapping below still gives Ok, so this map does not check the
    // host size word as the transport map does.
    std::memset(v30.get(), 0, sizeof *v30);
    v30->byByte4 = 9;
    // The last of the 64 rows is used because an error in the row stride is largest there.
    std::strcpy(v30->struEntry[63].struAddress.sIpV4, "192.168.1.10");
    v30->struEntry[63].wPort = 0x1234;
    // The 0xEE filling shows which bytes the map writes: a byte it skipped would keep 0xEE instead
    // of the 0 expected below.
    std::vector<std::uint8_t> wire(kTranInfoV30WireSize, 0xEE);
    ASSERT_EQ(MapToWire(kMatrixTranInfoV30Map, *v30, wire), FieldMapResult::Ok);
    // 6664 is the 8-byte head plus 64 rows of 104 bytes.
    EXPECT_EQ(zrt::LoadU32Be(wire.data()), 6664u);
    EXPECT_EQ(wire[4], 9);
    // Each row's first byte goes out as 1, also for the 63 rows the host left zero.
    for (std::size_t i = 0; i < 64; ++i) EXPECT_EQ(wire[8 + 104 * i], 1) << i;
    const std::size_t last = 8 + 104 * 63;
    EXPECT_EQ(wire[last + 4], 10);
    EXPECT_EQ(wire[last + 7], 192);
    EXPECT_EQ(wire[last + 28], 0x12);
    EXPECT_EQ(wire[last + 8], 0);  // not carried: zero when sent

    auto back = std::make_unique<DUZ_AZU_MATRIX_TRAN_INFO_V30>();
    ASSERT_EQ(MapToHost(kMatrixTranInfoV30Map, wire, *back), FieldMapResult::Ok);
    // The host record gets its own size, not the 6664 that stood on the wire.
    EXPECT_EQ(back->dwSize, 14344u);
    EXPECT_STREQ(back->struEntry[63].struAddress.sIpV4, "192.168.1.10");
}

// An older device's table read into the newer form carries all eight bytes after the port and
// gives the newer table's own size; and back again.
TEST(MatrixLayoutsTest, BridgesCarryEveryByte) {
    std::vector<std::uint8_t> old(kTranInfoWireSize, 0);
    // The older table is 1288 bytes long: an 8-byte head plus 64 rows of 20 bytes.
    zrt::StoreU32Be(old.data(), 1288);
    old[4] = 4;
    old[5] = 5;
    std::uint8_t* row = old.data() + 8 + 20 * 2;
    row[1] = 0xA1;
    row[2] = 0xA2;
    row[3] = 0xA3;
    row[4] = 1;
    row[7] = 10;
    row[8] = 0x00;
    row[9] = 0x50;
    for (int i = 0; i < 8; ++i) row[12 + i] = static_cast<std::uint8_t>(0xC0 + i);
    auto v30 = std::make_unique<DUZ_AZU_MATRIX_TRAN_INFO_V30>();
    // The 0x77 filling tells the fields the bridge writes from those it leaves alone.
    std::memset(v30.get(), 0x77, sizeof *v30);
    DUZ_AZU_MATRIX_TRAN_INFO oldHost{};
    ASSERT_EQ(MapToHost(kMatrixTranInfoMap, old, oldHost), FieldMapResult::Ok);
    TranInfoOldToV30(oldHost, *v30);
    EXPECT_EQ(v30->dwSize, 14344u);
    EXPECT_EQ(v30->byByte5, 5);
    const DUZ_AZU_MATRIX_TRAN_ENTRY_V30& e = v30->struEntry[2];
    EXPECT_EQ(e.byByte0, 0xA1);
    EXPECT_EQ(e.byByte2, 0xA3);
    EXPECT_STREQ(e.struAddress.sIpV4, "10.0.0.1");
    EXPECT_EQ(e.wPort, 0x50);
    // The eight bytes after the port run from 0xC0 to 0xC7; the first lands at the start of one
    // block and the eighth at index 3 of the next.
    EXPECT_EQ(e.byBlock152[0], 0xC0);
    EXPECT_EQ(e.byBlock156[3], 0xC7);
    EXPECT_EQ(e.sBlock160[0], 0x77);  // other fields keep their contents

    DUZ_AZU_MATRIX_TRAN_INFO down{};
    TranInfoV30ToOld(*v30, down);
    std::vector<std::uint8_t> again(kTranInfoWireSize, 0);
    ASSERT_EQ(MapToWire(kMatrixTranInfoMap, down, again), FieldMapResult::Ok);
    std::uint8_t* sent = again.data() + 8 + 20 * 2;
    EXPECT_EQ(sent[0], 1);
    // The row's first byte is left out of the comparison because sending sets it to 1 while the
    // original row had 0; the other 19 bytes must come back unchanged.
    EXPECT_EQ(std::memcmp(sent + 1, row + 1, 19), 0);
}

TEST(MatrixLayoutsTest, AbilityBlocksSpreadTheirBits) {
    std::vector<std::uint8_t> block(196, 0);
    // Bit n of a word becomes flag n, counted from the lowest bit. 0x80000001 sets flags 0 and 31;
    // the second word continues the count, so its bit 1 is flag 32 + 1 = 33.
    zrt::StoreU32Be(block.data() + 124, 0x80000001u);
    zrt::StoreU32Be(block.data() + 128, 0x00000002u);
    block[132] = 0x31;
    block[195] = 0x39;
    DUZ_AZU_DECODER_ABILITY a{};
    EXPECT_TRUE(Ability512FromDevice(block, &a));
    EXPECT_EQ(a.dwSize, 276u);
    EXPECT_EQ(a.byFlags124[0], 1);
    EXPECT_EQ(a.byFlags124[1], 0);
    EXPECT_EQ(a.byFlags124[31], 1);
    EXPECT_EQ(a.byFlags124[33], 1);
    EXPECT_EQ(a.byBlock188[0], 0x31);
    EXPECT_EQ(a.byBlock220[31], 0x39);
    // A block of 100 bytes ends before the flag words at 124, and must be refused rather than read
    // past its end.
    EXPECT_FALSE(Ability512FromDevice(std::span(block).first(100), &a));

    std::vector<std::uint8_t> small(28, 0);
    zrt::StoreU32Be(small.data() + 4, 7);
    small[16] = 3;
    // 0x4 has only bit 2 set, hence flag 2 below. This word fills the last four of the 28 bytes.
    zrt::StoreU32Be(small.data() + 24, 0x4u);
    DUZ_AZU_DECODER_ABILITY_0x211 b{};
    EXPECT_TRUE(Ability529FromDevice(small, &b));
    EXPECT_EQ(b.dwSize, 144u);
    EXPECT_EQ(b.dwWord4, 7u);
    EXPECT_EQ(b.byByte16, 3);
    EXPECT_EQ(b.byFlags52[2], 1);
}

}  // namespace
