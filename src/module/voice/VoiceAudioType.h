// The device's audio coding for talk and broadcast, and the sizes that follow from it.
#pragma once

#include <UserView.h>
#include <zrt/ZrtWave.h>

#include <cstdint>

constexpr std::uint32_t kCmdVoiceAudioQuery = 0x110044;
constexpr std::uint32_t kCmdVoiceTalk = 0x30500;
constexpr std::uint32_t kCmdVoiceTalkV30 = 0x111030;

enum VoiceAudioType : std::uint32_t {
    kVoiceAudioWideband = 0,
    kVoiceAudioMuLaw = 1,
    kVoiceAudioALaw = 2,
    kVoiceAudioG726 = 6,
};

struct VoiceCoding {
    std::uint32_t sampleRate;
    std::uint32_t pcmBlock;    // bytes of PCM in one frame
    std::uint32_t codedFrame;  // bytes of one coded frame
};

// Any value but the G.711 and G.726 ones counts as the wideband coder.
VoiceAudioType ToVoiceAudioType(std::uint32_t value);
const VoiceCoding& CodingOf(VoiceAudioType type);
// The wave format of a coding's PCM: mono, 16 bits, the coding's rate.
ZRT_WAVE_FORMAT VoiceWaveFormat(const VoiceCoding& coding);
// The first byte of the device's answer to the coding query; the wideband coder when the query
// fails or the answer is empty. The last error is left as it was.
VoiceAudioType QueryVoiceAudioType(std::int32_t userId, bool* queried = nullptr);
// The same query for the application, with its outcome in the log.
VoiceAudioType CurrentAudioCompress(std::int32_t userId);
// The start command: the one given, or chosen by the device's version when 0.
std::uint32_t VoiceStartCommand(const UserView& user, std::uint32_t command);
