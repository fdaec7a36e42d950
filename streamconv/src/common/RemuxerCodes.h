// Result codes and container numbers of the conversion library, as C++ constants.
#pragma once

#include <streamconv/Remuxer.h>

#include <cstdint>

namespace streamconv {

constexpr std::uint32_t kOk = REMUXER_OK;
constexpr std::uint32_t kErrHandle = REMUXER_ERR_HANDLE;
constexpr std::uint32_t kErrUnsupported = REMUXER_ERR_UNSUPPORTED;
constexpr std::uint32_t kErrNoMemory = REMUXER_ERR_NO_MEMORY;
constexpr std::uint32_t kErrParameter = REMUXER_ERR_PARAMETER;
constexpr std::uint32_t kErrState = REMUXER_ERR_STATE;
constexpr std::uint32_t kErrOverflow = REMUXER_ERR_OVERFLOW;
constexpr std::uint32_t kErrStopped = REMUXER_ERR_STOPPED;
constexpr std::uint32_t kErrFile = REMUXER_ERR_FILE;
constexpr std::uint32_t kErrAudio = REMUXER_ERR_AUDIO;

// Demultiplexer and multiplexer state words.
constexpr std::uint32_t kStateRunning = 0;
constexpr std::uint32_t kStateStopped = 2;

// Source data larger than a demultiplexer's input buffer cannot be framed.
constexpr std::uint32_t kInputBufferSize = 0x200000;

// Progress written when there is no source file.
constexpr std::uint32_t kNoProgress = 0xFFFFFFFFu;

// Video codec ids of the media header.
constexpr std::uint32_t kVideoNone = 0;
constexpr std::uint32_t kVideoPrivate = 1;
constexpr std::uint32_t kVideoMpeg2 = 2;
constexpr std::uint32_t kVideoMpeg4Visual = 3;
constexpr std::uint32_t kVideoMjpeg = 4;
constexpr std::uint32_t kVideoH265 = 5;
constexpr std::uint32_t kVideoSvac = 6;
constexpr std::uint32_t kVideoH264 = 256;

// Audio codec ids of the media header.
constexpr std::uint32_t kAudioImaAdpcm = 0x1000;
constexpr std::uint32_t kAudioOld1011 = 0x1011;
constexpr std::uint32_t kAudioOld1012 = 0x1012;
constexpr std::uint32_t kAudioOld1013 = 0x1013;
constexpr std::uint32_t kAudioMpeg = 0x2000;
constexpr std::uint32_t kAudioAac = 0x2001;
constexpr std::uint32_t kAudioAdpcm3000 = 0x3000;
constexpr std::uint32_t kAudioPcm7000 = 0x7000;
constexpr std::uint32_t kAudioPcm16 = 0x7001;
constexpr std::uint32_t kAudioG711U = 0x7110;
constexpr std::uint32_t kAudioG711A = 0x7111;
constexpr std::uint32_t kAudioG722 = 0x7221;
constexpr std::uint32_t kAudioG726 = 0x7260;
constexpr std::uint32_t kAudioG726b = 0x7261;
constexpr std::uint32_t kAudioG726_16 = 0x7262;

// Frame types of the frame description.
constexpr std::uint32_t kFrameI = 1;
constexpr std::uint32_t kFrameP = 2;
constexpr std::uint32_t kFrameB = 3;
constexpr std::uint32_t kFrameAudio = 4;
constexpr std::uint32_t kFramePrivate = 5;

// The maker's company mark 'Q' 'R' as a 16-bit number.
constexpr std::uint32_t kCompanyMark = 0x5152;

}  // namespace streamconv
