// Listen sessions: alarms that devices push over connections they open themselves.
#include <zentnetsdk/ZentNetSDKAlarm.h>

#include <ExportGuard.h>
#include <ListenEngine.h>

BOOL ZENT_CALL DUZ_AZU_StartListen(char* sLocalIP, unsigned short wLocalPort) {
    return ExportBool([&] { return StartListen(sLocalIP, wLocalPort) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_StopListen(void) {
    return ExportBool([&] { return StopListen() == 0; });
}

LONG ZENT_CALL DUZ_AZU_StartListen_V30(char* sLocalIP, unsigned short wLocalPort,
                                       DUZ_AZU_MESSAGECALLBACK_V30 DataCallback, void* pUserData) {
    return ExportStart([&](std::int32_t* handle) {
        *handle = StartListenV30(sLocalIP, wLocalPort, DataCallback, pUserData);
        return *handle >= 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_StopListen_V30(LONG lListenHandle) {
    return ExportBool([&] { return StopListenV30(lListenHandle) == 0; });
}
