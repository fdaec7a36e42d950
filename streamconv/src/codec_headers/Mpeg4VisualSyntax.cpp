// MPEG-4 Visual video object layers and VOP classification (ISO/IEC 14496-2 6.2.3, 6.2.5).
#include "codec_headers/BitReader.h"
#include "codec_headers/CodecHeaders.h"

namespace streamconv {

namespace {

constexpr std::uint32_t kExtendedPar = 15;
constexpr std::uint32_t kShapeRectangular = 0;
constexpr std::uint32_t kShapeGrayscale = 3;
constexpr int kVbvParameterBits = 79;
constexpr std::uint32_t kMinPictureSide = 32;
constexpr std::uint32_t kStartVop = 0xB6;
constexpr std::uint32_t kStartVos = 0xB0;

// Width of the fixed time increment, which runs from 0 to resolution - 1: 25 gives 5 bits, 30000
// gives 15, and 1 still takes one bit.
int BitsFor(std::uint32_t resolution) {
    int bits = 0;
    for (std::uint32_t v = resolution > 0 ? resolution - 1 : 0; v != 0; v >>= 1) ++bits;
    return bits < 1 ? 1 : bits;
}

}  // namespace

// Reads the layer header in order, since each optional group shifts what follows. The low delay,
// interval and interlace fields may already be written when false is returned; width and height
// are set only on success.
bool ParseMpeg4VisualVol(ConstBytes unit, Mpeg4VisualVolInfo& out) {
    BitReader r(unit, false);
    r.Skip(1 + 8);
    std::uint32_t verid = 1;
    if (r.Bit()) {
        verid = r.Bits(4);
        r.Skip(3);
    }
    if (r.Bits(4) == kExtendedPar) r.Skip(16);
    out.lowDelay = 1;
    if (r.Bit()) {
        r.Skip(2);
        out.lowDelay = r.Bit();
        if (r.Bit()) r.Skip(kVbvParameterBits);
    }
    std::uint32_t shape = r.Bits(2);
    // Only layer versions other than 1 have the four extension bits for the grayscale shape.
    if (shape == kShapeGrayscale && verid != 1) r.Skip(4);
    r.Skip(1);
    std::uint32_t resolution = r.Bits(16);
    r.Skip(1);
    out.intervalMs = 40;
    if (r.Bit()) {
        std::uint32_t increment = r.Bits(BitsFor(resolution));
        // A zero resolution or increment gives no rate: the default interval stays.
        if (resolution != 0 && increment != 0)
            out.intervalMs = std::uint32_t(std::uint64_t(increment) * 1000 / resolution);
    }
    // Only rectangular layers have the size fields read next.
    if (shape != kShapeRectangular) return false;
    r.Skip(1);
    std::uint32_t width = r.Bits(13);
    r.Skip(1);
    std::uint32_t height = r.Bits(13);
    r.Skip(1);
    out.interlace = r.Bit();
    if (!r.Ok() || width < kMinPictureSide || height < kMinPictureSide) return false;
    out.width = width;
    out.height = height;
    return true;
}

int ClassifyMpeg4VisualUnit(ConstBytes u) {
    if (u.size() < 4 || u[0] != 0 || u[1] != 0 || u[2] != 1) return kUnitNone;
    std::uint32_t code = u[3];
    if (code == kStartVop) {
        if (u.size() < 5) return kUnitNone;
        // The top two bits after the start code are the coding type, so 0x40 to 0x7F is a P
        // picture.
        switch (u[4] >> 6) {
        case 0:
            return kUnitI;
        case 1:
            return kUnitP;
        case 2:
            return kUnitB;
        default:
            return kUnitOther;
        }
    }
    // Codes 0x20 to 0x2F start a video object layer, which counts as a header just as the sequence
    // start does.
    if (code == kStartVos || (code >= 0x20 && code <= 0x2F)) return kUnitHeader;
    return kUnitOther;
}

}  // namespace streamconv
