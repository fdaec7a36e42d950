// Stateless codec-header routines: frame parameters of one video frame, the unit classifiers,
// the sequence-header parsers and start-code search. They read caller memory through bounded
// readers and never change it.
#pragma once

#include "session/RemuxerFrameInfo.h"

#include <cstdint>
#include <span>

namespace streamconv {

using ConstBytes = std::span<const std::uint8_t>;

// Frame types as GetVideoFramePara gives them (the reverse of the frame description's numbers).
constexpr std::uint16_t kParaI = 3;
constexpr std::uint16_t kParaP = 2;
constexpr std::uint16_t kParaB = 1;

struct VideoFramePara {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t frameType = 0;
    std::uint16_t interlace = 0;
    float frameRate = 0.0f;
};

// Fields that a codec does not provide are left as the caller set them.
std::uint32_t GetVideoFramePara(std::uint32_t codec, ConstBytes frame, VideoFramePara& out);

// Unit kinds of the classifiers.
constexpr int kUnitNone = 0;
constexpr int kUnitB = 1;
constexpr int kUnitP = 2;
constexpr int kUnitI = 3;
constexpr int kUnitOther = 4;
constexpr int kUnitHeader = 5;
constexpr int kUnitDelimiter = 6;

int ClassifyMpeg4VisualUnit(ConstBytes unit);
int ClassifyH264Nal(ConstBytes nal);  // nal begins 00 00 00 01

struct H264SpsInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t interlace = 0;
    std::uint32_t log2MaxFrameNum = 4;
    bool hasFrameRate = false;
    float frameRate = 0.0f;
};
// rbsp: the NAL unit after its start code, NAL header byte included.
bool ParseH264Sps(ConstBytes nal, H264SpsInfo& out);
// slice_type of a slice NAL (header byte included); -1 when unreadable.
int ReadSliceType(ConstBytes nal);

struct Mpeg4VisualVolInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t interlace = 0;
    std::uint32_t intervalMs = 40;
    std::uint32_t lowDelay = 1;
};
// unit: the video object layer after its 4-byte start code.
bool ParseMpeg4VisualVol(ConstBytes unit, Mpeg4VisualVolInfo& out);

struct H265SpsInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
// nal: with its 2-byte NAL header.
bool ParseH265Sps(ConstBytes nal, H265SpsInfo& out);
// 0 B, 1 P, 2 I; -1 unreadable or not a slice, -2 another slice type.
int H265SliceType(ConstBytes nal);

struct SvacSeqInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t interlace = 0;
    std::uint32_t frameRate = 0;
};
// data: after the 4-byte start code and the one header byte.
bool ParseSeqHeader6(ConstBytes data, SvacSeqInfo& out);
// 0 I, 1 P, 2 B; -1 when no picture unit can be typed.
int PictureType6(ConstBytes frame);

// Offset of the first start code (00 00 00 01, 00 00 01 or either) in positions 0..size-4,
// or -1 when the size is below 4 or none is found.
long FindStartCode4(ConstBytes bytes);
long FindStartCode3(ConstBytes bytes);
long FindStartCode34(ConstBytes bytes);

// MPEG-2 stream type to codec id; 0 when absent.
std::uint32_t CodecIdFromStreamType(std::uint32_t streamType);
// Frame kind of a frame record: I 3, P 1, B 0, audio 4, private 5, anything else 0.
std::uint32_t FrameCodeFromType(std::uint32_t frameType);
// Index in the AAC sampling-frequency table; 8 when absent.
std::uint32_t AacSampleRateIndex(std::uint32_t sampleRate);

struct AudioParams {
    std::uint32_t codec = 0;
    std::uint32_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bitRate = 0;
};
// Replaces each value by the frame description's when that is non-zero.
void AudioParamsFromFrameInfo(const RemuxerFrameInfo& info, AudioParams& params);

}  // namespace streamconv
