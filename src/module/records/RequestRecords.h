// The request records that features send beside the configuration rows: the conditions of the
// long configurations 3370 and 6174 with their stream-information records, and the conditions
// of download types 22 and 99.
#pragma once

#include "ConfigConvert.h"

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

#include <cstdint>
#include <span>

extern const FieldMapping<DUZ_AZU_LONGCFG_COND_3370> kLongCfgCond3370Map;
extern const FieldMapping<DUZ_AZU_STREAM_INFO> kStreamInfoMap;
// The fields of a stream-information record after its length word.
void MapStreamInfo(FieldMap& wire, DUZ_AZU_STREAM_INFO& host);
// A stream-information record inside a list, its own length word carried as a number.
void MapStreamInfoRecord(FieldMap& wire, DUZ_AZU_STREAM_INFO& host);
extern const FieldMapping<DUZ_AZU_LONGCFG_6174> kLongCfg6174Map;

// Each 0, or -1 with 17 (a missing buffer, a wrong size word) or 6.
int ConvertCfg3370(const ConfigCall& call);
int ConvertStreamInfo(const ConfigCall& call);
int ConvertCfg6174(const ConfigCall& call);

// The conditions of download types 22 and 99, to the device only: 0, or -1 with 17 for a short
// buffer or a read, 6 for a wrong dwSize (type 99 refuses a read with 6).
int ConvertDownloadCond22(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice);
int ConvertDownloadCond99(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice);
extern const FieldMapping<DUZ_AZU_DOWNLOAD_COND_22> kDownloadCond22Map;
extern const FieldMapping<DUZ_AZU_DOWNLOAD_COND_99> kDownloadCond99Map;
