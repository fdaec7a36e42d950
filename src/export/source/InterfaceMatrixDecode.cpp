// Decoder control and passive decoding exports.
#include <DecoderControl.h>
#include <ExportGuard.h>
#include <PassiveDecode.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKDecoder.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

BOOL ZENT_CALL DUZ_AZU_StartDecode(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_START* lpDecoderInfo) {
    return ExportOneShot(decoder::kStartDecode, lUserID, ChannelWord(lChannel), lpDecoderInfo);
}

BOOL ZENT_CALL DUZ_AZU_StopDecode(LONG lUserID, LONG lChannel) {
    return ExportOneShot(decoder::kStopDecode, lUserID, ChannelWord(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_GetDecoderState(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_STATE* lpDecoderState) {
    return ExportOneShot(decoder::kGetDecoderState, lUserID, ChannelWord(lChannel), lpDecoderState);
}

BOOL ZENT_CALL DUZ_AZU_GetDecInfo(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_INFO* lpDecoderInfo) {
    return ExportOneShot(decoder::kGetDecInfo, lUserID, ChannelWord(lChannel), lpDecoderInfo);
}

BOOL ZENT_CALL DUZ_AZU_SetDecInfo(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_INFO* lpDecoderInfo) {
    return ExportOneShot(decoder::kSetDecInfo, lUserID, ChannelWord(lChannel), lpDecoderInfo);
}

BOOL ZENT_CALL DUZ_AZU_GetDecCurLinkStatus(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_LINKS* lpLinks) {
    return ExportOneShot(decoder::kGetLinkStatus, lUserID, ChannelWord(lChannel), lpLinks);
}

BOOL ZENT_CALL DUZ_AZU_StartDecSpecialCon(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_SOURCE* lpSource) {
    return ExportOneShot(decoder::kStartSpecialConnection, lUserID, ChannelWord(lChannel), lpSource);
}

BOOL ZENT_CALL DUZ_AZU_StopDecSpecialCon(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_SOURCE* lpSource) {
    return ExportOneShot(decoder::kStopSpecialConnection, lUserID, ChannelWord(lChannel), lpSource);
}

BOOL ZENT_CALL DUZ_AZU_DecCtrlDec(LONG lUserID, LONG lChannel, DWORD dwControlType) {
    return ExportOneShot(decoder::kControlDecode, lUserID, ChannelWord(lChannel), dwControlType);
}

BOOL ZENT_CALL DUZ_AZU_GetDecTransPort(LONG lUserID, DUZ_AZU_DECODER_TRANSPORTS* lpTransPort) {
    return ExportOneShot(decoder::kGetTransPorts, lUserID, lpTransPort);
}

BOOL ZENT_CALL DUZ_AZU_SetDecTransPort(LONG lUserID, DUZ_AZU_DECODER_TRANSPORTS* lpTransPort) {
    return ExportOneShot(decoder::kSetTransPorts, lUserID, lpTransPort);
}

BOOL ZENT_CALL DUZ_AZU_DecPlayBackCtrl(LONG lUserID, LONG lChannel, DWORD dwControlCode, DWORD dwInValue,
                                       DWORD* lpOutValue, DUZ_AZU_DECODER_PLAYBACK* lpPlayback) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return decoder::PlaybackControl(user, ChannelWord(lChannel), dwControlCode, dwInValue, lpOutValue,
                                        lpPlayback);
    });
}

BOOL ZENT_CALL DUZ_AZU_DecCtrlScreen(LONG lUserID, LONG lChannel, DWORD dwControl) {
    return ExportOneShot(decoder::kControlScreen, lUserID, ChannelWord(lChannel), dwControl);
}

BOOL ZENT_CALL DUZ_AZU_UploadLogo(LONG lUserID, DWORD dwChannel, DUZ_AZU_DECODER_LOGO* lpLogo, char* sLogo) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return decoder::UploadLogo(user, dwChannel, lpLogo, sLogo); });
}

BOOL ZENT_CALL DUZ_AZU_LogoSwitch(LONG lUserID, DWORD dwChannel, DWORD dwSwitch) {
    return ExportOneShot(decoder::kLogoSwitch, lUserID, dwChannel, dwSwitch);
}

// Passive decoding sessions.
LONG ZENT_CALL DUZ_AZU_MatrixStartPassiveDecode(LONG lUserID, DWORD dwDecChanNum,
                                                DUZ_AZU_MATRIX_PASSIVE_START* lpPassiveMode) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        if (CPassiveDecodeEngine::StartPassive(user.id, dwDecChanNum, lpPassiveMode, handle) == 0) return 0;
        SDK_LOG_ERR("MatrixStartPassiveDecode PassiveDecodeStart failed, lUserID: %d, chan : %d!",
                    static_cast<int>(lUserID), static_cast<int>(dwDecChanNum));
        return -1;
    });
}

BOOL ZENT_CALL DUZ_AZU_MatrixSendData(LONG lPassiveHandle, char* pSendBuf, DWORD dwBufSize) {
    return ExportCall<BOOL>(FALSE, [&]() -> BOOL {
        const auto session = CPassiveDecodeEngine::AcquireSession(lPassiveHandle);
        if (!session) return FALSE;
        const std::uint32_t result =
            session->Send(reinterpret_cast<const std::uint8_t*>(pSendBuf), dwBufSize);
        return result == 0 ? TRUE : Fail(result);
    });
}

LONG ZENT_CALL DUZ_AZU_MatrixGetPassiveDecodeStatus(LONG lPassiveHandle) {
    if (GetGlobalCtrl()->CheckInit() != 0) return 0;
    return ExportOnSessionValue<CPassiveDecodeEngine, LONG>(
        lPassiveHandle, -1, [](CPassiveDecodeSession& s) -> LONG { return s.DevStatus(); });
}

BOOL ZENT_CALL DUZ_AZU_MatrixStopPassiveDecode(LONG lPassiveHandle) {
    return ExportStop<CPassiveDecodeEngine>(lPassiveHandle);
}
