// Bounded readers over bytes from a stream or a file: a read past the end yields zero (or all
// ones for the bit reader) and marks the reader failed; nothing is read outside the span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace streamconv {

using Bytes = std::span<const std::uint8_t>;

// The free loaders answer 0 when the value does not fit whole, which looks the same as a stored 0.
// Callers that must tell the two apart use ByteReader and its Ok().
inline std::uint32_t Be16(Bytes b, std::size_t at) {
    return at + 2 <= b.size() ? (std::uint32_t(b[at]) << 8) | b[at + 1] : 0;
}
inline std::uint32_t Be32(Bytes b, std::size_t at) {
    return at + 4 <= b.size() ? (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
                                    (std::uint32_t(b[at + 2]) << 8) | b[at + 3]
                              : 0;
}
inline std::uint32_t Le16(Bytes b, std::size_t at) {
    return at + 2 <= b.size() ? std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) : 0;
}
inline std::uint32_t Le32(Bytes b, std::size_t at) {
    return at + 4 <= b.size() ? std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) |
                                    (std::uint32_t(b[at + 2]) << 16) | (std::uint32_t(b[at + 3]) << 24)
                              : 0;
}
// Low half first; the check for all 8 bytes comes before both halves, so a cut value gives 0 and
// not half a number.
inline std::uint64_t Le64(Bytes b, std::size_t at) {
    return at + 8 <= b.size() ? std::uint64_t(Le32(b, at)) | (std::uint64_t(Le32(b, at + 4)) << 32) : 0;
}
inline std::uint8_t U8(Bytes b, std::size_t at) {
    return at < b.size() ? b[at] : 0;
}

// The writers store the whole value or, when it does not fit, nothing, and do not report it.
inline void PutLe16(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    if (at + 2 > b.size()) return;
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
inline void PutLe32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    if (at + 4 > b.size()) return;
    // Lowest byte first: 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}
inline void PutBe16(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    if (at + 2 > b.size()) return;
    b[at] = std::uint8_t(v >> 8);
    b[at + 1] = std::uint8_t(v);
}

// Sequential byte reader.
class ByteReader {
public:
    // Keeps a view and no copy: the bytes must outlive the reader and the spans it hands out.
    explicit ByteReader(Bytes bytes) : m_bytes(bytes) {}

    // Once false it stays false, so a run of reads can be checked once at its end.
    bool Ok() const { return m_ok; }
    std::size_t Position() const { return m_pos; }
    // Cannot wrap, because m_pos never passes the size.
    std::size_t Remaining() const { return m_bytes.size() - m_pos; }
    Bytes Rest() const { return m_bytes.subspan(m_pos); }

    bool Skip(std::size_t n) {
        // Comparing with what is left, not adding n to the position, keeps a huge n from
        // overflowing.
        if (n > Remaining()) return Fail();
        m_pos += n;
        return true;
    }
    // An empty result means failure only when n was not 0; Ok() tells.
    Bytes Take(std::size_t n) {
        if (n > Remaining()) {
            Fail();
            return {};
        }
        Bytes out = m_bytes.subspan(m_pos, n);
        m_pos += n;
        return out;
    }
    std::uint32_t U8() { return Need(1) ? m_bytes[m_pos++] : 0; }
    // The qualified name is needed: inside the class, Be16 alone would find this member.
    std::uint32_t Be16() { return Read(2, &streamconv::Be16); }
    std::uint32_t Be32() { return Read(4, &streamconv::Be32); }
    std::uint32_t Le16() { return Read(2, &streamconv::Le16); }
    std::uint32_t Le32() { return Read(4, &streamconv::Le32); }
    // Cannot go through Read, whose loaders return 32 bits.
    std::uint64_t Le64() {
        if (!Need(8)) return 0;
        std::uint64_t v = streamconv::Le64(m_bytes, m_pos);
        m_pos += 8;
        return v;
    }

private:
    // Jumps to the end so that no later read picks up bytes from the middle of a value. With 2
    // bytes left, Le32() fails and a following U8() gives 0, not the first of those two.
    bool Fail() {
        m_ok = false;
        m_pos = m_bytes.size();
        return false;
    }
    bool Need(std::size_t n) { return n <= Remaining() ? true : Fail(); }
    std::uint32_t Read(std::size_t n, std::uint32_t (*load)(Bytes, std::size_t)) {
        if (!Need(n)) return 0;
        std::uint32_t v = load(m_bytes, m_pos);
        m_pos += n;
        return v;
    }

    Bytes m_bytes;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

}  // namespace streamconv
