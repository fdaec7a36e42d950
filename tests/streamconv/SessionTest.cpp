#include "PsFixture.h"

#include "api/RemuxerHandleTable.h"
#include "media_header/MediaHeader.h"

#include <streamconv/Remuxer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace streamconv;
using namespace sctest;

namespace {

RecordingMuxer* g_lastMuxer = nullptr;

std::unique_ptr<RemuxerMuxer> TestMuxers(std::uint32_t target, std::uint32_t& code) {
    if (target != REMUXER_CONTAINER_PS && target != REMUXER_CONTAINER_TS) {
        code = kErrUnsupported;
        return nullptr;
    }
    auto m = std::make_unique<RecordingMuxer>();
    g_lastMuxer = m.get();
    return m;
}

RemuxerCreateParam Param(const ByteVec& header, std::uint32_t target = REMUXER_CONTAINER_PS) {
    return {header.data(), std::uint32_t(header.size()), target, 0};
}

std::uint32_t Create(REMUXER_HANDLE* h, const RemuxerCreateParam& p) {
    return RemuxerHandleTable::Instance().Create(h, &TestMuxers,
                                                 [&](RemuxerSession& s) { return s.Init(&p); });
}

// Releases on scope exit.
struct Handle {
    ~Handle() {
        if (h) REMUXER_Release(h);
    }
    REMUXER_HANDLE h = nullptr;
};

ByteVec OldHeader(const char* magic, std::uint32_t audioWord, std::uint16_t channels, std::uint16_t bits,
                  std::uint32_t rate) {
    ByteVec h(40, 0);
    for (int i = 0; i < 4; ++i) h[i] = std::uint8_t(magic[i]);
    h[20] = std::uint8_t(0x1000 + channels);
    h[21] = 0x10;
    h[22] = std::uint8_t(bits);
    for (int i = 0; i < 4; ++i) h[24 + i] = std::uint8_t(rate >> (8 * i));
    for (int i = 0; i < 4; ++i) h[32 + i] = std::uint8_t(audioWord >> (8 * i));
    return h;
}

}  // namespace

TEST(RemuxerApi, CreationRefusals) {
    ByteVec ps = ImrqHeader(2, kVideoH264);
    REMUXER_HANDLE h = nullptr;
    RemuxerCreateParam p = Param(ps);
    EXPECT_EQ(REMUXER_Create(nullptr, &p), kErrParameter);
    ByteVec mrq = OldHeader("4MRQ", 0, 1, 16, 8000);
    RemuxerCreateParam pm = Param(mrq);
    EXPECT_EQ(Create(&h, pm), kErrParameter);
    for (std::uint32_t len : {39u, 41u}) {
        RemuxerCreateParam bad{ps.data(), len, REMUXER_CONTAINER_PS, 0};
        EXPECT_EQ(Create(&h, bad), kErrParameter) << len;
    }
    ByteVec five = ImrqHeader(5, kVideoH264);
    EXPECT_EQ(Create(&h, Param(five)), kErrUnsupported);
    EXPECT_EQ(Create(&h, Param(ps, REMUXER_CONTAINER_BLOCK)), kErrUnsupported) << "target 1";
    ByteVec es265 = ImrqHeader(0, kVideoH265);
    EXPECT_EQ(Create(&h, Param(es265)), kErrUnsupported);
    EXPECT_EQ(h, nullptr) << "no handle written on failure";
    EXPECT_EQ(REMUXER_GetVersion(), 0xA0A92517u);
}

TEST(RemuxerApi, HandlesAreExactSlotAddresses) {
    ByteVec ps = ImrqHeader(2, kVideoH264);
    Handle a;
    ASSERT_EQ(Create(&a.h, Param(ps)), kOk);
    auto* base = static_cast<std::uint8_t*>(a.h);
    std::uint32_t dummy;
    EXPECT_EQ(REMUXER_GetSourceProgress(nullptr, &dummy), kErrHandle);
    EXPECT_EQ(REMUXER_GetSourceProgress(base + 1, &dummy), kErrHandle);
    EXPECT_EQ(REMUXER_Stop(&dummy), kErrHandle);
    EXPECT_EQ(REMUXER_Release(a.h), kOk);
    EXPECT_EQ(REMUXER_Release(a.h), kErrHandle) << "second release";
    a.h = nullptr;
}

TEST(RemuxerApi, AllHandlesInUse) {
    // Sessions without halves keep the test light: 4096 real ones would hold 16 GB of buffers.
    auto bare = [](RemuxerSession&) { return kOk; };
    std::vector<REMUXER_HANDLE> handles;
    REMUXER_HANDLE h = nullptr;
    while (RemuxerHandleTable::Instance().Create(&h, &TestMuxers, bare) == kOk) handles.push_back(h);
    EXPECT_EQ(handles.size(), RemuxerHandleTable::kSlots);
    h = nullptr;
    ByteVec ps = ImrqHeader(2, kVideoH264);
    EXPECT_EQ(Create(&h, Param(ps)), kErrNoMemory);
    EXPECT_EQ(h, nullptr);
    for (REMUXER_HANDLE x : handles) EXPECT_EQ(REMUXER_Release(x), kOk);
}

TEST(RemuxerApi, StatesAndCodes) {
    ByteVec ps = ImrqHeader(2, kVideoH264);
    Handle s;
    ASSERT_EQ(Create(&s.h, Param(ps)), kOk);
    std::uint8_t byte = 0;
    EXPECT_EQ(REMUXER_InputData(s.h, 0, &byte, 1), kErrState) << "before start";
    EXPECT_EQ(REMUXER_Stop(s.h), kErrState);
    EXPECT_EQ(REMUXER_Start(s.h, nullptr, nullptr), kOk);
    EXPECT_EQ(REMUXER_Start(s.h, nullptr, nullptr), kErrState) << "second start";
    EXPECT_EQ(REMUXER_InputData(s.h, 7, &byte, 1), kErrParameter);
    EXPECT_EQ(REMUXER_InputData(s.h, 0, &byte, 0), kErrParameter);
    std::uint32_t progress = 0;
    EXPECT_EQ(REMUXER_GetSourceProgress(s.h, &progress), kErrUnsupported);
    EXPECT_EQ(progress, 0xFFFFFFFFu);
    EXPECT_EQ(REMUXER_SwitchOutputFile(s.h, "x"), kErrUnsupported) << "no output file";
    RemuxerDateTime dt{2020, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(REMUXER_SetBaseTime(s.h, &dt), kErrState) << "while running";
    EXPECT_EQ(REMUXER_Stop(s.h), kOk);
    EXPECT_EQ(REMUXER_InputData(s.h, 0, &byte, 1), kErrStopped);
    EXPECT_EQ(REMUXER_SwitchOutputFile(s.h, "x"), kErrStopped);
    RemuxerDateTime feb31{2021, 2, 31, 0, 0, 0, 0};
    EXPECT_EQ(REMUXER_SetBaseTime(s.h, &feb31), kErrParameter);
    RemuxerDateTime ms1000{2021, 2, 3, 0, 0, 0, 1000};
    EXPECT_EQ(REMUXER_SetBaseTime(s.h, &ms1000), kErrParameter);
    EXPECT_EQ(REMUXER_SetBaseTime(s.h, &dt), kOk);
    EXPECT_EQ(REMUXER_ReservedControl(s.h, 1, 2, 3), kErrUnsupported);
}

TEST(RemuxerApi, CutRulesAndOutputFiles) {
    ByteVec ps = ImrqHeader(2, kVideoH264);
    Handle s;
    ASSERT_EQ(Create(&s.h, Param(ps)), kOk);
    RecordingMuxer* muxer = g_lastMuxer;
    RemuxerFileCutRule rule{2, 35791, 2, "cut"};
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, nullptr), kErrParameter);
    RemuxerFileCutRule over = rule;
    over.nMinutes = 35792;
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &over), kErrParameter);
    over.nMinutes = 0;
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &over), kErrParameter);
    RemuxerFileCutRule kind1 = rule;
    kind1.nKind = 1;
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &kind1), kErrUnsupported);
    kind1.nKind = 3;
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &kind1), kErrParameter);
    RemuxerFileCutRule empty = rule;
    empty.szBaseName[0] = 0;
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &empty), kErrParameter);
    rule.nMinutes = 1;
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &rule), kOk);
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &rule), kErrUnsupported) << "a rule is already set";

    EXPECT_EQ(REMUXER_Start(s.h, nullptr, "out.ps"), kOk);
    ASSERT_EQ(muxer->opened.size(), 1u);
    // Drive the ticks directly: the 120th one (60 s of 500 ms ticks) switches the file.
    RemuxerHandleTable::Instance().Call(s.h, [](RemuxerSession& session) {
        for (int i = 0; i < 119; ++i) session.OnCutTick();
        return kOk;
    });
    EXPECT_TRUE(muxer->switched.empty());
    RemuxerHandleTable::Instance().Call(s.h, [](RemuxerSession& session) {
        session.OnCutTick();
        return kOk;
    });
    ASSERT_EQ(muxer->switched.size(), 1u);
    const std::string& name = muxer->switched[0];
    ASSERT_EQ(name.size(), std::string("cut_").size() + 14 + 4);
    EXPECT_EQ(name.substr(0, 4), "cut_");
    EXPECT_EQ(name.substr(name.size() - 4), ".mp4");
    for (std::size_t i = 4; i < 18; ++i) EXPECT_TRUE(name[i] >= '0' && name[i] <= '9') << name;
    EXPECT_EQ(REMUXER_SwitchOutputFile(s.h, "manual.ps"), kOk);
    EXPECT_EQ(REMUXER_Stop(s.h), kOk);
    // The rule is gone after the stop; a callback registration means no output file is opened.
    EXPECT_EQ(REMUXER_SetFileCutRule(s.h, &rule), kOk);
    EXPECT_EQ(REMUXER_RegisterOutputDataCallBack(
                  s.h, [](const RemuxerOutputRecord*, void*) {}, nullptr),
              kOk);
    EXPECT_EQ(REMUXER_Start(s.h, nullptr, "out2.ps"), kOk);
    EXPECT_EQ(muxer->opened.size(), 1u);
    EXPECT_EQ(REMUXER_SwitchOutputFile(s.h, "x"), kErrUnsupported);
}

TEST(RemuxerApi, FailedSourceOpenLeavesTheSessionRunning) {
    ByteVec ps = ImrqHeader(2, kVideoH264);
    Handle s;
    ASSERT_EQ(Create(&s.h, Param(ps)), kOk);
    EXPECT_EQ(REMUXER_Start(s.h, "/nonexistent/dir/source.ps", nullptr), kErrFile);
    EXPECT_EQ(REMUXER_Start(s.h, nullptr, nullptr), kErrState);
    EXPECT_EQ(REMUXER_Stop(s.h), kOk);
}

TEST(MediaHeader, FormConversions) {
    ByteVec cur = ImrqHeader(1, kVideoH264, 0x7110);
    cur[14] = 2;
    cur[15] = 16;
    cur[16] = 0x40;
    cur[17] = 0x1F;
    MediaHeaderBytes c{};
    std::copy(cur.begin(), cur.end(), c.begin());
    OldMediaHeaderFields old = ReadOldMediaHeader(OldFormFromCurrent(c));
    EXPECT_EQ(old.magic, kMagicH264);
    EXPECT_EQ(old.channelsWord, 0x1002u);
    EXPECT_EQ(old.bitsWord, 16u);
    EXPECT_EQ(old.sampleRate, 8000u);
    EXPECT_EQ(old.audioCodecWord, 0x7110u);

    struct Case {
        std::uint32_t audioWord, bitRate;
    } cases[] = {{0x1011, 16000}, {0x7110, 16 * 8000}};
    for (const Case& k : cases) {
        ByteVec o = OldHeader("4HRQ", k.audioWord, 1, 16, 8000);
        MediaHeaderBytes ob{};
        std::copy(o.begin(), o.end(), ob.begin());
        MediaHeaderFields f = ReadMediaHeader(CurrentFormFromOld(ob, 1));
        EXPECT_EQ(f.magic, kMagicCurrent);
        EXPECT_EQ(f.systemFormat, 1u);
        EXPECT_EQ(f.videoCodec, kVideoPrivate);
        EXPECT_EQ(f.audioCodec, k.audioWord & 0xFFFF);
        EXPECT_EQ(f.bitRate, k.bitRate) << std::hex << k.audioWord;
    }
}

namespace {

struct Nested {
    REMUXER_HANDLE handle = nullptr;
    int mode = 0;  // 1 stop, 2 release
    std::uint32_t result = 0xDEAD;
} g_nested;

void NestedCall() {
    g_nested.result = g_nested.mode == 1 ? REMUXER_Stop(g_nested.handle) : REMUXER_Release(g_nested.handle);
}

}  // namespace

TEST(RemuxerApi, CallbackMayStopOrReleaseItsOwnHandle) {
    ByteVec ps = ImrqHeader(2, kVideoH264);
    ByteVec sc = {0, 0, 0, 1};
    ByteVec stream =
        Cat({PackHeader(), StreamMap({}, {{0x1B, 0xE0, {}}}), Pes(0xE0, Cat({sc, H264Slice(5, 7)}), 90000),
             Pes(0xE0, Cat({sc, H264Slice(1, 0)}), 93600), Pes(0xE0, Cat({sc, H264Slice(1, 0)}), 97200),
             Pes(0xE0, Cat({sc, H264Slice(1, 0)}), 100800)});
    for (int mode : {1, 2}) {
        REMUXER_HANDLE h = nullptr;
        ASSERT_EQ(Create(&h, Param(ps)), kOk);
        RecordingMuxer* muxer = g_lastMuxer;
        muxer->onFrame = &NestedCall;
        g_nested = {h, mode, 0xDEAD};
        ASSERT_EQ(REMUXER_Start(h, nullptr, nullptr), kOk);
        EXPECT_EQ(REMUXER_InputData(h, 0, stream.data(), std::uint32_t(stream.size())), kErrStopped);
        EXPECT_EQ(g_nested.result, kOk) << mode;
        if (mode == 1) {
            EXPECT_EQ(muxer->frames.size(), 1u) << "silenced at once";
            EXPECT_EQ(muxer->stops, 1) << "stopped when the outer call returned";
            EXPECT_EQ(REMUXER_InputData(h, 0, stream.data(), 4), kErrStopped);
            EXPECT_EQ(REMUXER_Release(h), kOk);
        } else {
            EXPECT_EQ(REMUXER_InputData(h, 0, stream.data(), 4), kErrHandle);
        }
    }
}

namespace {

// A short block-stream group holding one I-frame block of n bytes.
ByteVec BlockGroupWithIFrame(std::size_t n) {
    ByteVec g(48, 0);
    auto le32 = [&g](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) g[at + i] = std::uint8_t(v >> (8 * i));
    };
    le32(0, 1), le32(4, 0x1000), le32(8, 64), le32(12, 0x1000), le32(16, 0x1001), le32(20, 0x1001);
    le32(24, 0x1001), le32(28, 0x1019);
    ByteVec block(20, 0);
    block[0] = 0x03, block[1] = 0x10;
    block[16] = std::uint8_t(n), block[17] = std::uint8_t(n >> 8);
    ByteVec payload(n, 0x77);
    payload[0] = payload[1] = payload[2] = 0, payload[3] = 1;
    return Cat({g, block, payload});
}

// Set on the reader thread, read by the test's thread.
std::atomic<std::uint32_t> g_readerResult{0xDEAD};
std::atomic<REMUXER_HANDLE> g_readerHandle{nullptr};
std::atomic<int> g_readerMode{0};

void ReaderNestedCall() {
    REMUXER_HANDLE h = g_readerHandle.load();
    if (g_readerResult.load() != 0xDEAD) return;
    g_readerResult = g_readerMode.load() == 1 ? REMUXER_Stop(h) : REMUXER_Release(h);
}

}  // namespace

TEST(RemuxerApi, FileReaderCallbackMayStopOrReleaseItsOwnHandle) {
    ByteVec all;
    for (int i = 0; i < 40; ++i) Append(all, BlockGroupWithIFrame(200));
    std::string path = ::testing::TempDir() + "streamconv-reader-nested.bin";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(all.data(), 1, all.size(), f);
        std::fclose(f);
    }
    ByteVec header = OldHeader("4HRQ", 0, 1, 16, 8000);
    for (int mode : {1, 2}) {
        REMUXER_HANDLE h = nullptr;
        ASSERT_EQ(Create(&h, Param(header)), kOk);
        RecordingMuxer* muxer = g_lastMuxer;
        muxer->onFrame = &ReaderNestedCall;
        g_readerHandle = h;
        g_readerMode = mode;
        g_readerResult = 0xDEAD;
        ASSERT_EQ(REMUXER_Start(h, path.c_str(), nullptr), kOk);
        for (int i = 0; i < 400 && g_readerResult.load() == 0xDEAD; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(g_readerResult.load(), kOk) << mode;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::uint32_t percent = 0;
        if (mode == 1) {
            // The next call from this thread carries out the stop; no frame came after the first.
            EXPECT_EQ(REMUXER_GetSourceProgress(h, &percent), kErrStopped);
            EXPECT_EQ(muxer->stops, 1);
            EXPECT_EQ(muxer->frames.size(), 1u);
            EXPECT_EQ(REMUXER_Release(h), kOk);
        } else {
            EXPECT_EQ(REMUXER_GetSourceProgress(h, &percent), kErrHandle);
            Handle next;
            ASSERT_EQ(Create(&next.h, Param(ImrqHeader(2, kVideoH264))), kOk);  // reaps the released one
        }
    }
    std::remove(path.c_str());
}
