// Per-item configurations: the device's condition block, the per-item status list, and the
// list converters of the preset, cruise and channel-information commands.
#pragma once

#include <ChanInfoMap.h>
#include <ConfigConvert.h>
#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_PRESET_COND> kPresetCondMap;
extern const FieldMapping<DUZ_AZU_PRESET_CFG> kPresetMap;
extern const FieldMapping<DUZ_AZU_PTZ_CRUISE_CFG> kPtzCruiseMap;
extern const FieldMapping<DUZ_AZU_CHANNEL_GROUP> kChannelGroupMap;
extern const FieldMapping<DUZ_AZU_CHANNEL_GROUP_EX> kChannelGroupExMap;
extern const FieldMapping<DUZ_AZU_KBUSER_COND> kKbUserCondMap;
extern const FieldMapping<DUZ_AZU_PDC_RULE_COND> kPdcRuleCondMap;
extern const FieldMapping<DUZ_AZU_VCA_CMD3407_COND> kCmd3407CondMap;
extern const FieldMapping<DUZ_AZU_VCA_MODE_COND> kCond5074Map;

// Writes the condition block at the start of call.device: the big-endian item count, then the
// condition records of call.sdk in the form of the row's condition command (else the call's
// command). 0, or -1 with last error 17 (a missing or short condition, a command without a
// condition form).
int ConvertCfgCondHostToNet(const ConfigCall& call);
// count big-endian device statuses at source into SDK error codes at destination (status 1
// gives 0); the caller's last error is kept. -1 when either is missing.
int ConvertDeviceStatusList(std::uint32_t count, const std::uint8_t* source, void* destination);

// List converters: count items (0 means one) between the device and host arrays.
int ConvertPresetCfg(const ConfigCall& call);
int ConvertPtzCruiseCfg(const ConfigCall& call);
int ConvertChanInfoList(const ConfigCall& call);
// The condition of SDK command 6189 into net. 0, or -1 with last error 17.
int ConvertCond6189(std::span<std::uint8_t> net, std::span<std::uint8_t> sdk);
// Items of SDK command 20000, device to host only.
int ConvertCfg20000(const ConfigCall& call);
