#include "EarlyFrames.h"

namespace rtsp {

bool EarlyFrames::Hold(int medium, std::span<const std::uint8_t> data) {
    if (m_frames.size() >= kMaxFrames || data.size() > kMaxBytes - m_bytes) {
        ++m_dropped;
        return false;
    }
    m_frames.push_back(Frame{medium, std::vector<std::uint8_t>(data.begin(), data.end())});
    m_bytes += data.size();
    return true;
}

void EarlyFrames::Pop() {
    m_bytes -= m_frames.front().data.size();
    m_frames.pop_front();
}

void EarlyFrames::Clear() {
    m_frames.clear();
    m_bytes = 0;
}

}  // namespace rtsp
