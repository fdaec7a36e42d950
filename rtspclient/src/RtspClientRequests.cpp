// The texts of the requests of an RTSP session, each built whole before it is sent.
#include "RtspClient.h"

#include "RtspDigest.h"
#include "RtspErrors.h"
#include "RtspLog.h"

#include <string>

namespace rtsp {
namespace {

bool Given(const char* text) {
    return text && *text;
}

}  // namespace

void CRtspClient::AppendAuth(RtspRequestText& text) {
    if (m_digest)
        text.Text("Authorization: ").Value(m_auth).Text("\r\n");
    else
        text.Text("Authorization:Basic ").Value(m_auth).Text("\r\n");
}

bool CRtspClient::RefreshDigest(std::string_view method) {
    if (!m_digest) return true;
    std::string value;
    if (!GenerateDigestResponse(m_basicCopy, m_realm, m_nonce, method, m_params.url, value)) return false;
    m_auth = value;
    return true;
}

int CRtspClient::Describe(bool withAuth) {
    m_sdp = SdpInfo{};
    m_request.Clear();
    m_request.Text("DESCRIBE ").Value(m_params.url).Text(" RTSP/1.0\r\nCSeq:").Unsigned(m_cseq);
    m_request.Text("\r\nAccept:application/sdp\r\n");
    if (withAuth) AppendAuth(m_request);
    m_request.Text("User-Agent:").Value(m_params.userAgent).Text("\r\n\r\n");
    if (!m_request.Ok()) return Fail(kSessBadText, -1);
    int result = SendAndWait(kReqDescribe);
    if (result == kReqOk && !HasVideo() && !HasAudio()) {
        RtspLog(kLogError, "[%d]rtsp sdp no video and audio", m_params.handle);
        SetThreadError(kErrBadReply);
        return kReqNoMedia;
    }
    return result;
}

int CRtspClient::SendDescribeFirst() {
    CZrtLockGuard guard(&m_requestLock);
    return Describe(false);
}

int CRtspClient::SendDescribe(std::string_view auth) {
    CZrtLockGuard guard(&m_requestLock);
    if (auth.size() > kMaxAuth) {
        RtspLog(kLogError, "[%d]rtsp SendDescribe auth len too long [%zu]", m_params.handle, auth.size());
        return Fail(kSessBadText, -1);
    }
    m_auth.assign(auth);
    m_basicCopy.assign(auth);
    std::string_view challenge;
    if (m_replyParser.IsParsed() && m_replyParser.HeaderValue("WWW-Authenticate", challenge) &&
        challenge.find("Digest") != std::string_view::npos) {
        m_digest = true;
        if (!GetNonce(challenge, m_realm, m_nonce)) {
            RtspLog(kLogError, "SendDescribe] GetNonce fail ");
            return -1;
        }
        if (!RefreshDigest("DESCRIBE")) {
            RtspLog(kLogError, "SendDescribe] GenerateResponceInfo fail ");
            return -1;
        }
    }
    return Describe(true);
}

int CRtspClient::SendSetup(int medium, std::uint16_t clientPort) {
    CZrtLockGuard guard(&m_requestLock);
    if (!RefreshDigest("SETUP")) return -1;
    std::string url = medium == kMediumVideo ? m_sdp.videoControl : m_sdp.audioControl;
    if (m_appVersion <= kNewRulesVersion) {
        url = m_params.url + "/" + url;
        if (url.size() >= kMaxUrl) return -1;
    }
    const unsigned channel = medium == kMediumVideo ? 0 : 2;
    m_medium = medium;
    m_clientPort = clientPort;
    m_request.Clear();
    m_request.Text("SETUP ").Value(url).Text(" RTSP/1.0\r\nCSeq:").Unsigned(m_cseq).Text("\r\n");
    AppendAuth(m_request);
    if (!m_sessionId.empty()) m_request.Text("Session:").Value(m_sessionId).Text("\r\n");
    switch (m_params.transport) {
    case kTransRtspTcp:
    case kTransRtspHttp:
        m_request.Text("Transport:RTP/AVP/TCP;unicast;interleaved=")
            .Unsigned(channel)
            .Text("-")
            .Unsigned(channel + 1);
        m_request.Text(";ssrc=0\r\n");
        break;
    case kTransRtpTcp:
        m_request.Text("Transport:RTP/AVP/TCP;unicast;client_port=").Unsigned(clientPort).Text("-");
        m_request.Unsigned(clientPort + 1u).Text(";ssrc=0\r\n");
        break;
    case kTransRtpUdp:
        if (m_retransOn) m_request.Text("Retrans:1\r\n");
        m_request.Text("Transport:RTP/AVP/UDP;unicast;client_port=").Unsigned(clientPort).Text("-");
        m_request.Unsigned(clientPort + 1u).Text(";ssrc=0\r\n");
        break;
    default:
        m_request.Text("Transport:RTP/AVP/UDP;mcast\r\n");
        break;
    }
    m_request.Text("User-Agent:").Value(m_params.userAgent).Text("\r\n\r\n");
    if (!m_request.Ok()) return Fail(kSessBadText, -1);
    return SendAndWait(kReqSetup);
}

int CRtspClient::SendPlay(int mode, float start, float end, int scale) {
    CZrtLockGuard guard(&m_requestLock);
    if (!RefreshDigest("PLAY")) return -1;
    m_request.Clear();
    m_request.Text("PLAY ").Value(m_params.url).Text(" RTSP/1.0\r\nCSeq:").Unsigned(m_cseq).Text("\r\n");
    AppendAuth(m_request);
    m_request.Text("Session:").Value(m_sessionId).Text("\r\n");
    switch (mode) {
    case kPlayStart:
    case kPlayRandom:
        if (start < 0.0f || (end >= 0.0f && end < start)) {
            RtspLog(kLogError, "rtsp-client CRtspClient SendPlay failed 1");
            return Fail(kSessBadText, -1);
        }
        m_request.Text("Range:npt=").Fixed(start, 6).Text("-");
        if (end >= 0.0f) m_request.Fixed(end, 6);
        m_request.Text("\r\n");
        break;
    case kPlayResume:
        break;
    case kPlayChangeRate:
        m_request.Text("Scale:").Signed(scale).Text("\r\n");
        break;
    default:
        RtspLog(kLogError, "rtsp-client CRtspClient SendPlay failed 2");
        return Fail(kSessBadText, -1);
    }
    m_request.Text("User-Agent:").Value(m_params.userAgent).Text("\r\n\r\n");
    if (!m_request.Ok()) return Fail(kSessBadText, -1);
    m_playMode = mode;
    return SendAndWait(kReqPlay);
}

int CRtspClient::SendPlayEx(int mode, const char* start, const char* end, float scale, bool rateControl) {
    CZrtLockGuard guard(&m_requestLock);
    if (!RefreshDigest("PLAY")) return -1;
    const bool hasStart = Given(start);
    const bool hasEnd = Given(end);
    const char* rate = rateControl ? "yes" : "no";
    m_request.Clear();
    m_request.Text("PLAY ").Value(m_params.url).Text(" RTSP/1.0\r\nCSeq:").Unsigned(m_cseq).Text("\r\n");
    AppendAuth(m_request);
    m_request.Text("Session:").Value(m_sessionId).Text("\r\n");
    auto range = [&] {
        m_request.Text("Range:clock=").Value(start).Text("-");
        if (hasEnd) m_request.Value(end);
        m_request.Text("\r\n");
    };
    bool ok = true;
    switch (mode) {
    case kPlayStart:
        if (!hasStart && hasEnd) {
            ok = false;
            break;
        }
        if (hasStart) range();
        m_request.Text(hasStart ? "Rate-Control:" : " Rate-Control:").Text(rate).Text("\r\nScale:");
        m_request.Fixed(scale, 3).Text("\r\n");
        break;
    case kPlayResume:
        break;
    case kPlayRandom:
        if (!hasStart) {
            ok = false;
            break;
        }
        range();
        break;
    case kPlayChangeRate:
        if (!hasStart && hasEnd) {
            ok = false;
            break;
        }
        if (hasStart) range();
        m_request.Text("Scale:").Fixed(scale, 3).Text("\r\n");
        break;
    default:
        RtspLog(kLogError, "rtsp-client CRtspClient SendPlay failed 2");
        ok = false;
        break;
    }
    m_request.Text("User-Agent:").Value(m_params.userAgent).Text("\r\n\r\n");
    if (!ok || !m_request.Ok()) return Fail(kSessBadText, -1);
    m_playMode = mode;
    return SendAndWait(kReqPlay);
}

int CRtspClient::SendPause() {
    return SendSessionRequest({"PAUSE", "CSeq: ", "User-Agent: ", kReqPause});
}

int CRtspClient::SendTeardown() {
    Interrupt();
    return SendSessionRequest({"TEARDOWN", "CSeq: ", "User-Agent: ", kReqTeardown});
}

int CRtspClient::SendHeartBeat() {
    return SendSessionRequest({"HEARTBEAT", "CSeq:", "User-Agent:", kReqHeartbeat});
}

int CRtspClient::SendSessionRequest(const SessionRequest& request) {
    CZrtLockGuard guard(&m_requestLock);
    if (!RefreshDigest(request.method)) return -1;
    m_request.Clear();
    m_request.Text(request.method)
        .Text(" ")
        .Value(m_params.url)
        .Text(" RTSP/1.0\r\n")
        .Text(request.cseqLabel);
    m_request.Unsigned(m_cseq).Text("\r\n");
    AppendAuth(m_request);
    m_request.Text("Session:").Value(m_sessionId).Text("\r\n").Text(request.userAgentLabel);
    m_request.Value(m_params.userAgent).Text("\r\n\r\n");
    if (!m_request.Ok()) return Fail(kSessBadText, -1);
    return SendAndWait(request.kind);
}

int CRtspClient::SendOptions() {
    CZrtLockGuard guard(&m_requestLock);
    if (!RefreshDigest("OPTIONS")) return -1;
    m_request.Clear();
    m_request.Text("OPTIONS * RTSP/1.0\r\nCSeq:").Unsigned(m_cseq).Text("\r\n");
    AppendAuth(m_request);
    m_request.Text("User-Agent: ").Value(m_params.userAgent).Text("\r\n\r\n");
    if (!m_request.Ok()) return Fail(kSessBadText, -1);
    return SendAndWait(kReqOptions);
}

int CRtspClient::SendPrivateTrans(std::string_view body, char* reply, std::uint32_t replySize,
                                  std::uint32_t* replyLength) {
    CZrtLockGuard guard(&m_requestLock);
    m_request.Clear();
    m_request.Text("PRIVATETRANS ").Value(m_params.url).Text(" RTSP/1.0\r\nCSeq: ").Unsigned(m_cseq);
    m_request.Text("\r\nAuthorization:Basic ").Value(m_auth).Text("\r\nSession:").Value(m_sessionId);
    m_request.Text("\r\nContent-Type: application/private\r\nContent-Length: ");
    m_request.Signed(static_cast<std::int32_t>(body.size()))
        .Text("\r\nUser-Agent:")
        .Value(m_params.userAgent);
    m_request.Text("\r\n\r\n").Bytes(body);
    if (!m_request.Ok()) return Fail(kSessBadText, -1);
    m_privateReply = reply;
    m_privateReplySize = replySize;
    m_privateReplyLength = replyLength;
    return SendAndWait(kReqPrivateTrans);
}

}  // namespace rtsp
