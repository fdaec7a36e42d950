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
// True for a status of success; the last error is then 0, else the one the status names, if any.
bool AudioCallDone(AudioCallStatus status);

// The coder handles of the exports: a coder, or kNoAudioCoder with the status's last error. The
// G.726 creates also store the handle through where (17 when it is null).
extern void* const kNoAudioCoder;
void* CreateG722Encoder();
void* CreateG722Decoder(int bitRate);
void* CreateG726Encoder(void** where);
void* CreateG726Decoder(void** where);
void* AsCoderPointer(AudioCoderHandle handle);
AudioCoderHandle AsCoderHandle(void* handle);
// Releases return nothing; only the G.726 encoder's reports a handle it does not know (17).
void ReleaseG726Encoder(void* handle);
