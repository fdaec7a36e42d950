// Every decoder and matrix field map walked for bounds, overlaps and set-then-get, and the
// address field against hand-written bytes.
#include <FieldMapCheck.h>
#include <MatrixLayouts.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(MatrixLayoutsTest, EveryMapIsSound) {
    std::vector<std::string> problems;
    auto add = [&](std::vector<std::string> p) { problems.insert(problems.end(), p.begin(), p.end()); };
    add(CheckFieldMapping(kDecoderSourceMap));
    add(CheckFieldMapping(kDecoderInfoMap));
    add(CheckFieldMapping(kDecoderTransportMap));
    add(CheckFieldMapping(kDecoderPlaybackMap));
    add(CheckFieldMapping(kDecoderLinksMap));
    add(CheckFieldMapping(kDecoderStartMap));
    add(CheckFieldMapping(kDecoderStateMap));
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// The wire word holds the first dotted part last; unreadable texts go as 0.
TEST(MatrixLayoutsTest, AddressTexts) {
    struct Case {
        const char* text;
        std::uint8_t wire[4];
    };
    const Case cases[] = {
        {"192.168.1.10", {10, 1, 168, 192}},
        {"0.0.0.0", {0, 0, 0, 0}},
        {"255.255.255.255", {255, 255, 255, 255}},
        {"256.1.1.1", {0, 0, 0, 0}},
        {"1.2.3", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"a.b.c.d", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DUZ_AZU_DECODER_SOURCE host{};
        std::memcpy(host.sDeviceIP, c.text, std::strlen(c.text));
        std::uint8_t wire[72];
        ASSERT_EQ(MapToWire(kDecoderSourceMap, host, wire), FieldMapResult::Ok);
        EXPECT_EQ(std::memcmp(wire, c.wire, 4), 0);
    }
    const std::uint8_t wire[72] = {10, 1, 168, 192};
    DUZ_AZU_DECODER_SOURCE back{};
    ASSERT_EQ(MapToHost(kDecoderSourceMap, wire, back), FieldMapResult::Ok);
    EXPECT_STREQ(back.sDeviceIP, "192.168.1.10");
}

TEST(MatrixLayoutsTest, DispatcherChecksSizesAndKnowsItsIds) {
    DUZ_AZU_DECODER_TRANSPORTS ports{};
    std::uint8_t wire[36] = {};
    ports.dwSize = 59;
    EXPECT_EQ(ConvertMatrixDecodeStruct(kConvDecoderTransport, wire, &ports, 0), -1);
    ports.dwSize = sizeof ports;
    EXPECT_EQ(ConvertMatrixDecodeStruct(kConvDecoderTransport, wire, &ports, 0), 0);
    EXPECT_EQ(wire[3], 36);
    wire[3] = 35;
    EXPECT_EQ(ConvertMatrixDecodeStruct(kConvDecoderTransport, wire, &ports, 1), -1);
    EXPECT_EQ(ConvertMatrixDecodeStruct(9999, wire, &ports, 1), -1);
}

}  // namespace
