#include "VoicePacketRing.h"

#include <algorithm>
#include <cstring>

namespace {
// Shortest packet: the leading word and one byte.
constexpr std::uint32_t kMinPacket = 5;
}  // namespace

CVoicePacketRing::CVoicePacketRing(std::uint32_t capacity, std::uint32_t maxPacket)
    : m_bytes(capacity), m_lengths(capacity / kMinPacket + 1), m_maxPacket(maxPacket) {}

void CVoicePacketRing::CopyIn(std::uint32_t at, const std::uint8_t* data, std::uint32_t length) {
    const std::uint32_t size = static_cast<std::uint32_t>(m_bytes.size());
    const std::uint32_t first = std::min(length, size - at);
    std::memcpy(m_bytes.data() + at, data, first);
    std::memcpy(m_bytes.data(), data + first, length - first);
}

void CVoicePacketRing::CopyOut(std::uint32_t at, std::uint8_t* out, std::uint32_t length) const {
    const std::uint32_t size = static_cast<std::uint32_t>(m_bytes.size());
    const std::uint32_t first = std::min(length, size - at);
    std::memcpy(out, m_bytes.data() + at, first);
    std::memcpy(out + first, m_bytes.data(), length - first);
}

bool CVoicePacketRing::Write(const std::uint8_t* packet, std::uint32_t length) {
    const std::uint32_t size = static_cast<std::uint32_t>(m_bytes.size());
    if (length == 0 || length > m_maxPacket || length >= size) return false;
    const std::uint32_t free = size - 1 - m_used;
    if (length > free) {
        if (m_count == 0) return false;
        const std::uint32_t last = (m_first + m_count - 1) % m_lengths.size();
        if (length > free + m_lengths[last]) return false;
        // Replace the newest packet.
        m_used -= m_lengths[last];
        --m_count;
    }
    if (m_count == m_lengths.size()) return false;
    CopyIn((m_read + m_used) % size, packet, length);
    m_lengths[(m_first + m_count) % m_lengths.size()] = static_cast<std::uint16_t>(length);
    m_used += length;
    ++m_count;
    return true;
}

std::uint32_t CVoicePacketRing::Read(std::uint8_t* out) {
    if (m_count == 0) return 0;
    const std::uint32_t length = m_lengths[m_first];
    CopyOut(m_read, out, length);
    m_read = (m_read + length) % static_cast<std::uint32_t>(m_bytes.size());
    m_used -= length;
    m_first = (m_first + 1) % static_cast<std::uint32_t>(m_lengths.size());
    --m_count;
    return length;
}
