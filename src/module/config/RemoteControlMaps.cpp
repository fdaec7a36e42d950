#include "RemoteControlMaps.h"

#include "ConfigLookup.h"

#include <SdkLog.h>

#include <cstring>

namespace {

void Map20001(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_20001& host) {
    wire.Number(4, host.dwValue4);
    wire.FlagWord(8, host.byFlags);
}

void Map20002(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_20002& host) {
    wire.Number(4, host.dwValue4);
    wire.FlagBits(8, host.byFlagsA);
    wire.FlagBits(9, host.byFlagsB);
}

void MapResumeTrackPos(FieldMap& wire, DUZ_AZU_RESUME_TRACK_POS& host) {
    wire.Number(4, host.dwValue4);
}

void Map3370(FieldMap& wire, DUZ_AZU_LONGCFG_COND_3370& host) {
    wire.Number(4, host.byValue4);
}

void MapStreamInfo(FieldMap& wire, DUZ_AZU_STREAM_INFO& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.dwValue36);
}

}  // namespace

void MapStreamInfoRecord(FieldMap& wire, DUZ_AZU_STREAM_INFO& host) {
    // Inside the 6174 request each record carries its own length word.
    wire.Number(0, host.dwSize);
    MapStreamInfo(wire, host);
}

namespace {

void Map6174(FieldMap& wire, DUZ_AZU_LONGCFG_6174& host) {
    wire.Records(0, 72, host.struStreamInfo, MapStreamInfoRecord);
    wire.Bytes(4608, host.szFilePath);
}

bool BuffersGiven(const char* name, const ConfigCall& call) {
    if (!call.device.empty() && !call.sdk.empty()) return true;
    SDK_LOG_DBG("%s buffer is NULL", name);
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

// The device-only requests: a read is refused without an error of its own.
template <typename Host>
int ToDeviceOnly(const char* name, const FieldMapping<Host>& mapping, const ConfigCall& call) {
    if (call.direction != kDirectionSet) return -1;
    if (!BuffersGiven(name, call)) return -1;
    return ConvertRecord(mapping, call.device, call.sdk, true, DUZ_AZU_ERR_PARAMETER);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_20001> kRemoteCtrl20001Map{"remote-20001", 32, kVersionHead,
                                                                      Map20001};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_20002> kRemoteCtrl20002Map{"remote-20002", 32, kVersionHead,
                                                                      Map20002};
const FieldMapping<DUZ_AZU_RESUME_TRACK_POS> kResumeTrackPosMap{"resume-track-pos", 24, kVersionHead,
                                                                MapResumeTrackPos};
const FieldMapping<DUZ_AZU_LONGCFG_COND_3370> kLongCfgCond3370Map{"long-3370", 68, kLengthWord, Map3370};
const FieldMapping<DUZ_AZU_STREAM_INFO> kStreamInfoMap{"stream-info", 72, kLengthWord, MapStreamInfo};
const FieldMapping<DUZ_AZU_LONGCFG_6174> kLongCfg6174Map{"long-6174", 4868, kNoLengthWord, Map6174};

namespace {

// SDK commands and their device commands.
constexpr std::uint32_t kSdkRemote20001 = 20001;
constexpr std::uint32_t kCmdRemote20001 = 0x200001;
constexpr std::uint32_t kSdkRemote20002 = 20002;
constexpr std::uint32_t kCmdRemote20002 = 0x200002;
constexpr std::uint32_t kSdkRemote51061 = 51061;
constexpr std::uint32_t kCmdRemote51061 = 0x51103F;

constexpr ConfigRow kRemoteControlRows[] = {
    Row<DUZ_AZU_REMOTE_CTRL_20001, kRemoteCtrl20001Map, ConvertCfg20001>(RowUse::Set, kSdkRemote20001,
                                                                         kCmdRemote20001),
    Row<DUZ_AZU_REMOTE_CTRL_20002, kRemoteCtrl20002Map, ConvertCfg20002>(RowUse::Set, kSdkRemote20002,
                                                                         kCmdRemote20002),
    // No record of its own: the caller's bytes go as they are, in the size the road gave.
    {kSdkRemote51061, kCmdRemote51061, RowUse::Set, nullptr, nullptr, 0, 0, {}},
};

const ConfigRow* FindRemoteControl(std::uint32_t sdkCommand) {
    for (const ConfigRow& row : kRemoteControlRows)
        if (row.sdkCommand == sdkCommand) return &row;
    return nullptr;
}

}  // namespace

std::span<const ConfigRow> RemoteControlRows() {
    return kRemoteControlRows;
}

std::int32_t RemoteControlLookup(std::uint32_t sdkCommand, std::uint32_t& deviceCommand,
                                 std::uint32_t& deviceSize) {
    const ConfigRow* row = FindRemoteControl(sdkCommand);
    if (row == nullptr) return -2;
    deviceCommand = row->deviceCommand;
    if (row->deviceSize) deviceSize = row->deviceSize;
    return 0;
}

int ConvertRemoteControlParam(const ConfigCall& call) {
    const ConfigRow* row = FindRemoteControl(call.sdkCommand);
    return row && row->convert ? row->convert(call) : -1;
}

int ConvertCfg20001(const ConfigCall& call) {
    if (call.direction != kDirectionSet) return -1;
    if (!BuffersGiven("ConvertCfg20001", call)) return -1;
    // Every flag must be 0 or 1; nothing is written otherwise.
    if (call.sdk.size() >= sizeof(DUZ_AZU_REMOTE_CTRL_20001)) {
        const std::uint8_t* flags = call.sdk.data() + offsetof(DUZ_AZU_REMOTE_CTRL_20001, byFlags);
        for (std::size_t i = 0; i < sizeof(DUZ_AZU_REMOTE_CTRL_20001::byFlags); ++i)
            if (flags[i] > 1) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    return ConvertRecord(kRemoteCtrl20001Map, call.device, call.sdk, true, DUZ_AZU_ERR_PARAMETER);
}

int ConvertCfg20002(const ConfigCall& call) {
    return ToDeviceOnly("ConvertCfg20002", kRemoteCtrl20002Map, call);
}

int ConvertResumeInitTrackPosCfg(const ConfigCall& call) {
    return ToDeviceOnly("ConvertResumeInitTrackPosCfg", kResumeTrackPosMap, call);
}

int ConvertCfg3370(const ConfigCall& call) {
    if (call.device.empty() || call.sdk.empty()) return -1;
    ConfigCall out = call;
    out.direction = kDirectionSet;
    return ToDeviceOnly("ConvertCfg3370", kLongCfgCond3370Map, out);
}

int ConvertStreamInfo(const ConfigCall& call) {
    if (!BuffersGiven("ConvertStreamInfo", call)) return -1;
    return ConvertRecord(kStreamInfoMap, call.device, call.sdk, call.direction == kDirectionSet,
                         DUZ_AZU_ERR_PARAMETER);
}

int ConvertCfg6174(const ConfigCall& call) {
    if (!BuffersGiven("ConvertCfg6174", call)) return -1;
    return ConvertRecord(kLongCfg6174Map, call.device, call.sdk, call.direction == kDirectionSet,
                         DUZ_AZU_ERR_PARAMETER);
}
