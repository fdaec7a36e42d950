// Firmware upgrade and the network environment.
#include <ExportGuard.h>
#include <Upgrade.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

BOOL ZENT_CALL DUZ_AZU_SetNetworkEnvironment(DWORD dwEnvironmentLevel) {
    return ExportBool([&] {
        if (dwEnvironmentLevel > 1) return Fail(DUZ_AZU_ERR_PARAMETER);
        return GetGlobalCtrl()->SetNetworkEnvironment(dwEnvironmentLevel) == 0;
    });
}

LONG ZENT_CALL DUZ_AZU_Upgrade(LONG lUserID, char* sFileName) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CNetUpgradeEngine::StartUpgrade(user.id, UpgradeTarget::Device, sFileName, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_AdapterUpgrade(LONG lUserID, char* sFileName) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CNetUpgradeEngine::StartUpgrade(user.id, UpgradeTarget::Adapter, sFileName, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_GetUpgradeState(LONG lUpgradeHandle) {
    return ExportOnSessionValue<CNetUpgradeEngine>(lUpgradeHandle, LONG{-1}, [](const CNetUpgradeSession& s) {
        SdkSetLastError(DUZ_AZU_NOERROR);
        return static_cast<LONG>(s.State());
    });
}

LONG ZENT_CALL DUZ_AZU_GetUpgradeProgress(LONG lUpgradeHandle) {
    return ExportOnSessionValue<CNetUpgradeEngine>(lUpgradeHandle, LONG{-1}, [](const CNetUpgradeSession& s) {
        SdkSetLastError(DUZ_AZU_NOERROR);
        return static_cast<LONG>(s.Progress());
    });
}

LONG ZENT_CALL DUZ_AZU_GetUpgradeStep(LONG lUpgradeHandle, LONG* pSubProgress) {
    const Needs given{[&] { return pSubProgress != nullptr; }};
    return ExportOnSessionValue<CNetUpgradeEngine>(lUpgradeHandle, LONG{-1}, given,
                                                   [&](const CNetUpgradeSession& s) {
                                                       *pSubProgress = static_cast<LONG>(s.StepProgress());
                                                       SdkSetLastError(DUZ_AZU_NOERROR);
                                                       return static_cast<LONG>(s.Step());
                                                   });
}

BOOL ZENT_CALL DUZ_AZU_CloseUpgradeHandle(LONG lUpgradeHandle) {
    return ExportBool([&] { return CNetUpgradeEngine::CloseUpgrade(lUpgradeHandle); });
}
