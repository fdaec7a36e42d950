#include "LongCfgRecords.h"

#include <ConvertTime.h>
#include <SdkLog.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

constexpr std::uint32_t kTimeSize = 8;

// An 8-byte date record: a u16 year, then six bytes as they stand.
template <std::size_t N>
void Time8(FieldMap& wire, std::uint32_t offset, std::uint8_t (&host)[N]) {
    static_assert(N == kTimeSize);
    wire.Converted(offset, kTimeSize, host, [](std::uint8_t* net, std::uint8_t(*h)[N], int direction) {
        return ConvertTime8(net, *h, direction);
    });
}

void MapPdcResultCond5089(FieldMap& wire, DUZ_AZU_PDC_RESULT_COND& host) {
    wire.Number(4, host.dwValue4);
    Time8(wire, 8, host.byStartTime);
    Time8(wire, 16, host.byEndTime);
    wire.Number(24, host.byValue24);
}

void MapPdcResultCond(FieldMap& wire, DUZ_AZU_PDC_RESULT_COND& host) {
    MapPdcResultCond5089(wire, host);
    wire.Number(25, host.byValue25);
    wire.Number(26, host.byValue26);
}

void MapHeatMapInfo(FieldMap& wire, DUZ_AZU_HEATMAP_INFO& host) {
    Time8(wire, 4, host.byStartTime);
    Time8(wire, 12, host.byEndTime);
    wire.Number(20, host.dwPicLen);
    wire.Number(24, host.dwValue28);
    wire.Number(28, host.dwValue32);
    wire.Number(32, host.dwValue36);
    wire.Number(36, host.wArrayLine);
    wire.Number(38, host.wArrayColumn);
    wire.Number(40, host.byCellType);
}

void MapPdcResultInfo(FieldMap& wire, DUZ_AZU_PDC_RESULT& host) {
    Time8(wire, 4, host.byStartTime);
    Time8(wire, 12, host.byEndTime);
    wire.Number(20, host.dwValue20);
    wire.Number(24, host.dwValue24);
}

void MapNPlusOneMode0(FieldMap& wire, DUZ_AZU_NPLUSONE_DEVICE& host) {
    DUZ_AZU_NPLUSONE_MODE0& m = host.uMode.struMode0;
    wire.Bytes(28, m.byBytes148);
    Time8(wire, 32, m.byStartTime);
    Time8(wire, 40, m.byEndTime);
    wire.Bytes(48, m.byBytes168);
    wire.Number(96, m.dwValue216);
    wire.Bytes(100, m.byRaw220);
    wire.Bytes(116, m.byBytes236);
    wire.Number(140, m.wValue260);
    wire.Number(142, m.byValue262);
}

void MapNPlusOneMode1(FieldMap& wire, DUZ_AZU_NPLUSONE_DEVICE& host) {
    DUZ_AZU_NPLUSONE_MODE1& m = host.uMode.struMode1;
    wire.Number(28, m.byValue148);
    wire.Number(29, m.byValue149);
    wire.Number(30, m.wValue150);
}

constexpr FieldMap::Branch<DUZ_AZU_NPLUSONE_DEVICE> kNPlusOneModes[] = {{0, MapNPlusOneMode0},
                                                                        {1, MapNPlusOneMode1}};

// The address pair with IPv4 in network order; the mode byte at 516 picks the rest.
void MapNPlusOneDevice(FieldMap& wire, DUZ_AZU_NPLUSONE_DEVICE& host) {
    wire.AddressPair(4, host.struAddress, FieldMap::Ipv4Order::FirstPartFirst);
    wire.Union(516, host.byMode, host, kNPlusOneModes);
}

// Two words, then two points of u16 thousandths.
void MapPointPair(FieldMap& wire, DUZ_AZU_LONGCFG_POINT_PAIR& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
    wire.Record(8, host.struPoint1, MapVcaPoint);
    wire.Record(12, host.struPoint2, MapVcaPoint);
}

}  // namespace

const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCond5089Map{"pdc-result-cond-5089", 152, kVersionHead,
                                                                  MapPdcResultCond5089};
const FieldMapping<DUZ_AZU_PDC_RESULT> kPdcResultInfoMap{"pdc-result-info", 284, kVersionHead,
                                                         MapPdcResultInfo, kAtLeastSize};
const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCondMap{"pdc-result-cond", 152, kVersionHead,
                                                              MapPdcResultCond};
const FieldMapping<DUZ_AZU_HEATMAP_INFO> kHeatMapInfoMap{"heat-map-info", 156, kVersionHead, MapHeatMapInfo,
                                                         kAtLeastSize};
// The record opens with a u16 length and no version byte: a plain map, the length checked by
// its converter.
const FieldMapping<DUZ_AZU_NPLUSONE_DEVICE> kNPlusOneDeviceMap{"nplusone-device", 644, kNoLengthWord,
                                                               MapNPlusOneDevice};
const FieldMapping<DUZ_AZU_LONGCFG_POINT_PAIR> kPointPairMap{"point-pair", 16, kNoLengthWord, MapPointPair};

namespace {

// One record through its map; without both buffers the log line names the converter and 17.
template <typename Host>
int ConvertLongCfgRecord(const char* name, const FieldMapping<Host>& mapping, std::span<std::uint8_t> device,
                         std::span<std::uint8_t> sdk, bool toDevice) {
    if (device.empty() || sdk.empty()) {
        SDK_LOG_DBG("%s buffer is NULL", name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    return ConvertRecord(mapping, device, sdk, toDevice, DUZ_AZU_ERR_PARAMETER);
}

}  // namespace

int ConvertPdcResultCond5089(const ConfigCall& call) {
    return ConvertLongCfgRecord("ConvertPdcResultCond", kPdcResultCond5089Map, call.device, call.sdk, true);
}

int ConvertPdcResultCond(const ConfigCall& call) {
    return ConvertLongCfgRecord("ConvertPdcResultCond", kPdcResultCondMap, call.device, call.sdk, true);
}

int ConvertHeatMapInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord("ConvertHeatMapInfo", kHeatMapInfoMap, device, sdk, false);
}

int ConvertPdcResultInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    return ConvertLongCfgRecord("ConvertPdcResultInfo", kPdcResultInfoMap, device, sdk, false);
}

int ConvertNPlusOneDeviceRecord(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    constexpr std::uint32_t kSize = 644;
    if (device.empty() || sdk.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (device.size() < kSize || zrt::LoadU16Be(device.data()) != kSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    if (ConvertLongCfgRecord("ConvertNPlusOneDeviceRecord", kNPlusOneDeviceMap, device, sdk, false) != 0)
        return -1;
    // The host record carries its size, which the plain map leaves alone.
    const std::uint32_t size = sizeof(DUZ_AZU_NPLUSONE_DEVICE);
    std::memcpy(sdk.data(), &size, sizeof size);
    return 0;
}

int ConvertPointPairItem(std::span<std::uint8_t> device, const DUZ_AZU_LONGCFG_POINT_PAIR& sdk) {
    if (MapToWire(kPointPairMap, sdk, device) != FieldMapResult::Ok) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return 0;
}
