#include "MuxFixture.h"
#include "PsFixture.h"

#include "common/RemuxerCodes.h"
#include "demux_ts/TsDemuxer.h"
#include "mux_ts/TsMuxer.h"

#include <gtest/gtest.h>

using namespace streamconv;
using namespace sctest;

namespace {

MediaHeaderBytes Header(std::uint16_t video, std::uint16_t audio) {
    ByteVec h = ImrqHeader(3, video, audio);
    h[14] = 1;                   // channels
    h[16] = 0x40, h[17] = 0x1F;  // 8000 Hz
    h[20] = 0x00, h[21] = 0xFA;  // 64000 bit/s
    MediaHeaderBytes b{};
    std::copy(h.begin(), h.end(), b.begin());
    return b;
}

struct TsRig {
    explicit TsRig(std::uint32_t target = REMUXER_CONTAINER_TS, std::uint16_t video = kVideoH264,
                   std::uint16_t audio = kAudioG711U)
        : muxer(target) {
        EXPECT_EQ(muxer.Init(), kOk);
        EXPECT_EQ(muxer.SetHeader(Header(video, audio), 0), kOk);
        muxer.SetOutputCallBack(&OutCollector::OnRecord, &out);
        muxer.SetState(kStateRunning);
    }
    std::uint32_t Frame(const ByteVec& data, std::uint32_t type, std::uint32_t ts = 1000,
                        std::uint32_t number = 9) {
        RemuxerFrameInfo info = DescribedFrame(type, ts, number, 704, 576);
        info.companyMark = kCompanyMark;
        info.descriptorVersion = kVideoH264;
        return muxer.InputFrame(data, info);
    }
    // The packets of the latest data record.
    std::vector<TsView> LastPackets() const { return SplitTransportStream(out.records.back().data); }
    TsMuxer muxer;
    OutCollector out;
};

ByteVec Idr(std::size_t size) {
    ByteVec f = {0, 0, 0, 1, 0x65};
    for (std::size_t i = f.size(); i < size; ++i) f.push_back(std::uint8_t(i * 7 + 1));
    return f;
}

// The section of a PAT or PMT packet, after its pointer field, and its CRC check.
ByteVec SectionOf(const TsView& p) {
    ByteVec s(p.payload.begin() + 1 + p.payload[0], p.payload.end());
    std::size_t length = 3 + (((s[1] & 0x0F) << 8) | s[2]);
    s.resize(length);
    return s;
}

bool CrcHolds(const ByteVec& section) {
    return SectionCrc(section.data(), section.size() - 4) == Be32At(section, section.size() - 4);
}

}  // namespace

TEST(TsMuxer, SectionCrcMatchesTheCheckValue) {
    const char* text = "123456789";
    EXPECT_EQ(MpegSectionCrc({reinterpret_cast<const std::uint8_t*>(text), 9}), 0x0376E6E7u);
}

TEST(TsMuxer, KeyFrameOfTwoPesPackets) {
    TsRig rig;
    ByteVec frame = Idr(10000);
    ASSERT_EQ(rig.Frame(frame, kFrameI, 1000, 0x0A0B0C0D), kOk);
    ASSERT_EQ(rig.out.records.size(), 2u);
    EXPECT_EQ(rig.out.records[0].type, REMUXER_OUTPUT_HEADER);
    EXPECT_EQ(rig.out.records[0].data[8], 3);
    EXPECT_EQ(rig.out.records[1].type, REMUXER_OUTPUT_VIDEO);
    std::vector<TsView> packets = rig.LastPackets();
    ASSERT_EQ(rig.out.records[1].data.size() % 188, 0u);

    // PAT: program 1 on PID 0x20.
    ASSERT_EQ(packets[0].pid, 0u);
    ByteVec pat = SectionOf(packets[0]);
    EXPECT_TRUE(CrcHolds(pat));
    EXPECT_EQ(Be16At(pat, 8), 1u);
    EXPECT_EQ(Be16At(pat, 10) & 0x1FFF, 0x20u);
    EXPECT_EQ(pat[5], 0xC1) << "version 0";

    // PMT: time descriptor; video with its descriptor, audio with its, private 0xBD on 0x23.
    ASSERT_EQ(packets[1].pid, 0x20u);
    ByteVec pmt = SectionOf(packets[1]);
    EXPECT_TRUE(CrcHolds(pmt));
    EXPECT_EQ(Be16At(pmt, 8) & 0x1FFF, 0x21u) << "PCR on the video PID";
    std::size_t info = Be16At(pmt, 10) & 0x0FFF;
    ASSERT_EQ(info, 16u);
    EXPECT_EQ(pmt[12], 0x40);
    EXPECT_EQ(ByteVec(pmt.begin() + 18, pmt.begin() + 24), (ByteVec{0x12, 0x37, 0xAD, 0x6B, 0x6B, 0x2F}));
    std::size_t at = 12 + info;
    struct Entry {
        std::uint8_t type;
        std::uint32_t pid;
        std::size_t infoLength;
    };
    const Entry expected[] = {{0x1B, 0x21, 16}, {0x91, 0x22, 12}, {0xBD, 0x23, 0}};
    for (const Entry& e : expected) {
        EXPECT_EQ(pmt[at], e.type);
        EXPECT_EQ(Be16At(pmt, at + 1) & 0x1FFF, e.pid);
        ASSERT_EQ(Be16At(pmt, at + 3) & 0x0FFF, e.infoLength);
        if (e.type == 0x1B) {
            EXPECT_EQ(pmt[at + 5], 0x42);
            EXPECT_EQ(Be16At(pmt, at + 5 + 6), 704u);
            EXPECT_EQ(ByteVec(pmt.begin() + long(at) + 5 + 13, pmt.begin() + long(at) + 5 + 16),
                      (ByteVec{0x00, 0x1C, 0x20}));
        }
        at += 5 + e.infoLength;
    }
    EXPECT_EQ(at + 4, pmt.size());

    // Two PES packets of 5120 (header 16) and 4908 (header 12) bytes.
    std::vector<TsPes> pes = CollectPes(packets, 0x21);
    ASSERT_EQ(pes.size(), 2u);
    PesView first = ReadPes(pes[0].bytes), second = ReadPes(pes[1].bytes);
    EXPECT_EQ(first.packetLength + 6, 5120u);
    EXPECT_EQ(second.packetLength + 6, 4908u);
    EXPECT_EQ(9u + pes[0].bytes[8], 16u);
    EXPECT_EQ(9u + pes[1].bytes[8], 12u);
    first.payload.resize(first.packetLength + 6 - 16);
    second.payload.resize(second.packetLength + 6 - 12);
    EXPECT_EQ(Cat({first.payload, second.payload}), frame);
    EXPECT_EQ(first.pts, 0u) << "the clock starts at 0";
    EXPECT_EQ(first.stuffing.back(), 0xFD);
    EXPECT_EQ(second.stuffing.back(), 0xFE);

    // The frame's first packet: PCR, private data with the frame number, random access and
    // priority (more than one PES); its last packet: 0xFE right after the flags.
    const TsView& p0 = pes[0].packets[0];
    EXPECT_EQ(p0.adaptation[0], 0x10 | 0x02 | 0x60);
    EXPECT_EQ(p0.adaptation[7], 4);
    EXPECT_EQ(Be32At(p0.adaptation, 8), 0x0A0B0C0Du);
    const TsView& last = pes[1].packets.back();
    ASSERT_TRUE(last.hasAdaptation);
    EXPECT_EQ(last.adaptation[0], 0);
    EXPECT_EQ(last.adaptation[1], 0xFE);
    for (std::size_t i = 1; i < packets.size(); ++i) {
        if (packets[i].pid == 0x21 && packets[i - 1].pid == 0x21) {
            EXPECT_EQ(packets[i].counter, (packets[i - 1].counter + 1) & 15);
        }
    }
}

TEST(TsMuxer, TablesStayConstantForTarget3AndCountForTarget9) {
    for (std::uint32_t target : {REMUXER_CONTAINER_TS, REMUXER_CONTAINER_TS_LARGE}) {
        TsRig rig(target);
        for (std::uint32_t i = 0; i < 3; ++i) {
            ASSERT_EQ(rig.Frame(Idr(3000), kFrameI, 1000 + 40 * i), kOk);
            std::vector<TsView> packets = rig.LastPackets();
            std::uint32_t expected = target == REMUXER_CONTAINER_TS ? 0 : i;
            EXPECT_EQ(packets[0].counter, expected);
            EXPECT_EQ(packets[1].counter, expected);
            EXPECT_EQ((SectionOf(packets[1])[5] >> 1) & 31, expected);
            EXPECT_TRUE(CrcHolds(SectionOf(packets[1])));
        }
    }
}

TEST(TsMuxer, LargeFormWholeFrameBehindADelimiter) {
    TsRig rig(REMUXER_CONTAINER_TS_LARGE);
    ByteVec frame = Idr(10000);
    ASSERT_EQ(rig.Frame(frame, kFrameI), kOk);
    std::vector<TsView> packets = rig.LastPackets();
    ByteVec pmt = SectionOf(packets[1]);
    EXPECT_EQ(Be16At(pmt, 10) & 0x0FFF, 0u) << "no descriptors";
    std::vector<TsPes> pes = CollectPes(packets, 0x21);
    ASSERT_EQ(pes.size(), 1u);
    PesView v = ReadPes(pes[0].bytes);
    EXPECT_EQ(v.packetLength, 0u);
    EXPECT_EQ(ByteVec(v.payload.begin(), v.payload.begin() + 8), (ByteVec{0, 0, 0, 1, 0x09, 0x30, 0, 0}));
    EXPECT_EQ(ByteVec(v.payload.begin() + 8, v.payload.begin() + 8 + long(frame.size())), frame);

    // A frame with its own delimiter gets none.
    ByteVec delimited = Cat({{0, 0, 0, 1, 0x09, 0xF0}, Idr(500)});
    ASSERT_EQ(rig.Frame(delimited, kFrameP), kOk);
    v = ReadPes(CollectPes(rig.LastPackets(), 0x21)[0].bytes);
    EXPECT_EQ(ByteVec(v.payload.begin(), v.payload.begin() + long(delimited.size())), delimited);
}

TEST(TsMuxer, ClockAndBFramePcr) {
    TsRig rig;
    struct Step {
        std::uint32_t type, ts;
        std::uint64_t pts;
    };
    const Step steps[] = {
        {kFrameI, 1000, 0}, {kFrameP, 1040, 3600}, {kFrameP, 1000, 0}, {kFrameB, 1040, 3600}};
    for (const Step& s : steps) {
        ASSERT_EQ(rig.Frame(Idr(400), s.type, s.ts), kOk);
        std::vector<TsPes> pes = CollectPes(rig.LastPackets(), 0x21);
        ASSERT_EQ(pes.size(), 1u);
        PesView v = ReadPes(pes[0].bytes);
        EXPECT_EQ(v.pts, s.pts) << s.ts;
        const ByteVec& a = pes[0].packets[0].adaptation;
        ASSERT_EQ(a[0] & 0x10, 0x10) << "PCR with every video frame";
        std::uint64_t pcrBase = (std::uint64_t(Be32At(a, 1)) << 1) | (a[5] >> 7);
        EXPECT_EQ(pcrBase, s.type == kFrameB ? s.pts - 3600 : s.pts);
        EXPECT_EQ(v.flags6 & 0x08, s.type == kFrameB ? 0 : 0x08) << "priority";
    }
}

TEST(TsMuxer, SinglePesFillingTheFirstPacketExactly) {
    TsRig rig;
    ASSERT_EQ(rig.Frame(Idr(300), kFrameI), kOk);
    // A P-frame's first packet holds 13 adaptation bytes (PCR, frame number), leaving room
    // for 171 bytes of PES; walk the sizes around it.
    for (std::size_t size = 140; size < 170; ++size) {
        ASSERT_EQ(rig.Frame(Idr(size), kFrameP), kOk);
        std::vector<TsPes> pes = CollectPes(rig.LastPackets(), 0x21);
        ASSERT_EQ(pes.size(), 1u);
        std::size_t placed = 9 + pes[0].bytes[8] + size;
        const auto& packets = pes[0].packets;
        if (placed < 171) {
            ASSERT_EQ(packets.size(), 1u);
            EXPECT_EQ(packets[0].adaptation[12], 0xFE) << size;
        } else if (placed == 171) {
            ASSERT_EQ(packets.size(), 2u) << size;
            EXPECT_EQ(packets[0].adaptation.size(), 13u) << "one 0xFF stuffing byte";
            EXPECT_EQ(packets[0].adaptation.back(), 0xFF);
            EXPECT_EQ(packets[1].payload.size(), 1u);
            EXPECT_EQ(packets[1].adaptation[1], 0xFE);
        }
        ByteVec payload = ReadPes(pes[0].bytes).payload;
        payload.resize(size);
        EXPECT_EQ(payload, Idr(size));
    }
}

TEST(TsMuxer, AudioOnlyAndRefusedHeaders) {
    TsRig rig(REMUXER_CONTAINER_TS, kVideoNone, kAudioG711A);
    ASSERT_EQ(rig.Frame(ByteVec(320, 0xD5), kFrameAudio), kOk);
    ASSERT_EQ(rig.Frame(ByteVec(320, 0xD5), kFrameAudio, 1040), kOk);
    std::vector<TsPes> pes = CollectPes(rig.LastPackets(), 0x22);
    ASSERT_EQ(pes.size(), 1u);
    EXPECT_EQ(pes[0].packets[0].adaptation[0] & 0x10, 0x10) << "PCR on every audio frame";

    TsMuxer m(REMUXER_CONTAINER_TS);
    ASSERT_EQ(m.Init(), kOk);
    EXPECT_EQ(m.SetHeader(Header(kVideoSvac, 0), 0), kErrUnsupported);
    EXPECT_EQ(m.SetHeader(Header(kVideoH264, kAudioG726), 0), kErrUnsupported);
    MediaHeaderBytes junk{};
    EXPECT_EQ(m.SetHeader(junk, 0), kErrUnsupported);
    EXPECT_EQ(m.SetOutputCallBack(nullptr, nullptr), kErrParameter);
}

// Our demultiplexer reads back each frame, its type and time stamp.
TEST(TsMuxer, RoundTripThroughOurDemultiplexer) {
    TsRig rig;
    std::vector<ByteVec> frames;
    for (std::uint32_t i = 0; i < 10; ++i) {
        ByteVec f = i % 5 == 0 ? KeyFrame(600 + 1733 * i) : Slice(1, 5, 600 + 1733 * i);
        ASSERT_EQ(rig.Frame(f, i % 5 == 0 ? kFrameI : kFrameP, 2000 + 40 * i, i), kOk);
        frames.push_back(f);
    }
    ByteVec ts = rig.out.Joined(false);
    TsDemuxer demuxer;
    RecordingMuxer sink;
    ASSERT_EQ(demuxer.Init(), kOk);
    demuxer.SetHeader(Header(kVideoH264, kAudioG711U), REMUXER_CONTAINER_PS);
    demuxer.SetSink(&sink);
    demuxer.SetState(kStateRunning);
    for (std::size_t at = 0; at < ts.size(); at += 999)
        ASSERT_EQ(demuxer.InputData(
                      0, ByteVec(ts.begin() + long(at), ts.begin() + long(std::min(ts.size(), at + 999)))),
                  kOk);
    ASSERT_GE(sink.frames.size(), frames.size() - 1);
    for (std::size_t i = 0; i < sink.frames.size(); ++i) {
        EXPECT_EQ(sink.frames[i].data, frames[i]) << i;
        EXPECT_EQ(sink.frames[i].info.timeStamp, 40u * i) << i;
    }
}
