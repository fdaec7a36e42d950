// The advanced user settings and new passwords (51017-51020, 51025, 51026, 51029) through
// DUZ_AZU_GetDeviceConfig and DUZ_AZU_SetDeviceConfig against the simulated device: one user a
// call, the condition with no count word in front and the record right behind it. Device bytes
// are written out by hand.
#include "ConfigFixture.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using configtest::Be16At;
using configtest::Be32At;
using configtest::Scrambled;
using simdev::Bytes;

constexpr std::uint32_t kGet51017 = 0x511011, kSet51018 = 0x511012;
constexpr std::uint32_t kGet51019 = 0x511013, kSet51020 = 0x511014;
constexpr std::uint32_t kGet51025 = 0x511019, kSet51026 = 0x51101A;
constexpr std::uint32_t kSet51029 = 0x51101D;

DWORD Error() {
    return DUZ_AZU_GetLastError();
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

// A versioned head: u16 length, version 0, byte 3 the length div 65535.
Bytes Record(std::size_t size, std::uint16_t length) {
    Bytes b(size, 0);
    Be16At(b, 0, length);
    return b;
}

std::uint32_t Bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

DUZ_AZU_ADVANCE_USER_COND UserCond(std::uint8_t value) {
    DUZ_AZU_ADVANCE_USER_COND c{};
    c.dwSize = sizeof c;
    c.byValue4 = value;
    return c;
}

DUZ_AZU_USER_PASSWORD_COND PasswordCond(const char* name, const char* password) {
    DUZ_AZU_USER_PASSWORD_COND c{};
    c.dwSize = sizeof c;
    std::strncpy(c.sUserName, name, sizeof c.sUserName);
    std::strncpy(c.sPassword, password, sizeof c.sPassword);
    c.byRes52[0] = 0xEE;  // not carried
    return c;
}

// The condition of 51017-51020 as the device receives it.
const Bytes kUserCondBytes = {0x00, 0x0C, 0x00, 0x00, 0x42, 0, 0, 0, 0, 0, 0, 0};

// The condition of 51025, 51026 and 51029 for "operator" and "pw-1234".
Bytes PasswordCondBytes() {
    Bytes b = Record(60, 60);
    const Bytes name = Scrambled("operator", 32);
    const Bytes password = Scrambled("pw-1234", 16);
    std::copy(name.begin(), name.end(), b.begin() + 4);
    std::copy(password.begin(), password.end(), b.begin() + 36);
    return b;
}

// An advanced-user record as the device sends it: selector 5 with 120.5 and -33.25 as millionths.
Bytes AdvanceUserDevice() {
    Bytes d = Record(160, 160);
    d[4] = 0x11;
    d[35] = 0x12;
    Be32At(d, 36, 0x01020304);
    d[40] = 0x40;
    d[43] = 0x43;
    Be32At(d, 44, 0x0A0B0C0D);
    Be16At(d, 48, 0x1234);
    Be16At(d, 50, 0x5678);
    Be32At(d, 52, 5);
    d[56] = 0x56;
    Be32At(d, 60, 120500000);
    Be32At(d, 64, static_cast<std::uint32_t>(-33250000));
    Be32At(d, 68, 68);
    Be32At(d, 72, 72);
    Be32At(d, 76, 76);
    d[80] = 0x81;  // flags 0 and 7
    d[87] = 0x80;  // flag 63
    Be32At(d, 88, 88);
    d[92] = 92;
    d[97] = 0x02;  // flag 9 of the second group
    Be32At(d, 104, 104);
    d[108] = 108;
    Be32At(d, 112, 112);
    d[116] = 116;
    Be32At(d, 120, 120);
    Be32At(d, 124, 124);
    d[128] = 128;
    Be32At(d, 132, 132);
    Be32At(d, 136, 136);
    Be32At(d, 140, 140);
    d[144] = 144;
    return d;
}

// The same record as the caller holds it.
DUZ_AZU_ADVANCE_USER_CFG AdvanceUserHost() {
    DUZ_AZU_ADVANCE_USER_CFG h{};
    h.dwSize = sizeof h;
    h.byBytes4[0] = 0x11;
    h.byBytes4[31] = 0x12;
    h.dwValue36 = 0x01020304;
    h.byValues40[0] = 0x40;
    h.byValues40[3] = 0x43;
    h.dwValue44 = 0x0A0B0C0D;
    h.wValue48 = 0x1234;
    h.wValue50 = 0x5678;
    h.dwSelector52 = 5;
    h.uni56.struSelector5.byValue56 = 0x56;
    h.uni56.struSelector5.fValue60 = 120.5f;
    h.uni56.struSelector5.fValue64 = -33.25f;
    h.uni56.struSelector5.dwValue68 = 68;
    h.dwValue72 = 72;
    h.dwValue76 = 76;
    h.byFlags80[0] = 1;
    h.byFlags80[7] = 1;
    h.byFlags80[63] = 1;
    h.dwValue144 = 88;
    h.byValue148 = 92;
    h.byFlags152[9] = 1;
    h.dwValue216 = 104;
    h.byValue220 = 108;
    h.dwValue224 = 112;
    h.byValue228 = 116;
    h.dwValue232 = 120;
    h.dwValue236 = 124;
    h.byValue240 = 128;
    h.dwValues244[0] = 132;
    h.dwValues244[1] = 136;
    h.dwValues244[2] = 140;
    h.byValue256 = 144;
    return h;
}

class AdvancedUserRoadTest : public ConfigFixture {
protected:
    // The one request of a device command.
    Bytes Sent(std::uint32_t deviceCommand) const {
        const auto sent = RequestsOf(deviceCommand);
        EXPECT_EQ(sent.size(), 1u) << std::hex << deviceCommand;
        return sent.empty() ? Bytes{} : sent.back().body;
    }
    template <typename Cond, typename Host>
    bool Get(DWORD command, std::uint32_t deviceCommand, const Bytes& reply, const Cond& cond, Host& host) {
        Answer(deviceCommand, reply);
        device.ClearRequests();
        std::memset(&host, 0xCC, sizeof host);
        DWORD status = 0xDEAD;
        const bool ok = DUZ_AZU_GetDeviceConfig(user, command, 1, const_cast<Cond*>(&cond), sizeof cond,
                                                &status, &host, sizeof host) != 0;
        if (ok) {
            EXPECT_EQ(status, 0u) << "no status list: the caller's is only cleared";
        }
        return ok;
    }
    template <typename Cond, typename Host>
    bool Set(DWORD command, std::uint32_t deviceCommand, const Cond& cond, const Host& host) {
        Answer(deviceCommand, {});
        device.ClearRequests();
        DWORD status = 0xDEAD;
        return DUZ_AZU_SetDeviceConfig(user, command, 1, const_cast<Cond*>(&cond), sizeof cond, &status,
                                       const_cast<Host*>(&host), sizeof host) != 0;
    }
};

}  // namespace

TEST_F(AdvancedUserRoadTest, GetAdvanceUserReadsTheRecordBehindTheCondition) {
    DUZ_AZU_ADVANCE_USER_CFG cfg;
    ASSERT_TRUE(Get(51017, kGet51017, AdvanceUserDevice(), UserCond(0x42), cfg)) << Error();
    EXPECT_EQ(Sent(kGet51017), kUserCondBytes) << "the condition alone: no count word, no channel";
    EXPECT_EQ(cfg.dwSize, 272u);
    EXPECT_EQ(cfg.byBytes4[0], 0x11);
    EXPECT_EQ(cfg.byBytes4[31], 0x12);
    EXPECT_EQ(cfg.dwValue36, 0x01020304u);
    EXPECT_EQ(cfg.byValues40[0], 0x40);
    EXPECT_EQ(cfg.byValues40[3], 0x43);
    EXPECT_EQ(cfg.dwValue44, 0x0A0B0C0Du);
    EXPECT_EQ(cfg.wValue48, 0x1234);
    EXPECT_EQ(cfg.wValue50, 0x5678);
    EXPECT_EQ(cfg.dwSelector52, 5u);
    EXPECT_EQ(cfg.uni56.struSelector5.byValue56, 0x56);
    EXPECT_EQ(cfg.uni56.struSelector5.byRes57[0], 0);
    // The millionths come back as the same floats, bit for bit in both builds.
    EXPECT_EQ(Bits(cfg.uni56.struSelector5.fValue60), Bits(120.5f));
    EXPECT_EQ(Bits(cfg.uni56.struSelector5.fValue64), Bits(-33.25f));
    EXPECT_EQ(cfg.uni56.struSelector5.dwValue68, 68u);
    EXPECT_EQ(cfg.dwValue72, 72u);
    EXPECT_EQ(cfg.dwValue76, 76u);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(cfg.byFlags80[i], (i == 0 || i == 7 || i == 63) ? 1 : 0) << i;
        EXPECT_EQ(cfg.byFlags152[i], i == 9 ? 1 : 0) << i;
    }
    EXPECT_EQ(cfg.dwValue144, 88u);
    EXPECT_EQ(cfg.byValue148, 92);
    EXPECT_EQ(cfg.byRes149[0], 0);
    EXPECT_EQ(cfg.dwValue216, 104u);
    EXPECT_EQ(cfg.byValue220, 108);
    EXPECT_EQ(cfg.dwValue224, 112u);
    EXPECT_EQ(cfg.byValue228, 116);
    EXPECT_EQ(cfg.dwValue232, 120u);
    EXPECT_EQ(cfg.dwValue236, 124u);
    EXPECT_EQ(cfg.byValue240, 128);
    EXPECT_EQ(cfg.dwValues244[0], 132u);
    EXPECT_EQ(cfg.dwValues244[2], 140u);
    EXPECT_EQ(cfg.byValue256, 144);
    EXPECT_EQ(cfg.byRes257[14], 0);

    // Another selector carries nothing at 56-71: the caller's bytes there come back zero.
    Bytes other = AdvanceUserDevice();
    Be32At(other, 52, 2);
    ASSERT_TRUE(Get(51017, kGet51017, other, UserCond(0x42), cfg)) << Error();
    for (std::uint8_t b : cfg.uni56.byBytes56) EXPECT_EQ(b, 0);
    // Selectors 0, 1 and 4 carry the word at 56.
    for (const std::uint32_t selector : {0u, 1u, 4u}) {
        Be32At(other, 52, selector);
        Be32At(other, 56, 0x0102A0B0);
        ASSERT_TRUE(Get(51017, kGet51017, other, UserCond(0x42), cfg)) << Error();
        EXPECT_EQ(cfg.uni56.dwValue56, 0x0102A0B0u) << selector;
        EXPECT_EQ(cfg.uni56.byBytes56[4], 0) << selector;
    }
}

TEST_F(AdvancedUserRoadTest, SetAdvanceUserSendsConditionThenRecord) {
    const DUZ_AZU_ADVANCE_USER_CFG cfg = AdvanceUserHost();
    ASSERT_TRUE(Set(51018, kSet51018, UserCond(0x42), cfg)) << Error();
    const Bytes body = Sent(kSet51018);
    ASSERT_EQ(body.size(), 12u + 160u);
    EXPECT_EQ(Slice(body, 0, 12), kUserCondBytes);
    EXPECT_EQ(Slice(body, 12, 160), AdvanceUserDevice());

    // Selector 2: bytes 56-71 go out zero whatever the caller's union holds.
    DUZ_AZU_ADVANCE_USER_CFG other = cfg;
    other.dwSelector52 = 2;
    std::memset(other.uni56.byBytes56, 0xEE, sizeof other.uni56.byBytes56);
    ASSERT_TRUE(Set(51018, kSet51018, UserCond(0x42), other)) << Error();
    EXPECT_EQ(Slice(Sent(kSet51018), 12 + 56, 16), Bytes(16, 0));

    // Millionths truncate toward zero.
    other.dwSelector52 = 5;
    other.uni56.struSelector5.fValue60 = 0.0000015f;
    other.uni56.struSelector5.fValue64 = -2147.0f;
    ASSERT_TRUE(Set(51018, kSet51018, UserCond(0x42), other)) << Error();
    const Bytes sent = Sent(kSet51018);
    EXPECT_EQ(Slice(sent, 12 + 60, 8), Bytes({0, 0, 0, 1, 0x80, 0x07, 0x61, 0x40}));

    // A fraction whose millionths leave the i32 range, or NaN, is refused before anything is sent.
    for (const float f : {2148.0f, -2148.0f, std::numeric_limits<float>::quiet_NaN()}) {
        other.uni56.struSelector5.fValue60 = f;
        EXPECT_FALSE(Set(51018, kSet51018, UserCond(0x42), other)) << f;
        EXPECT_EQ(Error(), 17u) << f;
        EXPECT_EQ(CommandsSent(), 0u) << f;
    }
}

TEST_F(AdvancedUserRoadTest, Record51019BothWaysAndItsHeadLength) {
    Bytes reply = Record(52, 52);
    reply[4] = 0x44;
    Be32At(reply, 8, 0x08090A0B);
    reply[12] = 0x12;
    Be32At(reply, 16, 0x10111213);
    reply[20] = 0x20;
    reply[21] = 0x21;
    reply[22] = 0x22;  // not carried
    DUZ_AZU_CFG51019 cfg;
    ASSERT_TRUE(Get(51019, kGet51019, reply, UserCond(0x42), cfg)) << Error();
    EXPECT_EQ(Sent(kGet51019), kUserCondBytes);
    EXPECT_EQ(cfg.dwSize, 52u);
    EXPECT_EQ(cfg.byValue4, 0x44);
    EXPECT_EQ(cfg.dwValue8, 0x08090A0Bu);
    EXPECT_EQ(cfg.byValue12, 0x12);
    EXPECT_EQ(cfg.dwValue16, 0x10111213u);
    EXPECT_EQ(cfg.byValue20, 0x20);
    EXPECT_EQ(cfg.byValue21, 0x21);
    EXPECT_EQ(cfg.byRes22[0], 0);

    // A head that says more than the record is accepted, one that says less is not.
    Be16At(reply, 0, 60);
    EXPECT_TRUE(Get(51019, kGet51019, reply, UserCond(0x42), cfg)) << Error();
    Be16At(reply, 0, 40);
    EXPECT_FALSE(Get(51019, kGet51019, reply, UserCond(0x42), cfg));
    EXPECT_EQ(Error(), 6u);

    reply[22] = 0;
    Be16At(reply, 0, 52);
    ASSERT_TRUE(Get(51019, kGet51019, reply, UserCond(0x42), cfg)) << Error();
    ASSERT_TRUE(Set(51020, kSet51020, UserCond(0x42), cfg)) << Error();
    const Bytes body = Sent(kSet51020);
    ASSERT_EQ(body.size(), 64u);
    EXPECT_EQ(Slice(body, 0, 12), kUserCondBytes);
    EXPECT_EQ(Slice(body, 12, 52), reply);
}

TEST_F(AdvancedUserRoadTest, NamesAndPasswordsGoScrambled) {
    const auto cond = PasswordCond("operator", "pw-1234");
    Bytes reply = Record(20, 20);
    reply[4] = 0x5A;
    DUZ_AZU_CFG51025 cfg;
    ASSERT_TRUE(Get(51025, kGet51025, reply, cond, cfg)) << Error();
    EXPECT_EQ(Sent(kGet51025), PasswordCondBytes());
    EXPECT_EQ(cfg.dwSize, 20u);
    EXPECT_EQ(cfg.byValue4, 0x5A);
    EXPECT_EQ(cfg.byRes5[0], 0);
    // The caller's condition is left as it was.
    EXPECT_STREQ(cond.sPassword, "pw-1234");

    ASSERT_TRUE(Set(51026, kSet51026, cond, cfg)) << Error();
    Bytes want = PasswordCondBytes();
    want.insert(want.end(), reply.begin(), reply.end());
    EXPECT_EQ(Sent(kSet51026), want);

    DUZ_AZU_NEW_PASSWORD_CFG fresh{};
    fresh.dwSize = sizeof fresh;
    std::strncpy(fresh.sNewPassword, "new-secret-0123", sizeof fresh.sNewPassword);
    fresh.byRes20[0] = 0xEE;  // not carried
    ASSERT_TRUE(Set(51029, kSet51029, cond, fresh)) << Error();
    want = PasswordCondBytes();
    Bytes record = Record(32, 32);
    const Bytes password = Scrambled("new-secret-0123", 16);
    std::copy(password.begin(), password.end(), record.begin() + 4);
    want.insert(want.end(), record.begin(), record.end());
    EXPECT_EQ(Sent(kSet51029), want);

    // The new password is only ever sent.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 51029, 1, const_cast<DUZ_AZU_USER_PASSWORD_COND*>(&cond),
                                         sizeof cond, nullptr, &fresh, sizeof fresh));
    EXPECT_EQ(Error(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(AdvancedUserRoadTest, SizesAreExactAndOneUserACall) {
    const auto cond = UserCond(1);
    DUZ_AZU_ADVANCE_USER_COND two[2] = {cond, cond};
    DUZ_AZU_ADVANCE_USER_COND badSize = cond;
    badSize.dwSize = 13;
    DUZ_AZU_ADVANCE_USER_CFG cfgs[2] = {AdvanceUserHost(), AdvanceUserHost()};
    Answer(kGet51017, AdvanceUserDevice());
    Answer(kSet51018, {});
    device.ClearRequests();
    struct Case {
        const char* what;
        DWORD command, count, condSize, size;
        void* condition;
        DWORD dwSize;
    };
    const Case cases[] = {
        {"two users", 51017, 2, 24, 2 * 272, two, 272},
        {"a condition one byte short", 51017, 1, 11, 272, two, 272},
        {"a condition one byte long", 51017, 1, 13, 272, two, 272},
        {"an output one byte short", 51017, 1, 12, 271, two, 272},
        {"an output one byte long", 51017, 1, 12, 273, two, 272},
        {"no condition", 51017, 1, 12, 272, nullptr, 272},
        {"a condition with a wrong size word", 51017, 1, 12, 272, &badSize, 272},
        {"a set of two users", 51018, 2, 24, 2 * 272, two, 272},
        {"a set's input one byte short", 51018, 1, 12, 271, two, 272},
        {"a set's record with a wrong size word", 51018, 1, 12, 272, two, 271},
        {"a 51026 condition of 12 bytes", 51026, 1, 12, 20, two, 20},
    };
    for (const Case& c : cases) {
        cfgs[0].dwSize = c.dwSize;
        const bool ok = c.command % 2 ? DUZ_AZU_GetDeviceConfig(user, c.command, c.count, c.condition,
                                                                c.condSize, nullptr, cfgs, c.size)
                                      : DUZ_AZU_SetDeviceConfig(user, c.command, c.count, c.condition,
                                                                c.condSize, nullptr, cfgs, c.size);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(Error(), 17u) << c.what;
    }
    EXPECT_EQ(CommandsSent(), 0u);

    // A reply shorter than the record is refused after it arrives.
    DUZ_AZU_ADVANCE_USER_CFG cfg;
    Bytes reply = AdvanceUserDevice();
    reply.pop_back();
    EXPECT_FALSE(Get(51017, kGet51017, reply, cond, cfg));
    EXPECT_EQ(Error(), 6u);
}
