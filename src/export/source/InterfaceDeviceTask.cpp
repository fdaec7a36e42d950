// Tasks that run on the device: e-mail and remote tests, disk expansion, fast disk-array
// configuration and the network-flow test.
#include <ExportGuard.h>
#include <TaskEngine.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

LONG ZENT_CALL DUZ_AZU_StartEmailTest(LONG lUserID) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CEmailTestEngine::StartTask(user.id, {}, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetEmailTestProgress(LONG lEmailTestHandle, DWORD* pState) {
    if (!pState) return ExportBool([] { return Fail(DUZ_AZU_ERR_PARAMETER); });
    return ExportOnSession<CEmailTestEngine>(lEmailTestHandle, [&](const CTaskSession& task) {
        *pState = static_cast<DWORD>(task.Read().state);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_StopEmailTest(LONG lEmailTestHandle) {
    return ExportStop<CEmailTestEngine>(lEmailTestHandle);
}

LONG ZENT_CALL DUZ_AZU_StartRemoteTest(LONG lUserID, DWORD dwTestType) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        if (dwTestType != DUZ_AZU_REMOTE_TEST_TYPE) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return CRemoteTestEngine::StartTask(user.id, {}, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetRemoteTestProgress(LONG lRemoteTestHandle, DWORD* pState) {
    if (!pState) return ExportBool([] { return Fail(DUZ_AZU_ERR_PARAMETER); });
    return ExportOnSession<CRemoteTestEngine>(lRemoteTestHandle, [&](const CTaskSession& task) {
        *pState = static_cast<DWORD>(task.Read().state);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_StopRemoteTest(LONG lRemoteTestHandle) {
    return ExportStop<CRemoteTestEngine>(lRemoteTestHandle);
}

LONG ZENT_CALL DUZ_AZU_ExpandDisk(LONG lUserID, DWORD dwDisk) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return StartDiskExpand(user.id, dwDisk, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetExpandProgress(LONG lExpandHandle, DWORD* pState) {
    if (!pState) return ExportBool([] { return Fail(DUZ_AZU_ERR_PARAMETER); });
    return ExportOnSession<CExpandEngine>(lExpandHandle, [&](const CTaskSession& task) {
        *pState = static_cast<DWORD>(task.Read().state);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseExpandHandle(LONG lExpandHandle) {
    return ExportStop<CExpandEngine>(lExpandHandle);
}

LONG ZENT_CALL DUZ_AZU_RaidFastConfig(LONG lUserID, char* sName) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        if (!sName) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return StartRaidFastConfig(user.id, sName, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_FastConfigProcess(LONG lHandle, DWORD* pState) {
    if (!pState) return ExportBool([] { return Fail(DUZ_AZU_ERR_PARAMETER); });
    return ExportOnSession<CFastConfigEngine>(lHandle, [&](const CTaskSession& task) {
        *pState = static_cast<DWORD>(task.Read().state);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseFastConfig(LONG lHandle) {
    return ExportStop<CFastConfigEngine>(lHandle);
}

LONG ZENT_CALL DUZ_AZU_StartNetworkFlowTest(LONG lUserID, DUZ_AZU_NETWORKFLOW_PARAM* pParam,
                                            DUZ_AZU_NETWORKFLOWCALLBACK fCallBack, void* pUser) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        if (!pParam || !fCallBack) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return CNetworkFlowEngine::StartNetworkFlowTest(user.id, *pParam, fCallBack, pUser, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_StopNetworkFlowTest(LONG lHandle) {
    return ExportStop<CNetworkFlowEngine>(lHandle);
}
