#include "GlobalCtrl.h"

#include <DeferredTeardown.h>
#include <HookRegistry.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtTls.h>

namespace {
constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 1;
constexpr int kVersionRevision = 1;
constexpr int kVersionBuild = 45;
constexpr std::int32_t kAllUsers = -1;
}  // namespace

int GlobalCtrl::Init() {
    if (ZRT_Init() != 0) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    CZrtLockGuard guard(&m_initLock);
    if (m_initCount.load() == 0) {
        ResetLibPaths();
        if (m_errorSlot.load() == ZRT_TLS_INVALID) {
            const std::uint32_t slot = ZRT_ThreadTls_Create();
            if (slot == ZRT_TLS_INVALID) {
                ZRT_Fini();
                SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
                return -1;
            }
            m_errorSlot = slot;
        }
    }
    m_initCount.fetch_add(1);
    SDK_LOG_DBG("SDK init V%d.%d.%d.%d", kVersionMajor, kVersionMinor, kVersionRevision, kVersionBuild);
    return 0;
}

int GlobalCtrl::Fini(bool insideCallback) {
    CZrtLockGuard guard(&m_initLock);
    const std::int32_t count = m_initCount.load();
    if (count == 0) {
        SdkSetLastError(DUZ_AZU_ERR_NOT_INITIALISED);
        return -1;
    }
    if (count == 1 && insideCallback) {
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    if (m_initCount.fetch_sub(1) == 1) FinalTeardown();
    ZRT_Fini();
    SDK_LOG_DBG("SDK fini");
    return 0;
}

void GlobalCtrl::WaitForOtherCalls() {
    for (std::int32_t n = m_runningCalls.load(); n > 0; n = m_runningCalls.load())
        zrt::WaitWhileWordIs(m_runningCalls, n);
}

// New calls already see the SDK uninitialised; wait for those still running, then close every
// module and user, including links that no logged-in user owns any more.
void GlobalCtrl::FinalTeardown() {
    WaitForOtherCalls();
    CallExitHooks();
    const std::int32_t everyone = kAllUsers;
    CallRegisteredFuncCloseUIDLink(&everyone);
    WaitForDeferredTeardowns();
    SdkLogStop(1);
    const std::uint32_t slot = m_errorSlot.exchange(ZRT_TLS_INVALID);
    if (slot != ZRT_TLS_INVALID) ZRT_ThreadTls_Destroy(slot);
}
