// The card player: one channel of the decode card, every operation one card call on the
// channel handle it took at construction. Objects live in a pool of at most 64.
#pragma once

#include "PlayerInterface.h"

#include <cstdint>

inline constexpr std::int32_t kFirstFreeCardChannel = -1;

class CHardDecodePlayer final : public IPlayerInterface {
public:
    CHardDecodePlayer() = default;
    ~CHardDecodePlayer() override;

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size) noexcept;

    // Takes the first free channel (negative argument) or the given one: 0, or -1 with error 4.
    int TakeChannel(std::int32_t channel);

    std::int32_t SetOverlayMode(std::uint32_t, std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t ResetOverlayMode() override { return kPlayerNotOffered; }
    std::int32_t OpenFile(const char* fileName) override;
    std::int32_t CloseFile() override;
    std::int32_t SetStreamOpenMode(std::uint32_t mode) override;
    std::int32_t OpenStream(const std::uint8_t* header, std::uint32_t length) override;
    std::int32_t SetDecodeEngine(std::uint8_t) override { return kPlayerNotOffered; }
    std::int32_t CloseStream() override;
    std::int32_t SetSecretKey(std::int32_t, const char*, std::int32_t) override { return kPlayerNotOffered; }
    std::int32_t OpenStreamEx(const std::uint8_t* header, std::uint32_t length) override;
    std::int32_t CloseStreamEx() override;
    std::int32_t Play(const PlayerWindowBlock* display) override;
    std::int32_t Stop() override;
    std::int32_t InputData(const std::uint8_t* buffer, std::uint32_t length) override;
    std::int32_t InputAudioData(const std::uint8_t* buffer, std::uint32_t length) override;
    std::int32_t AudioPreview(std::uint32_t on) override;
    std::int32_t SetSyncRef(std::int32_t, std::int32_t) override { return kPlayerNotOffered; }
    std::int32_t SyncToRef(std::int32_t, std::int32_t) override { return kPlayerNotOffered; }
    std::int32_t EnableIVS(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t ClearIVS() override { return kPlayerNotOffered; }
    std::int32_t GetTimeZone(void*) override { return kPlayerNotOffered; }
    std::int32_t ReversePlay() override { return kPlayerNotOffered; }
    std::int32_t GetSystemTime(void*) override { return kPlayerNotOffered; }
    std::int32_t SetPlayedTimeEx(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t GetPictureSize(LONG* width, LONG* height) override;
    std::int32_t GetYV12Image(std::uint8_t* buffer, std::uint32_t size) override;
    std::int32_t SetDisplayPara(void* record) override;
    std::int32_t RefreshPlay() override { return kPlayerNotOffered; }
    std::int32_t SetDisplayBuf(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t GetDisplayBuf(std::uint32_t*) override { return kPlayerNotOffered; }
    std::int32_t ThrowBFrameNum(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t PlaySound() override;
    std::int32_t StopSound() override;
    std::int32_t PlaySoundShare() override { return kPlayerNotOffered; }
    std::int32_t StopSoundShare() override { return kPlayerNotOffered; }
    std::int32_t GetSoundState() override { return m_sound ? 1 : 0; }
    std::int32_t SetVolume(std::uint16_t volume) override;
    std::int32_t GetVolume(std::uint16_t*) override { return kPlayerNotOffered; }
    std::int32_t CheckDiscontinuousFrameNum(std::int32_t) override { return kPlayerNotOffered; }
    std::int32_t SetRunTimeInfoCallBack(RendoRunTimeInfoCallBack, void*) override {
        return kPlayerNotOffered;
    }
    std::int32_t GetPlayedTime() override;
    std::int32_t GetPlayedFrames() override;
    std::int32_t GetSpecialData() override;
    std::int32_t SetDecCallBack(PlayerDecCallBack, void*) override { return kPlayerNotOffered; }
    std::int32_t SetDisplayCallBack(PlayerDisplayCallBack, void*) override { return kPlayerNotOffered; }
    std::int32_t RegisterDrawFun(RendoDrawCallBack callback, void* user) override;
    std::int32_t GetSourceBufferRemain() override { return 0; }
    std::int32_t ResetSourceBuffer() override { return kPlayerNotOffered; }
    std::int32_t ResetBuffer(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t Pause() override;
    std::int32_t Resume() override;
    std::int32_t Fast() override { return kPlayerNotOffered; }
    std::int32_t Slow() override { return kPlayerNotOffered; }
    std::int32_t OneByOne() override { return kPlayerNotOffered; }
    float GetPlayPos() override;
    std::int32_t SetPlayPos(float position) override;
    std::int32_t GetFileTime() override;
    std::int32_t GetFileTotalFrames() override;
    std::int32_t OneByOneBack() override { return kPlayerNotOffered; }
    std::int32_t SetFileEndCallback(PlayerFileEndCallBack, void*) override { return kPlayerNotOffered; }
    std::int32_t ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                  const char* fileName) override;
    std::int32_t ConvertToJpegFile(char*, LONG, LONG, LONG, LONG, const char*) override {
        return kPlayerNotOffered;
    }
    std::int32_t GetPort(LONG* port) override;
    std::int32_t GetChanHandle(std::uint32_t* handle) override;
    std::int32_t GetLastError() override;
    std::int32_t GetBMP(std::uint8_t*, std::uint32_t, std::uint32_t*) override { return kPlayerNotOffered; }
    std::int32_t GetJPEG(std::uint8_t*, std::uint32_t, std::uint32_t*) override { return kPlayerNotOffered; }
    std::int32_t SetDisplayRegion(std::uintptr_t, std::uintptr_t, std::uintptr_t, std::uintptr_t) override {
        return kPlayerNotOffered;
    }
    std::int32_t GetVideoTrackCnt() override { return kPlayerNotOffered; }
    std::int32_t SetVideoTrack(std::int32_t) override { return kPlayerNotOffered; }
    std::int32_t GetAudioTrackCnt() override { return kPlayerNotOffered; }
    std::int32_t SetAudioTrack(std::int32_t) override { return kPlayerNotOffered; }
    std::int32_t GetKeyFramePos(std::uint32_t, std::uint32_t, void*) override { return kPlayerNotOffered; }
    std::int32_t SetSycGroup(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t SetKeyFrameDecodeLevel(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t SetVehDecodeLevel(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t SetDecodeFrameType(std::uint32_t) override { return kPlayerNotOffered; }
    std::int32_t SetRevPlayFluency(std::uint32_t) override { return kPlayerNotOffered; }

private:
    template <typename Fn, typename... A>
    std::int32_t Call(Fn entry, A... args);
    // A getter with one out value; failure or a missing entry answer `failed`.
    template <typename Fn>
    DWORD Query(Fn entry, DWORD failed);

    std::int32_t m_channel = -1;
    DWORD m_handle = 0xFFFFFFFFu;  // kept here: a device release empties the table under a live player
    bool m_sound = false;
};

// A card player on the first free channel (negative) or the given one, or null: 66 no library,
// 4 no such channel free, or an exhausted pool.
IPlayerInterface* CreateHardPlayer(std::int32_t channel);
// 0, or -1 with 17 for null or a player of another kind.
int DestroyHardPlayer(IPlayerInterface* player);
