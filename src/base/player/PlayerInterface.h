// The one abstraction through which the SDK decodes and shows video and plays audio. Live view,
// playback and the local record tools drive players only through these operations.
//
// Results: 0 success; -1 failure with the thread's last error set; -2 the implementation does not
// offer the operation (nothing set). The value-returning operations say so. A player has no lock:
// its callers serialise their calls on it.
#pragma once

#include "RendoKitApi.h"

#include <cstdint>

// The caller's display record: the window, then five words that only the card player reads.
struct PlayerWindowBlock {
    std::uintptr_t window;
    std::uintptr_t words[5];
};

using PlayerDecCallBack = void(ZENT_CALL*)(char* buffer, LONG size, void* frameInfo, void* user);
using PlayerDisplayCallBack = void(ZENT_CALL*)(char* buffer, LONG size, LONG width, LONG height, LONG stamp,
                                               LONG type, void* user);
using PlayerFileEndCallBack = void(ZENT_CALL*)(void* user);

inline constexpr std::int32_t kPlayerOk = 0;
inline constexpr std::int32_t kPlayerFailed = -1;
inline constexpr std::int32_t kPlayerNotOffered = -2;

class IPlayerInterface {
public:
    virtual ~IPlayerInterface() = default;
    IPlayerInterface() = default;
    IPlayerInterface(const IPlayerInterface&) = delete;
    IPlayerInterface& operator=(const IPlayerInterface&) = delete;

    virtual std::int32_t SetOverlayMode(std::uint32_t first, std::uint32_t colourKey) = 0;
    virtual std::int32_t ResetOverlayMode() = 0;
    virtual std::int32_t OpenFile(const char* fileName) = 0;
    virtual std::int32_t CloseFile() = 0;
    virtual std::int32_t SetStreamOpenMode(std::uint32_t mode) = 0;
    virtual std::int32_t OpenStream(const std::uint8_t* header, std::uint32_t length) = 0;
    virtual std::int32_t SetDecodeEngine(std::uint8_t engine) = 0;
    virtual std::int32_t CloseStream() = 0;
    virtual std::int32_t SetSecretKey(std::int32_t type, const char* key, std::int32_t keyBits) = 0;
    virtual std::int32_t OpenStreamEx(const std::uint8_t* header, std::uint32_t length) = 0;
    virtual std::int32_t CloseStreamEx() = 0;
    virtual std::int32_t Play(const PlayerWindowBlock* display) = 0;
    virtual std::int32_t Stop() = 0;
    // Soft player: 0 or -1 (a full buffer, no error set); card player: the bytes taken or -1.
    virtual std::int32_t InputData(const std::uint8_t* buffer, std::uint32_t length) = 0;
    virtual std::int32_t InputAudioData(const std::uint8_t* buffer, std::uint32_t length) = 0;
    virtual std::int32_t AudioPreview(std::uint32_t on) = 0;
    virtual std::int32_t SetSyncRef(std::int32_t first, std::int32_t second) = 0;
    virtual std::int32_t SyncToRef(std::int32_t first, std::int32_t second) = 0;
    virtual std::int32_t EnableIVS(std::uint32_t enable) = 0;
    virtual std::int32_t ClearIVS() = 0;
    virtual std::int32_t GetTimeZone(void* out) = 0;
    virtual std::int32_t ReversePlay() = 0;
    virtual std::int32_t GetSystemTime(void* record) = 0;
    virtual std::int32_t SetPlayedTimeEx(std::uint32_t time) = 0;
    virtual std::int32_t GetPictureSize(LONG* width, LONG* height) = 0;
    virtual std::int32_t GetYV12Image(std::uint8_t* buffer, std::uint32_t size) = 0;
    virtual std::int32_t SetDisplayPara(void* record) = 0;
    virtual std::int32_t RefreshPlay() = 0;
    virtual std::int32_t SetDisplayBuf(std::uint32_t count) = 0;
    virtual std::int32_t GetDisplayBuf(std::uint32_t* count) = 0;
    virtual std::int32_t ThrowBFrameNum(std::uint32_t count) = 0;
    virtual std::int32_t PlaySound() = 0;
    virtual std::int32_t StopSound() = 0;
    virtual std::int32_t PlaySoundShare() = 0;
    virtual std::int32_t StopSoundShare() = 0;
    // 1 exclusive sound on in the process, 2 this player's shared sound, 0 neither.
    virtual std::int32_t GetSoundState() = 0;
    virtual std::int32_t SetVolume(std::uint16_t volume) = 0;
    virtual std::int32_t GetVolume(std::uint16_t* volume) = 0;
    virtual std::int32_t CheckDiscontinuousFrameNum(std::int32_t check) = 0;
    virtual std::int32_t SetRunTimeInfoCallBack(RendoRunTimeInfoCallBack callback, void* user) = 0;
    virtual std::int32_t GetPlayedTime() = 0;
    virtual std::int32_t GetPlayedFrames() = 0;
    virtual std::int32_t GetSpecialData() = 0;
    virtual std::int32_t SetDecCallBack(PlayerDecCallBack callback, void* user) = 0;
    virtual std::int32_t SetDisplayCallBack(PlayerDisplayCallBack callback, void* user) = 0;
    virtual std::int32_t RegisterDrawFun(RendoDrawCallBack callback, void* user) = 0;
    virtual std::int32_t GetSourceBufferRemain() = 0;
    virtual std::int32_t ResetSourceBuffer() = 0;
    virtual std::int32_t ResetBuffer(std::uint32_t kind) = 0;
    virtual std::int32_t Pause() = 0;
    virtual std::int32_t Resume() = 0;
    virtual std::int32_t Fast() = 0;
    virtual std::int32_t Slow() = 0;
    virtual std::int32_t OneByOne() = 0;
    virtual float GetPlayPos() = 0;
    virtual std::int32_t SetPlayPos(float position) = 0;
    virtual std::int32_t GetFileTime() = 0;
    virtual std::int32_t GetFileTotalFrames() = 0;
    virtual std::int32_t OneByOneBack() = 0;
    virtual std::int32_t SetFileEndCallback(PlayerFileEndCallBack callback, void* user) = 0;
    virtual std::int32_t ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                          const char* fileName) = 0;
    virtual std::int32_t ConvertToJpegFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                           const char* fileName) = 0;
    virtual std::int32_t GetPort(LONG* port) = 0;
    virtual std::int32_t GetChanHandle(std::uint32_t* handle) = 0;
    virtual std::int32_t GetLastError() = 0;
    virtual std::int32_t GetBMP(std::uint8_t* buffer, std::uint32_t size, std::uint32_t* pictureSize) = 0;
    virtual std::int32_t GetJPEG(std::uint8_t* buffer, std::uint32_t size, std::uint32_t* pictureSize) = 0;
    virtual std::int32_t SetDisplayRegion(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                          std::uintptr_t d) = 0;
    virtual std::int32_t GetVideoTrackCnt() = 0;
    virtual std::int32_t SetVideoTrack(std::int32_t track) = 0;
    virtual std::int32_t GetAudioTrackCnt() = 0;
    virtual std::int32_t SetAudioTrack(std::int32_t track) = 0;
    // 1 success, 0 failure: the reverse of the other operations.
    virtual std::int32_t GetKeyFramePos(std::uint32_t value, std::uint32_t kind, void* record) = 0;
    virtual std::int32_t SetSycGroup(std::uint32_t group) = 0;
    virtual std::int32_t SetKeyFrameDecodeLevel(std::uint32_t level) = 0;
    virtual std::int32_t SetVehDecodeLevel(std::uint32_t level) = 0;
    virtual std::int32_t SetDecodeFrameType(std::uint32_t type) = 0;
    virtual std::int32_t SetRevPlayFluency(std::uint32_t value) = 0;
};
