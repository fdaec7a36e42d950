// The RTSP link's parts without a device: the media-header text, the TCP packet joiner, the
// message answers, the multicast sender filter and the counted start of the client.
#include "RtspLinkFixture.h"

#include <ProtocolProxy.h>
#include <ProtocolRtsp.h>
#include <StreamHeaderText.h>
#include <TcpPacketJoiner.h>
#include <TransUnit.h>

#include <cstring>

namespace {

using namespace rtsplinktest;

TEST(StreamHeaderText, ReadsEitherCaseAndRefusesShortText) {
    std::uint8_t header[40];
    const std::string upper = "00FFA5" + std::string(74, '1');
    ASSERT_EQ(ConvertStrToStreamHeader(upper.c_str(), header), 0);
    EXPECT_EQ(header[0], 0x00);
    EXPECT_EQ(header[1], 0xFF);
    EXPECT_EQ(header[2], 0xA5);
    EXPECT_EQ(header[39], 0x11);

    ASSERT_EQ(ConvertStrToStreamHeader(HeaderHexLower().c_str(), header), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header), 40), TestHeader());

    const std::string junk = "zG" + std::string(78, 'f');  // neither digit counts: 0
    ASSERT_EQ(ConvertStrToStreamHeader(junk.c_str(), header), 0);
    EXPECT_EQ(header[0], 0x00);
    EXPECT_EQ(header[1], 0xFF);

    EXPECT_EQ(ConvertStrToStreamHeader(std::string(79, 'A').c_str(), header), -1);
    EXPECT_EQ(ConvertStrToStreamHeader("", header), -1);
    EXPECT_EQ(ConvertStrToStreamHeader(nullptr, header), -1);
    EXPECT_EQ(ConvertStrToStreamHeader(upper.c_str(), nullptr), -1);
}

// A framed packet as the device sends it: 3, 0, length, 8 data bytes, marker, rest.
std::string Framed(const std::string& data) {
    const std::size_t length = data.size() + 8;
    std::string packet = {3, 0, static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
    packet += data.substr(0, 8);
    packet += "\x55\x66\x77\x88";
    return packet + data.substr(8);
}
// What the owner gets for it: data bytes 0-7, the marker, the rest.
std::string Delivered(const std::string& data) {
    return data.substr(0, 8) + "\x55\x66\x77\x88" + data.substr(8);
}

class Joiner : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_joiner.Allocate()); }
    void Push(const std::string& bytes) {
        ASSERT_EQ(m_joiner.Push(0, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                static_cast<std::uint32_t>(bytes.size()),
                                [this](std::uint8_t* p, std::uint32_t n) {
                                    m_out.emplace_back(reinterpret_cast<char*>(p), n);
                                }),
                  0);
    }
    CTcpPacketJoiner m_joiner;
    std::vector<std::string> m_out;
};

TEST_F(Joiner, DeliversWholePacketsAcrossCutsAndJoins) {
    const std::string a = "AAAAAAAA-first-packet", b = "BBBBBBBB-second",
                      c = "CCCCCCCC" + std::string(300, 'c');
    Push(Framed(a) + Framed(b));  // two in one piece
    ASSERT_EQ(m_out.size(), 2u);
    EXPECT_EQ(m_out[0], Delivered(a));
    EXPECT_EQ(m_out[1], Delivered(b));
    EXPECT_EQ(m_joiner.Held(), 0u);

    const std::string framed = Framed(c);  // split over three pieces
    Push(framed.substr(0, 5));
    Push(framed.substr(5, 100));
    EXPECT_EQ(m_out.size(), 2u);
    Push(framed.substr(105));
    ASSERT_EQ(m_out.size(), 3u);
    EXPECT_EQ(m_out[2], Delivered(c));
}

TEST_F(Joiner, SkipsJunkAndKeepsTheTailWhenNoPacketStarts) {
    const std::string a = "DDDDDDDD-after-junk";
    Push(std::string(10, 'j') + Framed(a));
    ASSERT_EQ(m_out.size(), 1u);
    EXPECT_EQ(m_out[0], Delivered(a));

    Push(std::string(100, 'j'));
    EXPECT_TRUE(m_out.size() == 1u);
    EXPECT_EQ(m_joiner.Held(), 15u);
    // A packet whose start came in the held tail's wake still arrives whole.
    Push(Framed(a));
    ASSERT_EQ(m_out.size(), 2u);
    EXPECT_EQ(m_out[1], Delivered(a));
}

TEST_F(Joiner, DropsAPieceThatWouldOverflow) {
    const std::string framed = Framed("EEEEEEEE-pending");
    Push(framed.substr(0, 20));
    const std::string huge(CTcpPacketJoiner::kBufferSize, 'h');
    Push(huge);
    EXPECT_EQ(m_joiner.Held(), 20u);
    Push(framed.substr(20));
    ASSERT_EQ(m_out.size(), 1u);
}

TEST(RtspMessages, AnswersByTypeWithoutALink) {
    struct Case {
        LONG type;
        void* p1;
        std::int32_t answer;
    };
    const Case cases[] = {{MEDIATAP_MSG_DESCRIBE, nullptr, -1},
                          {MEDIATAP_MSG_SETUP, nullptr, -1},
                          {MEDIATAP_MSG_KEEPALIVE_LOST, nullptr, 0},
                          {MEDIATAP_MSG_CONNECTION_CLOSE, nullptr, -1},
                          {0, nullptr, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CRtspProtocolInstance::RtspMsgCallBack(3, c.type, c.p1, nullptr, nullptr, nullptr),
                  c.answer)
            << c.type;
    for (LONG type : {21, 22, 23, 31, 41, 51, 61, 71, 91})
        EXPECT_EQ(CRtspProtocolInstance::RtspMsgCallBack(3, type, nullptr, nullptr, nullptr, nullptr), 0)
            << type;

    // A description whose header text is short fails; a good one without a link passes.
    MediaTapSdpInfo info{};
    std::memset(info.szMediaHeader, 'A', 40);
    EXPECT_EQ(
        CRtspProtocolInstance::RtspMsgCallBack(3, MEDIATAP_MSG_DESCRIBE, &info, nullptr, nullptr, nullptr),
        -1);
    std::memset(info.szMediaHeader, 'A', 80);
    EXPECT_EQ(
        CRtspProtocolInstance::RtspMsgCallBack(3, MEDIATAP_MSG_DESCRIBE, &info, nullptr, nullptr, nullptr),
        0);
    EXPECT_EQ(CRtspProtocolInstance::RtspDataCallBack(3, nullptr, 0, info.szMediaHeader, 80), -1);
}

class RtspLinkObject : public RtspLinkTest {
protected:
    std::unique_ptr<CRtspProtocolInstance> Make(std::uint32_t linkType) {
        auto link = std::make_unique<CRtspProtocolInstance>();
        LinkParam param;
        param.linkType = linkType;
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 554, &param.deviceAddr);
        EXPECT_EQ(link->InitLink(&param), 0);
        link->SetRecvDataCallBack(&Received::Callback, &m_received);
        link->PauseResumeRecv(1);
        return link;
    }
    void Data(const CRtspProtocolInstance& link, std::string piece) {
        EXPECT_EQ(CRtspProtocolInstance::RtspDataCallBack(link.Session(), nullptr, 0, piece.data(),
                                                          static_cast<LONG>(piece.size())),
                  0);
    }
    LONG SetupReply(const CRtspProtocolInstance& link, const char* ssrc) {
        return CRtspProtocolInstance::RtspMsgCallBack(link.Session(), MEDIATAP_MSG_SETUP,
                                                      const_cast<char*>(ssrc), nullptr, nullptr, nullptr);
    }
    Received m_received;
};

TEST_F(RtspLinkObject, LinkTypeChoosesTheTransport) {
    const std::pair<std::uint32_t, std::uint32_t> table[] = {
        {4, MEDIATAP_TRANS_RTP_TCP},  {5, MEDIATAP_TRANS_RTP_UDP},   {6, MEDIATAP_TRANS_RTP_MCAST},
        {7, MEDIATAP_TRANS_RTSP_TCP}, {8, MEDIATAP_TRANS_RTSP_HTTP}, {9, MEDIATAP_TRANS_RTP_UDP}};
    for (auto [type, method] : table) EXPECT_EQ(Make(type)->TransMethod(), method) << type;
}

TEST_F(RtspLinkObject, MulticastDropsOtherSendersOnceASetupNamedTheSsrc) {
    auto link = Make(6);
    Data(*link, RtpWithSsrc(1, 0x11, "before-setup"));
    Data(*link, "short");                      // no SSRC to check yet: delivered
    EXPECT_EQ(SetupReply(*link, nullptr), 0);  // a SETUP reply without SSRC changes nothing
    Data(*link, RtpWithSsrc(2, 0x22, "still-any"));
    EXPECT_EQ(SetupReply(*link, "00a1b2C3"), 0);
    EXPECT_EQ(SetupReply(*link, "0x77"), 0);
    Data(*link, RtpWithSsrc(3, 0x22, "other-sender"));
    Data(*link, "short");  // too short to carry an SSRC
    Data(*link, RtpWithSsrc(4, 0xA1B2C3, "first-ssrc"));
    Data(*link, RtpWithSsrc(5, 0x77, "last-ssrc"));
    auto pieces = m_received.Pieces();
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[2].second, RtpWithSsrc(2, 0x22, "still-any"));
    EXPECT_EQ(pieces[3].second, RtpWithSsrc(4, 0xA1B2C3, "first-ssrc"));
    EXPECT_EQ(pieces[4].second, RtpWithSsrc(5, 0x77, "last-ssrc"));

    // Unicast takes every sender.
    auto unicast = Make(5);
    EXPECT_EQ(SetupReply(*unicast, "11"), 0);
    Data(*unicast, RtpWithSsrc(1, 0x22, "any"));
    EXPECT_EQ(m_received.Pieces().size(), 6u);
}

TEST_F(RtspLinkObject, KeepAliveLossReachesTheOwnerOnlyWhileEnabled) {
    auto link = Make(5);
    const LONG session = link->Session();
    EXPECT_EQ(CRtspProtocolInstance::RtspMsgCallBack(session, MEDIATAP_MSG_KEEPALIVE_LOST, nullptr, nullptr,
                                                     nullptr, nullptr),
              0);
    ASSERT_EQ(m_received.Pieces().size(), 1u);
    EXPECT_EQ(m_received.Pieces()[0], (std::pair<std::uint32_t, std::string>{73, ""}));
    link->EnableRecvCallBack(0);
    CRtspProtocolInstance::RtspMsgCallBack(session, MEDIATAP_MSG_KEEPALIVE_LOST, nullptr, nullptr, nullptr,
                                           nullptr);
    Data(*link, RtpWithSsrc(1, 1, "off"));
    EXPECT_EQ(m_received.Pieces().size(), 1u);
}

TEST_F(RtspLinkObject, ClientRunsFromTheFirstLinkToTheLastCloseAndASecondCloseFails) {
    const std::int32_t before = GetTransUnitMgr()->InitCount();
    auto a = Make(5);
    auto b = Make(7);
    EXPECT_EQ(GetTransUnitMgr()->InitCount(), before + 2);
    EXPECT_EQ(a->CloseLink(), 0);
    EXPECT_EQ(a->CloseLink(), -1);
    EXPECT_EQ(GetTransUnitMgr()->InitCount(), before + 1);
    const LONG session = b->Session();
    EXPECT_EQ(b->CloseLink(), 0);
    EXPECT_EQ(GetTransUnitMgr()->InitCount(), before);
    // Late data of a closed session finds no link.
    std::string piece = RtpWithSsrc(1, 1, "late");
    EXPECT_EQ(CRtspProtocolInstance::RtspDataCallBack(session, nullptr, 0, piece.data(), 16), -1);
}

TEST_F(RtspLinkObject, FactoryBuildsTheRtspClassOnlyForStreamStartsOfType4AndAbove) {
    LinkParam param;
    param.linkType = 7;
    param.command = 0x30000;
    ICommandInterface* link = CreateCommandInstance(&param);
    ASSERT_NE(link, nullptr);
    EXPECT_NE(dynamic_cast<CRtspProtocolInstance*>(link), nullptr);
    EXPECT_EQ(link->SendContentWithRecv(nullptr, nullptr), -2);
    EXPECT_EQ(link->StopLinkInConnection(), -1);  // no session yet
    EXPECT_EQ(DestroyCommandInstance(link), 0);

    for (auto [type, command] : {std::pair<std::uint32_t, std::uint32_t>{3, 0x30000}, {7, 0x111000}}) {
        param.linkType = type;
        param.command = command;
        link = CreateCommandInstance(&param);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(dynamic_cast<CRtspProtocolInstance*>(link), nullptr);
        DestroyCommandInstance(link);
    }
}

}  // namespace
