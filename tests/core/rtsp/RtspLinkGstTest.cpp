// The RTSP link against the stock RTSP server library as the device (Linux only): its video
// mount adds the maker's media-header line to the description, which the start hands back as the
// 40-byte media header. (That server plays nothing for the start's closed range; stream data is
// covered against the scripted device.)
#include "RtspLinkFixture.h"

#ifdef ZENT_GST_RTSP_PEER

#include <GstPeer.h>
#include <ProtocolRtsp.h>

#include <cstring>

namespace {

using namespace rtsplinktest;

TEST_F(RtspLinkTest, StockServerDescriptionGivesTheMediaHeader) {
    rtsptest::GstPeer peer("open");
    for (std::uint32_t linkType : {7u, 5u}) {
        SCOPED_TRACE(linkType);
        Received received;
        LinkParam param;
        param.linkType = linkType;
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
        EXPECT_EQ(link.CloseLink(), 0);
    }
}

}  // namespace

#endif  // ZENT_GST_RTSP_PEER
