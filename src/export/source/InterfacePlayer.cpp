// The player library as a whole: capability mask and display devices.
#include <zentnetsdk/ZentNetSDKPlayer.h>

#include <ExportGuard.h>
#include <PlayerDisplay.h>

LONG ZENT_CALL DUZ_AZU_IsSupport(void) {
    return ExportCall<LONG>(-1, []() -> LONG {
        std::uint32_t mask = 0;
        if (GetPlayerCaps(&mask) != 0) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return static_cast<LONG>(mask);
    });
}

BOOL ZENT_CALL DUZ_AZU_InitDDrawDevice(void) {
    return ExportBool([] { return PlayerInitDDrawDevice() == 0; });
}

BOOL ZENT_CALL DUZ_AZU_ReleaseDDrawDevice(void) {
    return ExportBool([] { return PlayerReleaseDDrawDevice() == 0; });
}

LONG ZENT_CALL DUZ_AZU_GetDDrawDeviceTotalNums(void) {
    return ExportCall<LONG>(-1, []() -> LONG {
        LONG count = 0;
        if (PlayerGetDDrawDeviceTotalNums(&count) != 0) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return count;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetDDrawDevice(LONG playPort, DWORD deviceNum) {
    return ExportBool([&] { return PlayerSetDDrawDevice(playPort, deviceNum) == 0; });
}
