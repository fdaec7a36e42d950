/*
 * Keeps packets in a fixed array of rooms and finds them by linear scan, by sequence number or by
 * lowest number. A room's used flag and m_used change together, in Store and in Release, which
 * both take methods go through. Init has to succeed first; until then lookups find nothing and
 * Store refuses.
 */
#include "PacketRooms.h"

#include "RtspLog.h"

#include <cstring>
#include <new>

namespace rtsp {
namespace {

// Log lines print counts as 32-bit numbers, which both builds' printf families read alike.
unsigned Count(std::size_t n) {
    return static_cast<unsigned>(n);
}

}  // namespace

// Once the rooms exist, a further call ignores its count and leaves the stored packets alone. A
// failed allocation gives false instead of throwing.
bool PacketRooms::Init(std::size_t count) {
    if (m_rooms) return true;
    if (count != 0) m_count = count;
    m_rooms.reset(new (std::nothrow) Room[m_count]);
    m_used = 0;
    return m_rooms != nullptr;
}

bool PacketRooms::Contains(std::uint16_t sequence) const {
    for (std::size_t i = 0; m_rooms && i < m_count; ++i)
        if (m_rooms[i].used && m_rooms[i].sequence == sequence) return true;
    return false;
}

bool PacketRooms::Store(std::uint16_t sequence, std::span<const std::uint8_t> packet) {
    if (!m_rooms) return false;
    if (m_used >= m_count) {
        RtspLog(kLogDebug, "Rooms is full. m_dwMaxBuffRoomNum[%u], m_uiUsedRoomNum = %u!", Count(m_count),
                Count(m_used));
        return false;
    }
    // A packet of exactly kRoomSize bytes is refused too, so the longest one stored has 10239
    // bytes.
    if (packet.size() >= kRoomSize) {
        RtspLog(kLogError, "RTP size[%u] is too big.", Count(packet.size()));
        return false;
    }
    for (std::size_t i = 0; i < m_count; ++i) {
        Room& room = m_rooms[i];
        if (room.used) continue;
        room.used = true;
        room.sequence = sequence;
        room.length = packet.size();
        std::memcpy(room.data, packet.data(), packet.size());
        ++m_used;
        return true;
    }
    RtspLog(kLogError, "Error, Rooms is full, m_dwMaxBuffRoomNum[%u], m_uiUsedRoomNum[%u]!", Count(m_count),
            Count(m_used));
    return false;
}

// A packet longer than out is cut to out's size, and the rest is lost because the room is freed
// either way.
std::size_t PacketRooms::Release(Room& room, std::span<std::uint8_t> out) {
    std::size_t length = room.length <= out.size() ? room.length : out.size();
    std::memcpy(out.data(), room.data, length);
    room.used = false;
    --m_used;
    return length;
}

std::size_t PacketRooms::Take(std::uint16_t sequence, std::span<std::uint8_t> out) {
    for (std::size_t i = 0; m_rooms && i < m_count; ++i)
        if (m_rooms[i].used && m_rooms[i].sequence == sequence) return Release(m_rooms[i], out);
    return 0;
}

// Wraparound counts: 65534 comes before 1, as their difference 65533 reads as -3 in 16 bits. This
// order is only meaningful while the stored numbers lie less than 32768 apart.
PacketRooms::Room* PacketRooms::Lowest() const {
    Room* lowest = nullptr;
    for (std::size_t i = 0; m_rooms && i < m_count; ++i) {
        Room& room = m_rooms[i];
        if (room.used && (!lowest || SequenceBefore(room.sequence, lowest->sequence))) lowest = &room;
    }
    return lowest;
}

bool PacketRooms::PeekLowest(std::uint16_t& sequence) const {
    const Room* lowest = Lowest();
    if (!lowest) return false;
    sequence = lowest->sequence;
    return true;
}

std::size_t PacketRooms::TakeLowest(std::span<std::uint8_t> out, std::uint16_t& sequence) {
    Room* lowest = Lowest();
    if (!lowest) return 0;
    sequence = lowest->sequence;
    return Release(*lowest, out);
}

}  // namespace rtsp
