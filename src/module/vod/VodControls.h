// The control operations that steer a playback: each sends its command on the playback's link
// and moves the play state and the player with it.
#pragma once

#include "VodCallbacks.h"
#include "VodLink.h"
#include "VodPlayerBinding.h"
#include "VodState.h"

#include <ConvertTime.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <cstdint>

class CVodControls {
public:
    CVodControls(VodState& state, CVodLink& link, CVodPlayerBinding& player, CVodCallbacks& callbacks)
        : m_state(state), m_link(link), m_player(player), m_callbacks(callbacks) {}
    CVodControls(const CVodControls&) = delete;
    CVodControls& operator=(const CVodControls&) = delete;

    // Each returns 0, or -1 (-2 where a player is needed) with the last error.
    int Start(std::uint32_t offset, std::uint32_t* totalLen);
    int StartWith64(const std::uint32_t* offset, std::uint32_t* out);
    int StartByMltOffset(const std::uint8_t* block);
    int StartByTime(const DateTime6* time);
    int Stop();
    int Pause();
    int Resume();
    int SetPos(std::uint32_t percent);
    int GetPos(std::uint32_t* out);
    int GetPosByTime(std::uint32_t* out);
    int Fast();
    int Slow();
    int OneByOne();
    int Normal();
    int PlaySound();
    int StopSound();
    int PlaySoundShare();
    int StopSoundShare();
    int SetVolume(std::uint16_t volume);
    int GetPlayedTime(std::uint32_t* out);
    int GetPlayedFrames(std::uint32_t* out);
    int GetTotalTime(std::uint32_t* out);
    int GetTotalFrames(std::uint32_t* out);
    int GetTotalLen(std::uint32_t* out);
    int GetTimeTotalLen(std::uint32_t* out);
    int ThrowBFrame(std::uint32_t count);
    int SetPlayParam(std::uint32_t value);
    int ResetPlayedTime();
    int SetTime(const DateTime6* time);
    int SwitchDirection(std::uint32_t mode, const DateTime6* time);
    int PlayConvert(const std::uint8_t* setting);
    // Waits for the device: called outside the operation lock.
    int InsertRecordLabel(const DUZ_AZU_RECORD_LABEL* label, DUZ_AZU_LABEL_IDENTIFY* out);

private:
    void ResumeFirstIfPaused();

    VodState& m_state;
    CVodLink& m_link;
    CVodPlayerBinding& m_player;
    CVodCallbacks& m_callbacks;
};
