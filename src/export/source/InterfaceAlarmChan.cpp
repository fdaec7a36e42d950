// Alarm channels and the alarm-host commands.
#include <zentnetsdk/ZentNetSDKAlarmChan.h>

#include <AlarmEngine.h>
#include <AlarmHostCommands.h>
#include <ExportGuard.h>

LONG ZENT_CALL DUZ_AZU_SetupAlarmChan(LONG lUserID) {
    return ExportStart(lUserID, [&](const UserView&, std::int32_t* handle) {
        return CAlarmEngine::SetupAlarmChan(lUserID, kCmdAlarmSetup, handle, nullptr);
    });
}

LONG ZENT_CALL DUZ_AZU_SetupAlarmChan_V30(LONG lUserID) {
    return ExportStart(lUserID, [&](const UserView&, std::int32_t* handle) {
        return CAlarmEngine::SetupAlarmChan(lUserID, 0, handle, nullptr);
    });
}

LONG ZENT_CALL DUZ_AZU_SetupAlarmChan_V41(LONG lUserID, DUZ_AZU_SETUPALARM_PARAM* lpSetupParam) {
    return ExportStart(lUserID, [&](const UserView&, std::int32_t* handle) {
        return CAlarmEngine::SetupAlarmChan(lUserID, 0, handle, lpSetupParam);
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseAlarmChan(LONG lAlarmHandle) {
    return ExportBool([&] { return CAlarmEngine::CloseAlarmChan(lAlarmHandle); });
}

BOOL ZENT_CALL DUZ_AZU_CloseAlarmChan_V30(LONG lAlarmHandle) {
    return ExportBool([&] { return CAlarmEngine::CloseAlarmChan(lAlarmHandle); });
}

BOOL ZENT_CALL DUZ_AZU_AlarmHostSetupAlarmChan(LONG lUserID, DWORD dwValue1, DWORD dwValue2) {
    return ExportUserBool(lUserID,
                          [&] { return AlarmHostCommand(lUserID, kCmdAlarmHostSetup, dwValue1, dwValue2); });
}

BOOL ZENT_CALL DUZ_AZU_AlarmHostCloseAlarmChan(LONG lUserID, DWORD dwValue1, DWORD dwValue2) {
    return ExportUserBool(lUserID,
                          [&] { return AlarmHostCommand(lUserID, kCmdAlarmHostClose, dwValue1, dwValue2); });
}

BOOL ZENT_CALL DUZ_AZU_AlarmHostAssistantControl(LONG lUserID, DWORD dwControlType, DWORD dwValue1,
                                                 DWORD dwValue2) {
    return ExportUserBool(
        lUserID, [&] { return AlarmHostAssistantControl(lUserID, dwControlType, dwValue1, dwValue2); });
}
