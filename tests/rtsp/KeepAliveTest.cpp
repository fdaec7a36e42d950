#include "MediaTapFixture.h"
#include "ScriptedPeer.h"

#include "RtspClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

using rtsptest::MediaTapTest;
using rtsptest::Recorded;
using rtsptest::ScriptedPeer;
using Step = ScriptedPeer::Step;
using rtsptest::Reply;
constexpr auto Answer = &ScriptedPeer::Answer;

const std::string kAudioSdp = "v=0\r\nt=0 0\r\nm=audio 0 RTP/AVP 8\r\na=control:track2\r\n";

bool WaitMessage(long type, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        for (long m : Recorded::Get().Messages())
            if (m == type) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class KeepAlive : public MediaTapTest {
protected:
    void SetUp() override {
        // The first heartbeat waits until the start is surely over, even on a slow machine.
        rtsp::SetKeepAliveTiming({1000, 60, 10});
        MediaTapTest::SetUp();
    }
    void TearDown() override {
        MediaTapTest::TearDown();
        rtsp::SetKeepAliveTiming({});
    }
};

// Answered, answered with "Connection: Close", then silence: 61, 100, and 62 when the third
// unanswered heartbeat is about to go out, after two reply waits of the fixture's time-out.
TEST_F(KeepAlive, HeartbeatRepliesAndSilenceGiveTheirMessages) {
    ScriptedPeer peer;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/a";
    peer.Run({Answer(Reply(0, "200 OK", "", kAudioSdp)), Answer(Reply(1, "200 OK", "Session: 77\r\n")),
              Answer(Reply(2)), Answer(Reply(3, "200 OK", "Connection: Close\r\n"))});
    LONG handle = NewSession();
    ASSERT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP, "c2VjcmV0"),
              0);
    ASSERT_TRUE(WaitMessage(MEDIATAP_MSG_KEEPALIVE_LOST, 15000));
    MediaTapClient_Stop(handle);

    auto messages = Recorded::Get().Messages();
    auto at = [&](long type) { return std::find(messages.begin(), messages.end(), type) - messages.begin(); };
    EXPECT_LT(at(MEDIATAP_MSG_KEEPALIVE_OK), at(MEDIATAP_MSG_CONNECTION_CLOSE));
    EXPECT_LT(at(MEDIATAP_MSG_CONNECTION_CLOSE), at(MEDIATAP_MSG_KEEPALIVE_LOST));
    auto requests = peer.Requests();
    ASSERT_GE(requests.size(), 5u);
    // The first DESCRIBE passed without authorisation, so later requests carry an empty value.
    EXPECT_EQ(requests[2], "HEARTBEAT " + url +
                               " RTSP/1.0\r\nCSeq:2\r\nAuthorization:Basic \r\nSession:77\r\n"
                               "User-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[1],
              "SETUP " + url +
                  "/track2 RTSP/1.0\r\nCSeq:1\r\nAuthorization:Basic \r\n"
                  "Transport:RTP/AVP/TCP;unicast;interleaved=2-3;ssrc=0\r\nUser-Agent:ZentTest\r\n\r\n");
}

// A stop while DESCRIBE waits for its reply ends the start with the stopped error; the reply,
// which the device sends only once the stop has returned, changes nothing.
TEST_F(MediaTapTest, StopDuringStartEndsTheStart) {
    std::promise<void> stopReturned;
    ScriptedPeer peer;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/a";
    peer.Run({Step{[stopped = stopReturned.get_future().share()](const std::string&) {
        stopped.wait_for(std::chrono::seconds(10));
        return Reply(0, "200 OK", "", kAudioSdp);
    }}});
    LONG handle = NewSession();
    LONG stopResult = 0;
    std::thread stopper([&] {
        // Once the device has the request, the start waits for its reply.
        EXPECT_TRUE(peer.WaitRequests(1));
        stopResult = MediaTapClient_Stop(handle);
        stopReturned.set_value();
    });
    EXPECT_EQ(MediaTapClient_Start(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP, ""), -1);
    EXPECT_EQ(MediaTapClient_GetLastErrorByTls(), 100406);
    stopper.join();
    EXPECT_EQ(stopResult, -1);  // the start had failed: nothing left to stop
    EXPECT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(MediaTapClient_DestroySession(handle), 0);
}

}  // namespace
