/*
 * Feeds Annex B video, audio and private frames to the RTP packetizer and takes the emitted
 * packets apart again. RtpRig sets up an RtpPacketizer whose callback stores its records in an
 * OutCollector; Packets picks out one record type and parses it with ReadRtp, and JoinH264 puts
 * fragmented units back together for comparison with the input. Audio and parameter sets depend on
 * earlier frames, so tests begin with a key frame and use a fresh rig where that history would
 * matter.
 */
#include "MuxFixture.h"
#include "PsFixture.h"

#include "common/NalStarts.h"
#include "common/RemuxerCodes.h"
#include "mux_rtp/RtpPacketizer.h"

#include <gtest/gtest.h>

using namespace streamconv;
using namespace sctest;

namespace {

// Copies the header into the fixed-size array SetHeader takes; bytes beyond the copied ones stay
// zero.
MediaHeaderBytes Header(std::uint16_t video, std::uint16_t audio) {
    ByteVec h = ImrqHeader(4, video, audio);
    MediaHeaderBytes b{};
    std::copy(h.begin(), h.end(), b.begin());
    return b;
}

// An RTP packet taken apart after RFC 3550.
struct RtpView {
    bool padding = false, extension = false, marker = false;
    std::uint32_t payloadType = 0, sequence = 0, timeStamp = 0, ssrc = 0;
    ByteVec payload;
};

// Assumes the 12-byte fixed header without contributing sources. An extension is flagged but not
// skipped, so for private packets the payload begins with the unit's own type and length.
RtpView ReadRtp(const ByteVec& p) {
    RtpView v;
    v.padding = (p[0] & 0x20) != 0;
    v.extension = (p[0] & 0x10) != 0;
    v.marker = (p[1] & 0x80) != 0;
    v.payloadType = p[1] & 0x7F;
    v.sequence = Be16At(p, 2);
    v.timeStamp = Be32At(p, 4);
    v.ssrc = Be32At(p, 8);
    // The last padding byte gives the number of padding bytes, itself included.
    std::size_t end = p.size() - (v.padding ? p.back() : 0);
    v.payload.assign(p.begin() + 12, p.begin() + long(end));
    return v;
}

struct RtpRig {
    // A packet size of 0 leaves the packetizer on its default of 5120.
    explicit RtpRig(std::uint32_t packetSize = 0, std::uint16_t video = kVideoH264,
                    std::uint16_t audio = kAudioG711A)
        : muxer(REMUXER_CONTAINER_RTP) {
        EXPECT_EQ(muxer.Init(), kOk);
        EXPECT_EQ(muxer.SetHeader(Header(video, audio), packetSize), kOk);
        // The callback is given the address of this rig's collector, so the rig has to stay where
        // it is while frames go in.
        muxer.SetOutputCallBack(&OutCollector::OnRecord, &out);
        muxer.SetState(kStateRunning);
    }
    std::uint32_t Frame(const ByteVec& data, std::uint32_t type, std::uint32_t ts = 1000) {
        RemuxerFrameInfo info = DescribedFrame(type, ts, 1, 1920, 1080);
        info.descriptorVersion = kVideoH264;
        // Comes back in the low bits of byte 11 of the video descriptor, which the key frame test
        // checks.
        info.videoBits11 = 2;
        return muxer.InputFrame(data, info);
    }
    // Keeps the order of emission within the chosen type, so sequence numbers can be compared with
    // indexes.
    std::vector<RtpView> Packets(std::uint32_t type) const {
        std::vector<RtpView> v;
        for (const auto& r : out.records)
            if (r.type == type) v.push_back(ReadRtp(r.data));
        return v;
    }
    RtpPacketizer muxer;
    OutCollector out;
};

// The size counts the header byte but not the start code: Nal(0x67, 12) is 16 bytes long.
ByteVec Nal(std::uint8_t header, std::size_t size) {
    ByteVec n = {0, 0, 0, 1, header};
    // The filler runs from 2 to 252, so it holds no 0 or 1 and cannot imitate a start code.
    for (std::size_t i = n.size(); i < size + 4; ++i) n.push_back(std::uint8_t(i % 251 + 2));
    return n;
}

// NAL units joined back from single-unit and FU-A payloads, after RFC 6184.
std::vector<ByteVec> JoinH264(const std::vector<RtpView>& packets) {
    std::vector<ByteVec> units;
    for (const auto& p : packets) {
        std::uint8_t type = p.payload[0] & 0x1F;
        if (type != 28) {
            units.push_back(p.payload);
            continue;
        }
        std::uint8_t fu = p.payload[1];
        // The start bit opens a new unit, whose header byte is rebuilt from the top three bits of
        // the first byte and the type in the second. Later fragments append to the newest unit, so
        // a start must have come first.
        if (fu & 0x80) units.push_back({std::uint8_t((p.payload[0] & 0xE0) | (fu & 0x1F))});
        units.back().insert(units.back().end(), p.payload.begin() + 2, p.payload.end());
    }
    return units;
}

}  // namespace

TEST(RtpPacketizer, PacketSizeHint) {
    // Sizes from 512 to 8192 are taken as they are; those just outside, and 0, fall back to 5120.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 5120}, {511, 5120}, {512, 512}, {8192, 8192}, {8193, 5120}};
    for (auto [hint, expected] : cases) {
        RtpPacketizer m(REMUXER_CONTAINER_RTP);
        ASSERT_EQ(m.Init(), kOk);
        m.SetHeader(Header(kVideoH264, 0), hint);
        EXPECT_EQ(m.PacketSize(), expected) << hint;
    }
}

TEST(RtpPacketizer, KeyFrameRecordsAndFragments) {
    RtpRig rig;
    ByteVec sps = Nal(0x67, 12), pps = Nal(0x68, 5), idr = Nal(0x65, 12000);
    EXPECT_EQ(rig.Frame(ByteVec(160, 0xD5), kFrameAudio), kOk)
        << "audio before a key frame is dropped quietly";
    ASSERT_EQ(rig.Frame(Cat({sps, pps, idr}), kFrameI, 1000), kOk);
    const auto& r = rig.out.records;
    // One header record, one of parameter sets, two private packets and five media packets.
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0].type, REMUXER_OUTPUT_HEADER);
    EXPECT_EQ(r[0].data[8], 4);
    ASSERT_EQ(r[1].type, REMUXER_OUTPUT_PARAMETER_SETS);
    // Each set follows its own little endian length, which includes the start code: 12 + 4 = 16
    // and 5 + 4 = 9.
    ByteVec expectedSets = {96, 0, 0, 0, 8, 0, 0, 0};
    Append(expectedSets, {16, 0, 0, 0});
    Append(expectedSets, sps);
    Append(expectedSets, {9, 0, 0, 0});
    Append(expectedSets, pps);
    EXPECT_EQ(r[1].data, expectedSets);

    // Two private packets with the time and video extensions.
    RtpView time = ReadRtp(r[2].data), video = ReadRtp(r[3].data);
    for (const RtpView* v : {&time, &video}) {
        EXPECT_EQ(v->payloadType, 112u);
        EXPECT_TRUE(v->extension);
        EXPECT_TRUE(v->marker);
        EXPECT_EQ(v->ssrc, 0x7Bu);
        // 1000 ms at 90 ticks each.
        EXPECT_EQ(v->timeStamp, 90000u);
    }
    EXPECT_EQ(time.sequence, 0u);
    EXPECT_EQ(video.sequence, 1u);
    // Type 1 with 4 words, so a 16-byte descriptor follows; its offsets below are counted from
    // payload byte 4.
    EXPECT_EQ(ByteVec(time.payload.begin(), time.payload.begin() + 4), (ByteVec{0, 1, 0, 4}));
    EXPECT_EQ(time.payload[4], 0x40);
    EXPECT_EQ(time.payload[4 + 11] & 7, 1) << "low bits 001";
    EXPECT_EQ(ByteVec(video.payload.begin(), video.payload.begin() + 4), (ByteVec{0, 2, 0, 4}));
    EXPECT_EQ(video.payload[4], 0x42);
    EXPECT_EQ(Be16At(video.payload, 4 + 6), 1920u);
    EXPECT_EQ(video.payload[4 + 11], 0x10 | 2) << "progressive, bits from word 14";
    EXPECT_EQ(ByteVec(video.payload.begin() + 4 + 13, video.payload.begin() + 4 + 16),
              (ByteVec{0x00, 0x1C, 0x21}));

    // SPS, PPS, then FU-A packets with 5119, 5120 and 1760 bytes of the IDR.
    std::vector<RtpView> media;
    for (std::size_t i = 4; i < r.size(); ++i) media.push_back(ReadRtp(r[i].data));
    ASSERT_EQ(media.size(), 5u);
    for (std::size_t i = 0; i < media.size(); ++i) {
        EXPECT_EQ(media[i].payloadType, 96u);
        // Numbering starts at 0 again although two private packets went out before: the two
        // payload types count separately.
        EXPECT_EQ(media[i].sequence, i);
        EXPECT_EQ(media[i].marker, i == 4) << i;
        // Packets are padded to a multiple of four bytes.
        EXPECT_EQ(r[4 + i].data.size() % 4, 0u);
    }
    // The NAL header byte uses up one of the first 5120 bytes, so 5119 + 5120 + 1760 = 11999, the
    // unit without its header.
    EXPECT_EQ(media[2].payload.size() - 2, 5119u);
    EXPECT_EQ(media[3].payload.size() - 2, 5120u);
    EXPECT_EQ(media[4].payload.size() - 2, 1760u);
    // 12 header bytes, 2 of FU-A and 5119 of data make 5133, and 3 more reach 5136.
    EXPECT_EQ(r[6].data.size(), 5136u) << "5133 bytes and 3 padding";
    EXPECT_TRUE(media[2].padding);
    EXPECT_EQ(r[6].data.back(), 3);
    EXPECT_EQ(media[2].payload[0], 0x60 | 28);
    // Type 5 with the start bit 0x80; the middle fragment has neither flag and the last has 0x40.
    EXPECT_EQ(media[2].payload[1], 0x85);
    EXPECT_EQ(media[3].payload[1], 0x05);
    EXPECT_EQ(media[4].payload[1], 0x45);
    std::vector<ByteVec> units = JoinH264(media);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[2], ByteVec(idr.begin() + 4, idr.end()));
}

TEST(RtpPacketizer, ParameterSetsGoOutOnlyWhenTheyChange) {
    RtpRig rig;
    ByteVec sps = Nal(0x67, 12), pps = Nal(0x68, 5);
    auto setsRecords = [&] {
        std::size_t n = 0;
        for (const auto& r : rig.out.records) n += r.type == REMUXER_OUTPUT_PARAMETER_SETS;
        return n;
    };
    ASSERT_EQ(rig.Frame(Cat({sps, pps, Nal(0x65, 100)}), kFrameI), kOk);
    // The second key frame repeats the same sets, so the count must stay at 1.
    ASSERT_EQ(rig.Frame(Cat({sps, pps, Nal(0x65, 100)}), kFrameI, 1040), kOk);
    EXPECT_EQ(setsRecords(), 1u);
    // A change in the very last byte of the PPS counts.
    ByteVec pps2 = pps;
    pps2.back() ^= 0xFF;
    ASSERT_EQ(rig.Frame(Cat({sps, pps2, Nal(0x65, 100)}), kFrameI, 1080), kOk);
    EXPECT_EQ(setsRecords(), 2u);
}

TEST(RtpPacketizer, LargestPacketSizeKeepsItsPayload) {
    RtpRig rig(8192);
    // At the upper size limit the first fragment holds 8192 less the header byte, 8191.
    ByteVec idr = Nal(0x65, 20000);
    ASSERT_EQ(rig.Frame(Cat({Nal(0x67, 12), Nal(0x68, 5), idr}), kFrameI), kOk);
    std::vector<RtpView> v = rig.Packets(REMUXER_OUTPUT_VIDEO);
    // Skips the two descriptor packets that a key frame sends ahead of its media under the same
    // record type.
    std::vector<RtpView> media(v.begin() + 2, v.end());
    for (const auto& p : media) EXPECT_GT(p.payload.size(), 2u);
    EXPECT_EQ(media[2].payload.size() - 2, 8191u);
    EXPECT_EQ(JoinH264(media)[2], ByteVec(idr.begin() + 4, idr.end()));
}

TEST(RtpPacketizer, AudioClocksAndPayloads) {
    {
        RtpRig rig;
        ASSERT_EQ(rig.Frame(Cat({Nal(0x67, 12), Nal(0x68, 5), Nal(0x65, 50)}), kFrameI), kOk);
        // 320 bytes of G.711 are 320 samples, or 40 ms at 8000 Hz, so each packet moves the clock
        // on by 320 from 1000 * 8.
        for (std::uint32_t i = 0; i < 3; ++i)
            ASSERT_EQ(rig.Frame(ByteVec(320, 0xD5), kFrameAudio, 1000 + 40 * i), kOk);
        std::vector<RtpView> a = rig.Packets(REMUXER_OUTPUT_AUDIO);
        ASSERT_EQ(a.size(), 3u);
        for (std::uint32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(a[i].payloadType, 8u);
            EXPECT_EQ(a[i].timeStamp, 8000u + 320u * i);
            EXPECT_EQ(a[i].sequence, i);
            // Audio has its own source identifier, one above the 0x7B of video, and its own
            // sequence from 0.
            EXPECT_EQ(a[i].ssrc, 0x7Cu);
            EXPECT_TRUE(a[i].marker);
        }
    }
    {
        RtpRig rig(0, kVideoH264, kAudioAac);
        ASSERT_EQ(rig.Frame(Cat({Nal(0x67, 12), Nal(0x68, 5), Nal(0x65, 50)}), kFrameI), kOk);
        RemuxerFrameInfo info = DescribedFrame(kFrameAudio, 500, 0, 0, 0);
        // The clock follows the rate given with the frame: 48 ticks per millisecond.
        info.audioSampleRate = 48000;
        info.aacAdts = 1;
        // The seven ADTS bytes must not reach the packet; the payload is the AU header followed by
        // the raw 210 bytes.
        ByteVec adts = {0xFF, 0xF1, 0x4C, 0x80, 0x1B, 0x3F, 0xFC};
        ByteVec raw(210, 0x21);
        ASSERT_EQ(rig.muxer.InputFrame(Cat({adts, raw}), info), kOk);
        RtpView a = rig.Packets(REMUXER_OUTPUT_AUDIO).at(0);
        EXPECT_EQ(a.payloadType, 104u);
        EXPECT_EQ(a.timeStamp, 48u * 500u);
        // AU-headers-length 16, then size 210 in 13 bits and index 0.
        EXPECT_EQ(ByteVec(a.payload.begin(), a.payload.begin() + 4),
                  (ByteVec{0x00, 0x10, 210 >> 5, (210 & 31) << 3}));
        EXPECT_EQ(ByteVec(a.payload.begin() + 4, a.payload.end()), raw);
    }
}

TEST(RtpPacketizer, H265FragmentsAndPrivateFrames) {
    RtpRig rig(1000, kVideoH265, 0);
    ByteVec vps = {0, 0, 0, 1, 0x40, 0x01, 0x0C}, sps = {0, 0, 0, 1, 0x42, 0x01, 0x01},
            pps = {0, 0, 0, 1, 0x44, 0x01, 0xC1};
    // H.265 has a two-byte NAL header; 0x26 holds type 19 in its middle six bits.
    ByteVec idr = {0, 0, 0, 1, 0x26, 0x01};
    for (int i = 0; i < 2500; ++i) idr.push_back(std::uint8_t(i % 200 + 3));
    ASSERT_EQ(rig.Frame(Cat({vps, sps, pps, idr}), kFrameI), kOk);
    std::vector<RtpView> v = rig.Packets(REMUXER_OUTPUT_VIDEO);
    std::vector<RtpView> media(v.begin() + 2, v.end());
    // VPS, SPS and PPS each go in one packet and the slice in three.
    ASSERT_EQ(media.size(), 6u);
    ByteVec joined;
    for (std::size_t i = 3; i < 6; ++i) {
        // The fragment type 49 replaces the unit's own type while the outer bits of 0x26 are kept;
        // the real type, 19, moves to the third byte with the start and end flags.
        EXPECT_EQ(media[i].payload[0], (0x26 & 0x81) | (49 << 1));
        EXPECT_EQ(media[i].payload[1], 0x01);
        EXPECT_EQ(media[i].payload[2], 19 | (i == 3 ? 0x80 : 0) | (i == 5 ? 0x40 : 0));
        Append(joined, ByteVec(media[i].payload.begin() + 3, media[i].payload.end()));
    }
    // Here both header bytes come off the first piece: 1000 - 2 = 998.
    EXPECT_EQ(media[3].payload.size() - 3, 998u);
    EXPECT_EQ(joined, ByteVec(idr.begin() + 6, idr.end()));
    EXPECT_EQ(rig.Frame({1, 2, 3, 4, 5}, kFrameP), kErrAudio) << "H.265 frame without a start code";

    // A private frame of 2400 bytes over packets of at most 1000: its first 12 bytes repeat.
    ByteVec priv = {0x00, 0x07, 0x00, 0x00};
    for (int i = 4; i < 2400; ++i) priv.push_back(std::uint8_t(i));
    ASSERT_EQ(rig.Frame(priv, kFramePrivate), kOk);
    std::vector<RtpView> p = rig.Packets(REMUXER_OUTPUT_PRIVATE);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].payload.size(), 1000u);
    // The length field is rewritten for each packet: 996 bytes are 249 words.
    EXPECT_EQ(Be16At(p[0].payload, 2), (1000u - 4) / 4);
    // The repeated 12 bytes count towards the limit, leaving 988 new ones. The three packets carry
    // 1000 + 988 + 412 = 2400 bytes of the frame.
    EXPECT_EQ(p[1].payload.size(), 12u + 988u);
    // Bytes 2 and 3 differ because of the rewritten length, so the comparison starts at 4.
    EXPECT_EQ(ByteVec(p[1].payload.begin() + 4, p[1].payload.begin() + 12),
              ByteVec(priv.begin() + 4, priv.begin() + 12));
    ByteVec rebuilt(p[0].payload.begin(), p[0].payload.end());
    for (std::size_t i = 1; i < p.size(); ++i)
        Append(rebuilt, ByteVec(p[i].payload.begin() + 12, p[i].payload.end()));
    // Clears the rewritten length to match the zeros the frame was built with.
    rebuilt[2] = rebuilt[3] = 0;
    EXPECT_EQ(rebuilt, priv);
    EXPECT_FALSE(p[0].marker);
    EXPECT_TRUE(p[2].marker);
}

// Start codes handed on with the frame cut it into packets exactly as the packetizer's own search
// does; a list that does not match the frame, or one that overflowed, is not followed.
TEST(RtpPacketizer, StartCodesGivenWithTheFrameCutItAsItsOwnSearch) {
    // Holds two awkward spots: a spare zero ahead of a four-byte code, and a unit behind a
    // three-byte code.
    const ByteVec frame = Cat({Nal(0x67, 12), Nal(0x68, 6), ByteVec{0}, Nal(0x65, 3000),
                               ByteVec{0, 0, 1, 0x06, 0x44}, Nal(0x41, 9)});
    NalStarts right;
    // Lists only the four-byte codes, four of them, so the unit behind the three-byte code gets no
    // entry of its own.
    for (std::size_t i = 0; i + 4 <= frame.size(); ++i)
        if (frame[i] == 0 && frame[i + 1] == 0 && frame[i + 2] == 0 && frame[i + 3] == 1) right.Add(i);
    ASSERT_EQ(right.count, 4u);
    NalStarts wrong = right;
    // Moves the third entry from 27 to 32, into the slice's filler, where no start code stands.
    wrong.at[2] += 5;
    NalStarts overflowed = right;
    // Two entries kept and complete cleared describe a list that ran out of room.
    overflowed.count = 2;
    overflowed.complete = false;
    // Each call uses a new rig, so sequence numbers and remembered parameter sets start equal and
    // whole records can be compared.
    auto convert = [&](const NalStarts* starts) {
        RtpRig rig(1000);
        RemuxerFrameInfo info = DescribedFrame(kFrameI, 1000, 1, 1920, 1080);
        info.descriptorVersion = kVideoH264;
        info.videoBits11 = 2;
        info.nalStarts = starts;
        EXPECT_EQ(rig.muxer.InputFrame(frame, info), kOk);
        std::vector<ByteVec> packets;
        for (const auto& r : rig.out.records) packets.push_back(r.data);
        return packets;
    };
    // With no list the packetizer searches for itself, and that result is the reference for the
    // other three.
    const auto searched = convert(nullptr);
    ASSERT_GT(searched.size(), 4u);  // the 3000-byte unit goes in fragments
    EXPECT_EQ(convert(&right), searched);
    EXPECT_EQ(convert(&wrong), searched);
    EXPECT_EQ(convert(&overflowed), searched);
}
