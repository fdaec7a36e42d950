// Audio broadcast exports. Channel 0 is not refused: the device then sees index 0xFFFFFFFF.
#include <ExportGuard.h>
#include <VoiceAudioType.h>
#include <VoiceCastEngine.h>
#include <zentnetsdk/ZentNetSDKVoice.h>

BOOL ZENT_CALL DUZ_AZU_ClientAudioStart(void) {
    return ExportBool([] { return CVoiceCastEngine::StartAudioCapture(nullptr, nullptr); });
}

BOOL ZENT_CALL DUZ_AZU_ClientAudioStart_V30(DUZ_AZU_VOICECASTDATACALLBACK fVoiceCastDataCallBack,
                                            void* pUser) {
    return ExportBool([&] { return CVoiceCastEngine::StartAudioCapture(fVoiceCastDataCallBack, pUser); });
}

BOOL ZENT_CALL DUZ_AZU_ClientAudioStop(void) {
    return ExportBool([] { return CVoiceCastEngine::StopAudioCapture(); });
}

BOOL ZENT_CALL DUZ_AZU_AddDVR(LONG lUserID) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return CVoiceCastEngine::AddDevice(user, kCmdVoiceTalk, 0, nullptr);
    });
}

LONG ZENT_CALL DUZ_AZU_AddDVR_V30(LONG lUserID, DWORD dwVoiceChan) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CVoiceCastEngine::AddDevice(user, 0, dwVoiceChan - 1, handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_DelDVR(LONG lUserID) {
    return ExportUserBool(lUserID, [&] { return CVoiceCastEngine::DelDeviceByUser(lUserID); });
}

BOOL ZENT_CALL DUZ_AZU_DelDVR_V30(LONG lVoiceHandle) {
    return ExportStop<CVoiceCastEngine>(lVoiceHandle);
}
