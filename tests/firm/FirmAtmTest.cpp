// The ATM configuration and the sub-stream compression through the exports against the
// simulated device: request bytes and replies written out by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>

namespace {

using simdev::Bytes;

// Checks two conversions between the caller's records and the device's bytes: the ATM
// configuration, 5700 bytes at the caller and 4740 on the wire, and the sub-stream settings, whose
// rate and kind are adjusted on the way out. Replies and expected bodies are zeroed buffers into
// which Be32At writes big-endian words in place, so an offset plus 4 must stay inside the buffer.
// The ATM set needs the size word that the get filled in.
void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

using FirmAtmTest = ConfigFixture;

// An entry's size on the wire. A length word and eight entries make the whole: 4 + 8 * 592 = 4740.
constexpr std::size_t kEntry = 592;

}  // namespace

TEST_F(FirmAtmTest, AtmEntriesBothWays) {
    Bytes reply(4740, 0);
    Be32At(reply, 0, 4740);
    // The last entry starts at 4 + 7 * 592 = 4148; checking it as well as entry 0 catches a wrong
    // stride.
    const std::size_t e7 = 4 + 7 * kEntry;
    reply[4] = 0x11;  // entry 0, bytes 0..3 as they stand
    const std::uint8_t ip[4] = {0xC0, 0xA8, 0x00, 0x01};
    std::memcpy(reply.data() + 4 + 4, ip, 4);
    reply[4 + 8] = 0x20;  // 2001:db8::5
    reply[4 + 9] = 0x01;
    reply[4 + 10] = 0x0d;
    reply[4 + 11] = 0xb8;
    reply[4 + 23] = 0x05;
    Be32At(reply, 4 + 28, 0x01020304);    // a word
    reply[4 + 32] = 0x33;                 // a byte as it stands
    Be32At(reply, e7 + 572, 0xA1B2C3D4);  // the last word of the last entry
    reply[e7 + 591] = 0x44;
    Answer(0x121022, reply);
    auto cfg = std::make_unique<DUZ_AZU_QATM_CFG>();
    // The fill shows that the sizes, texts and terminators read below were written by the get.
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    ASSERT_TRUE(DUZ_AZU_GetQATMConfig(user, cfg.get())) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg->dwSize, 5700u);
    EXPECT_EQ(cfg->struEntry[0].byBytes0[0], 0x11);
    EXPECT_STREQ(cfg->struEntry[0].sIpV4, "192.168.0.1");
    EXPECT_STREQ(cfg->struEntry[0].sIpV6, "2001:db8::5");
    EXPECT_EQ(cfg->struEntry[0].dwValue148, 0x01020304u);
    EXPECT_EQ(cfg->struEntry[0].byBytes152[0], 0x33);
    EXPECT_EQ(cfg->struEntry[7].dwValue692, 0xA1B2C3D4u);
    EXPECT_EQ(cfg->struEntry[7].byBytes696[15], 0x44);
    EXPECT_TRUE(RequestsOf(0x121022).at(0).body.empty());

    ASSERT_TRUE(DUZ_AZU_SetQATMConfig(user, cfg.get())) << DUZ_AZU_GetLastError();
    // Sending the decoded record back must rebuild the reply exactly, zero bytes included, so
    // leftovers of the 0xCC fill would show up here.
    EXPECT_EQ(RequestsOf(0x121023).at(0).body, reply);

    // Address texts: network order; a part above 255 or an empty text sends 0.
    struct Case {
        const char* text;
        Bytes wire;
    } cases[] = {{"10.1.2.3", {0x0A, 1, 2, 3}}, {"300.1.2.3", {0, 0, 0, 0}}, {"", {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        device.ClearRequests();
        // Zeroing first keeps the tail of a longer text from staying behind a shorter one.
        std::memset(cfg->struEntry[3].sIpV4, 0, sizeof cfg->struEntry[3].sIpV4);
        std::strcpy(cfg->struEntry[3].sIpV4, c.text);
        ASSERT_TRUE(DUZ_AZU_SetQATMConfig(user, cfg.get()));
        const Bytes body = RequestsOf(0x121023).at(0).body;
        // The length word, three whole entries, then 4 bytes into the fourth: 4 + 1776 + 4 = 1784.
        const std::size_t at = 4 + 3 * kEntry + 4;
        EXPECT_EQ(Bytes(body.begin() + at, body.begin() + at + 4), c.wire) << c.text;
    }

    // A wrong size word is 6 and sends nothing; a missing record 17.
    device.ClearRequests();
    // One below the 5700 the get wrote, so the size must match exactly.
    cfg->dwSize = 5699;
    EXPECT_FALSE(DUZ_AZU_SetQATMConfig(user, cfg.get()));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_FALSE(DUZ_AZU_GetQATMConfig(user, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
    // A short reply is 6.
    Answer(0x121022, Bytes(reply.begin(), reply.end() - 1));
    EXPECT_FALSE(DUZ_AZU_GetQATMConfig(user, cfg.get()));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(FirmAtmTest, SubStreamHoldsUserDefinedRates) {
    // With the top bit set the rate is held to limits: 256 goes out as 32768, and 8388609 comes
    // down to 8388608. Without it 2048 passes unchanged. The kind changes too: 0 goes out as 1,
    // while 1 and 9 go out as 3.
    struct Case {
        std::uint8_t kind;
        std::uint32_t rate, sent;
        std::uint8_t sentKind;
    } cases[] = {
        {0, 2048, 2048, 1},
        {1, 0x80000000u | 256, 0x80000000u | 32768, 3},
        {9, 0x80000000u | 8388609, 0x80000000u | 8388608, 3},
    };
    for (const Case& c : cases) {
        device.ClearRequests();
        DUZ_AZU_SUBSTREAM_CFG cfg{};
        cfg.byStreamKind0 = c.kind;
        cfg.byBytes1[2] = 0x13;
        cfg.lBitRate4 = static_cast<std::int32_t>(c.rate);
        cfg.dwValue8 = 0x0A0B0C0D;
        cfg.wValue12 = 0x0E0F;
        cfg.byBytes14[3] = 0x17;
        // Set to something other than 0 so that a copy of it into the body would break the
        // comparison.
        cfg.byRes18[0] = 0xFF;  // not carried
        // The adjusted rate and kind must go only into the request; this copy proves that cfg is
        // not changed.
        const DUZ_AZU_SUBSTREAM_CFG before = cfg;
        ASSERT_TRUE(DUZ_AZU_SetSubStreamConfig(user, 5, &cfg, 77)) << DUZ_AZU_GetLastError();
        // Bytes not set below must go out as 0, and the call's last argument, 77, appears nowhere
        // in the body.
        Bytes want(32, 0);
        Be32At(want, 0, 5);
        want[4] = c.sentKind;
        want[7] = 0x13;
        Be32At(want, 8, c.sent);
        Be32At(want, 12, 0x0A0B0C0D);
        want[16] = 0x0E;
        want[17] = 0x0F;
        want[21] = 0x17;
        EXPECT_EQ(RequestsOf(0x12100a).at(0).body, want) << c.rate;
        EXPECT_EQ(std::memcmp(&cfg, &before, sizeof cfg), 0) << "the caller's record stays as it was";
    }
    EXPECT_FALSE(DUZ_AZU_SetSubStreamConfig(user, 5, nullptr, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}
