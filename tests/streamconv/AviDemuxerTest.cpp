/*
 * Builds small AVI files in memory and checks which frames the AVI demuxer makes of them. The
 * helpers nest from words to chunks to lists to a whole RIFF file, so a test can put exact, even
 * odd, content into the movie list. The rig writes such a file to disk, lets the demuxer run to
 * the end of it and leaves the recorded frames for the test to inspect. With ffmpeg available, a
 * real file goes the same way and is compared with ffprobe's packets.
 */
#include "TestSupport.h"

#include "demux_avi/AviDemuxer.h"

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

void Le32To(ByteVec& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
// Copies exactly four characters, so the id must have at least four; short names are filled with a
// space, as in "AVI ".
void Id(ByteVec& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(id[i]));
}

ByteVec Chunk(const char* id, const ByteVec& data) {
    ByteVec c;
    Id(c, id);
    Le32To(c, std::uint32_t(data.size()));
    Append(c, data);
    return c;
}
// The size counts the four-byte list type along with the body, but not the LIST word or the size
// field itself.
ByteVec List(const char* type, const ByteVec& body) {
    ByteVec l;
    Id(l, "LIST");
    Le32To(l, std::uint32_t(body.size() + 4));
    Id(l, type);
    Append(l, body);
    return l;
}

// Builds one "strl" list from a 56-byte stream header and a 40-byte format block. A non-null
// handler is written as four characters, otherwise handlerWord goes into the same place as a
// number, which is how the audio streams here pass 7. The audio streams get the same bitmap-style
// format block, with zero width and height.
ByteVec StreamList(const char* type, const char* handler, std::uint32_t handlerWord, std::uint32_t scale,
                   std::uint32_t rate, std::uint32_t width, std::uint32_t height) {
    ByteVec strh;
    Id(strh, type);
    if (handler)
        Id(strh, handler);
    else
        Le32To(strh, handlerWord);
    // Zero-fills up to offset 20, where the scale belongs, with the rate right after it. Rate over
    // scale is units per second: 25 over 1 gives 40 ms a frame.
    strh.resize(20, 0);
    Le32To(strh, scale);
    Le32To(strh, rate);
    strh.resize(56, 0);
    ByteVec strf;
    Le32To(strf, 40);
    Le32To(strf, width);
    Le32To(strf, height);
    strf.resize(40, 0);
    return List("strl", Cat({Chunk("strh", strh), Chunk("strf", strf)}));
}

// A RIFF AVI file laid out from the format: header list, movie list, index.
ByteVec AviFile(std::uint32_t streams, const ByteVec& streamLists, const ByteVec& movie) {
    ByteVec avih(56, 0);
    // Offset 24 of the main header holds the stream count; only its low byte is set, so counts
    // must stay below 256.
    avih[24] = std::uint8_t(streams);
    ByteVec body;
    Id(body, "AVI ");
    Append(body, List("hdrl", Cat({Chunk("avih", avih), streamLists})));
    Append(body, List("movi", movie));
    Append(body, Chunk("idx1", ByteVec(16, 0)));
    ByteVec riff;
    Id(riff, "RIFF");
    // The RIFF size takes in the "AVI " word and all that follows, but not the first eight bytes.
    Le32To(riff, std::uint32_t(body.size()));
    Append(riff, body);
    return riff;
}

// Connects a demuxer to a recording muxer. Header and sink are in place before Read opens a file.
struct AviRig {
    AviRig() {
        EXPECT_EQ(demuxer.Init(), kOk);
        demuxer.SetHeader(MediaHeaderBytes{}, REMUXER_CONTAINER_PS);
        demuxer.SetSink(&muxer);
    }
    // Reads the file to its end and stops.
    void Read(const ByteVec& file) {
        // The asserts in this function leave only Read, not the calling test, so after a failed
        // open the test goes on with whatever frames were recorded.
        std::string path = ::testing::TempDir() + "streamconv-avi-test.avi";
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
        ASSERT_EQ(demuxer.OpenSourceFile(path.c_str()), kOk);
        std::uint32_t percent = 0;
        // Polls until progress is both available and at 100, for about five seconds at most. A
        // progress call that fails counts as not finished yet.
        for (int i = 0; i < 1000 && (demuxer.GetProgress(&percent) != kOk || percent < 100); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(percent, 100u);
        demuxer.Stop();
        std::remove(path.c_str());
    }
    AviDemuxer demuxer;
    RecordingMuxer muxer;
};

ByteVec Sc4(const ByteVec& nal) {
    return Cat({ByteVec{0, 0, 0, 1}, nal});
}

TEST(AviDemuxer, ChunksBecomeFramesTimedFromTheStreamHeaders) {
    ByteVec sps = H264Sps(20, 15, true, 1, 50);
    // Two stray bytes come before the first start code. The expected frame lacks them, and its
    // three-byte start code has become a four-byte one.
    ByteVec key = Cat({ByteVec{0xAA, 0xBB, 0, 0, 1}, sps, Sc4(H264Slice(5, 7))});  // garbage, 3-byte code
    ByteVec p = Sc4(H264Slice(1, 5));
    ByteVec streams =
        Cat({StreamList("vids", "H264", 0, 1, 25, 320, 240), StreamList("auds", nullptr, 7, 1, 8000, 0, 0)});
    ByteVec movie = Cat({Chunk("00dc", key), Chunk("01wb", ByteVec(320, 0xFF)), Chunk("JUNK", ByteVec(20, 0)),
                         Chunk("00dc", p), Chunk("00dc", ByteVec(20, 0)), Chunk("01wb", ByteVec(320, 0xFF)),
                         Chunk("00dc", p)});
    AviRig rig;
    rig.Read(AviFile(2, streams, movie));
    const auto& f = rig.muxer.frames;
    // Seven chunks go in and six frames come out, because the JUNK chunk between them gives none.
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0].data, Cat({Sc4(sps), Sc4(H264Slice(5, 7))}));
    EXPECT_EQ(f[0].info.frameType, kFrameI);
    EXPECT_EQ(f[0].info.timeStamp, 0u);
    EXPECT_EQ(f[0].info.width, 320u);
    EXPECT_EQ(f[1].info.frameType, kFrameAudio);
    // 320 bytes at 8000 a second last 40 ms. The first audio chunk is expected at 40 rather than 0
    // and the second at 80, so each carries the time at which it ends.
    EXPECT_EQ(f[1].info.timeStamp, 40u);
    EXPECT_EQ(f[2].info.timeStamp, 40u);
    EXPECT_TRUE(f[3].data.empty());  // 20 bytes that are no picture: an empty frame one interval on
    EXPECT_EQ(f[3].info.timeStamp, 120u);
    EXPECT_EQ(f[4].info.timeStamp, 80u);
    EXPECT_EQ(f[5].info.frameType, kFrameP);
    EXPECT_EQ(f[5].data, p);  // a small chunk that is a picture passes on
}

TEST(AviDemuxer, SixStreamHeadersAtMostAndUnknownFourccsGiveNoVideo) {
    ByteVec streams;
    Append(streams, StreamList("vids", "WMV3", 0, 1, 25, 320, 240));
    // Together with the video stream this makes eight stream lists, matching the count declared in
    // the file header. More streams than the demuxer keeps must not stop the early ones from
    // working.
    for (int i = 0; i < 7; ++i) Append(streams, StreamList("auds", nullptr, 7, 1, 8000, 0, 0));
    ByteVec movie = Cat({Chunk("00dc", ByteVec(100, 1)), Chunk("01wb", ByteVec(320, 2))});
    AviRig rig;
    rig.Read(AviFile(8, streams, movie));
    EXPECT_EQ(rig.demuxer.StreamsRead(), 0u) << "parse state is reset at stop";
    // The 00dc chunk belongs to the WMV3 stream and yields nothing; the one frame left is the
    // audio of stream 1.
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    EXPECT_EQ(rig.muxer.frames[0].info.frameType, kFrameAudio);
}

#if STREAMCONV_HAVE_FFMPEG
TEST(AviDemuxer, MatchesFfprobeOnAnFfmpegFile) {
    std::string dir = MakeTempDir("avi");
    std::string file = dir + "/v.avi";
    ASSERT_TRUE(
        RunCommand("ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                   "sine=frequency=400:sample_rate=8000 -t 3 -c:v libx264 -pix_fmt yuv420p -bf 0 -g 25 "
                   "-c:a pcm_mulaw '" +
                   file + "'"));
    std::vector<ProbedPacket> video = ProbePackets(file, "v");
    std::vector<ProbedPacket> audio = ProbePackets(file, "a");
    ASSERT_GT(video.size(), 70u);
    AviRig rig;
    rig.Read(ReadFileBytes(file));
    std::vector<const RecordedFrame*> frames, sounds;
    for (const auto& f : rig.muxer.frames) (f.info.frameType == kFrameAudio ? sounds : frames).push_back(&f);
    ASSERT_EQ(frames.size(), video.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Start codes are brought to one form on both sides, since the demuxer may lengthen
        // three-byte codes and a plain comparison would then fail.
        EXPECT_EQ(ShortStartCodes(frames[i]->data), ShortStartCodes(video[i].data)) << i;
        EXPECT_EQ(frames[i]->info.frameType == kFrameI, video[i].key) << i;
        // Times are absolute here: the first frame is at 0 and each one after it 40 ms later.
        EXPECT_EQ(frames[i]->info.timeStamp, i * 40u) << i;
    }
    ASSERT_EQ(sounds.size(), audio.size());
    for (std::size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(sounds[i]->data, audio[i].data) << i;
}
#endif

}  // namespace
