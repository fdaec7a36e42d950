// One two-way talk of application data: the frames the application queues go to the device, the
// device's frames come back to the application's callback.
#pragma once

#include "VoiceAudioType.h"
#include "VoiceLink.h"

#include <BaseEngine.h>
#include <zentnetsdk/ZentNetSDKVoice.h>

#include <cstdint>

// What a start export hands to the engine.
struct VoiceTalkParam {
    std::int32_t userId = -1;
    std::uint32_t command = 0;  // 0: by the device's version
    std::uint32_t channelIndex = 0;
    DUZ_AZU_VOICEDATACALLBACK callback = nullptr;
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
    static int VoiceTalkRecvCallBack(void* context, std::uint8_t* buffer, std::uint32_t length,
                                     std::uint32_t status);
    void OnRecvData(const std::uint8_t* piece, std::uint32_t length);
    void Deliver(const std::uint8_t* data, std::uint32_t length);

    std::int32_t m_index = -1;
    VoiceTalkParam m_param;
    VoiceAudioType m_type = kVoiceAudioWideband;
    CVoiceLink m_link;
    std::uint8_t m_packet[4 + DUZ_AZU_VOICE_SEND_MAX] = {};  // guarded by m_packetLock
    CZrtMutex m_packetLock;
    bool m_linkCounted = false;
};
