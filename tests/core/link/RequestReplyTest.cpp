// Requests and replies of a private-protocol link against a loopback device.
#include "LinkFixture.h"

#include <BoundedRecv.h>
#include <HttpProtocolInstance.h>
#include <ProtocolProxy.h>
#include <QorProtocolInstance.h>
#include <ShellExecuteCommand.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtSystem.h>
#include <zrt/ZrtTime.h>

#include <memory>

namespace {

struct LinkDeleter {
    void operator()(ICommandInterface* link) const { DestroyCommandInstance(link); }
};
using LinkPtr = std::unique_ptr<ICommandInterface, LinkDeleter>;

LinkPtr Connect(const LinkParam& p) {
    LinkPtr link(CreateCommandInstance(&p));
    EXPECT_TRUE(link);
    EXPECT_EQ(link->InitLink(&p), 0) << SdkGetLastError();
    return link;
}

constexpr std::uint32_t kCmd = 0x20000;

// Gives the first n bytes, used to cut replies short; n must not be larger than the data.
Bytes Head(const Bytes& bytes, std::size_t n) {
    return Bytes(bytes.begin(), bytes.begin() + n);
}

}  // namespace

// Two commands share one connection. The first reply goes into the caller's array, the second into
// a buffer the link provides.
TEST_F(LinkTest, CommandWithReplyIntoCallerAndLinkBuffers) {
    Bytes request;
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        request = c.RecvRequest();
        c.Send(Reply(1, {'o', 'k', '!'}, 0x55, 0x66));
        c.RecvRequest();
        c.Send(Reply(1, Bytes(3000, 0xAB)));
    });
    LinkPtr link = Connect(peer.Link(kCmd));
    const std::uint8_t body[3] = {'A', 'B', 'C'};
    SendDesc send{body, 3, 0};
    std::uint8_t out[8] = {};
    RecvDesc recv;
    recv.buffer = out;
    recv.bufferSize = sizeof out;
    ASSERT_EQ(link->SendCommandWithRecv(kCmd, &send, &recv), 0);
    EXPECT_EQ(recv.status, 1u);
    EXPECT_EQ(recv.replyValue, 0x55u);
    EXPECT_EQ(recv.random, 0x66u);
    EXPECT_EQ(recv.bodyLength, 3u);
    EXPECT_EQ(recv.received, 3u);
    EXPECT_EQ(std::memcmp(out, "ok!", 3), 0);

    RecvDesc own;  // no caller buffer: the link keeps the body
    ASSERT_EQ(link->SendCommandWithRecv(kCmd, nullptr, &own), 0);
    ASSERT_NE(own.buffer, nullptr);
    EXPECT_EQ(own.bodyLength, 3000u);
    EXPECT_EQ(own.buffer[2999], 0xAB);
    // The 3000 bytes belong to the link, so they are checked before this call gives them back.
    EXPECT_EQ(link->FreeRecvBuffer(), 0);
    link->CloseLink();
    // The device thread writes the request, so the join has to come before the checks on it.
    peer.Join();

    // The header is 32 bytes and the body 3, and the length word counts both and itself: 35.
    ASSERT_EQ(request.size(), 35u);
    EXPECT_EQ(GetBe32(&request[0]), 35u);
    EXPECT_EQ(request[4], 99) << "version byte of a device from 0x0300209C";
    EXPECT_EQ(request[5], 0) << "IPv4 form";
    EXPECT_EQ(GetBe32(&request[12]), kCmd);
    EXPECT_EQ(GetBe32(&request[20]), 0x01020304u);
    EXPECT_EQ(Bytes(request.begin() + 32, request.end()), Bytes({'A', 'B', 'C'}));
}

// The reply is 16 + 5 = 21 bytes, sent one at a time with a pause, so the link has to gather both
// header and body over many receives.
TEST_F(LinkTest, ReplySplitIntoSingleBytes) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.RecvRequest();
        for (std::uint8_t b : Reply(1, {1, 2, 3, 4, 5})) {
            c.Send({b});
            ZRT_Sleep(1);
        }
    });
    LinkPtr link = Connect(peer.Link(kCmd));
    std::uint8_t out[5] = {};
    RecvDesc recv;
    recv.buffer = out;
    recv.bufferSize = 5;
    ASSERT_EQ(link->SendCommandWithRecv(kCmd, nullptr, &recv), 0);
    EXPECT_EQ(Bytes(out, out + 5), Bytes({1, 2, 3, 4, 5}));
}

// Replies that go wrong, each with the error it must give.
TEST_F(LinkTest, FaultyRepliesGiveTheirErrors) {
    struct Case {
        const char* name;
        Bytes reply;
        bool cut;  // close after the reply
        // 0 stands for no caller buffer; the loop then passes a null pointer and the link has to
        // hold the body.
        std::uint32_t bufferSize;
        std::uint32_t error;
    };
    Bytes shortLength = Reply(1);
    // The length is big-endian and was 16, so changing its last byte makes it 15, one less than
    // the reply header itself.
    shortLength[3] = 15;  // below its own header
    Bytes huge = Reply(1);
    // The length becomes 0xFF000010. This case has no caller buffer, because with one the link
    // would refuse the size before it noticed the closed connection.
    huge[0] = 0xFF;  // announces almost 4 GB, then the device goes away
    // The mid-body reply is 66 bytes cut at 40, so 24 of 50 body bytes arrive. The oversized body
    // is one byte more than the 64-byte buffer. The two refusals are well-formed replies without a
    // body, where the status alone picks the error.
    const Case cases[] = {
        {"length below the header", shortLength, false, 64, DUZ_AZU_ERR_RECEIVE},
        {"cut mid-header", Head(Reply(1), 9), true, 64, DUZ_AZU_ERR_SOCKET_CLOSED},
        {"cut mid-body", Head(Reply(1, Bytes(50, 1)), 40), true, 64, DUZ_AZU_ERR_SOCKET_CLOSED},
        {"huge length, cut", huge, true, 0, DUZ_AZU_ERR_SOCKET_CLOSED},
        {"body beyond the caller's buffer", Reply(1, Bytes(65, 1)), false, 64, DUZ_AZU_ERR_BUFFER_TOO_SMALL},
        {"device refuses the password", Reply(3), false, 64, DUZ_AZU_ERR_BAD_CREDENTIALS},
        {"device lost the login", Reply(30), false, 64, DUZ_AZU_ERR_USER_NOT_FOUND},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLoopbackPeer peer([&](CPeerConn& c, int) {
            c.RecvRequest();
            c.Send(k.reply);
            // Returning lets the peer close the socket, which the cut cases need. The others keep
            // it open, so their error comes from the bytes received and not from a lost
            // connection.
            if (!k.cut) c.WaitClosed();
        });
        LinkPtr link = Connect(peer.Link(kCmd));
        std::uint8_t out[64];
        RecvDesc recv;
        recv.waitMs = 2000;
        recv.buffer = k.bufferSize ? out : nullptr;
        recv.bufferSize = k.bufferSize;
        EXPECT_EQ(link->SendCommandWithRecv(kCmd, nullptr, &recv), -1);
        EXPECT_EQ(SdkGetLastError(), k.error);
        link->CloseLink();
    }
}

// A reply whose body could never fit the caller's buffer fails at once, not when the wait runs
// out, and the link shuts its end, so that the body is not read as the next reply.
TEST_F(LinkTest, LyingReplyLengthsFailAtOnceAndCloseTheLink) {
    TestUsers::Install();
    Bytes plain = Reply(1);
    // The length word is now 0xFFFFFFFF, and nothing follows the header.
    plain[0] = plain[1] = plain[2] = plain[3] = 0xFF;
    Bytes outer;
    // Less the 12-byte outer header this leaves 0xFFFFFFF0, a multiple of 16, so the length passes
    // as whole cipher blocks and the reply can be refused for its size alone.
    PutBe32(outer, 0xFFFFFFFC);  // whole blocks of almost 4 GB
    PutBe32(outer, 0x01020304);  // enciphered
    outer.resize(12, 0);
    struct Case {
        const char* name;
        std::int32_t user;
        Bytes reply;
    };
    const Case cases[] = {
        {"plain", TestUsers::kPlain, plain},
        {"enciphered", TestUsers::kEncrypted, outer},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLyingDevice device(k.reply);
        LinkPtr link = Connect(device.Link(kCmd, k.user));
        std::uint8_t out[64];
        RecvDesc recv;
        // Far longer than the one-second limit below, so a link that merely waited for the missing
        // body would fail the test.
        recv.waitMs = 5000;
        recv.buffer = out;
        recv.bufferSize = sizeof out;
        const std::uint64_t start = ZRT_GetTimeTickMs();
        EXPECT_EQ(link->SendCommandWithRecv(kCmd, nullptr, &recv), -1);
        EXPECT_LT(ZRT_GetTimeTickMs() - start, 1000u) << "failed at once";
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
        // Measured while the link object still exists, so the shut comes from the failed reply and
        // not from the destructor at the end of the pass.
        EXPECT_LT(device.ShutAfterMs(), 1000u) << "the link shut its end";
    }
}

// The reply announces 26 bytes but 20 arrive: the whole header and 4 of the 10 body bytes. The
// connection stays open, so the link's own wait has to end the call.
TEST_F(LinkTest, StalledReplyTimesOutWithinItsWait) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.RecvRequest();
        c.Send(Head(Reply(1, Bytes(10, 1)), 20));  // then nothing more
        c.WaitClosed();
    });
    LinkPtr link = Connect(peer.Link(kCmd));
    RecvDesc recv;
    recv.waitMs = 300;
    const std::uint64_t start = ZRT_GetTimeTickMs();
    EXPECT_EQ(link->SendCommandWithRecv(kCmd, nullptr, &recv), -1);
    const std::uint64_t spent = ZRT_GetTimeTickMs() - start;
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE_TIMEOUT));
    // A little under the 300 ms wait, to allow for coarse clock ticks.
    EXPECT_GE(spent, 280u);
    EXPECT_LT(spent, 1500u) << "the wait bounds the whole reply, header and body";
    link->CloseLink();
}

// Asking for zero bytes succeeds before the socket or buffer matters, so an invalid socket and a
// null pointer are fine. The count starts at 7 to show that it is written.
TEST_F(LinkTest, BoundedReceiveOfNothingReturnsAtOnce) {
    std::atomic<ZRT_SOCKET> none{ZRT_INVALID_SOCKET};
    std::atomic<bool> stopping{false};
    std::uint32_t count = 7;
    EXPECT_EQ(ReceiveExactly(none, nullptr, 0, &count, 5000, stopping), kRecvOk);
    EXPECT_EQ(count, 0u);
}

// Three ways for InitLink() to fail, each with its own error: nobody listening, an unknown link
// type, and a second call on a connected link.
TEST_F(LinkTest, ConnectFailuresAndCallOrder) {
    LinkParam p;
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 1, &p.deviceAddr);  // nothing listens on port 1
    p.connectWaitMs = 500;
    p.connectTries = 2;
    LinkPtr link(CreateCommandInstance(&p));
    EXPECT_EQ(link->InitLink(&p), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_CONNECT));
    // A failed connect must not leave a socket behind in the link.
    EXPECT_FALSE(static_cast<CQorProtocolInstance*>(link.get())->HasSocket());

    // The address is still the dead one, so a parameter error instead of a connect error shows
    // that the type is what got refused.
    p.linkType = 5;
    LinkPtr other(CreateCommandInstance(&p));
    EXPECT_EQ(other->InitLink(&p), -1) << "a private link knows no type 5";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    CLoopbackPeer peer([&](CPeerConn& c, int) { c.WaitClosed(); });
    LinkParam good = peer.Link(kCmd);
    LinkPtr open = Connect(good);
    EXPECT_EQ(open->InitLink(&good), -1) << "connected once";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_EQ(open->StopLinkInConnection(), 0);
    EXPECT_EQ(open->StopLinkInConnection(), 0) << "a second stop does nothing";
}

TEST_F(LinkTest, HttpClassFailsEverythingAndFactoryChecks) {
    ASSERT_EQ(IsProtocolRegistered(kProtocolHttp), 0);
    EXPECT_EQ(IsProtocolRegistered(kProtocolRtsp), 0);
    // Held as a raw pointer because DestroyCommandInstance(), which LinkPtr would call, refuses
    // this class. The object stays owned here until its own class destroys it below.
    ICommandInterface* http = ProtocolClass<CHttpProtocolInstance>::Create();
    ASSERT_NE(http, nullptr);
    LinkParam p;
    // The class fails in two ways: some calls return -2, and others return -1, the last of them
    // checked for the unsupported-operation error.
    EXPECT_EQ(http->InitLink(&p), -2);
    EXPECT_EQ(http->SendCommandWithRecv(1, nullptr, nullptr), -2);
    EXPECT_EQ(http->EnableRecvCallBack(1), -2);
    EXPECT_EQ(http->FreeRecvBuffer(), -1);
    EXPECT_EQ(http->SendSTDCommandWithRecv(1, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED));
    EXPECT_EQ(DestroyCommandInstance(http), -1) << "only private and RTSP links are destroyed";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    ProtocolClass<CHttpProtocolInstance>::Destroy(http);

    p.linkType = 4;
    p.command = 0x30000;
    LinkPtr link(CreateCommandInstance(&p));
    EXPECT_EQ(ProtocolClass<CQorProtocolInstance>::Check(link.get()), -1)
        << "a stream start of type 4 is an RTSP link";
    // The command is still 0x30000, so the type alone turns the result from an RTSP link into a
    // private one.
    p.linkType = 3;
    LinkPtr privateLink(CreateCommandInstance(&p));
    EXPECT_EQ(ProtocolClass<CQorProtocolInstance>::Check(privateLink.get()), 0);
}

// A request whose size field does not match the structure is refused as a bad parameter. A good
// one runs the whole life of a link in one call and fills the recv part of the caller's request.
TEST_F(LinkTest, OneShotCommand) {
    ShortCommandRequest bad;
    bad.size = sizeof bad - 1;
    EXPECT_EQ(ShellExecuteCommand(&bad), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.RecvRequest();
        c.Send(Reply(1, {9, 8, 7}));
        c.WaitClosed();
    });
    ShortCommandRequest req;
    req.link = peer.Link(kCmd);
    std::uint8_t out[4] = {};
    req.recv.buffer = out;
    req.recv.bufferSize = sizeof out;
    ASSERT_EQ(ShellExecuteCommand(&req), 0);
    EXPECT_EQ(req.recv.bodyLength, 3u);
    EXPECT_EQ(out[0], 9);
}

// The IPv6 request header is 48 bytes, 16 more than the IPv4 one, while the command stays at
// offset 12. The peer's Link() supplies the ::1 address that makes the link choose this form.
TEST_F(LinkTest, Ipv6LinkSendsTheLongHeader) {
    Bytes request;
    CLoopbackPeer peer(
        [&](CPeerConn& c, int) {
            request = c.RecvRequest();
            c.Send(Reply(1));
            c.WaitClosed();
        },
        1, true);
    // Checked before connecting, so a machine without IPv6 skips the test. The peer's destructor
    // then stops the accept loop at its next short slice.
    if (!peer.Listening()) GTEST_SKIP() << "no IPv6 loopback here";
    LinkPtr link = Connect(peer.Link(kCmd));
    RecvDesc recv;
    ASSERT_EQ(link->SendCommandWithRecv(kCmd, nullptr, &recv), 0);
    link->CloseLink();
    peer.Join();
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[5], 1) << "IPv6 form";
    EXPECT_EQ(GetBe32(&request[12]), kCmd);
}

// A stream link has unread pieces when a command is sent on it. Unless they are dropped first, the
// link would take the first piece's length word for the start of the reply.
TEST_F(LinkTest, AbandonDrainsPendingPieces) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        Bytes pieces;
        for (std::uint32_t n : {10u, 300u}) {
            // The length word counts itself, so the pieces announce 14 and 304 bytes and 318 bytes
            // are pending in all.
            PutBe32(pieces, n + 4);
            pieces.insert(pieces.end(), n, 0x3C);
        }
        c.Send(pieces);
        c.RecvRequest();
        c.Send(Reply(1, {1}));
        c.WaitClosed();
    });
    LinkPtr link = Connect(peer.Link(0x30400));
    // Gives both pieces time to arrive, since the call below is meant to drop data that is already
    // waiting.
    ZRT_Sleep(50);
    EXPECT_EQ(link->AbandonRecvData(), 0);
    RecvDesc recv;
    ASSERT_EQ(link->SendCommandWithRecv(kCmd, nullptr, &recv), 0) << "the reply after the dropped pieces";
    EXPECT_EQ(recv.bodyLength, 1u);
}
