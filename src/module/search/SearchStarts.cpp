#include "SearchStarts.h"

#include "SearchEngine.h"
#include "SearchRequests.h"

#include <CommandRoad.h>
#include <GlobalCtrl.h>
#include <OneShot.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtFile.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

namespace search {

namespace {

// Devices before this version know only the old file and log searches.
constexpr std::uint32_t kVersionV30Search = 0x0300209C;
constexpr std::uint32_t kCmdGetPicture = 0x111149;
constexpr std::uint32_t kCardBytes = 20;
constexpr std::uint32_t kChannelGroupBase = 0xFFFE;
constexpr std::uint32_t kTextSearchByText = 2;
// File type 7 without a card number is searched as type 9.
constexpr std::uint32_t kFileTypeCardAlarm = 7;
constexpr std::uint32_t kFileTypeCardAll = 9;
// The smart-event log searches one type.
constexpr std::uint32_t kSmartLogMajor = 4;
constexpr std::uint32_t kSmartLogMinor = 162;
constexpr std::uint32_t kMajorPeopleCount = 11;
constexpr std::size_t kPlatformBytes = 56;
constexpr std::size_t kAlarmMessageRequestRest = kAlarmMessageRequestSize - 8;
// Device-information byte 92, bit 2: the event search takes lists as they stand.
constexpr DevInfoByte kDevInfoEventList = static_cast<DevInfoByte>(92);
constexpr std::uint8_t kEventListCapable = 0x04;
constexpr LONG kModeByTypeAndTime = 3;

bool ValidTime(const DUZ_AZU_TIME& t) {
    return t.dwMonth >= 1 && t.dwMonth <= 12 && t.dwDay >= 1 && t.dwDay <= 31 && t.dwHour <= 23 &&
           t.dwMinute <= 59 && t.dwSecond <= 59;
}

// Both times valid and the start not after the stop.
bool TimeRange(const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop) {
    if (!start || !stop || !ValidTime(*start) || !ValidTime(*stop)) return false;
    const DWORD a[6] = {start->dwYear, start->dwMonth,  start->dwDay,
                        start->dwHour, start->dwMinute, start->dwSecond};
    const DWORD b[6] = {stop->dwYear, stop->dwMonth,  stop->dwDay,
                        stop->dwHour, stop->dwMinute, stop->dwSecond};
    return !std::lexicographical_compare(std::begin(b), std::end(b), std::begin(a), std::end(a));
}

int Open(const UserView& user, SearchKind kind, std::uint32_t command, std::vector<std::uint8_t> request,
         std::int32_t* handle) {
    if (request.empty()) return Fail(DUZ_AZU_ERR_VERSION, -1);
    return CNetSearchEngine::StartSearch(user, kind, command, std::move(request), handle);
}

// The file searches by the old and the V30 commands.
int OpenFileSearch(const UserView& user, std::uint32_t command, DUZ_AZU_FILECOND_V40 condition,
                   std::int32_t* handle) {
    if (condition.dwFileType == kFileTypeCardAlarm && condition.dwUseCardNo == 0)
        condition.dwFileType = kFileTypeCardAll;
    const auto& mapping = command == kCmdFindFileV30 ? kFileConditionV30 : kOldFileCondition;
    return Open(user, kSearchFile, command, MappedRequest(mapping, condition), handle);
}

std::uint32_t FileCommand(const UserView& user) {
    return user.deviceVersion < kVersionV30Search ? kCmdFindFile : kCmdFindFileV30;
}

DUZ_AZU_FILECOND_V40 RangeCondition(LONG channel, DWORD fileType, const DUZ_AZU_TIME& start,
                                    const DUZ_AZU_TIME& stop) {
    DUZ_AZU_FILECOND_V40 c{};
    c.lChannel = channel;
    c.dwFileType = fileType;
    c.struStartTime = start;
    c.struStopTime = stop;
    return c;
}

// The log's types and times by select mode.
struct LogRequestFields {
    std::uint32_t major;
    std::uint32_t minor;
    DUZ_AZU_TIME start;
    DUZ_AZU_TIME stop;
};

bool SelectLog(const LogSelection& s, LogRequestFields& out) {
    static constexpr DUZ_AZU_TIME kFirst{1970, 1, 1, 0, 0, 0};
    static constexpr DUZ_AZU_TIME kLast{2150, 1, 1, 0, 0, 0};
    const bool byTime = s.mode == 2 || s.mode == kModeByTypeAndTime;
    if (byTime && !TimeRange(s.start, s.stop)) return false;
    auto all = [](DWORD v) { return v == 0 ? kLogTypeAll : v; };
    switch (s.mode) {
    case 0:
        out = {kLogTypeAll, kLogTypeAll, kFirst, kLast};
        break;
    case 1:
        out = {all(s.major), all(s.minor), kFirst, kLast};
        break;
    case 2:
        out = {kLogTypeAll, kLogTypeAll, *s.start, *s.stop};
        break;
    case kModeByTypeAndTime:
        out = {all(s.major), all(s.minor), *s.start, *s.stop};
        break;
    default:
        out = {s.major, s.minor, {}, {}};
        break;
    }
    return true;
}

int OpenLog(const UserView& user, const LogSelection& selection, std::uint32_t command, const void* platform,
            std::int32_t* handle) {
    LogRequestFields f{};
    if (!SelectLog(selection, f)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (command == kCmdFindSmartLog) {
        f.major = kSmartLogMajor;
        f.minor = kSmartLogMinor;
    }
    COneShotRequest request;
    if (command == kCmdFindLogMatrix) {
        request.Word(f.major).Word(f.minor);
        request.Raw(
            std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(platform), kPlatformBytes));
    } else {
        const LogModel model = LogModelOf(user.device.bytes.data());
        request.Word(f.major).Word(LogTypeToDevice(model, f.major, f.minor));
    }
    if (!request.Record(kTimeWords, f.start) || !request.Record(kTimeWords, f.stop)) return -1;
    return Open(user, kSearchLog, command, request.Bytes(), handle);
}

}  // namespace

int FindFiles(const UserView& user, LONG channel, DWORD fileType, const DUZ_AZU_TIME* start,
              const DUZ_AZU_TIME* stop, std::int32_t* handle) {
    if (!TimeRange(start, stop)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return OpenFileSearch(user, kCmdFindFile, RangeCondition(channel, fileType, *start, *stop), handle);
}

int FindFilesV30(const UserView& user, const DUZ_AZU_FILECOND* condition, std::int32_t* handle) {
    if (!condition || !TimeRange(&condition->struStartTime, &condition->struStopTime))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_FILECOND_V40 c = RangeCondition(condition->lChannel, condition->dwFileType,
                                            condition->struStartTime, condition->struStopTime);
    c.dwIsLocked = condition->dwIsLocked;
    c.dwUseCardNo = condition->dwUseCardNo;
    std::memcpy(c.sCardNumber, condition->sCardNumber, sizeof c.sCardNumber);
    return OpenFileSearch(user, FileCommand(user), c, handle);
}

int FindFilesV40(const UserView& user, const DUZ_AZU_FILECOND_V40* condition, std::int32_t* handle) {
    if (!condition || !TimeRange(&condition->struStartTime, &condition->struStopTime))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_FILECOND_V40 c = *condition;
    if (c.byChannelGroup) c.lChannel = static_cast<LONG>(kChannelGroupBase + c.byChannelGroup);
    return OpenFileSearch(user, FileCommand(user), c, handle);
}

int FindFilesByCard(const UserView& user, LONG channel, DWORD fileType, int findType,
                    const unsigned char* card, const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop,
                    std::int32_t* handle) {
    if ((findType && !card) || !TimeRange(start, stop)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_FILECOND_V40 c = RangeCondition(channel, fileType, *start, *stop);
    c.dwUseCardNo = static_cast<DWORD>(findType);
    // The card number is text: nothing past its terminator is read.
    if (card)
        for (std::uint32_t i = 0; i < kCardBytes && card[i]; ++i) c.sCardNumber[i] = card[i];
    return OpenFileSearch(user, kCmdFindFile, c, handle);
}

int FindFilesByText(const UserView& user, const DUZ_AZU_TEXT_COND* condition, std::int32_t* handle) {
    if (!condition || !TimeRange(&condition->struStartTime, &condition->struStopTime) ||
        condition->dwSearchType > kTextSearchByText)
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_TEXT_COND c = *condition;
    if (c.dwSearchType != kTextSearchByText) std::memset(c.sText, 0, sizeof c.sText);
    return Open(user, kSearchFile, kCmdFindFileByText, MappedRequest(kTextCondition, c), handle);
}

int FindEvents(const UserView& user, const DUZ_AZU_SEARCH_EVENT_PARAM* condition, std::int32_t* handle) {
    if (!condition || !TimeRange(&condition->struStartTime, &condition->struEndTime))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const bool listCapable = (user.Byte(kDevInfoEventList) & kEventListCapable) != 0;
    const int result = Open(user, kSearchFile, kCmdFindEvent, EventRequest(*condition, listCapable), handle);
    if (result != 0) SDK_LOG_DBG("NetSearchFini need recv headlen but[%u]", SdkGetLastError());
    return result;
}

int FindMotion(const UserView& user, const DUZ_AZU_SMART_SEARCH_PARAM* condition, std::int32_t* handle) {
    if (!condition || !TimeRange(&condition->struStartTime, &condition->struStopTime))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return Open(user, kSearchFile, kCmdSmartSearch, MappedRequest(kSmartCondition, *condition), handle);
}

int FindInquestFiles(const UserView& user, std::int32_t* handle) {
    return Open(user, kSearchFile, kCmdInquestFindFile,
                MappedRequest(kOldFileCondition, DUZ_AZU_FILECOND_V40{}), handle);
}

int FindDirectories(const UserView& user, const DUZ_AZU_IPSAN_SEARCH_PARAM* condition, std::int32_t* handle) {
    if (!condition) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return Open(user, kSearchFile, kCmdFindDirectory, MappedRequest(kDirectoryCondition, *condition), handle);
}

int FindPictures(const UserView& user, const DUZ_AZU_FIND_PICTURE_PARAM* condition, std::int32_t* handle) {
    if (!condition || !TimeRange(&condition->struStartTime, &condition->struStopTime))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return Open(user, kSearchFile, kCmdFindPicture, MappedRequest(kPictureCondition, *condition), handle);
}

int FindLabels(const UserView& user, const DUZ_AZU_FIND_LABEL* condition, std::int32_t* handle) {
    if (!condition) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return Open(user, kSearchFile, kCmdFindLabel, MappedRequest(kLabelCondition, *condition), handle);
}

int FindOldLog(const UserView& user, const LogSelection& selection, std::int32_t* handle) {
    return OpenLog(user, selection, kCmdFindLog, nullptr, handle);
}

int FindLogV30(const UserView& user, const LogSelection& selection, bool onlySmart, std::int32_t* handle) {
    const std::uint32_t command = onlySmart                                ? kCmdFindSmartLog
                                  : user.deviceVersion < kVersionV30Search ? kCmdFindLog
                                                                           : kCmdFindLogV30;
    return OpenLog(user, selection, command, nullptr, handle);
}

int FindMatrixLog(const UserView& user, const LogSelection& selection, const void* platform,
                  std::int32_t* handle) {
    if (!platform) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return OpenLog(user, selection, kCmdFindLogMatrix, platform, handle);
}

int FindPeopleCounts(const UserView& user, LONG value, const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop,
                     std::int32_t* handle) {
    LogSelection selection;
    selection.mode = kModeByTypeAndTime;
    selection.major = kMajorPeopleCount;
    selection.minor = static_cast<DWORD>(value);
    selection.start = start;
    selection.stop = stop;
    return FindLogV30(user, selection, false, handle);
}

int FindAlarmMessages(const UserView& user, DWORD number, std::int32_t* handle) {
    if (number == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    COneShotRequest request;
    request.Word(0).Word(number).Zeros(kAlarmMessageRequestRest);
    return Open(user, kSearchAlarmMsg, kCmdFindAlarmMessage, request.Bytes(), handle);
}

namespace {

// The two digits that end a file name of 19, 22 or 24 characters, as one number (240 for any
// other name).
std::uint8_t FileNumber(const char* name, std::size_t room) {
    const std::size_t length = strnlen(name, room);
    char tens = 0, ones = 0;
    if (length == 19 || length == 22 || length == 24) {
        tens = name[length - 2];
        ones = name[length - 1];
    }
    return static_cast<std::uint8_t>((tens + 24) * 10 + ones);
}

bool PictureExchange(std::int32_t userId, const char* name, DeviceReply& reply) {
    return DoSimpleCommandToDvr(userId, kCmdGetPicture, name, static_cast<std::uint32_t>(std::strlen(name)),
                                0, reply) == 0;
}

}  // namespace

LONG FindNextFileV30(std::int32_t handle, DUZ_AZU_FIND_DATA_V30* record) {
    const LONG status = CNetSearchEngine::FindNext(handle, kSearchFile, record, sizeof *record);
    if (status == kFindSuccess)
        record->byFileNumber = FileNumber(record->sFileName, sizeof record->sFileName);
    return status;
}

bool DownloadPicture(std::int32_t userId, const char* name, const char* path) {
    if (!name || !path) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!PictureExchange(userId, name, reply)) return false;
    const ZRT_FILE_T file = ZRT_OpenFile(path, ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
    if (file == ZRT_INVALID_FILE) return Fail(DUZ_AZU_ERR_FILE_CREATE);
    std::uint32_t done = 0;
    const auto length = static_cast<std::uint32_t>(reply.body.size());
    const bool written =
        length == 0 || (ZRT_WriteFile(file, reply.body.data(), length, &done) == 0 && done == length);
    ZRT_CloseFile(file);
    return written ? true : Fail(DUZ_AZU_ERR_FILE_WRITE);
}

bool FetchPicture(std::int32_t userId, const char* name, char* buffer, DWORD size, DWORD* returned) {
    const bool query = !buffer && size == 0 && returned;
    if (!name || (!query && (!buffer || size == 0))) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!PictureExchange(userId, name, reply)) return false;
    const auto length = static_cast<DWORD>(reply.body.size());
    if (buffer) {
        if (length == 0 || length > size) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
        std::memcpy(buffer, reply.body.data(), length);
    }
    if (returned) *returned = length;
    return true;
}

}  // namespace search
