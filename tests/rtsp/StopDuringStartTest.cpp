// A stop from another thread ends a start that waits on a stuck device, whatever the start waits
// for: the start returns -1 soon after the stop and the stop itself returns soon, long before the
// wait the start is in could have run out.
#include "MediaTapFixture.h"
#include "ScriptedPeer.h"

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>

namespace {

using rtsptest::MediaTapTest;
using rtsptest::ScriptedPeer;
using Clock = std::chrono::steady_clock;

// The reply wait of these tests; the connection wait is the client's own 10 s.
constexpr DWORD kReplyWaitMs = 10000;
// A stop cuts the wait at its next check of the stop flag, a few tens of ms away; the limits leave room for
// the scheduling of a loaded machine and stay far below the waits that would end the start.
constexpr auto kStartLimit = std::chrono::milliseconds(1000);
constexpr auto kStopLimit = std::chrono::milliseconds(1500);

struct StopTiming {
    LONG startResult = 0;
    LONG startThreadError = 0;
    Clock::duration startAfterStop{};
    Clock::duration stopTook{};
};

// Runs a start on its own thread, waits until ready() says it is blocked, then stops it.
template <typename Ready>
StopTiming StopBlockedStart(LONG handle, const std::string& url, LONG transport, Ready ready) {
    std::atomic<bool> returned{false};
    Clock::time_point startEnd;
    LONG threadError = 0;
    auto start = std::async(std::launch::async, [&] {
        LONG result = MediaTapClient_Start(handle, url.c_str(), "ZentTest", transport, "");
        startEnd = Clock::now();
        threadError = MediaTapClient_GetLastErrorByTls();
        returned = true;
        return result;
    });
    EXPECT_TRUE(ready());
    // Give the start time to settle into its wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned.load());
    const Clock::time_point stopAt = Clock::now();
    MediaTapClient_Stop(handle);
    StopTiming timing;
    timing.stopTook = Clock::now() - stopAt;
    timing.startResult = start.get();
    timing.startAfterStop = startEnd - stopAt;
    timing.startThreadError = threadError;
    return timing;
}

// A device that takes the connection and the first request and never answers: the interleaved
// and the direct reply wait, and the tunnel's GET.
TEST_F(MediaTapTest, StopEndsAStartWaitingForAReply) {
    const struct {
        LONG transport;
        LONG sessionError;
    } kCases[] = {{MEDIATAP_TRANS_RTSP_TCP, 4}, {MEDIATAP_TRANS_RTP_UDP, 4}, {MEDIATAP_TRANS_RTSP_HTTP, 10}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.transport);
        ScriptedPeer peer;
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/live";
        peer.Run({ScriptedPeer::Answer("")});
        MediaTapClient_SetRecvTimeout(kReplyWaitMs);
        const LONG handle = NewSession();
        const StopTiming timing =
            StopBlockedStart(handle, url, c.transport, [&] { return peer.WaitRequests(1); });
        EXPECT_EQ(timing.startResult, -1);
        EXPECT_EQ(timing.startThreadError, 100406) << "stopped";
        EXPECT_LT(timing.startAfterStop, kStartLimit);
        EXPECT_LT(timing.stopTook, kStopLimit);
        EXPECT_EQ(MediaTapClient_GetLastError(handle), c.sessionError);
        MediaTapClient_DestroySession(handle);
    }
}

// A device whose accept queue is full never completes the connection.
TEST_F(MediaTapTest, StopEndsAStartWaitingForTheConnection) {
    ZRT_SOCKET listener = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
    ASSERT_EQ(ZRT_Bind(listener, &addr), 0);
    ASSERT_EQ(ZRT_Listen(listener, 0), 0);
    ZRT_ADDR_T bound{};
    ZRT_GetSockAddr(listener, &bound, nullptr);
    // Fill the queue: connections that are never accepted.
    std::vector<ZRT_SOCKET> fillers;
    bool full = false;
    for (int i = 0; i < 8 && !full; ++i) {
        ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        fillers.push_back(s);
        full = ZRT_ConnectWithTimeOut(s, &bound, 300) != 0;
    }
    if (!full) {
        for (ZRT_SOCKET s : fillers) ZRT_CloseSocket(s, 0);
        ZRT_CloseSocket(listener, 0);
        GTEST_SKIP() << "this system completes every connection to a full queue";
    }
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(ZRT_GetAddrPort(&bound)) + "/live";
    const LONG handle = NewSession();
    const StopTiming timing = StopBlockedStart(handle, url, MEDIATAP_TRANS_RTSP_TCP, [] { return true; });
    EXPECT_EQ(timing.startResult, -1);
    EXPECT_EQ(timing.startThreadError, 100406) << "stopped";
    EXPECT_LT(timing.startAfterStop, kStartLimit);
    EXPECT_LT(timing.stopTook, kStopLimit);
    for (ZRT_SOCKET s : fillers) ZRT_CloseSocket(s, 0);
    ZRT_CloseSocket(listener, 0);
}

}  // namespace
