/*
 * Fills eight blocks of 32 random bytes, expects eight different ones, and checks that a null
 * buffer is accepted only for a length of 0.
 */
#include <zrt/ZrtRandom.h>

#include <gtest/gtest.h>

#include <array>
#include <set>

TEST(Random, FillsWholeBuffersThatDiffer) {
    std::set<std::array<unsigned char, 32>> seen;
    for (int i = 0; i < 8; ++i) {
        std::array<unsigned char, 32> block{};
        ASSERT_EQ(ZRT_RandomBytes(block.data(), block.size()), 0);
        seen.insert(block);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(ZRT_RandomBytes(nullptr, 4), -1);
    EXPECT_EQ(ZRT_RandomBytes(nullptr, 0), 0);
}
