/*
 * Turns pushed elementary-stream bytes into units for a derived reader and sends finished frames
 * to the sink. Video goes through the base class into Parse, which calls HandleUnit for each unit;
 * the derived class gathers units with Collect and sends them with EmitCollected. Audio bypasses
 * the buffer and keeps its own clock.
 */
#include "demux_es/EsDemuxerBase.h"

#include "session/RemuxerMuxer.h"

namespace streamconv {

namespace {

constexpr std::uint32_t kDataVideo = 0;
constexpr std::uint32_t kDataAudio = 2;
constexpr std::uint32_t kAudioStep = 40;

}  // namespace

bool EsDemuxerBase::AllocateBuffers() {
    return m_collected.Allocate(kInputBufferSize) && AllocateCodecBuffers();
}

std::uint32_t EsDemuxerBase::GetProgress(std::uint32_t* percent) {
    if (!percent) return kErrParameter;
    if (Stopped()) return kErrStopped;
    *percent = kNoProgress;
    return kErrUnsupported;
}

std::uint32_t EsDemuxerBase::InputData(std::uint32_t dataType, std::span<const std::uint8_t> data) {
    if (Stopped()) return kErrStopped;
    if (data.data() == nullptr) return kErrParameter;
    if (dataType == kDataAudio) {
        // Copies the video info, so audio also carries the picture fields last set; its own time
        // moves 40 ms per call.
        RemuxerFrameInfo audio = m_info;
        audio.frameType = kFrameAudio;
        audio.timeStamp = m_audioTime;
        audio.frameInterval = kDefaultInterval;
        m_audioTime += kAudioStep;
        return m_sink ? m_sink->InputFrame(data, audio) : kErrState;
    }
    if (dataType != kDataVideo) return kOk;
    // Parse returns nothing, so a refusal by NoUnitStartCode travels back in m_parseCode.
    m_parseCode = kOk;
    std::uint32_t code = StreamDemuxerBase::InputData(dataType, data);
    return code != kOk ? code : m_parseCode;
}

void EsDemuxerBase::Parse() {
    Bytes all = m_input.View();
    std::size_t start = 0;
    if (!m_foundFirst) {
        long first = FindUnitStart(all, 0);
        if (first < 0) {
            m_parseCode = NoUnitStartCode();
            return;
        }
        m_foundFirst = true;
        start = std::size_t(first);
    }
    while (!Stopped()) {
        // Skips the start code at start, which would otherwise be found again as an empty unit.
        long next = FindUnitStart(all, start + 3);
        if (next < 0) break;
        HandleUnit(all.subspan(start, std::size_t(next) - start));
        start = std::size_t(next);
    }
    m_input.Consume(start);
}

// No later start will end the last unit, so the remaining bytes are handled as one before
// EndOfInput sends the frame.
void EsDemuxerBase::FlushAtStop() {
    if (m_foundFirst && !m_input.Empty()) HandleUnit(m_input.View());
    m_input.Clear();
    EndOfInput();
}

void EsDemuxerBase::DropStuckUnit() {
    // A unit longer than the input buffer: drop it and the frame it belonged to.
    m_input.Clear();
    m_collected.Clear();
    m_foundFirst = false;
}

// After an overflow further units are refused until EmitCollected ends the frame, so no truncated
// frame reaches the sink.
bool EsDemuxerBase::Collect(Bytes unit) {
    if (m_collectedOverflow) return false;
    if (m_collected.Append(unit)) return true;
    m_collected.Clear();
    m_collectedOverflow = true;
    ReportOverflow();
    return false;
}

// The stamp is taken before the clock moves: 40 ms frames get 0, 40, 80. An overflowed frame still
// uses up its number and interval, which keeps later frames in time.
std::uint32_t EsDemuxerBase::EmitCollected(std::uint32_t frameType) {
    m_info.frameType = frameType;
    m_info.timeStamp = m_runningTime;
    m_info.frameInterval = m_interval;
    m_info.frameNumber = m_frameCounter++;
    m_runningTime = std::uint32_t(double(m_runningTime) + double(m_interval));
    std::uint32_t code = kOk;
    if (m_collectedOverflow)
        m_collectedOverflow = false;
    else if (m_sink)
        code = m_sink->InputFrame(m_collected.View(), m_info);
    m_collected.Clear();
    return code;
}

void EsDemuxerBase::ResetParser() {
    m_collected.Clear();
    m_collectedOverflow = false;
    m_info = {};
    m_interval = kDefaultInterval;
    m_runningTime = 0;
    m_audioTime = 0;
    m_frameCounter = 0;
    m_foundFirst = false;
    ResetCodec();
}

}  // namespace streamconv
