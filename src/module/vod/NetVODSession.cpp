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
    m_binding.Close();
}

int CNetVODSession::VODStart(std::int32_t index, const VODStartParam& block, const UserView& user) {
    SDK_LOG_DBG("[%d] VODStart", index);
    if (m_state.index != -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    m_state.index = index;
    m_state.start = block;
    m_state.deviceFlags = user.Byte(kDevInfoIndexed);
    m_state.firstChannel = user.Byte(kDevInfoFirstChannel);
    m_state.deviceVersion = user.deviceVersion;
    if (StartSaveFile() != 0) return -1;
    if (block.dwStartCommand == kCmdPlayReverseByName || block.dwStartCommand == kCmdPlayReverseByTime)
        m_state.direction = 2;
    if (VODOpenLink() != 0) return -1;
    if (block.dwStartType == kVodPlayByName && m_binding.Create() != 0) {
        VODCloseLink();
        return -1;
    }
    if (m_hCommandThread.Create(&CommandThreadMain, this, kCommandThreadStack) != 0) {
        VODCloseLink();
        m_binding.Close();
        SDK_LOG_ERR("[%d] vod create CommandThread failed[syserr: %d]", index, 0);
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    m_threadStarted = true;
    GetUserCtrl()->IncLink(block.lUserID, LinkKind::kPlayBack);
    m_linkCounted = true;
    return 0;
}

int CNetVODSession::VODSetPlayDataCallBack(DUZ_AZU_PLAYDATACALLBACK callback, void* user) {
    std::uint8_t header[kMaxMediaHeader] = {};
    std::uint32_t headerLen = 0;
    {
        std::lock_guard<std::recursive_mutex> guard(m_state.fileLock);
        headerLen = m_state.headerLen;
        std::memcpy(header, m_state.mediaHeader, sizeof(header));
    }
    if (callback && headerLen != 0 && header[0] != 0) {
        // The application may stop this playback from its callback: the stop is then carried
        // out once the callback has returned.
        const CCallbackScope scope = CNetVODEngine::CallbackScope(m_state.index);
        if (scope.Entered()) callback(m_state.index, DUZ_AZU_SYSHEAD, header, headerLen, user);
    }
    m_callbacks.SetData(callback, user);
    return 0;
}

void CNetVODSession::Go() {
    {
        std::lock_guard<std::mutex> guard(m_state.eventLock);
        m_state.go = true;
    }
    m_state.event.notify_all();
}

int CNetVODSession::VODOpenLink() {
    if (m_link.Handle() != -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    const std::int32_t user = m_state.start.lUserID;
    UserLinkFacts facts;
    if (!GetUserCtrl()->GetLinkFacts(user, facts)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
    LinkParam link;
    link.linkType = m_state.start.dwLinkType;
    link.command = m_state.start.dwStartCommand;
    link.deviceAddr = facts.deviceAddr;
    link.deviceUserId = facts.deviceUserId;
    link.deviceVersion = facts.deviceVersion;
    link.sdkUserId = user;
    if (IsDownload(m_state.start.dwStartType)) link.flagBytes[1] = 1;
    GetGlobalCtrl()->GetConnectTime(&link.connectWaitMs, &link.connectTries);
    VodRequest request;
    const std::uint32_t length = BuildVodStartRequest(m_state.start, request);
    VodStartReply parsed;
    if (m_link.Open(link, zrt::ByteSpan(request.data(), length), m_state.start.dwStartType, m_state.index,
                    parsed) != 0)
        return -1;
    m_state.totalLen = parsed.totalLen;
    m_state.headerLen = parsed.headerLen;
    if (IsByName(m_state.start.dwStartType)) {
        m_state.totalTime = parsed.totalTime;
        m_state.totalFrames = parsed.totalFrames;
        std::copy_n(parsed.header.begin(), parsed.headerLen, m_state.mediaHeader);
        m_save.SetMediaHeader(std::span<const std::uint8_t>(m_state.mediaHeader, m_state.headerLen));
    } else {
        m_state.totalLenHigh = parsed.totalLenHigh;
        m_state.timeTotalLen = (std::uint64_t{parsed.totalLenHigh} << 32) | parsed.totalLen;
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
    const CCallbackScope scope = CNetVODEngine::CallbackScope(self->m_state.index);
    if (!scope.Entered()) return 0;
    return self->OnFrame(buffer, length, error);
}

int CNetVODSession::OnFrame(std::uint8_t* buffer, std::uint32_t length, std::uint32_t error) {
    if (error != 0) {
        if (error == DUZ_AZU_ERR_RECEIVE_TIMEOUT) {
            const std::uint32_t state = m_state.playState;
            if (state == kVodStatePaused || state == kVodStateFrame || m_state.fileEnd) return 0;
            const std::uint32_t limit =
                m_state.timeoutLimit * (m_state.start.dwStartType == kVodPlayByTimeExtended ? 5 : 1);
            if (++m_state.timeoutCount < limit) return 0;
        }
        m_state.EndAbnormally();
        SDK_LOG_ERR("[%d] vod error occurred in rcb[%d]", m_state.index, error);
        return -1;
    }
    VodFrame frame;
    if (!buffer || !ReadVodFrame(zrt::ByteSpan(buffer, length), frame)) {
        SDK_LOG_ERR("[%d] vod frame of %u bytes dropped", m_state.index, length);
        return 0;
    }
    m_state.timeoutCount = 0;
    const std::uint32_t status = frame.status;
    const zrt::ByteSpan payload = frame.payload;
    std::uint8_t* data = buffer + (length - payload.size());
    const auto dataLength = static_cast<std::uint32_t>(payload.size());
    const std::uint32_t type = m_state.start.dwStartType;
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
        SDK_LOG_DBG("[%d] PLAYBACK_ALLFILEEND", m_state.index);
        m_state.fileEnd = true;
        if (m_binding.InputEnd()) CallSyncDownloadCBFunc(false);
        if (m_state.Indexed()) CallSyncDownloadCBFunc(true);
        m_state.PostExit();
        break;
    case kFrameNoResource:
        SDK_LOG_ERR("[%d] PLAYBACK DVR NO RESOURCE ", m_state.index);
        m_state.EndAbnormally();
        break;
    case kFrameProgress: {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (IsByName(type)) {
            if (!ReadVodWords(payload, low, nullptr)) break;
            // A file shorter than 100 bytes has no percent steps: the position stays.
            const std::uint32_t step = m_state.totalLen / 100;
            if (step != 0) m_state.currentPos = low / step;
            m_state.nowDataLen = 0;
        } else if (ReadVodWords(payload, low, &high)) {
            m_state.timePlayLen = (std::uint64_t{high} << 32) | low;
        }
        break;
    }
    case kFrameTotalLength: {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (!ReadVodWords(payload, low, &high)) break;
        high &= 0x7FFFFFFFu;
        m_state.totalLen = low;
        m_state.totalLenHigh = high;
        m_state.timeTotalLen = (std::uint64_t{high} << 32) | low;
        break;
    }
    case kFrameConvertReply: {
        std::uint32_t word = 0;
        if (!ReadVodWords(payload, word, nullptr)) break;
        m_state.convertStatus = word;
        m_state.convertReplied = true;
        m_state.Notify();
        break;
    }
    case kFrameChannelState: {
        if (dataLength < kChanBlockSize) break;
        std::lock_guard<std::recursive_mutex> guard(m_state.fileLock);
        std::memcpy(m_state.chanOffsets, data, kChanBlockSize);
        for (std::uint32_t c = 0; c < kChannels; ++c) {
            std::uint8_t* entry = m_state.chanOffsets + c * kChannelEntry;
            zrt::StoreU32Le(entry + kChannelCurTime, zrt::LoadU32Be(entry + kChannelCurTime));
            zrt::StoreU32Le(entry + kChannelStartOffset, zrt::LoadU32Be(entry + kChannelStartOffset));
        }
        break;
    }
    default:
        SDK_LOG_ERR("[%d] vod unknown status[%d]", m_state.index, status);
        break;
    }
    return 0;
}

void CNetVODSession::OnHeaderFrame(zrt::ByteSpan payload) {
    VodHeaderFrame frame;
    if (!ReadVodHeaderFrame(payload, frame)) {
        SDK_LOG_ERR("[%d] vod header frame of %u bytes dropped", m_state.index,
                    static_cast<unsigned>(payload.size()));
        return;
    }
    const zrt::ByteSpan header = frame.header;
    const auto headerLen = static_cast<std::uint32_t>(header.size());
    const std::uint32_t totalTime = frame.totalTime;
    const std::uint32_t totalFrames = frame.totalFrames;
    m_state.totalTime = totalTime;
    m_state.totalFrames = totalFrames;
    {
        std::lock_guard<std::recursive_mutex> guard(m_state.fileLock);
        std::memset(m_state.mediaHeader, 0, sizeof(m_state.mediaHeader));
        std::copy(header.begin(), header.end(), m_state.mediaHeader);
        m_state.headerLen = headerLen;
    }
    m_save.SetMediaHeader(header);
    if (!(m_state.startOffset && m_state.start.byIndexedDownload)) m_state.nowDataLen += headerLen;
    const std::uint32_t type = m_state.start.dwStartType;
    if (type == kVodPlayByName || type == kVodPlayByTime || type == kVodPlayByTimeExtended) {
        if (!m_binding.Open()) {
            if (m_binding.Create() == 0) m_binding.ApplyPendingSettings();
        } else {
            m_binding.Input(m_state.mediaHeader, headerLen);
        }
    }
    if (m_save.Converting()) {
        if (m_save.CreateConvertHeader() != 0)
            SDK_LOG_ERR("[%d] vod EXCEPTION_PLAYBACK Create convert header Failed uid[%d]", m_state.index,
                        m_state.start.lUserID);
    } else {
        if (m_save.Write(header, SaveKind::kHeader) != 0) {
            SDK_LOG_ERR("[%d] vod save file header write failed, the stream ends", m_state.index);
            m_state.EndAbnormally();
        }
        m_callbacks.Deliver(m_state.index, DUZ_AZU_SYSHEAD, m_state.mediaHeader, headerLen);
    }
    const std::int32_t port = m_binding.Port();
    if (port >= 0) {
        std::uint8_t word[4];
        zrt::StoreU32Le(word, static_cast<std::uint32_t>(port));
        m_callbacks.Deliver(m_state.index, DUZ_AZU_PLAYBACK_PORT, word, sizeof(word));
    }
    if (m_state.Indexed()) CallSyncDownloadCBFunc(true);
}

void CNetVODSession::OnStreamData(std::uint8_t* data, std::uint32_t length) {
    m_binding.Input(data, length);
    const std::span<const std::uint8_t> piece(data, length);
    if (m_save.Converting()) {
        m_save.Convert(piece);
    } else {
        if (m_save.Write(piece, SaveKind::kData) != 0) {
            // A download with a hole in it is no download: end it and say so.
            SDK_LOG_ERR("[%d] vod save file write failed, the stream ends", m_state.index);
            m_state.EndAbnormally();
            return;
        }
        m_callbacks.Deliver(m_state.index, DUZ_AZU_STREAMDATA, data, length);
    }
    m_state.nowDataLen += length;
    if (m_state.Indexed()) {
        m_save.ResolveMetaData(piece);
        CallSyncDownloadCBFunc(true);
    }
    m_state.timePlayLen += length;
}

int CNetVODSession::VODStop() {
    SDK_LOG_DBG("[%d] VODStop in", m_state.index);
    m_state.running = false;
    m_state.Notify();
    const std::int32_t handle = m_link.Handle();
    if (handle != -1) StopLinkInConnection(handle);
    if (m_threadStarted) {
        m_state.PostExit();
        Go();
        m_hCommandThread.Join();
        m_threadStarted = false;
    }
    VODCloseLink();
    m_binding.Close();
    SDK_LOG_DBG("[%d] VODStop out play", m_state.index);
    if (m_state.index != -1 && m_linkCounted) {
        GetUserCtrl()->DecLink(m_state.start.lUserID, LinkKind::kPlayBack);
        m_linkCounted = false;
    }
    int result = 0;
    if (m_state.Indexed() && m_save.HaveWritten() > 0) {
        SDK_LOG_INF("CNetVODSession::VODStop m_nSessionIndex[%d]", m_state.index);
        m_state.LogChannelTable();
        if (m_save.Finish() != 0) result = -1;
    }
    m_save.DeleteStreamConvert();
    if (m_save.IsOpen()) m_save.Close();
    return result;
}
