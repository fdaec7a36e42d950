#include "WbBitStream.h"

namespace audiocodec::wb {

void BitWriter::PutBit(int bit) {
    m_word = (m_word << 1) | static_cast<std::uint32_t>(bit);
    ++m_used;
    if (m_used % 16 == 0) {
        const int word = m_used / 16 - 1;
        m_out[2 * word] = static_cast<std::uint8_t>(m_word);
        m_out[2 * word + 1] = static_cast<std::uint8_t>(m_word >> 8);
        m_word = 0;
    }
}

bool BitWriter::Write(std::uint32_t value, int count) {
    if (count > Left()) return false;
    for (int i = count - 1; i >= 0; --i) PutBit(static_cast<int>((value >> i) & 1u));
    return true;
}

void BitWriter::FillWithOnes() {
    while (Left() > 0) PutBit(1);
}

int BitReader::ReadBit() {
    if (m_left <= 0) return -1;
    const int word = m_position / 16;
    const int value = m_in[2 * word] | (m_in[2 * word + 1] << 8);
    const int bit = (value >> (15 - m_position % 16)) & 1;
    ++m_position;
    --m_left;
    return bit;
}

int BitReader::Read(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int bit = ReadBit();
        if (bit < 0) return -1;
        value = (value << 1) | bit;
    }
    return value;
}

}  // namespace audiocodec::wb
