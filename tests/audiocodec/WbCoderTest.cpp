/*
 * Checks the wideband transform coder at 16, 24 and 32 kbit/s, first through states in test-owned
 * memory and then through handles. Samples run through an encoder into 20 ms frames and back
 * through a decoder; the tests judge waveform, bit layout, printed messages and the handling of
 * damaged frames. Encoder and decoder must be set up for the same bit rate, since it alone fixes
 * the frame size. Both keep state between frames, so a test that needs a clean start builds a new
 * coder.
 */
#include <audiocodec/WbAudioCoder.h>

#include "TestSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace audiocodec;

// A coder state in test-owned memory.
struct Coder {
    // Both the state pointer and the parameter's memory pointer aim into this vector. Moving a
    // Coder keeps them valid because the heap block moves along; a copy would still point into the
    // original's block.
    std::vector<std::uint8_t> memory;
    WbCoderParam param{};
    void* state = nullptr;

    static Coder Encoder(std::int32_t bitRate) {
        Coder c;
        c.param.bitRate = bitRate;
        // The order is fixed: the bit rate goes in, the query reports the state size, the memory
        // is sized and attached, and only then can creation succeed. A refused rate leaves the
        // state null.
        WbEncoderQueryMemory(&c.param);
        c.memory.resize(static_cast<std::size_t>(c.param.stateSize));
        c.param.stateMemory = c.memory.data();
        c.state = WbEncoderCreate(&c.param);
        return c;
    }
    static Coder Decoder(std::int32_t bitRate) {
        Coder c;
        c.param.bitRate = bitRate;
        WbDecoderQueryMemory(&c.param);
        c.memory.resize(static_cast<std::size_t>(c.param.stateSize));
        c.param.stateMemory = c.memory.data();
        c.state = WbDecoderCreate(&c.param);
        return c;
    }
};

std::vector<std::uint8_t> Encode(Coder& encoder, const std::vector<std::int16_t>& pcm) {
    // Bits per second over 50 frames and 8 bits: 16000 gives 40 bytes, 24000 gives 60 and 32000
    // gives 80.
    const int frameBytes = encoder.param.bitRate / 400;
    // Room for whole frames only: 960 samples at 16 kbit/s are 3 frames, or 120 bytes. The input
    // must be a multiple of the frame length, as the encoder refuses anything else.
    std::vector<std::uint8_t> coded(pcm.size() / kWbFrameSamples * static_cast<std::size_t>(frameBytes));
    int written = -1;
    // The input length is passed in bytes, hence twice the sample count.
    EXPECT_EQ(WbEncode(encoder.state, pcm.data(), static_cast<int>(pcm.size() * 2), coded.data(), &written),
              1);
    EXPECT_EQ(written, static_cast<int>(coded.size()));
    return coded;
}

std::vector<std::int16_t> Decode(Coder& decoder, const std::vector<std::uint8_t>& coded) {
    const int frameBytes = decoder.param.bitRate / 400;
    std::vector<std::int16_t> pcm(coded.size() / static_cast<std::size_t>(frameBytes) * kWbFrameSamples);
    // The last pointer may be null. The call is expected to report 1 for damaged frames as well,
    // since the tests with spoiled and random bytes also come through here.
    EXPECT_EQ(WbDecode(decoder.state, coded.data(), static_cast<int>(coded.size()), pcm.data(), nullptr), 1);
    return pcm;
}

TEST(WbCoder, CreateRefusesRatesAndSmallMemoryWithItsMessages) {
    for (std::int32_t rate : {16000, 24000, 32000}) {
        EXPECT_NE(Coder::Encoder(rate).state, nullptr) << rate;
        EXPECT_NE(Coder::Decoder(rate).state, nullptr) << rate;
    }
    for (std::int32_t rate : {8000, 48000}) {
        // Only one capture can be active at a time, so each one is closed by reading it before the
        // next begins. The comparison is exact: the text has no line break and appears once for
        // query and creation together.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Coder::Decoder(rate).state, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: bitrate must be 16000 or 24000 or 32000");
    }
    WbCoderParam param{16000, 0, 0, nullptr};
    WbDecoderQueryMemory(&param);
    EXPECT_GE(param.stateSize, 1264);
    std::vector<std::uint8_t> memory(static_cast<std::size_t>(param.stateSize));
    param.stateMemory = memory.data();
    // One byte below the queried size is already refused, so the query reports the true minimum
    // and not a generous estimate.
    param.stateSize -= 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(WbDecoderCreate(&param), nullptr);
    // The message is matched character by character, its spelling included, so any change to the
    // text fails here.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "buffer alloced is samll!\n");
    param.stateSize = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(WbDecoderCreate(&param), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "buffer alloced is samll!\n");
    EXPECT_EQ(WbDecoderCreate(nullptr), nullptr);

    WbCoderParam encoder{16000, 0, 0, nullptr};
    WbEncoderQueryMemory(&encoder);
    EXPECT_GE(encoder.stateSize, 928);
    std::vector<std::uint8_t> encoderMemory(static_cast<std::size_t>(encoder.stateSize));
    encoder.stateMemory = encoderMemory.data();
    // The state is the start of the caller's memory, and creation also records the processor
    // features in the parameter block.
    EXPECT_EQ(WbEncoderCreate(&encoder), encoder.stateMemory);
    EXPECT_EQ(encoder.cpuFeatures, WbQueryCpuFeatures());
}

TEST(WbCoder, EncodeTakesWholeFramesOnly) {
    auto encoder = Coder::Encoder(16000);
    std::vector<std::int16_t> pcm(1000, 0);
    std::uint8_t out[200];
    int written = -1;
    // An empty input is a success that writes nothing, not an error.
    EXPECT_EQ(WbEncode(encoder.state, pcm.data(), 0, out, &written), 1);
    EXPECT_EQ(written, 0);
    testing::internal::CaptureStdout();
    // The 1000 is a byte count: one frame of 640 bytes and 360 left over. The call refuses the
    // whole input instead of coding the frame that fits.
    EXPECT_EQ(WbEncode(encoder.state, pcm.data(), 1000, out, &written), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "input pcm data size (1000) is not allign by audio frame (640 bytes)! \n");
    EXPECT_EQ(written, 0);
    EXPECT_EQ(WbEncode(nullptr, pcm.data(), 640, out, &written), 0);
}

struct RoundTripCase {
    const char* name;
    std::int32_t bitRate;
    bool speech;
    // Lower limit in dB, which the measured ratio must exceed.
    double minimumSnr;
};

// Measured on this coder: tones 31-41 dB at 16 kbit/s, the speech-like mixture about 18 dB.
TEST(WbCoder, RoundTripKeepsLevelAndWaveform) {
    constexpr RoundTripCase kCases[] = {
        {"tone 16k", 16000, false, 28},  {"tone 32k", 32000, false, 30},  {"speech 16k", 16000, true, 15},
        {"speech 24k", 24000, true, 17}, {"speech 32k", 32000, true, 19},
    };
    for (const auto& c : kCases) {
        // 50 frames are 16000 samples, one second of signal.
        const int samples = 50 * kWbFrameSamples;
        const auto input =
            c.speech ? audiotest::SpeechLike(samples, 16000) : audiotest::Tone(samples, 1000, 16000, 10000);
        auto encoder = Coder::Encoder(c.bitRate);
        auto decoder = Coder::Decoder(c.bitRate);
        const auto output = Decode(decoder, Encode(encoder, input));
        // The transform delays by one frame.
        const double snr = audiotest::SnrDb(input, output, kWbFrameSamples, 1.0, kWbFrameSamples);
        // Input sample i was compared with output sample i + 320, starting at i = 320. The last
        // input frame is left out, because its delayed output would lie beyond the end.
        EXPECT_GT(snr, c.minimumSnr) << c.name;
        // Decoded samples have their two lowest bits clear, so they step in multiples of 4.
        for (auto sample : output) ASSERT_EQ(sample & 3, 0) << c.name;
    }
}

// Reads the frame's words as the layout says: least significant byte first, most significant bit first.
struct FrameBits {
    // Held by reference, so the coded stream must outlive the reader.
    const std::vector<std::uint8_t>& bytes;
    std::size_t offset;
    // Counts bits from the start of the frame and carries over between calls, so successive codes
    // are read back to back, even across a word boundary.
    int position = 0;
    int Next(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i, ++position) {
            // Bytes 0x34 0x12 form the word 0x1234, read from bit 15 down: Next(5) returns 00010,
            // which is 2. Bit 16 then starts the word two bytes further on.
            const std::size_t word = offset + 2 * static_cast<std::size_t>(position / 16);
            const int bits = bytes[word] | (bytes[word + 1] << 8);
            value = (value << 1) | ((bits >> (15 - position % 16)) & 1);
        }
        return value;
    }
};

TEST(WbCoder, SilentFrameHasTheLowestEnvelopeAndEndsInOnes) {
    // Region 0 at its lowest index (5 bits of 0), then the code of "no change" for regions 1-13
    // as the code tables give it: {bits, code}.
    constexpr int kNoChange[13][2] = {{3, 5}, {4, 3}, {3, 4}, {3, 3}, {3, 0}, {3, 2}, {2, 3},
                                      {2, 3}, {3, 2}, {3, 3}, {2, 3}, {2, 3}, {2, 2}};
    for (std::int32_t rate : {16000, 24000, 32000}) {
        auto encoder = Coder::Encoder(rate);
        const auto coded = Encode(encoder, std::vector<std::int16_t>(3 * kWbFrameSamples, 0));
        const std::size_t frameBytes = static_cast<std::size_t>(rate / 400);
        ASSERT_EQ(coded.size(), 3 * frameBytes);
        // Starts at the third frame, byte 80 at 16 kbit/s.
        FrameBits bits{coded, 2 * frameBytes};
        EXPECT_EQ(bits.Next(5), 0) << rate;
        // These codes take 35 bits, so with the first 5 the envelope fills 40 bits, or 5 bytes, at
        // each of the rates.
        for (const auto& code : kNoChange) EXPECT_EQ(bits.Next(code[0]), code[1]) << rate;
        // The last word of a silent frame is padding.
        EXPECT_EQ(coded[3 * frameBytes - 1], 0xFF);
        EXPECT_EQ(coded[3 * frameBytes - 2], 0xFF);
    }
}

TEST(WbCoder, BadFrameRepeatsTheLastGoodOneThenFallsSilent) {
    auto encoder = Coder::Encoder(32000);
    auto decoder = Coder::Decoder(32000);
    const auto tone = Encode(encoder, audiotest::Tone(4 * kWbFrameSamples, 1000, 16000, 10000));
    // A separate encoder keeps the tone's history out of the silent frame.
    auto quiet = Coder::Encoder(32000);
    auto silent = Encode(quiet, std::vector<std::int16_t>(kWbFrameSamples, 0));
    silent[silent.size() - 1] = 0;  // padding that is not all ones spoils the frame
    std::vector<std::uint8_t> stream = tone;
    // Three bad frames follow frames 0 to 3. The second is decoded as silence but still carries
    // the overlap of the repeated tone, so only the third can come out as pure zeros.
    for (int i = 0; i < 3; ++i) stream.insert(stream.end(), silent.begin(), silent.end());
    const auto output = Decode(decoder, stream);
    auto energy = [&](int frame) {
        double e = 0;
        for (int i = frame * kWbFrameSamples; i < (frame + 1) * kWbFrameSamples; ++i)
            e += double(output[i]) * output[i];
        return e;
    };
    // Frame 3 is the last output made from good frames only and serves as the yardstick.
    const double toneFrame = energy(3);
    EXPECT_GT(energy(4), 0.5 * toneFrame);  // the last tone frame again
    EXPECT_GT(energy(5), 0.1 * toneFrame);  // its tail from the overlap
    EXPECT_EQ(energy(6), 0.0);              // the second bad frame in a row is silence
}

TEST(WbCoder, DecoderSurvivesArbitraryBytes) {
    std::uint32_t seed = 7;
    for (std::int32_t rate : {16000, 24000, 32000}) {
        auto decoder = Coder::Decoder(rate);
        std::vector<std::uint8_t> junk(static_cast<std::size_t>(rate / 400) * 200);
        for (auto& b : junk) {
            // The unsigned product wraps by definition, which keeps the sequence repeatable. Bits
            // 23 to 30 are taken because the low bits of such a generator repeat after short
            // periods.
            seed = seed * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(seed >> 23);
        }
        const auto output = Decode(decoder, junk);
        EXPECT_EQ(output.size(), 200u * kWbFrameSamples);
    }
}

TEST(WbCoder, HandleLevelCodesFortyMilliseconds) {
    AudioCoderHandle encoder = kInvalidAudioHandle;
    ASSERT_EQ(AudioG722EncoderCreate(&encoder), AudioCallStatus::kOk);
    const auto pcm = audiotest::Tone(2 * kWbFrameSamples, 1000, 16000, 8000);
    std::uint8_t coded[kWbSdkCodedBytes + 1];
    // A guard byte just past the coded data reveals a write beyond the 80 bytes.
    coded[kWbSdkCodedBytes] = 0x5A;
    ASSERT_EQ(AudioG722Encode(encoder, pcm.data(), coded), AudioCallStatus::kOk);
    EXPECT_EQ(coded[kWbSdkCodedBytes], 0x5A);

    for (std::int32_t rate : {16000, 24000, 32000}) {
        AudioCoderHandle decoder = kInvalidAudioHandle;
        ASSERT_EQ(AudioG722DecoderCreate(rate, &decoder), AudioCallStatus::kOk);
        // 0x1111 ends in the bits 01, while decoded samples end in 00, so a written sample cannot
        // be mistaken for the filler.
        std::vector<std::int16_t> out(2 * kWbFrameSamples, 0x1111);
        ASSERT_EQ(AudioG722Decode(decoder, coded, out.data()), AudioCallStatus::kOk);
        // At 24 and 32 kbit/s the 80 bytes hold one frame: the second half stays untouched.
        const bool oneFrame = rate != 16000;
        // The 80 bytes are two frames of 40 at 16 kbit/s, one of 60 with 20 left over at 24, and
        // exactly one of 80 at 32.
        EXPECT_EQ(out[kWbFrameSamples] == 0x1111, oneFrame) << rate;
        EXPECT_NE(out[kWbFrameSamples - 1], 0x1111) << rate;
        AudioG722DecoderDestroy(decoder);
    }
    AudioCoderHandle refused = kInvalidAudioHandle;
    testing::internal::CaptureStdout();
    // At handle level a refused rate is reported as kNoMemory, not kBadArgument, and the caller's
    // handle keeps its value. The capture only keeps printed text out of the test log.
    EXPECT_EQ(AudioG722DecoderCreate(8000, &refused), AudioCallStatus::kNoMemory);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(refused, kInvalidAudioHandle);
    EXPECT_EQ(AudioG722DecoderCreate(16000, nullptr), AudioCallStatus::kBadArgument);

    std::int16_t out[2 * kWbFrameSamples];
    for (AudioCoderHandle bad : {kNoAudioHandle, kInvalidAudioHandle}) {
        EXPECT_EQ(AudioG722Decode(bad, coded, out), AudioCallStatus::kBadArgument);
        EXPECT_EQ(AudioG722Encode(bad, pcm.data(), coded), AudioCallStatus::kBadArgument);
        // Destroying either invalid handle value has to return without effect.
        AudioG722DecoderDestroy(bad);
        AudioG722EncoderDestroy(bad);
    }
    EXPECT_EQ(AudioG722Encode(encoder, nullptr, coded), AudioCallStatus::kBadArgument);
    EXPECT_EQ(AudioG722Encode(encoder, pcm.data(), nullptr), AudioCallStatus::kBadArgument);
    AudioG722EncoderDestroy(encoder);
}

}  // namespace
