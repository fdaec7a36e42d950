// The RTSP engine of one session: owns the connection (two for the HTTP tunnel), sends one
// request at a time and waits for its reply, runs the interleaved receive thread and the
// keep-alive thread, answers Basic and Digest challenges and starts the RTP receivers.
// The request texts are built in RtspClientRequests.cpp, the rest here.
#pragma once

#include "EarlyFrames.h"
#include "JunkLog.h"
#include "RtpClient.h"
#include "RtspRequestText.h"
#include "RtspResponseParser.h"
#include "RtspSdp.h"
#include "RtspSessionSink.h"

#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtSocket.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace rtsp {

enum RtspRequestKind : int {
    kReqDescribe = 0,
    kReqSetup = 1,
    kReqPlay = 2,
    kReqPause = 3,
    kReqTeardown = 4,
    kReqOptions = 5,
    kReqHeartbeat = 6,
    kReqPrivateTrans = 7,
};

enum PlayMode : int { kPlayStart = 0, kPlayResume = 1, kPlayRandom = 2, kPlayChangeRate = 3 };

// Results of a request.
enum RequestResult : int {
    kReqOk = 0,
    kReqFailed = -1,
    kReqSendTimeout = 1,
    kReqNoMedia = 4,
    kReqNoReply = 5,
    kReqStatus = 6,
};

struct EngineParams {
    int handle = -1;
    ZRT_SOCKET first = ZRT_INVALID_SOCKET;
    ZRT_SOCKET second = ZRT_INVALID_SOCKET;
    IRtspSessionSink* sink = nullptr;
    int transport = kTransRtspTcp;
    std::string userAgent;
    std::string url;
    std::uint16_t port = 0;
    std::string host;
    int family = 2;
};

// Periods of the keep-alive thread; tests shorten them.
struct KeepAliveTiming {
    std::uint32_t firstMs = 10000;
    std::uint32_t nextMs = 5000;
    std::uint32_t stepMs = 100;
};
void SetKeepAliveTiming(const KeepAliveTiming& timing);

class CRtspClient {
public:
    static constexpr std::size_t kReceiveBuffer = 256000;
    static constexpr std::size_t kReplySlot = 3072;
    static constexpr std::size_t kMaxAuth = 1500;
    static constexpr std::size_t kMaxUrl = 512;
    static constexpr std::size_t kMaxUserAgent = 256;
    static constexpr std::size_t kMaxSessionId = 255;
    static constexpr std::size_t kTunnelBuffer = 4101;

    CRtspClient() = default;
    ~CRtspClient();
    CRtspClient(const CRtspClient&) = delete;
    CRtspClient& operator=(const CRtspClient&) = delete;

    int Init(const EngineParams& params);
    void SetRetrans(bool on) { m_retransOn = on; }
    void SetReorder(bool on, std::uint32_t rooms);

    // DESCRIBE without and with authorisation; 0 means the SDP named video or audio.
    int SendDescribeFirst();
    int SendDescribe(std::string_view auth);
    int SendSetup(int medium, std::uint16_t clientPort);
    int SendPlay(int mode, float start, float end, int scale);
    // Null texts mean "not given".
    int SendPlayEx(int mode, const char* start, const char* end, float scale, bool rateControl);
    int SendPause();
    int SendTeardown();
    int SendOptions();
    int SendHeartBeat();
    int SendPrivateTrans(std::string_view body, char* reply, std::uint32_t replySize,
                         std::uint32_t* replyLength);
    void Close();
    // Ends the wait of a request in progress, and every later one, at once: the session stops.
    // Safe from any thread while the engine lives.
    void Interrupt();

    std::uint32_t Error() const { return m_error; }
    bool HasVideo() const { return m_sdp.videoControl[0] != '\0'; }
    bool HasAudio() const { return m_sdp.audioControl[0] != '\0'; }
    float AppVersion() const { return m_appVersion; }
    // Pieces dropped as junk since the engine started.
    std::uint64_t JunkDropped() const { return m_junk.Total(); }
    std::uint32_t CSeq() const { return m_cseq; }

private:
    static std::uint32_t ReceiveMain(void* self);
    static std::uint32_t KeepAliveMain(void* self);
    void ReceiveLoop();
    void KeepAliveLoop();
    // Consumes complete frames and replies from the start of the buffer; false to throw it away.
    bool Consume(std::vector<std::uint8_t>& buffer, std::size_t& filled);
    void DeliverFrame(int medium, const std::uint8_t* data, std::size_t length);
    void FlushEarlyFrames();

    // PAUSE, TEARDOWN and HEARTBEAT carry the URL, the credential and the session only. Each
    // keeps the separators after its labels that devices have always been sent.
    struct SessionRequest {
        std::string_view method;
        std::string_view cseqLabel;
        std::string_view userAgentLabel;
        int kind;
    };

    int Describe(bool withAuth);
    int SendSessionRequest(const SessionRequest& request);
    void AppendAuth(RtspRequestText& text);
    bool RefreshDigest(std::string_view method);
    int SendAndWait(int kind);
    int Transmit();
    int WaitInterleaved();
    int WaitDirect();
    int Dispatch(std::string_view reply);
    int OnDescribeReply();
    int OnSetupReply();
    int OnPlayReply();
    int OnKeepAliveReply();
    int OnPrivateTransReply();
    int StartReceiver();
    int Fail(std::uint32_t engineError, int result);

    EngineParams m_params;
    std::uint32_t m_cseq = 0;
    std::string m_auth;
    std::string m_basicCopy;
    bool m_digest = false;
    std::string m_realm;
    std::string m_nonce;
    std::string m_sessionId;
    RtspRequestText m_request;
    int m_kind = kReqDescribe;
    int m_playMode = kPlayStart;
    std::string m_reply;
    CZrtMutex m_slotLock;
    std::string m_slot;
    CZrtSem m_slotSignal{0, 1};
    CZrtMutex m_requestLock;
    CZrtThread m_keepAliveThread;
    CZrtThread m_receiveThread;
    CZrtSem m_stopSignal{0, 1};
    std::atomic<bool> m_stop{false};
    int m_unanswered = 0;
    char* m_privateReply = nullptr;
    std::uint32_t m_privateReplySize = 0;
    std::uint32_t* m_privateReplyLength = nullptr;
    std::unique_ptr<CRtpClient> m_rtp[2];
    int m_medium = kMediumVideo;
    std::uint16_t m_clientPort = 0;
    std::uint16_t m_serverPort = 0;
    std::uint16_t m_multicastPort = 0;
    std::string m_multicastAddress;
    SdpInfo m_sdp;
    float m_appVersion = kNoAppVersion;
    bool m_retransOn = false;
    bool m_reorderOn = false;
    std::uint32_t m_rooms = 0;
    CRtspResponseParser m_threadParser;
    CRtspResponseParser m_replyParser;
    std::vector<char> m_tunnelBuffer;
    std::atomic<std::uint32_t> m_error{0};
    EarlyFrames m_early;
    JunkLog m_junk;
    bool m_closed = false;
};

}  // namespace rtsp
