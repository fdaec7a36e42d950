// Alarm channels and the alarm-host commands.
#include <zentnetsdk/ZentNetSDKAlarmChan.h>

#include <AlarmEngine.h>
#include <AlarmHostCommands.h>
#include <ExportGuard.h>
#include <SdkLog.h>

namespace {

LONG SetupAlarmChanCore(LONG userId, std::uint32_t command, const DUZ_AZU_SETUPALARM_PARAM* param) {
    return ExportUserCall<LONG>(userId, -1, [&]() -> LONG {
        std::int32_t handle = -1;
        GetAlarmEngine()->ModuleInit();
        if (CAlarmEngine::SetupAlarmChan(userId, command, &handle, param) != 0) {
            CAlarmEngine::ModuleFini();
            return -1;
        }
        SDK_LOG_INF("Setup alarm chan %d in user %d succ!", handle, static_cast<int>(userId));
        SdkSetLastError(DUZ_AZU_NOERROR);
        return handle;
    });
}

bool CloseAlarmChanCore(LONG handle) {
    if (CAlarmEngine::ModuleStop(handle) != 0 || CAlarmEngine::ModuleFini() != 0) return false;
    SDK_LOG_INF("Close alarm chan %d!", static_cast<int>(handle));
    return true;
}

}  // namespace

extern "C" {

LONG ZENT_CALL DUZ_AZU_SetupAlarmChan(LONG lUserID) {
    return SetupAlarmChanCore(lUserID, kCmdAlarmSetup, nullptr);
}

LONG ZENT_CALL DUZ_AZU_SetupAlarmChan_V30(LONG lUserID) {
    return SetupAlarmChanCore(lUserID, 0, nullptr);
}

LONG ZENT_CALL DUZ_AZU_SetupAlarmChan_V41(LONG lUserID, DUZ_AZU_SETUPALARM_PARAM* lpSetupParam) {
    return SetupAlarmChanCore(lUserID, 0, lpSetupParam);
}

BOOL ZENT_CALL DUZ_AZU_CloseAlarmChan(LONG lAlarmHandle) {
    return ExportBool([&] { return CloseAlarmChanCore(lAlarmHandle); });
}

BOOL ZENT_CALL DUZ_AZU_CloseAlarmChan_V30(LONG lAlarmHandle) {
    return ExportBool([&] { return CloseAlarmChanCore(lAlarmHandle); });
}

BOOL ZENT_CALL DUZ_AZU_AlarmHostSetupAlarmChan(LONG lUserID, DWORD dwValue1, DWORD dwValue2) {
    return ExportUserBool(
        lUserID, [&] { return AlarmHostCommand(lUserID, kCmdAlarmHostSetup, dwValue1, dwValue2) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_AlarmHostCloseAlarmChan(LONG lUserID, DWORD dwValue1, DWORD dwValue2) {
    return ExportUserBool(
        lUserID, [&] { return AlarmHostCommand(lUserID, kCmdAlarmHostClose, dwValue1, dwValue2) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_AlarmHostAssistantControl(LONG lUserID, DWORD dwControlType, DWORD dwValue1,
                                                 DWORD dwValue2) {
    return ExportUserBool(
        lUserID, [&] { return AlarmHostAssistantControl(lUserID, dwControlType, dwValue1, dwValue2) == 0; });
}

}  // extern "C"
