/*
 * Runs the client side of one RTSP session: sends requests, matches replies by CSeq and reports
 * them to the sink. SendAndWait takes a request through Transmit and one of two waits, and both
 * waits feed Dispatch, which picks the handler by m_kind. When media shares the RTSP connection,
 * ReceiveLoop is its reader and hands replies over in m_slot under m_slotLock; otherwise the
 * requesting thread reads the socket and a SETUP reply starts a separate media receiver. Another
 * thread sends keep-alives. Close joins both threads before it closes the sockets they use.
 */
#include "RtspClient.h"

#include "InterleavedScan.h"

#include "RtspDigest.h"
#include "RtspErrors.h"
#include "RtspLog.h"
#include "RtspSettings.h"
#include "RtspStatus.h"
#include "RtspText.h"

#include <qorcrypt/Base64.h>

#include <zrt/ZrtByteOrder.h>
#include <zrt/ZrtSystem.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rtsp {
namespace {

constexpr std::uint32_t kStackSize = 0x40000;
constexpr std::uint32_t kSocketBuffer = 0x80000;
constexpr std::uint32_t kSendWaitMs = 3000;
constexpr std::uint32_t kMinReplyWaitMs = 5;
constexpr std::uint32_t kPollRoundMs = 100;
// A direct reply wait looks at the stop flag this often, so a stop ends it promptly.
constexpr std::uint32_t kStopCheckMs = 20;
// The longest the interleaved receive thread polls before it looks at the stop flag again.
constexpr std::uint32_t kStopPollMs = 50;
// Bounds the receives spent on one reply, so a peer that keeps sending fragments or old replies
// cannot hold the caller forever.
constexpr int kReceiveTurns = 30;
constexpr int kUnansweredLimit = 3;
constexpr std::uint32_t kIdleSleepMs = 20;
constexpr std::uint32_t kEarlyRetryMs = 10;
constexpr std::uint32_t kCloseSleepMs = 5;
constexpr std::uintptr_t kChangeRateMark = 100;

// Results of the reply dispatch that let the wait go on.
constexpr int kReplyIncomplete = -2;
constexpr int kReplyOlder = -3;

KeepAliveTiming g_keepAlive;

// In these two modes replies and media arrive on the same connection, so reads are left to the
// receive thread; a second reader would tear frames apart.
bool Interleaved(int transport) {
    return transport == kTransRtspTcp || transport == kTransRtspHttp;
}

ZRT_TIMEVAL_T Timeval(std::uint32_t ms) {
    // The microsecond part has to stay below one million: 1500 ms becomes 1 s and 500000 us.
    return {static_cast<std::int32_t>(ms / 1000), static_cast<std::int32_t>(ms % 1000) * 1000};
}

int StatusThreadError(int code) {
    switch (code) {
    case 401:
        return kErrStatus401;
    case 404:
        return kErrStatus404;
    case 453:
        return kErrStatus453;
    default:
        return kErrStatus;
    }
}

// Takes the socket by reference and marks it invalid at the end, so a repeated call does nothing.
void CloseConnection(ZRT_SOCKET& s) {
    if (s == ZRT_INVALID_SOCKET) return;
    ZRT_ShutDown(s, ZRT_SHUT_BOTH);
    ZRT_Sleep(kCloseSleepMs);
    ZRT_CloseSocket(s, 0);
    s = ZRT_INVALID_SOCKET;
}

}  // namespace

// The timing is shared by all clients. A keep-alive thread reads firstMs once at its start, stepMs
// on each round and nextMs after each request, so a later change of firstMs does not reach a
// running session.
void SetKeepAliveTiming(const KeepAliveTiming& timing) {
    g_keepAlive = timing;
}

CRtspClient::~CRtspClient() {
    Close();
}

// Stores the setting for receivers that StartReceiver creates later and passes it to those already
// running. A count of 0 keeps the stored one.
void CRtspClient::SetReorder(bool on, std::uint32_t rooms) {
    m_reorderOn = on;
    if (rooms) m_rooms = rooms;
    for (auto& receiver : m_rtp)
        if (receiver) receiver->SetReorder(on, rooms);
}

// Records the session error and hands the result back, so a caller can do both in its return
// statement.
int CRtspClient::Fail(std::uint32_t engineError, int result) {
    m_error = engineError;
    return result;
}

int CRtspClient::Init(const EngineParams& params) {
    if (params.handle < 0 || params.first == ZRT_INVALID_SOCKET || !params.sink || params.userAgent.empty() ||
        params.userAgent.size() > kMaxUserAgent || params.url.empty() || params.url.size() > kMaxUrl ||
        params.port == 0)
        return Fail(kSessBadText, -1);
    // From here on Close will shut and close both sockets, even if a thread below fails to start.
    // Parameters refused above leave this object without them.
    m_params = params;
    m_junk.SetHandle(params.handle);
    // The tunnel buffer gets its full size before any thread starts, because Transmit encodes into
    // it without growing it.
    if (params.transport == kTransRtspHttp) m_tunnelBuffer.assign(kTunnelBuffer, '\0');
    if (Interleaved(params.transport)) {
        ZRT_SetBuffSize(params.first, 0, kSocketBuffer);
        if (m_receiveThread.Create(&CRtspClient::ReceiveMain, this, kStackSize) != 0)
            return Fail(kSessNoMemory, -1);
    }
    if (m_keepAliveThread.Create(&CRtspClient::KeepAliveMain, this, kStackSize) != 0) {
        // The receive thread may already be running on this object, so it is stopped and joined
        // before Init reports failure. In the modes without that thread the handle is empty and
        // there is nothing to join.
        m_stop = true;
        if (m_receiveThread.Handle()) m_receiveThread.Join();
        m_tunnelBuffer.clear();
        return Fail(kSessNoMemory, -1);
    }
    return 0;
}

// ---- sending and waiting -------------------------------------------------------------------

int CRtspClient::Transmit() {
    std::string_view text = m_request.View();
    ZRT_SOCKET target = m_params.first;
    // In the HTTP tunnel requests travel Base64-encoded on the second connection, while replies
    // and media are read from the first. The encoding uses no line breaks, and only the encoded
    // length is sent, not the whole buffer.
    if (m_params.transport == kTransRtspHttp) {
        std::fill(m_tunnelBuffer.begin(), m_tunnelBuffer.end(), '\0');
        std::int64_t encoded = Base64Encode(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            m_tunnelBuffer, Base64Lines::kNone);
        if (encoded < 0) return Fail(kSessNoMemory, -1);
        text = std::string_view(m_tunnelBuffer.data(), static_cast<std::size_t>(encoded));
        target = m_params.second;
    }
    ZRT_FD_SET writable;
    ZRT_FdZero(&writable);
    ZRT_FdSet(target, &writable);
    ZRT_TIMEVAL_T wait = Timeval(kSendWaitMs);
    // A result of 0 means the connection stayed unwritable for the whole 3 seconds; it is reported
    // like a failed select, and m_cseq does not move because nothing was sent.
    int ready = ZRT_Select(target + 1, nullptr, &writable, nullptr, &wait);
    if (ready <= 0) {
        RtspLog(kLogError, "[%d]rtsp send time out", m_params.handle);
        SetThreadError(kErrSendTimeout);
        return Fail(kSessSend, kReqSendTimeout);
    }
    if (!ZRT_FdIsSet(target, &writable)) {
        RtspLog(kLogError, "[%d]rtsp write fd not set", m_params.handle);
        SetThreadError(kErrNotWritable);
        return Fail(kSessSend, -1);
    }
    const int length = static_cast<int>(text.size());
    const int sent = ZRT_SendWithTimeOut(target, text.data(), length, kSendWaitMs);
    // The number counts as used even after a short send, since the peer may have seen part of the
    // request. SendAndWait then returns at once and the next request carries a fresh number.
    ++m_cseq;
    if (sent != length) {
        RtspLog(kLogError, "[%d]rtsp send short %d of %d", m_params.handle, sent, length);
        SetThreadError(kErrSendTimeout);
        return Fail(kSessSend, kReqSendTimeout);
    }
    return kReqOk;
}

// Sends the request held in m_request and blocks until its reply is handled, the wait runs out or
// the session stops. The kind, the sequence number and the reply slot exist once per session, so
// only one request may be in flight at a time.
int CRtspClient::SendAndWait(int kind) {
    m_kind = kind;
    if (Interleaved(m_params.transport)) {
        // A reply left over from an earlier request must not be picked up as the answer to this
        // one.
        CZrtLockGuard guard(&m_slotLock);
        m_slot.clear();
    }
    // The HTTP tunnel keeps alive with OPTIONS and the other transports with the heartbeat,
    // matching the choice in KeepAliveLoop.
    const bool keepAlive = (kind == kReqHeartbeat && m_params.transport != kTransRtspHttp) ||
                           (kind == kReqOptions && m_params.transport == kTransRtspHttp);
    // The count rises before sending and OnKeepAliveReply resets it. After two keep-alives without
    // an answer the third raises it to 3, so the loss is reported, the count restarts and the
    // third request still goes out.
    if (keepAlive && ++m_unanswered >= kUnansweredLimit) {
        m_params.sink->OnMessage(kMsgKeepAliveLost, nullptr, nullptr, nullptr, nullptr);
        m_unanswered = 0;
    }
    // Transmit advances m_cseq, but Dispatch compares against it. For a request numbered 7 the
    // member goes to 8 on sending, back to 7 for the wait and to 8 again for the next request.
    const std::uint32_t carried = m_cseq;
    int sent = Transmit();
    if (sent != kReqOk) return sent;
    // The reply is matched against the number the request carried.
    m_cseq = carried;
    int result = Interleaved(m_params.transport) ? WaitInterleaved() : WaitDirect();
    m_cseq = carried + 1;
    return result;
}

// Waits for the receive thread to fill m_slot. The time limit covers the whole wait, so replies
// that are skipped along the way do not extend it.
int CRtspClient::WaitInterleaved() {
    const std::uint64_t limit = std::max(ReplyTimeoutMs(), kMinReplyWaitMs);
    const std::uint64_t begin = ZRT_GetTimeTickMs();
    for (;;) {
        std::string taken;
        {
            CZrtLockGuard guard(&m_slotLock);
            // Swapping empties the slot under the lock and leaves parsing outside it, so the
            // receive thread is not held up.
            taken.swap(m_slot);
        }
        if (!taken.empty()) {
            int result = Dispatch(taken);
            // An incomplete or older reply falls through both checks and the wait goes on with the
            // time that is left.
            if (result == kReqOk || result == kReqStatus) return result;
            if (result == kReqFailed) {
                SetThreadError(kErrBadReply);
                return kReqFailed;
            }
        }
        const std::uint64_t spent = ZRT_GetTimeTickMs() - begin;
        if (m_stop || spent >= limit) break;
        // A wake-up proves nothing by itself: the signal may come from Interrupt or from a reply
        // taken earlier, so the loop looks at the slot, the stop flag and the clock again.
        m_slotSignal.TimedWait(static_cast<std::uint32_t>(limit - spent));
    }
    RtspLog(kLogError, "[%d]rtsp recv err!", m_params.handle);
    SetThreadError(kErrNoReply);
    return Fail(kSessNoReply, kReqNoReply);
}

int CRtspClient::WaitDirect() {
    const ZRT_SOCKET s = m_params.first;
    // Counts 20 ms polls. A reply timeout of 5000 ms gives 50 * 5 = 250 rounds, one of 250 ms
    // rounds down to 2 * 5 = 10, and anything under 100 ms still gets 5. Teardown gets 5 rounds,
    // about 100 ms, so that closing stays quick.
    const std::uint32_t rounds =
        m_kind == kReqTeardown
            ? kPollRoundMs / kStopCheckMs
            : std::max<std::uint32_t>(1u, ReplyTimeoutMs() / kPollRoundMs) * (kPollRoundMs / kStopCheckMs);
    m_reply.clear();
    auto lost = [this](std::uint32_t threadError) {
        RtspLog(kLogError, "[%d]rtsp recv err!", m_params.handle);
        SetThreadError(threadError);
        return Fail(kSessNoReply, kReqNoReply);
    };
    // Each turn is one receive with its own full set of rounds, so a reply that arrives in pieces
    // can take longer than a single timeout.
    for (int turn = 0; turn < kReceiveTurns; ++turn) {
        bool readable = false;
        for (std::uint32_t round = 0; round < rounds && !readable; ++round) {
            if (m_stop) return lost(kErrNoReply);
            ZRT_FD_SET set;
            ZRT_FdZero(&set);
            ZRT_FdSet(s, &set);
            ZRT_TIMEVAL_T wait = Timeval(kStopCheckMs);
            int ready = ZRT_Select(s + 1, &set, nullptr, nullptr, &wait);
            if (ready < 0) return lost(kErrNoReply);
            readable = ready > 0;
        }
        if (!readable) return lost(kErrNoReply);
        char chunk[kReplySlot];
        // The receive is limited to the space left, which keeps m_reply within kReplySlot. If it
        // is full and still unparsed, its content is given up and reading starts over.
        const std::size_t room = kReplySlot - std::min(kReplySlot, m_reply.size());
        if (room == 0) m_reply.clear();
        int got = ZRT_Recv(s, chunk, static_cast<int>(room == 0 ? kReplySlot : room));
        // Zero bytes on a readable socket means the peer has closed the connection.
        if (got == 0) return lost(kErrNoReply);
        if (got < 0) return lost(kErrRecvFailed);
        m_reply.append(chunk, static_cast<std::size_t>(got));
        int result = Dispatch(m_reply);
        if (result == kReqOk || result == kReqStatus) return result;
        if (result == kReqFailed) {
            SetThreadError(kErrBadReply);
            return kReqFailed;
        }
        // An incomplete reply stays in m_reply for the next piece to be appended; an older one is
        // cleared so that it does not precede the reply still awaited.
        if (result == kReplyIncomplete)
            RtspLog(kLogDebug, "[%d]rtsp not get whole packet!", m_params.handle);
        else
            m_reply.clear();
    }
    SetThreadError(kErrNoReply);
    return Fail(kSessNoReply, kReqNoReply);
}

// ---- replies -------------------------------------------------------------------------------

int CRtspClient::Dispatch(std::string_view reply) {
    if (!m_replyParser.Parse(reply)) return kReplyIncomplete;
    std::string_view cseqText;
    long cseq = 0;
    if (!m_replyParser.HeaderValue("CSeq", cseqText) || !TrimView(cseqText, " \t", cseqText) ||
        !ParseDecimal(cseqText, cseq))
        return Fail(kSessBadReply, kReqFailed);
    // A number that has not been sent yet cannot answer anything, so the request fails.
    if (static_cast<std::uint32_t>(cseq) > m_cseq) {
        RtspLog(kLogError, "Get seq. tsingle=%ld > m_cseq=%u", cseq, m_cseq);
        return Fail(kSessBadReply, kReqFailed);
    }
    // A late answer to a request that already timed out is skipped: with m_cseq 8, a reply
    // numbered 7 is passed over and the wait goes on.
    if (static_cast<std::uint32_t>(cseq) < m_cseq) {
        RtspLog(kLogError, "Get seq. tsingle=%ld < m_cseq=%u", cseq, m_cseq);
        m_error = kSessBadReply;
        return kReplyOlder;
    }
    const int status = m_replyParser.StatusIndex();
    if (status != kStatusOk && status != kStatusMovedTemporarily) {
        const char* code = status >= 0 && status < kRtspStatusCount ? kRtspStatusTable[status].code : "000";
        const int number = std::atoi(code);
        // The codes 100, 201 and 250 share one session error; other codes are stored as their own
        // number, so 404 becomes 404. The thread error set below is coarser and tells only 401,
        // 404 and 453 apart.
        m_error = number == 100 || number == 201 || number == 250 ? kSessInformational
                                                                  : static_cast<std::uint32_t>(number);
        RtspLog(kLogError, "[%d]rtsp status err[%s]", m_params.handle, code);
        SetThreadError(static_cast<std::uint32_t>(StatusThreadError(number)));
        return kReqStatus;
    }
    switch (m_kind) {
    case kReqDescribe:
        return OnDescribeReply();
    case kReqSetup:
        return OnSetupReply();
    case kReqPlay:
        return OnPlayReply();
    case kReqPause:
        m_params.sink->OnMessage(kMsgPause, nullptr, nullptr, nullptr, nullptr);
        return kReqOk;
    case kReqOptions:
        if (m_params.transport != kTransRtspHttp) return kReqOk;
        return OnKeepAliveReply();
    case kReqHeartbeat:
        return OnKeepAliveReply();
    case kReqPrivateTrans:
        return OnPrivateTransReply();
    default:
        return kReqOk;
    }
}

int CRtspClient::OnDescribeReply() {
    std::string_view location;
    // A Location is reported first, with no SDP and with its length in the last argument. A
    // nonzero answer from the sink ends the request.
    if (m_replyParser.Location(location)) {
        std::string text(location);
        std::uint32_t length = static_cast<std::uint32_t>(text.size());
        if (m_params.sink->OnMessage(kMsgDescribe, nullptr, nullptr, text.data(), &length) != 0)
            return kReqFailed;
    }
    std::string_view content;
    if (!m_replyParser.Content(content) || content.empty()) {
        RtspLog(kLogError, "decrible: strret=NULL||tsingle=%zu < 0", content.size());
        return Fail(kSessBadReply, kReqFailed);
    }
    // The parser and the sink get a private, terminated copy, and the same is done with the URL
    // below, so a sink that writes through these pointers changes neither the reply nor m_params.
    std::string sdp(content);
    if (ParseSDP(sdp, m_sdp, m_appVersion, m_params.handle) != 0) {
        RtspLog(kLogError, "decrible: ParseSDP");
        // Clears whatever the failed parse had already filled in, so no partial description stays
        // behind.
        m_sdp = SdpInfo{};
        return Fail(kSessBadReply, kReqFailed);
    }
    std::string url = m_params.url;
    int answer = m_params.sink->OnMessage(kMsgDescribe, &m_sdp, url.data(), sdp.data(), nullptr);
    if (answer != 0) {
        RtspLog(kLogError, "decrible: m_msgfun return %d", answer);
        return kReqFailed;
    }
    return kReqOk;
}

// Takes the session id and the transport details from the reply. The port and address members have
// to be set before StartReceiver, which copies them into the receiver's configuration.
int CRtspClient::OnSetupReply() {
    std::string_view session;
    if (!m_replyParser.HeaderValue("Session", session) || !TrimView(session, " ", session)) {
        RtspLog(kLogError, "setup:strret=NULL");
        return Fail(kSessBadReply, kReqFailed);
    }
    if (session.size() > kMaxSessionId) {
        RtspLog(kLogError, "setup:iret=%zu", session.size());
        return Fail(kSessBadReply, kReqFailed);
    }
    m_sessionId.assign(session);
    std::string_view ssrcView;
    const bool hasSsrc = m_replyParser.GetParameterValueString("Transport", "ssrc", ssrcView);
    std::string ssrc(ssrcView);
    const int transport = m_params.transport;
    // Media then arrives through ReceiveLoop, so no receiver is started and the sink gets no
    // kMsgSetup.
    if (Interleaved(transport)) return kReqOk;
    std::uint32_t low = 0, high = 0;
    if (transport == kTransRtpTcp || transport == kTransRtpUdp) {
        // Only the lower port of the range is used. It has to lie between 1 and 65535, or the cast
        // to 16 bits below would change it.
        if (!m_replyParser.GetParameterValueMinMax("Transport", "server_port", low, high) || low == 0 ||
            low > 65535) {
            RtspLog(kLogError, "setup: tcp/udp bret=0 tmin=%u", low);
            return Fail(kSessBadReply, kReqFailed);
        }
        m_serverPort = static_cast<std::uint16_t>(low);
    } else if (transport == kTransRtpMulticast) {
        // The application version decides which parameter names are looked up: multi_port and
        // multi_addr above kNewRulesVersion, port and destination otherwise.
        const bool newRules = m_appVersion > kNewRulesVersion;
        std::string_view address;
        if (!m_replyParser.GetParameterValueMinMax("Transport", newRules ? "multi_port" : "port", low,
                                                   high) ||
            low == 0 || low > 65535) {
            RtspLog(kLogError, "setup:bret=0 tmin=%u", low);
            return Fail(kSessBadReply, kReqFailed);
        }
        if (!m_replyParser.GetParameterValueString("Transport", newRules ? "multi_addr" : "destination",
                                                   address) ||
            address.size() > 63) {
            RtspLog(kLogError, "setup: mcast strret=0");
            return Fail(kSessBadReply, kReqFailed);
        }
        m_multicastPort = static_cast<std::uint16_t>(low);
        m_multicastAddress.assign(address);
    } else {
        RtspLog(kLogError, "m_TransMethod=%d not support.", transport);
        return Fail(kSessBadReply, kReqFailed);
    }
    // The receiver runs before the sink hears of the setup, so media may reach the sink ahead of
    // kMsgSetup.
    if (StartReceiver() != 0) return kReqFailed;
    return m_params.sink->OnMessage(kMsgSetup, hasSsrc ? ssrc.data() : nullptr, nullptr, nullptr, nullptr) ==
                   0
               ? kReqOk
               : kReqFailed;
}

int CRtspClient::StartReceiver() {
    const char* name = m_medium == kMediumVideo ? "m_rtpclient_video" : "m_rtpclient_audio";
    // The receiver is owned locally until Init succeeds. On failure it is destroyed on return and
    // the entry in m_rtp stays as it was.
    auto receiver = std::make_unique<CRtpClient>();
    receiver->SetRetrans(m_retransOn);
    receiver->SetReorder(m_reorderOn, m_rooms);
    RtpConfig config;
    config.transport = m_params.transport;
    config.serverPort = m_serverPort;
    config.clientPort = m_clientPort;
    config.host = m_params.host;
    config.multicastAddress = m_multicastAddress;
    config.multicastPort = m_multicastPort;
    // The receiver keeps a pointer into this object, so it must be gone before this object is;
    // Close stops and frees the receivers.
    config.junk = &m_junk;
    if (receiver->Init(m_params.handle, m_params.sink, config, m_medium, m_sessionId, m_appVersion,
                       m_params.family) != 0) {
        RtspLog(kLogError, "%s init", name);
        return Fail(kSessRtpInit, -1);
    }
    // Video goes to entry 0 and anything else to entry 1; a receiver already there is destroyed by
    // the assignment.
    m_rtp[m_medium == kMediumVideo ? 0 : 1] = std::move(receiver);
    return 0;
}

int CRtspClient::OnPlayReply() {
    // Both tables are indexed by m_playMode, so its values must keep this order and both tables
    // must grow together with it. Random play is reported to the sink as an ordinary play.
    static constexpr const char* kNames[] = {"play", "resume", "random", "change"};
    static constexpr int kMessages[] = {kMsgPlay, kMsgResume, kMsgPlay, kMsgChangeRate};
    // For a rate change the pointer argument carries the number 100, not an address, so the sink
    // must not dereference it.
    void* first = m_playMode == kPlayChangeRate ? reinterpret_cast<void*>(kChangeRateMark) : nullptr;
    int answer = m_params.sink->OnMessage(kMessages[m_playMode], first, nullptr, nullptr, nullptr);
    if (answer != 0) {
        RtspLog(kLogError, "%s: m_msgfun return %d", kNames[m_playMode], answer);
        return kReqFailed;
    }
    return kReqOk;
}

int CRtspClient::OnKeepAliveReply() {
    std::string_view connection;
    // Only a reply without a Connection header is reported as kMsgKeepAliveOk. With the header,
    // "close" in any letter case is reported and other values are just logged.
    if (m_replyParser.HeaderValue("Connection", connection)) {
        std::string value(connection);
        RtspLog(kLogDebug, "Recv connection: %s", value.c_str());
        std::string_view trimmed;
        if (TrimView(connection, " ", trimmed) && EqualsNoCase(trimmed, "close"))
            m_params.sink->OnMessage(kMsgConnectionClose, nullptr, nullptr, nullptr, nullptr);
    } else {
        m_params.sink->OnMessage(kMsgKeepAliveOk, nullptr, nullptr, nullptr, nullptr);
    }
    // Any matched reply counts as an answer, even one that announces a close.
    m_unanswered = 0;
    return kReqOk;
}

int CRtspClient::OnPrivateTransReply() {
    std::string_view content;
    // A reply without content succeeds and leaves the caller's buffer and length untouched.
    // Content larger than the buffer fails before anything is copied, and no terminator is added
    // to what is copied.
    if (!m_replyParser.Content(content)) return kReqOk;
    if (!m_privateReply || content.size() > m_privateReplySize) return kReqFailed;
    std::memcpy(m_privateReply, content.data(), content.size());
    if (m_privateReplyLength) *m_privateReplyLength = static_cast<std::uint32_t>(content.size());
    return kReqOk;
}

// ---- threads -------------------------------------------------------------------------------

std::uint32_t CRtspClient::ReceiveMain(void* self) {
    static_cast<CRtspClient*>(self)->ReceiveLoop();
    return 0;
}

std::uint32_t CRtspClient::KeepAliveMain(void* self) {
    static_cast<CRtspClient*>(self)->KeepAliveLoop();
    return 0;
}

void CRtspClient::KeepAliveLoop() {
    std::uint64_t last = ZRT_GetTimeTickMs();
    std::uint32_t period = g_keepAlive.firstMs;
    while (!m_stop) {
        // The wait is cut into steps, and Interrupt posts this signal so that a stop does not have
        // to sit out a step.
        m_stopSignal.TimedWait(g_keepAlive.stepMs);
        if (m_stop) break;
        if (ZRT_GetTimeTickMs() - last <= period) continue;
        if (m_params.transport == kTransRtspHttp)
            SendOptions();
        else
            SendHeartBeat();
        // Taken after the request has returned, so the time spent waiting for the reply does not
        // shorten the next period. The result is ignored: a failed keep-alive is simply followed
        // by another one a period later.
        last = ZRT_GetTimeTickMs();
        period = g_keepAlive.nextMs;
    }
}

// Collects bytes from the shared connection until Consume can cut whole chunks from them. Only the
// stop flag ends the loop; receive errors do not.
void CRtspClient::ReceiveLoop() {
    std::vector<std::uint8_t> buffer(kReceiveBuffer + 1, 0);
    std::size_t filled = 0;
    const ZRT_SOCKET s = m_params.first;
    while (!m_stop) {
        // Held frames are offered on every round, so they also go out when no new data arrives to
        // trigger DeliverFrame.
        FlushEarlyFrames();
        ZRT_FD_SET readable;
        ZRT_FdZero(&readable);
        ZRT_FdSet(s, &readable);
        // Held frames are retried soon, since the session may start at any moment; a stop is
        // seen within kStopPollMs where shutting the connection down does not wake the poll.
        const std::uint32_t pollMs = std::min(kStopPollMs, InterleavedPollMs());
        ZRT_TIMEVAL_T wait = Timeval(m_early.Empty() ? pollMs : std::min(kEarlyRetryMs, pollMs));
        if (ZRT_Select(s + 1, &readable, nullptr, nullptr, &wait) <= 0) continue;
        int got = ZRT_Recv(s, buffer.data() + filled, static_cast<int>(kReceiveBuffer - filled));
        if (got <= 0) {
            // A closed connection stays readable and returns at once, so without this pause the
            // loop would spin until it is stopped.
            ZRT_Sleep(kIdleSleepMs);
            continue;
        }
        filled += static_cast<std::size_t>(got);
        if (!Consume(buffer, filled)) {
            filled = 0;
        } else if (filled == kReceiveBuffer) {
            // A full buffer without one complete chunk leaves no room to receive the rest, so its
            // content is thrown away.
            RtspLog(kLogError, "Throw data len=%zu", filled);
            filled = 0;
        }
    }
    m_early.Clear();
}

// Handles each complete chunk and moves the unfinished tail to the front. It returns false on
// junk, and ReceiveLoop then drops everything buffered, because there is no known place to resume
// from.
bool CRtspClient::Consume(std::vector<std::uint8_t>& buffer, std::size_t& filled) {
    std::size_t pos = 0;
    for (;;) {
        std::span<const std::uint8_t> rest(buffer.data() + pos, filled - pos);
        const InterleavedChunk chunk = NextInterleavedChunk(rest, m_threadParser);
        if (chunk.kind == ChunkKind::kNeedMore) break;
        if (chunk.kind == ChunkKind::kJunk) {
            m_junk.Drop(ZRT_GetTimeTickMs());
            return false;
        }
        if (chunk.kind == ChunkKind::kMediaFrame)
            DeliverFrame(chunk.medium, rest.data() + kInterleavedHeader, chunk.payloadLength);
        if (chunk.kind == ChunkKind::kReply) {
            {
                // The slot holds a single reply, so one that arrives before the last was taken
                // replaces it. The lock is released before the signal is posted, so the woken
                // thread can enter at once.
                CZrtLockGuard guard(&m_slotLock);
                m_slot.assign(reinterpret_cast<const char*>(rest.data()), std::min(chunk.length, kReplySlot));
            }
            m_slotSignal.Post();
        }
        pos += chunk.length;
    }
    if (pos > 0) {
        // The tail may overlap its new place, which memmove allows and memcpy does not.
        std::memmove(buffer.data(), buffer.data() + pos, filled - pos);
        filled -= pos;
    }
    return true;
}

void CRtspClient::DeliverFrame(int medium, const std::uint8_t* data, std::size_t length) {
    // The callback is promised RTP packets: a frame shorter than the fixed header is none.
    if (length < RtpReorder::kMinPacket) {
        m_junk.Drop(ZRT_GetTimeTickMs());
        return;
    }
    FlushEarlyFrames();
    // While older frames are still held, this one is not even offered to the sink but queued
    // behind them; otherwise it would overtake them.
    if (!m_early.Empty() || m_params.sink->OnData(medium, data, length, false) == Delivery::kNotStarted) {
        if (!m_early.Hold(medium, std::span<const std::uint8_t>(data, length)))
            RtspLog(kLogDebug, "[%d]early frame dropped", m_params.handle);
    }
}

void CRtspClient::FlushEarlyFrames() {
    while (!m_early.Empty()) {
        const EarlyFrames::Frame& frame = m_early.Front();
        // The frame is a reference into m_early, so it is popped only after the sink has taken it.
        // If the sink has not started, the frame stays at the front for the next attempt.
        if (m_params.sink->OnData(frame.medium, frame.data.data(), frame.data.size(), false) ==
            Delivery::kNotStarted)
            return;
        m_early.Pop();
    }
}

void CRtspClient::Interrupt() {
    // The flag is set before the signals, so a thread woken by them finds it set. Nothing is
    // joined or closed here; that is left to Close.
    m_stop = true;
    m_slotSignal.Post();
    m_stopSignal.Post();
}

// Ends the session in a fixed order: sink told, receivers stopped, threads joined, sockets closed.
// It must not run on the keep-alive or receive thread, since it joins both.
void CRtspClient::Close() {
    // The destructor calls Close again after an explicit call, and this check makes the second one
    // do nothing.
    if (m_closed) return;
    m_closed = true;
    if (m_params.sink) m_params.sink->OnMessage(kMsgClosing, nullptr, nullptr, nullptr, nullptr);
    for (auto& receiver : m_rtp) {
        if (receiver) receiver->Stop();
        receiver.reset();
    }
    Interrupt();
    // Shutting the connections down wakes a receive thread that polls them; they are closed only
    // after the threads have ended.
    for (ZRT_SOCKET s : {m_params.first, m_params.second})
        if (s != ZRT_INVALID_SOCKET) ZRT_ShutDown(s, ZRT_SHUT_BOTH);
    if (m_keepAliveThread.Handle()) m_keepAliveThread.Join();
    if (m_receiveThread.Handle()) m_receiveThread.Join();
    CloseConnection(m_params.first);
    CloseConnection(m_params.second);
}

}  // namespace rtsp
