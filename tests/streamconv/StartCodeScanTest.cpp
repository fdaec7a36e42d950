#include "common/StartCodeScan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace streamconv;

namespace {

std::size_t NaivePrefix(const std::vector<std::uint8_t>& b, std::size_t from) {
    for (std::size_t i = from; i + 3 <= b.size(); ++i)
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1) return i;
    return b.size();
}

std::size_t NaiveFour(const std::vector<std::uint8_t>& b, std::size_t from) {
    for (std::size_t i = from; i + 4 <= b.size(); ++i)
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 0 && b[i + 3] == 1) return i;
    return b.size();
}

}  // namespace

// Random buffers rich in zeros and ones, with start codes planted at every alignment and at the
// ends, searched from every position.
TEST(StartCodeScan, AgreesWithAPlainSearch) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> b(rng() % 150);
        for (auto& x : b) {
            unsigned r = rng() % 8;
            x = r < 3 ? 0 : r == 3 ? 1 : std::uint8_t(rng());
        }
        if (!b.empty() && round % 3 == 0) {
            std::size_t at = rng() % b.size();
            const std::uint8_t code[] = {0, 0, 0, 1};
            for (std::size_t k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = code[k];
        }
        for (std::size_t from = 0; from <= b.size(); ++from) {
            ASSERT_EQ(FindStartCodePrefix(b.data(), b.size(), from), NaivePrefix(b, from))
                << round << " " << from;
            ASSERT_EQ(FindStartCode4From(b.data(), b.size(), from), NaiveFour(b, from))
                << round << " " << from;
        }
    }
}
