// Live-view exports.
#include <ExportGuard.h>
#include <PreviewEngine.h>
#include <PreviewKeyFrame.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKPreview.h>

#include <cstring>

namespace {
constexpr DWORD kSubStreamBit = 0x80000000u;
constexpr DWORD kLinkModeMask = 0x7FFFFFFFu;
constexpr std::uint32_t kLinkModeRtspHttp = 5;
constexpr std::uint8_t kDevInfo57RtspHttp = 0x20;

bool StreamIdEmpty(const DUZ_AZU_PREVIEWINFO& r) {
    return r.byStreamID[0] == 0;
}

LONG RealPlayCore(LONG userId, const DUZ_AZU_PREVIEWINFO& request, DUZ_AZU_REALDATACALLBACK callback,
                  void* user, std::uint32_t startMode) {
    PreviewPara para;
    para.userId = userId;
    para.channel = request.lChannel;
    para.blocking = request.bBlocked;
    para.linkMode = request.dwLinkMode;
    para.streamType = request.dwStreamType;
    para.window = request.hPlayWnd;
    para.data = PreviewDataTarget{callback, user};
    para.startMode = startMode;
    para.requestType = request.byPreviewMode;
    para.recordStream = request.bPassbackRecord;
    para.protocolByte = request.byProtoType;
    std::memcpy(para.streamId, request.byStreamID, kStreamIdLength);
    para.displayBuffers = request.dwDisplayBufNum;
    para.decodeEngine = request.byDecodeEngine;
    CNetPreviewEngine::ModuleInit();
    std::int32_t handle = -1;
    if (CNetPreviewEngine::StartRealPlay(para, &handle) != 0) {
        CNetPreviewEngine::ModuleFini();
        return -1;
    }
    SdkSetLastError(DUZ_AZU_NOERROR);
    return handle;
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
}  // namespace

extern "C" {

ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_V40(LONG lUserID, DUZ_AZU_PREVIEWINFO* lpPreviewInfo,
                                             DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!lpPreviewInfo || lpPreviewInfo->byDecodeEngine > 1) return FailWith(DUZ_AZU_ERR_PARAMETER), -1;
        if (const std::uint32_t error = CheckUser(lUserID)) {
            SDK_LOG_ERR("DUZ_AZU_RealPlay_V40 CheckUserIndex failed[%d]!", static_cast<int>(lUserID));
            return FailWith(error), -1;
        }
        PreviewDeviceFacts facts;
        if (lpPreviewInfo->dwLinkMode == kLinkModeRtspHttp && LookUpPreviewUser(lUserID, facts) &&
            !(facts.devInfo57 & kDevInfo57RtspHttp))
            return FailWith(DUZ_AZU_ERR_PARAMETER), -1;
        const bool byStreamId = !StreamIdEmpty(*lpPreviewInfo) && lpPreviewInfo->lChannel == -1;
        return RealPlayCore(lUserID, *lpPreviewInfo, fRealDataCallBack, pUser,
                            byStreamId ? kStartStreamId : kStartOrdinary);
    });
}

ZENT_API LONG ZENT_CALL DUZ_AZU_RealPlay_V30(LONG lUserID, DUZ_AZU_CLIENTINFO* lpClientInfo,
                                             DUZ_AZU_REALDATACALLBACK fRealDataCallBack, void* pUser,
                                             BOOL bBlocked) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!lpClientInfo) return FailWith(DUZ_AZU_ERR_PARAMETER), -1;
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

}  // extern "C"
