// The player of a playback: its creation and closing, the feed that holds the stream while the
// player is full or paused, the settings made before the player opened, and the operations on
// it. Every call takes the player lock; the calls that need only the open player are in
// CVodPlayer.
#pragma once

#include "VodCallbacks.h"
#include "VodPlayer.h"
#include "VodState.h"

#include <ConvertTime.h>
#include <PlayerInterface.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

// The seconds of a calendar time, 0 for one that is not.
std::int64_t VodCalendarSeconds(const DateTime6& t);

class CVodPlayerBinding {
public:
    CVodPlayerBinding(VodState& state, CVodCallbacks& callbacks) : m_state(state), m_callbacks(callbacks) {}
    CVodPlayerBinding(const CVodPlayerBinding&) = delete;
    CVodPlayerBinding& operator=(const CVodPlayerBinding&) = delete;

    // Opens the player on the media header when the start has a window: 0, or -1.
    int Create();
    // What was set before the player opened, applied to it.
    void ApplyPendingSettings();
    int Close();
    // Feeds the player, held while the playback is paused and retried while the player is full.
    void Input(const std::uint8_t* buffer, std::uint32_t length);
    // Tells the player the stream has ended and waits for it to drain. True when there was no
    // player: the playback is finished at once.
    bool InputEnd();
    bool Open() const { return m_open.load(); }
    std::int32_t Port() const { return m_port.load(); }
    // The calls that need only the open player.
    CVodPlayer& Calls() { return m_calls; }
    // Draw callback of a player whose port is in the port table.
    void OnDraw(void* dc);

    int SetRunTimeInfoCallBack(DUZ_AZU_RUNTIMEINFOCALLBACK callback, void* user);
    int RegisterDrawFun(DUZ_AZU_PLAYDRAWCALLBACK callback, void* user);
    int CaptureFile(const char* name);
    int SetDecodeFrameType(std::uint32_t value);

    // The player's side of the controls; where no player is open yet, a setting waits for it.
    void Pause();
    void Resume();
    // The speed one step up or down (at most four steps either way): the new step, or none at
    // the limit.
    std::optional<std::int32_t> StepSpeed(std::int32_t delta);
    void Fast();
    void Slow();
    int OneByOne();
    int PlaySound();
    int StopSound();
    int PlaySoundShare();
    int StopSoundShare();
    int SetVolume(std::uint16_t volume);
    int ThrowBFrame(std::uint32_t count);
    void ResetPlayedTime();
    // One of the player's counts into out; -2 without a player.
    int Count(std::uint32_t* out, std::int32_t (IPlayerInterface::*count)());
    // Plays in the given direction: 0 (also without a player), or -1.
    int PlayIn(std::uint32_t direction);
    // Pauses the player and reads the time it shows into from; without a player from is *time
    // (null refused).
    int HoldAt(const DateTime6* time, DateTime6& from);
    // The player's time: 0, -1 when the player has none, -2 without a player.
    int SystemTime(DateTime6& now);

private:
    static int NeedPlayer();
    // True when a held feed should go on: the caller holds the event lock.
    bool FeedHoldEnds() const;
    void UpdateTimeRange();
    // Sets a pending flag without an open player, else runs the call.
    int OrPending(bool& pending, std::int32_t (IPlayerInterface::*call)());

    VodState& m_state;
    CVodCallbacks& m_callbacks;

    // Made and closed under m_lock, which every call on it takes.
    std::recursive_mutex m_lock;
    IPlayerInterface* m_player = nullptr;
    std::atomic<bool> m_open{false};
    CVodPlayer m_calls{m_lock, m_player, m_open, m_state.index};
    bool m_playFailed = false;
    std::atomic<std::int32_t> m_port{-1};
    std::uint32_t m_track = 0;

    std::int32_t m_pendingThrowB = 0;
    std::int32_t m_speedStep = 0;
    bool m_pendingOneByOne = false;
    bool m_pendingPlaySound = false;
    bool m_pendingStopSound = false;
    bool m_pendingPlaySoundShare = false;
    bool m_pendingStopSoundShare = false;
    bool m_pendingRunTimeInfo = false;
    bool m_pendingDecodeFrameType = false;
    std::uint32_t m_pendingDecodeFrameValue = 0;
    bool m_pendingVolume = false;
    std::uint16_t m_volume = 0;
};
