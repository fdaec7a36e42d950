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
