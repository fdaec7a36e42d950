// Two-way talk exports. Channel 0 is not refused: the device then sees index 0xFFFFFFFF.
#include <ExportGuard.h>
#include <VoiceAudioType.h>
#include <VoiceTalkEngine.h>
#include <zentnetsdk/ZentNetSDKVoice.h>

LONG ZENT_CALL DUZ_AZU_StartVoiceCom(LONG lUserID, DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack,
                                     void* pUser) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CVoiceTalkEngine::StartVoiceTalk(user,
                                                {.userId = lUserID,
                                                 .sdkAudio = true,
                                                 .command = kCmdVoiceTalk,
                                                 .callback = fVoiceDataCallBack,
                                                 .user = pUser},
                                                handle);
    });
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_V30(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                                         DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack, void* pUser) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CVoiceTalkEngine::StartVoiceTalk(user,
                                                {.userId = lUserID,
                                                 .sdkAudio = true,
                                                 .pcm = bNeedCBNoEncData != 0,
                                                 .channelIndex = dwVoiceChan - 1,
                                                 .callback = fVoiceDataCallBack,
                                                 .user = pUser},
                                                handle);
    });
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_V31(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                                         DUZ_AZU_VOICEDATACALLBACK_V31 fVoiceDataCallBack, void* pUser) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CVoiceTalkEngine::StartVoiceTalk(user,
                                                {.userId = lUserID,
                                                 .sdkAudio = true,
                                                 .receiveOnly = true,
                                                 .pcm = bNeedCBNoEncData != 0,
                                                 .channelIndex = dwVoiceChan - 1,
                                                 .callbackV31 = fVoiceDataCallBack,
                                                 .user = pUser},
                                                handle);
    });
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_MR(LONG lUserID, DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack,
                                        void* pUser) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CVoiceTalkEngine::StartVoiceTalk(
            user,
            {.userId = lUserID, .command = kCmdVoiceTalk, .callback = fVoiceDataCallBack, .user = pUser},
            handle);
    });
}

LONG ZENT_CALL DUZ_AZU_StartVoiceCom_MR_V30(LONG lUserID, DWORD dwVoiceChan,
                                            DUZ_AZU_VOICEDATACALLBACK fVoiceDataCallBack, void* pUser) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CVoiceTalkEngine::StartVoiceTalk(user,
                                                {.userId = lUserID,
                                                 .channelIndex = dwVoiceChan - 1,
                                                 .callback = fVoiceDataCallBack,
                                                 .user = pUser},
                                                handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_VoiceComSendData(LONG lVoiceComHandle, char* pSendBuf, DWORD dwBufSize) {
    return ExportOnSession<CVoiceTalkEngine>(lVoiceComHandle, [&](CVoiceTalkSession& session) {
        return session.InputData(reinterpret_cast<const std::uint8_t*>(pSendBuf), dwBufSize);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetVoiceComClientVolume(LONG lVoiceComHandle, DWORD dwVolume) {
    return ExportOnSession<CVoiceTalkEngine>(
        lVoiceComHandle, [&](CVoiceTalkSession& session) { return session.SetVolume(dwVolume); });
}

BOOL ZENT_CALL DUZ_AZU_StopVoiceCom(LONG lVoiceComHandle) {
    return ExportStop<CVoiceTalkEngine>(lVoiceComHandle);
}

BOOL ZENT_CALL DUZ_AZU_GetCurrentAudioCompress(LONG lUserID, unsigned char* pCompressType) {
    return ExportUserBool(lUserID, [&] {
        if (!pCompressType) return Fail(DUZ_AZU_ERR_PARAMETER);
        *pCompressType = static_cast<unsigned char>(CurrentAudioCompress(lUserID));
        return true;
    });
}
