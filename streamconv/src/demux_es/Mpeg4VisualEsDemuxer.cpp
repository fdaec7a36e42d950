#include "demux_es/Mpeg4VisualEsDemuxer.h"

#include "codec_headers/CodecHeaders.h"

namespace streamconv {

namespace {

constexpr std::uint8_t kVolFirst = 0x20, kVolLast = 0x2F;

}  // namespace

long Mpeg4VisualEsDemuxer::FindUnitStart(Bytes b, std::size_t from) const {
    for (std::size_t i = from; i + 3 <= b.size(); ++i)
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1) return long(i);
    return -1;
}

void Mpeg4VisualEsDemuxer::HandleUnit(Bytes u) {
    int kind = ClassifyMpeg4VisualUnit(u);
    if (u.size() >= 4 && u[3] >= kVolFirst && u[3] <= kVolLast) {
        Mpeg4VisualVolInfo vol;
        if (ParseMpeg4VisualVol(u.subspan(4), vol)) {
            m_info.width = vol.width;
            m_info.height = vol.height;
            m_info.interlace = 0;
            m_interval = vol.intervalMs != 0 ? float(vol.intervalMs) : kDefaultInterval;
        }
    }
    Collect(u);
    if (kind != kUnitB && kind != kUnitP && kind != kUnitI) return;
    std::uint32_t type = kind == kUnitB ? kFrameB : kind == kUnitP ? kFrameP : kFrameI;
    if (type != kFrameB) m_stamper.Stamp(m_info, m_runningTime);
    EmitCollected(type);
}

}  // namespace streamconv
