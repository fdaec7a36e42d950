#include "RemoteControlMaps.h"

#include "ConfigLookup.h"
#include "SmallFileMaps.h"

#include <DeviceOnlyRecord.h>
#include <SdkLog.h>
#include <VcaElements.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <zentnetsdk/ZentNetSDKTools.h>

#include <cstring>
#include <iterator>
#include <vector>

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

void MapBarrierGate(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_3128& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
}

void Map3213(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_3213& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Record(12, host.struPoint, MapVcaPoint);
    wire.Number(16, host.dwValue20);
    wire.Number(20, host.dwValue24);
}

void Map3311(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_3311& host) {
    wire.Number(4, host.dwValue4);
}

// No length word: the three words alone.
void Map3313(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_3313& host) {
    wire.Number(0, host.dwValue4);
    wire.Number(4, host.dwValue8);
    wire.Number(8, host.dwValue12);
}

void Map3316(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_3316& host) {
    wire.Number(4, host.dwValue4);
    wire.Record(8, host.struPoint, MapVcaPoint);
}

void Map3420(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_3420& host) {
    wire.Number(4, host.dwValue4);
}

// The password travels through the word scrambler, which is its own inverse.
std::uint8_t* ScramblePassword(std::uint8_t* bytes, std::uint32_t length) {
    return ENCRYPT_XorScramble32(bytes, length);
}

void Map6216Mode0(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_6216& host) {
    auto& m = host.uMode.struMode0;
    wire.Scrambled(28, m.byPassword, ScramblePassword);
    wire.Number(44, m.byValue164);
    wire.Number(45, m.byValue165);
}

void Map6216Mode1(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_6216& host) {
    wire.Number(28, host.uMode.struMode1.byValue148);
}

constexpr FieldMap::Branch<DUZ_AZU_REMOTE_CTRL_6216> k6216Modes[] = {{0, Map6216Mode0}, {1, Map6216Mode1}};

// The address pair with IPv4 in network order; the mode byte at 132 picks the rest.
void Map6216(FieldMap& wire, DUZ_AZU_REMOTE_CTRL_6216& host) {
    wire.AddressPair(4, host.struAddress, FieldMap::Ipv4Order::FirstPartFirst);
    wire.Union(132, host.byMode, host, k6216Modes);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_20001> kRemoteCtrl20001Map{"remote-20001", 32, kVersionHead,
                                                                      Map20001};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_20002> kRemoteCtrl20002Map{"remote-20002", 32, kVersionHead,
                                                                      Map20002};
constexpr FieldMapping<DUZ_AZU_RESUME_TRACK_POS> kResumeTrackPosMap{"resume-track-pos", 24, kVersionHead,
                                                                    MapResumeTrackPos};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_3128> kBarrierGateMap{"remote-3128", 24, kVersionHead,
                                                                 MapBarrierGate};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_3213> k3213Map{"remote-3213", 56, kLengthWord, Map3213};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_3311> k3311Map{"remote-3311", 24, kLengthWord, Map3311};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_3313> k3313Map{"remote-3313", 12, kNoLengthWord, Map3313};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_3316> k3316Map{"remote-3316", 76, kLengthWord, Map3316};
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_3420> k3420Map{"remote-3420", 72, kVersionHead, Map3420};
// A u16 length and no version byte.
constexpr FieldMapping<DUZ_AZU_REMOTE_CTRL_6216> k6216Map{"remote-6216", 388, kVersionHead, Map6216,
                                                          kExactU16Size};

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
    // No record of its own: the command goes without a body.
    {kSdkRemote51061, kCmdRemote51061, RowUse::Set, nullptr, nullptr, 0, 0, {}},
};

// The IP-camera actions: each row names its caller's size as well as its device size.
constexpr ConfigRow kIpcRemoteRows[] = {
    Row<DUZ_AZU_REMOTE_CTRL_3128, kBarrierGateMap, ConvertBarrierGateCfg>(RowUse::Set, 3128, 0x113530),
    Row<DUZ_AZU_REMOTE_CTRL_3213, k3213Map, ConvertCfg3213>(RowUse::Set, 3213, 0x11300F),
    Row<DUZ_AZU_REMOTE_CTRL_3311, k3311Map, ConvertCfg3311>(RowUse::Set, 3311, 0x11330C),
    Row<DUZ_AZU_REMOTE_CTRL_3311, k3311Map, ConvertCfg3311>(RowUse::Set, 3312, 0x11330B),
    Row<DUZ_AZU_REMOTE_CTRL_3313, k3313Map, ConvertCfg3313>(RowUse::Set, 3313, 0x030200),
    Row<DUZ_AZU_REMOTE_CTRL_3316, k3316Map, ConvertCfg3316>(RowUse::Set, 3316, 0x11330F),
    Row<DUZ_AZU_RESUME_TRACK_POS, kResumeTrackPosMap, ConvertResumeInitTrackPosCfg>(RowUse::Set, 3386,
                                                                                    0x113409),
    Row<DUZ_AZU_REMOTE_CTRL_3420, k3420Map, ConvertCfg3420>(RowUse::Set, 3420, 0x113440),
};

constexpr ConfigRow k6216Rows[] = {
    Row<DUZ_AZU_REMOTE_CTRL_6216, k6216Map, ConvertCfg6216>(RowUse::Set, 6216, 0x116216),
    Row<DUZ_AZU_REMOTE_CTRL_6216, k6216Map, ConvertCfg6216>(RowUse::Set, 6217, 0x116217),
};

const ConfigRow* FindRow(std::span<const ConfigRow> rows, std::uint32_t sdkCommand) {
    for (const ConfigRow& row : rows)
        if (row.sdkCommand == sdkCommand) return &row;
    return nullptr;
}

// What a row gives: the device command and its size where it has one, and the caller's size
// where asked.
std::int32_t LookupIn(std::span<const ConfigRow> rows, RemoteControlBlock& block, bool withSdkSize) {
    const ConfigRow* row = FindRow(rows, block.sdkCommand);
    if (row == nullptr) return -2;
    block.deviceCommand = row->deviceCommand;
    if (row->deviceSize) block.deviceSize = row->deviceSize;
    if (withSdkSize) block.sdkSize = row->sdkSize;
    return 0;
}

int ConvertIn(std::span<const ConfigRow> rows, const ConfigCall& call) {
    const ConfigRow* row = FindRow(rows, call.sdkCommand);
    return row && row->convert ? row->convert(call) : -1;
}

constexpr std::uint32_t kVersionLastCountedFromOne = kVersionV30;

// On a device older than V30 these values of the second word count the third from 0.
bool CountsFromZero(std::uint32_t value) {
    return value == 34 || value == 35 || value == 36 || value == 44 || value == 45;
}

}  // namespace

std::span<const ConfigRow> RemoteControlRows() {
    static const std::vector<ConfigRow> rows = [] {
        std::vector<ConfigRow> all(std::begin(kIpcRemoteRows), std::end(kIpcRemoteRows));
        all.insert(all.end(), std::begin(k6216Rows), std::end(k6216Rows));
        all.insert(all.end(), std::begin(kRemoteControlRows), std::end(kRemoteControlRows));
        return all;
    }();
    return rows;
}

std::int32_t RemoteControlLookupIpc(RemoteControlBlock& block) {
    return LookupIn(kIpcRemoteRows, block, true);
}

std::int32_t RemoteControlLookup6216(RemoteControlBlock& block) {
    return LookupIn(k6216Rows, block, true);
}

std::int32_t RemoteControlLookup20001(RemoteControlBlock& block) {
    return LookupIn(kRemoteControlRows, block, false);
}

std::int32_t RemoteControlLookup(RemoteControlBlock& block) {
    for (const auto member : {RemoteControlLookupIpc, RemoteControlLookup6216, RemoteControlLookup20001}) {
        const std::int32_t result = member(block);
        if (result != -2) return result;
    }
    return -2;
}

int RemoteControlConvertIpc(const ConfigCall& call) {
    return ConvertIn(kIpcRemoteRows, call);
}

int ConvertCfg6168(const ConfigCall& call) {
    switch (call.sdkCommand) {
    case 6168:
    case 6169:
        return ConvertCfg6168Item(call);
    case 6216:
    case 6217:
        return ConvertCfg6216(call);
    default:
        return -1;
    }
}

int ConvertRemoteControlParam(const ConfigCall& call) {
    return ConvertIn(kRemoteControlRows, call);
}

bool RemoteControlConvert(const ConfigCall& call) {
    for (const auto member : {RemoteControlConvertIpc, ConvertCfg6168, ConvertRemoteControlParam})
        if (member(call) == 0) return true;
    return false;
}

int ConvertBarrierGateCfg(const ConfigCall& call) {
    return ToDeviceOnly("ConvertBarrierGateCfg", kBarrierGateMap, call);
}

int ConvertCfg3213(const ConfigCall& call) {
    return ConvertByMap<DUZ_AZU_REMOTE_CTRL_3213, k3213Map>(call);
}

int ConvertCfg3311(const ConfigCall& call) {
    return ConvertByMap<DUZ_AZU_REMOTE_CTRL_3311, k3311Map, DUZ_AZU_ERR_PARAMETER>(call);
}

// The device form has no length word, so the caller's dwSize is checked here; the adjusted
// value goes on a copy.
int ConvertCfg3313(const ConfigCall& call) {
    if (call.direction != kDirectionSet || call.device.empty() ||
        call.sdk.size() < sizeof(DUZ_AZU_REMOTE_CTRL_3313))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_REMOTE_CTRL_3313 host{};
    std::memcpy(&host, call.sdk.data(), sizeof host);
    if (host.dwSize != sizeof host) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t version = call.user ? call.user->deviceVersion : 0;
    if (version < kVersionLastCountedFromOne && CountsFromZero(host.dwValue8)) --host.dwValue12;
    if (MapToWire(k3313Map, host, call.device) != FieldMapResult::Ok) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return 0;
}

int ConvertCfg3316(const ConfigCall& call) {
    return ConvertByMap<DUZ_AZU_REMOTE_CTRL_3316, k3316Map, DUZ_AZU_ERR_PARAMETER>(call);
}

int ConvertCfg3420(const ConfigCall& call) {
    return ToDeviceOnly("ConvertCfg3420", k3420Map, call);
}

int ConvertCfg6216(const ConfigCall& call) {
    return ConvertByMap<DUZ_AZU_REMOTE_CTRL_6216, k6216Map, DUZ_AZU_ERR_PARAMETER>(call);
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
