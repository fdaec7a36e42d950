// What the stream and file demultiplexers share: the sink, the state word, the input buffer
// with its append-parse-compact cycle, and the file mode with its reader thread and progress.
//
// A derived class parses m_input from its front in Parse(), consuming whole units and leaving
// an incomplete one at the front. When the buffer is full and Parse() can take nothing, the
// unit at the front is larger than the buffer: DropStuckUnit() throws it away, the call that
// met it answers kErrOverflow once, and parsing resynchronises on the next unit.
#pragma once

#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "os/RemuxerFile.h"
#include "os/RemuxerThread.h"
#include "session/RemuxerDemuxer.h"

#include <atomic>
#include <cstdint>

namespace streamconv {

class StreamDemuxerBase : public RemuxerDemuxer {
public:
    ~StreamDemuxerBase() override;

    std::uint32_t Init() override;
    std::uint32_t SetSink(RemuxerMuxer* muxer) override {
        m_sink = muxer;
        return kOk;
    }
    std::uint32_t SetHeader(const MediaHeaderBytes& header, std::uint32_t target) override;
    std::uint32_t OpenSourceFile(const char* name) override;
    std::uint32_t Stop() override;
    std::uint32_t InputData(std::uint32_t dataType, std::span<const std::uint8_t> data) override;
    std::uint32_t SetState(std::uint32_t state) override {
        m_state = state;
        return kOk;
    }
    std::uint32_t GetProgress(std::uint32_t* percent) override;
    bool OnReaderThread() const override { return m_reader.IsCurrent(); }

protected:
    explicit StreamDemuxerBase(std::size_t inputSize) : m_inputSize(inputSize) {}

    bool Stopped() const { return m_state.load() == kStateStopped; }
    bool FileMode() const { return m_fileMode; }

    // Buffers beyond the input buffer; false when there is no memory.
    virtual bool AllocateBuffers() { return true; }
    // Refusal of a whole call before anything is taken (kOk to go on).
    virtual std::uint32_t CheckInput() { return kOk; }
    virtual void Parse() = 0;
    // Parses the caller's bytes where they lie, without copying them in first (called only when
    // the input buffer is empty); the count of bytes taken, of which the rest is kept as usual.
    // A demultiplexer that cannot takes none.
    virtual std::size_t ParseInPlace(std::span<const std::uint8_t>) { return 0; }
    // Bytes that complete the unit begun in the input buffer, when a demultiplexer knows; after
    // them the buffer may be empty again and the next bytes parsed in place.
    virtual std::size_t UnitRemainder() const { return 0; }
    virtual void DropStuckUnit() { m_input.Clear(); }
    // Runs in Stop after the reader thread has ended, before the parser is reset: the end of the
    // input ends the frames still held. Not run when the demultiplexer was already stopped.
    virtual void FlushAtStop() {}
    virtual void ResetParser() {}
    // A unit that did not fit one of the derived buffers was dropped: the call answers
    // kErrOverflow.
    void ReportOverflow() { m_overflow = true; }

    RemuxerMuxer* m_sink = nullptr;
    FixedBuffer m_input;
    MediaHeaderBytes m_header{};
    std::uint32_t m_target = 0;

private:
    void ReadFile();
    // Parses what was appended; true when a unit had to be dropped.
    bool ParseAppended();

    std::size_t m_inputSize;
    std::atomic<std::uint32_t> m_state{kStateStopped};
    RemuxerFile m_file;
    RemuxerThread m_reader;
    RemuxerStopEvent m_stopEvent;
    std::uint64_t m_fileSize = 0;
    std::uint64_t m_bytesRead = 0;
    std::atomic<std::uint32_t> m_progress{0};
    bool m_fileMode = false;
    bool m_overflow = false;
};

}  // namespace streamconv
