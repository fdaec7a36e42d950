#include "StdXmlDispatch.h"

#include "SmartEventXml.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {

constexpr std::uint32_t kChannelCondSize = 4;
constexpr std::uint32_t kRegionCondSize = 12;
constexpr std::uint32_t kRegionIdOffset = 8;

// clang-format off
constexpr StdXmlRow kRows[] = {
    {3503, StdMethod::Get, &kRegionEntranceRuleXml, StdXmlArgument::None},
    {3504, StdMethod::Put, &kRegionEntranceRuleXml, StdXmlArgument::DeviceChannel},
    {3505, StdMethod::Get, &kRegionEntranceRegionXml, StdXmlArgument::None},
    {3506, StdMethod::Put, &kRegionEntranceRegionXml, StdXmlArgument::RegionId},
    {3512, StdMethod::Get, &kRegionExitingRuleXml, StdXmlArgument::None},
    {3513, StdMethod::Put, &kRegionExitingRuleXml, StdXmlArgument::DeviceChannel},
    {3514, StdMethod::Get, &kRegionExitingRegionXml, StdXmlArgument::None},
    {3515, StdMethod::Put, &kRegionExitingRegionXml, StdXmlArgument::RegionId},
    {3557, StdMethod::Get, &kUnattendedBaggageRuleXml, StdXmlArgument::None},
    {3558, StdMethod::Put, &kUnattendedBaggageRuleXml, StdXmlArgument::DeviceChannel},
    {3559, StdMethod::Get, &kUnattendedBaggageRegionXml, StdXmlArgument::None},
    {3560, StdMethod::Put, &kUnattendedBaggageRegionXml, StdXmlArgument::RegionId},
    {3566, StdMethod::Get, &kAttendedBaggageRuleXml, StdXmlArgument::None},
    {3567, StdMethod::Put, &kAttendedBaggageRuleXml, StdXmlArgument::DeviceChannel},
    {3568, StdMethod::Get, &kAttendedBaggageRegionXml, StdXmlArgument::None},
    {3569, StdMethod::Put, &kAttendedBaggageRegionXml, StdXmlArgument::RegionId},
};
// clang-format on

const StdXmlRow* FindRow(std::uint32_t stdCommand) {
    for (const StdXmlRow& row : kRows) {
        if (row.stdCommand == stdCommand) return &row;
    }
    return nullptr;
}

std::int32_t CondWord(const StdXmlExchange& x, std::uint32_t size, std::uint32_t offset, std::int32_t* word) {
    if (x.cond == nullptr || x.condSize != size) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    std::memcpy(word, static_cast<const std::uint8_t*>(x.cond) + offset, sizeof *word);
    return kStdXmlConverted;
}

std::int32_t WriteArgument(const StdXmlRow& row, const StdXmlExchange& x, std::int32_t* argument) {
    switch (row.argument) {
    case StdXmlArgument::None:
        return kStdXmlConverted;
    case StdXmlArgument::RegionId:
        return CondWord(x, kRegionCondSize, kRegionIdOffset, argument);
    case StdXmlArgument::DeviceChannel: {
        std::int32_t channel = 0;
        if (CondWord(x, kChannelCondSize, 0, &channel) != kStdXmlConverted) return kStdXmlFailed;
        if (x.numbering == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
        *argument = MapSdkChannelToDevice(*x.numbering, channel);
        return kStdXmlConverted;
    }
    }
    return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
}

}  // namespace

std::int32_t MapSdkChannelToDevice(const DeviceNumbering& n, std::int32_t channel) {
    const std::int64_t c = channel;
    if (c < std::int64_t{n.firstChannel} + n.channelCount || n.digitalChannelCount == 0) return channel;
    if (c >= n.firstDigitalChannel && c < std::int64_t{n.firstDigitalChannel} + n.digitalChannelCount) {
        return static_cast<std::int32_t>(c - n.firstDigitalChannel + n.channelCount + 1);
    }
    return channel;
}

std::int32_t MapDeviceChannelToSdk(const DeviceNumbering& n, std::int32_t channel) {
    const std::int64_t c = channel;
    if (c < std::int64_t{n.firstChannel} + n.channelCount || n.digitalChannelCount == 0) return channel;
    return static_cast<std::int32_t>(c - n.channelCount - 1 + n.firstDigitalChannel);
}

std::int32_t MapSdkAlarmOutToDevice(const DeviceNumbering& n, std::int32_t index) {
    if (index < 0 || static_cast<std::uint32_t>(index) >= n.alarmOutputCount) return -1;
    return index + 1;
}

std::int32_t MapDeviceAlarmOutToSdk(const DeviceNumbering& n, std::int32_t number) {
    if (number < 1 || static_cast<std::uint32_t>(number) > n.alarmOutputCount) return -1;
    return number - 1;
}

std::span<const StdXmlRow> StdXmlRows() {
    return kRows;
}

std::int32_t ConvertSTDXmlByCommand(const StdXmlExchange& x) {
    if (x.in != nullptr && x.inSize == 0) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    if (x.reply != nullptr && x.replyLength == 0) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    const StdXmlRow* row = FindRow(x.stdCommand);
    if (row == nullptr) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return kStdXmlNoConversion;
    }
    if (row->method != x.exportMethod) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    if (row->method == StdMethod::Get) {
        if (x.reply == nullptr)
            return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);  // a failure must not keep a stale error
        return XmlReadDocument(*row->document, x.reply, x.replyLength, x.out, x.outSize) ? kStdXmlConverted
                                                                                         : kStdXmlFailed;
    }
    std::int32_t argument = 0;
    if (WriteArgument(*row, x, &argument) != kStdXmlConverted) return kStdXmlFailed;
    return XmlWriteDocument(*row->document, x.in, x.inSize, x.body, x.bodyLength, argument) ? kStdXmlConverted
                                                                                            : kStdXmlFailed;
}
