// 1000 on a device before the V30 form: 102 and its side commands, through the exports against
// the simulated device, with the device bytes written out by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>

namespace {

using configtest::Be16At;
using configtest::Be32At;
using simdev::Bytes;

constexpr std::uint32_t kCmd102 = 0x020100, kCmd103 = 0x020101, kCmdAddress = 0x020110,
                        kCmdAddressSet = 0x020111;
constexpr std::uint32_t kStatusNotSupported = 13, kStatusRefused = 4;

class NetworkFallbackRoadTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Relogin(0x0300209B);
    }
    std::vector<std::uint32_t> Log() const {
        std::vector<std::uint32_t> out;
        for (const auto& r : device.Requests())
            if (r.kind == simdev::SimRequestKind::kCommand && r.command != 0x10200) out.push_back(r.command);
        return out;
    }
};

// The older network record: 192.168.0.10 for interface 0 (number form, last part first), its
// word and u16, the u16s at 56 and 58, 10.0.0.9 at 72, the 128 bytes at 76, 1.2.3.4 at 260.
Bytes Older102() {
    Bytes b(264, 0);
    Be32At(b, 0, 264);
    const std::uint8_t ip[] = {0x0A, 0x00, 0xA8, 0xC0};
    std::memcpy(&b[4], ip, 4);
    Be32At(b, 12, 0x01020304);
    Be16At(b, 16, 0x0102);
    Be16At(b, 56, 0x1234);
    Be16At(b, 58, 0x5678);
    const std::uint8_t at72[] = {0x09, 0x00, 0x00, 0x0A};
    std::memcpy(&b[72], at72, 4);
    b[76] = 0x76, b[203] = 0xCB;
    const std::uint8_t at260[] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(&b[260], at260, 4);
    return b;
}

// The device's address record with 1.2.3.4 at 4 (number form) and a byte of its own at 100.
Bytes AddressRecord() {
    Bytes b(680, 0);
    const std::uint8_t ip[] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(&b[4], ip, 4);
    b[100] = 0x5A;
    return b;
}

}  // namespace

TEST_F(NetworkFallbackRoadTest, AGetReadsTheOlderRecordAndTheAddressRecord) {
    Answer(kCmd102, Older102());
    Answer(kCmdAddress, AddressRecord());
    auto cfg = std::make_unique<DUZ_AZU_CMD1000_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1000, 0, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{kCmd102, kCmdAddress}));
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_STREQ(cfg->struInterface[0].struAddressX.sIpV4, "192.168.0.10");
    EXPECT_EQ(cfg->struInterface[0].dwValue288, 0x01020304u);
    EXPECT_EQ(cfg->struInterface[0].wValue292, 0x0102);
    EXPECT_EQ(cfg->struInterface[0].wValue294, 1500);
    EXPECT_EQ(cfg->struInterface[1].wValue294, 1500);
    EXPECT_EQ(cfg->wValue1048, 0x1234);
    EXPECT_EQ(cfg->byValue1050, 0xFF);
    EXPECT_EQ(cfg->wValue1404, 7070);
    EXPECT_EQ(cfg->wValue1406, 0x5678);
    EXPECT_STREQ(cfg->struAddress1748.sIpV4, "1.2.3.4");
    EXPECT_STREQ(cfg->struAddress1052.sIpV4, "1.2.3.4") << "from the address record";

    // A device without the address record: the address reads 0.0.0.0.
    Answer(kCmdAddress, {}, kStatusNotSupported);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1000, 0, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_STREQ(cfg->struAddress1052.sIpV4, "0.0.0.0");
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
}

TEST_F(NetworkFallbackRoadTest, ASetWritesTheAddressRecordThenTheOlderRecord) {
    auto cfg = std::make_unique<DUZ_AZU_CMD1000_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    std::memcpy(cfg->struInterface[0].struAddressX.sIpV4, "192.168.0.10", 12);
    cfg->struInterface[0].dwValue288 = 0x01020304;
    cfg->struInterface[0].wValue292 = 0x0102;
    cfg->struInterface[0].wValue294 = 1500;  // not carried
    cfg->wValue1048 = 0x1234;
    cfg->wValue1406 = 0x5678;
    std::memcpy(cfg->struAddress1748.sIpV4, "1.2.3.4", 7);
    std::memcpy(cfg->struAddress1052.sIpV4, "5.6.7.8", 7);
    Answer(kCmdAddress, AddressRecord());
    Answer(kCmdAddressSet, {});
    Answer(kCmd102, Older102());
    Answer(kCmd103, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1001, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{kCmdAddress, kCmdAddressSet, kCmd102, kCmd103}));
    Bytes record = AddressRecord();
    const std::uint8_t five[] = {0x08, 0x07, 0x06, 0x05};
    std::memcpy(&record[4], five, 4);
    EXPECT_EQ(RequestsOf(kCmdAddressSet).at(0).body, record);
    EXPECT_EQ(RequestsOf(kCmd103).at(0).body, Older102())
        << "the fields at 72 and 76 from the device's record";

    // The address record refused: with 23 the set goes on, with any other error it stops there.
    Answer(kCmdAddressSet, {}, kStatusNotSupported);
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1001, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kCmd103).size(), 1u);
    Answer(kCmdAddressSet, {}, kStatusRefused);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1001, 0, cfg.get(), sizeof *cfg));
    EXPECT_NE(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{kCmdAddress, kCmdAddressSet}));

    // The older record refused: nothing of the caller's structure is sent.
    Answer(kCmdAddressSet, {});
    Answer(kCmd102, {}, kStatusRefused);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1001, 0, cfg.get(), sizeof *cfg));
    EXPECT_TRUE(RequestsOf(kCmd103).empty());

    // A wrong dwSize: 6 before anything is sent.
    cfg->dwSize = 1955;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1001, 0, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(CommandsSent(), 0u);
}
