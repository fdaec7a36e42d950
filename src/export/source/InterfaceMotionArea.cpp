// Motion-area channels.
#include <zentnetsdk/ZentNetSDKAlarmChan.h>

#include <ExportGuard.h>
#include <MotionAreaEngine.h>
#include <SdkLog.h>

extern "C" {

LONG ZENT_CALL DUZ_AZU_SetupAlarmAreaChan(LONG lUserID, DWORD dwValue) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (GetMotionAreaEngine()->ModuleInit() != 0) return -1;
        std::int32_t handle = -1;
        if (CMotionAreaEngine::SetupMotionAreaChan(lUserID, dwValue, kCmdMotionAreaSetup, &handle) != 0) {
            CMotionAreaEngine::ModuleFini();
            return -1;
        }
        SDK_LOG_INF("Setup MotionArea chan %d succ!", handle);
        SdkSetLastError(DUZ_AZU_NOERROR);
        return handle;
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseAlarmAreaChan(LONG lAreaHandle) {
    return ExportBool([&] {
        if (CMotionAreaEngine::ModuleStop(lAreaHandle) != 0 || CMotionAreaEngine::ModuleFini() != 0)
            return false;
        SDK_LOG_INF("Close MotionArea chan %d!", static_cast<int>(lAreaHandle));
        return true;
    });
}

}  // extern "C"
