// Raw content, HTTP-form replies and STD exchanges of the private-protocol link.
#include "LinkFixture.h"

#include <ProtocolProxy.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtSystem.h>
#include <zrt/ZrtTime.h>

#include <memory>
#include <string>

namespace {

struct LinkDeleter {
    void operator()(ICommandInterface* link) const { DestroyCommandInstance(link); }
};
using LinkPtr = std::unique_ptr<ICommandInterface, LinkDeleter>;

LinkPtr Connect(const LinkParam& p) {
    LinkPtr link(CreateCommandInstance(&p));
    EXPECT_EQ(link->InitLink(&p), 0) << SdkGetLastError();
    return link;
}

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

constexpr std::uint32_t kCmdConfig = 0x20000;
constexpr std::uint32_t kCmdStd = 0x117000;

}  // namespace

TEST_F(LinkTest, ContentSendAndReply) {
    Bytes got;
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        got = c.Recv(5);
        Bytes reply;
        PutBe32(reply, 4 + 6);
        c.Send(Cat({reply, Text("answer")}));
        c.Recv(5);
        c.Send({0, 0, 0, 3});  // a length below its own word
        c.WaitClosed();
    });
    LinkPtr link = Connect(peer.Link(kCmdConfig));
    SendDesc empty;
    EXPECT_EQ(link->SendContentWithoutRecv(&empty, 1000), 0) << "nothing to send";
    const std::uint8_t content[5] = {'h', 'e', 'l', 'l', 'o'};
    SendDesc send{content, 5, 0};
    RecvDesc recv;
    ASSERT_EQ(link->SendContentWithRecv(&send, &recv), 0);
    EXPECT_EQ(send.sent, 5u);
    ASSERT_EQ(recv.bodyLength, 6u);
    EXPECT_EQ(Bytes(recv.buffer, recv.buffer + 6), Text("answer"));
    EXPECT_EQ(link->SendContentWithRecv(&send, &recv), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
    EXPECT_EQ(got, Text("hello"));
}

TEST_F(LinkTest, HttpFormReplies) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> parts;  // sent one after the other
        std::uint32_t waitMs;
        int result;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"all at once", {head + "12345"}, 0, 0, 0},
        {"body later", {head + "12", "345"}, 0, 0, 0},
        {"no length", {"HTTP/1.1 200 OK\r\n\r\n12345"}, 0, -1, DUZ_AZU_ERR_INVALID_COMMUNICATION},
        {"length 0",
         {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
         0,
         -1,
         DUZ_AZU_ERR_INVALID_COMMUNICATION},
        {"more than announced", {head + "1234567890ABCDE"}, 0, -1, DUZ_AZU_ERR_INVALID_COMMUNICATION},
        {"no end of head", {"HTTP/1.1 200 OK\r\n"}, 250, -1, DUZ_AZU_ERR_RECEIVE_TIMEOUT},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLoopbackPeer peer([&](CPeerConn& c, int) {
            c.Recv(3);
            for (const std::string& part : k.parts) {
                c.Send(Text(part));
                ZRT_Sleep(20);
            }
            c.WaitClosed();
        });
        LinkPtr link = Connect(peer.Link(kCmdConfig));
        const std::uint8_t ask[3] = {'G', 'E', 'T'};
        SendDesc send{ask, 3, 0};
        std::uint8_t out[256];
        RecvDesc recv;
        recv.receiveType = kRecvHttpForm;
        recv.waitMs = k.waitMs;
        recv.buffer = out;
        recv.bufferSize = sizeof out;
        const std::uint64_t start = ZRT_GetTimeTickMs();
        EXPECT_EQ(link->SendContentWithRecv(&send, &recv), k.result);
        if (k.result == 0) {
            EXPECT_EQ(recv.bodyLength, head.size() + 5);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), recv.bodyLength), head + "12345");
        } else {
            EXPECT_EQ(SdkGetLastError(), k.error);
        }
        if (k.waitMs) {
            EXPECT_LT(ZRT_GetTimeTickMs() - start, 1000u);
        }
        link->CloseLink();
    }
}

TEST_F(LinkTest, StdRequestLayoutLimitAndReplies) {
    const std::string request = "PUT /x HTTP/1.1\r\n";
    const Bytes input(100, 'x');
    Bytes wire;
    Bytes refused;
    CLoopbackPeer peer(
        [&](CPeerConn& c, int index) {
            if (index == 0) {
                refused = c.Recv(1, 300);
                return;
            }
            wire = c.RecvRequest();
            Bytes body;
            PutBe32(body, 8);
            PutBe32(body, 0xABCD);
            c.Send(Reply(1, body));
            c.RecvRequest();
            body[3] = 9;  // the body's own length disagrees
            c.Send(Reply(1, body));
            c.RecvRequest();
            c.Send(Reply(39));
            c.WaitClosed();
        },
        2);
    LinkPtr link = Connect(peer.Link(kCmdStd));
    SendDesc req{reinterpret_cast<const std::uint8_t*>(request.data()),
                 static_cast<std::uint32_t>(request.size()), 0};
    const Bytes tooLong(32769, 'y');
    SendDesc longInput{tooLong.data(), static_cast<std::uint32_t>(tooLong.size()), 0};
    RecvDesc recv;
    EXPECT_EQ(link->SendSTDCommandWithRecv(kCmdStd, &req, &longInput, &recv), -1) << "over the input limit";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    LinkPtr fresh = Connect(peer.Link(kCmdStd));
    EXPECT_EQ(fresh->SetSTDReplyLimit(65536, 0), 0);
    SendDesc in{input.data(), static_cast<std::uint32_t>(input.size()), 0};
    ASSERT_EQ(fresh->SendSTDCommandWithRecv(kCmdStd, &req, &in, &recv), 0) << SdkGetLastError();
    EXPECT_EQ(recv.bodyLength, 8u);
    EXPECT_EQ(fresh->SendSTDCommandWithRecv(kCmdStd, &req, &in, &recv), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(fresh->SendSTDCommandWithRecv(kCmdStd, &req, nullptr, &recv), -1);
    EXPECT_EQ(SdkGetLastError(), 0u) << "status 39 fails with last error 0";

    link->CloseLink();
    fresh->CloseLink();
    peer.Join();
    EXPECT_TRUE(refused.empty()) << "a refused request sends nothing";
    const std::size_t total = 40 + 12 + request.size() + 12 + input.size();
    ASSERT_EQ(wire.size(), total);
    EXPECT_EQ(GetBe32(&wire[0]), total);
    EXPECT_EQ(GetBe32(&wire[12]), kCmdStd);
    EXPECT_EQ(wire[32], 0) << "flag byte";
    EXPECT_EQ(GetBe32(&wire[40]), request.size() + 12);
    EXPECT_EQ(GetBe32(&wire[44]), request.size());
    const std::size_t inputAt = 52 + request.size();
    EXPECT_EQ(GetBe32(&wire[inputAt]), input.size() + 12);
    EXPECT_EQ(GetBe32(&wire[inputAt + 4]), input.size());
    EXPECT_EQ(wire.back(), 'x');
}

// A reply whose length the call can never take fails at once, not when the receive time (5 s
// here) runs out, and the link shuts its end, so nothing behind the length is read as a reply.
// The STD road takes at most the link's STD limit (32768 bytes here); a content reply goes into
// the caller's 12 bytes.
TEST_F(LinkTest, LyingStdAndContentLengthsFailAtOnceAndCloseTheLink) {
    TestUsers::Install();
    auto head = [](std::uint32_t total) {
        Bytes h;
        PutBe32(h, total);
        return Cat({h, Bytes(12, 0)});
    };
    auto outer = [](std::uint32_t total) {
        Bytes h;
        PutBe32(h, total);
        PutBe32(h, 0x01020304);  // enciphered
        return Cat({h, Bytes(4, 0)});
    };
    Bytes atLimit(32768, 'x');
    atLimit[0] = 0, atLimit[1] = 0, atLimit[2] = 0x80, atLimit[3] = 0;  // its own length
    struct Case {
        const char* name;
        std::int32_t user;
        bool std;
        Bytes reply;
        int result;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"STD reply of almost 4 GB", TestUsers::kPlain, true, head(0xFFFFFFFF), -1, DUZ_AZU_ERR_VERSION},
        {"STD reply a byte over the limit", TestUsers::kPlain, true, head(16 + 32769), -1,
         DUZ_AZU_ERR_VERSION},
        {"STD reply at the limit", TestUsers::kPlain, true, Reply(1, atLimit), 0, 0},
        {"enciphered STD reply of almost 4 GB", TestUsers::kEncrypted, true, outer(0xFFFFFFFC), -1,
         DUZ_AZU_ERR_VERSION},
        {"content reply beyond the caller's buffer", TestUsers::kPlain, false, Bytes(4, 0xFF), -1,
         DUZ_AZU_ERR_BUFFER_TOO_SMALL},
        {"enciphered content reply beyond the caller's buffer",
         TestUsers::kEncrypted,
         false,
         {0xFF, 0xFF, 0xFF, 0xF4},
         -1,
         DUZ_AZU_ERR_BUFFER_TOO_SMALL},
    };
    const std::string request = "GET /x HTTP/1.1\r\n";
    const std::uint8_t content[8] = {0, 0, 0, 8, 'd', 'a', 't', 'a'};  // its first word counts itself
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLyingDevice device(k.reply);
        LinkPtr link = Connect(device.Link(k.std ? kCmdStd : kCmdConfig, k.user));
        std::uint8_t answer[12];
        RecvDesc recv;
        recv.waitMs = 5000;
        const std::uint64_t start = ZRT_GetTimeTickMs();
        int result = 0;
        if (k.std) {
            SendDesc req{reinterpret_cast<const std::uint8_t*>(request.data()),
                         static_cast<std::uint32_t>(request.size()), 0};
            result = link->SendSTDCommandWithRecv(kCmdStd, &req, nullptr, &recv);
        } else {
            SendDesc send{content, sizeof content, 0};
            recv.buffer = answer;
            recv.bufferSize = sizeof answer;
            result = link->SendContentWithRecv(&send, &recv);
        }
        EXPECT_EQ(result, k.result) << SdkGetLastError();
        if (k.result == 0) {
            EXPECT_EQ(recv.bodyLength, atLimit.size());
            link->CloseLink();
            continue;
        }
        EXPECT_LT(ZRT_GetTimeTickMs() - start, 1000u) << "failed at once";
        EXPECT_EQ(SdkGetLastError(), k.error);
        EXPECT_LT(device.ShutAfterMs(), 1000u) << "the link shut its end";
    }
}
