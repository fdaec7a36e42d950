#include "RequestRecords.h"

#include "DeviceOnlyRecord.h"

namespace {

void MapDownloadCond22(FieldMap& wire, DUZ_AZU_DOWNLOAD_COND_22& host) {
    wire.Bytes(4, host.byBytes4);
}

void MapDownloadCond99(FieldMap& wire, DUZ_AZU_DOWNLOAD_COND_99& host) {
    wire.Numbers(4, host.dwValues4);
    wire.Number(52, host.byValue52);
    wire.Number(53, host.byValue53);
}

void Map3370(FieldMap& wire, DUZ_AZU_LONGCFG_COND_3370& host) {
    wire.Number(4, host.byValue4);
}

}  // namespace

void MapStreamInfo(FieldMap& wire, DUZ_AZU_STREAM_INFO& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.dwValue36);
}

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

}  // namespace

const FieldMapping<DUZ_AZU_DOWNLOAD_COND_22> kDownloadCond22Map{"download-cond-22", 260, kVersionHead,
                                                                MapDownloadCond22};
const FieldMapping<DUZ_AZU_DOWNLOAD_COND_99> kDownloadCond99Map{"download-cond-99", 84, kLengthWord,
                                                                MapDownloadCond99};
const FieldMapping<DUZ_AZU_LONGCFG_COND_3370> kLongCfgCond3370Map{"long-3370", 68, kLengthWord, Map3370};
const FieldMapping<DUZ_AZU_STREAM_INFO> kStreamInfoMap{"stream-info", 72, kLengthWord, MapStreamInfo};
const FieldMapping<DUZ_AZU_LONGCFG_6174> kLongCfg6174Map{"long-6174", 4868, kNoLengthWord, Map6174};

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

int ConvertDownloadCond22(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice) {
    return ConvertRecord(kDownloadCond22Map, device, sdk, toDevice,
                         RecordRule<DUZ_AZU_DOWNLOAD_COND_22>{.roads = RecordRoads::SetOnly});
}

int ConvertDownloadCond99(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice) {
    return ConvertRecord(kDownloadCond99Map, device, sdk, toDevice,
                         RecordRule<DUZ_AZU_DOWNLOAD_COND_99>{.roads = RecordRoads::SetOnly,
                                                              .roadError = DUZ_AZU_ERR_VERSION});
}
