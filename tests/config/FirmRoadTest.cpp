// The firm-specific configurations through the exports against the simulated device: a get and
// a set of each group of commands, the keyboard-user list on the per-item road, and the commands
// a device serves only when it reports them. Device bytes written out by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>

namespace {

using simdev::Bytes;

void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The last byte of a login body shorter than the late fields becomes device-information byte
// 111.
constexpr std::size_t kLoginBodySize = 240;

class FirmRoadTest : public ConfigFixture {
protected:
    void SetUp() override { LoginWith(0x02); }
    void LoginWith(std::uint8_t formFlags) {
        device.EditLogin([&](simdev::SimLogin& l) {
            l.infoBody.assign(kLoginBodySize, 0);
            l.infoBody.back() = formFlags;
        });
        ConfigFixture::SetUp();
    }
};

class FirmRoadOldDeviceTest : public FirmRoadTest {
protected:
    void SetUp() override { LoginWith(0x01); }
};

}  // namespace

TEST_F(FirmRoadTest, RecordsWithoutAChannel) {
    Bytes reply(144, 0);
    Be32At(reply, 0, 144);
    Be32At(reply, 4, 0x01020304);
    std::memcpy(reply.data() + 8, "firm", 4);
    reply[55] = 0x2A;  // the u16 at 54
    Be32At(reply, 140, 0xA0B0C0D0);
    Answer(0x090404, reply);
    DUZ_AZU_CMD254_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 254, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof cfg);
    EXPECT_EQ(cfg.dwSize, sizeof cfg);
    EXPECT_EQ(cfg.dwValue4, 0x01020304u);
    EXPECT_EQ(std::memcmp(cfg.byBytes8, "firm", 4), 0);
    EXPECT_EQ(cfg.wValue54, 0x2A);
    EXPECT_EQ(cfg.dwValues96[11], 0xA0B0C0D0u);
    EXPECT_EQ(cfg.byBytes84[0], 0);
    ASSERT_EQ(RequestsOf(0x090404).size(), 1u);
    EXPECT_TRUE(RequestsOf(0x090404)[0].body.empty());

    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 255, 0, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    ASSERT_EQ(RequestsOf(0x090405).size(), 1u);
    EXPECT_EQ(RequestsOf(0x090405)[0].body, reply);

    // A reply one byte short is the device's fault.
    Answer(0x090404, Bytes(reply.begin(), reply.end() - 1));
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 254, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(FirmRoadTest, CompressionCarriesTheChannelAndHoldsCustomRates) {
    DUZ_AZU_CMD208_CFG cfg{};
    cfg.dwSize = sizeof cfg;
    cfg.byStreamKind4 = 0;
    cfg.dwBitRate8 = 0x80000000u | 256;
    cfg.byValue18 = 9;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 209, 3, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x02021B);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes want{0, 0, 0, 3, 0, 0, 0, 20, 1, 0, 0, 0, 0x80, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 9, 0};
    EXPECT_EQ(sent[0].body, want);
    EXPECT_EQ(cfg.dwBitRate8, 0x80000000u | 256) << "the caller's record stays as it was";

    Answer(0x02021A, Bytes(want.begin() + 4, want.end()));
    DUZ_AZU_CMD208_CFG back;
    DWORD returned = 0;
    std::memset(&back, 0xCC, sizeof back);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 208, 3, &back, sizeof back, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(back.byStreamKind4, 0);
    EXPECT_EQ(back.dwBitRate8, 0x80008000u);
    EXPECT_EQ(back.byValue18, 9);
    EXPECT_EQ(RequestsOf(0x02021A).at(0).body, (Bytes{0, 0, 0, 3}));
}

TEST_F(FirmRoadTest, VersionedRecordsOfAReportingDevice) {
    Bytes reply(560, 0);
    reply[1] = 0x34;  // any length at version 2
    reply[2] = 2;
    reply[4] = 0x44;
    Be32At(reply, 8, 0x0808);
    const std::uint8_t ip[4] = {4, 3, 2, 1};
    std::memcpy(reply.data() + 344, ip, 4);
    reply[496] = 0x5A;
    Answer(0x121049, reply);
    auto cfg = std::make_unique<DUZ_AZU_CMD2026_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2026, 1, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->byBytes4[0], 0x44);
    EXPECT_EQ(cfg->dwValues8[0], 0x0808u);
    EXPECT_STREQ(cfg->struAddress344.sIpV4, "1.2.3.4");
    EXPECT_EQ(cfg->byValue616, 0x5A);
    EXPECT_EQ(RequestsOf(0x121049).at(0).body, (Bytes{0, 0, 0, 1}));

    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 2027, 1, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x12104A);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = reply;
    want[0] = 0x02;
    want[1] = 0x30;
    want[2] = 0;
    want.insert(want.begin(), {0, 0, 0, 1});
    EXPECT_EQ(sent[0].body, want);
}

// A device that does not report 2026-2028 is served them through 2019/2020 and 2021, whose
// records are their heads; the older commands carry no channel.
TEST_F(FirmRoadOldDeviceTest, ReportedCommandsGoToTheirOlderFormsOnOtherDevices) {
    Bytes older(384, 0);
    Be32At(older, 0, 384);
    older[4] = 0x44;
    older[6] = 0x46;
    Be32At(older, 8, 0x0808);
    Be32At(older, 56 + 4 * 63, 0x5663);
    older[343] = 0xEE;
    Answer(0x121043, older);
    auto cfg = std::make_unique<DUZ_AZU_CMD2026_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2026, 1, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->byBytes4[0], 0x44);
    EXPECT_EQ(cfg->byBytes4[2], 0x46);
    EXPECT_EQ(cfg->byBytes4[3], 0);
    EXPECT_EQ(cfg->dwValues8[0], 0x0808u);
    EXPECT_EQ(cfg->dwValues56[63], 0x5663u);
    EXPECT_EQ(cfg->byBytes312[31], 0xEE);
    EXPECT_EQ(cfg->struAddress344.sIpV4[0], 0);
    EXPECT_EQ(cfg->byValue616, 0);
    ASSERT_EQ(CommandsSent(), 1u);
    EXPECT_TRUE(RequestsOf(0x121043).at(0).body.empty());

    // What 2020 cannot hold stays behind; the rest goes out as it came.
    cfg->byBytes4[3] = 0x77;
    cfg->byValue616 = 0x61;
    std::strcpy(cfg->struAddress344.sIpV4, "9.9.9.9");
    EXPECT_EQ(SetSends(2027, 0x121044, *cfg), older);
    EXPECT_EQ(CommandsSent(), 1u);

    Bytes older2021(128, 0);
    Be32At(older2021, 0, 128);
    older2021[4] = 0x14;
    older2021[5] = 0x15;
    Be32At(older2021, 8, 0x0A0B0C0D);
    older2021[87] = 0x87;
    Be32At(older2021, 88, 0x8888);
    Answer(0x212045, older2021);
    DUZ_AZU_CMD2028_CFG one;
    std::memset(&one, 0xCC, sizeof one);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2028, 1, &one, sizeof one, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof one);
    EXPECT_EQ(one.dwSize, sizeof one);
    EXPECT_EQ(one.byBytes4[0], 0x14);
    EXPECT_EQ(one.byBytes4[1], 0x15);
    EXPECT_EQ(one.byBytes4[2], 0);
    EXPECT_EQ(one.dwValues8[0], 0x0A0B0C0Du);
    EXPECT_EQ(one.byBytes56[31], 0x87);
    EXPECT_EQ(one.dwValue88, 0x8888u);
    EXPECT_EQ(one.struAddress92.sIpV4[0], 0);
    EXPECT_TRUE(RequestsOf(0x212045).at(0).body.empty());

    // The caller's buffer is checked before the fallback runs; a failed older get fails the call.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 2026, 1, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 2027, 1, cfg.get(), sizeof *cfg - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
    Answer(0x212045, Bytes(older2021.begin(), older2021.end() - 1));
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 2028, 1, &one, sizeof one, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(RequestsOf(0x121049).size() + RequestsOf(0x12104B).size(), 0u)
        << "the newer commands never go out";

    // The others are served as on any device.
    Bytes reply(128, 0);
    reply[1] = 128;
    reply[5] = 0x77;
    Answer(0x12104C, reply);
    DUZ_AZU_CMD2029_CFG cfg2029{};
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2029, 2, &cfg2029, sizeof cfg2029, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg2029.byValue5, 0x77);
}

TEST_F(FirmRoadTest, KeyboardUsersByCondition) {
    DUZ_AZU_KBUSER_COND cond[2] = {};
    for (int i = 0; i < 2; ++i) {
        cond[i].dwSize = sizeof cond[i];
        cond[i].dwValue4 = 1 + i;
        cond[i].dwValue8 = 0x10;
    }
    Bytes reply(2 * 128 + 8, 0);
    for (int i = 0; i < 2; ++i) {
        reply[128 * i + 1] = 128;
        Be32At(reply, 128 * i + 4, 0x100 + i);
        reply[128 * i + 16] = static_cast<std::uint8_t>(0x20 + i);
    }
    Be32At(reply, 256, 1);
    Be32At(reply, 260, 23);
    Answer(0x212087, reply);
    DUZ_AZU_KBUSER_CHAN_ITEM items[2];
    DWORD statuses[2] = {7, 7};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 2087, 2, cond, sizeof cond, statuses, items, sizeof items))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(items[0].dwSize, sizeof items[0]);
    EXPECT_EQ(items[0].dwValue4, 0x100u);
    EXPECT_EQ(items[1].byValue16, 0x21);
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_NE(statuses[1], 0u);
    const auto sent = RequestsOf(0x212087);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (Bytes{0, 0, 0, 2, 0, 0,  0, 16, 0, 0, 0, 1, 0, 0,    0, 0x10, 0, 0,
                                   0, 0, 0, 0, 0, 16, 0, 0,  0, 2, 0, 0, 0, 0x10, 0, 0,    0, 0}));
    // The caller's sizes are exact: one byte more or less, or a condition short, is 17.
    device.ClearRequests();
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 2087, 2, cond, sizeof cond, statuses, items, sizeof items + 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 2087, 2, cond, sizeof cond - 1, statuses, items, sizeof items));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);

    // A set sends the count, the conditions and the device items; the reply is the statuses.
    Answer(0x212088, Bytes{0, 0, 0, 1, 0, 0, 0, 1});
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 2088, 2, cond, sizeof cond, statuses, items, sizeof items))
        << DUZ_AZU_GetLastError();
    const auto set = RequestsOf(0x212088);
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(set[0].body.size(), 4u + 32 + 256);
    EXPECT_EQ(Bytes(set[0].body.begin() + 36, set[0].body.end()), Bytes(reply.begin(), reply.begin() + 256));
}
