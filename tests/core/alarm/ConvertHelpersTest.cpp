#include <ConvertAddress.h>
#include <ConvertHelpers.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

TEST(ConvertIpAddr, TextToWordRefusesMalformedTextsAsZero) {
    struct Case {
        const char* text;
        std::uint32_t number;  // first part in the most significant byte
    } cases[] = {{"192.168.1.300", 0},
                 {"1.2.3", 0},
                 {"-1.2.3.4", 0},
                 {"1.2.3.4xyz", 0x01020304},
                 {" 10.0.0.1", 0x0A000001}};
    for (const auto& c : cases) {
        char text[16] = {};
        std::strncpy(text, c.text, sizeof text - 1);
        std::uint32_t word = 0xDEADBEEF;
        ConvertIpAddr(&word, text, 0, 1);
        EXPECT_EQ(word, c.number) << c.text;
    }
}

TEST(ConvertIpAddr, NetworkOrderFlagPlacesFirstPartFirstInMemory) {
    const std::uint8_t wire[4] = {0xC0, 0xA8, 0x01, 0x02};
    std::uint32_t word;
    std::memcpy(&word, wire, 4);
    char text[16];
    std::memset(text, 'x', sizeof text);
    ConvertIpAddr(&word, text, 1, 0);
    EXPECT_STREQ(text, "192.168.1.2");
    std::uint32_t back = 0;
    ConvertIpAddr(&back, text, 0, 0);
    EXPECT_EQ(std::memcmp(&back, wire, 4), 0);
    std::uint32_t zero = 0;
    ConvertIpAddr(&zero, text, 1, 0);
    EXPECT_STREQ(text, "0.0.0.0");
}

TEST(ConvertIpAddr, UnterminatedTextIsReadWithinItsField) {
    char field[32];
    std::memset(field, '1', sizeof field);  // 16 digits and no terminator within the field
    std::uint32_t word = 7;
    ConvertIpAddr(&word, field, 0, 0);
    EXPECT_EQ(word, 0u);
}

TEST(ConvertIpAddrStruct, HostOrderFlagWritesLastPartFirstAndIpv6Raw) {
    DUZ_AZU_IPADDR host{};
    std::strcpy(host.sIpV4, "192.168.1.2");
    std::strcpy(host.sIpV6, "2001:db8::1");
    std::uint8_t net[kIpAddrPairWireSize] = {};
    ConvertIpAddrStruct(net, &host, 0, 1);
    const std::uint8_t expect[20] = {0x02, 0x01, 0xA8, 0xC0, 0x20, 0x01, 0x0D, 0xB8, 0, 0,
                                     0,    0,    0,    0,    0,    0,    0,    0,    0, 1};
    EXPECT_EQ(std::memcmp(net, expect, 20), 0);
    DUZ_AZU_IPADDR back{};
    ConvertIpAddrStruct(net, &back, 1, 1);
    EXPECT_STREQ(back.sIpV4, "192.168.1.2");
    EXPECT_STREQ(back.sIpV6, "2001:db8::1");
}

TEST(ConvertIpv6Addr, EmptyAndUnparsableTextsGiveZeroBytes) {
    for (const char* text : {"", "abc"}) {
        char field[128] = {};
        std::strcpy(field, text);
        std::uint8_t raw[16];
        std::memset(raw, 0xAA, sizeof raw);
        ConvertIpv6Addr(raw, field, 0);
        EXPECT_EQ(std::memcmp(raw, std::array<std::uint8_t, 16>{}.data(), 16), 0) << text;
    }
}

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
    ConvertFloatToU32X1000(big, 1e30f);
    EXPECT_EQ(big[0], 0xFF);
    ConvertFloatToU32X1000(big, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(big[0] | big[1] | big[2] | big[3], 0);
}

TEST(ConvertPointX1000, BothWays) {
    DUZ_AZU_VCA_POINT p{0.5f, 0.25f};
    std::uint8_t net[4] = {};
    ConvertPointX1000(net, &p, 0);
    const std::uint8_t expect[4] = {0x01, 0xF4, 0x00, 0xFA};
    EXPECT_EQ(std::memcmp(net, expect, 4), 0);
    const std::uint8_t one[4] = {0, 1, 0, 0};
    std::memcpy(net, one, 4);
    ConvertPointX1000(net, &p, 1);
    EXPECT_NEAR(p.fX, 0.001f, 1e-7);
    EXPECT_EQ(p.fY, 0.0f);
}

TEST(ConvertRectX1000, ChecksWidthAndHeightBeforeWriting) {
    struct Case {
        DUZ_AZU_VCA_RECT rect;
        int result;
    } cases[] = {{{0.1f, 0.2f, 65.535f, 0.5f}, 1},
                 {{-0.5f, 0.2f, 0.3f, 0.5f}, 1},
                 {{0.1f, 0.2f, 65.5351f, 0.5f}, 0},
                 {{0.1f, 0.2f, -0.1f, 0.5f}, 0},
                 {{0.1f, 0.2f, 0.1f, -0.5f}, 0}};
    for (const auto& c : cases) {
        std::uint8_t net[8];
        std::memset(net, 0x5A, sizeof net);
        SdkSetLastError(0);
        DUZ_AZU_VCA_RECT rect = c.rect;
        EXPECT_EQ(ConvertRectX1000(net, &rect, 0), c.result);
        if (c.result == 0) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
            EXPECT_EQ(net[0], 0x5A);
            EXPECT_EQ(net[7], 0x5A);
        } else {
            EXPECT_EQ((net[4] << 8) | net[5], static_cast<int>(c.rect.fWidth == 65.535f ? 65535 : 300));
        }
    }
}

TEST(ConvertDevTimeString, NormalisesToSeventeenDigits) {
    char text[33] = "202401020304056";  // 15 digits: the last part is one millisecond digit
    EXPECT_EQ(ConvertDevTimeString(text, 32), 0);
    EXPECT_STREQ(text, "20240102030405006");

    char empty[33] = {};
    EXPECT_EQ(ConvertDevTimeString(empty, 32), 0);
    EXPECT_STREQ(empty, "00000000000000000");

    char exact[18];
    std::memcpy(exact, "20231231235959999", 17);
    exact[17] = '#';
    EXPECT_EQ(ConvertDevTimeString(exact, 17), 0);
    EXPECT_EQ(std::string(exact, 18), "20231231235959999#");

    char longer[40] = {};
    SdkSetLastError(0);
    EXPECT_EQ(ConvertDevTimeString(longer, 33), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(ConvertDevTimeString(nullptr, 4), -1);
}

TEST(ConvertSmallBlocks, PtzAndPlateSwapTheirWords) {
    std::uint16_t ptz[4] = {0x0102, 0x0304, 0x0506, 0x0708};
    std::uint8_t net[8] = {};
    ConvertPtzCoordinates(net, ptz, 0);
    const std::uint8_t ptzWire[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(std::memcmp(net, ptzWire, 8), 0);

    const std::uint8_t plateWire[12] = {0x12, 0x34, 'a', 'b', 'c', 'd', 'e', 'f', 0x56, 0x78, 'g', 'h'};
    std::uint8_t in[12];
    std::memcpy(in, plateWire, 12);
    PlateSubRecord plate{};
    ConvertPlateSubRecord(in, &plate, 1);
    EXPECT_EQ(plate.wValue0, 0x1234);
    EXPECT_EQ(plate.wValue8, 0x5678);
    EXPECT_EQ(std::memcmp(plate.byValue2, "abcdef", 6), 0);
    std::uint8_t out[12] = {};
    ConvertPlateSubRecord(out, &plate, 0);
    EXPECT_EQ(std::memcmp(out, plateWire, 12), 0);
}

TEST(ConvertU32Array, StopsAtTheEndMarkGoingOutAndReadsTheCountComingIn) {
    std::uint32_t host[4] = {1, 0x01020304, kU32ListEnd, 9};
    std::uint8_t net[16] = {};
    std::uint32_t count = 99;
    EXPECT_EQ(ConvertU32Array(net, host, 4, 0, &count), 0);
    EXPECT_EQ(count, 2u);
    const std::uint8_t expect[16] = {0, 0, 0, 1, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(net, expect, 16), 0);
    std::uint32_t capped = 0;
    std::uint32_t full[2] = {5, 6};
    EXPECT_EQ(ConvertU32Array(net, full, 2, 0, &capped), 0);
    EXPECT_EQ(capped, 2u);

    std::uint32_t back[3] = {kU32ListEnd, kU32ListEnd, 77};
    EXPECT_EQ(ConvertU32Array(net, back, 2, 1, nullptr), 0);
    EXPECT_EQ(back[0], 5u);
    EXPECT_EQ(back[1], 6u);
    EXPECT_EQ(back[2], 77u);
    SdkSetLastError(0);
    EXPECT_EQ(ConvertU32Array(nullptr, back, 2, 1, nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

}  // namespace
