#include "PreviewSession.h"

#include "PreviewKeyFrame.h"
#include "PreviewLinkRegistry.h"

#include <CommandConnections.h>
#include <DeviceExchange.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {
constexpr std::uint32_t kCommandThreadStack = 0x40000;
constexpr std::uint32_t kReplyBufferSize = 2048;
constexpr std::uint32_t kMainRecvFactor = 16;
constexpr std::uint32_t kDataRecvFactor = 32;
// A wide-area environment takes its wait in receive time-outs of this length.
constexpr std::uint32_t kLiveViewWideAreaReceiveMs = 10000;
constexpr std::uint32_t kUdpForeSendWaitMs = 5000;
constexpr const char* kDefaultGroup = "234.5.6.7";
constexpr std::uint16_t kRtspDefaultPort = 554;
constexpr std::uint16_t kHttpDefaultPort = 80;
constexpr std::uint32_t kRtspPortReplySize = 60;
constexpr std::uint32_t kCredentialSize = 2048;
constexpr std::uint32_t kLinkNoMemory = 41;

// Wipes the "user:password" text of a start when it goes out of scope.
struct CredentialText {
    char text[kCredentialSize] = {};
    ~CredentialText() {
        volatile char* p = text;
        for (std::size_t i = 0; i < sizeof text; ++i) p[i] = 0;
    }
};

std::atomic<std::uint32_t> g_turnMs{100};
std::atomic<std::uint32_t> g_keepAliveTurns{50};
}  // namespace

void SetPreviewTiming(const PreviewTiming& timing) {
    g_turnMs = timing.turnMs ? timing.turnMs : 1;
    g_keepAliveTurns = timing.keepAliveTurns ? timing.keepAliveTurns : 1;
}

PreviewTiming GetPreviewTiming() {
    return PreviewTiming{g_turnMs.load(), g_keepAliveTurns.load()};
}

CNetPreviewSession::~CNetPreviewSession() {
    m_links.Close();
    m_save.Close();
}

int CNetPreviewSession::PreviewStart(std::int32_t handle, const PreviewPara& para,
                                     const PreviewDeviceFacts& facts) {
    SDK_LOG_DBG("[%d] userid[%d] PreviewStart in block[%d]", handle, para.userId, para.blocking);
    m_para = para;
    m_handle = handle;
    m_delivery.Heads().headPending = true;
    m_delivery.Heads().standardHeadPending = true;
    m_facts = facts;
    if (const std::uint32_t error = SelectStreamMode(m_para, m_facts, m_mode)) {
        SDK_LOG_ERR("[%d] m_PreviewPara.nPreviewMode > PRT_RTP", handle);
        return Fail(error, -1);
    }
    m_factsCurrent = true;
    m_livePlayer.Configure(m_para);
    if (m_para.blocking && MainPreview() != 0) return -1;
    if (m_thread.Create(&CommandThreadMain, this, kCommandThreadStack) != 0) {
        SDK_LOG_ERR("[%d] preview start command thread failed[syserr: %d]", handle, 0);
        m_links.Close();
        m_livePlayer.Close();
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    m_threadStarted = true;
    SDK_LOG_DBG("[%d] PreviewStart out", handle);
    return 0;
}

int CNetPreviewSession::PreviewStop() {
    SDK_LOG_DBG("[%d]PreviewStop in", m_handle);
    m_stopping = true;
    // Nothing registers a live view's link, so this only says so in the log.
    if (m_unregisterOnStop) GetExchangeProxy().UnregisterCommandIndex(m_handle);
    m_links.Stop();
    if (m_threadStarted) {
        m_stopSem.Post();
        m_linkEvent.Post();
        m_go.Post();
        m_thread.Join();
        m_threadStarted = false;
    }
    m_links.Close();
    m_livePlayer.Close();
    m_delivery.CloseConvert();
    m_save.Close();
    if (m_handle == -1) return 0;
    if (m_linkCounted) {
        DecPreviewLink(m_para.userId);
        m_linkCounted = false;
    }
    SDK_LOG_DBG("[%d]PreviewStop out", m_handle);
    return 0;
}

int CNetPreviewSession::ClientGetVideoEffect(VideoEffect& out) {
    UserView user;
    if (!ViewPreviewUser(m_para.userId, user)) return -1;
    return GetDeviceVideoEffect(user, m_para.channel, out);
}

int CNetPreviewSession::ClientSetVideoEffect(const VideoEffect& in) {
    UserView user;
    if (!ViewPreviewUser(m_para.userId, user)) return -1;
    return SetDeviceVideoEffect(user, m_para.channel, in);
}

bool CNetPreviewSession::CopyPlayerHead(std::uint8_t* out) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    const bool standard = m_delivery.Standard();
    const PreviewStreamHeads& heads = m_delivery.Heads();
    std::memcpy(out, standard ? heads.standardHead : heads.privateHead, kMediaHeaderSize);
    return standard;
}

bool CNetPreviewSession::StopPosted() {
    if (m_stopSem.TimedWait(0) != ZRT_OK) return false;
    m_stopSem.Post();
    return true;
}

int CNetPreviewSession::PreviewLinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                                            std::uint32_t status) {
    auto* s = static_cast<CNetPreviewSession*>(context);
    if (s->m_stopping) return 0;
    if (status == kLinkStatusData) {
        s->m_recvTimeouts = 0;
        s->m_lastDataMs = ZRT_GetTimeTickMs();
        s->m_delivery.OnLinkData(buffer, length);
    } else if (status == kLinkStatusTimeout) {
        const std::uint32_t count = ++s->m_recvTimeouts;
        SDK_LOG_DBG("[%d] preview recv timeout [%d]!", s->m_handle, count);
        if (count >= s->m_recvTimeoutLimit) s->m_linkEvent.Post();
    } else {
        if (status == kLinkNoMemory) s->m_fatal = true;
        SDK_LOG_DBG("[%d] preview recv error!", s->m_handle);
        s->m_recvTimeouts = s->m_recvTimeoutLimit;
        s->m_linkEvent.Post();
    }
    return 0;
}

void CNetPreviewSession::GetUserAndChannel(std::int32_t* userId, std::int32_t* channel) const {
    if (userId) *userId = m_para.userId;
    if (channel) *channel = m_para.channel;
}

int CNetPreviewSession::SendLinkCommand(std::uint32_t command, const std::uint8_t* body,
                                        std::uint32_t length) {
    if (m_links.Main() == -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    bool rtsp = false;
    {
        std::lock_guard<CZrtMutex> guard(m_callbackLock);
        rtsp = m_mode.rtsp;
    }
    if (rtsp) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    SendDesc send;
    send.buffer = body;
    send.length = length;
    return m_links.SendOnMain(command, &send);
}

LinkParam CNetPreviewSession::MainLinkParam(std::uint32_t command) const {
    LinkParam p;
    p.linkType = m_mode.linkType >= kLinkTypeRtspFirst ? m_mode.linkType : kLinkTcp;
    p.command = command;
    p.deviceUserId = m_facts.deviceUserId;
    p.deviceVersion = m_facts.deviceVersion;
    p.streamProtocolWord = m_facts.streamProtocolWord;
    p.sdkUserId = m_para.userId;
    p.deviceAddr = m_facts.deviceAddr;
    p.capabilityKnown = true;
    p.capability = m_facts.linkCapability;
    GetGlobalCtrl()->GetConnectTime(&p.connectWaitMs, &p.connectTries);
    return p;
}

int CNetPreviewSession::QueryRtspPort(std::uint16_t* port) {
    const auto query = BuildRtspPortQuery();
    DeviceReply reply;
    if (PreviewDeviceCommand(m_para.userId, m_facts, kCmdRtspPortQuery,
                             zrt::ByteSpan(query.data(), query.size()), reply) != 0) {
        std::uint32_t error = 0;
        GetGlobalCtrl()->GetLastError(&error);
        if (error == DUZ_AZU_ERR_CONNECT) return *port ? 0 : -1;
        *port = m_mode.linkType == kLinkTypeRtspHttp ? kHttpDefaultPort : kRtspDefaultPort;
        return 0;
    }
    const std::size_t size = std::min<std::size_t>(reply.body.size(), kRtspPortReplySize);
    const RtspPortReply parsed = ParseRtspPortReply(zrt::ByteSpan(reply.body.data(), size));
    char device[64] = {};
    ZRT_GetAddrString(&m_facts.deviceAddr, device, sizeof(device));
    ZRT_ADDR_T v6{};
    ZRT_MakeAddr6ByRaw(parsed.ipv6, 0, &v6);
    char v6Text[64] = {};
    ZRT_GetAddrString(&v6, v6Text, sizeof(v6Text));
    *port = ChooseRtspPort(parsed, m_mode.linkType, device, v6Text);
    return 0;
}

int CNetPreviewSession::BuildStartRequest(std::uint8_t* buffer, std::uint32_t* length) {
    if (!m_mode.rtsp) {
        StartRequest request;
        const std::size_t n = BuildPrivateStartRequest(m_para, m_facts, m_mode.linkType, request);
        std::memcpy(buffer, request.data(), n);
        *length = static_cast<std::uint32_t>(n);
        return 0;
    }
    if (QueryRtspPort(&m_rtspPort) != 0) return -1;
    char address[64] = {};
    ZRT_GetAddrString(&m_facts.deviceAddr, address, sizeof(address));
    char url[kRtspUrlMax];
    std::size_t n = 0;
    if (const std::uint32_t error =
            BuildRtspUrl(m_para, m_facts, address, ZRT_GetAddrType(&m_facts.deviceAddr) == ZRT_AF_INET6,
                         m_rtspPort, url, &n)) {
        return Fail(error, -1);
    }
    std::memcpy(buffer, url, n + 1);
    *length = static_cast<std::uint32_t>(n);
    return 0;
}

int CNetPreviewSession::RefreshFacts() {
    UserView user;
    if (!ViewPreviewUser(m_para.userId, user)) return -1;
    const PreviewDeviceFacts facts = PreviewFactsOf(user);
    StreamMode mode;
    if (const std::uint32_t error = SelectStreamMode(m_para, facts, mode)) return Fail(error, -1);
    // The application's threads read these under the callback lock.
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    m_facts = facts;
    m_mode = mode;
    return 0;
}

int CNetPreviewSession::LinkToDvr() {
    if (m_links.Main() != -1) {
        SDK_LOG_ERR("[%d]LinkToDvr cmd[%d] err[%d]", m_handle, m_links.Main(), DUZ_AZU_ERR_CALL_ORDER);
        return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    }
    if (m_stopping) return -1;
    // The first link goes on the facts of the start; a reconnect takes the user as it stands.
    if (!m_factsCurrent && RefreshFacts() != 0) return -1;
    m_factsCurrent = false;
    if (m_mode.rtsp) m_unregisterOnStop = true;
    const std::uint32_t command = ChooseStartCommand(m_para.startMode, m_mode.linkType, m_mode.linkMode);
    LinkOpen open;
    open.link = MainLinkParam(command);
    char address[64] = {};
    ZRT_GetAddrString(&open.link.deviceAddr, address, sizeof(address));
    SDK_LOG_DBG("[%d][%s:%d]preview LinkToDvr", m_handle, address, ZRT_GetAddrPort(&open.link.deviceAddr));
    // A private stream's receive thread starts once the reply is in; the RTSP link holds its
    // data until the command thread resumes it. UDP and multicast data come on a second link.
    open.receive = m_mode.rtsp || m_mode.linkType == kLinkTypeTcp ? &PreviewLinkCallback : nullptr;
    open.context = this;
    open.receiveFromOpen = m_mode.rtsp;
    open.publish = &m_links.MainSlot();
    std::uint8_t reply[kReplyBufferSize];
    std::uint32_t received = 0;
    std::uint32_t rounds = 0;
    // A stop that came meanwhile has missed this link.
    open.opened = [this](std::int32_t) { return m_stopping ? -1 : 0; };
    open.exchange = [&](std::int32_t link, std::uint32_t& status) {
        // After a login again the device may have handed out a new user ID.
        if (rounds++ > 0 && RefreshFacts() != 0) return -1;
        return SendStart(link, command, reply, &received, status);
    };
    open.replied = [&](std::int32_t) { return TakeStartReply(reply, std::min(received, kReplyBufferSize)); };
    open.cancelled = [this] { return m_stopping.load(); };
    // The live view writes its line once the login is back, none before it.
    open.resending = [](std::uint32_t, std::uint32_t) {};
    open.relogged = [this] { SDK_LOG_ERR("[%d]preview ReLogonDevice success!", m_handle); };
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) {
        SDK_LOG_ERR("Preview Session=%d link proto=%u", m_handle, m_mode.linkType);
        return -1;
    }
    return opened.handle == -1 ? -1 : 0;
}

// The start on the new main link; status gets the device's status of a refused start.
int CNetPreviewSession::SendStart(std::int32_t link, std::uint32_t command, std::uint8_t* reply,
                                  std::uint32_t* received, std::uint32_t& status) {
    SDK_LOG_INF("Preview Session=%d CmdConnIndex=%d", m_handle, link);
    std::uint8_t request[kRtspUrlMax];
    SendDesc send;
    send.buffer = request;
    if (BuildStartRequest(request, &send.length) != 0) return -1;
    RecvDesc recv;
    recv.buffer = reply;
    recv.bufferSize = kReplyBufferSize;
    CredentialText credential;
    if (m_mode.rtsp) {
        PreviewCredential(m_para.userId, credential.text, sizeof credential.text);
        send.credential = credential.text;
        recv.waitMs = 0;
        SDK_LOG_INF("Preview session=%d LongCmd=%d url:%s", m_handle, link,
                    reinterpret_cast<const char*>(request));
    } else {
        SDK_LOG_INF("Preview Session=%d LongCmd=%d", m_handle, link);
    }
    if (SendCommandWithRecv(link, command, &send, &recv) != 0) {
        status = recv.status;
        SDK_LOG_DBG("[%d]preview LinkToDvr failed with status[%u]", m_handle, recv.status);
        return -1;
    }
    SDK_LOG_DBG("[%d]preview [0x%x]SendCommandWithRecv out", m_handle, command);
    *received = recv.received;
    return 0;
}

// The reply is in, before the receive thread starts.
int CNetPreviewSession::TakeStartReply(const std::uint8_t* reply, std::uint32_t length) {
    ParseStreamHead(reply, length);
    if (m_streamFormat == kStreamFormatRtp && m_mode.linkType == kLinkTypeTcp &&
        !m_delivery.AllocateJoiner()) {
        SDK_LOG_ERR("Alloc tcp buffer memory[%d] failed[syserr: %d]", CTcpPacketJoiner::kBufferSize, 0);
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    return 0;
}

// No receive thread of this session runs while the head is parsed; the lock keeps the
// application's threads (a player restart) from reading half a head.
void CNetPreviewSession::ParseStreamHead(const std::uint8_t* reply, std::uint32_t length) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    PreviewStreamHeads& heads = m_delivery.Heads();
    if (m_mode.rtsp) {
        m_streamFormat = 0;
        if (length != kMediaHeaderSize) SDK_LOG_INF("[%d] stdheadlen %d", m_handle, length);
        std::memset(heads.standardHead, 0, sizeof heads.standardHead);
        std::memcpy(heads.standardHead, reply, std::min<std::uint32_t>(length, kMediaHeaderSize));
        heads.standardHeadLength = kMediaHeaderSize;
    } else {
        m_reply = ParseStartReply(zrt::ByteSpan(reply, length), m_mode.linkType, m_mode.linkMode);
        m_streamFormat = m_reply.streamFormat;
        const bool standard = m_streamFormat == kStreamFormatRtp;
        if (m_reply.headLength != kMediaHeaderSize)
            SDK_LOG_ERR(standard ? "[%d] m_nStdHeadLen %d" : "[%d] m_nHeadLen %d", m_handle,
                        m_reply.headLength);
        std::uint8_t* head = standard ? heads.standardHead : heads.privateHead;
        std::copy(m_reply.head.begin(), m_reply.head.end(), head);
        (standard ? heads.standardHeadLength : heads.privateHeadLength) = kMediaHeaderSize;
    }
    std::uint8_t first[4] = {};
    std::memcpy(first, reply, std::min<std::uint32_t>(length, 4));
    SDK_LOG_DBG("[%d] Head[%x%x%x%x]", m_handle, first[0], first[1], first[2], first[3]);
}

int CNetPreviewSession::SecondaryLink() {
    LinkParam p = MainLinkParam(ChooseStartCommand(m_para.startMode, m_mode.linkType, m_mode.linkMode));
    p.linkType = m_mode.linkMode;
    const std::uint16_t devicePort = ZRT_GetAddrPort(&m_facts.deviceAddr);
    const std::uint32_t channel = static_cast<std::uint32_t>(m_para.channel);
    const bool zero = m_para.startMode == kStartZeroChannel;
    std::uint32_t port = devicePort;
    if (m_para.startMode != kStartStreamId && m_mode.linkMode == kLinkModeUdp) {
        port = m_reply.udpPort
                   ? m_reply.udpPort
                   : devicePort + (zero ? 1736u : 200u) + channel * 6 + (m_reply.udpPortBase & 0xFFFF);
    } else if (m_para.startMode != kStartStreamId) {
        const std::uint32_t offset = m_para.streamType == 0 ? (zero ? 856u : 600u) : (zero ? 920u : 664u);
        port = m_reply.multicastPort ? m_reply.multicastPort : devicePort + channel + offset;
    }
    const std::uint16_t dataPort = static_cast<std::uint16_t>(port);
    ZRT_SetAddrPort(&p.deviceAddr, dataPort);
    if (ZRT_GetAddrType(&m_facts.deviceAddr) == ZRT_AF_INET6) {
        std::uint8_t raw[16] = {};
        GetGlobalCtrl()->GetSelectedIPv6(raw);
        ZRT_MakeAddr6ByRaw(raw, dataPort, &p.localAddr);
    } else {
        char text[16] = {};
        GetGlobalCtrl()->GetSelectedIPv4Text(text);
        ZRT_MakeAddrByString(ZRT_AF_INET, text[0] ? text : "0.0.0.0", dataPort, &p.localAddr);
    }
    // The card forms name the group; the others take the default one.
    if (m_mode.linkMode == kLinkModeMulticast && m_para.groupV4[0])
        ZRT_MakeAddrByString(ZRT_AF_INET, m_para.groupV4, dataPort, &p.groupAddr);
    else if (m_mode.linkMode == kLinkModeMulticast && m_para.groupV6[0])
        ZRT_MakeAddrByString(ZRT_AF_INET6, m_para.groupV6, dataPort, &p.groupAddr);
    else if (m_mode.linkMode == kLinkModeMulticast)
        ZRT_MakeAddrByString(ZRT_AF_INET, kDefaultGroup, dataPort, &p.groupAddr);
    char address[64] = {};
    ZRT_GetAddrString(&p.deviceAddr, address, sizeof(address));
    SDK_LOG_INF("[%d] preview sec-link to dvr ip[%s], port[%u], type[%d]", m_handle, address, dataPort,
                ZRT_GetAddrType(&p.deviceAddr));
    std::int32_t link = -1;
    if (OpenCommandConnection(&p, &PreviewLinkCallback, this, &link) != 0) {
        SDK_LOG_ERR("[%d] preview sec-link[%d] fail", m_handle, link);
        return -1;
    }
    m_links.SetSecondary(link);
    SDK_LOG_INF("[%d] preview sec-link[%x] succ", m_handle, link);
    return 0;
}

int CNetPreviewSession::MainPreview() {
    bool ok = LinkToDvr() == 0;
    if (ok && (m_mode.linkType == kLinkTypeTcp || m_mode.rtsp)) {
        ScaleUpSocketBuffer(m_links.Main(), 1, kMainRecvFactor);
    } else if (ok) {
        ok = SecondaryLink() == 0;
        if (ok) ScaleUpSocketBuffer(m_links.Secondary(), 1, kDataRecvFactor);
    }
    if (ok && m_reconnecting) {
        // The player stays through reconnects and is fed the head again.
        m_livePlayer.InputHeadAgain();
        return 0;
    }
    if (ok && m_livePlayer.Create() == 0) return 0;
    if (!m_reconnecting) m_livePlayer.Close();
    m_links.Close();
    SDK_LOG_ERR("[%d] preview MainPreview link failed!!!", m_handle);
    return -1;
}

void CNetPreviewSession::Report(std::uint32_t type) {
    NotifyPreviewException(type, m_para.userId, m_handle);
}

std::uint32_t CNetPreviewSession::CommandThreadMain(void* self) {
    static_cast<CNetPreviewSession*>(self)->CommandThread();
    return 0;
}

void CNetPreviewSession::CommandThread() {
    // Deliver nothing before the engine has published the handle.
    m_go.Wait();
    if (m_stopping) return;
    if (!m_para.blocking) {
        SDK_LOG_DBG("[%d] MainPreview no block", m_handle);
        if (MainPreview() != 0) {
            if (!m_stopping) Report(DUZ_AZU_EXCEPTION_PREVIEW);
            return;
        }
    }
    IncPreviewLink(m_para.userId);
    m_linkCounted = true;
    while (!m_stopping) {
        if (m_delivery.DeliverHeadsOnStart() != 0) {
            if (!m_stopping) Report(DUZ_AZU_EXCEPTION_PREVIEW);
            break;
        }
        if (!RunDataLink()) break;
        const int reconnect = PreviewReconnect();
        if (reconnect == 0) continue;
        if (reconnect == -2 && !m_stopping) Report(DUZ_AZU_EXCEPTION_PREVIEW);
        break;
    }
    SDK_LOG_INF("[%d] preview CommandThread exit", m_handle);
}

// Feeds the link until it is lost (true) or the session stops (false).
bool CNetPreviewSession::RunDataLink() {
    const LinkTimeouts timeouts = LinkTimeoutsByEnvironment(kLiveViewWideAreaReceiveMs);
    const std::uint32_t timeout = timeouts.receiveMs;
    const std::uint32_t count = timeouts.limit;
    m_recvTimeoutLimit = count;
    m_recvTimeouts = 0;
    const std::uint32_t tickLimit = timeout * count / 1000;
    const std::int32_t dataLink =
        m_mode.linkType == kLinkTypeTcp || m_mode.rtsp ? m_links.Main() : m_links.Secondary();
    if (!m_mode.rtsp && m_mode.linkMode == kLinkModeUdp) {
        static const std::uint8_t kForeSend[1] = {'U'};
        SendDesc send;
        send.buffer = kForeSend;
        send.length = 1;
        if (SendContentWithoutRecv(dataLink, &send, kUdpForeSendWaitMs) != 0) {
            SDK_LOG_DBG("[%d] preview [%d] fore-send for udp[%d] failed", m_handle, dataLink, m_links.Main());
            m_fatal = true;
            return true;
        }
    }
    SetLinkRecvTimeOut(dataLink, timeout);
    // The thread sleeps until the next keep-alive, the moment the link would count as idle, a
    // link event or the stop, rather than waking for every turn: the same deadlines, kept by
    // the clock.
    const PreviewTiming timing = GetPreviewTiming();
    const std::uint64_t idleLimitMs = static_cast<std::uint64_t>(tickLimit) * timing.turnMs;
    const std::uint64_t keepAliveMs = static_cast<std::uint64_t>(timing.keepAliveTurns) * timing.turnMs;
    while (m_linkEvent.TimedWait(0) == ZRT_OK) {
    }
    std::uint64_t now = ZRT_GetTimeTickMs();
    m_lastDataMs = now;
    std::uint64_t nextKeepAlive = now + keepAliveMs;
    PauseResumeRecv(dataLink, 1);
    for (;;) {
        if (m_stopping) return false;
        if (m_stopSem.TimedWait(0) == ZRT_OK) {
            m_stopSem.Post();
            return false;
        }
        if (m_recvTimeouts >= m_recvTimeoutLimit) return true;
        now = ZRT_GetTimeTickMs();
        const std::uint64_t idleAt = m_lastDataMs.load() + idleLimitMs;
        if (now >= idleAt) return true;
        if (now >= nextKeepAlive) {
            m_links.SendOnMain(kCmdPreviewKeepAlive, nullptr);
            nextKeepAlive += keepAliveMs;
            if (nextKeepAlive <= now) nextKeepAlive = now + keepAliveMs;
        }
        const std::uint64_t until = std::min(idleAt, nextKeepAlive);
        m_linkEvent.TimedWait(static_cast<std::uint32_t>(until > now ? until - now : 1));
    }
}

int CNetPreviewSession::PreviewReconnect() {
    {
        std::lock_guard<CZrtMutex> guard(m_callbackLock);
        m_delivery.Heads().headPending = true;
        m_delivery.Heads().standardHeadPending = true;
    }
    std::uint32_t enable = 0;
    std::uint32_t interval = 0;
    GetGlobalCtrl()->GetReconnect(&enable, &interval);
    if (!enable || m_fatal) {
        m_links.Close();
        return -2;
    }
    m_reconnecting = true;
    m_links.Close();
    {
        std::lock_guard<CZrtMutex> guard(m_callbackLock);
        m_delivery.Heads().privateHeadLength = 0;
        m_delivery.Heads().standardHeadLength = 0;
    }
    // What was half received belongs to the old link.
    m_delivery.DropPartialPacket();
    for (;;) {
        GetGlobalCtrl()->GetReconnect(&enable, &interval);
        char address[64] = {};
        ZRT_GetAddrString(&m_facts.deviceAddr, address, sizeof(address));
        SDK_LOG_DBG("[%d] preview reconnect enabled with interval[%u] to dvr[%s, port: %u]", m_handle,
                    interval, address, ZRT_GetAddrPort(&m_facts.deviceAddr));
        Report(DUZ_AZU_PREVIEW_RECONNECTING);
        if (!m_stopping && MainPreview() == 0) {
            Report(DUZ_AZU_PREVIEW_RECONNECTED);
            m_reconnecting = false;
            return 0;
        }
        if (m_stopping || m_stopSem.TimedWait(interval + 1) == ZRT_OK) {
            m_stopSem.Post();
            m_reconnecting = false;
            return -1;
        }
    }
}

void CNetPreviewSession::KeyFrameRequest() {
    if (m_para.streamType > 1) return;
    UserView user;
    if (!ViewPreviewUser(m_para.userId, user)) return;
    SendKeyFrameCommand(user, m_para.streamType == 0 ? kCmdMakeKeyFrame : kCmdMakeKeyFrameSub,
                        m_para.channel);
}

int CNetPreviewSession::SaveRealData(const char* fileName, std::uint32_t /*saveType*/) {
    // A private stream is saved as received and a standard one as a program stream, whatever
    // the save type.
    if (!fileName || std::strlen(fileName) > kSaveNameMax) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_reconnecting) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (m_save.Arm(fileName) != 0) return -1;
    KeyFrameRequest();
    return 0;
}

int CNetPreviewSession::StopSaveRealData() {
    return m_save.Stop();
}

const std::uint8_t* CNetPreviewSession::PrivateHead(std::uint32_t* length) const {
    *length = m_delivery.Heads().privateHeadLength;
    return m_delivery.Heads().privateHead;
}

void CNetPreviewSession::CopyStandardHead(std::uint8_t* out) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    std::memcpy(out, m_delivery.Heads().standardHead, kMediaHeaderSize);
}
