#include "LinkUsers.h"

#include <qorcrypt/CryWipe.h>

#include <atomic>

namespace {
std::atomic<decltype(LinkUserHooks::lookup)> g_lookup{nullptr};
std::atomic<decltype(LinkUserHooks::storeHeartbeatRandom)> g_storeRandom{nullptr};
}  // namespace

void RegisterLinkUserHooks(const LinkUserHooks& hooks) {
    g_lookup = hooks.lookup;
    g_storeRandom = hooks.storeHeartbeatRandom;
}

bool LookUpLinkUser(std::int32_t sdkUserId, bool takeSequence, LinkUserFacts& out) {
    out = LinkUserFacts{};
    const auto lookup = g_lookup.load();
    if (sdkUserId < 0 || !lookup) return false;
    if (lookup(sdkUserId, takeSequence, &out)) return true;
    CryWipe(&out, sizeof out);
    return false;
}

void StoreHeartbeatRandom(std::int32_t sdkUserId, std::uint32_t random) {
    const auto store = g_storeRandom.load();
    if (sdkUserId >= 0 && store) store(sdkUserId, random);
}
