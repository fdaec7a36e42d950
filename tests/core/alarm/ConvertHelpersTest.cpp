/*
 * Checks the small conversions that alarm records are built from: address texts, thousandths,
 * points and rectangles, and time strings. The address and shape mappings are written once and run
 * in either direction: a FieldMap made with ToWire writes the record from the host field, one made
 * with ToHost fills the field from the record. Many outputs are filled with a pattern beforehand,
 * so that a conversion that writes nothing cannot pass for one that writes zeros.
 */
#include <ConvertAddress.h>
#include <ConvertHelpers.h>
#include <FieldMap.h>
#include <GlobalCtrl.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

// One IPv4 text field at 0 of a 4-byte record.
bool Ipv4ToWire(char (&text)[16], std::uint8_t (&wire)[4], FieldMap::Ipv4Order order) {
    FieldMap out(FieldMap::Direction::ToWire, wire, text);
    out.Ipv4Text(0, text, order);
    return out.Ok();
}
void Ipv4ToHost(std::uint8_t (&wire)[4], char (&text)[16], FieldMap::Ipv4Order order) {
    FieldMap in(FieldMap::Direction::ToHost, wire, text);
    in.Ipv4Text(0, text, order);
}

TEST(Ipv4Text, TextToWordRefusesMalformedTextsAsZero) {
    struct Case {
        const char* text;
        std::uint8_t lastPartFirst[4];
    } cases[] = {{"192.168.1.300", {0, 0, 0, 0}},
                 {"1.2.3", {0, 0, 0, 0}},
                 {"-1.2.3.4", {0, 0, 0, 0}},
                 {"1.2.3.4xyz", {4, 3, 2, 1}},
                 {" 10.0.0.1", {1, 0, 0, 10}}};
    for (const auto& c : cases) {
        char text[16] = {};
        // Copying at most 15 characters into the zeroed array keeps the terminator.
        std::strncpy(text, c.text, sizeof text - 1);
        std::uint8_t wire[4] = {0xDE, 0xAD, 0xBE, 0xEF};
        // A malformed text does not fail the map; the zeros are the sole sign of it.
        ASSERT_TRUE(Ipv4ToWire(text, wire, FieldMap::Ipv4Order::LastPartFirst));
        EXPECT_EQ(std::memcmp(wire, c.lastPartFirst, 4), 0) << c.text;
    }
}

TEST(Ipv4Text, FirstPartFirstBothWays) {
    std::uint8_t wire[4] = {0xC0, 0xA8, 0x01, 0x02};
    char text[16];
    std::memset(text, 'x', sizeof text);
    Ipv4ToHost(wire, text, FieldMap::Ipv4Order::FirstPartFirst);
    EXPECT_STREQ(text, "192.168.1.2");
    std::uint8_t back[4] = {};
    Ipv4ToWire(text, back, FieldMap::Ipv4Order::FirstPartFirst);
    EXPECT_EQ(std::memcmp(back, wire, 4), 0);
    std::uint8_t zero[4] = {};
    Ipv4ToHost(zero, text, FieldMap::Ipv4Order::FirstPartFirst);
    EXPECT_STREQ(text, "0.0.0.0");
}

TEST(Ipv4Text, UnterminatedTextIsReadWithinItsField) {
    char field[16];
    std::memset(field, '1', sizeof field);  // 16 digits and no terminator within the field
    std::uint8_t wire[4] = {7, 7, 7, 7};
    Ipv4ToWire(field, wire, FieldMap::Ipv4Order::FirstPartFirst);
    // Sixteen digits without a dot are no address, so the sevens must give way to zeros.
    EXPECT_EQ(std::memcmp(wire, std::array<std::uint8_t, 4>{}.data(), 4), 0);
}

TEST(IpAddrPair, LastPartFirstWritesTheIpv4PartsReversedAndIpv6Raw) {
    DUZ_AZU_IPADDR host{};
    std::strcpy(host.sIpV4, "192.168.1.2");
    std::strcpy(host.sIpV6, "2001:db8::1");
    std::uint8_t net[kIpAddrPairWireSize] = {};
    ASSERT_TRUE(ElementToWire(MapIpAddrLastPartFirst, net, host));
    // The IPv4 parts come reversed, 2, 1, 168, 192, while the sixteen IPv6 bytes after them keep
    // their reading order.
    const std::uint8_t expect[20] = {0x02, 0x01, 0xA8, 0xC0, 0x20, 0x01, 0x0D, 0xB8, 0, 0,
                                     0,    0,    0,    0,    0,    0,    0,    0,    0, 1};
    EXPECT_EQ(std::memcmp(net, expect, 20), 0);
    DUZ_AZU_IPADDR back{};
    ElementToHost(MapIpAddrLastPartFirst, net, back);
    EXPECT_STREQ(back.sIpV4, "192.168.1.2");
    EXPECT_STREQ(back.sIpV6, "2001:db8::1");

    char text[128];
    std::memset(text, 'x', sizeof text);
    Ipv6TextOfRaw(expect + 4, text);
    EXPECT_STREQ(text, "2001:db8::1");
    // The text is far shorter than the field, so a zero here shows that the end of the field is
    // written too and no 'x' remains.
    EXPECT_EQ(text[127], 0);
}

TEST(Ipv6Text, EmptyAndUnparsableTextsGiveZeroBytes) {
    for (const char* text : {"", "abc"}) {
        char field[128] = {};
        std::strcpy(field, text);
        std::uint8_t raw[16];
        std::memset(raw, 0xAA, sizeof raw);
        FieldMap out(FieldMap::Direction::ToWire, raw, field);
        out.Ipv6Text(0, field);
        // The 0xAA bytes must be overwritten: a text that gives no address clears the field and
        // does not leave it as it was.
        EXPECT_EQ(std::memcmp(raw, std::array<std::uint8_t, 16>{}.data(), 16), 0) << text;
    }
}

// Values are multiplied by 1000 and rounded: 0.0015 is 1.5 and gives 2, 0.0014 is 1.4 and gives 1,
// 10.0006 is 10000.6 and gives 10001. 65.535 gives 65535, the largest value that fits 16 bits.
TEST(ConvertThousandths, RoundsHalfUpOnTheFourthDecimal) {
    struct Case {
        float value;
        std::uint32_t expect;
    } cases[] = {{0.0015f, 2},      {0.0014f, 1}, {65.535f, 65535}, {1.0f, 1000},
                 {10.0006f, 10001}, {0.1f, 100},  {0.0f, 0}};
    for (const auto& c : cases) {
        std::uint8_t u16[2], u32[4];
        ConvertFloatToU16X1000(u16, c.value);
        ConvertFloatToU32X1000(u32, c.value);
        EXPECT_EQ((u16[0] << 8) | u16[1], static_cast<int>(c.expect & 0xFFFF)) << c.value;
        EXPECT_EQ((std::uint32_t{u32[0]} << 24) | (u32[1] << 16) | (u32[2] << 8) | u32[3], c.expect)
            << c.value;
    }
    std::uint8_t big[4];
    // A value far past 32 bits must stay at the top of the range and not wrap to something small.
    ConvertFloatToU32X1000(big, 1e30f);
    EXPECT_EQ(big[0], 0xFF);
    // Not a number has no thousandths and is written as zero.
    ConvertFloatToU32X1000(big, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(big[0] | big[1] | big[2] | big[3], 0);
}

TEST(VcaPointMap, BothWays) {
    DUZ_AZU_VCA_POINT p{0.5f, 0.25f};
    std::uint8_t net[4] = {};
    ASSERT_TRUE(ElementToWire(MapVcaPoint, net, p));
    // 0.5 is 500 = 0x01F4 and 0.25 is 250 = 0x00FA, high byte first.
    const std::uint8_t expect[4] = {0x01, 0xF4, 0x00, 0xFA};
    EXPECT_EQ(std::memcmp(net, expect, 4), 0);
    const std::uint8_t one[4] = {0, 1, 0, 0};
    std::memcpy(net, one, 4);
    ElementToHost(MapVcaPoint, net, p);
    EXPECT_NEAR(p.fX, 0.001f, 1e-7);
    EXPECT_EQ(p.fY, 0.0f);
}

// Width and height have to lie between 0 and 65.535, the range of 16-bit thousandths; 65.5351 is
// just past it. A negative x, as in the second case, does not refuse the rectangle.
TEST(VcaRectMap, ChecksWidthAndHeightBeforeWriting) {
    struct Case {
        DUZ_AZU_VCA_RECT rect;
        bool holds;
    } cases[] = {{{0.1f, 0.2f, 65.535f, 0.5f}, true},
                 {{-0.5f, 0.2f, 0.3f, 0.5f}, true},
                 {{0.1f, 0.2f, 65.5351f, 0.5f}, false},
                 {{0.1f, 0.2f, -0.1f, 0.5f}, false},
                 {{0.1f, 0.2f, 0.1f, -0.5f}, false}};
    for (const auto& c : cases) {
        std::uint8_t net[8];
        std::memset(net, 0x5A, sizeof net);
        EXPECT_EQ(ElementToWire(MapVcaRect, net, c.rect), c.holds);
        if (!c.holds) {
            // The first and last bytes still hold the pattern, so a refused rectangle leaves no
            // half-written record.
            EXPECT_EQ(net[0], 0x5A);
            EXPECT_EQ(net[7], 0x5A);
        } else {
            // Width is at bytes 4 and 5; the other accepted case has 0.3, which is 300.
            EXPECT_EQ((net[4] << 8) | net[5], static_cast<int>(c.rect.fWidth == 65.535f ? 65535 : 300));
        }
    }
}

TEST(ConvertDevTimeString, NormalisesToSeventeenDigits) {
    char text[33] = "202401020304056";  // 15 digits: the last part is one millisecond digit
    EXPECT_EQ(ConvertDevTimeString(text, 32), 0);
    // The digit is padded in front, 6 to 006, so it keeps its value as a number of milliseconds.
    EXPECT_STREQ(text, "20240102030405006");

    char empty[33] = {};
    EXPECT_EQ(ConvertDevTimeString(empty, 32), 0);
    EXPECT_STREQ(empty, "00000000000000000");

    char exact[18];
    std::memcpy(exact, "20231231235959999", 17);
    // The field is 17 characters with no room for a terminator. The '#' right behind it shows that
    // nothing is written past the given length.
    exact[17] = '#';
    EXPECT_EQ(ConvertDevTimeString(exact, 17), 0);
    EXPECT_EQ(std::string(exact, 18), "20231231235959999#");

    char longer[40] = {};
    SdkSetLastError(0);
    // A length of 32 is accepted above and 33 is refused with a parameter error, whatever the text
    // holds.
    EXPECT_EQ(ConvertDevTimeString(longer, 33), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(ConvertDevTimeString(nullptr, 4), -1);
}

}  // namespace
