// The disk-array records: the same layout on both sides, big-endian on the device. Each converter
// takes (device record, SDK record, direction), direction 0 going to the device, and returns 0.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKDiskArray.h>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_PHY_DISK_INFO> kPhysicalDiskMap;
extern const FieldMapping<DUZ_AZU_ARRAY_INFO> kArrayInfoMap;
extern const FieldMapping<DUZ_AZU_VD_INFO> kVirtualDiskMap;
extern const FieldMapping<DUZ_AZU_ARRAY_SPACE> kArraySpaceMap;
extern const FieldMapping<DUZ_AZU_ARRAY_PARAM> kArrayParamMap;
extern const FieldMapping<DUZ_AZU_VD_PARAM> kVirtualDiskParamMap;
extern const FieldMapping<DUZ_AZU_SPARE_DISK_PARAM> kSpareDiskParamMap;

int ConvertPhysicalDiskInfo(std::uint8_t* device, DUZ_AZU_PHY_DISK_INFO* sdk, int direction);
int ConvertArrayInfo(std::uint8_t* device, DUZ_AZU_ARRAY_INFO* sdk, int direction);
int ConvertVirtualDiskInfo(std::uint8_t* device, DUZ_AZU_VD_INFO* sdk, int direction);
int ConvertArraySpaceAlloc(std::uint8_t* device, DUZ_AZU_ARRAY_SPACE* sdk, int direction);
int ConvertArrayParam(std::uint8_t* device, DUZ_AZU_ARRAY_PARAM* sdk, int direction);
int ConvertVirtualDiskParam(std::uint8_t* device, DUZ_AZU_VD_PARAM* sdk, int direction);
// Goes to the device only: the other direction gives 17 and -1.
int ConvertSpareDiskParam(std::uint8_t* device, DUZ_AZU_SPARE_DISK_PARAM* sdk, int direction);
