#include "RtspResponseParser.h"
#include "RtspText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using rtsp::CRtspHeader;
using rtsp::CRtspResponseParser;

TEST(RtspResponseParser, ReadsStatusAndHeaders) {
    CRtspResponseParser parser;
    std::string reply = "RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n";
    ASSERT_TRUE(parser.Parse(reply));
    EXPECT_EQ(parser.StatusIndex(), 1);
    long cseq = 0;
    ASSERT_TRUE(parser.HeaderInteger("cseq", cseq));
    EXPECT_EQ(cseq, 3);
    EXPECT_EQ(parser.TotalLength(), static_cast<long>(reply.size()));
    std::string_view content;
    EXPECT_FALSE(parser.Content(content));
}

TEST(RtspResponseParser, StatusCodesByIndex) {
    struct Case {
        const char* line;
        int index;
    } cases[] = {
        {"RTSP/1.0 200 OK", 1},         {"rtsp/1.0 302 Moved", 6},       {"RTSP/1.0   401 Unauthorized", 11},
        {"RTSP/1.0 404 Not Found", 14}, {"RTSP/1.0 453 Not Enough", 28}, {"RTSP/1.0 551 Option", 44},
        {"RTSP/1.0 100 Continue", 0},   {"RTSP/1.0 299 Odd", -1},        {"HTTP/1.0 200 OK", -1},
    };
    for (const Case& c : cases) {
        CRtspResponseParser parser;
        std::string reply = std::string(c.line) + "\r\nCSeq: 1\r\n\r\n";
        EXPECT_EQ(parser.Parse(reply), c.index >= 0) << c.line;
        EXPECT_EQ(parser.StatusIndex(), c.index) << c.line;
    }
}

TEST(RtspResponseParser, WaitsForTheWholeContent) {
    std::string head = "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Length: 100\r\n\r\n";
    std::string body(100, 'v');
    CRtspResponseParser parser;
    EXPECT_FALSE(parser.Parse(head + body.substr(0, 60)));
    ASSERT_TRUE(parser.Parse(head + body + "RTSP/1.0 200 OK\r\n"));
    std::string_view content;
    ASSERT_TRUE(parser.Content(content));
    EXPECT_EQ(content, body);
    EXPECT_EQ(parser.TotalLength(), static_cast<long>(head.size() + body.size()));
}

TEST(RtspResponseParser, ContentLengthIsReadOnlyFromItsOwnHeader) {
    // A body that mentions the header name must not be taken for it.
    std::string reply = "RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\nContent-Length: 5\r\n";
    CRtspResponseParser parser;
    ASSERT_TRUE(parser.Parse(reply));
    EXPECT_EQ(parser.TotalLength(), static_cast<long>(reply.find("\r\n\r\n") + 4));

    for (const char* bad : {"-5", "12x", "", "99999999999"}) {
        std::string text = std::string("RTSP/1.0 200 OK\r\nContent-Length: ") + bad + "\r\n\r\n0123456789";
        EXPECT_FALSE(parser.Parse(text)) << bad;
    }
}

TEST(RtspResponseParser, LocationIsTheValueOfItsOwnHeader) {
    std::string reply = "RTSP/1.0 302 Moved\r\nLocation: rtsp://10.0.0.9/stream\r\nCSeq: 1\r\n\r\n";
    CRtspResponseParser parser;
    ASSERT_TRUE(parser.Parse(reply));
    std::string_view location;
    ASSERT_TRUE(parser.Location(location));
    EXPECT_EQ(location, "rtsp://10.0.0.9/stream");
}

TEST(RtspResponseParser, RefusesMalformedReplies) {
    std::string eleven = "RTSP/1.0 200 OK\r\n";
    for (int i = 0; i < 11; ++i) eleven += "X" + std::to_string(i) + ": v\r\n";
    eleven += "\r\n";
    std::string tooLong = "RTSP/1.0 200 OK\r\nContent-Length: 2010\r\n\r\n" + std::string(2010, 'a');
    const std::string cases[] = {
        eleven,
        tooLong,
        "RTSP/1.0 200 OK\r\nCSeq:    \r\n\r\n",  // a value of blanks only
        "RTSP/1.0 200 OK\r\nNoColonHere\r\n\r\n",
        "RTSP/1.0 200 OK\r\nCSeq: 1\r\n",  // no blank line yet
        "RTSP/1.0",
    };
    for (const std::string& text : cases) {
        CRtspResponseParser parser;
        EXPECT_FALSE(parser.Parse(text)) << text.substr(0, 60);
        EXPECT_EQ(parser.TotalLength(), -1);
    }
}

TEST(RtspHeader, SplitsTransportParameters) {
    CRtspHeader header;
    ASSERT_TRUE(
        header.Parse("Transport: RTP/AVP;unicast;client_port=5000-5001;server_port=6970-6971;ssrc=1A2B3C4D"));
    EXPECT_EQ(header.Name(), "Transport");
    ASSERT_EQ(header.ParameterCount(), 5u);
    EXPECT_EQ(header.Parameter(0).Name(), "RTP/AVP");
    EXPECT_TRUE(header.Parameter(0).Value().empty());
    EXPECT_TRUE(header.Parameter(1).Value().empty());
    std::uint32_t low = 0, high = 0;
    ASSERT_TRUE(header.GetParameterValueMinMax("SERVER_PORT", low, high));
    EXPECT_EQ(low, 6970u);
    EXPECT_EQ(high, 6971u);
    std::string_view ssrc;
    ASSERT_TRUE(header.GetParameterValueString("ssrc", ssrc));
    EXPECT_EQ(ssrc, "1A2B3C4D");
    EXPECT_FALSE(header.GetParameterValueMinMax("ssrc", low, high)) << "no hyphen";
}

TEST(RtspHeader, RefusesBadLines) {
    CRtspHeader header;
    EXPECT_FALSE(header.Parse(": value"));
    EXPECT_FALSE(header.Parse(std::string(33, 'n') + ": v"));
    EXPECT_FALSE(header.Parse("Name: a;;b")) << "empty piece";
    std::string many = "Name: p0";
    for (int i = 1; i < 21; ++i) many += ";p" + std::to_string(i);
    EXPECT_FALSE(header.Parse(many)) << "21 parameters";
    EXPECT_TRUE(header.Parse("Name:"));
    EXPECT_EQ(header.ParameterCount(), 0u);
}

TEST(RemoveHeadTailChar, TrimsInPlace) {
    struct Case {
        const char* text;
        const char* set;
        int result;
        const char* after;
    } cases[] = {
        {"  abc  ", " ", 0, "abc"},          {"--a-b--\r\n", "-", 0, "a-b"}, {"xyz", " \r\n", 0, "xyz"},
        {"    ", " ", -1, nullptr},          {"", " ", -1, nullptr},         {"abc", "", -1, nullptr},
        {"abc", "12345678901", -1, nullptr},
    };
    for (const Case& c : cases) {
        char buffer[32];
        std::strncpy(buffer, c.text, sizeof buffer - 1);
        buffer[sizeof buffer - 1] = '\0';
        EXPECT_EQ(rtsp::RemoveHeadTailChar(buffer, c.set), c.result) << c.text;
        if (c.after) {
            EXPECT_STREQ(buffer, c.after);
        }
    }
}

}  // namespace
