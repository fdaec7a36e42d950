#include "RtpReorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rtsp::RtpReorder;

std::vector<std::uint8_t> Packet(std::uint16_t sequence, std::uint8_t payloadType = 96,
                                 std::size_t size = 20) {
    std::vector<std::uint8_t> packet(size, 0);
    packet[0] = 0x80;
    packet[1] = payloadType;
    packet[2] = static_cast<std::uint8_t>(sequence >> 8);
    packet[3] = static_cast<std::uint8_t>(sequence);
    return packet;
}

struct Recorder {
    std::vector<std::uint16_t> sequences;
    RtpReorder reorder{[this](std::span<const std::uint8_t> p) {
        sequences.push_back(static_cast<std::uint16_t>(p[2] << 8 | p[3]));
    }};
    explicit Recorder(std::size_t rooms = 0) { EXPECT_TRUE(reorder.Init(rooms)); }
    void Push(std::uint16_t sequence, std::uint8_t payloadType = 96) {
        reorder.Push(Packet(sequence, payloadType));
    }
};

TEST(RtpReorder, ALatePacketReleasesTheOnesAfterItAtOnce) {
    Recorder r;
    r.Push(1);
    r.Push(3);
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{1}));
    r.Push(2);
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{1, 2, 3}));
}

TEST(RtpReorder, OrdersAcrossTheSequenceWrap) {
    Recorder r;
    r.Push(65534);
    r.Push(0);
    r.Push(65535);
    r.Push(1);
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{65534, 65535, 0, 1}));
}

TEST(RtpReorder, DropsOldRepeatedAndShortPackets) {
    Recorder r;
    r.Push(10);
    r.Push(10);
    r.Push(9);
    r.Push(12);
    r.Push(12);  // already waiting
    r.reorder.Push(std::vector<std::uint8_t>(11, 0));
    r.Push(11);
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{10, 11, 12}));
}

TEST(RtpReorder, FullRoomsGiveUpTheGapBeforeTheLowest) {
    Recorder r(3);
    r.Push(1);
    r.Push(5);
    r.Push(4);
    r.Push(6);  // rooms 4, 5, 6 in use
    r.Push(8);  // no room: 4 goes out, then 5 and 6 follow in order, then 8 waits
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{1, 4, 5, 6}));
    r.Push(7);
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{1, 4, 5, 6, 7, 8}));
}

TEST(RtpReorder, FullRoomsDeliverANewPacketThatIsLowest) {
    Recorder r(2);
    r.Push(1);
    r.Push(5);
    r.Push(6);
    r.Push(3);  // lower than everything waiting
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{1, 3}));
    r.Push(4);
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{1, 3, 4, 5, 6}));
}

TEST(RtpReorder, PayloadType112SkipsTheOrdering) {
    Recorder r;
    r.Push(1);
    r.Push(5);
    r.Push(9, 112);
    r.Push(9, 112 | 0x80);
    EXPECT_EQ(r.sequences, (std::vector<std::uint16_t>{1, 9, 9}));
}

}  // namespace
