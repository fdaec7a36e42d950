// One RTSP session behind a handle: connects, drives its engine through DESCRIBE, SETUP and
// PLAY and the playback controls, takes local ports from the pools and hands the engine's
// messages and packets to the application's callbacks.
#pragma once

#include "PortPool.h"
#include "RtspClient.h"
#include "RtspHttpTunnel.h"
#include "RtspSessionSink.h"
#include "RtspUrl.h"

#include <zentnetsdk/MediaTapClient.h>

#include <zrt/ZrtMutex.h>

#include <atomic>
#include <memory>
#include <string>

namespace rtsp {

class PortPool;

enum TransClientState : int {
    kStateCreated = 0,
    kStateSetUp = 1,
    kStatePlaying = 2,
    kStatePaused = 3,
    kStateIdle = 4
};

// Start codes of StartEx.
enum StartCode : int {
    kStartOk = 0,
    kStartFailed = -1,
    kStartNoPort = 7,
    kStartStoppedBeforeDescribe = 18,
    kStartDescribeBase = 10,
    kStartSetupBase = 20,
    kStartStoppedBeforeSetup = 28,
    kPlayExBase = 30,
};

struct PortPools {
    PortPool* tcp = nullptr;
    PortPool* udp = nullptr;
};

class CTransClient final : public IRtspSessionSink {
public:
    static constexpr std::size_t kMaxUrl = 512;
    static constexpr std::size_t kMaxUserAgent = 256;
    static constexpr std::uint32_t kConnectMs = 10000;
    static constexpr std::uint32_t kStartWaitStepMs = 10;

    CTransClient(int handle, PortPools pools);
    ~CTransClient();

    void SetCallbacks(MediaTapMsgCallback message, MediaTapDataCallback data, void* user, bool extended);
    void ResetDataCallback(MediaTapDataCallback data, bool extended);
    void SetUdpRetrans(bool on) { m_retransOn = on; }
    void SetReorder(std::uint32_t rooms, bool on);
    void SetBindPorts(const MediaTapBindPortParam& ports) { m_bind = ports; }
    // Raises the stop flag and ends the reply wait of a start in progress; any thread.
    void RaiseStop();
    void MarkCreated() { m_state = kStateCreated; }

    int Start(const char* url, const char* userAgent, int transport, const char* auth);
    int StartEx(const char* url, const char* userAgent, int transport, const char* auth);
    int Pause();
    int PauseEx();
    int Resume();
    int ResumeEx();
    int RandomPlay(float start, float end);
    int RandomPlayEx(const char* start, const char* end);
    int ChangeRate(int scale);
    int ChangeRateEx(float scale);
    int PlayEx(const char* start, const char* end, float scale, bool rateControl);
    int PrivateTrans(std::string_view body, char* reply, std::uint32_t replySize, std::uint32_t* replyLength);
    int Stop();
    int Release();

    int State() const { return m_state; }
    std::uint32_t Error() const { return m_error; }

    int OnMessage(int type, void* p1, void* p2, void* p3, void* p4) override;
    Delivery OnData(int medium, const std::uint8_t* data, std::size_t length, bool mayWait) override;

private:
    int StartSequence(const char* url, const char* userAgent, int transport, const char* auth, bool ex);
    int CreateConnection();
    int OpenConnection(ZRT_SOCKET& s);
    std::uint16_t TakePort(PortKind kind, std::uint16_t fixed, bool& fromPool);
    void GivePort(std::uint16_t& port, bool& fromPool, PortKind kind);
    int SetupAudio(bool ex);
    int Control(int requiredState, bool anyState, int newState, int (CRtspClient::*request)());
    void ReleaseLocked();
    void SetEngine(std::unique_ptr<CRtspClient> engine);
    int EngineFailed(int result);
    // The thread error of a failed step: the step's own, or "stopped" when a stop cut it.
    std::uint32_t StepError(std::uint32_t step) const;

    const int m_handle;
    PortPools m_pools;
    std::atomic<MediaTapMsgCallback> m_message{nullptr};
    std::atomic<MediaTapDataCallback> m_data{nullptr};
    void* m_user = nullptr;
    int m_transport = kTransRtspTcp;
    std::string m_url;
    std::string m_userAgent;
    RtspUrl m_target;
    bool m_retransOn = false;
    std::atomic<int> m_state{kStateIdle};
    std::unique_ptr<CRtspClient> m_engine;
    // Guards m_engine against a stop that interrupts it from another thread; the engine is
    // replaced only through SetEngine.
    CZrtMutex m_engineLock;
    std::unique_ptr<CHttpTunnel> m_tunnel;
    std::atomic<bool> m_stop{false};
    CZrtMutex m_lock;
    std::uint16_t m_videoPort = 0;
    std::uint16_t m_audioPort = 0;
    bool m_videoFromPool = false;
    bool m_audioFromPool = false;
    PortKind m_videoKind = PortKind::kUdp;
    PortKind m_audioKind = PortKind::kUdp;
    MediaTapBindPortParam m_bind{};
    std::string m_cookie;
    std::atomic<std::uint32_t> m_error{0};
    std::atomic<bool> m_releasing{false};
    std::atomic<bool> m_started{false};
    bool m_reorderOn = false;
    std::uint32_t m_rooms = 0;
};

}  // namespace rtsp
