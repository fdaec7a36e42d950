/*
 * Starts and stops listen sessions on loopback ports and checks the handles, the error codes and
 * the session count kept in the user store. StartListenV30 gives numbered sessions, while
 * StartListen runs one further session beside them. StopsItself stops its session from inside the
 * alarm callback, triggered by a message from PushTrade. The fixture then ends the sessions, waits
 * for teardowns still running and only after that closes the runtime. Each test has its own port
 * offsets, so a port still closing in one does not disturb the next.
 */
#include <ListenEngine.h>

#include <DeferredTeardown.h>
#include <GlobalCtrl.h>
#include <MsgCallBack.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr std::uint16_t kBasePort = 28610;  // below the systems' ranges for outgoing ports

// The handle is stored before the message is pushed, so the callback can read it plainly; the
// atomics carry results back to the polling test. The 99 is neither 0 nor -1, which shows whether
// the stop ran at all.
struct StopFromCallback {
    std::int32_t handle = -1;
    std::atomic<int> calls{0};
    std::atomic<int> stopResult{99};
};

BOOL ZENT_CALL StopsItself(LONG, DUZ_AZU_ALARMER*, char*, DWORD, void* user) {
    auto* s = static_cast<StopFromCallback*>(user);
    // The result is stored before the call is counted, so a test that sees calls at 1 also sees
    // the result.
    s->stopResult = StopListenV30(s->handle);
    ++s->calls;
    return TRUE;
}

// Sends the smallest trade message: header, zeroed prefix and one body byte, 133 in all. That fits
// in one byte, so the other three length bytes can stay zero.
void PushTrade(std::uint16_t port) {
    std::vector<std::uint8_t> m(7 + 125 + 1, 0);
    m[0] = static_cast<std::uint8_t>(m.size());
    m[6] = 20;
    ZRT_ADDR_T to{};
    ZRT_MakeAddrByString(2, "127.0.0.1", port, &to);
    ZRT_SOCKET s = ZRT_CreateSocket(2, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
    ASSERT_EQ(ZRT_ConnectWithTimeOut(s, &to, 2000), 0);
    ASSERT_EQ(ZRT_SendWithTimeOut(s, m.data(), static_cast<int>(m.size()), 2000), static_cast<int>(m.size()));
    std::uint8_t b;
    ZRT_RecvWithTimeOut(s, &b, 1, 3000);  // the server closes once the message is handled
    ZRT_CloseSocket(s, 0);
}

class ListenEngineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ZRT_Init(), 0); }
    void TearDown() override {
        // Sessions stopped from their own callback finish later, so the wait must come between the
        // clean-up and the end of the runtime they still use.
        ListenCleanupHook();
        WaitForDeferredTeardowns();  // as the final clean-up does
        ZRT_Fini();
    }
    // Reads the error straight after the failed call, before another call can replace it.
    static std::uint32_t ErrorOf(int result) {
        EXPECT_EQ(result, -1);
        return SdkGetLastError();
    }
};

TEST_F(ListenEngineTest, TableLimitsDuplicatesAndBadHandles) {
    std::vector<std::int32_t> handles;
    for (int i = 0; i < kListenSessions; ++i) {
        const std::int32_t h =
            StartListenV30("127.0.0.1", static_cast<std::uint16_t>(kBasePort + i), nullptr, nullptr);
        ASSERT_EQ(h, i);  // round-robin from 0
        handles.push_back(h);
    }
    EXPECT_EQ(ErrorOf(StartListenV30("127.0.0.1", kBasePort + 20, nullptr, nullptr)),
              static_cast<std::uint32_t>(DUZ_AZU_ERR_TABLE_FULL));
    // The manager session does not count against the ten.
    EXPECT_EQ(StartListen("127.0.0.1", kBasePort + 21), 0);
    EXPECT_EQ(ErrorOf(StartListen("127.0.0.1", kBasePort + 22)),
              static_cast<std::uint32_t>(DUZ_AZU_ERR_CALL_ORDER));

    // Frees slot 3 for the checks below. A second stop of a valid handle is an order error, while
    // 10 lies outside the table and is a parameter error.
    EXPECT_EQ(StopListenV30(3), 0);
    EXPECT_EQ(ErrorOf(StopListenV30(3)), static_cast<std::uint32_t>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_EQ(ErrorOf(StopListenV30(10)), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    // With slot 3 free, this refusal comes from the duplicate address and port and not from a full
    // table.
    EXPECT_EQ(ErrorOf(StartListenV30("127.0.0.1", kBasePort + 5, nullptr, nullptr)),
              static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    // The same port under another address text passes the duplicate test but not the bind.
    EXPECT_EQ(ErrorOf(StartListenV30("0.0.0.0", kBasePort + 5, nullptr, nullptr)),
              static_cast<std::uint32_t>(DUZ_AZU_ERR_LISTEN));
    EXPECT_EQ(ErrorOf(StartListenV30("not-an-address", kBasePort + 30, nullptr, nullptr)),
              static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(StartListenV30("127.0.0.1", kBasePort + 3, nullptr, nullptr),
              3);  // the freed slot, next in turn

    EXPECT_EQ(StopListen(), 0);
    EXPECT_EQ(ErrorOf(StopListen()), static_cast<std::uint32_t>(DUZ_AZU_ERR_CALL_ORDER));
}

// The count covers numbered sessions and the single StartListen session alike, hence three here.
TEST_F(ListenEngineTest, RunningSessionsAreCountedInTheUserStore) {
    const auto total = [] { return GetUserCtrl()->GetLinkTotal(LinkKind::kListen); };
    ASSERT_EQ(total(), 0u);
    const std::int32_t a = StartListenV30("127.0.0.1", kBasePort + 50, nullptr, nullptr);
    const std::int32_t b = StartListenV30("127.0.0.1", kBasePort + 51, nullptr, nullptr);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_EQ(StartListen("127.0.0.1", kBasePort + 52), 0);
    EXPECT_EQ(total(), 3u);
    // Failed starts count nothing.
    EXPECT_EQ(StartListenV30("127.0.0.1", kBasePort + 50, nullptr, nullptr), -1);
    EXPECT_EQ(StartListenV30("0.0.0.0", kBasePort + 51, nullptr, nullptr), -1);
    EXPECT_EQ(total(), 3u);
    EXPECT_EQ(StopListenV30(a), 0);
    // Stopping twice must fail without lowering the count a second time.
    EXPECT_EQ(StopListenV30(a), -1);
    EXPECT_EQ(total(), 2u);
    // Ends the two sessions still running, one of each sort.
    ListenCleanupHook();
    EXPECT_EQ(total(), 0u);

    // A session that stops itself from its callback is uncounted at once.
    StopFromCallback state;
    state.handle = StartListenV30("127.0.0.1", kBasePort + 53, StopsItself, &state);
    ASSERT_GE(state.handle, 0);
    EXPECT_EQ(total(), 1u);
    PushTrade(kBasePort + 53);
    // Polls for up to 200 * 10 ms = 2 seconds, so a callback that does not come fails the test
    // instead of blocking it.
    for (int i = 0; i < 200 && state.calls == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(state.calls.load(), 1);
    EXPECT_EQ(total(), 0u);
}

// The callback runs on the session's own thread of work, so waiting there for the session to end
// would wait for itself. The stop therefore reports 0 at once and the rest is done later.
TEST_F(ListenEngineTest, StopFromTheSessionsOwnCallbackReturnsAtOnce) {
    StopFromCallback state;
    state.handle = StartListenV30("127.0.0.1", kBasePort + 40, StopsItself, &state);
    ASSERT_GE(state.handle, 0);
    PushTrade(kBasePort + 40);
    for (int i = 0; i < 200 && state.calls == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(state.calls.load(), 1);
    EXPECT_EQ(state.stopResult.load(), 0);
    EXPECT_EQ(ErrorOf(StopListenV30(state.handle)), static_cast<std::uint32_t>(DUZ_AZU_ERR_CALL_ORDER));
    // The port is free again once the deferred teardown ran.
    std::int32_t again = -1;
    // The stop returned before the listener was closed, so the first attempts may still fail to
    // bind. The retries allow about 2 seconds.
    for (int i = 0; i < 200 && again < 0; ++i) {
        again = StartListenV30("127.0.0.1", kBasePort + 40, nullptr, nullptr);
        if (again < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(again, 0);
}

}  // namespace
