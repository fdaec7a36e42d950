#include "WbCategoriser.h"

#include <algorithm>

namespace audiocodec::wb {
namespace {

constexpr int kBitsThreshold = 320;
constexpr int kOffsetStart = -32;
constexpr int kOffsetStep = 32;
constexpr int kSearchMargin = 32;

int RawCategory(int offset, int index) {
    return std::clamp((offset - index) >> 1, 0, kNoBitsCategory);
}

int ExpectedBits(const int* categories) {
    int bits = 0;
    for (int r = 0; r < kRegions; ++r) bits += kExpectedBits[categories[r]];
    return bits;
}

// The offset at which the raw categories use about the expected number of bits.
int SearchOffset(const int* powerIndex, int expected) {
    int offset = kOffsetStart;
    for (int delta = kOffsetStep; delta > 0; delta >>= 1) {
        const int test = offset + delta;
        int categories[kRegions];
        for (int r = 0; r < kRegions; ++r) categories[r] = RawCategory(test, powerIndex[r]);
        if (ExpectedBits(categories) >= expected - kSearchMargin) offset = test;
    }
    return offset;
}

}  // namespace

void Categorise(const int* powerIndex, int availableBits, Categorisation& result) {
    int expected = availableBits;
    if (expected > kBitsThreshold) expected = kBitsThreshold + ((expected - kBitsThreshold) * 5) / 8;
    const int offset = SearchOffset(powerIndex, expected);

    int maxRate[kRegions];
    int minRate[kRegions];
    for (int r = 0; r < kRegions; ++r) maxRate[r] = minRate[r] = RawCategory(offset, powerIndex[r]);
    int maxBits = ExpectedBits(maxRate);
    int minBits = maxBits;

    // Steps towards more bits fill the order from its middle down, steps towards fewer from it up.
    int order[2 * kCategorisations];
    int low = kCategorisations;
    int high = kCategorisations;
    for (int step = 0; step < kCategorisations - 1; ++step) {
        if (maxBits + minBits <= 2 * expected) {
            int best = 99;
            int region = 0;
            for (int r = 0; r < kRegions; ++r) {
                if (maxRate[r] <= 0) continue;
                const int value = offset - powerIndex[r] - 2 * maxRate[r];
                if (value < best) {
                    best = value;
                    region = r;
                }
            }
            order[--low] = region;
            maxBits -= kExpectedBits[maxRate[region]];
            --maxRate[region];
            maxBits += kExpectedBits[maxRate[region]];
        } else {
            int best = -99;
            int region = 0;
            for (int r = kRegions - 1; r >= 0; --r) {
                if (minRate[r] >= kNoBitsCategory) continue;
                const int value = offset - powerIndex[r] - 2 * minRate[r];
                if (value > best) {
                    best = value;
                    region = r;
                }
            }
            order[high++] = region;
            minBits -= kExpectedBits[minRate[region]];
            ++minRate[region];
            minBits += kExpectedBits[minRate[region]];
        }
    }
    std::copy(maxRate, maxRate + kRegions, result.categories);
    std::copy(order + low, order + low + kCategorisations - 1, result.balanceOrder);
}

void ApplyControl(const Categorisation& base, int control, int* categories) {
    std::copy(base.categories, base.categories + kRegions, categories);
    for (int i = 0; i < control; ++i) {
        int& c = categories[base.balanceOrder[i]];
        c = std::min(c + 1, static_cast<int>(kNoBitsCategory));
    }
}

}  // namespace audiocodec::wb
