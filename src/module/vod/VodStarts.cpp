#include "VodStarts.h"

#include "NetVODEngine.h"

#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {
constexpr DevInfoByte kDevInfoPlayCommands = static_cast<DevInfoByte>(57);
constexpr std::uint8_t kIndexedByNameBit = 0x02;
}  // namespace

std::uint32_t VodByNameCommand(std::int32_t userId) {
    return (GetUserCtrl()->GetDevInfoByte(userId, kDevInfoPlayCommands) & kIndexedByNameBit)
               ? kCmdPlayByNameIndexed
               : kCmdPlayByName;
}

DateTime6 VodTime(const DUZ_AZU_TIME& t) {
    return DateTime6{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}

bool VodRangeValid(const DUZ_AZU_TIME* begin, const DUZ_AZU_TIME* end) {
    if (!begin || !end) return false;
    const DateTime6 from = VodTime(*begin);
    const DateTime6 to = VodTime(*end);
    return CheckDateTimeRange(&from, &to) == 0;
}

void VodCopyName(char* to, std::size_t size, const char* from) {
    std::memset(to, 0, size);
    if (from) std::memcpy(to, from, strnlen(from, size - 1));
}

std::int32_t StartVodSession(const VODStartParam& block, const char* saveName) {
    CNetVODEngine::ModuleInit();
    std::int32_t handle = -1;
    if (CNetVODEngine::StartVOD(&block, saveName, &handle) != 0) {
        CNetVODEngine::ModuleFini();
        return -1;
    }
    SdkSetLastError(DUZ_AZU_NOERROR);
    return handle;
}
