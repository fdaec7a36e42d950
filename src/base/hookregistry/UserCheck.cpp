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
    return check ? check(userId, nullptr) : 0;
}

std::uint32_t ViewUser(std::int32_t userId, UserView& view) {
    view = UserView{};
    const UserCheckFunc check = g_userCheck.load();
    if (!check) {
        view.id = userId;
        return 0;
    }
    const std::uint32_t error = check(userId, &view);
    if (error) view = UserView{};
    return error;
}
