#include "ListConvert.h"

#include "ConfigLookup.h"

#include <SdkLog.h>
#include <StatusConvertErrorCode.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kCountWordSize = 4;

// SDK commands and their device commands.
constexpr std::uint32_t kSdkPresets = 3224;
constexpr std::uint32_t kCmdPresets = 0x11301B;
constexpr std::uint32_t kSdkCruises = 3225;
constexpr std::uint32_t kCmdCruises = 0x11301C;
constexpr std::uint32_t kSdkChanInfo = 3248;
constexpr std::uint32_t kCmdChanInfo = 0x113034;

// The per-item condition forms and the commands that send them.
enum class CondForm : std::uint8_t {
    OnePreset,
    OneCruise,
    ChannelWords,
    ChannelGroup,
    ChannelGroupEx,
    KbUserDev,
    KbUserChan
};

struct CondRow {
    std::uint32_t sdkCommand;
    CondForm form;
};

// clang-format off
constexpr CondRow kCondRows[] = {
    {kSdkPresets, CondForm::OnePreset}, {kSdkCruises, CondForm::OneCruise}, {kSdkChanInfo, CondForm::ChannelWords},
    {2085, CondForm::KbUserDev}, {2086, CondForm::KbUserDev}, {2087, CondForm::KbUserChan}, {2088, CondForm::KbUserChan},
    {3352, CondForm::ChannelGroup}, {3353, CondForm::ChannelGroup}, {3356, CondForm::ChannelGroup},
    {3357, CondForm::ChannelGroup}, {3360, CondForm::ChannelGroup}, {3361, CondForm::ChannelGroup},
    {3362, CondForm::ChannelGroup}, {3363, CondForm::ChannelGroup}, {3364, CondForm::ChannelGroup},
    {3365, CondForm::ChannelGroup}, {3366, CondForm::ChannelGroup}, {3367, CondForm::ChannelGroup},
    {5049, CondForm::ChannelGroup}, {5050, CondForm::ChannelGroup},
    {5040, CondForm::ChannelGroupEx}, {5041, CondForm::ChannelGroupEx},
};
// clang-format on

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

void MapChanInfo(FieldMap& wire, DUZ_AZU_CHAN_INFO& host) {
    wire.Number(4, host.byValue4);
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

void MapKbUserCond(FieldMap& wire, DUZ_AZU_KBUSER_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
}

// count condition items (0: none for channel groups, one for the others), consecutive on both
// sides; converted up to the first that fails. A missing buffer is 17.
template <typename Host>
int ConvertConditions(const char* name, const FieldMapping<Host>& mapping, std::uint32_t count,
                      bool zeroMeansOne, std::span<std::uint8_t> net, std::span<std::uint8_t> sdk,
                      std::uint32_t sizeError) {
    if (net.empty() || sdk.empty()) {
        SDK_LOG_DBG("%s buffer is NULL", name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    const std::uint64_t n = count == 0 ? (zeroMeansOne ? 1 : 0) : count;
    if (n * sizeof(Host) > sdk.size() || n * mapping.wireSize > net.size())
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    for (std::uint64_t i = 0; i < n; ++i) {
        auto item = sdk.subspan(static_cast<std::size_t>(i * sizeof(Host)), sizeof(Host));
        if (ConvertRecord(mapping,
                          net.subspan(static_cast<std::size_t>(i * mapping.wireSize), mapping.wireSize), item,
                          true, sizeError) != 0) {
            SDK_LOG_DBG("%s size[%u] is wrong", name, zrt::LoadU32Le(item.data()));
            return -1;
        }
    }
    return 0;
}

// count items (0 means one), each converted by the map; the host array is cleared first on a
// read. Stops at the first item that fails. Both arrays must hold every item.
template <typename Host>
int ConvertItems(const char* name, const FieldMapping<Host>& mapping, const ConfigCall& call,
                 std::uint32_t setSizeError) {
    if (call.device.empty() || call.sdk.empty()) {
        SDK_LOG_ERR("%s buffer is NULL", name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    const std::uint64_t n = call.itemCount == 0 ? 1 : call.itemCount;
    if (n > kMaxItems || n * sizeof(Host) > call.sdk.size() || n * mapping.wireSize > call.device.size())
        return Fail(call.direction == kDirectionSet ? DUZ_AZU_ERR_PARAMETER : DUZ_AZU_ERR_VERSION, -1);
    const bool toDevice = call.direction == kDirectionSet;
    if (toDevice)
        std::memset(call.device.data(), 0, static_cast<std::size_t>(n * mapping.wireSize));
    else
        std::memset(call.sdk.data(), 0, static_cast<std::size_t>(n * sizeof(Host)));
    for (std::uint64_t i = 0; i < n; ++i) {
        auto device = call.device.subspan(static_cast<std::size_t>(i * mapping.wireSize), mapping.wireSize);
        auto sdk = call.sdk.subspan(static_cast<std::size_t>(i * sizeof(Host)), sizeof(Host));
        if (ConvertRecord(mapping, device, sdk, toDevice, setSizeError) != 0) {
            SDK_LOG_ERR("%s IDCount[%u] size[%u] is wrong", name, call.itemCount,
                        toDevice ? zrt::LoadU32Le(sdk.data()) : zrt::LoadU32Be(device.data()));
            return -1;
        }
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
constexpr FieldMapping<DUZ_AZU_CHAN_INFO> kChanInfoMap{"chan-info", 68, kVersionHead, MapChanInfo,
                                                       kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CHANNEL_GROUP> kChannelGroupMap{"channel-group", 76, kVersionHead,
                                                               MapChannelGroup};
constexpr FieldMapping<DUZ_AZU_CHANNEL_GROUP_EX> kChannelGroupExMap{"channel-group-ex", 76, kVersionHead,
                                                                    MapChannelGroupEx};
constexpr FieldMapping<DUZ_AZU_KBUSER_COND> kKbUserCondMap{"kb-user-condition", 16, kLengthWord,
                                                           MapKbUserCond};

int ConvertCfgCondHostToNet(const ConfigCall& call) {
    const bool condMissing = call.sdk.empty();
    const bool countWord = call.row == nullptr || call.row->options.condLead == CondLead::CountWord;
    const std::size_t lead = countWord ? kCountWordSize : 0;
    if (call.device.size() < lead || (condMissing && call.itemCount != kAllItems)) {
        SDK_LOG_DBG("ConvertCfgCondHostToNet buffer is NULL");
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    if (countWord) zrt::StoreU32Be(call.device.data(), call.itemCount);
    const std::span<std::uint8_t> net = call.device.subspan(lead);
    const std::span<std::uint8_t> sdk = call.sdk;
    // A row may borrow the condition form of another command.
    const std::uint32_t condCommand =
        call.row && call.row->options.conditionOf ? call.row->options.conditionOf : call.sdkCommand;
    const CondRow* row = nullptr;
    for (const CondRow& r : kCondRows)
        if (r.sdkCommand == condCommand) row = &r;
    if (row == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t n = call.itemCount;
    switch (row->form) {
    case CondForm::OnePreset:
        return ConvertOneCondition("ConvertPrestcfgHostToNet", net, sdk);
    case CondForm::OneCruise:
        return ConvertOneCondition("ConvertPtzCruiseCfgHostToNet", net, sdk);
    case CondForm::ChannelWords:
        return ConvertChanInfoHostToNet(n, net, sdk);
    case CondForm::ChannelGroup:
        return ConvertConditions("ConvertChannelGroup", kChannelGroupMap, n, false, net, sdk,
                                 DUZ_AZU_ERR_PARAMETER);
    case CondForm::ChannelGroupEx:
        return ConvertConditions("ConvertChannelGroup", kChannelGroupExMap, n, false, net, sdk,
                                 DUZ_AZU_ERR_PARAMETER);
    case CondForm::KbUserDev:
        return ConvertConditions("ConvertKBUserDevCond", kKbUserCondMap, n, true, net, sdk,
                                 DUZ_AZU_ERR_VERSION);
    case CondForm::KbUserChan:
        return ConvertConditions("ConvertKBUserChanCond", kKbUserCondMap, n, true, net, sdk,
                                 DUZ_AZU_ERR_VERSION);
    }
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

int ConvertChanInfoList(const ConfigCall& call) {
    if (call.itemCount == 0) return 0;
    return ConvertItems("ConvertChanInfo", kChanInfoMap, call, DUZ_AZU_ERR_PARAMETER);
}

namespace {

constexpr std::uint32_t kPresetCondSize = 20;
constexpr std::uint32_t kChannelWordSize = 4;

constexpr ConfigRow kItemRows[] = {
    Row<DUZ_AZU_PRESET_CFG, kPresetMap, ConvertPresetCfg>(
        RowUse::Get, kSdkPresets, kCmdPresets, {.condItemSize = kPresetCondSize, .oneCondition = true}),
    Row<DUZ_AZU_PTZ_CRUISE_CFG, kPtzCruiseMap, ConvertPtzCruiseCfg>(
        RowUse::Get, kSdkCruises, kCmdCruises, {.condItemSize = kPresetCondSize, .oneCondition = true}),
    Row<DUZ_AZU_CHAN_INFO, kChanInfoMap, ConvertChanInfoList>(
        RowUse::Get, kSdkChanInfo, kCmdChanInfo, {.flags = kRowFreeLength, .condItemSize = kChannelWordSize}),
};

}  // namespace

std::span<const ConfigRow> ItemRows() {
    return kItemRows;
}
