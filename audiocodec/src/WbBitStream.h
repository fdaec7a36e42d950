// Bit packing of a wideband frame: 16-bit words, each filled from its most significant bit,
// stored least significant byte first.
#pragma once

#include <cstdint>

namespace audiocodec::wb {

class BitWriter {
public:
    BitWriter(std::uint8_t* out, int bitsPerFrame) : m_out(out), m_capacity(bitsPerFrame) {}

    int Used() const { return m_used; }
    int Left() const { return m_capacity - m_used; }
    // Writes the low `count` bits of value, most significant first; false (and nothing
    // written) when they do not fit.
    bool Write(std::uint32_t value, int count);
    // Fills the rest of the frame with 1 bits.
    void FillWithOnes();

private:
    void PutBit(int bit);

    std::uint8_t* m_out;
    int m_capacity;
    int m_used = 0;
    std::uint32_t m_word = 0;
};

class BitReader {
public:
    BitReader(const std::uint8_t* in, int bitsPerFrame) : m_in(in), m_left(bitsPerFrame) {}

    int Left() const { return m_left; }
    // The next bit, or -1 when the frame has none left.
    int ReadBit();
    // `count` bits as a number, or -1 when the frame runs out.
    int Read(int count);

private:
    const std::uint8_t* m_in;
    int m_left;
    int m_position = 0;
};

}  // namespace audiocodec::wb
