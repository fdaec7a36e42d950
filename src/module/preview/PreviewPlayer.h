// The player of a live view: its creation and closing, the stream it is fed and the per-handle
// operations on it. m_lock guards creation, closing and input; m_refLock only the reference, so
// that an operation can pin the player without waiting for input.
#pragma once

#include "PreviewPara.h"

#include <PlayerInterface.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

constexpr std::size_t kPictureNameMax = 256;
constexpr std::uint32_t kDefaultDisplayBuffers = 6;

// A player shared by its live view and the calls running on it; the last holder destroys it.
using PlayerRef = std::shared_ptr<IPlayerInterface>;

// What the player reads of its live view.
class IPreviewPlayerSource {
public:
    virtual std::int32_t PlayerHandle() const = 0;
    // Copies the head the player opens with (the media header size) under the live view's
    // callback lock: the standard head for a standard stream (then true), else the private one.
    virtual bool CopyPlayerHead(std::uint8_t* out) = 0;
    // True once the live view's stop has been posted.
    virtual bool StopPosted() = 0;
    virtual bool Reconnecting() const = 0;

protected:
    ~IPreviewPlayerSource() = default;
};

class CPreviewPlayer {
public:
    explicit CPreviewPlayer(IPreviewPlayerSource& source) : m_source(source) {}
    CPreviewPlayer(const CPreviewPlayer&) = delete;
    CPreviewPlayer& operator=(const CPreviewPlayer&) = delete;

    // The card, the window and the decode engine of the start; before the first Create.
    void Configure(const PreviewPara& para);
    // Opens the player; with a window block (a restart) only when none is open (else 12).
    int Create(const PlayerWindowBlock* newBlock = nullptr);
    int Close();
    // After a reconnect the player stays and is fed the head again.
    void InputHeadAgain();
    void Input(const std::uint8_t* buffer, std::uint32_t length);

    // Each operation returns 0, -1 or -2 with the last error as it sets it.
    int Pause();
    int Restart(const PlayerWindowBlock* block);
    int SetPlayerBufNumber(std::uint32_t count);
    int ThrowBFrame(std::uint32_t count);
    int OpenSound();
    int OpenSoundShare();
    int CloseSound();
    int CloseSoundShare();
    int SetVolume(std::uint16_t volume);
    int GetRealPlayerIndex(LONG* port);
    int RegisterDrawFun(DUZ_AZU_DRAWFUN draw, void* user);
    int CapturePicture(const char* fileName);
    int CapturePictureBlock(const char* fileName);
    int ResetParaCard(void* record);
    int CapturePictureCard(const char* fileName);
    int GetChanHandleCard(std::uint32_t* handle);
    int AudioPreviewCard(std::uint32_t on);
    int PreviewSetFrame(std::uint32_t frameType);
    int EnableIVS(std::uint32_t enable);
    int ClearIVS();
    int GetTimeZone(void* out);
    int SetDisplayRegion(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c, std::uintptr_t d);

private:
    // The player library's callbacks; they find the live view by handle and leave a closing one
    // alone.
    static void ZENT_CALL CaptureDisplayCallBack(char* buffer, LONG size, LONG width, LONG height, LONG stamp,
                                                 LONG type, void* user);
    static void ZENT_CALL DrawFunTrampoline(LONG port, void* dc, void* user);

    PlayerRef Current();
    void Destroy(PlayerRef& player);
    int SavePictureBlock(IPlayerInterface& player, const char* fileName);

    IPreviewPlayerSource& m_source;
    std::uint32_t m_cardFlag = 0;
    std::int32_t m_cardChannel = -1;
    std::uint8_t m_decodeEngine = 0;
    PlayerWindowBlock m_windowBlock{};  // guarded by m_lock after the start

    CZrtMutex m_lock;
    CZrtMutex m_refLock;
    PlayerRef m_player;
    std::atomic<bool> m_open{false};  // lets the stream pass by without the locks
    std::atomic<std::uint32_t> m_displayBuffers{kDefaultDisplayBuffers};
    std::atomic<DUZ_AZU_DRAWFUN> m_drawFun{nullptr};
    std::atomic<void*> m_drawUser{nullptr};
    CZrtMutex m_captureLock;
    bool m_captureRequest = false;
    char m_captureName[kPictureNameMax + 1] = {};
};
