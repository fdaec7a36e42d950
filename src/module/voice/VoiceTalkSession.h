// One two-way talk with a device's audio channel. In the SDK-audio forms the talk captures the
// PC's input, codes it in the device's coding and sends it, and decodes and plays what the
// device sends; in the application-data forms it only carries the application's coded frames.
#pragma once

#include "VoiceAudioType.h"
#include "VoiceCoder.h"
#include "VoiceLink.h"
#include "WaveIn.h"
#include "WaveOut.h"

#include <BaseEngine.h>
#include <zentnetsdk/ZentNetSDKVoice.h>

#include <cstdint>

// What a start export hands to the engine.
struct VoiceTalkParam {
    std::int32_t userId = -1;
    bool sdkAudio = false;      // the SDK captures, codes, decodes and plays
    bool receiveOnly = false;   // the 4-argument callback: only the device's audio, nothing captured
    bool pcm = false;           // the callback gets PCM instead of coded frames
    std::uint32_t command = 0;  // 0: by the device's version
    std::uint32_t channelIndex = 0;
    DUZ_AZU_VOICEDATACALLBACK callback = nullptr;
    DUZ_AZU_VOICEDATACALLBACK_V31 callbackV31 = nullptr;
    void* user = nullptr;
};

class CVoiceTalkSession : public CBaseSession, public CPooled<CVoiceTalkSession, 4, 512> {
public:
    CVoiceTalkSession();
    ~CVoiceTalkSession() override = default;

    std::int32_t GetUserID() override { return m_param.userId; }
    int Stop() override;
    int FiniSession() override { return 0; }

    int Init(std::int32_t index, const VoiceTalkParam& param);
    int Start();
    int InputData(const std::uint8_t* data, std::uint32_t length);
    int SetVolume(std::uint32_t volume);
    VoiceAudioType AudioType() const { return m_type; }

private:
    static constexpr std::uint32_t kRecvBytes = 10240;
    static constexpr std::uint32_t kMaxPcmBlock = 1280;
    static constexpr std::uint32_t kMaxCodedFrame = 160;

    static int VoiceTalkRecvCallBack(void* context, std::uint8_t* buffer, std::uint32_t length,
                                     std::uint32_t status);
    static void VoiceTalkWaveInCallBack(const unsigned char* data, std::uint32_t bytes, void* context);
    int OpenAudio();
    void CloseAudio();
    void OnCapturedAudio(const std::uint8_t* block, std::uint32_t length);
    void OnRecvData(const std::uint8_t* piece, std::uint32_t length);
    void AssembleFrames(const std::uint8_t* payload, std::uint32_t length);
    void OnDeviceAudio(const std::uint8_t* frame);
    void Deliver(const std::uint8_t* data, std::uint32_t length);
    void CallBack(const std::uint8_t* data, std::uint32_t length, std::uint32_t direction);

    std::int32_t m_index = -1;
    VoiceTalkParam m_param;
    VoiceAudioType m_type = kVoiceAudioWideband;
    CVoiceLink m_link;
    bool m_linkCounted = false;

    // SDK audio: the coders, the devices and the frames in between. Capture works on the
    // wave-in thread, the device's audio on the receive thread, each on its own buffers.
    CVoiceCoder m_coder;
    CWaveIn* m_waveIn = nullptr;
    CWaveOut* m_waveOut = nullptr;
    bool m_holdsAudioIn = false;
    std::uint8_t m_capturedFrame[kMaxCodedFrame] = {};
    std::uint8_t m_recv[kRecvBytes] = {};
    std::uint32_t m_recvFill = 0;
    std::uint8_t m_playBlock[kMaxPcmBlock] = {};
};
