#include <MsgCallBack.h>

#include <ExceptionNotify.h>

#include <GlobalCtrl.h>
#include <HandleTable.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Seen {
    int form = -1;
    LONG command = 0;
    std::string ip;
    LONG userId = 0;
    unsigned short port = 0;
    void* user = nullptr;
    const DUZ_AZU_ALARMER* alarmer = nullptr;
    LONG alarmerUser = 0;
    std::string buffer;
};
Seen g_seen;

BOOL ZENT_CALL Form0(LONG c, char* ip, char* buf, DWORD len) {
    g_seen = {0, c, ip, 0, 0, nullptr, nullptr, 0, std::string(buf, len)};
    return TRUE;
}
BOOL ZENT_CALL Form1(LONG c, LONG user, char* buf, DWORD len) {
    g_seen = {1, c, "", user, 0, nullptr, nullptr, 0, std::string(buf, len)};
    return TRUE;
}
BOOL ZENT_CALL Form2(LONG c, char* ip, char* buf, DWORD len, unsigned short port) {
    g_seen = {2, c, ip, 0, port, nullptr, nullptr, 0, std::string(buf, len)};
    return TRUE;
}
BOOL ZENT_CALL Form3(LONG c, char* ip, char* buf, DWORD len, void* user) {
    g_seen = {3, c, ip, 0, 0, user, nullptr, 0, std::string(buf, len)};
    return TRUE;
}
BOOL ZENT_CALL Form4(LONG c, DUZ_AZU_ALARMER* alarmer, char* buf, DWORD len, void* user) {
    g_seen = {4, c, alarmer->sDeviceIp, 0, 0, user, alarmer, alarmer->lUserId, std::string(buf, len)};
    return TRUE;
}

AlarmMsgHeader MakeHeader() {
    AlarmMsgHeader h{};
    h.dwCommand = 0x4000;
    h.lUserId = 7;
    std::strcpy(h.sDeviceIp, "10.1.2.3");
    h.wDevicePort = 8000;
    h.struAlarmer.lUserId = 7;
    std::strcpy(h.struAlarmer.sDeviceIp, "10.1.2.3");
    return h;
}

class MsgCallBackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZRT_Init(), 0);
        DestroyMsgCallBack();
        g_seen = {};
    }
    void TearDown() override {
        DestroyMsgCallBack();
        ZRT_Fini();
    }
    CMsgCallBack& M() { return *GetMsgCallBack(); }
};

TEST_F(MsgCallBackTest, OnlyTheFormRegisteredLastReceivesAlarms) {
    AlarmMsgHeader h = MakeHeader();
    char body[] = "abc";
    EXPECT_EQ(NotifyAlarmMessage(&h, body, 3), 0);
    EXPECT_EQ(g_seen.form, -1);

    int tag3 = 0, tag4 = 0, tag4b = 0;
    M().SetMessageCallBackV30(Form4, &tag4);
    M().SetMessCallBackEx(Form1);
    EXPECT_EQ(NotifyAlarmMessage(&h, body, 3), 0);
    EXPECT_EQ(g_seen.form, 1);
    EXPECT_EQ(g_seen.userId, 7);
    EXPECT_EQ(g_seen.buffer, "abc");

    M().SetMessageCallBackV30(Form4, &tag4b);
    NotifyAlarmMessage(&h, body, 3);
    EXPECT_EQ(g_seen.form, 4);
    EXPECT_EQ(g_seen.user, &tag4b);
    EXPECT_EQ(g_seen.alarmerUser, 7);
    EXPECT_EQ(g_seen.ip, "10.1.2.3");

    M().SetMessCallBackNew(Form2);
    NotifyAlarmMessage(&h, body, 3);
    EXPECT_EQ(g_seen.form, 2);
    EXPECT_EQ(g_seen.port, 8000);

    M().SetMessCallBack(Form0);
    NotifyAlarmMessage(&h, body, 2);
    EXPECT_EQ(g_seen.form, 0);
    EXPECT_EQ(g_seen.command, 0x4000);
    EXPECT_EQ(g_seen.buffer, "ab");

    M().SetMessageCallBack(Form3, &tag3);
    NotifyAlarmMessage(&h, body, 3);
    EXPECT_EQ(g_seen.form, 3);
    EXPECT_EQ(g_seen.user, &tag3);

    // A NULL pointer for the active form silences delivery.
    g_seen = {};
    M().SetMessageCallBack(nullptr, nullptr);
    EXPECT_EQ(NotifyAlarmMessage(&h, body, 3), 0);
    EXPECT_EQ(g_seen.form, -1);
}

TEST_F(MsgCallBackTest, MissingHeaderOrBufferIsRefused) {
    M().SetMessCallBack(Form0);
    AlarmMsgHeader h = MakeHeader();
    char body[1] = {};
    SdkSetLastError(0);
    EXPECT_EQ(NotifyAlarmMessage(nullptr, body, 1), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(NotifyAlarmMessage(&h, nullptr, 1), -1);
    EXPECT_EQ(g_seen.form, -1);
}

struct ExceptionLog {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<DWORD> types;
    std::vector<void*> users;
    int running = 0;
    int peak = 0;
    bool release = true;
    bool inCallback = false;
};
ExceptionLog* g_log;

void ZENT_CALL OnException(DWORD type, LONG /*user*/, LONG /*handle*/, void* user) {
    std::unique_lock lock(g_log->lock);
    g_log->types.push_back(type);
    g_log->users.push_back(user);
    g_log->inCallback = CCallbackScope::InAnyCallback();
    g_log->peak = std::max(g_log->peak, ++g_log->running);
    g_log->changed.notify_all();
    g_log->changed.wait(lock, [] { return g_log->release; });
    --g_log->running;
    g_log->changed.notify_all();
}

TEST_F(MsgCallBackTest, ExceptionsRunOnThePoolWithTheCurrentUserValue) {
    ExceptionLog log;
    g_log = &log;
    EXPECT_EQ(M().ReportException(DUZ_AZU_EXCEPTION_ALARM, 1, 2), 0);  // nothing registered: dropped
    int user = 0;
    M().SetExceptionCallBack(0, nullptr, OnException, &user);
    NotifyException(DUZ_AZU_ALARM_RECONNECTING, 1, 2);  // the core's report reaches the manager
    {
        std::unique_lock lock(log.lock);
        ASSERT_TRUE(
            log.changed.wait_for(lock, std::chrono::seconds(10), [&] { return log.types.size() == 1; }));
    }
    M().StopPool();
    EXPECT_EQ(log.types[0], static_cast<DWORD>(DUZ_AZU_ALARM_RECONNECTING));
    EXPECT_EQ(log.users[0], &user);
    EXPECT_TRUE(log.inCallback);  // a final clean-up from here is refused
}

TEST_F(MsgCallBackTest, EleventhNoticeWaitsWhileTenCallbacksBlock) {
    ExceptionLog log;
    log.release = false;
    g_log = &log;
    M().SetExceptionCallBack(0, nullptr, OnException, nullptr);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(M().ReportException(DUZ_AZU_EXCEPTION_KEEPALIVE, i, i), 0);
    {
        std::unique_lock lock(log.lock);
        ASSERT_TRUE(log.changed.wait_for(lock, std::chrono::seconds(10), [&] { return log.running == 10; }));
    }
    std::atomic<bool> eleventhDone{false};
    std::thread reporter([&] {
        NotifyException(DUZ_AZU_KEEPALIVE_RESUMED, 11, 11);
        eleventhDone = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(eleventhDone.load());
    {
        std::lock_guard lock(log.lock);
        log.release = true;
    }
    log.changed.notify_all();
    reporter.join();
    M().StopPool();
    EXPECT_EQ(log.types.size(), 11u);
    EXPECT_EQ(log.peak, 10);
}

TEST_F(MsgCallBackTest, WindowRoadWhereWindowsExistElseTheCallback) {
    ExceptionLog log;
    g_log = &log;
    int window = 0;
    M().SetWindowMessage(0x400, &window);
    M().SetExceptionCallBack(0x400, &window, OnException, nullptr);
    EXPECT_EQ(M().ReportException(DUZ_AZU_EXCEPTION_PREVIEW, 1, 2), 0);
    M().StopPool();
    // Without window messages the window is ignored and the callback runs; on Windows the
    // notice is posted (here to no real window) and the callback stays silent.
    EXPECT_EQ(log.types.size(), ZRT_HasWindowMessages() ? 0u : 1u);

    // Registering the callback with no window switches to the callback road everywhere.
    M().SetExceptionCallBack(0, nullptr, OnException, nullptr);
    EXPECT_EQ(M().ReportException(DUZ_AZU_EXCEPTION_PREVIEW, 1, 2), 0);
    M().StopPool();
    EXPECT_EQ(log.types.size(), ZRT_HasWindowMessages() ? 1u : 2u);
}

TEST_F(MsgCallBackTest, StopRacingDeliveryAndRegistration) {
    ExceptionLog log;
    g_log = &log;
    std::atomic<bool> stop{false};
    int user = 0;
    M().SetExceptionCallBack(0, nullptr, OnException, &user);
    std::thread registrar([&] {
        while (!stop) {
            M().SetExceptionCallBack(0, nullptr, OnException, &user);
            M().SetMessageCallBackV30(Form4, &user);
            M().SetMessCallBackEx(Form1);
        }
    });
    std::thread alarms([&] {
        AlarmMsgHeader h = MakeHeader();
        char body[] = "x";
        while (!stop) NotifyAlarmMessage(&h, body, 1);
    });
    for (int i = 0; i < 200; ++i) {
        NotifyException(DUZ_AZU_EXCEPTION_ALARM, i, i);
        if (i % 50 == 0) M().StopPool();
    }
    stop = true;
    registrar.join();
    alarms.join();
    M().StopPool();
    EXPECT_EQ(log.types.size(), 200u);
}

}  // namespace
