#include <audiocodec/G711Coder.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using namespace audiocodec;

struct EncodeCase {
    std::int16_t pcm;
    std::uint8_t alaw;
    std::uint8_t mulaw;
};

TEST(G711, EncodesEdgeSamples) {
    constexpr EncodeCase kCases[] = {
        {0, 0xD5, 0xFF},
        {-1, 0x55, 0x7F},
        {32767, 0xAA, 0x80},
        {-32768, 0x2A, 0x00},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(G711EncodeALaw(c.pcm), c.alaw) << c.pcm;
        EXPECT_EQ(G711EncodeMuLaw(c.pcm), c.mulaw) << c.pcm;
    }
}

TEST(G711, DecodesEdgeCodes) {
    EXPECT_EQ(G711DecodeALaw(0xD5), 8);
    EXPECT_EQ(G711DecodeALaw(0x55), -8);
    EXPECT_EQ(G711DecodeALaw(0xAA), 32256);
    EXPECT_EQ(G711DecodeALaw(0x2A), -32256);
    EXPECT_EQ(G711DecodeMuLaw(0xFF), 0);
    EXPECT_EQ(G711DecodeMuLaw(0x7F), 0);
    EXPECT_EQ(G711DecodeMuLaw(0x80), 32124);
    EXPECT_EQ(G711DecodeMuLaw(0x00), -32124);
}

TEST(G711, DecodeThenEncodeGivesTheCodeBack) {
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        EXPECT_EQ(G711EncodeALaw(G711DecodeALaw(code)), code) << c;
        EXPECT_EQ(G711EncodeMuLaw(G711DecodeMuLaw(code)), code == 0x7F ? 0xFF : code) << c;
    }
}

// Independent of the formulas: every input must lie in the decision interval of its code (the
// reconstruction is the interval's middle, the interval as wide as the step between the code and
// its neighbour in the segment), and a larger input never gets a smaller level.
TEST(G711, EveryInputLiesInItsCodesInterval) {
    for (auto law : {kG711LawA, kG711LawMu}) {
        int previous = -40000;
        // Decisions are taken on the truncated 12- or 14-bit magnitude of the one's complement.
        const int slack = (law == kG711LawA ? 16 : 4) + 1;
        for (int s = -32768; s <= 32767; ++s) {
            const auto sample = static_cast<std::int16_t>(s);
            std::uint8_t code[2] = {};
            G711Encode(law, 1, &sample, code);
            code[1] = static_cast<std::uint8_t>(code[0] ^ 1);
            std::int16_t level[2] = {};
            G711Decode(law, 2, code, level);
            ASSERT_GE(level[0], previous) << s;
            previous = level[0];
            const int step = std::abs(level[0] - level[1]);
            const int top = law == kG711LawA ? 32256 : 32124;
            if (std::abs(level[0]) == top) {  // the outermost codes also take every input beyond
                ASSERT_GE(std::abs(s), top - step / 2 - slack) << "law " << law << " sample " << s;
                continue;
            }
            ASSERT_LE(std::abs(level[0] - s), step / 2 + slack) << "law " << law << " sample " << s;
        }
    }
}

TEST(G711, EveryNonZeroLawIsALaw) {
    const std::array<std::int16_t, 4> pcm{0, -1, 1000, -20000};
    std::array<std::uint8_t, 4> expected{};
    G711Encode(kG711LawA, pcm.size(), pcm.data(), expected.data());
    for (std::uint32_t law : {1u, 2u, 7u, 0xFFFFFFFFu}) {
        std::array<std::uint8_t, 4> codes{};
        G711Encode(law, pcm.size(), pcm.data(), codes.data());
        EXPECT_EQ(codes, expected) << law;
    }
    std::array<std::uint8_t, 4> mu{};
    G711Encode(kG711LawMu, pcm.size(), pcm.data(), mu.data());
    EXPECT_NE(mu, expected);
}

TEST(G711, HandleLevelRefusesNullBuffersAndWritesNothing) {
    std::int16_t pcm[kG711FrameSamples] = {};
    std::uint8_t codes[kG711FrameSamples];
    std::fill(std::begin(codes), std::end(codes), 0x11);
    EXPECT_EQ(AudioG711Encode(kG711LawA, kG711FrameSamples, nullptr, codes), AudioCallStatus::kBadArgument);
    EXPECT_EQ(AudioG711Encode(kG711LawA, kG711FrameSamples, pcm, nullptr), AudioCallStatus::kBadArgument);
    EXPECT_EQ(AudioG711Decode(kG711LawA, nullptr, pcm), AudioCallStatus::kBadArgument);
    EXPECT_EQ(AudioG711Decode(kG711LawA, codes, nullptr), AudioCallStatus::kBadArgument);
    EXPECT_EQ(codes[0], 0x11);
    EXPECT_EQ(AudioG711Encode(kG711LawA, kG711FrameSamples, pcm, codes), AudioCallStatus::kOk);
    EXPECT_EQ(codes[0], 0xD5);
    EXPECT_EQ(codes[kG711FrameSamples - 1], 0xD5);
}

TEST(G711, HandleDecodeConvertsExactlyOneFrame) {
    std::uint8_t codes[kG711FrameSamples + 1];
    std::fill(std::begin(codes), std::end(codes), 0xAA);
    std::int16_t pcm[kG711FrameSamples + 1];
    std::fill(std::begin(pcm), std::end(pcm), std::int16_t{7});
    ASSERT_EQ(AudioG711Decode(kG711LawA, codes, pcm), AudioCallStatus::kOk);
    EXPECT_EQ(pcm[kG711FrameSamples - 1], 32256);
    EXPECT_EQ(pcm[kG711FrameSamples], 7);
}

}  // namespace
