/*
 * Feeds elementary-stream bytes to the demuxers and checks the frames that reach a recording sink.
 * EsRig brings a demuxer to the running state with its sink attached, Feed passes bytes in, and
 * the tests then read data, type, size and time from the sink. A raw stream shows that a picture
 * is complete only when later units arrive, so inputs carry extra units at the end and expected
 * counts leave out what is still open.
 */
#include "TestSupport.h"

#include "demux_es/FramedEsDemuxer.h"
#include "demux_es/H264EsDemuxer.h"
#include "demux_es/Mpeg2VideoEsDemuxer.h"
#include "demux_es/Mpeg4VisualEsDemuxer.h"

#include <gtest/gtest.h>

#include <cstring>

#if STREAMCONV_HAVE_FFMPEG
#include "FfmpegPeer.h"
#endif

using namespace streamconv;
using namespace sctest;

namespace {

template <class Demuxer>
struct EsRig {
    explicit EsRig(std::uint16_t video = kVideoH264) {
        EXPECT_EQ(demuxer.Init(), kOk);
        MediaHeaderBytes header{};
        header[0] = 'I', header[1] = 'M', header[2] = 'R', header[3] = 'Q';
        // The codec id is stored low byte first, at offsets 10 and 11.
        header[10] = std::uint8_t(video), header[11] = std::uint8_t(video >> 8);
        demuxer.SetHeader(header, REMUXER_CONTAINER_PS);
        demuxer.SetSink(&muxer);
        demuxer.SetState(kStateRunning);
    }
    std::uint32_t Feed(const ByteVec& b, std::uint32_t type = 0) { return demuxer.InputData(type, b); }
    Demuxer demuxer;
    RecordingMuxer muxer;
};

ByteVec Sc4(const ByteVec& nal) {
    return Cat({ByteVec{0, 0, 0, 1}, nal});
}
ByteVec Sc3(const ByteVec& nal) {
    return Cat({ByteVec{0, 0, 1}, nal});
}

TEST(H264EsDemuxer, CutsAtPicturesWidensShortStartCodesAndTimesAudio) {
    EsRig<H264EsDemuxer> rig;
    // 20 x 15 macroblocks of 16 pixels give 320 x 240. With 1 and 50 as the timing values, H.264
    // counts two ticks a frame, so 50 / 2 = 25 frames a second, or 40 ms.
    ByteVec sps = H264Sps(20, 15, true, 1, 50);
    ByteVec idr = H264Slice(5, 7), p = H264Slice(1, 5);
    // The last unit waits for the next unit start; the SPS before it ends the third frame.
    ByteVec stream = Cat({Sc4(H264Slice(1, 5)), Sc4(sps), Sc3(idr), Sc4(p), Sc4(p), Sc4(sps), Sc4(p)});
    ASSERT_EQ(rig.Feed(stream), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 3u);  // the slice before the first SPS is dropped
    // The IDR went in with a three-byte start code and must come out with four bytes.
    EXPECT_EQ(rig.muxer.frames[0].data, Cat({Sc4(sps), Sc4(idr)}));
    EXPECT_EQ(rig.muxer.frames[0].info.frameType, kFrameI);
    EXPECT_EQ(rig.muxer.frames[0].info.width, 320u);
    EXPECT_EQ(rig.muxer.frames[0].info.height, 240u);
    EXPECT_EQ(rig.muxer.frames[1].info.frameType, kFrameP);
    EXPECT_EQ(rig.muxer.frames[1].info.timeStamp, 40u);
    EXPECT_EQ(rig.muxer.frames[2].info.frameNumber, 2u);
    ASSERT_EQ(rig.Feed(ByteVec(10, 1), 2), kOk);
    ASSERT_EQ(rig.Feed(ByteVec(10, 2), 2), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 5u);
    // Audio has its own clock: it starts at 0 although video frames were already timed, then steps
    // by 40 ms.
    EXPECT_EQ(rig.muxer.frames[3].info.timeStamp, 0u);
    EXPECT_EQ(rig.muxer.frames[4].info.timeStamp, 40u);
    EXPECT_EQ(rig.muxer.frames[4].info.frameType, kFrameAudio);
}

TEST(H264EsDemuxer, AUnitLargerThanTheBufferIsDroppedOnce) {
    EsRig<H264EsDemuxer> rig;
    ByteVec sps = H264Sps(20, 15, true, 1, 50);
    ByteVec big = Sc4(H264Slice(5, 7));
    // The 0x11 filler holds no start code, so the unit keeps growing past 2 MiB.
    big.resize(0x200000 + 100, 0x11);
    EXPECT_EQ(rig.Feed(Cat({Sc4(sps), big})), kErrOverflow);
    // The same demuxer must go on working after the overflow. The second SPS at the end completes
    // the first one, which in turn ends the P picture; with a single SPS that picture would stay
    // open.
    ASSERT_EQ(rig.Feed(Cat({Sc4(sps), Sc4(H264Slice(5, 7)), Sc4(H264Slice(1, 5)), Sc4(sps), Sc4(sps)})), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 2u);
    EXPECT_EQ(rig.muxer.frames[0].data, Cat({Sc4(sps), Sc4(H264Slice(5, 7))}));
}

TEST(Mpeg2VideoEsDemuxer, PicturesAfterTheSequenceHeaderBecomeFrames) {
    EsRig<Mpeg2VideoEsDemuxer> rig(kVideoMpeg2);
    // Sequence header 1440 x 1080, frame_rate_code 4; pictures I, P, I with frame extensions.
    ByteVec seq = {0, 0, 1, 0xB3, 0x5A, 0x04, 0x38, 0x34, 0xFF, 0xFF, 0xE0, 0x18};
    auto picture = [](std::uint8_t type) {
        // The coding type sits in bits 3 to 5, below the end of the temporal reference: type 1 (I)
        // gives 0x08 and type 2 (P) gives 0x10.
        return ByteVec{0, 0, 1, 0x00, 0x00, std::uint8_t(type << 3), 0xFF, 0xF8};
    };
    ByteVec ext = {0, 0, 1, 0xB5, 0x8F, 0xFF, 0x03, 0x80};
    ByteVec slice = {0, 0, 1, 0x01, 0x12, 0x34};
    // The first picture has no sequence header yet and is dropped. Four frames follow, and the
    // last picture stays open because nothing ends it.
    ByteVec stream = Cat({picture(1), seq, picture(1), ext, slice, picture(2), ext, slice, picture(1), ext,
                          slice, picture(2), ext, seq, picture(1)});
    ASSERT_EQ(rig.Feed(stream), kOk);
    ASSERT_GE(rig.muxer.frames.size(), 3u);
    EXPECT_EQ(rig.muxer.frames[0].data, Cat({seq, picture(1), ext, slice}));
    EXPECT_EQ(rig.muxer.frames[0].info.frameType, kFrameI);
    EXPECT_EQ(rig.muxer.frames[1].info.frameType, kFrameP);
    EXPECT_EQ(rig.muxer.frames[0].info.width, 1440u);
    EXPECT_EQ(rig.muxer.frames[0].info.height, 1080u);
    EXPECT_FLOAT_EQ(rig.muxer.frames[1].info.frameInterval, 40.0f);
    EXPECT_EQ(rig.muxer.frames[2].info.timeStamp, 80u);
    // The repeated sequence header ends the P picture before it and opens the next frame.
    ASSERT_EQ(rig.muxer.frames.size(), 4u);
    EXPECT_EQ(rig.muxer.frames[3].data, Cat({picture(2), ext}));
}

TEST(FramedEsDemuxer, DescriptionsGoBeforeFramesAndKeyFramesStartTheVideo) {
    EsRig<FramedEsDemuxer> rig;
    ByteVec description(48, 0);
    // Fields are little-endian: frame number at 0, time at 4, frame rate as a float at 8, year at
    // 16. 25 frames a second come out as an interval of 1000 / 25 = 40 ms.
    description[0] = 7;
    description[4] = 200;
    float rate = 25.0f;
    std::memcpy(&description[8], &rate, 4);
    description[16] = 0xE8, description[17] = 0x07;  // year 2024
    EXPECT_EQ(rig.Feed(Sc4(H264Slice(1, 5)), 1), kErrState);
    // One byte short of the 48 a description needs.
    EXPECT_EQ(rig.Feed(ByteVec(47, 0), 4), kErrParameter);
    ASSERT_EQ(rig.Feed(description, 4), kOk);
    ASSERT_EQ(rig.Feed(Sc4(H264Slice(1, 5)), 1), kOk);  // P before any key frame: consumed only
    EXPECT_TRUE(rig.muxer.frames.empty());
    ASSERT_EQ(rig.Feed(description, 4), kOk);
    ASSERT_EQ(rig.Feed(Cat({Sc4(H264Sps(20, 15, true, 1, 50)), Sc4(H264Slice(5, 7))}), 1), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    const auto& f = rig.muxer.frames[0].info;
    EXPECT_EQ(f.frameType, kFrameI);
    EXPECT_EQ(f.frameNumber, 7u);
    EXPECT_EQ(f.timeStamp, 200u);
    EXPECT_FLOAT_EQ(f.frameInterval, 40.0f);
    EXPECT_EQ(f.year, 2024u);
    // The description leaves its other bytes at zero, so the width must come from the SPS.
    EXPECT_EQ(f.width, 320u);
    // A description serves one frame; the key frame used it up, so more data needs a new one.
    EXPECT_EQ(rig.Feed(ByteVec(4, 0), 2), kErrState);
    EXPECT_EQ(rig.Feed(ByteVec(4, 0), 9), kErrUnsupported);
}

#if STREAMCONV_HAVE_FFMPEG
struct EsCase {
    const char* name;
    const char* options;
    const char* format;
    std::uint16_t codec;
    // H.264 leaves two: its last unit still waits for a next start, so the picture before it is
    // not ended either. In the MPEG streams the last picture's header is already complete and ends
    // the one before.
    std::size_t unended;  // frames at the end that no later unit ends
};

// FFmpeg writes the stream and ffprobe cuts it; every frame but the last ones, which no later
// unit ends, must match in bytes and kind.
template <class Demuxer>
void CompareWithFfprobe(const EsCase& c) {
    std::string dir = MakeTempDir(c.name);
    std::string file = dir + "/stream";
    ASSERT_TRUE(RunCommand(
        std::string("ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 2 ") +
        c.options + " -f " + c.format + " '" + file + "'"));
    std::vector<ProbedPacket> probed = ProbePackets(file, "v");
    // Two seconds at 25 frames a second make about 50 packets; the check also keeps the
    // subtraction of unended below from wrapping.
    ASSERT_GT(probed.size(), 40u);
    ByteVec bytes = ReadFileBytes(file);
    EsRig<Demuxer> rig(c.codec);
    // Pieces of 777 bytes ignore unit borders, so units are split across calls and the demuxer has
    // to join them.
    for (std::size_t at = 0; at < bytes.size(); at += 777)
        ASSERT_EQ(rig.Feed(ByteVec(bytes.begin() + long(at),
                                   bytes.begin() + long(std::min(bytes.size(), at + 777)))),
                  kOk);
    ASSERT_EQ(rig.muxer.frames.size(), probed.size() - c.unended) << c.name;
    for (std::size_t i = 0; i < rig.muxer.frames.size(); ++i) {
        const RecordedFrame& f = rig.muxer.frames[i];
        EXPECT_EQ(ShortStartCodes(f.data), ShortStartCodes(probed[i].data)) << c.name << " " << i;
        EXPECT_EQ(f.info.frameType == kFrameI, probed[i].key) << c.name << " " << i;
        // Holds because the streams have no B frames (-bf 0): decoding order is display order, 40
        // ms apart.
        EXPECT_EQ(f.info.timeStamp, i * 40u) << c.name << " " << i;
        EXPECT_EQ(f.info.width, 320u);
        EXPECT_EQ(f.info.height, 240u);
    }
}

TEST(EsDemuxers, MatchFfprobeOnFfmpegStreams) {
    CompareWithFfprobe<H264EsDemuxer>(
        {"h264", "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 25", "h264", kVideoH264, 2});
    CompareWithFfprobe<Mpeg2VideoEsDemuxer>(
        {"mpeg2", "-c:v mpeg2video -bf 0 -g 12", "mpeg2video", kVideoMpeg2, 1});
    CompareWithFfprobe<Mpeg4VisualEsDemuxer>(
        {"mpeg4", "-c:v mpeg4 -bf 0 -g 12", "m4v", kVideoMpeg4Visual, 1});
}
#endif

}  // namespace
