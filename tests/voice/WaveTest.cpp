// Wave capture and playback over a memory device, and the platform's device where there is none.
#include <GlobalCtrl.h>
#include <WaveIn.h>
#include <WaveOut.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

// One memory device at a time: it records what the objects asked of it. Its handle is only a
// token the objects hand back.
alignas(8) unsigned char g_deviceToken[8];
// The fake operations ignore their device parameter and work on g_fake, so the token is never read
// as a device.
ZRT_WAVE_DEVICE* const kDevice = reinterpret_cast<ZRT_WAVE_DEVICE*>(g_deviceToken);

// The state shared by the fake operations and the tests. Tests set the result codes beforehand,
// play the device by taking blocks out of queued, and TearDown reads what is left over.
struct FakeWave {
    // Nonzero makes an open fail before it counts a device or stores the procedure.
    int openRc = 0;
    int startRc = 0;
    int openDevices = 0;
    ZRT_WAVE_IN_PROC proc = nullptr;
    void* instance = nullptr;
    // Holds the headers between prepare and unprepare; one still here at the end of a test is a
    // leak.
    std::set<ZRT_WAVE_HEADER*> prepared;
    std::vector<ZRT_WAVE_HEADER*> queued;  // input blocks held, or output blocks written
    std::uint32_t volume = 0;
    bool started = false;
};

FakeWave g_fake;

int Prepare(ZRT_WAVE_DEVICE*, ZRT_WAVE_HEADER* h) {
    g_fake.prepared.insert(h);
    return 0;
}
int Unprepare(ZRT_WAVE_DEVICE*, ZRT_WAVE_HEADER* h) {
    g_fake.prepared.erase(h);
    return 0;
}
int Queue(ZRT_WAVE_DEVICE*, ZRT_WAVE_HEADER* h) {
    // A block queued without being prepared is refused, so a wrong order in the wave objects shows
    // as a failure.
    if (!g_fake.prepared.count(h)) return 33;
    // The flag marks the block as held by the device; InQueue reads it to tell whether the block
    // is free.
    h->flags |= ZRT_WAVE_IN_QUEUE;
    g_fake.queued.push_back(h);
    return 0;
}
int Reset(ZRT_WAVE_DEVICE*) {
    // A reset hands every held input block back through the procedure, as a device does.
    std::vector<ZRT_WAVE_HEADER*> back;
    // The list is emptied before the procedure is called. A block queued again from inside it then
    // lands in queued, where the test can see it, and does not change the list being walked.
    back.swap(g_fake.queued);
    for (ZRT_WAVE_HEADER* h : back) {
        h->flags &= ~ZRT_WAVE_IN_QUEUE;
        h->bytesRecorded = 0;
        // The procedure is set by an input open, so output blocks just go back without a call.
        if (g_fake.proc) g_fake.proc(g_fake.instance, h);
    }
    g_fake.started = false;
    return 0;
}
int Close(ZRT_WAVE_DEVICE*) {
    --g_fake.openDevices;
    g_fake.proc = nullptr;
    return 0;
}
int InOpen(ZRT_WAVE_DEVICE** d, const ZRT_WAVE_FORMAT*, ZRT_WAVE_IN_PROC proc, void* instance) {
    if (g_fake.openRc) return g_fake.openRc;
    *d = kDevice;
    g_fake.proc = proc;
    g_fake.instance = instance;
    ++g_fake.openDevices;
    return 0;
}
int OutOpen(ZRT_WAVE_DEVICE** d, const ZRT_WAVE_FORMAT*) {
    if (g_fake.openRc) return g_fake.openRc;
    *d = kDevice;
    ++g_fake.openDevices;
    return 0;
}
// A refused start returns its code and leaves started false.
int Start(ZRT_WAVE_DEVICE*) {
    g_fake.started = g_fake.startRc == 0;
    return g_fake.startRc;
}
int Volume(ZRT_WAVE_DEVICE*, std::uint32_t v) {
    g_fake.volume = v;
    return 0;
}
bool InQueue(const ZRT_WAVE_HEADER* h) {
    return (h->flags & ZRT_WAVE_IN_QUEUE) != 0;
}

// Filled by position: the input operations first, then the output ones, with InQueue last. Several
// functions share a signature, so two swapped entries would still compile.
const ZRT_WAVE_OPS kFake = {InOpen,  Prepare, Queue,     Start, Reset,  Unprepare, Close,  OutOpen,
                            Prepare, Queue,   Unprepare, Reset, Volume, Close,     InQueue};

// Mono 16-bit samples: a rate of 16000 gives 32000 bytes a second and 2 bytes a sample.
constexpr ZRT_WAVE_FORMAT Pcm(std::uint32_t rate) {
    return ZRT_WAVE_FORMAT{1, 1, rate, rate * 2, 2, 16};
}

// The device fills the oldest held input block and hands it back.
void Capture(std::uint32_t bytes, unsigned char fill) {
    // Needs at least one held block. The whole buffer is filled even when fewer bytes are
    // reported, so the count alone tells how much was recorded.
    ZRT_WAVE_HEADER* h = g_fake.queued.front();
    g_fake.queued.erase(g_fake.queued.begin());
    // The block leaves the queue and loses its flag before the procedure runs, because the
    // procedure queues it again.
    h->flags &= ~ZRT_WAVE_IN_QUEUE;
    std::memset(h->data, fill, h->bufferLength);
    h->bytesRecorded = bytes;
    g_fake.proc(g_fake.instance, h);
}

struct Seen {
    std::vector<std::pair<unsigned char, std::uint32_t>> blocks;
};
// Keeps the first byte and the length, enough to tell which captured block came and how much of
// it.
void OnBlock(const unsigned char* data, std::uint32_t bytes, void* context) {
    static_cast<Seen*>(context)->blocks.emplace_back(data[0], bytes);
}

class Wave : public ::testing::Test {
protected:
    // A new state for each test, so result codes and counts from the one before cannot leak in.
    void SetUp() override { g_fake = FakeWave{}; }
    // Checks after each test that opens and closes balance and that every prepared header was
    // unprepared, on the failing paths too.
    void TearDown() override {
        EXPECT_EQ(g_fake.openDevices, 0) << "a device was left open";
        EXPECT_TRUE(g_fake.prepared.empty()) << "a header was left prepared";
    }
};

TEST(WaveBlockCount, HoldsAQuarterSecondTruncated) {
    struct Case {
        std::uint32_t bytesPerSecond, blockSize, blocks;
    } cases[] = {{16000, 320, 12}, {32000, 1280, 6}, {16000, 640, 6},
                 {16000, 0, 0},    {16000, 4001, 0}, {32000, 1000, 7}};
    for (const Case& c : cases) {
        // The format takes a sample rate, half the bytes per second. At 16000 bytes a second a
        // quarter second is 4000 bytes: 12 blocks of 320 fit with 160 over, and a block of 4001
        // fits no time. A block size of 0 also gives 0.
        ZRT_WAVE_FORMAT f = Pcm(c.bytesPerSecond / 2);
        EXPECT_EQ(WaveBlockCount(f, c.blockSize), c.blocks) << c.bytesPerSecond << "/" << c.blockSize;
    }
}

TEST_F(Wave, CaptureHandsOnEachBlockAndQueuesItAgainUntilClosed) {
    const ZRT_WAVE_FORMAT f = Pcm(16000);
    Seen seen;
    CWaveIn* in = WaveInCreate(&f, 1280, OnBlock, &seen, &kFake);
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(g_fake.started);
    // The blocks are prepared and queued during the create, so the device has somewhere to record
    // from the start.
    EXPECT_EQ(g_fake.queued.size(), 6u);
    EXPECT_EQ(g_fake.prepared.size(), 6u);

    Capture(1280, 0xA1);
    // A block that is not full is handed on with its real length, 1000.
    Capture(1000, 0xA2);
    ASSERT_EQ(seen.blocks.size(), 2u);
    EXPECT_EQ(seen.blocks[0].first, 0xA1);
    EXPECT_EQ(seen.blocks[0].second, 1280u);
    EXPECT_EQ(seen.blocks[1].first, 0xA2);
    EXPECT_EQ(seen.blocks[1].second, 1000u);
    EXPECT_EQ(g_fake.queued.size(), 6u) << "each block goes straight back to the device";

    // A device reporting more than the block holds is held to the block.
    ZRT_WAVE_HEADER* h = g_fake.queued.front();
    g_fake.queued.erase(g_fake.queued.begin());
    h->bytesRecorded = 5000;
    g_fake.proc(g_fake.instance, h);
    EXPECT_EQ(seen.blocks.back().second, 1280u);

    // The close resets the device, which returns the six held blocks through the procedure while
    // the object is closing.
    EXPECT_EQ(WaveInDestroy(in), 0);
    EXPECT_EQ(seen.blocks.size(), 3u) << "blocks returned by the reset are not handed on";
    EXPECT_TRUE(g_fake.queued.empty()) << "nor queued again";
}

TEST_F(Wave, CaptureCloseTwiceAndBadArguments) {
    const ZRT_WAVE_FORMAT f = Pcm(8000);
    Seen seen;
    CWaveIn in(&kFake);
    ASSERT_EQ(in.Open(&f, 320, OnBlock, &seen), 0);
    EXPECT_EQ(in.BlockCount(), 12u);
    // A second open on an open object is refused with 12, as is a second close. The first open
    // stays intact, so the close after it succeeds.
    EXPECT_EQ(in.Open(&f, 320, OnBlock, &seen), -1);
    EXPECT_EQ(SdkGetLastError(), 12u);
    EXPECT_EQ(in.Close(), 0);
    EXPECT_EQ(in.Close(), -1);
    EXPECT_EQ(SdkGetLastError(), 12u);

    // A null format, a null callback, a block size of 0 and a null object are each refused with
    // 17.
    EXPECT_EQ(WaveInCreate(nullptr, 320, OnBlock, &seen, &kFake), nullptr);
    EXPECT_EQ(SdkGetLastError(), 17u);
    EXPECT_EQ(WaveInCreate(&f, 320, nullptr, &seen, &kFake), nullptr);
    EXPECT_EQ(SdkGetLastError(), 17u);
    EXPECT_EQ(WaveInCreate(&f, 0, OnBlock, &seen, &kFake), nullptr);
    EXPECT_EQ(SdkGetLastError(), 17u);
    EXPECT_EQ(WaveInDestroy(nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), 17u);
}

TEST_F(Wave, RefusedOpenOrStartLeavesNothingBehind) {
    const ZRT_WAVE_FORMAT f = Pcm(16000);
    Seen seen;
    // The device's own code, 4, is not passed on; the caller sees 30 for input and output alike.
    g_fake.openRc = 4;
    EXPECT_EQ(WaveInCreate(&f, 1280, OnBlock, &seen, &kFake), nullptr);
    EXPECT_EQ(SdkGetLastError(), 30u);
    EXPECT_EQ(WaveOutCreate(&f, 1280, &kFake), nullptr);
    EXPECT_EQ(SdkGetLastError(), 30u);

    g_fake.openRc = 0;
    // Now the open works and the start fails, when blocks are already prepared and queued. They
    // must be reset, unprepared and the device closed, which TearDown checks as well.
    g_fake.startRc = 1;
    EXPECT_EQ(WaveInCreate(&f, 1280, OnBlock, &seen, &kFake), nullptr);
    EXPECT_EQ(SdkGetLastError(), 30u);
    EXPECT_TRUE(g_fake.queued.empty()) << "queued blocks are taken back before they are freed";
    EXPECT_TRUE(seen.blocks.empty());
}

TEST_F(Wave, PlaybackTakesBlocksInTurnAndDropsWhenAllAreQueued) {
    const ZRT_WAVE_FORMAT f = Pcm(16000);
    CWaveOut* out = WaveOutCreate(&f, 1280, &kFake);
    ASSERT_NE(out, nullptr);
    std::vector<unsigned char> pcm(1280);
    for (unsigned char i = 0; i < 6; ++i) {
        pcm.assign(pcm.size(), i);
        ASSERT_EQ(WaveOutWrite(out, pcm.data(), 1280), 0);
    }
    EXPECT_EQ(out->WriteCount(), 6u);
    // A full queue refuses the write instead of waiting, and the refused block is not counted.
    EXPECT_EQ(WaveOutWrite(out, pcm.data(), 1280), -1) << "every block is still queued";
    EXPECT_EQ(out->WriteCount(), 6u);

    // The device plays the first block; the next write uses it.
    ZRT_WAVE_HEADER* first = g_fake.queued.front();
    g_fake.queued.erase(g_fake.queued.begin());
    first->flags &= ~ZRT_WAVE_IN_QUEUE;
    // More than a block: of the 3000 bytes the first 1280 are played and the rest dropped.
    std::vector<unsigned char> big(3000);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i * 7);
    ASSERT_EQ(WaveOutWrite(out, big.data(), 3000), 0);
    // The turn has wrapped round from the sixth block to the first, so the same header is queued
    // again.
    ASSERT_EQ(g_fake.queued.back(), first);
    EXPECT_EQ(first->bufferLength, 1280u);
    EXPECT_EQ(std::memcmp(first->data, big.data(), 1280), 0) << "one block's worth is played";
    EXPECT_EQ(out->WriteCount(), 7u);
    EXPECT_EQ(WaveOutDestroy(out), 0);
}

TEST_F(Wave, ShortWritePlaysSilenceAfterItsBytes) {
    const ZRT_WAVE_FORMAT f = Pcm(8000);
    CWaveOut out(&kFake);
    ASSERT_EQ(out.Open(&f, 320), 0);
    std::vector<unsigned char> loud(320, 0x55);
    ASSERT_EQ(out.Write(loud.data(), 320), 0);
    // With the write before it this fills all twelve blocks with 0x55, so the next write has to
    // reuse one holding old sound.
    for (int i = 1; i < 12; ++i) ASSERT_EQ(out.Write(loud.data(), 320), 0);
    ZRT_WAVE_HEADER* first = g_fake.queued.front();
    g_fake.queued.erase(g_fake.queued.begin());
    first->flags &= ~ZRT_WAVE_IN_QUEUE;
    const unsigned char quiet[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_EQ(out.Write(quiet, sizeof quiet), 0);
    EXPECT_EQ(std::memcmp(first->data, quiet, sizeof quiet), 0);
    // Bytes 10 and 319 are the two ends of the padding. Without it the 0x55 of the earlier write
    // would be played again.
    EXPECT_EQ(first->data[10], 0);
    EXPECT_EQ(first->data[319], 0);
    EXPECT_EQ(out.Write(nullptr, 10), -1);
    EXPECT_EQ(out.Open(&f, 320), -1);
    EXPECT_EQ(SdkGetLastError(), 12u);
    EXPECT_EQ(out.Close(), 0);
    EXPECT_EQ(out.Close(), -1);
    // A closed object refuses writes, even with good data.
    EXPECT_EQ(out.Write(quiet, sizeof quiet), -1);
}

TEST_F(Wave, VolumeSetsBothChannelsFromItsLowHalf) {
    const ZRT_WAVE_FORMAT f = Pcm(8000);
    CWaveOut* out = WaveOutCreate(&f, 320, &kFake);
    ASSERT_NE(out, nullptr);
    // The high half, 0x1234, is ignored and the low half is copied into both: 0x8000 becomes
    // 0x80008000.
    EXPECT_EQ(WaveOutSetVolume(out, 0x12348000u), 0);
    EXPECT_EQ(g_fake.volume, 0x80008000u);
    EXPECT_EQ(WaveOutSetVolume(out, 0xFFFFu), 0);
    EXPECT_EQ(g_fake.volume, 0xFFFFFFFFu);
    EXPECT_EQ(WaveOutDestroy(out), 0);
    EXPECT_EQ(WaveOutSetVolume(nullptr, 1), -1);
    EXPECT_EQ(SdkGetLastError(), 17u);
    EXPECT_EQ(WaveOutWrite(nullptr, nullptr, 0), -1);
    EXPECT_EQ(SdkGetLastError(), 17u);
    EXPECT_EQ(WaveOutDestroy(nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), 17u);
}

// Where the platform has no audio device (Linux always; a machine without sound) the objects
// fail with 30; where it has one, they open and close.
TEST(WaveSystemDevice, OpensOrFailsCleanlyWith30) {
    const ZRT_WAVE_FORMAT f = Pcm(16000);
    Seen seen;
    // No operations are passed, so the default ones reach the platform's own device.
    CWaveIn* in = WaveInCreate(&f, 1280, OnBlock, &seen);
    if (in)
        EXPECT_EQ(WaveInDestroy(in), 0);
    else
        EXPECT_EQ(SdkGetLastError(), 30u);
    CWaveOut* out = WaveOutCreate(&f, 1280);
    if (out) {
        EXPECT_EQ(WaveOutSetVolume(out, 0x4000), 0);
        EXPECT_EQ(WaveOutDestroy(out), 0);
    } else {
        EXPECT_EQ(SdkGetLastError(), 30u);
    }
}

}  // namespace
