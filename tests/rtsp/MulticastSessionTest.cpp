// RTP multicast: the SETUP asks for multicast, the device names a group and port per medium, and
// the receivers join each group on the local address (127.0.0.1 here) and deliver what the
// device sends into it, video and audio apart.
#include "MediaTapFixture.h"
#include "MulticastDevice.h"
#include "ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

using rtsptest::FreeUdpPort;
using rtsptest::MediaTapTest;
using rtsptest::MulticastSender;
using rtsptest::Recorded;
using rtsptest::Reply;
using rtsptest::RtpPacket;
using rtsptest::ScriptedPeer;
constexpr auto Answer = &ScriptedPeer::Answer;

const char kVideoGroup[] = "239.255.41.7";
const char kAudioGroup[] = "239.255.41.8";

std::string Sdp() {
    return "v=0\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=control:trackID=1\r\na=Media_header:MEDIAINFO=" +
           std::string(80, 'A') + ";\r\nm=audio 0 RTP/AVP 8\r\na=control:trackID=2\r\n";
}

std::string MulticastSetup(const char* group, std::uint16_t port) {
    return "Session: 77\r\nTransport: RTP/AVP/UDP;multicast;destination=" + std::string(group) +
           ";port=" + std::to_string(port) + "-" + std::to_string(port + 1) + ";ttl=10;ssrc=1A2B\r\n";
}

class Multicast : public MediaTapTest {
protected:
    void SetUp() override {
        MediaTapTest::SetUp();
        ASSERT_EQ(MediaTapClient_SetLocalIP("127.0.0.1", 2), 0);
    }
    void TearDown() override {
        MediaTapClient_SetLocalIP(nullptr, 2);
        MediaTapTest::TearDown();
    }
};

TEST_F(Multicast, EachMediumJoinsItsGroupAndDeliversWhatTheDeviceSends) {
    const std::uint16_t videoPort = FreeUdpPort();
    const std::uint16_t audioPort = FreeUdpPort();
    MulticastSender video(kVideoGroup, videoPort);
    MulticastSender audio(kAudioGroup, audioPort);
    if (!video.Loops() || !audio.Loops())
        GTEST_SKIP() << "this machine does not loop multicast back on 127.0.0.1";

    ScriptedPeer peer;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/live";
    peer.Run({Answer(Reply(0, "200 OK", "", Sdp())),
              Answer(Reply(1, "200 OK", MulticastSetup(kVideoGroup, videoPort))),
              Answer(Reply(2, "200 OK", MulticastSetup(kAudioGroup, audioPort))), Answer(Reply(3))});
    LONG handle = NewSession();
    ASSERT_EQ(MediaTapClient_Start(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTP_MCAST, ""), 0);

    // One packet at a time, each awaited, so that the order of the two receivers is known.
    std::vector<std::pair<long, std::string>> sent;
    for (std::uint16_t sequence = 1; sequence <= 3; ++sequence) {
        sent.emplace_back(MEDIATAP_DATA_VIDEO, RtpPacket(sequence, "picture" + std::to_string(sequence), 96));
        ASSERT_TRUE(video.Send(sent.back().second));
        ASSERT_TRUE(Recorded::Get().WaitData(sent.size()));
        sent.emplace_back(MEDIATAP_DATA_AUDIO, RtpPacket(sequence, "tone" + std::to_string(sequence), 8));
        ASSERT_TRUE(audio.Send(sent.back().second));
        ASSERT_TRUE(Recorded::Get().WaitData(sent.size()));
    }
    EXPECT_EQ(Recorded::Get().Data(), sent);

    ASSERT_EQ(MediaTapClient_Stop(handle), 0);
    video.Send(RtpPacket(4, "after-stop", 96));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Recorded::Get().DataCount(), sent.size());

    auto requests = peer.Requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[1], "SETUP " + url +
                               "/trackID=1 RTSP/1.0\r\nCSeq:1\r\nAuthorization:Basic \r\n"
                               "Transport:RTP/AVP/UDP;mcast\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[2], "SETUP " + url +
                               "/trackID=2 RTSP/1.0\r\nCSeq:2\r\nAuthorization:Basic \r\nSession:77\r\n"
                               "Transport:RTP/AVP/UDP;mcast\r\nUser-Agent:ZentTest\r\n\r\n");
}

// Without a group address or port in the SETUP reply there is nothing to join.
TEST_F(Multicast, SetupReplyWithoutGroupOrPortFailsTheStart) {
    for (const char* transport : {"RTP/AVP/UDP;multicast;port=5000-5001",
                                  "RTP/AVP/UDP;multicast;destination="
                                  "239.255.41.7"}) {
        SCOPED_TRACE(transport);
        ScriptedPeer peer;
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/live";
        peer.Run(
            {Answer(Reply(0, "200 OK", "", Sdp())),
             Answer(Reply(1, "200 OK", "Session: 77\r\nTransport: " + std::string(transport) + "\r\n"))});
        LONG handle = NewSession();
        EXPECT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTP_MCAST, ""), 19);
        EXPECT_EQ(MediaTapClient_GetLastError(handle), 5);
        EXPECT_EQ(MediaTapClient_DestroySession(handle), 0);
    }
}

}  // namespace
