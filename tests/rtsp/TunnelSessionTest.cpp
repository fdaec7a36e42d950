#include "MediaTapFixture.h"
#include "ScriptedPeer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using rtsptest::MediaTapTest;
using rtsptest::Reply;

// Decodes Base64 four characters at a time, so that requests encoded one by one and sent back to
// back decode in turn.
std::string DecodeGroups(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        return c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    std::string out;
    for (std::size_t i = 0; i + 4 <= text.size(); i += 4) {
        int a = value(text[i]), b = value(text[i + 1]), c = value(text[i + 2]), d = value(text[i + 3]);
        out.push_back(static_cast<char>(a << 2 | b >> 4));
        if (c >= 0) out.push_back(static_cast<char>((b & 15) << 4 | c >> 2));
        if (d >= 0) out.push_back(static_cast<char>((c & 3) << 6 | d));
    }
    return out;
}

std::string ReadHead(ZRT_SOCKET s) {
    std::string head;
    char c = 0;
    while (head.find("\r\n\r\n") == std::string::npos && ZRT_RecvWithTimeOut(s, &c, 1, 2000) == 1)
        head.push_back(c);
    return head;
}

std::string Cookie(const std::string& head) {
    std::size_t at = head.find("x-sessioncookie: ");
    return at == std::string::npos ? "" : head.substr(at + 17, head.find("\r\n", at) - at - 17);
}

// GET and POST share one cookie; requests go out as Base64 on the POST connection and their
// replies come back plain on the GET connection.
TEST_F(MediaTapTest, TunnelCarriesRequestsInBase64OnThePostConnection) {
    ZRT_SOCKET listener = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
    ZRT_Bind(listener, &addr);
    ZRT_Listen(listener, 2);
    ZRT_GetSockAddr(listener, &addr, nullptr);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(ZRT_GetAddrPort(&addr)) + "/tunnel";
    const std::string sdp = "v=0\r\nt=0 0\r\nm=audio 0 RTP/AVP 8\r\na=control:track2\r\n";
    std::string getHead, postHead, posted;
    std::thread device([&] {
        ZRT_SOCKET get = ZRT_Accept(listener, nullptr, 5000);
        getHead = ReadHead(get);
        const std::string ok = "HTTP/1.0 200 OK\r\nCache-Control: no-cache\r\n\r\n";
        ZRT_Send(get, ok.data(), static_cast<int>(ok.size()));
        ZRT_SOCKET post = ZRT_Accept(listener, nullptr, 5000);
        postHead = ReadHead(post);
        const std::string replies[] = {Reply(0, "200 OK", "", sdp), Reply(1, "200 OK", "Session: 9\r\n")};
        std::size_t answered = 0;
        while (answered < 2) {
            char chunk[2048];
            int got = ZRT_RecvWithTimeOut(post, chunk, sizeof chunk, 2000);
            if (got <= 0) break;
            posted.append(chunk, static_cast<std::size_t>(got));
            // Each request ends with a blank line; answer every one that has come in whole.
            const std::string plain = DecodeGroups(posted);
            std::size_t complete = 0;
            for (std::size_t at = plain.find("\r\n\r\n"); at != std::string::npos;
                 at = plain.find("\r\n\r\n", at + 4))
                ++complete;
            for (; answered < complete && answered < 2; ++answered)
                ZRT_Send(get, replies[answered].data(), static_cast<int>(replies[answered].size()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ZRT_CloseSocket(post, 0);
        ZRT_CloseSocket(get, 0);
    });
    LONG handle = NewSession();
    EXPECT_EQ(MediaTapClient_StartEx(handle, url.c_str(), "ZentTest", MEDIATAP_TRANS_RTSP_HTTP, ""), 0);
    device.join();
    MediaTapClient_DestroySession(handle);
    ZRT_CloseSocket(listener, 0);

    EXPECT_EQ(getHead.substr(0, getHead.find("\r\n")), "GET /tunnel HTTP/1.0");
    EXPECT_EQ(postHead.substr(0, postHead.find("\r\n")), "POST /tunnel HTTP/1.0");
    EXPECT_NE(postHead.find("Content-Length: 32767\r\n"), std::string::npos);
    EXPECT_EQ(Cookie(getHead).size(), 32u);
    EXPECT_EQ(Cookie(getHead), Cookie(postHead));
    const std::string plain = DecodeGroups(posted);
    EXPECT_EQ(
        plain.substr(0, plain.find("\r\n\r\n") + 4),
        "DESCRIBE " + url + " RTSP/1.0\r\nCSeq:0\r\nAccept:application/sdp\r\nUser-Agent:ZentTest\r\n\r\n");
    EXPECT_NE(plain.find("SETUP " + url + "/track2 RTSP/1.0\r\nCSeq:1\r\n"), std::string::npos);
}

}  // namespace
