// Firmware upgrade and the network environment.
#include <SdkLog.h>
#include <TaskExports.h>
#include <Upgrade.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

namespace {

LONG StartUpgrade(LONG user, UpgradeTarget target, const char* fileName) {
    return StartTaskExport<CNetUpgradeEngine>(
        user, [&] { return fileName ? true : Fail(DUZ_AZU_ERR_PARAMETER); },
        [&](std::int32_t* handle) {
            if (CNetUpgradeEngine::StartUpgrade(user, target, fileName, handle) != 0) return false;
            SDK_LOG_INF("Start upgrade %d succ!", *handle);
            return true;
        });
}

// A query that returns a value or -1.
template <typename Query>
LONG UpgradeValue(Query&& query) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        std::int32_t value = -1;
        if (query(&value) != 0) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return value;
    });
}

}  // namespace

extern "C" {

BOOL ZENT_CALL DUZ_AZU_SetNetworkEnvironment(DWORD dwEnvironmentLevel) {
    return ExportBool([&] {
        if (dwEnvironmentLevel > 1) return Fail(DUZ_AZU_ERR_PARAMETER);
        return GetGlobalCtrl()->SetNetworkEnvironment(dwEnvironmentLevel) == 0;
    });
}

LONG ZENT_CALL DUZ_AZU_Upgrade(LONG lUserID, char* sFileName) {
    return StartUpgrade(lUserID, UpgradeTarget::Device, sFileName);
}

LONG ZENT_CALL DUZ_AZU_AdapterUpgrade(LONG lUserID, char* sFileName) {
    return StartUpgrade(lUserID, UpgradeTarget::Adapter, sFileName);
}

LONG ZENT_CALL DUZ_AZU_GetUpgradeState(LONG lUpgradeHandle) {
    return UpgradeValue(
        [&](std::int32_t* v) { return CNetUpgradeEngine::GetUpgradeState(lUpgradeHandle, v); });
}

LONG ZENT_CALL DUZ_AZU_GetUpgradeProgress(LONG lUpgradeHandle) {
    return UpgradeValue(
        [&](std::int32_t* v) { return CNetUpgradeEngine::GetUpgradeProgress(lUpgradeHandle, v); });
}

LONG ZENT_CALL DUZ_AZU_GetUpgradeStep(LONG lUpgradeHandle, LONG* pSubProgress) {
    return UpgradeValue([&](std::int32_t* step) {
        if (!pSubProgress) {
            SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
            return -1;
        }
        std::int32_t sub = 0;
        if (CNetUpgradeEngine::GetUpgradeStep(lUpgradeHandle, step, &sub) != 0) return -1;
        *pSubProgress = sub;
        return 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseUpgradeHandle(LONG lUpgradeHandle) {
    const BOOL closed = StopTaskExport<CNetUpgradeEngine>(lUpgradeHandle);
    if (closed) SDK_LOG_INF("Close upgrade handle %d succ!", static_cast<int>(lUpgradeHandle));
    return closed;
}

}  // extern "C"
