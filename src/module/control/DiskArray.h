// The disk-array and virtual-disk commands of a recorder, each a row: the records and
// identifiers go as they stand, and the lists, the space and the size are read by rules of their
// own. Each function gives true, or false with the last error set; none sets the error on
// success.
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

// The array's parameters sent, and the size the device computes for them back: a big-endian
// u64 of at most eight bytes (43 for a longer reply), what a shorter one lacks zero.
struct ArraySizeCall {
    DUZ_AZU_ARRAY_PARAM param;
    std::uint64_t size;
};
extern const CommandRow<ArraySizeCall> kCalcArraySize;
// A list: a u32 count and that many records, 43 for a reply longer than the whole list and 6
// unless it ends where its records end; the list reaches the caller whole or not at all.
extern const CommandRow<DUZ_AZU_PHY_DISK_LIST> kGetPhysicalDisks;
extern const CommandRow<DUZ_AZU_ARRAY_LIST> kGetArrays;
extern const CommandRow<DUZ_AZU_VD_LIST> kGetVirtualDisks;
// The array's space, its identifier as the call's word: only the count and the records are
// written.
extern const CommandRow<DUZ_AZU_ARRAY_SPACE_ALLOC_INFO> kGetArraySpace;

bool CalcArraySize(const UserView& user, const DUZ_AZU_ARRAY_PARAM* param, uint64_t* size);
bool GetPhysicalDisks(const UserView& user, DUZ_AZU_PHY_DISK_LIST* list);
bool GetArrays(const UserView& user, DUZ_AZU_ARRAY_LIST* list);
bool GetVirtualDisks(const UserView& user, DUZ_AZU_VD_LIST* list);
bool GetArraySpace(const UserView& user, std::uint32_t arrayId, DUZ_AZU_ARRAY_SPACE_ALLOC_INFO* space);

}  // namespace control
