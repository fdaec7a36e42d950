#include "AlarmHostCommands.h"

#include <CommandRoad.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <iterator>

namespace {
// By control type 1..4.
constexpr std::uint32_t kAssistantCommands[] = {0x1111D9, 0x1111DA, 0x1111DB, 0x1111DC};
}  // namespace

int AlarmHostCommand(std::int32_t userId, std::uint32_t command, std::uint32_t value1, std::uint32_t value2) {
    std::uint8_t body[8];
    zrt::StoreU32Be(body, value1);
    zrt::StoreU32Be(body + 4, value2);
    return SimpleCommandToDvr(userId, command, body, sizeof body, 0, nullptr, 0, nullptr) == 0 ? 0 : -1;
}

int AlarmHostAssistantControl(std::int32_t userId, std::uint32_t controlType, std::uint32_t value1,
                              std::uint32_t value2) {
    if (controlType < 1 || controlType > std::size(kAssistantCommands))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return AlarmHostCommand(userId, kAssistantCommands[controlType - 1], value1, value2);
}
