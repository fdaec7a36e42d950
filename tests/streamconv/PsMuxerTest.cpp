/*
 * Drives the program stream multiplexer with hand-made frames and takes its output apart with the
 * shared readers. A muxer is initialised, given its header and then a callback or a file; the
 * first key frame sends out the media header, then a pack header with a stream map, then the PES
 * packets. Each unit of a frame gets packets of its own, none larger than the packet size. The
 * last tests feed the stream back to the demultiplexer and compare whole outputs byte for byte.
 */
#include "MuxFixture.h"
#include "PsFixture.h"

#include "common/NalStarts.h"
#include "common/RemuxerCodes.h"
#include "demux_ps/PsDemuxer.h"
#include "mux_ps/PsMuxer.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace streamconv;
using namespace sctest;

namespace {

MediaHeaderBytes Header(std::uint16_t system, std::uint16_t video, std::uint16_t audio = 0) {
    ByteVec h = ImrqHeader(system, video, audio);
    MediaHeaderBytes b{};
    std::copy(h.begin(), h.end(), b.begin());
    return b;
}

// The collector is registered by address, so a rig must stay where it was built. Output starts
// with the first key frame, not with the construction.
struct PsRig {
    explicit PsRig(std::uint32_t target = REMUXER_CONTAINER_PS, std::uint16_t audio = kAudioG711U,
                   std::uint32_t packetSize = 0)
        : muxer(target) {
        EXPECT_EQ(muxer.Init(), kOk);
        EXPECT_EQ(muxer.SetHeader(Header(2, kVideoH264, audio), packetSize), kOk);
        muxer.SetOutputCallBack(&OutCollector::OnRecord, &out);
        muxer.SetState(kStateRunning);
    }
    std::uint32_t Frame(const ByteVec& data, std::uint32_t type, std::uint32_t ts = 1000,
                        std::uint32_t number = 7) {
        RemuxerFrameInfo info = DescribedFrame(type, ts, number, 352, 288);
        return muxer.InputFrame(data, info);
    }
    PsMuxer muxer;
    OutCollector out;
};

// The size counts the start code and header byte too, so Nal(0x65, 50, 1) has 45 fill bytes. A
// non-zero fill keeps stray start codes out of the unit.
ByteVec Nal(std::uint8_t header, std::size_t size, std::uint8_t fill) {
    ByteVec n = {0, 0, 0, 1, header};
    n.resize(size, fill);
    return n;
}

}  // namespace

TEST(PsMuxer, PacketSizeHint) {
    // Hints from 1024 to 8192 are taken as given; the others fall back to 5120. The table holds
    // both limits and the value just outside each.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 5120},    {1023, 5120}, {8193, 5120},
                                                             {1024, 1024}, {8192, 8192}, {3000, 3000}};
    for (auto [hint, expected] : cases) {
        PsMuxer m(REMUXER_CONTAINER_PS);
        ASSERT_EQ(m.Init(), kOk);
        m.SetHeader(Header(2, kVideoH264), hint);
        EXPECT_EQ(m.PacketSize(), expected) << hint;
    }
}

TEST(PsMuxer, KeyFrameWritesPackMapAndOnePacketPerUnit) {
    PsRig rig;
    // With packets of at most 5120 bytes the 12000-byte IDR needs three, while SPS and PPS fit one
    // each.
    ByteVec sps = Nal(0x67, 20, 0x11), pps = Nal(0x68, 8, 0x22), idr = Nal(0x65, 12000, 0x33);
    ASSERT_EQ(rig.Frame(Cat({sps, pps, idr}), kFrameI, 1000, 0x01020304), kOk);
    const auto& r = rig.out.records;
    ASSERT_GE(r.size(), 6u);
    EXPECT_EQ(r[0].type, REMUXER_OUTPUT_HEADER);
    EXPECT_EQ(ByteVec(r[0].data.begin(), r[0].data.begin() + 4), (ByteVec{'I', 'M', 'R', 'Q'}));
    EXPECT_EQ(r[0].data[8], 2) << "system format";
    EXPECT_EQ(r[0].data[4], 0x02);
    EXPECT_EQ(r[0].data[5], 0x01);

    // Pack header, stream map.
    std::vector<PsUnit> chunk = SplitProgramStream(r[1].data);
    ASSERT_EQ(chunk.size(), 2u);
    const ByteVec& pack = chunk[0].bytes;
    // 14 fixed bytes and 6 stuffing bytes, the last four of which hold the frame number.
    ASSERT_EQ(pack.size(), 20u);
    EXPECT_EQ(ByteVec(pack.begin() + 10, pack.begin() + 13), (ByteVec{0, 0, 3})) << "mux rate 0 for target 2";
    EXPECT_EQ(Be32At(pack, 16), 0x01020304u) << "frame number";
    // SCR base 2 x 45000 = 90000 (1 s).
    std::uint64_t scr = (std::uint64_t((pack[4] >> 3) & 7) << 30) | (std::uint64_t(pack[4] & 3) << 28) |
                        (std::uint64_t(pack[5]) << 20) | (std::uint64_t(pack[6] >> 3) << 15) |
                        (std::uint64_t(pack[6] & 3) << 13) | (std::uint64_t(pack[7]) << 5) | (pack[8] >> 3);
    EXPECT_EQ(scr, 90000u);
    const ByteVec& map = chunk[1].bytes;
    EXPECT_EQ(map[3], 0xBC);
    std::size_t infoLength = Be16At(map, 8);
    // The time descriptor takes bytes 10 to 25 and the identity descriptor bytes 26 to 45: 16 + 20
    // = 36.
    ASSERT_EQ(infoLength, 36u) << "time and identity descriptors";
    EXPECT_EQ(map[10], 0x40);
    EXPECT_EQ(ByteVec(map.begin() + 16, map.begin() + 22), (ByteVec{0x12, 0x37, 0xAD, 0x6B, 0x6B, 0x28}));
    EXPECT_EQ(map[26], 0x41);
    std::size_t es = 10 + infoLength;
    EXPECT_EQ(Be16At(map, es), map.size() - es - 2 - 4);
    EXPECT_EQ(map[es + 2], 0x1B);
    EXPECT_EQ(map[es + 3], 0xE0);
    ASSERT_EQ(Be16At(map, es + 4), 16u);
    EXPECT_EQ(map[es + 6], 0x42);
    // 40 ms are 3600 ticks of 90 kHz; shifted left by one with a marker bit below, 2 x 3600 + 1 =
    // 7201 = 0x1C21.
    EXPECT_EQ(ByteVec(map.begin() + long(es) + 6 + 13, map.begin() + long(es) + 6 + 16),
              (ByteVec{0x00, 0x1C, 0x21}))
        << "40 ms interval";
    // The video entry takes 4 + 16 bytes from es + 2, so the audio entry begins at es + 22 and its
    // descriptor at es + 26.
    EXPECT_EQ(map[es + 22], 0x91) << "G.711 mu-law audio entry";
    EXPECT_EQ(map[es + 26], 0x43);

    // SPS, PPS and the IDR over three packets; the frame end only on the very last.
    std::vector<PesView> pes;
    for (std::size_t i = 2; i < r.size(); ++i) {
        EXPECT_EQ(r[i].type, REMUXER_OUTPUT_VIDEO);
        pes.push_back(ReadPes(r[i].data));
        EXPECT_EQ(r[i].data.size() % 4, 0u) << i;
        EXPECT_LE(r[i].data.size(), 5120u);
    }
    ASSERT_EQ(pes.size(), 5u);
    EXPECT_TRUE(pes[0].hasPts);
    EXPECT_EQ(pes[0].pts, 90000u);
    EXPECT_FALSE(pes[1].hasPts) << "only the frame's first unit has a PTS";
    EXPECT_EQ(pes[0].payload, sps);
    EXPECT_EQ(pes[1].payload, pps);
    EXPECT_EQ(Cat({pes[2].payload, pes[3].payload, pes[4].payload}), idr);
    // The low three bits of the last stuffing byte are marks that count when clear: bit 0 the
    // unit's last piece, bit 1 its first piece, bit 2 the frame's end. 0xFC is first and last of
    // its unit, 0xFD first only, 0xFF neither, and 0xFA last with the frame ending.
    EXPECT_EQ(pes[0].stuffing.back(), 0xFC) << "first piece, unit complete";
    EXPECT_EQ(pes[2].stuffing.back(), 0xFD) << "first piece of the IDR";
    EXPECT_EQ(pes[3].stuffing.back(), 0xFF);
    EXPECT_EQ(pes[4].stuffing.back(), 0xFA) << "unit and frame end";
    EXPECT_EQ(pes[2].flags6 & 0x04, 0x04) << "data alignment on the first piece";
    EXPECT_EQ(pes[3].flags6 & 0x04, 0);
}

TEST(PsMuxer, AudioAndPacketBoundaries) {
    PsRig rig;
    ByteVec audio(100, 0x55);
    EXPECT_EQ(rig.Frame(audio, kFrameAudio), kErrUnsupported) << "audio before the first key frame";
    EXPECT_TRUE(rig.out.records.empty()) << "not even the header";
    ASSERT_EQ(rig.Frame(Nal(0x65, 50, 1), kFrameI), kOk);
    rig.out.records.clear();
    ASSERT_EQ(rig.Frame(audio, kFrameAudio), kOk);
    ASSERT_EQ(rig.out.records.size(), 1u);
    const ByteVec& p = rig.out.records[0].data;
    // 9 fixed bytes, 5 of PTS, 2 of stuffing and 100 of payload make 116, already a multiple of 4.
    EXPECT_EQ(p.size(), 116u);
    EXPECT_EQ(p[3], 0xC0);
    EXPECT_EQ(p[8], 7) << "PTS and two stuffing bytes";
    EXPECT_EQ(p[14], 0xFF);
    // All three marks are clear: the audio frame is one unit in one packet and ends with it.
    EXPECT_EQ(p[15], 0xF8);

    // h + r + 2 = S exactly: one packet with two stuffing bytes.
    rig.out.records.clear();
    ASSERT_EQ(rig.Frame(ByteVec(5120 - 16, 0x66), kFrameAudio), kOk);
    ASSERT_EQ(rig.out.records.size(), 1u);
    EXPECT_EQ(rig.out.records[0].data.size(), 5120u);
    EXPECT_EQ(rig.out.records[0].data[8], 7);
}

TEST(PsMuxer, SystemHeaderAndMuxRateForTarget8) {
    PsRig rig(REMUXER_CONTAINER_PS_SYSTEM_HEADERS);
    ASSERT_EQ(rig.Frame(Nal(0x65, 50, 1), kFrameI), kOk);
    std::vector<PsUnit> chunk = SplitProgramStream(rig.out.records[1].data);
    // This target puts a system header between pack header and map.
    ASSERT_EQ(chunk.size(), 3u);
    // 16001 << 2 | 3
    EXPECT_EQ(ByteVec(chunk[0].bytes.begin() + 10, chunk[0].bytes.begin() + 13), (ByteVec{0x00, 0xFA, 0x07}));
    EXPECT_EQ(chunk[1].code, 0xBB);
    EXPECT_EQ(chunk[1].bytes.size(), 24u);
    EXPECT_EQ(chunk[2].code, 0xBC);
}

TEST(PsMuxer, RefusedFrames) {
    PsRig rig;
    ASSERT_EQ(rig.Frame(Nal(0x65, 50, 1), kFrameI), kOk);
    // The first two bytes of private data select its kind: 1 is refused, 2 is taken once at least
    // 4 bytes are there. A refusal leaves the muxer running for the next frame.
    EXPECT_EQ(rig.Frame({0x00, 0x01, 0, 0, 0}, kFramePrivate), kErrUnsupported);
    EXPECT_EQ(rig.Frame({0x00, 0x02, 0}, kFramePrivate), kErrState) << "shorter than 4";
    EXPECT_EQ(rig.Frame({0x00, 0x02, 9, 9}, kFramePrivate), kOk);
    EXPECT_EQ(rig.out.records.back().data[3], 0xBD);
    EXPECT_EQ(rig.Frame({1, 2, 3, 4}, 9), kErrUnsupported);
    EXPECT_EQ(rig.Frame({}, kFrameP), kErrParameter);
    rig.muxer.Stop();
    EXPECT_EQ(rig.Frame(Nal(0x65, 50, 1), kFrameI), kErrStopped);

    PsMuxer odd(REMUXER_CONTAINER_PS);
    OutCollector out;
    ASSERT_EQ(odd.Init(), kOk);
    odd.SetHeader(Header(2, 7), 0);
    odd.SetOutputCallBack(&OutCollector::OnRecord, &out);
    odd.SetState(kStateRunning);
    RemuxerFrameInfo info;
    info.frameType = kFrameI;
    ByteVec frame = Nal(0x65, 50, 1);
    EXPECT_EQ(odd.InputFrame(frame, info), kErrUnsupported);
    // The unknown video codec is refused only after the key frame's opening records have been
    // sent, and those are not taken back.
    ASSERT_EQ(out.records.size(), 2u) << "header and the pack chunk went out first";
}

TEST(PsMuxer, FileGetsHeaderThenStreamAndSwitchesAtKeyFrames) {
    std::string first = testing::TempDir() + "psmux-first.ps",
                second = testing::TempDir() + "psmux-second.ps";
    PsMuxer m(REMUXER_CONTAINER_PS);
    ASSERT_EQ(m.Init(), kOk);
    m.SetHeader(Header(2, kVideoH264), 0);
    EXPECT_EQ(m.OpenOutputFile((testing::TempDir() + "no-such-dir/x.ps").c_str()), kErrFile);
    ASSERT_EQ(m.OpenOutputFile(first.c_str()), kOk);
    RemuxerFrameInfo info;
    info.frameType = kFrameI;
    ByteVec frame = Nal(0x65, 300, 1);
    ASSERT_EQ(m.InputFrame(frame, info), kOk);
    // The switch is only noted here and takes place at the next key frame, so that the second file
    // starts with a header and a map.
    ASSERT_EQ(m.SwitchOutputFile(second.c_str()), kOk);
    info.frameType = kFrameP;
    ASSERT_EQ(m.InputFrame(frame, info), kOk) << "a P-frame stays in the first file";
    info.frameType = kFrameI;
    ASSERT_EQ(m.InputFrame(frame, info), kOk);
    m.Stop();
    ByteVec a = ReadWholeFile(first), b = ReadWholeFile(second);
    ASSERT_GT(a.size(), 40u);
    EXPECT_EQ(ByteVec(a.begin(), a.begin() + 4), (ByteVec{'I', 'M', 'R', 'Q'}));
    EXPECT_EQ(ByteVec(b.begin(), b.begin() + 4), (ByteVec{'I', 'M', 'R', 'Q'}));
    // The 40-byte media header is cut off first, because the split stops at bytes that are no
    // start code.
    std::vector<PsUnit> ua = SplitProgramStream(ByteVec(a.begin() + 40, a.end()));
    std::vector<PsUnit> ub = SplitProgramStream(ByteVec(b.begin() + 40, b.end()));
    EXPECT_EQ(ua.size(), 5u) << "pack, map, PES; pack, PES";
    EXPECT_EQ(ub.size(), 3u);
    std::remove(first.c_str());
    std::remove(second.c_str());
}

// Our demultiplexer reads back frames, types and time stamps for any split of the stream.
TEST(PsMuxer, RoundTripThroughOurDemultiplexer) {
    PsRig rig(REMUXER_CONTAINER_PS, kAudioG711A);
    std::vector<std::pair<ByteVec, std::uint32_t>> frames;
    for (int i = 0; i < 12; ++i) {
        std::uint32_t type = i % 6 == 0 ? kFrameI : kFrameP;
        // Sizes grow with i to move the packet limits: key frame slices need two packets, and P
        // frames outgrow one from i = 9, at 900 + 4599 = 5499 bytes.
        ByteVec f = type == kFrameI ? Cat({StartCode(H264Sps(22, 18, true, 0, 0)), Nal(0x68, 6, 4),
                                           Slice(5, 7, 7000 + 37 * std::size_t(i))})
                                    : Slice(1, 5, 900 + 511 * std::size_t(i));
        frames.push_back({f, type});
        ASSERT_EQ(rig.Frame(f, type, 1000 + 40 * i, i + 2), kOk);
        ByteVec a(160, std::uint8_t(0x80 + i));
        ASSERT_EQ(rig.Frame(a, kFrameAudio, 1000 + 40 * i), kOk);
        frames.push_back({a, kFrameAudio});
    }
    // Header records are left out, since the demultiplexer gets its header through SetHeader.
    ByteVec ps = rig.out.Joined(false);
    for (std::size_t piece : {std::size_t(1), std::size_t(777), ps.size()}) {
        PsDemuxer demuxer;
        RecordingMuxer sink;
        ASSERT_EQ(demuxer.Init(), kOk);
        demuxer.SetHeader(Header(2, kVideoH264, kAudioG711A), REMUXER_CONTAINER_PS);
        demuxer.SetSink(&sink);
        demuxer.SetState(kStateRunning);
        for (std::size_t at = 0; at < ps.size(); at += piece)
            ASSERT_EQ(demuxer.InputData(0, ByteVec(ps.begin() + long(at),
                                                   ps.begin() + long(std::min(ps.size(), at + piece)))),
                      kOk);
        // The frame-end marks close every frame, the last one included.
        ASSERT_EQ(sink.frames.size(), frames.size()) << piece;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(sink.frames[i].data, frames[i].first) << i;
            EXPECT_EQ(sink.frames[i].info.frameType, frames[i].second) << i;
            // Video and audio alternate with a shared time stamp, so i / 2 is the picture: entry 5
            // has 1000 + 2 x 40 = 1080.
            EXPECT_EQ(sink.frames[i].info.timeStamp, 1000u + 40u * std::uint32_t(i / 2)) << i;
        }
    }
}

// Start codes handed on with the frame cut it exactly as the muxer's own search does; a list
// that does not match the frame is not followed.
TEST(PsMuxer, StartCodesGivenWithTheFrameCutItAsItsOwnSearch) {
    // Units of one, several and no packets, one behind extra zeros; the 3-byte start code inside
    // the last unit is no cut.
    const ByteVec frame = Cat({Nal(0x67, 12, 0x11), Nal(0x68, 6, 0x22), ByteVec{0}, Nal(0x65, 12000, 0x33),
                               ByteVec{0, 0, 1, 0x06, 0x44}, Nal(0x41, 9, 0x55)});
    NalStarts right;
    // Only start codes with three zeros count. They lie at 0, 12, 19 and 12024: the extra zero at
    // 18 is passed over, and so is the 3-byte code at 12019.
    for (std::size_t i = 0; i + 4 <= frame.size(); ++i)
        if (frame[i] == 0 && frame[i + 1] == 0 && frame[i + 2] == 0 && frame[i + 3] == 1) right.Add(i);
    ASSERT_EQ(right.count, 4u);
    NalStarts wrong = right;
    // 19 + 5 = 24 points at a fill byte, not at a start code, so the muxer has to fall back on its
    // own search.
    wrong.at[2] += 5;
    // Each run gets a new rig, so that all three outputs begin from the same state and can be
    // compared whole, header included.
    auto convert = [&](const NalStarts* starts) {
        PsRig rig;
        RemuxerFrameInfo info = DescribedFrame(kFrameI, 1000, 7, 352, 288);
        info.nalStarts = starts;
        EXPECT_EQ(rig.muxer.InputFrame(frame, info), kOk);
        return rig.out.Joined();
    };
    const ByteVec searched = convert(nullptr);
    EXPECT_EQ(convert(&right), searched);
    EXPECT_EQ(convert(&wrong), searched);
}
