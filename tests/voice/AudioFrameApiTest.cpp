// The audio frame exports as an application calls them.
#include <zentnetsdk/ZentNetSDK.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
void* const kBad = reinterpret_cast<void*>(~std::uintptr_t{0});

class AudioFrameApiTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(DUZ_AZU_Init()); }
    void TearDown() override { EXPECT_TRUE(DUZ_AZU_Cleanup()); }
};

// Little-endian PCM of a tone, written byte by byte.
std::vector<unsigned char> Tone(std::size_t samples, double hz, double rate, double amplitude,
                                std::size_t first = 0) {
    std::vector<unsigned char> pcm(samples * 2);
    for (std::size_t i = 0; i < samples; ++i) {
        const auto s = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2 * kPi * hz * double(i + first) / rate)));
        pcm[2 * i] = static_cast<unsigned char>(static_cast<std::uint16_t>(s) & 0xFF);
        pcm[2 * i + 1] = static_cast<unsigned char>(static_cast<std::uint16_t>(s) >> 8);
    }
    return pcm;
}

std::int16_t SampleAt(const unsigned char* pcm, std::size_t i) {
    return static_cast<std::int16_t>(pcm[2 * i] | (pcm[2 * i + 1] << 8));
}

double Rms(const unsigned char* pcm, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(SampleAt(pcm, i)) * SampleAt(pcm, i);
    return std::sqrt(sum / double(to - from));
}

}  // namespace

TEST(AudioFrameApiBeforeInit, EveryCoderExportFailsWith3) {
    unsigned char in[1280] = {}, out[1280] = {};
    void* h = nullptr;
    EXPECT_FALSE(DUZ_AZU_EncodeG711Frame(0, in, out));
    EXPECT_FALSE(DUZ_AZU_DecodeG711Frame(1, in, out));
    EXPECT_EQ(DUZ_AZU_InitG722Encoder(), kBad);
    EXPECT_EQ(DUZ_AZU_InitG722Decoder(16000), kBad);
    EXPECT_EQ(DUZ_AZU_InitG726Encoder(&h), kBad);
    EXPECT_EQ(DUZ_AZU_InitG726Decoder(&h), kBad);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 3u);
}

TEST_F(AudioFrameApiTest, G711CodesMatchTheLawsAtTheirEdgesFromUnalignedBuffers) {
    struct Case {
        std::int16_t pcm;
        unsigned char alaw, mulaw;
    };
    const Case cases[] = {{0, 0xD5, 0xFF}, {-1, 0x55, 0x7F}, {32767, 0xAA, 0x80}, {-32768, 0x2A, 0x00}};
    std::array<unsigned char, 321> pcm{};  // the frame starts at an odd address
    for (std::size_t i = 0; i < 160; ++i) {
        const auto s = static_cast<std::uint16_t>(cases[i % 4].pcm);
        pcm[1 + 2 * i] = static_cast<unsigned char>(s & 0xFF);
        pcm[2 + 2 * i] = static_cast<unsigned char>(s >> 8);
    }
    unsigned char alaw[160], mulaw[160];
    ASSERT_TRUE(DUZ_AZU_EncodeG711Frame(7, pcm.data() + 1, alaw)) << "any law but 0 is A-law";
    ASSERT_TRUE(DUZ_AZU_EncodeG711Frame(0, pcm.data() + 1, mulaw));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    for (std::size_t i = 0; i < 160; ++i) {
        EXPECT_EQ(alaw[i], cases[i % 4].alaw) << i;
        EXPECT_EQ(mulaw[i], cases[i % 4].mulaw) << i;
    }

    const unsigned char aCodes[4] = {0xD5, 0x55, 0xAA, 0x2A};
    const std::int16_t aValues[4] = {8, -8, 32256, -32256};
    unsigned char codes[160];
    for (std::size_t i = 0; i < 160; ++i) codes[i] = aCodes[i % 4];
    std::array<unsigned char, 321> out{};
    ASSERT_TRUE(DUZ_AZU_DecodeG711Frame(1, codes, out.data() + 1));
    for (std::size_t i = 0; i < 160; ++i) EXPECT_EQ(SampleAt(out.data() + 1, i), aValues[i % 4]) << i;

    EXPECT_FALSE(DUZ_AZU_EncodeG711Frame(0, nullptr, codes));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_DecodeG711Frame(0, codes, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
}

TEST_F(AudioFrameApiTest, WidebandRatesHandlesAndFrameSizes) {
    for (int rate : {8000, 48000}) {
        EXPECT_EQ(DUZ_AZU_InitG722Decoder(rate), kBad) << rate;
        EXPECT_EQ(DUZ_AZU_GetLastError(), 41u);
    }
    void* encoder = DUZ_AZU_InitG722Encoder();
    ASSERT_NE(encoder, kBad);
    const std::vector<unsigned char> tone = Tone(640 * 4, 440, 16000, 8000);
    std::vector<unsigned char> coded(80 * 4), decoded(1280 * 4);
    void* decoder = DUZ_AZU_InitG722Decoder(16000);
    ASSERT_NE(decoder, kBad);
    for (int f = 0; f < 4; ++f) {
        ASSERT_TRUE(
            DUZ_AZU_EncodeG722Frame(encoder, const_cast<unsigned char*>(&tone[1280 * f]), &coded[80 * f]));
        ASSERT_TRUE(DUZ_AZU_DecodeG722Frame(decoder, &coded[80 * f], &decoded[1280 * f]));
    }
    for (std::size_t i = 0; i < decoded.size() / 2; ++i) EXPECT_EQ(SampleAt(decoded.data(), i) & 3, 0) << i;
    EXPECT_GT(Rms(decoded.data(), 1280, 2560), 1000.0) << "the tone comes back";

    void* fast = DUZ_AZU_InitG722Decoder(32000);
    ASSERT_NE(fast, kBad);
    std::vector<unsigned char> half(1280, 0x5A);
    ASSERT_TRUE(DUZ_AZU_DecodeG722Frame(fast, coded.data(), half.data()));
    for (std::size_t i = 640; i < 1280; ++i) ASSERT_EQ(half[i], 0x5A) << "one 640-byte frame only, at " << i;

    for (void* h : {static_cast<void*>(nullptr), kBad}) {
        EXPECT_FALSE(DUZ_AZU_DecodeG722Frame(h, coded.data(), decoded.data()));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
        EXPECT_FALSE(DUZ_AZU_EncodeG722Frame(h, const_cast<unsigned char*>(tone.data()), coded.data()));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    }
    DUZ_AZU_ReleaseG722Encoder(encoder);
    DUZ_AZU_ReleaseG722Decoder(decoder);
    DUZ_AZU_ReleaseG722Decoder(fast);
    DUZ_AZU_ReleaseG722Decoder(kBad);
}

TEST_F(AudioFrameApiTest, G726HandlesResetsAndHalfAmplitudeRoundTrip) {
    EXPECT_EQ(DUZ_AZU_InitG726Encoder(nullptr), kBad);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(DUZ_AZU_InitG726Decoder(nullptr), kBad);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    void* stored = nullptr;
    void* encoder = DUZ_AZU_InitG726Encoder(&stored);
    ASSERT_NE(encoder, kBad);
    EXPECT_EQ(encoder, stored);
    void* other = DUZ_AZU_InitG726Encoder(&stored);
    void* decoder = DUZ_AZU_InitG726Decoder(&stored);
    ASSERT_NE(decoder, kBad);
    EXPECT_EQ(decoder, stored);

    const std::vector<unsigned char> tone = Tone(320 * 6, 500, 8000, 12000);
    unsigned char first[80], again[80], cont[80], asZero[80];
    ASSERT_TRUE(DUZ_AZU_EncodeG726Frame(encoder, const_cast<unsigned char*>(tone.data()), first, 1));
    ASSERT_TRUE(DUZ_AZU_EncodeG726Frame(encoder, const_cast<unsigned char*>(tone.data()), again, 1));
    EXPECT_EQ(std::memcmp(first, again, 80), 0) << "a reset frame does not depend on what came before";
    ASSERT_TRUE(DUZ_AZU_EncodeG726Frame(other, const_cast<unsigned char*>(tone.data()), again, 1));
    ASSERT_TRUE(DUZ_AZU_EncodeG726Frame(encoder, const_cast<unsigned char*>(&tone[640]), cont, 0));
    ASSERT_TRUE(DUZ_AZU_EncodeG726Frame(other, const_cast<unsigned char*>(&tone[640]), asZero, 2));
    EXPECT_EQ(std::memcmp(cont, asZero, 80), 0) << "only the lowest bit of the reset byte counts";

    std::vector<unsigned char> decoded(640 * 6);
    unsigned char codes[80];
    void* roundTrip = DUZ_AZU_InitG726Encoder(&stored);
    for (int f = 0; f < 6; ++f) {
        ASSERT_TRUE(
            DUZ_AZU_EncodeG726Frame(roundTrip, const_cast<unsigned char*>(&tone[640 * f]), codes, f == 0));
        ASSERT_TRUE(DUZ_AZU_DecodeG726Frame(decoder, codes, &decoded[640 * f], f == 0));
    }
    const double ratio = Rms(decoded.data(), 640, 1920) / Rms(tone.data(), 640, 1920);
    EXPECT_NEAR(ratio, 0.5, 0.1) << "the pair gives back about half the amplitude";

    EXPECT_FALSE(DUZ_AZU_DecodeG726Frame(kBad, codes, decoded.data(), 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    DUZ_AZU_ReleaseG726Encoder(kBad);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    unsigned char g711[160];
    EXPECT_TRUE(DUZ_AZU_EncodeG711Frame(0, const_cast<unsigned char*>(tone.data()), g711));
    DUZ_AZU_ReleaseG726Decoder(kBad);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u) << "the decoder's release ignores a bad handle";
    for (void* h : {encoder, other, roundTrip}) DUZ_AZU_ReleaseG726Encoder(h);
    DUZ_AZU_ReleaseG726Decoder(decoder);
}
