// The soft player: one port of the player library from construction to destruction, every
// operation one library call on that port. Objects live in a fixed-block pool; the library
// reaches the caller's callbacks through three relays and the table of players by port.
#pragma once

#include "PlayerInterface.h"

#include <atomic>
#include <cstdint>

inline constexpr std::uint32_t kPlayerPortTableSize = 512;
inline constexpr std::uint32_t kPlayerErrorBase = 500;
inline constexpr DWORD kStreamBufferSize = 0x100000;
inline constexpr DWORD kStreamBufferSizeEx = 0x200000;

class CSoftDecodePlayer final : public IPlayerInterface {
public:
    CSoftDecodePlayer() = default;
    ~CSoftDecodePlayer() override;

    // Objects come from the soft-player pool; null when it is exhausted.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size) noexcept;

    // Asks the library for a port and enters the player in the port table: 0, or -1 with last
    // error 51 (no port, or one the table cannot hold).
    int AcquirePort();

    std::int32_t SetOverlayMode(std::uint32_t first, std::uint32_t colourKey) override;
    std::int32_t ResetOverlayMode() override;
    std::int32_t OpenFile(const char* fileName) override;
    std::int32_t CloseFile() override;
    std::int32_t SetStreamOpenMode(std::uint32_t mode) override;
    std::int32_t OpenStream(const std::uint8_t* header, std::uint32_t length) override;
    std::int32_t SetDecodeEngine(std::uint8_t engine) override;
    std::int32_t CloseStream() override;
    std::int32_t SetSecretKey(std::int32_t type, const char* key, std::int32_t keyBits) override;
    std::int32_t OpenStreamEx(const std::uint8_t* header, std::uint32_t length) override;
    std::int32_t CloseStreamEx() override;
    std::int32_t Play(const PlayerWindowBlock* display) override;
    std::int32_t Stop() override;
    std::int32_t InputData(const std::uint8_t* buffer, std::uint32_t length) override;
    std::int32_t InputAudioData(const std::uint8_t* buffer, std::uint32_t length) override;
    std::int32_t AudioPreview(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t SetSyncRef(std::int32_t first, std::int32_t second) override;
    std::int32_t SyncToRef(std::int32_t first, std::int32_t second) override;
    std::int32_t EnableIVS(std::uint32_t enable) override;
    std::int32_t ClearIVS() override;
    std::int32_t GetTimeZone(void* out) override;
    std::int32_t ReversePlay() override;
    std::int32_t GetSystemTime(void* record) override;
    std::int32_t SetPlayedTimeEx(std::uint32_t time) override;
    std::int32_t GetPictureSize(LONG* width, LONG* height) override;
    std::int32_t GetYV12Image(std::uint8_t*, std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t SetDisplayPara(void*) override { return kPlayerNotOffered; }
    std::int32_t RefreshPlay() override;
    std::int32_t SetDisplayBuf(std::uint32_t count) override;
    std::int32_t GetDisplayBuf(std::uint32_t* count) override;
    std::int32_t ThrowBFrameNum(std::uint32_t count) override;
    std::int32_t PlaySound() override;
    std::int32_t StopSound() override;
    std::int32_t PlaySoundShare() override;
    std::int32_t StopSoundShare() override;
    std::int32_t GetSoundState() override;
    std::int32_t SetVolume(std::uint16_t volume) override;
    std::int32_t GetVolume(std::uint16_t* volume) override;
    std::int32_t CheckDiscontinuousFrameNum(std::int32_t check) override;
    std::int32_t SetRunTimeInfoCallBack(RendoRunTimeInfoCallBack callback, void* user) override;
    std::int32_t GetPlayedTime() override;
    std::int32_t GetPlayedFrames() override;
    std::int32_t GetSpecialData() override;
    std::int32_t SetDecCallBack(PlayerDecCallBack callback, void* user) override;
    std::int32_t SetDisplayCallBack(PlayerDisplayCallBack callback, void* user) override;
    std::int32_t RegisterDrawFun(RendoDrawCallBack callback, void* user) override;
    std::int32_t GetSourceBufferRemain() override;
    std::int32_t ResetSourceBuffer() override;
    std::int32_t ResetBuffer(std::uint32_t kind) override;
    std::int32_t Pause() override;
    std::int32_t Resume() override;
    std::int32_t Fast() override;
    std::int32_t Slow() override;
    std::int32_t OneByOne() override;
    float GetPlayPos() override;
    std::int32_t SetPlayPos(float position) override;
    std::int32_t GetFileTime() override;
    std::int32_t GetFileTotalFrames() override;
    std::int32_t OneByOneBack() override;
    std::int32_t SetFileEndCallback(PlayerFileEndCallBack callback, void* user) override;
    std::int32_t ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                  const char* fileName) override;
    std::int32_t ConvertToJpegFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                   const char* fileName) override;
    std::int32_t GetPort(LONG* port) override;
    std::int32_t GetChanHandle(std::uint32_t*) override { return kPlayerNotOffered; }
    std::int32_t GetLastError() override;
    std::int32_t GetBMP(std::uint8_t* buffer, std::uint32_t size, std::uint32_t* pictureSize) override;
    std::int32_t GetJPEG(std::uint8_t* buffer, std::uint32_t size, std::uint32_t* pictureSize) override;
    std::int32_t SetDisplayRegion(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                  std::uintptr_t d) override;
    std::int32_t GetVideoTrackCnt() override;
    std::int32_t SetVideoTrack(std::int32_t track) override;
    std::int32_t GetAudioTrackCnt() override;
    std::int32_t SetAudioTrack(std::int32_t track) override;
    std::int32_t GetKeyFramePos(std::uint32_t value, std::uint32_t kind, void* record) override;
    std::int32_t SetSycGroup(std::uint32_t group) override;
    std::int32_t SetKeyFrameDecodeLevel(std::uint32_t level) override;
    std::int32_t SetVehDecodeLevel(std::uint32_t level) override;
    std::int32_t SetDecodeFrameType(std::uint32_t type) override;
    std::int32_t SetRevPlayFluency(std::uint32_t value) override;

    // The library's relays: they find the player by port (or, for file end, by user value).
    static void ZENT_CALL DecCallBackRelay(LONG port, char* buffer, LONG size, void* frameInfo, void* user,
                                           LONG reserved);
    static void ZENT_CALL DisplayCallBackRelay(LONG port, char* buffer, LONG size, LONG width, LONG height,
                                               LONG stamp, LONG type, LONG reserved);
    static void ZENT_CALL FileEndCallbackRelay(LONG port, void* user);

private:
    // The player error of this port (0 without the entry).
    DWORD PlayerError() const;
    // Sets 500 + n after a false result; logs the message (port, arguments, n) when there is one.
    template <typename... L>
    std::int32_t Failed(const char* message, L... logArgs);
    template <typename Fn, typename... A>
    std::int32_t Call(Fn entry, const char* message, A... args);

    std::atomic<LONG> m_lPort{-1};
    std::atomic<PlayerFileEndCallBack> m_fnFileEndCallBack{nullptr};
    std::atomic<void*> m_pFileEndUser{nullptr};
    std::atomic<PlayerDecCallBack> m_fnDecCallBack{nullptr};
    std::atomic<void*> m_pDecUser{nullptr};
    std::atomic<PlayerDisplayCallBack> m_fnDisplayCallBack{nullptr};
    std::atomic<void*> m_pDisplayUser{nullptr};
    std::atomic<std::int32_t> m_iSoundShare{0};
};

// The player owning a port, or null; ports outside the table have none.
CSoftDecodePlayer* SoftPlayerByPort(const LONG* port, bool set = false, CSoftDecodePlayer* player = nullptr);

// Stops the process's exclusive sound (the library's stop-sound call takes no port): 0, or -1
// with 12 (entry not bound) or 51 (the library refused).
int PlayerStopSound();
