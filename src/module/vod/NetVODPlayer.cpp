// The player of a playback, the feed that holds the stream while the player is full or paused,
// and what the session hands to the application's callbacks.
#include "NetVODEngine.h"
#include "NetVODSession.h"
#include "VodCommands.h"

#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <SoftPlayerFactory.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <mutex>

std::int64_t VodCalendarSeconds(const DateTime6& t);

namespace {

constexpr std::uint32_t kMaxFeedAttempts = 4000;
constexpr std::uint32_t kEndPollMs = 10;
constexpr std::uint32_t kMaxPorts = 512;
constexpr char kNoStreamKey[] = "StreamNotEncrypt";
constexpr std::uint32_t kEnded = 0xFFFFFFFFu;

// The sessions whose players are open, by the player's port; the draw callback finds its
// session here.
struct PortTable {
    std::mutex lock;
    std::int32_t sessions[kMaxPorts];
    PortTable() {
        for (auto& s : sessions) s = -1;
    }
};
PortTable& Ports() {
    static PortTable* const table = new PortTable;
    return *table;
}

void EnterPort(std::int32_t port, std::int32_t session) {
    if (port < 0 || static_cast<std::uint32_t>(port) >= kMaxPorts) return;
    std::lock_guard<std::mutex> guard(Ports().lock);
    Ports().sessions[port] = session;
}

void LeavePort(std::int32_t port, std::int32_t session) {
    if (port < 0 || static_cast<std::uint32_t>(port) >= kMaxPorts) return;
    std::lock_guard<std::mutex> guard(Ports().lock);
    if (Ports().sessions[port] == session) Ports().sessions[port] = -1;
}

std::int32_t SessionOfPort(std::int32_t port) {
    if (port < 0 || static_cast<std::uint32_t>(port) >= kMaxPorts) return -1;
    std::lock_guard<std::mutex> guard(Ports().lock);
    return Ports().sessions[port];
}

void ZENT_CALL DrawTrampoline(LONG port, void* dc, void*) {
    const std::int32_t index = SessionOfPort(port);
    if (index < 0) return;
    const CCallbackScope scope = CNetVODEngine::CallbackScope(index);
    if (!scope.Entered()) return;
    if (const CHandleRef<CNetVODSession> session = CNetVODEngine::AcquireUnlocked(index)) session->OnDraw(dc);
}

}  // namespace

int CNetVODSession::NeedPlayer() const {
    return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CNetVODSession::VODCreatePlayer() {
    if (m_struStartParam.hPlayWnd == 0) return 0;
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!m_pPlayer) {
        m_pPlayer = CreateSoftPlayer();
        if (!m_pPlayer) {
            SDK_LOG_ERR("[%d] vod create player failed!", m_nSessionIndex);
            return -1;
        }
    }
    const char* key = GetGlobalCtrl()->GetStreamKey();
    if (std::strcmp(key, kNoStreamKey) != 0) m_pPlayer->SetSecretKey(1, key, 128);
    if (m_struStartParam.byDecodeEngine == 0)
        m_pPlayer->SetDisplayCallBack(&CVodPlayer::CaptureTrampoline, &m_player);
    m_pPlayer->SetStreamOpenMode(1);
    if (m_pPlayer->OpenStream(m_byMediaHeader, m_dwHeaderLen) != 0) {
        DestroySoftPlayer(m_pPlayer);
        m_pPlayer = nullptr;
        return -1;
    }
    if (m_pPlayer->SetDecodeEngine(m_struStartParam.byDecodeEngine) != 0)
        SDK_LOG_ERR("[%d] vod set player decode type failed!", m_nSessionIndex);
    m_pPlayer->ResetSourceBuffer();
    if (Capable()) {
        m_dwPlayerTrack = m_struStartParam.dwChannel - m_devInfo91;
        m_pPlayer->GetVideoTrackCnt();
        m_pPlayer->GetAudioTrackCnt();
        m_pPlayer->SetVideoTrack(static_cast<std::int32_t>(m_dwPlayerTrack));
        m_pPlayer->SetAudioTrack(static_cast<std::int32_t>(m_dwPlayerTrack));
    }
    const PlayerWindowBlock window{m_struStartParam.hPlayWnd, {}};
    if (m_pPlayer->Play(&window) == 0) {
        if (m_nDirection == kDirectionReverse) {
            if (Capable()) m_pPlayer->SetRevPlayFluency(GetGlobalCtrl()->GetReversePlayFluency());
            if (m_pPlayer->ReversePlay() != 0) {
                m_pPlayer->Stop();
                m_pPlayer->CloseStream();
                DestroySoftPlayer(m_pPlayer);
                m_pPlayer = nullptr;
                return -1;
            }
        }
    } else {
        m_bPlayerPlayFailed = true;
        NotifyException(DUZ_AZU_EXCEPTION_OPEN_PLAY, m_struStartParam.lUserID, m_nSessionIndex);
        SDK_LOG_ERR("[%d] vod EXCEPTION_OPEN_PLAY uid[%d]", m_nSessionIndex, m_struStartParam.lUserID);
    }
    LONG port = -1;
    if (m_pPlayer->GetPort(&port) == 0 && port >= 0) {
        m_playerPort = port;
        EnterPort(port, m_nSessionIndex);
    }
    m_bPlayerOpen = true;
    Notify();
    return 0;
}

void CNetVODSession::ApplyPendingSettings() {
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!m_pPlayer) return;
    for (std::int32_t i = 0; i < m_nSpeedStep; ++i) m_pPlayer->Fast();
    for (std::int32_t i = 0; i > m_nSpeedStep; --i) m_pPlayer->Slow();
    if (m_bPendingOneByOne) m_pPlayer->OneByOne();
    m_bPendingOneByOne = false;
    if (m_bPendingDecodeFrameType) m_pPlayer->SetDecodeFrameType(m_dwPendingDecodeFrameType);
    m_bPendingDecodeFrameType = false;
    if (m_nPendingThrowB != 0) m_pPlayer->ThrowBFrameNum(static_cast<std::uint32_t>(m_nPendingThrowB));
    m_nPendingThrowB = 0;
    if (m_bPendingStopSound) m_pPlayer->StopSound();
    if (m_bPendingPlaySound) m_pPlayer->PlaySound();
    if (m_bPendingStopSoundShare) m_pPlayer->StopSoundShare();
    if (m_bPendingPlaySoundShare) m_pPlayer->PlaySoundShare();
    m_bPendingStopSound = m_bPendingPlaySound = m_bPendingStopSoundShare = m_bPendingPlaySoundShare = false;
    if (m_bPendingVolume) m_pPlayer->SetVolume(m_wVolume);
    m_bPendingVolume = false;
    if (m_bPendingRunTimeInfo && !m_bPlayerPlayFailed) {
        const auto callback = m_callbacks.RunTimeInfo();
        m_pPlayer->SetRunTimeInfoCallBack(reinterpret_cast<RendoRunTimeInfoCallBack>(callback.function),
                                          callback.user);
    }
    m_bPendingRunTimeInfo = false;
}

int CNetVODSession::VODClosePlayer() {
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    SDK_LOG_DBG("vod %d in closePlay%p", m_nSessionIndex, static_cast<void*>(m_pPlayer));
    if (!m_pPlayer) return 0;
    m_pPlayer->Stop();
    m_pPlayer->CloseStream();
    LeavePort(m_playerPort.exchange(-1), m_nSessionIndex);
    DestroySoftPlayer(m_pPlayer);
    m_pPlayer = nullptr;
    m_bPlayerOpen = false;
    m_bPlayerPlayFailed = false;
    return 0;
}

// True when a held feed should go on: the caller holds m_eventLock.
bool CNetVODSession::FeedHoldEnds() {
    return m_nPlayState != kVodStatePaused || m_exitPosted || m_setPosPosted || !m_bRunning || m_bSwitching ||
           (m_nPlayState == kVodStateFrame && m_bSeeking);
}

void CNetVODSession::VODInputToPlayer(const std::uint8_t* buffer, std::uint32_t length) {
    if (!m_pPlayer) return;
    for (std::uint32_t attempt = 1;; ++attempt) {
        if (m_nPlayState == kVodStatePaused) {
            // Held until resumed, repositioned, switched or stopped; no wake-ups meanwhile.
            std::unique_lock<std::mutex> guard(m_eventLock);
            m_event.wait(guard, [&] { return FeedHoldEnds(); });
        }
        int accepted = -1;
        {
            std::lock_guard<std::recursive_mutex> guard(m_playerLock);
            if (!m_pPlayer) return;
            accepted = m_pPlayer->InputData(buffer, length);
        }
        if (accepted == 0 || (m_nPlayState == kVodStateFrame && m_bSeeking)) break;
        // The player is full: try again shortly, unless the stream is being left.
        std::unique_lock<std::mutex> guard(m_eventLock);
        if (m_event.wait_for(guard, std::chrono::milliseconds(GetVodTiming().playerRetryMs),
                             [&] { return m_exitPosted || m_setPosPosted || !m_bRunning || m_bSwitching; }))
            break;
        if (attempt >= kMaxFeedAttempts) break;
    }
    UpdateTimeRange();
}

void CNetVODSession::UpdateTimeRange() {
    const std::int64_t total = m_dwTotalTime;
    const std::int64_t begin = m_tRangeBegin;
    const std::int64_t end = m_tRangeEnd;
    const bool forward = m_nDirection != kDirectionReverse;
    if (forward ? (begin != 0 && begin != -1) : (end != 0 && end != -1)) return;
    DateTime6 now{};
    {
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (!m_pPlayer || m_pPlayer->GetSystemTime(&now) != 0) return;
    }
    const std::int64_t t = VodCalendarSeconds(now);
    if (forward) {
        m_tRangeBegin = t;
        m_tRangeEnd = t + total;
    } else {
        m_tRangeEnd = t;
        m_tRangeBegin = t - total;
    }
}

void CNetVODSession::VODInputEnd() {
    std::unique_lock<std::recursive_mutex> player(m_playerLock);
    if (!m_pPlayer) {
        m_bFinished = true;
        player.unlock();
        CallSyncDownloadCBFunc(false);
        return;
    }
    if (m_pPlayer->InputData(nullptr, kEnded) != 0) {
        m_bFinished = true;
        return;
    }
    if (m_nPlayState == kVodStatePaused) m_pPlayer->SetPlayedTimeEx(0);
    player.unlock();
    while (m_bRunning) {
        {
            std::lock_guard<std::recursive_mutex> guard(m_playerLock);
            if (!m_pPlayer) return;
            if (static_cast<std::uint32_t>(m_pPlayer->GetSourceBufferRemain()) == kEnded) {
                m_bFinished = true;
                return;
            }
        }
        // A playing player drains, and is asked again shortly; a paused one holds what it has,
        // so the wait is for the pause to end.
        std::unique_lock<std::mutex> guard(m_eventLock);
        const auto leave = [&] { return m_exitPosted || !m_bRunning.load(); };
        if (m_nPlayState == kVodStatePaused)
            m_event.wait(guard, [&] { return leave() || m_nPlayState != kVodStatePaused; });
        else
            m_event.wait_for(guard, std::chrono::milliseconds(kEndPollMs), leave);
        if (leave()) break;
    }
    if (!m_bRunning) {
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (m_pPlayer) m_pPlayer->ResetSourceBuffer();
    }
}

void CNetVODSession::DeliverData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    const auto callback = m_callbacks.Data();
    if (!callback.function) return;
    // The application may stop this playback from its callback: the stop is then carried out
    // once the callback has returned.
    const CCallbackScope scope = CNetVODEngine::CallbackScope(m_nSessionIndex);
    if (scope.Entered()) callback.function(m_nSessionIndex, type, buffer, length, callback.user);
}

void CNetVODSession::OnDraw(void* dc) {
    const auto callback = m_callbacks.Draw();
    if (callback.function) callback.function(m_nSessionIndex, dc, callback.user);
}

int CNetVODSession::VODSetPlayDataCallBack(DUZ_AZU_PLAYDATACALLBACK callback, void* user) {
    std::uint8_t header[kMaxMediaHeader] = {};
    std::uint32_t headerLen = 0;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lockFile);
        headerLen = m_dwHeaderLen;
        std::memcpy(header, m_byMediaHeader, sizeof(header));
    }
    if (callback && headerLen != 0 && header[0] != 0) {
        // The application may stop this playback from its callback: the stop is then carried
        // out once the callback has returned.
        const CCallbackScope scope = CNetVODEngine::CallbackScope(m_nSessionIndex);
        if (scope.Entered()) callback(m_nSessionIndex, DUZ_AZU_SYSHEAD, header, headerLen, user);
    }
    m_callbacks.SetData(callback, user);
    return 0;
}

int CNetVODSession::VODSetRunTimeInfoCallBack(DUZ_AZU_RUNTIMEINFOCALLBACK callback, void* user) {
    std::lock_guard<std::recursive_mutex> player(m_playerLock);
    m_callbacks.SetRunTimeInfo(callback, user);
    if (!PlayerOpen()) {
        m_bPendingRunTimeInfo = true;
        return 0;
    }
    if (!m_pPlayer) return NeedPlayer();
    return m_pPlayer->SetRunTimeInfoCallBack(reinterpret_cast<RendoRunTimeInfoCallBack>(callback), user) == 0
               ? 0
               : -1;
}

int CNetVODSession::VODRegisterDrawFun(DUZ_AZU_PLAYDRAWCALLBACK callback, void* user) {
    std::lock_guard<std::recursive_mutex> player(m_playerLock);
    if (!m_pPlayer) return NeedPlayer();
    m_callbacks.SetDraw(callback, user);
    const int result = callback ? m_pPlayer->RegisterDrawFun(&DrawTrampoline, user)
                                : m_pPlayer->RegisterDrawFun(nullptr, nullptr);
    return result == 0 ? 0 : -1;
}

int CNetVODSession::VODCaptureFile(const char* name) {
    return m_player.CaptureFile(name, m_struStartParam.byDecodeEngine);
}

int CNetVODSession::VODSetDecodeFrameType(std::uint32_t value) {
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!PlayerOpen()) {
        m_bPendingDecodeFrameType = true;
        m_dwPendingDecodeFrameType = value;
        return 0;
    }
    if (!m_pPlayer) return NeedPlayer();
    return m_pPlayer->SetDecodeFrameType(value) == 0 ? 0 : -1;
}
