// The older picture configurations through the exports against the simulated device, and the
// 7896-byte form served on older devices through them: the device bytes written out by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

using configtest::Be16At;
using configtest::Be32At;
using simdev::Bytes;

class OldPictureRoadTest : public ConfigFixture {
protected:
    DWORD Error() const { return DUZ_AZU_GetLastError(); }
};

constexpr std::uint32_t kCmd104 = 0x020200, kCmd105 = 0x020201, kCmd200 = 0x020232, kCmd201 = 0x020233;

// What the caller sets in either older structure: a position and a rectangle past the picture's
// edges, grid row 2 column 21, a flag group with a 0xFF flag, the unsettled byte 52.
template <typename Old>
std::unique_ptr<Old> Filled() {
    auto cfg = std::make_unique<Old>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    std::memcpy(cfg->sName, "gate", 4);
    cfg->struPos48 = {800, 600};
    cfg->byValue52 = 0x34;
    cfg->byFlags60[0] = 1;
    cfg->byFlags60[2] = 0xFF;
    cfg->struDayBlock64[0].byEntry[0] = 0xD1;
    cfg->byGrid176[2][21] = 1;
    cfg->byBytes572[1] = 0x73;
    cfg->struRect716 = {700, 500, 100, 100};
    cfg->dwValue844 = 0x0844;
    return cfg;
}

// The device bytes of Filled() in a form: its length, the grid's and the later fields' places.
Bytes Expected(std::size_t length, std::size_t grid, std::size_t bytes572, std::size_t rect716,
               std::size_t value844, bool blocks) {
    Bytes b(length, 0);
    Be32At(b, 0, static_cast<std::uint32_t>(length));
    std::memcpy(&b[4], "gate", 4);
    Be16At(b, 48, 704), Be16At(b, 50, 576);
    b[55] = 0x34;               // byte 52 travels as a big-endian word at 52
    Be32At(b, 60, 0x00000005);  // flags 0 and 2
    if (blocks) b[64] = 0xD1;
    const std::uint8_t row2[] = {0x00, 0x20, 0x00, 0x00};
    std::memcpy(&b[grid + 8], row2, 4);
    b[bytes572 + 1] = 0x73;
    Be16At(b, rect716, 700), Be16At(b, rect716 + 2, 500), Be16At(b, rect716 + 4, 4),
        Be16At(b, rect716 + 6, 76);
    Be32At(b, value844, 0x0844);
    return b;
}

}  // namespace

TEST_F(OldPictureRoadTest, OlderPictureInItsLongAndShortDeviceForms) {
    auto cfg = Filled<DUZ_AZU_PICCFG_OLD>();
    cfg->struRect848 = {1, 2, 3, 4};
    cfg->byBytes864[2] = 0x64;
    Bytes expected = Expected(532, 176, 248, 380, 508, true);
    Be16At(expected, 512, 1), Be16At(expected, 514, 2), Be16At(expected, 516, 3), Be16At(expected, 518, 4);
    expected[530] = 0x64;
    EXPECT_EQ(SetSends(105, kCmd105, *cfg, true), expected);
    EXPECT_EQ(cfg->struPos48.wX, 704) << "the clamped values stay in the caller's structure";
    EXPECT_EQ(cfg->struRect716.wWidth, 4);
    EXPECT_EQ(cfg->struRect716.wHeight, 76);

    Bytes reply = expected;
    reply[52] = 0, reply[55] = 0x77;  // a get keeps the low byte of the word at 52
    auto back = std::make_unique<DUZ_AZU_PICCFG_OLD>();
    ASSERT_TRUE(GetFrom(104, kCmd104, reply, *back)) << Error();
    EXPECT_EQ(back->dwSize, sizeof *back);
    EXPECT_EQ(back->byValue52, 0x77);
    EXPECT_EQ(back->byFlags60[2], 1);
    EXPECT_EQ(back->byGrid176[2][21], 1);
    EXPECT_EQ(back->byGrid176[2][20], 0);
    EXPECT_EQ(back->struDayBlock64[0].byEntry[0], 0xD1);
    EXPECT_EQ(back->struRect848.wHeight, 4);
    EXPECT_EQ(back->byBytes864[2], 0x64);
    EXPECT_EQ(RequestsOf(kCmd104).at(0).body, (Bytes{0, 0, 0, 0})) << "the channel word";

    // Below 1.3.15.1 the 196-byte form without day blocks; the long one is refused there.
    Relogin(0x01031500);
    cfg = Filled<DUZ_AZU_PICCFG_OLD>();
    Bytes shortForm = Expected(196, 64, 136, 156, 172, false);
    EXPECT_EQ(SetSends(105, kCmd105, *cfg, true), shortForm);
    ASSERT_TRUE(GetFrom(104, kCmd104, shortForm, *back)) << Error();
    EXPECT_EQ(back->byGrid176[2][21], 1);
    EXPECT_EQ(back->struDayBlock64[0].byEntry[0], 0);
    EXPECT_FALSE(GetFrom(104, kCmd104, reply, *back));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    Relogin(0x01031501);
    ASSERT_TRUE(GetFrom(104, kCmd104, reply, *back)) << Error();

    // A wrong dwSize is refused before clamping; a short caller's buffer sends nothing.
    cfg = Filled<DUZ_AZU_PICCFG_OLD>();
    cfg->dwSize = 867;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 105, 0, cfg.get(), sizeof *cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(cfg->struPos48.wX, 800);
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 105, 0, cfg.get(), sizeof *cfg - 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(OldPictureRoadTest, TheLaterOlderPictureAndItsFallbackTo104) {
    auto cfg = Filled<DUZ_AZU_PICCFG_OLD_EX>();
    cfg->byBytes572[2] = 0x74;
    cfg->struRect848[3] = {5, 6, 7, 8};
    cfg->dwValue880 = 0x0880;
    cfg->struPos884 = {10, 11};
    cfg->byBytes888[3] = 0x88;
    Bytes expected = Expected(556, 176, 248, 380, 508, true);
    expected[250] = 0x74;
    Be16At(expected, 536, 5), Be16At(expected, 538, 6), Be16At(expected, 540, 7), Be16At(expected, 542, 8);
    Be32At(expected, 544, 0x0880);
    Be16At(expected, 548, 10), Be16At(expected, 550, 11);
    expected[555] = 0x88;
    Relogin(0x0104155E);
    EXPECT_EQ(SetSends(201, kCmd201, *cfg, true), expected);
    auto back = std::make_unique<DUZ_AZU_PICCFG_OLD_EX>();
    ASSERT_TRUE(GetFrom(200, kCmd200, expected, *back)) << Error();
    EXPECT_EQ(back->struRect848[3].wHeight, 8);
    EXPECT_EQ(back->byBytes572[2], 0x74);
    EXPECT_EQ(back->byBytes888[3], 0x88);

    // One below: 200 through 104, whose tail holds one rectangle and the fields after it.
    Relogin(0x0104155D);
    cfg = Filled<DUZ_AZU_PICCFG_OLD_EX>();
    cfg->byBytes572[2] = 0x74;  // not in 104
    cfg->struRect848[0] = {1, 2, 3, 4};
    cfg->struRect848[3] = {5, 6, 7, 8};  // dropped
    cfg->dwValue880 = 0x0880;
    cfg->struPos884 = {10, 11};
    cfg->byBytes888[0] = 0x88, cfg->byBytes888[3] = 0x8B;
    Bytes older = Expected(532, 176, 248, 380, 508, true);
    Be16At(older, 512, 1), Be16At(older, 514, 2), Be16At(older, 516, 3), Be16At(older, 518, 4);
    Be32At(older, 520, 0x0880);
    Be16At(older, 524, 10), Be16At(older, 526, 11);
    older[528] = 0x88;
    EXPECT_EQ(SetSends(201, kCmd105, *cfg, true), older);
    EXPECT_TRUE(RequestsOf(kCmd201).empty());
    ASSERT_TRUE(GetFrom(200, kCmd104, older, *back)) << Error();
    EXPECT_TRUE(RequestsOf(kCmd200).empty());
    EXPECT_EQ(back->struRect848[0].wWidth, 3);
    EXPECT_EQ(back->struRect848[3].wWidth, 0);
    EXPECT_EQ(back->dwValue880, 0x0880u);
    EXPECT_EQ(back->struPos884.wY, 11);
    EXPECT_EQ(back->byBytes888[0], 0x88);
    EXPECT_EQ(back->byBytes888[3], 0) << "past the older form's three bytes";
}

TEST_F(OldPictureRoadTest, ThePictureOnOlderDevicesGoesThrough200Or104) {
    // 1.x before 1.4.21.94: 104, read only; the four bytes at 40 eight times, 74 and 6986 marked.
    Relogin(0x01040000);
    Bytes older = Expected(532, 176, 248, 380, 508, true);
    const std::uint8_t four[] = {0xB0, 0xB1, 0xB2, 0xB3};
    std::memcpy(&older[40], four, 4);
    Be16At(older, 48, 0x0102);
    auto pic = std::make_unique<DUZ_AZU_PICCFG_V30>();
    ASSERT_TRUE(GetFrom(1002, kCmd104, older, *pic)) << Error();
    EXPECT_EQ(RequestsOf(0x110010).size(), 0u);
    EXPECT_EQ(pic->dwSize, sizeof *pic);
    EXPECT_EQ(std::memcmp(pic->sName, "gate", 4), 0);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(std::memcmp(pic->byBytes40 + 4 * k, four, 4), 0) << k;
    EXPECT_EQ(pic->byBytes40[34], 0x18);
    EXPECT_EQ(pic->byBytes40[32], 0);
    EXPECT_EQ(pic->unPos1.struPos1.wX, 0x0102);
    EXPECT_EQ(pic->struFlags120.byFlag[2], 1);
    EXPECT_EQ(pic->struDayBlock220[0].byEntry[0], 0xD1);
    EXPECT_EQ(pic->unArea840.struFlagRows[2].byFlag[21], 1);
    EXPECT_EQ(pic->byBytes6984[1], 0x73);
    EXPECT_EQ(pic->byBytes6984[2], 1);
    EXPECT_EQ(pic->struRect7416.wHeight, 76);
    EXPECT_EQ(pic->dwValue7784, 0x0844u);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1003, 0, pic.get(), sizeof *pic));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    EXPECT_EQ(CommandsSent(), 0u);

    // 2.0: 200 both ways; the set sends the first copy and none of the markers.
    Relogin(0x02000000);
    Bytes older200 = Expected(556, 176, 248, 380, 508, true);
    std::memcpy(&older200[40], four, 4);
    older200[250] = 0x74;
    Be16At(older200, 540, 9);  // the fourth rectangle's width
    older200[55] = 0x34;       // byte 52 comes back from the low byte of the word at 52
    ASSERT_TRUE(GetFrom(1002, kCmd200, older200, *pic)) << Error();
    EXPECT_EQ(pic->byBytes6984[3], 0x74);
    EXPECT_EQ(pic->struRect7788[3].wWidth, 9);
    pic->byBytes40[4] = 0xEE;  // a later copy is not sent
    EXPECT_EQ(SetSends(1003, kCmd201, *pic, true), older200);
    EXPECT_TRUE(RequestsOf(0x110011).empty());
    pic->dwSize = 7895;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1003, 0, pic.get(), sizeof *pic));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(CommandsSent(), 0u);
}

// The picture's older command switches at 1.4.21.94 (104 below, in its short form below
// 1.3.15.1; 200 from it) and the V30 one at 3.0 of 2008-02-28.
TEST_F(OldPictureRoadTest, ThePictureChoosesItsCommandAtTheExactVersions) {
    const struct {
        std::uint32_t version;
        std::uint32_t deviceCommand, size;
    } cases[] = {{0x01031500, kCmd104, 196},
                 {0x0104155D, kCmd104, 532},
                 {0x0104155E, kCmd200, 556},
                 {0x0300209B, kCmd200, 556},
                 {0x0300209C, 0x110010, 2112}};
    auto pic = std::make_unique<DUZ_AZU_PICCFG_V30>();
    for (const auto& c : cases) {
        Relogin(c.version);
        Bytes reply(c.size, 0);
        Be32At(reply, 0, c.size);
        ASSERT_TRUE(GetFrom(1002, c.deviceCommand, reply, *pic)) << std::hex << c.version << " " << Error();
        EXPECT_EQ(CommandsSent(), 1u) << std::hex << c.version;
        EXPECT_EQ(RequestsOf(c.deviceCommand).size(), 1u) << std::hex << c.version;
    }
}

// 6179 on a device of 2.0 descends two generations: 1002 on 200, then 6179's form from 1002's;
// neither newer command reaches the device.
TEST_F(OldPictureRoadTest, ThePictureListsOfAnOlderDeviceComeFrom200) {
    Relogin(0x02000000);
    Answer(kCmd200, Expected(556, 176, 248, 380, 508, true));
    auto cfg = std::make_unique<DUZ_AZU_CMD6179_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6179, 0, cfg.get(), sizeof *cfg, &returned)) << Error();
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(CommandsSent(), 1u);
    EXPECT_EQ(RequestsOf(kCmd200).size(), 1u);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(std::memcmp(cfg->byBytes4, "gate", 4), 0);
    EXPECT_EQ(cfg->wValue108, 704);
    EXPECT_EQ(cfg->struBlock164.dwList[0], 0u);
    EXPECT_EQ(cfg->struBlock164.dwList[1], 2u);
    EXPECT_EQ(cfg->struBlock164.dwList[2], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struBlock164.byBytes16524[0], 0xD1);
    EXPECT_EQ(cfg->struBlock33788.byFlags[2][21], 1);
    EXPECT_EQ(cfg->struBlock60192.wValue4[3], 76);
    EXPECT_EQ(cfg->dwValue112, 0x0844u);
}

// Each older picture row on its road, in each device form and through the fallback of 200: the
// channel word, the device sizes, and every size refused with its error before anything is sent.
TEST_F(OldPictureRoadTest, EachRowAndFormChecksItsSizes) {
    constexpr std::int32_t kChannel = 5;
    const Bytes channelWord = {0, 0, 0, kChannel};
    struct Case {
        std::uint32_t version;
        DWORD command;  // the get; the set is the next
        std::uint32_t getDevice, setDevice;
        std::uint32_t sdkSize, deviceSize;
    } cases[] = {
        {0x01031501, 104, kCmd104, kCmd105, 868, 532},
        {0x01031500, 104, kCmd104, kCmd105, 868, 196},
        {0x0104155E, 200, kCmd200, kCmd201, 892, 556},
        {0x0104155D, 200, kCmd104, kCmd105, 892, 532},  // 200 through 104
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " at " << std::hex << c.version);
        Relogin(c.version);
        std::vector<std::uint8_t> host(c.sdkSize, 0);
        std::memcpy(host.data(), &c.sdkSize, 4);
        DWORD returned = 0;
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.command, kChannel, host.data(), c.sdkSize - 1, &returned));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.command + 1, kChannel, host.data(), c.sdkSize - 1));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        EXPECT_EQ(CommandsSent(), 0u) << "a short caller's buffer sends nothing";

        Bytes reply(c.deviceSize, 0);
        Be32At(reply, 0, c.deviceSize);
        Answer(c.getDevice, reply);
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, c.command, kChannel, host.data(), c.sdkSize, &returned))
            << Error();
        EXPECT_EQ(returned, c.sdkSize);
        std::uint32_t size = 0;
        std::memcpy(&size, host.data(), 4);
        EXPECT_EQ(size, c.sdkSize);
        ASSERT_EQ(RequestsOf(c.getDevice).size(), 1u);
        EXPECT_EQ(RequestsOf(c.getDevice)[0].body, channelWord);

        Bytes shorter(reply.begin(), reply.end() - 1), longer = reply, lengthOff = reply;
        longer.push_back(0);
        Be32At(lengthOff, 0, c.deviceSize + 1);
        for (const Bytes& wrong : {shorter, longer, lengthOff}) {
            Answer(c.getDevice, wrong);
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.command, kChannel, host.data(), c.sdkSize, &returned));
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << wrong.size();
        }

        Answer(c.setDevice, {});
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, c.command + 1, kChannel, host.data(), c.sdkSize)) << Error();
        ASSERT_EQ(RequestsOf(c.setDevice).size(), 1u);
        const Bytes sent = RequestsOf(c.setDevice)[0].body;
        ASSERT_EQ(sent.size(), 4 + c.deviceSize);
        EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), channelWord);
        EXPECT_EQ(Bytes(sent.begin() + 4, sent.begin() + 8), Bytes(reply.begin(), reply.begin() + 4));

        const std::uint32_t wrongSize = c.sdkSize + 1;
        std::memcpy(host.data(), &wrongSize, 4);
        device.ClearRequests();
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.command + 1, kChannel, host.data(), c.sdkSize));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "a wrong dwSize";
        EXPECT_EQ(CommandsSent(), 0u);
    }
}

// The short form's get names the rectangle at 848 it read on the debugger output, which this
// build writes to standard error (a Windows build hands it to the debugger instead).
TEST_F(OldPictureRoadTest, TheShortFormNamesItsRectangleOnTheDebuggerOutput) {
    Relogin(0x01031500);
    Bytes reply(196, 0);
    Be32At(reply, 0, 196);
    Be16At(reply, 176, 1), Be16At(reply, 178, 2), Be16At(reply, 180, 300), Be16At(reply, 182, 4);
    auto back = std::make_unique<DUZ_AZU_PICCFG_OLD>();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(DUZ_AZU_SetLogPrint(TRUE));
    const bool read = GetFrom(104, kCmd104, reply, *back);
    DUZ_AZU_SetLogPrint(FALSE);
    const std::string written = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(read) << Error();
    EXPECT_EQ(back->struRect848.wWidth, 300);
#ifndef _WIN32
    EXPECT_NE(written.find("x:1 y:2 w:300 h:4"), std::string::npos) << written;
#endif
}
