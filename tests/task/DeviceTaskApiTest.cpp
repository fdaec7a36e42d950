// Disk format and the device's progress tasks through the exports: final states, exceptions,
// request bodies, and query, stop and logout racing on one task.
#include "TaskFixture.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace tasktest {
namespace {

constexpr std::uint32_t kCmdFormat = 0x30C00;
constexpr std::uint32_t kCmdEmail = 0x111081;
constexpr std::uint32_t kCmdRemote = 0x121038;
constexpr std::uint32_t kCmdExpand = 0x111115;
constexpr std::uint32_t kCmdFastConfig = 0x111106;
constexpr std::uint32_t kCmdNetworkFlow = 0x111145;

struct FormatRead {
    LONG disk = -9, position = -9, state = -9;
};

FormatRead ReadFormat(LONG h) {
    FormatRead r;
    EXPECT_TRUE(DUZ_AZU_GetFormatProgress(h, &r.disk, &r.position, &r.state)) << DUZ_AZU_GetLastError();
    return r;
}

using DeviceTaskApiTest = TaskTest;

TEST_F(DeviceTaskApiTest, FormatReportsProgressAndEndsOnce) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    struct Case {
        const char* name;
        std::function<void(simdev::SimDevice&)> event;
        LONG state;
        int exceptions;
    };
    const Case cases[] = {
        {"finished", [](simdev::SimDevice& d) { d.PushFrame(Frame(29)); }, DUZ_AZU_FORMAT_FINISHED, 0},
        {"failed", [](simdev::SimDevice& d) { d.PushFrame(Frame(16)); }, DUZ_AZU_FORMAT_FAILED, 1},
        {"unknown code", [](simdev::SimDevice& d) { d.PushFrame(Frame(77)); }, DUZ_AZU_FORMAT_FAILED, 1},
        {"reset", [](simdev::SimDevice& d) { d.CutLinks(); }, DUZ_AZU_FORMAT_FAILED, 1},
        {"silence", [](simdev::SimDevice&) {}, DUZ_AZU_FORMAT_FAILED, 1},
        {"short frame", [](simdev::SimDevice& d) { d.PushFrame(Frame(28, Words({3}))); },
         DUZ_AZU_FORMAT_FAILED, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exceptions.count = 0;
        device.ClearRequests();
        HoldLink(kCmdFormat);
        const LONG h = DUZ_AZU_FormatDisk(user, 5);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const auto requests = RequestsOf(kCmdFormat);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].body, Words({5}));
        EXPECT_EQ(ReadFormat(h).state, DUZ_AZU_FORMAT_RUNNING);
        ASSERT_EQ(device.PushFrame(Frame(28, Words({2, 40}))), 1);
        ASSERT_TRUE(Eventually([&] { return ReadFormat(h).position == 40; }));
        EXPECT_EQ(ReadFormat(h).disk, 2);
        c.event(device);
        ASSERT_TRUE(Eventually([&] { return ReadFormat(h).state == c.state; }));
        // Whatever follows changes nothing and reports nothing more.
        device.PushFrame(Frame(28, Words({2, 60})));
        device.CutLinks();
        std::this_thread::sleep_for(100ms);
        const FormatRead last = ReadFormat(h);
        EXPECT_EQ(last.state, c.state);
        EXPECT_EQ(last.position, c.state == DUZ_AZU_FORMAT_FINISHED ? 100 : 40);
        ASSERT_TRUE(Eventually([&] { return exceptions.count.load() >= c.exceptions; }));
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(exceptions.count.load(), c.exceptions);
        if (c.exceptions) {
            EXPECT_EQ(exceptions.type.load(), static_cast<DWORD>(DUZ_AZU_EXCEPTION_DISKFORMAT));
            EXPECT_EQ(exceptions.handle.load(), h);
        }
        EXPECT_TRUE(DUZ_AZU_CloseFormatHandle(h));
    }
    LONG a = 0, b = 0;
    EXPECT_FALSE(DUZ_AZU_GetFormatProgress(0, &a, &b, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

// A start that the device refuses because it lost the login goes again on a new link once the
// user is logged in again, at most three times; the link that takes it then delivers the frames.
TEST_F(DeviceTaskApiTest, AStartRefusedForALostLoginIsSentAgainAtMostThreeTimes) {
    Login();
    struct Case {
        const char* name;
        std::vector<std::uint32_t> refusals;
        std::size_t starts;
        bool started;
    };
    const Case cases[] = {
        {"lost once", {30}, 2, true},
        {"communication lost once", {151}, 2, true},
        {"lost three times", {30, 151, 30}, 4, true},
        {"lost four times", {151, 30, 151, 30}, 4, false},
        {"other refusal", {12}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.ClearRequests();
        simdev::SimScript s;
        s.holdLink = true;
        for (std::uint32_t status : c.refusals) s.once.push_back(simdev::SimReply{status, {}, 0, 0});
        device.SetScript(kCmdFormat, s);
        const LONG h = DUZ_AZU_FormatDisk(user, 7);
        const auto starts = RequestsOf(kCmdFormat);
        ASSERT_EQ(starts.size(), c.starts);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            EXPECT_EQ(starts[i].body, Words({7}));
            if (i) {
                EXPECT_NE(starts[i].connection, starts[i - 1].connection);
            }
        }
        if (!c.started) {
            EXPECT_EQ(h, -1);
            EXPECT_NE(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_NOERROR));
            continue;
        }
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(device.PushFrame(Frame(28, Words({7, 55}))), 1);
        EXPECT_TRUE(Eventually([&] { return ReadFormat(h).position == 55; }));
        EXPECT_TRUE(DUZ_AZU_CloseFormatHandle(h));
    }
}

DWORD Status(BOOL(ZENT_CALL* query)(LONG, DWORD*), LONG h) {
    DWORD s = 0xDEAD;
    EXPECT_TRUE(query(h, &s)) << DUZ_AZU_GetLastError();
    return s;
}

TEST_F(DeviceTaskApiTest, TestsEndOnTheirFinalStatusOrTheLostLink) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    struct Case {
        const char* name;
        std::uint32_t command;
        std::function<LONG()> start;
        BOOL(ZENT_CALL* query)(LONG, DWORD*);
        BOOL(ZENT_CALL* stop)(LONG);
        std::function<void(simdev::SimDevice&)> event;
        DWORD status;
        DWORD exception;  // 0: none expected
    };
    auto email = [this] { return DUZ_AZU_StartEmailTest(user); };
    auto remote = [this] { return DUZ_AZU_StartRemoteTest(user, DUZ_AZU_REMOTE_TEST_TYPE); };
    auto expand = [this] { return DUZ_AZU_ExpandDisk(user, 3); };
    auto push = [](std::uint32_t s) { return [s](simdev::SimDevice& d) { d.PushFrame(Frame(s)); }; };
    auto cut = [](simdev::SimDevice& d) { d.CutLinks(); };
    auto quiet = [](simdev::SimDevice&) {};
    const Case cases[] = {
        {"email done", kCmdEmail, email, DUZ_AZU_GetEmailTestProgress, DUZ_AZU_StopEmailTest, push(100), 100,
         0},
        {"email silence", kCmdEmail, email, DUZ_AZU_GetEmailTestProgress, DUZ_AZU_StopEmailTest, quiet, 400,
         DUZ_AZU_EXCEPTION_EMAILTEST},
        {"email short frame", kCmdEmail, email, DUZ_AZU_GetEmailTestProgress, DUZ_AZU_StopEmailTest,
         [](simdev::SimDevice& d) {
             d.PushFrame(Bytes{0, 0, 0, 6, 0, 0});
         },
         400, DUZ_AZU_EXCEPTION_EMAILTEST},
        {"remote failed", kCmdRemote, remote, DUZ_AZU_GetRemoteTestProgress, DUZ_AZU_StopRemoteTest,
         push(500), 500, 0},
        {"remote reset", kCmdRemote, remote, DUZ_AZU_GetRemoteTestProgress, DUZ_AZU_StopRemoteTest, cut, 400,
         DUZ_AZU_EXCEPTION_REMOTETEST},
        // The expansion has no final status: 100 is shown, the link stays, a reset still ends it.
        {"expand reset", kCmdExpand, expand, DUZ_AZU_GetExpandProgress, DUZ_AZU_CloseExpandHandle,
         [](simdev::SimDevice& d) {
             d.PushFrame(Frame(100));
             std::this_thread::sleep_for(50ms);
             d.CutLinks();
         },
         400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exceptions.count = 0;
        HoldLink(c.command);
        const LONG h = c.start();
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        EXPECT_EQ(Status(c.query, h), 0u);
        ASSERT_EQ(device.PushFrame(Frame(300)), 1);
        ASSERT_TRUE(Eventually([&] { return Status(c.query, h) == 300; }));
        c.event(device);
        ASSERT_TRUE(Eventually([&] { return Status(c.query, h) == c.status; }));
        device.PushFrame(Frame(301));
        device.CutLinks();
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(Status(c.query, h), c.status);
        const int expected = c.exception ? 1 : 0;
        ASSERT_TRUE(Eventually([&] { return exceptions.count.load() >= expected; }));
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(exceptions.count.load(), expected);
        if (c.exception) {
            EXPECT_EQ(exceptions.type.load(), c.exception);
            EXPECT_EQ(exceptions.handle.load(), h);
        }
        EXPECT_TRUE(c.stop(h));
        EXPECT_FALSE(c.stop(h));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    }
    EXPECT_EQ(DUZ_AZU_StartRemoteTest(user, 2007), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(DeviceTaskApiTest, RequestBodies) {
    Login();
    HoldLink(kCmdExpand);
    HoldLink(kCmdFastConfig);
    const LONG e = DUZ_AZU_ExpandDisk(user, 0x01020304);
    ASSERT_GE(e, 0) << DUZ_AZU_GetLastError();
    const std::string name = "ArrayNameOfTwenty20";
    const LONG f = DUZ_AZU_RaidFastConfig(user, const_cast<char*>(name.c_str()));
    ASSERT_GE(f, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kCmdExpand).at(0).body, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(RequestsOf(kCmdFastConfig).at(0).body, Bytes(name.begin(), name.begin() + 16));
    EXPECT_TRUE(DUZ_AZU_CloseExpandHandle(e));
    EXPECT_TRUE(DUZ_AZU_CloseFastConfig(f));
    EXPECT_EQ(DUZ_AZU_RaidFastConfig(user, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

struct FlowRecords {
    std::atomic<int> calls{0};
    std::atomic<LONG> handle{-1};
    DUZ_AZU_NETWORKFLOW_RECORD last{};
    static void ZENT_CALL Record(LONG handle, DUZ_AZU_NETWORKFLOW_RECORD* record, void* user) {
        auto* f = static_cast<FlowRecords*>(user);
        f->last = *record;
        f->handle = handle;
        ++f->calls;
    }
};

TEST_F(DeviceTaskApiTest, NetworkFlowHandsEachMeasurementOver) {
    Login();
    HoldLink(kCmdNetworkFlow);
    DUZ_AZU_NETWORKFLOW_PARAM param{{9, 0x11, 0x22, 7, 8}};
    FlowRecords records;
    const LONG h = DUZ_AZU_StartNetworkFlowTest(user, &param, &FlowRecords::Record, &records);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kCmdNetworkFlow).at(0).body, (Words({20, 0x11, 0x22, 0, 0})));
    ASSERT_EQ(device.PushFrame(Words({28, 1000, 2000, 0, 0, 0, 0})), 1);
    ASSERT_TRUE(Eventually([&] { return records.calls.load() == 1; }));
    EXPECT_EQ(records.handle.load(), h);
    EXPECT_EQ(records.last.dwWord[0], 28u);
    EXPECT_EQ(records.last.dwWord[1], 1000u);
    EXPECT_EQ(records.last.dwWord[2], 2000u);
    // A reset is reported once and ends the deliveries.
    device.CutLinks();
    ASSERT_TRUE(Eventually([&] { return exceptions.count.load() == 1; }));
    EXPECT_EQ(exceptions.type.load(), static_cast<DWORD>(DUZ_AZU_EXCEPTION_NETWORKFLOW));
    EXPECT_TRUE(DUZ_AZU_StopNetworkFlowTest(h));
    EXPECT_EQ(DUZ_AZU_StartNetworkFlowTest(user, &param, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

// Queries on several threads while the task is stopped and its user logged out: every query
// either reads the task or fails with 12 (or 17 after the stop), and nothing outlives the stop.
TEST_F(DeviceTaskApiTest, QueryStopAndLogoutRace) {
    Login();
    HoldLink(kCmdEmail);
    HoldLink(kCmdFormat);
    HoldLink(0x30B00);
    ASSERT_FALSE(Dir().empty());
    const std::string file = (Dir() / "zent_race_upgrade.bin").string();
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::vector<char> data(100000, 'x');
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const LONG email = DUZ_AZU_StartEmailTest(user);
        const LONG format = DUZ_AZU_FormatDisk(user, 1);
        // An upgrade whose send thread is still pacing its packets when the stop comes.
        const LONG upgrade = DUZ_AZU_Upgrade(user, const_cast<char*>(file.c_str()));
        ASSERT_GE(email, 0) << DUZ_AZU_GetLastError();
        ASSERT_GE(format, 0) << DUZ_AZU_GetLastError();
        ASSERT_GE(upgrade, 0) << DUZ_AZU_GetLastError();
        std::atomic<bool> go{false}, done{false};
        std::atomic<int> bad{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 3; ++t)
            readers.emplace_back([&] {
                while (!go) std::this_thread::yield();
                while (!done) {
                    DWORD s = 0;
                    LONG a, b, c;
                    if (!DUZ_AZU_GetEmailTestProgress(email, &s) &&
                        DUZ_AZU_GetLastError() != static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER))
                        ++bad;
                    if (!DUZ_AZU_GetFormatProgress(format, &a, &b, &c) &&
                        DUZ_AZU_GetLastError() != static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER))
                        ++bad;
                    if (DUZ_AZU_GetUpgradeState(upgrade) == -1 &&
                        DUZ_AZU_GetLastError() != static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER))
                        ++bad;
                }
            });
        go = true;
        device.PushFrame(Frame(300));
        std::thread stopper([&] { DUZ_AZU_StopEmailTest(email); });
        std::thread closer([&] { DUZ_AZU_CloseUpgradeHandle(upgrade); });
        if (round % 2 == 0) {
            ASSERT_TRUE(DUZ_AZU_Logout_V30(user));
        } else {
            DUZ_AZU_CloseFormatHandle(format);
        }
        stopper.join();
        closer.join();
        done = true;
        for (auto& r : readers) r.join();
        EXPECT_EQ(bad.load(), 0);
        DWORD s = 0;
        EXPECT_FALSE(DUZ_AZU_GetEmailTestProgress(email, &s));
        LONG a, b, c;
        EXPECT_FALSE(DUZ_AZU_GetFormatProgress(format, &a, &b, &c));
        EXPECT_EQ(DUZ_AZU_GetUpgradeState(upgrade), -1);
        if (round % 2 == 0) {
            user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
            ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tasktest
