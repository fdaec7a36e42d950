// Bit reader over a NAL unit or a video header. Emulation-prevention bytes (00 00 03) are
// skipped on the fly when asked, so the caller's bytes are never changed. Past the end it
// yields one bits and marks itself failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace streamconv {

class BitReader {
public:
    BitReader(std::span<const std::uint8_t> bytes, bool skipEmulation)
        : m_bytes(bytes), m_skipEmulation(skipEmulation) {}

    bool Ok() const { return m_ok; }

    std::uint32_t Bit() {
        if (m_bit == 0 && !LoadByte()) {
            m_ok = false;
            return 1;
        }
        --m_bit;
        return (m_current >> m_bit) & 1;
    }
    std::uint32_t Bits(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | Bit();
        return v;
    }
    void Skip(int n) {
        for (int i = 0; i < n && m_ok; ++i) Bit();
    }
    // Exp-Golomb code; failed (and all ones) when longer than 32 bits.
    std::uint32_t Ue() {
        int zeros = 0;
        while (Bit() == 0) {
            if (++zeros > 31) {
                m_ok = false;
                return 0xFFFFFFFFu;
            }
        }
        if (!m_ok) return 0xFFFFFFFFu;
        std::uint64_t v = (std::uint64_t(1) << zeros) - 1 + Bits(zeros);
        return v > 0xFFFFFFFEu ? 0xFFFFFFFEu : std::uint32_t(v);
    }
    std::int32_t Se() {
        std::uint32_t k = Ue();
        return (k & 1) ? std::int32_t((k + 1) / 2) : -std::int32_t(k / 2);
    }

private:
    bool LoadByte() {
        if (m_pos >= m_bytes.size()) return false;
        std::uint8_t b = m_bytes[m_pos++];
        if (m_skipEmulation && m_zeros >= 2 && b == 3) {
            m_zeros = 0;
            if (m_pos >= m_bytes.size()) return false;
            b = m_bytes[m_pos++];
        }
        m_zeros = b == 0 ? m_zeros + 1 : 0;
        m_current = b;
        m_bit = 8;
        return true;
    }

    std::span<const std::uint8_t> m_bytes;
    bool m_skipEmulation;
    std::size_t m_pos = 0;
    int m_zeros = 0;
    std::uint32_t m_current = 0;
    int m_bit = 0;
    bool m_ok = true;
};

}  // namespace streamconv
