// Where the 4-byte start codes of one video frame lie. A demultiplexer that walks a frame's NAL
// units anyway writes them down, and hands them on with the frame, so that a multiplexer cutting
// the frame at its units need not search it a second time.
#pragma once

#include "common/StartCodeScan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace streamconv {

struct NalStarts {
    static constexpr std::size_t kCapacity = 256;

    // Offsets of 00 00 00 01, ascending.
    std::array<std::uint32_t, kCapacity> at{};
    std::size_t count = 0;
    // False when the frame held more units than there is room for: the list is not to be used.
    bool complete = true;

    void Clear() {
        count = 0;
        complete = true;
    }
    void Add(std::size_t offset) {
        if (count < kCapacity)
            at[count++] = std::uint32_t(offset);
        else
            complete = false;
    }
};

// Walks a frame's 4-byte start codes in order: through the list the demultiplexer gave, while
// each listed offset holds one, and by searching the frame from the first one that does not.
class NalStartCursor {
public:
    NalStartCursor(std::span<const std::uint8_t> frame, const NalStarts* known)
        : m_frame(frame), m_known(known && known->complete ? known : nullptr) {}

    // The first start code at or after `from`, or the frame's size when there is none.
    std::size_t Next(std::size_t from) {
        if (m_known) {
            while (m_k < m_known->count && m_known->at[m_k] < from) ++m_k;
            if (m_k == m_known->count) return m_frame.size();
            const std::size_t p = m_known->at[m_k];
            if (p + 4 <= m_frame.size() && m_frame[p] == 0 && m_frame[p + 1] == 0 && m_frame[p + 2] == 0 &&
                m_frame[p + 3] == 1)
                return p;
            m_known = nullptr;
        }
        return FindStartCode4From(m_frame.data(), m_frame.size(), from);
    }

private:
    std::span<const std::uint8_t> m_frame;
    const NalStarts* m_known;
    std::size_t m_k = 0;
};

}  // namespace streamconv
