#include "JunkLog.h"

#include "RtspLog.h"

namespace rtsp {

void JunkLog::Drop(std::uint64_t nowMs) {
    ++m_total;
    ++m_unlogged;
    std::uint64_t last = m_lastLineMs.load();
    if (m_logged.load() && nowMs - last < kLinePeriodMs) return;
    // One thread of the session wins the line; the others' drops go into the next one.
    if (!m_lastLineMs.compare_exchange_strong(last, nowMs)) return;
    m_logged = true;
    const std::uint32_t count = m_unlogged.exchange(0);
    if (count) RtspLog(kLogError, "[%d]rtsp dropped %u pieces of junk from the server", m_handle, count);
}

}  // namespace rtsp
