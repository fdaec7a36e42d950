// The attached devices and their channel tables through the exports against the simulated
// device: the device bytes written out by hand, both ways.
#include "ConfigFixture.h"

#include <zrt/ZrtAddr.h>

#include <cstring>
#include <memory>

namespace {

using configtest::Be32At;
using simdev::Bytes;

class ChannelSourceRoadTest : public ConfigFixture {};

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

    Relogin(0x030125DD);
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1060, 0, cfg.get(), sizeof *cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1061, 0, cfg.get(), sizeof *cfg));
    EXPECT_EQ(CommandsSent(), 0u) << "no older form is served here";

    Relogin(0x030125DE);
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
