// The send queue of a voice link: whole packets in a fixed ring of bytes, oldest first. The ring
// keeps one byte free; a packet that does not fit replaces the newest one queued, so a slow link
// loses the latest audio rather than growing or splitting a packet.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CVoicePacketRing {
public:
    // capacity bytes; packets of at most maxPacket bytes.
    CVoicePacketRing(std::uint32_t capacity, std::uint32_t maxPacket);

    // False when the packet is dropped: longer than maxPacket, or no room even in the newest's place.
    bool Write(const std::uint8_t* packet, std::uint32_t length);
    // The oldest packet into out (maxPacket bytes); its length, or 0 when the ring is empty.
    std::uint32_t Read(std::uint8_t* out);
    std::uint32_t Packets() const { return m_count; }
    std::uint32_t Used() const { return m_used; }

private:
    void CopyIn(std::uint32_t at, const std::uint8_t* data, std::uint32_t length);
    void CopyOut(std::uint32_t at, std::uint8_t* out, std::uint32_t length) const;

    std::vector<std::uint8_t> m_bytes;
    std::vector<std::uint16_t> m_lengths;  // a ring of packet lengths, parallel to the bytes
    std::uint32_t m_maxPacket;
    std::uint32_t m_read = 0;   // byte position of the oldest packet
    std::uint32_t m_used = 0;   // bytes queued
    std::uint32_t m_first = 0;  // length ring index of the oldest packet
    std::uint32_t m_count = 0;
};
