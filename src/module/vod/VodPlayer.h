// The calls on a playback's open player that need nothing else of the session: each takes the
// session's player lock and answers from the player alone.
#pragma once

#include <ConvertTime.h>
#include <PlayerInterface.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <atomic>
#include <cstdint>
#include <mutex>

class CVodPlayer {
public:
    // The session's player lock, its player, whether the player is open and the session's index
    // (for the log).
    CVodPlayer(std::recursive_mutex& lock, IPlayerInterface*& player, const std::atomic<bool>& open,
               const std::int32_t& sessionIndex)
        : m_lock(lock), m_player(player), m_open(open), m_sessionIndex(sessionIndex) {}
    CVodPlayer(const CVodPlayer&) = delete;
    CVodPlayer& operator=(const CVodPlayer&) = delete;

    int CapturePictureBlock(const char* name);
    int GetPlayerIndex(std::uint32_t* out);
    int RefreshPlay();
    int GetOSDTime(DateTime6* out);
    int SetSyncRef(std::uint32_t first, std::uint32_t second);
    int SyncToRef(std::uint32_t first, std::uint32_t second);
    int EnableIVS(std::uint32_t enable);
    int ClearIVS();
    int GetTimeZone(std::uint32_t* out);
    int SetDisplayRegion(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    int SetSyncGroup(std::uint32_t value);
    int SetKeyFrameDecodeLevel(std::uint32_t value);
    int SetVehDecodeLevel(std::uint32_t value);
    int SetVideoTrack(std::uint32_t value);

    // The next decoded frame of a software-decoded stream is saved as a picture under name.
    int CaptureFile(const char* name, std::uint8_t decodeEngine);
    // The player's display callback: saves the frame that a capture asked for.
    static void ZENT_CALL CaptureTrampoline(char* buffer, LONG size, LONG width, LONG height, LONG stamp,
                                            LONG type, void* user);

private:
    static int NeedPlayer();

    std::recursive_mutex& m_lock;
    IPlayerInterface*& m_player;
    const std::atomic<bool>& m_open;
    const std::int32_t& m_sessionIndex;
    std::atomic<bool> m_bCaptureFile{false};
    char m_szCaptureFile[260] = {};
};
