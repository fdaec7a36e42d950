// Command connections of link type 4 and above against the scripted loopback RTSP device: the
// start answers with the media header, stream data waits until the owner resumes, pause and
// resume hold and release it, a close races delivery, and a cut device reaches the owner.
#include "RtspLinkFixture.h"

#include <CommandConnections.h>
#include <MulticastDevice.h>
#include <RtspClient.h>
#include <rtspclient/MediaTapApi.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <memory>

namespace {

using namespace rtsplinktest;
using rtsptest::Interleaved;
using rtsptest::Reply;
using rtsptest::ScriptedPeer;
using Step = ScriptedPeer::Step;
constexpr auto Answer = &ScriptedPeer::Answer;

constexpr std::uint32_t kStreamStart = 0x30000;
constexpr std::uint32_t kLinkInterleaved = 7;
constexpr std::uint32_t kLinkMulticast = 6;
constexpr std::uint32_t kLostLink = 73;
const std::string kSetup = "Session: 5150;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";

// A step that sends its bytes once the test lets it go.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    void Open() {
        std::lock_guard<std::mutex> guard(mutex);
        open = true;
        cv.notify_all();
    }
    Step Send(std::string bytes) {
        return Step{[this, bytes](const std::string&) {
                        std::unique_lock<std::mutex> guard(mutex);
                        cv.wait_for(guard, std::chrono::seconds(10), [this] { return open; });
                        return bytes;
                    },
                    false};
    }
};

class RtspLink : public RtspLinkTest {
protected:
    void TearDown() override {
        if (m_handle >= 0) CloseCommandConnection(m_handle, true);
        rtsp::SetKeepAliveTiming({});
        rtsp::api::SetRecvTimeout(0);
        rtsp::api::SetLocalIP(nullptr, 2);
    }

    // Opens the link to the peer and starts the stream; returns the start's result.
    int OpenAndStart(ScriptedPeer& peer, std::uint8_t* header, std::uint32_t size, const char* credential,
                     std::uint32_t linkType = kLinkInterleaved) {
        LinkParam param;
        param.linkType = linkType;
        param.command = kStreamStart;
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", peer.Port(), &param.deviceAddr);
        EXPECT_EQ(OpenCommandConnection(&param, &Received::Callback, &m_received, &m_handle), 0);
        m_url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/live";
        SendDesc send;
        send.buffer = reinterpret_cast<const std::uint8_t*>(m_url.c_str());
        send.length = static_cast<std::uint32_t>(m_url.size());
        send.credential = credential;
        RecvDesc recv;
        recv.buffer = header;
        recv.bufferSize = size;
        recv.waitMs = 3000;
        const int result = SendCommandWithRecv(m_handle, kStreamStart, &send, &recv);
        m_status = recv.status;
        m_headerLength = recv.received;
        return result;
    }

    Received m_received;
    std::int32_t m_handle = -1;
    std::string m_url;
    std::uint32_t m_status = 0;
    std::uint32_t m_headerLength = 0;
};

TEST_F(RtspLink, StartGivesTheMediaHeaderThenHeldDataFlowsOnResume) {
    ScriptedPeer peer;
    peer.Run({
        Answer(Reply(0, "401 Unauthorized", "WWW-Authenticate: Basic realm=\"cam\"\r\n")),
        Answer(Reply(1, "200 OK", "", Description())),
        Answer(Reply(2, "200 OK", kSetup)),
        Answer(Reply(3) + Interleaved(0, RtpWithSsrc(1, 9, "one")) +
               Interleaved(0, RtpWithSsrc(2, 9, "two"))),
    });
    std::uint8_t header[64];
    std::memset(header, 0xEE, sizeof header);
    ASSERT_EQ(OpenAndStart(peer, header, sizeof header, "admin:12345"), 0);
    EXPECT_EQ(m_headerLength, 40u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header), 40), TestHeader());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 40, 24), std::string(24, '\0'));
    auto requests = peer.Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_NE(requests[1].find("Authorization:Basic YWRtaW46MTIzNDU=\r\n"), std::string::npos) << requests[1];

    // Data waits at the gate until the owner resumes.
    EXPECT_FALSE(m_received.WaitCount(1, 200));
    ASSERT_EQ(PauseResumeRecv(m_handle, 1), 0);
    ASSERT_TRUE(m_received.WaitCount(2));
    auto pieces = m_received.Pieces();
    EXPECT_EQ(pieces[0], (std::pair<std::uint32_t, std::string>{0, RtpWithSsrc(1, 9, "one")}));
    EXPECT_EQ(pieces[1], (std::pair<std::uint32_t, std::string>{0, RtpWithSsrc(2, 9, "two")}));
}

// A credential is encoded from at most 255 characters.
TEST_F(RtspLink, LongCredentialIsCutBeforeEncoding) {
    ScriptedPeer peer;
    peer.Run({Answer(Reply(0, "401 Unauthorized", "WWW-Authenticate: Basic realm=\"cam\"\r\n")),
              Answer(Reply(1, "200 OK", "", Description())), Answer(Reply(2, "200 OK", kSetup)),
              Answer(Reply(3))});
    const std::string credential = "u:" + std::string(298, 'x');
    std::uint8_t header[40];
    ASSERT_EQ(OpenAndStart(peer, header, sizeof header, credential.c_str()), 0);
    // 255 characters "u:xxx...": 85 groups of "u:x" / "xxx"; "dTp4" then "eHh4" 84 times.
    std::string expected = "dTp4";
    for (int i = 0; i < 84; ++i) expected += "eHh4";
    EXPECT_NE(peer.Requests()[1].find("Authorization:Basic " + expected + "\r\n"), std::string::npos);
}

TEST_F(RtspLink, PauseOnAStalledStreamReturnsAndResumeReleasesWhatCameMeanwhile) {
    ScriptedPeer peer;
    Gate later;
    peer.Run({
        Answer(Reply(0, "200 OK", "", Description())),
        Answer(Reply(1, "200 OK", kSetup)),
        Answer(Reply(2) + Interleaved(0, RtpWithSsrc(1, 9, "first"))),
        later.Send(Interleaved(0, RtpWithSsrc(2, 9, "later"))),
    });
    std::uint8_t header[40];
    ASSERT_EQ(OpenAndStart(peer, header, sizeof header, "admin:12345"), 0);
    ASSERT_EQ(PauseResumeRecv(m_handle, 1), 0);
    ASSERT_TRUE(m_received.WaitCount(1));

    // Nothing flows now: the pause must not wait for a piece that is not coming.
    const auto before = std::chrono::steady_clock::now();
    ASSERT_EQ(PauseResumeRecv(m_handle, 0), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    later.Open();
    EXPECT_FALSE(m_received.WaitCount(2, 300));
    ASSERT_EQ(PauseResumeRecv(m_handle, 1), 0);
    ASSERT_TRUE(m_received.WaitCount(2));
    EXPECT_EQ(m_received.Pieces()[1].second, RtpWithSsrc(2, 9, "later"));
}

// The device floods; the close returns while deliveries run, and none comes after it.
TEST_F(RtspLink, CloseRacingDeliveryLeavesNoLateCallback) {
    ScriptedPeer peer;
    std::string flood;
    for (int i = 0; i < 3000; ++i)
        flood += Interleaved(0, RtpWithSsrc(static_cast<std::uint16_t>(i), 9, std::string(200, 'f')));
    peer.Run({Answer(Reply(0, "200 OK", "", Description())), Answer(Reply(1, "200 OK", kSetup)),
              Answer(Reply(2) + flood)});
    std::uint8_t header[40];
    ASSERT_EQ(OpenAndStart(peer, header, sizeof header, "admin:12345"), 0);
    ASSERT_EQ(PauseResumeRecv(m_handle, 1), 0);
    ASSERT_TRUE(m_received.WaitCount(5));
    std::thread pauser([this] {
        for (int i = 0; i < 20; ++i) {
            PauseResumeRecv(m_handle, 0);
            PauseResumeRecv(m_handle, 1);
        }
    });
    ASSERT_EQ(CloseCommandConnection(m_handle, true), 0);
    const int atClose = m_received.calls.load();
    pauser.join();
    m_handle = -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(m_received.calls.load(), atClose);
}

// The device goes away mid-stream: once its heartbeats go unanswered the owner hears 73.
TEST_F(RtspLink, CutDeviceReachesTheOwnerAsALostLink) {
    rtsp::SetKeepAliveTiming({300, 60, 10});
    rtsp::api::SetRecvTimeout(150);  // each unanswered heartbeat gives up soon
    auto peer = std::make_unique<ScriptedPeer>();
    peer->Run({Answer(Reply(0, "200 OK", "", Description())), Answer(Reply(1, "200 OK", kSetup)),
               Answer(Reply(2) + Interleaved(0, RtpWithSsrc(1, 9, "only")))});
    std::uint8_t header[40];
    ASSERT_EQ(OpenAndStart(*peer, header, sizeof header, "admin:12345"), 0);
    ASSERT_EQ(PauseResumeRecv(m_handle, 1), 0);
    ASSERT_TRUE(m_received.WaitCount(1));
    peer.reset();
    ASSERT_TRUE(m_received.WaitCount(2, 10000));
    auto pieces = m_received.Pieces();
    EXPECT_EQ(pieces[1].first, kLostLink);
    EXPECT_EQ(pieces[1].second, "");
}

// Multicast: another sender shares the device's group; once the SETUP reply has named the SSRC,
// only that sender's packets reach the owner.
TEST_F(RtspLink, MulticastDeliversOnlyTheSenderTheSetupNamed) {
    const char group[] = "239.255.41.9";
    const std::uint16_t port = rtsptest::FreeUdpPort();
    rtsptest::MulticastSender device(group, port);
    if (!device.Loops()) GTEST_SKIP() << "this machine does not loop multicast back on 127.0.0.1";
    ASSERT_EQ(rtsp::api::SetLocalIP("127.0.0.1", 2), 0);
    ScriptedPeer peer;
    peer.Run({Answer(Reply(0, "200 OK", "", Description())),
              Answer(Reply(1, "200 OK",
                           "Session: 5150\r\nTransport: RTP/AVP/UDP;multicast;destination=" +
                               std::string(group) + ";port=" + std::to_string(port) + "-" +
                               std::to_string(port + 1) + ";ssrc=00A1B2C3\r\n")),
              Answer(Reply(2))});
    std::uint8_t header[40];
    ASSERT_EQ(OpenAndStart(peer, header, sizeof header, "admin:12345", kLinkMulticast), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header), 40), TestHeader());
    ASSERT_EQ(PauseResumeRecv(m_handle, 1), 0);
    for (const auto& packet : {RtpWithSsrc(1, 0xA1B2C3, "wanted-1"), RtpWithSsrc(2, 0x5555, "other-sender"),
                               RtpWithSsrc(3, 0xA1B2C3, "wanted-2")})
        ASSERT_TRUE(device.Send(packet));
    ASSERT_TRUE(m_received.WaitCount(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto pieces = m_received.Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].second, RtpWithSsrc(1, 0xA1B2C3, "wanted-1"));
    EXPECT_EQ(pieces[1].second, RtpWithSsrc(3, 0xA1B2C3, "wanted-2"));
}

TEST_F(RtspLink, StartFailuresGiveTheirStatus) {
    // Nothing listens on the port: the client cannot connect.
    std::uint16_t port = 0;
    {
        ScriptedPeer gone;
        port = gone.Port();
    }
    LinkParam param;
    param.linkType = kLinkInterleaved;
    param.command = kStreamStart;
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", port, &param.deviceAddr);
    ASSERT_EQ(OpenCommandConnection(&param, &Received::Callback, &m_received, &m_handle), 0);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/live";
    SendDesc send;
    send.buffer = reinterpret_cast<const std::uint8_t*>(url.c_str());
    send.length = static_cast<std::uint32_t>(url.size());
    std::uint8_t header[40];
    RecvDesc recv;
    recv.buffer = header;
    recv.bufferSize = sizeof header;
    EXPECT_EQ(SendCommandWithRecv(m_handle, kStreamStart, &send, &recv), -1);
    EXPECT_EQ(recv.status, static_cast<std::uint32_t>(DUZ_AZU_ERR_CONNECT));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_CONNECT));

    recv.bufferSize = 39;  // no room for the header
    EXPECT_EQ(SendCommandWithRecv(m_handle, kStreamStart, &send, &recv), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

}  // namespace
