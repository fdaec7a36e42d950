#include "MediaTapFixture.h"
#include "ScriptedPeer.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace {

using rtsptest::MediaTapTest;
using rtsptest::Recorded;
using rtsptest::ScriptedPeer;
using Step = ScriptedPeer::Step;
using rtsptest::Reply;
constexpr auto Answer = &ScriptedPeer::Answer;

// The device's media port for transport 1: takes the client's connection, reads what it
// announces and then sends media.
class MediaListener {
public:
    MediaListener() {
        m_listener = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        ZRT_Bind(m_listener, &addr);
        ZRT_Listen(m_listener, 1);
        ZRT_ADDR_T bound{};
        ZRT_GetSockAddr(m_listener, &bound, nullptr);
        m_port = ZRT_GetAddrPort(&bound);
        m_thread = std::thread([this] {
            ZRT_ADDR_T peer{};
            m_connection = ZRT_Accept(m_listener, &peer, 5000);
            if (m_connection == ZRT_INVALID_SOCKET) return;
            m_clientPort = ZRT_GetAddrPort(&peer);
            char buffer[16];
            int got = ZRT_RecvWithTimeOut(m_connection, buffer, sizeof buffer, 1000);
            if (got > 0) m_announced.assign(buffer, static_cast<std::size_t>(got));
        });
    }
    ~MediaListener() {
        Join();
        if (m_connection != ZRT_INVALID_SOCKET) ZRT_CloseSocket(m_connection, 0);
        ZRT_CloseSocket(m_listener, 0);
    }
    void Join() {
        if (m_thread.joinable()) m_thread.join();
    }
    void Send(const std::string& bytes) {
        ZRT_Send(m_connection, bytes.data(), static_cast<int>(bytes.size()));
    }
    std::uint16_t Port() const { return m_port; }
    std::uint16_t ClientPort() const { return m_clientPort; }
    const std::string& Announced() const { return m_announced; }

private:
    ZRT_SOCKET m_listener;
    ZRT_SOCKET m_connection = ZRT_INVALID_SOCKET;
    std::uint16_t m_port = 0;
    std::uint16_t m_clientPort = 0;
    std::string m_announced;
    std::thread m_thread;
};

// Version 1.0: video only, the session number announced as four bytes, media passed as received.
TEST_F(MediaTapTest, RtpOverTcpFromAClientPort) {
    ScriptedPeer peer;
    MediaListener media;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/v";
    const std::string sdp =
        "v=0\r\na=appversion:1.0\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=control:trackID=1\r\n"
        "a=Media_header:MEDIAINFO=" +
        std::string(80, 'B') +
        ";\r\n"
        "m=audio 0 RTP/AVP 8\r\na=control:trackID=2\r\n";
    const std::string transport =
        "Transport: RTP/AVP/TCP;unicast;client_port=20000-20001;server_port=" + std::to_string(media.Port()) +
        "-" + std::to_string(media.Port() + 1) + ";ssrc=99\r\n";
    peer.Run({Answer(Reply(0, "200 OK", "", sdp)),
              Answer(Reply(1, "200 OK", "Session: 1234\r\n" + transport)), Answer(Reply(2))});
    // A pool of four ports of this run's own (chosen at random), below the systems' ranges for outgoing
    // connections, so that another test run on the machine does not hold them.
    const std::uint16_t base = static_cast<std::uint16_t>(24000 + 8 * (std::random_device{}() % 800));
    MediaTapClient_SetTCPPortRange(4, base);
    MediaTapClient_FiniLib();
    ASSERT_EQ(MediaTapClient_InitLib(), 0);  // the range takes effect at the next initialisation
    LONG handle = NewSession();
    ASSERT_EQ(MediaTapClient_Start(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTP_TCP, ""), 0);
    media.Join();
    // A pool port; one still closing from an earlier run is skipped by the probe.
    const std::uint16_t clientPort = media.ClientPort();
    EXPECT_TRUE(clientPort >= base && clientPort <= base + 6 && clientPort % 2 == 0) << clientPort;
    EXPECT_EQ(media.Announced(), std::string("\x00\x00\x04\xD2", 4));
    media.Send("raw-bytes-1");
    ASSERT_TRUE(Recorded::Get().WaitData(1));
    EXPECT_EQ(Recorded::Get().Data()[0], (std::pair<long, std::string>{0, "raw-bytes-1"}));
    auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 3u);  // DESCRIBE, SETUP video, PLAY: no audio on this transport and version
    const std::string expected = "Transport:RTP/AVP/TCP;unicast;client_port=" + std::to_string(clientPort) +
                                 "-" + std::to_string(clientPort + 1) + ";ssrc=0\r\n";
    EXPECT_NE(requests[1].find(expected), std::string::npos) << requests[1];
    EXPECT_EQ(Recorded::Get().Messages(), (std::vector<long>{1, 11, 21}));
    EXPECT_EQ(MediaTapClient_Stop(handle), 0);
    MediaTapClient_SetTCPPortRange(512, 20000);  // the defaults again, for the tests after this one
}

}  // namespace
