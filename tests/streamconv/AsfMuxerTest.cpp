/*
 * Feeds synthetic frames to the ASF muxer and takes its output apart again, either as packets
 * collected by a callback or as a finished file. The rig sets the muxer up, passes frames in with
 * a chosen interval and parses the collected video records into payloads. The file tests read
 * fields at fixed ASF offsets after the stop, because sizes, counts and the index are only checked
 * on a completed file. Where ffmpeg is present, ffprobe reads a muxed file back as an independent
 * check.
 */
#include "MuxFixture.h"
#include "PsFixture.h"

#include "common/RemuxerCodes.h"
#include "mux_asf/AsfMuxer.h"

#include <gtest/gtest.h>

#include <cstdio>

#if STREAMCONV_HAVE_FFMPEG
#include "FfmpegPeer.h"

#include <cstdlib>
#include <fstream>
#endif

using namespace streamconv;
using namespace sctest;

namespace {

// Builds the stream description for the rig, patching audio fields into a generated header as
// little-endian bytes: 40 1F is 0x1F40, or 8000. The first argument to ImrqHeader is the same 6
// the rig constructs its muxer with. The copy has no bound of its own, so the generated header
// must not be longer than MediaHeaderBytes.
MediaHeaderBytes Header(std::uint16_t video, std::uint16_t audio) {
    ByteVec h = ImrqHeader(6, video, audio);
    h[14] = 1;
    h[15] = 8;
    h[16] = 0x40, h[17] = 0x1F;  // 8000 Hz
    h[20] = 0x00, h[21] = 0xFA;  // 64000 bit/s
    MediaHeaderBytes b{};
    std::copy(h.begin(), h.end(), b.begin());
    return b;
}

// One data packet taken apart after the ASF layout.
struct AsfPayload {
    std::uint8_t stream = 0, object = 0;
    std::uint32_t offset = 0, objectSize = 0, presentation = 0;
    ByteVec data;
};
struct AsfPacket {
    std::uint32_t padding = 0, sendTime = 0;
    std::vector<AsfPayload> payloads;
};
// Walks one packet: 14 bytes of packet header, then payloads that each carry 17 bytes of their own
// header before the data. With 4096-byte packets a single payload can therefore hold 4096 - 14 -
// 17 = 4065 bytes. Failed expectations are reported but do not stop the parse.
AsfPacket ReadPacket(const ByteVec& p) {
    AsfPacket v;
    EXPECT_EQ(p[0], 0x82);
    EXPECT_EQ(p[3], 0x91);
    EXPECT_EQ(p[4], 0x5D);
    v.padding = Le16At(p, 5);
    v.sendTime = Le32At(p, 7);
    // The low six bits hold the payload count, which caps a packet at 63 payloads.
    std::size_t count = p[13] & 0x3F, at = 14;
    for (std::size_t i = 0; i < count; ++i) {
        AsfPayload x;
        x.stream = p[at];
        x.object = p[at + 1];
        x.offset = Le32At(p, at + 2);
        // Eight bytes of replicated data follow: the size of the whole object and its presentation
        // time, four bytes each.
        EXPECT_EQ(p[at + 6], 8);
        x.objectSize = Le32At(p, at + 7);
        x.presentation = Le32At(p, at + 11);
        std::size_t length = Le16At(p, at + 15);
        x.data.assign(p.begin() + long(at) + 17, p.begin() + long(at + 17 + length));
        at += 17 + length;
        v.payloads.push_back(x);
    }
    // Payloads and padding together must fill the packet exactly; a wrong length in any payload
    // shows up here.
    EXPECT_EQ(at + v.padding, p.size());
    return v;
}

// Holds a muxer that is ready for frames, plus the collector for its output. Given a file name, it
// also opens that file in the test directory and deletes it on destruction, so a test must read
// the file while the rig is alive.
struct AsfRig {
    explicit AsfRig(std::uint16_t video = kVideoH264, std::uint16_t audio = kAudioG711U,
                    const char* file = nullptr)
        : muxer(6) {
        EXPECT_EQ(muxer.Init(), kOk);
        EXPECT_EQ(muxer.SetHeader(Header(video, audio), 0), kOk);
        // Packets() sees only what this callback collects, so it is registered before any frame
        // goes in.
        muxer.SetOutputCallBack(&OutCollector::OnRecord, &out);
        if (file) {
            path = testing::TempDir() + file;
            EXPECT_EQ(muxer.OpenOutputFile(path.c_str()), kOk);
        }
        muxer.SetState(kStateRunning);
    }
    ~AsfRig() {
        if (!path.empty()) std::remove(path.c_str());
    }
    // Every frame is described with the same zero arguments, so the rising presentation times the
    // tests expect come from the intervals: 3000 for the first frame, 3040 after one of 40 ms.
    std::uint32_t Frame(const ByteVec& data, std::uint32_t type, float interval = 40.0f) {
        RemuxerFrameInfo info = DescribedFrame(type, 0, 0, 352, 288);
        info.frameInterval = interval;
        return muxer.InputFrame(data, info);
    }
    std::vector<AsfPacket> Packets() const {
        std::vector<AsfPacket> v;
        for (const auto& r : out.records)
            if (r.type == REMUXER_OUTPUT_VIDEO) v.push_back(ReadPacket(r.data));
        return v;
    }
    AsfMuxer muxer;
    OutCollector out;
    std::string path;
};

// Fills a buffer whose bytes step by 13 modulo 256, so seed 1 gives 1, 14, 27. The sequence
// repeats only after 256 bytes, which makes a lost, doubled or misplaced piece visible when
// payloads are joined.
ByteVec Pattern(std::size_t n, std::uint8_t seed) {
    ByteVec b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(seed + i * 13);
    return b;
}

}  // namespace

TEST(AsfMuxer, VideoFrameIsCutIntoPacketsOfEqualSize) {
    AsfRig rig;
    ByteVec frame = Pattern(10000, 1);
    ASSERT_EQ(rig.Frame(frame, kFrameI), kOk);
    ASSERT_EQ(rig.Frame(Pattern(500, 2), kFrameP), kOk);
    ASSERT_EQ(rig.muxer.Stop(), kOk);
    ASSERT_EQ(rig.out.records[0].type, REMUXER_OUTPUT_HEADER);
    std::vector<AsfPacket> packets = rig.Packets();
    ASSERT_GE(packets.size(), 3u);
    for (const auto& r : rig.out.records) {
        if (r.type == REMUXER_OUTPUT_VIDEO) {
            EXPECT_EQ(r.data.size(), 4096u);
        }
    }
    // The first payload fills its packet completely. The 10000 bytes then split into 4065, 4065
    // and 1870.
    EXPECT_EQ(packets[0].payloads[0].data.size(), 4065u);
    ByteVec joined;
    std::uint32_t offset = 0;
    for (const auto& p : packets)
        for (const auto& x : p.payloads) {
            // Object 1 is the first frame. The second frame's payloads are skipped, as they may
            // share a packet with the tail of the first.
            if (x.object != 1) continue;
            // The top bit of the stream byte marks a key frame and the low bits give stream 1,
            // hence 0x81 here and 0x01 for the P frame below.
            EXPECT_EQ(x.stream, 0x81);
            // Each piece must start where the previous one ended, so the pieces have to arrive in
            // order and without gaps.
            EXPECT_EQ(x.offset, offset);
            EXPECT_EQ(x.objectSize, 10000u);
            EXPECT_EQ(x.presentation, 3000u);
            offset += std::uint32_t(x.data.size());
            Append(joined, x.data);
        }
    EXPECT_EQ(joined, frame);
    const AsfPayload& p = packets.back().payloads.back();
    EXPECT_EQ(p.stream, 0x01);
    EXPECT_EQ(p.presentation, 3040u);
}

TEST(AsfMuxer, AudioPiecesAndThePayloadLimit) {
    AsfRig rig(kVideoNone, kAudioG711A);
    ASSERT_EQ(rig.Frame(Pattern(320, 3), kFrameAudio), kOk);
    // Tiny frames: 226 would fit one packet, but a packet holds at most 63 payloads.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(rig.Frame({std::uint8_t(i)}, kFrameAudio, 20.0f), kOk);
    ASSERT_EQ(rig.muxer.Stop(), kOk);
    std::vector<AsfPacket> packets = rig.Packets();
    ASSERT_EQ(packets.size(), 2u) << "the last packet goes out at the stop without a file";
    // The limit is reached long before the space runs out: 14 + (17 + 320) + 62 * 18 is 1467 bytes
    // of the packet.
    EXPECT_EQ(packets[0].payloads.size(), 63u);
    EXPECT_EQ(packets[0].payloads[0].data, Pattern(320, 3));
    EXPECT_EQ(packets[0].payloads[0].stream, 0x81);
    // Each frame's time is the sum of the intervals before it: 40 ms from the first frame, then 20
    // ms from the second.
    EXPECT_EQ(packets[0].payloads[1].presentation, 3040u);
    EXPECT_EQ(packets[0].payloads[2].presentation, 3060u);
    // 101 frames went in, one large and 100 tiny, so 38 are left for the second packet.
    EXPECT_EQ(packets[1].payloads.size(), 101u - 63u);
}

TEST(AsfMuxer, FileIsCompletedInPlace) {
    AsfRig rig(kVideoH264, kAudioG711U, "asfmux.asf");
    ASSERT_EQ(rig.Frame(Pattern(320, 5), kFrameAudio), kOk) << "audio before video is fine";
    for (int i = 0; i < 60; ++i) {
        // Key frames fall at 0, 25 and 50, one second apart at 40 ms a frame, which gives the
        // index something to point to.
        ASSERT_EQ(
            rig.Frame(Pattern(i % 25 == 0 ? 6000 : 800, std::uint8_t(i)), i % 25 == 0 ? kFrameI : kFrameP),
            kOk);
        ASSERT_EQ(rig.Frame(Pattern(320, std::uint8_t(i)), kFrameAudio), kOk);
    }
    ASSERT_EQ(rig.muxer.Stop(), kOk);
    ByteVec asf = ReadWholeFile(rig.path);
    // Only the low half of this 64-bit size is read, which is enough for a file this small. The
    // same holds for the file size and packet counts below.
    std::size_t headerSize = Le32At(asf, 16);
    EXPECT_EQ(Le32At(asf, 24), 4u) << "objects: file, extension, two streams";
    // File properties right after the header object's 30 bytes.
    EXPECT_EQ(Le32At(asf, 30 + 40), asf.size()) << "file size";
    std::size_t packets = Le32At(asf, 30 + 56);
    EXPECT_EQ(Le32At(asf, 30 + 92), 4096u);
    std::uint64_t play = Le32At(asf, 30 + 64) | (std::uint64_t(Le32At(asf, 30 + 68)) << 32);
    // ASF counts play time in 100 ns units, and the field includes the 3000 ms by which
    // presentation times are shifted: 5440 ms becomes 54400000.
    EXPECT_EQ(play, (2440u + 3000u) * 10000u) << "61 audio frames of 40 ms";
    // Data object: size and packet count, then the packets, then the simple index.
    std::size_t data = headerSize;
    // The data object's size covers its own 50-byte header as well as the packets, so the index
    // starts directly at the end of that size.
    EXPECT_EQ(Le32At(asf, data + 16), 50 + packets * 4096);
    EXPECT_EQ(Le32At(asf, data + 40), packets);
    std::size_t index = data + 50 + packets * 4096;
    ASSERT_LT(index + 56, asf.size());
    EXPECT_EQ(Le32At(asf, index + 40), 10000000u) << "one entry a second";
    // 6000 bytes exceed the 4065 that one packet can take, so at least two packets are needed.
    EXPECT_GE(Le32At(asf, index + 48), 2u) << "a 6000-byte key frame spans two packets";
    std::uint32_t entries = Le32At(asf, index + 52);
    // The last time is 5400 ms, which falls in slot 5; counting from slot 0 makes six entries.
    EXPECT_EQ(entries, 6u) << "slots up to 2400 + 3000 ms";
    // The audio stream's block alignment is the largest piece.
    std::size_t audioProps = 30 + 104 + 46 + 129;
    EXPECT_EQ(Le16At(asf, audioProps + 78 + 12), 320u);
}

TEST(AsfMuxer, RefusalsAndEdges) {
    AsfRig rig(kVideoH264, kAudioAac, "asfmux-edges.asf");
    // A dropped frame still returns kOk, so callers cannot tell from the result that nothing was
    // written. The object count of 3 below confirms that no audio stream was declared.
    EXPECT_EQ(rig.Frame(Pattern(100, 1), kFrameAudio), kOk) << "AAC is not declared and dropped";
    EXPECT_EQ(rig.Frame(Pattern(100, 1), kFrameP), kOk);
    EXPECT_EQ(rig.Frame(Pattern(100, 1), 5), kErrUnsupported);
    EXPECT_EQ(rig.muxer.SwitchOutputFile(std::string(260, 'a').c_str()), kErrOverflow);
    EXPECT_EQ(rig.muxer.SwitchOutputFile(""), kErrParameter);
    EXPECT_EQ(rig.muxer.SetFrameCallBack(nullptr, nullptr), kErrUnsupported);
    ASSERT_EQ(rig.muxer.Stop(), kOk);
    ByteVec asf = ReadWholeFile(rig.path);
    EXPECT_EQ(Le32At(asf, 24), 3u) << "video only";
    // The header, the 50-byte data object header and the packets must account for the whole file.
    // The only video frame was a P frame, so no index may follow.
    std::size_t end = Le32At(asf, 16) + 50 + Le32At(asf, 30 + 56) * 4096;
    EXPECT_EQ(asf.size(), end) << "no index without a key frame";
    EXPECT_EQ(rig.Frame(Pattern(100, 1), kFrameI), kErrStopped);

    // A zero duration gives bit rate 0 rather than a division by zero.
    AsfRig zero(kVideoH264, 0, "asfmux-zero.asf");
    ASSERT_EQ(zero.Frame(Pattern(100, 1), kFrameI, 0.0f), kOk);
    ASSERT_EQ(zero.muxer.Stop(), kOk);
    EXPECT_EQ(Le32At(ReadWholeFile(zero.path), 30 + 100), 1u);
}

#if STREAMCONV_HAVE_FFMPEG
// FFmpeg reads our file back: the video and G.711 frames as they went in.
TEST(AsfMuxer, FfprobeReadsTheFrames) {
    std::string dir = MakeTempDir("asf");
    std::string es = dir + "/source.h264";
    ASSERT_TRUE(
        RunCommand("ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 2 "
                   "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 25 -f h264 '" +
                   es + "'"));
    std::vector<ProbedPacket> source = ProbePackets(es, "v");
    ASSERT_GT(source.size(), 40u);
    // The source is 320x240 while the rig describes frames as 352x288; the comparisons below cover
    // data, key flags and times, not dimensions.
    AsfRig rig(kVideoH264, kAudioG711U, "asfmux-probe.asf");
    std::vector<ByteVec> audio;
    for (std::size_t i = 0; i < source.size(); ++i) {
        ASSERT_EQ(rig.Frame(source[i].data, source[i].key ? kFrameI : kFrameP), kOk);
        ByteVec a = Pattern(320, std::uint8_t(i));
        ASSERT_EQ(rig.Frame(a, kFrameAudio), kOk);
        audio.push_back(a);
    }
    ASSERT_EQ(rig.muxer.Stop(), kOk);
    std::vector<ProbedPacket> pv = ProbePackets(rig.path, "v"), pa = ProbePackets(rig.path, "a");
    ASSERT_EQ(pv.size(), source.size());
    for (std::size_t i = 0; i < pv.size(); ++i) {
        EXPECT_EQ(pv[i].data, source[i].data) << i;
        EXPECT_EQ(pv[i].key, source[i].key) << i;
    }
    // ASF carries one time a frame, which ffprobe gives as the decoding time, in milliseconds.
    std::string times = dir + "/times.csv";
    ASSERT_TRUE(RunCommand("ffprobe -v error -select_streams v -show_entries packet=dts -of csv=p=0 '" +
                           rig.path + "' > '" + times + "'"));
    std::ifstream in(times);
    std::vector<long long> dts;
    for (std::string line; std::getline(in, line);) dts.push_back(std::atoll(line.c_str()));
    ASSERT_EQ(dts.size(), source.size());
    // Subtracting the first time removes the constant shift, leaving 40 ms a frame for 25 frames a
    // second.
    for (std::size_t i = 0; i < dts.size(); ++i) EXPECT_EQ(dts[i] - dts[0], 40 * (long long)i) << i;
    // Audio is compared as one run of bytes, so it does not matter how ffprobe divides it into
    // packets.
    ByteVec allAudio, probedAudio;
    for (const auto& a : audio) Append(allAudio, a);
    for (const auto& p : pa) Append(probedAudio, p.data);
    EXPECT_EQ(probedAudio, allAudio);
}
#endif
