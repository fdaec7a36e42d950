// Device control exports.
#include <ConfigFile.h>
#include <DeviceControl.h>
#include <Download.h>
#include <ExportGuard.h>
#include <FileUpload.h>
#include <RemoteControl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>
#include <zentnetsdk/ZentNetSDKTools.h>

BOOL ZENT_CALL DUZ_AZU_RebootDVR(LONG lUserID) {
    return ExportOneShot(control::kRebootDvr, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_ShutDownDVR(LONG lUserID) {
    return ExportOneShot(control::kShutDownDvr, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_ClickKey(LONG lUserID, LONG lKeyIndex) {
    return ExportOneShot(control::kClickKey, lUserID, 0, ChannelWord(lKeyIndex));
}

BOOL ZENT_CALL DUZ_AZU_LockPanel(LONG lUserID) {
    return ExportOneShot(control::kLockPanel, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_UnLockPanel(LONG lUserID) {
    return ExportOneShot(control::kUnlockPanel, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_StartPanelKey(LONG lUserID) {
    return ExportOneShot(control::kStartPanelKey, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_StopPanelKey(LONG lUserID) {
    return ExportOneShot(control::kStopPanelKey, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_DoorBellControl(LONG lUserID) {
    return ExportOneShot(control::kDoorBell, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_TestDVRAlive(LONG lUserID) {
    return ExportOneShot(control::kTestAlive, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_StartDVRRecord(LONG lUserID, LONG lChannel, LONG /*lRecordType*/) {
    return ExportOneShot(control::kStartDvrRecord, lUserID, ChannelWord(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_StopDVRRecord(LONG lUserID, LONG lChannel) {
    return ExportOneShot(control::kStopDvrRecord, lUserID, ChannelWord(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_StartManualRecord(LONG lUserID, DUZ_AZU_MANUAL_RECORD_PARA* lpManualRecordPara) {
    return ExportOneShot(control::kStartManualRecord, lUserID, lpManualRecordPara);
}

BOOL ZENT_CALL DUZ_AZU_StopManualRecord(LONG lUserID, DUZ_AZU_MANUAL_RECORD_PARA* lpManualRecordPara) {
    return ExportOneShot(control::kStopManualRecord, lUserID, lpManualRecordPara);
}

BOOL ZENT_CALL DUZ_AZU_Preview(LONG lUserID, DWORD dwValue) {
    return ExportOneShot(control::kPreview, lUserID, 0, dwValue);
}

BOOL ZENT_CALL DUZ_AZU_PreviewOne(LONG lUserID, DWORD dwValue) {
    return ExportOneShot(control::kPreviewOne, lUserID, 0, dwValue);
}

BOOL ZENT_CALL DUZ_AZU_PlayBackByNameLocDisplay(LONG lUserID, char* sFileName) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return control::PlayLocalByName(user, sFileName); });
}

BOOL ZENT_CALL DUZ_AZU_PlayBackByTimeLocDisplay(LONG lUserID, LONG lChannel, DUZ_AZU_TIME* lpStartTime,
                                                DUZ_AZU_TIME* lpStopTime) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::PlayLocalByTime(user, ChannelWord(lChannel), lpStartTime, lpStopTime);
    });
}

BOOL ZENT_CALL DUZ_AZU_StopLocDisplayPlay(LONG lUserID) {
    return ExportOneShot(control::kStopLocalPlay, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_PlayControlLocDisplay(LONG lUserID, DWORD dwControlCode) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return control::PlayLocalControl(user, dwControlCode); });
}

LONG ZENT_CALL DUZ_AZU_ControlKeyBoard(LONG lUserID, unsigned char byMode) {
    return ExportUserCall<LONG>(lUserID, 0, [&](const UserView& user) -> LONG {
        std::uint32_t answer = 0;
        if (!control::ControlKeyBoard(user, byMode, answer)) return 0;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return static_cast<LONG>(answer);
    });
}

BOOL ZENT_CALL DUZ_AZU_IntantReplay(LONG lUserID, unsigned char byChannel) {
    return ExportOneShot(control::kInstantReplay, lUserID, 0, {byChannel});
}

BOOL ZENT_CALL DUZ_AZU_IntantReplaySkip(LONG lUserID, DUZ_AZU_INSTANT_REPLAY_SKIP struSkip) {
    return ExportOneShot(control::kInstantReplaySkip, lUserID, &struSkip);
}

BOOL ZENT_CALL DUZ_AZU_IntantPlayControl(LONG lUserID) {
    return ExportOneShot(control::kInstantPlayControl, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_SplitScreen(LONG lUserID, unsigned char bySplitMode) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return control::SplitScreen(user, bySplitMode); });
}

BOOL ZENT_CALL DUZ_AZU_FocusOnePush(LONG lUserID, LONG lChannel) {
    return ExportOneShot(control::kFocusOnePush, lUserID, ChannelWord(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_ResetLens(LONG lUserID, LONG lChannel) {
    return ExportOneShot(control::kResetLens, lUserID, ChannelWord(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_RebootIPChannelDevice(LONG lUserID, LONG lChannel) {
    return ExportOneShot(control::kRebootIpChannel, lUserID, ChannelWord(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_GetIPCInfoFromNVR(LONG lUserID, LONG lChannel, DUZ_AZU_IPC_INFO_FROM_NVR* lpInfo) {
    return ExportOneShot(control::kGetIpcInfo, lUserID, ChannelWord(lChannel), lpInfo);
}

BOOL ZENT_CALL DUZ_AZU_SetAlarmOut(LONG lUserID, LONG lAlarmOutPort, LONG lAlarmOutStatic) {
    return ExportOneShot(control::kSetAlarmOut, lUserID, 0,
                         {ChannelWord(lAlarmOutPort), ChannelWord(lAlarmOutStatic)});
}

BOOL ZENT_CALL DUZ_AZU_GetAlarmOut(LONG lUserID, DUZ_AZU_ALARMOUTSTATUS* lpAlarmOutState) {
    return ExportOneShot(control::kGetAlarmOut, lUserID, lpAlarmOutState);
}

BOOL ZENT_CALL DUZ_AZU_GetAlarmOut_V30(LONG lUserID, DUZ_AZU_ALARMOUTSTATUS_V30* lpAlarmOutState) {
    return ExportOneShot(control::kGetAlarmOutV30, lUserID, lpAlarmOutState);
}

LONG ZENT_CALL DUZ_AZU_InitLog(LONG lUserID, unsigned char byFlag) {
    return ExportUserCall<LONG>(lUserID, -1, [&](const UserView& user) -> LONG {
        std::uint32_t answer = 0;
        if (!control::InitLog(user, byFlag, answer)) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return static_cast<LONG>(answer);
    });
}

BOOL ZENT_CALL DUZ_AZU_CaptureJPEGPicture(LONG lUserID, LONG lChannel, DUZ_AZU_JPEGPARA* lpJpegPara,
                                          char* sPicFileName) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::CapturePictureToFile(user, ChannelWord(lChannel), lpJpegPara, sPicFileName);
    });
}

BOOL ZENT_CALL DUZ_AZU_CaptureJPEGPicture_NEW(LONG lUserID, LONG lChannel, DUZ_AZU_JPEGPARA* lpJpegPara,
                                              char* sJpegPicBuffer, DWORD dwPicSize, DWORD* lpSizeReturned) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::CapturePicture(user, ChannelWord(lChannel), lpJpegPara, sJpegPicBuffer, dwPicSize,
                                       lpSizeReturned);
    });
}

BOOL ZENT_CALL DUZ_AZU_ManualSnap(LONG lUserID, DUZ_AZU_MANUALSNAP* lpRequest,
                                  DUZ_AZU_SNAP_RESULT* lpResult) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return control::ManualSnap(user, lpRequest, lpResult); });
}

BOOL ZENT_CALL DUZ_AZU_ContinuousShoot(LONG lUserID, DUZ_AZU_CONTINUOUS_SHOOT_CFG* lpParam) {
    return ExportOneShot(control::kContinuousShoot, lUserID, lpParam);
}

BOOL ZENT_CALL DUZ_AZU_RemoteControl(LONG lUserID, DWORD dwCommand, void* lpInBuffer, DWORD dwInBufferSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::RemoteControl(user, dwCommand, lpInBuffer, dwInBufferSize);
    });
}

LONG ZENT_CALL DUZ_AZU_GetBMPByTime(LONG /*lUserID*/, LONG /*lChannel*/, DUZ_AZU_TIME* lpTime,
                                    char* sFileName) {
    return ExportCall<LONG>(-1, [&]() -> LONG { return control::PictureByTime(lpTime, sFileName) ? 0 : -1; });
}

LONG ZENT_CALL DUZ_AZU_StartDownload(LONG lUserID, DWORD dwDownloadType, void* lpInBuffer,
                                     DWORD dwInBufferSize, char* sFileName) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CDownloadEngine::StartDownload(user, dwDownloadType, lpInBuffer, dwInBufferSize, sFileName,
                                              handle);
    });
}

LONG ZENT_CALL DUZ_AZU_GetDownloadState(LONG lDownloadHandle, DWORD* pProgress) {
    const Needs given{[&] { return pProgress != nullptr; }};
    return ExportOnSessionValue<CDownloadEngine>(
        lDownloadHandle, LONG{-1}, given, [&](const CDownloadSession& s) {
            const std::int32_t state = s.State();
            const std::uint32_t progress = s.Progress();
            *pProgress = progress;
            SdkSetLastError(DUZ_AZU_NOERROR);
            return static_cast<LONG>(state == kDownloadUnknownStatus && progress == 100 ? kDownloadFinished
                                                                                        : state);
        });
}

BOOL ZENT_CALL DUZ_AZU_StopDownload(LONG lDownloadHandle) {
    return ExportStop<CDownloadEngine>(lDownloadHandle);
}

LONG ZENT_CALL DUZ_AZU_UploadFile(LONG lUserID, DWORD dwUploadType, void* lpInBuffer, DWORD dwInBufferSize,
                                  char* sFileName) {
    return ExportStart([&](std::int32_t* handle) -> int {
        // Any refusal of the user reads as a bad parameter here.
        UserView user;
        if (ViewUser(lUserID, user) != 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        const std::uint32_t command = CFileUploadEngine::CommandOfType(dwUploadType);
        if (!sFileName || command == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (CFileUploadEngine::StartUpload(user.id, sFileName, command, lpInBuffer, dwInBufferSize, handle) !=
            0)
            return -1;
        SDK_LOG_INF("Start Upload file%d succ!", *handle);
        return 0;
    });
}

LONG ZENT_CALL DUZ_AZU_GetUploadState(LONG lUploadHandle, DWORD* pProgress) {
    const Needs given{[&] { return pProgress != nullptr; }};
    return ExportOnSessionValue<CFileUploadEngine>(lUploadHandle, LONG{-1}, given,
                                                   [&](const CFileUploadSession& s) {
                                                       const std::int32_t state = s.State();
                                                       *pProgress = s.Progress();
                                                       SdkSetLastError(DUZ_AZU_NOERROR);
                                                       return static_cast<LONG>(state);
                                                   });
}

BOOL ZENT_CALL DUZ_AZU_UploadClose(LONG lUploadHandle) {
    return ExportBool([&] {
        return CFileUploadEngine::CloseUpload(lUploadHandle, "Close Upload file handle %d succ!") == 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetConfigFile(LONG lUserID, char* sFileName) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return control::GetConfigFile(user, sFileName); });
}

BOOL ZENT_CALL DUZ_AZU_GetConfigFile_V30(LONG lUserID, char* sOutBuffer, DWORD dwOutSize,
                                         DWORD* lpBytesReturned) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::GetConfigFileV30(user, sOutBuffer, dwOutSize, lpBytesReturned);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetConfigFile_EX(LONG lUserID, char* sOutBuffer, DWORD dwOutSize) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return control::GetConfigFileEx(user, sOutBuffer, dwOutSize); });
}

BOOL ZENT_CALL DUZ_AZU_SetConfigFile(LONG lUserID, char* sFileName) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return control::SetConfigFile(user, sFileName); });
}

BOOL ZENT_CALL DUZ_AZU_SetConfigFile_EX(LONG lUserID, char* sInBuffer, DWORD dwInSize) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return control::SetConfigFileEx(user, sInBuffer, dwInSize); });
}

BOOL ZENT_CALL DUZ_AZU_RestoreConfig(LONG lUserID) {
    return ExportOneShot(control::kRestoreConfig, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_RestoreConfig_V30(LONG lUserID, DWORD dwMode) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return control::RestoreConfigMode(user, dwMode); });
}

BOOL ZENT_CALL DUZ_AZU_SaveConfig(LONG lUserID) {
    return ExportOneShot(control::kSaveConfig, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_GetDVRWorkState(LONG lUserID, DUZ_AZU_WORKSTATE* lpWorkState) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return control::GetWorkState(user, lpWorkState); });
}

BOOL ZENT_CALL DUZ_AZU_GetDVRWorkState_V30(LONG lUserID, DUZ_AZU_WORKSTATE_V30* lpWorkState) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return control::GetWorkStateV30(user, lpWorkState); });
}

BOOL ZENT_CALL DUZ_AZU_FindTargetFile(LONG lUserID, LONG lChannel, char* sDirectory, char* sOutBuffer,
                                      DWORD dwOutSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::FindTargetFile(user, ChannelWord(lChannel), sDirectory, sOutBuffer, dwOutSize);
    });
}
