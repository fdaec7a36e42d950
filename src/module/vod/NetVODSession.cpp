#include "NetVODSession.h"
#include "VodCommands.h"

#include "NetVODEngine.h"
#include "VodFrames.h"

#include <CommandConnections.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kCommandThreadStack = 0x40000;
constexpr DevInfoByte kDevInfoIndexed = static_cast<DevInfoByte>(110);
constexpr DevInfoByte kDevInfoFirstChannel = static_cast<DevInfoByte>(91);
constexpr std::uint8_t kIndexedDownloadBit = 0x01;

// Frame statuses of a playback stream.
enum : std::uint32_t {
    kFrameHeader = 19,
    kFrameData = 20,
    kFrameAllFilesEnd = 21,
    kFrameNoResource = 32,
    kFrameDataAlt1 = 90,
    kFrameDataAlt2 = 91,
    kFrameProgress = 92,
    kFrameTotalLength = 93,
    kFrameConvertReply = 95,
    kFrameChannelState = 153,
};

constexpr std::uint32_t kChannelCurTime = 32;
constexpr std::uint32_t kChannelStartOffset = 36;

}  // namespace

CNetVODSession::~CNetVODSession() {
    VODCloseLink();
    VODClosePlayer();
}

bool CNetVODSession::Capable() const {
    return (m_devInfo110 & kIndexedDownloadBit) != 0;
}

int CNetVODSession::VODStart(std::int32_t index, const VODStartParam& block, const UserView& user) {
    SDK_LOG_DBG("[%d] VODStart", index);
    if (m_nSessionIndex != -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    m_nSessionIndex = index;
    m_struStartParam = block;
    m_devInfo110 = user.Byte(kDevInfoIndexed);
    m_devInfo91 = user.Byte(kDevInfoFirstChannel);
    m_deviceVersion = user.deviceVersion;
    if (StartSaveFile() != 0) return -1;
    if (block.dwStartCommand == kCmdPlayReverseByName || block.dwStartCommand == kCmdPlayReverseByTime)
        m_nDirection = 2;
    if (VODOpenLink() != 0) return -1;
    if (block.dwStartType == kVodPlayByName && VODCreatePlayer() != 0) {
        VODCloseLink();
        return -1;
    }
    if (m_hCommandThread.Create(&CommandThreadMain, this, kCommandThreadStack) != 0) {
        VODCloseLink();
        VODClosePlayer();
        SDK_LOG_ERR("[%d] vod create CommandThread failed[syserr: %d]", index, 0);
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    m_threadStarted = true;
    GetUserCtrl()->IncLink(block.lUserID, LinkKind::kPlayBack);
    m_linkCounted = true;
    return 0;
}

void CNetVODSession::Go() {
    {
        std::lock_guard<std::mutex> guard(m_eventLock);
        m_go = true;
    }
    m_event.notify_all();
}

int CNetVODSession::VODOpenLink() {
    if (m_link.Handle() != -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    const std::int32_t user = m_struStartParam.lUserID;
    UserLinkFacts facts;
    if (!GetUserCtrl()->GetLinkFacts(user, facts)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
    LinkParam link;
    link.linkType = m_struStartParam.dwLinkType;
    link.command = m_struStartParam.dwStartCommand;
    link.deviceAddr = facts.deviceAddr;
    link.deviceUserId = facts.deviceUserId;
    link.deviceVersion = facts.deviceVersion;
    link.sdkUserId = user;
    if (IsDownload(m_struStartParam.dwStartType)) link.flagBytes[1] = 1;
    GetGlobalCtrl()->GetConnectTime(&link.connectWaitMs, &link.connectTries);
    VodRequest request;
    const std::uint32_t length = BuildVodStartRequest(m_struStartParam, request);
    VodStartReply parsed;
    if (m_link.Open(link, zrt::ByteSpan(request.data(), length), m_struStartParam.dwStartType,
                    m_nSessionIndex, parsed) != 0)
        return -1;
    m_dwTotalLen = parsed.totalLen;
    m_dwHeaderLen = parsed.headerLen;
    if (IsByName(m_struStartParam.dwStartType)) {
        m_dwTotalTime = parsed.totalTime;
        m_dwTotalFrames = parsed.totalFrames;
        std::copy_n(parsed.header.begin(), parsed.headerLen, m_byMediaHeader);
        m_save.SetMediaHeader(std::span<const std::uint8_t>(m_byMediaHeader, m_dwHeaderLen));
    } else {
        m_dwTotalLenHigh = parsed.totalLenHigh;
        m_nTimeTotalLen = (std::uint64_t{parsed.totalLenHigh} << 32) | parsed.totalLen;
    }
    return m_link.Attach(&VODRecvCallBack, this);
}

void CNetVODSession::VODCloseLink() {
    m_link.Close();
}

int CNetVODSession::VODRecvCallBack(void* context, std::uint8_t* buffer, std::uint32_t length,
                                    std::uint32_t error) {
    auto* self = static_cast<CNetVODSession*>(context);
    // A stop from inside the application's callbacks is then left to another thread.
    const CCallbackScope scope = CNetVODEngine::CallbackScope(self->m_nSessionIndex);
    if (!scope.Entered()) return 0;
    return self->OnFrame(buffer, length, error);
}

void CNetVODSession::EndAbnormally() {
    m_bNormalExit = false;
    PostExit();
}

int CNetVODSession::OnFrame(std::uint8_t* buffer, std::uint32_t length, std::uint32_t error) {
    if (error != 0) {
        if (error == DUZ_AZU_ERR_RECEIVE_TIMEOUT) {
            const std::uint32_t state = m_nPlayState;
            if (state == kVodStatePaused || state == kVodStateFrame || m_bFileEnd) return 0;
            const std::uint32_t limit =
                m_nTimeoutLimit * (m_struStartParam.dwStartType == kVodPlayByTimeExtended ? 5 : 1);
            if (++m_nTimeoutCount < limit) return 0;
        }
        EndAbnormally();
        SDK_LOG_ERR("[%d] vod error occurred in rcb[%d]", m_nSessionIndex, error);
        return -1;
    }
    VodFrame frame;
    if (!buffer || !ReadVodFrame(zrt::ByteSpan(buffer, length), frame)) {
        SDK_LOG_ERR("[%d] vod frame of %u bytes dropped", m_nSessionIndex, length);
        return 0;
    }
    m_nTimeoutCount = 0;
    const std::uint32_t status = frame.status;
    const zrt::ByteSpan payload = frame.payload;
    std::uint8_t* data = buffer + (length - payload.size());
    const auto dataLength = static_cast<std::uint32_t>(payload.size());
    const std::uint32_t type = m_struStartParam.dwStartType;
    switch (status) {
    case kFrameHeader:
        OnHeaderFrame(payload);
        break;
    case kFrameData:
    case kFrameDataAlt1:
    case kFrameDataAlt2:
        OnStreamData(data, dataLength);
        break;
    case kFrameAllFilesEnd:
        SDK_LOG_DBG("[%d] PLAYBACK_ALLFILEEND", m_nSessionIndex);
        m_bFileEnd = true;
        VODInputEnd();
        if (Indexed()) CallSyncDownloadCBFunc(true);
        PostExit();
        break;
    case kFrameNoResource:
        SDK_LOG_ERR("[%d] PLAYBACK DVR NO RESOURCE ", m_nSessionIndex);
        EndAbnormally();
        break;
    case kFrameProgress: {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (IsByName(type)) {
            if (!ReadVodWords(payload, low, nullptr)) break;
            // A file shorter than 100 bytes has no percent steps: the position stays.
            const std::uint32_t step = m_dwTotalLen / 100;
            if (step != 0) m_nCurrentPos = low / step;
            m_nNowDataLen = 0;
        } else if (ReadVodWords(payload, low, &high)) {
            m_nTimePlayLen = (std::uint64_t{high} << 32) | low;
        }
        break;
    }
    case kFrameTotalLength: {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (!ReadVodWords(payload, low, &high)) break;
        high &= 0x7FFFFFFFu;
        m_dwTotalLen = low;
        m_dwTotalLenHigh = high;
        m_nTimeTotalLen = (std::uint64_t{high} << 32) | low;
        break;
    }
    case kFrameConvertReply: {
        std::uint32_t word = 0;
        if (!ReadVodWords(payload, word, nullptr)) break;
        m_dwConvertStatus = word;
        m_bConvertReplied = true;
        Notify();
        break;
    }
    case kFrameChannelState: {
        if (dataLength < kChanBlockSize) break;
        std::lock_guard<std::recursive_mutex> guard(m_lockFile);
        std::memcpy(m_struChanOffsets, data, kChanBlockSize);
        for (std::uint32_t c = 0; c < kChannels; ++c) {
            std::uint8_t* entry = m_struChanOffsets + c * kChannelEntry;
            zrt::StoreU32Le(entry + kChannelCurTime, zrt::LoadU32Be(entry + kChannelCurTime));
            zrt::StoreU32Le(entry + kChannelStartOffset, zrt::LoadU32Be(entry + kChannelStartOffset));
        }
        break;
    }
    default:
        SDK_LOG_ERR("[%d] vod unknown status[%d]", m_nSessionIndex, status);
        break;
    }
    return 0;
}

void CNetVODSession::OnHeaderFrame(zrt::ByteSpan payload) {
    VodHeaderFrame frame;
    if (!ReadVodHeaderFrame(payload, frame)) {
        SDK_LOG_ERR("[%d] vod header frame of %u bytes dropped", m_nSessionIndex,
                    static_cast<unsigned>(payload.size()));
        return;
    }
    const zrt::ByteSpan header = frame.header;
    const auto headerLen = static_cast<std::uint32_t>(header.size());
    const std::uint32_t totalTime = frame.totalTime;
    const std::uint32_t totalFrames = frame.totalFrames;
    m_dwTotalTime = totalTime;
    m_dwTotalFrames = totalFrames;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lockFile);
        std::memset(m_byMediaHeader, 0, sizeof(m_byMediaHeader));
        std::copy(header.begin(), header.end(), m_byMediaHeader);
        m_dwHeaderLen = headerLen;
    }
    m_save.SetMediaHeader(header);
    if (!(m_bStartOffset && m_struStartParam.byIndexedDownload)) m_nNowDataLen += headerLen;
    const std::uint32_t type = m_struStartParam.dwStartType;
    if (type == kVodPlayByName || type == kVodPlayByTime || type == kVodPlayByTimeExtended) {
        if (!PlayerOpen()) {
            if (VODCreatePlayer() == 0) ApplyPendingSettings();
        } else {
            VODInputToPlayer(m_byMediaHeader, headerLen);
        }
    }
    if (m_save.Converting()) {
        if (m_save.CreateConvertHeader() != 0)
            SDK_LOG_ERR("[%d] vod EXCEPTION_PLAYBACK Create convert header Failed uid[%d]", m_nSessionIndex,
                        m_struStartParam.lUserID);
    } else {
        if (m_save.Write(header, SaveKind::kHeader) != 0) {
            SDK_LOG_ERR("[%d] vod save file header write failed, the stream ends", m_nSessionIndex);
            EndAbnormally();
        }
        DeliverData(DUZ_AZU_SYSHEAD, m_byMediaHeader, headerLen);
    }
    const std::int32_t port = m_playerPort;
    if (port >= 0) {
        std::uint8_t word[4];
        zrt::StoreU32Le(word, static_cast<std::uint32_t>(port));
        DeliverData(DUZ_AZU_PLAYBACK_PORT, word, sizeof(word));
    }
    if (Indexed()) CallSyncDownloadCBFunc(true);
}

void CNetVODSession::OnStreamData(std::uint8_t* data, std::uint32_t length) {
    VODInputToPlayer(data, length);
    const std::span<const std::uint8_t> piece(data, length);
    if (m_save.Converting()) {
        m_save.Convert(piece);
    } else {
        if (m_save.Write(piece, SaveKind::kData) != 0) {
            // A download with a hole in it is no download: end it and say so.
            SDK_LOG_ERR("[%d] vod save file write failed, the stream ends", m_nSessionIndex);
            EndAbnormally();
            return;
        }
        DeliverData(DUZ_AZU_STREAMDATA, data, length);
    }
    m_nNowDataLen += length;
    if (Indexed()) {
        m_save.ResolveMetaData(piece);
        CallSyncDownloadCBFunc(true);
    }
    m_nTimePlayLen += length;
}

int CNetVODSession::VODStop() {
    SDK_LOG_DBG("[%d] VODStop in", m_nSessionIndex);
    m_bRunning = false;
    Notify();
    const std::int32_t handle = m_link.Handle();
    if (handle != -1) StopLinkInConnection(handle);
    if (m_threadStarted) {
        PostExit();
        Go();
        m_hCommandThread.Join();
        m_threadStarted = false;
    }
    VODCloseLink();
    VODClosePlayer();
    SDK_LOG_DBG("[%d] VODStop out play", m_nSessionIndex);
    if (m_nSessionIndex != -1 && m_linkCounted) {
        GetUserCtrl()->DecLink(m_struStartParam.lUserID, LinkKind::kPlayBack);
        m_linkCounted = false;
    }
    int result = 0;
    if (Indexed() && m_save.HaveWritten() > 0) {
        SDK_LOG_INF("CNetVODSession::VODStop m_nSessionIndex[%d]", m_nSessionIndex);
        LogChannelTable();
        if (m_save.Finish() != 0) result = -1;
    }
    m_save.DeleteStreamConvert();
    if (m_save.IsOpen()) m_save.Close();
    return result;
}

void CNetVODSession::PostExit() {
    {
        std::lock_guard<std::mutex> guard(m_eventLock);
        m_exitPosted = true;
    }
    m_event.notify_all();
}

void CNetVODSession::PostSetPos() {
    {
        std::lock_guard<std::mutex> guard(m_eventLock);
        m_setPosPosted = true;
    }
    m_event.notify_all();
}

bool CNetVODSession::ExitPosted() {
    std::lock_guard<std::mutex> guard(m_eventLock);
    return m_exitPosted;
}

void CNetVODSession::SetPlayState(std::uint32_t state) {
    m_nPlayState = state;
    Notify();
}

void CNetVODSession::Notify() {
    { std::lock_guard<std::mutex> guard(m_eventLock); }
    m_event.notify_all();
}
