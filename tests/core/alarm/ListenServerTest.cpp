/*
 * Tests the TCP listen server on its own: how it cuts the stream into messages, which status it
 * reports on failure and how it stops. Frame builds a message, SendAll writes it to a socket from
 * Connect, and the server calls OnMessage, which stores a copy in the test's Inbox and wakes
 * WaitFor. A delivered message ends its connection, so tests that send several open a new one for
 * each. The fixture remembers the handles it started and stops them before the runtime is closed.
 */
#include <ListenServerTable.h>

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>
#include <zrt/ZrtTime.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Delivery {
    std::vector<std::uint8_t> bytes;
    std::uint32_t length;
    std::uint32_t status;
};

// One per server, passed as its user pointer. The lock guards got, which the server's callback
// fills while the test waits.
struct Inbox {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Delivery> got;

    bool WaitFor(std::size_t count, int seconds = 10) {
        std::unique_lock l(lock);
        // Waits for at least count deliveries in total, counted from the start of the test. It
        // returns at once if they are already there, and false when the time runs out.
        return changed.wait_for(l, std::chrono::seconds(seconds), [&] { return got.size() >= count; });
    }
};

void OnMessage(const ZRT_ADDR_T*, void* user, const std::uint8_t* buffer, std::uint32_t length,
               std::uint32_t status) {
    auto* inbox = static_cast<Inbox*>(user);
    std::lock_guard l(inbox->lock);
    inbox->got.push_back({std::vector<std::uint8_t>(buffer, buffer + length), length, status});
    inbox->changed.notify_all();
}

// A message as a device frames it: little-endian total length, then the body.
std::vector<std::uint8_t> Frame(std::vector<std::uint8_t> body) {
    // The length counts its own four bytes, so an empty body gives 4, the smallest length accepted
    // here.
    const auto total = static_cast<std::uint32_t>(body.size() + 4);
    std::vector<std::uint8_t> m(total);
    for (int i = 0; i < 4; ++i) m[i] = std::uint8_t(total >> (8 * i));
    for (std::size_t i = 0; i < body.size(); ++i) m[4 + i] = body[i];
    return m;
}

class ListenServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ZRT_Init(), 0); }
    void TearDown() override {
        for (auto h : m_handles) StopMonitorServer(h);
        ZRT_Fini();
    }
    // Listens on a port chosen by the system and records the handle for TearDown. The read timeout
    // can be shortened for tests that wait for it to expire.
    std::int32_t StartServer(Inbox& inbox, std::uint32_t readTimeoutMs = 5000) {
        ZRT_ADDR_T any{};
        EXPECT_EQ(ZRT_MakeAddrByString(2, "127.0.0.1", 0, &any), 0);
        std::int32_t handle = -1;
        ListenServerTiming timing;
        timing.readTimeoutMs = readTimeoutMs;
        EXPECT_EQ(StartMonitorServer(&any, OnMessage, &inbox, ServerTransport::Tcp, &handle, timing), 0);
        m_handles.push_back(handle);
        return handle;
    }
    ZRT_SOCKET Connect(std::int32_t handle) {
        ZRT_ADDR_T address{};
        EXPECT_TRUE(GetMonitorServerAddress(handle, &address));
        ZRT_SOCKET s = ZRT_CreateSocket(2, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        EXPECT_EQ(ZRT_ConnectWithTimeOut(s, &address, 2000), 0);
        return s;
    }
    static void SendAll(ZRT_SOCKET s, const std::vector<std::uint8_t>& bytes) {
        ASSERT_EQ(ZRT_SendWithTimeOut(s, bytes.data(), static_cast<int>(bytes.size()), 5000),
                  static_cast<int>(bytes.size()));
    }
    // For tests that stop a server themselves, so that TearDown does not stop the same handle
    // again.
    void Forget(std::int32_t handle) { std::erase(m_handles, handle); }
    std::vector<std::int32_t> m_handles;
};

TEST_F(ListenServerTest, DeliversWholeMessagesOfEverySize) {
    Inbox inbox;
    const std::int32_t h = StartServer(inbox);
    // The sizes include the smallest message, of 4 bytes, and two around 100 * 1024: 102396 + 4 =
    // 102400 exactly, and one byte more.
    std::vector<std::vector<std::uint8_t>> messages = {Frame({}), Frame({1, 2, 3}),
                                                       Frame(std::vector<std::uint8_t>(102396, 0x5A)),
                                                       Frame(std::vector<std::uint8_t>(102397, 0xA5))};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        ZRT_SOCKET s = Connect(h);
        SendAll(s, messages[i]);
        ASSERT_TRUE(inbox.WaitFor(i + 1));
        ZRT_CloseSocket(s, 0);
    }
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(inbox.got[i].status, 0u);
        EXPECT_EQ(inbox.got[i].length, messages[i].size());
        EXPECT_EQ(inbox.got[i].bytes, messages[i]) << i;
    }
}

TEST_F(ListenServerTest, BadLengthsSilenceAndCloseReportTheirStatus) {
    Inbox inbox;
    const std::int32_t h = StartServer(inbox, 300);
    // Four ways to fail: a length smaller than its own length word, a length one above 3 MiB, no
    // bytes at all until the 300 ms timeout, and a message that announces 20 bytes but ends after
    // 6.
    const std::vector<std::uint8_t> three = {3, 0, 0, 0};
    const std::vector<std::uint8_t> huge = {0x01, 0x00, 0x30, 0x00};  // 0x300001
    const std::vector<std::uint8_t> partial = {20, 0, 0, 0, 1, 2};
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool closeAfter;
        std::uint32_t status;
    } cases[] = {{three, false, DUZ_AZU_ERR_RECEIVE},
                 {huge, false, DUZ_AZU_ERR_RECEIVE},
                 {{}, false, DUZ_AZU_ERR_RECEIVE_TIMEOUT},
                 {partial, true, DUZ_AZU_ERR_SOCKET_CLOSED}};
    std::size_t n = 0;
    for (const auto& c : cases) {
        ZRT_SOCKET s = Connect(h);
        if (!c.bytes.empty()) SendAll(s, c.bytes);
        // The unfinished message has to be closed before the wait; left open, it would run into
        // the read timeout and report that status instead.
        if (c.closeAfter) ZRT_CloseSocket(s, 0);
        ASSERT_TRUE(inbox.WaitFor(++n));
        EXPECT_EQ(inbox.got.back().status, c.status);
        // A failed receive is reported without data, even when some bytes had arrived.
        EXPECT_EQ(inbox.got.back().length, 0u);
        if (!c.closeAfter) ZRT_CloseSocket(s, 0);
    }
}

TEST_F(ListenServerTest, HoldOpenMessagesAreSwallowed) {
    Inbox inbox;
    const std::int32_t h = StartServer(inbox);
    ZRT_SOCKET s = Connect(h);
    // Both hold messages start their body with 0xFF and have 2 or 0x12 as the third byte. They
    // share one connection with the last message, which shows that swallowing one leaves the
    // connection open. As the first delivery is the 0xFE message, neither of them was reported.
    SendAll(s, Frame({0xFF, 0, 2, 0}));
    SendAll(s, Frame({0xFF, 0, 0x12, 0}));
    SendAll(s, Frame({0xFE, 0, 2, 7}));
    ASSERT_TRUE(inbox.WaitFor(1));
    EXPECT_EQ(inbox.got[0].bytes, Frame({0xFE, 0, 2, 7}));
    // The delivered message ended the connection.
    std::uint8_t byte;
    // Zero or a negative result means that no further byte came, as expected after the server has
    // closed.
    EXPECT_LE(ZRT_RecvWithTimeOut(s, &byte, 1, 2000), 0);
    ZRT_CloseSocket(s, 0);
}

TEST_F(ListenServerTest, StopShutsDownAPeerHoldingTheConnectionOpen) {
    Inbox inbox;
    const std::int32_t h = StartServer(inbox);
    ZRT_SOCKET s = Connect(h);
    std::atomic<bool> done{false};
    // Sends a hold message every 20 ms, far inside the 5 second read timeout, so the connection
    // would not end by itself. The loop also ends when a send fails after the server has shut the
    // connection.
    std::thread pusher([&] {
        const auto hold = Frame({0xFF, 0, 2, 0});
        while (!done) {
            if (ZRT_SendWithTimeOut(s, hold.data(), static_cast<int>(hold.size()), 1000) !=
                static_cast<int>(hold.size()))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(StopMonitorServer(h), 0);
    Forget(h);
    // The limit is well below the read timeout, so a stop that merely waited for the peer to fall
    // silent would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    done = true;
    pusher.join();
    ZRT_CloseSocket(s, 0);
    // Neither the hold messages nor the forced shutdown may reach the callback.
    EXPECT_TRUE(inbox.got.empty());

    // Clears the old error first, so the code read below comes from the second stop.
    SdkSetLastError(0);
    EXPECT_EQ(StopMonitorServer(h), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(StopMonitorServer(-1), -1);
    EXPECT_EQ(StopMonitorServer(4096), -1);
}

TEST_F(ListenServerTest, TenListenersServeAtOnce) {
    constexpr int kServers = 10;
    Inbox inbox[kServers];
    std::int32_t handles[kServers];
    // Started from one thread, because StartServer appends to the shared handle list without a
    // lock. The threads below call just Connect and SendAll, which leave that list alone.
    for (int i = 0; i < kServers; ++i) handles[i] = StartServer(inbox[i]);
    std::vector<std::thread> pushers;
    for (int i = 0; i < kServers; ++i)
        pushers.emplace_back([&, i] {
            for (int k = 0; k < 5; ++k) {
                ZRT_SOCKET s = Connect(handles[i]);
                SendAll(s, Frame({std::uint8_t(i), std::uint8_t(k)}));
                // Waits for message k before sending the next, so the messages of one server
                // arrive one after another while the ten servers overlap.
                inbox[i].WaitFor(k + 1);
                ZRT_CloseSocket(s, 0);
            }
        });
    for (auto& t : pushers) t.join();
    for (int i = 0; i < kServers; ++i) {
        ASSERT_EQ(inbox[i].got.size(), 5u);
        // The first body byte carries the server's number, so a message that reached the wrong
        // inbox would show here.
        for (auto& d : inbox[i].got) EXPECT_EQ(d.bytes[4], i);
    }
}

TEST_F(ListenServerTest, RefusesMissingArguments) {
    std::int32_t handle;
    SdkSetLastError(0);
    EXPECT_EQ(StartMonitorServer(nullptr, OnMessage, nullptr, ServerTransport::Tcp, &handle), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

}  // namespace
