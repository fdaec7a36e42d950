// One device of the audio broadcast: its link, its send queue and the device's coding. The
// broadcast's capture hands it each block already coded in that coding.
#pragma once

#include "VoiceAudioType.h"
#include "VoiceLink.h"

#include <BaseEngine.h>

#include <cstdint>

class CVoiceCastSession : public CBaseSession, public CPooled<CVoiceCastSession, 4, 512> {
public:
    static constexpr std::uint32_t kPacketBytes = 360;

    CVoiceCastSession();
    ~CVoiceCastSession() override = default;

    std::int32_t GetUserID() override { return m_userId; }
    int Stop() override;
    int FiniSession() override { return 0; }

    int Init(std::int32_t index, std::int32_t userId, std::uint32_t command, std::uint32_t channelIndex);
    int Start();
    // Queues one coded block as a packet; -1 when it is too long (nothing queued).
    int InputData(const std::uint8_t* data, std::uint32_t length);
    bool Sending() const { return m_link.Sending(); }
    VoiceAudioType AudioType() const { return m_type; }

private:
    static int VoiceCastRecvCallBack(void* context, std::uint8_t* buffer, std::uint32_t length,
                                     std::uint32_t status);

    std::int32_t m_index = -1;
    std::int32_t m_userId = -1;
    std::uint32_t m_command = 0;
    std::uint32_t m_channelIndex = 0;
    VoiceAudioType m_type = kVoiceAudioWideband;
    CVoiceLink m_link;
    bool m_linkCounted = false;
};
