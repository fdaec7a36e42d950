// The coders of one device audio coding, made once and then used frame by frame without
// allocating. A talk holds the encoder and decoder of its device's coding; the broadcast holds
// one encoder of each coding for all its devices.
#pragma once

#include "VoiceAudioType.h"

#include <audiocodec/AudioCallStatus.h>

#include <cstdint>

class CVoiceCoder {
public:
    CVoiceCoder() = default;
    ~CVoiceCoder() { Destroy(); }
    CVoiceCoder(const CVoiceCoder&) = delete;
    CVoiceCoder& operator=(const CVoiceCoder&) = delete;

    // Makes the states the coding needs (G.711 has none); a G.726 state starts from its reset
    // with the first frame after each create. 0, or -1 with 41 and nothing made.
    int Create(VoiceAudioType type, bool encoder, bool decoder);
    void Destroy();

    // One frame: CodingOf(type).pcmBlock bytes of PCM to codedFrame bytes, and back. Encode and
    // Decode may run on two threads at once; each one on one thread at a time.
    bool Encode(const std::uint8_t* pcm, std::uint8_t* coded);
    bool Decode(const std::uint8_t* coded, std::uint8_t* pcm);

    VoiceAudioType Type() const { return m_type; }
    const VoiceCoding& Coding() const { return CodingOf(m_type); }

private:
    VoiceAudioType m_type = kVoiceAudioWideband;
    audiocodec::AudioCoderHandle m_encoder = audiocodec::kNoAudioHandle;
    audiocodec::AudioCoderHandle m_decoder = audiocodec::kNoAudioHandle;
    std::uint8_t m_encodeReset = 0;
    std::uint8_t m_decodeReset = 0;
};
