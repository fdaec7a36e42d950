// Tasks that run on the device: e-mail and remote tests, disk expansion, fast disk-array
// configuration and the network-flow test.
#include <ProgressTask.h>
#include <TaskExports.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

#include <cstring>
#include <vector>

namespace {

template <typename Engine>
LONG StartStatusTask(LONG user, std::vector<std::uint8_t> body) {
    return StartTaskExport<Engine>(
        user, [&](std::int32_t* handle) { return Engine::StartTask(user, std::move(body), handle) == 0; });
}

template <typename Engine>
BOOL TaskProgress(LONG handle, DWORD* state) {
    return QueryTaskExport([&] {
        std::uint32_t value = 0;
        if (!state) {
            SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
            return -1;
        }
        if (Engine::GetProgress(handle, &value) != 0) return -1;
        *state = value;
        return 0;
    });
}

std::vector<std::uint8_t> WordBody(std::uint32_t word) {
    std::vector<std::uint8_t> body(4);
    zrt::StoreU32Be(body.data(), word);
    return body;
}

}  // namespace

extern "C" {

LONG ZENT_CALL DUZ_AZU_StartEmailTest(LONG lUserID) {
    return StartStatusTask<CEmailTestEngine>(lUserID, {});
}

BOOL ZENT_CALL DUZ_AZU_GetEmailTestProgress(LONG lEmailTestHandle, DWORD* pState) {
    return TaskProgress<CEmailTestEngine>(lEmailTestHandle, pState);
}

BOOL ZENT_CALL DUZ_AZU_StopEmailTest(LONG lEmailTestHandle) {
    return StopTaskExport<CEmailTestEngine>(lEmailTestHandle);
}

LONG ZENT_CALL DUZ_AZU_StartRemoteTest(LONG lUserID, DWORD dwTestType) {
    return StartTaskExport<CRemoteTestEngine>(
        lUserID, [&] { return dwTestType == kRemoteTestType ? true : Fail(DUZ_AZU_ERR_PARAMETER); },
        [&](std::int32_t* handle) { return CRemoteTestEngine::StartTask(lUserID, {}, handle) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_GetRemoteTestProgress(LONG lRemoteTestHandle, DWORD* pState) {
    return TaskProgress<CRemoteTestEngine>(lRemoteTestHandle, pState);
}

BOOL ZENT_CALL DUZ_AZU_StopRemoteTest(LONG lRemoteTestHandle) {
    return StopTaskExport<CRemoteTestEngine>(lRemoteTestHandle);
}

LONG ZENT_CALL DUZ_AZU_ExpandDisk(LONG lUserID, DWORD dwDisk) {
    return StartStatusTask<CExpandEngine>(lUserID, WordBody(dwDisk));
}

BOOL ZENT_CALL DUZ_AZU_GetExpandProgress(LONG lExpandHandle, DWORD* pState) {
    return TaskProgress<CExpandEngine>(lExpandHandle, pState);
}

BOOL ZENT_CALL DUZ_AZU_CloseExpandHandle(LONG lExpandHandle) {
    return StopTaskExport<CExpandEngine>(lExpandHandle);
}

LONG ZENT_CALL DUZ_AZU_RaidFastConfig(LONG lUserID, char* sName) {
    return StartTaskExport<CFastConfigEngine>(
        lUserID, [&] { return sName ? true : Fail(DUZ_AZU_ERR_PARAMETER); },
        [&](std::int32_t* handle) {
            std::vector<std::uint8_t> body(kFastConfigNameBytes, 0);
            const std::size_t n = strnlen(sName, kFastConfigNameBytes);
            std::memcpy(body.data(), sName, n);
            return CFastConfigEngine::StartTask(lUserID, std::move(body), handle) == 0;
        });
}

BOOL ZENT_CALL DUZ_AZU_FastConfigProcess(LONG lHandle, DWORD* pState) {
    return TaskProgress<CFastConfigEngine>(lHandle, pState);
}

BOOL ZENT_CALL DUZ_AZU_CloseFastConfig(LONG lHandle) {
    return StopTaskExport<CFastConfigEngine>(lHandle);
}

LONG ZENT_CALL DUZ_AZU_StartNetworkFlowTest(LONG lUserID, DUZ_AZU_NETWORKFLOW_PARAM* pParam,
                                            DUZ_AZU_NETWORKFLOWCALLBACK fCallBack, void* pUser) {
    return StartTaskExport<CNetworkFlowEngine>(
        lUserID, [&] { return pParam && fCallBack ? true : Fail(DUZ_AZU_ERR_PARAMETER); },
        [&](std::int32_t* handle) {
            NetworkFlowParam param{};
            std::memcpy(param.words, pParam->dwParam, sizeof param.words);
            param.callback = fCallBack;
            param.user = pUser;
            return CNetworkFlowEngine::StartNetworkFlowTest(lUserID, param, handle) == 0;
        });
}

BOOL ZENT_CALL DUZ_AZU_StopNetworkFlowTest(LONG lHandle) {
    return StopTaskExport<CNetworkFlowEngine>(lHandle);
}

}  // extern "C"
