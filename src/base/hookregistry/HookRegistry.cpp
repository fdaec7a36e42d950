#include "HookRegistry.h"

#include <zrt/ZrtMutex.h>

namespace {

// Zero at load, before any static initialiser registers.
ForceCloseFunc g_forceClose[kModuleCount];
HookFunc g_cleanupHook;
HookFunc g_exitHook;

CZrtMutex& GetHookRegistryLock() {
    static CZrtMutex lock;
    return lock;
}

}  // namespace

int RegisterFuncCloseUIDLink(std::uint32_t moduleId, ForceCloseFunc function) {
    if (moduleId >= kModuleCount) return -1;
    CZrtLockGuard guard(&GetHookRegistryLock());
    g_forceClose[moduleId] = function;
    return 0;
}

int RegisterCleanupHook(std::uint32_t /*index*/, HookFunc function) {
    CZrtLockGuard guard(&GetHookRegistryLock());
    g_cleanupHook = function;
    return 0;
}

int RegisterExitHook(HookFunc function) {
    CZrtLockGuard guard(&GetHookRegistryLock());
    g_exitHook = function;
    return 0;
}

int CallRegisteredFuncCloseUIDLink(const std::int32_t* userId) {
    ForceCloseFunc table[kModuleCount];
    {
        CZrtLockGuard guard(&GetHookRegistryLock());
        for (std::uint32_t i = 0; i < kModuleCount; ++i) table[i] = g_forceClose[i];
    }
    for (ForceCloseFunc f : table)
        if (f) f(userId);
    return 0;
}

int CallCleanupHook() {
    HookFunc hook;
    {
        CZrtLockGuard guard(&GetHookRegistryLock());
        hook = g_cleanupHook;
    }
    if (hook) hook();
    return 0;
}

int CallExitHooks() {
    CallCleanupHook();
    HookFunc hook;
    {
        CZrtLockGuard guard(&GetHookRegistryLock());
        hook = g_exitHook;
    }
    if (hook) hook();
    return 0;
}
