// The RTSP link against the scripted loopback device of the stream client's tests.
#pragma once

#include <GlobalCtrl.h>
#include <ScriptedPeer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rtsplinktest {

// What the link callback saw, in order.
struct Received {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::uint32_t, std::string>> pieces;  // status, bytes
    std::atomic<int> calls{0};

    static int Callback(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
        auto* r = static_cast<Received*>(context);
        r->calls.fetch_add(1);
        std::lock_guard<std::mutex> guard(r->mutex);
        r->pieces.emplace_back(status, std::string(reinterpret_cast<const char*>(buffer), length));
        r->changed.notify_all();
        return 0;
    }
    bool WaitCount(std::size_t count, int ms = 5000) {
        std::unique_lock<std::mutex> guard(mutex);
        return changed.wait_for(guard, std::chrono::milliseconds(ms), [&] { return pieces.size() >= count; });
    }
    std::vector<std::pair<std::uint32_t, std::string>> Pieces() {
        std::lock_guard<std::mutex> guard(mutex);
        return pieces;
    }
};

class RtspLinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool started = GetGlobalCtrl()->Init() == 0;
        ASSERT_TRUE(started);
    }
};

// The 40 bytes every stream of these tests opens with, and their text in the description
// (lower-case digits, as some devices write them).
inline std::string TestHeader() {
    std::string header;
    for (int i = 0; i < 40; ++i) header.push_back(static_cast<char>(0x30 + i * 5));
    return header;
}
inline std::string HeaderHexLower() {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : TestHeader()) {
        text.push_back(digits[c >> 4]);
        text.push_back(digits[c & 15]);
    }
    return text;
}

inline std::string Description() {
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Stream\r\nt=0 0\r\n"
           "m=video 0 RTP/AVP 96\r\na=control:trackID=1\r\n"
           "a=Media_header:MEDIAINFO=" +
           HeaderHexLower() + ";\r\n";
}

// An RTP packet with an SSRC and a payload that names it.
inline std::string RtpWithSsrc(std::uint16_t sequence, std::uint32_t ssrc, const std::string& tag) {
    std::string packet = rtsptest::RtpPacket(sequence, tag);
    for (int i = 0; i < 4; ++i) packet[8 + i] = static_cast<char>(ssrc >> (24 - 8 * i));
    return packet;
}

}  // namespace rtsplinktest
