/*
 * Maps stream types, frame types and sample rates to the numbers used elsewhere, through small
 * tables and a switch. AudioParamsFromFrameInfo builds on the stream type lookup to update audio
 * parameters from a frame description.
 */
#include "codec_headers/CodecHeaders.h"
#include "common/RemuxerCodes.h"

namespace streamconv {

std::uint32_t CodecIdFromStreamType(std::uint32_t streamType) {
    struct Row {
        std::uint32_t streamType, codec;
    };
    static constexpr Row kRows[] = {
        {0x02, kVideoMpeg2},       {0x03, kAudioMpeg}, {0x04, kAudioMpeg},  {0x0F, kAudioAac},
        {0x10, kVideoMpeg4Visual}, {0x1B, kVideoH264}, {0x80, kVideoSvac},  {0x90, kAudioG711A},
        {0x91, kAudioG711U},       {0x92, kAudioG722}, {0x93, 0x7231},      {0x96, kAudioG726},
        {0x98, kAudioG726_16},     {0x99, 0x7290},     {0x9C, kAudioPcm16}, {0xB0, kVideoPrivate},
        {0xB1, kVideoMjpeg},
    };
    for (const Row& r : kRows)
        if (r.streamType == streamType) return r.codec;
    // Zero doubles as the "not found" mark, so no row may map to codec 0.
    return 0;
}

std::uint32_t FrameCodeFromType(std::uint32_t frameType) {
    switch (frameType) {
    case kFrameI:
        return 3;
    case kFrameP:
        return 1;
    case kFrameB:
        return 0;
    case kFrameAudio:
        return 4;
    case kFramePrivate:
        return 5;
    default:
        // The same value as a B frame, so a caller cannot tell an unknown type from B by the
        // result.
        return 0;
    }
}

std::uint32_t AacSampleRateIndex(std::uint32_t sampleRate) {
    static constexpr std::uint32_t kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                               22050, 16000, 12000, 11025, 8000,  7350};
    for (std::uint32_t i = 0; i < sizeof(kRates) / sizeof(kRates[0]); ++i)
        if (kRates[i] == sampleRate) return i;
    // Also the index of 16000, so an unlisted rate is treated as 16000 Hz; 44100 gives 4.
    return 8;
}

// The payload type's codec wins over the stream type's, and a stream type without a table row
// leaves the codec as it was.
void AudioParamsFromFrameInfo(const RemuxerFrameInfo& info, AudioParams& p) {
    if (info.audioCodecFromPayloadType != 0)
        p.codec = info.audioCodecFromPayloadType;
    else if (info.audioStreamType != 0 && CodecIdFromStreamType(info.audioStreamType) != 0)
        p.codec = CodecIdFromStreamType(info.audioStreamType);
    if (info.audioChannels != 0) p.channels = info.audioChannels;
    if (info.audioSampleRate != 0) p.sampleRate = info.audioSampleRate;
    if (info.audioBitRate != 0) p.bitRate = info.audioBitRate;
}

}  // namespace streamconv
