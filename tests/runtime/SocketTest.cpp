/*
 * Tests the runtime's sockets over loopback: timed connect, accept, send and receive, receives
 * that do not wait, select, multicast and options. The runtime is started once for the suite.
 * Sockets passed through Track are closed after each test, so a test that closes one itself must
 * also take it out of m_open. Listener and Pair build the usual starting point on ports the system
 * picks. Time checks measure with a steady clock and leave slack on both sides.
 */
#include <zrt/ZrtError.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

class Socket : public ::testing::Test {
protected:
    // Sockets need a started runtime; one start and one stop serve the whole suite.
    static void SetUpTestSuite() { ASSERT_EQ(ZRT_Init(), 0); }
    static void TearDownTestSuite() { ZRT_Fini(); }

    void TearDown() override {
        for (ZRT_SOCKET s : m_open) ZRT_CloseSocket(s, 0);
    }

    // Returns its argument so that it can wrap the creating call; an invalid socket is passed on
    // but not recorded.
    ZRT_SOCKET Track(ZRT_SOCKET s) {
        if (s != ZRT_INVALID_SOCKET) m_open.push_back(s);
        return s;
    }

    // A listening stream socket on the loopback address of the family, with its address.
    ZRT_SOCKET Listener(int family, ZRT_ADDR_T* addr, int backlog = 8) {
        ZRT_SOCKET s = Track(ZRT_CreateSocket(family, ZRT_SOCK_STREAM, 0));
        EXPECT_NE(s, ZRT_INVALID_SOCKET);
        // Port 0 lets the system choose a free port. ZRT_GetSockAddr below replaces it in addr
        // with the real one, which the callers connect to.
        ZRT_MakeAddrByString(family, family == ZRT_AF_INET ? "127.0.0.1" : "::1", 0, addr);
        EXPECT_EQ(ZRT_Bind(s, addr), 0) << ZRT_GetSysError();
        EXPECT_EQ(ZRT_Listen(s, backlog), 0);
        EXPECT_EQ(ZRT_GetSockAddr(s, addr, nullptr), 0);
        return s;
    }

    // A connected pair over IPv4 loopback.
    void Pair(ZRT_SOCKET* client, ZRT_SOCKET* server) {
        ZRT_ADDR_T addr;
        ZRT_SOCKET l = Listener(ZRT_AF_INET, &addr);
        *client = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0));
        // The connect completes before the accept is called because the listener's backlog holds
        // the connection, so one thread can do both.
        ASSERT_EQ(ZRT_ConnectWithTimeOut(*client, &addr, 2000), 0) << ZRT_GetSysError();
        *server = Track(ZRT_Accept(l, nullptr, 2000));
        // A failing ASSERT here returns from Pair alone. On success the server side is the last
        // entry in m_open, and tests that close it rely on that.
        ASSERT_NE(*server, ZRT_INVALID_SOCKET);
    }

    std::vector<ZRT_SOCKET> m_open;
};

std::int64_t MsSince(std::chrono::steady_clock::time_point start) {
    // The cast drops the fraction, so 129.9 ms counts as 129.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

TEST_F(Socket, RefusedConnectGivesTheRefusalNotATimeOut) {
    ZRT_ADDR_T addr;
    ZRT_SOCKET l = Listener(ZRT_AF_INET, &addr);
    // Closing the listener leaves a port that was in use a moment ago and on which nobody listens,
    // so a connect to it is refused.
    ZRT_CloseSocket(l, 0);
    // The list held just this socket. Left in, TearDown would close its value a second time, when
    // it may already belong to another socket.
    m_open.clear();

    ZRT_SOCKET s = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ZRT_ConnectWithTimeOut(s, &addr, 5000), -1);
    EXPECT_EQ(ZRT_GetSysError(), ZRT_WSAECONNREFUSED);
    EXPECT_LT(MsSince(start), 4500) << "ended by the refusal, not by the limit";
}

TEST_F(Socket, TimedConnectLeavesTheSocketBlocking) {
    ZRT_ADDR_T addr;
    ZRT_SOCKET l = Listener(ZRT_AF_INET, &addr);
    ZRT_SOCKET c = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0));
    ASSERT_EQ(ZRT_ConnectWithTimeOut(c, &addr, 2000), 0);
    ZRT_ADDR_T peer{};
    ZRT_SOCKET server = Track(ZRT_Accept(l, &peer, 2000));
    ASSERT_NE(server, ZRT_INVALID_SOCKET);
    EXPECT_STREQ(ZRT_GetAddrStringStatic(&peer), "127.0.0.1");

    // A non-blocking socket would fail this receive with would-block before the data comes.
    std::thread sender([&] {
        // The delay makes the receive start before there is data, which is when a blocking and a
        // non-blocking socket differ.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ZRT_Send(server, "late", 4);
    });
    char buffer[8] = {};
    EXPECT_EQ(ZRT_Recv(c, buffer, sizeof buffer), 4);
    sender.join();
    EXPECT_STREQ(buffer, "late");
}

// A listener that never accepts and has a full backlog drops further connection requests, so
// the connect runs into its limit. Some stacks refuse at once instead, which is also a clean end.
TEST_F(Socket, TimedConnectToASilentPeerEndsAtTheLimit) {
    ZRT_ADDR_T addr;
    Listener(ZRT_AF_INET, &addr, 0);
    constexpr std::uint32_t kLimit = 300;
    bool timedOut = false;
    // The first connects may still fit in the backlog. They stay open through Track and fill it
    // up, until one gets no answer and runs into its limit.
    for (int attempt = 0; attempt < 16 && !timedOut; ++attempt) {
        ZRT_SOCKET c = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0));
        const auto start = std::chrono::steady_clock::now();
        if (ZRT_ConnectWithTimeOut(c, &addr, kLimit) == 0) continue;
        // Read straight after the failed connect, before another call can replace the error.
        const int error = ZRT_GetSysError();
        const std::int64_t spent = MsSince(start);
        if (error == ZRT_WSAECONNREFUSED) continue;
        ASSERT_EQ(error, ZRT_WSAETIMEDOUT);
        // Slack below the limit allows for coarse timers, and the larger slack above it for a busy
        // machine.
        EXPECT_GE(spent, kLimit - 20);
        EXPECT_LT(spent, kLimit + 700);
        timedOut = true;
    }
    if (!timedOut) GTEST_SKIP() << "this stack answers every request on a full backlog";
}

TEST_F(Socket, Ipv6LoopbackWithoutLimit) {
    ZRT_ADDR_T addr;
    ZRT_SOCKET l = Track(ZRT_CreateSocket(ZRT_AF_INET6, ZRT_SOCK_STREAM, 0));
    ASSERT_NE(l, ZRT_INVALID_SOCKET);
    ZRT_MakeAddrByString(ZRT_AF_INET6, "::1", 0, &addr);
    // Machines without IPv6 fail at the bind; the test then ends as skipped, and TearDown still
    // closes the socket.
    if (ZRT_Bind(l, &addr) != 0) GTEST_SKIP() << "no IPv6 loopback here";
    ASSERT_EQ(ZRT_Listen(l, 4), 0);
    ASSERT_EQ(ZRT_GetSockAddr(l, &addr, nullptr), 0);
    EXPECT_EQ(ZRT_GetAddrType(&addr), 23);

    ZRT_SOCKET c = Track(ZRT_CreateSocket(ZRT_AF_INET6, ZRT_SOCK_STREAM, 0));
    ASSERT_EQ(ZRT_ConnectWithTimeOut(c, &addr, ZRT_INFINITE), 0) << ZRT_GetSysError();
    ZRT_ADDR_T peer{};
    ZRT_SOCKET server = Track(ZRT_Accept(l, &peer, ZRT_INFINITE));
    ASSERT_NE(server, ZRT_INVALID_SOCKET);
    EXPECT_EQ(ZRT_GetAddrType(&peer), 23);
    EXPECT_STREQ(ZRT_GetAddrStringStatic(&peer), "::1");

    ZRT_ADDR_T local{}, remote{};
    ASSERT_EQ(ZRT_GetSockAddr(c, &local, &remote), 0);
    // The two ends must agree: the client's remote port is the listener's, and its local port is
    // the one the accept reported as the peer.
    EXPECT_EQ(ZRT_GetAddrPort(&remote), ZRT_GetAddrPort(&addr));
    EXPECT_EQ(ZRT_GetAddrPort(&local), ZRT_GetAddrPort(&peer));
    EXPECT_EQ(ZRT_SendWithTimeOut(c, "v6", 2, 1000), 2);
    char buffer[4] = {};
    EXPECT_EQ(ZRT_RecvWithTimeOut(server, buffer, sizeof buffer, 1000), 2);
    EXPECT_STREQ(buffer, "v6");
}

TEST_F(Socket, TimedSendToAPeerThatNeverReadsReturnsShort) {
    ZRT_SOCKET c, server;
    Pair(&c, &server);
    // Small buffers on both sides keep the system from taking in the whole 16 MiB, so the send has
    // to stop and wait for a reader that does not come.
    ASSERT_EQ(ZRT_SetBuffSize(c, 16384, 0), 0);
    ASSERT_EQ(ZRT_SetBuffSize(server, 0, 16384), 0);
    std::vector<char> data(16 << 20, 'x');
    constexpr std::uint32_t kLimit = 400;
    const auto start = std::chrono::steady_clock::now();
    const int sent = ZRT_SendWithTimeOut(c, data.data(), static_cast<int>(data.size()), kLimit);
    const std::int64_t spent = MsSince(start);
    // The result is the number of bytes taken before the limit, more than none and fewer than
    // 16777216; it is not an error code.
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, static_cast<int>(data.size()));
    EXPECT_GE(spent, kLimit - 20);
    EXPECT_LT(spent, kLimit + 1100) << "a wait per field of the record at most";
}

TEST_F(Socket, TimedReceiveFailsOnTimeOutAndOnClose) {
    ZRT_SOCKET c, server;
    Pair(&c, &server);
    char buffer[16];
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ZRT_RecvWithTimeOut(c, buffer, sizeof buffer, 150), -1);
    EXPECT_GE(MsSince(start), 130);
    EXPECT_EQ(ZRT_GetSysError(), ZRT_WSAETIMEDOUT);

    ASSERT_EQ(ZRT_Send(server, "abc", 3), 3);
    // A timed receive returns what has arrived and does not wait to fill the 16 bytes.
    EXPECT_EQ(ZRT_RecvWithTimeOut(c, buffer, sizeof buffer, 1000), 3);
    // Preset to a value other than 0, so the check shows that the call stored its answer.
    std::uint32_t waiting = 99;
    ASSERT_EQ(ZRT_IoctlSocket(c, ZRT_FIONREAD, &waiting), 0);
    EXPECT_EQ(waiting, 0u);

    ZRT_CloseSocket(server, 1);
    // Pair tracked the server last, so this removes the socket just closed and TearDown does not
    // close it again.
    m_open.pop_back();
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(ZRT_RecvWithTimeOut(c, buffer, sizeof buffer, 3000), -1) << "a close is a failure";
    EXPECT_LT(MsSince(start), 2000);
    // On the same closed connection the plain receive gives 0 where the timed one gives -1, so
    // callers of the timed one must not test for 0.
    EXPECT_EQ(ZRT_Recv(c, buffer, sizeof buffer), 0);
}

// The receive that never waits on a socket left blocking: nothing yet, then what came split over
// two buffers in turn, then the close; the wait beside it ends at once on data or a close.
TEST_F(Socket, ReceiveWithoutWaitAndTheWaitForOneSocket) {
    ZRT_SOCKET c, server;
    Pair(&c, &server);
    char first[4];
    char then[8];
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ZRT_RecvNoWait(c, first, sizeof first), ZRT_NOTHING_WAITING);
    EXPECT_EQ(ZRT_RecvNoWaitInTwo(c, first, sizeof first, then, sizeof then), ZRT_NOTHING_WAITING);
    EXPECT_EQ(ZRT_WaitReadable(c, 0), 0);
    EXPECT_EQ(ZRT_WaitReadable(c, 150), 0);
    EXPECT_GE(MsSince(start), 130);
    EXPECT_EQ(ZRT_GetSysError(), ZRT_WSAETIMEDOUT);

    ASSERT_EQ(ZRT_Send(server, "abcdefg", 7), 7);
    start = std::chrono::steady_clock::now();
    ASSERT_EQ(ZRT_WaitReadable(c, 3000), 1);
    EXPECT_LT(MsSince(start), 2000);
    std::memset(then, 0, sizeof then);
    int got = 0;
    // Seven bytes may arrive in pieces, so the loop places them by the count so far. Up to four go
    // to the first buffer and the rest behind them: after 5 bytes, got - 4 = 1 is the next place
    // in the second buffer and two are still wanted.
    while (got < 7) {
        const int n = got < 4 ? ZRT_RecvNoWaitInTwo(c, first + got, 4 - got, then, sizeof then)
                              : ZRT_RecvNoWait(c, then + (got - 4), 7 - got);
        // Nothing there yet is no failure here: the loop waits up to a second and tries again once
        // data can be read.
        if (n == ZRT_NOTHING_WAITING && ZRT_WaitReadable(c, 1000) == 1) continue;
        ASSERT_GT(n, 0);
        got += n;
    }
    EXPECT_EQ(std::string(first, 4), "abcd");
    EXPECT_EQ(std::string(then, 3), "efg") << "the second buffer only behind the first";
    EXPECT_EQ(ZRT_RecvNoWait(c, first, sizeof first), ZRT_NOTHING_WAITING);

    // The socket is still blocking: a plain receive waits for the peer.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ZRT_Send(server, "h", 1);
    });
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(ZRT_Recv(c, first, sizeof first), 1);
    // The data is sent after 100 ms, so a shorter receive would mean that the calls above had left
    // the socket non-blocking.
    EXPECT_GE(MsSince(start), 80);
    late.join();

    ZRT_CloseSocket(server, 1);
    m_open.pop_back();
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(ZRT_WaitReadable(c, 3000), 1) << "a close can be read";
    EXPECT_LT(MsSince(start), 2000);
    EXPECT_EQ(ZRT_RecvNoWait(c, first, sizeof first), 0);
}

TEST_F(Socket, AcceptWithLimitZeroPolls) {
    ZRT_ADDR_T addr;
    ZRT_SOCKET l = Listener(ZRT_AF_INET, &addr);
    const auto start = std::chrono::steady_clock::now();
    // Nobody has connected, so a limit of 0 must give an invalid socket at once.
    EXPECT_EQ(ZRT_Accept(l, nullptr, 0), ZRT_INVALID_SOCKET);
    EXPECT_LT(MsSince(start), 100);
}

// The record loses whole seconds and microseconds each on its own, clamped at 0. The wait lasts
// at least the 500 ms before the peer writes, and on a loaded machine rather more: the fewest
// microseconds left follow from the time the call was measured to take.
TEST_F(Socket, SelectExLowersEachFieldWithoutBorrow) {
    constexpr std::int64_t kClockSlackUs = 20000;
    struct {
        ZRT_TIMEVAL_T before;
        std::int32_t seconds;
        // A wait of 500 ms takes 0 seconds and 500000 microseconds. From {2, 100000} the
        // microseconds would go below 0 and become 0 while the seconds stay 2, although 1.6 s are
        // left; from {2, 600000} at most 100000 remain.
        std::int32_t maxUsec;
    } const cases[] = {
        {{2, 100000}, 2, 0},
        {{2, 600000}, 2, 100000},
    };
    for (const auto& c : cases) {
        ZRT_SOCKET client, server;
        Pair(&client, &server);
        std::thread late([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            ZRT_Send(server, "x", 1);
        });
        ZRT_FD_SET set;
        ZRT_FdZero(&set);
        ZRT_FdSet(client, &set);
        ZRT_TIMEVAL_T record = c.before;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ZRT_SelectEx(client + 1, &set, nullptr, nullptr, &record), 1);
        const std::int64_t spentUs = MsSince(start) * 1000;
        late.join();
        EXPECT_EQ(record.tv_sec, c.seconds);
        // With 500 ms measured, the second case must keep at least 600000 - 500000 - 20000 = 80000
        // microseconds. The slack covers the measured time being rounded to whole milliseconds and
        // taken outside the call.
        EXPECT_GE(record.tv_usec, std::max<std::int64_t>(0, c.before.tv_usec - spentUs - kClockSlackUs));
        EXPECT_LE(record.tv_usec, c.maxUsec);
    }
}

TEST_F(Socket, SelectReportsOnlyReadySockets) {
    ZRT_SOCKET a, b, c, d;
    Pair(&a, &b);
    Pair(&c, &d);
    ASSERT_EQ(ZRT_Send(b, "1", 1), 1);
    ZRT_FD_SET readSet;
    ZRT_FdZero(&readSet);
    ZRT_FdSet(a, &readSet);
    ZRT_FdSet(c, &readSet);
    // Added twice on purpose: the count below must stay 2.
    ZRT_FdSet(c, &readSet);
    EXPECT_EQ(readSet.fd_count, 2u) << "a socket is held once";
    ZRT_TIMEVAL_T record{1, 0};
    EXPECT_EQ(ZRT_Select(0, &readSet, nullptr, nullptr, &record), 1);
    EXPECT_TRUE(ZRT_FdIsSet(a, &readSet));
    // The call rewrites the set to the sockets that are ready, so a caller that loops must fill it
    // again before each wait.
    EXPECT_FALSE(ZRT_FdIsSet(c, &readSet));
    ZRT_FdClr(a, &readSet);
    EXPECT_EQ(readSet.fd_count, 0u);

    ZRT_FD_SET writeSet;
    ZRT_FdZero(&writeSet);
    ZRT_FdSet(c, &writeSet);
    // A record of zero asks without waiting; an idle connected socket has room to send and is
    // ready at once.
    record = {0, 0};
    EXPECT_EQ(ZRT_Select(0, nullptr, &writeSet, nullptr, &record), 1);
}

// Linux descriptor sets stop at 1024; the runtime's set must not.
TEST_F(Socket, DescriptorsAbove1024Wait) {
    ZRT_SOCKET high = ZRT_INVALID_SOCKET;
    // The sockets are kept open so that the system hands out ever higher values. The loop ends at
    // 1100, when a create fails at the process's limit, or after 1300 tries.
    for (int i = 0; i < 1300 && high < 1100; ++i) {
        ZRT_SOCKET s = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, 0));
        if (s == ZRT_INVALID_SOCKET) break;
        high = s;
    }
    if (high < 1100) GTEST_SKIP() << "socket values stay low on this platform or limit";
    ZRT_ADDR_T addr;
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
    ASSERT_EQ(ZRT_Bind(high, &addr), 0);
    ASSERT_EQ(ZRT_GetSockAddr(high, &addr, nullptr), 0);

    char buffer[8];
    // Nothing has been sent yet, so this timed receive has to wait on the high value; the next one
    // shows that arriving data ends such a wait.
    EXPECT_EQ(ZRT_RecvWithTimeOut(high, buffer, sizeof buffer, 50), -1);
    ZRT_SOCKET sender = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, 0));
    ASSERT_EQ(ZRT_SendTo(sender, "hi", 2, &addr), 2);
    EXPECT_EQ(ZRT_RecvWithTimeOut(high, buffer, sizeof buffer, 1000), 2);
}

TEST_F(Socket, DatagramsAndMulticast) {
    ZRT_ADDR_T addr;
    ZRT_SOCKET r = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, 0));
    ASSERT_EQ(ZRT_SetReuseAddr(r, 1), 0);
    ZRT_MakeAddrByString(ZRT_AF_INET, "", 0, &addr);
    ASSERT_EQ(ZRT_Bind(r, &addr), 0);
    ASSERT_EQ(ZRT_GetSockAddr(r, &addr, nullptr), 0);
    // Both the group and the unicast address below use this port, so either kind of datagram
    // reaches the same receiver.
    const std::uint16_t port = ZRT_GetAddrPort(&addr);

    ZRT_ADDR_T group, local;
    ZRT_MakeAddrByString(ZRT_AF_INET, "239.255.42.99", port, &group);
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &local);
    EXPECT_EQ(ZRT_JoinMultiCastGroup(r, nullptr, &group), -1);
    ZRT_ADDR_T odd = group;
    // Neither of the family numbers for IPv4 (2) and IPv6 (23), so the join must be refused.
    odd.wFamily = 5;
    EXPECT_EQ(ZRT_JoinMultiCastGroup(r, &local, &odd), -1);

    ZRT_SOCKET s = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, 0));
    EXPECT_EQ(ZRT_SetMultiCastTTL(s, 1), 0);
    int ttl = 0;
    EXPECT_EQ(ZRT_SetTTL(s, 17), 0);
    EXPECT_EQ(ZRT_GetTTL(s, &ttl), 0);
    EXPECT_EQ(ttl, 17);

    ZRT_ADDR_T unicast;
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", port, &unicast);
    // Plain delivery is tested before the parts that may be skipped. Receiving it also empties the
    // queue, so that the next datagram can only be the one sent to the group.
    ASSERT_EQ(ZRT_SendTo(s, "uni", 3, &unicast), 3);
    char buffer[8] = {};
    ZRT_ADDR_T from{};
    ASSERT_EQ(ZRT_RecvWithTimeOut(r, buffer, sizeof buffer, 1000), 3);

    ZRT_ADDR_T any;
    ZRT_MakeAddrByString(ZRT_AF_INET, "", 0, &any);
    if (ZRT_JoinMultiCastGroup(r, &any, &group) != 0) GTEST_SKIP() << "no multicast interface";
    if (ZRT_SendTo(s, "grp", 3, &group) != 3) GTEST_SKIP() << "no multicast route";
    ZRT_FD_SET set;
    ZRT_FdZero(&set);
    ZRT_FdSet(r, &set);
    ZRT_TIMEVAL_T record{1, 0};
    // The select limits the wait to one second. Without it the receive below would hang on a
    // system that does not return multicast to its sender.
    if (ZRT_Select(0, &set, nullptr, nullptr, &record) != 1)
        GTEST_SKIP() << "multicast does not loop back here";
    ASSERT_EQ(ZRT_RecvFrom(r, buffer, sizeof buffer, &from), 3);
    EXPECT_EQ(std::string(buffer, 3), "grp");
    EXPECT_EQ(ZRT_GetAddrType(&from), 2);
    EXPECT_EQ(ZRT_LeaveMultiCastGroup(r, &any, &group), 0);
}

TEST_F(Socket, OptionsReadBackWhatWasSet) {
    ZRT_SOCKET s = Track(ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0));
    EXPECT_EQ(ZRT_SetNoDelay(s, 1), 0);
    EXPECT_EQ(ZRT_LingerOn(s, 3), 0);
    EXPECT_EQ(ZRT_LingerOff(s), 0);
    EXPECT_EQ(ZRT_SetTimeOut(s, 1500, 2500), 0);
    EXPECT_EQ(ZRT_SetTimeOut(s, 0, 0), 0);
    EXPECT_EQ(ZRT_SetBroadcast(s), 0);
    EXPECT_EQ(ZRT_SetTOS(s, 0x10), 0);
    int tos = 0;
    EXPECT_EQ(ZRT_GetTOS(s, &tos), 0);
    std::uint32_t sendSize = 0, recvSize = 0;
    EXPECT_EQ(ZRT_SetBuffSize(s, 65536, 131072), 0);
    EXPECT_EQ(ZRT_GetBuffSize(s, &sendSize, &recvSize), 0);
    // At least, not equal: a system may reserve more than was asked for, as Linux does by doubling
    // the size.
    EXPECT_GE(sendSize, 65536u);
    EXPECT_GE(recvSize, 131072u);
    EXPECT_EQ(ZRT_GetBuffSize(ZRT_INVALID_SOCKET, &sendSize, nullptr), -1);
    EXPECT_EQ(ZRT_Bind(s, nullptr), -1);
    EXPECT_EQ(ZRT_ConnectWithTimeOut(s, nullptr, 100), -1);
    EXPECT_EQ(ZRT_GetSockAddr(s, nullptr, nullptr), -1);
}
