// Sequence headers and picture types of SVAC video (codec id 6), read by position.
#include "codec_headers/BitReader.h"
#include "codec_headers/CodecHeaders.h"

namespace streamconv {

namespace {

// Keeps bits 2 to 5 in place, so unit types are compared unshifted: a byte of 0x48 gives 8.
constexpr std::uint8_t kUnitTypeMask = 0x3C;
constexpr std::size_t kMinSliceBytes = 11;

}  // namespace

// Expects data to begin after the unit's header byte. Results stay in locals until the last check
// has passed, so false leaves out untouched. Reads whose value is dropped still move the position
// and must stay.
bool ParseSeqHeader6(ConstBytes data, SvacSeqInfo& out) {
    BitReader r(data, true);
    r.Skip(16);  // profile, level
    r.Ue();
    r.Skip(2);
    r.Ue();
    r.Ue();
    // Stored as blocks of 16 less one: 119 gives (119 + 1) * 16 = 1920.
    std::uint32_t width = (r.Ue() + 1) * 16;
    std::uint32_t height = (r.Ue() + 1) * 16;
    std::uint32_t progressive = r.Bit();
    r.Skip(1);
    if (r.Bit()) {
        width *= 2;
        height *= 2;
    }
    std::uint32_t rate = 0;
    // The second bit is read only when the first is set, so the position of what follows depends
    // on both.
    if (r.Bit() && r.Bit()) {
        std::uint32_t units = r.Bits(32);
        std::uint32_t scale = r.Bits(32);
        r.Skip(1);
        rate = units != 0 ? scale / units : 0;  // a zero tick gives no rate
    }
    if (r.Bit()) return false;  // HRD parameters are not served
    r.Ue();
    if (!r.Ok() || width > 0xFFFF || height > 0xFFFF) return false;
    out.width = width;
    out.height = height;
    out.interlace = progressive ? 0 : 1;
    out.frameRate = rate;
    return true;
}

// The first unit of type 4, 8, 12 or 16 decides: 0, 1 and 2 become I, P and B in SvacPara, -1
// means undecided.
int PictureType6(ConstBytes f) {
    for (std::size_t i = 0; i + 3 < f.size(); ++i) {
        if (f[i] != 0 || f[i + 1] != 0 || f[i + 2] != 1) continue;
        std::uint32_t type = f[i + 3] & kUnitTypeMask;
        if (type != 4 && type != 8 && type != 12 && type != 16) continue;
        if (type == 12 || type == 16) return 0;
        ConstBytes rest = f.subspan(i + 4);
        // The minimum counts from the start code: 4 bytes up to the unit header, then 7 more.
        if (f.size() - i < kMinSliceBytes) return -1;
        BitReader r(rest, true);
        r.Ue();
        r.Skip(8);
        if (type == 8) return 0;
        r.Ue();
        std::uint32_t slice = r.Ue();
        if (!r.Ok()) return -1;
        if (slice == 2 || slice == 5) return 0;
        if (slice == 0 || slice == 3) return 1;
        return 2;
    }
    return -1;
}

}  // namespace streamconv
