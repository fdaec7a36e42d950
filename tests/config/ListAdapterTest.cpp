// The adapters of the identifier-list structures against hand-written older bytes.
#include <Adapters.h>

#include <zentnetsdk/ZentNetSDKConfig.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::span<const std::uint8_t> BytesOf(const DUZ_AZU_CMD6183_CFG& cfg) {
    return {reinterpret_cast<const std::uint8_t*>(&cfg), sizeof cfg};
}

// Going down, each of the first count entries takes the place of its index where its value fits
// a byte; the older length word is written; entries past the places are not carried.
TEST(ListAdapters, EntriesGoToThePlaceOfTheirIndex) {
    struct Case {
        const Adapter& adapter;
        std::size_t places;
    };
    for (const Case c : {Case{kConvertCfg4264ViaCmd1050, 128}, Case{kConvertCfg4265ViaCmd1052, 64}}) {
        auto newer = std::make_unique<DUZ_AZU_CMD6183_CFG>();
        std::memset(newer.get(), 0, sizeof *newer);
        newer->dwSize = sizeof *newer;
        newer->dwCount = static_cast<std::uint32_t>(c.places + 1);
        newer->struEntry[0] = {3, 4, {}};
        newer->struEntry[1] = {5, 256, {}};  // a value beyond a byte: the place stays empty
        newer->struEntry[c.places - 1] = {9, 0xFF, {}};
        newer->struEntry[c.places] = {1, 1, {}};
        const std::size_t olderSize = 4 + 20 * c.places;
        Bytes older(olderSize, 0xEE);
        ASSERT_TRUE(c.adapter.toOlder(BytesOf(*newer), older)) << c.adapter.name;
        Bytes expected(olderSize, 0);
        expected[0] = static_cast<std::uint8_t>(olderSize);
        expected[1] = static_cast<std::uint8_t>(olderSize >> 8);
        expected[4] = 3;
        expected[5] = 4;
        expected[4 + 20 * (c.places - 1)] = 9;
        expected[4 + 20 * (c.places - 1) + 1] = 0xFF;
        EXPECT_EQ(older, expected) << c.adapter.name;

        newer->dwCount = 1;
        ASSERT_TRUE(c.adapter.toOlder(BytesOf(*newer), older));
        EXPECT_EQ(older[4 + 20 * (c.places - 1)], 0) << "only the first count entries";

        // Sizes of both sides are checked before either is read or written.
        Bytes untouched(olderSize, 0xEE);
        EXPECT_FALSE(c.adapter.toOlder(BytesOf(*newer).first(sizeof *newer - 1), untouched));
        EXPECT_EQ(untouched, Bytes(olderSize, 0xEE));
        EXPECT_FALSE(c.adapter.toOlder(BytesOf(*newer), std::span(untouched).first(olderSize - 1)));
        EXPECT_EQ(untouched, Bytes(olderSize, 0xEE));
        newer->dwSize = 0;
        EXPECT_FALSE(c.adapter.toOlder(BytesOf(*newer), untouched));
        EXPECT_EQ(untouched, Bytes(olderSize, 0xEE));
    }
}

}  // namespace
