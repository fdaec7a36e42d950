#include "LongCfgLookup.h"

#include "LongCfgRecords.h"
#include "Processors.h"

#include <DiskArray.h>
#include <GlobalCtrl.h>
#include <RequestRecords.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The physical-disk list of the user, as the caller's structure holds it.
int PhysicalDiskRequest(const UserView& user, std::vector<std::uint8_t>& request) {
    auto list = std::make_unique<DUZ_AZU_PHY_DISK_LIST>();
    if (!control::GetPhysicalDisks(user, list.get())) return -1;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(list.get());
    request.assign(bytes, bytes + sizeof(DUZ_AZU_PHY_DISK_LIST));
    return 0;
}

const std::array kCommands{
    LongCfgCommand{3244, kCmdChanItem, 0, LongCfgInput::Exact, nullptr, &ProcessChanItemInfo},
    LongCfgCommand{3370, 0x113408, 68, LongCfgInput::Exact, &ConvertCfg3370, &ProcessValueReport},
    LongCfgCommand{5089, 0x113431, 152, LongCfgInput::AtLeast, &ConvertPdcResultCond5089,
                   &Batch<road::kPdcResults>, kLongCfgFailed, nullptr, 0, true},
    LongCfgCommand{5083, 0x113429, 152, LongCfgInput::AtLeast, &ConvertPdcResultCond, &ProcessHeatMapInfo,
                   kHeatMapFailed, &PlaceHeatMap, 0, true},
    LongCfgCommand{6222, 0x116226, 0, LongCfgInput::Ignored, nullptr, &Batch<road::kNPlusOneDevices>,
                   kLongCfgFailed, nullptr, 0, true},
    // The request is the user's physical-disk list; no processor reads what the device sends.
    LongCfgCommand{6306, 0x111123, sizeof(DUZ_AZU_PHY_DISK_LIST), LongCfgInput::None, nullptr, nullptr,
                   kLongCfgFailed, nullptr, 0, false, &PhysicalDiskRequest},
    LongCfgCommand{3629, 0x1000FA, 72, LongCfgInput::Exact, &ConvertCfg3629,
                   &Batch<road::kRealtimeThermometry>},
    LongCfgCommand{6706, 0x1000FF, 72, LongCfgInput::Exact, &ConvertCfg6706,
                   &Batch<road::kManualThermometry>},
    LongCfgCommand{21301, 0x211501, 1020, LongCfgInput::None, nullptr, &Batch<road::kHddUseRecords>},
    LongCfgCommand{6172, 0x11628A, 260, LongCfgInput::AtLeast, &CopyCond6172, &Batch<road::kUploadEntries>,
                   kLongCfgFailed, nullptr, sizeof(DUZ_AZU_LONGCFG_UPLOAD_COND)},
    LongCfgCommand{6174, 0x11628C, 4868, LongCfgInput::AtLeast, &ConvertCfg6174,
                   &Batch<road::kStreamInfoUpload>},
    LongCfgCommand{51062, 0x511040, 292, LongCfgInput::AtLeast, &CopyCond51062, &ProcessFileUploadStatus},
    LongCfgCommand{51073, 0x511050, 292, LongCfgInput::AtLeast, &CopyCond51073, &ProcessFileUploadStatus},
    LongCfgCommand{21303, 0x211503, 316, LongCfgInput::Exact, &ConverMetadataInfo, &Batch<road::kMetadata>},
    LongCfgCommand{21306, 0x211506, 316, LongCfgInput::Exact, &ConvertCfg21306, &Batch<road::kHealthStatus>},
    LongCfgCommand{21307, 0x211507, 316, LongCfgInput::Exact, &ConvertCfg21307, &Batch<road::kEventStatus>},
    LongCfgCommand{21310, 0x211508, 316, LongCfgInput::Exact, &ConverMetadataInfo,
                   &Batch<road::kSystemAlarm48>},
    LongCfgCommand{21311, 0x211509, 316, LongCfgInput::Exact, &ConverMetadataInfo,
                   &Batch<road::kSystemAlarm712>},
    LongCfgCommand{21312, 0x211510, 316, LongCfgInput::Exact, &ConverMetadataInfo,
                   &Batch<road::kSystemAlarm540>},
    LongCfgCommand{21313, 0x211511, 316, LongCfgInput::Exact, &ConverMetadataInfo,
                   &Batch<road::kIntegrationEvents>},
    LongCfgCommand{21314, 0x211512, 316, LongCfgInput::Exact, &ConverMetadataInfo,
                   &Batch<road::kIntegrationStatus>},
};

}  // namespace

std::span<const LongCfgCommand> LongCfgCommands() {
    return kCommands;
}

const LongCfgCommand* FindLongCfgCommand(std::uint32_t sdkCommand) {
    const auto it = std::ranges::find(kCommands, sdkCommand, &LongCfgCommand::sdkCommand);
    return it == kCommands.end() ? nullptr : &*it;
}

int MakeLongCfgRequest(const LongCfgCommand& row, const UserView& user, const void* input,
                       std::uint32_t inputLength, std::vector<std::uint8_t>& request) {
    request.clear();
    if (row.input == LongCfgInput::Ignored) return 0;
    if (row.input == LongCfgInput::None) {
        if (input && inputLength > 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        // A list that could not be read is the caller's refusal.
        if (row.build && row.build(user, request) != 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return 0;
    }
    const bool given = input && inputLength > 0;
    const std::uint32_t inputSize = row.inputSize ? row.inputSize : row.requestSize;
    if (row.input == LongCfgInput::Exact && inputLength != inputSize) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (row.input == LongCfgInput::AtLeast && (!input || inputLength < inputSize))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (!given) return 0;
    if (!row.convert) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    request.assign(row.requestSize, 0);
    // The converter reads the caller's structure and never writes it.
    auto* sdk = static_cast<std::uint8_t*>(const_cast<void*>(input));
    ConfigCall call;
    call.user = &user;
    call.sdkCommand = row.sdkCommand;
    call.direction = kDirectionSet;
    call.device = std::span<std::uint8_t>(request);
    call.sdk = std::span<std::uint8_t>(sdk, std::min(inputLength, inputSize));
    if (row.convert(call) != 0) {
        request.clear();
        return -1;
    }
    return 0;
}
