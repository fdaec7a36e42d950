// G.726 against an independent coder: its decoder must give exactly twice our decoder's output
// for the same codes at every rate, and it must understand our 16 kbit/s encoder.
extern "C" {
#include <spandsp.h>
}

#include <audiocodec/G726Coder.h>

#include "CodePacking.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace {

using namespace audiocodec;

constexpr int kFrames = 40;

std::vector<std::uint8_t> PeerEncode(const std::vector<std::int16_t>& pcm, int bitRate) {
    g726_state_t* peer = g726_init(nullptr, bitRate, G726_ENCODING_LINEAR, G726_PACKING_NONE);
    std::vector<std::uint8_t> codes(pcm.size());
    g726_encode(peer, codes.data(), pcm.data(), static_cast<int>(pcm.size()));
    g726_free(peer);
    return codes;
}

std::vector<std::int16_t> PeerDecode(const std::vector<std::uint8_t>& codes, int bitRate) {
    g726_state_t* peer = g726_init(nullptr, bitRate, G726_ENCODING_LINEAR, G726_PACKING_NONE);
    std::vector<std::int16_t> pcm(codes.size());
    g726_decode(peer, pcm.data(), codes.data(), static_cast<int>(codes.size()));
    g726_free(peer);
    return pcm;
}

// Our decoder over whole frames, the first with the reset flag.
std::vector<std::int16_t> OurDecode(const std::vector<std::uint8_t>& packed, int bitRate) {
    G726DecoderParam param{};
    param.bitRate = static_cast<std::uint32_t>(bitRate);
    G726MemInfo memory{};
    EXPECT_EQ(G726DecoderQueryMemory(&param, &memory), kG726Ok);
    std::vector<std::uint8_t> storage(memory.size + memory.alignment);
    auto base = reinterpret_cast<std::uintptr_t>(storage.data());
    memory.address =
        reinterpret_cast<void*>((base + memory.alignment - 1) & ~std::uintptr_t{memory.alignment - 1});
    void* state = nullptr;
    EXPECT_EQ(G726DecoderCreate(&param, &memory, &state), kG726Ok);
    const std::size_t frameBytes = static_cast<std::size_t>(kG726FrameSamples) * (bitRate / 8000) / 8;
    std::vector<std::int16_t> pcm;
    for (std::size_t off = 0; off + frameBytes <= packed.size(); off += frameBytes) {
        std::int16_t frame[kG726FrameSamples];
        G726DecodeIo io{};
        io.input = packed.data() + off;
        io.output = frame;
        io.inputLength = static_cast<std::uint32_t>(frameBytes);
        io.reset = off == 0 ? 1 : 0;
        EXPECT_EQ(G726Decode(state, &io), kG726Ok);
        EXPECT_EQ(io.inputUsed, frameBytes);
        pcm.insert(pcm.end(), frame, frame + kG726FrameSamples);
    }
    return pcm;
}

void ExpectTwiceOurs(const std::vector<std::int16_t>& ours, const std::vector<std::int16_t>& peer) {
    ASSERT_EQ(ours.size(), peer.size());
    int mismatches = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // The peer's 16-bit output wraps where twice ours leaves the range. Where ours is held at
        // the end of its range, the peer's has wrapped further and says nothing.
        if (ours[i] == std::numeric_limits<std::int16_t>::max() ||
            ours[i] == std::numeric_limits<std::int16_t>::min())
            continue;
        if (peer[i] != static_cast<std::int16_t>(2 * ours[i])) {
            if (mismatches++ == 0) first = i;
        }
    }
    EXPECT_EQ(mismatches, 0) << "first at sample " << first << ": ours " << ours[first] << " peer "
                             << peer[first];
}

class G726Rates : public ::testing::TestWithParam<int> {};

TEST_P(G726Rates, DecoderMatchesPeerOnPeerCodes) {
    const int bitRate = GetParam();
    const int bits = bitRate / 8000;
    for (const auto& input : {audiotest::SpeechLike(kFrames * kG726FrameSamples, 8000),
                              audiotest::Tone(kFrames * kG726FrameSamples, 1020, 8000, 12000),
                              audiotest::SpeechLike(kFrames * kG726FrameSamples, 8000, 30000)}) {
        const auto codes = PeerEncode(input, bitRate);
        ExpectTwiceOurs(OurDecode(audiotest::PackMsbFirst(codes, bits), bitRate), PeerDecode(codes, bitRate));
    }
}

// Codes drawn at random drive the predictor to the ends of its ranges: the widest coefficients
// and the products that pass 15 bits.
TEST_P(G726Rates, DecoderMatchesPeerOnRandomCodes) {
    const int bitRate = GetParam();
    const int bits = bitRate / 8000;
    std::mt19937 random(static_cast<std::uint32_t>(bitRate));
    std::vector<std::uint8_t> codes(kFrames * kG726FrameSamples);
    for (auto& code : codes) code = static_cast<std::uint8_t>(random() % (1u << bits));
    ExpectTwiceOurs(OurDecode(audiotest::PackMsbFirst(codes, bits), bitRate), PeerDecode(codes, bitRate));
}

INSTANTIATE_TEST_SUITE_P(AllRates, G726Rates, ::testing::Values(16000, 24000, 32000, 40000));

TEST(G726Oracle, PeerDecodesOurEncoder) {
    const auto input = audiotest::SpeechLike(kFrames * kG726FrameSamples, 8000);
    G726EncoderParam param{};
    param.sampleRate = 8000;
    param.channels = 1;
    param.bitRate = 16000;
    G726MemInfo memory{};
    ASSERT_EQ(G726EncoderQueryMemory(&param, &memory), kG726Ok);
    alignas(128) std::uint8_t storage[512];
    ASSERT_LE(memory.size, sizeof(storage));
    memory.address = storage;
    void* state = nullptr;
    ASSERT_EQ(G726EncoderCreate(&param, &memory, &state), kG726Ok);
    std::vector<std::uint8_t> packed;
    for (int f = 0; f < kFrames; ++f) {
        std::uint8_t out[kG726FrameBytes16k];
        G726EncodeIo io{input.data() + f * kG726FrameSamples, out, 0, f == 0 ? 1u : 0u};
        ASSERT_EQ(G726Encode(state, &io), kG726Ok);
        packed.insert(packed.end(), out, out + sizeof(out));
    }
    // Unpack independently of the library: four codes a byte, the first in the top bits.
    std::vector<std::uint8_t> codes;
    for (auto byte : packed) {
        for (int shift = 6; shift >= 0; shift -= 2)
            codes.push_back(static_cast<std::uint8_t>((byte >> shift) & 3));
    }
    const auto peer = PeerDecode(codes, 16000);
    ExpectTwiceOurs(OurDecode(packed, 16000), peer);
    // The peer reconstructs the quarter-scale input at its own gain of 4: half the amplitude back
    // through our pair, the full amplitude here.
    EXPECT_GT(audiotest::SnrDb(input, peer, 320), 6.0);
}

}  // namespace
