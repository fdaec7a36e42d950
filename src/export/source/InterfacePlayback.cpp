// Playback and download exports.
#include <CommandRoad.h>
#include <ExportGuard.h>
#include <NetVODEngine.h>
#include <VodControlCodes.h>
#include <VodStarts.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <cstring>

namespace {

constexpr std::size_t kMaxPlayName = 100;  // names must be shorter
constexpr std::size_t kMaxSaveName = 256;
constexpr std::size_t kMaxLockName = 100;
constexpr DWORD kNoChannel = 0xFFFFFFFFu;
constexpr DWORD kMaxFileSizeMB = 4000;
constexpr DWORD kDefaultFileSizeMB = 256;
constexpr std::uint32_t kCmdLockByName = 0x30112;
constexpr std::uint32_t kCmdUnlockByName = 0x30113;
constexpr std::uint32_t kCmdLockByTime = 0x30114;
constexpr std::uint32_t kCmdUnlockByTime = 0x30115;
constexpr std::uint32_t kLockByTimeBody = 52;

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

VODStartParam ByName(LONG userId, std::uint32_t type, std::uint32_t command, const char* name) {
    VODStartParam block;
    block.dwStartType = type;
    block.dwStartCommand = command;
    block.lUserID = userId;
    VodCopyName(block.sFileName, kMaxPlayName, name);
    return block;
}

VODStartParam ByTime(LONG userId, std::uint32_t type, std::uint32_t command, DWORD channel,
                     const DUZ_AZU_TIME& begin, const DUZ_AZU_TIME& end) {
    VODStartParam block;
    block.dwStartType = type;
    block.dwStartCommand = command;
    block.lUserID = userId;
    block.dwChannel = channel;
    block.struBeginTime = VodTime(begin);
    block.struEndTime = VodTime(end);
    return block;
}

LONG StartPlayByName(LONG userId, const char* name, DUZ_AZU_WND window, std::uint8_t engine) {
    VODStartParam block = ByName(userId, kVodPlayByName, VodByNameCommand(userId), name);
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(window);
    block.byDecodeEngine = engine;
    return StartVodSession(block, nullptr);
}

template <typename Op>
BOOL OnHandle(LONG handle, Op&& op) {
    return ExportBool([&] { return CNetVODEngine::Call(handle, op) == 0; });
}

BOOL LockByName(LONG userId, const char* name, std::uint32_t command) {
    return ExportBool([&] {
        if (!name || Length(name, kMaxLockName) > kMaxLockName) return Fail(DUZ_AZU_ERR_PARAMETER);
        return SimpleCommandToDvr(userId, command, name,
                                  static_cast<std::uint32_t>(Length(name, kMaxLockName)), 0, nullptr, 0,
                                  nullptr) == 0;
    });
}

BOOL LockByTime(LONG userId, LONG channel, const DUZ_AZU_TIME* begin, const DUZ_AZU_TIME* end,
                std::uint32_t command) {
    return ExportBool([&] {
        if (!VodRangeValid(begin, end)) return Fail(DUZ_AZU_ERR_PARAMETER);
        std::uint8_t body[kLockByTimeBody] = {};
        zrt::CZrtByteWriter w(body, sizeof(body));
        w.U32Be(static_cast<std::uint32_t>(channel));
        for (const DUZ_AZU_TIME* t : {begin, end}) {
            const std::uint32_t words[6] = {t->dwYear, t->dwMonth,  t->dwDay,
                                            t->dwHour, t->dwMinute, t->dwSecond};
            for (std::uint32_t word : words) w.U32Be(word);
        }
        return SimpleCommandToDvr(userId, command, body, sizeof(body), 0, nullptr, 0, nullptr) == 0;
    });
}

int PositionOf(LONG handle) {
    return ExportCall<int>(-1, [&]() -> int {
        std::uint32_t pos = 0;
        if (CNetVODEngine::Call(handle, [&](CNetVODSession& s) { return s.VODCtrlGetPos(&pos); }) != 0)
            return -1;
        SdkSetLastError(pos == DUZ_AZU_PLAYBACK_ABNORMAL_END ? DUZ_AZU_ERR_RECEIVE : DUZ_AZU_NOERROR);
        return static_cast<int>(pos);
    });
}

int PlayerPortOf(LONG handle) {
    std::uint32_t port = 0;
    if (CNetVODEngine::Call(handle, [&](CNetVODSession& s) { return s.VODGetPlayerIndex(&port); }) != 0)
        return -1;
    return static_cast<int>(port);
}

BOOL ControlResult(VodControlResult result) {
    if (result == VodControlResult::kFailed) return FALSE;
    SdkSetLastError(result == VodControlResult::kEndedAbnormally ? DUZ_AZU_ERR_RECEIVE : DUZ_AZU_NOERROR);
    return TRUE;
}

}  // namespace

extern "C" {

ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByName(LONG lUserID, char* sPlayBackFileName, DUZ_AZU_WND hWnd) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!NameFits(sPlayBackFileName, false)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return StartPlayByName(lUserID, sPlayBackFileName, hWnd, 0);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByNameEx(LONG lUserID, PlayByNameExParam* pParam) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!pParam || pParam->byDecodeEngine > 1) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        char name[kMaxPlayName + 1] = {};
        std::memcpy(name, pParam->sFileName, sizeof(pParam->sFileName));
        if (!NameFits(name, false)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return StartPlayByName(lUserID, name, pParam->hPlayWnd, pParam->byDecodeEngine);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackReverseByName(LONG lUserID, char* sPlayBackFileName,
                                                      DUZ_AZU_WND hWnd) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!NameFits(sPlayBackFileName, true)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block = ByName(lUserID, kVodPlayByName, kCmdPlayReverseByName, sPlayBackFileName);
        block.hPlayWnd = reinterpret_cast<std::uintptr_t>(hWnd);
        return StartVodSession(block, nullptr);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                               DUZ_AZU_TIME* lpStopTime, DUZ_AZU_WND hWnd) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!VodRangeValid(lpStartTime, lpStopTime)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block = ByTime(lUserID, kVodPlayByTime, kCmdPlayByTime, static_cast<DWORD>(lChannel),
                                     *lpStartTime, *lpStopTime);
        block.hPlayWnd = reinterpret_cast<std::uintptr_t>(hWnd);
        return StartVodSession(block, nullptr);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByTime_NEW(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                                   DUZ_AZU_TIME* lpStopTime, DWORD dwExtra1, DWORD dwExtra2,
                                                   DUZ_AZU_WND hWnd) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!VodRangeValid(lpStartTime, lpStopTime)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block = ByTime(lUserID, kVodPlayByTimeExtended, kCmdPlayByTimeExtended,
                                     static_cast<DWORD>(lChannel), *lpStartTime, *lpStopTime);
        block.dwExtraParam1 = dwExtra1;
        block.dwExtraParam2 = dwExtra2;
        block.hPlayWnd = reinterpret_cast<std::uintptr_t>(hWnd);
        return StartVodSession(block, nullptr);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackByTime_V40(LONG lUserID, PlayByStreamCond* pCond) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!pCond || !VodRangeValid(&pCond->struBeginTime, &pCond->struEndTime) || pCond->byDecodeEngine > 1)
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        const bool byId = pCond->struStreamInfo.byBytes4[0] != 0;
        if (!byId && pCond->struStreamInfo.dwValue36 == kNoChannel) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block;
        if (byId) {
            block = ByTime(lUserID, kVodPlayByStreamId, kCmdPlayByStreamId, 0, pCond->struBeginTime,
                           pCond->struEndTime);
            block.struBeginTime = block.struEndTime = DateTime6{};
            std::memcpy(block.struStreamInfo, &pCond->struStreamInfo, sizeof(block.struStreamInfo));
            block.struStreamBegin = VodTime(pCond->struBeginTime);
            block.struStreamEnd = VodTime(pCond->struEndTime);
        } else {
            block = ByTime(lUserID, kVodPlayByTime, kCmdPlayByTime, pCond->struStreamInfo.dwValue36,
                           pCond->struBeginTime, pCond->struEndTime);
            block.byRequestOption1 = pCond->byOption1;
            block.byRequestOption2 = pCond->byOption2;
        }
        block.hPlayWnd = reinterpret_cast<std::uintptr_t>(pCond->hPlayWnd);
        block.byDecodeEngine = pCond->byDecodeEngine;
        return StartVodSession(block, nullptr);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_PlayBackReverseByTime_V40(LONG lUserID, DUZ_AZU_WND hWnd,
                                                          TimeRangeCond* pCond) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!pCond || !VodRangeValid(&pCond->struBeginTime, &pCond->struEndTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block = ByTime(lUserID, kVodPlayByTime, kCmdPlayReverseByTime, pCond->dwChannel,
                                     pCond->struBeginTime, pCond->struEndTime);
        block.byRequestOption1 = pCond->byOption1;
        block.byRequestOption2 = pCond->byOption2;
        block.byRequestFlag = pCond->byRequestFlag;
        block.hPlayWnd = reinterpret_cast<std::uintptr_t>(hWnd);
        return StartVodSession(block, nullptr);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_GetFileByName(LONG lUserID, char* sDVRFileName, char* sSavedFileName) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!NameFits(sDVRFileName, true) || !SaveNameFits(sSavedFileName))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block = ByName(lUserID, kVodDownloadByName, VodByNameCommand(lUserID), sDVRFileName);
        VodCopyName(block.sSaveFile, sizeof(block.sSaveFile), sSavedFileName);
        return StartVodSession(block, block.sSaveFile);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_GetFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                              DUZ_AZU_TIME* lpStopTime, char* sSavedFileName) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!VodRangeValid(lpStartTime, lpStopTime) || !SaveNameFits(sSavedFileName))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block = ByTime(lUserID, kVodDownloadByTime, kCmdPlayByTime,
                                     static_cast<DWORD>(lChannel), *lpStartTime, *lpStopTime);
        VodCopyName(block.sSaveFile, sizeof(block.sSaveFile), sSavedFileName);
        return StartVodSession(block, block.sSaveFile);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_GetFileByTime_V40(LONG lUserID, char* sSavedFileName, TimeRangeCond* pCond) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        if (!pCond || !SaveNameFits(sSavedFileName) ||
            !VodRangeValid(&pCond->struBeginTime, &pCond->struEndTime))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (pCond->byIndexedDownload && pCond->dwFileSizeMB > kMaxFileSizeMB)
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        VODStartParam block = ByTime(lUserID, kVodDownloadByTime, kCmdPlayByTime, pCond->dwChannel,
                                     pCond->struBeginTime, pCond->struEndTime);
        block.byRequestOption1 = pCond->byOption1;
        block.byRequestOption2 = pCond->byOption2;
        block.byRequestFlag = pCond->byRequestFlag;
        block.byIndexedDownload = pCond->byIndexedDownload;
        VodCopyName(block.sSaveFile, sizeof(block.sSaveFile), sSavedFileName);
        if (!pCond->byIndexedDownload) return StartVodSession(block, block.sSaveFile);
        block.dwFirstFileNo = pCond->dwFirstFileNo;
        block.dwFileSizeMB = pCond->dwFileSizeMB ? pCond->dwFileSizeMB : kDefaultFileSizeMB;
        return StartVodSession(block, nullptr);
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_StopPlayBack(LONG lPlayHandle) {
    return ExportBool([&] {
        if (CNetVODEngine::ModuleStop(lPlayHandle) != 0) return false;
        CNetVODEngine::ModuleFini();
        return true;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_StopGetFile(LONG lFileHandle) {
    return DUZ_AZU_StopPlayBack(lFileHandle);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackControl_V40(LONG lPlayHandle, DWORD dwControlCode, void* lpInBuffer,
                                                    DWORD dwInLen, void* lpOutBuffer, DWORD*) {
    return ExportCall<BOOL>(FALSE, [&] {
        return ControlResult(RunVodControl(lPlayHandle, dwControlCode, lpInBuffer, dwInLen, lpOutBuffer));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackControl(LONG lPlayHandle, DWORD dwControlCode, DWORD dwInValue,
                                                DWORD* lpOutValue) {
    return ExportCall<BOOL>(FALSE, [&] {
        return ControlResult(RunVodControlWord(lPlayHandle, dwControlCode, dwInValue,
                                               reinterpret_cast<std::uint32_t*>(lpOutValue)));
    });
}

ZENT_API int ZENT_CALL DUZ_AZU_GetDownloadPos(LONG lFileHandle) {
    return PositionOf(lFileHandle);
}

ZENT_API int ZENT_CALL DUZ_AZU_GetPlayBackPos(LONG lPlayHandle) {
    return PositionOf(lPlayHandle);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPlayDataCallBack(LONG lPlayHandle,
                                                    DUZ_AZU_PLAYDATACALLBACK fPlayDataCallBack, void* pUser) {
    return OnHandle(lPlayHandle,
                    [&](CNetVODSession& s) { return s.VODSetPlayDataCallBack(fPlayDataCallBack, pUser); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSyncDownloadCallBack(LONG lFileHandle,
                                                        DUZ_AZU_SYNCDOWNLOADCALLBACK fCallBack, void* pUser) {
    return ExportBool([&] {
        if (CNetVODEngine::Call(lFileHandle, [&](CNetVODSession& s) {
                return s.VODSetSyncDownloadCallBack(fCallBack, pUser);
            }) == 0)
            return true;
        return Fail(DUZ_AZU_ERR_PARAMETER);
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RigisterPlayBackDrawFun(LONG lPlayHandle, DUZ_AZU_PLAYDRAWCALLBACK fDrawFun,
                                                        void* pUser) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODRigisterDrawFun(fDrawFun, pUser); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackCaptureFile(LONG lPlayHandle, char* sFileName) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODCaptureFile(sFileName); });
}

ZENT_API int ZENT_CALL DUZ_AZU_GetPlayBackPlayerIndex(LONG lPlayHandle) {
    return ExportCall<int>(-1, [&] {
        const int port = PlayerPortOf(lPlayHandle);
        if (port >= 0) SdkSetLastError(DUZ_AZU_NOERROR);
        return port;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RefreshPlay(LONG lPlayHandle) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODRefreshPlay(); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackSaveData(LONG lPlayHandle, char* sFileName) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODFuncStartWriteFile(sFileName); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_StopPlayBackSave(LONG lPlayHandle) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODFuncStopWriteFile(); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPlayBackOsdTime(LONG lPlayHandle, DUZ_AZU_TIME* pOsdTime) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) {
        DateTime6 t{};
        if (!pOsdTime) return s.VODFuncGetOSDTime(nullptr);
        if (s.VODFuncGetOSDTime(&t) != 0) return -1;
        *pOsdTime = DUZ_AZU_TIME{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
        return 0;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePlaybackPictureBlock(LONG lPlayHandle, char* sFileName, DWORD) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODCapturePictureBlock(sFileName); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetRunTimeInfoCallBack(LONG lPlayHandle,
                                                       DUZ_AZU_RUNTIMEINFOCALLBACK fCallBack, void* pUser) {
    return OnHandle(lPlayHandle,
                    [&](CNetVODSession& s) { return s.VODSetRunTimeInfoCallBack(fCallBack, pUser); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSyncRef(LONG lPlayHandle, DWORD dwFirst, DWORD dwSecond) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODSetSyncRef(dwFirst, dwSecond); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SyncToRef(LONG lPlayHandle, LONG lRefHandle, DWORD dwWord) {
    return ExportBool([&] {
        const int port = PlayerPortOf(lRefHandle);
        if (port < 0) return false;
        return CNetVODEngine::Call(lPlayHandle, [&](CNetVODSession& s) {
                   return s.VODSyncToRef(static_cast<std::uint32_t>(port), dwWord);
               }) == 0;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackEnableIVS(LONG lPlayHandle, DWORD dwEnable) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODEnableIVS(dwEnable); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackClearIVS(LONG lPlayHandle) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODClearIVS(); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackGetTimeZone(LONG lPlayHandle, DWORD* pTimeZone) {
    return ExportBool([&] {
        if (!pTimeZone) return Fail(DUZ_AZU_ERR_PARAMETER);
        return CNetVODEngine::Call(lPlayHandle, [&](CNetVODSession& s) {
                   return s.VODGetTimeZone(reinterpret_cast<std::uint32_t*>(pTimeZone));
               }) == 0;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_InsertRecordLabel(LONG lPlayHandle, DUZ_AZU_RECORD_LABEL* pLabel,
                                                  DUZ_AZU_LABEL_IDENTIFY* pResult) {
    return ExportBool([&] {
        if (!pLabel || !pResult) return Fail(DUZ_AZU_ERR_PARAMETER);
        return CNetVODEngine::CallUnlocked(lPlayHandle, [&](CNetVODSession& s) {
                   return s.VODInsertRecordLabel(pLabel, pResult);
               }) == 0;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSyncGroup(LONG lPlayHandle, DWORD dwGroup) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODSetSyncGroup(dwGroup); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetKeyFrameDecodeLevel(LONG lPlayHandle, DWORD dwLevel) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODSetKeyFrameDecodeLevel(dwLevel); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVehDecodeLevel(LONG lPlayHandle, DWORD dwLevel) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODSetVehDecodeLevel(dwLevel); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDecodeFrameType(LONG lPlayHandle, DWORD dwFrameType) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODSetDecodeFrameType(dwFrameType); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackSetFrame(LONG lPlayHandle) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODSetDecodeFrameType(2); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVideoTrackIdx(LONG lPlayHandle, DWORD dwTrack) {
    return OnHandle(lPlayHandle, [&](CNetVODSession& s) { return s.VODSetVideoTrack(dwTrack); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PlayBackSetDisplayRegion(LONG lPlayHandle, DWORD dwA, DWORD dwB, DWORD dwC,
                                                         DWORD dwD) {
    return OnHandle(lPlayHandle,
                    [&](CNetVODSession& s) { return s.VODSetDisplayRegion(dwA, dwB, dwC, dwD); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetReversePlayFluency(DWORD dwMode) {
    return ExportBool([&] { return GetGlobalCtrl()->SetReversePlayFluency(dwMode) == 0; });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_LockFileByName(LONG lUserID, char* sLockFileName) {
    return LockByName(lUserID, sLockFileName, kCmdLockByName);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_UnlockFileByName(LONG lUserID, char* sUnlockFileName) {
    return LockByName(lUserID, sUnlockFileName, kCmdUnlockByName);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_LockFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                               DUZ_AZU_TIME* lpStopTime) {
    return LockByTime(lUserID, lChannel, lpStartTime, lpStopTime, kCmdLockByTime);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_UnlockFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                                 DUZ_AZU_TIME* lpStopTime) {
    return LockByTime(lUserID, lChannel, lpStartTime, lpStopTime, kCmdUnlockByTime);
}

}  // extern "C"
