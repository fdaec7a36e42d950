/*
 * Delivers packets in sequence order, holding those that arrive ahead of a gap until it closes or
 * the rooms run out. Push passes on the packet that follows m_last, drops what is old or repeated
 * and stores the rest. Once a gap is filled or given up, DrainInOrder empties the rooms as far as
 * the numbers run on unbroken.
 */
#include "RtpReorder.h"

#include "RtspLog.h"

namespace rtsp {
namespace {

std::uint16_t SequenceOf(std::span<const std::uint8_t> packet) {
    return static_cast<std::uint16_t>(packet[2] << 8 | packet[3]);
}

std::uint8_t PayloadTypeOf(std::span<const std::uint8_t> packet) {
    return packet[1] & 0x7F;
}

}  // namespace

void RtpReorder::DeliverAndAdvance(std::span<const std::uint8_t> packet, std::uint16_t sequence) {
    m_last = sequence;
    m_deliver(packet);
}

void RtpReorder::DrainInOrder() {
    for (;;) {
        // The cast wraps the counter, so 65535 is followed by 0.
        auto next = static_cast<std::uint16_t>(m_last + 1);
        std::size_t length = m_rooms.Take(next, m_work);
        if (length == 0) return;
        DeliverAndAdvance(std::span<const std::uint8_t>(m_work.data(), length), next);
    }
}

void RtpReorder::Push(std::span<const std::uint8_t> packet) {
    if (packet.size() > PacketRooms::kRoomSize || packet.size() < kMinPacket) return;
    // These packets bypass ordering and leave m_last and m_first untouched.
    if (PayloadTypeOf(packet) == kUnorderedPayloadType) {
        m_deliver(packet);
        return;
    }
    const std::uint16_t sequence = SequenceOf(packet);
    // The first ordered packet sets the starting point, whatever its number.
    if (m_first) {
        m_first = false;
        DeliverAndAdvance(packet, sequence);
        return;
    }
    // Old, repeated or already waiting: nothing new to deliver.
    if (!SequenceBefore(m_last, sequence)) {
        if (sequence == m_last) RtspLog(kLogDebug, "same packet seq[%u], discard", sequence);
        return;
    }
    if (m_rooms.Contains(sequence)) return;

    DrainInOrder();
    while (SequenceBefore(m_last, sequence)) {
        if (sequence == static_cast<std::uint16_t>(m_last + 1)) {
            DeliverAndAdvance(packet, sequence);
            DrainInOrder();
            return;
        }
        if (m_rooms.Store(sequence, packet)) {
            RtspLog(kLogDebug, "add packet to buffer, rounds=%d, sq=%u, payload=%u", 0, sequence,
                    PayloadTypeOf(packet));
            return;
        }
        // No room: the oldest waiting packet goes out first and the gap before it is given up.
        std::uint16_t lowest = 0;
        // With m_last 10, rooms full from 13 up and 12 arriving, 12 itself goes out, 11 is given
        // up and 13 follows from the rooms.
        if (m_rooms.PeekLowest(lowest) && SequenceBefore(sequence, lowest)) {
            RtspLog(kLogDebug, "lost packet seq[%u], call back minimum seq[%u] in buff, payload=%u, ",
                    static_cast<unsigned>(static_cast<std::uint16_t>(m_last + 1)), sequence,
                    PayloadTypeOf(packet));
            DeliverAndAdvance(packet, sequence);
            DrainInOrder();
            return;
        }
        // With m_last 10, rooms holding 12 and 13 and 15 arriving, 12 and 13 go out, then the loop
        // retries 15 against m_last 13.
        std::size_t length = m_rooms.TakeLowest(m_work, lowest);
        if (length == 0) return;  // rooms unusable: drop rather than loop
        RtspLog(kLogDebug, "lost packet seq[%u], call back minimum seq[%u] in buff, payload=%u, ",
                static_cast<unsigned>(static_cast<std::uint16_t>(m_last + 1)), lowest, PayloadTypeOf(packet));
        DeliverAndAdvance(std::span<const std::uint8_t>(m_work.data(), length), lowest);
        DrainInOrder();
    }
}

}  // namespace rtsp
