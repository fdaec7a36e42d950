#include <zrt/ZrtAddr.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Hex(const std::uint8_t* bytes, std::size_t n) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

// Bytes and canonical text from Python's ipaddress module.
struct V6Case {
    const char* text;
    const char* bytes;
    const char* canonical;
};
constexpr V6Case kV6Cases[] = {
    {"::", "00000000000000000000000000000000", "::"},
    {"::1", "00000000000000000000000000000001", "::1"},
    {"1::", "00010000000000000000000000000000", "1::"},
    {"1:0:2::", "00010000000200000000000000000000", "1:0:2::"},
    {"1:0:2:3:4:5:6:7", "00010000000200030004000500060007", "1:0:2:3:4:5:6:7"},
    {"fe80::1:2", "fe800000000000000000000000010002", "fe80::1:2"},
    {"2001:db8:0:0:1:0:0:1", "20010db8000000000001000000000001", "2001:db8::1:0:0:1"},
    {"2001:DB8::ABCD:12", "20010db80000000000000000abcd0012", "2001:db8::abcd:12"},
    {"0:0:1:0:0:0:0:0", "00000000000100000000000000000000", "0:0:1::"},
    {"1:0:0:2:0:0:0:3", "00010000000000020000000000000003", "1:0:0:2::3"},
    {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "ffffffffffffffffffffffffffffffff",
     "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
    {"64:ff9b::c000:221", "0064ff9b0000000000000000c0000221", "64:ff9b::c000:221"},
    // The embedded IPv4 forms keep their dotted tail in output.
    {"::ffff:1.2.3.4", "00000000000000000000ffff01020304", "::ffff:1.2.3.4"},
    {"::1.2.3.4", "00000000000000000000000001020304", "::1.2.3.4"},
    {" fe80 :: 1 ", "fe800000000000000000000000000001", "fe80::1"},
    {"1.2.3.4::", "01020304000000000000000000000000", "102:304::"},
};

}  // namespace

TEST(Addr, Ipv6TextBothWays) {
    for (const V6Case& c : kV6Cases) {
        SCOPED_TRACE(c.text);
        std::uint8_t raw[16];
        ASSERT_EQ(ZRT_InetPton(ZRT_AF_INET6, c.text, raw), 0);
        EXPECT_EQ(Hex(raw, 16), c.bytes);
        char text[64];
        ASSERT_NE(ZRT_InetNtop(ZRT_AF_INET6, raw, text, sizeof text), nullptr);
        EXPECT_STREQ(text, c.canonical);
        EXPECT_EQ(ZRT_InetNtop(ZRT_AF_INET6, raw, text, static_cast<std::uint32_t>(std::strlen(c.canonical))),
                  nullptr)
            << "no room for the terminator";
    }
}

TEST(Addr, BadTextIsRefusedWithoutWriting) {
    const char* badV6[] = {":1",         "1:::2",   "1:2:3:4:5:6:7:8:9:10:11", "1:2:3:4:5:6:7", "12345::",
                           "g::",        "1::2::3", "1:2:3:4:5:6:7:1.2.3.4",   "::1.2.3",       "::1.2.3.256",
                           "::1.2.3.4x", ""};
    for (const char* text : badV6) {
        std::uint8_t raw[16];
        std::memset(raw, 0xAA, sizeof raw);
        EXPECT_EQ(ZRT_InetPton(ZRT_AF_INET6, text, raw), -1) << text;
        EXPECT_EQ(raw[0], 0xAA) << text;
    }
    const char* badV4[] = {"1.2.3", "1.2.3.4.", "1..2.3",   "256.1.1.1", "1.2.3.4.5",
                           "",      "1.2.3.a",  " 1.2.3.4", "1.2.3.-4"};
    for (const char* text : badV4) {
        std::uint8_t raw[4] = {9, 9, 9, 9};
        EXPECT_EQ(ZRT_InetPton(ZRT_AF_INET, text, raw), -1) << text;
        EXPECT_EQ(raw[0], 9) << text;
    }
    std::uint8_t raw[16];
    EXPECT_EQ(ZRT_InetPton(5, "1.2.3.4", raw), -1);
    EXPECT_EQ(ZRT_InetPton(ZRT_AF_INET, nullptr, raw), -1);
}

TEST(Addr, StrictIpv4ReadsLeadingZerosAsDecimal) {
    std::uint8_t raw[16];
    ASSERT_EQ(ZRT_InetPton(ZRT_AF_INET, "010.1.1.1", raw), 0);
    EXPECT_EQ(Hex(raw, 4), "0a010101");
    ASSERT_EQ(ZRT_InetPtonAuto("255.255.255.254", raw), 0);
    EXPECT_EQ(Hex(raw, 4), "fffffffe");
    ASSERT_EQ(ZRT_InetPtonAuto("::2", raw), 0);
    EXPECT_EQ(raw[15], 2);
    EXPECT_EQ(ZRT_InetPtonAuto("1.2.3", raw), -1);
}

TEST(Addr, RecordsFromClassicText) {
    // Values from the C library's classic conversion, taken when the test was written.
    struct {
        const char* text;
        const char* bytes;
    } const cases[] = {
        {"1.2.3.4", "01020304"},   {"1", "00000001"},        {"1.2", "01000002"},
        {"1.2.3", "01020003"},     {"0x7f.1", "7f000001"},   {"017.0.0.1", "0f000001"},
        {"1.0x10000", "01010000"}, {"1.2.3.4 ", "01020304"},
    };
    for (const auto& c : cases) {
        ZRT_ADDR_T a;
        ASSERT_EQ(ZRT_MakeAddrByString(ZRT_AF_INET, c.text, 80, &a), 0) << c.text;
        std::uint32_t v = 0;
        ASSERT_EQ(ZRT_GetAddr4Int(&a, &v), 0);
        EXPECT_EQ(Hex(reinterpret_cast<const std::uint8_t*>(&v), 4), c.bytes) << c.text;
    }
    for (const char* bad : {"255.255.255.255", "0xffffffff", "1.256.0.0", "1.2.3.4.5", "a.b", "1..2",
                            "1.2.3.4x", "4294967296"}) {
        ZRT_ADDR_T a;
        std::memset(&a, 0x77, sizeof a);
        EXPECT_EQ(ZRT_MakeAddrByString(ZRT_AF_INET, bad, 80, &a), -1) << bad;
        EXPECT_EQ(a.wFamily, 0) << "the record is zeroed";
    }

    ZRT_ADDR_T any;
    ASSERT_EQ(ZRT_MakeAddrByString(ZRT_AF_INET, "", 8000, &any), 0);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&any);
    EXPECT_EQ(any.wFamily, 2);
    EXPECT_EQ(b[2], 0x1F);
    EXPECT_EQ(b[3], 0x40);
    EXPECT_EQ(any.dwAddr4OrFlow, 0u);

    ZRT_ADDR_T z;
    std::memset(&z, 0x77, sizeof z);
    EXPECT_EQ(ZRT_MakeAddrByString(5, "1.2.3.4", 1, &z), -1);
    EXPECT_EQ(Hex(reinterpret_cast<const std::uint8_t*>(&z), sizeof z), std::string(56, '0'));
    EXPECT_EQ(ZRT_MakeAddrByString(ZRT_AF_INET, "1.2.3.4", 1, nullptr), -1);
}

TEST(Addr, AccessorsAndText) {
    ZRT_ADDR_T v6;
    ASSERT_EQ(ZRT_MakeAddrByString(ZRT_AF_INET6, "fe80::9", 554, &v6), 0);
    EXPECT_EQ(ZRT_GetAddrType(&v6), 23);
    EXPECT_EQ(ZRT_GetAddrPort(&v6), 554);
    std::uint32_t v4int;
    EXPECT_EQ(ZRT_GetAddr4Int(&v6, &v4int), -1);
    std::uint8_t raw[16];
    ASSERT_EQ(ZRT_GetAddr6Raw(&v6, raw), 0);
    EXPECT_EQ(raw[0], 0xFE);
    char text[8];
    EXPECT_EQ(ZRT_GetAddrString(&v6, text, 7), nullptr) << "\"fe80::9\" needs 8 bytes";
    ASSERT_NE(ZRT_GetAddrString(&v6, text, 8), nullptr);
    EXPECT_STREQ(text, "fe80::9");

    ZRT_ADDR_T v4;
    ASSERT_EQ(ZRT_MakeAddr4ByInt(ZRT_Htonl(0xC0A80102u), 37777, &v4), 0);
    EXPECT_EQ(ZRT_GetAddr6Raw(&v4, raw), -1);
    EXPECT_STREQ(ZRT_GetAddrStringStatic(&v4), "192.168.1.2");
    ZRT_ADDR_EXP_T exp;
    ASSERT_EQ(ZRT_GetAddrExpInfo(&v4, &exp), 0);
    EXPECT_EQ(exp.iFamily, 2);
    EXPECT_EQ(exp.byAddr[0], 192);
    EXPECT_EQ(exp.byAddr[3], 2);
    EXPECT_EQ(exp.wPort, 37777);
    ASSERT_EQ(ZRT_SetAddrPort(&v4, 1), 0);
    EXPECT_EQ(ZRT_GetAddrPort(&v4), 1);
    EXPECT_EQ(ZRT_GetAddrPort(nullptr), 0);
    EXPECT_EQ(ZRT_GetAddrType(nullptr), -1);

    ZRT_ADDR_T copy{};
    EXPECT_EQ(ZRT_CopyAddr(&v4, 0, &copy), -1);
    ASSERT_EQ(ZRT_CopyAddr(&v4, sizeof v4, &copy), 0);
    EXPECT_EQ(std::memcmp(&copy, &v4, sizeof v4), 0);
    ZRT_ADDR_T bad{};
    bad.wFamily = 7;
    EXPECT_EQ(ZRT_GetAddrString(&bad, text, sizeof text), nullptr);
}

TEST(Addr, ByteOrder) {
    static_assert(ZRT_Htons(0x1234) == 0x3412);
    static_assert(ZRT_Ntohl(0x12345678u) == 0x78563412u);
    const std::uint32_t net = ZRT_Htonl(0x0A000001u);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&net)[0], 10);
}
