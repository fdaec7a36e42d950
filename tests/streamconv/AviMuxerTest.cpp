/*
 * Writes short AVI files through the muxer and checks them byte by byte at fixed offsets. The rig
 * opens a file, takes frames with a chosen interval and returns the file's bytes after stopping
 * the muxer, since totals and the index are checked on finished files. The layout the tests rely
 * on keeps stream lists 2048 bytes apart from offset 88 and the movie list at 8192. Other tests
 * cover the frame rate fields, refused calls and reuse of one muxer for a second file.
 */
#include "MuxFixture.h"
#include "PsFixture.h"

#include "common/RemuxerCodes.h"
#include "mux_avi/AviMuxer.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace streamconv;
using namespace sctest;

namespace {

MediaHeaderBytes Header(std::uint16_t video, std::uint16_t audio) {
    ByteVec h = ImrqHeader(7, video, audio);
    h[14] = 1;
    h[16] = 0x40, h[17] = 0x1F;  // 8000 Hz
    MediaHeaderBytes b{};
    std::copy(h.begin(), h.end(), b.begin());
    return b;
}

// Reads a four-character code for comparison; at + 4 must lie within the buffer.
std::string Tag(const ByteVec& b, std::size_t at) {
    return std::string(b.begin() + long(at), b.begin() + long(at) + 4);
}

struct AviRig {
    explicit AviRig(const std::string& name, std::uint16_t audio = kAudioG711U)
        : path(testing::TempDir() + name), muxer(7) {
        EXPECT_EQ(muxer.Init(), kOk);
        EXPECT_EQ(muxer.SetHeader(Header(kVideoH264, audio), 0), kOk);
        EXPECT_EQ(muxer.OpenOutputFile(path.c_str()), kOk);
    }
    ~AviRig() { std::remove(path.c_str()); }
    std::uint32_t Frame(const ByteVec& data, std::uint32_t type, float interval = 40.0f) {
        RemuxerFrameInfo info = DescribedFrame(type, 0, 0, 640, 480);
        info.frameInterval = interval;
        return muxer.InputFrame(data, info);
    }
    // Stops the muxer before reading, so a frame passed in afterwards is refused until another
    // file is opened.
    ByteVec Finish() {
        EXPECT_EQ(muxer.Stop(), kOk);
        return ReadWholeFile(path);
    }
    std::string path;
    AviMuxer muxer;
};

// The "idx1" entries of a finished file: id, flags, offset, size.
struct IndexEntry {
    std::string id;
    std::uint32_t flags, offset, size;
};
// Finds the index by stepping over the movie list, which starts at 8192: its eight-byte head plus
// the size stored in it lead to "idx1". Entries are 16 bytes each, and the loop takes only those
// that fit whole into the chunk's stated size.
std::vector<IndexEntry> Index(const ByteVec& avi) {
    std::size_t movi = 8192;
    std::size_t idx = movi + 8 + Le32At(avi, movi + 4);
    EXPECT_EQ(Tag(avi, idx), "idx1");
    std::vector<IndexEntry> out;
    for (std::size_t at = idx + 8; at + 16 <= idx + 8 + Le32At(avi, idx + 4); at += 16)
        out.push_back({Tag(avi, at), Le32At(avi, at + 4), Le32At(avi, at + 8), Le32At(avi, at + 12)});
    return out;
}

}  // namespace

TEST(AviMuxer, LayoutAndIndex) {
    AviRig rig("avimux-layout.avi");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(rig.Frame(ByteVec(1001, std::uint8_t(i + 1)), kFrameI), kOk);
    ASSERT_EQ(rig.Frame(ByteVec(320, 0xD5), kFrameAudio), kOk);
    ASSERT_EQ(rig.Frame(ByteVec(10, 7), kFrameP), kOk);
    ByteVec avi = rig.Finish();
    ASSERT_GT(avi.size(), 8192u);
    EXPECT_EQ(Tag(avi, 0), "RIFF");
    // RIFF sizes leave out the id and the size field themselves, hence the 8.
    EXPECT_EQ(Le32At(avi, 4), avi.size() - 8);
    EXPECT_EQ(Tag(avi, 8), "AVI ");
    EXPECT_EQ(Tag(avi, 24), "avih");
    EXPECT_EQ(Le32At(avi, 32), 40000u) << "microseconds per frame";
    EXPECT_EQ(Le32At(avi, 32 + 16), 5u) << "total frames count audio chunks too";
    EXPECT_EQ(Le32At(avi, 32 + 24), 2u) << "streams";
    EXPECT_EQ(Le32At(avi, 32 + 32), 640u);
    EXPECT_EQ(Tag(avi, 88), "LIST");
    // A stream list has 12 bytes of list head and 8 of chunk head before the stream header data,
    // so offset 20 is its first field. Scale, rate and length follow at 20, 24 and 32 within that
    // data.
    EXPECT_EQ(Tag(avi, 88 + 20), "vids");
    EXPECT_EQ(Tag(avi, 88 + 24), "H264");
    EXPECT_EQ(Le32At(avi, 88 + 40), 1u) << "scale";
    EXPECT_EQ(Le32At(avi, 88 + 44), 25u) << "rate";
    EXPECT_EQ(Le32At(avi, 88 + 52), 4u) << "video chunks";
    EXPECT_EQ(Tag(avi, 88 + 2048 + 20), "auds");
    // The second list begins 2048 bytes after the first; its 12-byte head and the 64-byte stream
    // header chunk (8 + 56) come before the format chunk.
    std::size_t strf = 88 + 2048 + 12 + 64;
    EXPECT_EQ(Tag(avi, strf), "strf");
    EXPECT_EQ(Le32At(avi, strf + 4), 18u);
    EXPECT_EQ(avi[strf + 8], 0x07) << "mu-law format tag";
    EXPECT_EQ(Tag(avi, 88 + 4096), "JUNK");
    EXPECT_EQ(Tag(avi, 8192), "LIST");
    EXPECT_EQ(Tag(avi, 8192 + 8), "movi");
    EXPECT_EQ(Tag(avi, 8192 + 12), "00dc");
    EXPECT_EQ(Le32At(avi, 8192 + 16), 1001u);
    // An odd chunk is followed by one zero byte to keep the next on an even offset. The stored
    // size stays 1001, without the pad.
    EXPECT_EQ(avi[8192 + 20 + 1001], 0) << "pad byte";
    EXPECT_EQ(Tag(avi, 8192 + 20 + 1002), "00dc");

    std::vector<IndexEntry> index = Index(avi);
    ASSERT_EQ(index.size(), 5u);
    // Each video chunk takes 8 + 1001 + 1 = 1010 bytes, giving 4, 1014, 2024 and 3034. The audio
    // chunk takes 8 + 320 = 328, which puts the last one at 3362.
    const std::uint32_t offsets[] = {4, 1014, 2024, 3034, 3362};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(index[i].offset, offsets[i]) << i;
        // Offsets count from the "movi" word: the chunk's id is there.
        EXPECT_EQ(Tag(avi, 8192 + 8 + index[i].offset), index[i].id) << i;
    }
    EXPECT_EQ(index[0].flags, 0x10u);
    EXPECT_EQ(index[3].id, "01wb");
    // 0x10 is the key frame flag. Audio chunks carry it as well, while the P frame has no flags.
    EXPECT_EQ(index[3].flags, 0x10u);
    EXPECT_EQ(index[4].flags, 0u);
    EXPECT_EQ(index[0].size, 1001u);
}

TEST(AviMuxer, FrameRates) {
    struct Case {
        float interval;
        std::uint32_t microseconds, scale, rate;
    };
    // Rate over scale is frames per second. A whole rate is stored over 1, while 33 ms needs a
    // scale of a million to keep its fraction. Zero, unknown and out-of-range intervals fall back
    // to 25 frames a second.
    const Case cases[] = {
        {40.0f, 40000, 1, 25},
        // 1000 / 33 as a 32-bit float is 30.30303001...
        {33.0f, 33000, 1000000, 30303030},
        {0.0f, 40000, 1, 25},
        {93206.0f, 40000, 1, 25},  // the demultiplexers' "not known"
        {5.0f, 40000, 1, 25},      // 200 per second is out of range
    };
    for (const Case& c : cases) {
        // A new rig for each case matters, as the header fields are checked after a single frame
        // and the file name is reused.
        AviRig rig("avimux-rate.avi");
        ASSERT_EQ(rig.Frame(ByteVec(100, 1), kFrameI, c.interval), kOk);
        ByteVec avi = rig.Finish();
        EXPECT_EQ(Le32At(avi, 32), c.microseconds) << c.interval;
        EXPECT_EQ(Le32At(avi, 88 + 40), c.scale) << c.interval;
        EXPECT_EQ(Le32At(avi, 88 + 44), c.rate) << c.interval;
    }
}

TEST(AviMuxer, DroppedAudioRefusedSwitchAndSecondFile) {
    AviRig rig("avimux-first.avi", kAudioG726);
    ASSERT_EQ(rig.Frame(ByteVec(40, 1), kFrameAudio), kOk) << "G.726 is dropped quietly";
    EXPECT_EQ(rig.muxer.SwitchOutputFile("other.avi"), kErrUnsupported);
    ASSERT_EQ(rig.Frame(ByteVec(100, 1), kFrameI), kOk) << "the refused switch does not stop the file";
    EXPECT_EQ(rig.Frame(ByteVec(100, 1), 9), kErrUnsupported);
    ByteVec avi = rig.Finish();
    EXPECT_EQ(Le32At(avi, 32 + 24), 1u) << "no audio stream";
    // One entry shows that neither the dropped audio nor the refused frame type left a chunk
    // behind.
    EXPECT_EQ(Index(avi).size(), 1u);
    EXPECT_EQ(rig.Frame(ByteVec(100, 1), kFrameI), kErrStopped);

    // A second file starts from nothing.
    std::string second = testing::TempDir() + "avimux-second.avi";
    // Opening a new file is enough to leave the stopped state; Init and SetHeader are not
    // repeated.
    ASSERT_EQ(rig.muxer.OpenOutputFile(second.c_str()), kOk);
    ASSERT_EQ(rig.Frame(ByteVec(50, 2), kFrameI), kOk);
    ASSERT_EQ(rig.muxer.Stop(), kOk);
    ByteVec b = ReadWholeFile(second);
    std::vector<IndexEntry> index = Index(b);
    ASSERT_EQ(index.size(), 1u);
    // The offset is back at 4 and the chunk count at 1, so nothing is carried over from the first
    // file.
    EXPECT_EQ(index[0].offset, 4u);
    EXPECT_EQ(Le32At(b, 88 + 52), 1u);
    std::remove(second.c_str());

    AviMuxer bad(7);
    ASSERT_EQ(bad.Init(), kOk);
    EXPECT_EQ(bad.SetHeader(Header(kVideoH265, 0), 0), kErrParameter);
    EXPECT_EQ(bad.SetOutputCallBack(nullptr, nullptr), kErrUnsupported);
}
