/*
 * Checks the parsers that read size, frame rate and frame type out of H.264, H.265 and MPEG-4
 * Visual headers, together with the start code search and the codec tables. The input is written
 * bit by bit, by helpers here and in the shared test support, so that the expected numbers follow
 * from the arguments. GetVideoFramePara gets whole frames with start codes, while the SPS and VOL
 * parsers are also called directly on a single unit without its start code.
 */
#include "TestSupport.h"

#include "codec_headers/CodecHeaders.h"
#include "common/RemuxerCodes.h"

#include <gtest/gtest.h>

using namespace streamconv;
using sctest::ByteVec;
using sctest::Cat;

namespace {

const ByteVec kSc4 = {0, 0, 0, 1};
const ByteVec kSc3 = {0, 0, 1};

ByteVec Pps() {
    return {0x68, 0xCE, 0x38, 0x80};
}

}  // namespace

TEST(H264Para, SpsPpsIdrGivesSizeRateAndKey) {
    // The SPS arguments are in coded units: 120 x 16 is 1920 and 68 x 16 is 1088. The timing 1 and
    // 50 gives 50 / (2 x 1) = 25, because H.264 counts two ticks per frame.
    ByteVec frame =
        Cat({kSc4, sctest::H264Sps(120, 68, true, 1, 50), kSc4, Pps(), kSc4, sctest::H264Slice(5, 7)});
    VideoFramePara p;
    ASSERT_EQ(GetVideoFramePara(kVideoH264, frame, p), kOk);
    EXPECT_EQ(p.width, 1920);
    EXPECT_EQ(p.height, 1088) << "cropping is not applied";
    EXPECT_FLOAT_EQ(p.frameRate, 25.0f);
    EXPECT_EQ(p.frameType, kParaI);
}

// Slice types 5 to 9 repeat 0 to 4, so 5 is P and 6 is B. Types 3 and 4 (SP and SI) are refused
// and leave frameType at 0. The frames hold no SPS, so a type is found without a known size.
TEST(H264Para, SliceTypesAndFailures) {
    struct Case {
        std::uint32_t sliceType;
        std::uint32_t code;
        std::uint16_t type;
    } cases[] = {{0, kOk, kParaP}, {5, kOk, kParaP},        {1, kOk, kParaB},       {6, kOk, kParaB},
                 {2, kOk, kParaI}, {3, kErrUnsupported, 0}, {4, kErrUnsupported, 0}};
    for (const Case& c : cases) {
        ByteVec frame = Cat({kSc3, sctest::H264Slice(1, c.sliceType)});
        VideoFramePara p;
        EXPECT_EQ(GetVideoFramePara(kVideoH264, frame, p), c.code) << c.sliceType;
        EXPECT_EQ(p.frameType, c.type) << c.sliceType;
    }
    VideoFramePara p;
    EXPECT_EQ(GetVideoFramePara(kVideoH264, ByteVec{1, 2, 3, 4, 5}, p), kErrParameter) << "no start code";
    EXPECT_EQ(GetVideoFramePara(kVideoH264, Cat({kSc4, Pps()}), p), kErrUnsupported) << "no slice";
    EXPECT_EQ(GetVideoFramePara(kVideoMpeg2, Cat({kSc4, Pps()}), p), kErrUnsupported);
}

TEST(H264Sps, InterlacedAndHighProfilesAndTruncation) {
    H264SpsInfo info;
    // With field coding a map unit covers 32 lines, so 18 units give 576. A time scale of 0 stands
    // for no timing information.
    ASSERT_TRUE(ParseH264Sps(sctest::H264Sps(45, 18, false, 0, 0), info));
    EXPECT_EQ(info.width, 720u);
    EXPECT_EQ(info.height, 576u);
    EXPECT_EQ(info.interlace, 1u);
    EXPECT_FALSE(info.hasFrameRate);

    // These profiles carry extra chroma and bit depth fields before the size, which a parser must
    // step over to get the size right. The rate is 60000 / (2 x 1001), about 29.97.
    for (std::uint32_t profile : {100u, 244u}) {
        H264SpsInfo high;
        ASSERT_TRUE(ParseH264Sps(sctest::H264Sps(80, 45, true, 1001, 60000, profile), high)) << profile;
        EXPECT_EQ(high.width, 1280u) << profile;
        EXPECT_EQ(high.height, 720u) << profile;
        EXPECT_NEAR(high.frameRate, 29.97f, 0.01f) << profile;
    }

    ByteVec sps = sctest::H264Sps(120, 68, true, 1, 50);
    for (std::size_t n = 0; n < 6; ++n) {
        H264SpsInfo cut;
        EXPECT_FALSE(ParseH264Sps(ByteVec(sps.begin(), sps.begin() + long(n)), cut))
            << n << " of " << sps.size();
    }
}

TEST(H264Sps, EmulationBytesAreSkippedWithoutChangingTheInput) {
    // Profile 0, no constraint flags and level 1 give 00 00 01, which a writer must escape.
    ByteVec escaped = sctest::H264Sps(1, 1, true, 0, 0, 0, 1);
    ASSERT_EQ(ByteVec(escaped.begin() + 1, escaped.begin() + 5), (ByteVec{0, 0, 3, 1}))
        << "the fixture holds an emulation byte";
    // A parser that removed the emulation byte in place would still return the right size, so the
    // input is compared with this copy afterwards.
    ByteVec copy = escaped;
    H264SpsInfo info;
    ASSERT_TRUE(ParseH264Sps(escaped, info));
    EXPECT_EQ(info.width, 16u);
    EXPECT_EQ(info.height, 16u);
    EXPECT_EQ(escaped, copy);
}

namespace {

ByteVec Mpeg4Vol(std::uint32_t resolution, bool fixed, std::uint32_t increment, std::uint32_t w,
                 std::uint32_t h) {
    sctest::BitWriter b;
    b.Bits(0x00000120, 32);
    b.Bit(0);
    b.Bits(1, 8);  // simple object
    b.Bit(0);      // no layer identifier
    b.Bits(1, 4);  // square pixels
    b.Bit(0);      // no control parameters
    b.Bits(0, 2);  // rectangular
    b.Bit(1);
    b.Bits(resolution, 16);
    b.Bit(1);
    b.Bit(fixed ? 1 : 0);
    if (fixed) {
        // The increment takes as many bits as are needed for values below the resolution: 5 for
        // 25, 15 for 30000, and 1 for 0. The parser must work out the same width, or the size
        // fields after it are read from the wrong bits.
        int bits = 1;
        while ((1u << bits) < resolution) ++bits;
        b.Bits(increment, bits);
    }
    b.Bit(1);
    b.Bits(w, 13);
    b.Bit(1);
    b.Bits(h, 13);
    b.Bit(1);
    b.Bit(0);  // progressive
    b.Bits(0x5A5A, 16);
    return b.Aligned();
}

// The coding type sits in the top two bits of the byte after the start code: 0 is I, 1 is P, 2 is
// B and 3 is a sprite VOP.
ByteVec Vop(std::uint32_t codingType) {
    return {0, 0, 1, 0xB6, std::uint8_t(codingType << 6 | 0x11), 0x22, 0x33};
}

}  // namespace

TEST(Mpeg4VisualPara, VolGivesRateAndVopGivesType) {
    VideoFramePara p;
    ASSERT_EQ(GetVideoFramePara(kVideoMpeg4Visual, Cat({Mpeg4Vol(25, true, 1, 352, 288), Vop(0)}), p), kOk);
    EXPECT_EQ(p.width, 352);
    EXPECT_EQ(p.height, 288);
    EXPECT_FLOAT_EQ(p.frameRate, 25.0f);
    EXPECT_EQ(p.frameType, kParaI);

    VideoFramePara q;
    EXPECT_EQ(GetVideoFramePara(kVideoMpeg4Visual, Vop(1), q), kOk);
    EXPECT_EQ(q.frameType, kParaP);
    EXPECT_EQ(GetVideoFramePara(kVideoMpeg4Visual, Vop(2), q), kOk);
    EXPECT_EQ(q.frameType, kParaB);
    EXPECT_EQ(GetVideoFramePara(kVideoMpeg4Visual, Vop(3), q), kErrUnsupported) << "S-VOP";
}

// The interval is 1000 x increment / resolution, rounded down: 1001 / 30000 gives 33. A resolution
// of 0 can't be divided by and yields 40.
TEST(Mpeg4Vol, IntervalsAndZeroResolution) {
    struct Case {
        std::uint32_t resolution, increment, interval;
    } cases[] = {{25, 1, 40}, {30000, 1001, 33}, {50, 2, 40}, {0, 0, 40}};
    for (const Case& c : cases) {
        ByteVec vol = Mpeg4Vol(c.resolution, true, c.increment, 176, 144);
        Mpeg4VisualVolInfo info;
        ASSERT_TRUE(ParseMpeg4VisualVol(ByteVec(vol.begin() + 4, vol.end()), info)) << c.resolution;
        EXPECT_EQ(info.intervalMs, c.interval) << c.resolution;
    }
    Mpeg4VisualVolInfo small;
    ByteVec vol = Mpeg4Vol(25, false, 0, 16, 144);
    EXPECT_FALSE(ParseMpeg4VisualVol(ByteVec(vol.begin() + 4, vol.end()), small)) << "width below 32";
}

TEST(Classifiers, UnitKinds) {
    EXPECT_EQ(ClassifyMpeg4VisualUnit(Vop(0)), kUnitI);
    EXPECT_EQ(ClassifyMpeg4VisualUnit(Vop(2)), kUnitB);
    EXPECT_EQ(ClassifyMpeg4VisualUnit(ByteVec{0, 0, 1, 0xB0}), kUnitHeader);
    EXPECT_EQ(ClassifyMpeg4VisualUnit(ByteVec{0, 0, 1}), kUnitNone);
    EXPECT_EQ(ClassifyH264Nal(Cat({kSc4, sctest::H264Slice(1, 6)})), kUnitB);
    EXPECT_EQ(ClassifyH264Nal(Cat({kSc4, sctest::H264Slice(1, 0)})), kUnitP);
    EXPECT_EQ(ClassifyH264Nal(Cat({kSc4, sctest::H264Slice(5, 7)})), kUnitI);
    EXPECT_EQ(ClassifyH264Nal(Cat({kSc4, ByteVec{0x09, 0xF0}})), kUnitDelimiter);
    // The same delimiter behind a 3-byte start code is not recognised, although GetVideoFramePara
    // takes 3-byte codes.
    EXPECT_EQ(ClassifyH264Nal(Cat({kSc3, ByteVec{0x09, 0xF0}})), kUnitNone);
}

// H.265 gives the size in pixels, not in blocks of 16. Its slice types are also numbered
// differently from H.264: 1 is P here but B there. Unit type 0 is a real slice and must not be
// taken for a missing one.
TEST(H265Para, SpsAndSliceTypesIncludingType0) {
    // VPS-less frame: SPS (type 33) then a TRAIL_N slice (type 0), slice_type 1 (P).
    sctest::BitWriter s;
    s.Bits(33 << 1, 8);
    s.Bits(1, 8);
    s.Bits(0, 4);  // vps id
    s.Bits(0, 3);  // max_sub_layers_minus1
    s.Bit(1);
    s.Bits(0, 88);
    s.Bits(93, 8);
    s.Ue(0);  // sps id
    s.Ue(1);  // 4:2:0
    s.Ue(1280);
    s.Ue(720);
    ByteVec sps = s.Finish();
    sctest::BitWriter t;
    t.Bits(0, 8);  // type 0
    t.Bits(1, 8);
    t.Bit(1);  // first slice
    t.Ue(0);
    t.Ue(1);
    ByteVec slice = t.Finish();
    VideoFramePara p;
    ASSERT_EQ(GetVideoFramePara(kVideoH265, Cat({kSc4, sps, kSc4, slice}), p), kOk);
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    EXPECT_EQ(p.frameType, kParaP);
}

// The last two cases hold a complete code at the very end of the buffer, which is not reported:
// with 6 bytes the code at 3 is not below 6 - 3.
TEST(StartCodes, PositionsAndShortInput) {
    ByteVec b = {9, 0, 0, 1, 7, 0, 0, 0, 1, 5};
    EXPECT_EQ(FindStartCode3(b), 1);
    EXPECT_EQ(FindStartCode4(b), 5);
    EXPECT_EQ(FindStartCode34(b), 1);
    EXPECT_EQ(FindStartCode34(ByteVec{0, 0, 1}), -1);
    EXPECT_EQ(FindStartCode3(ByteVec{1, 2, 3, 0, 0, 1}), -1) << "a code must start before size - 3";
}

// Unknown input gets a fallback instead of an error: codec 0, AAC index 8 (16000 Hz), and frame
// code 0, which is also the code of a B frame.
TEST(CodecTable, StreamTypesAndAacRates) {
    EXPECT_EQ(CodecIdFromStreamType(0x1B), kVideoH264);
    EXPECT_EQ(CodecIdFromStreamType(0x90), kAudioG711A);
    EXPECT_EQ(CodecIdFromStreamType(0x55), 0u);
    EXPECT_EQ(AacSampleRateIndex(48000), 3u);
    EXPECT_EQ(AacSampleRateIndex(7350), 12u);
    EXPECT_EQ(AacSampleRateIndex(12345), 8u);
    EXPECT_EQ(FrameCodeFromType(kFrameI), 3u);
    EXPECT_EQ(FrameCodeFromType(kFrameB), 0u);
    EXPECT_EQ(FrameCodeFromType(9), 0u);
}
