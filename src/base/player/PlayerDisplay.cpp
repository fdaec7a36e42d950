#include "PlayerDisplay.h"

#include "SoftPlayerDLinker.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <mutex>

namespace {

CZrtMutex g_ddrawLock;
std::uint32_t g_ddrawHolders = 0;  // initialisations not yet released, under g_ddrawLock

}  // namespace

int PlayerInitDDrawDevice() {
    std::lock_guard<CZrtMutex> hold(g_ddrawLock);
    if (LoadPlayerLib() != 0) return -1;
    ++g_ddrawHolders;
    auto init = RENDO_ENTRY(Rendo_InitDDrawDevice);
    if (!init) return Fail(DUZ_AZU_ERR_PLAYER_FUNCTION, -1);
    if (!init()) {
        SDK_LOG_DBG("Rendo_InitDDrawDevice failed");
        return Fail(DUZ_AZU_ERR_PLAYER, -1);
    }
    return 0;
}

int PlayerReleaseDDrawDevice() {
    std::lock_guard<CZrtMutex> hold(g_ddrawLock);
    if (g_ddrawHolders == 0) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (auto release = RENDO_ENTRY(Rendo_ReleaseDDrawDevice)) release();
    --g_ddrawHolders;
    return UnloadPlayerLib();
}

int PlayerGetDDrawDeviceTotalNums(LONG* count) {
    CompanionPin pin(PlayerBinder());
    auto total = RENDO_ENTRY(Rendo_GetDDrawDeviceTotalNums);
    if (!pin.Held() || !total) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!count) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    *count = total();
    return 0;
}

// The port is the application's own player number and passes unchecked.
int PlayerSetDDrawDevice(LONG port, DWORD device) {
    CompanionPin pin(PlayerBinder());
    auto choose = RENDO_ENTRY(Rendo_SetDDrawDevice);
    if (!pin.Held() || !choose) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!choose(port, device)) {
        SDK_LOG_DBG("[%d] Rendo_SetDDrawDevice[%d] failed", static_cast<int>(port), static_cast<int>(device));
        return Fail(DUZ_AZU_ERR_PLAYER, -1);
    }
    return 0;
}

int GetPlayerCaps(std::uint32_t* mask) {
    CompanionPin pin(PlayerBinder());
    auto caps = RENDO_ENTRY(Rendo_GetCaps);
    if (!pin.Held() || !caps) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!mask) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    constexpr std::uint32_t kAllCapabilities = 511;  // what a library answering 0 is taken to offer
    const std::uint32_t answer = caps();
    *mask = answer ? answer : kAllCapabilities;
    return 0;
}
