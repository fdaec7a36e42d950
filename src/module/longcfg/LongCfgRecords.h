// The conditions and records of the long configurations: field maps and their converters.
#pragma once

#include <ConfigConvert.h>
#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKRemoteConfig.h>

#include <cstdint>
#include <span>

extern const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCond5089Map;
extern const FieldMapping<DUZ_AZU_PDC_RESULT> kPdcResultInfoMap;
extern const FieldMapping<DUZ_AZU_LONGCFG_POINT_PAIR> kPointPairMap;
extern const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCondMap;
extern const FieldMapping<DUZ_AZU_HEATMAP_INFO> kHeatMapInfoMap;
extern const FieldMapping<DUZ_AZU_NPLUSONE_DEVICE> kNPlusOneDeviceMap;

// Condition of the people-count results, host to device. 0, or -1 with 17.
int ConvertPdcResultCond5089(const ConfigCall& call);
// Condition of the heat maps, host to device. 0, or -1 with 17.
int ConvertPdcResultCond(const ConfigCall& call);
// The record of one heat map, device to host; its data pointers stay null (GetNext sets them
// where the data lands). 0, or -1 with 6 for a record whose head gives fewer than its 156
// bytes, 17 without buffers.
int ConvertHeatMapInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
// One people-count result, device to host: 0, or -1 with 6 for a record whose head gives fewer
// than its 284 bytes, 17 without buffers.
int ConvertPdcResultInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
// One point pair, host to device: its 16 bytes at the start of device. 0, or -1 with 17 for a
// device buffer too small or a point the device cannot carry.
int ConvertPointPairItem(std::span<std::uint8_t> device, const DUZ_AZU_LONGCFG_POINT_PAIR& sdk);
// One N+1 device record, device to host. 0, or -1 with 6 for a record whose u16 length at 0 is
// not 644 or that is shorter, 17 without buffers.
int ConvertNPlusOneDeviceRecord(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
