// Searches through their exports against the simulated device on loopback: the requests on the
// wire, thousands of results in frames, translated logs, metadata through a pause and a resume,
// and closes and logouts racing fetches.
#include <zentnetsdk/ZentNetSDK.h>

#include <HookRegistry.h>
#include <SearchEngine.h>
#include <SimDevice.h>
#include <SimSearch.h>
#include <TestZone.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using simdev::Bytes;
using namespace std::chrono_literals;

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
std::uint32_t At32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

// Seconds since 1970 of a UTC calendar time, by the days-from-civil count.
std::uint32_t Seconds(int y, unsigned m, unsigned d, unsigned hh, unsigned mm, unsigned ss) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = era * 146097LL + doe - 719468;
    return static_cast<std::uint32_t>(days * 86400 + hh * 3600 + mm * 60 + ss);
}

// A V30 device file record (80 bytes).
Bytes V30File(std::uint32_t i, std::uint32_t start) {
    Bytes r(32, 0);
    // The first name has 19 characters and ends in the digits 0 and 7.
    const std::string name = i == 0 ? "ch01_2026122810a007" : "ch01_" + std::to_string(100000 + i);
    std::memcpy(r.data(), name.data(), name.size());
    Be32(r, start);
    Be32(r, start + 600);
    Be32(r, 1000 + i);
    Bytes card(32, 0);
    card[0] = 'C';
    r.insert(r.end(), card.begin(), card.end());
    r.insert(r.end(), {1, 2, 3, 4});
    return r;
}

using simdev::SetZone;

class SearchDeviceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4)); }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
        SetZone("UTC");
    }
    void Login(const std::string& serial = "SIMDEV-0001-0123456789", std::uint32_t version = 0x0300209C) {
        device.EditLogin([&](simdev::SimLogin& l) {
            l.serial = serial;
            l.deviceVersion = version;
        });
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    }
    void Results(std::uint32_t command, std::vector<Bytes> frames) {
        simdev::SimScript s;
        s.stream = std::move(frames);
        device.SetScript(command, s);
    }
    std::vector<simdev::SimRequest> RequestsOf(std::uint32_t command) {
        std::vector<simdev::SimRequest> out;
        for (const auto& r : device.Requests())
            if (r.command == command && r.kind == simdev::SimRequestKind::kCommand) out.push_back(r);
        return out;
    }
    // Calls fetch until it gives something other than 1002, within a bound.
    template <typename Fetch>
    LONG Next(Fetch&& fetch) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        LONG r = 0;
        while ((r = fetch()) == DUZ_AZU_FIND_SEARCHING && std::chrono::steady_clock::now() < deadline) {
        }
        return r;
    }

    simdev::SimDevice device;
    LONG user = -1;
};

TEST_F(SearchDeviceTest, FourThousandFilesInFramesOfAThousandThenNoMore) {
    Login();
    std::vector<Bytes> records;
    const std::uint32_t base = Seconds(2026, 12, 28, 10, 0, 0);
    for (std::uint32_t i = 0; i < 5000; ++i) records.push_back(V30File(i, base + i));
    Results(0x111040, simdev::SearchFrames(records, 1000));

    DUZ_AZU_FILECOND cond{};
    cond.lChannel = 3;
    cond.dwFileType = 7;  // without a card number: searched as 9
    cond.struStartTime = {2026, 12, 28, 0, 0, 0};
    cond.struStopTime = {2026, 12, 28, 23, 59, 59};
    const LONG h = DUZ_AZU_FindFile_V30(user, &cond);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();

    DUZ_AZU_FIND_DATA_V30 f{};
    for (std::uint32_t i = 0; i < 4000; ++i) {
        ASSERT_EQ(Next([&] { return DUZ_AZU_FindNextFile_V30(h, &f); }), DUZ_AZU_FIND_SUCCESS) << i;
        if (i == 0) {
            EXPECT_EQ(f.byFileNumber, 7);
            continue;
        }
        ASSERT_EQ(std::string(f.sFileName), "ch01_" + std::to_string(100000 + i));
        ASSERT_EQ(f.dwFileSize, 1000 + i);
    }
    EXPECT_EQ(f.byFileNumber, 240);  // an 11-character name
    // 3999 and 4599 seconds after 10:00:00, in any zone.
    EXPECT_EQ(f.struStartTime.dwHour, 11u);
    EXPECT_EQ(f.struStartTime.dwMinute, 6u);
    EXPECT_EQ(f.struStartTime.dwSecond, 39u);
    EXPECT_EQ(f.struStopTime.dwMinute, 16u);
    EXPECT_EQ(f.sCardNum[0], 'C');
    EXPECT_EQ(f.byLocked, 1);
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextFile_V30(h, &f); }), DUZ_AZU_FIND_NO_MORE);
    EXPECT_EQ(DUZ_AZU_FindNextFile_V30(h, &f), DUZ_AZU_FIND_NO_MORE);
    EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));
    EXPECT_FALSE(DUZ_AZU_FindClose_V30(h));

    const auto sent = RequestsOf(0x111040);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& b = sent[0].body;
    ASSERT_EQ(b.size(), 148u);
    EXPECT_EQ(At32(b, 0), 3u);
    EXPECT_EQ(At32(b, 4), 9u);
    EXPECT_EQ(At32(b, 36), 2026u);
    EXPECT_EQ(At32(b, 60 + 12), 23u);
}

TEST_F(SearchDeviceTest, OlderDevicesGetTheOldFormAndVersionBoundaryIsExact) {
    Login("SIMDEV-0001", 0x0300209B);
    Results(0x30100, {simdev::SearchFrame(simdev::kSearchEnd)});
    DUZ_AZU_FILECOND cond{};
    cond.struStartTime = {2026, 1, 1, 0, 0, 0};
    cond.struStopTime = {2026, 1, 2, 0, 0, 0};
    const LONG h = DUZ_AZU_FindFile_V30(user, &cond);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    DUZ_AZU_FIND_DATA_V30 f{};
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextFile_V30(h, &f); }), DUZ_AZU_FIND_NOTHING);
    EXPECT_EQ(DUZ_AZU_FindNextFile_V30(h, &f), DUZ_AZU_FIND_NOTHING);
    // While the table is in use: 17 outside it, 12 for a free slot.
    DUZ_AZU_FIND_DATA d{};
    EXPECT_EQ(DUZ_AZU_FindNextFile(512, &d), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(DUZ_AZU_FindNextFile((h + 1) % 512, &d), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_TRUE(DUZ_AZU_FindClose(h));
    ASSERT_EQ(RequestsOf(0x30100).size(), 1u);
    EXPECT_EQ(RequestsOf(0x30100)[0].body.size(), 80u);

    // Bad arguments never reach the device.
    DUZ_AZU_FILECOND reversed = cond;
    std::swap(reversed.struStartTime, reversed.struStopTime);
    EXPECT_EQ(DUZ_AZU_FindFile_V30(user, &reversed), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(DUZ_AZU_FindAlarmMessage(user, 0), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

// The event request carries the host's time-zone bias; the record times do not move with it.
TEST_F(SearchDeviceTest, EventSearchInTwoTimeZones) {
    Login();
    struct Zone {
        const char* tz;
        std::int16_t bias;
    };
    for (const Zone z : {Zone{"EST5", 300}, Zone{"JST-9", -540}}) {
        SCOPED_TRACE(z.tz);
        SetZone(z.tz);
        device.ClearRequests();
        Bytes rec;
        rec.insert(rec.end(), {0, 0, 0, 5});  // major 0, minor 5
        Be32(rec, Seconds(2026, 6, 1, 12, 30, 0));
        Be32(rec, Seconds(2026, 6, 1, 12, 31, 0));
        rec.resize(256, 0);
        rec[12] = 0x05;  // channels 1 and 3
        Be32(rec, 0);
        rec.resize(256);
        rec[56 + 3] = 9;
        Bytes payload = rec;
        Results(0x90413, {simdev::SearchDataFrame(1, payload), simdev::SearchFrame(simdev::kSearchEnd)});

        DUZ_AZU_SEARCH_EVENT_PARAM p{};
        p.wMajorType = 0;
        p.wMinorType = 5;
        p.struStartTime = {2026, 6, 1, 0, 0, 0};
        p.struEndTime = {2026, 6, 2, 0, 0, 0};
        p.bySelection[0] = 1;
        p.bySelection[63] = 1;
        const LONG h = DUZ_AZU_FindFileByEvent(user, &p);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        DUZ_AZU_SEARCH_EVENT_RET e{};
        ASSERT_EQ(Next([&] { return DUZ_AZU_FindNextEvent(h, &e); }), DUZ_AZU_FIND_SUCCESS);
        EXPECT_EQ(e.wMinorType, 5);
        EXPECT_EQ(e.struStartTime.dwHour, 12u);
        EXPECT_EQ(e.struStartTime.dwMinute, 30u);
        EXPECT_EQ(e.byChan[0], 1);
        EXPECT_EQ(e.byChan[1], 0);
        EXPECT_EQ(e.byChan[2], 1);
        std::uint32_t word = 0;
        std::memcpy(&word, e.byTypeResult, 4);
        EXPECT_EQ(word, 9u);
        EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));

        const auto sent = RequestsOf(0x90413);
        ASSERT_EQ(sent.size(), 1u);
        const Bytes& b = sent[0].body;
        ASSERT_EQ(b.size(), 336u);
        EXPECT_EQ(At32(b, 4), Seconds(2026, 6, 1, 0, 0, 0));
#ifndef _WIN32
        // Windows takes the bias from the system's zone, which a test cannot change.
        EXPECT_EQ(static_cast<std::int16_t>(b[12] << 8 | b[13]), z.bias);
#endif
        EXPECT_EQ(b[80], 0x01);
        EXPECT_EQ(b[87], 0x80);
    }
}

Bytes DeviceLog(std::uint32_t minor, const std::string& text) {
    Bytes r;
    Be32(r, Seconds(2026, 3, 4, 5, 6, 7));
    Be32(r, 3);
    Be32(r, minor);
    r.resize(44, 0);
    Be32(r, 0xC0A80001);
    r.resize(88, 0);
    Be32(r, static_cast<std::uint32_t>(text.size()));
    r.insert(r.end(), text.begin(), text.end());
    r.resize(4492, 0);
    return r;
}

TEST_F(SearchDeviceTest, LogsAreTranslatedForTheModelFamily) {
    Login("ZMX60-0001-0123456789");
    // The first log names its remote host by its 16 IPv6 bytes at 48.
    Bytes first = DeviceLog(697, "disk check");
    const std::uint8_t ipv6[16] = {0x20, 0x01, 0x0D, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
    std::copy(std::begin(ipv6), std::end(ipv6), first.begin() + 48);
    Results(0x111000, simdev::SearchFrames({first, DeviceLog(66, "")}, 1));
    DUZ_AZU_TIME start{2026, 3, 1, 0, 0, 0}, stop{2026, 3, 31, 0, 0, 0};
    const LONG h = DUZ_AZU_FindDVRLog_V30(user, 3, 3, 4337, &start, &stop, FALSE);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    auto log = std::make_unique<DUZ_AZU_LOG_V30>();
    ASSERT_EQ(Next([&] { return DUZ_AZU_FindNextLog_V30(h, log.get()); }), DUZ_AZU_FIND_SUCCESS);
    EXPECT_EQ(log->dwMinorType, 4337u);
    EXPECT_STREQ(log->sRemoteHostAddr, "192.168.0.1");
    EXPECT_STREQ(log->sRemoteHostAddrV6, "2001:db8::1");
    EXPECT_EQ(log->dwInfoLen, 10u);
    EXPECT_STREQ(log->sInfo, "disk check");
    EXPECT_EQ(log->strLogTime.dwSecond, 7u);
    DUZ_AZU_LOG old{};
    ASSERT_EQ(Next([&] { return DUZ_AZU_FindNextLog(h, &old); }), DUZ_AZU_FIND_SUCCESS);
    EXPECT_EQ(old.dwMinorType, 66u);
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextLog(h, &old); }), DUZ_AZU_FIND_NO_MORE);
    EXPECT_TRUE(DUZ_AZU_FindLogClose_V30(h));

    const auto sent = RequestsOf(0x111000);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 56u);
    EXPECT_EQ(At32(sent[0].body, 0), 3u);
    EXPECT_EQ(At32(sent[0].body, 4), 697u);

    // Select mode 0 searches everything, whatever the caller passed.
    Results(0x111000, {simdev::SearchFrame(simdev::kSearchEnd)});
    const LONG all = DUZ_AZU_FindDVRLog_V30(user, 0, 7, 8, nullptr, nullptr, FALSE);
    ASSERT_GE(all, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextLog(all, &old); }), DUZ_AZU_FIND_NOTHING);
    EXPECT_TRUE(DUZ_AZU_FindLogClose(all));
    const Bytes b = RequestsOf(0x111000).back().body;
    EXPECT_EQ(At32(b, 0), 0xFFFFu);
    EXPECT_EQ(At32(b, 4), 0xFFFFu);
    EXPECT_EQ(At32(b, 8), 1970u);
    EXPECT_EQ(At32(b, 32), 2150u);
}

// 5000 records through a ring of 1000: the device waits for each frame's flow message and
// holds while paused.
TEST_F(SearchDeviceTest, FiveThousandMetadataRecordsThroughAPauseAndResume) {
    Login();
    std::vector<Bytes> frames;
    std::uint32_t next = 0;
    for (int f = 0; f < 125; ++f) {
        Bytes payload;
        Be32(payload, 0x4D455441);
        for (int k = 0; k < 40; ++k, ++next) {
            const std::uint32_t body = 16 + next % 200;
            Be32(payload, next);
            Be32(payload, 32 + body);
            for (int w = 2; w < 8; ++w) Be32(payload, 0);
            payload.insert(payload.end(), body, static_cast<std::uint8_t>(next));
        }
        frames.push_back(simdev::SearchDataFrame(40, payload));
    }
    frames.push_back(simdev::SearchFrame(simdev::kSearchEnd));
    Results(0x121019, frames);

    Bytes request;
    for (std::uint32_t w : {1, 2026, 1, 1, 0, 0, 0, 2026, 1, 2, 0, 0, 0}) Be32(request, w);
    UserView view;
    ASSERT_EQ(ViewUser(user, view), 0u);
    std::int32_t h = -1;
    ASSERT_EQ(CNetSearchEngine::StartSearch(view, kSearchMeta, kCmdFindMeta, request, &h), 0)
        << DUZ_AZU_GetLastError();
    ASSERT_EQ(RequestsOf(kCmdFindMeta).at(0).body, request);

    // Fetch nothing until the device has been told to pause.
    auto flows = [&] {
        std::vector<Bytes> out;
        for (const auto& r : device.Requests())
            if (r.kind == simdev::SimRequestKind::kFlow) out.push_back(r.raw);
        return out;
    };
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline &&
           (flows().empty() || At32(flows().back(), 4) != simdev::kSearchProgress))
        std::this_thread::sleep_for(5ms);
    std::vector<Bytes> seen = flows();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(At32(seen.back(), 0), 12u);
    EXPECT_EQ(At32(seen.back(), 4), 25u);
    EXPECT_EQ(At32(seen.back(), 8), 0x4D455441u);
    EXPECT_EQ(seen.size(), 25u);  // 24 resumes, then the pause at 1000 unread slots

    Bytes header(32), body(4064);
    for (std::uint32_t i = 0; i < 5000; ++i) {
        std::uint32_t length = 0;
        ASSERT_EQ(Next([&] {
                      return static_cast<LONG>(
                          CNetSearchEngine::FindNextMeta(h, header.data(), body.data(), 4064, &length));
                  }),
                  DUZ_AZU_FIND_SUCCESS)
            << i;
        std::uint32_t id = 0;
        std::memcpy(&id, header.data(), 4);
        ASSERT_EQ(id, i);
        ASSERT_EQ(length, 16 + i % 200);
        ASSERT_EQ(body[length - 1], static_cast<std::uint8_t>(i));
    }
    std::uint32_t length = 0;
    EXPECT_EQ(Next([&] {
                  return static_cast<LONG>(
                      CNetSearchEngine::FindNextMeta(h, header.data(), body.data(), 4064, &length));
              }),
              DUZ_AZU_FIND_NO_MORE);
    bool resumed = false;
    for (const Bytes& m : flows()) resumed = resumed || At32(m, 4) == 27;
    EXPECT_TRUE(resumed);
    EXPECT_EQ(CNetSearchEngine::StopSearch(h, kSearchMeta), 0);
}

TEST_F(SearchDeviceTest, PeerCloseFailsTheSearchForGood) {
    Login();
    Results(0x12103a, {simdev::SearchFrame(simdev::kSearchProgress)});
    const LONG h = DUZ_AZU_FindAlarmMessage(user, 10);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    DUZ_AZU_ALARM_MESSAGE m{};
    EXPECT_EQ(DUZ_AZU_FindNextAlarmMessage(h, &m), DUZ_AZU_FIND_SEARCHING);
    device.CutLinks();
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextAlarmMessage(h, &m); }), DUZ_AZU_FIND_FAILED);
    EXPECT_EQ(DUZ_AZU_FindNextAlarmMessage(h, &m), DUZ_AZU_FIND_FAILED);
    EXPECT_TRUE(DUZ_AZU_FindAlarmMessageClose(h));
    const auto sent = RequestsOf(0x12103a);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 64u);
    EXPECT_EQ(At32(sent[0].body, 4), 10u);
}

// Fetches on several threads while the search is closed or its user logs out: every fetch
// returns a status or -1, and nothing is used after it is freed.
TEST_F(SearchDeviceTest, CloseAndLogoutRaceFetches) {
    Login();
    std::vector<Bytes> records;
    for (std::uint32_t i = 0; i < 3000; ++i) records.push_back(V30File(i, 0));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Results(0x111040, simdev::SearchFrames(records, 100));
        DUZ_AZU_FILECOND cond{};
        cond.struStartTime = {2026, 1, 1, 0, 0, 0};
        cond.struStopTime = {2026, 1, 2, 0, 0, 0};
        const LONG h = DUZ_AZU_FindFile_V30(user, &cond);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        std::atomic<bool> go{true};
        std::atomic<int> records{0};
        std::vector<std::thread> fetchers;
        for (int t = 0; t < 3; ++t)
            fetchers.emplace_back([&] {
                DUZ_AZU_FIND_DATA_V30 f{};
                while (go) {
                    const LONG r = DUZ_AZU_FindNextFile_V30(h, &f);
                    if (r == DUZ_AZU_FIND_SUCCESS) ++records;
                    if (r == -1 || r == DUZ_AZU_FIND_NO_MORE) std::this_thread::yield();
                }
            });
        std::this_thread::sleep_for(30ms);
        if (round == 0) {
            EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));
        } else {
            EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
        }
        std::this_thread::sleep_for(20ms);
        go = false;
        for (auto& t : fetchers) t.join();
        DUZ_AZU_FIND_DATA_V30 f{};
        EXPECT_EQ(DUZ_AZU_FindNextFile_V30(h, &f), -1);
        EXPECT_LE(records.load(), 3000);
    }
}

TEST_F(SearchDeviceTest, PictureDownloadToBufferAndFile) {
    Login();
    simdev::SimScript s;
    s.reply.body = Bytes(3000, 0x5A);
    device.SetScript(0x111149, s);
    char name[] = "pic_0001";
    DWORD size = 0;
    ASSERT_TRUE(DUZ_AZU_GetPicture_V30(user, name, nullptr, 0, &size)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(size, 3000u);
    std::vector<char> small(100);
    EXPECT_FALSE(DUZ_AZU_GetPicture_V30(user, name, small.data(), 100, &size));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    const std::string path = testing::TempDir() + "search_picture.jpg";
    ASSERT_TRUE(DUZ_AZU_GetPicture(user, name, path.c_str())) << DUZ_AZU_GetLastError();
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<char> back(4000);
    EXPECT_EQ(std::fread(back.data(), 1, back.size(), f), 3000u);
    std::fclose(f);
    std::remove(path.c_str());
    const auto sent = RequestsOf(0x111149);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(std::string(sent.back().body.begin(), sent.back().body.end()), "pic_0001");
}

// The requests of the searches whose conditions the caller lays out, against hand-written bytes.
TEST_F(SearchDeviceTest, RequestBytesOfDirectoryPictureLabelSmartAndTextSearches) {
    Login();
    for (std::uint32_t c : {0x1110f0u, 0x111148u, 0x111158u, 0x1110c1u, 0x121029u})
        Results(c, {simdev::SearchFrame(simdev::kSearchEnd)});
    auto run = [&](LONG h) {
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        DUZ_AZU_FIND_DATA_V30 f{};
        EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextFile_V30(h, &f); }), DUZ_AZU_FIND_NOTHING);
        EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));
    };
    DUZ_AZU_IPSAN_SEARCH_PARAM dir{};
    std::strcpy(dir.sIpV4, "10.1.2.3");
    dir.wPort = 3260;
    run(DUZ_AZU_FindIpSanDirectory(user, &dir));
    DUZ_AZU_FIND_PICTURE_PARAM pic{};
    pic.lChannel = 2;
    pic.byDeviceByte1 = 1;
    std::strcpy(pic.sCardNum, "AB");
    pic.struStartTime = {2026, 1, 1, 0, 0, 0};
    pic.struStopTime = {2026, 1, 2, 0, 0, 0};
    run(DUZ_AZU_FindPicture(user, &pic));
    DUZ_AZU_FIND_LABEL label{};
    label.lChannel = 5;
    std::memcpy(label.sLabelName, "tag", 3);
    run(DUZ_AZU_FindRecordLabel(user, &label));
    auto smart = std::make_unique<DUZ_AZU_SMART_SEARCH_PARAM>();
    *smart = {};
    smart->struStartTime = {2026, 1, 1, 0, 0, 0};
    smart->struStopTime = {2026, 1, 2, 0, 0, 0};
    smart->byMotionScope[0][0] = 1;
    smart->byMotionScope[1][9] = 1;
    smart->bySensitivity = 3;
    run(DUZ_AZU_SmartSearch(user, smart.get()));
    DUZ_AZU_TEXT_COND text{};
    text.lChannel = 4;
    text.struStartTime = {2026, 1, 1, 0, 0, 0};
    text.struStopTime = {2026, 1, 2, 0, 0, 0};
    text.dwSearchType = 3;
    EXPECT_EQ(DUZ_AZU_FindFileByText(user, &text), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    text.dwSearchType = 2;
    std::memcpy(text.sText, "plate", 5);
    run(DUZ_AZU_FindFileByText(user, &text));

    const Bytes d = RequestsOf(0x1110f0).at(0).body;
    ASSERT_EQ(d.size(), 36u);
    EXPECT_EQ(Bytes(d.begin(), d.begin() + 4), (Bytes{3, 2, 1, 10}));  // host order: last part first
    EXPECT_EQ(d[24], 0x0C);
    EXPECT_EQ(d[25], 0xBC);
    const Bytes p = RequestsOf(0x111148).at(0).body;
    ASSERT_EQ(p.size(), 140u);
    EXPECT_EQ(At32(p, 0), 140u);
    EXPECT_EQ(At32(p, 4), 2u);
    EXPECT_EQ(p[8], 1);
    EXPECT_EQ(p[12], 'A');
    EXPECT_EQ(At32(p, 52), 2026u);
    EXPECT_EQ(At32(p, 76 + 8), 2u);
    const Bytes l = RequestsOf(0x111158).at(0).body;
    ASSERT_EQ(l.size(), 136u);
    EXPECT_EQ(At32(l, 0), 136u);
    EXPECT_EQ(At32(l, 4), 5u);
    EXPECT_EQ(l[56], 't');
    const Bytes g = RequestsOf(0x1110c1).at(0).body;
    ASSERT_EQ(g.size(), 832u);
    EXPECT_EQ(g[52], 0x01);
    EXPECT_EQ(g[64 + 1], 0x02);
    EXPECT_EQ(g[820], 3);
    const Bytes t = RequestsOf(0x121029).at(0).body;
    ASSERT_EQ(t.size(), 1120u);
    EXPECT_EQ(At32(t, 0), 4u);
    EXPECT_EQ(At32(t, 8), 2026u);
    EXPECT_EQ(At32(t, 56), 2u);
    EXPECT_EQ(t[96], 'p');

    // The directory's address text is read from its first 15 characters: a 16th digit after a
    // full address is not looked at.
    Results(0x1110f0u, {simdev::SearchFrame(simdev::kSearchEnd)});
    std::memcpy(dir.sIpV4, "111.111.111.1112", sizeof dir.sIpV4);
    run(DUZ_AZU_FindIpSanDirectory(user, &dir));
    const Bytes unterminated = RequestsOf(0x1110f0).at(1).body;
    EXPECT_EQ(Bytes(unterminated.begin(), unterminated.begin() + 4), (Bytes{111, 111, 111, 111}));
}

// Whole requests of the file, log and alarm-message starts against bytes written here: the
// condition words big-endian, 20 card bytes, times as six words.
TEST_F(SearchDeviceTest, RequestBytesOfFileLogAndAlarmMessageSearches) {
    Login();
    const DUZ_AZU_TIME start{2026, 1, 2, 3, 4, 5}, stop{2026, 1, 3, 6, 7, 8};
    auto times = [&](Bytes& b) {
        for (std::uint32_t w : {2026u, 1u, 2u, 3u, 4u, 5u, 2026u, 1u, 3u, 6u, 7u, 8u}) Be32(b, w);
    };
    auto words = [](std::initializer_list<std::uint32_t> ws) {
        Bytes b;
        for (std::uint32_t w : ws) Be32(b, w);
        return b;
    };
    const char card[] = "CARD-0123456789-ABCDEFG";  // 23 characters: 20 travel

    struct Case {
        const char* name;
        std::uint32_t command;
        std::function<LONG()> start;
        Bytes expected;
        bool log;
    };
    std::vector<Case> cases;
    {
        // Type 7 without a card number goes as type 9.
        Bytes e = words({3, 9, 0});
        e.resize(32, 0);
        times(e);
        cases.push_back({"old file", 0x30100,
                         [&] {
                             DUZ_AZU_TIME a = start, z = stop;
                             return DUZ_AZU_FindFile(user, 3, 7, &a, &z);
                         },
                         e, false});
    }
    {
        Bytes e = words({2, 1, 1, 1});
        e.insert(e.end(), card, card + 20);
        times(e);
        e.resize(148, 0);
        cases.push_back({"V30 file", 0x111040,
                         [&] {
                             DUZ_AZU_FILECOND c{};
                             c.lChannel = 2;
                             c.dwFileType = 1;
                             c.dwIsLocked = 1;
                             c.dwUseCardNo = 1;
                             std::memcpy(c.sCardNumber, card, sizeof card);
                             c.struStartTime = start;
                             c.struStopTime = stop;
                             return DUZ_AZU_FindFile_V30(user, &c);
                         },
                         e, false});
    }
    {
        Bytes e = words({0x10000, 7, 0, 1});
        e.insert(e.end(), card, card + 20);
        times(e);
        e.resize(148, 0);
        e[84] = 0xAA;
        e[116] = 0xBB;
        cases.push_back({"V40 file in a channel group", 0x111040,
                         [&] {
                             DUZ_AZU_FILECOND_V40 c{};
                             c.lChannel = 1;
                             c.byChannelGroup = 2;
                             c.dwFileType = 7;
                             c.dwUseCardNo = 1;
                             std::memcpy(c.sCardNumber, card, sizeof card);
                             c.struStartTime = start;
                             c.struStopTime = stop;
                             c.byDeviceByte1 = 0xAA;
                             c.byDeviceByte2 = 0xBB;
                             return DUZ_AZU_FindFile_V40(user, &c);
                         },
                         e, false});
    }
    {
        // The card number ends at its terminator.
        Bytes e = words({5, 2, 1});
        e.insert(e.end(), {'A', 'B'});
        e.resize(32, 0);
        times(e);
        cases.push_back({"file by card", 0x30100,
                         [&] {
                             unsigned char number[] = {'A', 'B', 0, 'C', 'D', 0};
                             DUZ_AZU_TIME a = start, z = stop;
                             return DUZ_AZU_FindFileByCard(user, 5, 2, 1, number, &a, &z);
                         },
                         e, false});
    }
    cases.push_back({"inquest", 0x30d06, [&] { return DUZ_AZU_InquestFindFile(user); }, Bytes(80, 0), false});
    {
        Bytes e = words({0xFFFF, 0xFFFF});
        times(e);
        cases.push_back({"old log by time", 0x30e00,
                         [&] {
                             DUZ_AZU_TIME a = start, z = stop;
                             return DUZ_AZU_FindDVRLog(user, 2, 5, 6, &a, &z);
                         },
                         e, true});
    }
    {
        // The smart-event log asks for its own type, whatever the caller passed.
        Bytes e = words({4, 162});
        times(e);
        cases.push_back({"smart log", 0x111001,
                         [&] {
                             DUZ_AZU_TIME a = start, z = stop;
                             return DUZ_AZU_FindDVRLog_V30(user, 3, 1, 2, &a, &z, TRUE);
                         },
                         e, true});
    }
    {
        Bytes e = words({2, 0xFFFF});
        for (std::uint8_t i = 0; i < 56; ++i) e.push_back(static_cast<std::uint8_t>(0x80 + i));
        times(e);
        cases.push_back({"matrix log", 0x111002,
                         [&] {
                             std::uint8_t platform[56];
                             for (std::uint8_t i = 0; i < 56; ++i)
                                 platform[i] = static_cast<std::uint8_t>(0x80 + i);
                             DUZ_AZU_TIME a = start, z = stop;
                             return DUZ_AZU_FindDVRLog_Matrix(user, 3, 2, 0, platform, &a, &z);
                         },
                         e, true});
    }
    {
        Bytes e = words({11, 9});
        times(e);
        cases.push_back({"people counts", 0x111000,
                         [&] {
                             DUZ_AZU_TIME a = start, z = stop;
                             return DUZ_AZU_FindPDCInfo(user, 9, &a, &z);
                         },
                         e, true});
    }
    {
        Bytes e = words({0, 321});
        e.resize(64, 0);
        cases.push_back(
            {"alarm messages", 0x12103a, [&] { return DUZ_AZU_FindAlarmMessage(user, 321); }, e, false});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Results(c.command, {simdev::SearchFrame(simdev::kSearchEnd)});
        const std::size_t before = RequestsOf(c.command).size();
        const LONG h = c.start();
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const auto sent = RequestsOf(c.command);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().body, c.expected);
        if (c.log)
            EXPECT_TRUE(DUZ_AZU_FindLogClose(h));
        else if (c.command == 0x12103a)
            EXPECT_TRUE(DUZ_AZU_FindAlarmMessageClose(h));
        else
            EXPECT_TRUE(DUZ_AZU_FindClose(h));
    }
}

// Bytes first + i (mod 256), i < n.
Bytes Pattern(std::size_t n, std::uint8_t first) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(first + i);
    return b;
}
void PutText(Bytes& b, std::size_t at, std::size_t room, const std::string& text) {
    std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(at), room, std::uint8_t{0});
    std::memcpy(b.data() + at, text.data(), text.size());
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// One result record of each file-search form, hand-written, through its start and fetch exports:
// where each device byte lands in the caller's record and what stays zero.
TEST_F(SearchDeviceTest, ResultRecordsOfEveryFileSearchFormLandAtTheirPlaces) {
    Login();
    const std::uint32_t t0 = Seconds(2026, 12, 28, 10, 0, 0);
    const std::uint32_t t1 = Seconds(2026, 12, 28, 10, 20, 30);
    auto one = [&](std::uint32_t command, const Bytes& record) {
        Results(command, {simdev::SearchDataFrame(1, record), simdev::SearchFrame(simdev::kSearchEnd)});
    };
    // One fetch: a further one, with nothing left, would zero the record again.
    auto fetched = [&](LONG h, auto&& fetch) {
        EXPECT_GE(h, 0) << DUZ_AZU_GetLastError();
        EXPECT_EQ(Next(fetch), DUZ_AZU_FIND_SUCCESS);
    };
    auto expectTime = [](const DUZ_AZU_TIME& t, unsigned minute, unsigned second) {
        EXPECT_EQ(t.dwYear, 2026u);
        EXPECT_EQ(t.dwMonth, 12u);
        EXPECT_EQ(t.dwDay, 28u);
        EXPECT_EQ(t.dwHour, 10u);
        EXPECT_EQ(t.dwMinute, minute);
        EXPECT_EQ(t.dwSecond, second);
    };
    const DUZ_AZU_TIME from{2026, 12, 28, 0, 0, 0}, to{2026, 12, 29, 0, 0, 0};
    {
        SCOPED_TRACE("smart file search: 64-byte name, two times, size");
        Bytes r(76, 0);
        PutText(r, 0, 64, std::string(63, 'n'));
        Put32(r, 64, t0);
        Put32(r, 68, t1);
        Put32(r, 72, 0x01020304);
        one(0x90410, r);
        const DUZ_AZU_SMART_AREA area{{1, 2, 3, 4}};
        const LONG h = DUZ_AZU_FindFile_SmartSearch(user, 0, 0, &from, &to, &area, 0);
        DUZ_AZU_FIND_DATA_V30 f;
        std::memset(&f, 0xAB, sizeof f);
        fetched(h, [&] { return DUZ_AZU_FindNextFile_V30(h, &f); });
        EXPECT_EQ(std::string(f.sFileName), std::string(63, 'n'));
        EXPECT_EQ(f.sFileName[63], 0);
        expectTime(f.struStartTime, 0, 0);
        expectTime(f.struStopTime, 20, 30);
        EXPECT_EQ(f.dwFileSize, 0x01020304u);
        EXPECT_EQ(f.sCardNum[0], 0);
        EXPECT_EQ(f.byLocked, 0);
        EXPECT_EQ(f.byDevice1, 0);
        EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));
    }
    {
        SCOPED_TRACE("inquest file: 36-byte name, size");
        Bytes r(40, 0);
        PutText(r, 0, 36, "inquest-0001.mp4");
        Put32(r, 36, 0xA1B2C3D4);
        one(0x30d06, r);
        const LONG h = DUZ_AZU_InquestFindFile(user);
        DUZ_AZU_INQUEST_FILEINFO f;
        std::memset(&f, 0xAB, sizeof f);
        fetched(h, [&] { return DUZ_AZU_InquestFindNextFile(h, &f); });
        EXPECT_STREQ(f.sFileName, "inquest-0001.mp4");
        for (std::size_t i = 16; i < sizeof f.sFileName; ++i) EXPECT_EQ(f.sFileName[i], 0) << i;
        EXPECT_EQ(f.dwFileSize, 0xA1B2C3D4u);
        EXPECT_TRUE(DUZ_AZU_InquestFindClose(h));
    }
    {
        SCOPED_TRACE("smart search: two times as six words each");
        Bytes r;
        for (std::uint32_t w : {2026u, 12u, 28u, 10u, 0u, 0u, 2026u, 12u, 28u, 10u, 20u, 30u}) Be32(r, w);
        const Bytes rest = Pattern(112 - r.size(), 0x40);
        r.insert(r.end(), rest.begin(), rest.end());
        one(0x1110c1, r);
        auto p = std::make_unique<DUZ_AZU_SMART_SEARCH_PARAM>();
        *p = {};
        p->struStartTime = from;
        p->struStopTime = to;
        const LONG h = DUZ_AZU_SmartSearch(user, p.get());
        DUZ_AZU_SMART_SEARCH_RET ret;
        std::memset(&ret, 0xAB, sizeof ret);
        fetched(h, [&] { return DUZ_AZU_SearchNextInfo(h, &ret); });
        expectTime(ret.struStartTime, 0, 0);
        expectTime(ret.struStopTime, 20, 30);
        for (std::uint8_t b : ret.byRes) EXPECT_EQ(b, 0);
        EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));
    }
    {
        SCOPED_TRACE("directory: 128 bytes as they stand");
        const Bytes r = Pattern(148, 0x10);
        one(0x1110f0, r);
        DUZ_AZU_IPSAN_SEARCH_PARAM dir{};
        std::strcpy(dir.sIpV4, "10.1.2.3");
        const LONG h = DUZ_AZU_FindIpSanDirectory(user, &dir);
        DUZ_AZU_IPSAN_SEARCH_RET ret;
        std::memset(&ret, 0xAB, sizeof ret);
        fetched(h, [&] { return DUZ_AZU_FindNextDirectory(h, &ret); });
        EXPECT_EQ(Bytes(ret.byDirectory, ret.byDirectory + 128), Bytes(r.begin(), r.begin() + 128));
        for (std::uint8_t b : ret.byRes) EXPECT_EQ(b, 0);
        EXPECT_TRUE(DUZ_AZU_FindDirectoryClose(h));
    }
    {
        SCOPED_TRACE("picture: 64-byte name, time, size, 40 device bytes");
        Bytes r = Pattern(144, 0x20);
        PutText(r, 0, 64, "pic-0001.jpg");
        Put32(r, 64, t1);
        Put32(r, 68, 0x00010203);
        one(0x111148, r);
        DUZ_AZU_FIND_PICTURE_PARAM pic{};
        pic.struStartTime = from;
        pic.struStopTime = to;
        const LONG h = DUZ_AZU_FindPicture(user, &pic);
        DUZ_AZU_FIND_PICTURE ret;
        std::memset(&ret, 0xAB, sizeof ret);
        fetched(h, [&] { return DUZ_AZU_FindNextPicture(h, &ret); });
        EXPECT_STREQ(ret.sFileName, "pic-0001.jpg");
        expectTime(ret.struTime, 20, 30);
        EXPECT_EQ(ret.dwFileSize, 0x00010203u);
        EXPECT_EQ(Bytes(ret.sDeviceBytes, ret.sDeviceBytes + 40), Bytes(r.begin() + 72, r.begin() + 112));
        for (std::uint8_t b : ret.byRes) EXPECT_EQ(b, 0);
        EXPECT_TRUE(DUZ_AZU_CloseFindPicture(h));
    }
    {
        SCOPED_TRACE("record label: 40-byte name, time, 64-byte identifier");
        Bytes r = Pattern(148, 0x30);
        Put32(r, 40, t0);
        one(0x111158, r);
        DUZ_AZU_FIND_LABEL label{};
        label.struStartTime = from;
        label.struStopTime = to;
        const LONG h = DUZ_AZU_FindRecordLabel(user, &label);
        DUZ_AZU_FINDLABEL_DATA ret;
        std::memset(&ret, 0xAB, sizeof ret);
        fetched(h, [&] { return DUZ_AZU_FindNextLabel(h, &ret); });
        EXPECT_EQ(Bytes(ret.sLabelName, ret.sLabelName + 40), Bytes(r.begin(), r.begin() + 40));
        expectTime(ret.struTimeLabel, 0, 0);
        EXPECT_EQ(Bytes(ret.sLabelIdentify, ret.sLabelIdentify + 64), Bytes(r.begin() + 44, r.begin() + 108));
        for (std::uint8_t b : ret.byRes) EXPECT_EQ(b, 0);
        EXPECT_TRUE(DUZ_AZU_StopFindLabel(h));
    }
}

// The type-dependent part of an event record, by major type: device words become host-order
// words, device bytes are copied, the analysis event of type 2 is converted by its minor type,
// and every byte no type names stays zero.
TEST_F(SearchDeviceTest, EventResultsKeepTheirTypePartAtItsPlaces) {
    Login();
    struct Piece {
        std::size_t host;
        std::size_t wire;
        std::size_t bytes;  // 0: a word
    };
    struct Case {
        std::uint16_t major;
        std::uint16_t minor;
        std::vector<Piece> pieces;
    };
    const std::vector<Case> cases = {
        {1, 3, {{0, 56, 0}, {240, 192, 16}, {256, 208, 0}, {260, 212, 0}, {264, 216, 0}, {270, 222, 34}}},
        // Minor 1 is the line event: its word at event byte 8, bytes at 12 and 14.
        {2, 1, {{0, 56, 0}, {4, 60, 1}, {8, 64, 32}, {56, 104, 0}, {60, 108, 1}, {62, 110, 1}}},
        {4, 0, {{0, 56, 0}}},
        {16, 2, {{0, 56, 0}, {4, 60, 0}, {8, 64, 0}}},
        {17, 0, {{0, 56, 1}}},
        {9, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.major);
        device.ClearRequests();
        Bytes r = Pattern(256, 0x61);
        r[0] = 0;
        r[1] = static_cast<std::uint8_t>(c.major);
        r[2] = static_cast<std::uint8_t>(c.minor >> 8);
        r[3] = static_cast<std::uint8_t>(c.minor);
        Put32(r, 4, Seconds(2026, 12, 28, 10, 0, 0));
        Put32(r, 8, Seconds(2026, 12, 28, 10, 20, 30));
        // The line's two points as thousandths: 1.0, 2.0, 0.5, 0.25.
        const std::uint16_t thousandths[] = {1000, 2000, 500, 250};
        for (std::size_t i = 0; i < 4; ++i) {
            r[96 + 2 * i] = static_cast<std::uint8_t>(thousandths[i] >> 8);
            r[97 + 2 * i] = static_cast<std::uint8_t>(thousandths[i]);
        }
        Results(0x90413, {simdev::SearchDataFrame(1, r), simdev::SearchFrame(simdev::kSearchEnd)});
        DUZ_AZU_SEARCH_EVENT_PARAM p{};
        p.wMajorType = c.major;
        p.wMinorType = c.minor;
        p.struStartTime = {2026, 12, 28, 0, 0, 0};
        p.struEndTime = {2026, 12, 29, 0, 0, 0};
        const LONG h = DUZ_AZU_FindFileByEvent(user, &p);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        DUZ_AZU_SEARCH_EVENT_RET e;
        std::memset(&e, 0xAB, sizeof e);
        ASSERT_EQ(Next([&] { return DUZ_AZU_FindNextEvent(h, &e); }), DUZ_AZU_FIND_SUCCESS);
        EXPECT_EQ(e.wMajorType, c.major);
        EXPECT_EQ(e.wMinorType, c.minor);
        EXPECT_EQ(e.struEndTime.dwMinute, 20u);
        EXPECT_EQ(e.struEndTime.dwSecond, 30u);
        for (std::size_t i = 0; i < 64; ++i) EXPECT_EQ(e.byChan[i], (r[12 + i / 8] >> (i % 8)) & 1) << i;
        EXPECT_EQ(Bytes(e.byDeviceBytes, e.byDeviceBytes + 32), Bytes(r.begin() + 12, r.begin() + 44));
        for (std::uint8_t b : e.byRes) EXPECT_EQ(b, 0);
        std::uint8_t want[304] = {};
        for (const Piece& piece : c.pieces) {
            if (piece.bytes != 0) {
                std::memcpy(want + piece.host, r.data() + piece.wire, piece.bytes);
                continue;
            }
            const std::uint32_t word = At32(r, piece.wire);
            std::memcpy(want + piece.host, &word, 4);
        }
        if (c.major == 2) {
            const float points[] = {1.0f, 2.0f, 0.5f, 0.25f};
            std::memcpy(want + 40, points, sizeof points);
        }
        for (std::size_t i = 0; i < sizeof want; ++i) EXPECT_EQ(e.byTypeResult[i], want[i]) << i;
        EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));
    }
}

TEST_F(SearchDeviceTest, LostLoginIsRestoredAndTheRequestSentAgain) {
    Login();
    simdev::SimScript s;
    simdev::SimReply lost;
    lost.status = 30;
    s.once.push_back(lost);
    s.stream = {simdev::SearchFrame(simdev::kSearchEnd)};
    device.SetScript(0x30100, s);
    DUZ_AZU_TIME start{2026, 1, 1, 0, 0, 0}, stop{2026, 1, 2, 0, 0, 0};
    const LONG h = DUZ_AZU_FindFile(user, 1, 0xFF, &start, &stop);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    DUZ_AZU_FIND_DATA f{};
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextFile(h, &f); }), DUZ_AZU_FIND_NOTHING);
    EXPECT_TRUE(DUZ_AZU_FindClose(h));
    EXPECT_EQ(RequestsOf(0x30100).size(), 2u);
}

}  // namespace
