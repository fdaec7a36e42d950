// Audio clip upload: the session announces the clip on a link of its own, streams it from a
// local file or the caller's buffer in packets that each carry their length, from a send thread,
// and follows the device's status frames on the same link.
#pragma once

#include "PacedSession.h"

#include <BaseEngine.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

#include <cstdint>

class CAudioUploadSession final : public CBaseSession,
                                  public CPacedSession,
                                  public CPooled<CAudioUploadSession, 4, 512> {
public:
    CAudioUploadSession() = default;
    ~CAudioUploadSession() override;

    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override { return StopPaced(); }
    int FiniSession() override { return 0; }

    bool InitSession(std::int32_t index);
    // 0, or -1 with the last error.
    int Start(std::int32_t userId, const DUZ_AZU_AUDIO_UPLOAD_PARAM& param);

    std::int32_t State() const { return m_state.Value(); }

private:
    // The source and the clip name from the caller's parameters; false with the last error.
    bool TakeSource(const DUZ_AZU_AUDIO_UPLOAD_PARAM& param, char (&clip)[32]);
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void End(std::int32_t state);
    void SendThread() override;

    CPacedMemory m_memory;
    CPacedSource* m_source = nullptr;
    CTaskState m_state{DUZ_AZU_AUDIO_UPLOAD_NOT_STARTED};
};

class CAudioUploadEngine
    : public CBaseModule<CAudioUploadSession, kModuleAudioUpDown, CAudioUploadSession, 512> {
public:
    // The handle, or -1 with the last error (17 without parameters).
    static int StartUploadAudio(std::int32_t userId, const DUZ_AZU_AUDIO_UPLOAD_PARAM* param,
                                std::int32_t* handle);
};
