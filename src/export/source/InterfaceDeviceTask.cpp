// Tasks that run on the device: e-mail and remote tests, disk expansion, fast disk-array
// configuration, the network-flow test and the backup.
#include <Backup.h>
#include <ExportGuard.h>
#include <TaskEngine.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

namespace {
// The state of a running task, read through its handle.
template <typename Engine>
BOOL TaskState(LONG handle, DWORD* pState) {
    return ExportOnSession<Engine>(handle, Needs{[&] { return pState != nullptr; }},
                                   [&](const CTaskSession& task) {
                                       *pState = static_cast<DWORD>(task.Read().state);
                                       return true;
                                   });
}
}  // namespace

LONG ZENT_CALL DUZ_AZU_StartEmailTest(LONG lUserID) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CEmailTestEngine::StartTask(user.id, {}, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetEmailTestProgress(LONG lEmailTestHandle, DWORD* pState) {
    return TaskState<CEmailTestEngine>(lEmailTestHandle, pState);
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
    return TaskState<CRemoteTestEngine>(lRemoteTestHandle, pState);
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
    return TaskState<CExpandEngine>(lExpandHandle, pState);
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
    return TaskState<CFastConfigEngine>(lHandle, pState);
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

namespace {
// A backup start: a null block, or one that valid() refuses, gives 17 before the user is checked.
template <typename Block, typename Valid>
LONG BackupStart(LONG lUserID, const Block* block, Valid&& valid,
                 int (*start)(std::int32_t, const Block&, std::int32_t*)) {
    return ExportStart([&](std::int32_t* handle) -> int {
        if (!block || !valid(*block)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        UserView user;
        if (const std::uint32_t error = ViewUser(lUserID, user)) return Fail(error, -1);
        return start(user.id, *block, handle);
    });
}
const auto kAnyBlock = [](const auto&) { return true; };
}  // namespace

LONG ZENT_CALL DUZ_AZU_BackupByName(LONG lUserID, DUZ_AZU_BACKUP_NAME_PARAM* lpBackupByName) {
    return BackupStart(lUserID, lpBackupByName, kAnyBlock, &StartBackupByName);
}

LONG ZENT_CALL DUZ_AZU_BackupByTime(LONG lUserID, DUZ_AZU_BACKUP_TIME_PARAM* lpBackupByTime) {
    return BackupStart(lUserID, lpBackupByTime, &BackupTimeRangeValid, &StartBackupByTime);
}

LONG ZENT_CALL DUZ_AZU_BackupPicture(LONG lUserID, DUZ_AZU_BACKUP_PICTURE_PARAM* lpBackupPicture) {
    return BackupStart(lUserID, lpBackupPicture, kAnyBlock, &StartBackupPicture);
}

BOOL ZENT_CALL DUZ_AZU_GetBackupProgress(LONG lHandle, DWORD* pState) {
    return TaskState<CBackupEngine>(lHandle, pState);
}

BOOL ZENT_CALL DUZ_AZU_StopBackup(LONG lHandle) {
    return ExportStop<CBackupEngine>(lHandle);
}
