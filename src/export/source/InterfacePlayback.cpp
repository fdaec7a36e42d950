// Playback and download exports.
#include <ExportGuard.h>
#include <NetVODEngine.h>
#include <VodControlCodes.h>
#include <VodOperations.h>
#include <VodStarts.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>

namespace {
using Session = CNetVODSession;

}  // namespace

LONG ZENT_CALL DUZ_AZU_PlayBackByName(LONG lUserID, char* sPlayBackFileName, DUZ_AZU_WND hWnd) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartPlayByName(user, sPlayBackFileName, hWnd, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_PlayBackByNameEx(LONG lUserID, PlayByNameExParam* pParam) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartPlayByNameEx(user, pParam, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_PlayBackReverseByName(LONG lUserID, char* sPlayBackFileName, DUZ_AZU_WND hWnd) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartPlayReverseByName(user, sPlayBackFileName, hWnd, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_PlayBackByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                      DUZ_AZU_TIME* lpStopTime, DUZ_AZU_WND hWnd) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartPlayByTime(user, ChannelWord(lChannel), lpStartTime, lpStopTime, hWnd, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_PlayBackByTime_NEW(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                          DUZ_AZU_TIME* lpStopTime, DWORD dwExtra1, DWORD dwExtra2,
                                          DUZ_AZU_WND hWnd) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartPlayByTimeExtended(user, ChannelWord(lChannel), lpStartTime, lpStopTime, dwExtra1,
                                            dwExtra2, hWnd, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_PlayBackByTime_V40(LONG lUserID, PlayByStreamCond* pCond) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartPlayByStream(user, pCond, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_PlayBackReverseByTime_V40(LONG lUserID, DUZ_AZU_WND hWnd, TimeRangeCond* pCond) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartPlayReverseByTime(user, hWnd, pCond, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_GetFileByName(LONG lUserID, char* sDVRFileName, char* sSavedFileName) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartGetFileByName(user, sDVRFileName, sSavedFileName, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_GetFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                     DUZ_AZU_TIME* lpStopTime, char* sSavedFileName) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartGetFileByTime(user, ChannelWord(lChannel), lpStartTime, lpStopTime, sSavedFileName,
                                       handle);
    });
}

LONG ZENT_CALL DUZ_AZU_GetFileByTime_V40(LONG lUserID, char* sSavedFileName, TimeRangeCond* pCond) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return vod::StartGetFileByRange(user, sSavedFileName, pCond, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_StopPlayBack(LONG lPlayHandle) {
    return ExportStop<CNetVODEngine>(lPlayHandle);
}

BOOL ZENT_CALL DUZ_AZU_StopGetFile(LONG lFileHandle) {
    return ExportStop<CNetVODEngine>(lFileHandle);
}

BOOL ZENT_CALL DUZ_AZU_PlayBackControl_V40(LONG lPlayHandle, DWORD dwControlCode, void* lpInBuffer,
                                           DWORD dwInLen, void* lpOutBuffer, DWORD*) {
    return ExportCall<BOOL>(FALSE, [&] {
        return VodPlaybackControl(lPlayHandle, dwControlCode, lpInBuffer, dwInLen, lpOutBuffer);
    });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackControl(LONG lPlayHandle, DWORD dwControlCode, DWORD dwInValue,
                                       DWORD* lpOutValue) {
    return ExportCall<BOOL>(FALSE, [&] {
        return VodPlaybackControlWord(lPlayHandle, dwControlCode, dwInValue,
                                      reinterpret_cast<std::uint32_t*>(lpOutValue));
    });
}

int ZENT_CALL DUZ_AZU_GetDownloadPos(LONG lFileHandle) {
    return ExportOnSessionValue<CNetVODEngine>(lFileHandle, -1, vod::Position);
}

int ZENT_CALL DUZ_AZU_GetPlayBackPos(LONG lPlayHandle) {
    return ExportOnSessionValue<CNetVODEngine>(lPlayHandle, -1, vod::Position);
}

BOOL ZENT_CALL DUZ_AZU_SetPlayDataCallBack(LONG lPlayHandle, DUZ_AZU_PLAYDATACALLBACK fPlayDataCallBack,
                                           void* pUser) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.VODSetPlayDataCallBack(fPlayDataCallBack, pUser); });
}

BOOL ZENT_CALL DUZ_AZU_SetSyncDownloadCallBack(LONG lFileHandle, DUZ_AZU_SYNCDOWNLOADCALLBACK fCallBack,
                                               void* pUser) {
    return ExportBool([&] { return vod::SetSyncDownloadCallBack(lFileHandle, fCallBack, pUser); });
}

BOOL ZENT_CALL DUZ_AZU_RigisterPlayBackDrawFun(LONG lPlayHandle, DUZ_AZU_PLAYDRAWCALLBACK fDrawFun,
                                               void* pUser) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.PlayerBinding().RegisterDrawFun(fDrawFun, pUser); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackCaptureFile(LONG lPlayHandle, char* sFileName) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.PlayerBinding().CaptureFile(sFileName); });
}

int ZENT_CALL DUZ_AZU_GetPlayBackPlayerIndex(LONG lPlayHandle) {
    return ExportOnSessionValue<CNetVODEngine>(lPlayHandle, -1, vod::PlayerPort);
}

BOOL ZENT_CALL DUZ_AZU_RefreshPlay(LONG lPlayHandle) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle, [](Session& s) { return s.Player().RefreshPlay(); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackSaveData(LONG lPlayHandle, char* sFileName) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle,
                                          [&](Session& s) { return s.VODFuncStartWriteFile(sFileName); });
}

BOOL ZENT_CALL DUZ_AZU_StopPlayBackSave(LONG lPlayHandle) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle, [](Session& s) { return s.VODFuncStopWriteFile(); });
}

BOOL ZENT_CALL DUZ_AZU_GetPlayBackOsdTime(LONG lPlayHandle, DUZ_AZU_TIME* pOsdTime) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle, [&](Session& s) { return vod::OsdTime(s, pOsdTime); });
}

BOOL ZENT_CALL DUZ_AZU_CapturePlaybackPictureBlock(LONG lPlayHandle, char* sFileName, DWORD) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.Player().CapturePictureBlock(sFileName); });
}

BOOL ZENT_CALL DUZ_AZU_SetRunTimeInfoCallBack(LONG lPlayHandle, DUZ_AZU_RUNTIMEINFOCALLBACK fCallBack,
                                              void* pUser) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.PlayerBinding().SetRunTimeInfoCallBack(fCallBack, pUser); });
}

BOOL ZENT_CALL DUZ_AZU_SetSyncRef(LONG lPlayHandle, DWORD dwFirst, DWORD dwSecond) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.Player().SetSyncRef(dwFirst, dwSecond); });
}

BOOL ZENT_CALL DUZ_AZU_SyncToRef(LONG lPlayHandle, LONG lRefHandle, DWORD dwWord) {
    return ExportBool([&] { return vod::SyncToRef(lPlayHandle, lRefHandle, dwWord); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackEnableIVS(LONG lPlayHandle, DWORD dwEnable) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle,
                                          [&](Session& s) { return s.Player().EnableIVS(dwEnable); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackClearIVS(LONG lPlayHandle) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle, [](Session& s) { return s.Player().ClearIVS(); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackGetTimeZone(LONG lPlayHandle, DWORD* pTimeZone) {
    return ExportBool(
        [&] { return vod::GetTimeZone(lPlayHandle, reinterpret_cast<std::uint32_t*>(pTimeZone)); });
}

BOOL ZENT_CALL DUZ_AZU_InsertRecordLabel(LONG lPlayHandle, DUZ_AZU_RECORD_LABEL* pLabel,
                                         DUZ_AZU_LABEL_IDENTIFY* pResult) {
    return ExportBool([&] { return vod::InsertRecordLabel(lPlayHandle, pLabel, pResult); });
}

BOOL ZENT_CALL DUZ_AZU_SetSyncGroup(LONG lPlayHandle, DWORD dwGroup) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle,
                                          [&](Session& s) { return s.Player().SetSyncGroup(dwGroup); });
}

BOOL ZENT_CALL DUZ_AZU_SetKeyFrameDecodeLevel(LONG lPlayHandle, DWORD dwLevel) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.Player().SetKeyFrameDecodeLevel(dwLevel); });
}

BOOL ZENT_CALL DUZ_AZU_SetVehDecodeLevel(LONG lPlayHandle, DWORD dwLevel) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle,
                                          [&](Session& s) { return s.Player().SetVehDecodeLevel(dwLevel); });
}

BOOL ZENT_CALL DUZ_AZU_SetDecodeFrameType(LONG lPlayHandle, DWORD dwFrameType) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.PlayerBinding().SetDecodeFrameType(dwFrameType); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackSetFrame(LONG lPlayHandle) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle,
                                          [](Session& s) { return s.PlayerBinding().SetDecodeFrameType(2); });
}

BOOL ZENT_CALL DUZ_AZU_SetVideoTrackIdx(LONG lPlayHandle, DWORD dwTrack) {
    return ExportOnSession<CNetVODEngine>(lPlayHandle,
                                          [&](Session& s) { return s.Player().SetVideoTrack(dwTrack); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackSetDisplayRegion(LONG lPlayHandle, DWORD dwA, DWORD dwB, DWORD dwC,
                                                DWORD dwD) {
    return ExportOnSession<CNetVODEngine>(
        lPlayHandle, [&](Session& s) { return s.Player().SetDisplayRegion(dwA, dwB, dwC, dwD); });
}

BOOL ZENT_CALL DUZ_AZU_SetReversePlayFluency(DWORD dwMode) {
    return ExportBool([&] { return GetGlobalCtrl()->SetReversePlayFluency(dwMode) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_LockFileByName(LONG lUserID, char* sLockFileName) {
    return ExportBool([&] { return vod::LockFileByName(lUserID, sLockFileName, true); });
}

BOOL ZENT_CALL DUZ_AZU_UnlockFileByName(LONG lUserID, char* sUnlockFileName) {
    return ExportBool([&] { return vod::LockFileByName(lUserID, sUnlockFileName, false); });
}

BOOL ZENT_CALL DUZ_AZU_LockFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                      DUZ_AZU_TIME* lpStopTime) {
    return ExportBool(
        [&] { return vod::LockFileByTime(lUserID, ChannelWord(lChannel), lpStartTime, lpStopTime, true); });
}

BOOL ZENT_CALL DUZ_AZU_UnlockFileByTime(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                        DUZ_AZU_TIME* lpStopTime) {
    return ExportBool(
        [&] { return vod::LockFileByTime(lUserID, ChannelWord(lChannel), lpStartTime, lpStopTime, false); });
}
