/*
 * Routes a multiplexer's bytes to one callback and to one output file, two paths that do not
 * depend on each other. Each setter selects the callback form that Deliver fills in, so the latest
 * registration wins. Deliver builds its record on the stack around the caller's bytes without
 * copying them, so a callback that needs either of them later must make its own copy.
 */
#include "mux/MuxerOutput.h"

#include "common/RemuxerCodes.h"

namespace streamconv {

namespace {
constexpr std::uint16_t kHeaderFrameKind = 5;
}

void MuxerOutput::SetRecordCallBack(RemuxerOutputCallBack callback, void* user) {
    m_mode = MuxerCallbackMode::kRecord;
    m_outputCallback = callback;
    m_frameCallback = nullptr;
    m_user = user;
}

void MuxerOutput::SetOutputCallBack(RemuxerOutputCallBack callback, void* user) {
    // The mode is set after this call, which would otherwise leave it at kRecord.
    SetRecordCallBack(callback, user);
    m_mode = MuxerCallbackMode::kOutput;
}

void MuxerOutput::SetFrameCallBack(RemuxerFrameCallBack callback, void* user) {
    m_mode = MuxerCallbackMode::kFrame;
    m_outputCallback = nullptr;
    m_frameCallback = callback;
    m_user = user;
}

bool MuxerOutput::HasCallBack() const {
    return m_mode == MuxerCallbackMode::kFrame ? m_frameCallback != nullptr : m_outputCallback != nullptr;
}

void MuxerOutput::Deliver(std::span<const std::uint8_t> bytes, const MuxerRecordInfo& info) const {
    if (m_mode == MuxerCallbackMode::kFrame) {
        if (!m_frameCallback) return;
        RemuxerFrameRecord record{};
        record.pData = bytes.data();
        record.nLength = std::uint32_t(bytes.size());
        record.nType = std::uint16_t(info.type);
        bool header = info.type == REMUXER_OUTPUT_HEADER;
        // A header record gets this fixed kind, time 0 and no end-of-frame mark, whatever info
        // holds.
        record.nFrameKind = header ? kHeaderFrameKind : std::uint16_t(info.frameKind);
        record.nTimeStamp = header ? 0 : info.timeStamp;
        record.nEndOfFrame = !header && info.endOfFrame ? 1 : 0;
        m_frameCallback(&record, m_user);
        return;
    }
    if (!m_outputCallback) return;
    RemuxerOutputRecord record{};
    record.pData = bytes.data();
    record.nLength = std::uint32_t(bytes.size());
    record.nType = info.type;
    m_outputCallback(&record, m_user);
}

bool MuxerOutput::OpenFile(const char* path) {
    return m_file.Open(path, RemuxerFileMode::kCreateWrite);
}

std::uint32_t MuxerOutput::WriteFile(std::span<const std::uint8_t> bytes) {
    // Having no file counts as success, so a multiplexer that feeds just a callback can call this
    // too.
    if (!m_file.IsOpen() || bytes.empty()) return kOk;
    if (m_file.WriteAll(bytes.data(), bytes.size()) == kOk) return kOk;
    m_file.Close();
    return kErrFile;
}

}  // namespace streamconv
