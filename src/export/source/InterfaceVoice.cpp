// Two-way talk exports.
#include <ExportGuard.h>
#include <SdkLog.h>
#include <VoiceAudioType.h>
#include <VoiceTalkEngine.h>
#include <zentnetsdk/ZentNetSDKVoice.h>

namespace {

LONG StartTalk(const VoiceTalkParam& param) {
    return ExportUserCall<LONG>(param.userId, -1, [&]() -> LONG {
        CVoiceTalkEngine::ModuleInit();
        std::int32_t handle = -1;
        if (CVoiceTalkEngine::StartVoiceTalk(param, &handle) != 0) {
            CVoiceTalkEngine::ModuleFini();
            return -1;
        }
        SdkSetLastError(DUZ_AZU_NOERROR);
        return handle;
    });
}

VoiceTalkParam TalkParam(LONG user, std::uint32_t command, DWORD voiceChannel, void* userData) {
    VoiceTalkParam p;
    p.userId = user;
    p.command = command;
    // Channel 0 is not refused: the device then sees index 0xFFFFFFFF.
    p.channelIndex = voiceChannel - 1;
    p.user = userData;
    return p;
}

VoiceTalkParam DataTalk(LONG user, std::uint32_t command, DWORD voiceChannel,
                        DUZ_AZU_VOICEDATACALLBACK callback, void* userData) {
    VoiceTalkParam p = TalkParam(user, command, voiceChannel, userData);
    p.callback = callback;
    return p;
}

VoiceTalkParam AudioTalk(LONG user, std::uint32_t command, DWORD voiceChannel, BOOL pcm,
                         DUZ_AZU_VOICEDATACALLBACK callback, void* userData) {
    VoiceTalkParam p = DataTalk(user, command, voiceChannel, callback, userData);
    p.sdkAudio = true;
    p.pcm = pcm != 0;
    return p;
}

}  // namespace

extern "C" {

LONG ZENT_CALL DUZ_AZU_StartVoiceCom(LONG lUserID, DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack,
                                     void* pUser) {
    return StartTalk(AudioTalk(lUserID, kCmdVoiceTalk, 1, FALSE, fVoiceDataCallBack, pUser));
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_V30(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                                         DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack, void* pUser) {
    return StartTalk(AudioTalk(lUserID, 0, dwVoiceChan, bNeedCBNoEncData, fVoiceDataCallBack, pUser));
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_V31(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                                         DUZ_AZU_VOICEDATACALLBACK_V31 fVoiceDataCallBack, void* pUser) {
    VoiceTalkParam p = AudioTalk(lUserID, 0, dwVoiceChan, bNeedCBNoEncData, nullptr, pUser);
    p.receiveOnly = true;
    p.callbackV31 = fVoiceDataCallBack;
    return StartTalk(p);
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_MR(LONG lUserID, DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack,
                                        void* pUser) {
    return StartTalk(DataTalk(lUserID, kCmdVoiceTalk, 1, fVoiceDataCallBack, pUser));
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_MR_V30(LONG lUserID, DWORD dwVoiceChan,
                                            DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack, void* pUser) {
    return StartTalk(DataTalk(lUserID, 0, dwVoiceChan, fVoiceDataCallBack, pUser));
}

BOOL ZENT_CALL DUZ_AZU_VoiceComSendData(LONG lVoiceComHandle, char* pSendBuf, DWORD dwBufSize) {
    return ExportBool([&] {
        return CVoiceTalkEngine::SendData(lVoiceComHandle, reinterpret_cast<const std::uint8_t*>(pSendBuf),
                                          dwBufSize) == 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetVoiceComClientVolume(LONG lVoiceComHandle, DWORD dwVolume) {
    return ExportBool([&] { return CVoiceTalkEngine::SetVolume(lVoiceComHandle, dwVolume) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_StopVoiceCom(LONG lVoiceComHandle) {
    return ExportBool([&] {
        if (CVoiceTalkEngine::ModuleStop(lVoiceComHandle) != 0) return false;
        CVoiceTalkEngine::ModuleFini();
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetCurrentAudioCompress(LONG lUserID, unsigned char* pCompressType) {
    return ExportUserBool(lUserID, [&] {
        if (!pCompressType) return Fail(DUZ_AZU_ERR_PARAMETER);
        SDK_LOG_INF("GetCurrentAudioCompress");
        bool queried = false;
        const VoiceAudioType type = QueryVoiceAudioType(lUserID, &queried);
        if (queried)
            SDK_LOG_INF("out GetCurrentAudioCompress %d %d", static_cast<int>(lUserID),
                        static_cast<int>(type));
        else
            SDK_LOG_ERR("out GetCurrentAudioCompress fail %d %d", static_cast<int>(lUserID), 0);
        *pCompressType = static_cast<unsigned char>(type);
        return true;
    });
}

}  // extern "C"
