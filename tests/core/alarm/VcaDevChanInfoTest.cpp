#include <FieldMapCheck.h>
#include <VcaElements.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

// The 252-byte device record, written out by hand: length 252, channel byte 7 from 10.0.0.2
// (last part first) with 0x1234 and 0x56, device 192.168.1.64 port 8000, bytes 1, 2, 3, 32
// bytes of 'u', 12 of 'p' and a last byte 9.
std::array<std::uint8_t, kVcaDevChanInfoWireSize> DeviceBytes() {
    std::array<std::uint8_t, kVcaDevChanInfoWireSize> d{};
    const std::uint8_t head[] = {0x00, 0x00, 0x00, 0xFC, 0x07, 0, 0, 0, 0x02, 0x00, 0x00, 0x0A};
    std::memcpy(d.data(), head, sizeof head);
    d[4 + 28] = 0x12;
    d[4 + 29] = 0x34;
    d[4 + 30] = 0x56;
    const std::size_t dev = 104;
    const std::uint8_t addr[] = {0x40, 0x01, 0xA8, 0xC0};
    std::memcpy(d.data() + dev, addr, sizeof addr);
    d[dev + 24] = 0x1F;
    d[dev + 25] = 0x40;
    d[dev + 26] = 1;
    d[dev + 27] = 2;
    d[dev + 28] = 3;
    std::memset(d.data() + dev + 100, 'u', 32);
    std::memset(d.data() + dev + 132, 'p', 12);
    d[dev + 144] = 9;
    return d;
}

TEST(VcaDevChanInfo, BothWaysAgainstHandWrittenBytes) {
    const auto wire = DeviceBytes();
    DUZ_AZU_VCA_DEV_CHAN_INFO host;
    std::memset(&host, 0xEE, sizeof host);
    ASSERT_EQ(MapToHost(kVcaDevChanInfoMap, wire, host), FieldMapResult::Ok);
    EXPECT_EQ(host.dwSize, 492u);
    EXPECT_EQ(host.struChanInfo.byValue0, 7);
    EXPECT_STREQ(host.struChanInfo.struAddress.sIpV4, "10.0.0.2");
    EXPECT_STREQ(host.struChanInfo.struAddress.sIpV6, "::");
    EXPECT_EQ(host.struChanInfo.wValue148, 0x1234);
    EXPECT_EQ(host.struChanInfo.byValue150, 0x56);
    EXPECT_EQ(host.struChanInfo.byRes151[0], 0);  // the target is zeroed
    const DUZ_AZU_VCA_DEV_ADDR_INFO& dev = host.struDevInfo;
    EXPECT_STREQ(dev.struDevInfo.struAddress.sIpV4, "192.168.1.64");
    EXPECT_EQ(dev.struDevInfo.wPort, 8000);
    EXPECT_EQ(dev.struDevInfo.byValue146, 1);
    EXPECT_EQ(dev.struDevInfo.byValue147, 2);
    EXPECT_EQ(dev.byValue148, 3);
    EXPECT_EQ(dev.byBytes220[31], 'u');
    EXPECT_EQ(dev.byBytes252[0], 'p');
    EXPECT_EQ(dev.byValue264, 9);

    std::array<std::uint8_t, kVcaDevChanInfoWireSize> back;
    back.fill(0xEE);
    ASSERT_EQ(MapToWire(kVcaDevChanInfoMap, host, back), FieldMapResult::Ok);
    EXPECT_EQ(back, wire);
}

TEST(VcaDevChanInfo, LengthWordsAreWrittenNeverChecked) {
    auto wire = DeviceBytes();
    wire[2] = 0x12;  // a length the record does not have
    DUZ_AZU_VCA_DEV_CHAN_INFO host{};
    EXPECT_EQ(MapToHost(kVcaDevChanInfoMap, wire, host), FieldMapResult::Ok);
    host.dwSize = 3;
    std::array<std::uint8_t, kVcaDevChanInfoWireSize> out{};
    ASSERT_EQ(MapToWire(kVcaDevChanInfoMap, host, out), FieldMapResult::Ok);
    EXPECT_EQ(out[3], 0xFC);
    EXPECT_EQ(out[2], 0x00);
    // A record one byte short is not read.
    EXPECT_EQ(MapToHost(kVcaDevChanInfoMap, std::span<const std::uint8_t>(wire).first(251), host),
              FieldMapResult::WireTooSmall);
}

TEST(VcaDevChanInfo, IsWalked) {
    EXPECT_EQ(CheckFieldMapping(kVcaDevChanInfoMap), std::vector<std::string>{});
}

}  // namespace
