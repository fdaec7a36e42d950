// Packs one code a byte into the coders' layout, independently of the library: most
// significant bit first, codes running across bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace audiotest {

inline std::vector<std::uint8_t> PackMsbFirst(const std::vector<std::uint8_t>& codes, int bits) {
    std::vector<std::uint8_t> out((codes.size() * static_cast<std::size_t>(bits) + 7) / 8);
    std::size_t bit = 0;
    for (auto code : codes) {
        for (int i = bits - 1; i >= 0; --i, ++bit) {
            if ((code >> i) & 1) out[bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
        }
    }
    return out;
}

}  // namespace audiotest
