#include "ListConvert.h"

#include "AdvancedUserMaps.h"
#include "ConfigLookup.h"
#include "CountedRecords.h"
#include "DetectionMaps.h"
#include "MultiStreamMaps.h"
#include "RegionRuleMaps.h"

#include <SdkLog.h>
#include <StatusConvertErrorCode.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kCountWordSize = 4;

// SDK commands and their device commands.
constexpr std::uint32_t kSdkPresets = 3224;
constexpr std::uint32_t kCmdPresets = 0x11301B;
constexpr std::uint32_t kSdkCruises = 3225;
constexpr std::uint32_t kCmdCruises = 0x11301C;
constexpr std::uint32_t kSdkChanInfo = 3248;
constexpr std::uint32_t kCmdChanInfo = 0x113034;
constexpr std::uint32_t kSdkItems20000 = 20000;
constexpr std::uint32_t kCmdItems20000 = 0x200000;

void MapPresetCond(FieldMap& wire, DUZ_AZU_PRESET_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
}

void MapPreset(FieldMap& wire, DUZ_AZU_PRESET_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Thousandths16(8, host.fValue8);
    wire.Thousandths16(10, host.fValue12);
    wire.Number(12, host.wValue16);
}

void MapCruisePoint(FieldMap& wire, DUZ_AZU_CRUISE_POINT& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
    wire.Thousandths16(8, host.fValue8);
    wire.Thousandths16(10, host.fValue12);
    wire.Number(12, host.byValue16);
    wire.Number(13, host.byValue17);
    wire.Number(14, host.wValue18);
}

void MapPtzCruise(FieldMap& wire, DUZ_AZU_PTZ_CRUISE_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Records(8, 44, host.struPoint, MapCruisePoint);
}

void MapCmd20000Item(FieldMap& wire, DUZ_AZU_CMD20000_ITEM& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
}

void MapChannelGroup(FieldMap& wire, DUZ_AZU_CHANNEL_GROUP& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.byValue12);
}

void MapChannelGroupEx(FieldMap& wire, DUZ_AZU_CHANNEL_GROUP_EX& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
}

void MapPdcRuleCond(FieldMap& wire, DUZ_AZU_PDC_RULE_COND& host) {
    wire.Number(4, host.dwChannel);
}

void MapCmd3407Cond(FieldMap& wire, DUZ_AZU_VCA_CMD3407_COND& host) {
    wire.Number(4, host.dwChannel);
    wire.Number(8, host.byValue8);
}

void MapCond5074(FieldMap& wire, DUZ_AZU_VCA_MODE_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.byValue12);
}

void MapKbUserCond(FieldMap& wire, DUZ_AZU_KBUSER_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
}

// The condition records of count items under rule, consecutive on both sides; converted up to
// the first that fails. A missing buffer or one short of the records is 17.
template <typename Host>
int ConvertConditions(const char* name, const FieldMapping<Host>& mapping, CountRule rule,
                      std::uint32_t count, std::span<std::uint8_t> net, std::span<std::uint8_t> sdk,
                      const RecordRule<Host>& recordRule) {
    if (net.empty() || sdk.empty()) {
        SDK_LOG_DBG("%s buffer is NULL", name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    std::uint64_t n = 0;
    if (!RecordsOf(rule, count, n) || !HoldsRecords(mapping, n, net, sdk))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::uint64_t failed = 0;
    if (ConvertCountedRecords(mapping, n, net, sdk, true, recordRule, &failed) != 0) {
        SDK_LOG_DBG("%s size[%u] is wrong", name, zrt::LoadU32Le(sdk.data() + failed * sizeof(Host)));
        return -1;
    }
    return 0;
}

// The one condition that preset and cruise requests carry, whatever the count.
int ConvertOneCondition(const char* name, std::span<std::uint8_t> net, std::span<std::uint8_t> sdk) {
    if (net.empty() || sdk.empty()) {
        SDK_LOG_DBG("%s buffer is NULL", name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    if (ConvertRecord(kPresetCondMap, net, sdk, true, DUZ_AZU_ERR_VERSION) != 0) {
        SDK_LOG_DBG("%s size[%u] is wrong", name, sdk.size() >= 4 ? zrt::LoadU32Le(sdk.data()) : 0u);
        return -1;
    }
    return 0;
}

// count channel words, host order to big-endian.
int ConvertChanInfoHostToNet(std::uint32_t count, std::span<std::uint8_t> net, std::span<std::uint8_t> sdk) {
    if (net.empty() || sdk.empty()) {
        SDK_LOG_DBG("ConvertChanInfoHostToNet buffer is NULL");
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    // All items name as many channels as the caller gave and the request has room for.
    if (count == kAllItems) count = static_cast<std::uint32_t>(std::min(net.size(), sdk.size()) / 4);
    const std::uint64_t bytes = std::uint64_t{count} * 4;
    if (bytes > net.size() || bytes > sdk.size()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    for (std::uint32_t i = 0; i < count; ++i)
        zrt::StoreU32Be(net.data() + 4 * i, zrt::LoadU32Le(sdk.data() + 4 * i));
    return 0;
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_PRESET_COND> kPresetCondMap{"preset-condition", 20, kLengthWord,
                                                           MapPresetCond};
constexpr FieldMapping<DUZ_AZU_PRESET_CFG> kPresetMap{"preset", 44, kLengthWord, MapPreset};
constexpr FieldMapping<DUZ_AZU_PTZ_CRUISE_CFG> kPtzCruiseMap{"ptz-cruise", 1448, kLengthWord, MapPtzCruise};
// Each device item opens with a u16 length of 32.
constexpr FieldMapping<DUZ_AZU_CMD20000_ITEM> kCmd20000ItemMap{"cmd20000-item", 32, kVersionHead,
                                                               MapCmd20000Item};
constexpr FieldMapping<DUZ_AZU_CHANNEL_GROUP> kChannelGroupMap{"channel-group", 76, kVersionHead,
                                                               MapChannelGroup};
constexpr FieldMapping<DUZ_AZU_CHANNEL_GROUP_EX> kChannelGroupExMap{"channel-group-ex", 76, kVersionHead,
                                                                    MapChannelGroupEx};
constexpr FieldMapping<DUZ_AZU_PDC_RULE_COND> kPdcRuleCondMap{"pdc-rule-condition", 72, kVersionHead,
                                                              MapPdcRuleCond};
constexpr FieldMapping<DUZ_AZU_VCA_CMD3407_COND> kCmd3407CondMap{"cmd3407-condition", 72, kVersionHead,
                                                                 MapCmd3407Cond};
constexpr FieldMapping<DUZ_AZU_VCA_MODE_COND> kCond5074Map{"cond5074", 76, kVersionHead, MapCond5074};
constexpr FieldMapping<DUZ_AZU_KBUSER_COND> kKbUserCondMap{"kb-user-condition", 16, kLengthWord,
                                                           MapKbUserCond};

namespace {

// The keyboard-user commands, whose conditions count 0 as one.
constexpr std::uint32_t kSdkKbUserDev = 2085;
constexpr std::uint32_t kSdkKbUserDevSet = 2086;
constexpr std::uint32_t kSdkKbUserChan = 2087;
constexpr std::uint32_t kSdkKbUserChanSet = 2088;
// The channel-group commands.
constexpr std::uint32_t kSdkGroupFirst = 3352;  // 3352, 3353, 3356, 3357, 3360-3367
constexpr std::uint32_t kSdkGroupEx = 5040;     // and 5041
constexpr std::uint32_t kSdkGroupAlarm = 5049;  // and 5050
constexpr std::uint32_t kSdkChannelStatus = 6189;
constexpr std::uint32_t kSdkCfg1147 = 1147;      // one item by the first word of its condition
constexpr std::uint32_t kSdkPdcRuleList = 3405;  // and 3406
constexpr std::uint32_t kSdkCfg3407 = 3407;      // and 3408

// A condition form: count condition records from sdk into net (behind the count word, when
// the row has one) under rule.
using ConditionForm = int (*)(const char* name, CountRule rule, std::uint32_t count,
                              std::span<std::uint8_t> net, std::span<std::uint8_t> sdk);

template <typename Host, const FieldMapping<Host>& Mapping, std::uint32_t SizeError>
int CountedConditions(const char* name, CountRule rule, std::uint32_t count, std::span<std::uint8_t> net,
                      std::span<std::uint8_t> sdk) {
    return ConvertConditions(name, Mapping, rule, count, net, sdk,
                             RecordRule<Host>{.hostSizeError = SizeError});
}

// The same under a record rule of the condition's own.
template <typename Host, const FieldMapping<Host>& Mapping, const RecordRule<Host>& Rule>
int RuledConditions(const char* name, CountRule rule, std::uint32_t count, std::span<std::uint8_t> net,
                    std::span<std::uint8_t> sdk) {
    return ConvertConditions(name, Mapping, rule, count, net, sdk, Rule);
}

int OneCondition(const char* name, CountRule, std::uint32_t, std::span<std::uint8_t> net,
                 std::span<std::uint8_t> sdk) {
    return ConvertOneCondition(name, net, sdk);
}

int ChannelWords(const char*, CountRule, std::uint32_t count, std::span<std::uint8_t> net,
                 std::span<std::uint8_t> sdk) {
    return ConvertChanInfoHostToNet(count, net, sdk);
}

int ChannelStatusCondition(const char*, CountRule, std::uint32_t, std::span<std::uint8_t> net,
                           std::span<std::uint8_t> sdk) {
    return ConvertCond6189(net, sdk);
}

struct CondRow {
    std::uint32_t sdkCommand;
    const char* name;
    ConditionForm convert;
    CountRule rule;
};

constexpr ConditionForm kChannelGroupCond =
    CountedConditions<DUZ_AZU_CHANNEL_GROUP, kChannelGroupMap, DUZ_AZU_ERR_PARAMETER>;
constexpr ConditionForm kChannelGroupExCond =
    CountedConditions<DUZ_AZU_CHANNEL_GROUP_EX, kChannelGroupExMap, DUZ_AZU_ERR_PARAMETER>;
constexpr ConditionForm kPdcRuleCond =
    CountedConditions<DUZ_AZU_PDC_RULE_COND, kPdcRuleCondMap, DUZ_AZU_ERR_PARAMETER>;
constexpr ConditionForm kCmd3407Cond =
    CountedConditions<DUZ_AZU_VCA_CMD3407_COND, kCmd3407CondMap, DUZ_AZU_ERR_PARAMETER>;
constexpr ConditionForm kKbUserCond =
    CountedConditions<DUZ_AZU_KBUSER_COND, kKbUserCondMap, DUZ_AZU_ERR_VERSION>;
// The mode-list conditions, whose count 0 names one.
constexpr std::uint32_t kSdkModeList = 5074;  // and 5075
constexpr ConditionForm kCond5074 =
    CountedConditions<DUZ_AZU_VCA_MODE_COND, kCond5074Map, DUZ_AZU_ERR_PARAMETER>;

// A wrong dwSize of a 3134 condition is 17, of a 5072 condition 6.
constexpr std::uint32_t kSdk3134 = 3134;
constexpr std::uint32_t kSdk5072 = 5072;
constexpr ConditionForm kCond3134 =
    CountedConditions<DUZ_AZU_CMD3134_COND, kCond3134Map, DUZ_AZU_ERR_PARAMETER>;
constexpr ConditionForm kCond5072 =
    CountedConditions<DUZ_AZU_CMD5072_COND, kCond5072Map, DUZ_AZU_ERR_VERSION>;

// The user conditions of the advanced-user commands: one, written without a count word.
constexpr std::uint32_t kSdkAdvanceUser = 51017;   // 51017-51020
constexpr std::uint32_t kSdkUserPassword = 51025;  // 51025, 51026, 51029
constexpr ConditionForm kCond51017 =
    CountedConditions<DUZ_AZU_ADVANCE_USER_COND, kCond51017Map, DUZ_AZU_ERR_PARAMETER>;
constexpr ConditionForm kCond51025 =
    CountedConditions<DUZ_AZU_USER_PASSWORD_COND, kCond51025Map, DUZ_AZU_ERR_PARAMETER>;
// The stream conditions of 3216/3217; a wrong dwSize is 17.
constexpr std::uint32_t kSdkMultiStream = 3216;
constexpr ConditionForm kMultiStreamCond =
    CountedConditions<DUZ_AZU_MULTI_STREAM_COND, kMultiStreamCondMap, DUZ_AZU_ERR_PARAMETER>;

// The stream conditions of 3349 and 3350/3351; a wrong dwSize is 17.
constexpr std::uint32_t kSdkRoiDetectNum = 3349;
constexpr std::uint32_t kSdkRoiDetect = 3350;
constexpr ConditionForm kMultiStreamGroupCond =
    CountedConditions<DUZ_AZU_MULTI_STREAM_GROUP_COND, kMultiStreamGroupCondMap, DUZ_AZU_ERR_PARAMETER>;
constexpr ConditionForm kRoiDetectCond =
    RuledConditions<DUZ_AZU_ROI_DETECT_COND, kRoiDetectCondMap, kRoiDetectCondRule>;

constexpr CondRow Group(std::uint32_t sdkCommand) {
    return {sdkCommand, "ConvertChannelGroup", kChannelGroupCond, CountRule::ZeroNone};
}

// clang-format off
constexpr CondRow kCondRows[] = {
    {kSdkPresets, "ConvertPrestcfgHostToNet", OneCondition, CountRule::ZeroOne},
    {kSdkCruises, "ConvertPtzCruiseCfgHostToNet", OneCondition, CountRule::ZeroOne},
    {kSdkChanInfo, "ConvertChanInfoHostToNet", ChannelWords, CountRule::ZeroNone},
    {kSdkKbUserDev, "ConvertKBUserDevCond", kKbUserCond, CountRule::ZeroOne},
    {kSdkKbUserDevSet, "ConvertKBUserDevCond", kKbUserCond, CountRule::ZeroOne},
    {kSdkKbUserChan, "ConvertKBUserChanCond", kKbUserCond, CountRule::ZeroOne},
    {kSdkKbUserChanSet, "ConvertKBUserChanCond", kKbUserCond, CountRule::ZeroOne},
    Group(kSdkGroupFirst), Group(kSdkGroupFirst + 1), Group(kSdkGroupFirst + 4), Group(kSdkGroupFirst + 5),
    Group(kSdkGroupFirst + 8), Group(kSdkGroupFirst + 9), Group(kSdkGroupFirst + 10), Group(kSdkGroupFirst + 11),
    Group(kSdkGroupFirst + 12), Group(kSdkGroupFirst + 13), Group(kSdkGroupFirst + 14), Group(kSdkGroupFirst + 15),
    Group(kSdkGroupAlarm), Group(kSdkGroupAlarm + 1),
    {kSdkChannelStatus, "ConvertCond6189", ChannelStatusCondition, CountRule::ExactlyOne},
    {kSdkGroupEx, "ConvertChannelGroup", kChannelGroupExCond, CountRule::ZeroNone},
    {kSdkGroupEx + 1, "ConvertChannelGroup", kChannelGroupExCond, CountRule::ZeroNone},
    {kSdkCfg1147, "ConvertCfg1147Cond", ChannelWords, CountRule::ExactlyOne},
    // The region-rule conditions: 3134's count 0 names none, 5072's names one.
    {kSdk3134, "ConvertCond3134", kCond3134, CountRule::ZeroNone},
    {kSdk3134 + 1, "ConvertCond3134", kCond3134, CountRule::ZeroNone},
    {kSdk5072, "ConvertCond5072", kCond5072, CountRule::ZeroOne},
    {kSdk5072 + 1, "ConvertCond5072", kCond5072, CountRule::ZeroOne},
    {kSdkPdcRuleList, "ConvertCond3405", kPdcRuleCond, CountRule::ZeroNone},
    {kSdkPdcRuleList + 1, "ConvertCond3405", kPdcRuleCond, CountRule::ZeroNone},
    {kSdkCfg3407, "ConvertCond3407", kCmd3407Cond, CountRule::ZeroNone},
    {kSdkCfg3407 + 1, "ConvertCond3407", kCmd3407Cond, CountRule::ZeroNone},
    {kSdkAdvanceUser, "ConvertCond51017", kCond51017, CountRule::ExactlyOne},
    {kSdkAdvanceUser + 1, "ConvertCond51017", kCond51017, CountRule::ExactlyOne},
    {kSdkAdvanceUser + 2, "ConvertCond51017", kCond51017, CountRule::ExactlyOne},
    {kSdkAdvanceUser + 3, "ConvertCond51017", kCond51017, CountRule::ExactlyOne},
    {kSdkUserPassword, "ConvertCond51025", kCond51025, CountRule::ExactlyOne},
    {kSdkUserPassword + 1, "ConvertCond51025", kCond51025, CountRule::ExactlyOne},
    {kSdkUserPassword + 4, "ConvertCond51025", kCond51025, CountRule::ExactlyOne},
    {kSdkModeList, "ConvertCond5074", kCond5074, CountRule::ZeroOne},
    {kSdkModeList + 1, "ConvertCond5074", kCond5074, CountRule::ZeroOne},
    {kSdkMultiStream, "ConvertMutiStreamCompressionCondHostToNet", kMultiStreamCond, CountRule::ZeroOne},
    {kSdkMultiStream + 1, "ConvertMutiStreamCompressionCondHostToNet", kMultiStreamCond, CountRule::ZeroOne},
    {kSdkRoiDetectNum, "ConvertMulStreamChannelGroup", kMultiStreamGroupCond, CountRule::ZeroNone},
    {kSdkRoiDetect, "ConvertRoiDetect", kRoiDetectCond, CountRule::ZeroNone},
    {kSdkRoiDetect + 1, "ConvertRoiDetect", kRoiDetectCond, CountRule::ZeroNone},
};
// clang-format on

}  // namespace

int ConvertCfgCondHostToNet(const ConfigCall& call) {
    const bool condMissing = call.sdk.empty();
    const bool countWord = call.row == nullptr || call.row->options.items.condLead == CondLead::CountWord;
    const std::size_t lead = countWord ? kCountWordSize : 0;
    const bool noCondition = call.row != nullptr && call.row->options.items.condItemSize == 0;
    if (call.device.size() < lead || (condMissing && call.itemCount != kAllItems && !noCondition)) {
        SDK_LOG_DBG("ConvertCfgCondHostToNet buffer is NULL");
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    if (countWord) zrt::StoreU32Be(call.device.data(), call.itemCount);
    if (noCondition) return 0;
    // A row may borrow the condition form of another command.
    const std::uint32_t condCommand = call.row && call.row->options.items.conditionOf
                                          ? call.row->options.items.conditionOf
                                          : call.sdkCommand;
    for (const CondRow& r : kCondRows)
        if (r.sdkCommand == condCommand)
            return r.convert(r.name, r.rule, call.itemCount, call.device.subspan(lead), call.sdk);
    return Fail(DUZ_AZU_ERR_PARAMETER, -1);
}

int ConvertDeviceStatusList(std::uint32_t count, const std::uint8_t* source, void* destination) {
    if (source == nullptr || destination == nullptr) return -1;
    const CKeepLastError keep;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t status = 0;
        std::memcpy(&status, source + 4 * i, sizeof status);
        status = zrt::LoadU32Be(reinterpret_cast<const std::uint8_t*>(&status));
        ConvertCommandStatusToErrorCode(&status);
        const std::uint32_t error = SdkGetLastError();
        std::memcpy(static_cast<std::uint8_t*>(destination) + 4 * i, &error, sizeof error);
    }
    return 0;
}

int ConvertPresetCfg(const ConfigCall& call) {
    return ConvertItems("ConvertPresetCfg", kPresetMap, call, DUZ_AZU_ERR_PARAMETER);
}

int ConvertPtzCruiseCfg(const ConfigCall& call) {
    return ConvertItems("ConvertPtzCruiseCfg", kPtzCruiseMap, call, DUZ_AZU_ERR_PARAMETER);
}

int ConvertCfg20000(const ConfigCall& call) {
    if (call.direction == kDirectionSet) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    // A device item of the wrong length is refused as the caller's error.
    return ConvertItems("ConvertCfg20000", kCmd20000ItemMap, call, DUZ_AZU_ERR_PARAMETER,
                        DUZ_AZU_ERR_PARAMETER);
}

int ConvertChanInfoList(const ConfigCall& call) {
    if (call.itemCount == 0) return 0;
    return ConvertItems("ConvertChanInfo", kChanInfoMap, call, DUZ_AZU_ERR_PARAMETER);
}

namespace {

constexpr std::uint32_t kPresetCondSize = 20;
constexpr std::uint32_t kChannelWordSize = 4;

constexpr ConfigRow kItemRows[] = {
    Row<DUZ_AZU_PRESET_CFG, kPresetMap, ConvertPresetCfg>(
        RowUse::Get, kSdkPresets, kCmdPresets,
        {.items = {.condItemSize = kPresetCondSize, .oneCondition = true}}),
    Row<DUZ_AZU_PTZ_CRUISE_CFG, kPtzCruiseMap, ConvertPtzCruiseCfg>(
        RowUse::Get, kSdkCruises, kCmdCruises,
        {.items = {.condItemSize = kPresetCondSize, .oneCondition = true}}),
    // Items without a condition: the request is the count word alone, whatever block the caller
    // gives as the condition.
    Row<DUZ_AZU_CMD20000_ITEM, kCmd20000ItemMap, ConvertCfg20000>(
        RowUse::Get, kSdkItems20000, kCmdItems20000, {.items = {.callerSize = CallerSize::Unchecked}}),
    Row<DUZ_AZU_CHAN_INFO, kChanInfoMap, ConvertChanInfoList>(
        RowUse::Get, kSdkChanInfo, kCmdChanInfo,
        {.flags = kRowFreeLength, .items = {.condItemSize = kChannelWordSize}}),
};

}  // namespace

std::span<const ConfigRow> ItemRows() {
    static const std::vector<ConfigRow> rows = [] {
        std::vector<ConfigRow> all(std::begin(kItemRows), std::end(kItemRows));
        for (const ConfigRow& row : ChannelStatusRows()) all.push_back(row);
        for (const ConfigRow& row : ExtConfigItemRows()) all.push_back(row);
        for (const ConfigRow& row : Item5040Rows()) all.push_back(row);
        for (const ConfigRow& row : VcaItemRows()) all.push_back(row);
        for (const ConfigRow& row : FirmItemRows()) all.push_back(row);
        for (const ConfigRow& row : RegionRuleItemRows()) all.push_back(row);
        for (const ConfigRow& row : AdvancedUserItemRows()) all.push_back(row);
        for (const ConfigRow& row : MultiStreamItemRows()) all.push_back(row);
        for (const ConfigRow& row : DetectionItemRows()) all.push_back(row);
        return all;
    }();
    return rows;
}
