/*
 * Checks the G.726 encoder and decoder at two levels, caller-owned state memory and opaque
 * handles, plus the aligned allocator. At the lower level a test queries the size, hands over
 * memory, creates a state in it and then codes frame by frame. The state carries its adaptation
 * from frame to frame, so results depend on call order and on the reset flag passed with the first
 * frame. Frames are 320 samples, which become 80 bytes at 16 kbit/s.
 */
#include <audiocodec/AlignedMemory.h>
#include <audiocodec/G726Coder.h>

#include "TestSignals.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using namespace audiocodec;

// Caller memory for one coder state, aligned as the query asks.
struct StateMemory {
    // The created state lives inside this array, so the object has to outlive any state pointer
    // obtained from it.
    alignas(128) std::uint8_t bytes[1024];
    // The size is what the caller claims, not what the array holds, so a test can report 131 bytes
    // and provoke the memory error while 1024 really exist.
    G726MemInfo Info(std::uint32_t size) { return {bytes, size, 128}; }
};

// The defaults, 8000 Hz mono at 16 kbit/s, are the combination creation accepts; a test overrides
// only the value it wants refused.
G726EncoderParam EncoderParam(std::uint32_t rate = 8000, std::uint32_t channels = 1,
                              std::uint32_t bitRate = 16000) {
    G726EncoderParam p{};
    p.sampleRate = rate;
    p.channels = channels;
    p.bitRate = bitRate;
    return p;
}

TEST(G726, QueriesAndCreateChecksInOrder) {
    G726MemInfo info{};
    const auto encoder = EncoderParam();
    // The query fills in size and alignment but leaves the address null: supplying the memory
    // remains the caller's job.
    ASSERT_EQ(G726EncoderQueryMemory(&encoder, &info), kG726Ok);
    EXPECT_EQ(info.address, nullptr);
    EXPECT_GE(info.size, 260u);
    EXPECT_EQ(info.alignment, 128u);
    EXPECT_EQ(G726EncoderQueryMemory(&encoder, nullptr), kG726ErrArgument);
    G726DecoderParam decoder{16000, {}};
    ASSERT_EQ(G726DecoderQueryMemory(&decoder, &info), kG726Ok);
    EXPECT_GE(info.size, 248u);
    EXPECT_EQ(info.alignment, 128u);

    StateMemory m;
    void* state = nullptr;
    struct EncoderCase {
        G726EncoderParam param;
        std::uint32_t size;
        std::uint32_t result;
    };
    // Rows with two or three wrong values pin the order of the checks. 16000 Hz with 24000 bit/s
    // reports the bit rate, and 16000 Hz with two channels reports the sample rate, so the order
    // is bit rate, sample rate, channels.
    const EncoderCase cases[] = {
        {EncoderParam(), 131, kG726ErrMemory},
        {EncoderParam(8000, 1, 24000), 1024, kG726ErrBitRate},
        {EncoderParam(16000, 1, 24000), 1024, kG726ErrBitRate},  // bit rate is checked first
        {EncoderParam(16000, 1, 16000), 1024, kG726ErrSampleRate},
        {EncoderParam(16000, 2, 16000), 1024, kG726ErrSampleRate},
        {EncoderParam(8000, 2, 16000), 1024, kG726ErrChannels},
        {EncoderParam(), 1024, kG726Ok},
    };
    for (const auto& c : cases) {
        auto mem = m.Info(c.size);
        EXPECT_EQ(G726EncoderCreate(&c.param, &mem, &state), c.result) << c.param.sampleRate << " " << c.size;
    }
    auto mem = m.Info(1024);
    const auto ok = EncoderParam();
    EXPECT_EQ(G726EncoderCreate(nullptr, &mem, &state), kG726ErrArgument);
    EXPECT_EQ(G726EncoderCreate(&ok, nullptr, &state), kG726ErrArgument);
    // A null address counts as a bad argument, not as a memory error, even though the claimed size
    // is sufficient.
    G726MemInfo noAddress{nullptr, 1024, 128};
    EXPECT_EQ(G726EncoderCreate(&ok, &noAddress, &state), kG726ErrArgument);

    // At 8000 samples a second these rates would mean 1, 1.5 and 6 bits a sample; the accepted
    // ones below give 2 to 5.
    for (std::uint32_t rate : {8000u, 12000u, 48000u}) {
        G726DecoderParam bad{rate, {}};
        EXPECT_EQ(G726DecoderCreate(&bad, &mem, &state), kG726ErrBitRate) << rate;
    }
    auto small = m.Info(119);
    EXPECT_EQ(G726DecoderCreate(&decoder, &small, &state), kG726ErrMemory);
    EXPECT_EQ(G726DecoderCreate(nullptr, &mem, &state), kG726ErrArgument);
    for (std::uint32_t rate : {16000u, 24000u, 32000u, 40000u}) {
        G726DecoderParam good{rate, {}};
        EXPECT_EQ(G726DecoderCreate(&good, &mem, &state), kG726Ok) << rate;
        // The state pointer is the start of the caller's memory, so creating again in the same
        // memory replaces the previous state.
        EXPECT_EQ(state, static_cast<void*>(m.bytes));
    }
}

TEST(G726, ProcessCallsRefuseMissingBuffers) {
    StateMemory m;
    auto mem = m.Info(1024);
    void* state = nullptr;
    const auto param = EncoderParam();
    ASSERT_EQ(G726EncoderCreate(&param, &mem, &state), kG726Ok);
    std::int16_t pcm[kG726FrameSamples] = {};
    std::uint8_t codes[200] = {};
    // The fields are input, output, output length (filled in by the call) and reset flag. Here
    // only the output is missing.
    G726EncodeIo encodeIo{pcm, nullptr, 0, 1};
    EXPECT_EQ(G726Encode(state, nullptr), kG726ErrArgument);
    EXPECT_EQ(G726Encode(nullptr, &encodeIo), kG726ErrArgument);
    EXPECT_EQ(G726Encode(state, &encodeIo), kG726ErrArgument);
    encodeIo = {nullptr, codes, 0, 1};
    EXPECT_EQ(G726Encode(state, &encodeIo), kG726ErrArgument);

    G726DecoderParam dparam{24000, {}};
    // This reuses the encoder's memory and overwrites its state pointer, so no encoder call may
    // follow in this test.
    ASSERT_EQ(G726DecoderCreate(&dparam, &mem, &state), kG726Ok);
    G726DecodeIo io{};
    io.input = codes;
    io.output = nullptr;
    io.inputLength = 120;
    EXPECT_EQ(G726Decode(state, &io), kG726ErrArgument);
    io.output = pcm;
    io.inputLength = 80;  // a 24 kbit/s frame is 120 bytes
    // The marker shows that a short input is refused before any output is written.
    pcm[0] = 1234;
    EXPECT_EQ(G726Decode(state, &io), kG726InputShort);
    EXPECT_EQ(pcm[0], 1234);
    io.inputLength = 120;
    EXPECT_EQ(G726Decode(state, &io), kG726Ok);
    // One 24 kbit/s frame is 320 samples of 3 bits, 960 bits or 120 bytes. The output length is in
    // bytes too: 320 samples of 2 bytes make 640.
    EXPECT_EQ(io.inputUsed, 120u);
    EXPECT_EQ(io.outputLength, 640u);

    std::uint32_t bytes = 0;
    EXPECT_EQ(G726GetFrameBytes(nullptr), kG726ErrArgument);
    EXPECT_EQ(G726GetFrameBytes(&bytes), kG726Ok);
    EXPECT_EQ(bytes, 640u);
    EXPECT_EQ(G726FixedValue(), 0x0129174Du);
}

// Runs our encoder over frames, returning all codes; the first frame resets when asked.
std::vector<std::uint8_t> EncodeFrames(void* state, const std::vector<std::int16_t>& pcm,
                                       std::uint32_t firstReset) {
    std::vector<std::uint8_t> out;
    // A trailing partial frame is dropped: 1000 samples give three frames and leave 40 unread.
    for (std::size_t off = 0; off + kG726FrameSamples <= pcm.size(); off += kG726FrameSamples) {
        std::uint8_t codes[kG726FrameBytes16k];
        // Later frames pass 0, so they continue from the state the previous frame left behind.
        G726EncodeIo io{pcm.data() + off, codes, 0, off == 0 ? firstReset : 0u};
        EXPECT_EQ(G726Encode(state, &io), kG726Ok);
        EXPECT_EQ(io.outputLength, 80u);
        out.insert(out.end(), codes, codes + sizeof(codes));
    }
    return out;
}

TEST(G726, ResetFlagRestartsFromTheInitialStateAndOnlyItsLowBitCounts) {
    StateMemory m;
    auto mem = m.Info(1024);
    void* state = nullptr;
    const auto param = EncoderParam();
    ASSERT_EQ(G726EncoderCreate(&param, &mem, &state), kG726Ok);
    const auto pcm = audiotest::SpeechLike(kG726FrameSamples * 3, 8000);
    const std::vector<std::int16_t> first(pcm.begin(), pcm.begin() + kG726FrameSamples);

    const auto a = EncodeFrames(state, first, 1);
    // Without this run a broken reset could go unnoticed less visibly, as the state would have
    // seen only one frame before the next call.
    EncodeFrames(state, pcm, 1);                   // move the state on
    const auto b = EncodeFrames(state, first, 3);  // 3 has the low bit: a reset
    EXPECT_EQ(a, b);
    // The state has now adapted to one frame, so the same samples meet different predictions and
    // step sizes and yield other codes.
    const auto c = EncodeFrames(state, first, 2);  // 2 is no reset: continues from the state
    EXPECT_NE(a, c);
}

TEST(G726, SixteenKbitPacksFourCodesAByteFirstSampleOnTop) {
    StateMemory m;
    auto mem = m.Info(1024);
    void* state = nullptr;
    const auto param = EncoderParam();
    ASSERT_EQ(G726EncoderCreate(&param, &mem, &state), kG726Ok);
    // From the initial state the first sample's estimate is 0: its code shows the sign of the
    // input alone (0 or 1 positive, 2 or 3 negative). A large positive, a large negative pair.
    std::vector<std::int16_t> pcm(kG726FrameSamples, 0);
    pcm[0] = 20000;
    // The reset in each of the three runs matters: only from the initial state is the first
    // estimate 0.
    const auto codes = EncodeFrames(state, pcm, 1);
    EXPECT_EQ(codes[0] >> 6, 1);  // large positive: outer level
    std::fill(pcm.begin(), pcm.end(), 0);
    pcm[0] = -20000;
    const auto negative = EncodeFrames(state, pcm, 1);
    EXPECT_EQ(negative[0] >> 6, 2);  // large negative: outer level
    // A zero first sample codes as positive and the negative second one lands in bits 5 and 4.
    // Codes 1 and 2, for example, would make the top four bits 0110.
    pcm[0] = 0;
    pcm[1] = -20000;
    const auto second = EncodeFrames(state, pcm, 1);
    EXPECT_LT(second[0] >> 6, 2);
    EXPECT_GE((second[0] >> 4) & 3, 2);
}

TEST(G726, ToneComesBackAtHalfAmplitude) {
    AudioCoderHandle encoder = kInvalidAudioHandle;
    AudioCoderHandle decoder = kInvalidAudioHandle;
    ASSERT_EQ(AudioG726EncoderCreate(&encoder), AudioCallStatus::kOk);
    ASSERT_EQ(AudioG726DecoderCreate(&decoder), AudioCallStatus::kOk);
    // The handle is a multiple of 128, the same alignment the state query asks for.
    EXPECT_EQ(encoder % 128, 0u);
    const auto pcm = audiotest::Tone(kG726FrameSamples * 20, 440, 8000, 16000);
    std::vector<std::int16_t> out;
    // The loop relies on the tone being a whole number of frames, here 20; any other length would
    // read past its end on the last pass.
    for (std::size_t off = 0; off < pcm.size(); off += kG726FrameSamples) {
        std::uint8_t codes[kG726FrameBytes16k];
        std::int16_t frame[kG726FrameSamples];
        // Both sides reset on the same frame and then run on, because the decoder can only follow
        // the encoder if their states adapt in step.
        const std::uint32_t reset = off == 0 ? 1 : 0;
        G726EncodeIo eio{pcm.data() + off, codes, 0, reset};
        ASSERT_EQ(AudioG726Encode(encoder, &eio), AudioCallStatus::kOk);
        G726DecodeIo dio{};
        dio.input = codes;
        dio.output = frame;
        dio.inputLength = kG726FrameBytes16k;
        dio.reset = reset;
        ASSERT_EQ(AudioG726Decode(decoder, &dio), AudioCallStatus::kOk);
        out.insert(out.end(), frame, frame + kG726FrameSamples);
    }
    double in = 0;
    double back = 0;
    // The first 1600 samples, five frames, are left out so that the initial adaptation does not
    // weigh on the result.
    for (std::size_t i = 1600; i < pcm.size(); ++i) {
        in += double(pcm[i]) * pcm[i];
        back += double(out[i]) * out[i];
    }
    // Energies are squares of amplitudes, so half the amplitude is a quarter of the energy, and
    // the root of 0.25 gives 0.5.
    const double ratio = std::sqrt(back / in);
    EXPECT_NEAR(ratio, 0.5, 0.1);
    // The output is doubled before comparing. Unscaled, the missing half would itself count as
    // error and hold the ratio near 6 dB however good the coding was.
    EXPECT_GT(audiotest::SnrDb(pcm, out, 1600, 2.0), 8.0);
    EXPECT_EQ(AudioG726EncoderDestroy(encoder), AudioCallStatus::kOk);
    AudioG726DecoderDestroy(decoder);
}

TEST(G726, HandleLevelRefusesBadHandlesAndBuffers) {
    EXPECT_EQ(AudioG726EncoderCreate(nullptr), AudioCallStatus::kBadArgument);
    EXPECT_EQ(AudioG726DecoderCreate(nullptr), AudioCallStatus::kBadArgument);
    std::int16_t pcm[kG726FrameSamples] = {};
    std::uint8_t codes[kG726FrameBytes16k] = {};
    G726EncodeIo eio{pcm, codes, 0, 1};
    G726DecodeIo dio{};
    dio.input = codes;
    dio.output = pcm;
    dio.inputLength = 80;
    for (AudioCoderHandle bad : {kNoAudioHandle, kInvalidAudioHandle}) {
        EXPECT_EQ(AudioG726Encode(bad, &eio), AudioCallStatus::kBadArgument);
        EXPECT_EQ(AudioG726Decode(bad, &dio), AudioCallStatus::kBadArgument);
        EXPECT_EQ(AudioG726EncoderDestroy(bad), AudioCallStatus::kBadArgument);
        AudioG726DecoderDestroy(bad);  // silently nothing
    }
    // A valid handle is needed here so that the refusals below can only come from the missing
    // buffers.
    AudioCoderHandle encoder = kInvalidAudioHandle;
    ASSERT_EQ(AudioG726EncoderCreate(&encoder), AudioCallStatus::kOk);
    G726EncodeIo noOutput{pcm, nullptr, 0, 1};
    EXPECT_EQ(AudioG726Encode(encoder, &noOutput), AudioCallStatus::kBadArgument);
    EXPECT_EQ(AudioG726Encode(encoder, nullptr), AudioCallStatus::kBadArgument);
    EXPECT_EQ(AudioG726EncoderDestroy(encoder), AudioCallStatus::kOk);
}

TEST(AlignedMemory, KeepsTheAlignmentAndRefusesOddOnes) {
    for (std::size_t alignment : {1u, 8u, 128u, 4096u}) {
        void* p = AlignedAlloc(100, alignment);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignment, 0u);
        // Writing all 100 bytes checks that the requested size is usable from the aligned address
        // on, not merely that the address is aligned.
        std::memset(p, 0xAB, 100);
        AlignedFree(p);
    }
    EXPECT_EQ(AlignedAlloc(100, 0), nullptr);
    // 96 is a multiple of 32 but not a power of two, which is what an alignment has to be.
    EXPECT_EQ(AlignedAlloc(100, 96), nullptr);
    // Adding the alignment to this size would wrap around to 119, so an unchecked sum would yield
    // a tiny block instead of a failure.
    EXPECT_EQ(AlignedAlloc(SIZE_MAX - 8, 128), nullptr);
    AlignedFree(nullptr);
}

}  // namespace
