// The remote-control commands of DUZ_AZU_RemoteControl: their rows, lookup and conversion.
// 20001, 20002 and 3386 go to the device only: a read gives -1.
#pragma once

#include <ConfigConvert.h>
#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

#include <span>

extern const FieldMapping<DUZ_AZU_REMOTE_CTRL_20001> kRemoteCtrl20001Map;
extern const FieldMapping<DUZ_AZU_REMOTE_CTRL_20002> kRemoteCtrl20002Map;
extern const FieldMapping<DUZ_AZU_RESUME_TRACK_POS> kResumeTrackPosMap;

// Each 0, or -1 with 17 (a missing buffer, a wrong size word, a flag other than 0 or 1) or 6.
int ConvertCfg20001(const ConfigCall& call);
int ConvertCfg20002(const ConfigCall& call);
int ConvertResumeInitTrackPosCfg(const ConfigCall& call);

// What a member of the remote-control lookup fills in for an SDK command: the device command, the
// size of the device form and, where its command has a record of its own, the size of the
// caller's record. A member leaves what its row does not give as it is.
struct RemoteControlBlock {
    std::uint32_t sdkCommand = 0;
    std::uint32_t deviceCommand = 0;
    std::uint32_t deviceSize = 0;
    std::uint32_t sdkSize = 0;
};

// The members of the lookup, each 0 mapped or -2 not theirs: the IP-camera actions (3128, 3213,
// 3311-3313, 3316, 3386, 3420), 6216/6217, and 20001, 20002 and 51061 (one member serves the
// last three).
std::int32_t RemoteControlLookupIpc(RemoteControlBlock& block);
std::int32_t RemoteControlLookup6216(RemoteControlBlock& block);
std::int32_t RemoteControlLookup20001(RemoteControlBlock& block);
// The lookup: the members in that order, the first result other than -2.
std::int32_t RemoteControlLookup(RemoteControlBlock& block);

// The members of the conversion, each 0, or -1 not theirs or failed (with the last error set
// when it was theirs): the IP-camera actions by the device version of call.user (none: 0);
// 6168/6169 and 6216/6217; 20001 and 20002.
int RemoteControlConvertIpc(const ConfigCall& call);
int ConvertCfg6168(const ConfigCall& call);
int ConvertRemoteControlParam(const ConfigCall& call);
// The conversion: true when a member converted.
bool RemoteControlConvert(const ConfigCall& call);

// The converters of the remote-control records. 3128, 3313 and 3420 go to the device only.
int ConvertBarrierGateCfg(const ConfigCall& call);
int ConvertCfg3213(const ConfigCall& call);
int ConvertCfg3311(const ConfigCall& call);
int ConvertCfg3313(const ConfigCall& call);
int ConvertCfg3316(const ConfigCall& call);
int ConvertCfg3420(const ConfigCall& call);
int ConvertCfg6216(const ConfigCall& call);

// Every remote-control row, for the walkers.
struct ConfigRow;
std::span<const ConfigRow> RemoteControlRows();
