#include "VoiceCoder.h"

#include "AudioFrames.h"

#include <GlobalCtrl.h>
#include <audiocodec/G711Coder.h>
#include <audiocodec/G726Coder.h>
#include <audiocodec/WbAudioCoder.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

using namespace audiocodec;

namespace {

bool IsG711(VoiceAudioType type) {
    return type == kVoiceAudioMuLaw || type == kVoiceAudioALaw;
}

std::uint32_t LawOf(VoiceAudioType type) {
    return type == kVoiceAudioMuLaw ? kG711LawMu : kG711LawA;
}

// Takes the reset flag for one frame: set for the first frame after a create, then clear.
std::uint8_t TakeReset(std::uint8_t& flag) {
    const std::uint8_t reset = flag;
    flag = 0;
    return reset;
}

}  // namespace

int CVoiceCoder::Create(VoiceAudioType type, bool encoder, bool decoder) {
    Destroy();
    m_type = type;
    if (IsG711(type)) return 0;
    bool made = true;
    if (type == kVoiceAudioG726) {
        if (encoder) made = AudioG726EncoderCreate(&m_encoder) == AudioCallStatus::kOk;
        if (made && decoder) made = AudioG726DecoderCreate(&m_decoder) == AudioCallStatus::kOk;
        m_encodeReset = 1;
        m_decodeReset = 1;
    } else {
        if (encoder) made = AudioG722EncoderCreate(&m_encoder) == AudioCallStatus::kOk;
        if (made && decoder) made = AudioG722DecoderCreate(kWbSdkBitRate, &m_decoder) == AudioCallStatus::kOk;
    }
    if (made) return 0;
    Destroy();
    return Fail(DUZ_AZU_ERR_RESOURCES, -1);
}

void CVoiceCoder::Destroy() {
    if (m_type == kVoiceAudioG726) {
        if (m_encoder != kNoAudioHandle) AudioG726EncoderDestroy(m_encoder);
        AudioG726DecoderDestroy(m_decoder);
    } else {
        AudioG722EncoderDestroy(m_encoder);
        AudioG722DecoderDestroy(m_decoder);
    }
    m_encoder = kNoAudioHandle;
    m_decoder = kNoAudioHandle;
}

bool CVoiceCoder::Encode(const std::uint8_t* pcm, std::uint8_t* coded) {
    if (IsG711(m_type)) return EncodeG711Frame(LawOf(m_type), pcm, coded) == AudioCallStatus::kOk;
    if (m_encoder == kNoAudioHandle) return false;
    if (m_type == kVoiceAudioG726)
        return EncodeG726Frame(m_encoder, pcm, coded, TakeReset(m_encodeReset)) == AudioCallStatus::kOk;
    return EncodeG722Frame(m_encoder, pcm, coded) == AudioCallStatus::kOk;
}

bool CVoiceCoder::Decode(const std::uint8_t* coded, std::uint8_t* pcm) {
    if (IsG711(m_type)) return DecodeG711Frame(LawOf(m_type), coded, pcm) == AudioCallStatus::kOk;
    if (m_decoder == kNoAudioHandle) return false;
    if (m_type == kVoiceAudioG726)
        return DecodeG726Frame(m_decoder, coded, pcm, TakeReset(m_decodeReset)) == AudioCallStatus::kOk;
    return DecodeG722Frame(m_decoder, coded, pcm) == AudioCallStatus::kOk;
}
