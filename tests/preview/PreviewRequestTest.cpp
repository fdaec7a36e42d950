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
        {0xFF00, 0, 6, 0, 17, 0, false},  // either way, a private link has no modes 6-8
        {0xFF00, 0, 7, 0, 17, 0, false},
        {0xFF00, 0, 7, 1, 0, 4, true},  // the caller prefers RTSP: a real RTSP link
        {0xFF00, 0, 8, 0, 17, 0, false},
        {0x0100, 0, 8, 0, 0, 4, true},  // a standard stream takes modes 6-8 as the first RTSP form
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

TEST(PreviewRequest, RtspUrlsByStartAndStream) {
    struct Case {
        std::uint32_t startMode, streamType, recordStream;
        std::int32_t channel;
        const char* streamId;
        bool ipv6;
        std::uint8_t devInfo93;
        const char* url;
    };
    const Case cases[] = {
        {kStartOrdinary, 0, 0, 1, "", false, 0, "rtsp://10.0.0.5:554/mpeg4/ch01/main/av_stream"},
        {kStartOrdinary, 1, 0, 12, "", false, 0, "rtsp://10.0.0.5:554/mpeg4/ch12/sub/av_stream"},
        {kStartOrdinary, 2, 0, 1, "", false, 0, "rtsp://10.0.0.5:554/mpeg4/ch01/stream3/av_stream"},
        {kStartOrdinary, 0, 1, 1, "", false, 0x04, "rtsp://10.0.0.5:554/mpeg4/ch01/streaming/record/101"},
        {kStartOrdinary, 1, 1, 1, "", false, 0x00, "rtsp://10.0.0.5:554/mpeg4/ch01/sub/av_stream"},
        {kStartZeroChannel, 0, 0, 3, "", false, 0, "rtsp://10.0.0.5:554/mpeg4/ch00/zero03/main/av_stream"},
        {kStartStreamId, 0, 0, -1, "cam-7", false, 0,
         "rtsp://10.0.0.5:554/mpeg4/streamidcam-7/main/av_stream"},
        {kStartOrdinary, 0, 0, 1, "", true, 0, "rtsp://[fe80::1]:554/mpeg4/ch01/main/av_stream"},
    };
    for (const Case& c : cases) {
        PreviewPara para;
        para.startMode = c.startMode;
        para.streamType = c.streamType;
        para.recordStream = c.recordStream;
        para.channel = c.channel;
        std::strncpy(para.streamId, c.streamId, kStreamIdLength);
        PreviewDeviceFacts facts;
        facts.devInfo93 = c.devInfo93;
        char url[kRtspUrlMax];
        std::size_t length = 0;
        ASSERT_EQ(BuildRtspUrl(para, facts, c.ipv6 ? "fe80::1" : "10.0.0.5", c.ipv6, 554, url, &length), 0u);
        EXPECT_STREQ(url, c.url);
        EXPECT_EQ(length, std::strlen(c.url));
    }
    for (const char* bad : {"cam 7", "cam\t7", "cam\x7F"}) {
        PreviewPara para;
        para.channel = -1;
        std::strncpy(para.streamId, bad, kStreamIdLength);
        char url[kRtspUrlMax];
        std::size_t length = 0;
        EXPECT_EQ(BuildRtspUrl(para, PreviewDeviceFacts{}, "10.0.0.5", false, 554, url, &length), 17u) << bad;
    }
}

TEST(PreviewRequest, RtspPortByWhereTheDeviceSeesItself) {
    std::vector<std::uint8_t> reply(60, 0);
    reply[4] = 0x02, reply[5] = 0x2A;    // 554
    reply[6] = 0x1F, reply[7] = 0x90;    // 8080 from outside
    reply[32] = 0x1F, reply[33] = 0x91;  // 8081 from outside
    reply[34] = 0x00, reply[35] = 0x50;  // 80
    EXPECT_EQ(ChooseRtspPort(ParseRtspPortReply(reply), 7, "10.0.0.5", "::"), 554) << "no address: inside";
    EXPECT_EQ(ChooseRtspPort(ParseRtspPortReply(reply), 8, "10.0.0.5", "::"), 80);
    // The address word is in the device's own order: 5.0.0.10 read backwards.
    reply[8] = 5, reply[9] = 0, reply[10] = 0, reply[11] = 10;
    const RtspPortReply parsed = ParseRtspPortReply(reply);
    EXPECT_STREQ(parsed.ipv4, "10.0.0.5");
    EXPECT_EQ(ChooseRtspPort(parsed, 7, "10.0.0.5", "::"), 554);
    EXPECT_EQ(ChooseRtspPort(parsed, 8, "10.0.0.5", "::"), 80);
    EXPECT_EQ(ChooseRtspPort(parsed, 7, "192.0.2.1", "::"), 8080) << "reached from outside";
    EXPECT_EQ(ChooseRtspPort(parsed, 8, "192.0.2.1", "::"), 8081);
    const RtspPortReply shortReply =
        ParseRtspPortReply(std::vector<std::uint8_t>(reply.begin(), reply.begin() + 6));
    EXPECT_EQ(shortReply.rtspPort, 554);
    EXPECT_EQ(shortReply.httpPort, 0) << "missing bytes read as 0";
}
