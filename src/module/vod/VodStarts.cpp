#include "VodStarts.h"

#include "NetVODEngine.h"

#include <CommandRoad.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace vod {
namespace {

constexpr DevInfoByte kDevInfoPlayCommands = static_cast<DevInfoByte>(57);
constexpr std::uint8_t kIndexedByNameBit = 0x02;

constexpr std::size_t kMaxPlayName = 100;  // names must be shorter
constexpr std::size_t kMaxSaveName = 256;
constexpr std::size_t kMaxLockName = 100;
constexpr std::uint32_t kNoChannel = 0xFFFFFFFFu;
constexpr std::uint32_t kMaxFileSizeMB = 4000;
constexpr std::uint32_t kDefaultFileSizeMB = 256;

constexpr std::uint32_t kCmdLockByName = 0x30112;
constexpr std::uint32_t kCmdUnlockByName = 0x30113;
constexpr std::uint32_t kCmdLockByTime = 0x30114;
constexpr std::uint32_t kCmdUnlockByTime = 0x30115;

std::size_t Length(const char* text, std::size_t limit) {
    return strnlen(text, limit + 1);
}

bool NameFits(const char* name, bool emptyAllowed) {
    if (!name) return false;
    const std::size_t n = Length(name, kMaxPlayName);
    return n < kMaxPlayName && (emptyAllowed || n > 0);
}

bool SaveNameFits(const char* name) {
    return name && Length(name, kMaxSaveName) <= kMaxSaveName;
}

DateTime6 Time(const DUZ_AZU_TIME& t) {
    return DateTime6{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}

bool RangeValid(const DUZ_AZU_TIME* begin, const DUZ_AZU_TIME* end) {
    if (!begin || !end) return false;
    const DateTime6 from = Time(*begin);
    const DateTime6 to = Time(*end);
    return CheckDateTimeRange(&from, &to) == 0;
}

// Copies at most size - 1 characters and terminates.
void CopyName(char* to, std::size_t size, const char* from) {
    std::memset(to, 0, size);
    if (from) std::memcpy(to, from, strnlen(from, size - 1));
}

// The start command of a by-name start on this user's device.
std::uint32_t ByNameCommand(const UserView& user) {
    return (user.Byte(kDevInfoPlayCommands) & kIndexedByNameBit) ? kCmdPlayByNameIndexed : kCmdPlayByName;
}

VODStartParam ByName(const UserView& user, std::uint32_t type, std::uint32_t command, const char* name) {
    VODStartParam block;
    block.dwStartType = type;
    block.dwStartCommand = command;
    block.lUserID = user.id;
    CopyName(block.sFileName, kMaxPlayName, name);
    return block;
}

VODStartParam ByTime(const UserView& user, std::uint32_t type, std::uint32_t command, std::uint32_t channel,
                     const DUZ_AZU_TIME& begin, const DUZ_AZU_TIME& end) {
    VODStartParam block;
    block.dwStartType = type;
    block.dwStartCommand = command;
    block.lUserID = user.id;
    block.dwChannel = channel;
    block.struBeginTime = Time(begin);
    block.struEndTime = Time(end);
    return block;
}

// The engine's start of the block; a download's file opened with it.
bool Start(const UserView& user, const VODStartParam& block, const char* saveName, std::int32_t* handle) {
    return CNetVODEngine::StartVOD(user, block, saveName, handle) == 0;
}

bool PlayByName(const UserView& user, const char* name, DUZ_AZU_WND window, std::uint8_t engine,
                std::int32_t* handle) {
    VODStartParam block = ByName(user, kVodPlayByName, ByNameCommand(user), name);
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(window);
    block.byDecodeEngine = engine;
    return Start(user, block, nullptr, handle);
}

}  // namespace

bool StartPlayByName(const UserView& user, const char* name, DUZ_AZU_WND window, std::int32_t* handle) {
    if (!NameFits(name, false)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PlayByName(user, name, window, 0, handle);
}

bool StartPlayByNameEx(const UserView& user, const PlayByNameExParam* param, std::int32_t* handle) {
    if (!param || param->byDecodeEngine > 1) return Fail(DUZ_AZU_ERR_PARAMETER);
    char name[kMaxPlayName + 1] = {};
    std::memcpy(name, param->sFileName, sizeof(param->sFileName));
    if (!NameFits(name, false)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return PlayByName(user, name, param->hPlayWnd, param->byDecodeEngine, handle);
}

bool StartPlayReverseByName(const UserView& user, const char* name, DUZ_AZU_WND window,
                            std::int32_t* handle) {
    if (!NameFits(name, true)) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block = ByName(user, kVodPlayByName, kCmdPlayReverseByName, name);
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(window);
    return Start(user, block, nullptr, handle);
}

bool StartPlayByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                     const DUZ_AZU_TIME* end, DUZ_AZU_WND window, std::int32_t* handle) {
    if (!RangeValid(begin, end)) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block = ByTime(user, kVodPlayByTime, kCmdPlayByTime, channel, *begin, *end);
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(window);
    return Start(user, block, nullptr, handle);
}

bool StartPlayByTimeExtended(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                             const DUZ_AZU_TIME* end, std::uint32_t extra1, std::uint32_t extra2,
                             DUZ_AZU_WND window, std::int32_t* handle) {
    if (!RangeValid(begin, end)) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block = ByTime(user, kVodPlayByTimeExtended, kCmdPlayByTimeExtended, channel, *begin, *end);
    block.dwExtraParam1 = extra1;
    block.dwExtraParam2 = extra2;
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(window);
    return Start(user, block, nullptr, handle);
}

bool StartPlayByStream(const UserView& user, const PlayByStreamCond* cond, std::int32_t* handle) {
    if (!cond || !RangeValid(&cond->struBeginTime, &cond->struEndTime) || cond->byDecodeEngine > 1)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    const bool byId = cond->struStreamInfo.byBytes4[0] != 0;
    if (!byId && cond->struStreamInfo.dwValue36 == kNoChannel) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block;
    if (byId) {
        block =
            ByTime(user, kVodPlayByStreamId, kCmdPlayByStreamId, 0, cond->struBeginTime, cond->struEndTime);
        block.struBeginTime = block.struEndTime = DateTime6{};
        std::memcpy(block.struStreamInfo, &cond->struStreamInfo, sizeof(block.struStreamInfo));
        block.struStreamBegin = Time(cond->struBeginTime);
        block.struStreamEnd = Time(cond->struEndTime);
    } else {
        block = ByTime(user, kVodPlayByTime, kCmdPlayByTime, cond->struStreamInfo.dwValue36,
                       cond->struBeginTime, cond->struEndTime);
        block.byRequestOption1 = cond->byOption1;
        block.byRequestOption2 = cond->byOption2;
    }
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(cond->hPlayWnd);
    block.byDecodeEngine = cond->byDecodeEngine;
    return Start(user, block, nullptr, handle);
}

bool StartPlayReverseByTime(const UserView& user, DUZ_AZU_WND window, const TimeRangeCond* cond,
                            std::int32_t* handle) {
    if (!cond || !RangeValid(&cond->struBeginTime, &cond->struEndTime)) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block = ByTime(user, kVodPlayByTime, kCmdPlayReverseByTime, cond->dwChannel,
                                 cond->struBeginTime, cond->struEndTime);
    block.byRequestOption1 = cond->byOption1;
    block.byRequestOption2 = cond->byOption2;
    block.byRequestFlag = cond->byRequestFlag;
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(window);
    return Start(user, block, nullptr, handle);
}

bool StartGetFileByName(const UserView& user, const char* deviceName, const char* saveName,
                        std::int32_t* handle) {
    if (!NameFits(deviceName, true) || !SaveNameFits(saveName)) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block = ByName(user, kVodDownloadByName, ByNameCommand(user), deviceName);
    CopyName(block.sSaveFile, sizeof(block.sSaveFile), saveName);
    return Start(user, block, block.sSaveFile, handle);
}

bool StartGetFileByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                        const DUZ_AZU_TIME* end, const char* saveName, std::int32_t* handle) {
    if (!RangeValid(begin, end) || !SaveNameFits(saveName)) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block = ByTime(user, kVodDownloadByTime, kCmdPlayByTime, channel, *begin, *end);
    CopyName(block.sSaveFile, sizeof(block.sSaveFile), saveName);
    return Start(user, block, block.sSaveFile, handle);
}

bool StartGetFileByRange(const UserView& user, const char* saveName, const TimeRangeCond* cond,
                         std::int32_t* handle) {
    if (!cond || !SaveNameFits(saveName) || !RangeValid(&cond->struBeginTime, &cond->struEndTime))
        return Fail(DUZ_AZU_ERR_PARAMETER);
    if (cond->byIndexedDownload && cond->dwFileSizeMB > kMaxFileSizeMB) return Fail(DUZ_AZU_ERR_PARAMETER);
    VODStartParam block = ByTime(user, kVodDownloadByTime, kCmdPlayByTime, cond->dwChannel,
                                 cond->struBeginTime, cond->struEndTime);
    block.byRequestOption1 = cond->byOption1;
    block.byRequestOption2 = cond->byOption2;
    block.byRequestFlag = cond->byRequestFlag;
    block.byIndexedDownload = cond->byIndexedDownload;
    CopyName(block.sSaveFile, sizeof(block.sSaveFile), saveName);
    if (!cond->byIndexedDownload) return Start(user, block, block.sSaveFile, handle);
    block.dwFirstFileNo = cond->dwFirstFileNo;
    block.dwFileSizeMB = cond->dwFileSizeMB ? cond->dwFileSizeMB : kDefaultFileSizeMB;
    return Start(user, block, nullptr, handle);
}

bool LockFileByName(std::int32_t userId, const char* name, bool lock) {
    if (!name || Length(name, kMaxLockName) > kMaxLockName) return Fail(DUZ_AZU_ERR_PARAMETER);
    return SimpleCommandToDvr(userId, lock ? kCmdLockByName : kCmdUnlockByName, name,
                              static_cast<std::uint32_t>(Length(name, kMaxLockName)), 0, nullptr, 0,
                              nullptr) == 0;
}

bool LockFileByTime(std::int32_t userId, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                    const DUZ_AZU_TIME* end, bool lock) {
    if (!RangeValid(begin, end)) return Fail(DUZ_AZU_ERR_PARAMETER);
    // The channel, then each time as six words.
    COneShotRequest request;
    request.Word(channel);
    for (const DUZ_AZU_TIME* t : {begin, end})
        request.Word(t->dwYear)
            .Word(t->dwMonth)
            .Word(t->dwDay)
            .Word(t->dwHour)
            .Word(t->dwMinute)
            .Word(t->dwSecond);
    const auto& body = request.Bytes();
    return SimpleCommandToDvr(userId, lock ? kCmdLockByTime : kCmdUnlockByTime, body.data(),
                              static_cast<std::uint32_t>(body.size()), 0, nullptr, 0, nullptr) == 0;
}

}  // namespace vod
