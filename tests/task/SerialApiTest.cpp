// The serial channel against the simulated device: the channel's link is held open, what the
// library sends is read back as packets, and the device's messages are pushed by hand.
#include "TaskFixture.h"

#ifndef _WIN32
#include <SimSerialBridge.h>

#include <filesystem>
#include <random>
#endif

#include <algorithm>
#include <mutex>

namespace {

using namespace tasktest;

constexpr std::uint32_t kCmdSerial = 0x30600;
constexpr std::uint32_t kCmdBlock = 0x30601;
constexpr std::uint32_t kCmdAlgoDebug = 0x30602;

struct Packet {
    std::uint32_t length;
    std::uint32_t channel;
    Bytes data;
};

// The outgoing stream cut at its length words; false when it does not end on a packet.
bool SplitPackets(const Bytes& wire, std::vector<Packet>& out) {
    std::size_t at = 0;
    while (at + 8 <= wire.size()) {
        auto word = [&](std::size_t i) {
            return std::uint32_t{wire[i]} << 24 | std::uint32_t{wire[i + 1]} << 16 |
                   std::uint32_t{wire[i + 2]} << 8 | wire[i + 3];
        };
        const std::uint32_t length = word(at);
        if (length < 8 || at + length > wire.size()) return false;
        out.push_back({length, word(at + 4), Bytes(wire.begin() + at + 8, wire.begin() + at + length)});
        at += length;
    }
    return at == wire.size();
}

// What the callbacks saw, and the exceptions in order.
struct Received {
    std::mutex mutex;
    Bytes data;
    std::vector<LONG> ports;
    std::vector<DWORD> exceptions;
    std::function<void(LONG)> inside;  // run from inside the data callback
    static void ZENT_CALL OnSerial(LONG handle, char* buffer, DWORD size, void* user) {
        auto* r = static_cast<Received*>(user);
        {
            const std::lock_guard<std::mutex> lock(r->mutex);
            r->data.insert(r->data.end(), buffer, buffer + size);
        }
        if (r->inside) r->inside(handle);
    }
    static void ZENT_CALL OnAlgo(LONG, LONG port, char* buffer, DWORD size, void* user) {
        auto* r = static_cast<Received*>(user);
        const std::lock_guard<std::mutex> lock(r->mutex);
        r->ports.push_back(port);
        r->data.insert(r->data.end(), buffer, buffer + size);
    }
    static void ZENT_CALL OnException(DWORD type, LONG, LONG, void* user) {
        auto* r = static_cast<Received*>(user);
        const std::lock_guard<std::mutex> lock(r->mutex);
        r->exceptions.push_back(type);
    }
    std::size_t Size() {
        const std::lock_guard<std::mutex> lock(mutex);
        return data.size();
    }
    std::vector<DWORD> Exceptions() {
        const std::lock_guard<std::mutex> lock(mutex);
        return exceptions;
    }
};

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
    return b;
}

class SerialApiTest : public TaskTest {
protected:
    void Open(DWORD reconnectMs = 100, BOOL reconnect = TRUE, std::uint8_t capability = 0) {
        Login(capability);
        ASSERT_TRUE(DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &Received::OnException, &received));
        ASSERT_TRUE(DUZ_AZU_SetReconnect(reconnectMs, reconnect));
        HoldLink(kCmdSerial);
        handle = DUZ_AZU_SerialStart(user, 1, &Received::OnSerial, &received);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    }
    // The device gives back what arrived, as serial data messages.
    void Echo(const Bytes& data) { ASSERT_EQ(device.PushFrame(Frame(20, data)), 1); }
    bool SendBytes(const Bytes& b, LONG channel = 5) {
        return DUZ_AZU_SerialSend(handle, channel,
                                  reinterpret_cast<char*>(const_cast<std::uint8_t*>(b.data())),
                                  static_cast<DWORD>(b.size()));
    }
    // The exception callbacks run on a pool of threads, so notices posted one after the other
    // may reach the callback in either order: each is expected once, in any order.
    bool WaitFor(std::vector<DWORD> expected, std::chrono::milliseconds limit = 10s) {
        std::sort(expected.begin(), expected.end());
        return Eventually(
            [&] {
                std::vector<DWORD> seen = received.Exceptions();
                std::sort(seen.begin(), seen.end());
                return seen == expected;
            },
            limit);
    }

    Received received;
    LONG handle = -1;
};

TEST_F(SerialApiTest, BlocksGoInPacketsOfAtMost1024AndComeBackWhole) {
    Open();
    const auto start = RequestsOf(kCmdSerial);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].body, Words({1}));

    struct Case {
        std::size_t size;
        std::vector<std::uint32_t> packets;  // lengths on the wire
    };
    const Case cases[] = {{1, {9}}, {1016, {1024}}, {1017, {1024, 9}}, {2032, {1024, 1024}}};
    Bytes all;
    std::size_t wireBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const Bytes block = Pattern(c.size, static_cast<std::uint8_t>(c.size));
        ASSERT_TRUE(SendBytes(block)) << DUZ_AZU_GetLastError();
        const std::size_t wireSize = wireBefore + c.size + 8 * c.packets.size();
        ASSERT_TRUE(device.WaitVoiceBytes(wireSize, 5s));
        const Bytes wire = device.VoiceBytes();
        std::vector<Packet> packets;
        ASSERT_TRUE(SplitPackets(Bytes(wire.begin() + wireBefore, wire.end()), packets));
        wireBefore = wire.size();
        ASSERT_EQ(packets.size(), c.packets.size());
        Bytes joined;
        for (std::size_t i = 0; i < packets.size(); ++i) {
            EXPECT_EQ(packets[i].length, c.packets[i]);
            EXPECT_EQ(packets[i].channel, 5u);
            joined.insert(joined.end(), packets[i].data.begin(), packets[i].data.end());
        }
        EXPECT_EQ(joined, block);
        for (const Packet& p : packets) Echo(p.data);
        all.insert(all.end(), block.begin(), block.end());
        ASSERT_TRUE(Eventually([&] { return received.Size() == all.size(); }));
    }
    EXPECT_EQ(received.data, all);
    // A keep-alive and an unknown code deliver nothing; 0 bytes send nothing.
    device.PushFrame(Frame(2));
    device.PushFrame(Frame(7, Bytes{1, 2, 3}));
    char none = 0;
    EXPECT_TRUE(DUZ_AZU_SerialSend(handle, 5, &none, 0));
    EXPECT_FALSE(DUZ_AZU_SerialSend(handle, 5, nullptr, 4));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    Echo(Bytes{0xAB});
    ASSERT_TRUE(Eventually([&] { return received.Size() == all.size() + 1; }));
    EXPECT_EQ(device.VoiceBytes().size(), wireBefore);
    EXPECT_TRUE(DUZ_AZU_SerialStop(handle));
    EXPECT_FALSE(DUZ_AZU_SerialSend(handle, 5, reinterpret_cast<char*>(all.data()), 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
}

#ifndef _WIN32
// Through a real serial line (a pseudo-terminal looped back by socat): each block goes out in
// packets of at most 1024 bytes and comes back whole, in whatever pieces the line returns.
TEST_F(SerialApiTest, BlocksComeBackWholeThroughAPseudoTerminalLine) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("serial-line-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    Open();
    simdev::SimSerialBridge line(device);
    ASSERT_TRUE(line.Start(folder.string())) << "socat is needed for the serial line";
    Bytes all;
    for (const std::size_t size : {std::size_t{1}, std::size_t{1016}, std::size_t{1017}, std::size_t{2032}}) {
        SCOPED_TRACE(size);
        const Bytes block = Pattern(size, static_cast<std::uint8_t>(size + 3));
        ASSERT_TRUE(SendBytes(block)) << DUZ_AZU_GetLastError();
        all.insert(all.end(), block.begin(), block.end());
        ASSERT_TRUE(Eventually([&] { return received.Size() >= all.size(); }));
    }
    EXPECT_EQ(line.Packets(), 6u);  // 1, 1016, 1024 + 9, 1024 + 1024 (with their heads)
    EXPECT_EQ(line.LargestPacket(), 1024u);
    {
        const std::lock_guard<std::mutex> lock(received.mutex);
        EXPECT_EQ(received.data, all);
    }
    EXPECT_TRUE(DUZ_AZU_SerialStop(handle));
    line.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
#endif

// A device that reports the login lost has the user logged in again and the channel asked for
// again, three times at most.
TEST_F(SerialApiTest, ALostLoginIsLoggedInAgainAtMostThreeTimes) {
    Login();
    for (const std::uint32_t status : {30u, 151u}) {
        SCOPED_TRACE(status);
        simdev::SimScript lostOnce;
        lostOnce.holdLink = true;
        lostOnce.once.push_back(simdev::SimReply{status, {}, 0, 0});
        device.SetScript(kCmdSerial, lostOnce);
        device.ClearRequests();
        const LONG h = DUZ_AZU_SerialStart(user, 1, &Received::OnSerial, &received);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        EXPECT_EQ(RequestsOf(kCmdSerial).size(), 2u);
        EXPECT_TRUE(DUZ_AZU_SerialStop(h));

        simdev::SimScript always;
        always.reply.status = status;
        device.SetScript(kCmdSerial, always);
        device.ClearRequests();
        EXPECT_EQ(DUZ_AZU_SerialStart(user, 1, &Received::OnSerial, &received), -1);
        EXPECT_EQ(RequestsOf(kCmdSerial).size(), 4u);
    }
}

// On an enciphered link the channel opens enciphered, the device's messages are read through
// the cipher and the packets go out enciphered.
TEST_F(SerialApiTest, EncipheredLink) {
    Open(100, TRUE, 0x80);
    ASSERT_TRUE(RequestsOf(kCmdSerial).at(0).encrypted);
    Echo(Bytes{4, 5, 6});
    ASSERT_TRUE(Eventually([&] { return received.Size() == 3; }));
    EXPECT_EQ(received.data, (Bytes{4, 5, 6}));
    ASSERT_TRUE(SendBytes(Pattern(9, 1))) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(device.WaitVoiceBytes(17, 5s));
    EXPECT_NE(device.VoiceBytes(), Cat(Words({17, 5}), Pattern(9, 1)));
    EXPECT_TRUE(DUZ_AZU_SerialStop(handle));
}

TEST_F(SerialApiTest, AlgorithmDebugChannelHasItsOwnCommandAndCallback) {
    Login();
    HoldLink(kCmdAlgoDebug);
    const LONG h = DUZ_AZU_AlgoDebugStart(user, 3, &Received::OnAlgo, &received);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kCmdAlgoDebug).at(0).body, Words({3}));
    ASSERT_EQ(device.PushFrame(Frame(20, Bytes{9, 8, 7})), 1);
    ASSERT_TRUE(Eventually([&] { return received.Size() == 3; }));
    EXPECT_EQ(received.ports, std::vector<LONG>{3});
    char byte = 'x';
    ASSERT_TRUE(DUZ_AZU_AlgoDebugSend(h, 2, &byte, 1)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(device.WaitVoiceBytes(9, 5s));
    Bytes expected = Words({9, 2});
    expected.push_back('x');
    EXPECT_EQ(device.VoiceBytes(), expected);
    EXPECT_TRUE(DUZ_AZU_AlgoDebugStop(h));
}

TEST_F(SerialApiTest, OneShotBlocks) {
    Login();
    char data[1017] = {};
    for (int i = 0; i < 1017; ++i) data[i] = static_cast<char>(i);
    struct Refused {
        DWORD type, index, size;
    };
    for (const Refused& r : {Refused{3, 1, 4}, Refused{0, 1, 4}, Refused{1, 0, 4}, Refused{2, 1, 1017}}) {
        EXPECT_FALSE(DUZ_AZU_SendToSerialPort(user, r.type, r.index, data, r.size));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    }
    EXPECT_FALSE(DUZ_AZU_SendToSerialPort(user, 1, 1, nullptr, 4));
    EXPECT_FALSE(DUZ_AZU_SendTo232Port(user, data, 1017));
    EXPECT_TRUE(RequestsOf(kCmdBlock).empty());

    ASSERT_TRUE(DUZ_AZU_SendToSerialPort(user, 2, 4, data, 1016)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(DUZ_AZU_SendTo232Port(user, data, 3)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(kCmdBlock);
    ASSERT_EQ(sent.size(), 2u);
    Bytes expected = Words({2, 4});
    expected.insert(expected.end(), data, data + 1016);
    EXPECT_EQ(sent[0].body, expected);
    EXPECT_EQ(sent[0].body.size(), 1024u);
    expected = Words({1, 0});
    expected.insert(expected.end(), data, data + 3);
    EXPECT_EQ(sent[1].body, expected);
}

// A cut link: 0x8007 per attempt, then 0x8008, and the channel works on the new link.
TEST_F(SerialApiTest, CutLinkReconnects) {
    Open();
    ASSERT_GE(device.CutLinks(), 1);
    ASSERT_TRUE(WaitFor({0x8007, 0x8008})) << received.Exceptions().size();
    EXPECT_EQ(RequestsOf(kCmdSerial).size(), 2u);
    const Bytes block = Pattern(1500, 3);
    ASSERT_TRUE(Eventually([&] { return SendBytes(block); }));
    ASSERT_TRUE(device.WaitVoiceBytes(block.size() + 16, 5s));
    Echo(Bytes{1, 2});
    ASSERT_TRUE(Eventually([&] { return received.Size() == 2; }));
    EXPECT_TRUE(DUZ_AZU_SerialStop(handle));
}

// With reconnecting off a cut ends the channel with 0x8004 once; later sends give 8.
TEST_F(SerialApiTest, CutWithReconnectingOff) {
    Open(100, FALSE);
    ASSERT_GE(device.CutLinks(), 1);
    ASSERT_TRUE(WaitFor({0x8004}));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(received.Exceptions(), std::vector<DWORD>{0x8004});
    EXPECT_FALSE(SendBytes(Pattern(10, 1)));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 8u);
    EXPECT_TRUE(DUZ_AZU_SerialStop(handle));
}

// Pieces too short for a message header are receive errors: the channel reconnects and
// delivers nothing of them.
TEST_F(SerialApiTest, ShortFramesAreReceiveErrors) {
    Open();
    for (const Bytes& piece : {Bytes{0, 0, 0, 5, 0}, Bytes{0, 0, 0, 7, 0, 0, 20}}) {
        SCOPED_TRACE(piece.size());
        {
            const std::lock_guard<std::mutex> lock(received.mutex);
            received.exceptions.clear();
        }
        ASSERT_EQ(device.PushFrame(piece), 1);
        ASSERT_TRUE(WaitFor({0x8007, 0x8008})) << ::testing::PrintToString(received.Exceptions());
    }
    EXPECT_EQ(received.Size(), 0u);
}

// A stop while the reconnect waits returns at once; a send from inside the callback works
// and a stop from inside it is deferred.
TEST_F(SerialApiTest, StopDuringReconnectWaitAndFromCallback) {
    Open(5000);
    simdev::SimScript refuse;
    refuse.reply.status = 23;
    device.SetScript(kCmdSerial, refuse);
    ASSERT_GE(device.CutLinks(), 1);
    ASSERT_TRUE(WaitFor({0x8007}));
    std::this_thread::sleep_for(200ms);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(DUZ_AZU_SerialStop(handle));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);

    HoldLink(kCmdSerial);
    handle = DUZ_AZU_SerialStart(user, 1, &Received::OnSerial, &received);
    ASSERT_GE(handle, 0);
    std::atomic<int> sentInside{0};
    received.inside = [&](LONG h) {
        char b = 'z';
        if (DUZ_AZU_SerialSend(h, 1, &b, 1)) ++sentInside;
        DUZ_AZU_SerialStop(h);
    };
    Echo(Bytes{1});
    ASSERT_TRUE(Eventually([&] { return sentInside.load() == 1; }));
    ASSERT_TRUE(
        Eventually([&] { return !DUZ_AZU_SerialSend(handle, 1, reinterpret_cast<char*>(&handle), 1); }));
    received.inside = nullptr;
}

// Sends, stops and a logout that closes the user's links racing each other end cleanly.
TEST_F(SerialApiTest, StopAndLogoutRaceRunningSends) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0)
            Open();
        else {
            handle = DUZ_AZU_SerialStart(user, 1, &Received::OnSerial, &received);
            ASSERT_GE(handle, 0);
        }
        std::atomic<bool> go{true};
        std::vector<std::thread> senders;
        for (int i = 0; i < 3; ++i)
            senders.emplace_back([&] {
                const Bytes block = Pattern(3000, 1);
                while (go) SendBytes(block);
            });
        std::this_thread::sleep_for(50ms);
        if (round == 0)
            EXPECT_TRUE(DUZ_AZU_SerialStop(handle));
        else
            EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
        go = false;
        for (auto& t : senders) t.join();
        EXPECT_FALSE(SendBytes(Pattern(1, 1)));
    }
}

}  // namespace
