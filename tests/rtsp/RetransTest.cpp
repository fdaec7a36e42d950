#include "RetransClient.h"

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using rtsp::CRetransClient;

std::vector<std::uint8_t> Packet(std::uint16_t sequence) {
    std::vector<std::uint8_t> packet(20, 0);
    packet[0] = 0x80;
    packet[1] = 96;
    packet[2] = static_cast<std::uint8_t>(sequence >> 8);
    packet[3] = static_cast<std::uint8_t>(sequence);
    return packet;
}

std::uint16_t SequenceOf(std::span<const std::uint8_t> p) {
    return static_cast<std::uint16_t>(p[2] << 8 | p[3]);
}

// The device's report port on loopback: collects the datagrams the client sends.
class ReportSink {
public:
    ReportSink() {
        m_socket = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        ZRT_Bind(m_socket, &addr);
        ZRT_ADDR_T bound{};
        ZRT_GetSockAddr(m_socket, &bound, nullptr);
        m_port = ZRT_GetAddrPort(&bound);
    }
    ~ReportSink() { ZRT_CloseSocket(m_socket, 0); }
    std::uint16_t Port() const { return m_port; }
    // Next datagram (possibly empty), or false after the wait.
    bool Next(std::vector<std::uint8_t>& out, std::uint32_t ms = 2000) {
        ZRT_FD_SET set;
        ZRT_FdZero(&set);
        ZRT_FdSet(m_socket, &set);
        ZRT_TIMEVAL_T wait{static_cast<std::int32_t>(ms / 1000), static_cast<std::int32_t>(ms % 1000) * 1000};
        if (ZRT_Select(m_socket + 1, &set, nullptr, nullptr, &wait) <= 0) return false;
        out.assign(6000, 0);
        int got = ZRT_RecvFrom(m_socket, out.data(), static_cast<int>(out.size()), nullptr);
        if (got < 0) return false;
        out.resize(static_cast<std::size_t>(got));
        return true;
    }

private:
    ZRT_SOCKET m_socket;
    std::uint16_t m_port = 0;
};

std::uint16_t FreeUdpPort() {
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
    ZRT_Bind(s, &addr);
    ZRT_ADDR_T bound{};
    ZRT_GetSockAddr(s, &bound, nullptr);
    ZRT_CloseSocket(s, 0);
    return ZRT_GetAddrPort(&bound);
}

// (sequence, round) of a 24-byte report in either layout, read in network order.
std::pair<std::uint16_t, std::uint32_t> Immediate(const std::uint8_t* p) {
    return {static_cast<std::uint16_t>(p[14] << 8 | p[15]),
            static_cast<std::uint32_t>(p[16]) << 24 | p[17] << 16 | p[18] << 8 | p[19]};
}
std::pair<std::uint16_t, std::uint32_t> ListEntry(const std::uint8_t* p) {
    return {static_cast<std::uint16_t>(p[18] << 8 | p[19]),
            static_cast<std::uint32_t>(p[20]) << 24 | p[21] << 16 | p[22] << 8 | p[23]};
}

const CRetransClient::Deliver kNoOverflow = [](std::span<const std::uint8_t>) {
    FAIL() << "unexpected overflow";
};

TEST(Retrans, ReportLayoutsAreFixed) {
    std::uint8_t out[24];
    rtsp::BuildImmediateReport(0x01020304u, 0xABCD, out);
    const std::uint8_t immediate[24] = {0x80, 204, 0,    5,    0, 0, 0, 0, 'p', 'a', 'a', 'k',
                                        0,    0,   0xAB, 0xCD, 1, 2, 3, 4, 0,   0,   0,   0};
    EXPECT_EQ(0, std::memcmp(out, immediate, 24));
    rtsp::BuildListEntry(0x01020304u, 0xABCD, out);
    const std::uint8_t entry[24] = {0x80, 204, 0, 5, 0, 0, 0,    0,    'p', 'a', 'a', 'k',
                                    0,    0,   0, 0, 0, 0, 0xAB, 0xCD, 1,   2,   3,   4};
    EXPECT_EQ(0, std::memcmp(out, entry, 24));
}

TEST(Retrans, GapsAreReportedAtOnceThenListedFourTimesAndLateFillsGoInOrder) {
    ReportSink device;
    CRetransClient client({0, 50, 10});
    ASSERT_EQ(client.Init("127.0.0.1", device.Port(), FreeUdpPort(), ZRT_AF_INET), 0);
    for (std::uint16_t s : {10, 11, 14}) ASSERT_EQ(client.PushRecvData(Packet(s), 3, s, kNoOverflow), 0);
    EXPECT_EQ(client.PushRecvData(Packet(14), 3, 14, kNoOverflow), -1);  // a repeat of the newest

    std::vector<std::pair<std::uint16_t, std::uint32_t>> immediate, listed;
    std::vector<std::uint8_t> datagram;
    while (immediate.size() < 2 && device.Next(datagram)) {
        if (datagram.size() == 24 && datagram[14] | datagram[15])
            immediate.push_back(Immediate(datagram.data()));
    }
    EXPECT_EQ(immediate, (std::vector<std::pair<std::uint16_t, std::uint32_t>>{{12, 3}, {13, 3}}));

    ASSERT_EQ(client.PushRecvData(Packet(12), 3, 12, kNoOverflow), 0);  // the late one fills its hole
    // Thirteen stays listed for four periodic reports, then empty reports go on.
    int emptyAfter = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (emptyAfter < 2 && std::chrono::steady_clock::now() < deadline && device.Next(datagram)) {
        for (std::size_t at = 0; at + 24 <= datagram.size(); at += 24)
            listed.push_back(ListEntry(datagram.data() + at));
        if (datagram.empty() && listed.size() >= 4) ++emptyAfter;
    }
    std::size_t thirteen = 0;
    for (auto& pair : listed) thirteen += pair == std::pair<std::uint16_t, std::uint32_t>{13, 3};
    EXPECT_EQ(thirteen, 4u);
    EXPECT_EQ(client.Losses().Pending(), 0u);

    std::vector<std::uint16_t> order;
    std::span<const std::uint8_t> next;
    while (client.NextInOrder(next)) order.push_back(SequenceOf(next));
    EXPECT_EQ(order, (std::vector<std::uint16_t>{10, 11, 12}));  // 14 is held as the newest
    client.Stop();
}

TEST(Retrans, SequenceWrapAndJumpsAreMeasuredAcrossRounds) {
    ReportSink device;
    CRetransClient client({0, 100000, 10});
    ASSERT_EQ(client.Init("127.0.0.1", device.Port(), FreeUdpPort(), ZRT_AF_INET), 0);
    ASSERT_EQ(client.PushRecvData(Packet(65535), 4, 65535, kNoOverflow), 0);
    ASSERT_EQ(client.PushRecvData(Packet(1), 5, 1, kNoOverflow),
              0);  // d = 2: sequence 0 of round 5 is missing
    std::vector<std::uint8_t> datagram;
    ASSERT_TRUE(device.Next(datagram));
    ASSERT_EQ(datagram.size(), 24u);
    EXPECT_EQ(Immediate(datagram.data()), (std::pair<std::uint16_t, std::uint32_t>{0, 5}));

    ASSERT_EQ(client.PushRecvData(Packet(801), 5, 801, kNoOverflow), 0);  // a jump: no losses
    EXPECT_FALSE(device.Next(datagram, 200));
    EXPECT_EQ(client.PushRecvData(Packet(1), 5, 1, kNoOverflow), -1);  // from long ago
    client.Stop();
}

TEST(Retrans, MoreThanTheRingDuringTheDelayHandsOutTheOldestFirst) {
    CRetransClient client({60000, 100000, 10});  // not ready for the whole test
    std::vector<std::uint16_t> overflow;
    auto record = [&](std::span<const std::uint8_t> p) { overflow.push_back(SequenceOf(p)); };
    for (std::uint32_t i = 0; i < 1100; ++i)
        ASSERT_EQ(client.PushRecvData(Packet(static_cast<std::uint16_t>(i)), 0, static_cast<std::uint16_t>(i),
                                      record),
                  0);
    ASSERT_EQ(overflow.size(), 1100u - CRetransClient::kSlots);  // the ring keeps its 1024 newest
    for (std::size_t i = 0; i < overflow.size(); ++i) EXPECT_EQ(overflow[i], i);
    std::span<const std::uint8_t> next;
    ASSERT_TRUE(client.NextInOrder(next));
    EXPECT_EQ(SequenceOf(next), overflow.size());  // nothing was overwritten or skipped
}

}  // namespace
