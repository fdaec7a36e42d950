// One frame of each audio coder, on the byte buffers the frame exports are given: PCM is copied
// through aligned sample arrays, so callers' buffers need no alignment. Results are the coders'
// own statuses.
#pragma once

#include <audiocodec/AudioCallStatus.h>

#include <cstdint>

using audiocodec::AudioCallStatus;
using audiocodec::AudioCoderHandle;

AudioCallStatus EncodeG711Frame(std::uint32_t law, const std::uint8_t* pcm, std::uint8_t* codes);
AudioCallStatus DecodeG711Frame(std::uint32_t law, const std::uint8_t* codes, std::uint8_t* pcm);

AudioCallStatus EncodeG722Frame(AudioCoderHandle handle, const std::uint8_t* pcm, std::uint8_t* coded);
AudioCallStatus DecodeG722Frame(AudioCoderHandle handle, const std::uint8_t* coded, std::uint8_t* pcm);

AudioCallStatus EncodeG726Frame(AudioCoderHandle handle, const std::uint8_t* pcm, std::uint8_t* codes,
                                std::uint8_t reset);
AudioCallStatus DecodeG726Frame(AudioCoderHandle handle, const std::uint8_t* codes, std::uint8_t* pcm,
                                std::uint8_t reset);

// The last error a status leaves: 0, 17, 41, or none (the coder refused the frame).
bool AudioStatusSetsError(AudioCallStatus status, std::uint32_t* error);
