#include "MediaTapFixture.h"
#include "ScriptedPeer.h"

#include "RtspDigest.h"

#include <qorcrypt/CryHash.h>

#include <gtest/gtest.h>

namespace {

using rtsptest::Interleaved;
using rtsptest::MediaTapTest;
using rtsptest::Recorded;
using rtsptest::RtpPacket;
using rtsptest::ScriptedPeer;
using Step = ScriptedPeer::Step;
using rtsptest::Reply;
constexpr auto Answer = &ScriptedPeer::Answer;

const char kAuth[] = "YWRtaW46c2VjcmV0MTI=";  // admin:secret12
const std::string kHeaderHex(80, 'A');

std::string Sdp() {
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Stream\r\nt=0 0\r\n"
           "m=video 0 RTP/AVP 96\r\na=control:trackID=1\r\n"
           "a=Media_header:MEDIAINFO=" +
           kHeaderHex +
           ";\r\n"
           "m=audio 0 RTP/AVP 8\r\na=control:trackID=2\r\n";
}

std::string Md5Hex(const std::string& text) {
    Md5Context c;
    Md5Init(&c);
    Md5Update(&c, text.data(), text.size());
    std::uint8_t d[16];
    Md5Final(&c, d);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : d) out += {hex[b >> 4], hex[b & 15]};
    return out;
}

std::string DigestLine(const std::string& method, const std::string& url) {
    std::string ha1 = Md5Hex("admin:ZentRealm:secret12");
    std::string response = Md5Hex(ha1 + ":abcdef0123:" + Md5Hex(method + ":" + url));
    return "Authorization: Digest username=\"admin\", realm=\"ZentRealm\", nonce=\"abcdef0123\", uri=\"" +
           url + "\", response=\"" + response + "\"\r\n";
}

TEST(RtspDigest, ResponseMatchesTheRfcComputation) {
    // Values computed outside the library for user admin, password secret12.
    std::string value;
    ASSERT_TRUE(rtsp::GenerateDigestResponse(kAuth, "ZentRealm", "abcdef0123", "DESCRIBE",
                                             "rtsp://127.0.0.1:1/live", value));
    EXPECT_EQ(value,
              "Digest username=\"admin\", realm=\"ZentRealm\", nonce=\"abcdef0123\", "
              "uri=\"rtsp://127.0.0.1:1/live\", response=\"f75713acaae9d9202dc68c2e866d73b9\"");
    ASSERT_TRUE(rtsp::GenerateDigestResponse(kAuth, "ZentRealm", "abcdef0123", "TEARDOWN",
                                             "rtsp://127.0.0.1:1/live", value));
    EXPECT_NE(value.find("b66a141115b027da54b49fe7f79bc80d"), std::string::npos);
    EXPECT_FALSE(
        rtsp::GenerateDigestResponse("YWRtaW4=", "r", "n", "PLAY", "u", value));  // "admin": no colon

    std::string realm, nonce;
    EXPECT_TRUE(rtsp::GetNonce("Digest realm=\"R\", nonce=\"N1\"", realm, nonce));
    EXPECT_EQ(realm, "R");
    EXPECT_EQ(nonce, "N1");
    EXPECT_FALSE(rtsp::GetNonce("Digest realm=\"R\"", realm, nonce));
    EXPECT_FALSE(rtsp::GetNonce("Digest realm=\"" + std::string(32, 'r') + "\", nonce=\"n\"", realm, nonce));
}

// A whole interleaved session against a device that asks for Digest, sends media before its
// PLAY reply and RTCP on channel 1 in between.
TEST_F(MediaTapTest, InterleavedSessionWithDigestEarlyMediaAndRtcp) {
    ScriptedPeer peer;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/live";
    const std::string early = Interleaved(0, RtpPacket(1, "first")) + Interleaved(1, "rtcp-report-bytes") +
                              Interleaved(2, RtpPacket(7, "sound"));
    peer.Run({
        Answer(Reply(0, "401 Unauthorized",
                     "WWW-Authenticate: Digest realm=\"ZentRealm\", nonce=\"abcdef0123\"\r\n")),
        Answer(Reply(1, "200 OK", "", Sdp())),
        Answer(Reply(2, "200 OK",
                     "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n")),
        Answer(Reply(3, "200 OK",
                     "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n")),
        Answer(early + Reply(4) + Interleaved(0, RtpPacket(2, "after"))),
        Answer(Reply(5)),
    });
    LONG handle = NewSession();
    ASSERT_EQ(handle, 0);
    ASSERT_EQ(MediaTapClient_Start(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP, kAuth), 0);
    EXPECT_EQ(MediaTapClient_GetLastErrorByTls(), 0);
    ASSERT_TRUE(Recorded::Get().WaitData(3));
    auto data = Recorded::Get().Data();
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0], (std::pair<long, std::string>{0, RtpPacket(1, "first")}));
    EXPECT_EQ(data[1], (std::pair<long, std::string>{1, RtpPacket(7, "sound")}));
    EXPECT_EQ(data[2], (std::pair<long, std::string>{0, RtpPacket(2, "after")}));

    ASSERT_EQ(MediaTapClient_Pause(handle), 0);
    EXPECT_EQ(MediaTapClient_Pause(handle), -1);  // already paused: nothing is sent
    ASSERT_EQ(MediaTapClient_Stop(handle), 0);
    ASSERT_TRUE(peer.WaitRequests(7));

    auto requests = peer.Requests();
    EXPECT_EQ(
        requests[0],
        "DESCRIBE " + url + " RTSP/1.0\r\nCSeq:0\r\nAccept:application/sdp\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[1], "DESCRIBE " + url + " RTSP/1.0\r\nCSeq:1\r\nAccept:application/sdp\r\n" +
                               DigestLine("DESCRIBE", url) + "User-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[2],
              "SETUP " + url + "/trackID=1 RTSP/1.0\r\nCSeq:2\r\n" + DigestLine("SETUP", url) +
                  "Transport:RTP/AVP/TCP;unicast;interleaved=0-1;ssrc=0\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[3],
              "SETUP " + url + "/trackID=2 RTSP/1.0\r\nCSeq:3\r\n" + DigestLine("SETUP", url) +
                  "Session:4711;timeout=60\r\nTransport:RTP/AVP/TCP;unicast;interleaved=2-3;ssrc=0\r\n"
                  "User-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[4],
              "PLAY " + url + " RTSP/1.0\r\nCSeq:4\r\n" + DigestLine("PLAY", url) +
                  "Session:4711;timeout=60\r\nRange:npt=0.000000-0.000000\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_EQ(requests[5], "PAUSE " + url + " RTSP/1.0\r\nCSeq: 5\r\n" + DigestLine("PAUSE", url) +
                               "Session:4711;timeout=60\r\nUser-Agent: ZentTest\r\n\r\n");
    EXPECT_EQ(requests[6], "TEARDOWN " + url + " RTSP/1.0\r\nCSeq: 6\r\n" + DigestLine("TEARDOWN", url) +
                               "Session:4711;timeout=60\r\nUser-Agent: ZentTest\r\n\r\n");
    EXPECT_EQ(Recorded::Get().Messages(), (std::vector<long>{1, 21, 31, 91}));
}

TEST_F(MediaTapTest, CallerTextWithALineBreakIsRefusedBeforeSending) {
    ScriptedPeer peer;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/live";
    peer.Run({Answer(Reply(0, "401 Unauthorized"))});
    LONG handle = NewSession();
    EXPECT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP,
                                     "abc\r\nX-Injected: 1"),
              9);  // DESCRIBE failed (10) with result -1
    EXPECT_EQ(MediaTapClient_GetLastError(handle), 1);
    EXPECT_EQ(peer.Requests().size(), 1u);  // only the first DESCRIBE went out
}

// The device answers nothing: the DESCRIBE gives up after the receive time-out.
TEST_F(MediaTapTest, SilentDeviceTimesOutWithNoReplyErrors) {
    ScriptedPeer peer;
    MediaTapClient_SetRecvTimeout(200);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/live";
    peer.Run({Answer("")});
    LONG handle = NewSession();
    EXPECT_EQ(MediaTapClient_Start(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP, kAuth), -1);
    EXPECT_EQ(MediaTapClient_GetLastErrorByTls(), 100413);
    EXPECT_EQ(MediaTapClient_GetLastError(handle), 4);
    // The listener still takes the connection: DESCRIBE (10) got no reply (5).
    EXPECT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP, kAuth), 15);
}

TEST_F(MediaTapTest, HandleChecksAndErrorPlaces) {
    EXPECT_EQ(MediaTapClient_Start(512, "rtsp://127.0.0.1/x", "ua", 0, ""), -1);
    EXPECT_EQ(MediaTapClient_GetLastErrorByTls(), 14);
    LONG first = NewSession();
    LONG second = NewSession();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(MediaTapClient_Start(first, "rtsp://127.0.0.1/x", "ua", 5, ""), -1);
    EXPECT_EQ(MediaTapClient_GetLastErrorByTls(), 1);
    EXPECT_EQ(MediaTapClient_Start(first, "http://127.0.0.1/x", "ua", 0, ""), -1);
    EXPECT_EQ(MediaTapClient_GetLastError(first), 1);
    EXPECT_EQ(MediaTapClient_CreateSession(&rtsptest::RecordMessage, nullptr, nullptr), -1);
    EXPECT_EQ(MediaTapClient_GetLastError(-1), 1);
    EXPECT_EQ(MediaTapClient_DestroySession(first), 0);
    EXPECT_EQ(NewSession(), 2);                     // a returned handle waits behind the others
    EXPECT_EQ(MediaTapClient_SetPortShare(1), -1);  // fixed once initialised
    EXPECT_EQ(MediaTapClient_SetLocalIP("255.255.255.255", 2), 0);
    EXPECT_EQ(MediaTapClient_SetLocalIP("255.255.255.2555", 2), -1);
    EXPECT_EQ(MediaTapClient_SetLocalIP(nullptr, 2), 0);
    MediaTapClient_FiniLib();
    EXPECT_EQ(MediaTapClient_GetLastError(0), 13);
    EXPECT_EQ(MediaTapClient_GetLastErrorByTls(), -1);
    EXPECT_EQ(MediaTapClient_CreateSession(&rtsptest::RecordMessage, &rtsptest::RecordData, nullptr), -1);
}

}  // namespace
