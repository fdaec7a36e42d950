#include <HookRegistry.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {
std::vector<std::string> g_calls;

int CloseIn3(const std::int32_t* user) {
    g_calls.push_back("3:" + std::to_string(*user));
    return 0;
}
// Joins a thread that needs the registry: the broadcast must not hold the lock while it runs.
int CloseIn24(const std::int32_t* user) {
    g_calls.push_back("24:" + std::to_string(*user));
    std::thread([] { RegisterFuncCloseUIDLink(23, nullptr); }).join();
    return 0;
}
void Cleanup() {
    g_calls.push_back("cleanup");
}
void Exit() {
    g_calls.push_back("exit");
}
}  // namespace

TEST(HookRegistry, ForceClosesRunInModuleOrderOutsideTheLock) {
    g_calls.clear();
    ASSERT_EQ(RegisterFuncCloseUIDLink(24, CloseIn24), 0);
    ASSERT_EQ(RegisterFuncCloseUIDLink(3, CloseIn3), 0);
    EXPECT_EQ(RegisterFuncCloseUIDLink(25, CloseIn3), -1);
    const std::int32_t user = 5;
    EXPECT_EQ(CallRegisteredFuncCloseUIDLink(&user), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"3:5", "24:5"}));
    RegisterFuncCloseUIDLink(3, nullptr);
    RegisterFuncCloseUIDLink(24, nullptr);
}

TEST(HookRegistry, CleanupHookRunsBeforeTheExitHook) {
    g_calls.clear();
    RegisterExitHook(Exit);
    RegisterCleanupHook(0, Cleanup);
    EXPECT_EQ(CallExitHooks(), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"cleanup", "exit"}));
    RegisterExitHook(nullptr);
    RegisterCleanupHook(0, nullptr);
    EXPECT_EQ(CallExitHooks(), 0) << "unset hooks are skipped";
}
