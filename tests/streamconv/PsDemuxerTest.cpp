/*
 * Feeds hand-built program streams to the demultiplexer and inspects the frames it hands to a
 * recording sink. A frame ends when a later packet brings a new time stamp or another kind of
 * data, so the last one stays open until Stop hands it on. PTS values run at 90 kHz and frame time
 * stamps in milliseconds, hence the divisions by 90. Descriptors in the stream map switch to a
 * framing that takes picture size, date and frame number from the headers.
 */
#include "PsFixture.h"

#include "demux_ps/PsDemuxer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

using namespace streamconv;
using namespace sctest;

namespace {

const ByteVec kSc4 = {0, 0, 0, 1};

// A running demultiplexer in stream mode. Header and sink are set before the state goes to
// running, so the first Feed already has a codec and a place for its frames.
struct PsRig {
    explicit PsRig(std::uint16_t codec = kVideoH264, std::uint32_t target = REMUXER_CONTAINER_PS) {
        EXPECT_EQ(demuxer.Init(), kOk);
        ByteVec h = ImrqHeader(2, codec);
        MediaHeaderBytes header{};
        std::copy(h.begin(), h.end(), header.begin());
        demuxer.SetHeader(header, target);
        demuxer.SetSink(&muxer);
        demuxer.SetState(kStateRunning);
    }
    std::uint32_t Feed(const ByteVec& b) { return demuxer.InputData(0, b); }
    PsDemuxer demuxer;
    RecordingMuxer muxer;
};

// The picture is 22 by 18 macroblocks of 16 samples, which is the 352 x 288 the plain framing test
// expects.
ByteVec IdrFrame() {
    return Cat({kSc4, H264Sps(22, 18, true, 1, 50), kSc4, H264Slice(5, 7)});
}
ByteVec PFrame() {
    return Cat({kSc4, H264Slice(1, 5)});
}

// The second byte counts what follows it: 13 bytes in all, 11 after tag and length.
ByteVec TimeDescriptorBytes() {
    return {0x40, 11, 'Q', 'R', 0, 2, 0x12, 0x37, 0xAD, 0x6B, 0x4B, 0x28, 0x05};
}
// Width and height lie big-endian at bytes 6 to 9, so 704 becomes 0x02 0xC0. The zero bytes behind
// them leave the frame interval at 0, which the reader has to replace.
ByteVec VideoDescriptorBytes(std::uint16_t w, std::uint16_t h) {
    return {
        0x42, 14, 0, 0, 0, 0, std::uint8_t(w >> 8), std::uint8_t(w), std::uint8_t(h >> 8), std::uint8_t(h),
        0,    0,  0, 0, 0, 0};
}

}  // namespace

TEST(PsDemuxer, PlainFramingSplitsOnTimeStampAndKind) {
    PsRig rig;
    ByteVec idr = IdrFrame();
    ByteVec half1(idr.begin(), idr.begin() + 10), half2(idr.begin() + 10, idr.end());
    ByteVec stream =
        Cat({PackHeader(), StreamMap({}, {{0x1B, 0xE0, {}}, {0x90, 0xC0, {}}}), Pes(0xE0, half1, 90000),
             Pes(0xE0, half2), Pes(0xC0, ByteVec(160, 0xD5), 90000), PackHeader(), Pes(0xE0, PFrame(), 93600),
             Pes(0xC0, ByteVec(160, 0x55), 93600), PackHeader()});
    // Any split of the input gives the same frames.
    for (std::size_t step : {stream.size(), std::size_t(1), std::size_t(7)}) {
        PsRig r;
        for (std::size_t i = 0; i < stream.size(); i += step)
            ASSERT_EQ(r.Feed(ByteVec(stream.begin() + long(i),
                                     stream.begin() + long(std::min(stream.size(), i + step)))),
                      kOk);
        // Three frames are out and one is open: audio ends the first video frame, video ends the
        // audio, audio ends the P frame.
        ASSERT_EQ(r.muxer.frames.size(), 3u) << step;
        EXPECT_EQ(r.muxer.frames[0].data, idr) << "two PES with one time stamp form one frame";
        EXPECT_EQ(r.muxer.frames[0].info.frameType, kFrameI);
        EXPECT_EQ(r.muxer.frames[0].info.width, 352u);
        EXPECT_EQ(r.muxer.frames[0].info.height, 288u);
        EXPECT_EQ(r.muxer.frames[0].info.timeStamp, 1000u);
        EXPECT_FLOAT_EQ(r.muxer.frames[0].info.frameInterval, 40.0f);
        EXPECT_EQ(r.muxer.frames[1].info.frameType, kFrameAudio);
        EXPECT_EQ(r.muxer.frames[1].data.size(), 160u);
        EXPECT_EQ(r.muxer.frames[1].info.frameNumber, kNoValue);
        EXPECT_EQ(r.muxer.frames[2].info.frameType, kFrameP);
        EXPECT_EQ(r.muxer.frames[2].info.timeStamp, 1040u);
        // Audio frames are not counted, so the P frame is number 2 although audio came between.
        EXPECT_EQ(r.muxer.frames[2].info.frameNumber, 2u);
        // Nothing follows the last audio frame in the stream: the stop ends it.
        EXPECT_EQ(r.demuxer.Stop(), kOk);
        ASSERT_EQ(r.muxer.frames.size(), 4u) << step;
        EXPECT_EQ(r.muxer.frames[3].data, ByteVec(160, 0x55));
        EXPECT_EQ(r.muxer.frames[3].info.timeStamp, 1040u);
    }
}

TEST(PsDemuxer, ResynchronisesOnTheNextPackHeader) {
    PsRig rig;
    // 0x21 behind the start code begins with the bits 0010 of an MPEG-1 pack; an MPEG-2 pack
    // begins with 01, as the 0x44 in PackHeader does.
    ByteVec mpeg1Pack = {0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1};
    ByteVec badPes = Pes(0xE0, PFrame(), 93600);
    badPes[8] = 200;  // header length past the end
    ByteVec stream = Cat({ByteVec{0x12, 0x34, 0x00}, PackHeader(), StreamMap({}, {{0x1B, 0xE0, {}}}),
                          mpeg1Pack, Pes(0xE0, IdrFrame(), 90000), badPes, PackHeader(),
                          Pes(0xE0, IdrFrame(), 97200), Pes(0xE0, PFrame(), 100800), PackHeader()});
    ASSERT_EQ(rig.Feed(stream), kOk);
    // Each resynchronisation skips to the next pack header: the first IDR and the bad packet
    // go with the MPEG-1 pack; the second IDR is ended by the P frame, which stays open.
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    EXPECT_EQ(rig.muxer.frames[0].data, IdrFrame());
    EXPECT_EQ(rig.muxer.frames[0].info.timeStamp, 97200u / 90);
}

TEST(PsDemuxer, DescriptorFramingUsesStuffingBitsAndPriority) {
    PsRig rig;
    ByteVec map = StreamMap(TimeDescriptorBytes(), {{0x1B, 0xE0, VideoDescriptorBytes(704, 576)}});
    // Flag byte 0x88 has the priority bit 0x08 set and 0x80 has it clear. Both P slices hold the
    // same data, so this bit makes one a B frame and the other a P frame. The boundary byte 0xFC
    // carries no frame-end mark, so a frame is closed by the one after it.
    ByteVec stream = Cat({PackHeader(true, 77), map, Pes(0xE0, IdrFrame(), 90000, 0x88, 0xFC),
                          PackHeader(true, 78), Pes(0xE0, PFrame(), 93600, 0x80, 0xFC), PackHeader(true, 79),
                          Pes(0xE0, PFrame(), 97200, 0x88, 0xFC)});
    ASSERT_EQ(rig.Feed(stream), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 2u) << "the last frame stays pending";
    const RemuxerFrameInfo& key = rig.muxer.frames[0].info;
    EXPECT_EQ(key.frameType, kFrameI);
    EXPECT_EQ(key.width, 704u);
    EXPECT_EQ(key.height, 576u);
    EXPECT_EQ(key.frameNumber, 77u);
    EXPECT_FLOAT_EQ(key.frameInterval, 40.0f) << "interval 0 counts as 3600 ticks";
    EXPECT_EQ(key.year, 2018u);
    EXPECT_EQ(key.second, 45u);
    EXPECT_EQ(rig.muxer.frames[1].info.frameType, kFrameB) << "priority bit clear";
    // A frame without the priority bit counts one past its pack header, 78 + 1 = 79, while the P
    // frame behind it takes the 79 of its own pack as it stands.
    EXPECT_EQ(rig.muxer.frames[1].info.frameNumber, 78u + 1);
    // The pending frame is complete: a stop in stream mode hands it on.
    rig.demuxer.Stop();
    ASSERT_EQ(rig.muxer.frames.size(), 3u);
    EXPECT_EQ(rig.muxer.frames[2].info.frameType, kFrameP);
    EXPECT_EQ(rig.muxer.frames[2].info.frameNumber, 79u);
}

TEST(PsDemuxer, FrameLargerThanTheBufferIsDroppedOnce) {
    PsRig rig;
    ASSERT_EQ(rig.Feed(Cat({PackHeader(), StreamMap({}, {{0x1B, 0xE0, {}}}), Pes(0xE0, IdrFrame(), 90000)})),
              kOk);
    // Each packet's length field holds 3 + 65000, still within 16 bits. None has a PTS, so all 34
    // belong to the one open frame, 2,210,000 bytes together.
    ByteVec filler(65000, 0x5A);
    std::uint32_t overflows = 0;
    for (int i = 0; i < 34; ++i)
        if (rig.Feed(Pes(0xE0, filler)) == kErrOverflow) ++overflows;
    // Once the frame is given up, its remaining packets are swallowed without another error until
    // a new time stamp begins the next frame.
    EXPECT_EQ(overflows, 1u);
    EXPECT_TRUE(rig.muxer.frames.empty());
    ASSERT_EQ(rig.Feed(Cat({Pes(0xE0, IdrFrame(), 93600), Pes(0xE0, PFrame(), 97200)})), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u) << "the oversized frame is dropped whole";
    EXPECT_EQ(rig.muxer.frames[0].data, IdrFrame());
    EXPECT_EQ(rig.muxer.frames[0].info.timeStamp, 93600u / 90);
}

TEST(PsDemuxer, RtpTargetRefusesPrivateVideoWithoutAMap) {
    PsRig rig(kVideoPrivate, REMUXER_CONTAINER_RTP);
    ByteVec privatePes = Pes(0xE0, ByteVec(40, 0x11), 90000);
    ASSERT_EQ(rig.Feed(Cat({PackHeader(), privatePes})), kOk);
    // The feed with the private packet returns kOk; the refusal comes only with the data after it.
    EXPECT_EQ(rig.Feed(PackHeader()), kErrUnsupported);

    PsRig mapped(kVideoPrivate, REMUXER_CONTAINER_RTP);
    ASSERT_EQ(mapped.Feed(Cat({PackHeader(), StreamMap({}, {{0x1B, 0xE0, {}}}), privatePes})), kOk);
    EXPECT_EQ(mapped.Feed(PackHeader()), kOk) << "type 27 resolves the codec to H.264";
}

TEST(PsDemuxer, FileSourceIsReadOnItsThreadAndFlushedAtStop) {
    ByteVec stream = Cat({PackHeader(), StreamMap({}, {{0x1B, 0xE0, {}}}), Pes(0xE0, IdrFrame(), 90000),
                          Pes(0xE0, PFrame(), 93600), Pes(0xE0, PFrame(), 97200)});
    auto path = std::filesystem::temp_directory_path() /
                ("streamconv-ps-" + std::to_string(std::random_device{}()) + ".ps");
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(stream.data()), std::streamsize(stream.size()));
    }
    PsDemuxer demuxer;
    RecordingMuxer muxer;
    ASSERT_EQ(demuxer.Init(), kOk);
    ByteVec h = ImrqHeader(2, kVideoH264);
    MediaHeaderBytes header{};
    std::copy(h.begin(), h.end(), header.begin());
    demuxer.SetHeader(header, REMUXER_CONTAINER_PS);
    demuxer.SetSink(&muxer);
    EXPECT_EQ(demuxer.OpenSourceFile((path.string() + ".missing").c_str()), kErrFile);
    // The failed open before leaves the demultiplexer usable. Unlike in PsRig, nothing sets a
    // running state here: opening the source is enough to start reading.
    ASSERT_EQ(demuxer.OpenSourceFile(path.string().c_str()), kOk);
    std::uint32_t progress = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The reader works on its own thread, so the test polls, with a limit of 5 s in case progress
    // stalls.
    while (demuxer.GetProgress(&progress) == kOk && progress < 100 &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(progress, 100u);
    // The sink is filled from the reading thread, so its frames are looked at only after Stop.
    EXPECT_EQ(demuxer.Stop(), kOk);
    ASSERT_EQ(muxer.frames.size(), 3u) << "the last frame is emitted at stop";
    EXPECT_EQ(muxer.frames[2].info.timeStamp, 1080u);
    EXPECT_EQ(demuxer.GetProgress(&progress), kErrStopped);
    std::filesystem::remove(path);
}
