// Puts the RTP packets of one receiver back into sequence order before they are delivered.
#pragma once

#include "PacketRooms.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace rtsp {

class RtpReorder {
public:
    using Deliver = std::function<void(std::span<const std::uint8_t> packet)>;

    static constexpr std::size_t kMinPacket = 12;  // an RTP fixed header
    static constexpr std::uint8_t kUnorderedPayloadType = 112;

    explicit RtpReorder(Deliver deliver) : m_deliver(std::move(deliver)) {}

    bool Init(std::size_t rooms) { return m_rooms.Init(rooms); }

    // Takes one packet and delivers every packet that is now in order.
    void Push(std::span<const std::uint8_t> packet);

private:
    void DeliverAndAdvance(std::span<const std::uint8_t> packet, std::uint16_t sequence);
    void DrainInOrder();

    Deliver m_deliver;
    PacketRooms m_rooms;
    std::array<std::uint8_t, PacketRooms::kRoomSize> m_work{};
    std::uint16_t m_last = 0;
    bool m_first = true;
};

}  // namespace rtsp
