// The audio broadcast: one capture of the PC's audio input, coded once per block in each device
// coding, fanned out to at most 100 devices, each with its own link and send thread.
#pragma once

#include "VoiceCastSession.h"

#include <BaseEngine.h>
#include <zentnetsdk/ZentNetSDKVoice.h>

#include <cstdint>

class CVoiceCastEngine : public CBaseModule<CVoiceCastSession, kModuleVoiceCast, CVoiceCastSession, 100> {
public:
    static constexpr std::int32_t kMaxDevices = 100;

    // Registers the engine's force close, which at the final clean-up also ends the capture.
    static void Register();

    // Each returns 0, or -1 with the last error. The capture's start takes the engine's use,
    // kept for the process, so every other operation gives 12 until the first start.
    static int StartAudioCapture(DUZ_AZU_VOICECASTDATACALLBACK callback, void* user);
    static int StopAudioCapture();
    // A command of 0 is chosen by the device's version.
    static int AddDevice(const UserView& user, std::uint32_t command, std::uint32_t channelIndex,
                         std::int32_t* handle);
    static int DelDeviceByUser(std::int32_t userId);

    // A session that stops is fed no more blocks.
    static void EndFanOut(std::int32_t index);
};
