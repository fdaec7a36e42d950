// Where the 4-byte start codes of one video frame lie. A demultiplexer that walks a frame's NAL
// units anyway writes them down, and hands them on with the frame, so that a multiplexer cutting
// the frame at its units need not search it a second time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

}  // namespace streamconv
