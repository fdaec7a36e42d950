// Downloads by name and by time against the simulated recorder: the file holds exactly what the
// device sent, and an end that loses data is reported as one.
#include "VodFixture.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace {

// A recording cut into frames of varied sizes, and the bytes it carries.
struct Recording {
    std::vector<Bytes> frames;
    Bytes data;
};

Recording MakeRecording(std::size_t pieces) {
    Recording r;
    for (std::size_t i = 0; i < pieces; ++i) {
        const Bytes piece = Pattern(static_cast<std::uint8_t>(i), 1 + (i * 7919) % 60000);
        r.frames.push_back(simdev::PlaybackFrame(kStatusData, piece));
        r.data.insert(r.data.end(), piece.begin(), piece.end());
    }
    return r;
}

}  // namespace

TEST_F(VodTest, DownloadByNameWritesHeaderAndStreamByteForByte) {
    const Bytes header = MediaHeader();
    Recording rec = MakeRecording(40);
    rec.frames.push_back(simdev::PlaybackFrame(kStatusAllFilesEnd, {}));
    Serve(ByNameReply(static_cast<std::uint32_t>(rec.data.size()), header), rec.frames);
    const std::string file = TempName("byname");
    char name[] = "ch01_00000000001";
    const LONG handle = DUZ_AZU_GetFileByName(user, name, const_cast<char*>(file.c_str()));
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(WaitEnd(handle), 100);
    ASSERT_TRUE(DUZ_AZU_StopGetFile(handle));
    Bytes expected = header;
    expected.insert(expected.end(), rec.data.begin(), rec.data.end());
    EXPECT_EQ(ReadFile(file), expected);
    EXPECT_TRUE(Exceptions().empty());

    const auto starts = RequestsOf(0x30101);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].body, Bytes(name, name + sizeof(name) - 1));
    EXPECT_EQ(starts[0].linkFlag, 1) << "a download marks its request header";
}

TEST_F(VodTest, DownloadByTimeSendsTheRangeAndWritesTheHeaderFrameFirst) {
    const Bytes header = MediaHeader();
    Recording rec = MakeRecording(25);
    rec.frames.insert(rec.frames.begin(), simdev::PlaybackFrame(kStatusHeader, HeaderFramePayload(header)));
    rec.frames.push_back(simdev::PlaybackFrame(kStatusAllFilesEnd, {}));
    Serve(ByTimeReply(rec.data.size(), 40), rec.frames);
    const std::string file = TempName("bytime");
    DUZ_AZU_TIME begin = Time(2026, 12, 1, 8, 0, 0);
    DUZ_AZU_TIME end = Time(2026, 12, 1, 9, 30, 59);
    const LONG handle = DUZ_AZU_GetFileByTime(user, 3, &begin, &end, const_cast<char*>(file.c_str()));
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(WaitEnd(handle), 100);
    DWORD total[2] = {};
    EXPECT_TRUE(DUZ_AZU_PlayBackControl_V40(handle, DUZ_AZU_GETTIMETOTALLEN, nullptr, 0, total, nullptr));
    EXPECT_EQ(total[0], rec.data.size());
    ASSERT_TRUE(DUZ_AZU_StopGetFile(handle));
    Bytes expected = header;
    expected.insert(expected.end(), rec.data.begin(), rec.data.end());
    EXPECT_EQ(ReadFile(file), expected);

    Bytes body;
    for (DWORD w : {3u, 2026u, 12u, 1u, 8u, 0u, 0u, 2026u, 12u, 1u, 9u, 30u, 59u}) Be32(body, w);
    const Bytes tail = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // option, download flag, zeros, request flag
    body.insert(body.end(), tail.begin(), tail.end());
    const auto starts = RequestsOf(0x30102);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].body, body);
}

TEST_F(VodTest, AnExistingSaveFileIsAppendedTo) {
    const std::string file = TempName("append");
    {
        FILE* f = std::fopen(file.c_str(), "wb");
        std::fputs("old", f);
        std::fclose(f);
    }
    const Bytes header = MediaHeader();
    Recording rec = MakeRecording(3);
    rec.frames.push_back(simdev::PlaybackFrame(kStatusAllFilesEnd, {}));
    Serve(ByNameReply(1000, header), rec.frames);
    char name[] = "a";
    const LONG handle = DUZ_AZU_GetFileByName(user, name, const_cast<char*>(file.c_str()));
    ASSERT_GE(handle, 0);
    EXPECT_EQ(WaitEnd(handle), 100);
    ASSERT_TRUE(DUZ_AZU_StopGetFile(handle));
    Bytes expected = {'o', 'l', 'd'};
    expected.insert(expected.end(), header.begin(), header.end());
    expected.insert(expected.end(), rec.data.begin(), rec.data.end());
    EXPECT_EQ(ReadFile(file), expected);
}

// Each of these ends a download before its data is all in: exception 0x8010, position 200 with
// last error 9, and the handle stays until stopped.
TEST_F(VodTest, AbnormalEndsReportTheExceptionAndPosition200) {
    struct Case {
        const char* what;
        bool cut;
        bool noResource;
        bool fullDisk;
    };
    std::vector<Case> cases = {Case{"dropped link", true, false, false},
                               Case{"no resource", false, true, false}};
#if defined(__linux__)
    cases.push_back(Case{"full disk", false, false, true});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recording rec = MakeRecording(10);
        if (c.noResource) rec.frames.push_back(simdev::PlaybackFrame(kStatusNoResource, {}));
        rec.frames.insert(rec.frames.begin(),
                          simdev::PlaybackFrame(kStatusHeader, HeaderFramePayload(MediaHeader())));
        Serve(ByTimeReply(rec.data.size() * 2, 40), rec.frames, c.cut ? 5 : static_cast<std::size_t>(-1));
        // A file that takes nothing, as a full disk: the header comes in the stream and is refused.
        const std::string file = c.fullDisk ? std::string("/dev/full") : TempName("abnormal");
        DUZ_AZU_TIME begin = Time(2026, 1, 1, 0, 0, 0);
        DUZ_AZU_TIME end = Time(2026, 1, 1, 1, 0, 0);
        const LONG handle = DUZ_AZU_GetFileByTime(user, 1, &begin, &end, const_cast<char*>(file.c_str()));
        ASSERT_GE(handle, 0);
        EXPECT_TRUE(WaitException(DUZ_AZU_EXCEPTION_PLAYBACK));
        EXPECT_EQ(WaitEnd(handle), 200);
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_RECEIVE));
        DWORD pos = 0;
        EXPECT_TRUE(DUZ_AZU_PlayBackControl(handle, DUZ_AZU_PLAYGETPOS, 0, &pos));
        EXPECT_EQ(pos, 200u);
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_RECEIVE));
        EXPECT_TRUE(DUZ_AZU_StopGetFile(handle));
        EXPECT_FALSE(DUZ_AZU_StopGetFile(handle));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    }
}

// Frames the device should never send are dropped and the stream goes on: a frame whose length
// word disagrees with what arrived is impossible on a framed link, but unknown statuses, short
// header frames and oversized headers are not.
TEST_F(VodTest, JunkFramesAreDroppedAndTheStreamGoesOn) {
    const Bytes header = MediaHeader();
    const Bytes piece = Pattern(9, 5000);
    Bytes bigHeader;
    Be32(bigHeader, 0);
    Be32(bigHeader, 1);
    Be32(bigHeader, 1);
    Be32(bigHeader, 101);
    bigHeader.resize(bigHeader.size() + 101, 0xEE);
    const std::vector<Bytes> frames = {simdev::PlaybackFrame(18, Pattern(1, 30)),
                                       simdev::PlaybackFrame(154, Pattern(2, 30)),
                                       simdev::PlaybackFrame(kStatusHeader, {1, 2}),
                                       simdev::PlaybackFrame(kStatusHeader, bigHeader),
                                       simdev::PlaybackFrame(92, {}),
                                       simdev::PlaybackFrame(kStatusData, piece),
                                       simdev::PlaybackFrame(kStatusAllFilesEnd, {})};
    Serve(ByNameReply(50, header), frames);
    const std::string file = TempName("junk");
    char name[] = "f";
    const LONG handle = DUZ_AZU_GetFileByName(user, name, const_cast<char*>(file.c_str()));
    ASSERT_GE(handle, 0);
    EXPECT_EQ(WaitEnd(handle), 100);
    ASSERT_TRUE(DUZ_AZU_StopGetFile(handle));
    Bytes expected = header;
    expected.insert(expected.end(), piece.begin(), piece.end());
    EXPECT_EQ(ReadFile(file), expected);
    EXPECT_TRUE(Exceptions().empty());
}

TEST_F(VodTest, ProgressOfAShortFileLeavesThePosition) {
    Bytes progress;
    Be32(progress, 40);
    Serve(ByNameReply(50, MediaHeader()), {simdev::PlaybackFrame(92, progress)});
    char name[] = "short";
    const LONG handle = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(handle, 0);
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (device.PlaybackFramesSent() < 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(DUZ_AZU_GetPlayBackPos(handle), 0);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(handle));
}

TEST_F(VodTest, AStartRefusedForALostLoginIsSentAgainAfterARelogin) {
    simdev::SimScript refuse;
    refuse.once.push_back(simdev::SimReply{30, {}, 0, 0});
    device.SetScript(0x30101, refuse);
    Serve(ByNameReply(100, MediaHeader()), {});
    char name[] = "again";
    const LONG handle = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    const auto starts = RequestsOf(0x30101);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0].connection, starts[1].connection);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(handle));
}

TEST_F(VodTest, AStartReplyWithAnOversizedHeaderFailsWith6) {
    Bytes reply = ByNameReply(100, Bytes(101, 0x33));
    Serve(reply, {});
    char name[] = "big";
    EXPECT_EQ(DUZ_AZU_PlayBackByName(user, name, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    Serve(Bytes{0, 0, 0}, {});
    EXPECT_EQ(DUZ_AZU_PlayBackByName(user, name, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

namespace {

// A recorder that offers indexed downloads.
class VodIndexedTest : public VodTest {
protected:
    void EditDevice() override {
        device.EditLogin([](simdev::SimLogin& l) { l.mode = simdev::LoginMode::kLowerCase; });
    }
};

struct SyncSeen {
    std::mutex lock;
    std::vector<DUZ_AZU_SYNC_DOWNLOAD_INFO> records;
};

void ZENT_CALL OnSync(LONG, DUZ_AZU_SYNC_DOWNLOAD_INFO* info, void* user) {
    auto* seen = static_cast<SyncSeen*>(user);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->records.push_back(*info);
}

// The device's per-channel state: channel 0 at offset 0x1000, and the progress byte.
Bytes ChannelState(std::uint8_t progress) {
    Bytes b(800, 0);
    b[0] = 1;
    b[36 + 2] = 0x10;  // big-endian 0x00001000
    b[768] = progress;
    return b;
}

}  // namespace

TEST_F(VodIndexedTest, AnIndexedDownloadWritesNumberedFilesAndReportsItsState) {
    const Bytes header = MediaHeader();
    simdev::SimPlayback p;
    p.startReply = ByTimeReply(1 << 20, 40);
    const Bytes piece = Pattern(3, 4000);
    p.frames = {simdev::PlaybackFrame(kStatusHeader, HeaderFramePayload(header)),
                simdev::PlaybackFrame(153, ChannelState(42)), simdev::PlaybackFrame(kStatusData, piece),
                simdev::PlaybackFrame(kStatusAllFilesEnd, {})};
    p.framePeriod = std::chrono::milliseconds(60);
    device.SetPlayback(std::move(p));
    TimeRangeCond cond{};
    cond.dwChannel = 1;
    cond.struBeginTime = Time(2026, 3, 1, 0, 0, 0);
    cond.struEndTime = Time(2026, 3, 1, 2, 0, 0);
    cond.byIndexedDownload = 1;
    cond.dwFirstFileNo = 7;
    char save[] = "vod-indexed.bin";
    Forget("000007_vod-indexed.bin");
    const LONG h = DUZ_AZU_GetFileByTime_V40(user, save, &cond);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    SyncSeen seen;
    ASSERT_TRUE(DUZ_AZU_SetSyncDownloadCallBack(h, &OnSync, &seen));
    EXPECT_EQ(WaitEnd(h), 100);
    ASSERT_TRUE(DUZ_AZU_StopGetFile(h));
    const Bytes file = ReadFile("000007_vod-indexed.bin");
    ASSERT_GE(file.size(), header.size() + piece.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
    EXPECT_NE(std::search(file.begin(), file.end(), piece.begin(), piece.end()), file.end());
    std::lock_guard<std::mutex> guard(seen.lock);
    ASSERT_FALSE(seen.records.empty());
    const auto& first = seen.records.front();
    EXPECT_EQ(first.struChannels[0].dwStartOffset, 0x1000u);
    EXPECT_EQ(first.byProgress, 42);
    EXPECT_EQ(first.dwFileNo, 7u);
    EXPECT_STREQ(first.sFileName, "000007_vod-indexed.bin");
    EXPECT_EQ(seen.records.back().byProgress, 100);
    EXPECT_EQ(seen.records.back().byState, 0);
}

TEST_F(VodTest, TheSyncDownloadCallbackIsForIndexedDownloadsOnly) {
    Serve(ByNameReply(100, MediaHeader()), {});
    char name[] = "f";
    const LONG h = DUZ_AZU_PlayBackByName(user, name, nullptr);
    ASSERT_GE(h, 0);
    SyncSeen seen;
    EXPECT_FALSE(DUZ_AZU_SetSyncDownloadCallBack(h, &OnSync, &seen));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}
