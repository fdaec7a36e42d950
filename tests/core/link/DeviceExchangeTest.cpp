// The device exchange: an owning reply, and the re-login and resend on a lost login.
#include "LinkFixture.h"

#include <CommandConnections.h>
#include <DeviceExchange.h>
#include <LinkOpener.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

constexpr std::uint32_t kCmd = 0x20000;
// Differs from the 0x01020304 that the peer's Link() fills in, so a request carrying this value
// proves that the recovery callback's change reached the wire.
constexpr std::uint32_t kNewDeviceUser = 0x0A0B0C0D;

// Installs a recovery callback for one scope and clears it on the way out, also when a failed
// assertion leaves early. The callbacks here capture locals by reference, so the scope must be
// declared after those locals and be destroyed before them.
struct RecoveryScope {
    explicit RecoveryScope(SessionRecovery r) { SetSessionRecovery(std::move(r)); }
    ~RecoveryScope() { SetSessionRecovery({}); }
};

}  // namespace

// Statuses 30 and 151 count as a lost login and lead to recovery and a resend on a new connection;
// status 3 does not. The second case fixes the limit: four refusals use up the first send and
// three resends, so recovery runs three times and the result is a communication error.
TEST_F(LinkTest, DeviceExchangeLogsInAgainAndResends) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> statuses;  // one per connection
        bool recoveryWorks;
        int result;
        std::uint32_t error;
        int recoveries;
    };
    const Case cases[] = {
        {"lost twice, then answered", {30, 151, 1}, true, 0, 0, 2},
        {"lost every time", {151, 151, 151, 151}, true, -1, DUZ_AZU_ERR_COMMUNICATION, 3},
        {"re-login refused", {30}, false, -1, DUZ_AZU_ERR_USER_NOT_FOUND, 1},
        {"another failure is not retried", {3}, true, -1, DUZ_AZU_ERR_BAD_CREDENTIALS, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::uint32_t> deviceUsers;
        CLoopbackPeer peer(
            [&](CPeerConn& c, int i) {
                const Bytes request = c.RecvRequest();
                // The device user sits big-endian in bytes 20 to 23 of the request, so fewer than
                // 24 bytes would put the read out of bounds.
                if (request.size() >= 24) deviceUsers.push_back(GetBe32(&request[20]));
                c.Send(Reply(k.statuses[static_cast<std::size_t>(i)],
                             k.statuses[i] == 1 ? Bytes{5, 6, 7} : Bytes{}));
                // The peer serves its connections one after another, so the next resend is
                // accepted after the link has closed this one.
                c.WaitClosed();
            },
            static_cast<int>(k.statuses.size()));
        int recoveries = 0;
        RecoveryScope scope([&](std::int32_t user, LinkParam& link) {
            EXPECT_EQ(user, 3);
            ++recoveries;
            if (!k.recoveryWorks) {
                SdkSetLastError(DUZ_AZU_ERR_USER_NOT_FOUND);
                return false;
            }
            // The callback gets the link parameters by reference, and the resend is built from
            // what it leaves there. In the first case the requests carry 0x01020304, then the new
            // user twice.
            link.deviceUserId = kNewDeviceUser;
            return true;
        });
        LinkParam p = peer.Link(kCmd);
        p.sdkUserId = 3;
        DeviceReply reply;
        const std::uint8_t body[2] = {1, 2};
        EXPECT_EQ(ExchangeWithDevice(p, zrt::ByteSpan(body, 2), 2000, reply), k.result);
        // The device thread fills deviceUsers, so it has to be joined before the vector is read
        // here.
        peer.Join();
        EXPECT_EQ(SdkGetLastError(), k.error);
        EXPECT_EQ(recoveries, k.recoveries);
        // The peer accepts at most this many connections, so equality shows that the exchange used
        // up the whole list of statuses.
        EXPECT_EQ(peer.Accepted(), static_cast<int>(k.statuses.size()));
        if (k.result == 0) {
            EXPECT_EQ(reply.body, Bytes({5, 6, 7}));
            EXPECT_EQ(deviceUsers.back(), kNewDeviceUser) << "the resend carries the refreshed login";
        }
    }
}

// The owner of an opened link writes its own lines about a login again: resending before each
// one, with the refused status and the number of the resend, and relogged after each that worked.
TEST_F(LinkTest, AnOpenedLinksOwnerWritesItsLinesAroundEachLoginAgain) {
    using Line = std::pair<std::uint32_t, std::uint32_t>;
    struct Case {
        const char* name;
        std::vector<std::uint32_t> statuses;  // one per connection
        bool recoveryWorks;
        int result;
        // Refused status and resend number, counted from 1. A list of 30, 151, 1 gives {30, 1} and
        // {151, 2}; the final 1 is an answer and adds no line.
        std::vector<Line> resending;
        int relogged;
    };
    // With four refusals the last one gets no line, because no resend follows it. A refused login
    // still has its resending line, written before the attempt, but no relogged call.
    const Case cases[] = {
        {"lost twice, then answered", {30, 151, 1}, true, 0, {{30, 1}, {151, 2}}, 2},
        {"lost every time", {151, 151, 151, 151}, true, -1, {{151, 1}, {151, 2}, {151, 3}}, 3},
        {"re-login refused", {30}, false, -1, {{30, 1}}, 0},
        {"another failure is not retried", {3}, true, -1, {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLoopbackPeer peer(
            [&](CPeerConn& c, int i) {
                c.RecvRequest();
                c.Send(Reply(k.statuses[static_cast<std::size_t>(i)]));
                c.WaitClosed();
            },
            static_cast<int>(k.statuses.size()));
        // Leaves the link parameters alone: this test counts the owner's lines and does not look
        // at the user in the resend.
        RecoveryScope scope([&](std::int32_t, LinkParam&) {
            if (k.recoveryWorks) return true;
            SdkSetLastError(DUZ_AZU_ERR_USER_NOT_FOUND);
            return false;
        });
        std::vector<Line> resending;
        int relogged = 0;
        LinkOpen open;
        open.link = peer.Link(kCmd);
        open.link.sdkUserId = 3;
        open.resending = [&](std::uint32_t status, std::uint32_t resend) {
            // Before login n there have been n-1 lines and n-1 finished logins, so the counts must
            // match on entry. At the second refusal both are 1.
            EXPECT_EQ(relogged, static_cast<int>(resending.size())) << "each line comes before its login";
            resending.emplace_back(status, resend);
        };
        open.relogged = [&] {
            ++relogged;
            // The line for this login is already in the list, so after the increment the counts
            // match again.
            EXPECT_EQ(relogged, static_cast<int>(resending.size())) << "after the login it follows";
        };
        LinkOpened opened;
        EXPECT_EQ(OpenDeviceLink(open, opened), k.result);
        // A handle of -1 means there is no open link to close. An open one has to be closed before
        // Join(), or the device script sits in WaitClosed() until its own wait runs out.
        if (opened.handle != -1) CloseCommandConnection(opened.handle, true);
        peer.Join();
        EXPECT_EQ(resending, k.resending);
        EXPECT_EQ(relogged, k.relogged);
        EXPECT_EQ(peer.Accepted(), static_cast<int>(k.statuses.size()));
    }
}

// No recovery is installed here, so status 30 ends the exchange on its one connection. The reply
// still hands the caller the device's status although the call returns -1.
TEST_F(LinkTest, DeviceExchangeWithoutRecoveryReportsTheStatus) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.RecvRequest();
        c.Send(Reply(30));
        c.WaitClosed();
    });
    DeviceReply reply;
    EXPECT_EQ(ExchangeWithDevice(peer.Link(kCmd), {}, 2000, reply), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(reply.status, 30u);
    EXPECT_TRUE(reply.body.empty());
}

TEST_F(LinkTest, KeepAliveRandomIsKeptForItsUser) {
    TestUsers::Install();
    // The value is static and outlives a test, so it is zeroed to make sure that what is checked
    // below came from this exchange.
    TestUsers::storedRandom = 0;
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.RecvRequest();
        // The last argument lands in the second word of the reply header, which the link passes on
        // to the Store hook.
        c.Send(Reply(1, {}, 0, 0xFEEDBEEF));
        c.WaitClosed();
    });
    LinkParam p = peer.Link(0x10200);
    // The Lookup hook knows this user but reports no 0x80 capability, so the exchange stays plain
    // and the hand-built reply needs no cipher.
    p.sdkUserId = TestUsers::kPlain;
    DeviceReply reply;
    ASSERT_EQ(ExchangeWithDevice(p, {}, 2000, reply), 0);
    EXPECT_EQ(TestUsers::storedRandom.load(), 0xFEEDBEEFu);
}

// The expected length is an upper limit and 0 means no limit. An 8-byte body passes with 0, 8 and
// 16 and fails with 7, where nothing of it is kept, not even the first 7 bytes.
TEST_F(LinkTest, AnExpectedLengthBoundsTheReplyTheLinkTakes) {
    const Bytes body = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        std::uint32_t expected;
        int result;
        std::size_t kept;
    } cases[] = {{0, 0, 8}, {8, 0, 8}, {16, 0, 8}, {7, -1, 0}};
    for (const Case& k : cases) {
        CLoopbackPeer peer([&](CPeerConn& c, int) {
            c.RecvRequest();
            c.Send(Reply(1, body));
            c.WaitClosed();
        });
        DeviceReply reply;
        EXPECT_EQ(ExchangeWithDevice(peer.Link(kCmd), {}, 2000, reply, k.expected), k.result) << k.expected;
        EXPECT_EQ(reply.body.size(), k.kept) << k.expected;
        if (k.result != 0) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
        } else {
            EXPECT_EQ(reply.body, body);
        }
    }
}
