// The disk-array and virtual-disk commands of a recorder. Each gives true, or false with the
// last error set; none sets the error on success.
#pragma once

#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDiskArray.h>

#include <cstdint>

namespace control {

enum class ArrayCommand : std::uint8_t { Create, Rebuild, Migrate };

bool SetSpareDisk(const UserView& user, const DUZ_AZU_SPARE_DISK_PARAM* param);
bool RunArrayCommand(const UserView& user, ArrayCommand which, const DUZ_AZU_ARRAY_PARAM* param);
bool DeleteArray(const UserView& user, std::uint32_t arrayId);
bool CalcArraySize(const UserView& user, const DUZ_AZU_ARRAY_PARAM* param, uint64_t* size);
bool CreateVirtualDisk(const UserView& user, const DUZ_AZU_VD_PARAM* param);
bool DeleteVirtualDisk(const UserView& user, std::uint32_t diskId);
bool RepairVirtualDisk(const UserView& user, std::uint32_t diskId);
bool GetPhysicalDisks(const UserView& user, DUZ_AZU_PHY_DISK_LIST* list);
bool GetArrays(const UserView& user, DUZ_AZU_ARRAY_LIST* list);
bool GetVirtualDisks(const UserView& user, DUZ_AZU_VD_LIST* list);
bool GetArraySpace(const UserView& user, std::uint32_t arrayId, DUZ_AZU_ARRAY_SPACE_ALLOC_INFO* space);

}  // namespace control
