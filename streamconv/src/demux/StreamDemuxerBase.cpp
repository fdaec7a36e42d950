/*
 * Feeds a derived class's parser from one of two sources: bytes the caller passes to InputData, or
 * a file that a reader thread follows. Both go through the same input buffer and ParseAppended,
 * which ensures there is room again after each parse. Init must have allocated that buffer first.
 * The atomic state word ends the work: it is tested after each parse in InputData and on each
 * round of the reader, so a stop made during a parse takes effect there.
 */
#include "demux/StreamDemuxerBase.h"

#include <algorithm>
#include <chrono>

namespace streamconv {

namespace {

// The reader waits this long for a file that has yielded everything to grow.
constexpr std::chrono::milliseconds kIdleWait(10);
constexpr std::uint32_t kFullProgress = 100;

}  // namespace

// Nothing is flushed here: the derived part is already gone, and the virtual call would reach only
// the empty base version.
StreamDemuxerBase::~StreamDemuxerBase() {
    m_state = kStateStopped;
    m_stopEvent.Set();
    m_reader.Join();
}

std::uint32_t StreamDemuxerBase::Init() {
    if (!m_input.Allocate(m_inputSize) || !AllocateBuffers()) return kErrNoMemory;
    return kOk;
}

std::uint32_t StreamDemuxerBase::SetHeader(const MediaHeaderBytes& header, std::uint32_t target) {
    m_header = header;
    m_target = target;
    return kOk;
}

std::uint32_t StreamDemuxerBase::OpenSourceFile(const char* name) {
    if (!name) return kErrParameter;
    if (!m_file.Open(name, RemuxerFileMode::kRead)) return kErrFile;
    std::int64_t size = m_file.Size();
    m_fileSize = size > 0 ? std::uint64_t(size) : 0;
    m_bytesRead = 0;
    m_progress = 0;
    m_fileMode = true;
    m_state = kStateRunning;
    // Clears a signal left by an earlier Stop, which could end the new reader at its first wait.
    // This and the running state must be in place before the thread starts, as ReadFile leaves at
    // once when stopped.
    m_stopEvent.Reset();
    if (!m_reader.Start([this] { ReadFile(); })) {
        m_state = kStateStopped;
        m_fileMode = false;
        m_file.Close();
        return kErrNoMemory;
    }
    return kOk;
}

std::uint32_t StreamDemuxerBase::Stop() {
    // A demultiplexer silenced from inside its sink's callback hands on nothing more.
    const bool flush = !Stopped();
    m_state = kStateStopped;
    m_stopEvent.Set();
    // The buffer is flushed, cleared and reset only after the reader has ended, since that thread
    // works on it without a lock.
    m_reader.Join();
    if (flush) FlushAtStop();
    m_file.Close();
    m_input.Clear();
    m_fileSize = m_bytesRead = 0;
    m_progress = 0;
    m_fileMode = false;
    ResetParser();
    return kOk;
}

std::uint32_t StreamDemuxerBase::GetProgress(std::uint32_t* percent) {
    if (!percent) return kErrParameter;
    if (Stopped()) return kErrStopped;
    if (!m_fileMode) return kErrState;
    *percent = m_progress.load();
    return kOk;
}

// Parse reports dropped units through m_overflow, so the flag is cleared before the run and again
// after it is read.
bool StreamDemuxerBase::ParseAppended() {
    m_overflow = false;
    Parse();
    bool dropped = m_overflow;
    m_overflow = false;
    if (!Stopped() && m_input.Room() == 0) {
        DropStuckUnit();
        // Room must be left on return: with none, the loop in InputData would make no progress,
        // and ReadFile would take its empty read for the end of the file.
        if (m_input.Room() == 0) m_input.Clear();
        dropped = true;
    }
    return dropped;
}

// An overflow does not end the call: the remaining bytes are still parsed and the code is returned
// at the end.
std::uint32_t StreamDemuxerBase::InputData(std::uint32_t, std::span<const std::uint8_t> data) {
    if (Stopped()) return kErrStopped;
    if (data.data() == nullptr) return kErrParameter;
    std::uint32_t code = CheckInput();
    if (code != kOk) return code;
    std::uint32_t result = kOk;
    // Completes the begun unit first so that the rest can skip the copy. With 400 bytes missing
    // and 5000 given, 400 are appended; if that empties the buffer, 4600 are parsed in place.
    if (std::size_t n = std::min(data.size(), m_input.Empty() ? 0 : UnitRemainder()); n != 0) {
        m_input.Append(data.first(n));
        data = data.subspan(n);
        if (ParseAppended()) result = kErrOverflow;
        if (Stopped()) return kErrStopped;
    }
    if (m_input.Empty()) {
        m_overflow = false;
        // What the parser did not take goes on to the copying loop below.
        data = data.subspan(ParseInPlace(data));
        if (m_overflow) result = kErrOverflow;
        m_overflow = false;
        if (Stopped()) return kErrStopped;
    }
    while (!data.empty()) {
        std::size_t n = std::min(data.size(), m_input.Room());
        m_input.Append(data.first(n));
        data = data.subspan(n);
        if (ParseAppended()) result = kErrOverflow;
        if (Stopped()) return kErrStopped;
    }
    return result;
}

void StreamDemuxerBase::ReadFile() {
    while (!Stopped()) {
        // Reads straight into the free tail; Resize then counts the new bytes in.
        std::size_t n = m_file.Read(m_input.Data() + m_input.Size(), m_input.Room());
        if (n == 0) {
            m_progress = kFullProgress;
            // The end of the file only pauses the reader: it tries again after the wait, and just
            // a stop ends the loop.
            if (m_stopEvent.WaitFor(kIdleWait)) break;
            continue;
        }
        m_input.Resize(m_input.Size() + n);
        ParseAppended();
        m_bytesRead += n;
        // Multiplying first keeps the percentage in whole numbers: 50 of 200 bytes give 5000 / 200
        // = 25.
        m_progress = m_fileSize == 0 ? kFullProgress : std::uint32_t(m_bytesRead * 100 / m_fileSize);
    }
}

}  // namespace streamconv
