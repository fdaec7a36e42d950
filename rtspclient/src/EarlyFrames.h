// Interleaved frames that arrive before the session has started. The receive thread may not
// wait for the start, because the reply that starts the session comes on the same connection,
// so it keeps the frames here, up to a fixed number of bytes, and hands them on in order once the
// session runs. Frames that do not fit are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace rtsp {

class EarlyFrames {
public:
    static constexpr std::size_t kMaxBytes = 512 * 1024;
    static constexpr std::size_t kMaxFrames = 1024;

    struct Frame {
        int medium;
        std::vector<std::uint8_t> data;
    };

    bool Empty() const { return m_frames.empty(); }
    // False when the frame was dropped for lack of room.
    bool Hold(int medium, std::span<const std::uint8_t> data);
    const Frame& Front() const { return m_frames.front(); }
    void Pop();
    void Clear();
    std::size_t Dropped() const { return m_dropped; }

private:
    std::deque<Frame> m_frames;
    std::size_t m_bytes = 0;
    std::size_t m_dropped = 0;
};

}  // namespace rtsp
