// The backup on the device through its exports: the three request bodies byte for byte, the
// final statuses and the lost link, the refusals before any exchange, and query, stop and
// logout racing a running backup.
#include "TaskFixture.h"

#include <TestZone.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace tasktest {
namespace {

constexpr std::uint32_t kCmdByName = 0x1110E0;
constexpr std::uint32_t kCmdByTime = 0x1110E1;
constexpr std::uint32_t kCmdPicture = 0x1110E2;

using simdev::SetZone;

// Expected device bytes, written at their offsets independently of the library's maps.
struct Body {
    explicit Body(std::size_t size) : bytes(size, 0) {}
    void Be(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    }
    void Text(std::size_t at, const std::string& s) {
        for (std::size_t i = 0; i < s.size(); ++i) bytes.at(at + i) = static_cast<std::uint8_t>(s[i]);
    }
    void Fill(std::size_t at, std::size_t n, std::uint8_t first) {
        for (std::size_t i = 0; i < n; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(first + i);
    }
    Bytes bytes;
};

void Fill(unsigned char* p, std::size_t n, std::uint8_t first) {
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<unsigned char>(first + i);
}

// 2024-03-05 06:07:08 and 07:00:00 UTC, as the device counts them.
constexpr DUZ_AZU_TIME kFrom{2024, 3, 5, 6, 7, 8};
constexpr DUZ_AZU_TIME kTo{2024, 3, 5, 7, 0, 0};
constexpr std::uint32_t kFromSeconds = 1709618828;
constexpr std::uint32_t kToSeconds = 1709622000;

// 40 characters: only the first 32 go.
std::string FileName(int i) {
    return "ch" + std::to_string(10 + i) + "_file_name_longer_than_32_chars___";
}

// Every record is filled (valid times included) so that the body shows all of them sent,
// whatever the count says.
DUZ_AZU_BACKUP_NAME_PARAM ByNameBlock() {
    DUZ_AZU_BACKUP_NAME_PARAM b{};
    b.dwFileNum = 3;
    for (int i = 0; i < DUZ_AZU_BACKUP_MAX_FILES; ++i) {
        DUZ_AZU_FIND_DATA_V30& f = b.struFileList[i];
        const std::string name = FileName(i);
        std::memcpy(f.sFileName, name.c_str(), name.size());
        f.struStartTime = kFrom;
        f.struStopTime = kTo;
        f.dwFileSize = 0x01020304u + static_cast<DWORD>(i);
        std::memcpy(f.sCardNum, "CARD", 4);
        f.byLocked = static_cast<unsigned char>(0x10 + i);
        f.byFileNumber = 0xEE;  // not sent
        f.byDevice1 = 0xEE;
        f.byDevice2 = 0xEE;
    }
    Fill(b.byBlock3764, 32, 0x40);
    b.byByte3796 = 0xA1;
    b.byByte3797 = 0xA2;
    b.byByte3798 = 0xA3;
    std::memset(b.byRes3799, 0xFF, sizeof b.byRes3799);
    return b;
}

Bytes ByNameBytes() {
    Body e(1672);
    e.Be(0, 3);
    for (int i = 0; i < DUZ_AZU_BACKUP_MAX_FILES; ++i) {
        const std::size_t r = 4 + 80 * static_cast<std::size_t>(i);
        const std::string name = FileName(i);
        e.Text(r, name.substr(0, 32));
        e.Be(r + 32, kFromSeconds);
        e.Be(r + 36, kToSeconds);
        e.Be(r + 40, 0x01020304u + static_cast<std::uint32_t>(i));
        e.Text(r + 44, "CARD");
        e.bytes[r + 76] = static_cast<std::uint8_t>(0x10 + i);
    }
    e.Fill(1604, 32, 0x40);
    e.bytes[1636] = 0xA1;
    e.bytes[1637] = 0xA2;
    e.bytes[1638] = 0xA3;
    return e.bytes;
}

DUZ_AZU_BACKUP_TIME_PARAM ByTimeBlock() {
    DUZ_AZU_BACKUP_TIME_PARAM b{};
    b.dwWord0 = 0x0A0B0C0D;
    b.struStartTime = kFrom;
    b.struStopTime = kTo;
    Fill(b.byBlock52, 32, 0x60);
    b.byByte84 = 0xB1;
    b.byByte85 = 0xB2;
    b.byByte86 = 0xB3;
    std::memset(b.byRes87, 0xFF, sizeof b.byRes87);
    return b;
}

Bytes ByTimeBytes() {
    Body e(120);
    const std::uint32_t words[13] = {0x0A0B0C0D, 2024, 3, 5, 6, 7, 8, 2024, 3, 5, 7, 0, 0};
    for (std::size_t i = 0; i < 13; ++i) e.Be(4 * i, words[i]);
    e.Fill(52, 32, 0x60);
    e.bytes[84] = 0xB1;
    e.bytes[85] = 0xB2;
    e.bytes[86] = 0xB3;
    return e.bytes;
}

DUZ_AZU_BACKUP_PICTURE_PARAM PictureBlock() {
    DUZ_AZU_BACKUP_PICTURE_PARAM b{};
    b.dwRes = 0xDEADBEEF;  // the body's first word is its length, whatever stands here
    b.dwPictureNum = 2;
    for (int i = 0; i < DUZ_AZU_BACKUP_MAX_PICTURES; ++i) {
        DUZ_AZU_FIND_PICTURE& p = b.struPicture[i];
        Fill(reinterpret_cast<unsigned char*>(p.sFileName), 64, static_cast<std::uint8_t>(0x20 + i));
        p.struTime = kFrom;
        p.dwFileSize = 0x11223344u + static_cast<DWORD>(i);
        Fill(p.sDeviceBytes, 40, 0x80);
        std::memset(p.byRes, 0xEE, sizeof p.byRes);  // not sent
    }
    Fill(b.byBlock8208, 32, 0x70);
    b.byByte8240 = 0xC0;  // not sent
    b.byByte8241 = 0xC1;
    b.byByte8242 = 0xC2;
    std::memset(b.byRes8243, 0xFF, sizeof b.byRes8243);
    return b;
}

Bytes PictureBytes() {
    Body e(7276);
    e.Be(0, 7276);
    e.Be(4, 2);
    for (int i = 0; i < DUZ_AZU_BACKUP_MAX_PICTURES; ++i) {
        const std::size_t r = 8 + 144 * static_cast<std::size_t>(i);
        e.Fill(r, 64, static_cast<std::uint8_t>(0x20 + i));
        e.Be(r + 64, kFromSeconds);
        e.Be(r + 68, 0x11223344u + static_cast<std::uint32_t>(i));
        e.Fill(r + 72, 40, 0x80);
    }
    e.Fill(7208, 32, 0x70);
    e.bytes[7241] = 0xC1;
    e.bytes[7242] = 0xC2;
    return e.bytes;
}

// Where two bodies first differ, for a readable failure; -1 when they are equal.
long FirstDifference(const Bytes& a, const Bytes& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

DWORD Progress(LONG h) {
    DWORD s = 0xDEAD;
    EXPECT_TRUE(DUZ_AZU_GetBackupProgress(h, &s)) << DUZ_AZU_GetLastError();
    return s;
}

class BackupApiTest : public TaskTest {
protected:
    void TearDown() override {
        TaskTest::TearDown();
        SetZone("UTC");
    }
};

// Each body as the device must see it, under two time zones: the times are zone-free.
TEST_F(BackupApiTest, RequestBodiesByteForByte) {
    Login();
    HoldLink(kCmdByName);
    HoldLink(kCmdByTime);
    HoldLink(kCmdPicture);
    DUZ_AZU_BACKUP_NAME_PARAM byName = ByNameBlock();
    DUZ_AZU_BACKUP_TIME_PARAM byTime = ByTimeBlock();
    DUZ_AZU_BACKUP_PICTURE_PARAM picture = PictureBlock();
    struct Case {
        const char* name;
        std::uint32_t command;
        std::function<LONG()> start;
        Bytes expected;
    };
    const Case cases[] = {
        {"by name", kCmdByName, [&] { return DUZ_AZU_BackupByName(user, &byName); }, ByNameBytes()},
        {"by time", kCmdByTime, [&] { return DUZ_AZU_BackupByTime(user, &byTime); }, ByTimeBytes()},
        {"pictures", kCmdPicture, [&] { return DUZ_AZU_BackupPicture(user, &picture); }, PictureBytes()},
    };
    for (const char* zone : {"UTC", "XYZ-9"}) {
        SetZone(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + zone);
            device.ClearRequests();
            const LONG h = c.start();
            ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
            const auto requests = RequestsOf(c.command);
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(FirstDifference(requests[0].body, c.expected), -1);
            EXPECT_EQ(Progress(h), 0u);
            EXPECT_TRUE(DUZ_AZU_StopBackup(h));
        }
    }
}

// Statuses 100, 101 and 400..600 end the backup and close its link; a lost link gives 400 and
// one exception. Whatever follows a final status changes nothing and reports nothing more.
TEST_F(BackupApiTest, EndsOnTheFirstFinalStatusWithAtMostOneException) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    auto push = [](std::uint32_t s) { return [s](simdev::SimDevice& d) { d.PushFrame(Frame(s)); }; };
    struct Case {
        const char* name;
        std::function<void(simdev::SimDevice&)> event;
        DWORD status;
        bool exception;
    };
    const Case cases[] = {
        {"done", push(100), 100, false},
        {"done too", push(101), 101, false},
        {"lowest final", push(400), 400, false},
        {"final within", push(450), 450, false},
        {"highest final", push(600), 600, false},
        {"reset", [](simdev::SimDevice& d) { d.CutLinks(); }, 400, true},
        {"silence", [](simdev::SimDevice&) {}, 400, true},
        {"short frame",
         [](simdev::SimDevice& d) {
             d.PushFrame(Bytes{0, 0, 0, 6, 0, 0});
         },
         400, true},
    };
    DUZ_AZU_BACKUP_TIME_PARAM block = ByTimeBlock();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exceptions.count = 0;
        HoldLink(kCmdByTime);
        const LONG h = DUZ_AZU_BackupByTime(user, &block);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        // Statuses outside the finals, 601 and 99 among them, only show.
        for (std::uint32_t s : {99u, 601u, 300u}) {
            ASSERT_EQ(device.PushFrame(Frame(s)), 1);
            ASSERT_TRUE(Eventually([&] { return Progress(h) == s; }));
        }
        c.event(device);
        ASSERT_TRUE(Eventually([&] { return Progress(h) == c.status; }));
        // The wait thread closes the link.
        ASSERT_TRUE(Eventually([&] { return device.PushFrame(Frame(100)) == 0; }));
        device.CutLinks();
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(Progress(h), c.status);
        const int expected = c.exception ? 1 : 0;
        ASSERT_TRUE(Eventually([&] { return exceptions.count.load() >= expected; }));
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(exceptions.count.load(), expected);
        if (c.exception) {
            EXPECT_EQ(exceptions.type.load(), static_cast<DWORD>(DUZ_AZU_EXCEPTION_BACKUP));
            EXPECT_EQ(exceptions.handle.load(), h);
        }
        EXPECT_TRUE(DUZ_AZU_StopBackup(h));
        EXPECT_FALSE(DUZ_AZU_StopBackup(h));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
        DWORD s = 0;
        EXPECT_FALSE(DUZ_AZU_GetBackupProgress(h, &s));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    }
}

// A device that is done before the SDK has finished starting: the status is final at once.
TEST_F(BackupApiTest, InstantCompletionStands) {
    Login();
    simdev::SimScript s;
    s.holdLink = true;
    s.ackFrame = Frame(101);
    s.ackBurst = 1;
    device.SetScript(kCmdPicture, s);
    DUZ_AZU_BACKUP_PICTURE_PARAM block = PictureBlock();
    const LONG h = DUZ_AZU_BackupPicture(user, &block);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(Eventually([&] { return Progress(h) == 101; }));
    ASSERT_TRUE(Eventually([&] { return device.PushFrame(Frame(300)) == 0; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Progress(h), 101u);
    EXPECT_EQ(exceptions.count.load(), 0);
    EXPECT_TRUE(DUZ_AZU_StopBackup(h));
}

// Every refusal comes before any exchange with the device.
TEST_F(BackupApiTest, RefusalsSendNothing) {
    DUZ_AZU_BACKUP_NAME_PARAM byName = ByNameBlock();
    DUZ_AZU_BACKUP_TIME_PARAM byTime = ByTimeBlock();
    DUZ_AZU_BACKUP_PICTURE_PARAM picture = PictureBlock();
    EXPECT_EQ(DUZ_AZU_BackupByName(0, &byName), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_INITIALISED));
    Login();
    HoldLink(kCmdByName);
    HoldLink(kCmdByTime);
    HoldLink(kCmdPicture);
    device.ClearRequests();
    auto withByName = [&](auto edit) {
        return [&, edit] {
            DUZ_AZU_BACKUP_NAME_PARAM b = byName;
            edit(b);
            return DUZ_AZU_BackupByName(user, &b);
        };
    };
    auto withByTime = [&](auto edit) {
        return [&, edit] {
            DUZ_AZU_BACKUP_TIME_PARAM b = byTime;
            edit(b);
            return DUZ_AZU_BackupByTime(user, &b);
        };
    };
    auto withPicture = [&](auto edit) {
        return [&, edit] {
            DUZ_AZU_BACKUP_PICTURE_PARAM b = picture;
            edit(b);
            return DUZ_AZU_BackupPicture(user, &b);
        };
    };
    struct Case {
        const char* name;
        std::function<LONG()> start;
        DWORD error;
    };
    const Case cases[] = {
        {"null by name", [&] { return DUZ_AZU_BackupByName(user, nullptr); }, DUZ_AZU_ERR_PARAMETER},
        {"null by time", [&] { return DUZ_AZU_BackupByTime(user, nullptr); }, DUZ_AZU_ERR_PARAMETER},
        {"null pictures", [&] { return DUZ_AZU_BackupPicture(user, nullptr); }, DUZ_AZU_ERR_PARAMETER},
        {"null before the user", [&] { return DUZ_AZU_BackupByName(user + 100, nullptr); },
         DUZ_AZU_ERR_PARAMETER},
        {"21 files", withByName([](auto& b) { b.dwFileNum = 21; }), DUZ_AZU_ERR_PARAMETER},
        {"51 pictures", withPicture([](auto& b) { b.dwPictureNum = 51; }), DUZ_AZU_ERR_PARAMETER},
        {"a huge count", withPicture([](auto& b) { b.dwPictureNum = 0xFFFFFFFFu; }), DUZ_AZU_ERR_PARAMETER},
        {"stop before start", withByTime([](auto& b) { std::swap(b.struStartTime, b.struStopTime); }),
         DUZ_AZU_ERR_PARAMETER},
        {"no such day", withByTime([](auto& b) { b.struStartTime.dwDay = 31, b.struStartTime.dwMonth = 4; }),
         DUZ_AZU_ERR_PARAMETER},
        {"bad stop time", withByTime([](auto& b) { b.struStopTime.dwMinute = 60; }), DUZ_AZU_ERR_PARAMETER},
        {"unknown user", [&] { return DUZ_AZU_BackupByTime(user + 100, &byTime); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.start(), -1);
        if (c.error)
            EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
        else
            EXPECT_NE(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_NOERROR));
    }
    EXPECT_TRUE(device.Requests().empty());
    // The limits themselves are taken.
    const std::function<LONG()> atLimits[] = {withByName([](auto& b) { b.dwFileNum = 20; }),
                                              withPicture([](auto& b) { b.dwPictureNum = 50; })};
    for (const auto& start : atLimits) {
        const LONG h = start();
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        EXPECT_TRUE(DUZ_AZU_StopBackup(h));
    }
    EXPECT_FALSE(DUZ_AZU_GetBackupProgress(0, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

// Queries on several threads while the backup is stopped or its user logged out: each query
// reads the backup or fails with 12, and nothing outlives the stop.
TEST_F(BackupApiTest, QueryStopAndLogoutRaceARunningBackup) {
    Login();
    HoldLink(kCmdByName);
    const DUZ_AZU_BACKUP_NAME_PARAM block = ByNameBlock();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        DUZ_AZU_BACKUP_NAME_PARAM b = block;
        const LONG h = DUZ_AZU_BackupByName(user, &b);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        std::atomic<bool> go{false}, done{false};
        std::atomic<int> bad{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 3; ++t)
            readers.emplace_back([&] {
                while (!go) std::this_thread::yield();
                while (!done) {
                    DWORD s = 0;
                    if (!DUZ_AZU_GetBackupProgress(h, &s) &&
                        DUZ_AZU_GetLastError() != static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER))
                        ++bad;
                }
            });
        go = true;
        device.PushFrame(Frame(300));
        if (round % 3 == 1) device.PushFrame(Frame(100));
        std::thread stopper([&] { DUZ_AZU_StopBackup(h); });
        if (round % 2 == 0) {
            ASSERT_TRUE(DUZ_AZU_Logout_V30(user));
        }
        stopper.join();
        done = true;
        for (auto& r : readers) r.join();
        EXPECT_EQ(bad.load(), 0);
        DWORD s = 0;
        EXPECT_FALSE(DUZ_AZU_GetBackupProgress(h, &s));
        if (round % 2 == 0) {
            user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
            ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
        }
    }
}

}  // namespace
}  // namespace tasktest
