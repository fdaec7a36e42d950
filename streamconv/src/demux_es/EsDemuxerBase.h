// What the raw video elementary-stream readers share: audio frames given beside the video,
// the cut of the buffered bytes into units at each unit start, and the collected frame.
//
// A derived class says where units start and what to do with each one; a unit runs from its
// start to the next unit start, so the last one waits in the buffer for more bytes until the
// end of the input ends it.
#pragma once

#include "common/ByteReader.h"
#include "demux/StreamDemuxerBase.h"
#include "descriptors/DateTime.h"
#include "session/RemuxerFrameInfo.h"

namespace streamconv {

class EsDemuxerBase : public StreamDemuxerBase {
public:
    std::uint32_t OpenSourceFile(const char*) override { return kErrUnsupported; }
    std::uint32_t InputData(std::uint32_t dataType, std::span<const std::uint8_t> data) override;
    std::uint32_t GetProgress(std::uint32_t* percent) override;

protected:
    static constexpr float kDefaultInterval = 40.0f;

    EsDemuxerBase() : StreamDemuxerBase(kInputBufferSize) {}

    // Offset of the first unit start at or after from, or -1.
    virtual long FindUnitStart(Bytes bytes, std::size_t from) const = 0;
    virtual void HandleUnit(Bytes unit) = 0;
    // Bytes before the first unit start: kept (0) or refused with a code.
    virtual std::uint32_t NoUnitStartCode() const { return kOk; }
    virtual void ResetCodec() {}
    // The end of the input: a frame still collected goes out.
    virtual void EndOfInput() {}
    virtual bool AllocateCodecBuffers() { return true; }

    // Appends to the collected frame; a frame too large for its buffer is dropped whole.
    bool Collect(Bytes unit);
    // Hands the collected frame on with the time words filled; the running time moves on.
    std::uint32_t EmitCollected(std::uint32_t frameType);

    FixedBuffer m_collected;
    RemuxerFrameInfo m_info;
    float m_interval = kDefaultInterval;
    std::uint32_t m_runningTime = 0;
    std::uint32_t m_frameCounter = 0;
    bool m_collectedOverflow = false;

private:
    bool AllocateBuffers() override;
    void Parse() override;
    void DropStuckUnit() override;
    void FlushAtStop() override;
    void ResetParser() override;

    std::uint32_t m_audioTime = 0;
    bool m_foundFirst = false;
    std::uint32_t m_parseCode = kOk;
};

}  // namespace streamconv
