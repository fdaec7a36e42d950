// Disk-array and virtual-disk exports. A success leaves the last error as it was.
#include <DiskArray.h>
#include <ExportGuard.h>
#include <zentnetsdk/ZentNetSDKDiskArray.h>

namespace {

// A row run for the user, the call's word as its control word, leaving the last error as it was
// on success.
template <typename Host>
BOOL RunKeepingError(const CommandRow<Host>& row, LONG userId, Host* record, std::uint32_t word = 0) {
    return ExportUserBoolKeepError(
        userId, [&](const UserView& user) { return RunCommand(row, user, 0, record, word); });
}
BOOL RunKeepingError(const CommandRow<>& row, LONG userId, std::uint32_t word) {
    return RunKeepingError(row, userId, static_cast<NoRecord*>(nullptr), word);
}

}  // namespace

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
    return RunKeepingError(control::kCreateArray, lUserID, lpArrayParam);
}

BOOL ZENT_CALL DUZ_AZU_MigrateArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam) {
    return RunKeepingError(control::kMigrateArray, lUserID, lpArrayParam);
}

BOOL ZENT_CALL DUZ_AZU_RebuildArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam) {
    return RunKeepingError(control::kRebuildArray, lUserID, lpArrayParam);
}

BOOL ZENT_CALL DUZ_AZU_DelArray(LONG lUserID, DWORD dwArrayID) {
    return RunKeepingError(control::kDeleteArray, lUserID, dwArrayID);
}

BOOL ZENT_CALL DUZ_AZU_CalcArraySize(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam, uint64_t* lpArraySize) {
    return ExportUserBoolKeepError(lUserID, [&](const UserView& user) {
        return control::CalcArraySize(user, lpArrayParam, lpArraySize);
    });
}

BOOL ZENT_CALL DUZ_AZU_CreateVD(LONG lUserID, DUZ_AZU_VD_PARAM* lpVDParam) {
    return RunKeepingError(control::kCreateVirtualDisk, lUserID, lpVDParam);
}

BOOL ZENT_CALL DUZ_AZU_DelVD(LONG lUserID, DWORD dwVDID) {
    return RunKeepingError(control::kDeleteVirtualDisk, lUserID, dwVDID);
}

BOOL ZENT_CALL DUZ_AZU_RepairVD(LONG lUserID, DWORD dwVDID) {
    return RunKeepingError(control::kRepairVirtualDisk, lUserID, dwVDID);
}

BOOL ZENT_CALL DUZ_AZU_SetSpareDisk(LONG lUserID, DUZ_AZU_SPARE_DISK_PARAM* lpSpareDiskParam) {
    return RunKeepingError(control::kSetSpareDisk, lUserID, lpSpareDiskParam);
}
