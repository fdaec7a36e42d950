// H.265 sequence parameter sets and slice segment headers (ITU-T H.265 7.3.2.2, 7.3.6.1).
#include "codec_headers/BitReader.h"
#include "codec_headers/CodecHeaders.h"

namespace streamconv {

namespace {

constexpr int kGeneralProfileBits = 88;
constexpr int kLevelBits = 8;
constexpr int kMaxSubLayers = 8;

// Steps over the variable-length profile and level block so that the fields after it are read at
// the right bit. The count comes from three bits, so it is at most 7 and fits the arrays.
void SkipProfileTierLevel(BitReader& r, std::uint32_t maxSubLayersMinus1) {
    r.Skip(kGeneralProfileBits + kLevelBits);
    bool profile[kMaxSubLayers] = {}, level[kMaxSubLayers] = {};
    for (std::uint32_t i = 0; i < maxSubLayersMinus1; ++i) {
        profile[i] = r.Bit() != 0;
        level[i] = r.Bit() != 0;
    }
    // When sub-layers are present, the flag pairs are padded to eight: a count of 2 reads two
    // pairs and skips six.
    if (maxSubLayersMinus1 > 0)
        for (std::uint32_t i = maxSubLayersMinus1; i < kMaxSubLayers; ++i) r.Skip(2);
    for (std::uint32_t i = 0; i < maxSubLayersMinus1; ++i) {
        if (profile[i]) r.Skip(kGeneralProfileBits);
        if (level[i]) r.Skip(kLevelBits);
    }
}

}  // namespace

bool ParseH265Sps(ConstBytes nal, H265SpsInfo& out) {
    if (nal.size() < 3) return false;
    BitReader r(nal.subspan(2), true);
    r.Skip(4);
    std::uint32_t maxSubLayersMinus1 = r.Bits(3);
    r.Skip(1);
    SkipProfileTierLevel(r, maxSubLayersMinus1);
    r.Ue();
    // The separate colour plane flag exists only for chroma format 3.
    if (r.Ue() == 3) r.Skip(1);
    std::uint32_t width = r.Ue();
    std::uint32_t height = r.Ue();
    if (!r.Ok() || width > 0xFFFF || height > 0xFFFF) return false;
    out.width = width;
    out.height = height;
    return true;
}

int H265SliceType(ConstBytes nal) {
    BitReader r(nal, true);
    r.Skip(1);
    std::uint32_t type = r.Bits(6);
    if (r.Bits(6) != 0) return -1;  // nuh_layer_id
    r.Skip(3);
    // Types 0 to 9 and 16 to 21 carry slice segments; parameter sets and the like have no slice
    // type.
    bool picture = type <= 9 || (type >= 16 && type <= 21);
    if (!r.Ok() || !picture) return -1;
    // Later segments of a picture carry an address before the slice type, so only the first one is
    // read.
    if (r.Bit() != 1) return -1;  // first_slice_segment_in_pic_flag
    // Random access pictures have one more flag ahead of the parameter set id.
    if (type >= 16 && type <= 23) r.Skip(1);
    r.Ue();
    std::uint32_t sliceType = r.Ue();
    if (!r.Ok()) return -1;
    return sliceType <= 2 ? int(sliceType) : -2;
}

}  // namespace streamconv
