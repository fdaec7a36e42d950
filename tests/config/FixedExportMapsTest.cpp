// The records of the configuration exports of their own commands, walked for bounds, overlap
// and set-then-get, and the package header scrambling against hand-worked bytes.
#include <AbilityExport.h>
#include <Compression.h>
#include <FieldMapCheck.h>
#include <FixedExports.h>
#include <PackHeader.h>
#include <WifiMaps.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(FixedExportMapsTest, EveryMapIsSound) {
    std::vector<std::string> problems;
    auto add = [&](std::vector<std::string> p) { problems.insert(problems.end(), p.begin(), p.end()); };
    add(CheckFieldMapping(config::kCompressionMap));
    add(CheckFieldMapping(config::kWifiParamMap));
    add(CheckFieldMapping(config::kWifiClientStatusMap));
    add(CheckFieldMapping(config::kWifiApParamMap));
    add(CheckFieldMapping(config::kVoxaUpdateMap));
    add(CheckFieldMapping(kAbility768Map));
    add(CheckFieldMapping(kAbility1280Map));
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(FixedExportMapsTest, PackHeaderRowsTakeTheKeyRotated) {
    PackHeaderKey key{};
    for (std::uint8_t i = 0; i < 16; ++i) key[i] = static_cast<std::uint8_t>(0x10 * i + 1);
    std::array<std::uint8_t, 40> clear{};
    clear[17] = 0xFF;
    std::array<std::uint8_t, 40> out{};
    ASSERT_EQ(PackHeaderDescramble(key, clear.data(), out.data(), 40), 0);
    // Row 0: the key itself; row 1 starts at key byte 1; row 2 at key byte 2.
    EXPECT_EQ(out[0], 0x01);
    EXPECT_EQ(out[15], 0xF1);
    EXPECT_EQ(out[16], 0x11);
    EXPECT_EQ(out[17], 0xFF ^ 0x21);
    EXPECT_EQ(out[31], 0x01);
    EXPECT_EQ(out[32], 0x21);
    EXPECT_EQ(out[39], 0x91);
    // The same step unscrambles, in place too.
    ASSERT_EQ(PackHeaderDescramble(key, out.data(), out.data(), 40), 0);
    EXPECT_EQ(out, clear);

    std::array<std::uint8_t, 4> untouched{9, 9, 9, 9};
    EXPECT_EQ(PackHeaderDescramble(key, clear.data(), untouched.data(), 0), 0);
    EXPECT_EQ(PackHeaderDescramble(key, clear.data(), untouched.data(), -1), 0);
    EXPECT_EQ(untouched[0], 9);
    EXPECT_EQ(PackHeaderDescramble(key, clear.data(), nullptr, 4), -1);
    EXPECT_EQ(PackHeaderDescramble(key, nullptr, untouched.data(), 4), -1);
}

}  // namespace
