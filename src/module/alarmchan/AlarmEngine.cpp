#include "AlarmEngine.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {
// Built while the library loads, so that a logout closes the user's channels from the start.
CAlarmEngine g_alarmEngine;
}  // namespace

CAlarmEngine* GetAlarmEngine() {
    return &g_alarmEngine;
}

int CAlarmEngine::SetupAlarmChan(std::int32_t userId, std::uint32_t command, std::int32_t* handle,
                                 const DUZ_AZU_SETUPALARM_PARAM* param) {
    if (!handle) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const int result = CreateSession(
        userId, handle,
        [&](CAlarmSession& session, std::int32_t slot) {
            SDK_LOG_DBG("[%d] SetupAlarmChan in user[%d]", slot, userId);
            if (session.InitSession(slot, userId, command) == 0) return true;
            SDK_LOG_ERR("[%d] InitSession fail in FiniSession", slot);
            return false;
        },
        [&](CAlarmSession& session) { return session.StartAlarm(param) == 0; });
    if (result != 0) return -1;
    // A stop may already have begun; it closes the link itself.
    if (const CHandleRef<CAlarmSession> ref = AcquireSession(*handle)) ref->Go();
    SDK_LOG_INF("Setup alarm chan %d in user %d succ!", *handle, userId);
    return 0;
}

int CAlarmEngine::CloseAlarmChan(std::int32_t handle) {
    if (ModuleStop(handle) != 0) return -1;
    SDK_LOG_INF("Close alarm chan %d!", handle);
    return 0;
}
