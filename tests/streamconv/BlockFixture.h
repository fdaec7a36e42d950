// Block-stream groups laid out from the format's tables, for the tests that feed the maker's
// block stream.
#pragma once

#include "TestSupport.h"

#include <cstdint>
#include <vector>

namespace sctest {

inline void Le32To(ByteVec& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

struct Block {
    std::uint16_t type;
    ByteVec payload;
    std::uint32_t flags = 0;
};

struct Group {
    std::uint32_t frameBase = 0x1000;
    std::uint32_t time = 64;  // 1 s
    std::uint32_t type = 0x1000;
    std::uint32_t resolution = 0x1001;  // CIF
    std::uint32_t kind = 0x1001;
    std::uint32_t rate = 0x1019;  // 25 frames per second
    std::uint32_t packed = (24u << 26) | (5u << 22) | (17u << 17) | (10u << 12) | (20u << 6) | 30u;
    std::uint16_t millisecond = 123;
    std::vector<Block> blocks;
    int countOverride = -1;
};

// Bytes of one group, laid out from the format's tables.
inline ByteVec GroupBytes(const Group& g) {
    ByteVec b;
    Le32To(b, 1);
    Le32To(b, g.frameBase);
    Le32To(b, g.time);
    Le32To(b, g.type);
    Le32To(b, 0x1000 + std::uint32_t(g.countOverride >= 0 ? g.countOverride : int(g.blocks.size())));
    Le32To(b, g.resolution);
    Le32To(b, g.kind);
    Le32To(b, g.rate);
    b.push_back(0), b.push_back(0);
    b.push_back(std::uint8_t(g.millisecond)), b.push_back(std::uint8_t(g.millisecond >> 8));
    b.resize(b.size() + 8, 0);
    Le32To(b, g.packed);
    for (const Block& k : g.blocks) {
        b.push_back(std::uint8_t(k.type)), b.push_back(std::uint8_t(k.type >> 8));
        b.resize(b.size() + 6, 0xAA);
        Le32To(b, k.flags);
        Le32To(b, 0);
        Le32To(b, std::uint32_t(k.payload.size()));
        Append(b, k.payload);
    }
    return b;
}

}  // namespace sctest
