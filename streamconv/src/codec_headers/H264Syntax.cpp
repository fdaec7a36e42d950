// Sequence parameter sets and slice headers of H.264 (ITU-T H.264 7.3.2.1, 7.3.3, E.1.1).
#include "codec_headers/BitReader.h"
#include "codec_headers/CodecHeaders.h"

namespace streamconv {

namespace {

constexpr std::uint32_t kMaxPocCycle = 255;
constexpr std::uint32_t kExtendedSar = 255;
constexpr float kDefaultRate = 25.0f;

// Profiles whose sequence parameter set carries chroma format, bit depths and scaling lists.
bool HasChromaInfo(std::uint32_t profile) {
    switch (profile) {
    case 100:
    case 110:
    case 122:
    case 244:
    case 44:
    case 83:
    case 86:
    case 118:
    case 128:
    case 138:
    case 139:
    case 134:
    case 135:
    case 144:
        return true;
    default:
        return false;
    }
}

// Each entry is coded as a difference from the one before. Once next becomes 0 no more differences
// are read and the rest of the list repeats last, so reading on would lose the bit position.
void SkipScalingList(BitReader& r, int size) {
    std::int64_t last = 8, next = 8;
    for (int j = 0; j < size && r.Ok(); ++j) {
        // The double modulo keeps the result in 0..255 for negative sums: 8 - 10 = -2 gives 254.
        // The 64-bit type keeps a huge difference from overflowing.
        if (next != 0) next = ((last + r.Se()) % 256 + 256) % 256;
        last = next == 0 ? last : next;
    }
}

void SkipChromaInfo(BitReader& r) {
    std::uint32_t chroma = r.Ue();
    if (chroma == 3) r.Skip(1);
    r.Ue();  // bit_depth_luma_minus8
    r.Ue();  // bit_depth_chroma_minus8
    r.Skip(1);
    if (!r.Bit()) return;
    // The first six lists are 4x4 with 16 entries, the others 8x8 with 64; 4:4:4 chroma has six of
    // the latter instead of two.
    int lists = chroma == 3 ? 12 : 8;
    for (int i = 0; i < lists && r.Ok(); ++i)
        if (r.Bit()) SkipScalingList(r, i < 6 ? 16 : 64);
}

// The optional groups ahead of the timing fields have to be consumed exactly, as the fields have
// no fixed position.
void ReadVui(BitReader& r, H264SpsInfo& out) {
    if (r.Bit() && r.Bits(8) == kExtendedSar) r.Skip(32);
    if (r.Bit()) r.Skip(1);
    if (r.Bit()) {
        r.Skip(4);
        if (r.Bit()) r.Skip(24);
    }
    if (r.Bit()) {
        r.Ue();
        r.Ue();
    }
    if (!r.Bit() || !r.Ok()) return;
    std::uint32_t units = r.Bits(32);
    std::uint32_t scale = r.Bits(32);
    if (!r.Ok()) return;
    out.hasFrameRate = true;
    // The time scale counts two ticks per frame: scale 50 with units 1 gives 25 frames per second.
    out.frameRate = units == 0 ? kDefaultRate : float(double(scale) / (2.0 * units));
}

}  // namespace

// Width, height and interlace are written only after the range check, but log2MaxFrameNum may
// already have changed when false is returned.
bool ParseH264Sps(ConstBytes nal, H264SpsInfo& out) {
    if (nal.size() < 2) return false;
    BitReader r(nal.subspan(1), true);
    std::uint32_t profile = r.Bits(8);
    r.Skip(16);  // constraint flags, level_idc
    r.Ue();      // seq_parameter_set_id
    if (HasChromaInfo(profile)) SkipChromaInfo(r);
    out.log2MaxFrameNum = r.Ue() + 4;
    std::uint32_t pocType = r.Ue();
    if (pocType == 0) {
        r.Ue();
    } else if (pocType == 1) {
        r.Skip(1);
        r.Se();
        r.Se();
        std::uint32_t cycle = r.Ue();
        // Bounds the loop below against a corrupt count.
        if (cycle > kMaxPocCycle) return false;
        for (std::uint32_t i = 0; i < cycle && r.Ok(); ++i) r.Se();
    } else if (pocType != 2) {
        return false;
    }
    r.Ue();  // max_num_ref_frames
    r.Skip(1);
    std::uint32_t widthMbs = r.Ue() + 1;
    std::uint32_t heightUnits = r.Ue() + 1;
    std::uint32_t frameMbsOnly = r.Bit();
    // A failed Ue returns all ones, which the + 1 wraps to 0, so Ok is tested as well as the
    // limits. The limits also keep the products below from overflowing.
    if (!r.Ok() || widthMbs > 4096 || heightUnits > 4096) return false;
    out.width = widthMbs * 16;
    // Without frame_mbs_only the unit is a pair of macroblock rows: 34 units give 34 * 16 * 2 =
    // 1088 lines.
    out.height = heightUnits * 16 * (frameMbsOnly ? 1 : 2);
    out.interlace = frameMbsOnly ? 0 : 1;
    if (!frameMbsOnly) r.Skip(1);
    r.Skip(1);  // direct_8x8_inference_flag
    if (r.Bit()) {
        r.Ue();
        r.Ue();
        r.Ue();
        r.Ue();
    }
    // Past the end the reader yields ones, so the flag counts only if it was really read. The size
    // is known by now, and a truncated VUI does not fail the parse.
    if (r.Ok() && r.Bit() && r.Ok()) ReadVui(r, out);
    return true;
}

int ReadSliceType(ConstBytes nal) {
    if (nal.size() < 2) return -1;
    BitReader r(nal.subspan(1), true);
    r.Ue();  // first_mb_in_slice
    std::uint32_t type = r.Ue();
    return r.Ok() && type <= 9 ? int(type) : -1;
}

int ClassifyH264Nal(ConstBytes nal) {
    if (nal.size() < 5 || nal[0] != 0 || nal[1] != 0 || nal[2] != 0 || nal[3] != 1) return kUnitNone;
    switch (nal[4] & 31) {
    case 1: {
        int type = ReadSliceType(nal.subspan(4));
        // Types 5 to 9 repeat 0 to 4 for pictures whose slices all share one type, so 6 becomes 1,
        // a B slice. Any other value, an unreadable -1 included, is reported as P.
        if (type > 4) type -= 5;
        return type == 1 ? kUnitB : kUnitP;
    }
    case 5:
        return kUnitI;
    case 7:
        return kUnitHeader;
    case 9:
        return kUnitDelimiter;
    default:
        return kUnitOther;
    }
}

}  // namespace streamconv
