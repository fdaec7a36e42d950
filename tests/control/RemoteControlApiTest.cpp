// DUZ_AZU_RemoteControl and DUZ_AZU_ContinuousShoot against the simulated device: each SDK
// command's device command and request bytes, written out by hand, and the refusals that send
// nothing.
#include "ControlFixture.h"

#include <qorcrypt/ProtocolSettings.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace controltest;
using RemoteControlApiTest = ControlTest;

Bytes U16(std::uint16_t v) {
    return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// A record padded with zeros to its size.
Bytes Padded(Bytes b, std::size_t size) {
    b.resize(size, 0);
    return b;
}

// A versioned head: u16 length, version 0, no extension.
Bytes Head(std::uint16_t length) {
    return Cat(U16(length), {0, 0});
}

template <typename T>
T Sized() {
    T t;
    std::memset(&t, 0, sizeof t);
    t.dwSize = sizeof t;
    return t;
}

// The password as the device keeps it: each whole word XORed with the scrambler constant, least
// significant byte first.
Bytes Scrambled(const char* text, std::size_t size) {
    const std::uint32_t k = ProtocolSettingsBuiltIn().scrambleConstant;
    Bytes out(size, 0);
    std::memcpy(out.data(), text, std::strlen(text));
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(out[i] ^ (k >> (8 * (i % 4))));
    return out;
}

struct Case {
    const char* name;
    DWORD sdkCommand;
    std::function<std::vector<std::uint8_t>()> input;  // the caller's record, as bytes
    std::uint32_t deviceCommand;
    Bytes body;
};

template <typename T>
std::vector<std::uint8_t> AsBytes(const T& t) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&t);
    return {p, p + sizeof t};
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"3128", 3128,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_3128>();
                         r.dwValue4 = 0x01020304;
                         std::memcpy(r.byBytes8, "ABCD", 4);
                         std::memset(r.byRes12, 0xEE, sizeof r.byRes12);  // not carried
                         return AsBytes(r);
                     },
                     0x113530, Padded(Cat(Cat(Head(24), Be32({0x01020304})), {'A', 'B', 'C', 'D'}), 24)});
    cases.push_back({"3213", 3213,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_3213>();
                         r.dwValue4 = 1;
                         r.dwValue8 = 2;
                         r.struPoint = {0.5F, 0.25F};
                         r.dwValue20 = 3;
                         r.dwValue24 = 4;
                         return AsBytes(r);
                     },
                     0x11300F,
                     Padded(Cat(Cat(Be32({56, 1, 2}), Cat(U16(500), U16(250))), Be32({3, 4})), 56)});
    const auto value3311 = [] {
        auto r = Sized<DUZ_AZU_REMOTE_CTRL_3311>();
        r.dwValue4 = 9;
        return AsBytes(r);
    };
    cases.push_back({"3311", 3311, value3311, 0x11330C, Padded(Be32({24, 9}), 24)});
    cases.push_back({"3312", 3312, value3311, 0x11330B, Padded(Be32({24, 9}), 24)});
    cases.push_back({"3313", 3313,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_3313>();
                         r.dwValue4 = 1;
                         r.dwValue8 = 35;
                         r.dwValue12 = 7;
                         return AsBytes(r);
                     },
                     0x030200, Be32({1, 35, 7})});
    cases.push_back({"3316", 3316,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_3316>();
                         r.dwValue4 = 5;
                         r.struPoint = {1.0F, 0.001F};
                         return AsBytes(r);
                     },
                     0x11330F, Padded(Cat(Be32({76, 5}), Cat(U16(1000), U16(1))), 76)});
    cases.push_back({"3386", 3386,
                     [] {
                         auto r = Sized<DUZ_AZU_RESUME_TRACK_POS>();
                         r.dwValue4 = 0x77;
                         return AsBytes(r);
                     },
                     0x113409, Padded(Cat(Head(24), Be32({0x77})), 24)});
    cases.push_back({"3420", 3420,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_3420>();
                         r.dwValue4 = 0x10;
                         return AsBytes(r);
                     },
                     0x113440, Padded(Cat(Head(72), Be32({0x10})), 72)});
    // 6216 mode 0: address, scrambled password and two bytes; mode 1: one byte, no password.
    Bytes mode0 = Padded(Cat(U16(388), {0, 0, 10, 1, 2, 3}), 28);
    mode0 = Cat(Cat(mode0, Scrambled("secret", 16)), {0x44, 0x45});
    mode0 = Padded(mode0, 132);
    mode0.push_back(0);
    cases.push_back({"6216 mode 0", 6216,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_6216>();
                         std::strcpy(r.struAddress.sIpV4, "10.1.2.3");
                         std::strcpy(reinterpret_cast<char*>(r.uMode.struMode0.byPassword), "secret");
                         r.uMode.struMode0.byValue164 = 0x44;
                         r.uMode.struMode0.byValue165 = 0x45;
                         return AsBytes(r);
                     },
                     0x116216, Padded(mode0, 388)});
    Bytes mode1 = Padded(Cat(U16(388), {0, 0, 10, 1, 2, 3}), 28);
    mode1.push_back(0x5A);
    mode1 = Padded(mode1, 132);
    mode1.push_back(1);
    cases.push_back({"6217 mode 1", 6217,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_6216>();
                         std::strcpy(r.struAddress.sIpV4, "10.1.2.3");
                         r.byMode = 1;
                         r.uMode.struMode1.byValue148 = 0x5A;
                         std::memset(r.uMode.struMode1.byRes149, 0xEE, sizeof r.uMode.struMode1.byRes149);
                         return AsBytes(r);
                     },
                     0x116217, Padded(mode1, 388)});
    cases.push_back({"20001", 20001,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_20001>();
                         r.dwValue4 = 5;
                         r.byFlags[0] = 1;
                         r.byFlags[31] = 1;
                         return AsBytes(r);
                     },
                     0x200001, Padded(Cat(Head(32), Be32({5, 0x80000001})), 32)});
    cases.push_back({"20002", 20002,
                     [] {
                         auto r = Sized<DUZ_AZU_REMOTE_CTRL_20002>();
                         r.dwValue4 = 6;
                         r.byFlagsA[0] = 1;
                         r.byFlagsA[7] = 1;
                         r.byFlagsB[1] = 1;
                         return AsBytes(r);
                     },
                     0x200002, Padded(Cat(Cat(Head(32), Be32({6})), {0x81, 0x02}), 32)});
    // No record of its own: the command alone, whatever the caller gives.
    cases.push_back({"51061", 51061, [] { return std::vector<std::uint8_t>(16, 0x33); }, 0x51103F, {}});
    return cases;
}

TEST_F(RemoteControlApiTest, EachCommandGoesAsItsDeviceCommandWithItsRecord) {
    Login();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> input = c.input();
        const std::vector<std::uint8_t> before = input;
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_RemoteControl(user, c.sdkCommand, input.data(), static_cast<DWORD>(input.size())))
            << Error();
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.deviceCommand);
        EXPECT_EQ(sent[0].body, c.body);
        EXPECT_EQ(input, before) << "the caller's record is not changed";
        // Size 0 sends the command alone, whatever size the command's record has.
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_RemoteControl(user, c.sdkCommand, nullptr, 0)) << Error();
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Last().command, c.deviceCommand);
        EXPECT_TRUE(Last().body.empty());
    }
}

TEST_F(RemoteControlApiTest, AnOlderDeviceCountsTheLastWordOfSomeActionsFromZero) {
    struct Version {
        std::uint32_t version;
        DWORD second;
        std::uint32_t last;
    };
    const Version versions[] = {
        {0x0300209B, 35, 6}, {0x0300209B, 44, 6}, {0x0300209B, 33, 7},
        {0x0300209C, 35, 7}, {0x02000000, 45, 6},
    };
    for (const Version& v : versions) {
        SCOPED_TRACE(testing::Message() << std::hex << v.version << std::dec << " " << v.second);
        Login(v.version);
        auto r = Sized<DUZ_AZU_REMOTE_CTRL_3313>();
        r.dwValue4 = 2;
        r.dwValue8 = v.second;
        r.dwValue12 = 7;
        ASSERT_TRUE(DUZ_AZU_RemoteControl(user, 3313, &r, sizeof r)) << Error();
        EXPECT_EQ(Last().body, Be32({2, v.second, v.last}));
        EXPECT_EQ(r.dwValue12, 7u);
        DUZ_AZU_Cleanup();
    }
}

TEST_F(RemoteControlApiTest, RefusalsSendNothing) {
    Login();
    auto r3311 = Sized<DUZ_AZU_REMOTE_CTRL_3311>();
    auto r6216 = Sized<DUZ_AZU_REMOTE_CTRL_6216>();
    auto r3213 = Sized<DUZ_AZU_REMOTE_CTRL_3213>();
    r3213.dwSize = 59;
    auto r3316 = Sized<DUZ_AZU_REMOTE_CTRL_3316>();
    r3316.dwSize = 76;
    auto r20001 = Sized<DUZ_AZU_REMOTE_CTRL_20001>();
    r20001.byFlags[3] = 2;
    auto r3313 = Sized<DUZ_AZU_REMOTE_CTRL_3313>();
    r3313.dwSize = 12;
    auto r6216Size = Sized<DUZ_AZU_REMOTE_CTRL_6216>();
    r6216Size.dwSize = 388;
    struct Refusal {
        const char* name;
        DWORD command;
        void* input;
        DWORD size;
        DWORD error;
    };
    const Refusal refusals[] = {
        {"unknown command", 3314, &r3311, sizeof r3311, 17},
        {"unknown beside the pair", 6218, &r6216, sizeof r6216, 17},
        {"null record", 3311, nullptr, sizeof r3311, 17},
        {"shorter than the record", 3311, &r3311, sizeof r3311 - 1, 17},
        {"6216 one short of 424", 6216, &r6216, 423, 17},
        {"3213 wrong dwSize", 3213, &r3213, sizeof r3213, 6},
        {"3316 wrong dwSize", 3316, &r3316, sizeof r3316, 17},
        {"3313 wrong dwSize", 3313, &r3313, sizeof r3313, 17},
        {"6216 wrong dwSize", 6216, &r6216Size, sizeof r6216Size, 17},
        {"20001 flag above 1", 20001, &r20001, sizeof r20001, 17},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        device.ClearRequests();
        EXPECT_FALSE(DUZ_AZU_RemoteControl(user, c.command, c.input, c.size));
        EXPECT_EQ(Error(), c.error);
        EXPECT_TRUE(Sent().empty());
    }
    // The device's refusal is the export's.
    Reply(0x11330C, {}, 2);
    EXPECT_FALSE(DUZ_AZU_RemoteControl(user, 3311, &r3311, sizeof r3311));
    EXPECT_NE(Error(), 0u);
    EXPECT_FALSE(DUZ_AZU_RemoteControl(user + 1, 3311, &r3311, sizeof r3311));
    EXPECT_EQ(Error(), 47u);
}

TEST_F(RemoteControlApiTest, ContinuousShootSendsItsRecord) {
    Login();
    auto param = Sized<DUZ_AZU_CONTINUOUS_SHOOT_CFG>();
    param.byValue4 = 1;
    param.byValue5 = 2;
    param.wValues6[0] = 0x0304;
    param.wValues6[4] = 0x0506;
    ASSERT_TRUE(DUZ_AZU_ContinuousShoot(user, &param)) << Error();
    Bytes body = Cat(Be32({40}), {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 5, 6});
    EXPECT_EQ(Last().command, 0x1110B6u);
    EXPECT_EQ(Last().body, Padded(body, 40));

    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_ContinuousShoot(user, nullptr));
    EXPECT_EQ(Error(), 17u);
    param.dwSize = 39;
    EXPECT_FALSE(DUZ_AZU_ContinuousShoot(user, &param));
    EXPECT_EQ(Error(), 6u);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
