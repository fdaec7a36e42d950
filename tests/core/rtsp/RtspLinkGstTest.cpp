// The RTSP link against the stock RTSP server library as the device (Linux only): its video
// mount adds the maker's media-header line to the description, which the start hands back as the
// 40-byte media header; once the owner resumes, the device's RTP packets reach the link callback.
#include "RtspLinkFixture.h"

#ifdef ZENT_GST_RTSP_PEER

#include <GstPeer.h>
#include <ProtocolRtsp.h>

#include <cstring>

namespace {

using namespace rtsplinktest;

struct GstCase {
    const char* mode;
    std::uint32_t linkType;
};

class RtspLinkGst : public RtspLinkTest, public ::testing::WithParamInterface<GstCase> {};

TEST_P(RtspLinkGst, StartGivesTheMediaHeaderThenTheStreamFlows) {
    rtsptest::GstPeer peer(GetParam().mode);
    Received received;
    LinkParam param;
    param.linkType = GetParam().linkType;
    param.command = 0x30000;
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", peer.Port(), &param.deviceAddr);
    IRtspProtocolInstance link;
    ASSERT_EQ(link.InitLink(&param), 0);
    link.SetRecvDataCallBack(&Received::Callback, &received);
    const std::string url = peer.Url("/video");
    SendDesc send;
    send.buffer = reinterpret_cast<const std::uint8_t*>(url.c_str());
    send.length = static_cast<std::uint32_t>(url.size());
    send.credential = "admin:secret12";
    std::uint8_t header[40] = {};
    RecvDesc recv;
    recv.buffer = header;
    recv.bufferSize = sizeof header;
    ASSERT_EQ(link.SendCommandWithRecv(0x30000, &send, &recv), 0) << recv.status;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header), 40), TestHeader());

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

}  // namespace

#endif  // ZENT_GST_RTSP_PEER
