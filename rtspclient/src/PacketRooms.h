// The small fixed store in which out-of-order RTP packets wait for the ones before them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace rtsp {

class PacketRooms {
public:
    static constexpr std::size_t kDefaultRooms = 20;
    static constexpr std::size_t kRoomSize = 10240;

    // Allocates the rooms once; a count of 0 keeps the default.
    bool Init(std::size_t count);
    bool IsInitialised() const { return m_rooms != nullptr; }
    std::size_t Used() const { return m_used; }
    std::size_t Capacity() const { return m_count; }

    bool Contains(std::uint16_t sequence) const;
    bool Store(std::uint16_t sequence, std::span<const std::uint8_t> packet);
    // Copies the stored packet with that sequence number into out and frees its room; its length,
    // or 0 when there is none.
    std::size_t Take(std::uint16_t sequence, std::span<std::uint8_t> out);
    // The same for the lowest stored sequence number, in 16-bit serial order.
    std::size_t TakeLowest(std::span<std::uint8_t> out, std::uint16_t& sequence);
    bool PeekLowest(std::uint16_t& sequence) const;

private:
    struct Room {
        bool used = false;
        std::uint16_t sequence = 0;
        std::size_t length = 0;
        std::uint8_t data[kRoomSize];
    };
    std::size_t Release(Room& room, std::span<std::uint8_t> out);
    Room* Lowest() const;

    std::unique_ptr<Room[]> m_rooms;
    std::size_t m_count = kDefaultRooms;
    std::size_t m_used = 0;
};

// True when a comes before b in RTP sequence order (modulo 2^16).
inline bool SequenceBefore(std::uint16_t a, std::uint16_t b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(a - b)) < 0;
}

}  // namespace rtsp
