// Live-view exports.
#include <CardDevice.h>
#include <ExportGuard.h>
#include <PreviewEngine.h>
#include <PreviewKeyFrame.h>
#include <SdkLog.h>
#include <SoftDecodePlayer.h>
#include <zentnetsdk/ZentNetSDKPreview.h>

#include <cstring>

namespace {
constexpr DWORD kSubStreamBit = 0x80000000u;
constexpr DWORD kLinkModeMask = 0x7FFFFFFFu;
constexpr std::uint32_t kLinkModeRtspHttp = 5;
constexpr std::uint8_t kDevInfo57RtspHttp = 0x20;
constexpr std::uint32_t kCmdZeroMakeKeyFrame = 0x1110CA;
constexpr std::uint32_t kCmdZeroTurnOver = 0x1110C6;
constexpr std::uint32_t kKeyFramesOnly = 2;
constexpr DWORD kColourKeyMask = 0xFF000000u;

std::uintptr_t Word(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

bool StreamIdEmpty(const DUZ_AZU_PREVIEWINFO& r) {
    return r.byStreamID[0] == 0;
}

// Runs the start of a filled block; the handle, or -1 with the start's error.
LONG StartPreview(const PreviewPara& para) {
    CNetPreviewEngine::ModuleInit();
    std::int32_t handle = -1;
    if (CNetPreviewEngine::StartRealPlay(para, &handle) != 0) {
        CNetPreviewEngine::ModuleFini();
        return -1;
    }
    SdkSetLastError(DUZ_AZU_NOERROR);
    return handle;
}

LONG RealPlayCore(LONG userId, const DUZ_AZU_PREVIEWINFO& request, DUZ_AZU_REALDATACALLBACK callback,
                  void* user, std::uint32_t startMode) {
    if (const std::uint32_t error = CheckUser(userId)) return Fail(error, -1);
    PreviewPara para;
    para.userId = userId;
    para.channel = request.lChannel;
    para.blocking = request.bBlocked;
    para.linkMode = request.dwLinkMode;
    para.streamType = request.dwStreamType;
    para.windowBlock.window = Word(request.hPlayWnd);
    para.data = PreviewDataTarget{callback, user};
    para.startMode = startMode;
    para.requestType = request.byPreviewMode;
    para.recordStream = request.bPassbackRecord;
    para.protocolByte = request.byProtoType;
    std::memcpy(para.streamId, request.byStreamID, kStreamIdLength);
    para.displayBuffers = request.dwDisplayBufNum;
    para.decodeEngine = request.byDecodeEngine;
    return StartPreview(para);
}

// Copies text into a field of n characters and its terminator, cut at n.
template <std::size_t N>
void CopyText(char (&field)[N], const char* text) {
    std::size_t i = 0;
    for (; text && i + 1 < N && text[i]; ++i) field[i] = text[i];
    field[i] = '\0';
}

DUZ_AZU_PREVIEWINFO FromClientInfo(const DUZ_AZU_CLIENTINFO& info, BOOL blocked) {
    DUZ_AZU_PREVIEWINFO request;
    std::memset(&request, 0, sizeof(request));
    request.lChannel = info.lChannel;
    request.dwStreamType = (info.lLinkMode & kSubStreamBit) ? 1 : 0;
    request.dwLinkMode = info.lLinkMode & kLinkModeMask;
    request.hPlayWnd = info.hPlayWnd;
    request.bBlocked = blocked ? 1 : 0;
    return request;
}

bool Done(int result) {
    return result == 0;
}

BOOL OnSession(LONG handle, int (*op)(std::int32_t)) {
    return ExportBool([&] { return Done(op(handle)); });
}
}  // namespace

extern "C" {

ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_V40(LONG lUserID, DUZ_AZU_PREVIEWINFO* lpPreviewInfo,
                                             DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!lpPreviewInfo || lpPreviewInfo->byDecodeEngine > 1) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (const std::uint32_t error = CheckUser(lUserID)) {
            SDK_LOG_ERR("DUZ_AZU_RealPlay_V40 CheckUserIndex failed[%d]!", static_cast<int>(lUserID));
            return Fail(error, -1);
        }
        PreviewDeviceFacts facts;
        if (lpPreviewInfo->dwLinkMode == kLinkModeRtspHttp && LookUpPreviewUser(lUserID, facts) &&
            !(facts.devInfo57 & kDevInfo57RtspHttp))
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        const bool byStreamId = !StreamIdEmpty(*lpPreviewInfo) && lpPreviewInfo->lChannel == -1;
        return RealPlayCore(lUserID, *lpPreviewInfo, fRealDataCallBack, pUser,
                            byStreamId ? kStartStreamId : kStartOrdinary);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_V30(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo,
                                             DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser,
                                             BOOL bBlocked) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!lpClientInfo) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        DUZ_AZU_PREVIEWINFO request = FromClientInfo(*lpClientInfo, bBlocked);
        return DUZ_AZU_RealPlay_V40(lUserID, &request, fRealDataCallBack, pUser);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo) {
    return DUZ_AZU_RealPlay_V30(lUserID, lpClientInfo, nullptr, nullptr, FALSE);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_StopRealPlay(LONG lRealHandle) {
    return ExportBool([&] { return Done(CNetPreviewEngine::StopRealPlay(lRealHandle)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetRealDataCallBack(LONG lRealHandle,
                                                    DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser) {
    return ExportBool(
        [&] { return Done(CNetPreviewEngine::SetRealDataCallBack(lRealHandle, fRealDataCallBack, pUser)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SaveRealData_V30(LONG lRealHandle, DWORD dwTransType, char* sFileName) {
    return ExportBool(
        [&] { return Done(CNetPreviewEngine::SaveRealData(lRealHandle, sFileName, dwTransType)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SaveRealData(LONG lRealHandle, char* sFileName) {
    return DUZ_AZU_SaveRealData_V30(lRealHandle, 1, sFileName);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_StopSaveRealData(LONG lRealHandle) {
    return ExportBool([&] { return Done(CNetPreviewEngine::StopSaveRealData(lRealHandle)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_MakeKeyFrame(LONG lUserID, LONG lChannel) {
    return ExportUserBool(lUserID,
                          [&] { return Done(SendKeyFrameCommand(lUserID, kCmdMakeKeyFrame, lChannel)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_MakeKeyFrameSub(LONG lUserID, LONG lChannel) {
    return ExportUserBool(lUserID,
                          [&] { return Done(SendKeyFrameCommand(lUserID, kCmdMakeKeyFrameSub, lChannel)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetStandardDataCallBack(LONG lRealHandle,
                                                        DUZ_AZU_REALDATACALLBACK fStdDataCallBack,
                                                        void* pUser) {
    return ExportBool([&] {
        return Done(CNetPreviewEngine::SetStandardDataCallBack(lRealHandle, fStdDataCallBack, pUser));
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_ZeroStartPlay(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo,
                                              DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser,
                                              BOOL bBlocked) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!lpClientInfo) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        const DUZ_AZU_PREVIEWINFO request = FromClientInfo(*lpClientInfo, bBlocked);
        return RealPlayCore(lUserID, request, fRealDataCallBack, pUser, kStartZeroChannel);
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_ZeroStopPlay(LONG lRealHandle) {
    return DUZ_AZU_StopRealPlay(lRealHandle);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_ZeroMakeKeyFrame(LONG lUserID, LONG lZeroChannel) {
    return ExportUserBool(
        lUserID, [&] { return Done(SendKeyFrameCommand(lUserID, kCmdZeroMakeKeyFrame, lZeroChannel)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_ZeroTurnOver(LONG lUserID, LONG lZeroChannel, DWORD dwWord) {
    return ExportUserBool(lUserID, [&] {
        std::uint8_t body[8];
        zrt::StoreU32Be(body, static_cast<std::uint32_t>(lZeroChannel));
        zrt::StoreU32Be(body + 4, dwWord);
        DeviceReply reply;
        return Done(PreviewDeviceCommand(lUserID, kCmdZeroTurnOver, zrt::ByteSpan(body, sizeof body), reply));
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_Card_V30(LONG lUserID, DUZ_AZU_CARDINFO* lpCardInfo,
                                                  LONG lChannelNum, DWORD /*dwMode*/, BOOL bBlock,
                                                  DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (const std::uint32_t error = CheckUser(lUserID)) return Fail(error, -1);
        if (!lpCardInfo || lChannelNum < 0 || lChannelNum > CardChannelCount() - 1)
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        const DUZ_AZU_CARDINFO& r = *lpCardInfo;
        PreviewPara para;
        para.userId = lUserID;
        para.channel = r.lChannel;
        para.blocking = bBlock ? 1 : 0;
        para.cardFlag = 1;
        para.cardChannel = lChannelNum;
        para.linkMode = r.lLinkMode & kLinkModeMask;
        para.streamType = (r.lLinkMode & kSubStreamBit) ? 1 : 0;
        para.windowBlock = PlayerWindowBlock{
            Word(r.hPlayWnd), {r.dwDisplay1, r.dwDisplay2, r.dwDisplay3, r.dwDisplay4, r.dwDisplay5}};
        if (r.sMultiCastIP && std::strchr(r.sMultiCastIP, ':'))
            CopyText(para.groupV6, r.sMultiCastIP);
        else if (r.sMultiCastIP)
            CopyText(para.groupV4, r.sMultiCastIP);
        para.data = PreviewDataTarget{fRealDataCallBack, pUser};
        return StartPreview(para);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_Card(LONG lUserID, DUZ_AZU_CARDINFO* lpCardInfo, LONG lChannelNum) {
    return DUZ_AZU_RealPlay_Card_V30(lUserID, lpCardInfo, lChannelNum, 3, FALSE, nullptr, nullptr);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RealPlayPause(LONG lRealHandle) {
    return OnSession(lRealHandle, &CNetPreviewEngine::RealPlayPause);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RealPlayRestart(LONG lRealHandle, DUZ_AZU_WND hPlayWnd) {
    return ExportBool([&] {
        const PlayerWindowBlock block{Word(hPlayWnd), {0, 0, 0, 0, 0}};
        return Done(CNetPreviewEngine::RealPlayRestart(lRealHandle, &block));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RigisterDrawFun(LONG lRealHandle, DUZ_AZU_DRAWFUN fDrawFun, void* pUser) {
    return ExportBool([&] { return Done(CNetPreviewEngine::RigisterDrawFun(lRealHandle, fDrawFun, pUser)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetPlayerBufNumber(LONG lRealHandle, DWORD dwBufNum) {
    return ExportBool([&] { return Done(CNetPreviewEngine::SetPlayerBufNumber(lRealHandle, dwBufNum)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_ThrowBFrame(LONG lRealHandle, DWORD dNum) {
    return ExportBool([&] { return Done(CNetPreviewEngine::ThrowBFrame(lRealHandle, dNum)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetAudioMode(DWORD dwMode) {
    return ExportBool([&] {
        if (dwMode != 1 && dwMode != 2) return Fail(DUZ_AZU_ERR_PARAMETER);
        return Done(GetGlobalCtrl()->SetAudioMode(dwMode == 2 ? 1 : 0));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_OpenSound(LONG lRealHandle) {
    return OnSession(lRealHandle, &CNetPreviewEngine::OpenSound);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseSound(void) {
    return ExportBool([] {
        if (GetGlobalCtrl()->IsAudioModeSet() == 0) return Fail(DUZ_AZU_ERR_DISPLAY_MODE);
        return Done(PlayerStopSound());
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_OpenSoundShare(LONG lRealHandle) {
    return OnSession(lRealHandle, &CNetPreviewEngine::OpenSoundShare);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseSoundShare(LONG lRealHandle) {
    return OnSession(lRealHandle, &CNetPreviewEngine::CloseSoundShare);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_Volume(LONG lRealHandle, unsigned short wVolume) {
    return ExportBool([&] { return Done(CNetPreviewEngine::SetVolume(lRealHandle, wVolume)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_PreviewSetFrame(LONG lRealHandle) {
    return ExportBool([&] { return Done(CNetPreviewEngine::PreviewSetFrame(lRealHandle, kKeyFramesOnly)); });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_GetRealPlayerIndex(LONG lRealHandle) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        LONG port = -1;
        if (CNetPreviewEngine::GetRealPlayerIndex(lRealHandle, &port) != 0) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return port;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplayEnableIVS(LONG lRealHandle, DWORD dwEnable) {
    return ExportBool([&] { return Done(CNetPreviewEngine::EnableIVS(lRealHandle, dwEnable)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplayClearIVS(LONG lRealHandle) {
    return OnSession(lRealHandle, &CNetPreviewEngine::ClearIVS);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplayGetTimeZone(LONG lRealHandle, void* lpTimeZone) {
    return ExportBool([&] {
        if (!lpTimeZone) return Fail(DUZ_AZU_ERR_PARAMETER);
        return Done(CNetPreviewEngine::GetTimeZone(lRealHandle, lpTimeZone));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_RealplaySetDisplayRegion(LONG lRealHandle, void* pRegion1, void* pRegion2,
                                                         void* pRegion3, void* pRegion4) {
    return ExportBool([&] {
        return Done(CNetPreviewEngine::SetDisplayRegion(lRealHandle, Word(pRegion1), Word(pRegion2),
                                                        Word(pRegion3), Word(pRegion4)));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetCapturePictureMode(DWORD dwCaptureMode) {
    return ExportBool([&] {
        if (dwCaptureMode > 1) return Fail(DUZ_AZU_ERR_PARAMETER);
        return Done(GetGlobalCtrl()->SetCapturePictureMode(dwCaptureMode));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePicture(LONG lRealHandle, char* sPicFileName) {
    return ExportBool([&] { return Done(CNetPreviewEngine::CapturePicture(lRealHandle, sPicFileName)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePictureBlock(LONG lRealHandle, char* sPicFileName,
                                                    DWORD /*dwTimeOut*/) {
    return ExportBool(
        [&] { return Done(CNetPreviewEngine::CapturePictureBlock(lRealHandle, sPicFileName)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetShowMode(DWORD dwShowType, DWORD colorKey) {
    return ExportBool([&] {
        if (dwShowType > 1 || (colorKey & kColourKeyMask)) return Fail(DUZ_AZU_ERR_PARAMETER);
        return Done(GetGlobalCtrl()->SetShowMode(dwShowType, colorKey));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVideoEffect(LONG lUserID, LONG lChannel, DWORD dwBrightValue,
                                               DWORD dwContrastValue, DWORD dwSaturationValue,
                                               DWORD dwHueValue) {
    return ExportUserBool(lUserID, [&] {
        const VideoEffect effect{{dwBrightValue, dwContrastValue, dwSaturationValue, dwHueValue}};
        return Done(SetDeviceVideoEffect(lUserID, lChannel, effect));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVideoEffect(LONG lUserID, LONG lChannel, DWORD* pBrightValue,
                                               DWORD* pContrastValue, DWORD* pSaturationValue,
                                               DWORD* pHueValue) {
    return ExportUserBool(lUserID, [&] {
        VideoEffect effect;
        if (GetDeviceVideoEffect(lUserID, lChannel, effect) != 0) return false;
        DWORD* out[4] = {pBrightValue, pContrastValue, pSaturationValue, pHueValue};
        for (int i = 0; i < 4; ++i)
            if (out[i]) *out[i] = effect.values[i];
        return true;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientSetVideoEffect(LONG lRealHandle, DWORD dwBrightValue,
                                                     DWORD dwContrastValue, DWORD dwSaturationValue,
                                                     DWORD dwHueValue) {
    return ExportBool([&] {
        const VideoEffect effect{{dwBrightValue, dwContrastValue, dwSaturationValue, dwHueValue}};
        return Done(CNetPreviewEngine::ClientSetVideoEffect(lRealHandle, effect));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_ClientGetVideoEffect(LONG lRealHandle, DWORD* pBrightValue,
                                                     DWORD* pContrastValue, DWORD* pSaturationValue,
                                                     DWORD* pHueValue) {
    return ExportBool([&] {
        if (!pBrightValue || !pContrastValue || !pSaturationValue || !pHueValue)
            return Fail(DUZ_AZU_ERR_PARAMETER);
        VideoEffect effect;
        if (CNetPreviewEngine::ClientGetVideoEffect(lRealHandle, effect) != 0) return false;
        *pBrightValue = effect.values[0];
        *pContrastValue = effect.values[1];
        *pSaturationValue = effect.values[2];
        *pHueValue = effect.values[3];
        return true;
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_OpenSound_Card(LONG lRealHandle) {
    return OnSession(lRealHandle, &CNetPreviewEngine::OpenSound);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseSound_Card(LONG lRealHandle) {
    return OnSession(lRealHandle, &CNetPreviewEngine::CloseSound);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_SetVolume_Card(LONG lRealHandle, unsigned short wVolume) {
    return DUZ_AZU_Volume(lRealHandle, wVolume);
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_AudioPreview_Card(LONG lRealHandle, BOOL bEnable) {
    return ExportBool([&] {
        return Done(CNetPreviewEngine::AudioPreviewCard(lRealHandle, static_cast<std::uint32_t>(bEnable)));
    });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_ResetPara_Card(LONG lRealHandle, void* lpDisplayPara) {
    return ExportBool([&] { return Done(CNetPreviewEngine::ResetParaCard(lRealHandle, lpDisplayPara)); });
}

ZENT_API BOOL ZENT_CALL DUZ_AZU_CapturePicture_Card(LONG lRealHandle, char* sPicFileName) {
    return ExportBool([&] { return Done(CNetPreviewEngine::CapturePictureCard(lRealHandle, sPicFileName)); });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_GetChanHandle_Card(LONG lRealHandle) {
    return ExportCall<LONG>(0, [&]() -> LONG {
        std::uint32_t channel = 0;
        if (CNetPreviewEngine::GetChanHandleCard(lRealHandle, &channel) != 0) return 0;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return static_cast<LONG>(channel);
    });
}

}  // extern "C"
