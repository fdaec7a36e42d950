// H.264 Annex B byte streams: a frame runs from its first slice to the next picture, sequence
// parameter set or access unit delimiter. Units behind 3-byte start codes are handed on behind
// 4-byte ones.
#pragma once

#include "demux_es/EsDemuxerBase.h"

namespace streamconv {

class H264EsDemuxer : public EsDemuxerBase {
public:
    std::uint32_t SetBaseTime(const RemuxerDateTime& dt) override {
        m_stamper.SetBaseTime(dt);
        return kOk;
    }

private:
    bool AllocateCodecBuffers() override { return m_unit.Allocate(kInputBufferSize); }
    long FindUnitStart(Bytes bytes, std::size_t from) const override;
    void HandleUnit(Bytes unit) override;
    void ResetCodec() override;
    void EndOfInput() override { EndFrame(); }
    void HandleNal(Bytes unit);
    bool StartsPicture(Bytes nal) const;
    void EndFrame();

    FixedBuffer m_unit;  // a unit with its start code widened to four bytes
    FrameDateStamper m_stamper;
    bool m_sequenceSeen = false;
    bool m_holdsSlice = false;
    std::uint32_t m_frameKind = 0;
    std::uint32_t m_log2MaxFrameNum = 4;
    bool m_fieldCoded = false;
};

}  // namespace streamconv
