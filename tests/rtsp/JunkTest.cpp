// What a server sends that is not an RTP packet never reaches the data callback: interleaved
// frames and UDP datagrams shorter than the RTP fixed header are dropped and counted, and the
// log says so at most once a second per session.
#include "MediaTapFixture.h"
#include "ScriptedPeer.h"

#include "JunkLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using rtsptest::Interleaved;
using rtsptest::LogLines;
using rtsptest::LogMutex;
using rtsptest::MediaTapTest;
using rtsptest::Recorded;
using rtsptest::Reply;
using rtsptest::RtpPacket;
using rtsptest::ScriptedPeer;
constexpr auto Answer = &ScriptedPeer::Answer;

const std::string kAudioSdp = "v=0\r\nt=0 0\r\nm=audio 0 RTP/AVP 8\r\na=control:track2\r\n";

std::vector<std::string> JunkLines() {
    std::lock_guard<std::mutex> lock(LogMutex());
    std::vector<std::string> lines;
    for (const std::string& line : LogLines())
        if (line.find("pieces of junk") != std::string::npos) lines.push_back(line);
    return lines;
}

TEST_F(MediaTapTest, JunkLinesComeAtMostOnceASecondWithTheCount) {
    rtsp::JunkLog junk;
    junk.SetHandle(3);
    junk.Drop(5000);
    for (std::uint64_t t = 5001; t < 6000; t += 10) junk.Drop(t);
    junk.Drop(6000);
    junk.Drop(6001);
    EXPECT_EQ(junk.Total(), 103u);
    const auto lines = JunkLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("[3]rtsp dropped 1 pieces of junk from the server"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("[3]rtsp dropped 101 pieces of junk from the server"), std::string::npos)
        << lines[1];
}

TEST_F(MediaTapTest, InterleavedFramesShorterThanAnRtpHeaderAreDropped) {
    ScriptedPeer peer;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/a";
    const std::string media = Interleaved(2, "x") + Interleaved(2, std::string(11, 'y')) +
                              Interleaved(2, RtpPacket(1, "")) + Interleaved(2, RtpPacket(2, "tone"));
    peer.Run({
        Answer(Reply(0, "200 OK", "", kAudioSdp)),
        Answer(Reply(1, "200 OK", "Session: 9\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n")),
        Answer(Reply(2) + media),
    });
    const LONG handle = NewSession();
    ASSERT_EQ(MediaTapClient_Start(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP, ""), 0);
    ASSERT_TRUE(Recorded::Get().WaitData(2));
    EXPECT_EQ(MediaTapClient_Stop(handle), 0);
    const auto data = Recorded::Get().Data();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].second, RtpPacket(1, ""));
    EXPECT_EQ(data[1].second, RtpPacket(2, "tone"));
    EXPECT_EQ(JunkLines().size(), 1u);
}

TEST_F(MediaTapTest, ShortUdpDatagramsAreDroppedAndLoggedOnce) {
    ScriptedPeer peer;
    const rtsptest::UdpDevice device;
    ASSERT_NE(device.port, 0);
    std::uint16_t clientPort = 0;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/a";
    peer.Run({
        Answer(Reply(0, "200 OK", "", kAudioSdp)),
        ScriptedPeer::UdpSetup(1, device, clientPort),
        Answer(Reply(2)),
    });
    const LONG handle = NewSession();
    ASSERT_EQ(MediaTapClient_Start(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTP_UDP, ""), 0);
    ASSERT_NE(clientPort, 0);
    // A burst of junk, then one packet.
    for (int i = 0; i < 300; ++i)
        device.SendTo(clientPort, std::string(static_cast<std::size_t>(1 + i % 11), 'j'));
    const std::string packet = RtpPacket(1, "");
    device.SendTo(clientPort, packet);
    ASSERT_TRUE(Recorded::Get().WaitData(1));
    EXPECT_EQ(MediaTapClient_Stop(handle), 0);
    const auto data = Recorded::Get().Data();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].second, packet);
    const auto lines = JunkLines();
    EXPECT_GE(lines.size(), 1u);
    EXPECT_LE(lines.size(), 2u) << "the burst took less than two seconds";
}

}  // namespace
