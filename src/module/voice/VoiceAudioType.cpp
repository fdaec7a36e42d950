#include "VoiceAudioType.h"

#include <CommandRoad.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <UserCtrl.h>

namespace {
constexpr VoiceCoding kWideband{16000, 1280, 80};
constexpr VoiceCoding kG711{8000, 320, 160};
constexpr VoiceCoding kG726{8000, 640, 80};
}  // namespace

VoiceAudioType ToVoiceAudioType(std::uint32_t value) {
    switch (value) {
    case kVoiceAudioMuLaw:
        return kVoiceAudioMuLaw;
    case kVoiceAudioALaw:
        return kVoiceAudioALaw;
    case kVoiceAudioG726:
        return kVoiceAudioG726;
    default:
        return kVoiceAudioWideband;
    }
}

const VoiceCoding& CodingOf(VoiceAudioType type) {
    if (type == kVoiceAudioMuLaw || type == kVoiceAudioALaw) return kG711;
    return type == kVoiceAudioG726 ? kG726 : kWideband;
}

ZRT_WAVE_FORMAT VoiceWaveFormat(const VoiceCoding& coding) {
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kSampleBytes = 2;
    return ZRT_WAVE_FORMAT{kPcm, 1, coding.sampleRate, coding.sampleRate * kSampleBytes, kSampleBytes, 16};
}

VoiceAudioType QueryVoiceAudioType(std::int32_t userId, bool* queried) {
    DeviceReply reply;
    bool ok = false;
    {
        const CKeepLastError keep;
        ok = DoSimpleCommandToDvr(userId, kCmdVoiceAudioQuery, nullptr, 0, 0, reply) == 0;
    }
    if (queried) *queried = ok;
    if (!ok || reply.body.empty()) return kVoiceAudioWideband;
    return ToVoiceAudioType(reply.body[0]);
}

VoiceAudioType CurrentAudioCompress(std::int32_t userId) {
    SDK_LOG_INF("GetCurrentAudioCompress");
    bool queried = false;
    const VoiceAudioType type = QueryVoiceAudioType(userId, &queried);
    if (queried)
        SDK_LOG_INF("out GetCurrentAudioCompress %d %d", static_cast<int>(userId), static_cast<int>(type));
    else
        SDK_LOG_ERR("out GetCurrentAudioCompress fail %d %d", static_cast<int>(userId), 0);
    return type;
}

std::uint32_t VoiceStartCommand(const UserView& user, std::uint32_t command) {
    if (command != 0) return command;
    return user.deviceVersion >= kVersionNewLogin ? kCmdVoiceTalkV30 : kCmdVoiceTalk;
}
