#include "TestSupport.h"

namespace sctest {

ByteVec H264Sps(std::uint32_t widthMbs, std::uint32_t heightMapUnits, bool frameMbsOnly, std::uint32_t units,
                std::uint32_t scale, std::uint32_t profile, std::uint32_t level) {
    BitWriter w;
    w.Bits(0x67, 8);
    w.Bits(profile, 8);
    w.Bits(0, 8);  // constraint flags
    w.Bits(level, 8);
    w.Ue(0);  // seq_parameter_set_id
    if (profile == 100 || profile == 244) {
        w.Ue(1);  // chroma_format_idc
        w.Ue(0);
        w.Ue(0);
        w.Bit(0);
        w.Bit(0);  // no scaling matrix
    }
    w.Ue(0);  // log2_max_frame_num_minus4
    w.Ue(0);  // pic_order_cnt_type
    w.Ue(0);  // log2_max_poc_lsb_minus4
    w.Ue(1);  // max_num_ref_frames
    w.Bit(0);
    w.Ue(widthMbs - 1);
    w.Ue(heightMapUnits - 1);
    w.Bit(frameMbsOnly ? 1 : 0);
    if (!frameMbsOnly) w.Bit(0);
    w.Bit(1);  // direct_8x8
    w.Bit(0);  // no cropping
    bool vui = units != 0 || scale != 0;
    w.Bit(vui ? 1 : 0);
    if (vui) {
        w.Bit(0);
        w.Bit(0);
        w.Bit(0);
        w.Bit(0);
        w.Bit(1);  // timing
        w.Bits(units, 32);
        w.Bits(scale, 32);
        w.Bit(1);
        w.Bit(0);
        w.Bit(0);
        w.Bit(0);
        w.Bit(0);  // no HRD, no pic struct, no restriction
    }
    return Escape(w.Finish());
}

ByteVec H264Slice(std::uint32_t nalType, std::uint32_t sliceType) {
    BitWriter w;
    w.Bits(nalType == 5 ? 0x65 : 0x41, 8);
    w.Ue(0);
    w.Ue(sliceType);
    w.Ue(0);
    w.Bits(0, 4);
    w.Bits(0xABCD, 16);
    return Escape(w.Finish());
}

}  // namespace sctest
