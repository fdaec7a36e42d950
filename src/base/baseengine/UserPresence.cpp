#include "BaseEngine.h"

namespace {
std::atomic<UserPresentFunc> g_userPresent{nullptr};
}

void SetUserPresentCheck(UserPresentFunc check) { g_userPresent = check; }

bool IsUserPresent(std::int32_t userId) {
    const UserPresentFunc check = g_userPresent.load();
    return !check || check(userId);
}
