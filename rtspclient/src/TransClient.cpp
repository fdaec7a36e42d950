#include "TransClient.h"

#include "PortPool.h"
#include "RtspErrors.h"
#include "RtspLog.h"
#include "RtspSettings.h"

#include <zrt/ZrtSystem.h>

#include <cstring>

namespace rtsp {
namespace {

constexpr std::uint16_t kLingerSeconds = 5;

std::size_t TextLength(const char* text, std::size_t limit) {
    if (!text) return 0;
    std::size_t length = 0;
    while (length <= limit && text[length]) ++length;
    return length;
}

bool TransferFailure(std::uint32_t error) {
    return (error >= kErrSendTimeout && error <= kErrNoReply) || error == kErrRecvFailed || error == 302;
}

}  // namespace

CTransClient::CTransClient(int handle, PortPools pools) : m_handle(handle), m_pools(pools) {}

CTransClient::~CTransClient() {
    CZrtLockGuard guard(&m_lock);
    ReleaseLocked();
}

void CTransClient::SetCallbacks(MediaTapMsgCallback message, MediaTapDataCallback data, void* user, bool) {
    m_message = message;
    m_data = data;
    m_user = user;
}

void CTransClient::ResetDataCallback(MediaTapDataCallback data, bool) {
    m_data = data;
}

void CTransClient::SetReorder(std::uint32_t rooms, bool on) {
    CZrtLockGuard guard(&m_lock);
    m_reorderOn = on;
    if (rooms) m_rooms = rooms;
    if (m_engine) m_engine->SetReorder(on, rooms);
}

int CTransClient::OnMessage(int type, void* p1, void* p2, void* p3, void* p4) {
    MediaTapMsgCallback message = m_message.load();
    return message ? message(m_handle, type, p1, p2, p3, p4) : 0;
}

Delivery CTransClient::OnData(int medium, const std::uint8_t* data, std::size_t length, bool mayWait) {
    while (!m_started) {
        if (m_releasing) return Delivery::kDone;
        if (!mayWait) return Delivery::kNotStarted;
        ZRT_Sleep(kStartWaitStepMs);
    }
    if (m_releasing) return Delivery::kDone;
    MediaTapDataCallback callback = m_data.load();
    if (callback)
        callback(m_handle, m_user, medium, const_cast<std::uint8_t*>(data), static_cast<LONG>(length));
    return Delivery::kDone;
}

std::uint16_t CTransClient::TakePort(PortKind kind, std::uint16_t fixed, bool& fromPool) {
    fromPool = false;
    if (fixed) return fixed;
    PortPool* pool = kind == PortKind::kTcp ? m_pools.tcp : m_pools.udp;
    std::uint16_t port = pool ? pool->Get(m_target.family) : 0;
    fromPool = port != 0;
    return port;
}

void CTransClient::GivePort(std::uint16_t& port, bool& fromPool, PortKind kind) {
    PortPool* pool = kind == PortKind::kTcp ? m_pools.tcp : m_pools.udp;
    if (port && fromPool && pool) pool->Release(port);
    port = 0;
    fromPool = false;
}

void CTransClient::RaiseStop() {
    m_stop = true;
    CZrtLockGuard guard(&m_engineLock);
    if (m_engine) m_engine->Interrupt();
}

void CTransClient::SetEngine(std::unique_ptr<CRtspClient> engine) {
    std::unique_ptr<CRtspClient> old;
    {
        CZrtLockGuard guard(&m_engineLock);
        old = std::move(m_engine);
        m_engine = std::move(engine);
    }
    // Closing joins the engine's threads, so it happens outside the lock a stop takes.
    if (old) old->Close();
}

void CTransClient::ReleaseLocked() {
    m_releasing = true;
    GivePort(m_videoPort, m_videoFromPool, m_videoKind);
    GivePort(m_audioPort, m_audioFromPool, m_audioKind);
    m_tunnel.reset();
    SetEngine(nullptr);
}

int CTransClient::Release() {
    CZrtLockGuard guard(&m_lock);
    ReleaseLocked();
    return 0;
}

int CTransClient::OpenConnection(ZRT_SOCKET& s) {
    s = ZRT_CreateSocket(m_target.family, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
    if (s == ZRT_INVALID_SOCKET) {
        RtspLog(kLogError, "rtsp InitNetworks create socket failed[%s]!", m_target.host.c_str());
        m_error = kSessSocket;
        return -1;
    }
    ZRT_SetReuseAddr(s, 1);
    ZRT_LingerOn(s, kLingerSeconds);
    if (m_bind.wRtspPort) {
        ZRT_ADDR_T local{};
        if (MakeLocalAddress(m_target.family, m_bind.wRtspPort, local) != 0 || ZRT_Bind(s, &local) != 0) {
            RtspLog(kLogError, "rtsp InitNetworks bind socket failed[%s]!", m_target.host.c_str());
            ZRT_CloseSocket(s, 0);
            s = ZRT_INVALID_SOCKET;
            m_error = kSessSocket;
            return -1;
        }
    }
    ZRT_ADDR_T remote{};
    if (ZRT_MakeAddrByString(m_target.family, m_target.host.c_str(), m_target.port, &remote) != 0 ||
        ZRT_ConnectCancellable(s, &remote, kConnectMs, &m_stop) != 0) {
        RtspLog(kLogError, "rtsp ConnectWithTimeOu failed[%s]!", m_target.host.c_str());
        ZRT_CloseSocket(s, 0);
        s = ZRT_INVALID_SOCKET;
        m_error = kSessConnect;
        return -1;
    }
    return 0;
}

int CTransClient::CreateConnection() {
    const bool tunnel = m_transport == kTransRtspHttp;
    std::string_view path;
    if (!ParseRtspUrl(m_url, tunnel, m_target) || (tunnel && !TunnelPath(m_url, path))) {
        RtspLog(kLogError, "rtsp InitNetworks setsockopt failed 2!");
        m_error = kSessBadText;
        SetThreadError(kErrBadArgument);
        return -1;
    }
    if (tunnel && !MakeTunnelCookie(m_cookie)) {
        m_error = kSessNoMemory;
        return -1;
    }
    SetEngine(std::make_unique<CRtspClient>());
    if (tunnel) m_tunnel = std::make_unique<CHttpTunnel>();
    ZRT_SOCKET first = ZRT_INVALID_SOCKET;
    ZRT_SOCKET second = ZRT_INVALID_SOCKET;
    auto fail = [&]() {
        RtspLog(kLogError, "rtsp---CreateConnection failed!");
        m_tunnel.reset();
        if (second != ZRT_INVALID_SOCKET) ZRT_CloseSocket(second, 0);
        if (first != ZRT_INVALID_SOCKET) ZRT_CloseSocket(first, 0);
        SetEngine(nullptr);
        return -1;
    };
    if (OpenConnection(first) != 0) return fail();
    if (tunnel) {
        if (m_tunnel->Get(path, m_userAgent, m_cookie, first, &m_stop) != 0) {
            m_error = kSessTunnelGet;
            SetThreadError(kErrTunnelGet);
            return fail();
        }
        if (OpenConnection(second) != 0) return fail();
        if (m_tunnel->Post(path, m_userAgent, m_cookie, second) != 0) {
            m_error = kSessTunnelPost;
            SetThreadError(kErrTunnelPost);
            return fail();
        }
    }
    EngineParams params;
    params.handle = m_handle;
    params.first = first;
    params.second = second;
    params.sink = this;
    params.transport = m_transport;
    params.userAgent = m_userAgent;
    params.url = m_url;
    params.port = m_target.port;
    params.host = m_target.host;
    params.family = m_target.family;
    if (m_engine->Init(params) != 0) {
        RtspLog(kLogError, "rtsp--m_rtspclient->Init failed");
        m_error = m_engine->Error();
        return fail();
    }
    m_engine->SetRetrans(m_retransOn);
    m_engine->SetReorder(m_reorderOn, m_rooms);
    return 0;
}

std::uint32_t CTransClient::StepError(std::uint32_t step) const {
    return m_stop ? static_cast<std::uint32_t>(kErrStopped) : step;
}

int CTransClient::EngineFailed(int result) {
    m_error = m_engine ? m_engine->Error() : static_cast<std::uint32_t>(kSessNoMemory);
    return result;
}

int CTransClient::SetupAudio(bool ex) {
    const float version = m_engine->AppVersion();
    const bool newRules = version > kNewRulesVersion;
    bool needPort = false;
    m_audioKind = PortKind::kUdp;
    if (!newRules) {
        if (m_transport == kTransRtpTcp) return kStartOk;
        needPort = m_transport == kTransRtpUdp || m_transport == kTransRtpMulticast;
    } else {
        needPort = m_transport == kTransRtpTcp || m_transport == kTransRtpUdp;
        if (m_transport == kTransRtpTcp) m_audioKind = PortKind::kTcp;
    }
    if (needPort) {
        const std::uint16_t fixed =
            m_audioKind == PortKind::kTcp ? m_bind.wTcpAudioPort : m_bind.wUdpAudioPort;
        m_audioPort = TakePort(m_audioKind, fixed, m_audioFromPool);
        if (m_audioPort == 0) {
            if (newRules) RtspLog(kLogError, "[%d]rtsp get audio port failed", m_handle);
            ReleaseLocked();
            m_error = kSessNoPort;
            return newRules && !ex ? kStartFailed : kStartNoPort;
        }
    }
    RtspLog(kLogInfo, newRules ? "[%d]rtsp Setup audio newv in" : "[%d]rtsp Setup audio oldv in", m_handle);
    int result = m_engine->SendSetup(kMediumAudio, m_audioPort);
    if (result != 0) {
        SetThreadError(StepError(kErrSetupStep));
        EngineFailed(result);
        ReleaseLocked();
        return ex ? kStartSetupBase + result : kStartFailed;
    }
    return kStartOk;
}

int CTransClient::StartSequence(const char* url, const char* userAgent, int transport, const char* auth,
                                bool ex) {
    if (m_state != kStateCreated) return kStartFailed;
    m_releasing = false;
    const std::size_t urlLength = TextLength(url, kMaxUrl);
    const std::size_t agentLength = TextLength(userAgent, kMaxUserAgent);
    if (urlLength == 0 || urlLength > kMaxUrl) {
        RtspLog(kLogError, "[%d]rtsp url err", m_handle);
        m_error = kSessBadText;
        if (!ex) SetThreadError(kErrBadArgument);
        return kStartFailed;
    }
    if (agentLength == 0 || agentLength > kMaxUserAgent) {
        RtspLog(kLogError, "[%d]rtsp useragent err", m_handle);
        m_error = kSessBadText;
        if (!ex) SetThreadError(kErrBadArgument);
        return kStartFailed;
    }
    m_url.assign(url, urlLength);
    m_userAgent.assign(userAgent, agentLength);
    m_transport = transport;
    if (CreateConnection() != 0) {
        RtspLog(kLogError, "[%d]rtsp init sock failed", m_handle);
        if (m_stop) SetThreadError(kErrStopped);
        ReleaseLocked();
        return kStartFailed;
    }
    RtspLog(kLogInfo, "[%d]rtsp decribe in", m_handle);
    if (m_stop) {
        ReleaseLocked();
        SetThreadError(ex ? kErrDescribeStep : kErrStopped);
        return ex ? kStartStoppedBeforeDescribe : kStartFailed;
    }
    int result = m_engine->SendDescribeFirst();
    const bool media = result == 0 && (m_engine->HasVideo() || m_engine->HasAudio());
    if (!media && (ex || !TransferFailure(GetThreadError())))
        result = m_engine->SendDescribe(auth ? auth : "");
    if (result != 0 || !(m_engine->HasVideo() || m_engine->HasAudio())) {
        RtspLog(kLogError, "[%d]rtsp decribe failed", m_handle);
        EngineFailed(result);
        ReleaseLocked();
        SetThreadError(StepError(kErrDescribeStep));
        return ex ? kStartDescribeBase + result : kStartFailed;
    }
    if (m_stop) {
        RtspLog(kLogError, "[%d]rtsp stop before video in", m_handle);
        ReleaseLocked();
        SetThreadError(kErrStopped);
        return ex ? kStartStoppedBeforeSetup : kStartFailed;
    }
    if (m_engine->HasVideo()) {
        if (m_transport == kTransRtpTcp || m_transport == kTransRtpUdp) {
            m_videoKind = m_transport == kTransRtpTcp ? PortKind::kTcp : PortKind::kUdp;
            const std::uint16_t fixed =
                m_videoKind == PortKind::kTcp ? m_bind.wTcpVideoPort : m_bind.wUdpVideoPort;
            m_videoPort = TakePort(m_videoKind, fixed, m_videoFromPool);
            if (m_videoPort == 0) {
                RtspLog(kLogError, "[%d]rtsp get port failed", m_handle);
                ReleaseLocked();
                m_error = kSessNoPort;
                return ex ? kStartNoPort : kStartFailed;
            }
        }
        result = m_engine->SendSetup(kMediumVideo, m_videoPort);
        if (result != 0) {
            SetThreadError(StepError(kErrSetupStep));
            RtspLog(kLogError, "[%d]rtsp setup video failed", m_handle);
            EngineFailed(result);
            ReleaseLocked();
            return ex ? kStartSetupBase + result : kStartFailed;
        }
    }
    if (m_engine->HasAudio()) {
        result = SetupAudio(ex);
        if (result != kStartOk) return result;
    }
    if (!ex) {
        if (m_stop) {
            RtspLog(kLogError, "[%d]rtsp stop before video in", m_handle);
            ReleaseLocked();
            SetThreadError(kErrStopped);
            return kStartFailed;
        }
        RtspLog(kLogInfo, "[%d]rtsp play in", m_handle);
        result = m_engine->SendPlay(kPlayStart, 0.0f, 0.0f, 0);
        if (result != 0) {
            RtspLog(kLogError, "[%d]rtsp play failed", m_handle);
            EngineFailed(result);
            ReleaseLocked();
            SetThreadError(StepError(kErrPlayStep));
            return kStartFailed;
        }
        m_state = kStatePlaying;
    } else {
        m_state = kStateSetUp;
    }
    m_started = true;
    return kStartOk;
}

int CTransClient::Start(const char* url, const char* userAgent, int transport, const char* auth) {
    CZrtLockGuard guard(&m_lock);
    int code = StartSequence(url, userAgent, transport, auth, false);
    return code == kStartOk || code == kStartNoPort ? code : kStartFailed;
}

int CTransClient::StartEx(const char* url, const char* userAgent, int transport, const char* auth) {
    CZrtLockGuard guard(&m_lock);
    return StartSequence(url, userAgent, transport, auth, true);
}

int CTransClient::Control(int requiredState, bool anyState, int newState, int (CRtspClient::*request)()) {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine || (!anyState && m_state != requiredState)) return -1;
    int result = ((*m_engine).*request)();
    if (result != 0) return EngineFailed(result);
    m_state = newState;
    return 0;
}

int CTransClient::Pause() {
    return Control(kStatePlaying, false, kStatePaused, &CRtspClient::SendPause);
}
int CTransClient::PauseEx() {
    return Control(0, true, kStatePaused, &CRtspClient::SendPause);
}

int CTransClient::Resume() {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine || m_state != kStatePaused) return -1;
    int result = m_engine->SendPlay(kPlayResume, 0.0f, 0.0f, 0);
    if (result != 0) return EngineFailed(result);
    m_state = kStatePlaying;
    return 0;
}

int CTransClient::ResumeEx() {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine || m_state != kStatePaused) return -1;
    int result = m_engine->SendPlayEx(kPlayResume, nullptr, nullptr, 1.0f, true);
    if (result != 0) return EngineFailed(result);
    m_state = kStatePlaying;
    return 0;
}

int CTransClient::RandomPlay(float start, float end) {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine || m_state == kStateCreated || m_state == kStateIdle) return -1;
    int result = m_engine->SendPlay(kPlayRandom, start, end, 0);
    if (result != 0) return EngineFailed(result);
    m_state = kStatePlaying;
    return 0;
}

int CTransClient::RandomPlayEx(const char* start, const char* end) {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine || m_state == kStateCreated || m_state == kStateIdle) return -1;
    int result = m_engine->SendPlayEx(kPlayRandom, start, end, 1.0f, false);
    if (result != 0) return EngineFailed(result);
    m_state = kStatePlaying;
    return 0;
}

int CTransClient::ChangeRate(int scale) {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine || m_state == kStateCreated || m_state == kStateIdle) return -1;
    int result = m_engine->SendPlay(kPlayChangeRate, 0.0f, 0.0f, scale);
    if (result != 0) return EngineFailed(result);
    m_state = kStatePlaying;
    return 0;
}

int CTransClient::ChangeRateEx(float scale) {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine || m_state == kStateCreated || m_state == kStateIdle) return -1;
    int result = m_engine->SendPlayEx(kPlayChangeRate, nullptr, nullptr, scale, false);
    if (result != 0) return EngineFailed(result);
    m_state = kStatePlaying;
    return 0;
}

int CTransClient::PlayEx(const char* start, const char* end, float scale, bool rateControl) {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine) return -1;
    int result = m_engine->SendPlayEx(kPlayStart, start, end, scale, rateControl);
    if (result != 0) {
        EngineFailed(result);
        ReleaseLocked();
        SetThreadError(StepError(kErrPlayStep));
        return kPlayExBase + result;
    }
    m_state = kStatePlaying;
    return 0;
}

int CTransClient::PrivateTrans(std::string_view body, char* reply, std::uint32_t replySize,
                               std::uint32_t* replyLength) {
    CZrtLockGuard guard(&m_lock);
    if (!m_engine) return -1;
    int result = m_engine->SendPrivateTrans(body, reply, replySize, replyLength);
    if (result != 0) EngineFailed(result);
    return result;
}

int CTransClient::Stop() {
    CZrtLockGuard guard(&m_lock);
    if (m_state == kStateCreated || m_state == kStateIdle) return -1;
    RtspLog(kLogInfo, "[%d]rtsp Stop in!", m_handle);
    if (m_engine) m_engine->SendTeardown();
    ReleaseLocked();
    m_started = false;
    m_state = kStateIdle;
    return 0;
}

}  // namespace rtsp
