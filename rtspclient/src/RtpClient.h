// The receiver of one medium on the transports that carry RTP outside the RTSP connection:
// TCP to a client port (1), UDP unicast (2) and UDP multicast (3).
#pragma once

#include "JunkLog.h"
#include "RtpReorder.h"
#include "RtspSessionSink.h"

#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtSocket.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rtsp {

class CRetransClient;

enum TransMethod : int {
    kTransRtspTcp = 0,
    kTransRtpTcp = 1,
    kTransRtpUdp = 2,
    kTransRtpMulticast = 3,
    kTransRtspHttp = 4,
};

struct RtpConfig {
    int transport = kTransRtpUdp;
    std::uint16_t serverPort = 0;
    std::uint16_t clientPort = 0;
    std::string host;
    std::string multicastAddress;
    std::uint16_t multicastPort = 0;
    JunkLog* junk = nullptr;  // the session's count of dropped pieces; outlives the receiver
};

class CRtpClient {
public:
    static constexpr std::size_t kReceiveBuffer = 256000;
    static constexpr std::uint32_t kSocketBuffer = 0x80000;
    static constexpr std::uint32_t kConnectMs = 10000;
    static constexpr int kPollErrorsBeforeReport = 11;

    CRtpClient();
    ~CRtpClient();
    CRtpClient(const CRtpClient&) = delete;
    CRtpClient& operator=(const CRtpClient&) = delete;

    void SetRetrans(bool on) { m_retransOn = on; }
    void SetReorder(bool on, std::uint32_t rooms);

    int Init(int handle, IRtspSessionSink* sink, const RtpConfig& config, int medium,
             std::string_view sessionId, float appVersion, int family);
    void Stop();

    // Interleaved-style framing of transport 1 above version 1.0: bytes consumed from data, or
    // kDiscardAll when the buffered bytes cannot hold a frame for this medium.
    static constexpr std::size_t kDiscardAll = static_cast<std::size_t>(-1);
    static std::size_t NextTcpFrame(std::span<const std::uint8_t> data, int medium,
                                    std::size_t& payloadOffset, std::size_t& payloadLength);

private:
    static std::uint32_t ThreadMain(void* self);
    int InitSocket();
    int ConnectServer();
    void Run();
    void ReceiveTcp();
    void ReceiveUdp();
    void HandlePacket(const std::uint8_t* data, std::size_t length);
    void Deliver(const std::uint8_t* data, std::size_t length);

    int m_handle = -1;
    IRtspSessionSink* m_sink = nullptr;
    RtpConfig m_config;
    int m_medium = kMediumVideo;
    std::string m_sessionId;
    float m_appVersion = -1.0f;
    int m_family = 2;
    ZRT_SOCKET m_socket = ZRT_INVALID_SOCKET;
    CZrtThread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_retransOn = false;
    std::unique_ptr<CRetransClient> m_retrans;
    std::atomic<bool> m_reorderOn{false};
    std::uint32_t m_rooms = 0;
    RtpReorder m_reorder;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_filled = 0;
    int m_pollErrors = 0;
};

}  // namespace rtsp
