// The RTSP link against the stock RTSP server library as the device (Linux only): its video
// mount adds the maker's media-header line to the description, which the start hands back as the
// 40-byte media header; once the owner resumes, the device's RTP packets reach the link callback.
#include "RtspLinkFixture.h"

#ifdef ZENT_GST_RTSP_PEER

#include <GstPeer.h>
#include <ProtocolRtsp.h>

#include <zentnetsdk/ZentNetSDKErrors.h>

#include <chrono>
#include <cstring>

namespace {

using namespace rtsplinktest;

struct GstCase {
    const char* mode;
    std::uint32_t linkType;
};

class RtspLinkGst : public RtspLinkTest, public ::testing::WithParamInterface<GstCase> {
protected:
    // Opens a link of the type to the device's video mount and starts it with the credential.
    int Start(rtsptest::GstPeer& peer, CRtspProtocolInstance& link, std::uint32_t linkType,
              const char* credential, std::uint8_t (&header)[40], std::uint32_t& status) {
        LinkParam param;
        param.linkType = linkType;
        param.command = 0x30000;
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", peer.Port(), &param.deviceAddr);
        if (link.InitLink(&param) != 0) return -2;
        link.SetRecvDataCallBack(&Received::Callback, &m_received);
        const std::string url = peer.Url("/video");
        SendDesc send;
        send.buffer = reinterpret_cast<const std::uint8_t*>(url.c_str());
        send.length = static_cast<std::uint32_t>(url.size());
        send.credential = credential;
        RecvDesc recv;
        recv.buffer = header;
        recv.bufferSize = sizeof header;
        const int result = link.SendCommandWithRecv(0x30000, &send, &recv);
        status = recv.status;
        return result;
    }
    Received m_received;
};

TEST_P(RtspLinkGst, StartGivesTheMediaHeaderThenTheStreamFlows) {
    rtsptest::GstPeer peer(GetParam().mode);
    CRtspProtocolInstance link;
    std::uint8_t header[40] = {};
    std::uint32_t status = 0;
    ASSERT_EQ(Start(peer, link, GetParam().linkType, "admin:secret12", header, status), 0) << status;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header), 40), TestHeader());
    Received& received = m_received;

    ASSERT_EQ(link.PauseResumeRecv(1), 0);
    ASSERT_TRUE(received.WaitCount(10)) << received.Pieces().size();
    for (const auto& [status, bytes] : received.Pieces()) {
        ASSERT_EQ(status, 0u);
        ASSERT_GT(bytes.size(), 12u);
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]) >> 6, 2);     // RTP version 2
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[1]) & 0x7F, 96);  // the raw video payload
    }
    EXPECT_EQ(link.CloseLink(), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, RtspLinkGst,
                         ::testing::Values(GstCase{"open", 7}, GstCase{"open", 5}, GstCase{"basic", 7},
                                           GstCase{"basic", 5}, GstCase{"basic", 8}, GstCase{"digest", 7}),
                         [](const auto& info) {
                             return std::string(info.param.mode) + (info.param.linkType == 7   ? "Interleaved"
                                                                    : info.param.linkType == 5 ? "Udp"
                                                                                               : "Tunnel");
                         });

// The retry after the device's refusal carries a credential the device does not know: the start
// fails as an unreachable device does, without waiting out the header.
TEST_F(RtspLinkGst, WrongPasswordFailsTheStart) {
    rtsptest::GstPeer peer("basic");
    CRtspProtocolInstance link;
    std::uint8_t header[40] = {};
    std::uint32_t status = 0;
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(Start(peer, link, 7, "admin:wrong", header, status), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
    EXPECT_EQ(status, static_cast<std::uint32_t>(DUZ_AZU_ERR_CONNECT));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_CONNECT));
    EXPECT_EQ(m_received.Pieces().size(), 0u);
    EXPECT_EQ(link.CloseLink(), 0);
}

}  // namespace

#endif  // ZENT_GST_RTSP_PEER
