// The clocked file devices under the wave objects: capture hands on the file's bytes block by
// block at the audio's own pace and starts the file again at its end; playback writes each
// block once its play time is over and holds the rest queued meanwhile.
#include "VoiceAudioSupport.h"

#include <GlobalCtrl.h>
#include <WaveIn.h>
#include <WaveOut.h>

#include <NotRegularFile.h>
#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace voicetest;
using namespace std::chrono_literals;

struct Captured {
    std::mutex lock;
    std::vector<Bytes> blocks;
};
void OnBlock(const unsigned char* data, std::uint32_t bytes, void* context) {
    auto* c = static_cast<Captured*>(context);
    std::lock_guard<std::mutex> guard(c->lock);
    c->blocks.emplace_back(data, data + bytes);
}

constexpr ZRT_WAVE_FORMAT kNarrow{1, 1, 8000, 16000, 2, 16};  // 320-byte blocks last 20 ms

TEST(WaveFileDevice, CaptureIsClockedAndLoopsOverTheFile) {
    Bytes file(3 * 320);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i / 320 + 1);
    WriteFile(TestFile("wave_file_in.pcm"), file);
    SetEnvironment(ZRT_WAVE_IN_FILE_VARIABLE, TestFile("wave_file_in.pcm"));
    Captured captured;
    const auto opened = std::chrono::steady_clock::now();
    CWaveIn* in = WaveInCreate(&kNarrow, 320, OnBlock, &captured, ZRT_WaveFileOps());
    ASSERT_NE(in, nullptr) << SdkGetLastError();
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> guard(captured.lock);
            return captured.blocks.size() >= 5;
        },
        3s));
    const auto elapsed = std::chrono::steady_clock::now() - opened;
    EXPECT_EQ(WaveInDestroy(in), 0);
    // Five blocks of 20 ms cannot come sooner than 100 ms.
    EXPECT_GE(elapsed, 90ms);
    std::lock_guard<std::mutex> guard(captured.lock);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(captured.blocks[i], Bytes(320, static_cast<std::uint8_t>(i % 3 + 1))) << i;
}

TEST(WaveFileDevice, PlaybackWritesPlayedBlocksAndRefusesWhenAllAreQueued) {
    SetEnvironment(ZRT_WAVE_OUT_FILE_VARIABLE, TestFile("wave_file_out.pcm"));
    CWaveOut* out = WaveOutCreate(&kNarrow, 320, ZRT_WaveFileOps());
    ASSERT_NE(out, nullptr) << SdkGetLastError();
    ASSERT_EQ(out->BlockCount(), 12u);
    // Twelve blocks are 240 ms of audio: written at once, the thirteenth finds none free.
    for (int i = 0; i < 12; ++i) {
        const Bytes block(320, static_cast<std::uint8_t>(i + 1));
        ASSERT_EQ(WaveOutWrite(out, block.data(), 320), 0) << i;
    }
    const Bytes extra(320, 0xEE);
    EXPECT_EQ(WaveOutWrite(out, extra.data(), 320), -1);
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(WaveOutWrite(out, extra.data(), 320), 0) << "played blocks are free again";
    EXPECT_EQ(WaveOutSetVolume(out, 0x8000), 0);
    EXPECT_EQ(WaveOutDestroy(out), 0);
    const Bytes played = ReadFile(TestFile("wave_file_out.pcm"));
    ASSERT_GE(played.size(), 12u * 320);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(Bytes(played.begin() + i * 320, played.begin() + (i + 1) * 320),
                  Bytes(320, static_cast<std::uint8_t>(i + 1)))
            << i;
}

TEST(WaveFileDevice, AMissingFileRefusesTheOpenWith30) {
    SetEnvironment(ZRT_WAVE_IN_FILE_VARIABLE, TestFile("no-such-folder/none.pcm"));
    Captured captured;
    EXPECT_EQ(WaveInCreate(&kNarrow, 320, OnBlock, &captured, ZRT_WaveFileOps()), nullptr);
    EXPECT_EQ(SdkGetLastError(), 30u);
    SetEnvironment(ZRT_WAVE_OUT_FILE_VARIABLE, TestFile("no-such-folder/none.pcm"));
    EXPECT_EQ(WaveOutCreate(&kNarrow, 320, ZRT_WaveFileOps()), nullptr);
    EXPECT_EQ(SdkGetLastError(), 30u);
}

// A wave-in file that is no regular file is refused as a missing one, at once.
TEST(WaveFileDevice, ANameThatIsNoRegularFileRefusesTheOpenWith30) {
    const simdev::NotRegularFiles files;
    ASSERT_FALSE(files.empty());
    for (const simdev::NotRegularFile& file : files) {
        SCOPED_TRACE(file.kind);
        SetEnvironment(ZRT_WAVE_IN_FILE_VARIABLE, file.path);
        Captured captured;
        const auto call = simdev::CallWithin(std::chrono::milliseconds(2000), file, [&] {
            CWaveIn* in = WaveInCreate(&kNarrow, 320, OnBlock, &captured, ZRT_WaveFileOps());
            return std::make_pair(in, SdkGetLastError());
        });
        EXPECT_TRUE(call.inTime) << call.took.count() << " ms";
        EXPECT_EQ(call.result.first, nullptr);
        EXPECT_EQ(call.result.second, 30u);
        if (call.result.first) WaveInDestroy(call.result.first);
    }
}

}  // namespace
