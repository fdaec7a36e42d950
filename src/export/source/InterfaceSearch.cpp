// Search and picture-download exports.
#include <ExportGuard.h>
#include <SdkLog.h>
#include <SearchEngine.h>
#include <SearchStarts.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

using FileSearches = CNetSearchEngine::FileModule;
using LogSearches = CNetSearchEngine::LogModule;
using AlarmMessageSearches = CNetSearchEngine::AlarmMsgModule;

LONG ZENT_CALL DUZ_AZU_FindFile(LONG lUserID, LONG lChannel, DWORD dwFileType, DUZ_AZU_TIME* lpStartTime,
                                DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindFile UserID[%d]Channel[%d]FileType[%d]", static_cast<int>(lUserID),
                static_cast<int>(lChannel), static_cast<int>(dwFileType));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindFiles(user, lChannel, dwFileType, lpStartTime, lpStopTime, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFile_V30(LONG lUserID, DUZ_AZU_FILECOND* pFindCond) {
    SDK_LOG_INF("DUZ_AZU_FindFile_V30 lUserID[%d]", static_cast<int>(lUserID));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindFilesV30(user, pFindCond, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFile_V40(LONG lUserID, DUZ_AZU_FILECOND_V40* pFindCond) {
    SDK_LOG_INF("DUZ_AZU_FindFile_V40 lUserID[%d]", static_cast<int>(lUserID));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindFilesV40(user, pFindCond, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFileByCard(LONG lUserID, LONG lChannel, DWORD dwFileType, int nFindType,
                                      unsigned char* sCardNumber, DUZ_AZU_TIME* lpStartTime,
                                      DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindFileByCard lUserID[%d] Channel[%d] FileType[%d]", static_cast<int>(lUserID),
                static_cast<int>(lChannel), static_cast<int>(dwFileType));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindFilesByCard(user, lChannel, dwFileType, nFindType, sCardNumber, lpStartTime,
                                       lpStopTime, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFileByEvent(LONG lUserID, DUZ_AZU_SEARCH_EVENT_PARAM* lpSearchEventParam) {
    SDK_LOG_INF("DUZ_AZU_FindFileByEvent");
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindEvents(user, lpSearchEventParam, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_SmartSearch(LONG lUserID, DUZ_AZU_SMART_SEARCH_PARAM* pSmartSearchParam) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindMotion(user, pSmartSearchParam, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_InquestFindFile(LONG lUserID) {
    SDK_LOG_INF("DUZ_AZU_InquestFindFile");
    return ExportStart(lUserID, search::FindInquestFiles);
}

LONG ZENT_CALL DUZ_AZU_FindIpSanDirectory(LONG lUserID, DUZ_AZU_IPSAN_SEARCH_PARAM* pIpsanParam) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindDirectories(user, pIpsanParam, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindPicture(LONG lUserID, DUZ_AZU_FIND_PICTURE_PARAM* pFindParam) {
    SDK_LOG_INF("FindPicture lUserID[%d]", static_cast<int>(lUserID));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindPictures(user, pFindParam, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindRecordLabel(LONG lUserID, DUZ_AZU_FIND_LABEL* lpFindLabel) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindLabels(user, lpFindLabel, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindFileByText(LONG lUserID, DUZ_AZU_TEXT_COND* pTextCond) {
    SDK_LOG_INF("DUZ_AZU_FindFileByText lUserID[%d]", static_cast<int>(lUserID));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindFilesByText(user, pTextCond, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindDVRLog(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                  DUZ_AZU_TIME* lpStartTime, DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindDVRLog lUserID[%d] lSelectMode[%d] dwMajorType[%d] dwMinorType[%d]",
                static_cast<int>(lUserID), static_cast<int>(lSelectMode), static_cast<int>(dwMajorType),
                static_cast<int>(dwMinorType));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindOldLog(user, {lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime},
                                  handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindDVRLog_V30(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                      DUZ_AZU_TIME* lpStartTime, DUZ_AZU_TIME* lpStopTime, BOOL bOnlySmart) {
    SDK_LOG_INF("DUZ_AZU_FindDVRLog_V30");
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindLogV30(user, {lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime},
                                  bOnlySmart != 0, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindDVRLog_Matrix(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                         void* pPlatform, DUZ_AZU_TIME* lpStartTime,
                                         DUZ_AZU_TIME* lpStopTime) {
    SDK_LOG_INF("DUZ_AZU_FindDVRLog_Matrix");
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindMatrixLog(user, {lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime},
                                     pPlatform, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindPDCInfo(LONG lUserID, LONG lValue, DUZ_AZU_TIME* lpStartTime,
                                   DUZ_AZU_TIME* lpStopTime) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindPeopleCounts(user, lValue, lpStartTime, lpStopTime, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindAlarmMessage(LONG lUserID, DWORD dwNumber) {
    SDK_LOG_INF("DUZ_AZU_FindAlarmMessage lUserID[%d]", static_cast<int>(lUserID));
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return search::FindAlarmMessages(user, dwNumber, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextFile(LONG lFindHandle, DUZ_AZU_FIND_DATA* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextFile lFindHandle [%d]", static_cast<int>(lFindHandle));
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lFindHandle, kSearchFile, lpFindData, sizeof *lpFindData);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextFile_V30(LONG lFindHandle, DUZ_AZU_FIND_DATA_V30* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextFile_V30 lFindHandle[%d]", static_cast<int>(lFindHandle));
    return ExportCall<LONG>(-1, [&] { return search::FindNextFileV30(lFindHandle, lpFindData); });
}

LONG ZENT_CALL DUZ_AZU_FindNextFile_Card(LONG lFindHandle, DUZ_AZU_FIND_DATA_CARD* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextFile_Card lFindHandle[%d]", static_cast<int>(lFindHandle));
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lFindHandle, kSearchFile, lpFindData, sizeof *lpFindData);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextEvent(LONG lSearchHandle, DUZ_AZU_SEARCH_EVENT_RET* lpSearchEventRet) {
    SDK_LOG_INF("DUZ_AZU_FindNextEvent");
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lSearchHandle, kSearchFile, lpSearchEventRet,
                                          sizeof *lpSearchEventRet);
    });
}

LONG ZENT_CALL DUZ_AZU_SearchNextInfo(LONG lSearchHandle, DUZ_AZU_SMART_SEARCH_RET* lpSmartSearchRet) {
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lSearchHandle, kSearchFile, lpSmartSearchRet,
                                          sizeof *lpSmartSearchRet);
    });
}

LONG ZENT_CALL DUZ_AZU_InquestFindNextFile(LONG lFindHandle, DUZ_AZU_INQUEST_FILEINFO* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_InquestFindNextFile");
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lFindHandle, kSearchFile, lpFindData, sizeof *lpFindData);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextDirectory(LONG lFindHandle, DUZ_AZU_IPSAN_SEARCH_RET* lpFindData) {
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lFindHandle, kSearchFile, lpFindData, sizeof *lpFindData);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextPicture(LONG lFindHandle, DUZ_AZU_FIND_PICTURE* lpFindData) {
    SDK_LOG_INF("DUZ_AZU_FindNextPicture");
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lFindHandle, kSearchFile, lpFindData, sizeof *lpFindData);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextLabel(LONG lFindHandle, DUZ_AZU_FINDLABEL_DATA* lpFindData) {
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lFindHandle, kSearchFile, lpFindData, sizeof *lpFindData, true);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextLog(LONG lLogHandle, DUZ_AZU_LOG* lpLogData) {
    SDK_LOG_INF("DUZ_AZU_FindNextLog lLogHandle[%d]", static_cast<int>(lLogHandle));
    return ExportCall<LONG>(
        -1, [&] { return CNetSearchEngine::FindNext(lLogHandle, kSearchLog, lpLogData, sizeof *lpLogData); });
}

LONG ZENT_CALL DUZ_AZU_FindNextLog_V30(LONG lLogHandle, DUZ_AZU_LOG_V30* lpLogData) {
    SDK_LOG_INF("DUZ_AZU_FindNextLog_V30");
    return ExportCall<LONG>(
        -1, [&] { return CNetSearchEngine::FindNext(lLogHandle, kSearchLog, lpLogData, sizeof *lpLogData); });
}

LONG ZENT_CALL DUZ_AZU_FindNextLog_MATRIX(LONG lLogHandle, DUZ_AZU_LOG_V30* lpLogData) {
    SDK_LOG_INF("DUZ_AZU_FindNextLog_MATRIX");
    return ExportCall<LONG>(
        -1, [&] { return CNetSearchEngine::FindNext(lLogHandle, kSearchLog, lpLogData, sizeof *lpLogData); });
}

LONG ZENT_CALL DUZ_AZU_FindNextPDCInfo(LONG lLogHandle, DUZ_AZU_PDC_INFO* lpInfo) {
    return ExportCall<LONG>(
        -1, [&] { return CNetSearchEngine::FindNext(lLogHandle, kSearchLog, lpInfo, sizeof *lpInfo); });
}

LONG ZENT_CALL DUZ_AZU_FindNextAlarmMessage(LONG lFindHandle, DUZ_AZU_ALARM_MESSAGE* lpMessage) {
    SDK_LOG_INF("DUZ_AZU_FindNextAlarmMessage lFindHandle[%d]", static_cast<int>(lFindHandle));
    return ExportCall<LONG>(-1, [&] {
        return CNetSearchEngine::FindNext(lFindHandle, kSearchAlarmMsg, lpMessage, sizeof *lpMessage);
    });
}

BOOL ZENT_CALL DUZ_AZU_FindClose_V30(LONG lFindHandle) {
    SDK_LOG_INF("DUZ_AZU_FindClose_V30 lFindHandle[%d]", static_cast<int>(lFindHandle));
    return ExportStop<FileSearches>(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindClose(LONG lFindHandle) {
    return ExportStop<FileSearches>(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_StopSearch(LONG lSearchHandle) {
    return ExportStop<FileSearches>(lSearchHandle);
}

BOOL ZENT_CALL DUZ_AZU_InquestFindClose(LONG lFindHandle) {
    return ExportStop<FileSearches>(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindDirectoryClose(LONG lFindHandle) {
    return ExportStop<FileSearches>(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_CloseFindPicture(LONG lFindHandle) {
    return ExportStop<FileSearches>(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_StopFindLabel(LONG lFindHandle) {
    return ExportStop<FileSearches>(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindLogClose_V30(LONG lLogHandle) {
    SDK_LOG_INF("DUZ_AZU_FindLogClose_V30");
    return ExportStop<LogSearches>(lLogHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindLogClose(LONG lLogHandle) {
    return ExportStop<LogSearches>(lLogHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindPDCClose(LONG lLogHandle) {
    return ExportStop<LogSearches>(lLogHandle);
}

BOOL ZENT_CALL DUZ_AZU_FindAlarmMessageClose(LONG lFindHandle) {
    SDK_LOG_INF("DUZ_AZU_FindAlarmMessageClose");
    return ExportStop<AlarmMessageSearches>(lFindHandle);
}

BOOL ZENT_CALL DUZ_AZU_GetPicture(LONG lUserID, char* sDVRFileName, const char* sSavedFileName) {
    return ExportBool([&] { return search::DownloadPicture(lUserID, sDVRFileName, sSavedFileName); });
}

BOOL ZENT_CALL DUZ_AZU_GetPicture_V30(LONG lUserID, char* sDVRFileName, char* sOutBuffer, DWORD dwBufSize,
                                      DWORD* lpSizeReturned) {
    return ExportBool(
        [&] { return search::FetchPicture(lUserID, sDVRFileName, sOutBuffer, dwBufSize, lpSizeReturned); });
}
