#include "MediaTapFixture.h"
#include "ScriptedPeer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using rtsptest::MediaTapTest;
using rtsptest::Recorded;
using rtsptest::Reply;
using rtsptest::RtpPacket;
using rtsptest::ScriptedPeer;
constexpr auto Answer = &ScriptedPeer::Answer;

const std::string kAudioSdp = "v=0\r\nt=0 0\r\nm=audio 0 RTP/AVP 8\r\na=control:track2\r\n";

// UDP media with reordering on, across the sequence wrap; then the extended PLAY forms and
// PRIVATETRANS with its reply content.
TEST_F(MediaTapTest, UdpReorderAcrossTheWrapAndTheExtendedRequests) {
    ScriptedPeer peer;
    const rtsptest::UdpDevice device;
    ASSERT_NE(device.port, 0);
    std::uint16_t clientPort = 0;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/a";
    peer.Run({
        Answer(Reply(0, "200 OK", "", kAudioSdp)),
        ScriptedPeer::UdpSetup(1, device, clientPort),
        Answer(Reply(2)),
        Answer(Reply(3)),
        Answer(Reply(4, "200 OK", "Content-Length: 5\r\n", "") + "reply"),
    });
    LONG handle = NewSession();
    MediaTapReorderParam reorder{4, 1};
    ASSERT_EQ(MediaTapClient_SetParams(handle, &reorder), 0);
    ASSERT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTP_UDP, ""), 0);
    ASSERT_NE(clientPort, 0);

    for (std::uint16_t sequence : {65534, 0, 65535, 2, 1})
        device.SendTo(clientPort, RtpPacket(sequence, "tone", 8));
    ASSERT_TRUE(Recorded::Get().WaitData(5));
    std::vector<std::uint16_t> order;
    for (auto& [type, packet] : Recorded::Get().Data()) {
        EXPECT_EQ(type, MEDIATAP_DATA_AUDIO);
        order.push_back(static_cast<std::uint16_t>(static_cast<std::uint8_t>(packet[2]) << 8 |
                                                   static_cast<std::uint8_t>(packet[3])));
    }
    EXPECT_EQ(order, (std::vector<std::uint16_t>{65534, 65535, 0, 1, 2}));

    EXPECT_EQ(MediaTapClient_RandomPlay(handle, 10.0f, 5.0f), -1);  // an end before the start sends nothing
    ASSERT_EQ(MediaTapClient_RandomPlay(handle, 10.0f, -1.0f), 0);
    ASSERT_EQ(MediaTapClient_PlayEx(handle, nullptr, nullptr, 2.0f, 1), 0);
    char replyBuffer[16] = {};
    DWORD replyLength = 0;
    ASSERT_EQ(MediaTapClient_PrivateTrans(handle, "<a/>", 4, replyBuffer, sizeof replyBuffer, &replyLength),
              0);
    EXPECT_EQ(std::string(replyBuffer, replyLength), "reply");
    ASSERT_EQ(MediaTapClient_Stop(handle), 0);

    auto requests = peer.Requests();
    ASSERT_GE(requests.size(), 5u);
    EXPECT_EQ(requests[1], "SETUP " + url +
                               "/track2 RTSP/1.0\r\nCSeq:1\r\nAuthorization:Basic \r\nTransport:RTP/AVP/UDP;"
                               "unicast;client_port=" +
                               std::to_string(clientPort) + "-" + std::to_string(clientPort + 1) +
                               ";ssrc=0\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[2], "PLAY " + url +
                               " RTSP/1.0\r\nCSeq:2\r\nAuthorization:Basic \r\nSession:55\r\n"
                               "Range:npt=10.000000-\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[3], "PLAY " + url +
                               " RTSP/1.0\r\nCSeq:3\r\nAuthorization:Basic \r\nSession:55\r\n"
                               " Rate-Control:yes\r\nScale:2.000\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(
        requests[4],
        "PRIVATETRANS " + url +
            " RTSP/1.0\r\nCSeq: 4\r\nAuthorization:Basic \r\nSession:55\r\n"
            "Content-Type: application/private\r\nContent-Length: 4\r\nUser-Agent:ZentTest\r\n\r\n<a/>");
}

}  // namespace
