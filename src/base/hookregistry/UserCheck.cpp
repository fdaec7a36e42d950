#include "HookRegistry.h"

#include <atomic>

namespace {
std::atomic<UserCheckFunc> g_userCheck{nullptr};
}

void RegisterUserCheck(UserCheckFunc check) {
    g_userCheck = check;
}

std::uint32_t CheckUser(std::int32_t userId) {
    const UserCheckFunc check = g_userCheck.load();
    return check ? check(userId) : 0;
}
