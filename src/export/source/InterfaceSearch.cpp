// Search and picture-download exports.
#include <CommandRoad.h>
#include <ExportGuard.h>
#include <SdkLog.h>
#include <SearchEngine.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKSearch.h>
#include <zrt/ZrtFile.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kVersionV30Search = 0x0300209C;
constexpr std::uint32_t kCmdGetPicture = 0x111149;
constexpr std::uint32_t kCardBytes = 20;
constexpr std::uint32_t kChannelGroupBase = 0xFFFE;
constexpr std::uint32_t kMarkerLog = 1;
constexpr std::uint32_t kMarkerAlarmMsg = 4;
constexpr std::uint32_t kMajorPeopleCount = 11;
constexpr std::uint32_t kTextSearchByText = 2;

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
    return !std::lexicographical_compare(b, b + 6, a, a + 6);
}

void PutWord(std::uint8_t* block, std::size_t at, std::uint32_t v) {
    std::memcpy(block + at, &v, 4);
}
void PutTime(std::uint8_t* block, std::size_t at, const DUZ_AZU_TIME& t) {
    std::memcpy(block + at, &t, sizeof t);
}

// The common start: the kind's use, the session, and the use given back on failure.
LONG StartInited(std::int32_t user, std::int32_t kind, std::uint32_t marker, std::uint32_t command,
                 const void* condition, std::uint32_t size) {
    SearchParams params;
    params.marker = marker;
    params.command = command;
    params.condition = condition;
    params.conditionSize = size;
    std::int32_t handle = -1;
    if (CNetSearchEngine::StartSearch(user, kind, &handle, params) != 0) {
        CNetSearchEngine::NetSearchFini(kind);
        return -1;
    }
    SdkSetLastError(DUZ_AZU_NOERROR);
    return handle;
}

LONG Start(std::int32_t user, std::int32_t kind, std::uint32_t marker, std::uint32_t command,
           const void* condition, std::uint32_t size) {
    if (CNetSearchEngine::NetSearchInit(kind) != 0) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    return StartInited(user, kind, marker, command, condition, size);
}

template <typename Body>
LONG StartExport(LONG user, Body&& body) {
    return ExportUserCall<LONG>(user, -1, std::forward<Body>(body));
}

std::uint32_t FileCommand(LONG user) {
    return GetUserCtrl()->GetDeviceVersion(user) < kVersionV30Search ? kCmdFindFile : kCmdFindFileV30;
}

// The file condition of the V30 and V40 starts.
void FillFileCondition(std::uint8_t* c, const DUZ_AZU_FILECOND& v) {
    using L = FileConditionLayout;
    PutWord(c, L::kChannel, static_cast<std::uint32_t>(v.lChannel));
    PutWord(c, L::kFileType, v.dwFileType);
    PutWord(c, L::kLocked, v.dwIsLocked);
    PutWord(c, L::kCardFlag, v.dwUseCardNo);
    std::memcpy(c + L::kCard, v.sCardNumber, kCardBytes);
    PutTime(c, L::kStart, v.struStartTime);
    PutTime(c, L::kStop, v.struStopTime);
}

// The log condition by select mode.
void FillLogCondition(std::uint8_t* c, LONG mode, DWORD major, DWORD minor, const DUZ_AZU_TIME* start,
                      const DUZ_AZU_TIME* stop) {
    static constexpr DUZ_AZU_TIME kFirst{1970, 1, 1, 0, 0, 0};
    static constexpr DUZ_AZU_TIME kLast{2150, 1, 1, 0, 0, 0};
    const DUZ_AZU_TIME zero{};
    auto all = [](DWORD v) { return v == 0 ? kLogTypeAll : v; };
    switch (mode) {
    case 0:
        major = minor = kLogTypeAll;
        start = &kFirst;
        stop = &kLast;
        break;
    case 1:
        major = all(major);
        minor = all(minor);
        start = &kFirst;
        stop = &kLast;
        break;
    case 2:
        major = minor = kLogTypeAll;
        break;
    case 3:
        major = all(major);
        minor = all(minor);
        break;
    default:
        start = stop = &zero;
        break;
    }
    PutWord(c, 0, major);
    PutWord(c, 4, minor);
    PutTime(c, 8, *start);
    PutTime(c, 32, *stop);
}

bool LogTimesNeeded(LONG mode, const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop) {
    return (mode != 2 && mode != 3) || TimeRange(start, stop);
}

LONG StartLog(LONG user, LONG mode, DWORD major, DWORD minor, const DUZ_AZU_TIME* start,
              const DUZ_AZU_TIME* stop, std::uint32_t command, const void* platform) {
    if (!LogTimesNeeded(mode, start, stop)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::uint8_t c[kLogConditionSize] = {};
    FillLogCondition(c, mode, major, minor, start, stop);
    if (platform) std::memcpy(c + 56, platform, 56);
    return Start(user, kSearchLog, kMarkerLog, command, c, sizeof c);
}

LONG LogV30(LONG user, LONG mode, DWORD major, DWORD minor, const DUZ_AZU_TIME* start,
            const DUZ_AZU_TIME* stop, BOOL onlySmart) {
    const std::uint32_t command = onlySmart ? kCmdFindSmartLog
                                  : GetUserCtrl()->GetDeviceVersion(user) < kVersionV30Search
                                      ? kCmdFindLog
                                      : kCmdFindLogV30;
    return StartLog(user, mode, major, minor, start, stop, command, nullptr);
}

// Fetch: a status, or -1.
LONG Fetch(LONG handle, std::int32_t kind, void* record, std::uint32_t size, bool clearError = true) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!record) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        std::int32_t status = 0;
        if (CNetSearchEngine::FindNext(handle, kind, record, size, &status) != 0) return -1;
        if (clearError) SdkSetLastError(DUZ_AZU_NOERROR);
        return status;
    });
}

BOOL Close(LONG handle, std::int32_t kind) {
    return ExportBool([&] {
        if (CNetSearchEngine::StopSearch(handle, kind) != 0) return false;
        return CNetSearchEngine::NetSearchFini(kind) == 0;
    });
}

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

}  // namespace

extern "C" {

LONG ZENT_CALL DUZ_AZU_FindFile(LONG lUserID, LONG lChannel, DWORD dwFileType, DUZ_AZU_TIME* lpStartTime,
                                DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindFile UserID[%d]Channel[%d]FileType[%d]", static_cast<int>(lUserID),
                static_cast<int>(lChannel), static_cast<int>(dwFileType));
    return StartExport(lUserID, [&]() -> LONG {
        if (!TimeRange(lpStartTime, lpStopTime)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        std::uint8_t c[kFileConditionSize] = {};
        PutWord(c, FileConditionLayout::kChannel, static_cast<std::uint32_t>(lChannel));
        PutWord(c, FileConditionLayout::kFileType, dwFileType);
        PutTime(c, FileConditionLayout::kStart, *lpStartTime);
        PutTime(c, FileConditionLayout::kStop, *lpStopTime);
        return Start(lUserID, kSearchFile, 0, kCmdFindFile, c, sizeof c);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFile_V30(LONG lUserID, DUZ_AZU_FILECOND* pFindCond) {
    SDK_LOG_INF("DUZ_AZU_FindFile_V30 lUserID[%d]", static_cast<int>(lUserID));
    return StartExport(lUserID, [&]() -> LONG {
        if (!pFindCond || !TimeRange(&pFindCond->struStartTime, &pFindCond->struStopTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        std::uint8_t c[kFileConditionSize] = {};
        FillFileCondition(c, *pFindCond);
        return Start(lUserID, kSearchFile, 0, FileCommand(lUserID), c, sizeof c);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFile_V40(LONG lUserID, DUZ_AZU_FILECOND_V40* pFindCond) {
    SDK_LOG_INF("DUZ_AZU_FindFile_V40 lUserID[%d]", static_cast<int>(lUserID));
    return StartExport(lUserID, [&]() -> LONG {
        if (!pFindCond || !TimeRange(&pFindCond->struStartTime, &pFindCond->struStopTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        DUZ_AZU_FILECOND v30{};
        v30.lChannel = pFindCond->lChannel;
        v30.dwFileType = pFindCond->dwFileType;
        v30.dwIsLocked = pFindCond->dwIsLocked;
        v30.dwUseCardNo = pFindCond->dwUseCardNo;
        std::memcpy(v30.sCardNumber, pFindCond->sCardNumber, sizeof v30.sCardNumber);
        v30.struStartTime = pFindCond->struStartTime;
        v30.struStopTime = pFindCond->struStopTime;
        if (pFindCond->byChannelGroup)
            v30.lChannel = static_cast<LONG>(kChannelGroupBase + pFindCond->byChannelGroup);
        std::uint8_t c[kFileConditionSize] = {};
        FillFileCondition(c, v30);
        c[FileConditionLayout::kExtra1] = pFindCond->byDeviceByte1;
        c[FileConditionLayout::kExtra2] = pFindCond->byDeviceByte2;
        return Start(lUserID, kSearchFile, 0, FileCommand(lUserID), c, sizeof c);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFileByCard(LONG lUserID, LONG lChannel, DWORD dwFileType, int nFindType,
                                      unsigned char* sCardNumber, DUZ_AZU_TIME* lpStartTime,
                                      DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindFileByCard lUserID[%d] Channel[%d] FileType[%d]", static_cast<int>(lUserID),
                static_cast<int>(lChannel), static_cast<int>(dwFileType));
    return StartExport(lUserID, [&]() -> LONG {
        if ((nFindType && !sCardNumber) || !TimeRange(lpStartTime, lpStopTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        using L = FileConditionLayout;
        std::uint8_t c[kFileConditionSize] = {};
        PutWord(c, L::kChannel, static_cast<std::uint32_t>(lChannel));
        PutWord(c, L::kFileType, dwFileType);
        PutWord(c, L::kCardFlag, static_cast<std::uint32_t>(nFindType));
        // The card number is text: nothing past its terminator is read.
        if (sCardNumber)
            for (std::uint32_t i = 0; i < kCardBytes && sCardNumber[i]; ++i) c[L::kCard + i] = sCardNumber[i];
        PutTime(c, L::kStart, *lpStartTime);
        PutTime(c, L::kStop, *lpStopTime);
        return Start(lUserID, kSearchFile, 0, kCmdFindFile, c, sizeof c);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFileByEvent(LONG lUserID, DUZ_AZU_SEARCH_EVENT_PARAM* lpSearchEventParam) {
    SDK_LOG_INF("DUZ_AZU_FindFileByEvent");
    return StartExport(lUserID, [&]() -> LONG {
        if (!lpSearchEventParam ||
            !TimeRange(&lpSearchEventParam->struStartTime, &lpSearchEventParam->struEndTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        const LONG handle =
            Start(lUserID, kSearchFile, 0, kCmdFindEvent, lpSearchEventParam, kEventConditionSize);
        if (handle < 0) SDK_LOG_DBG("NetSearchFini need recv headlen but[%u]", SdkGetLastError());
        return handle;
    });
}

LONG ZENT_CALL DUZ_AZU_SmartSearch(LONG lUserID, DUZ_AZU_SMART_SEARCH_PARAM* pSmartSearchParam) {
    return StartExport(lUserID, [&]() -> LONG {
        if (!pSmartSearchParam ||
            !TimeRange(&pSmartSearchParam->struStartTime, &pSmartSearchParam->struStopTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return Start(lUserID, kSearchFile, 0, kCmdSmartSearch, pSmartSearchParam, kSmartConditionSize);
    });
}

LONG ZENT_CALL DUZ_AZU_InquestFindFile(LONG lUserID) {
    SDK_LOG_INF("DUZ_AZU_InquestFindFile");
    return StartExport(lUserID, [&]() -> LONG {
        const std::uint8_t c[kFileConditionSize] = {};
        return Start(lUserID, kSearchFile, 0, kCmdInquestFindFile, c, sizeof c);
    });
}

LONG ZENT_CALL DUZ_AZU_FindIpSanDirectory(LONG lUserID, DUZ_AZU_IPSAN_SEARCH_PARAM* pIpsanParam) {
    return StartExport(lUserID, [&]() -> LONG {
        if (!pIpsanParam) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return Start(lUserID, kSearchFile, 0, kCmdFindDirectory, pIpsanParam, kDirectoryConditionSize);
    });
}

LONG ZENT_CALL DUZ_AZU_FindPicture(LONG lUserID, DUZ_AZU_FIND_PICTURE_PARAM* pFindParam) {
    SDK_LOG_INF("FindPicture lUserID[%d]", static_cast<int>(lUserID));
    return StartExport(lUserID, [&]() -> LONG {
        if (!pFindParam || !TimeRange(&pFindParam->struStartTime, &pFindParam->struStopTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return Start(lUserID, kSearchFile, 0, kCmdFindPicture, pFindParam, kPictureConditionSize);
    });
}

LONG ZENT_CALL DUZ_AZU_FindRecordLabel(LONG lUserID, DUZ_AZU_FIND_LABEL* lpFindLabel) {
    return StartExport(lUserID, [&]() -> LONG {
        if (!lpFindLabel) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return Start(lUserID, kSearchFile, 0, kCmdFindLabel, lpFindLabel, kLabelConditionSize);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFileByText(LONG lUserID, DUZ_AZU_TEXT_COND* pTextCond) {
    SDK_LOG_INF("DUZ_AZU_FindFileByText lUserID[%d]", static_cast<int>(lUserID));
    return StartExport(lUserID, [&]() -> LONG {
        if (!pTextCond || !TimeRange(&pTextCond->struStartTime, &pTextCond->struStopTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (CNetSearchEngine::NetSearchInit(kSearchFile) != 0) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
        if (pTextCond->dwSearchType > kTextSearchByText) {
            CNetSearchEngine::NetSearchFini(kSearchFile);
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        }
        std::uint8_t c[kTextConditionSize] = {};
        zrt::StoreU32Be(c, static_cast<std::uint32_t>(pTextCond->lChannel));
        auto times = [&](std::size_t at, const DUZ_AZU_TIME& t) {
            const std::uint32_t w[6] = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
            for (int i = 0; i < 6; ++i) zrt::StoreU32Be(c + at + 4 * i, w[i]);
        };
        times(8, pTextCond->struStartTime);
        times(32, pTextCond->struStopTime);
        zrt::StoreU32Be(c + 56, pTextCond->dwSearchType);
        c[60] = pTextCond->byDeviceFlag;
        if (pTextCond->dwSearchType == kTextSearchByText)
            std::memcpy(c + 96, pTextCond->sText, sizeof pTextCond->sText);
        return StartInited(lUserID, kSearchFile, 0, kCmdFindFileByText, c, sizeof c);
    });
}

LONG ZENT_CALL DUZ_AZU_FindDVRLog(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                  DUZ_AZU_TIME* lpStartTime, DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindDVRLog lUserID[%d] lSelectMode[%d] dwMajorType[%d] dwMinorType[%d]",
                static_cast<int>(lUserID), static_cast<int>(lSelectMode), static_cast<int>(dwMajorType),
                static_cast<int>(dwMinorType));
    return StartExport(lUserID, [&]() -> LONG {
        return StartLog(lUserID, lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime, kCmdFindLog,
                        nullptr);
    });
}

LONG ZENT_CALL DUZ_AZU_FindDVRLog_V30(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                      DUZ_AZU_TIME* lpStartTime, DUZ_AZU_TIME* lpStopTime, BOOL bOnlySmart) {
    SDK_LOG_INF("DUZ_AZU_FindDVRLog_V30");
    return StartExport(lUserID, [&]() -> LONG {
        return LogV30(lUserID, lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime, bOnlySmart);
    });
}

LONG ZENT_CALL DUZ_AZU_FindDVRLog_Matrix(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                         void* pPlatform, DUZ_AZU_TIME* lpStartTime,
                                         DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindDVRLog_Matrix");
    return StartExport(lUserID, [&]() -> LONG {
        if (!pPlatform) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return StartLog(lUserID, lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime,
                        kCmdFindLogMatrix, pPlatform);
    });
}

LONG ZENT_CALL DUZ_AZU_FindPDCInfo(LONG lUserID, LONG lValue, DUZ_AZU_TIME* lpStartTime,
                                   DUZ_AZU_TIME* lpStopTime) {
    return StartExport(lUserID, [&]() -> LONG {
        return LogV30(lUserID, 3, kMajorPeopleCount, static_cast<DWORD>(lValue), lpStartTime, lpStopTime,
                      FALSE);
    });
}

LONG ZENT_CALL DUZ_AZU_FindAlarmMessage(LONG lUserID, DWORD dwNumber) {
    SDK_LOG_INF("DUZ_AZU_FindAlarmMessage lUserID[%d]", static_cast<int>(lUserID));
    return StartExport(lUserID, [&]() -> LONG {
        if (dwNumber == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        const std::uint32_t c[2] = {0, dwNumber};
        return Start(lUserID, kSearchAlarmMsg, kMarkerAlarmMsg, kCmdFindAlarmMessage, c, sizeof c);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextFile(LONG lFindHandle, DUZ_AZU_FIND_DATA* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextFile lFindHandle [%d]", static_cast<int>(lFindHandle));
    return Fetch(lFindHandle, kSearchFile, lpFindData, sizeof(DUZ_AZU_FIND_DATA));
}

LONG ZENT_CALL DUZ_AZU_FindNextFile_V30(LONG lFindHandle, DUZ_AZU_FIND_DATA_V30* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextFile_V30 lFindHandle[%d]", static_cast<int>(lFindHandle));
    const LONG status = Fetch(lFindHandle, kSearchFile, lpFindData, sizeof(DUZ_AZU_FIND_DATA_V30));
    if (status == kFindSuccess)
        lpFindData->byFileNumber = FileNumber(lpFindData->sFileName, sizeof lpFindData->sFileName);
    return status;
}

LONG ZENT_CALL DUZ_AZU_FindNextFile_Card(LONG lFindHandle, DUZ_AZU_FIND_DATA_CARD* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextFile_Card lFindHandle[%d]", static_cast<int>(lFindHandle));
    return Fetch(lFindHandle, kSearchFile, lpFindData, sizeof(DUZ_AZU_FIND_DATA_CARD));
}

LONG ZENT_CALL DUZ_AZU_FindNextEvent(LONG lSearchHandle, DUZ_AZU_SEARCH_EVENT_RET* lpSearchEventRet) {
    SDK_LOG_INF("DUZ_AZU_FindNextEvent");
    return Fetch(lSearchHandle, kSearchFile, lpSearchEventRet, sizeof(DUZ_AZU_SEARCH_EVENT_RET));
}

LONG ZENT_CALL DUZ_AZU_SearchNextInfo(LONG lSearchHandle, DUZ_AZU_SMART_SEARCH_RET* lpSmartSearchRet) {
    return Fetch(lSearchHandle, kSearchFile, lpSmartSearchRet, sizeof(DUZ_AZU_SMART_SEARCH_RET));
}

LONG ZENT_CALL DUZ_AZU_InquestFindNextFile(LONG lFindHandle, DUZ_AZU_INQUEST_FILEINFO* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_InquestFindNextFile");
    return Fetch(lFindHandle, kSearchFile, lpFindData, sizeof(DUZ_AZU_INQUEST_FILEINFO));
}

LONG ZENT_CALL DUZ_AZU_FindNextDirectory(LONG lFindHandle, DUZ_AZU_IPSAN_SEARCH_RET* lpFindData) {
    return Fetch(lFindHandle, kSearchFile, lpFindData, sizeof(DUZ_AZU_IPSAN_SEARCH_RET));
}

LONG ZENT_CALL DUZ_AZU_FindNextPicture(LONG lFindHandle, DUZ_AZU_FIND_PICTURE* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextPicture");
    return Fetch(lFindHandle, kSearchFile, lpFindData, sizeof(DUZ_AZU_FIND_PICTURE));
}

LONG ZENT_CALL DUZ_AZU_FindNextLabel(LONG lFindHandle, DUZ_AZU_FINDLABEL_DATA* lpFindData) {
    return Fetch(lFindHandle, kSearchFile, lpFindData, sizeof(DUZ_AZU_FINDLABEL_DATA), false);
}

LONG ZENT_CALL DUZ_AZU_FindNextLog(LONG lLogHandle, DUZ_AZU_LOG* lpLogData) {
    SDK_LOG_INF("DUZ_AZU_FindNextLog lLogHandle[%d]", static_cast<int>(lLogHandle));
    return Fetch(lLogHandle, kSearchLog, lpLogData, sizeof(DUZ_AZU_LOG));
}

LONG ZENT_CALL DUZ_AZU_FindNextLog_V30(LONG lLogHandle, DUZ_AZU_LOG_V30* lpLogData) {
    SDK_LOG_INF("DUZ_AZU_FindNextLog_V30");
    return Fetch(lLogHandle, kSearchLog, lpLogData, sizeof(DUZ_AZU_LOG_V30));
}

LONG ZENT_CALL DUZ_AZU_FindNextLog_MATRIX(LONG lLogHandle, DUZ_AZU_LOG_V30* lpLogData) {
    SDK_LOG_INF("DUZ_AZU_FindNextLog_MATRIX");
    return Fetch(lLogHandle, kSearchLog, lpLogData, sizeof(DUZ_AZU_LOG_V30));
}

LONG ZENT_CALL DUZ_AZU_FindNextPDCInfo(LONG lLogHandle, DUZ_AZU_PDC_INFO* lpInfo) {
    return Fetch(lLogHandle, kSearchLog, lpInfo, sizeof(DUZ_AZU_PDC_INFO));
}

LONG ZENT_CALL DUZ_AZU_FindNextAlarmMessage(LONG lFindHandle, DUZ_AZU_ALARM_MESSAGE* lpMessage) {
    SDK_LOG_INF("DUZ_AZU_FindNextAlarmMessage lFindHandle[%d]", static_cast<int>(lFindHandle));
    return Fetch(lFindHandle, kSearchAlarmMsg, lpMessage, sizeof(DUZ_AZU_ALARM_MESSAGE));
}

BOOL ZENT_CALL DUZ_AZU_FindClose_V30(LONG lFindHandle) {
    SDK_LOG_INF("DUZ_AZU_FindClose_V30 lFindHandle[%d]", static_cast<int>(lFindHandle));
    return Close(lFindHandle, kSearchFile);
}
BOOL ZENT_CALL DUZ_AZU_FindClose(LONG lFindHandle) {
    return DUZ_AZU_FindClose_V30(lFindHandle);
}
BOOL ZENT_CALL DUZ_AZU_StopSearch(LONG lSearchHandle) {
    return DUZ_AZU_FindClose_V30(lSearchHandle);
}
BOOL ZENT_CALL DUZ_AZU_InquestFindClose(LONG lFindHandle) {
    return DUZ_AZU_FindClose_V30(lFindHandle);
}
BOOL ZENT_CALL DUZ_AZU_FindDirectoryClose(LONG lFindHandle) {
    return DUZ_AZU_FindClose_V30(lFindHandle);
}
BOOL ZENT_CALL DUZ_AZU_CloseFindPicture(LONG lFindHandle) {
    return DUZ_AZU_FindClose_V30(lFindHandle);
}
BOOL ZENT_CALL DUZ_AZU_StopFindLabel(LONG lFindHandle) {
    return DUZ_AZU_FindClose_V30(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindLogClose_V30(LONG lLogHandle) {
    SDK_LOG_INF("DUZ_AZU_FindLogClose_V30");
    return Close(lLogHandle, kSearchLog);
}
BOOL ZENT_CALL DUZ_AZU_FindLogClose(LONG lLogHandle) {
    return DUZ_AZU_FindLogClose_V30(lLogHandle);
}
BOOL ZENT_CALL DUZ_AZU_FindPDCClose(LONG lLogHandle) {
    return DUZ_AZU_FindLogClose_V30(lLogHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindAlarmMessageClose(LONG lFindHandle) {
    SDK_LOG_INF("DUZ_AZU_FindAlarmMessageClose");
    return Close(lFindHandle, kSearchAlarmMsg);
}

BOOL ZENT_CALL DUZ_AZU_GetPicture(LONG lUserID, char* sDVRFileName, const char* sSavedFileName) {
    return ExportBool([&] {
        if (!sDVRFileName || !sSavedFileName) return Fail(DUZ_AZU_ERR_PARAMETER);
        DeviceReply reply;
        if (DoSimpleCommandToDvr(lUserID, kCmdGetPicture, sDVRFileName,
                                 static_cast<std::uint32_t>(std::strlen(sDVRFileName)), 0, reply) != 0)
            return false;
        const ZRT_FILE_T file =
            ZRT_OpenFile(sSavedFileName, ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
        if (file == ZRT_INVALID_FILE) return Fail(DUZ_AZU_ERR_FILE_CREATE);
        std::uint32_t done = 0;
        const auto length = static_cast<std::uint32_t>(reply.body.size());
        const bool written =
            length == 0 || (ZRT_WriteFile(file, reply.body.data(), length, &done) == 0 && done == length);
        ZRT_CloseFile(file);
        return written ? true : Fail(DUZ_AZU_ERR_FILE_WRITE);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetPicture_V30(LONG lUserID, char* sDVRFileName, char* sOutBuffer, DWORD dwBufSize,
                                      DWORD* lpSizeReturned) {
    return ExportBool([&] {
        const bool query = !sOutBuffer && dwBufSize == 0 && lpSizeReturned;
        if (!sDVRFileName || (!query && (!sOutBuffer || dwBufSize == 0))) return Fail(DUZ_AZU_ERR_PARAMETER);
        DeviceReply reply;
        if (DoSimpleCommandToDvr(lUserID, kCmdGetPicture, sDVRFileName,
                                 static_cast<std::uint32_t>(std::strlen(sDVRFileName)), 0, reply) != 0)
            return false;
        const auto length = static_cast<DWORD>(reply.body.size());
        if (sOutBuffer) {
            if (length == 0 || length > dwBufSize) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
            std::memcpy(sOutBuffer, reply.body.data(), length);
        }
        if (lpSizeReturned) *lpSizeReturned = length;
        return true;
    });
}

}  // extern "C"
