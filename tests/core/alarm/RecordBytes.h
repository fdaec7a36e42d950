// Device records for the alarm tests, written byte by byte at the offsets of their layouts and
// never by the library's own encoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace alarmtest {

using Bytes = std::vector<std::uint8_t>;

// A record of a fixed size; numbers are written big-endian, as devices send them.
struct Rec {
    Bytes b;
    explicit Rec(std::size_t size) : b(size, 0) {}
    Rec& Be32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (24 - 8 * i));
        return *this;
    }
    Rec& Be16(std::size_t at, std::uint16_t v) {
        b[at] = std::uint8_t(v >> 8);
        b[at + 1] = std::uint8_t(v);
        return *this;
    }
    Rec& U8(std::size_t at, std::uint8_t v) {
        b[at] = v;
        return *this;
    }
    Rec& Raw(std::size_t at, const Bytes& v) {
        std::memcpy(b.data() + at, v.data(), v.size());
        return *this;
    }
    // A device-address block: the IPv4 address held last part first (10.0.0.last), then the
    // IPv6 bytes, the port and two bytes.
    Rec& DevInfo(std::size_t at, std::uint8_t last, std::uint16_t port) {
        Raw(at, {last, 0, 0, 10});
        return Be16(at + 24, port);
    }
    Rec& Append(const Bytes& v) {
        b.insert(b.end(), v.begin(), v.end());
        return *this;
    }
};

// Picture bytes that differ from record to record.
inline Bytes Picture(std::size_t n, std::uint8_t seed) {
    Bytes p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = std::uint8_t(seed + 7 * i);
    return p;
}

}  // namespace alarmtest
