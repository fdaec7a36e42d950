#include "PreviewUserFacts.h"

#include <zrt/ZrtMutex.h>

#include <mutex>

namespace {
CZrtMutex& HooksLock() {
    static CZrtMutex* const lock = new CZrtMutex;
    return *lock;
}
PreviewUserHooks g_hooks;

PreviewUserHooks Current() {
    std::lock_guard<CZrtMutex> guard(HooksLock());
    return g_hooks;
}
}  // namespace

void RegisterPreviewUserHooks(const PreviewUserHooks& hooks) {
    std::lock_guard<CZrtMutex> guard(HooksLock());
    g_hooks = hooks;
}

bool LookUpPreviewUser(std::int32_t userId, PreviewDeviceFacts& out) {
    out = PreviewDeviceFacts{};
    const PreviewUserHooks hooks = Current();
    return hooks.lookup && hooks.lookup(userId, &out);
}

void IncPreviewLink(std::int32_t userId) {
    if (const auto f = Current().incPreviewLink) f(userId);
}

void DecPreviewLink(std::int32_t userId) {
    if (const auto f = Current().decPreviewLink) f(userId);
}

void NotifyPreviewException(std::uint32_t type, std::int32_t userId, std::int32_t handle) {
    if (const auto f = Current().notifyException) f(type, userId, handle);
}

bool PreviewCredential(std::int32_t userId, char* out, std::size_t cap) {
    if (cap) out[0] = '\0';
    const auto f = Current().credential;
    return f && cap && f(userId, out, cap);
}

bool PreviewRelogon(std::int32_t userId) {
    const auto f = Current().relogon;
    return f && f(userId);
}
