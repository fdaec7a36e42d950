// The start exchange's bytes, written by hand from the request layout.
#include <PreviewStartRequest.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
std::vector<std::uint8_t> Build(const PreviewPara& para, const PreviewDeviceFacts& facts,
                                std::uint32_t linkType) {
    StartRequest out;
    const std::size_t n = BuildPrivateStartRequest(para, facts, linkType, out);
    return std::vector<std::uint8_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}
}  // namespace

TEST(PreviewRequest, BodiesByForm) {
    PreviewPara para;
    para.channel = 0x0102;
    para.streamType = 1;
    para.recordStream = 1;
    para.requestType = 5;
    PreviewDeviceFacts facts;
    facts.streamCapability = 0x01;
    EXPECT_EQ(Build(para, facts, kLinkTypeUdp),
              (std::vector<std::uint8_t>{0, 0, 1, 2, 0, 0, 0, 1, 0, 1, 2, 1}));
    facts.devInfo92 = 0x08;
    facts.streamCapability = 0x06;
    EXPECT_EQ(Build(para, facts, kLinkTypeTcp),
              (std::vector<std::uint8_t>{0, 0, 1, 2, 0, 0, 0, 1, 5, 1, 4, 0}));

    para.channel = -1;
    std::memcpy(para.streamId, "cam-7", 5);
    const auto byId = Build(para, facts, kLinkTypeUdp);
    ASSERT_EQ(byId.size(), 44u);
    EXPECT_EQ(
        std::vector<std::uint8_t>(byId.begin(), byId.begin() + 17),
        (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 5, 1, 4, 0, 'c', 'a', 'm', '-', '7'}));

    // Request type 1 to a device that does not know it: the long form.
    para.channel = 9;
    para.requestType = 1;
    facts.devInfo92 = 0;
    const auto longForm = Build(para, facts, kLinkTypeMulticast);
    ASSERT_EQ(longForm.size(), 72u);
    EXPECT_EQ(std::vector<std::uint8_t>(longForm.begin(), longForm.begin() + 10),
              (std::vector<std::uint8_t>{0, 0, 0, 72, 0, 0, 0, 9, 1, 2}));
    for (std::size_t i = 10; i < 72; ++i) EXPECT_EQ(longForm[i], 0) << i;
}

TEST(PreviewRequest, StartCommandsByModeAndLink) {
    struct Case {
        std::uint32_t startMode, linkType, linkMode, command;
    };
    const Case cases[] = {
        {kStartOrdinary, 0, 0, 0x30000},     {kStartOrdinary, 1, 1, 0x30001},
        {kStartOrdinary, 2, 2, 0x30002},     {kStartOrdinary, 7, 4, 0x30000},
        {kStartStreamId, 0, 1, 0x30001},     {kStartStreamId, 1, 0, 0x30000},
        {kStartZeroChannel, 1, 1, 0x130001}, {kStartZeroChannel, 0, 0, 0x130000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseStartCommand(c.startMode, c.linkType, c.linkMode), c.command)
            << c.startMode << c.linkType;
}

TEST(PreviewRequest, StreamRoadFromTheProtocolByte) {
    struct Case {
        std::uint32_t word, streamType, linkMode;
        std::uint8_t protocolByte;
        std::uint32_t error, linkType;
        bool rtsp;
    };
    const Case cases[] = {
        {0x0000, 0, 0, 0, 0, 0, false},   // private
        {0x0000, 0, 3, 0, 0, 1, false},   // RTP is taken as UDP
        {0x0000, 0, 4, 0, 17, 0, false},  // a private-only device lacks link mode 4
        {0xFF00, 0, 4, 0, 0, 0, false},   // either way, protocol byte 0: private TCP
        {0xFF00, 0, 5, 0, 0, 8, true},    // either way, RTSP over HTTP
        {0xFF00, 0, 0, 1, 0, 4, true},    // either way, the caller prefers RTSP
        {0x0100, 0, 1, 0, 0, 5, true},    // standard main stream over UDP
        {0x0001, 1, 2, 0, 0, 6, true},    // standard sub-stream over multicast
        {0x0000, 0, 9, 0, 17, 0, false},
    };
    for (const Case& c : cases) {
        PreviewPara para;
        para.streamType = c.streamType;
        para.linkMode = c.linkMode;
        para.protocolByte = c.protocolByte;
        PreviewDeviceFacts facts;
        facts.streamProtocolWord = c.word;
        StreamMode mode;
        EXPECT_EQ(SelectStreamMode(para, facts, mode), c.error) << c.word << " " << c.linkMode;
        if (c.error) continue;
        EXPECT_EQ(mode.linkType, c.linkType) << c.word << " " << c.linkMode;
        EXPECT_EQ(mode.rtsp, c.rtsp) << c.word << " " << c.linkMode;
    }
    PreviewPara para;
    PreviewDeviceFacts facts;
    facts.streamProtocolWord = 0x0200;
    facts.devInfo55 = 0x80;
    StreamMode mode;
    ASSERT_EQ(SelectStreamMode(para, facts, mode), 0u);
    EXPECT_EQ(mode.linkType, 7u);
}

TEST(PreviewRequest, ShortRepliesReadMissingBytesAsZero) {
    std::vector<std::uint8_t> reply(52, 0);
    reply[3] = 40;
    reply[4] = 'I';
    reply[44] = 0x12;
    reply[45] = 0x34;
    reply[46] = 0x1F;
    reply[47] = 0x90;
    reply[48] = 4;
    reply[50] = 0x22;
    reply[51] = 0xB8;
    const StartReply udp = ParseStartReply(reply, kLinkTypeUdp, 1);
    EXPECT_EQ(udp.headLength, 40u);
    EXPECT_EQ(udp.head[0], 'I');
    EXPECT_EQ(udp.udpPortBase, 0x12341F90u);
    EXPECT_EQ(udp.streamFormat, 4);
    EXPECT_EQ(udp.udpPort, 0x22B8);
    const StartReply multicast = ParseStartReply(reply, kLinkTypeMulticast, 2);
    EXPECT_EQ(multicast.streamFormat, 0x12);
    EXPECT_EQ(multicast.multicastPort, 0x1F90);

    const StartReply cut = ParseStartReply(std::span<const std::uint8_t>(reply.data(), 10), kLinkTypeUdp, 1);
    EXPECT_EQ(cut.headLength, 40u);
    EXPECT_EQ(cut.head[0], 'I');
    EXPECT_EQ(cut.head[6], 0);
    EXPECT_EQ(cut.udpPort, 0);
    EXPECT_EQ(cut.streamFormat, 0);
}
