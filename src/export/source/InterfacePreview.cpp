// Live-view exports.
#include <CardDevice.h>
#include <ExportGuard.h>
#include <PreviewEngine.h>
#include <PreviewKeyFrame.h>
#include <PreviewStart.h>
#include <SdkLog.h>
#include <SoftDecodePlayer.h>
#include <zentnetsdk/ZentNetSDKPreview.h>

namespace {
constexpr std::uint32_t kKeyFramesOnly = 2;
constexpr DWORD kColourKeyMask = 0xFF000000u;

using Session = CNetPreviewSession;
}  // namespace

LONG ZENT_CALL DUZ_AZU_RealPlay_V40(LONG lUserID, DUZ_AZU_PREVIEWINFO* lpPreviewInfo,
                                    DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser) {
    return ExportStart(
        lUserID, Needs{[&] { return lpPreviewInfo && lpPreviewInfo->byDecodeEngine <= 1; }},
        [&](const UserView& user, std::int32_t* handle) {
            return StartLiveView(user, *lpPreviewInfo, fRealDataCallBack, pUser, handle);
        },
        [&] { SDK_LOG_ERR("DUZ_AZU_RealPlay_V40 CheckUserIndex failed[%d]!", static_cast<int>(lUserID)); });
}

LONG ZENT_CALL DUZ_AZU_RealPlay_V30(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo,
                                    DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser, BOOL bBlocked) {
    return ExportStart(lUserID, Needs{[&] { return lpClientInfo != nullptr; }},
                       [&](const UserView& user, std::int32_t* handle) {
                           return StartLiveView(user, *lpClientInfo, bBlocked, fRealDataCallBack, pUser,
                                                handle);
                       });
}

LONG ZENT_CALL DUZ_AZU_RealPlay(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo) {
    return DUZ_AZU_RealPlay_V30(lUserID, lpClientInfo, nullptr, nullptr, FALSE);
}

BOOL ZENT_CALL DUZ_AZU_StopRealPlay(LONG lRealHandle) {
    return ExportStop<CNetPreviewEngine>(lRealHandle);
}

BOOL ZENT_CALL DUZ_AZU_SetRealDataCallBack(LONG lRealHandle, DUZ_AZU_REALDATACALLBACK fRealDataCallBack,
                                           void* pUser) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.SetRealDataCallBack(fRealDataCallBack, pUser); });
}

BOOL ZENT_CALL DUZ_AZU_SaveRealData_V30(LONG lRealHandle, DWORD dwTransType, char* sFileName) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.SaveRealData(sFileName, dwTransType); });
}

BOOL ZENT_CALL DUZ_AZU_SaveRealData(LONG lRealHandle, char* sFileName) {
    return DUZ_AZU_SaveRealData_V30(lRealHandle, 1, sFileName);
}

BOOL ZENT_CALL DUZ_AZU_StopSaveRealData(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle, [](Session& s) { return s.StopSaveRealData(); });
}

BOOL ZENT_CALL DUZ_AZU_MakeKeyFrame(LONG lUserID, LONG lChannel) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return SendKeyFrameCommand(user, kCmdMakeKeyFrame, lChannel); });
}

BOOL ZENT_CALL DUZ_AZU_MakeKeyFrameSub(LONG lUserID, LONG lChannel) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SendKeyFrameCommand(user, kCmdMakeKeyFrameSub, lChannel);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetStandardDataCallBack(LONG lRealHandle, DUZ_AZU_REALDATACALLBACK fStdDataCallBack,
                                               void* pUser) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.SetStandardDataCallBack(fStdDataCallBack, pUser); });
}

LONG ZENT_CALL DUZ_AZU_ZeroStartPlay(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo,
                                     DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser, BOOL bBlocked) {
    return ExportStart(lUserID, Needs{[&] { return lpClientInfo != nullptr; }},
                       [&](const UserView& user, std::int32_t* handle) {
                           return StartZeroChannel(user, *lpClientInfo, bBlocked, fRealDataCallBack, pUser,
                                                   handle);
                       });
}

BOOL ZENT_CALL DUZ_AZU_ZeroStopPlay(LONG lRealHandle) {
    return DUZ_AZU_StopRealPlay(lRealHandle);
}

BOOL ZENT_CALL DUZ_AZU_ZeroMakeKeyFrame(LONG lUserID, LONG lZeroChannel) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SendKeyFrameCommand(user, kCmdZeroMakeKeyFrame, lZeroChannel);
    });
}

BOOL ZENT_CALL DUZ_AZU_ZeroTurnOver(LONG lUserID, LONG lZeroChannel, DWORD dwWord) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return ZeroTurnOver(user, lZeroChannel, dwWord); });
}

LONG ZENT_CALL DUZ_AZU_RealPlay_Card_V30(LONG lUserID, DUZ_AZU_CARDINFO* lpCardInfo, LONG lChannelNum,
                                         DWORD /*dwMode*/, BOOL bBlock,
                                         DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        if (!lpCardInfo || lChannelNum < 0 || lChannelNum > CardChannelCount() - 1)
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        return StartCardLiveView(user, *lpCardInfo, lChannelNum, bBlock, fRealDataCallBack, pUser, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_RealPlay_Card(LONG lUserID, DUZ_AZU_CARDINFO* lpCardInfo, LONG lChannelNum) {
    return DUZ_AZU_RealPlay_Card_V30(lUserID, lpCardInfo, lChannelNum, 3, FALSE, nullptr, nullptr);
}

BOOL ZENT_CALL DUZ_AZU_RealPlayPause(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle, [](Session& s) { return s.LivePlayer().Pause(); });
}

BOOL ZENT_CALL DUZ_AZU_RealPlayRestart(LONG lRealHandle, DUZ_AZU_WND hPlayWnd) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle, [&](Session& s) {
        const PlayerWindowBlock block{HandleWord(hPlayWnd), {0, 0, 0, 0, 0}};
        return s.LivePlayer().Restart(&block);
    });
}

BOOL ZENT_CALL DUZ_AZU_RigisterDrawFun(LONG lRealHandle, DUZ_AZU_DRAWFUN fDrawFun, void* pUser) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.LivePlayer().RegisterDrawFun(fDrawFun, pUser); });
}

BOOL ZENT_CALL DUZ_AZU_SetPlayerBufNumber(LONG lRealHandle, DWORD dwBufNum) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.LivePlayer().SetPlayerBufNumber(dwBufNum); });
}

BOOL ZENT_CALL DUZ_AZU_ThrowBFrame(LONG lRealHandle, DWORD dNum) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [&](Session& s) { return s.LivePlayer().ThrowBFrame(dNum); });
}

BOOL ZENT_CALL DUZ_AZU_SetAudioMode(DWORD dwMode) {
    return ExportBool([&] {
        if (dwMode != 1 && dwMode != 2) return Fail(DUZ_AZU_ERR_PARAMETER);
        return Succeeded(GetGlobalCtrl()->SetAudioMode(dwMode == 2 ? 1 : 0));
    });
}

BOOL ZENT_CALL DUZ_AZU_OpenSound(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [](Session& s) { return s.LivePlayer().OpenSound(); });
}

BOOL ZENT_CALL DUZ_AZU_CloseSound(void) {
    return ExportBool([] {
        if (GetGlobalCtrl()->IsAudioModeSet() == 0) return Fail(DUZ_AZU_ERR_DISPLAY_MODE);
        return Succeeded(PlayerStopSound());
    });
}

BOOL ZENT_CALL DUZ_AZU_OpenSoundShare(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [](Session& s) { return s.LivePlayer().OpenSoundShare(); });
}

BOOL ZENT_CALL DUZ_AZU_CloseSoundShare(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [](Session& s) { return s.LivePlayer().CloseSoundShare(); });
}

BOOL ZENT_CALL DUZ_AZU_Volume(LONG lRealHandle, unsigned short wVolume) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [&](Session& s) { return s.LivePlayer().SetVolume(wVolume); });
}

BOOL ZENT_CALL DUZ_AZU_PreviewSetFrame(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [](Session& s) { return s.LivePlayer().PreviewSetFrame(kKeyFramesOnly); });
}

LONG ZENT_CALL DUZ_AZU_GetRealPlayerIndex(LONG lRealHandle) {
    return ExportOnSessionValue<CNetPreviewEngine>(lRealHandle, LONG{-1}, [](Session& s) -> LONG {
        LONG port = -1;
        if (s.LivePlayer().GetRealPlayerIndex(&port) != 0) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return port;
    });
}

BOOL ZENT_CALL DUZ_AZU_RealplayEnableIVS(LONG lRealHandle, DWORD dwEnable) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [&](Session& s) { return s.LivePlayer().EnableIVS(dwEnable); });
}

BOOL ZENT_CALL DUZ_AZU_RealplayClearIVS(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [](Session& s) { return s.LivePlayer().ClearIVS(); });
}

BOOL ZENT_CALL DUZ_AZU_RealplayGetTimeZone(LONG lRealHandle, void* lpTimeZone) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, Needs{[&] { return lpTimeZone != nullptr; }},
        [&](Session& s) { return s.LivePlayer().GetTimeZone(lpTimeZone); });
}

BOOL ZENT_CALL DUZ_AZU_RealplaySetDisplayRegion(LONG lRealHandle, void* pRegion1, void* pRegion2,
                                                void* pRegion3, void* pRegion4) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle, [&](Session& s) {
        return s.LivePlayer().SetDisplayRegion(HandleWord(pRegion1), HandleWord(pRegion2),
                                               HandleWord(pRegion3), HandleWord(pRegion4));
    });
}

BOOL ZENT_CALL DUZ_AZU_SetCapturePictureMode(DWORD dwCaptureMode) {
    return ExportBool([&] {
        if (dwCaptureMode > 1) return Fail(DUZ_AZU_ERR_PARAMETER);
        return Succeeded(GetGlobalCtrl()->SetCapturePictureMode(dwCaptureMode));
    });
}

BOOL ZENT_CALL DUZ_AZU_CapturePicture(LONG lRealHandle, char* sPicFileName) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.LivePlayer().CapturePicture(sPicFileName); });
}

BOOL ZENT_CALL DUZ_AZU_CapturePictureBlock(LONG lRealHandle, char* sPicFileName, DWORD /*dwTimeOut*/) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.LivePlayer().CapturePictureBlock(sPicFileName); });
}

BOOL ZENT_CALL DUZ_AZU_SetShowMode(DWORD dwShowType, DWORD colorKey) {
    return ExportBool([&] {
        if (dwShowType > 1 || (colorKey & kColourKeyMask)) return Fail(DUZ_AZU_ERR_PARAMETER);
        return Succeeded(GetGlobalCtrl()->SetShowMode(dwShowType, colorKey));
    });
}

BOOL ZENT_CALL DUZ_AZU_SetVideoEffect(LONG lUserID, LONG lChannel, DWORD dwBrightValue, DWORD dwContrastValue,
                                      DWORD dwSaturationValue, DWORD dwHueValue) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        const VideoEffect effect{{dwBrightValue, dwContrastValue, dwSaturationValue, dwHueValue}};
        return SetDeviceVideoEffect(user, lChannel, effect);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetVideoEffect(LONG lUserID, LONG lChannel, DWORD* pBrightValue, DWORD* pContrastValue,
                                      DWORD* pSaturationValue, DWORD* pHueValue) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        VideoEffect effect;
        if (GetDeviceVideoEffect(user, lChannel, effect) != 0) return false;
        DWORD* out[4] = {pBrightValue, pContrastValue, pSaturationValue, pHueValue};
        for (int i = 0; i < 4; ++i)
            if (out[i]) *out[i] = effect.values[i];
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_ClientSetVideoEffect(LONG lRealHandle, DWORD dwBrightValue, DWORD dwContrastValue,
                                            DWORD dwSaturationValue, DWORD dwHueValue) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle, [&](Session& s) {
        return s.ClientSetVideoEffect(
            VideoEffect{{dwBrightValue, dwContrastValue, dwSaturationValue, dwHueValue}});
    });
}

BOOL ZENT_CALL DUZ_AZU_ClientGetVideoEffect(LONG lRealHandle, DWORD* pBrightValue, DWORD* pContrastValue,
                                            DWORD* pSaturationValue, DWORD* pHueValue) {
    const Needs given{[&] { return pBrightValue && pContrastValue && pSaturationValue && pHueValue; }};
    return ExportOnSession<CNetPreviewEngine>(lRealHandle, given, [&](Session& s) {
        VideoEffect effect;
        if (s.ClientGetVideoEffect(effect) != 0) return false;
        *pBrightValue = effect.values[0];
        *pContrastValue = effect.values[1];
        *pSaturationValue = effect.values[2];
        *pHueValue = effect.values[3];
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_OpenSound_Card(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [](Session& s) { return s.LivePlayer().OpenSound(); });
}

BOOL ZENT_CALL DUZ_AZU_CloseSound_Card(LONG lRealHandle) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle,
                                              [](Session& s) { return s.LivePlayer().CloseSound(); });
}

BOOL ZENT_CALL DUZ_AZU_SetVolume_Card(LONG lRealHandle, unsigned short wVolume) {
    return DUZ_AZU_Volume(lRealHandle, wVolume);
}

BOOL ZENT_CALL DUZ_AZU_AudioPreview_Card(LONG lRealHandle, BOOL bEnable) {
    return ExportOnSession<CNetPreviewEngine>(lRealHandle, [&](Session& s) {
        return s.LivePlayer().AudioPreviewCard(static_cast<std::uint32_t>(bEnable));
    });
}

BOOL ZENT_CALL DUZ_AZU_ResetPara_Card(LONG lRealHandle, void* lpDisplayPara) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.LivePlayer().ResetParaCard(lpDisplayPara); });
}

BOOL ZENT_CALL DUZ_AZU_CapturePicture_Card(LONG lRealHandle, char* sPicFileName) {
    return ExportOnSession<CNetPreviewEngine>(
        lRealHandle, [&](Session& s) { return s.LivePlayer().CapturePictureCard(sPicFileName); });
}

LONG ZENT_CALL DUZ_AZU_GetChanHandle_Card(LONG lRealHandle) {
    return ExportOnSessionValue<CNetPreviewEngine>(lRealHandle, LONG{0}, [](Session& s) -> LONG {
        std::uint32_t channel = 0;
        if (s.LivePlayer().GetChanHandleCard(&channel) != 0) return 0;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return static_cast<LONG>(channel);
    });
}
