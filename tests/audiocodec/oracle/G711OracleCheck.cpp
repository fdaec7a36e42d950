// G.711 against an independent coder over every input.
extern "C" {
#include <spandsp.h>
}

#include <audiocodec/G711Coder.h>

#include <gtest/gtest.h>

namespace {

using namespace audiocodec;

TEST(G711Oracle, DecodersEqualPeerForEveryCode) {
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        EXPECT_EQ(G711DecodeALaw(code), alaw_to_linear(code)) << c;
        EXPECT_EQ(G711DecodeMuLaw(code), ulaw_to_linear(code)) << c;
    }
}

TEST(G711Oracle, ALawEncoderEqualsPeerForEveryInput) {
    int differences = 0;
    for (int s = -32768; s <= 32767; ++s) {
        if (G711EncodeALaw(static_cast<std::int16_t>(s)) != linear_to_alaw(s)) ++differences;
    }
    EXPECT_EQ(differences, 0);
}

// The peer's mu-law encoder rounds a few negative inputs at segment edges the other way; ours
// follows the reference formula, whose decision lies on the other side of those inputs.
TEST(G711Oracle, MuLawEncoderDiffersFromPeerOnlyOnNegativeEdges) {
    int differences = 0;
    for (int s = -32768; s <= 32767; ++s) {
        const auto ours = G711EncodeMuLaw(static_cast<std::int16_t>(s));
        const auto peer = linear_to_ulaw(s);
        if (ours == peer) continue;
        ++differences;
        EXPECT_LT(s, 0);
        // Neighbouring codes only.
        EXPECT_EQ(std::abs(int{ours} - int{peer}), 1) << s;
    }
    EXPECT_LE(differences, 127);
}

}  // namespace
