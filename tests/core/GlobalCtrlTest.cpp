#include <GlobalCtrl.h>
#include <HookRegistry.h>

#include <zrt/ZrtInit.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

TEST(GlobalCtrl, TimeOutsAreClampedOrRefused) {
    GlobalCtrl g;
    std::uint32_t wait = 0, tries = 0;
    const std::pair<std::uint32_t, std::uint32_t> clamps[] = {
        {0, 300}, {299, 300}, {3000, 3000}, {200000, 75000}};
    for (auto [given, stored] : clamps) {
        const std::uint32_t none = 0;
        g.SetConnectTime(&given, &none);
        g.GetConnectTime(&wait, &tries);
        EXPECT_EQ(wait, stored) << given;
        EXPECT_EQ(tries, 0u) << "tries are stored as given, 0 included";
    }
    for (auto [timeout, count] : {std::pair{999u, 6u}, std::pair{5000u, 0u}}) {
        SdkSetLastError(0);
        EXPECT_EQ(g.SetRecvTimeOut(timeout, count), -1);
        EXPECT_EQ(SdkGetLastError(), 17u);
    }
    std::uint32_t timeout = 0, count = 0;
    g.GetRecvTimeOutEx(&timeout, &count);
    EXPECT_EQ(timeout, 5000u);
    EXPECT_EQ(count, 6u);

    for (auto [given, stored] :
         {std::pair{0u, 1u}, std::pair{1u, 1u}, std::pair{2u, 2u}, std::pair{9u, 2u}}) {
        g.SetReversePlayFluency(given);
        EXPECT_EQ(g.GetReversePlayFluency(), stored) << given;
    }
    EXPECT_EQ(g.GetWaitTimeByEnvironment(), 30000u);
    g.SetNetworkEnvironment(1);
    EXPECT_EQ(g.GetWaitTimeByEnvironment(), 90000u);
    EXPECT_EQ(g.IsRelogonEnabled(), 0);
    g.EnableRelogon(0);
    EXPECT_EQ(g.IsRelogonEnabled(), -1);
    EXPECT_EQ(g.GetSDKVersion(), 0x0401012Du);
    EXPECT_EQ(g.GetCommandClassWord(0x30000), 0u);
    EXPECT_STREQ(GlobalCtrl::GetDeviceTypeName(0), "UNKNOWN TYPE");
    EXPECT_EQ(std::strlen(g.GetStreamKey()), 16u);
}

TEST(GlobalCtrl, LibraryPathsAreBoundedAndUseForwardSlashes) {
    GlobalCtrl g;
    const std::string longest(256, 'p');
    EXPECT_EQ(g.SetLibPath(kPlayerLib, longest.c_str()), 0);
    EXPECT_EQ(g.GetLibPath(kPlayerLib), longest);
    const std::string tooLong(257, 'p');
    EXPECT_EQ(g.SetLibPath(kPlayerLib, tooLong.c_str()), -1);
    EXPECT_EQ(SdkGetLastError(), 17u);
    EXPECT_EQ(g.GetLibPath(kPlayerLib), longest) << "a refused path changes nothing";
    EXPECT_EQ(g.SetLibPath(kCardLib, "d:\\libs\\card.dll"), 0);
    EXPECT_EQ(g.GetLibPath(kCardLib), "d:/libs/card.dll");
    EXPECT_EQ(g.SetLibPath(kTalkLib, "x"), -1) << "the intercom library has no settable path";
    EXPECT_EQ(g.SetLibPath(kPlayerLib, nullptr), -1);
    EXPECT_EQ(g.SetLibPath(kRtspClientLib, "/nowhere/libnone.so"), 0);
    EXPECT_EQ(g.LoadCompanionLib(kRtspClientLib), nullptr) << "a set path is the only place tried";
}

TEST(GlobalCtrl, FileExtensionIsAString) {
    EXPECT_EQ(GlobalCtrl::GetFileExtension("clip.mp4"), ".mp4");
    EXPECT_EQ(GlobalCtrl::GetFileExtension("a.b.c"), ".c");
    EXPECT_EQ(GlobalCtrl::GetFileExtension(".hidden"), ".hidden") << "a dot at index 0 does not count";
    EXPECT_EQ(GlobalCtrl::GetFileExtension("noext"), "noext");
    EXPECT_EQ(GlobalCtrl::GetFileExtension(nullptr), "");
}

TEST(GlobalCtrl, SelectionNeedsAFilledEntry) {
    GlobalCtrl g;
    const std::uint32_t bind = 1;
    for (std::uint32_t index : {16u, 0u}) {
        EXPECT_EQ(g.SetValidIP(&index, &bind), -1) << "nothing read yet: " << index;
        EXPECT_EQ(SdkGetLastError(), 17u);
    }
    ASSERT_EQ(ZRT_Init(), 0);  // binds the adapter library
    ASSERT_EQ(g.GetLocalIP(), 0);
    ZRT_Fini();
    char list[16][16];
    std::uint32_t count = 99, bound = 99;
    g.GetIPv4List(list, &count, &bound);
    EXPECT_LE(count, 16u);
    EXPECT_EQ(bound, 0u);
    for (std::uint32_t i = 0; i < count; ++i) EXPECT_STRNE(list[i], "127.0.0.1");
    if (count == 0) return;  // a host with loopback only
    const std::uint32_t first = 0;
    ASSERT_EQ(g.SetValidIP(&first, &bind), 0);
    EXPECT_EQ(g.IsLocalIPBound(), 0);
    char text[16];
    g.GetSelectedIPv4Text(text);
    EXPECT_STREQ(text, list[0]);
}

namespace {
std::string g_teardown;
void ListenCleanup() {
    g_teardown += "listen;";
}
void UsersExit() {
    g_teardown += "users;";
}
int ForceCloseAll(const std::int32_t* user) {
    g_teardown += "close" + std::to_string(*user) + ";";
    return 0;
}
}  // namespace

TEST(GlobalCtrlLifecycle, CountsKeepsErrorsPerThreadAndTearsDownLast) {
    GlobalCtrl* g = GetGlobalCtrl();
    g_teardown.clear();
    RegisterCleanupHook(0, ListenCleanup);
    RegisterExitHook(UsersExit);
    RegisterFuncCloseUIDLink(20, ForceCloseAll);

    EXPECT_EQ(g->Fini(), -1) << "no clean-up before a start";
    EXPECT_EQ(SdkGetLastError(), 3u);
    g->SetLibPath(kPlayerLib, "set/before/init.dll");
    ASSERT_EQ(g->Init(), 0);
    ASSERT_EQ(g->Init(), 0);
    EXPECT_NE(g->GetLibPath(kPlayerLib).find("RendoKit"), std::string::npos)
        << "the first start resets the paths";

    SdkSetLastError(43);
    std::uint32_t other = 99;
    std::thread([&] {
        other = SdkGetLastError();
        SdkSetLastError(9);
    }).join();
    EXPECT_EQ(other, 0u) << "a new thread starts with no error";
    EXPECT_EQ(SdkGetLastError(), 43u) << "another thread's error is its own";

    EXPECT_EQ(g->Fini(), 0);
    EXPECT_EQ(g_teardown, "") << "the first clean-up only counts";
    EXPECT_EQ(g->Fini(true), -1) << "the last clean-up may not run inside a callback";
    EXPECT_EQ(SdkGetLastError(), 12u);

    // A call still running holds the last clean-up back.
    std::atomic<bool> finished{false};
    g->EnterCall();
    std::thread cleaner([&] {
        g->Fini();
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(finished.load());
    EXPECT_EQ(g->CheckInit(), -1) << "new calls are refused meanwhile";
    g->LeaveCall();
    cleaner.join();
    EXPECT_EQ(g_teardown, "listen;users;close-1;");
    std::thread([] { SdkSetLastError(55); }).join();
    EXPECT_EQ(SdkGetLastError(), 55u) << "the shared word serves every thread again";
    RegisterCleanupHook(0, nullptr);
    RegisterExitHook(nullptr);
    RegisterFuncCloseUIDLink(20, nullptr);
}
