#include "ConvertDispatch.h"

#include "BaseParamMaps.h"
#include "ConfigLookup.h"
#include "ListConvert.h"

#include <SdkLog.h>

#include <cstring>

namespace {

// The V30 alarm inputs say on the debugger output what size they were given going out.
template <const FieldMapping<DUZ_AZU_ALARMINCFG_V30>& Mapping>
int ConvertAlarmInV30(const ConvertCall& call) {
    if (call.direction == 0 && call.sdk.size() >= sizeof(DWORD)) {
        DWORD given = 0;
        std::memcpy(&given, call.sdk.data(), sizeof given);
        SDK_LOG_DBG("lpOuter->dwSize %d", static_cast<int>(given));
        SDK_LOG_DBG("sizeof(DUZ_AZU_ALARMINCFG_V30) %d", static_cast<int>(sizeof(DUZ_AZU_ALARMINCFG_V30)));
    }
    return ConvertByMap<DUZ_AZU_ALARMINCFG_V30, Mapping>(call);
}

// Base parameters by conversion id; a wrong host size is 6 unless the row says otherwise.
// clang-format off
constexpr ConverterRow kBaseParamRows[] = {
    {4103, ConvertByMap<DUZ_AZU_ALARMINCFG, kAlarmInMap>},
    {4104, ConvertByMap<DUZ_AZU_DAYBLOCKCFG, kDayBlockMap>},
    {4106, ConvertByMap<DUZ_AZU_CFG4106, kCfg4106Map>},
    {4107, ConvertByMap<DUZ_AZU_CFG4107, kCfg4107Map>},
    {4110, ConvertByMap<DUZ_AZU_CFG4110, kCfg4110Map>},
    {4175, ConvertByMap<DUZ_AZU_PICCFG_V30, kPictureMap>},
    {4176, ConvertByMap<DUZ_AZU_CFG4176, kCfg4176Map>},
    {4178, ConvertByMap<DUZ_AZU_CFG4178, kCfg4178Map>},
    {4186, ConvertAlarmInV30<kAlarmInV30Map>},
    {4187, ConvertByMap<DUZ_AZU_DAYBLOCKCFG_V30, kDayBlockV30Map>},
    {4189, ConvertByMap<DUZ_AZU_CFG4189, kCfg4189Map>},
    {4191, ConvertByMap<DUZ_AZU_CFG4191, kCfg4191Map>},
    {4209, ConvertByMap<DUZ_AZU_CFG4209, kCfg4209Map>},
    {4210, ConvertByMap<DUZ_AZU_CFG4210, kCfg4210Map>},
    {4211, ConvertByMap<DUZ_AZU_CFG4211, kCfg4211Map, DUZ_AZU_ERR_PARAMETER>},
    {4212, ConvertByMap<DUZ_AZU_CFG4212, kCfg4212Map>},
    {4213, ConvertByMap<DUZ_AZU_CFG4213, kCfg4213Map>},
    {4214, ConvertByMap<DUZ_AZU_CFG4214, kCfg4214Map>},
    {20483, ConvertByMap<DUZ_AZU_PICCFG_V30, kPictureShortMap>},
    {20484, ConvertByMap<DUZ_AZU_DAYBLOCKCFG_V30, kDayBlockV30ShortMap>},
    {20485, ConvertAlarmInV30<kAlarmInV30ShortMap>},
    {20487, ConvertByMap<DUZ_AZU_CFG4176, kCfg4176ShortMap>},
    {20500, ConvertByMap<DUZ_AZU_PICCFG_V30, kPictureModeMap>},
};

// List commands by SDK command; the converters take the item count.
constexpr ConverterRow kIdListRows[] = {
    {3224, ConvertPresetCfg},
    {3225, ConvertPtzCruiseCfg},
    {3248, ConvertChanInfoList},
};
// clang-format on

const Dispatcher kChain[] = {
    {"ConvertIdListParamByCommand", true, kIdListRows},
    {"ConvertBaseParamByCfgType", false, kBaseParamRows},
};

const ConverterRow* Find(const Dispatcher& d, const ConvertCall& call) {
    const std::uint32_t selector = d.byCommand ? call.sdkCommand : call.conversionId;
    for (const ConverterRow& row : d.rows)
        if (row.selector == selector) return &row;
    return nullptr;
}

}  // namespace

std::span<const Dispatcher> ConversionChain() {
    return kChain;
}

int ConvertConfigStruct(const ConvertCall& call) {
    for (const Dispatcher& d : kChain) {
        const ConverterRow* row = Find(d, call);
        if (row == nullptr) continue;
        return row->convert(call) == 0 ? 1 : 0;
    }
    if (const TestBatchEntry* entry = TestBatchEntryForConversion(call.conversionId))
        return entry->convert(call) == 0 ? 1 : 0;
    const std::uint32_t v = call.devVersion;
    SDK_LOG_DBG("intercomm%x, dvr version[%d.%d %d%d%d]\n", call.conversionId, v >> 24, (v >> 16) & 0xFF,
                ((v >> 10) & 0x3F) + 2000, (v >> 6) & 0xF, v & 0x3F);
    // Nothing converted: no stale error of an earlier call may stand for it.
    SdkSetLastError(DUZ_AZU_ERR_NOT_SUPPORTED);
    return 0;
}
