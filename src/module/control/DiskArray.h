// The disk-array and virtual-disk commands of a recorder: rows for the records and identifiers
// that go as they stand, functions for the replies with rules of their own. Each gives true, or
// false with the last error set; none sets the error on success.
#pragma once

#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDiskArray.h>

#include <cstdint>

namespace control {

extern const CommandRow<DUZ_AZU_SPARE_DISK_PARAM> kSetSpareDisk;
extern const CommandRow<DUZ_AZU_ARRAY_PARAM> kCreateArray;
extern const CommandRow<DUZ_AZU_ARRAY_PARAM> kRebuildArray;
extern const CommandRow<DUZ_AZU_ARRAY_PARAM> kMigrateArray;
// The array's or the virtual disk's identifier as the call's word; a delete of a virtual disk
// waits 15 s for the device.
extern const CommandRow<> kDeleteArray;
extern const CommandRow<DUZ_AZU_VD_PARAM> kCreateVirtualDisk;
extern const CommandRow<> kDeleteVirtualDisk;
extern const CommandRow<> kRepairVirtualDisk;

bool CalcArraySize(const UserView& user, const DUZ_AZU_ARRAY_PARAM* param, uint64_t* size);
bool GetPhysicalDisks(const UserView& user, DUZ_AZU_PHY_DISK_LIST* list);
bool GetArrays(const UserView& user, DUZ_AZU_ARRAY_LIST* list);
bool GetVirtualDisks(const UserView& user, DUZ_AZU_VD_LIST* list);
bool GetArraySpace(const UserView& user, std::uint32_t arrayId, DUZ_AZU_ARRAY_SPACE_ALLOC_INFO* space);

}  // namespace control
