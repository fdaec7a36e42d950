// Frame type, picture size, interlacing and rate of one video frame, by codec.
#include "codec_headers/CodecHeaders.h"
#include "common/ByteReader.h"
#include "common/RemuxerCodes.h"

namespace streamconv {

namespace {

constexpr std::size_t kBlockHeaderSize = 20;
constexpr std::uint32_t kBlockI = 0x1003;
constexpr std::uint32_t kBlockP = 0x1004;
constexpr std::uint32_t kBlockB = 0x1005;
// Compared under the mask 0x3C without a shift, hence 7 << 2 and not 7.
constexpr std::uint8_t kSvacSequenceHeader = 0x1C;
constexpr std::uint32_t kMpeg4VisualVop = 0xB6;

bool Starts4(ConstBytes f) {
    return f.size() >= 4 && f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 1;
}
bool Starts3(ConstBytes f) {
    return f.size() >= 3 && f[0] == 0 && f[1] == 0 && f[2] == 1;
}

// Start-code length at the front of f (3 or 4), 0 when none.
std::size_t StartCodeLength(ConstBytes f) {
    // At most one pattern can match, since the third byte is 0 in one and 1 in the other.
    return Starts4(f) ? 4 : Starts3(f) ? 3 : 0;
}

// Sets the frame type alone; size, interlacing and rate keep what the caller had in out. The whole
// block header must be present although only its first two bytes are read.
std::uint32_t PrivatePara(ConstBytes f, VideoFramePara& out) {
    if (f.size() < kBlockHeaderSize) return kErrParameter;
    switch (Le16(f, 0)) {
    case kBlockI:
        out.frameType = kParaI;
        return kOk;
    case kBlockP:
        out.frameType = kParaP;
        return kOk;
    case kBlockB:
        out.frameType = kParaB;
        return kOk;
    default:
        return kErrUnsupported;
    }
}

// Walks the units from the front: a parameter set fills size, interlacing and rate, and the first
// slice gives the frame type and ends the walk. An error can therefore come back with the size
// already written, but never with a new frame type.
std::uint32_t H264Para(ConstBytes f, VideoFramePara& out) {
    if (f.size() < 5 || StartCodeLength(f) == 0) return kErrParameter;
    std::size_t pos = 0;
    for (;;) {
        ConstBytes unit = f.subspan(pos);
        // Measured anew for each unit, because 3-byte and 4-byte codes may be mixed in one frame.
        std::size_t sc = StartCodeLength(unit);
        ConstBytes nal = unit.subspan(sc);
        if (nal.empty()) return kErrUnsupported;
        // The low five bits hold the type: 0x67 gives 7, a parameter set, and 0x65 gives 5, a
        // slice.
        std::uint32_t type = nal[0] & 31;
        if (type == 7) {
            H264SpsInfo sps;
            if (!ParseH264Sps(nal, sps)) return kErrParameter;
            out.width = std::uint16_t(sps.width);
            out.height = std::uint16_t(sps.height);
            out.interlace = std::uint16_t(sps.interlace);
            // Without timing in the stream the caller's rate stays.
            if (sps.hasFrameRate) out.frameRate = sps.frameRate;
        } else if (type == 1 || type == 5) {
            // Values 5 to 7 mean the same as 0 to 2, with the promise that the picture's other
            // slices share the type.
            switch (ReadSliceType(nal)) {
            case 0:
            case 5:
                out.frameType = kParaP;
                return kOk;
            case 1:
            case 6:
                out.frameType = kParaB;
                return kOk;
            case 2:
            case 7:
                out.frameType = kParaI;
                return kOk;
            default:
                return kErrUnsupported;
            }
        }
        long next = FindStartCode34(nal);
        if (next < 0) return kErrUnsupported;
        // The offset counts from the unit's first byte after its start code, so that code's length
        // is added back: 4 + 30 moves on by 34.
        pos += sc + std::size_t(next);
    }
}

// Same walk as H264Para, over 3-byte start codes whose fourth byte names the unit. Layer headers
// fill the size and the first picture header ends the walk.
std::uint32_t Mpeg4VisualPara(ConstBytes f, VideoFramePara& out) {
    if (f.size() < 4 || !Starts3(f)) return kErrParameter;
    std::size_t pos = 0;
    for (;;) {
        ConstBytes unit = f.subspan(pos);
        // A start code that ends the frame reads as 0 here, which matches neither branch.
        std::uint32_t code = U8(unit, 3);
        if (code >= 0x20 && code <= 0x2F) {
            Mpeg4VisualVolInfo vol;
            if (!ParseMpeg4VisualVol(unit.subspan(4), vol)) return kErrParameter;
            out.width = std::uint16_t(vol.width);
            out.height = std::uint16_t(vol.height);
            out.interlace = std::uint16_t(vol.interlace);
            // An interval of 40 ms gives 25 frames a second; zero would divide by zero and leaves
            // the caller's rate.
            if (vol.intervalMs != 0) out.frameRate = 1000.0f / float(vol.intervalMs);
        } else if (code == kMpeg4VisualVop) {
            if (unit.size() < 5) return kErrUnsupported;
            // The picture type is the top two bits: 0x56 >> 6 is 1, a P frame. The value 3 is
            // refused.
            switch (unit[4] >> 6) {
            case 0:
                out.frameType = kParaI;
                return kOk;
            case 1:
                out.frameType = kParaP;
                return kOk;
            case 2:
                out.frameType = kParaB;
                return kOk;
            default:
                return kErrUnsupported;
            }
        }
        // Searching starts behind the current start code; otherwise it would be found again and
        // the walk would not advance.
        long next = FindStartCode3(unit.subspan(3));
        if (next < 0) return kErrUnsupported;
        pos += 3 + std::size_t(next);
    }
}

// More lenient than H264Para: a parameter set that fails to parse is passed over, and a frame
// without a slice still answers kOk. The frame itself must open with a 4-byte code, while later
// units may use 3.
std::uint32_t H265Para(ConstBytes f, VideoFramePara& out) {
    if (f.size() < 5 || !Starts4(f)) return kErrParameter;
    std::size_t pos = 0;
    for (;;) {
        ConstBytes unit = f.subspan(pos);
        ConstBytes nal = unit.subspan(StartCodeLength(unit));
        if (nal.size() < 3) return kErrUnsupported;
        // The type sits above the lowest bit: 0x42 >> 1 is 33, the parameter set.
        std::uint32_t type = (nal[0] >> 1) & 63;
        if (type == 33) {
            H265SpsInfo sps;
            if (ParseH265Sps(nal, sps)) {
                out.width = std::uint16_t(sps.width);
                out.height = std::uint16_t(sps.height);
            }
        } else if (type <= 9 || (type >= 16 && type <= 21)) {
            // The numbering differs from H.264: here 0 is B and 1 is P, so the two switches cannot
            // be shared.
            switch (H265SliceType(nal)) {
            case 0:
                out.frameType = kParaB;
                return kOk;
            case 1:
                out.frameType = kParaP;
                return kOk;
            case 2:
                out.frameType = kParaI;
                return kOk;
            default:
                return kErrUnsupported;
            }
        }
        long next = FindStartCode34(nal);
        // No slice was found, so the frame type is still the caller's; a caller that needs to tell
        // must preset it.
        if (next < 0) return kOk;
        pos += (unit.size() - nal.size()) + std::size_t(next);
    }
}

std::uint32_t SvacPara(ConstBytes f, VideoFramePara& out) {
    if (f.size() < 5 || !Starts4(f)) return kErrParameter;
    // The sequence header is looked for only as the first unit. If it cannot be parsed, the size
    // stays as it was and the picture type still decides the result.
    if ((f[4] & 0x3C) == kSvacSequenceHeader) {
        SvacSeqInfo seq;
        if (ParseSeqHeader6(f.subspan(5), seq)) {
            out.width = std::uint16_t(seq.width);
            out.height = std::uint16_t(seq.height);
            out.interlace = std::uint16_t(seq.interlace);
            out.frameRate = float(seq.frameRate);
        }
    }
    // Scans again from the frame's start; the sequence header's type is none of those PictureType6
    // stops at, so it is passed over.
    switch (PictureType6(f)) {
    case 0:
        out.frameType = kParaI;
        return kOk;
    case 1:
        out.frameType = kParaP;
        return kOk;
    case 2:
        out.frameType = kParaB;
        return kOk;
    default:
        return kErrUnsupported;
    }
}

}  // namespace

// Fields the frame does not carry are left alone, so out should hold defaults or the values of
// earlier frames on entry. Motion JPEG needs no parsing, since each picture stands by itself.
std::uint32_t GetVideoFramePara(std::uint32_t codec, ConstBytes frame, VideoFramePara& out) {
    if (frame.empty() || frame.data() == nullptr) return kErrParameter;
    switch (codec) {
    case kVideoPrivate:
        return PrivatePara(frame, out);
    case kVideoMjpeg:
        out.frameType = kParaI;
        return kOk;
    case kVideoH264:
        return H264Para(frame, out);
    case kVideoMpeg4Visual:
        return Mpeg4VisualPara(frame, out);
    case kVideoH265:
        return H265Para(frame, out);
    case kVideoSvac:
        return SvacPara(frame, out);
    default:
        return kErrUnsupported;
    }
}

}  // namespace streamconv
