#include "ProtocolRtsp.h"

#include "RtspSessionTable.h"
#include "StreamHeaderText.h"
#include "TransUnit.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <qorcrypt/Base64.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtError.h>

#include <charconv>
#include <chrono>
#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t kCredentialChars = 255;
constexpr std::uint32_t kSsrcAt = 8;
constexpr std::uint32_t kRtpHeaderSize = 12;
constexpr std::uint32_t kLostLinkStatus = 73;
constexpr std::uint32_t kStartFailedStatus = DUZ_AZU_ERR_CONNECT;
constexpr std::uint32_t kStartResultBase = 400;
// The description record holds two floats before the media header text.
constexpr std::size_t kSdpHeaderTextAt = offsetof(MediaTapSdpInfo, szMediaHeader);
static_assert(kSdpHeaderTextAt == 8);

std::uint32_t TransMethodFor(std::uint32_t linkType) {
    switch (linkType) {
    case 4:
        return MEDIATAP_TRANS_RTP_TCP;
    case 6:
        return MEDIATAP_TRANS_RTP_MCAST;
    case 7:
        return MEDIATAP_TRANS_RTSP_TCP;
    case 8:
        return MEDIATAP_TRANS_RTSP_HTTP;
    default:
        return MEDIATAP_TRANS_RTP_UDP;
    }
}

// "%x" as a device writes it: optional blanks and 0x, then hex digits up to the first other one.
bool ParseHex(const char* text, std::uint32_t& value) {
    std::string_view s(text, strnlen(text, 64));
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
    std::uint64_t wide = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), wide, 16);
    if (error != std::errc() || end == s.data()) return false;
    value = static_cast<std::uint32_t>(wide);
    return true;
}

std::uint32_t ReadBig32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

bool EncodeCredential(const char* credential, std::string& encoded) {
    const std::size_t length = credential ? strnlen(credential, kCredentialChars) : 0;
    try {
        encoded.assign(Base64EncodedSize(length, Base64Lines::kNone), '\0');
    } catch (...) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(credential);
    return Base64Encode({bytes, length}, encoded, Base64Lines::kNone) != kBase64NoRoom;
}

}  // namespace

CRtspProtocolInstance::~CRtspProtocolInstance() {
    if (m_session.load() != -1) CloseLink();
}

int CRtspProtocolInstance::InitLink(const LinkParam* param) {
    if (!param) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    m_linkParam = *param;
    m_transMethod = TransMethodFor(param->linkType);
    if (m_transMethod == MEDIATAP_TRANS_RTP_TCP && !m_tcp.Allocate()) {
        SDK_LOG_ERR("Alloc tcp buffer memory[%d] failed[syserr: %d]",
                    static_cast<int>(CTcpPacketJoiner::kBufferSize), static_cast<int>(ZRT_GetSysError()));
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    if (!GetTransUnitMgr()->LoadTransUnitLib()) {
        m_tcp.Release();
        return -1;
    }
    char address[64] = {};
    ZRT_GetAddrString(&m_linkParam.deviceAddr, address, sizeof address);
    const unsigned port = ZRT_GetAddrPort(&m_linkParam.deviceAddr);

    const LONG session = GetTransUnitMgr()->CreateSessionEx(&RtspMsgCallBack, &RtspDataCallBack, nullptr);
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    if (session < 0 || !RtspSessionTable().Insert(session, this)) {
        if (session >= 0) GetTransUnitMgr()->DestroySession(session);
        SDK_LOG_ERR("Create Rtsp Session to[%s:%u] failed", address, port);
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        GetTransUnitMgr()->UnloadTransUnitLib();
        m_tcp.Release();
        return -1;
    }
    m_session = session;
    SDK_LOG_DBG("[%d] Create Rtsp Session to[%s:%u] success", static_cast<int>(session), address, port);
    return 0;
}

int CRtspProtocolInstance::SendCommandWithRecv(std::uint32_t, SendDesc* send, RecvDesc* recv) {
    if (!send || !recv || !send->buffer || !recv->buffer || recv->bufferSize < kStreamHeaderSize)
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::string encoded;
    if (!EncodeCredential(send->credential, encoded)) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    const std::string url(reinterpret_cast<const char*>(send->buffer),
                          strnlen(reinterpret_cast<const char*>(send->buffer), send->length));
    {
        std::lock_guard<std::mutex> guard(m_headerLock);
        m_headerReady = false;
    }
    m_pauseGate.Rearm();
    const std::int32_t session = m_session;
    SDK_LOG_INF("[%d] ptr=%p SendHeaderWithRecv signal", static_cast<int>(session), static_cast<void*>(this));

    const LONG result = GetTransUnitMgr()->Start(session, url.c_str(), kUserAgent,
                                                 static_cast<LONG>(m_transMethod), encoded.c_str());
    if (result != 0) {
        const std::uint32_t status =
            result == -1 ? kStartFailedStatus : static_cast<std::uint32_t>(result) + kStartResultBase;
        SDK_LOG_ERR("[%d]rtsp this[%p] start out err[%d]", static_cast<int>(session),
                    static_cast<void*>(this), static_cast<int>(status));
        recv->status = status;
        return Fail(status, -1);
    }
    SDK_LOG_DBG("[%d] GetTransUnitMgr()->Start succ", static_cast<int>(session));
    if (!WaitHeader(recv->waitMs ? recv->waitMs : kDefaultReplyWaitMs)) {
        recv->status = DUZ_AZU_ERR_RECEIVE_TIMEOUT;
        return Fail(DUZ_AZU_ERR_RECEIVE_TIMEOUT, -1);
    }
    std::lock_guard<std::mutex> guard(m_headerLock);
    std::memset(recv->buffer, 0, recv->bufferSize);
    std::memcpy(recv->buffer, m_header, m_headerLength);
    recv->received = m_headerLength;
    recv->bodyLength = m_headerLength;
    return 0;
}

bool CRtspProtocolInstance::WaitHeader(std::uint32_t waitMs) {
    std::unique_lock<std::mutex> guard(m_headerLock);
    return m_headerPosted.wait_for(guard, std::chrono::milliseconds(waitMs),
                                   [this] { return m_headerReady; });
}

void CRtspProtocolInstance::PostHeader(const std::uint8_t* header) {
    std::lock_guard<std::mutex> guard(m_headerLock);
    std::memcpy(m_header, header, kStreamHeaderSize);
    m_headerLength = kStreamHeaderSize;
    m_headerReady = true;
    m_headerPosted.notify_all();
}

int CRtspProtocolInstance::ResetLinkParam(const LinkParam* param) {
    if (!param) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (param == &m_linkParam) return 0;
    const std::uint32_t tries = m_linkParam.connectTries;
    m_linkParam = *param;
    m_linkParam.connectTries = tries;
    return 0;
}

int CRtspProtocolInstance::SetRecvDataCallBack(LinkDataCallBack callback, void* context) {
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    m_callback = callback;
    m_context = context;
    return 0;
}

int CRtspProtocolInstance::EnableRecvCallBack(std::uint32_t enable) {
    m_callbackOn = enable;
    return 0;
}

int CRtspProtocolInstance::PauseResumeRecv(std::uint32_t resume) {
    if (resume)
        m_pauseGate.Resume();
    else
        m_pauseGate.Pause();
    return 0;
}

int CRtspProtocolInstance::StopLinkInConnection() {
    const std::int32_t session = m_session;
    if (session == -1) return -1;
    m_pauseGate.Abort();
    const LONG result = GetTransUnitMgr()->Stop(session);
    SDK_LOG_INF("[%d] Rtsp stop session return %d", static_cast<int>(session), static_cast<int>(result));
    return static_cast<int>(result);
}

int CRtspProtocolInstance::CloseLink() {
    const std::int32_t session = m_session;
    if (session == -1) return -1;
    StopLinkInConnection();
    // Once the entry is gone and no callback holds it, nothing of the client reaches this link.
    // The client's own locks are taken here, so it is called without sessionLock, which its
    // callbacks take under those locks.
    RtspSessionTable().Remove(session, this);
    {
        std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
        m_session = -1;
    }
    GetTransUnitMgr()->DestroySession(session);
    GetTransUnitMgr()->UnloadTransUnitLib();
    m_tcp.Release();
    return 0;
}

void CRtspProtocolInstance::Deliver(std::uint8_t* data, std::uint32_t length, std::uint32_t status) {
    if (m_callbackOn && m_callback) m_callback(m_context, data, length, status);
}

std::int32_t ZENT_CALL CRtspProtocolInstance::RtspMsgCallBack(LONG session, LONG type, void* p1, void*, void*,
                                                              void*) {
    switch (type) {
    case MEDIATAP_MSG_DESCRIBE: {
        CRtspSessionTable::Ref link = RtspSessionTable().Find(session);
        if (!p1) {
            SDK_LOG_ERR("[%d] rtsp proc_describe pSDPInfo = NULL, failed", static_cast<int>(session));
            return -1;
        }
        std::uint8_t header[kStreamHeaderSize];
        const char* text = static_cast<const char*>(p1) + kSdpHeaderTextAt;
        if (ConvertStrToStreamHeader(text, header) != 0) {
            SDK_LOG_ERR("[%d] proc_describe ConvertStrToStreamHeader fail", static_cast<int>(session));
            return -1;
        }
        if (!link) return 0;
        SDK_LOG_DBG("[%d] %p rtsp proc_describe write header", static_cast<int>(session),
                    static_cast<void*>(link.operator->()));
        link->PostHeader(header);
        return 0;
    }
    case MEDIATAP_MSG_SETUP: {
        CRtspSessionTable::Ref link = RtspSessionTable().Find(session);
        return link ? link->StoreRtspSsrc(static_cast<const char*>(p1)) : -1;
    }
    case MEDIATAP_MSG_KEEPALIVE_LOST: {
        CRtspSessionTable::Ref link = RtspSessionTable().Find(session);
        if (link) link->ProcHeartbeatTimeout();
        return 0;
    }
    case MEDIATAP_MSG_PLAY:
    case MEDIATAP_MSG_RESUME:
    case MEDIATAP_MSG_CHANGE_RATE:
    case MEDIATAP_MSG_PAUSE:
    case 41:
    case 51:
    case MEDIATAP_MSG_KEEPALIVE_OK:
    case 71:
    case MEDIATAP_MSG_CLOSING:
        return 0;
    default:
        return -1;
    }
}

int CRtspProtocolInstance::StoreRtspSsrc(const char* text) {
    // Devices that give no SSRC leave every sender of the group wanted.
    std::uint32_t ssrc = 0;
    if (!text || !ParseHex(text, ssrc)) return 0;
    std::lock_guard<std::mutex> guard(m_ssrcLock);
    if (!m_ssrcKnown) {
        m_ssrcFirst = ssrc;
        m_ssrcKnown = true;
    } else {
        m_ssrcLast = ssrc;
    }
    return 0;
}

void CRtspProtocolInstance::ProcHeartbeatTimeout() {
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    try {
        Deliver(m_header, 0, kLostLinkStatus);
    } catch (...) {
        SDK_LOG_ERR("[%d] rtsp proc_heartbeat_timeout pRtsp->SetReConnect Exception[syserr: %d]",
                    static_cast<int>(m_session.load()), static_cast<int>(ZRT_GetSysError()));
    }
}

std::int32_t ZENT_CALL CRtspProtocolInstance::RtspDataCallBack(LONG session, void*, LONG, void* data,
                                                               LONG length) {
    CRtspSessionTable::Ref link = RtspSessionTable().Find(session);
    if (!link) return -1;
    if (!data || length < 0) return 0;
    link->ProcData(static_cast<std::uint8_t*>(data), static_cast<std::uint32_t>(length));
    return 0;
}

void CRtspProtocolInstance::ProcData(std::uint8_t* data, std::uint32_t length) {
    // The piece waits here while the owner pauses; after a stop it is dropped.
    if (!m_pauseGate.Enter()) return;
    {
        std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
        if (IsRtspDataWanted(data, length)) {
            if (m_transMethod == MEDIATAP_TRANS_RTP_TCP)
                m_tcp.Push(m_session, data, length,
                           [this](std::uint8_t* p, std::uint32_t n) { Deliver(p, n, 0); });
            else
                Deliver(data, length, 0);
        }
    }
    m_pauseGate.Leave();
}

bool CRtspProtocolInstance::IsRtspDataWanted(const std::uint8_t* data, std::uint32_t length) const {
    if (m_session == -1) return false;
    if (m_transMethod != MEDIATAP_TRANS_RTP_MCAST) return true;
    std::lock_guard<std::mutex> guard(m_ssrcLock);
    if (!m_ssrcKnown) return true;
    // A piece too short to carry an SSRC cannot be told from another sender's.
    if (length < kRtpHeaderSize) return false;
    const std::uint32_t ssrc = ReadBig32(data + kSsrcAt);
    return ssrc == m_ssrcFirst || ssrc == m_ssrcLast;
}
