// Audio broadcast exports.
#include <ExportGuard.h>
#include <VoiceAudioType.h>
#include <VoiceCastEngine.h>
#include <zentnetsdk/ZentNetSDKVoice.h>

namespace {

BOOL StartCapture(DUZ_AZU_VOICECASTDATACALLBACK callback, void* user) {
    return ExportBool([&] {
        CVoiceCastEngine::ModuleInit();
        if (CVoiceCastEngine::StartAudioCapture(callback, user) == 0) return true;
        CVoiceCastEngine::ModuleFini();
        return false;
    });
}

}  // namespace

extern "C" {

BOOL ZENT_CALL DUZ_AZU_ClientAudioStart(void) {
    return StartCapture(nullptr, nullptr);
}

BOOL ZENT_CALL DUZ_AZU_ClientAudioStart_V30(DUZ_AZU_VOICECASTDATACALLBACK fVoiceCastDataCallBack,
                                            void* pUser) {
    return StartCapture(fVoiceCastDataCallBack, pUser);
}

BOOL ZENT_CALL DUZ_AZU_ClientAudioStop(void) {
    return ExportBool([] { return CVoiceCastEngine::StopAudioCapture() == 0; });
}

BOOL ZENT_CALL DUZ_AZU_AddDVR(LONG lUserID) {
    return ExportUserBool(
        lUserID, [&] { return CVoiceCastEngine::AddDevice(lUserID, kCmdVoiceTalk, 0, nullptr) == 0; });
}

LONG ZENT_CALL DUZ_AZU_AddDVR_V30(LONG lUserID, DWORD dwVoiceChan) {
    return ExportUserCall<LONG>(lUserID, -1, [&]() -> LONG {
        std::int32_t handle = -1;
        // Channel 0 is not refused: the device then sees index 0xFFFFFFFF.
        if (CVoiceCastEngine::AddDevice(lUserID, 0, dwVoiceChan - 1, &handle) != 0) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return handle;
    });
}

BOOL ZENT_CALL DUZ_AZU_DelDVR(LONG lUserID) {
    return ExportUserBool(lUserID, [&] { return CVoiceCastEngine::DelDeviceByUser(lUserID) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_DelDVR_V30(LONG lVoiceHandle) {
    return ExportBool([&] { return CVoiceCastEngine::DelDeviceByHandle(lVoiceHandle) == 0; });
}

}  // extern "C"
