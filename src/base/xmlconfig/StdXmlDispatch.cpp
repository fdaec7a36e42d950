#include "StdXmlDispatch.h"

#include "ScheduleXml.h"
#include "SmartEventXml.h"
#include "ThermalXml.h"
#include "TriggerXml.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t kChannelCondSize = 4;
constexpr std::uint32_t kRegionCondSize = 12;
constexpr std::uint32_t kRegionIdOffset = 8;
constexpr std::uint32_t kPresetCondSize = 268;
constexpr std::uint32_t kPresetChannelOffset = 4;
constexpr std::uint32_t kStreamCondSize = 20;
constexpr std::uint32_t kStreamChannelOffset = 4;
constexpr std::uint32_t kStreamIndexOffset = 8;

constexpr std::uint32_t kExchangeTimeoutMs = 10000;

constexpr const char* kEntrance = "/TELOS/Smart/regionEntrance/%d";
constexpr const char* kEntranceRegion = "/TELOS/Smart/regionEntrance/%d/regions/%d";
constexpr const char* kExiting = "/TELOS/Smart/regionExiting/%d";
constexpr const char* kExitingRegion = "/TELOS/Smart/regionExiting/%d/regions/%d";
constexpr const char* kUnattended = "/TELOS/Smart/unattendedBaggage/%d";
constexpr const char* kUnattendedRegion = "/TELOS/Smart/unattendedBaggage/%d/regions/%d";
constexpr const char* kAttended = "/TELOS/Smart/attendedBaggage/%d";
constexpr const char* kAttendedRegion = "/TELOS/Smart/attendedBaggage/%d/regions/%d";

constexpr StdMethod G = StdMethod::Get;
constexpr StdMethod P = StdMethod::Put;
constexpr StdMethod D = StdMethod::Delete;
constexpr StdCondition kNone = StdCondition::None;
constexpr StdCondition kChannel = StdCondition::Channel;
constexpr StdCondition kRegion = StdCondition::ChannelRegion;
constexpr StdCondition kStream = StdCondition::ChannelStream;
constexpr StdCondition kPreset16 = StdCondition::ChannelPreset16;
constexpr StdCondition kPreset32 = StdCondition::ChannelPreset32;
constexpr StdCondition kRegionByte = StdCondition::ChannelRegionByte;
constexpr StdCondition kAny = StdCondition::AnyChannel;
constexpr StdXmlArgument kNoArgument = StdXmlArgument::None;
constexpr StdXmlArgument kDeviceChannel = StdXmlArgument::DeviceChannel;
constexpr StdXmlArgument kRegionId = StdXmlArgument::RegionId;
constexpr StdXmlArgument kStreamText = StdXmlArgument::ChannelStreamText;
constexpr StdXmlArgument kSdkChannel = StdXmlArgument::SdkChannel;
constexpr StdRefusal M = StdRefusal::Mapped;
constexpr StdRefusal M17 = StdRefusal::Mapped17;
constexpr StdRefusal Z = StdRefusal::NonZero;
constexpr std::uint32_t kWait = kExchangeTimeoutMs;

constexpr const char* kEntranceTrigger = "/TELOS/Event/triggers/regionEntrance-%d";
constexpr const char* kExitingTrigger = "/TELOS/Event/triggers/regionExiting-%d";
constexpr const char* kUnattendedTrigger = "/TELOS/Event/triggers/unattendedBaggage-%d";
constexpr const char* kAttendedTrigger = "/TELOS/Event/triggers/attendedBaggage-%d";
constexpr const char* kThermometryTrigger = "/TELOS/Event/triggers/thermometry-%d";
constexpr const char* kThermometryPresetTrigger = "/TELOS/Event/triggers/thermometry-%d/preset/%d";
constexpr const char* kFireTrigger = "/TELOS/Event/triggers/fireDetection-%d";
constexpr const char* kBlackListTrigger = "/TELOS/Event/triggers/blackList-%d";
constexpr const char* kWhiteListTrigger = "/TELOS/Event/triggers/whiteList-%d";
constexpr const char* kEntranceSchedule = "/TELOS/Event/schedules/regionEntrances/regionEntrance-%d";
constexpr const char* kExitingSchedule = "/TELOS/Event/schedules/regionExitings/regionExiting-%d";
constexpr const char* kUnattendedSchedule = "/TELOS/Event/schedules/unattendedBaggages/unattendedBaggage-%d";
constexpr const char* kAttendedSchedule = "/TELOS/Event/schedules/attendedBaggages/attendedBaggage-%d";
constexpr const char* kBlackListSchedule = "/TELOS/Event/schedules/blackList/blackList-%d";
constexpr const char* kWhiteListSchedule = "/TELOS/Event/schedules/whiteList/whiteList-%d";
constexpr const char* kFireSchedule = "/TELOS/Event/schedules/fireDetections/fireDetection-%d";
constexpr const char* kThermometrySchedule = "/TELOS/Event/schedules/thermometry/thermometry-%d";
constexpr const char* kRegionClip = "/TELOS/Streaming/channels/%d0%d/regionClip";
constexpr const char* kBasicParam = "/TELOS/Thermal/channels/%d/thermometry/basicParam";
constexpr const char* kScene = "/TELOS/Thermal/channels/%d/thermometry/%d";
constexpr const char* kAlarmRules = "/TELOS/Thermal/channels/%d/thermometry/%d/alarmRules";
constexpr const char* kManualBasic = "/TELOS/Thermal/manualThermBasic/channels/%d";
constexpr const char* kFireDetection = "/TELOS/Thermal/channels/%d/fireDetection";
constexpr const char* kFireShieldMask = "/TELOS/Thermal/channels/%d/fireShieldMask";
constexpr const char* kThermIntell = "/TELOS/Thermal/channels/%d/thermIntell";

// clang-format off
constexpr StdXmlRow kRows[] = {
    // Capability documents, read as they stand.
    {3500, G, "/TELOS/Smart/capabilities", kNone, 0, nullptr, kNoArgument},
    {3501, G, "/TELOS/Event/triggersCap", kNone, 0, nullptr, kNoArgument},
    {3502, G, "/TELOS/Smart/regionEntrance/%d/capabilities", kChannel, 0, nullptr, kNoArgument},
    {3511, G, "/TELOS/Smart/regionExiting/%d/capabilities", kChannel, 0, nullptr, kNoArgument},
    {3556, G, "/TELOS/Smart/unattendedBaggage/%d/capabilities", kChannel, 0, nullptr, kNoArgument},
    {3565, G, "/TELOS/Smart/attendedBaggage/%d/capabilities", kChannel, 0, nullptr, kNoArgument},
    // The smart-event rules and their regions.
    {3503, G, kEntrance, kChannel, kWait, &kRegionEntranceRuleXml, kNoArgument},
    {3504, P, kEntrance, kChannel, kWait, &kRegionEntranceRuleXml, kDeviceChannel},
    {3505, G, kEntranceRegion, kRegion, kWait, &kRegionEntranceRegionXml, kNoArgument},
    {3506, P, kEntranceRegion, kRegion, kWait, &kRegionEntranceRegionXml, kRegionId},
    {3512, G, kExiting, kChannel, kWait, &kRegionExitingRuleXml, kNoArgument},
    {3513, P, kExiting, kChannel, kWait, &kRegionExitingRuleXml, kDeviceChannel},
    {3514, G, kExitingRegion, kRegion, kWait, &kRegionExitingRegionXml, kNoArgument},
    {3515, P, kExitingRegion, kRegion, kWait, &kRegionExitingRegionXml, kRegionId},
    {3557, G, kUnattended, kChannel, kWait, &kUnattendedBaggageRuleXml, kNoArgument},
    {3558, P, kUnattended, kChannel, kWait, &kUnattendedBaggageRuleXml, kDeviceChannel},
    {3559, G, kUnattendedRegion, kRegion, kWait, &kUnattendedBaggageRegionXml, kNoArgument},
    {3560, P, kUnattendedRegion, kRegion, kWait, &kUnattendedBaggageRegionXml, kRegionId},
    {3566, G, kAttended, kChannel, kWait, &kAttendedBaggageRuleXml, kNoArgument},
    {3567, P, kAttended, kChannel, kWait, &kAttendedBaggageRuleXml, kDeviceChannel},
    {3568, G, kAttendedRegion, kRegion, kWait, &kAttendedBaggageRegionXml, kNoArgument},
    {3569, P, kAttendedRegion, kRegion, kWait, &kAttendedBaggageRegionXml, kRegionId},
    // Triggers: one document for every event.
    {3507, G, kEntranceTrigger, kChannel, kWait, &kEventTriggerXml, kNoArgument},
    {3508, P, kEntranceTrigger, kChannel, kWait, &kEventTriggerXml, kSdkChannel, M, "regionEntrance"},
    {3516, G, kExitingTrigger, kChannel, kWait, &kEventTriggerXml, kNoArgument},
    {3517, P, kExitingTrigger, kChannel, kWait, &kEventTriggerXml, kSdkChannel, M, "regionExiting"},
    {3561, G, kUnattendedTrigger, kChannel, kWait, &kEventTriggerXml, kNoArgument},
    {3562, P, kUnattendedTrigger, kChannel, kWait, &kEventTriggerXml, kSdkChannel, M, "unattendedBaggage"},
    {3570, G, kAttendedTrigger, kChannel, kWait, &kEventTriggerXml, kNoArgument},
    {3571, P, kAttendedTrigger, kChannel, kWait, &kEventTriggerXml, kSdkChannel, M, "attendedBaggage"},
    {3632, G, kThermometryTrigger, kPreset32, 0, &kEventTriggerXml, kNoArgument, Z, nullptr, kThermometryPresetTrigger},
    {3633, P, kThermometryTrigger, kPreset32, 0, &kEventTriggerXml, kSdkChannel, Z, "thermometry",
     kThermometryPresetTrigger},
    {3638, G, kFireTrigger, kChannel, 0, &kEventTriggerXml, kNoArgument, M17},
    {3639, P, kFireTrigger, kChannel, 0, &kEventTriggerXml, kSdkChannel, M17, "fireDetection"},
    {6626, G, kBlackListTrigger, kChannel, 0, &kEventTriggerXml, kNoArgument},
    {6627, P, kBlackListTrigger, kChannel, 0, &kEventTriggerXml, kSdkChannel, M, "blackList"},
    {6628, G, kWhiteListTrigger, kChannel, 0, &kEventTriggerXml, kNoArgument},
    {6629, P, kWhiteListTrigger, kChannel, 0, &kEventTriggerXml, kSdkChannel, M, "whiteList"},
    // Arming schedules: one document for every event.
    {3509, G, kEntranceSchedule, kChannel, 0, &kEventScheduleXml, kNoArgument},
    {3510, P, kEntranceSchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, M, "regionEntrance"},
    {3518, G, kExitingSchedule, kChannel, 0, &kEventScheduleXml, kNoArgument},
    {3519, P, kExitingSchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, M, "regionExiting"},
    {3563, G, kUnattendedSchedule, kChannel, 0, &kEventScheduleXml, kNoArgument},
    {3564, P, kUnattendedSchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, M, "unattendedBaggage"},
    {3572, G, kAttendedSchedule, kChannel, 0, &kEventScheduleXml, kNoArgument},
    {3573, P, kAttendedSchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, M, "attendedBaggage"},
    {6622, G, kBlackListSchedule, kChannel, 0, &kEventScheduleXml, kNoArgument},
    {6623, P, kBlackListSchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, M, "blackList"},
    {6624, G, kWhiteListSchedule, kChannel, 0, &kEventScheduleXml, kNoArgument},
    {6625, P, kWhiteListSchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, M, "whiteList"},
    {6672, G, kFireSchedule, kChannel, 0, &kEventScheduleXml, kNoArgument, M17},
    {6673, P, kFireSchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, M17, "fireDetection"},
    {6751, G, kThermometrySchedule, kChannel, 0, &kEventScheduleXml, kNoArgument, Z},
    {6752, P, kThermometrySchedule, kChannel, 0, &kEventScheduleXml, kDeviceChannel, Z, "thermometry"},
    // Schedules read raw, through the ability export.
    {3584, G, kEntranceSchedule, kChannel, 0, nullptr, kNoArgument},
    {3585, G, kExitingSchedule, kChannel, 0, nullptr, kNoArgument},
    {3590, G, kUnattendedSchedule, kChannel, 0, nullptr, kNoArgument},
    {3591, G, kAttendedSchedule, kChannel, 0, nullptr, kNoArgument},
    {6750, G, kThermometrySchedule, kChannel, 0, nullptr, kNoArgument, Z},
    // Clipping regions of a stream.
    {3574, G, "/TELOS/Streaming/channels/%d0%d/regionClip/capabilities", kStream, 0, nullptr, kNoArgument},
    {3575, G, kRegionClip, kStream, 0, &kRegionClipXml, kNoArgument},
    {3576, P, kRegionClip, kStream, 0, &kRegionClipXml, kStreamText},
    // Thermometry: capabilities hold -1 in the channel's place.
    {3620, G, "/TELOS/Thermal/channels/%d/thermometry/basicParam/capabilities", kAny, 0, nullptr, kNoArgument},
    {3621, G, kBasicParam, kChannel, 0, &kThermometryBasicParamXml, kNoArgument, M17},
    {3622, P, kBasicParam, kChannel, 0, &kThermometryBasicParamXml, kDeviceChannel, M17},
    {3623, G, "/TELOS/Thermal/channels/%d/thermometry/1/capabilities", kAny, 0, nullptr, kNoArgument},
    {3624, G, kScene, kPreset16, 0, &kThermometrySceneXml, kNoArgument, M17},
    {3625, P, kScene, kPreset16, 0, &kThermometrySceneXml, kNoArgument, M17},
    {3626, G, "/TELOS/Thermal/channels/%d/thermometry/1/alarmRules/capabilities", kAny, 0, nullptr, kNoArgument},
    {3627, G, kAlarmRules, kPreset16, 0, &kThermometryAlarmRuleXml, kNoArgument, Z},
    {3628, P, kAlarmRules, kPreset16, 0, &kThermometryAlarmRuleXml, kNoArgument, Z},
    {6707, G, "/TELOS/Thermal/manualThermometry/channels/%d/capabilities", kAny, 0, nullptr, kNoArgument},
    {6708, P, "/TELOS/Thermal/manualThermometry/channels/%d", kChannel, 0, &kManualThermometryXml, kNoArgument, Z},
    {6712, G, kThermIntell, kChannel, 0, &kThermIntellXml, kNoArgument, M17},
    {6713, P, kThermIntell, kChannel, 0, &kThermIntellXml, kSdkChannel, M17},
    {6715, G, "/TELOS/Thermal/manualThermBasic/channels/%d/capabilities", kAny, 0, nullptr, kNoArgument},
    {6716, P, kManualBasic, kChannel, 0, &kManualThermBasicXml, kDeviceChannel, Z},
    {6717, G, kManualBasic, kChannel, 0, &kManualThermBasicXml, kNoArgument, Z},
    // Fire detection and its shield mask.
    {3635, G, "/TELOS/Thermal/channels/%d/fireDetection/capabilities", kAny, 0, nullptr, kNoArgument},
    {3636, G, kFireDetection, kChannel, 0, &kFireDetectionXml, kNoArgument, M17},
    {3637, P, kFireDetection, kChannel, 0, &kFireDetectionXml, kNoArgument, M17},
    {6718, G, "/TELOS/Thermal/channels/%d/fireShieldMask/capabilities", kAny, 0, nullptr, kNoArgument},
    {6723, P, kFireShieldMask, kChannel, 0, &kFireShieldMaskXml, kNoArgument, M17},
    {6724, G, kFireShieldMask, kChannel, 0, &kFireShieldMaskXml, kNoArgument, M17},
    {6737, D, "/TELOS/Thermal/channels/%d/fireShieldMask/regions/%d", kRegionByte, 0, nullptr, kNoArgument, M17},
};
// clang-format on

std::int32_t CondWord(const StdXmlExchange& x, std::uint32_t size, std::uint32_t offset, std::int32_t* word) {
    if (x.cond == nullptr || x.condSize != size) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    std::memcpy(word, static_cast<const std::uint8_t*>(x.cond) + offset, sizeof *word);
    return kStdXmlConverted;
}

std::int32_t WriteArgument(const StdXmlRow& row, const StdXmlExchange& x, std::int32_t* argument,
                           std::string* text) {
    switch (row.argument) {
    case StdXmlArgument::ChannelStreamText: {
        std::int32_t channel = 0;
        std::int32_t stream = 0;
        if (CondWord(x, kStreamCondSize, kStreamChannelOffset, &channel) != kStdXmlConverted ||
            CondWord(x, kStreamCondSize, kStreamIndexOffset, &stream) != kStdXmlConverted)
            return kStdXmlFailed;
        if (x.numbering == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
        *text = std::to_string(MapSdkChannelToDevice(*x.numbering, channel)) + "0" +
                std::to_string(static_cast<std::int64_t>(stream) + 1);
        return kStdXmlConverted;
    }
    case StdXmlArgument::None:
        return kStdXmlConverted;
    case StdXmlArgument::RegionId:
        return CondWord(x, kRegionCondSize, kRegionIdOffset, argument);
    case StdXmlArgument::SdkChannel:
        if (row.cond == StdCondition::ChannelPreset32)
            return CondWord(x, kPresetCondSize, kPresetChannelOffset, argument);
        return CondWord(x, kChannelCondSize, 0, argument);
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

const StdXmlRow* FindStdXmlRow(std::uint32_t stdCommand) {
    for (const StdXmlRow& row : kRows) {
        if (row.stdCommand == stdCommand) return &row;
    }
    return nullptr;
}

std::int32_t ConvertSTDXmlByCommand(const StdXmlExchange& x) {
    if (x.in != nullptr && x.inSize == 0) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    if (x.reply != nullptr && x.replyLength == 0) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    const StdXmlRow* row = FindStdXmlRow(x.stdCommand);
    // A DELETE carries no body.
    if (row != nullptr && row->method == StdMethod::Delete && x.exportMethod == StdMethod::Put)
        return kStdXmlConverted;
    if (row == nullptr || row->document == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlNoConversion);
    if (row->method != x.exportMethod) return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);
    if (row->method == StdMethod::Get) {
        if (x.reply == nullptr)
            return Fail(DUZ_AZU_ERR_PARAMETER, kStdXmlFailed);  // a failure must not keep a stale error
        return XmlReadDocument(*row->document, x.reply, x.replyLength, x.out, x.outSize, x.numbering)
                   ? kStdXmlConverted
                   : kStdXmlFailed;
    }
    std::int32_t argument = 0;
    std::string text;
    if (WriteArgument(*row, x, &argument, &text) != kStdXmlConverted) return kStdXmlFailed;
    if (row->eventWord != nullptr) text = row->eventWord;
    return XmlWriteDocument(*row->document, x.in, x.inSize, x.body, x.bodyLength, argument,
                            text.empty() ? nullptr : text.c_str(), x.numbering)
               ? kStdXmlConverted
               : kStdXmlFailed;
}
