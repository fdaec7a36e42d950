// What a session drops of what its server sends: pieces too short to be RTP packets and bytes
// that are neither a frame nor a reply. Each is counted; the log gets at most one line a second
// for the session, with the number dropped since the line before.
#pragma once

#include <atomic>
#include <cstdint>

namespace rtsp {

class JunkLog {
public:
    static constexpr std::uint32_t kLinePeriodMs = 1000;

    void SetHandle(int handle) { m_handle = handle; }

    // Counts one dropped piece and writes the line when the period since the last one is over.
    void Drop(std::uint64_t nowMs);
    std::uint64_t Total() const { return m_total.load(); }

private:
    int m_handle = -1;
    std::atomic<std::uint64_t> m_total{0};
    std::atomic<std::uint32_t> m_unlogged{0};
    std::atomic<std::uint64_t> m_lastLineMs{0};
    std::atomic<bool> m_logged{false};
};

}  // namespace rtsp
