// The disk-array records: the same layout on both sides, big-endian on the device. The lists and
// the array space come from the device; the array, virtual-disk and spare-disk parameters go to it.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKDiskArray.h>

extern const FieldMapping<DUZ_AZU_PHY_DISK_INFO> kPhysicalDiskMap;
extern const FieldMapping<DUZ_AZU_ARRAY_INFO> kArrayInfoMap;
extern const FieldMapping<DUZ_AZU_VD_INFO> kVirtualDiskMap;
extern const FieldMapping<DUZ_AZU_ARRAY_SPACE> kArraySpaceMap;
extern const FieldMapping<DUZ_AZU_ARRAY_PARAM> kArrayParamMap;
extern const FieldMapping<DUZ_AZU_VD_PARAM> kVirtualDiskParamMap;
extern const FieldMapping<DUZ_AZU_SPARE_DISK_PARAM> kSpareDiskParamMap;
