// 1000 on a device before the V30 form: 102 and its side commands, through the exports against
// the simulated device, with the device bytes written out by hand.
#include "ConfigFixture.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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

TEST_F(NetworkFallbackRoadTest, ASetWithoutTheAddressRecordSendsTheOlderRecordAlone) {
    auto cfg = std::make_unique<DUZ_AZU_CMD1000_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    std::memcpy(cfg->struAddress1052.sIpV4, "5.6.7.8", 7);
    Answer(kCmdAddress, {}, kStatusNotSupported);
    Answer(kCmd102, Older102());
    Answer(kCmd103, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1001, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{kCmdAddress, kCmd102, kCmd103}));
}

// 1036 on 112: the first entry, the three IPv4 texts and the tail; the other entries and the
// IPv6 texts stay zero on a get.
TEST_F(NetworkFallbackRoadTest, TheAddressBlockTravelsAsTheOlderBlock) {
    constexpr std::uint32_t kCmd112 = 0x020310, kCmd113 = 0x020311;
    Bytes older(116, 0);
    Be32At(older, 0, 116);
    Be32At(older, 4, 0x11121314);
    older[8] = 0x21, older[11] = 0x24;
    Be32At(older, 12, 0x31323334);
    const std::uint8_t a[] = {4, 3, 2, 1}, b[] = {0x0A, 0x00, 0xA8, 0xC0}, c[] = {9, 0, 0, 10};
    std::memcpy(&older[16], a, 4);
    std::memcpy(&older[20], b, 4);
    std::memcpy(&older[24], c, 4);
    older[28] = 0x41, older[79] = 0x42;
    Be32At(older, 80, 0x51525354);
    older[84] = 0x61, older[115] = 0x62;
    Answer(kCmd112, older);
    auto cfg = std::make_unique<DUZ_AZU_CMD1036_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1036, 0, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(Log(), std::vector<std::uint32_t>{kCmd112});
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->struEntry[0].dwValue0, 0x11121314u);
    EXPECT_EQ(cfg->struEntry[0].byBytes4[0], 0x21);
    EXPECT_EQ(cfg->struEntry[0].byBytes4[3], 0x24);
    EXPECT_EQ(cfg->struEntry[0].dwValue8, 0x31323334u);
    EXPECT_EQ(cfg->struEntry[1].dwValue0, 0u);
    EXPECT_STREQ(cfg->sIpV4At100, "1.2.3.4");
    EXPECT_STREQ(cfg->sIpV4At244, "192.168.0.10");
    EXPECT_STREQ(cfg->sIpV4At388, "10.0.0.9");
    EXPECT_EQ(cfg->sIpV6At116[0], 0);
    EXPECT_EQ(cfg->sIpV6At260[0], 0);
    EXPECT_EQ(cfg->byBytes404[0], 0x41);
    EXPECT_EQ(cfg->byBytes452[3], 0x42) << "the 52 older bytes at 64 are the three fields at 404";
    EXPECT_EQ(cfg->dwValue456, 0x51525354u);
    EXPECT_EQ(cfg->byBytes460[0], 0x61);
    EXPECT_EQ(cfg->byBytes460[31], 0x62);

    // Back, the other entries and the IPv6 texts are not sent.
    cfg->struEntry[7].dwValue0 = 0x77;
    std::memcpy(cfg->sIpV6At116, "fe80::1", 7);
    Answer(kCmd113, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1037, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    ASSERT_EQ(RequestsOf(kCmd113).size(), 1u);
    EXPECT_EQ(RequestsOf(kCmd113)[0].body, older);

    cfg->dwSize = 491;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1037, 0, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(CommandsSent(), 0u);
}

// 1161 on a V30 device without the extended form: 1000 carries interfaces 0 and 1 and the
// fields the extended form moved; interfaces 2 and 3 are dropped without an error.
TEST_F(NetworkFallbackRoadTest, TheExtendedFormTravelsAsTheV30Form) {
    constexpr std::uint32_t kCmd1000 = 0x110000, kCmd1001 = 0x110001;
    Relogin(0x0300209C);
    auto cfg = std::make_unique<DUZ_AZU_CMD1161_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    cfg->byBytes4[0] = 0x44;  // not carried
    std::memcpy(cfg->struInterface[0].struAddress0.sIpV4, "192.168.0.10", 12);
    cfg->struInterface[0].dwValue288 = 0x01020304;
    cfg->struInterface[0].byValue292 = 0x92;  // not carried
    cfg->struInterface[0].wValue294 = 0x0294;
    cfg->struInterface[0].byValue304 = 0x55;
    std::memcpy(cfg->struInterface[0].struAddress308.sIpV4, "1.1.1.1", 7);
    std::memcpy(cfg->struInterface[0].struAddress452.sIpV4, "2.2.2.2", 7);
    std::memcpy(cfg->struInterface[1].struAddress144.sIpV4, "3.3.3.3", 7);
    std::memcpy(cfg->struInterface[2].struAddress0.sIpV4, "4.4.4.4", 7);
    cfg->struInterface[3].dwValue288 = 0x33;
    cfg->wValue3404 = 0x3404;
    cfg->wValue3470 = 0x3470;
    cfg->wValue3472 = 0x3472;
    std::memcpy(cfg->struAddress3680.sIpV4, "5.5.5.5", 7);
    Answer(kCmd1001, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1162, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Log(), std::vector<std::uint32_t>{kCmd1001});
    ASSERT_EQ(RequestsOf(kCmd1001).size(), 1u);
    Bytes v30(492, 0);
    Be32At(v30, 0, 492);
    const std::uint8_t ip0[] = {0x0A, 0x00, 0xA8, 0xC0};
    std::memcpy(&v30[4], ip0, 4);
    Be32At(v30, 4 + 48, 0x01020304);
    Be16At(v30, 4 + 52, 0x3472);  // interface 0's u16 at 292 is the extended 3472
    Be16At(v30, 4 + 54, 0x0294);
    const std::uint8_t three[] = {3, 3, 3, 3};
    std::memcpy(&v30[4 + 64 + 24], three, 4);
    Be16At(v30, 208, 0x3404);
    v30[210] = 0x55;  // the u8 at 1050
    const std::uint8_t two[] = {2, 2, 2, 2}, one[] = {1, 1, 1, 1}, five[] = {5, 5, 5, 5};
    std::memcpy(&v30[220], two, 4);  // the pair at 1052
    std::memcpy(&v30[364], one, 4);  // the pair at 1552
    std::memcpy(&v30[444], five, 4);
    EXPECT_EQ(RequestsOf(kCmd1001)[0].body, v30) << "1404 is not sent; interfaces 2 and 3 are dropped";

    Answer(kCmd1000, v30);
    auto back = std::make_unique<DUZ_AZU_CMD1161_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1161, 0, back.get(), sizeof *back, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(back->dwSize, sizeof *back);
    EXPECT_EQ(back->byBytes4[0], 0);
    EXPECT_EQ(back->byBytes4[1], 1) << "byte 5 marks the V30 form";
    EXPECT_STREQ(back->struInterface[0].struAddress0.sIpV4, "192.168.0.10");
    EXPECT_EQ(back->struInterface[0].byValue292, 0);
    EXPECT_EQ(back->struInterface[0].wValue294, 0x0294);
    EXPECT_EQ(back->struInterface[0].byValue304, 0x55);
    EXPECT_STREQ(back->struInterface[0].struAddress308.sIpV4, "1.1.1.1");
    EXPECT_STREQ(back->struInterface[0].struAddress452.sIpV4, "2.2.2.2");
    EXPECT_STREQ(back->struInterface[1].struAddress144.sIpV4, "3.3.3.3");
    EXPECT_EQ(back->struInterface[2].struAddress0.sIpV4[0], 0);
    EXPECT_EQ(back->struInterface[3].dwValue288, 0u);
    EXPECT_EQ(back->wValue3404, 0x3404);
    EXPECT_EQ(back->wValue3470, 0) << "1404 does not travel";
    EXPECT_EQ(back->wValue3472, 0x3472);
    EXPECT_STREQ(back->struAddress3680.sIpV4, "5.5.5.5");

    cfg->dwSize = sizeof *cfg - 1;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1162, 0, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(CommandsSent(), 0u);
}

// Below the V30 form 1161 goes down two generations: 1000 and then 102 with its address
// record, and the markers of 102's adapter reach the extended places 1000 is carried to.
TEST_F(NetworkFallbackRoadTest, TheExtendedFormGoesDownToTheOldestForm) {
    Answer(kCmd102, Older102());
    Answer(kCmdAddress, AddressRecord());
    auto cfg = std::make_unique<DUZ_AZU_CMD1161_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1161, 0, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{kCmd102, kCmdAddress}));
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->byBytes4[1], 1);
    EXPECT_STREQ(cfg->struInterface[0].struAddress0.sIpV4, "192.168.0.10");
    EXPECT_EQ(cfg->struInterface[0].dwValue288, 0x01020304u);
    EXPECT_EQ(cfg->wValue3472, 0x0102) << "the older interface's u16, by way of 1000";
    EXPECT_EQ(cfg->struInterface[0].wValue294, 1500);
    EXPECT_EQ(cfg->struInterface[1].wValue294, 1500);
    EXPECT_EQ(cfg->struInterface[0].byValue304, 0xFF);
    EXPECT_EQ(cfg->wValue3470, 7070);
    EXPECT_EQ(cfg->wValue3404, 0x1234);
    EXPECT_EQ(cfg->wValue3474, 0x5678);
    EXPECT_STREQ(cfg->struInterface[0].struAddress452.sIpV4, "1.2.3.4") << "the address record's";
    EXPECT_STREQ(cfg->struAddress3680.sIpV4, "1.2.3.4");
}

namespace {
using DescentGet = BOOL (*)(LONG user, DWORD command, void* out, DWORD size, DWORD* returned);
BOOL ByRoad(LONG user, DWORD command, void* out, DWORD size, DWORD* returned) {
    return DUZ_AZU_GetDVRConfig(user, command, 0, out, size, returned);
}
// The compression export on a device that refuses its call: 1040, which this device serves
// through 204 and 132.
BOOL ByCompression(LONG user, DWORD, void* out, DWORD size, DWORD* returned) {
    const BOOL ok = DUZ_AZU_GetCompressionPara(user, 0, static_cast<DUZ_AZU_COMPRESSION_PARA*>(out));
    if (ok) *returned = size;
    return ok;
}
}  // namespace

// Descents of two and three generations in flight on one user while it logs out, the logout
// landing in the first exchange of each and then between the exchanges: every call ends, with
// the older records converted or with an error, and later calls find no user.
TEST_F(NetworkFallbackRoadTest, LogoutDuringDescentsEndsEachCleanly) {
    constexpr std::uint32_t kCmd200 = 0x020232, kCmd132 = 0x020212, kCmd204 = 0x020218,
                            kCmdCompression = 0x121027;
    const auto withWord = [](std::uint32_t size) {
        Bytes b(size, 0);
        Be32At(b, 0, size);
        return b;
    };
    Bytes picture(556, 0);
    Be32At(picture, 0, 556);
    picture[4] = 'Q';
    struct Descent {
        DWORD command;
        std::size_t size;
        std::vector<std::uint32_t> log;
        std::size_t marker;  // a byte of the caller's structure that the older record fills
        std::uint8_t value;
        DescentGet get = ByRoad;
    };
    const Descent descents[] = {
        {1161, sizeof(DUZ_AZU_CMD1161_CFG), {kCmd102, kCmdAddress}, 4 + 1, 1},  // 1161 -> 1000 -> 102
        {1000,
         sizeof(DUZ_AZU_CMD1000_CFG),
         {kCmd102, kCmdAddress},
         offsetof(DUZ_AZU_CMD1000_CFG, struInterface[0].struAddressX.sIpV4),
         '1'},
        {6179, sizeof(DUZ_AZU_CMD6179_CFG), {kCmd200}, 4, 'Q'},  // 6179 -> 1002 -> 200
        {2022,
         sizeof(DUZ_AZU_PICCFG_V30),
         {kCmd200},
         offsetof(DUZ_AZU_PICCFG_V30, sName),
         'Q'},  // 2022 -> 1002 -> 200
        {0, sizeof(DUZ_AZU_COMPRESSION_PARA), {kCmdCompression, kCmd204, kCmd132}, 0, 0x58, ByCompression},
    };
    const auto answer = [&](std::chrono::milliseconds delay) {
        for (const auto& [command, body] :
             {std::pair{kCmd102, Older102()}, std::pair{kCmdAddress, AddressRecord()},
              std::pair{kCmd200, picture}, std::pair{kCmd132, withWord(28)}, std::pair{kCmd204, withWord(36)},
              std::pair{kCmdCompression, Bytes{}}}) {
            simdev::SimScript s;
            s.reply.body = body;
            s.reply.status = command == kCmdCompression ? kStatusNotSupported : 1;
            s.delay = delay;
            device.SetScript(command, s);
        }
    };
    // Unhurried, each call takes its descent.
    answer(std::chrono::milliseconds(0));
    for (const Descent& d : descents) {
        std::vector<std::uint8_t> out(d.size, 0xCC);
        DWORD returned = 0;
        device.ClearRequests();
        ASSERT_TRUE(d.get(user, d.command, out.data(), static_cast<DWORD>(d.size), &returned))
            << d.command << " " << DUZ_AZU_GetLastError();
        EXPECT_EQ(Log(), d.log) << d.command;
        EXPECT_EQ(out[d.marker], d.value) << d.command;
    }

    answer(std::chrono::milliseconds(150));
    for (const int logoutAfterMs : {40, 220}) {
        SCOPED_TRACE(logoutAfterMs);
        constexpr int kEach = 2;
        std::vector<std::vector<std::uint8_t>> outs;
        for (int k = 0; k < kEach; ++k)
            for (const Descent& d : descents) outs.emplace_back(d.size, 0xCC);
        std::vector<BOOL> results(outs.size(), FALSE);
        std::vector<DWORD> errors(outs.size(), 0), returned(outs.size(), 0);
        std::vector<std::thread> calls;
        for (std::size_t i = 0; i < outs.size(); ++i)
            calls.emplace_back([&, i] {
                const Descent& d = descents[i % std::size(descents)];
                results[i] = d.get(user, d.command, outs[i].data(), static_cast<DWORD>(d.size), &returned[i]);
                errors[i] = DUZ_AZU_GetLastError();
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(logoutAfterMs));
        EXPECT_TRUE(DUZ_AZU_Logout(user));
        for (std::thread& t : calls) t.join();
        for (std::size_t i = 0; i < outs.size(); ++i) {
            const Descent& d = descents[i % std::size(descents)];
            if (results[i]) {
                EXPECT_EQ(errors[i], 0u) << d.command;
                EXPECT_EQ(returned[i], d.size) << d.command;
                DWORD size = 0;
                std::memcpy(&size, outs[i].data(), 4);
                EXPECT_EQ(size, d.size) << d.command;
                EXPECT_EQ(outs[i][d.marker], d.value) << d.command;
            } else {
                EXPECT_NE(errors[i], 0u) << d.command;
            }
        }
        std::vector<std::uint8_t> out(descents[0].size, 0);
        DWORD ignored = 0;
        EXPECT_FALSE(
            DUZ_AZU_GetDVRConfig(user, 1161, 0, out.data(), static_cast<DWORD>(out.size()), &ignored));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
        Relogin(0x0300209B);
    }
}
