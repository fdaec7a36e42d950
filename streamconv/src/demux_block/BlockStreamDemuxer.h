// The maker's block stream, from InputData or from a source file: each group's audio and video
// blocks become frames once the first I-frame has been seen. The session hands this reader the
// old form of the media header.
#pragma once

#include "demux/StreamDemuxerBase.h"
#include "demux_block/BlockFormat.h"
#include "session/RemuxerFrameInfo.h"

namespace streamconv {

class BlockStreamDemuxer : public StreamDemuxerBase {
public:
    BlockStreamDemuxer() : StreamDemuxerBase(kInputBufferSize) {}

    std::uint32_t SetBaseTime(const RemuxerDateTime& dt) override {
        m_baseTime = dt;
        m_baseTimeOn = true;
        return kOk;
    }

private:
    static constexpr long kNeedMore = -1;
    static constexpr long kBadData = -2;

    std::uint32_t CheckInput() override;
    void Parse() override;
    void DropStuckUnit() override;
    void ResetParser() override;

    // Length of the whole group at the front of unit, or kNeedMore / kBadData.
    long MeasureGroup(Bytes unit, PictureSize& size) const;
    bool IsGroupAt(Bytes unit) const;
    void Resynchronise(std::size_t& pos);
    void HandOnGroup(Bytes group, const PictureSize& size);
    void HandOnBlock(const BlockGroupHeader& group, std::uint32_t index, Bytes block);
    void StampFrame(const BlockGroupHeader& group, std::uint32_t index, std::uint32_t type);
    void AdvanceBaseTime(std::uint32_t iFrameTime);
    std::uint32_t VideoStandard() const;

    PictureSize m_picture;
    bool m_firstIFrameSeen = false;
    std::uint32_t m_detectedCodec = kVideoNone;
    std::uint32_t m_groupKind = 0;
    RemuxerFrameInfo m_info;
    RemuxerDateTime m_baseTime{};
    bool m_baseTimeOn = false;
    std::uint32_t m_lastIFrameTime = 0xFFFFFFFFu;
};

}  // namespace streamconv
