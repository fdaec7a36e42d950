#include "IndexRing.h"
#include "LocalPortPool.h"
#include "SharedPortPool.h"

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using rtsp::IndexRing;
using rtsp::LocalPortPool;
using rtsp::PortKind;
using rtsp::SharedPortPool;

TEST(IndexRing, FirstInFirstOutUpTo599) {
    IndexRing ring;
    EXPECT_EQ(ring.Front(), 0u);
    for (std::uint32_t i = 1; i <= 599; ++i) ASSERT_TRUE(ring.Push(i));
    EXPECT_FALSE(ring.Push(600));
    EXPECT_EQ(ring.Count(), 599u);
    EXPECT_EQ(ring.Front(), 1u);
    ring.Pop();
    EXPECT_EQ(ring.Front(), 2u);
    ASSERT_TRUE(ring.Push(600));  // wraps round
    EXPECT_EQ(ring.Count(), 599u);
    ring.Clear();
    EXPECT_EQ(ring.Count(), 0u);
}

TEST(IndexRing, DamagedIndexesReadAsEmpty) {
    std::vector<std::uint8_t> words(rtsp::IndexRingView::kBytes, 0);
    rtsp::IndexRingView ring(words);
    ASSERT_TRUE(ring.Push(20000));
    words[0] = 0xFF;  // head far outside the ring, as another process might leave it
    words[1] = 0xFF;
    std::uint32_t value = 0;
    EXPECT_FALSE(ring.Front(value));
    EXPECT_EQ(ring.Count(), 0u);
    EXPECT_FALSE(ring.Push(20002));
    ring.Clear();  // a clear makes it usable again
    EXPECT_TRUE(ring.Push(20002));
    EXPECT_TRUE(ring.Front(value));
    EXPECT_EQ(value, 20002u);
}

TEST(LocalPortPool, HandsOutInOrderAndSkipsBoundPorts) {
    // Ports of this run's own, chosen at random below the systems' ranges for outgoing
    // connections, so that another run of these tests on the machine does not bind them too.
    const auto base = static_cast<std::uint16_t>(25000 + 32 * (std::random_device{}() % 200));
    const auto port = [base](int i) { return static_cast<std::uint16_t>(base + 2 * i); };
    LocalPortPool pool(PortKind::kUdp);
    ASSERT_TRUE(pool.Init(10, base));
    EXPECT_EQ(pool.Get(ZRT_AF_INET), port(0));
    EXPECT_EQ(pool.Get(ZRT_AF_INET), port(1));
    pool.Release(port(0));  // goes to the end of the queue

    ZRT_SOCKET other = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);  // another program
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, nullptr, port(2), &addr);
    ASSERT_EQ(ZRT_Bind(other, &addr), 0);
    EXPECT_EQ(pool.Get(ZRT_AF_INET), port(3));
    ZRT_CloseSocket(other, 0);
    std::vector<std::uint16_t> rest;
    while (std::uint16_t next = pool.Get(ZRT_AF_INET)) rest.push_back(next);
    EXPECT_EQ(rest, (std::vector<std::uint16_t>{port(4), port(5), port(6), port(7), port(8), port(9), port(0),
                                                port(2)}));
}

TEST(LocalPortPool, StopsFillingAtTheLastEvenPort) {
    LocalPortPool pool(PortKind::kTcp);
    ASSERT_TRUE(pool.Init(100, 65530));
    std::vector<std::uint16_t> ports;
    while (std::uint16_t port = pool.Get(ZRT_AF_INET)) ports.push_back(port);
    EXPECT_EQ(ports, (std::vector<std::uint16_t>{65530, 65532, 65534}));
}

std::string UniqueName(const char* kind) {
    return std::string("ZentTest ") + kind + " " + std::to_string(std::random_device{}());
}

TEST(SharedPortPool, ProcessesShareOneQueueFilledByTheFirst) {
    const std::string name = UniqueName("pool");
    SharedPortPool first(name.c_str());
    SharedPortPool second(name.c_str());  // the same block as another process sees it
    ASSERT_TRUE(first.Open());
    ASSERT_TRUE(second.Open());
    ASSERT_TRUE(first.Init(600, 40000));
    ASSERT_TRUE(second.Init(5, 50000));  // ignored: the queue is already filled
    EXPECT_EQ(first.Get(ZRT_AF_INET), 40000);
    EXPECT_EQ(second.Get(ZRT_AF_INET), 40002);
    EXPECT_EQ(first.Get(ZRT_AF_INET), 40004);
    std::size_t count = 3;
    while (second.Get(ZRT_AF_INET)) ++count;
    EXPECT_EQ(count, 599u);  // 600 asked, the queue holds 599
    second.Release(40000);
    EXPECT_EQ(first.Get(ZRT_AF_INET), 40000);

    first.Fini();
    second.Release(40010);
    second.Fini();
    SharedPortPool later(name.c_str());
    ASSERT_TRUE(later.Open());
    ASSERT_TRUE(later.Init(2, 41000));  // the last user emptied it, so this one fills afresh
    EXPECT_EQ(later.Get(ZRT_AF_INET), 41000);
    later.Fini();
}

}  // namespace
