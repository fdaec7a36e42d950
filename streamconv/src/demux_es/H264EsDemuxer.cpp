/*
 * Groups H.264 NAL units into frames. The base class cuts units at the starts FindUnitStart
 * reports, HandleUnit brings them to 4-byte start codes, and HandleNal collects them and calls
 * EndFrame when a new picture, sequence parameter set or delimiter appears. Slices need a sequence
 * parameter set first, because it tells StartsPicture how to read their headers.
 */
#include "demux_es/H264EsDemuxer.h"

#include "codec_headers/BitReader.h"
#include "codec_headers/CodecHeaders.h"

namespace streamconv {

namespace {

bool IsUnitStartType(std::uint32_t t) {
    return t == 1 || t == 5 || t == 6 || t == 7 || t == 8 || t == 9;
}

constexpr std::uint32_t kNalSlice = 1, kNalIdr = 5, kNalSps = 7, kNalDelimiter = 9;

}  // namespace

// A zero before the 3-byte code is counted into the start, so it does not trail the previous unit.
// NAL types not listed start no unit and stay in the bytes of the one before.
long H264EsDemuxer::FindUnitStart(Bytes b, std::size_t from) const {
    for (std::size_t i = from; i + 4 <= b.size(); ++i) {
        if (b[i] != 0 || b[i + 1] != 0 || b[i + 2] != 1) continue;
        if (!IsUnitStartType(b[i + 3] & 31)) continue;
        return i > from && b[i - 1] == 0 ? long(i - 1) : long(i);
    }
    return -1;
}

void H264EsDemuxer::HandleUnit(Bytes u) {
    // After widening, the NAL header is at index 4 in either case, which HandleNal relies on.
    if (u.size() >= 3 && u[2] == 1) {
        m_unit.Clear();
        m_unit.AppendByte(0);
        m_unit.Append(u);
        HandleNal(m_unit.View());
        return;
    }
    HandleNal(u);
}

bool H264EsDemuxer::StartsPicture(Bytes unit) const {
    Bytes nal = unit.subspan(4);
    // Zero is coded in Exp-Golomb as a single 1 bit, so the top bit after the NAL header is
    // enough.
    if (nal.size() < 2 || !(nal[1] & 0x80)) return false;  // first_mb_in_slice is not 0
    if (!m_fieldCoded) return true;
    BitReader r(nal.subspan(1), true);
    r.Ue();  // first_mb_in_slice
    r.Ue();  // slice_type
    r.Ue();  // pic_parameter_set_id
    r.Skip(int(m_log2MaxFrameNum));
    bool field = r.Bit();
    bool bottom = field && r.Bit();
    // A bottom field joins the top field already collected instead of opening a new frame.
    return r.Ok() && !bottom;
}

void H264EsDemuxer::EndFrame() {
    if (!m_holdsSlice) return;
    // Must precede EmitCollected, which moves m_runningTime on to the next frame.
    if (m_frameKind == kFrameI) m_stamper.Stamp(m_info, m_runningTime);
    EmitCollected(m_frameKind);
    m_holdsSlice = false;
}

void H264EsDemuxer::HandleNal(Bytes u) {
    if (u.size() < 5) return;
    std::uint32_t type = u[4] & 31;
    if (type == kNalSps) {
        // The held frame goes out before m_info and m_interval take the new sequence's values.
        EndFrame();
        H264SpsInfo sps;
        if (ParseH264Sps(u.subspan(4), sps)) {
            m_info.width = sps.width;
            m_info.height = sps.height;
            m_info.interlace = sps.interlace;
            float rate = sps.hasFrameRate ? sps.frameRate : 0.0f;
            m_interval =
                (rate >= 0.00001f || rate <= -0.00001f) && rate < 1000.0f ? 1000.0f / rate : kDefaultInterval;
            m_log2MaxFrameNum = sps.log2MaxFrameNum;
            m_fieldCoded = sps.interlace != 0;
            m_sequenceSeen = true;
        }
    }
    bool slice = type == kNalSlice || type == kNalIdr;
    if ((slice || type == kNalDelimiter) && !m_sequenceSeen) return;
    // EndFrame does nothing without a held slice, so a delimiter followed by a first slice ends
    // one frame, not two.
    if (type == kNalDelimiter || (slice && StartsPicture(u))) EndFrame();
    if (!Collect(u)) return;
    if (!slice || m_holdsSlice) return;
    m_holdsSlice = true;
    switch (ReadSliceType(u.subspan(4))) {
    case 0:
    case 5:
        m_frameKind = kFrameP;
        break;
    case 1:
    case 6:
        m_frameKind = kFrameB;
        break;
    case 2:
    case 7:
        m_frameKind = kFrameI;
        break;
    default:
        break;
    }
}

void H264EsDemuxer::ResetCodec() {
    m_sequenceSeen = false;
    m_holdsSlice = false;
    m_frameKind = 0;
    m_fieldCoded = false;
}

}  // namespace streamconv
