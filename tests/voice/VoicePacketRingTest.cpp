// The send queue: whole packets out in order, and the newest replaced when the ring is full.
#include <VoicePacketRing.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Packet(std::uint32_t n, std::uint8_t mark) {
    return std::vector<std::uint8_t>(n, mark);
}

TEST(VoicePacketRing, AFullRingReplacesItsNewestPacket) {
    struct Case {
        std::uint32_t packet;
        std::uint32_t fits;  // packets of that size a 1600-byte ring holds
    };
    for (const Case c : {Case{84, 19}, Case{164, 9}, Case{324, 4}}) {
        CVoicePacketRing ring(1600, 1024);
        for (std::uint32_t i = 0; i <= c.fits; ++i) {
            const auto p = Packet(c.packet, static_cast<std::uint8_t>(i + 1));
            ASSERT_TRUE(ring.Write(p.data(), c.packet));
        }
        ASSERT_EQ(ring.Packets(), c.fits);
        std::vector<std::uint8_t> out(1024);
        for (std::uint32_t i = 1; i <= c.fits; ++i) {
            ASSERT_EQ(ring.Read(out.data()), c.packet);
            // The last one read is the one written last: it replaced its predecessor.
            const std::uint8_t expected = static_cast<std::uint8_t>(i == c.fits ? c.fits + 1 : i);
            EXPECT_EQ(out[0], expected);
            EXPECT_EQ(out[c.packet - 1], expected);
        }
        EXPECT_EQ(ring.Read(out.data()), 0u);
    }
}

TEST(VoicePacketRing, PacketsOfMixedSizesWrapWhole) {
    CVoicePacketRing ring(1600, 1024);
    std::vector<std::uint8_t> out(1024);
    std::uint8_t mark = 0;
    for (int round = 0; round < 50; ++round) {
        for (std::uint32_t n : {84u, 1024u, 164u}) {
            std::vector<std::uint8_t> p(n);
            for (std::uint32_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(mark + i);
            ASSERT_TRUE(ring.Write(p.data(), n));
            ASSERT_EQ(ring.Read(out.data()), n);
            EXPECT_TRUE(std::equal(p.begin(), p.end(), out.begin()));
            ++mark;
        }
    }
    const auto tooBig = Packet(1025, 1);
    EXPECT_FALSE(ring.Write(tooBig.data(), 1025));
}

}  // namespace
