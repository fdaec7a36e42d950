// Motion-area channels.
#include <zentnetsdk/ZentNetSDKAlarmChan.h>

#include <ExportGuard.h>
#include <MotionAreaEngine.h>

LONG ZENT_CALL DUZ_AZU_SetupAlarmAreaChan(LONG lUserID, DWORD dwValue) {
    return ExportStart(lUserID, [&](const UserView&, std::int32_t* handle) {
        return CMotionAreaEngine::SetupMotionAreaChan(lUserID, dwValue, kCmdMotionAreaSetup, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseAlarmAreaChan(LONG lAreaHandle) {
    return ExportBool([&] { return CMotionAreaEngine::CloseMotionAreaChan(lAreaHandle); });
}
