#include "AudioMonopolize.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <mutex>

namespace {

constexpr std::int32_t kNoOwner = -1;

CZrtMutex g_enterLock;
std::atomic<std::int32_t> g_owner{kNoOwner};

}  // namespace

int EnterAudioIn(std::int32_t owner) {
    {
        std::lock_guard<CZrtMutex> hold(g_enterLock);
        if (g_owner.load() == kNoOwner) {
            g_owner.store(owner);
            SDK_LOG_INF("Enter audio in success:%d", static_cast<int>(owner));
            return 0;
        }
    }
    SDK_LOG_ERR("Enter audio in failed:%d", static_cast<int>(owner));
    return Fail(DUZ_AZU_ERR_VOICE_CARD_TAKEN, -1);
}

// One atomic exchange: an owner can only give back its own input.
int LeaveAudioIn(std::int32_t owner) {
    std::int32_t expected = owner;
    if (g_owner.compare_exchange_strong(expected, kNoOwner)) {
        SDK_LOG_INF("Leave audio in success:%d", static_cast<int>(owner));
        return 0;
    }
    return Fail(expected == kNoOwner ? DUZ_AZU_ERR_CALL_ORDER : DUZ_AZU_ERR_VOICE_CARD_TAKEN, -1);
}
