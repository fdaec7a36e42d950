// The player of a playback, the feed that holds the stream while the player is full or paused.
#include "VodPlayerBinding.h"

#include "NetVODEngine.h"
#include "VodCommands.h"

#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <SoftPlayerFactory.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <mutex>

namespace {

constexpr std::uint32_t kMaxFeedAttempts = 4000;
constexpr std::uint32_t kEndPollMs = 10;
constexpr std::uint32_t kMaxPorts = 512;
constexpr std::int32_t kMaxSpeedStep = 4;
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
    if (const CHandleRef<CNetVODSession> session = CNetVODEngine::AcquireUnlocked(index))
        session->PlayerBinding().OnDraw(dc);
}

}  // namespace

int CVodPlayerBinding::NeedPlayer() {
    return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CVodPlayerBinding::Create() {
    if (m_state.start.hPlayWnd == 0) return 0;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) {
        m_player = CreateSoftPlayer();
        if (!m_player) {
            SDK_LOG_ERR("[%d] vod create player failed!", m_state.index);
            return -1;
        }
    }
    const char* key = GetGlobalCtrl()->GetStreamKey();
    if (std::strcmp(key, kNoStreamKey) != 0) m_player->SetSecretKey(1, key, 128);
    if (m_state.start.byDecodeEngine == 0)
        m_player->SetDisplayCallBack(&CVodPlayer::CaptureTrampoline, &m_calls);
    m_player->SetStreamOpenMode(1);
    if (m_player->OpenStream(m_state.mediaHeader, m_state.headerLen) != 0) {
        DestroySoftPlayer(m_player);
        m_player = nullptr;
        return -1;
    }
    if (m_player->SetDecodeEngine(m_state.start.byDecodeEngine) != 0)
        SDK_LOG_ERR("[%d] vod set player decode type failed!", m_state.index);
    m_player->ResetSourceBuffer();
    if (m_state.Capable()) {
        m_track = m_state.start.dwChannel - m_state.firstChannel;
        m_player->GetVideoTrackCnt();
        m_player->GetAudioTrackCnt();
        m_player->SetVideoTrack(static_cast<std::int32_t>(m_track));
        m_player->SetAudioTrack(static_cast<std::int32_t>(m_track));
    }
    const PlayerWindowBlock window{m_state.start.hPlayWnd, {}};
    if (m_player->Play(&window) == 0) {
        if (m_state.direction == kDirectionReverse) {
            if (m_state.Capable()) m_player->SetRevPlayFluency(GetGlobalCtrl()->GetReversePlayFluency());
            if (m_player->ReversePlay() != 0) {
                m_player->Stop();
                m_player->CloseStream();
                DestroySoftPlayer(m_player);
                m_player = nullptr;
                return -1;
            }
        }
    } else {
        m_playFailed = true;
        NotifyException(DUZ_AZU_EXCEPTION_OPEN_PLAY, m_state.start.lUserID, m_state.index);
        SDK_LOG_ERR("[%d] vod EXCEPTION_OPEN_PLAY uid[%d]", m_state.index, m_state.start.lUserID);
    }
    LONG port = -1;
    if (m_player->GetPort(&port) == 0 && port >= 0) {
        m_port = port;
        EnterPort(port, m_state.index);
    }
    m_open = true;
    m_state.Notify();
    return 0;
}

void CVodPlayerBinding::ApplyPendingSettings() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) return;
    for (std::int32_t i = 0; i < m_speedStep; ++i) m_player->Fast();
    for (std::int32_t i = 0; i > m_speedStep; --i) m_player->Slow();
    if (m_pendingOneByOne) m_player->OneByOne();
    m_pendingOneByOne = false;
    if (m_pendingDecodeFrameType) m_player->SetDecodeFrameType(m_pendingDecodeFrameValue);
    m_pendingDecodeFrameType = false;
    if (m_pendingThrowB != 0) m_player->ThrowBFrameNum(static_cast<std::uint32_t>(m_pendingThrowB));
    m_pendingThrowB = 0;
    if (m_pendingStopSound) m_player->StopSound();
    if (m_pendingPlaySound) m_player->PlaySound();
    if (m_pendingStopSoundShare) m_player->StopSoundShare();
    if (m_pendingPlaySoundShare) m_player->PlaySoundShare();
    m_pendingStopSound = m_pendingPlaySound = m_pendingStopSoundShare = m_pendingPlaySoundShare = false;
    if (m_pendingVolume) m_player->SetVolume(m_volume);
    m_pendingVolume = false;
    if (m_pendingRunTimeInfo && !m_playFailed) {
        const auto callback = m_callbacks.RunTimeInfo();
        m_player->SetRunTimeInfoCallBack(reinterpret_cast<RendoRunTimeInfoCallBack>(callback.function),
                                         callback.user);
    }
    m_pendingRunTimeInfo = false;
}

int CVodPlayerBinding::Close() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    SDK_LOG_DBG("vod %d in closePlay%p", m_state.index, static_cast<void*>(m_player));
    if (!m_player) return 0;
    m_player->Stop();
    m_player->CloseStream();
    LeavePort(m_port.exchange(-1), m_state.index);
    DestroySoftPlayer(m_player);
    m_player = nullptr;
    m_open = false;
    m_playFailed = false;
    return 0;
}

bool CVodPlayerBinding::FeedHoldEnds() const {
    return m_state.playState != kVodStatePaused || m_state.exitPosted || m_state.setPosPosted ||
           !m_state.running || m_state.switching || (m_state.playState == kVodStateFrame && m_state.seeking);
}

void CVodPlayerBinding::Input(const std::uint8_t* buffer, std::uint32_t length) {
    if (!m_player) return;
    for (std::uint32_t attempt = 1;; ++attempt) {
        if (m_state.playState == kVodStatePaused) {
            // Held until resumed, repositioned, switched or stopped; no wake-ups meanwhile.
            std::unique_lock<std::mutex> guard(m_state.eventLock);
            m_state.event.wait(guard, [&] { return FeedHoldEnds(); });
        }
        int accepted = -1;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            if (!m_player) return;
            accepted = m_player->InputData(buffer, length);
        }
        if (accepted == 0 || (m_state.playState == kVodStateFrame && m_state.seeking)) break;
        // The player is full: try again shortly, unless the stream is being left.
        std::unique_lock<std::mutex> guard(m_state.eventLock);
        if (m_state.event.wait_for(guard, std::chrono::milliseconds(GetVodTiming().playerRetryMs), [&] {
                return m_state.exitPosted || m_state.setPosPosted || !m_state.running || m_state.switching;
            }))
            break;
        if (attempt >= kMaxFeedAttempts) break;
    }
    UpdateTimeRange();
}

void CVodPlayerBinding::UpdateTimeRange() {
    const std::int64_t total = m_state.totalTime;
    const std::int64_t begin = m_state.rangeBegin;
    const std::int64_t end = m_state.rangeEnd;
    const bool forward = m_state.direction != kDirectionReverse;
    if (forward ? (begin != 0 && begin != -1) : (end != 0 && end != -1)) return;
    DateTime6 now{};
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (!m_player || m_player->GetSystemTime(&now) != 0) return;
    }
    const std::int64_t t = VodCalendarSeconds(now);
    if (forward) {
        m_state.rangeBegin = t;
        m_state.rangeEnd = t + total;
    } else {
        m_state.rangeEnd = t;
        m_state.rangeBegin = t - total;
    }
}

bool CVodPlayerBinding::InputEnd() {
    std::unique_lock<std::recursive_mutex> player(m_lock);
    if (!m_player) {
        m_state.finished = true;
        return true;
    }
    if (m_player->InputData(nullptr, kEnded) != 0) {
        m_state.finished = true;
        return false;
    }
    if (m_state.playState == kVodStatePaused) m_player->SetPlayedTimeEx(0);
    player.unlock();
    while (m_state.running) {
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            if (!m_player) return false;
            if (static_cast<std::uint32_t>(m_player->GetSourceBufferRemain()) == kEnded) {
                m_state.finished = true;
                return false;
            }
        }
        // A playing player drains, and is asked again shortly; a paused one holds what it has,
        // so the wait is for the pause to end.
        std::unique_lock<std::mutex> guard(m_state.eventLock);
        const auto leave = [&] { return m_state.exitPosted || !m_state.running.load(); };
        if (m_state.playState == kVodStatePaused)
            m_state.event.wait(guard, [&] { return leave() || m_state.playState != kVodStatePaused; });
        else
            m_state.event.wait_for(guard, std::chrono::milliseconds(kEndPollMs), leave);
        if (leave()) break;
    }
    if (!m_state.running) {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_player) m_player->ResetSourceBuffer();
    }
    return false;
}

void CVodPlayerBinding::OnDraw(void* dc) {
    const auto callback = m_callbacks.Draw();
    if (callback.function) callback.function(m_state.index, dc, callback.user);
}

int CVodPlayerBinding::SetRunTimeInfoCallBack(DUZ_AZU_RUNTIMEINFOCALLBACK callback, void* user) {
    std::lock_guard<std::recursive_mutex> player(m_lock);
    m_callbacks.SetRunTimeInfo(callback, user);
    if (!Open()) {
        m_pendingRunTimeInfo = true;
        return 0;
    }
    if (!m_player) return NeedPlayer();
    return m_player->SetRunTimeInfoCallBack(reinterpret_cast<RendoRunTimeInfoCallBack>(callback), user) == 0
               ? 0
               : -1;
}

int CVodPlayerBinding::RegisterDrawFun(DUZ_AZU_PLAYDRAWCALLBACK callback, void* user) {
    std::lock_guard<std::recursive_mutex> player(m_lock);
    if (!m_player) return NeedPlayer();
    m_callbacks.SetDraw(callback, user);
    const int result = callback ? m_player->RegisterDrawFun(&DrawTrampoline, user)
                                : m_player->RegisterDrawFun(nullptr, nullptr);
    return result == 0 ? 0 : -1;
}

int CVodPlayerBinding::CaptureFile(const char* name) {
    return m_calls.CaptureFile(name, m_state.start.byDecodeEngine);
}

int CVodPlayerBinding::SetDecodeFrameType(std::uint32_t value) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!Open()) {
        m_pendingDecodeFrameType = true;
        m_pendingDecodeFrameValue = value;
        return 0;
    }
    if (!m_player) return NeedPlayer();
    return m_player->SetDecodeFrameType(value) == 0 ? 0 : -1;
}

void CVodPlayerBinding::Pause() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_player) m_player->Pause();
}

void CVodPlayerBinding::Resume() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_player) m_player->Resume();
}

std::optional<std::int32_t> CVodPlayerBinding::StepSpeed(std::int32_t delta) {
    const std::int32_t step = m_speedStep + delta;
    if (step > kMaxSpeedStep || step < -kMaxSpeedStep) return std::nullopt;
    m_speedStep = step;
    return step;
}

void CVodPlayerBinding::Fast() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (Open() && m_player) m_player->Fast();
}

void CVodPlayerBinding::Slow() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (Open() && m_player) m_player->Slow();
}

int CVodPlayerBinding::OrPending(bool& pending, std::int32_t (IPlayerInterface::*call)()) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!Open() || !m_player) {
        pending = true;
        return 0;
    }
    return (m_player->*call)() == 0 ? 0 : -1;
}

int CVodPlayerBinding::OneByOne() {
    return OrPending(m_pendingOneByOne, &IPlayerInterface::OneByOne);
}
int CVodPlayerBinding::PlaySound() {
    return OrPending(m_pendingPlaySound, &IPlayerInterface::PlaySound);
}
int CVodPlayerBinding::StopSound() {
    return OrPending(m_pendingStopSound, &IPlayerInterface::StopSound);
}
int CVodPlayerBinding::PlaySoundShare() {
    return OrPending(m_pendingPlaySoundShare, &IPlayerInterface::PlaySoundShare);
}
int CVodPlayerBinding::StopSoundShare() {
    return OrPending(m_pendingStopSoundShare, &IPlayerInterface::StopSoundShare);
}

int CVodPlayerBinding::SetVolume(std::uint16_t volume) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!Open() || !m_player) {
        m_pendingVolume = true;
        m_volume = volume;
        return 0;
    }
    return m_player->SetVolume(volume) == 0 ? 0 : -1;
}

int CVodPlayerBinding::ThrowBFrame(std::uint32_t count) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) {
        m_pendingThrowB = static_cast<std::int32_t>(count);
        return 0;
    }
    m_player->ThrowBFrameNum(count);
    return 0;
}

void CVodPlayerBinding::ResetPlayedTime() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_player) m_player->SetPlayedTimeEx(0);
}

int CVodPlayerBinding::Count(std::uint32_t* out, std::int32_t (IPlayerInterface::*count)()) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) return NeedPlayer();
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    *out = static_cast<std::uint32_t>((m_player->*count)());
    return 0;
}

int CVodPlayerBinding::PlayIn(std::uint32_t direction) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) return 0;
    if (direction == kDirectionReverse) return m_player->ReversePlay() == 0 ? 0 : -1;
    const PlayerWindowBlock window{m_state.start.hPlayWnd, {}};
    return m_player->Play(&window) == 0 ? 0 : -1;
}

int CVodPlayerBinding::HoldAt(const DateTime6* time, DateTime6& from) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player && !time) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (!m_player) {
        from = *time;
        return 0;
    }
    m_player->Pause();
    if (m_calls.GetOSDTime(&from) != 0) {
        SDK_LOG_ERR("[%d] VODFuncGetOSDTime failed", m_state.index);
        return -1;
    }
    return 0;
}

int CVodPlayerBinding::SystemTime(DateTime6& now) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) return NeedPlayer();
    return m_player->GetSystemTime(&now) == 0 ? 0 : -1;
}
