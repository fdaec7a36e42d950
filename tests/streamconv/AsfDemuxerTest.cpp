/*
 * Checks the ASF demuxer from both ends: what it refuses to open, and what it delivers for a good
 * file. Small malformed files are written to the test directory and must be turned down with
 * particular error codes. With ffmpeg available, a generated clip is demuxed into a recording sink
 * and compared packet by packet with what ffprobe reports. The sink has to be set before a file is
 * opened, and delivery goes on after the open returns, so the test waits and stops the demuxer
 * before it looks at the recorded frames.
 */
#include "TestSupport.h"

#include "demux_asf/AsfDemuxer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#if STREAMCONV_HAVE_FFMPEG
#include "FfmpegPeer.h"
#endif

using namespace streamconv;
using namespace sctest;

namespace {

std::string WriteTemp(const ByteVec& bytes, const char* name) {
    std::string path = ::testing::TempDir() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

TEST(AsfDemuxer, RefusesMissingSinkAndBrokenHeaders) {
    AsfDemuxer demuxer;
    EXPECT_EQ(demuxer.OpenSourceFile(nullptr), kErrParameter);
    std::string path = WriteTemp(ByteVec(64, 0), "streamconv-asf-zero.asf");
    EXPECT_EQ(demuxer.OpenSourceFile(path.c_str()), kErrHandle) << "no sink";
    RecordingMuxer muxer;
    demuxer.SetSink(&muxer);
    EXPECT_EQ(demuxer.OpenSourceFile(path.c_str()), kErrFile);
    // A header object of GUID and a size below 30, and one whose size passes the file's end.
    ByteVec header = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                      0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    for (std::uint64_t size : {std::uint64_t(29), std::uint64_t(1) << 40, std::uint64_t(64)}) {
        // The size goes in as eight little-endian bytes behind the 16-byte GUID, so 29 becomes 1D
        // followed by seven zeros. Padding to 64 bytes makes the third size cover the file
        // exactly.
        ByteVec file = header;
        for (int i = 0; i < 8; ++i) file.push_back(std::uint8_t(size >> (8 * i)));
        file.resize(64, 0);  // size 64: no data object follows
        path = WriteTemp(file, "streamconv-asf-bad.asf");
        EXPECT_EQ(demuxer.OpenSourceFile(path.c_str()), kErrFile) << size;
    }
    std::remove(path.c_str());
}

#if STREAMCONV_HAVE_FFMPEG
TEST(AsfDemuxer, MatchesFfprobeOnAnFfmpegFile) {
    std::string dir = MakeTempDir("asf");
    std::string file = dir + "/v.asf";
    ASSERT_TRUE(RunCommand(
        "ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
        "sine=frequency=400:sample_rate=8000 -t 3 -c:v mpeg4 -bf 0 -g 25 -b:v 800k -c:a pcm_mulaw '" +
        file + "'"));
    std::vector<ProbedPacket> video = ProbePackets(file, "v");
    std::vector<ProbedPacket> audio = ProbePackets(file, "a");
    ASSERT_GT(video.size(), 70u);
    AsfDemuxer demuxer;
    RecordingMuxer muxer;
    demuxer.SetSink(&muxer);
    ASSERT_EQ(demuxer.OpenSourceFile(file.c_str()), kOk);
    // Waits at most 1000 times 5 ms, about five seconds, so a demuxer that never finishes fails
    // the comparisons below instead of hanging the run.
    for (int i = 0; i < 1000 && !demuxer.Finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    demuxer.Stop();
    std::vector<const RecordedFrame*> frames, sounds;
    // The lists hold pointers into muxer.frames, so that vector must not grow from here on.
    for (const auto& f : muxer.frames) (f.info.frameType == kFrameAudio ? sounds : frames).push_back(&f);
    ASSERT_EQ(frames.size(), video.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i]->data, video[i].data) << i;
        EXPECT_EQ(frames[i]->info.frameType == kFrameI, video[i].key) << i;
        // Both sides are taken relative to their first frame, so a constant starting offset in
        // either does not matter.
        EXPECT_EQ(frames[i]->info.timeStamp - frames[0]->info.timeStamp,
                  std::uint32_t(video[i].pts - video[0].pts))
            << i;
        EXPECT_EQ(frames[i]->info.width, 320u);
    }
    ASSERT_EQ(sounds.size(), audio.size());
    for (std::size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(sounds[i]->data, audio[i].data) << i;
}
#endif

}  // namespace
