// The device's fault injection, seen from the wire: each fault against the unfaulted reply.
#include "SimClient.h"
#include "SimDevice.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace simtest;
using simdev::SimDevice;
using simdev::SimFamily;
using simdev::SimScript;

namespace {

constexpr std::uint32_t kCommand = 0x20001;

// The reply as the tables give it: status 1, value 5, body "payload".
Bytes ExpectedReply() {
    Bytes r;
    Be32(r, 23);
    Be32(r, 0);
    Be32(r, 1);
    Be32(r, 5);
    for (char c : std::string("payload")) r.push_back(static_cast<std::uint8_t>(c));
    return r;
}

SimScript Scripted() {
    SimScript s;
    s.reply.body = {'p', 'a', 'y', 'l', 'o', 'a', 'd'};
    s.reply.replyValue = 5;
    return s;
}

// Everything the device sends until it closes or goes quiet for quietMs, and the receive count.
struct Received {
    Bytes bytes;
    int pieces = 0;
    bool closed = false;
};

Received Drain(Client& client, std::uint32_t quietMs) {
    Received r;
    while (auto piece = client.ReadSome(quietMs)) {
        if (piece->empty()) {
            r.closed = true;
            break;
        }
        r.bytes.insert(r.bytes.end(), piece->begin(), piece->end());
        ++r.pieces;
    }
    return r;
}

Received Exchange(SimDevice& device, std::uint32_t quietMs = 500) {
    Client client;
    EXPECT_TRUE(client.Connect(false, device.Port()));
    EXPECT_TRUE(client.SendRequest(kCommand, {}, false, 1));
    return Drain(client, quietMs);
}

TEST(DeviceFaults, EachFaultChangesOnlyWhatItNames) {
    const Bytes expected = ExpectedReply();
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));

    SimScript s = Scripted();
    device.SetScript(kCommand, s);
    Received plain = Exchange(device, 300);
    EXPECT_EQ(plain.bytes, expected);
    EXPECT_FALSE(plain.closed);

    s.fault = {};
    s.fault.stall = true;
    device.SetScript(kCommand, s);
    Received stalled = Exchange(device, 300);
    EXPECT_TRUE(stalled.bytes.empty());
    EXPECT_FALSE(stalled.closed);

    s.fault = {};
    s.fault.cutBeforeReply = true;
    device.SetScript(kCommand, s);
    Received cut = Exchange(device);
    EXPECT_TRUE(cut.bytes.empty());
    EXPECT_TRUE(cut.closed);

    s.fault = {};
    s.fault.cutAfterBytes = 10;
    device.SetScript(kCommand, s);
    Received half = Exchange(device);
    EXPECT_EQ(half.bytes, Bytes(expected.begin(), expected.begin() + 10));
    EXPECT_TRUE(half.closed);

    s.fault = {};
    s.fault.pieceBytes = 1;
    device.SetScript(kCommand, s);
    Received bytewise = Exchange(device, 300);
    EXPECT_EQ(bytewise.bytes, expected);
    // One millisecond between single bytes: the receiver cannot get them all at once.
    EXPECT_GT(bytewise.pieces, 2);

    s.fault = {};
    s.fault.corruptAt = 9;
    device.SetScript(kCommand, s);
    Received corrupt = Exchange(device, 300);
    Bytes flipped = expected;
    flipped[9] ^= 0xFF;
    EXPECT_EQ(corrupt.bytes, flipped);

    s.fault = {};
    s.fault.lengthDelta = -8;
    device.SetScript(kCommand, s);
    Received shortLength = Exchange(device, 300);
    ASSERT_EQ(shortLength.bytes.size(), expected.size());
    EXPECT_EQ(ReadBe32(shortLength.bytes, 0), 15u);
    EXPECT_EQ(Bytes(shortLength.bytes.begin() + 4, shortLength.bytes.end()),
              Bytes(expected.begin() + 4, expected.end()));
}

TEST(DeviceFaults, RawAnswerGoesOutAsGivenAndFaultsStillApply) {
    SimDevice device;
    // Long enough that its pieces span some 150 ms of gaps: a receiver held off the processor by a
    // loaded machine still sees more than one arrival.
    const std::string http = "HTTP/1.1 200 OK\r\nContent-Length: 1024\r\n\r\n" + std::string(1024, 'k');
    SimScript s;
    s.raw.assign(http.begin(), http.end());
    s.fault.pieceBytes = 7;
    device.SetScript(kCommand, s);
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Received r = Exchange(device, 300);
    EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), http);
    EXPECT_GT(r.pieces, 1);
}

TEST(DeviceFaults, DelayHoldsTheReplyAndAOneTimeFaultHitsOnlyTheFirst) {
    SimDevice device;
    SimScript s = Scripted();
    s.delay = std::chrono::milliseconds(250);
    s.fault.cutBeforeReply = true;
    s.faultOnce = true;
    device.SetScript(kCommand, s);
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));

    auto started = std::chrono::steady_clock::now();
    Received first = Exchange(device);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    EXPECT_TRUE(first.closed);
    EXPECT_TRUE(first.bytes.empty());
    EXPECT_EQ(Exchange(device, 3000).bytes, ExpectedReply()) << "the delay still holds, the cut does not";
}

TEST(DeviceFaults, StopEndsStalledAndDelayedLinksPromptly) {
    auto device = std::make_unique<SimDevice>();
    SimScript s = Scripted();
    s.fault.stall = true;
    device->SetScript(kCommand, s);
    s.fault = {};
    s.delay = std::chrono::milliseconds(60000);
    device->SetScript(kCommand + 1, s);
    ASSERT_TRUE(device->Start(SimFamily::kIPv4));
    Client stalled, delayed;
    ASSERT_TRUE(stalled.Connect(false, device->Port()));
    ASSERT_TRUE(delayed.Connect(false, device->Port()));
    ASSERT_TRUE(stalled.SendRequest(kCommand, {}, false, 1));
    ASSERT_TRUE(delayed.SendRequest(kCommand + 1, {}, false, 1));
    ASSERT_TRUE(device->WaitForRequests(1, std::chrono::milliseconds(3000)));
    auto started = std::chrono::steady_clock::now();
    device->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
    EXPECT_TRUE(Drain(stalled, 1000).closed);
    EXPECT_TRUE(Drain(delayed, 1000).closed);
}

TEST(DeviceFaults, JunkAndShortHeadersCloseTheLinkAndAreRecorded) {
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"junk", Bytes(16, 0xEE)},
        // Version byte 99, but a total length shorter than the header.
        {"short", {0, 0, 0, 20, 99, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.ClearRequests();
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        ASSERT_TRUE(client.Send(c.bytes));
        Received r = Drain(client, 2000);
        EXPECT_TRUE(r.closed);
        EXPECT_TRUE(r.bytes.empty());
        ASSERT_TRUE(device.WaitForRequests(1, std::chrono::milliseconds(2000)));
        EXPECT_EQ(device.Requests().back().raw.size() >= 12, true);
    }
}

}  // namespace
