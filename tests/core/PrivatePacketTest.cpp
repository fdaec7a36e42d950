#include <CommandTable.h>
#include <PrivatePacket.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace {

RequestFields Fields(std::uint32_t command, bool ipv6 = false) {
    RequestFields f;
    f.command = command;
    f.linkCommand = command;
    f.deviceVersion = 0x0300209C;
    f.linkByte = 0x5A;
    f.linkFlag = 1;
    f.deviceUserId = 0x01020304;
    f.clientWord = kLoginClientWord;
    f.localIPv4 = 0xC0A8010A;  // 192.168.1.10 as the table holds it
    const std::uint8_t mac[6] = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    std::copy(mac, mac + 6, f.localMac);
    for (int i = 0; i < 16; ++i) f.localIPv6[i] = static_cast<std::uint8_t>(0xF0 + i);
    f.ipv6 = ipv6;
    return f;
}

Bytes Header(const RequestFields& f, std::uint64_t body) {
    Bytes out(64, 0xEE);
    zrt::CZrtByteWriter w{zrt::MutableByteSpan(out)};
    EXPECT_TRUE(WriteRequestHeader(w, f, body));
    out.resize(w.Offset());
    return out;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Bytes kMac = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
const Bytes kV6 = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7,
                   0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

}  // namespace

TEST(PrivatePacket, RequestHeadersInBothAddressForms) {
    const Bytes v4 = Cat({{0, 0, 0, 32, 99, 0, 0x5A, 1, 0, 0, 0, 0, 0, 0x03, 0x00, 0x00},
                          {0x0A, 0x01, 0xA8, 0xC0, 1, 2, 3, 4},
                          kMac,
                          {0, 0}});
    EXPECT_EQ(Header(Fields(0x30000), 0), v4);
    const Bytes v6 = Cat({{0, 0, 0, 48 + 7, 99, 1, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x00, 0x00},
                          {0, 0, 0, 0, 1, 2, 3, 4},
                          kMac,
                          {0, 0},
                          kV6});
    EXPECT_EQ(Header(Fields(0x30000, true), 7), v6);
}

TEST(PrivatePacket, LoginHeadersInBothAddressForms) {
    const Bytes v4 = Cat({{0, 0, 0, 36, 99, 0, 'Z', 'K', 0, 0, 0, 0, 0, 0x01, 0x00, 0x00},
                          {0x05, 0x02, 0x46, 0x89, 0, 0, 0, 1, 0x0A, 0x01, 0xA8, 0xC0},
                          kMac,
                          {0x80, 0}});
    EXPECT_EQ(Header(Fields(kCmdLogin), 0), v4);
    const Bytes v6 = Cat({{0, 0, 0, 52, 99, 1, 'Z', 'K', 0, 0, 0, 0, 0, 0x01, 0x00, 0x10},
                          {0x05, 0x02, 0x46, 0x89, 0, 0, 0, 1, 0, 0, 0, 0},
                          kMac,
                          {0, 0},
                          kV6});
    EXPECT_EQ(Header(Fields(kCmdLoginLegacy, true), 0), v6);
}

TEST(PrivatePacket, VersionByteFixedLengthCommandAndLinkFlag) {
    RequestFields f = Fields(0x20000);
    f.deviceVersion = 0x0300209B;
    f.linkFlag = 2;
    Bytes h = Header(f, 10);
    EXPECT_EQ(h[3], 42);
    EXPECT_EQ(h[4], 90);
    EXPECT_EQ(h[7], 0) << "only a flag of 1 is carried";
    f.linkCommand = kCmdFixedLength184;
    h = Header(f, 10);
    EXPECT_EQ(h[3], 184) << "that link announces 184 whatever it carries";
}

TEST(PrivatePacket, HeaderDoesNotFitASmallBuffer) {
    Bytes small(31);
    zrt::CZrtByteWriter w{zrt::MutableByteSpan(small)};
    EXPECT_FALSE(WriteRequestHeader(w, Fields(0x30000), 0));
}

TEST(PrivatePacket, StdRequestCarriesFlagsAndBlocks) {
    const std::string request = "GET /a";
    const std::string input = "<x/>";
    Bytes out(128);
    zrt::CZrtByteWriter w{zrt::MutableByteSpan(out)};
    RequestFields f = Fields(0x117000);
    ASSERT_TRUE(
        WriteStdRequest(w, f, {true, false},
                        zrt::ByteSpan(reinterpret_cast<const std::uint8_t*>(request.data()), request.size()),
                        zrt::ByteSpan(reinterpret_cast<const std::uint8_t*>(input.data()), input.size())));
    out.resize(w.Offset());
    const Bytes expected = Cat({{0, 0, 0, 40 + 18 + 16, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x70, 0x00},
                                {0x0A, 0x01, 0xA8, 0xC0, 1, 2, 3, 4},
                                kMac,
                                {0, 0},
                                {0x01, 0, 0, 0, 0, 0, 0, 0},
                                {0, 0, 0, 18, 0, 0, 0, 6, 0, 0, 0, 0, 'G', 'E', 'T', ' ', '/', 'a'},
                                {0, 0, 0, 16, 0, 0, 0, 4, 0, 0, 0, 0, '<', 'x', '/', '>'}});
    EXPECT_EQ(out, expected);
    EXPECT_EQ(StdRequestLength(false, 6, 4), expected.size());

    Bytes refused(128);
    zrt::CZrtByteWriter r{zrt::MutableByteSpan(refused)};
    ASSERT_TRUE(WriteStdRequest(
        r, f, {false, true},
        zrt::ByteSpan(reinterpret_cast<const std::uint8_t*>(request.data()), request.size()), {}));
    EXPECT_EQ(refused[3], 40) << "a refused link announces the header area alone";
    EXPECT_EQ(refused[32], 0x02);
    EXPECT_EQ(r.Offset(), 40u + 18u) << "no input block without input";
}

TEST(PrivatePacket, ReplyLengthsBelowTheirHeaderAreRefused) {
    ReplyHeader h;
    const Bytes ok = {0, 0, 0, 20, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 9};
    ASSERT_TRUE(ReadReplyHeader(ok, h));
    EXPECT_EQ(h.totalLength, 20u);
    EXPECT_EQ(h.random, 7u);
    EXPECT_EQ(h.status, 1u);
    EXPECT_EQ(h.value, 9u);
    EXPECT_TRUE(ReadReplyHeader(Bytes{20, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 9}, h, true))
        << "host order";
    EXPECT_EQ(h.totalLength, 20u);

    EXPECT_FALSE(ReadReplyHeader(Bytes{0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, h))
        << "15 - 16 must not wrap";
    EXPECT_FALSE(ReadReplyHeader(Bytes(15, 0), h));

    OuterHeader o;
    EXPECT_FALSE(ReadOuterHeader(Bytes{0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 0}, o));
    EXPECT_FALSE(ReadOuterHeader(Bytes{0, 0, 0, 12 + 100, 0, 0, 0, 1, 0, 0, 0, 0}, o))
        << "ciphertext not whole blocks";
    EXPECT_TRUE(ReadOuterHeader(Bytes{0, 0, 0, 12 + 100, 0, 0, 0, 0, 0, 0, 0, 0}, o)) << "a plain payload";
    EXPECT_FALSE(o.Enciphered());
    EXPECT_TRUE(ReadOuterHeader(Bytes{0, 0, 0, 12 + 144, 0, 0, 0, 1, 0x12, 0x34, 0, 0}, o));
    EXPECT_EQ(o.PayloadLength(), 144u);
    EXPECT_EQ(o.linkValue, 0x1234);
}

TEST(PrivatePacket, InnerReplyBodyStopsAtTheInnerLengthAndAtThePayload) {
    Bytes plain = {0,   0,   0,   20,  0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0,
                   'a', 'b', 'c', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ReplyHeader h;
    zrt::ByteSpan body;
    ASSERT_TRUE(ReadInnerReply(plain, h, body));
    EXPECT_EQ(std::string(body.begin(), body.end()), "abcd") << "padding is not body";
    plain[3] = 200;
    ASSERT_TRUE(ReadInnerReply(plain, h, body));
    EXPECT_EQ(body.size(), plain.size() - 16) << "never past what was received";
    plain[3] = 4;
    EXPECT_FALSE(ReadInnerReply(plain, h, body));
}

TEST(PrivatePacket, ContentAndStreamPieceLengths) {
    std::uint32_t n = 0;
    EXPECT_TRUE(ReadContentLength(Bytes{0, 0, 0, 4}, n));
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(ReadContentLength(Bytes{0, 0, 0, 3}, n));
    EXPECT_TRUE(ReadContentLength(Bytes{9, 0, 0, 0}, n, true));
    EXPECT_EQ(n, 5u);

    zrt::ByteSpan content;
    ASSERT_TRUE(ReadInnerContent(Bytes{7, 0, 0, 0, 'x', 'y', 'z', 0, 0}, content));
    EXPECT_EQ(content.size(), 3u) << "little-endian inner length";
    ASSERT_TRUE(ReadInnerContent(Bytes{99, 0, 0, 0, 'x'}, content));
    EXPECT_EQ(content.size(), 1u) << "clamped to the plaintext";
    EXPECT_FALSE(ReadInnerContent(Bytes{3, 0, 0, 0}, content));

    zrt::ByteSpan data;
    ASSERT_TRUE(ReadInnerPiece(Bytes{0, 0, 0, 5, 'q', 0, 0}, data));
    EXPECT_EQ(data.size(), 1u) << "big-endian inner length";
    EXPECT_FALSE(ReadInnerPiece(Bytes{0, 0, 0, 4, 0}, data));

    const std::pair<std::uint32_t, bool> pieces[] = {
        {4, false}, {5, true}, {0x700000, true}, {0x700001, false}, {0, false}};
    for (auto [length, valid] : pieces) EXPECT_EQ(ValidPieceLength(length), valid) << length;
}

TEST(PrivatePacket, PaddingAndLinkKey) {
    EXPECT_EQ(PaddedLength(0), 16u);
    EXPECT_EQ(PaddedLength(132), 144u);
    EXPECT_EQ(PaddedLength(144), 144u);
    const std::uint8_t session[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const auto key = ComposeLinkKey(session, 0xBEEF);
    EXPECT_EQ(key[13], 14);
    EXPECT_EQ(key[14], 0xEF);
    EXPECT_EQ(key[15], 0xBE);

    Bytes outer(12);
    zrt::CZrtByteWriter w{zrt::MutableByteSpan(outer)};
    ASSERT_TRUE(WriteOuterHeader(w, PaddedLength(32 + 100), 0x01020304, 0xBEEF));
    EXPECT_EQ(outer, (Bytes{0, 0, 0, 156, 1, 2, 3, 4, 0xBE, 0xEF, 0, 0}));
}

TEST(PrivatePacket, HttpFormHead) {
    struct Case {
        const char* text;
        HttpFormHead result;
        std::size_t header;
        std::uint64_t body;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n<a/>", HttpFormHead::Ok, 39, 12},
        {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n", HttpFormHead::Incomplete, 0, 0},
        {"HTTP/1.1 200 OK\r\nServer: x\r\n\r\n", HttpFormHead::NoContentLength, 0, 0},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", HttpFormHead::BadContentLength, 0, 0},
        {"HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\n", HttpFormHead::BadContentLength, 0, 0},
    };
    for (const Case& c : cases) {
        std::size_t header = 99;
        std::uint64_t body = 99;
        EXPECT_EQ(ParseHttpFormHead(c.text, header, body), c.result) << c.text;
        EXPECT_EQ(header, c.header) << c.text;
        EXPECT_EQ(body, c.body) << c.text;
    }
}

TEST(CommandTable, FramingAndCipherExemptions) {
    struct Case {
        std::uint32_t command;
        StreamFraming framing;
        bool plainRequest;
        bool plainStream;
    };
    const Case cases[] = {
        {0x30000, StreamFraming::Raw, false, false},
        {0x30005, StreamFraming::Raw, false, false},
        {0x130003, StreamFraming::Raw, false, false},
        {0x30101, StreamFraming::FramedLarge, false, true},
        {0x12101F, StreamFraming::FramedLarge, false, true},
        {0x30400, StreamFraming::OwnArea, false, false},
        {0x30006, StreamFraming::OwnArea, true, false},
        {kCmdKeepAlive, StreamFraming::OwnArea, false, false},
        {kCmdLogin, StreamFraming::OwnArea, true, false},
        {0x211512, StreamFraming::OwnArea, false, true},
        {0x511101, StreamFraming::OwnArea, true, false},
    };
    for (const Case& c : cases) {
        const CommandTraits& row = FindCommand(c.command);
        EXPECT_EQ(row.framing, c.framing) << std::hex << c.command;
        EXPECT_EQ(row.plainRequest, c.plainRequest) << std::hex << c.command;
        EXPECT_EQ(row.plainStream, c.plainStream) << std::hex << c.command;
    }
    EXPECT_TRUE(FindCommand(0x30B00).plainContent);
    EXPECT_FALSE(FindCommand(0x30B00).plainContentReply);
    EXPECT_TRUE(FindCommand(0x111030).plainContentReply);
    EXPECT_EQ(FindCommand(0x20140).waitMs, 60000u);
    EXPECT_EQ(FindCommand(0x20141).waitMs, 0u);
}
