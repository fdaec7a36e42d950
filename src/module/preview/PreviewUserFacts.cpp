#include "PreviewUserFacts.h"

#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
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

PreviewDeviceFacts PreviewFactsOf(const UserView& user) {
    PreviewDeviceFacts facts;
    facts.deviceAddr = user.deviceAddr;
    facts.deviceUserId = user.deviceUserId;
    facts.deviceVersion = user.deviceVersion;
    facts.streamProtocolWord = user.stream.word;
    facts.streamCapability = user.stream.nibble;
    facts.devInfo55 = user.Byte(kDevInfoInterleave);
    facts.devInfo57 = user.Byte(kDevInfoHttpTunnel);
    facts.devInfo90 = user.Byte(kDevInfoStandardStreams);
    facts.devInfo92 = user.Byte(kDevInfoRequestType);
    facts.devInfo93 = user.Byte(kDevInfoRecordStreams);
    facts.linkCapability = user.Byte(kDevInfoLinkCapability);
    return facts;
}

bool ViewPreviewUser(std::int32_t userId, UserView& out) {
    if (ViewUser(userId, out) != 0) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND);
    return true;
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
