// The attached devices and their channel tables through the exports against the simulated
// device: the device bytes written out by hand, both ways.
#include "ConfigFixture.h"

#include <zrt/ZrtAddr.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using configtest::Be32At;
using simdev::Bytes;

class ChannelSourceRoadTest : public ConfigFixture {
protected:
    // Logs in again to a device of this version whose login body has these bytes set.
    void LoginAs(std::uint32_t version, std::initializer_list<std::pair<std::size_t, std::uint8_t>> body) {
        DUZ_AZU_Logout(user);
        device.EditLogin([&](simdev::SimLogin& l) {
            l.deviceVersion = version;
            l.infoBody.assign(256, 0);
            for (const auto& [at, value] : body) l.infoBody[at] = value;
        });
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
        device.ClearRequests();
    }
    // Whether a get of 1062 reaches its own device command (else a fallback ran).
    bool Reaches1062() {
        Answer(0x110154, Bytes(27696, 0), 0);
        Answer(0x110152, Bytes(6792, 0), 0);
        Answer(0x110150, Bytes(4744, 0), 0);
        device.ClearRequests();
        auto cfg = std::make_unique<DUZ_AZU_CMD1062_CFG>();
        DWORD returned = 0;
        DUZ_AZU_GetDVRConfig(user, 1062, 0, cfg.get(), sizeof *cfg, &returned);
        return !RequestsOf(0x110154).empty();
    }
};

// Login body bytes: the channel count (device-information bytes 94-95, the device type the
// 1062 gate reads) at 52, or at 66-67 when 52 is 0; capability byte 57 at 64; device-
// information byte 49 at 53, the u16 at 108 at 60 (low) and 72 (high), byte 91 at 70.
constexpr std::size_t kTypeByte = 52, kTypeHigh = 66, kTypeLow = 67, kCapability57 = 64;
constexpr std::size_t kByte49 = 53, kWord108Low = 60, kWord108High = 72, kByte91 = 70;
constexpr std::uint32_t kStreamSourceVersion = 0x030125DE;

// One attached device of the 1048 form, written out by hand: a word whose low byte is 0x7F,
// 10.1.2.3 last part first, port 0x1234, byte 78 = 9 and byte 111 = 0x42; flag 31; the raw
// channel table with bytes 0, 3 and 35 of channel 1 set.
Bytes Device1048Bytes() {
    Bytes b(4744, 0);
    Be32At(b, 0, 4744);
    Be32At(b, 4, 0x7F);
    const std::uint8_t address[] = {0x03, 0x02, 0x01, 0x0A};
    std::memcpy(&b[4 + 52], address, 4);
    b[4 + 76] = 0x12, b[4 + 77] = 0x34;
    b[4 + 78] = 9;
    b[4 + 111] = 0x42;
    b[3591] = 0x80;
    const std::size_t channel1 = 3592 + 36;
    b[channel1] = 0x31, b[channel1 + 3] = 0x33, b[channel1 + 35] = 0x34;
    return b;
}

}  // namespace

TEST_F(ChannelSourceRoadTest, AttachedDevicesAndTheirRawChannelTable) {
    auto cfg = std::make_unique<DUZ_AZU_CMD1048_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    DUZ_AZU_CMD1048_DEVICE& d = cfg->struDevice[1];
    d.dwValue0 = 0x01020304;
    std::memcpy(d.byBytes4, "cam-east", 8);
    d.byBytes36[15] = 0x5A;
    std::memcpy(d.sIpV4, "192.168.1.2", 11);
    std::memcpy(d.sIpV6, "fe80::1", 7);
    d.wPort = 8000;
    d.byValue198 = 5;
    d.byBytes199[0] = 0xAA;
    d.byBytes199[32] = 0xBB;
    std::memcpy(cfg->struDevice[2].sIpV4, "1.2.3.300", 9);
    cfg->byFlags[0] = 1;
    cfg->byFlags[9] = 0xFF;
    cfg->byFlags[31] = 1;
    cfg->byChannels[0] = 0x11;
    cfg->byChannels[1151] = 0x22;

    Bytes expected(4744, 0);
    Be32At(expected, 0, 4744);
    const std::size_t at = 4 + 112;  // device 1
    const std::uint8_t entry[] = {0x01, 0x02, 0x03, 0x04, 'c', 'a', 'm', '-', 'e', 'a', 's', 't'};
    std::memcpy(&expected[at], entry, sizeof entry);
    expected[at + 51] = 0x5A;
    const std::uint8_t address[] = {0x02, 0x01, 0xA8, 0xC0, 0xFE, 0x80, 0, 0, 0, 0,
                                    0,    0,    0,    0,    0,    0,    0, 0, 0, 1};
    std::memcpy(&expected[at + 52], address, sizeof address);
    expected[at + 76] = 0x1F, expected[at + 77] = 0x40;
    expected[at + 78] = 5;
    expected[at + 79] = 0xAA, expected[at + 111] = 0xBB;
    const std::uint8_t mask[] = {0x01, 0x02, 0x00, 0x80};
    std::memcpy(&expected[3588], mask, sizeof mask);
    expected[3592] = 0x11, expected[4743] = 0x22;

    const Bytes sent = SetSends(1049, 0x110151, *cfg);
    EXPECT_EQ(sent, expected) << "1.2.3.300 goes as zero, flag 9 as its bit alone";

    auto back = std::make_unique<DUZ_AZU_CMD1048_CFG>();
    ASSERT_TRUE(GetFrom(1048, 0x110150, expected, *back)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(back->dwSize, sizeof *back);
    const DUZ_AZU_CMD1048_DEVICE& b = back->struDevice[1];
    EXPECT_EQ(b.dwValue0, 0x01020304u);
    EXPECT_EQ(std::memcmp(b.byBytes4, "cam-east", 8), 0);
    EXPECT_STREQ(b.sIpV4, "192.168.1.2");
    std::uint8_t parsed[16] = {};
    ASSERT_EQ(ZRT_InetPton(ZRT_AF_INET6, b.sIpV6, parsed), ZRT_OK);
    EXPECT_EQ(Bytes(parsed, parsed + 16), Bytes(address + 4, address + 20));
    EXPECT_EQ(b.wPort, 8000);
    EXPECT_EQ(b.byValue198, 5);
    EXPECT_EQ(b.byBytes199[32], 0xBB);
    EXPECT_STREQ(back->struDevice[2].sIpV4, "0.0.0.0");
    EXPECT_EQ(back->byFlags[9], 1);
    EXPECT_EQ(back->byFlags[31], 1);
    EXPECT_EQ(back->byFlags[8], 0);
    EXPECT_EQ(back->byChannels[1151], 0x22);
}

TEST_F(ChannelSourceRoadTest, ConvertedChannelsFromTheirVersionOnwards) {
    auto cfg = std::make_unique<DUZ_AZU_CMD1060_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    Bytes reply(6792, 0);
    Be32At(reply, 0, 6792);

    Relogin(0x030125DE);
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1060, 0, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1061, 0, cfg.get(), sizeof *cfg - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u) << "a short caller's buffer sends nothing";
    cfg->dwSize = sizeof *cfg + 1;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1061, 0, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(CommandsSent(), 0u);
    cfg->dwSize = sizeof *cfg;

    Bytes shortReply(reply.begin(), reply.end() - 1), offWord = reply;
    Be32At(offWord, 0, 6793);
    for (const Bytes& wrong : {shortReply, offWord}) {
        auto host = std::make_unique<DUZ_AZU_CMD1060_CFG>();
        EXPECT_FALSE(GetFrom(1060, 0x110152, wrong, *host));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << wrong.size();
    }
    // The length word one off is named on the debugger output: in host order, as it lay in
    // memory (00 00 1A 89 read little-endian), and the length expected.
    ASSERT_TRUE(DUZ_AZU_SetLogPrint(TRUE));
    testing::internal::CaptureStderr();
    auto named = std::make_unique<DUZ_AZU_CMD1060_CFG>();
    EXPECT_FALSE(GetFrom(1060, 0x110152, offWord, *named));
    DUZ_AZU_SetLogPrint(FALSE);
    const std::string debugger = testing::internal::GetCapturedStderr();
    // Where the output goes to a debugger instead, nothing reaches standard error.
    if (!debugger.empty()) {
        EXPECT_NE(debugger.find("dev size6793, local size -1994784768, size 6792"), std::string::npos)
            << debugger;
    }

    DUZ_AZU_CMD1060_DEVICE& d = cfg->struDevice[0];
    d.byBytes0[0] = 0x7F;
    d.byBytes52[63] = 0x63;
    std::memcpy(d.struAddress.sIpV4, "10.1.2.3", 8);
    std::memcpy(d.struAddress.sIpV6, "2001:db8::5", 11);
    d.wPort = 0x1234;
    d.byValue262 = 9;
    d.byBytes263[28] = 0xEE;
    d.wValue292 = 0xBEEF;  // not sent
    d.byValue295 = 0x42;
    cfg->byFlags[31] = 1;
    cfg->struChannel[1].byBytes0[0] = 0x31;
    cfg->struChannel[1].byValue3 = 0x33;
    cfg->struChannel[1].byBytes4[31] = 0x34;

    Bytes expected = reply;
    expected[4] = 0x7F;
    expected[4 + 115] = 0x63;
    const std::uint8_t pair[] = {0x03, 0x02, 0x01, 0x0A, 0x20, 0x01, 0x0D, 0xB8, 0, 0,
                                 0,    0,    0,    0,    0,    0,    0,    0,    0, 5};
    std::memcpy(&expected[4 + 116], pair, sizeof pair);
    expected[4 + 140] = 0x12, expected[4 + 141] = 0x34;
    expected[4 + 142] = 9;
    expected[4 + 171] = 0xEE;
    expected[4 + 175] = 0x42;
    expected[5639] = 0x80;  // flag 31
    const std::size_t channel1 = 5640 + 36;
    expected[channel1] = 0x31, expected[channel1 + 3] = 0x33, expected[channel1 + 35] = 0x34;
    const Bytes sent = SetSends(1061, 0x110153, *cfg);
    EXPECT_EQ(sent, expected);

    Bytes fromDevice = expected;
    fromDevice[4 + 172] = 0x01, fromDevice[4 + 173] = 0x2C;
    auto back = std::make_unique<DUZ_AZU_CMD1060_CFG>();
    ASSERT_TRUE(GetFrom(1060, 0x110152, fromDevice, *back)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(back->dwSize, sizeof *back);
    EXPECT_EQ(back->struDevice[0].wValue292, 300) << "filled by a get";
    EXPECT_STREQ(back->struDevice[0].struAddress.sIpV4, "10.1.2.3");
    EXPECT_EQ(back->struDevice[0].wPort, 0x1234);
    EXPECT_EQ(back->struDevice[0].byValue295, 0x42);
    EXPECT_EQ(back->byFlags[31], 1);
    EXPECT_EQ(back->byFlags[30], 0);
    EXPECT_EQ(back->struChannel[1].byBytes0[0], 0x31);
    EXPECT_EQ(back->struChannel[1].byValue3, 0) << "byte 3 is not taken without a user";
    EXPECT_EQ(back->struChannel[1].byBytes4[31], 0x34);
}

TEST_F(ChannelSourceRoadTest, ConvertedChannelsOnAnOlderDeviceGoThroughTheRawTable) {
    Relogin(0x030125DD);
    const Bytes older = Device1048Bytes();
    auto cfg = std::make_unique<DUZ_AZU_CMD1060_CFG>();
    ASSERT_TRUE(GetFrom(1060, 0x110150, older, *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(RequestsOf(0x110152).empty());
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    const DUZ_AZU_CMD1060_DEVICE& d = cfg->struDevice[0];
    const std::uint8_t head[] = {0x7F, 9, 0, 0x42};
    EXPECT_EQ(std::memcmp(d.byBytes0, head, 4), 0) << "the word's low byte, then bytes 78 and 111";
    EXPECT_STREQ(d.struAddress.sIpV4, "10.1.2.3");
    EXPECT_EQ(d.wPort, 0x1234);
    EXPECT_EQ(d.byValue262, 0) << "dropped by the older form";
    EXPECT_EQ(cfg->byFlags[31], 1);
    EXPECT_EQ(cfg->struChannel[1].byValue3, 0x33) << "the raw table keeps byte 3";
    EXPECT_EQ(cfg->struChannel[1].byBytes4[31], 0x34);

    cfg->struDevice[0].byValue262 = 0x55;  // not carried
    cfg->struDevice[0].wValue292 = 0xBEEF;
    const Bytes sent = SetSends(1061, 0x110151, *cfg);
    EXPECT_EQ(sent, older);
    EXPECT_TRUE(RequestsOf(0x110153).empty());
}

TEST_F(ChannelSourceRoadTest, StreamSourcesGateOnTheDeviceTypeOrTheCapabilityBit) {
    const struct {
        std::initializer_list<std::pair<std::size_t, std::uint8_t>> body;
        bool own;
        std::uint32_t version = kStreamSourceVersion;
    } cases[] = {
        {{{kTypeByte, 110}}, true},
        {{{kTypeByte, 109}}, false},
        {{{kTypeByte, 111}}, true},
        {{{kTypeByte, 114}}, true},
        {{{kTypeByte, 115}}, true},
        {{{kTypeByte, 116}}, false},
        {{{kTypeByte, 179}}, true},
        {{{kTypeByte, 199}}, true},
        {{{kTypeByte, 200}}, true},
        {{{kTypeByte, 201}}, true},
        {{{kTypeByte, 202}}, true},
        {{{kTypeByte, 203}}, true},
        {{{kTypeByte, 204}}, false},
        {{{kTypeHigh, 0x08}, {kTypeLow, 0xFD}}, true},              // 2301
        {{{kTypeHigh, 0x08}, {kTypeLow, 0xFD}}, true, 0x0300209C},  // below the 1060 version too
        {{{kTypeByte, 110}}, true, 0x01000000},
        {{{kTypeHigh, 0x08}, {kTypeLow, 0xFC}}, false},  // 2300
        {{{kTypeHigh, 0x01}, {kTypeLow, 0x2C}}, false},  // 300
        {{{kTypeHigh, 0x01}, {kTypeLow, 0x2C}, {kCapability57, 0x80}}, true},
        {{{kTypeHigh, 0x01}, {kTypeLow, 0x2C}, {kCapability57, 0x7F}}, false},
    };
    for (const auto& c : cases) {
        LoginAs(c.version, c.body);
        EXPECT_EQ(Reaches1062(), c.own) << c.body.begin()->first << " " << int(c.body.begin()->second);
    }
}

TEST_F(ChannelSourceRoadTest, StreamSourcesBothWaysByTheirKind) {
    LoginAs(kStreamSourceVersion, {{kTypeByte, 110}});
    auto cfg = std::make_unique<DUZ_AZU_CMD1062_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = 0;  // not checked
    cfg->dwValue4 = 0x01020304;
    cfg->dwValue16 = 7;
    cfg->byFlags[0] = 1;
    cfg->byFlags[63] = 0xFF;
    cfg->struDevice[63].byBytes0[0] = 0x6E;
    cfg->struDevice[63].wPort = 0x0102;
    DUZ_AZU_CMD1062_SOURCE* src = cfg->struSource;
    src[0].byKind = 0;
    src[0].uBody.struChannel.byBytes0[0] = 0x10;
    src[0].uBody.struChannel.byValue3 = 0x13;
    src[1].byKind = 1;
    std::memcpy(src[1].uBody.struDevChan.struChanInfo.struAddress.sIpV4, "10.0.0.2", 8);
    src[1].uBody.struDevChan.struDevInfo.struDevInfo.wPort = 8000;
    src[2].byKind = 2;
    std::memcpy(src[2].uBody.struBody2.struAddress.sIpV4, "10.1.2.3", 8);
    src[2].uBody.struBody2.wValue148 = 0xA1A2;
    src[2].uBody.struBody2.byValue286 = 0x86;
    src[3].byKind = 3;
    std::memcpy(src[3].uBody.struBody3.struAddress152.sIpV4, "1.2.3.4", 7);
    src[3].uBody.struBody3.byValue439 = 0x39;
    src[4].byKind = 4;
    src[4].uBody.struBody4.byBytes1[239] = 0xF0;
    src[4].uBody.struBody4.wValue242 = 0x0242;
    src[5].byKind = 5;
    src[5].uBody.struBody5.wValue104 = 0x0104;
    src[5].uBody.struBody5.byValue204 = 0xCC;
    src[6].byKind = 6;
    src[6].uBody.struBody6.dwValue4 = 0x11223344;
    src[6].uBody.struBody6.byValue10 = 0x0A;
    src[7].byKind = 9;
    src[7].uBody.byBody[0] = 0x99;  // a kind without a body converts its kind byte only

    Bytes expected(27696, 0);
    Be32At(expected, 0, 27696);
    Be32At(expected, 4, 0x01020304);
    Be32At(expected, 16, 7);
    expected[20] = 0x01;
    expected[27] = 0x80;  // flag 63
    const std::size_t device63 = 28 + 63 * 176;
    expected[device63] = 0x6E;
    expected[device63 + 140] = 0x01, expected[device63 + 141] = 0x02;
    auto at = [](std::size_t source, std::size_t offset) { return 11292 + 256 * source + offset; };
    expected[at(0, 4)] = 0x10, expected[at(0, 7)] = 0x13;
    expected[at(1, 0)] = 1;
    expected[at(1, 7)] = 0xFC;  // the block's own length word, 252
    expected[at(1, 4 + 104 + 24)] = 0x1F, expected[at(1, 4 + 104 + 25)] = 0x40;
    const std::uint8_t lastFirst[] = {0x02, 0x00, 0x00, 0x0A};
    std::memcpy(&expected[at(1, 12)], lastFirst, 4);
    expected[at(2, 0)] = 2;
    const std::uint8_t firstFirst[] = {0x0A, 0x01, 0x02, 0x03};
    std::memcpy(&expected[at(2, 8)], firstFirst, 4);
    expected[at(2, 32)] = 0xA1, expected[at(2, 33)] = 0xA2;
    expected[at(2, 170)] = 0x86;
    expected[at(3, 0)] = 3;
    const std::uint8_t second[] = {1, 2, 3, 4};
    std::memcpy(&expected[at(3, 36)], second, 4);
    expected[at(3, 203)] = 0x39;
    expected[at(4, 0)] = 4;
    expected[at(4, 244)] = 0xF0;
    expected[at(4, 246)] = 0x02, expected[at(4, 247)] = 0x42;
    expected[at(5, 0)] = 5;
    expected[at(5, 108)] = 0x01, expected[at(5, 109)] = 0x04;
    expected[at(5, 208)] = 0xCC;
    expected[at(6, 0)] = 6;
    const std::uint8_t word[] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(&expected[at(6, 8)], word, 4);
    expected[at(6, 14)] = 0x0A;
    expected[at(7, 0)] = 9;

    Answer(0x110155, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1063, 5, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sets = RequestsOf(0x110155);
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].body.size(), 4u + 27696);
    EXPECT_EQ(Bytes(sets[0].body.begin(), sets[0].body.begin() + 4), (Bytes{0, 0, 0, 5}));
    EXPECT_EQ(Bytes(sets[0].body.begin() + 4, sets[0].body.end()), expected);

    auto back = std::make_unique<DUZ_AZU_CMD1062_CFG>();
    ASSERT_TRUE(GetFrom(1062, 0x110154, expected, *back)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(back->dwSize, sizeof *back);
    EXPECT_EQ(back->dwValue4, 0x01020304u);
    EXPECT_EQ(back->byFlags[63], 1);
    EXPECT_EQ(back->byFlags[62], 0);
    EXPECT_EQ(back->struDevice[63].wPort, 0x0102);
    EXPECT_EQ(back->struSource[0].uBody.struChannel.byBytes0[0], 0x10);
    EXPECT_EQ(back->struSource[0].uBody.struChannel.byValue3, 0) << "byte 3 is not taken here";
    EXPECT_EQ(back->struSource[1].uBody.struDevChan.dwSize, 492u);
    EXPECT_STREQ(back->struSource[1].uBody.struDevChan.struChanInfo.struAddress.sIpV4, "10.0.0.2");
    EXPECT_EQ(back->struSource[1].uBody.struDevChan.struDevInfo.struDevInfo.wPort, 8000);
    EXPECT_STREQ(back->struSource[2].uBody.struBody2.struAddress.sIpV4, "10.1.2.3");
    EXPECT_EQ(back->struSource[2].uBody.struBody2.byValue286, 0x86);
    EXPECT_STREQ(back->struSource[3].uBody.struBody3.struAddress152.sIpV4, "1.2.3.4");
    EXPECT_EQ(back->struSource[4].uBody.struBody4.wValue242, 0x0242);
    EXPECT_EQ(back->struSource[5].uBody.struBody5.byValue204, 0xCC);
    EXPECT_EQ(back->struSource[6].uBody.struBody6.dwValue4, 0x11223344u);
    EXPECT_EQ(back->struSource[7].byKind, 9);
    EXPECT_EQ(back->struSource[7].uBody.byBody[0], 0) << "nothing but the kind of kind 9";

    // More than 255 digital channels: byte 3 of a kind-0 source comes from the device.
    LoginAs(kStreamSourceVersion, {{kTypeByte, 110}, {kWord108Low, 0x2C}, {kWord108High, 0x01}});
    ASSERT_TRUE(GetFrom(1062, 0x110154, expected, *back)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(back->struSource[0].uBody.struChannel.byValue3, 0x13);

    Bytes shortReply(expected.begin(), expected.end() - 1), longReply = expected, offWord = expected;
    longReply.push_back(0);
    Be32At(offWord, 0, 27695);
    for (const Bytes& wrong : {shortReply, longReply, offWord}) {
        EXPECT_FALSE(GetFrom(1062, 0x110154, wrong, *back));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << wrong.size();
    }
    device.ClearRequests();
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1062, 0, back.get(), sizeof *back - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1063, 0, cfg.get(), sizeof *cfg - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
}

// 1060 written out by hand: device 0 with byte 0 = 0x7F and port 0x1234, flag 31, channel 1
// with bytes 0 and 35 set.
Bytes Device1060Bytes() {
    Bytes b(6792, 0);
    Be32At(b, 0, 6792);
    b[4] = 0x7F;
    b[4 + 140] = 0x12, b[4 + 141] = 0x34;
    b[5639] = 0x80;
    const std::size_t channel1 = 5640 + 36;
    b[channel1] = 0x31, b[channel1 + 35] = 0x34;
    return b;
}

TEST_F(ChannelSourceRoadTest, StreamSourcesOfAnotherDeviceTypeGoThrough1060) {
    LoginAs(kStreamSourceVersion, {{kTypeHigh, 0x01},
                                   {kTypeLow, 0x2C},
                                   {kByte49, 7},
                                   {kWord108Low, 0x2C},
                                   {kWord108High, 0x01},
                                   {kByte91, 0x5A}});
    auto cfg = std::make_unique<DUZ_AZU_CMD1062_CFG>();
    ASSERT_TRUE(GetFrom(1062, 0x110152, Device1060Bytes(), *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(RequestsOf(0x110154).empty());
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->dwValue4, 1u);
    EXPECT_EQ(cfg->dwValue8, 7u) << "device-information byte 49";
    EXPECT_EQ(cfg->dwValue12, 300u) << "the u16 at 108";
    EXPECT_EQ(cfg->dwValue16, 0x5Au) << "byte 91";
    EXPECT_EQ(cfg->byFlags[31], 1);
    EXPECT_EQ(cfg->byFlags[32], 0);
    EXPECT_EQ(cfg->struDevice[0].byBytes0[0], 0x7F);
    EXPECT_EQ(cfg->struDevice[0].wPort, 0x1234);
    EXPECT_EQ(cfg->struDevice[32].wPort, 0) << "the older form has thirty-two devices";
    EXPECT_EQ(cfg->struSource[1].byKind, 0);
    EXPECT_EQ(cfg->struSource[1].uBody.struChannel.byBytes0[0], 0x31);
    EXPECT_EQ(cfg->struSource[1].uBody.struChannel.byBytes4[31], 0x34);
    EXPECT_EQ(cfg->struSource[32].byKind, 0);
    EXPECT_EQ(cfg->struSource[32].uBody.byBody[0], 0);

    // Back: sources of another kind and devices past thirty-two are dropped; the caller's
    // structure is not touched.
    cfg->struDevice[40].wPort = 0x4040;
    cfg->struSource[2].byKind = 2;
    cfg->struSource[2].uBody.byBody[0] = 0x22;
    const auto copy = std::make_unique<DUZ_AZU_CMD1062_CFG>(*cfg);
    const Bytes sent = SetSends(1063, 0x110153, *cfg);
    EXPECT_EQ(sent, Device1060Bytes());
    EXPECT_EQ(std::memcmp(copy.get(), cfg.get(), sizeof *cfg), 0);
}

TEST_F(ChannelSourceRoadTest, StreamSourcesOfAnOlderDeviceDescendTo1048) {
    LoginAs(0x030125DD, {{kTypeByte, 4}});
    auto cfg = std::make_unique<DUZ_AZU_CMD1062_CFG>();
    ASSERT_TRUE(GetFrom(1062, 0x110150, Device1048Bytes(), *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(RequestsOf(0x110154).empty());
    EXPECT_TRUE(RequestsOf(0x110152).empty());
    EXPECT_EQ(cfg->struDevice[0].wPort, 0x1234);
    EXPECT_STREQ(cfg->struDevice[0].struAddress.sIpV4, "10.1.2.3");
    EXPECT_EQ(cfg->byFlags[31], 1);
    EXPECT_EQ(cfg->struSource[1].uBody.struChannel.byValue3, 0x33);

    const auto copy = std::make_unique<DUZ_AZU_CMD1062_CFG>(*cfg);
    const Bytes sent = SetSends(1063, 0x110151, *cfg);
    EXPECT_EQ(sent.size(), 4744u) << "1049's device form";
    EXPECT_EQ(sent, Device1048Bytes());
    EXPECT_EQ(std::memcmp(copy.get(), cfg.get(), sizeof *cfg), 0) << "the caller's input is unchanged";
    EXPECT_TRUE(RequestsOf(0x110155).empty());
    EXPECT_TRUE(RequestsOf(0x110153).empty());
}
