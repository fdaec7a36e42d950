// Sessions against the stock RTSP server library as the device (Linux only, where it is
// installed). Its audio-only mount needs no media-header line; it plays once given an open range.
#include "MediaTapFixture.h"

#ifdef ZENT_GST_RTSP_PEER

#include "GstPeer.h"

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using rtsptest::GstPeer;
using rtsptest::MediaTapTest;
using rtsptest::Recorded;

const char kAuth[] = "YWRtaW46c2VjcmV0MTI=";  // admin:secret12

// Audio packets are A-law RTP (type 8) in unbroken sequence, except where play resumed: the
// device drops what it had in hand at the pause.
void ExpectAudioInSequence(const std::vector<std::pair<long, std::string>>& data, std::size_t resumedAt) {
    ASSERT_FALSE(data.empty());
    for (std::size_t i = 0; i < data.size(); ++i) {
        ASSERT_EQ(data[i].first, MEDIATAP_DATA_AUDIO);
        ASSERT_GE(data[i].second.size(), 12u + 160u);
        EXPECT_EQ(static_cast<std::uint8_t>(data[i].second[1]) & 0x7F, 8);
        if (i == 0 || i == resumedAt) continue;
        auto seq = [](const std::string& p) {
            return static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[2]) << 8 |
                                              static_cast<std::uint8_t>(p[3]));
        };
        EXPECT_EQ(static_cast<std::uint16_t>(seq(data[i - 1].second) + 1), seq(data[i].second))
            << "packet " << i;
    }
}

struct Case {
    LONG transport;
    const char* mode;
};

class GstSession : public MediaTapTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GstSession, PlaysPausesResumesAndTearsDown) {
    GstPeer peer(GetParam().mode);
    LONG handle = NewSession();
    const std::string url = peer.Url();
    ASSERT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", GetParam().transport, kAuth), 0);
    ASSERT_EQ(MediaTapClient_RandomPlay(handle, 0.0f, -1.0f), 0);
    ASSERT_TRUE(Recorded::Get().WaitData(25));

    ASSERT_EQ(MediaTapClient_Pause(handle), 0);
    // What was on its way before the pause may still come in, later on a loaded machine; then
    // nothing flows. A device that went on sending would keep the count growing to the end.
    std::size_t paused = Recorded::Get().DataCount();
    for (int round = 0; round < 20; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::size_t now = Recorded::Get().DataCount();
        if (now == paused) break;
        paused = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Recorded::Get().DataCount(), paused);  // nothing flows while paused

    ASSERT_EQ(MediaTapClient_Resume(handle), 0);
    ASSERT_TRUE(Recorded::Get().WaitData(paused + 25));
    ASSERT_EQ(MediaTapClient_Stop(handle), 0);
    const std::size_t stopped = Recorded::Get().DataCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Recorded::Get().DataCount(), stopped);  // no callback once Stop returned
    ExpectAudioInSequence(Recorded::Get().Data(), paused);
    auto messages = Recorded::Get().Messages();
    EXPECT_EQ(messages.front(), MEDIATAP_MSG_DESCRIBE);
    EXPECT_EQ(messages.back(), MEDIATAP_MSG_CLOSING);
}

INSTANTIATE_TEST_SUITE_P(
    Transports, GstSession,
    ::testing::Values(Case{MEDIATAP_TRANS_RTSP_TCP, "basic"}, Case{MEDIATAP_TRANS_RTSP_TCP, "digest"},
                      Case{MEDIATAP_TRANS_RTP_UDP, "basic"}, Case{MEDIATAP_TRANS_RTP_UDP, "digest"},
                      Case{MEDIATAP_TRANS_RTSP_HTTP, "basic"}, Case{MEDIATAP_TRANS_RTSP_HTTP, "digest"}),
    [](const auto& info) {
        return std::string(info.param.transport == 0   ? "Interleaved"
                           : info.param.transport == 2 ? "Udp"
                                                       : "Tunnel") +
               (info.param.mode[0] == 'b' ? "Basic" : "Digest");
    });

TEST_F(MediaTapTest, WrongPasswordIsRefusedWithTheStatus) {
    GstPeer peer("digest");
    LONG handle = NewSession();
    const std::string url = peer.Url();
    const char wrong[] = "YWRtaW46d3Jvbmc=";  // admin:wrong
    EXPECT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_TCP, wrong), 16);
    EXPECT_EQ(MediaTapClient_GetLastError(handle), 401);
    EXPECT_EQ(MediaTapClient_GetLastErrorByTls(), 100401);
}

TEST_F(MediaTapTest, CutDeviceStillStopsPromptly) {
    for (LONG transport : {MEDIATAP_TRANS_RTSP_TCP, MEDIATAP_TRANS_RTP_UDP}) {
        Recorded::Get().Reset();
        GstPeer peer("open");
        LONG handle = NewSession();
        const std::string url = peer.Url();
        ASSERT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", transport, ""), 0);
        ASSERT_EQ(MediaTapClient_RandomPlay(handle, 0.0f, -1.0f), 0);
        ASSERT_TRUE(Recorded::Get().WaitData(5));
        peer.Cut();
        auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(MediaTapClient_Stop(handle), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
        EXPECT_EQ(MediaTapClient_DestroySession(handle), 0);
    }
}

}  // namespace

#endif  // ZENT_GST_RTSP_PEER
