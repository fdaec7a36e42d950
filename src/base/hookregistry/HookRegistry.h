// Hook registry: how the core reaches modules it does not name.
//
// Each engine registers, from its static initialiser, one function that force-closes every link a
// user holds in it, under the engine's module ID. The listen engine registers the cleanup hook and
// the user store the exit hook. The registry lock only guards the table: every function runs
// after the lock is released, so a force close may join threads without stalling registrations
// or another logout.
#pragma once

#include "UserView.h"

#include <cstdint>

constexpr std::uint32_t kModuleCount = 25;

// Closes every link of *userId in one module; -1 closes all. The result is ignored.
using ForceCloseFunc = int (*)(const std::int32_t* userId);
using HookFunc = void (*)();

// 0, or -1 for a module ID outside 0..24.
int RegisterFuncCloseUIDLink(std::uint32_t moduleId, ForceCloseFunc function);
// The one cleanup hook; index is always 0.
int RegisterCleanupHook(std::uint32_t index, HookFunc function);
int RegisterExitHook(HookFunc function);

// Every registered force close in module order, with the same user. Returns 0.
int CallRegisteredFuncCloseUIDLink(const std::int32_t* userId);
int CallCleanupHook();
// The cleanup hook, then the exit hook. Called by the final clean-up only.
int CallExitHooks();

// Whether a user ID names a logged-in user: 0, or the last error to report (17 for an ID outside
// the table, 47 for one that is not logged in); with a view given, what the call needs of the
// user is copied into it in the same look-up. The user store registers it; until it does, every
// ID passes with an empty view.
using UserCheckFunc = std::uint32_t (*)(std::int32_t userId, UserView* view);
void RegisterUserCheck(UserCheckFunc check);
std::uint32_t CheckUser(std::int32_t userId);
// The one look-up of an export by user; view is cleared on failure.
std::uint32_t ViewUser(std::int32_t userId, UserView& view);
