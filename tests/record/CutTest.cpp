// Cutting by time over the stand-in player, whose key-frame lookup the test scripts, and on Linux
// FFmpeg decoding what the combine and the cut produce from an FFmpeg-made program stream.
#include "RecordBytes.h"

#include <CompanionBinder.h>
#include <GlobalCtrl.h>
#include <MetaBlock.h>
#include <RecordCombine.h>
#include <RecordCut.h>
#include <RendoStandIn.h>
#include <SoftPlayerDLinker.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtDynLib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace rectest;

namespace {

std::string TempPath(const std::string& leaf) {
    return rectest::TempPath("zent_record_cut", leaf);
}

class Cut : public testing::Test {
protected:
    void SetUp() override {
        m_module = ZRT_DynLib_Load(RENDO_STANDIN);
        ASSERT_NE(m_module, nullptr);
        auto state =
            reinterpret_cast<RendoStandInStateFn>(ZRT_DynLib_GetSymbol(m_module, "RendoStandIn_State"));
        ASSERT_NE(state, nullptr);
        rendo = state();
        *rendo = RendoStandInState{};
        ASSERT_EQ(GetGlobalCtrl()->SetLibPath(kPlayerLib, RENDO_STANDIN), 0);
        source = TempPath("source.ps");
        destination = TempPath("cut.ps");
        Bytes file = MediaHeader();
        for (std::size_t i = file.size(); i < 8000; ++i) file.push_back(static_cast<std::uint8_t>(i * 7));
        WriteFile(source, file);
        WriteFile(destination, Bytes(20000, 0xEE));
    }
    void TearDown() override {
        EXPECT_EQ(PlayerBinder().References(), 0u) << "the cut left its player";
        ZRT_DynLib_Unload(m_module);
    }
    void KeyFrames(std::initializer_list<std::pair<DWORD, DWORD>> frames) {
        rendo->keyFrameCount = 0;
        for (const auto& [time, offset] : frames) {
            rendo->keyFrameTimes[rendo->keyFrameCount] = time;
            rendo->keyFrameOffsets[rendo->keyFrameCount++] = offset;
        }
    }
    RendoStandInState* rendo = nullptr;
    std::string source, destination;

private:
    void* m_module = nullptr;
};

TEST_F(Cut, CopiesTheHeaderAndTheDataBetweenTheKeyFrames) {
    KeyFrames({{0, 1000}, {2000, 5000}});
    ASSERT_TRUE(CutRecordFileByTime(source.c_str(), destination.c_str(), 500, 2500)) << SdkGetLastError();
    const Bytes in = ReadFile(source), out = ReadFile(destination);
    Bytes expected(in.begin(), in.begin() + 40);
    expected.insert(expected.end(), in.begin() + 1000, in.begin() + 5000);
    EXPECT_EQ(out, expected);

    // Both times at one key frame: the header alone.
    ASSERT_TRUE(CutRecordFileByTime(source.c_str(), destination.c_str(), 2100, 2200));
    EXPECT_EQ(ReadFile(destination).size(), 40u);
}

TEST_F(Cut, RefusesReversedKeyFramesFailedLookupsAndBadArguments) {
    KeyFrames({{0, 5000}, {2000, 1000}});
    EXPECT_FALSE(CutRecordFileByTime(source.c_str(), destination.c_str(), 500, 2500));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);

    rendo->result = 0;
    EXPECT_FALSE(CutRecordFileByTime(source.c_str(), destination.c_str(), 500, 2500));
    EXPECT_NE(SdkGetLastError(), 0u);
    rendo->result = 1;

    const int callsBefore = rendo->calls;
    EXPECT_FALSE(CutRecordFileByTime(source.c_str(), destination.c_str(), 3000, 2000));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_FALSE(CutRecordFileByTime(source.c_str(), source.c_str(), 0, 1));
    EXPECT_EQ(rendo->calls, callsBefore);  // refused before a player was made
}

#if !defined(_WIN32)
bool RunShell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// The number of video frames FFmpeg decodes from a program stream (junk before it is skipped).
int DecodedFrames(const std::string& file) {
    const std::string out = file + ".frames";
    if (!RunShell("ffprobe -v error -f mpeg -count_frames -select_streams v -show_entries "
                  "stream=nb_read_frames -of csv=p=0 '" +
                  file + "' > '" + out + "'"))
        return -1;
    const Bytes text = ReadFile(out);
    return std::atoi(std::string(text.begin(), text.end()).c_str());
}

// Byte positions of the packs that begin each group of pictures (a sequence header follows them).
std::vector<std::uint32_t> KeyFramePositions(const Bytes& ps) {
    std::vector<std::uint32_t> positions;
    std::uint32_t pack = 0;
    for (std::size_t i = 0; i + 4 <= ps.size(); ++i) {
        if (ps[i] != 0 || ps[i + 1] != 0 || ps[i + 2] != 1) continue;
        if (ps[i + 3] == 0xBA) pack = static_cast<std::uint32_t>(i);
        if (ps[i + 3] == 0xB3) positions.push_back(pack);
    }
    return positions;
}

TEST_F(Cut, FfmpegDecodesCombinedAndCutRecordings) {
    const std::string ps = TempPath("ffmpeg.mpg");
    ASSERT_TRUE(
        RunShell("ffmpeg -v error -y -f lavfi -i testsrc=size=160x120:rate=25 -t 4 -c:v mpeg2video -g 25 -bf "
                 "0 -f mpeg '" +
                 ps + "'"));
    const Bytes stream = ReadFile(ps);
    const int frames = DecodedFrames(ps);
    ASSERT_EQ(frames, 100);

    // Two saved pieces: media header, short block, the stream.
    Bytes saved = MediaHeader();
    Bytes block(meta::kShortSize);
    MakeMetaPlaceholder(block);
    rectest::Append(saved, block);
    rectest::Append(saved, stream);
    const std::string a = TempPath("000001_ff.mpg"), b = TempPath("000002_ff.mpg"),
                      joined = TempPath("joined.mpg");
    WriteFile(a, saved);
    WriteFile(b, saved);
    ASSERT_TRUE(CombineVideoFile(joined.c_str(), a.c_str(), b.c_str(), 100, 0, nullptr, nullptr));
    EXPECT_EQ(DecodedFrames(joined), 2 * frames);

    // Cut between the second and the fourth key frame: the two groups between them decode
    // (without B-frames no picture refers outside its group).
    const std::vector<std::uint32_t> keys = KeyFramePositions(stream);
    ASSERT_GE(keys.size(), 4u);
    KeyFrames({{0, 40 + 840 + keys[1]}, {2000, 40 + 840 + keys[3]}});
    const std::string cut = TempPath("cut.mpg");
    ASSERT_TRUE(CutRecordFileByTime(a.c_str(), cut.c_str(), 0, 2000)) << SdkGetLastError();
    // The pack at each cut point may also carry the tail of the picture before it, so the last
    // picture of the piece can be lost with its tail and the decoder may drop the first.
    const int cutFrames = DecodedFrames(cut);
    EXPECT_GE(cutFrames, 48);
    EXPECT_LE(cutFrames, 50);
}
#endif

}  // namespace
