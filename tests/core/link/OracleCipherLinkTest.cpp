// Enciphered links checked with an independent AES-128 ECB (OpenSSL): what the link sends
// deciphers to the plain packet, and what a device enciphers the link reads.
#include "LinkFixture.h"

#include <CommandConnections.h>
#include <ProtocolProxy.h>
#include <QorProtocolInstance.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtSystem.h>

#include <openssl/evp.h>

#include <memory>
#include <mutex>

namespace {

// Links come from the factory and go back through it, so the smart pointer must not use plain
// delete.
struct LinkDeleter {
    void operator()(ICommandInterface* link) const { DestroyCommandInstance(link); }
};
using LinkPtr = std::unique_ptr<ICommandInterface, LinkDeleter>;

// The link key: 14 bytes of the session key, then the link value low byte first.
Bytes LinkKey(std::uint16_t linkValue) {
    // The link value makes the key differ from link to link. Its byte order here is the reverse of
    // the outer header's: 0x1234 ends the key with 34 12 but travels as 12 34.
    Bytes key(TestUsers::key, TestUsers::key + 14);
    key.push_back(static_cast<std::uint8_t>(linkValue));
    key.push_back(static_cast<std::uint8_t>(linkValue >> 8));
    return key;
}

// Works in both directions on its own copy of the data. ECB takes no initial vector, hence the
// null pointer. Data to decipher must already be whole 16-byte blocks.
Bytes Aes(const Bytes& key, Bytes data, bool encrypt) {
    // Rounds up to whole blocks with zero bytes: 21 bytes become 32, while 32 stay 32.
    if (encrypt) data.resize((data.size() + 15) / 16 * 16, 0);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0);
    // OpenSSL pads by default, which would add bytes when enciphering and reject zero-padded
    // plaintext when deciphering. The call has to follow the init that sets up the context.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    // One spare block, since OpenSSL may write up to a block more than it was given.
    Bytes out(data.size() + 16);
    int n = 0;
    int tail = 0;
    EVP_CipherUpdate(ctx, out.data(), &n, data.data(), static_cast<int>(data.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

// 12-byte outer header (total, user word, link value) and the payload.
Bytes Outer(const Bytes& payload, std::uint32_t userWord, std::uint16_t linkValue = 0) {
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(12 + payload.size()));
    PutBe32(out, userWord);
    // High byte first, then two zero bytes that fill the header to 12. The device replies below
    // leave the value at 0 and are still read, so the link deciphers with its own value and not
    // with the one in the reply.
    out.push_back(static_cast<std::uint8_t>(linkValue >> 8));
    out.push_back(static_cast<std::uint8_t>(linkValue));
    out.push_back(0);
    out.push_back(0);
    return Cat({out, payload});
}

LinkParam EncryptedLink(const CLoopbackPeer& peer, std::uint32_t command) {
    LinkParam p = peer.Link(command);
    // The Lookup hook gives this user the 0x80 capability, which turns the cipher on.
    // TestUsers::Install() must have run before the link is made.
    p.sdkUserId = TestUsers::kEncrypted;
    return p;
}

LinkPtr Connect(const LinkParam& p) {
    LinkPtr link(CreateCommandInstance(&p));
    // A fatal gtest assertion cannot be used in a function that returns a value, so a failed
    // connect is recorded and the link is returned anyway.
    EXPECT_EQ(link->InitLink(&p), 0) << SdkGetLastError();
    return link;
}

// Needs at least 10 bytes; the value is in bytes 8 and 9, high byte first.
std::uint16_t LinkValueOf(const Bytes& outer) {
    return static_cast<std::uint16_t>((outer[8] << 8) | outer[9]);
}

}  // namespace

// One link goes through three exchanges: an enciphered reply, a plain payload in the outer header,
// and ciphertext of a bad length that must fail. The request is captured on the device side and
// taken apart after the join.
TEST_F(LinkTest, EncipheredRequestAndReplyAgainstOpenSsl) {
    TestUsers::Install();
    Bytes wire;
    Bytes plain;
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        wire = c.RecvRequest();
        // The device works out the key from the request's own outer header, so a link that
        // announced one value and enciphered with another would fail here.
        const Bytes key = LinkKey(LinkValueOf(wire));
        plain = Aes(key, Bytes(wire.begin() + 12, wire.end()), false);
        // Inner reply: 16-byte header and a 5-byte body, padded to 32 by the cipher.
        c.Send(Outer(Aes(key, Reply(1, {1, 2, 3, 4, 5}, 0x77, 0x99), true), 0x01020304));
        c.RecvRequest();
        c.Send(Outer(Reply(1, {6, 7}), 0));  // a zero user word: a plain payload
        c.RecvRequest();
        Bytes ragged = Outer(Bytes(20, 0), 0x01020304);  // ciphertext that is not whole blocks
        c.Send(ragged);
        c.WaitClosed();
    });
    LinkPtr link = Connect(EncryptedLink(peer, 0x20000));
    const Bytes body(100, 0x42);
    SendDesc send{body.data(), 100, 0};
    RecvDesc recv;
    ASSERT_EQ(link->SendCommandWithRecv(0x20000, &send, &recv), 0) << SdkGetLastError();
    // The inner reply is 16 + 5 = 21 bytes and is enciphered as 32. The body length comes from the
    // inner length word, 21 - 16 = 5, and not from the 32 bytes received.
    EXPECT_EQ(recv.bodyLength, 5u) << "the inner length, not the padding";
    EXPECT_EQ(Bytes(recv.buffer, recv.buffer + 5), Bytes({1, 2, 3, 4, 5}));
    EXPECT_EQ(recv.replyValue, 0x77u);
    EXPECT_EQ(recv.random, 0x99u);
    ASSERT_EQ(link->SendCommandWithRecv(0x20000, nullptr, &recv), 0);
    EXPECT_EQ(recv.bodyLength, 2u);
    EXPECT_EQ(link->SendCommandWithRecv(0x20000, nullptr, &recv), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
    // Closing ends the script's WaitClosed(), and the join makes the two captured buffers ready to
    // read on this thread.
    link->CloseLink();
    peer.Join();

    ASSERT_EQ(wire.size(), 12u + 144u) << "32 + 100 bytes padded to 144";
    EXPECT_EQ(GetBe32(&wire[0]), 156u);
    EXPECT_EQ(GetBe32(&wire[4]), 0x01020304u);
    ASSERT_EQ(plain.size(), 144u);
    // The inner length counts header and body, 32 + 100 = 132, and leaves out the 12 padding
    // bytes, so the receiver can tell where the body ends. The outer length is 12 + 144 = 156.
    EXPECT_EQ(GetBe32(&plain[0]), 132u);
    EXPECT_EQ(GetBe32(&plain[12]), 0x20000u);
    EXPECT_EQ(Bytes(plain.begin() + 32, plain.begin() + 132), body);
    EXPECT_EQ(Bytes(plain.begin() + 132, plain.end()), Bytes(12, 0)) << "zero padding";
}

TEST_F(LinkTest, WhichRequestsAreEnciphered) {
    TestUsers::Install();
    struct Case {
        std::int32_t user;
        std::uint32_t command;
        bool enciphered;
    };
    const Case cases[] = {
        {TestUsers::kEncrypted, 0x10200, true},   // the keep-alive is enciphered
        {TestUsers::kEncrypted, 0x30006, false},  // the stream keep-alive is not
        {TestUsers::kEncrypted, 0x10000, false},  // nor a login
        {TestUsers::kPlain, 0x10200, false},      // a user without the capability
        {kNoSdkUser, 0x10200, false},             // a link of no user, never
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        Bytes wire;
        CLoopbackPeer peer([&](CPeerConn& c, int) {
            // Both forms are at least 16 bytes long, so this read finishes whichever one the link
            // sends, and WaitClosed() drains the rest.
            wire = c.Recv(16, 1000);
            c.WaitClosed(500);
        });
        LinkParam p = peer.Link(k.command);
        p.sdkUserId = k.user;
        LinkPtr link = Connect(p);
        ASSERT_EQ(link->SendHeaderWithoutRecv(k.command, nullptr), 0);
        link->CloseLink();
        peer.Join();
        ASSERT_EQ(wire.size(), 16u);
        // A lone 32-byte header is exactly two blocks and needs no padding, so the enciphered form
        // announces 12 + 32 = 44 and has the device user as its second word.
        const bool outer = GetBe32(&wire[0]) == 12u + 32u && GetBe32(&wire[4]) == 0x01020304u;
        EXPECT_EQ(outer, k.enciphered);
    }
}

TEST_F(LinkTest, EncipheredContentBothWays) {
    TestUsers::Install();
    Bytes wire;
    Bytes plain;
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        // Content has a 4-byte length word and no 32-byte header: 100 bytes pad to 112, which
        // makes 116 on the wire.
        wire = c.Recv(4 + 112);
        // The link value is not on the content road; the link reports it.
        c.Recv(1, 100);
    });
    LinkPtr link = Connect(EncryptedLink(peer, 0x20A01));
    const Bytes content(100, 0x24);
    SendDesc send{content.data(), 100, 0};
    ASSERT_EQ(link->SendContentWithoutRecv(&send, 1000), 0);
    link->CloseLink();
    peer.Join();
    ASSERT_EQ(wire.size(), 116u);
    EXPECT_EQ(GetBe32(&wire[0]), 116u);
    // The value is still readable after CloseLink(). The cast relies on the factory having made a
    // private-protocol link for these parameters.
    const std::uint16_t linkValue = static_cast<CQorProtocolInstance*>(link.get())->LinkValue();
    plain = Aes(LinkKey(linkValue), Bytes(wire.begin() + 4, wire.end()), false);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 100), content);

    // The reply: a length word, then ciphertext whose plaintext starts with a little-endian
    // length counting itself.
    std::uint16_t replyValue = 0;
    // The replier's thread starts before the second link exists. This flag hands replyValue over:
    // it is set after the value is written, and the script reads the value after seeing the flag.
    std::atomic<bool> ready{false};
    CLoopbackPeer replier([&](CPeerConn& c, int) {
        c.Recv(116);
        while (!ready.load()) ZRT_Sleep(1);
        // The text has 7 bytes and the length counts its own 4, giving 11. Aes() pads that to 16,
        // the big-endian word in front says 20, and the link must report a body of 7.
        Bytes inner = {7 + 4, 0, 0, 0, 'r', 'e', 'p', 'l', 'i', 'e', 'd'};
        const Bytes cipher = Aes(LinkKey(replyValue), inner, true);
        Bytes out;
        PutBe32(out, static_cast<std::uint32_t>(cipher.size() + 4));
        c.Send(Cat({out, cipher}));
        c.WaitClosed();
    });
    LinkPtr second = Connect(EncryptedLink(replier, 0x20000));
    replyValue = static_cast<CQorProtocolInstance*>(second.get())->LinkValue();
    // Must come after replyValue is set, or the script could build its key from 0.
    ready = true;
    RecvDesc recv;
    ASSERT_EQ(second->SendContentWithRecv(&send, &recv), 0) << SdkGetLastError();
    ASSERT_EQ(recv.bodyLength, 7u);
    EXPECT_EQ(Bytes(recv.buffer, recv.buffer + 7), Bytes({'r', 'e', 'p', 'l', 'i', 'e', 'd'}));
}

TEST_F(LinkTest, EncipheredStreamPieces) {
    TestUsers::Install();
    // Holds -1 until the link has been made, so that the script does not build its key too early.
    std::atomic<int> linkValue{-1};
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        while (linkValue.load() < 0) ZRT_Sleep(1);
        const Bytes key = LinkKey(static_cast<std::uint16_t>(linkValue.load()));
        Bytes inner;
        // Unlike the content reply, a stream piece has its inner length big-endian. It is 4 + 6 =
        // 10, enciphered as 16 bytes and announced as 20.
        PutBe32(inner, 4 + 6);
        inner.insert(inner.end(), {'p', 'i', 'e', 'c', 'e', '!'});
        const Bytes cipher = Aes(key, inner, true);
        Bytes piece;
        PutBe32(piece, static_cast<std::uint32_t>(4 + cipher.size()));
        c.Send(Cat({piece, cipher}));
        Bytes ragged;
        PutBe32(ragged, 4 + 20);  // 20 bytes cannot be ciphertext
        c.Send(Cat({ragged, Bytes(20, 0)}));
        // Keeps the connection up after the bad piece, so that the error event comes from the
        // piece and not from a closed socket.
        c.Recv(1, 1000);
    });
    // Collects what the receive callback delivers, as status and bytes. The callback and the
    // polling loop below both use the list, hence the lock.
    struct Got {
        std::mutex lock;
        std::vector<std::pair<std::uint32_t, Bytes>> events;
        static int Cb(void* ctx, std::uint8_t* b, std::uint32_t n, std::uint32_t st) {
            auto* g = static_cast<Got*>(ctx);
            std::lock_guard<std::mutex> guard(g->lock);
            g->events.emplace_back(st, Bytes(b, b + n));
            return 0;
        }
    } got;
    LinkParam p = EncryptedLink(peer, 0x30400);
    std::int32_t handle = -1;
    ASSERT_EQ(OpenCommandConnection(&p, &Got::Cb, &got, &handle), 0);
    // The link value is drawn when the link is made: the test users hand them out in order.
    linkValue = TestUsers::sequence.load() - 1;
    ASSERT_EQ(PauseResumeRecv(handle, 1), 0);
    // Polls for up to about 1.5 seconds. The lock is released before the sleep, so the callback
    // can add its event meanwhile.
    for (int i = 0; i < 300; ++i) {
        {
            std::lock_guard<std::mutex> guard(got.lock);
            if (got.events.size() >= 2) break;
        }
        ZRT_Sleep(5);
    }
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);
    // From here the events are read without the lock, which relies on the close above having ended
    // the callbacks.
    ASSERT_GE(got.events.size(), 2u);
    EXPECT_EQ(got.events[0].first, 0u);
    Bytes expected;
    // The caller sees the inner length, 10, and not the 20 that was on the wire, with the padding
    // gone.
    PutBe32(expected, 10);
    expected.insert(expected.end(), {'p', 'i', 'e', 'c', 'e', '!'});
    EXPECT_EQ(got.events[0].second, expected) << "the plaintext piece with its own length";
    EXPECT_EQ(got.events[1].first, static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
    EXPECT_TRUE(got.events[1].second.empty());
}

// The replies use the outer header with a zero user word, so the payload is plain. A 5-byte body
// is offered to a buffer of 4 and then of 5 on the same link: the first call fails, and the second
// shows that the refused body was not left in the way of the next reply.
TEST_F(LinkTest, AnEncipheredFormReplyBeyondTheCallersBufferLeavesNoBody) {
    TestUsers::Install();
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        for (int i = 0; i < 2; ++i) {
            c.RecvRequest();
            c.Send(Outer(Reply(1, {1, 2, 3, 4, 5}), 0));
        }
        c.WaitClosed();
    });
    LinkPtr link = Connect(EncryptedLink(peer, 0x20000));
    for (std::uint32_t size : {4u, 5u}) {
        // The array has 5 bytes in both rounds; what changes is the size the link is told.
        std::uint8_t out[5] = {};
        RecvDesc recv;
        recv.waitMs = 2000;
        recv.buffer = out;
        recv.bufferSize = size;
        const bool fits = size == 5;
        EXPECT_EQ(link->SendCommandWithRecv(0x20000, nullptr, &recv), fits ? 0 : -1) << size;
        EXPECT_EQ(recv.bodyLength, fits ? 5u : 0u) << size;
        EXPECT_EQ(recv.received, fits ? 5u : 0u) << size;
        if (!fits) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
        }
    }
    link->CloseLink();
    peer.Join();
}
