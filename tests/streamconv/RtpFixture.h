// RTP packets laid out by hand for the tests that feed the RTP demultiplexer.
#pragma once

#include "TestSupport.h"

#include <cstdint>

namespace sctest {

struct RtpOptions {
    bool marker = false;
    ByteVec extension;  // whole extension block (header included); sets the X bit
    ByteVec padding;    // padding bytes without the count byte
};

// One RTP packet laid out from the fixed header of RFC 3550.
inline ByteVec RtpPacket(std::uint8_t pt, std::uint16_t seq, std::uint32_t ts, const ByteVec& payload,
                         const RtpOptions& o = {}) {
    ByteVec p = {std::uint8_t(0x80 | (o.extension.empty() ? 0 : 0x10) | (o.padding.empty() ? 0 : 0x20)),
                 std::uint8_t((o.marker ? 0x80 : 0) | pt),
                 std::uint8_t(seq >> 8),
                 std::uint8_t(seq),
                 std::uint8_t(ts >> 24),
                 std::uint8_t(ts >> 16),
                 std::uint8_t(ts >> 8),
                 std::uint8_t(ts),
                 1,
                 2,
                 3,
                 4};
    Append(p, o.extension);
    Append(p, payload);
    if (!o.padding.empty()) {
        Append(p, o.padding);
        p.push_back(std::uint8_t(o.padding.size() + 1));
    }
    return p;
}

}  // namespace sctest
