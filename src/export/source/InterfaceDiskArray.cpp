// Disk-array and virtual-disk exports. A success leaves the last error as it was.
#include <DiskArray.h>
#include <ExportGuard.h>
#include <zentnetsdk/ZentNetSDKDiskArray.h>

BOOL ZENT_CALL DUZ_AZU_GetPDList(LONG lUserID, DUZ_AZU_PHY_DISK_LIST* lpPhyDiskList) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::GetPhysicalDisks(user, lpPhyDiskList); });
}

BOOL ZENT_CALL DUZ_AZU_GetArrayList(LONG lUserID, DUZ_AZU_ARRAY_LIST* lpArrayList) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::GetArrays(user, lpArrayList); });
}

BOOL ZENT_CALL DUZ_AZU_GetVDList(LONG lUserID, DUZ_AZU_VD_LIST* lpVDList) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::GetVirtualDisks(user, lpVDList); });
}

BOOL ZENT_CALL DUZ_AZU_GetArraySpaceAlloc(LONG lUserID, DWORD dwArrayID,
                                          DUZ_AZU_ARRAY_SPACE_ALLOC_INFO* lpSpaceAlloc) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::GetArraySpace(user, dwArrayID, lpSpaceAlloc); });
}

BOOL ZENT_CALL DUZ_AZU_CreateArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam) {
    return ExportUserBoolKeepError(lUserID, [&](const UserView& user) {
        return control::RunArrayCommand(user, control::ArrayCommand::Create, lpArrayParam);
    });
}

BOOL ZENT_CALL DUZ_AZU_MigrateArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam) {
    return ExportUserBoolKeepError(lUserID, [&](const UserView& user) {
        return control::RunArrayCommand(user, control::ArrayCommand::Migrate, lpArrayParam);
    });
}

BOOL ZENT_CALL DUZ_AZU_RebuildArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam) {
    return ExportUserBoolKeepError(lUserID, [&](const UserView& user) {
        return control::RunArrayCommand(user, control::ArrayCommand::Rebuild, lpArrayParam);
    });
}

BOOL ZENT_CALL DUZ_AZU_DelArray(LONG lUserID, DWORD dwArrayID) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::DeleteArray(user, dwArrayID); });
}

BOOL ZENT_CALL DUZ_AZU_CalcArraySize(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam, uint64_t* lpArraySize) {
    return ExportUserBoolKeepError(lUserID, [&](const UserView& user) {
        return control::CalcArraySize(user, lpArrayParam, lpArraySize);
    });
}

BOOL ZENT_CALL DUZ_AZU_CreateVD(LONG lUserID, DUZ_AZU_VD_PARAM* lpVDParam) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::CreateVirtualDisk(user, lpVDParam); });
}

BOOL ZENT_CALL DUZ_AZU_DelVD(LONG lUserID, DWORD dwVDID) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::DeleteVirtualDisk(user, dwVDID); });
}

BOOL ZENT_CALL DUZ_AZU_RepairVD(LONG lUserID, DWORD dwVDID) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::RepairVirtualDisk(user, dwVDID); });
}

BOOL ZENT_CALL DUZ_AZU_SetSpareDisk(LONG lUserID, DUZ_AZU_SPARE_DISK_PARAM* lpSpareDiskParam) {
    return ExportUserBoolKeepError(
        lUserID, [&](const UserView& user) { return control::SetSpareDisk(user, lpSpareDiskParam); });
}
