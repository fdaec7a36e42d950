#include "MotionAreaEngine.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

CMotionAreaEngine* GetMotionAreaEngine() {
    static CMotionAreaEngine engine;
    return &engine;
}

int CMotionAreaEngine::SetupMotionAreaChan(std::int32_t userId, std::uint32_t value, std::uint32_t command,
                                           std::int32_t* handle) {
    if (!handle) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const int result = CreateSession(
        userId, handle,
        [&](CMotionAreaSession& session, std::int32_t slot) {
            SDK_LOG_DBG("[%d] SetupMotionAreaChan in user[%d]", slot, userId);
            if (session.InitSession(slot, userId, command) == 0) return true;
            SDK_LOG_DBG("[%d] InitSession fail in SessionFini", slot);
            return false;
        },
        [&](CMotionAreaSession& session) { return session.StartMotionArea(value) == 0; });
    if (result != 0) return -1;
    if (const CHandleRef<CMotionAreaSession> ref = AcquireSession(*handle)) ref->Go();
    SDK_LOG_INF("Setup MotionArea chan %d succ!", *handle);
    return 0;
}

int CMotionAreaEngine::CloseMotionAreaChan(std::int32_t handle) {
    if (ModuleStop(handle) != 0) return -1;
    SDK_LOG_INF("Close MotionArea chan %d!", handle);
    return 0;
}
