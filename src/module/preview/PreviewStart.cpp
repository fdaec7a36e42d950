#include "PreviewStart.h"

#include "PreviewEngine.h"

#include <ExportGuard.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {
constexpr DWORD kSubStreamBit = 0x80000000u;
constexpr DWORD kLinkModeMask = 0x7FFFFFFFu;
constexpr std::uint32_t kLinkModeRtspHttp = 5;
constexpr std::uint8_t kHttpTunnelOffered = 0x20;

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

PreviewPara ParaOf(const UserView& user, const DUZ_AZU_PREVIEWINFO& request,
                   DUZ_AZU_REALDATACALLBACK callback, void* callbackUser, std::uint32_t startMode) {
    PreviewPara para;
    para.userId = user.id;
    para.channel = request.lChannel;
    para.blocking = request.bBlocked;
    para.linkMode = request.dwLinkMode;
    para.streamType = request.dwStreamType;
    para.windowBlock.window = HandleWord(request.hPlayWnd);
    para.data = PreviewDataTarget{callback, callbackUser};
    para.startMode = startMode;
    para.requestType = request.byPreviewMode;
    para.recordStream = request.bPassbackRecord;
    para.protocolByte = request.byProtoType;
    std::memcpy(para.streamId, request.byStreamID, kStreamIdLength);
    para.displayBuffers = request.dwDisplayBufNum;
    para.decodeEngine = request.byDecodeEngine;
    return para;
}
}  // namespace

int StartLiveView(const UserView& user, const DUZ_AZU_PREVIEWINFO& request, DUZ_AZU_REALDATACALLBACK callback,
                  void* callbackUser, std::int32_t* handle) {
    if (request.dwLinkMode == kLinkModeRtspHttp && !(user.Byte(kDevInfoHttpTunnel) & kHttpTunnelOffered))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const bool byStreamId = request.byStreamID[0] != 0 && request.lChannel == -1;
    return CNetPreviewEngine::StartRealPlay(
        user, ParaOf(user, request, callback, callbackUser, byStreamId ? kStartStreamId : kStartOrdinary),
        handle);
}

int StartLiveView(const UserView& user, const DUZ_AZU_CLIENTINFO& request, BOOL blocked,
                  DUZ_AZU_REALDATACALLBACK callback, void* callbackUser, std::int32_t* handle) {
    return StartLiveView(user, FromClientInfo(request, blocked), callback, callbackUser, handle);
}

int StartZeroChannel(const UserView& user, const DUZ_AZU_CLIENTINFO& request, BOOL blocked,
                     DUZ_AZU_REALDATACALLBACK callback, void* callbackUser, std::int32_t* handle) {
    return CNetPreviewEngine::StartRealPlay(
        user, ParaOf(user, FromClientInfo(request, blocked), callback, callbackUser, kStartZeroChannel),
        handle);
}

int StartCardLiveView(const UserView& user, const DUZ_AZU_CARDINFO& request, std::int32_t cardChannel,
                      BOOL blocked, DUZ_AZU_REALDATACALLBACK callback, void* callbackUser,
                      std::int32_t* handle) {
    PreviewPara para;
    para.userId = user.id;
    para.channel = request.lChannel;
    para.blocking = blocked ? 1 : 0;
    para.cardFlag = 1;
    para.cardChannel = cardChannel;
    para.linkMode = request.lLinkMode & kLinkModeMask;
    para.streamType = (request.lLinkMode & kSubStreamBit) ? 1 : 0;
    para.windowBlock = PlayerWindowBlock{
        HandleWord(request.hPlayWnd),
        {request.dwDisplay1, request.dwDisplay2, request.dwDisplay3, request.dwDisplay4, request.dwDisplay5}};
    if (request.sMultiCastIP && std::strchr(request.sMultiCastIP, ':'))
        CopyText(para.groupV6, request.sMultiCastIP);
    else if (request.sMultiCastIP)
        CopyText(para.groupV4, request.sMultiCastIP);
    para.data = PreviewDataTarget{callback, callbackUser};
    return CNetPreviewEngine::StartRealPlay(user, para, handle);
}
