// The requests of the remote-control commands 20001, 20002 and 3386 and of the long
// configurations 3370 and 6174. The first three go to the device only: a read gives -1.
#pragma once

#include "ConfigConvert.h"

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <span>

extern const FieldMapping<DUZ_AZU_REMOTE_CTRL_20001> kRemoteCtrl20001Map;
extern const FieldMapping<DUZ_AZU_REMOTE_CTRL_20002> kRemoteCtrl20002Map;
extern const FieldMapping<DUZ_AZU_RESUME_TRACK_POS> kResumeTrackPosMap;
extern const FieldMapping<DUZ_AZU_LONGCFG_COND_3370> kLongCfgCond3370Map;
extern const FieldMapping<DUZ_AZU_STREAM_INFO> kStreamInfoMap;
// A stream-information record inside a list, its own length word carried as a number.
void MapStreamInfoRecord(FieldMap& wire, DUZ_AZU_STREAM_INFO& host);
extern const FieldMapping<DUZ_AZU_LONGCFG_6174> kLongCfg6174Map;

// Each 0, or -1 with 17 (a missing buffer, a wrong size word, a flag other than 0 or 1) or 6.
int ConvertCfg20001(const ConfigCall& call);
int ConvertCfg20002(const ConfigCall& call);
int ConvertResumeInitTrackPosCfg(const ConfigCall& call);
int ConvertCfg3370(const ConfigCall& call);
int ConvertStreamInfo(const ConfigCall& call);
int ConvertCfg6174(const ConfigCall& call);

// The remote-control rows, and the device command (and, where the row gives one, the device size)
// of SDK commands 20001, 20002 and 51061; what the row does not give is left as it is. 0
// mapped, -2 not a remote-control command.
struct ConfigRow;
std::span<const ConfigRow> RemoteControlRows();
std::int32_t RemoteControlLookup(std::uint32_t sdkCommand, std::uint32_t& deviceCommand,
                                 std::uint32_t& deviceSize);
// The converter of a remote-control command: 20001 and 20002; -1 for any other, no error set.
int ConvertRemoteControlParam(const ConfigCall& call);
