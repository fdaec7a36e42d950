#include <BaseEngine.h>

#include <zrt/ZrtThread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// What the sessions of one test did.
struct Probe {
    std::atomic<int> stops{0};
    std::atomic<int> finis{0};
    std::atomic<int> destroyed{0};
    std::atomic<int> callbacks{0};
    std::atomic<bool> stopInCallback{false};
    std::atomic<int> stopResultInCallback{99};
    bool failInit = false;
    bool failStart = false;
};

// A session with a thread of its own that keeps calling its callback until stopped.
template <std::uint32_t Id, std::uint32_t Max>
class TestSession : public CBaseSession, public CPooled<TestSession<Id, Max>, 4, 512> {
public:
    using Engine = CBaseModule<TestSession, Id, TestSession, Max>;

    ~TestSession() override { m_probe->destroyed++; }
    std::int32_t GetUserID() override { return m_user; }
    int Stop() override {
        m_quit = true;
        if (m_thread.Handle()) m_thread.Join();
        m_probe->stops++;
        return 0;
    }
    int FiniSession() override {
        m_probe->finis++;
        return 0;
    }

    bool Init(std::int32_t slot, std::int32_t user, Probe* probe) {
        m_slot = slot;
        m_user = user;
        m_probe = probe;
        if (probe->failInit) SdkSetLastError(DUZ_AZU_ERR_CONNECT);
        return !probe->failInit;
    }
    bool Start(bool withThread) {
        if (m_probe->failStart) {
            SdkSetLastError(DUZ_AZU_ERR_SEND);
            return false;
        }
        return !withThread || m_thread.Create(&Loop, this) == 0;
    }

private:
    static std::uint32_t Loop(void* self) {
        auto* s = static_cast<TestSession*>(self);
        while (!s->m_quit) {
            auto scope = Engine::CallbackScope(s->m_slot);
            if (!scope.Entered()) {
                std::this_thread::yield();
                continue;
            }
            s->m_probe->callbacks++;
            if (s->m_probe->stopInCallback.exchange(false))
                s->m_probe->stopResultInCallback = Engine::ModuleStop(s->m_slot);
        }
        return 0;
    }

    std::int32_t m_slot = -1;
    std::int32_t m_user = -1;
    Probe* m_probe = nullptr;
    CZrtThread m_thread;
    std::atomic<bool> m_quit{false};
};

template <typename Session>
int Create(std::int32_t user, Probe& probe, bool withThread = false) {
    std::int32_t handle = -1;
    const int result = Session::Engine::CreateSession(
        user, &handle, [&](Session& s, std::int32_t slot) { return s.Init(slot, user, &probe); },
        [&](Session& s) { return s.Start(withThread); });
    return result == 0 ? handle : -1;
}

bool WaitFor(const std::atomic<int>& value, int atLeast) {
    for (int i = 0; i < 2000 && value.load() < atLeast; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return value.load() >= atLeast;
}

}  // namespace

TEST(BaseEngine, HandlesGoRoundRobinAndAFullTableGives46) {
    using S = TestSession<9, 4>;
    Probe probe;
    EXPECT_EQ(S::Engine::UseCount(), 0);
    EXPECT_EQ(Create<S>(1, probe), 0) << "the first session gets slot 0; the create took the use";
    EXPECT_EQ(S::Engine::ModuleStop(0), 0);
    EXPECT_EQ(Create<S>(1, probe), 1) << "probing continues after the slot given last";
    EXPECT_EQ(Create<S>(1, probe), 2);
    EXPECT_EQ(Create<S>(1, probe), 3);
    EXPECT_EQ(Create<S>(1, probe), 0) << "wraps to the freed slot at the table end";
    EXPECT_EQ(Create<S>(1, probe), -1);
    EXPECT_EQ(SdkGetLastError(), 46u);
    EXPECT_EQ(S::Engine::LiveCount(), 4);

    for (int h = 0; h < 4; ++h) EXPECT_EQ(S::Engine::ModuleStop(h), 0);
    EXPECT_EQ(probe.destroyed.load(), 5);
    EXPECT_EQ(probe.stops.load(), 5);
    EXPECT_EQ(probe.finis.load(), 5);
    EXPECT_EQ(S::Engine::UseCount(), 1) << "each create took a use, each stop gave one back";
}

TEST(BaseEngine, StopChecksInitHandleAndSlotInThatOrder) {
    using S = TestSession<10, 8>;
    struct Case {
        std::int32_t handle;
        std::uint32_t error;
    };
    EXPECT_EQ(S::Engine::ModuleStop(0), -1) << "before ModuleInit";
    EXPECT_EQ(SdkGetLastError(), 12u);

    S::Engine::ModuleInit();
    S::Engine::ModuleInit();
    Probe probe;
    const std::int32_t live = Create<S>(2, probe);
    ASSERT_EQ(live, 0);
    const Case cases[] = {{-1, 17}, {8, 17}, {5, 12}};
    for (const Case& c : cases) {
        SdkSetLastError(0);
        EXPECT_EQ(S::Engine::ModuleStop(c.handle), -1) << c.handle;
        EXPECT_EQ(SdkGetLastError(), c.error) << c.handle;
    }
    EXPECT_EQ(S::Engine::ModuleStop(live), 0);
    EXPECT_EQ(S::Engine::ModuleStop(live), -1) << "a second stop";
    EXPECT_EQ(SdkGetLastError(), 12u);
}

TEST(BaseEngine, FailedInitOrStartFreesTheSlotKeepsItsErrorAndTheUse) {
    using S = TestSession<11, 8>;
    Probe probe;
    probe.failInit = true;
    EXPECT_EQ(Create<S>(3, probe), -1);
    EXPECT_EQ(SdkGetLastError(), 7u) << "the error the session set";
    EXPECT_EQ(probe.finis.load(), 0);
    probe.failInit = false;
    probe.failStart = true;
    EXPECT_EQ(Create<S>(3, probe), -1);
    EXPECT_EQ(SdkGetLastError(), 8u);
    EXPECT_EQ(probe.finis.load(), 1) << "a failed start finishes the session";
    EXPECT_EQ(probe.destroyed.load(), 2);
    EXPECT_EQ(S::Engine::LiveCount(), 0);
    EXPECT_EQ(S::Engine::UseCount(), 2) << "a failed create keeps the use it took";
}

TEST(BaseEngine, ForceCloseTakesOnlyTheUsersSessions) {
    using S = TestSession<12, 16>;
    Probe probe;
    std::vector<std::int32_t> users = {5, 6, 5, 7, 5};
    for (std::int32_t u : users) {
        ASSERT_GE(Create<S>(u, probe), 0);
    }
    const std::int32_t five = 5;
    CallRegisteredFuncCloseUIDLink(&five);
    EXPECT_EQ(probe.destroyed.load(), 3);
    EXPECT_EQ(S::Engine::UseCount(), 2);
    EXPECT_EQ(S::Engine::ModuleStop(1), 0) << "user 6's session is still there";
    S::Engine::ForceCloseUserSessions(-1);
    EXPECT_EQ(S::Engine::LiveCount(), 0);
    EXPECT_EQ(S::Engine::UseCount(), 0);
}

TEST(BaseEngine, AStopWaitsForRunningCallsAndLateCallsGet12) {
    using S = TestSession<13, 8>;
    S::Engine::ModuleInit();
    Probe probe;
    const std::int32_t h = Create<S>(1, probe);
    ASSERT_EQ(h, 0);

    auto ref = S::Engine::AcquireSession(h);
    ASSERT_TRUE(ref);
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        S::Engine::ModuleStop(h);
        stopped = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(stopped.load()) << "the stop waits for the call in progress";
    EXPECT_EQ(probe.destroyed.load(), 0) << "nothing is freed under a running call";
    EXPECT_FALSE(S::Engine::AcquireSession(h)) << "a call that starts after the stop began";
    EXPECT_EQ(SdkGetLastError(), 12u);
    ref.Reset();
    stopper.join();
    EXPECT_TRUE(stopped.load());
    EXPECT_EQ(probe.destroyed.load(), 1);
}

TEST(BaseEngine, NoCallbackRunsOnceAStopReturns) {
    using S = TestSession<14, 8>;
    S::Engine::ModuleInit();
    Probe probe;
    const std::int32_t h = Create<S>(1, probe);
    ASSERT_EQ(h, 0);
    // A callback thread that is not the session's own (such as a worker pool).
    std::atomic<bool> inside{false};
    std::atomic<bool> lateCallback{false};
    std::atomic<bool> stopReturned{false};
    std::atomic<bool> quit{false};
    std::thread caller([&] {
        while (!quit) {
            auto scope = S::Engine::CallbackScope(h);
            if (!scope.Entered()) continue;
            if (stopReturned) lateCallback = true;
            inside = true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            inside = false;
        }
    });
    while (!inside) std::this_thread::yield();
    EXPECT_EQ(S::Engine::ModuleStop(h), 0);
    stopReturned = true;
    EXPECT_FALSE(inside.load());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    quit = true;
    caller.join();
    EXPECT_FALSE(lateCallback.load());
}

TEST(BaseEngine, AStopFromTheSessionsOwnCallbackDefersTheTeardown) {
    using S = TestSession<15, 8>;
    Probe probe;
    const std::int32_t h = Create<S>(1, probe, true);
    ASSERT_EQ(h, 0);
    ASSERT_TRUE(WaitFor(probe.callbacks, 3));
    probe.stopInCallback = true;
    ASSERT_TRUE(WaitFor(probe.destroyed, 1)) << "torn down on another thread, without a self-join";
    WaitForDeferredTeardowns();
    EXPECT_EQ(probe.stopResultInCallback.load(), 0);
    EXPECT_EQ(probe.stops.load(), 1);
    EXPECT_EQ(S::Engine::LiveCount(), 0);
    EXPECT_EQ(S::Engine::UseCount(), 0);
    EXPECT_EQ(S::Engine::ModuleStop(h), -1) << "the handle is gone";
}

namespace {
std::atomic<bool> g_userFourPresent{true};
std::uint32_t UserFourPresent(std::int32_t user, UserView*) {
    return user != 4 || g_userFourPresent.load() ? 0 : 47;
}
}  // namespace

TEST(BaseEngine, ACreateThatRacesALogoutStopsItsSession) {
    using S = TestSession<16, 8>;
    RegisterUserCheck(&UserFourPresent);
    S::Engine::ModuleInit();
    Probe probe;
    g_userFourPresent = false;
    EXPECT_EQ(Create<S>(4, probe), -1);
    EXPECT_EQ(SdkGetLastError(), 47u);
    EXPECT_EQ(probe.stops.load(), 1) << "the published session is stopped again";
    EXPECT_EQ(probe.destroyed.load(), 1);
    EXPECT_EQ(S::Engine::LiveCount(), 0);
    RegisterUserCheck(nullptr);
}

TEST(BaseEngine, ParallelCreateStopAndLookUpStayConsistent) {
    using S = TestSession<17, 64>;
    Probe probe;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                S::Engine::ModuleInit();
                const std::int32_t h = Create<S>(t, probe);
                if (h < 0) continue;
                if (auto ref = S::Engine::AcquireSession((h + 1) % 64)) (void)ref->GetUserID();
                S::Engine::ModuleStop(h);
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(S::Engine::LiveCount(), 0);
    EXPECT_EQ(probe.destroyed.load(), probe.stops.load());
}
