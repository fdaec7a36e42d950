/*
 * Feeds hand-built groups to a BlockStreamDemuxer and checks the frames it hands to a
 * RecordingMuxer. BlockRig does the setup in order (Init, header, sink, running state); a test
 * then turns Group values into bytes with GroupBytes and passes them to Feed. Both the return code
 * and the muxer's frame list matter, since a refused group can show up as a missing frame while
 * the call still returns kOk. The last test opens a file instead, so there the frames come from a
 * reader thread.
 */
#include "BlockFixture.h"
#include "TestSupport.h"

#include "demux_block/BlockStreamDemuxer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace streamconv;
using namespace sctest;

namespace {

// Starts with the start code 00 00 00 01; a payload without it comes out as private video in a
// test further down. The fill byte tells frames apart. n must be at least 4, as the first four
// bytes are written unchecked.
ByteVec H264Payload(std::size_t n, std::uint8_t fill) {
    ByteVec p(n, fill);
    p[0] = p[1] = p[2] = 0;
    p[3] = 1;
    return p;
}

// The demuxer is given the address of the muxer member, so a rig must stay where it was built: a
// copy's demuxer would still point at the old rig's muxer.
struct BlockRig {
    explicit BlockRig(std::uint32_t magic = kMagicH264, std::uint32_t target = REMUXER_CONTAINER_PS,
                      std::uint32_t standard = 0x1001) {
        EXPECT_EQ(demuxer.Init(), kOk);
        OldMediaHeaderFields f;
        f.magic = magic;
        f.videoStandard = standard;
        demuxer.SetHeader(MakeOldMediaHeader(f), target);
        demuxer.SetSink(&muxer);
        demuxer.SetState(kStateRunning);
    }
    std::uint32_t Feed(const ByteVec& b) { return demuxer.InputData(0, b); }
    BlockStreamDemuxer demuxer;
    RecordingMuxer muxer;
};

// Group time counts in 1/64 s, so 64 gives 1000 ms and 128 gives 2000 ms, and at 25 frames per
// second each further frame position adds 40 ms.
TEST(BlockStreamDemuxer, GroupsBecomeFramesWithTheirTimesSizesAndDate) {
    BlockRig rig;
    Group g;
    g.blocks = {{0x1003, H264Payload(100, 1), 0x20}, {0x1001, ByteVec(80, 7)}, {0x1005, H264Payload(50, 2)}};
    Group p = g;
    p.type = 0x1001;
    p.kind = 0x1005;
    p.time = 128;
    p.frameBase = 0x1010;
    p.blocks = {{0x1004, H264Payload(60, 3)}, {0x1004, H264Payload(61, 4)}};
    // The stream has 547 bytes: 338 for the first group (48 of group header, three block headers
    // of 20, 230 of payload) and 209 for the second. Steps of 37 thus cut through headers as well
    // as payloads.
    ByteVec stream = Cat({GroupBytes(g), GroupBytes(p)});
    // Any split of the input gives the same frames.
    for (std::size_t step : {stream.size(), std::size_t(1), std::size_t(37)}) {
        BlockRig r;
        for (std::size_t at = 0; at < stream.size(); at += step)
            ASSERT_EQ(r.Feed(ByteVec(stream.begin() + long(at),
                                     stream.begin() + long(std::min(stream.size(), at + step)))),
                      kOk);
        ASSERT_EQ(r.muxer.frames.size(), 5u) << step;
        const auto& f = r.muxer.frames;
        EXPECT_EQ(f[0].info.frameType, kFrameI);
        EXPECT_EQ(f[0].info.timeStamp, 1000u);
        EXPECT_EQ(f[0].info.videoCodec, kVideoH264);
        EXPECT_EQ(f[0].info.width, 352u);
        EXPECT_EQ(f[0].info.height, 288u);
        EXPECT_EQ(f[0].info.interlace, 1u);
        EXPECT_EQ(f[0].info.frameNumber, 0u);
        EXPECT_EQ(f[0].info.companyMark, 0x5152u);
        EXPECT_EQ(f[0].info.descriptorVersion, 1u);
        EXPECT_FLOAT_EQ(f[0].info.frameInterval, 40.0f);
        EXPECT_EQ(f[0].info.year, 2024u);
        EXPECT_EQ(f[0].info.month, 5u);
        EXPECT_EQ(f[0].info.day, 17u);
        EXPECT_EQ(f[0].info.hour, 10u);
        EXPECT_EQ(f[0].info.minute, 20u);
        EXPECT_EQ(f[0].info.second, 30u);
        EXPECT_EQ(f[0].info.millisecond, 123u);
        EXPECT_EQ(f[0].data, H264Payload(100, 1));
        EXPECT_EQ(f[1].info.frameType, kFrameAudio);
        EXPECT_EQ(f[1].info.timeStamp, 1040u);
        EXPECT_EQ(f[1].data, ByteVec(80, 7));
        EXPECT_EQ(f[2].info.frameType, kFrameB);
        EXPECT_EQ(f[2].info.timeStamp, 1040u);  // T + (2 - 1) x 40
        EXPECT_EQ(f[2].info.frameNumber, 2u);
        EXPECT_EQ(f[3].info.frameType, kFrameP);
        EXPECT_EQ(f[3].info.timeStamp, 2040u);  // T + (count - 1) x 40
        EXPECT_EQ(f[3].info.groupKind, 2u);
        EXPECT_EQ(f[4].info.frameNumber, 0x11u);
        EXPECT_EQ(f[4].info.width, 352u);
    }
}

TEST(BlockStreamDemuxer, FramesBeforeTheFirstIFrameAreDropped) {
    BlockRig rig;
    Group g;
    g.blocks = {{0x1004, H264Payload(40, 1)}, {0x1001, ByteVec(10, 2)}};
    Group i;
    i.blocks = {{0x1003, H264Payload(40, 3)}};
    Group empty;
    empty.blocks = {};
    ASSERT_EQ(rig.Feed(Cat({GroupBytes(g), GroupBytes(empty), GroupBytes(i)})), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    EXPECT_EQ(rig.muxer.frames[0].data, H264Payload(40, 3));
}

TEST(BlockStreamDemuxer, InvalidGroupsAreSkippedAndTheStreamResynchronises) {
    Group good;
    good.blocks = {{0x1003, H264Payload(30, 9)}};
    // Three blocks fit a short group and six a long one (type 0x1001), so four and seven are one
    // too many.
    Group tooManyShort = good;
    tooManyShort.blocks = {{0x1001, {1}}, {0x1001, {2}}, {0x1001, {3}}, {0x1001, {4}}};
    Group tooManyLong = good;
    tooManyLong.type = 0x1001;
    tooManyLong.blocks.assign(7, Block{0x1001, {5}});
    Group bigAudio = good;
    bigAudio.blocks = {{0x1001, ByteVec(1025, 1)}};
    Group unknownBlock = good;
    unknownBlock.blocks = {{0x1006, {1, 2}}};
    Group refusedSize = good;
    refusedSize.resolution = 0x1006;  // 320 wide has no PAL height
    Group badKind = good;
    badKind.kind = 0x1008;
    Group other = good;
    other.blocks = {{0x3001, ByteVec(5120, 0x55)}, {0x1003, H264Payload(30, 9)}};
    for (const Group* bad : {&tooManyShort, &tooManyLong, &bigAudio, &unknownBlock, &refusedSize, &badKind}) {
        BlockRig rig;
        // The stray 1 looks like the first byte of a group, whose leading word is 1 in
        // little-endian order, but the 2 after it does not fit. The demuxer has to search on from
        // there, and the call returns kOk although a group was skipped.
        ASSERT_EQ(rig.Feed(Cat({GroupBytes(*bad), ByteVec{0, 1, 2}, GroupBytes(good)})), kOk);
        ASSERT_EQ(rig.muxer.frames.size(), 1u);
        EXPECT_EQ(rig.muxer.frames[0].data, H264Payload(30, 9));
    }
    BlockRig rig;
    ASSERT_EQ(rig.Feed(GroupBytes(other)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);  // the 0x3001 block is valid but not handed on
}

TEST(BlockStreamDemuxer, VideoBeforeAnyShortGroupIsRefused) {
    BlockRig rig;
    Group longFirst;
    longFirst.type = 0x1001;
    longFirst.blocks = {{0x1003, H264Payload(30, 1)}};
    Group good;
    good.blocks = {{0x1003, H264Payload(30, 2)}};
    ASSERT_EQ(rig.Feed(Cat({GroupBytes(longFirst), GroupBytes(good), GroupBytes(longFirst)})), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 2u);
    EXPECT_EQ(rig.muxer.frames[0].data, H264Payload(30, 2));
    EXPECT_EQ(rig.muxer.frames[1].data, H264Payload(30, 1));  // limit now from the short group
}

TEST(BlockStreamDemuxer, PrivateVideoKeepsItsBlockHeaderAndRefusesRtp) {
    BlockRig rig(kMagicH264, REMUXER_CONTAINER_RTP);
    Group g;
    g.blocks = {{0x1003, ByteVec(40, 0x11)}, {0x1001, ByteVec(8, 0x22)}};
    ByteVec bytes = GroupBytes(g);
    ASSERT_EQ(rig.Feed(bytes), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 2u);
    EXPECT_EQ(rig.muxer.frames[0].info.videoCodec, kVideoPrivate);
    // The group header takes 48 bytes and a block header 20, so this range is the first block's
    // header and its 40 bytes of payload. The audio frame below comes without its block header.
    EXPECT_EQ(rig.muxer.frames[0].data, ByteVec(bytes.begin() + 48, bytes.begin() + 48 + 60));
    EXPECT_EQ(rig.muxer.frames[1].info.videoCodec, kVideoPrivate);
    EXPECT_EQ(rig.muxer.frames[1].data, ByteVec(8, 0x22));
    EXPECT_EQ(rig.Feed(bytes), kErrUnsupported);
}

TEST(BlockStreamDemuxer, OtherMagicHandsPayloadsOnPlain) {
    BlockRig rig(kMagicMpeg4G711);
    Group g;
    g.blocks = {{0x1003, ByteVec(40, 0x11)}};
    ASSERT_EQ(rig.Feed(GroupBytes(g)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    EXPECT_EQ(rig.muxer.frames[0].info.videoCodec, 0u);
    EXPECT_EQ(rig.muxer.frames[0].data, ByteVec(40, 0x11));
}

// The standard selects the size for a code: 0x1006 is refused under 0x1001 in an earlier test but
// gives 320 x 240 under 0x1002. A code can also pack the size itself, height in the upper 16 bits
// and width in the lower. In the last row the mark makes the header's 0x1003 win over the group's
// 0x1005.
TEST(BlockStreamDemuxer, ResolutionFollowsTheVideoStandardAndTheHeaderMark) {
    struct Case {
        std::uint32_t standard, code, mark, headerResolution;
        std::uint32_t width, height;  // 0: refused
    } cases[] = {
        {0x1002, 0x1003, 0, 0, 704, 480},
        {0x1001, 0x1008, 0, 0, 528, 384},
        {0x1002, 0x1006, 0, 0, 320, 240},
        {0x1003, 0x1001, 0, 0, 0, 0},
        {0x1001, (240u << 16) | 320u, 0, 0, 320, 240},
        {0x1001, 0x1005, 0x20020302, 0x1003, 704, 576},
    };
    for (const Case& c : cases) {
        BlockStreamDemuxer d;
        RecordingMuxer m;
        ASSERT_EQ(d.Init(), kOk);
        OldMediaHeaderFields f;
        f.videoStandard = c.standard;
        f.resolutionMark = c.mark;
        f.groupResolution = c.headerResolution;
        d.SetHeader(MakeOldMediaHeader(f), REMUXER_CONTAINER_PS);
        d.SetSink(&m);
        d.SetState(kStateRunning);
        Group g;
        g.resolution = c.code;
        g.blocks = {{0x1003, H264Payload(16, 1)}};
        ASSERT_EQ(d.InputData(0, GroupBytes(g)), kOk);
        if (c.width == 0) {
            EXPECT_TRUE(m.frames.empty());
            continue;
        }
        ASSERT_EQ(m.frames.size(), 1u);
        EXPECT_EQ(m.frames[0].info.width, c.width);
        EXPECT_EQ(m.frames[0].info.height, c.height);
    }
}

// Month 13 makes the group's own date unusable, so the base time runs as a clock instead. The
// first group moves it 1000 ms, from 2023-12-31 23:59:59 to 2024-01-01 00:00:00, and later groups
// by the difference of their times.
TEST(BlockStreamDemuxer, BaseTimeCarriesIntoTheNextYearAndStandsInForABadDate) {
    BlockRig rig;
    rig.demuxer.SetBaseTime({2023, 12, 31, 23, 59, 59, 0});
    Group first;
    first.packed = (24u << 26) | (13u << 22);  // month 13: invalid
    first.time = 0xFFFFFFFFu / 16;             // far from the start value: the step counts as 1000 ms
    first.blocks = {{0x1003, H264Payload(16, 1)}};
    Group second = first;
    second.time = first.time;  // 0 ms later: clock stays
    Group third = first;
    third.time = first.time + 12;  // 187.5 ms later -> 187
    ASSERT_EQ(rig.Feed(Cat({GroupBytes(first), GroupBytes(second), GroupBytes(third)})), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 3u);
    const auto& a = rig.muxer.frames[0].info;
    EXPECT_EQ(a.year, 2024u);
    EXPECT_EQ(a.month, 1u);
    EXPECT_EQ(a.day, 1u);
    EXPECT_EQ(a.hour, 0u);
    EXPECT_EQ(a.second, 0u);
    EXPECT_EQ(a.millisecond, 0u);
    EXPECT_EQ(rig.muxer.frames[1].info.millisecond, 0u);
    EXPECT_EQ(rig.muxer.frames[2].info.millisecond, 187u);
    // February 29 of 2023 is no date, yet the group is handed on with its own date.
    BlockRig leap;
    Group g;
    g.packed = (23u << 26) | (2u << 22) | (29u << 17);
    g.blocks = {{0x1003, H264Payload(16, 1)}};
    ASSERT_EQ(leap.Feed(GroupBytes(g)), kOk);
    ASSERT_EQ(leap.muxer.frames.size(), 1u);
    EXPECT_EQ(leap.muxer.frames[0].info.day, 29u);
}

TEST(BlockStreamDemuxer, AGroupLargerThanTheBufferIsDroppedOnce) {
    BlockRig rig;
    Group big;
    big.resolution = (2000u << 16) | 2000u;  // allows 6 MB video blocks
    big.blocks = {{0x1003, H264Payload(0x200000, 1)}};
    Group good;
    good.blocks = {{0x1003, H264Payload(30, 2)}};
    ByteVec huge = GroupBytes(big);
    EXPECT_EQ(rig.Feed(huge), kErrOverflow);
    EXPECT_EQ(rig.Feed(GroupBytes(good)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    EXPECT_EQ(rig.muxer.frames[0].data, H264Payload(30, 2));
}

TEST(BlockStreamDemuxer, FileSourceIsReadOnItsThreadAndStopsCleanly) {
    Group g;
    g.blocks = {{0x1003, H264Payload(300, 1)}, {0x1001, ByteVec(20, 2)}};
    ByteVec all;
    for (int i = 0; i < 50; ++i) Append(all, GroupBytes(g));
    auto path = (std::filesystem::temp_directory_path() / "streamconv-block-source.bin").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the demuxer opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(all.data()), std::streamsize(all.size()));
    BlockRig rig;
    rig.demuxer.Stop();
    EXPECT_EQ(rig.demuxer.OpenSourceFile((path + ".missing").c_str()), kErrFile);
    ASSERT_EQ(rig.demuxer.OpenSourceFile(path.c_str()), kOk);
    std::uint32_t percent = 0;
    for (int i = 0; i < 500 && (rig.demuxer.GetProgress(&percent) != kOk || percent < 100); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(percent, 100u);
    rig.demuxer.Stop();
    // 50 groups of two blocks give 100 frames. The list is read after Stop because the reader
    // thread adds to it before that.
    EXPECT_EQ(rig.muxer.frames.size(), 100u);
    EXPECT_EQ(rig.demuxer.GetProgress(&percent), kErrStopped);
    std::filesystem::remove(path);
}

}  // namespace
