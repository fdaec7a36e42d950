// MPEG-4 Visual elementary streams: every unit up to and including a VOP makes one frame.
#pragma once

#include "demux_es/EsDemuxerBase.h"

namespace streamconv {

class Mpeg4VisualEsDemuxer : public EsDemuxerBase {
public:
    std::uint32_t SetBaseTime(const RemuxerDateTime& dt) override {
        m_stamper.SetBaseTime(dt);
        return kOk;
    }

private:
    long FindUnitStart(Bytes bytes, std::size_t from) const override;
    void HandleUnit(Bytes unit) override;
    std::uint32_t NoUnitStartCode() const override { return kErrState; }

    FrameDateStamper m_stamper;
};

}  // namespace streamconv
