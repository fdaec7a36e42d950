#include "InterleavedScan.h"
#include "RtpClient.h"
#include "RtspHttpTunnel.h"
#include "RtspUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rtsp::ChunkKind;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Frame(char channel, std::size_t length) {
    std::string frame = {'$', channel, static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
    return frame + std::string(length, 'x');
}

TEST(InterleavedScan, SplitsFramesRepliesAndJunk) {
    const std::string reply = "RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n";
    struct Row {
        std::string data;
        ChunkKind kind;
        std::size_t length;
        int medium;
    };
    const Row rows[] = {
        {Frame(0, 20) + "more", ChunkKind::kMediaFrame, 24, 0},
        {Frame(2, 20), ChunkKind::kMediaFrame, 24, 1},
        {Frame(4, 20), ChunkKind::kMediaFrame, 24, 1},
        {Frame(1, 30), ChunkKind::kOtherFrame, 34, 0},  // RTCP: skipped alone
        {Frame(0, 20).substr(0, 10), ChunkKind::kNeedMore, 0, 0},
        {std::string("$\0\0\0", 4), ChunkKind::kJunk, 0, 0},
        {std::string("$\0\xFF\xFF", 4), ChunkKind::kJunk, 0, 0},  // a quarter of the buffer or more
        {reply + Frame(0, 5), ChunkKind::kReply, reply.size(), 0},
        {reply.substr(0, 20), ChunkKind::kNeedMore, 0, 0},
        {"RTSP" + std::string(4000, 'a'), ChunkKind::kJunk, 0, 0},
        {"HTTP/1.0 200 OK\r\n\r\n", ChunkKind::kJunk, 0, 0},
        {"$\0", ChunkKind::kNeedMore, 0, 0},
    };
    for (const Row& row : rows) {
        rtsp::CRtspResponseParser parser;
        auto bytes = Bytes(row.data);
        auto chunk = rtsp::NextInterleavedChunk(bytes, parser);
        EXPECT_EQ(chunk.kind, row.kind) << row.data.substr(0, 12);
        EXPECT_EQ(chunk.length, row.length) << row.data.substr(0, 12);
        if (row.kind == ChunkKind::kMediaFrame) {
            EXPECT_EQ(chunk.medium, row.medium);
        }
    }
}

TEST(RtpTcpFraming, CountsWordsLittleEndianAndChecksTheChannel) {
    std::string frame = {'$', 0, 3, 0};  // 3 words
    frame += std::string(12, 'p');
    auto bytes = Bytes(frame + "$");
    std::size_t offset = 0, length = 0;
    EXPECT_EQ(rtsp::CRtpClient::NextTcpFrame(bytes, 0, offset, length), 16u);
    EXPECT_EQ(offset, 4u);
    EXPECT_EQ(length, 12u);
    EXPECT_EQ(rtsp::CRtpClient::NextTcpFrame(bytes, 1, offset, length),
              rtsp::CRtpClient::kDiscardAll);  // audio wants 2
    auto cut = Bytes(frame.substr(0, 9));
    EXPECT_EQ(rtsp::CRtpClient::NextTcpFrame(cut, 0, offset, length), 0u);
    auto empty = Bytes(std::string("$\0\0\0", 4));
    EXPECT_EQ(rtsp::CRtpClient::NextTcpFrame(empty, 0, offset, length), rtsp::CRtpClient::kDiscardAll);
}

TEST(HttpTunnel, AcceptsSuccessStatusesOnly) {
    rtsp::HttpStatusLine line;
    ASSERT_TRUE(rtsp::ParseGetResponse("HTTP/1.0 200 OK\r\n\r\n", line));
    EXPECT_EQ(line.version, "HTTP/1.0");
    EXPECT_EQ(line.status, 200);
    EXPECT_EQ(line.reason, "OK");
    EXPECT_TRUE(rtsp::ParseGetResponse("\r\n HTTP/1.1 302 Found\n\n", line));
    EXPECT_FALSE(rtsp::ParseGetResponse("HTTP/1.0 401 Unauthorized\r\n\r\n", line));
    EXPECT_FALSE(rtsp::ParseGetResponse("HTTP/1.0 500 Oops\r\n\r\n", line));
    EXPECT_FALSE(rtsp::ParseGetResponse("HTTP/1.0\r\n\r\n", line));
    EXPECT_FALSE(rtsp::ParseGetResponse("HTTP/1.0 2x0 OK\r\n", line));

    const std::uint8_t uuid[16] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 1, 2, 3, 4, 5, 6, 7, 0xFF};
    EXPECT_EQ(rtsp::FormatTunnelCookie(uuid), "123456789ABCDEF001020304050607FF");
    std::string a, b;
    ASSERT_TRUE(rtsp::MakeTunnelCookie(a));
    ASSERT_TRUE(rtsp::MakeTunnelCookie(b));
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

TEST(RtspUrl, HostPortAndFamily) {
    struct Row {
        const char* url;
        bool tunnel;
        bool ok;
        const char* host;
        std::uint16_t port;
        int family;
    };
    const Row rows[] = {
        {"rtsp://10.1.2.3/live", false, true, "10.1.2.3", 554, 2},
        {"rtsp://10.1.2.3/live", true, true, "10.1.2.3", 80, 2},
        {"RTSP://user:pw@10.1.2.3:8554/a/b", false, true, "10.1.2.3", 8554, 2},
        {"rtsp://[::1]:9000/x", false, true, "::1", 9000, 23},
        {"rtsp://[fe80::1]/x", false, true, "fe80::1", 554, 23},
        {"rtsp://", false, false, "", 0, 2},  // under 8 characters
        {"http://10.1.2.3/live", false, false, "", 0, 2},
        {"rtsp:10.1.2.3/live", false, false, "", 0, 2},
        {"rtsp://10.1.2.3:0/x", false, false, "", 0, 2},
        {"rtsp://10.1.2.3:99999/x", false, false, "", 0, 2},
    };
    for (const Row& row : rows) {
        rtsp::RtspUrl url;
        ASSERT_EQ(rtsp::ParseRtspUrl(row.url, row.tunnel, url), row.ok) << row.url;
        if (!row.ok) continue;
        EXPECT_EQ(url.host, row.host) << row.url;
        EXPECT_EQ(url.port, row.port) << row.url;
        EXPECT_EQ(url.family, row.family) << row.url;
    }
    std::string_view path;
    EXPECT_TRUE(rtsp::TunnelPath("rtsp://10.1.2.3:80/live/1", path));
    EXPECT_EQ(path, "/live/1");
    EXPECT_FALSE(rtsp::TunnelPath("rtsp://10.1.2.3", path));
}

}  // namespace
