// Byte helpers of the simulated device: bounded big- and little-endian reads and appends. They
// are the device's own, written from the packet tables, so that a fault in the library's
// encoders cannot hide behind a shared helper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace simdev {

using Bytes = std::vector<std::uint8_t>;

// Reads past the end give 0; callers check sizes first where a short packet matters.
inline std::uint32_t GetBe32(std::span<const std::uint8_t> b, std::size_t at) {
    if (at > b.size() || b.size() - at < 4) return 0;
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}
inline std::uint32_t GetLe32(std::span<const std::uint8_t> b, std::size_t at) {
    if (at > b.size() || b.size() - at < 4) return 0;
    return (std::uint32_t{b[at + 3]} << 24) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 1]} << 8) | std::uint32_t{b[at]};
}
inline std::uint16_t GetBe16(std::span<const std::uint8_t> b, std::size_t at) {
    if (at > b.size() || b.size() - at < 2) return 0;
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}
inline std::uint8_t GetU8(std::span<const std::uint8_t> b, std::size_t at) {
    return at < b.size() ? b[at] : 0;
}

inline void PutBe32(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}
inline void PutLe32(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 24));
}
inline void PutBe16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}
inline void SetBe32(Bytes& out, std::size_t at, std::uint32_t v) {
    if (at > out.size() || out.size() - at < 4) return;
    out[at] = static_cast<std::uint8_t>(v >> 24);
    out[at + 1] = static_cast<std::uint8_t>(v >> 16);
    out[at + 2] = static_cast<std::uint8_t>(v >> 8);
    out[at + 3] = static_cast<std::uint8_t>(v);
}
inline void PutText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}
inline void PutZeros(Bytes& out, std::size_t n) {
    out.insert(out.end(), n, 0);
}
inline void PutBytes(Bytes& out, std::span<const std::uint8_t> b) {
    out.insert(out.end(), b.begin(), b.end());
}

// A fixed-width text field: the text cut to width, zero-padded.
inline void PutField(Bytes& out, std::string_view text, std::size_t width) {
    std::size_t n = text.size() < width ? text.size() : width;
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    PutZeros(out, width - n);
}

}  // namespace simdev
