#include "PsFixture.h"

#include "demux_ts/TsDemuxer.h"

#include <gtest/gtest.h>

#if STREAMCONV_HAVE_FFMPEG
#include "FfmpegPeer.h"
#endif

using namespace streamconv;
using namespace sctest;

namespace {

struct TsRig {
    explicit TsRig(std::uint16_t video = kVideoH264) {
        EXPECT_EQ(demuxer.Init(), kOk);
        ByteVec h = ImrqHeader(3, video);
        MediaHeaderBytes header{};
        std::copy(h.begin(), h.end(), header.begin());
        demuxer.SetHeader(header, REMUXER_CONTAINER_PS);
        demuxer.SetSink(&muxer);
        demuxer.SetState(kStateRunning);
    }
    std::uint32_t Feed(const ByteVec& b) { return demuxer.InputData(0, b); }
    TsDemuxer demuxer;
    RecordingMuxer muxer;
};

// One 188-byte packet; the adaptation field (when given) and stuffing come before the payload.
ByteVec TsPacket(std::uint16_t pid, bool unitStart, const ByteVec& payload, std::uint8_t cc = 0,
                 const ByteVec& adaptation = {}) {
    ByteVec p = {0x47, std::uint8_t((unitStart ? 0x40 : 0) | (pid >> 8)), std::uint8_t(pid), 0};
    std::size_t room = 184 - payload.size();
    if (room == 0 && adaptation.empty()) {
        p[3] = std::uint8_t(0x10 | (cc & 15));
    } else {
        p[3] = std::uint8_t(0x30 | (cc & 15));
        std::size_t length = room - 1;
        p.push_back(std::uint8_t(length));
        if (length > 0) {
            ByteVec field = adaptation.empty() ? ByteVec{0x00} : adaptation;
            field.resize(length, 0xFF);
            Append(p, field);
        }
    }
    Append(p, payload);
    return p;
}

ByteVec Section(std::uint8_t tableId, std::uint16_t idExt, const ByteVec& body) {
    std::size_t length = 5 + body.size() + 4;
    ByteVec s = {0x00,
                 tableId,
                 std::uint8_t(0xB0 | (length >> 8)),
                 std::uint8_t(length),
                 std::uint8_t(idExt >> 8),
                 std::uint8_t(idExt),
                 0xC1,
                 0,
                 0};
    Append(s, body);
    Append(s, ByteVec{0, 0, 0, 0});
    return s;
}

ByteVec Pat() {
    return TsPacket(0, true, Section(0, 1, {0x00, 0x01, 0xE1, 0x00}));
}

ByteVec Pmt(const ByteVec& programInfo, std::uint8_t videoType, const ByteVec& videoInfo) {
    ByteVec body = {0xE1, 0x01, std::uint8_t(0xF0 | (programInfo.size() >> 8)),
                    std::uint8_t(programInfo.size())};
    Append(body, programInfo);
    Append(body, ByteVec{videoType, 0xE1, 0x01, std::uint8_t(0xF0 | (videoInfo.size() >> 8)),
                         std::uint8_t(videoInfo.size())});
    Append(body, videoInfo);
    Append(body, ByteVec{0x0F, 0xE1, 0x02, 0xF0, 0x00});
    return TsPacket(0x100, true, Section(2, 1, body));
}

// A PES split over packets of the video PID.
ByteVec VideoPes(const ByteVec& es, std::int64_t pts, const ByteVec& adaptation = {}) {
    ByteVec pes = Pes(0xE0, es, pts);
    pes[4] = pes[5] = 0;  // unbounded video PES
    ByteVec out;
    for (std::size_t at = 0; at < pes.size();) {
        std::size_t room = at == 0 && !adaptation.empty() ? 184 - 1 - adaptation.size() : 184;
        std::size_t n = std::min(room, pes.size() - at);
        Append(out, TsPacket(0x101, at == 0, ByteVec(pes.begin() + long(at), pes.begin() + long(at + n)), 0,
                             at == 0 ? adaptation : ByteVec{}));
        at += n;
    }
    return out;
}

const ByteVec kSc4 = {0, 0, 0, 1};

}  // namespace

TEST(TsDemuxer, FramesEndAtTheNextTimeStampAndGarbageIsSkipped) {
    ByteVec idr = Cat({kSc4, H264Sps(20, 15, true, 1, 50), kSc4, H264Slice(5, 7), ByteVec(400, 0x11)});
    ByteVec p = Cat({kSc4, H264Slice(1, 0), ByteVec(50, 0x22)});
    ByteVec noPts = Pes(0xE0, ByteVec(30, 0x33));
    ByteVec stream = Cat({ByteVec{0x01, 0x02, 0x03}, Pat(), Pmt({}, 0x1B, {}), VideoPes(idr, 90000),
                          TsPacket(0x101, true, noPts), TsPacket(0x101, false, {}, 0, ByteVec{0x00}),
                          VideoPes(p, 93600), VideoPes(p, 97200)});
    // Any split of the input gives the same frames: pieces that end inside a packet, or in the
    // garbage, and pieces read where they lie.
    for (std::size_t step :
         {stream.size(), std::size_t(1), std::size_t(187), std::size_t(189), std::size_t(500)}) {
        TsRig r;
        for (std::size_t at = 0; at < stream.size(); at += step)
            ASSERT_EQ(r.Feed(ByteVec(stream.begin() + long(at),
                                     stream.begin() + long(std::min(stream.size(), at + step)))),
                      kOk);
        ASSERT_EQ(r.muxer.frames.size(), 2u) << step;
        EXPECT_EQ(r.muxer.frames[0].data, Cat({idr, ByteVec(30, 0x33)}))
            << "a PES without PTS continues the frame";
        EXPECT_EQ(r.muxer.frames[0].info.frameType, kFrameI);
        EXPECT_EQ(r.muxer.frames[0].info.width, 320u);
        EXPECT_EQ(r.muxer.frames[0].info.timeStamp, 1000u);
        EXPECT_FLOAT_EQ(r.muxer.frames[0].info.frameInterval, 40.0f);
        EXPECT_EQ(r.muxer.frames[1].info.frameType, kFrameP);
        EXPECT_EQ(r.muxer.frames[1].info.frameNumber, 2u);
        // The stop ends the last frame.
        EXPECT_EQ(r.demuxer.Stop(), kOk);
        ASSERT_EQ(r.muxer.frames.size(), 3u) << step;
        EXPECT_EQ(r.muxer.frames[2].data, p);
        EXPECT_EQ(r.muxer.frames[2].info.timeStamp, 1080u);
    }
}

TEST(TsDemuxer, PrivateDescriptorsAndAdaptationFrameNumber) {
    TsRig rig;
    ByteVec time = {0x40, 11, 'Q', 'R', 0, 2, 0x12, 0x37, 0xAD, 0x6B, 0x4B, 0x28, 0x05};
    ByteVec video = {0x42, 14, 0, 0, 0, 0, 0x01, 0x40, 0x00, 0xF0, 0, 0, 0, 0, 0, 0};
    ByteVec idr = Cat({kSc4, H264Slice(5, 7), ByteVec(20, 0x11)});
    ByteVec privateData = {0x02, 0x04, 0x00, 0x00, 0x00, 0x2A};  // flags, length 4, 00 00 00 2A
    ByteVec stream =
        Cat({Pat(), Pmt(time, 0x1B, video), VideoPes(idr, 90000, privateData), VideoPes(idr, 93600)});
    ASSERT_EQ(rig.Feed(stream), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    const RemuxerFrameInfo& info = rig.muxer.frames[0].info;
    EXPECT_EQ(info.frameNumber, 42u);
    EXPECT_FLOAT_EQ(info.frameInterval, 40.0f) << "interval 0 counts as 3600 ticks";
    EXPECT_EQ(info.year, 2018u);
    EXPECT_EQ(info.millisecond, 357u);
    EXPECT_EQ(info.companyMark, 0x5152u);

    TsRig unknown;
    ASSERT_EQ(unknown.Feed(Cat({Pat(), Pmt({}, 0x1B, {}), VideoPes(idr, 90000), VideoPes(idr, 93600)})), kOk);
    ASSERT_EQ(unknown.muxer.frames.size(), 1u);
    EXPECT_FLOAT_EQ(unknown.muxer.frames[0].info.frameInterval, 93206.0f) << "no rate anywhere";
}

TEST(TsDemuxer, UnservedVideoTypeGivesNoFrames) {
    TsRig rig;
    ByteVec idr = Cat({kSc4, H264Slice(5, 7)});
    ASSERT_EQ(rig.Feed(Cat({Pat(), Pmt({}, 36, {}), VideoPes(idr, 90000), VideoPes(idr, 93600)})), kOk);
    EXPECT_TRUE(rig.muxer.frames.empty());
}

#if STREAMCONV_HAVE_FFMPEG
TEST(TsDemuxer, MatchesFfprobeOnAnFfmpegStream) {
    std::string dir = MakeTempDir("ts");
    std::string file = dir + "/h264.ts";
    ASSERT_TRUE(
        RunCommand("ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 3 "
                   "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 25 -f mpegts '" +
                   file + "'"));
    std::vector<ProbedPacket> probed = ProbePackets(file, "v");
    ASSERT_GT(probed.size(), 50u);
    ByteVec ts = ReadFileBytes(file);
    TsRig rig;
    for (std::size_t at = 0; at < ts.size(); at += 1000)
        ASSERT_EQ(rig.Feed(ByteVec(ts.begin() + long(at), ts.begin() + long(std::min(ts.size(), at + 1000)))),
                  kOk);
    // The last frame has no successor to end it until the input ends.
    ASSERT_EQ(rig.muxer.frames.size(), probed.size() - 1);
    EXPECT_EQ(rig.demuxer.Stop(), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), probed.size());
    for (std::size_t i = 0; i < rig.muxer.frames.size(); ++i) {
        const RecordedFrame& f = rig.muxer.frames[i];
        EXPECT_EQ(ShortStartCodes(f.data), ShortStartCodes(probed[i].data)) << i;
        EXPECT_EQ(f.info.timeStamp, std::uint32_t(probed[i].pts / 90)) << i;
        EXPECT_EQ(f.info.frameType == kFrameI, probed[i].key) << i;
        EXPECT_EQ(f.info.width, 320u);
        EXPECT_EQ(f.info.height, 240u);
    }
}
#endif
