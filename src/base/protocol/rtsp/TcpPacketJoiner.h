// Packets of RTP over a separate TCP connection arrive cut and joined at random. Each packet
// opens with 3, 0, its little-endian length (the whole packet), eight bytes of data and the
// marker 55 66 77 88; the owner gets each whole packet from byte 4 on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class CTcpPacketJoiner {
public:
    static constexpr std::uint32_t kBufferSize = 0x80000;
    static constexpr std::uint32_t kHeadSize = 16;
    static constexpr std::uint32_t kDeliverFrom = 4;

    using Deliver = std::function<void(std::uint8_t* data, std::uint32_t length)>;

    // Also take packets that open with '$' and with 2 or 4 in place of the second 0, as a live
    // view's RTP over the private TCP link may.
    void AcceptWiderStarts() { m_widerStarts = true; }

    // False when the buffer could not be had.
    bool Allocate();
    void Release();
    bool Allocated() const { return m_buffer != nullptr; }
    std::uint32_t Held() const { return m_length; }

    // -1 without a buffer, else 0. session only names the link in the log.
    int Push(std::int32_t session, const std::uint8_t* data, std::uint32_t length, const Deliver& deliver);

private:
    bool StartsPacket(std::uint32_t at, std::uint32_t end) const;
    std::uint32_t PacketLength(std::uint32_t at) const;
    void KeepFrom(std::uint32_t at, std::uint32_t end);

    std::unique_ptr<std::uint8_t[]> m_buffer;
    std::uint32_t m_length = 0;
    bool m_widerStarts = false;
};
