// MPEG-1/2 video elementary streams: a frame is the units of one picture (two for field
// pictures), cut at picture, sequence and extension start codes.
#pragma once

#include "demux_es/EsDemuxerBase.h"

namespace streamconv {

class Mpeg2VideoEsDemuxer : public EsDemuxerBase {
private:
    long FindUnitStart(Bytes bytes, std::size_t from) const override;
    void HandleUnit(Bytes unit) override;
    void ResetCodec() override;
    void EndOfInput() override;
    void ReadSequenceHeader(Bytes unit);

    bool m_sequenceSeen = false;
    std::uint32_t m_fieldCount = 0;
    std::uint32_t m_frameKind = 0;
};

}  // namespace streamconv
